#pragma once
// Number texts and the conversion between stored and shown coordinates. fkeinheitenwahl is
// installed by app/kernanbindung.cpp.
#include <QString>

#include <cstdint>
#include <stdexcept>

// Raised when a text is no number (the run time's conversion error).
class Konvertierungsfehler : public std::runtime_error
{
public:
    explicit Konvertierungsfehler(const QString &text);
};

QString boolalstext(bool wert);
QString boolzutext(bool wert);
// True when the text read as an integer is not 0; raises Konvertierungsfehler otherwise.
bool textalsbool(const QString &text);

// A whole number as the run time reads it (decimal, optional sign, blanks before it);
// raises Konvertierungsfehler for anything else.
std::int32_t textalsganzzahl(const QString &text);

// Read with either decimal separator; an empty text reads as 0.
double zahltextlesen(const QString &text);
double textalszahl(const QString &text);

// A length given as value × 10000: whole number and power-of-two fraction, or feet and inches.
QString bruchformatieren(std::int64_t wert);

// The scale of the active layer, or the drawing scale when the layer has none.
double aktivermassstab();
// The factor of a drawing unit code 1..8 (1 mm, 2 cm, 3 m, 4 km, 5 in, 6 ft, 7 yd, 8 miles);
// 0 for any other code.
double einheitenfaktorvoncode(std::uint8_t code);

QString laengezutext(double x);
void koordinatenzutext(double x, double y, QString &xtext, QString &ytext);
void weltzuanzeige(double x, double y, double &X, double &Y);
void anzeigezuwelt(const QString &xtext, const QString &ytext, double &x, double &y);
double xeingabeumrechnen(const QString &text);
double yeingabeumrechnen(const QString &text);

// The unit choice of the FK module dialog (its item index; 0 = the first item), installed by
// app/kernanbindung.cpp; the default ersteeinheit reads the first item.
int ersteeinheit();
extern int (*fkeinheitenwahl)();
