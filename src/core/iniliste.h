#pragma once
// Small arrays kept as one settings value: the items one after another, each followed by ";".
// Readers stop at the array's capacity and at the end of the text; a reader returns false at
// an item that does not convert, the entries before it keeping their new values.
#include <QString>
#include <cstdint>

QString floatfeldzutext(const double *feld, int n, QChar trenner = QLatin1Char('.'));
QString intfeldzutext(const std::int32_t *feld, int n);
QString boolfeldzutext(const bool *feld, int n);
QString bytefeldzutext(const std::uint8_t *feld, int n);

bool textzufloatfeld(const QString &text, double *feld, int kapazitaet);
bool textzuintfeld(const QString &text, std::int32_t *feld, int kapazitaet);
bool textzuboolfeld(const QString &text, bool *feld, int kapazitaet);
bool textzubytefeld(const QString &text, std::uint8_t *feld, int kapazitaet);
