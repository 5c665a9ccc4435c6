#pragma once
// Reading the line-style tables of core/globals.h by style and element number, so that the
// index arithmetic of the flat arrays lives in one place. Every reader checks its indexes: a
// style code comes from a file and must never reach past a row.
#include <cstdint>

#include "core/globals.h"

// Built-in symbol patterns of styles 91 to 124: 12 element codes each; 8000 ends a pattern.
extern const std::uint16_t symbolmustertabelle[34][12];

namespace zd::linienstil {

// Dash row r (1..31): number of lengths (rounded second factor, 0..12).
int dashanzahl(int r);
// Dash row r, length k (1..12) as stored; 0 outside the table.
double dashlaenge(int r, int k);
void setzedash(int r, double musterlaenge, double anzahl, const double *laengen, int n);

// User symbol styles 12..31: element k (1..12) of style s as an unsigned byte.
std::uint8_t benutzercode(int s, int k);
void setzebenutzercode(int s, int k, std::uint8_t code);
// 0 = station size from the pen, else from linienstilabstand.
std::uint8_t benutzermuster(int s);
float benutzerabstand(int s);

// Element code k (1..12) of style s for both symbol families (12..31 and 91..124).
std::uint16_t elementcode(int s, int k);

inline bool istbenutzersymbol(int s) { return s >= 12 && s <= 31; }
inline bool istsymbolmuster(int s) { return s >= 91 && s <= 124; }
inline bool istsymbolstil(int s) { return istbenutzersymbol(s) || istsymbolmuster(s); }
inline bool istdashstil(int s) { return (s >= 2 && s <= 9) || (s >= 70 && s <= 90); }
inline bool isthilfsstil(int s) { return s >= 50 && s <= 69; }
inline bool istfreihandstil(int s) { return s == 10 || s == 41 || s == 42; }
// Table row of a dash style: the style for 2..9, style − 59 for 70..90.
inline int dashzeile(int s) { return s >= 70 ? s - 59 : s; }

} // namespace zd::linienstil
