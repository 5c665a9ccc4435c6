#include "annotation/rtf.h"

#include "platform/cp1252.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <vector>

namespace rtf {
namespace {

QByteArray textkodieren(const QString &t)
{
    QByteArray r;
    for (QChar c : t) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            r += '\\';
            r += char(u);
        } else if (u == '\t') {
            r += "\\tab ";
        } else if (u >= 32 && u < 128) {
            r += char(u);
        } else {
            const QByteArray b = zd::stringToCp1252(QString(c));
            if (b.size() == 1 && zd::cp1252ToString(b) == QString(c) && u >= 128)
                r += "\\'" + QByteArray::number(uchar(b[0]), 16).rightJustified(2, '0');
            else
                r += "\\u" + QByteArray::number(short(u)) + '?';
        }
    }
    return r;
}

int farbindex(std::vector<QColor> &farben, const QColor &c)
{
    for (std::size_t i = 0; i < farben.size(); ++i)
        if (farben[i].rgb() == c.rgb())
            return int(i) + 1;
    farben.push_back(c);
    return int(farben.size());
}

int fontindex(std::vector<QString> &fonts, const QString &f)
{
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] == f)
            return int(i);
    fonts.push_back(f);
    return int(fonts.size()) - 1;
}

} // namespace

QByteArray schreiben(const QTextDocument &doc)
{
    std::vector<QColor> farben;
    std::vector<QString> fonts;
    QByteArray koerper;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        koerper += "\\pard";
        const Qt::Alignment a = b.blockFormat().alignment();
        if (a & Qt::AlignHCenter)
            koerper += "\\qc";
        else if (a & Qt::AlignRight)
            koerper += "\\qr";
        else
            koerper += "\\ql";
        koerper += ' ';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            koerper += "{\\plain\\f" + QByteArray::number(fontindex(fonts, f.fontFamilies().toStringList().value(0, f.font().family())));
            const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF();
            if (pt > 0)
                koerper += "\\fs" + QByteArray::number(qRound(pt * 2));
            if (f.fontWeight() >= QFont::Bold)
                koerper += "\\b";
            if (f.fontItalic())
                koerper += "\\i";
            if (f.fontUnderline())
                koerper += "\\ul";
            if (f.fontStrikeOut())
                koerper += "\\strike";
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                koerper += "\\up6";
            else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
                koerper += "\\dn6";
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                koerper += "\\cf" + QByteArray::number(farbindex(farben, f.foreground().color()));
            if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush
                && f.background().color() != QColor(Qt::white))
                koerper += "\\highlight" + QByteArray::number(farbindex(farben, f.background().color()));
            koerper += ' ' + textkodieren(fr.text()) + '}';
        }
        if (b.next().isValid())
            koerper += "\\par\r\n";
    }
    QByteArray kopf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    if (fonts.empty())
        fonts.push_back(QStringLiteral("Arial"));
    for (std::size_t i = 0; i < fonts.size(); ++i)
        kopf += "{\\f" + QByteArray::number(int(i)) + "\\fnil " + textkodieren(fonts[i]) + ";}";
    kopf += "}\r\n{\\colortbl ;";
    for (const QColor &c : farben)
        kopf += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                + QByteArray::number(c.blue()) + ';';
    kopf += "}\r\n";
    return kopf + koerper + "}\r\n";
}

namespace {

struct Zustand {
    int font = 0;
    int fs = 0; // half points
    bool fett = false, kursiv = false, unter = false, durch = false;
    int hoch = 0; // >0 raised, <0 lowered
    int cf = 0, hintergrund = 0;
    int ueberspringen = 0; // the \uN replacement characters still to skip
    bool verborgen = false; // destination group that is not text
};

struct Leser {
    const QByteArray &d;
    qsizetype i = 0;
    std::vector<Zustand> stapel;
    Zustand z;
    // by their numbers, which a file may choose freely (negative or in the billions)
    std::map<int, QString> fonts;
    std::vector<QColor> farben;
    QColor fr;
    bool farbegesetzt = false;
    // the destination being read: 0 text, 1 font table, 2 colour table, 3 skipped
    std::vector<int> ziele{0};
    QString fontname;
    int fontnummer = 0;
    QTextCursor cursor;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    bool ersterabsatz = true;

    explicit Leser(const QByteArray &daten, QTextDocument &doc) : d(daten), cursor(&doc) {}

    QTextCharFormat format() const
    {
        QTextCharFormat f;
        if (const auto font = fonts.find(z.font); font != fonts.end() && !font->second.isEmpty())
            f.setFontFamilies({font->second});
        if (z.fs > 0)
            f.setFontPointSize(z.fs / 2.0);
        f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(z.kursiv);
        f.setFontUnderline(z.unter);
        f.setFontStrikeOut(z.durch);
        if (z.hoch > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (z.hoch < 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (z.cf > 0 && z.cf < int(farben.size()))
            f.setForeground(farben[std::size_t(z.cf)]);
        if (z.hintergrund > 0 && z.hintergrund < int(farben.size()))
            f.setBackground(farben[std::size_t(z.hintergrund)]);
        return f;
    }

    void absatzformat()
    {
        QTextBlockFormat b = cursor.blockFormat();
        b.setAlignment(ausrichtung);
        cursor.setBlockFormat(b);
    }

    void text(const QString &t)
    {
        const int ziel = ziele.back();
        if (ziel == 1) {
            for (QChar c : t) {
                if (c == QLatin1Char(';')) {
                    fonts[fontnummer] = fontname.trimmed();
                    fontname.clear();
                } else {
                    fontname += c;
                }
            }
            return;
        }
        if (ziel == 2) {
            for (QChar c : t)
                if (c == QLatin1Char(';')) {
                    farben.push_back(farbegesetzt ? fr : QColor());
                    fr = QColor(0, 0, 0);
                    farbegesetzt = false;
                }
            return;
        }
        if (ziel != 0)
            return;
        if (ersterabsatz) {
            absatzformat();
            ersterabsatz = false;
        }
        cursor.insertText(t, format());
    }

    void steuerwort(const QByteArray &w, bool mitzahl, int n)
    {
        const int ziel = ziele.back();
        if (w == "fonttbl")
            ziele.back() = 1;
        else if (w == "colortbl")
            ziele.back() = 2;
        else if (w == "stylesheet" || w == "info" || w == "pict" || w == "object" || w == "header" || w == "footer"
                 || w == "listtable" || w == "listoverridetable" || w == "generator" || w == "themedata"
                 || w == "latentstyles" || w == "rsidtbl" || w == "xmlnstbl" || w == "mmathPr" || w == "fldinst")
            ziele.back() = 3;
        else if (ziel == 1 && w == "f")
            fontnummer = n;
        else if (ziel == 2 && (w == "red" || w == "green" || w == "blue")) {
            if (!farbegesetzt)
                fr = QColor(0, 0, 0);
            farbegesetzt = true;
            if (w == "red")
                fr.setRed(std::clamp(n, 0, 255));
            else if (w == "green")
                fr.setGreen(std::clamp(n, 0, 255));
            else
                fr.setBlue(std::clamp(n, 0, 255));
        } else if (ziel != 0) {
            return;
        } else if (w == "par" || w == "line") {
            cursor.insertBlock();
            absatzformat();
        } else if (w == "pard") {
            ausrichtung = Qt::AlignLeft;
            absatzformat();
        } else if (w == "ql" || w == "qj") {
            ausrichtung = Qt::AlignLeft;
            absatzformat();
        } else if (w == "qc") {
            ausrichtung = Qt::AlignHCenter;
            absatzformat();
        } else if (w == "qr") {
            ausrichtung = Qt::AlignRight;
            absatzformat();
        } else if (w == "plain") {
            const int ueber = z.ueberspringen;
            z = Zustand{};
            z.ueberspringen = ueber;
        } else if (w == "f") {
            z.font = n;
        } else if (w == "fs") {
            z.fs = n;
        } else if (w == "b") {
            z.fett = !mitzahl || n != 0;
        } else if (w == "i") {
            z.kursiv = !mitzahl || n != 0;
        } else if (w == "ul") {
            z.unter = !mitzahl || n != 0;
        } else if (w == "ulnone") {
            z.unter = false;
        } else if (w == "strike") {
            z.durch = !mitzahl || n != 0;
        } else if (w == "up" || w == "super") {
            z.hoch = (!mitzahl || n != 0) ? 1 : 0;
        } else if (w == "dn" || w == "sub") {
            z.hoch = (!mitzahl || n != 0) ? -1 : 0;
        } else if (w == "nosupersub") {
            z.hoch = 0;
        } else if (w == "cf") {
            z.cf = n;
        } else if (w == "highlight" || w == "cb" || w == "chcbpat") {
            z.hintergrund = n;
        } else if (w == "tab") {
            text(QStringLiteral("\t"));
        } else if (w == "u") {
            text(QString(QChar(char16_t(n < 0 ? n + 65536 : n))));
            z.ueberspringen = 1;
        }
    }

    bool lesen()
    {
        while (i < d.size()) {
            const char c = d[i];
            if (c == '{') {
                stapel.push_back(z);
                ziele.push_back(ziele.back());
                ++i;
                // {\* ...} is an optional destination this reader does not know
                if (i + 1 < d.size() && d[i] == '\\' && d[i + 1] == '*') {
                    ziele.back() = 3;
                    i += 2;
                }
            } else if (c == '}') {
                if (stapel.empty())
                    return true;
                z = stapel.back();
                stapel.pop_back();
                ziele.pop_back();
                ++i;
                if (stapel.empty())
                    return true;
            } else if (c == '\\') {
                ++i;
                if (i >= d.size())
                    return true;
                const char e = d[i];
                if (e == '\\' || e == '{' || e == '}') {
                    zeichen(QString(QLatin1Char(e)));
                    ++i;
                } else if (e == '\'') {
                    const QByteArray hex = d.mid(i + 1, 2);
                    bool ok = false;
                    const int v = hex.toInt(&ok, 16);
                    i += 3;
                    if (ok)
                        zeichen(zd::cp1252ToString(QByteArray(1, char(v))));
                } else if (e == '\r' || e == '\n') {
                    steuerwort("par", false, 0);
                    ++i;
                } else if (e == '~') {
                    zeichen(QString(QChar(0xA0)));
                    ++i;
                } else if ((e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z')) {
                    const qsizetype a = i;
                    while (i < d.size() && ((d[i] >= 'a' && d[i] <= 'z') || (d[i] >= 'A' && d[i] <= 'Z')))
                        ++i;
                    const QByteArray wort = d.mid(a, i - a);
                    bool mitzahl = false;
                    int n = 0;
                    const qsizetype za = i;
                    if (i < d.size() && (d[i] == '-' || (d[i] >= '0' && d[i] <= '9'))) {
                        ++i;
                        while (i < d.size() && d[i] >= '0' && d[i] <= '9' && i - za < 10)
                            ++i;
                        n = d.mid(za, i - za).toInt(&mitzahl);
                    }
                    if (i < d.size() && d[i] == ' ')
                        ++i;
                    steuerwort(wort, mitzahl, n);
                } else {
                    ++i; // a control symbol without meaning here
                }
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                const qsizetype a = i;
                while (i < d.size() && d[i] != '\\' && d[i] != '{' && d[i] != '}' && d[i] != '\r' && d[i] != '\n')
                    ++i;
                zeichen(zd::cp1252ToString(d.mid(a, i - a)));
            }
        }
        return true;
    }

    void zeichen(QString t)
    {
        while (z.ueberspringen > 0 && !t.isEmpty()) {
            t.remove(0, 1);
            --z.ueberspringen;
        }
        if (!t.isEmpty())
            text(t);
    }
};

} // namespace

bool lesen(const QByteArray &daten, QTextDocument &doc)
{
    qsizetype a = 0;
    while (a < daten.size() && (daten[a] == ' ' || daten[a] == '\r' || daten[a] == '\n' || daten[a] == '\t'))
        ++a;
    if (!daten.mid(a, 5).startsWith("{\\rtf"))
        return false;
    doc.clear();
    const QByteArray rest = daten.mid(a);
    Leser l(rest, doc);
    l.lesen();
    return true;
}

} // namespace rtf
