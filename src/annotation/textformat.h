#pragma once
// The editor's field and the stored form of a text: lines with one style character per
// character. A style code becomes the field's character format (bold, italic, underline,
// strikeout, back colour silver or, on silver text, red, raised or lowered) and back.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <cstdint>

class QTextDocument;

namespace textformat {

inline const QColor kSilber{192, 192, 192};
inline const QColor kRot{255, 0, 0};
inline const QColor kWeiss{255, 255, 255};

// Sets the format's style from the code (bits 1, 2, 4, 8, 16, 32, 64); the back colour depends
// on the text colour the characters have.
void stilanwenden(QTextCharFormat &f, std::uint8_t code, const QColor &textfarbe);
// The style code of a character format.
std::uint8_t formatstil(const QTextCharFormat &f);

// The document becomes the lines, one block each, with each run of equal style formatted.
void indokument(QTextDocument &doc, const QStringList &zeilen, const QStringList &stile, const QColor &farbe);
// The blocks of the document as lines and style strings.
void ausdokument(const QTextDocument &doc, QStringList &zeilen, QStringList &stile);

} // namespace textformat
