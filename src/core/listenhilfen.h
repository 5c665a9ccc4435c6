#pragma once
// Small arrays kept as one settings value: the items one after another, each followed by ";".
// The readers stop at the array's end and at the end of the text.
#include <QString>

#include <cstdint>
#include <span>

// Writers: items 0 .. n - 1 (at most the array's length); n <= 0 gives the empty text.
// Doubles are written with two decimals and the regional separator.
bool floatfeldzutext(QString &text, std::span<const double> feld, int n);
bool intfeldzutext(QString &text, std::span<const std::int32_t> feld, int n);
bool intfeldzutext2(QString &text, std::span<const std::int32_t> feld, int n);
bool boolfeldzutext(QString &text, std::span<const bool> feld, int n);
bool bytefeldzutext(QString &text, std::span<const std::uint8_t> feld, int n);

// Readers: item i goes to entry i. An item that is no number raises Konvertierungsfehler and
// ends the reading (entries read before keep their values). An unterminated last item is
// dropped; items beyond the array's length are dropped.
bool textzufloatfeld(const QString &text, std::span<double> feld);
bool textzuintfeld(const QString &text, std::span<std::int32_t> feld);
// Clears entries 0 .. n - 1 first; empty and malformed items leave their entry at 0.
bool textzuintfeldgeprueft(const QString &text, std::span<std::int32_t> feld, int n);
// Any whole number equal to 1 is true, every other whole number false.
bool textzuboolfeld(const QString &text, std::span<bool> feld);
// The low 8 bits of each item's value.
bool textzubytefeld(const QString &text, std::span<std::uint8_t> feld);

// A number with either decimal separator; an empty text reads as 0.
double textzufloat(const QString &text);

// True when the key of the section in the settings file holds exactly the version text.
bool iniversionpruefen(const QString &dateiname, const QString &section, const QString &key,
                       const QString &version);
