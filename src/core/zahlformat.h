#pragma once
// Number texts as the user's regional settings write them, independent of the C locale.
#include <QChar>
#include <QString>

namespace zd {

// The regional decimal separator: QLocale::system()'s, unless a test has pinned one.
QChar systemdezimaltrennzeichen();

// Pins the separator (tests run under "." and ","); QChar() returns to the system's.
void systemdezimaltrennzeichenfestlegen(QChar trenner);

// Reads a plain decimal number with the given separator: optional blanks around it, an
// optional sign, digits with at most one separator, an optional exponent. False for anything
// else, and for a value beyond the range of a double.
bool textzudouble(const QString &text, QChar trenner, double &wert);

// The general number format: the shortest text of at most `stellen` significant digits,
// fixed notation while the integer part has at most that many digits and the magnitude is at
// least 0.00001, otherwise a mantissa, "E", the exponent's minus sign and at least
// `exponentstellen` digits. With `ganzstellen` > 0 the fixed notation holds only up to that
// many integer digits.
QString allgemeinformat(long double wert, QChar trenner, int stellen = 15, int exponentstellen = 2,
                        int ganzstellen = 0);

// Fixed notation with the given number of decimals and a decimal point.
QString festformat(double wert, int dezimalen);

} // namespace zd
