#pragma once
// Windows code page 1252: the encoding at every file and clipboard boundary.
#include <QByteArray>
#include <QString>

namespace zd {

// Bytes in cp1252 to text. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 controls of the same value, as Windows does, so every byte sequence round-trips.
QString cp1252ToString(const char *data, qsizetype len);
inline QString cp1252ToString(const QByteArray &bytes) { return cp1252ToString(bytes.constData(), bytes.size()); }

// Text to cp1252 bytes; characters that cp1252 cannot hold become '?'.
QByteArray stringToCp1252(const QString &text);

// One byte and one character of the same conversions; -1 for a character cp1252 cannot hold.
QChar cp1252ToChar(unsigned char b);
int charToCp1252(QChar c);

// True when every character of text has a cp1252 byte.
bool fitsCp1252(const QString &text);

} // namespace zd
