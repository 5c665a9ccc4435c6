#pragma once
// One reset of the program-wide state before every test (tests/common/test_main.cpp runs it):
// the dialog service, the clock, and what each folder the program links registers in
// tests/common/ruecksetzung/ (the store and core's bundles, each folder's bundles, the main
// window's whole list). A fixture sets only the values its tests need beyond that.
namespace zdtest {

using Ruecksetzer = void (*)();

// Registers a reset; the resets run in the order registered. Returns true, for a static.
bool ruecksetzereintragen(Ruecksetzer r);

void programmzuruecksetzen();

} // namespace zdtest
