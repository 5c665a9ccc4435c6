#pragma once
// Validation of typed numbers on plain texts; the widget adapters in app apply the outcome.
#include <QString>

#include <optional>

// Replaces the text by the value of the arithmetic expression it holds, in the general number
// format with the regional decimal separator, or by "0" when it cannot be evaluated. The
// expression itself uses "." as its decimal point.
void ausdruckberechnen(QString &text);

// What a plain edit shows after validation, and whether it takes the focus back.
struct Eingabeergebnis {
    QString text;
    bool fokus = false;
};

// Core of eingabepruefen: evaluates, repairs the separator and limits to [unten, oben]
// (lower bound first, then upper; bounds 0 and 0 turn every input into 0).
Eingabeergebnis eingabepruefentext(const QString &text, double unten, double oben);

// Core of spineingabepruefen: either a value for the spin edit's Value (which limits and
// formats it further) or, with bounds 0 and 0, a new text when the evaluation changed it.
struct Spineingabeergebnis {
    std::optional<double> wert;
    std::optional<QString> text;
    bool fokus = false;
};
Spineingabeergebnis spineingabepruefentext(const QString &text, double unten, double oben);

// Core of comboeingabepruefen: no evaluation; the value is always limited.
Eingabeergebnis comboeingabepruefentext(const QString &text, double unten, double oben);

// The first wrong separator becomes the regional one (only the first).
QString trennzeichenreparieren(const QString &text);

// Lower bound first, then the upper one (so the upper wins when they cross).
double eingabebegrenzen(double wert, double unten, double oben);
