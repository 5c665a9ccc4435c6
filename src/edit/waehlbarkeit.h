#pragma once
// The one test that decides whether a list entry may be picked, and the selection primitives
// that set marks without asking it.
#include <cstdint>

// The selectability test. tiefe is the caller's count of open groups at p (0 when it does not
// track groups); it matters only for objects inside symbols.
bool objektwaehlbar(std::int32_t p, std::int32_t tiefe);
// The placement stages alone (the group-selection dialog's list of top-level groups).
bool objektebenewaehlbar(std::int32_t p);
// Line style 50 .. 69.
bool isthilfslinie(std::int32_t p);
// Adds every live object of layer l to the selection; groups as a whole walk.
void ebenemarkieren(std::uint8_t l, bool nursichtbare);
// Replaces the selection by the objects on sub-layer s of the active layer.
void unterebenemarkieren(std::uint8_t s);
void fixieren();
void fixierungaufheben();
// A group name that marks a symbol (upper-cased it holds SYM, ZDS, SY2 or DET).
bool istsymbolname(const class QString& name);
