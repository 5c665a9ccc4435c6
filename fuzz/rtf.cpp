// The text editor's rich-text reader: what it read, written and read again, holds the same
// lines in the same styles.
#include "umgebung.h"

#include "annotation/rtf.h"
#include "annotation/textformat.h"

#include <QTextCursor>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    // The writer's own file of two paragraphs in two fonts, bold, raised, coloured and centred.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(12);
    f.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("fett "), f);
    f.setFontFamilies({QStringLiteral("Courier New")});
    f.setFontWeight(QFont::Normal);
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    f.setForeground(QColor(200, 10, 30));
    c.insertText(QString::fromUtf8("hoch \xE2\x82\xAC {x}"), f);
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignHCenter);
    c.insertBlock(b);
    c.insertText(QStringLiteral("zweite\tZeile"), QTextCharFormat());
    fuzz::saat("eigen.rtf", rtf::schreiben(doc));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    QTextDocument doc;
    if (!rtf::lesen(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)), doc))
        return 0;
    // What a text keeps of the file is its lines and their styles; fonts and colours the
    // editor sets anew.
    QStringList zeilen, stile;
    textformat::ausdokument(doc, zeilen, stile);
    QTextDocument wieder;
    fuzz::pruefen(rtf::lesen(rtf::schreiben(doc), wieder), "the written file is not taken as rich text");
    QStringList z, s;
    textformat::ausdokument(wieder, z, s);
    fuzz::pruefen(z == zeilen, "the lines read back differ");
    fuzz::pruefen(s == stile, "the styles read back differ");
    return 0;
}
