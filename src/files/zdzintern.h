#pragma once
// Shared between the reader and the writer of the native drawing file.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zdz {

inline constexpr char closer[3] = {0x7B, 0x7C, 0x7D};
inline constexpr std::uint16_t version = 11;
inline constexpr int penanzahl = 24;
inline constexpr std::int32_t kompaktansichtgroesse = 4328;

// Tags whose characters lie above ASCII (cp1252 bytes).
inline constexpr std::uint8_t tagOe = 0xD6;   // Ö: picture with three corners
inline constexpr std::uint8_t tagUe = 0xDC;   // Ü: mask of the picture read last
inline constexpr std::uint8_t tagoe = 0xF6;   // ö: old picture with raw pixels
inline constexpr std::uint8_t tague = 0xFC;   // ü: dimension prefix and suffix
inline constexpr std::uint8_t tagae = 0xE4;   // ä: sign M
inline constexpr std::uint8_t tagAe = 0xC4;   // Ä: text to the right
inline constexpr std::uint8_t tagPar = 0xA7;  // §: cross-section module values

// The hatch file of a hatch name by the one rule both sides use.
QString schraffurdateiname(const QString &name);
// A name taken from a drawing that may be used as a file name inside one folder: not empty,
// no folder part, no "." or "..".
bool einfachername(const QString &name);
// Compact view (layers and sub-layers 1..64) from the full view record, and back into it.
QByteArray kompaktansicht(const QByteArray &voll);
void kompaktansichtuebernehmen(const QByteArray &kompakt, QByteArray &voll);

// Objects von..objektanzahl on a layer or sub-layer without a name give it the name a new one
// gets (a file without layer records leaves them so).
void ebenenbenennen(std::int32_t von);

// Largest embedded file the reader writes into a folder (hatch, symbol and mask files).
inline constexpr std::uint32_t eingebettetgrenze = 16u * 1024u * 1024u;
// Largest file the reader takes into memory; drawings stay far below it.
inline constexpr qint64 dateigrenze = qint64{1} << 30;

} // namespace zdz
