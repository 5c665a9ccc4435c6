#include "annotation/textformat.h"

#include "core/textzugriff.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace textformat {

void stilanwenden(QTextCharFormat &f, std::uint8_t code, const QColor &textfarbe)
{
    f.setFontWeight(code & 1 ? QFont::Bold : QFont::Normal);
    f.setFontItalic(code & 2);
    f.setFontUnderline(code & 4);
    f.setFontStrikeOut(code & 8);
    if (code & 16)
        f.setBackground(textfarbe.rgb() == kSilber.rgb() ? kRot : kSilber);
    else
        f.setBackground(kWeiss);
    if (code & 64)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (code & 32)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else
        f.setVerticalAlignment(QTextCharFormat::AlignNormal);
}

std::uint8_t formatstil(const QTextCharFormat &f)
{
    std::uint8_t c = 0;
    if (f.fontWeight() >= QFont::Bold)
        c |= 1;
    if (f.fontItalic())
        c |= 2;
    if (f.fontUnderline())
        c |= 4;
    if (f.fontStrikeOut())
        c |= 8;
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
        const QRgb b = f.background().color().rgb();
        if (b == kSilber.rgb() || b == kRot.rgb())
            c |= 16;
    }
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        c |= 32;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        c |= 64;
    return c;
}

void indokument(QTextDocument &doc, const QStringList &zeilen, const QStringList &stile, const QColor &farbe)
{
    doc.clear();
    QTextCursor c(&doc);
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        if (k > 0)
            c.insertBlock();
        const QString &z = zeilen[k];
        const QString s = k < stile.size() ? stile[k] : QString();
        qsizetype i = 0;
        while (i < z.size()) {
            const std::uint8_t code = i < s.size() ? stilcode(s.at(i)) : 0;
            qsizetype j = i + 1;
            while (j < z.size() && (j < s.size() ? stilcode(s.at(j)) : 0) == code)
                ++j;
            QTextCharFormat f;
            f.setForeground(farbe);
            stilanwenden(f, code, farbe);
            c.insertText(z.mid(i, j - i), f);
            i = j;
        }
    }
}

void ausdokument(const QTextDocument &doc, QStringList &zeilen, QStringList &stile)
{
    zeilen.clear();
    stile.clear();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString z, s;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QChar zeichen = stilzeichen(formatstil(fr.charFormat()));
            // a line separator inside a block is a line of its own for the stored text
            for (QChar ch : fr.text()) {
                if (ch == QChar::LineSeparator) {
                    zeilen << z;
                    stile << s;
                    z.clear();
                    s.clear();
                    continue;
                }
                z += ch;
                s += zeichen;
            }
        }
        zeilen << z;
        stile << s;
    }
}

} // namespace textformat
