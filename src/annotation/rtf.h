#pragma once
// The rich-text files of the text editor: a reader and a writer for the part of the rich text
// format the editor's formatting needs (font, size, colours, bold, italic, underline, strikeout,
// raised and lowered text, back colour, paragraph alignment). Unknown groups and control words
// are skipped.
#include <QByteArray>

class QTextDocument;

namespace rtf {

// The document as a rich-text file (code page 1252, characters outside it as \u).
QByteArray schreiben(const QTextDocument &doc);
// Replaces the document's content with the file's text and formatting; false (document
// unchanged) when the bytes are not rich text.
bool lesen(const QByteArray &daten, QTextDocument &doc);

} // namespace rtf
