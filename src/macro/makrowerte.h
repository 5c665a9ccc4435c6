#pragma once
// Macro values are texts: reading numbers from them and writing numbers into them.
#include <QChar>
#include <QString>

#include <cstdint>

// A number text with "." or "," as separator; false for an empty text and anything that is no
// number.
bool makrozahllesen(const QString &text, double &wert);
// The same, raising Makrowertfehler.
double makrozahl(const QString &text);
// A strict decimal integer; raises Makrowertfehler for "2,0", "abc" or an empty text.
std::int32_t makroganzzahl(const QString &text);
bool makroganzzahllesen(const QString &text, std::int32_t &wert);
// The general number format with 15 digits and the system's decimal separator ("2,5", "4",
// "1E-6"), scientific from 15 integer digits on ("1E14"). A value that is not finite raises
// Makrowertfehler.
QString makrozahltext(double wert);
// The same with the given separator.
QString makrozahltext(double wert, QChar trenner);
// "-1" or "0".
QString makrobool(bool wert);

// User coordinate texts to stored units (scale, unit, zero point, rotation).
void makroanzeigezuwelt(const QString &xtext, const QString &ytext, double &x, double &y);
// Stored units to user coordinates; with `mitdrehung` the view rotation is undone first.
void makroweltzuanzeige(double x, double y, double &X, double &Y, bool mitdrehung = true);
// The scale of the active layer, or the drawing's.
double makromassstab();
