#include "exchange/dxftext.h"

#include "core/textzugriff.h"
#include "platform/cp1252.h"
#include "platform/textmetrik.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zd::dxf {

namespace {

// The characters of bytes 0x80..0xFF; the unassigned ones stand for themselves, as in 1252.
constexpr char16_t kSeite1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
constexpr char16_t kSeite1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// A face name as a text keeps it (a font record holds 31 characters of its code page); empty
// for one it cannot keep.
QString schriftname(const QString &name)
{
    const QString n = name.trimmed();
    if (n.size() > 31 || std::any_of(n.begin(), n.end(), [](QChar c) { return c.unicode() < 0x20; }))
        return {};
    const QByteArray b = zd::stringToCp1252(n);
    return zd::cp1252ToString(b.constData(), b.size()) == n ? n : QString();
}

int hexwert(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

class Zerlegung {
public:
    Zerlegung(const QString &t, bool mtext, int grundstil) : t(t), mtext(mtext) { z.stil = grundstil; }

    Dxftext lauf()
    {
        for (i = 0; i < t.size();) {
            const QChar c = t[i];
            if (c == QLatin1Char('%') && i + 2 < t.size() && t[i + 1] == QLatin1Char('%')) {
                prozent();
                continue;
            }
            if (c == QLatin1Char('^') && i + 1 < t.size()) {
                const char16_t k = t[i + 1].unicode();
                i += 2;
                if (k == ' ')
                    zeichen(QLatin1Char('^'));
                else if (k < '@' || k > '_')
                    zeichen(QLatin1Char('^')), zeichen(QChar(k));
                else
                    steuerzeichen(k);
                continue;
            }
            // a control character as it stands reads as its caret code: the export writes none
            if (c.unicode() < 0x20) {
                steuerzeichen(char16_t(c.unicode() + '@'));
                ++i;
                continue;
            }
            if (c == QLatin1Char('\\') && i + 1 < t.size()) {
                if (unicode())
                    continue;
                if (mtext) {
                    steuerung();
                    continue;
                }
            }
            if (mtext && c == QLatin1Char('{')) {
                stapel.push_back(z);
                ++i;
                continue;
            }
            if (mtext && c == QLatin1Char('}')) {
                if (!stapel.empty()) {
                    z = stapel.back();
                    stapel.pop_back();
                }
                ++i;
                continue;
            }
            zeichen(c);
            ++i;
        }
        if (hoehen == Anzahl::Eine) {
            aus.hoehe = gemeinsam.hoehe;
            aus.hoehenfaktor = gemeinsam.faktor;
        }
        if (farben == Anzahl::Eine) {
            aus.farbindex = gemeinsamefarbe.farbindex;
            aus.echtfarbe = gemeinsamefarbe.echtfarbe;
        }
        if (schriften == Anzahl::Eine)
            aus.schrift = gemeinsameschrift;
        return aus;
    }

private:
    // The control character of caret code k: a tab is a blank, a line feed ends an MTEXT's
    // line; the others are not drawn.
    void steuerzeichen(char16_t k)
    {
        if (k == 'I')
            zeichen(QLatin1Char(' '));
        else if (k == 'J' && mtext)
            zeilenende();
    }

    void zeichen(QChar c, int zusatz = 0)
    {
        aus.text += c;
        const int s = z.stil | (z.schraeg ? kKursiv : 0) | zusatz;
        aus.stile += stilzeichen(std::uint8_t(s & (15 | kHochgestellt | kTiefgestellt)));
        if (c == QLatin1Char(' ') || c == QChar(0x00A0))
            return; // a blank's height shows nowhere
        if (hoehen == Anzahl::Keine) {
            gemeinsam = z;
            hoehen = Anzahl::Eine;
        } else if (hoehen == Anzahl::Eine && !gleichhoch(z, gemeinsam)) {
            hoehen = Anzahl::Mehrere;
        }
        if (farben == Anzahl::Keine) {
            gemeinsamefarbe = z;
            farben = Anzahl::Eine;
        } else if (z.farbindex != gemeinsamefarbe.farbindex || z.echtfarbe != gemeinsamefarbe.echtfarbe) {
            farben = Anzahl::Mehrere;
        }
        if (schriften == Anzahl::Keine) {
            gemeinsameschrift = z.schrift;
            schriften = Anzahl::Eine;
        } else if (z.schrift != gemeinsameschrift) {
            schriften = Anzahl::Mehrere;
        }
    }
    void zeilenende()
    {
        aus.text += QLatin1Char('\n');
        aus.stile += QLatin1Char('\n');
    }
    void umschalten(int bit) { z.stil ^= bit; }

    // %%c, %%d, %%p, %%%, %%nnn and the switches %%u, %%k, %%o
    void prozent()
    {
        const QChar k = t[i + 2];
        i += 3;
        switch (k.toLower().unicode()) {
        case 'c': zeichen(QChar(0x2300)); return; // diameter
        case 'd': zeichen(QChar(0x00B0)); return;
        case 'p': zeichen(QChar(0x00B1)); return;
        case '%': zeichen(QLatin1Char('%')); return;
        case 'u': umschalten(kUnterstrichen); return;
        case 'k': umschalten(kDurchgestrichen); return;
        case 'o': return; // overline: no style of its own
        default: break;
        }
        if (k.isDigit()) {
            int n = k.digitValue(), stellen = 1;
            while (stellen < 3 && i < t.size() && t[i].isDigit()) {
                n = n * 10 + t[i].digitValue();
                ++i, ++stellen;
            }
            const QByteArray b(1, char(n));
            zeichen(n > 0 && n < 256 ? zd::cp1252ToString(b.constData(), 1).at(0) : QChar(QLatin1Char('?')));
            return;
        }
        zeichen(QLatin1Char('%'));
        zeichen(QLatin1Char('%'));
        zeichen(k);
    }

    // The character of a \U+XXXX at s[j], or -1.
    static int unicodebei(const QString &s, qsizetype j)
    {
        if (j + 6 >= s.size() || (s[j + 1] != QLatin1Char('U') && s[j + 1] != QLatin1Char('u')) || s[j + 2] != QLatin1Char('+'))
            return -1;
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = hexwert(s[j + 3 + k]);
            if (h < 0)
                return -1;
            v = v * 16 + h;
        }
        return v;
    }
    // A stack's part with its \U+XXXX as the characters they stand for (its other characters
    // stand as they are).
    static QString stapelteil(const QString &s)
    {
        QString aus;
        for (qsizetype j = 0; j < s.size(); ++j) {
            const int v = s[j] == QLatin1Char('\\') ? unicodebei(s, j) : -1;
            if (v >= 0) {
                aus += QChar(char16_t(v));
                j += 6;
            } else {
                aus += s[j];
            }
        }
        return aus;
    }

    // \U+XXXX (and \M+NXXXX, whose code page is not known here)
    bool unicode()
    {
        const QChar k = t[i + 1];
        if (const int v = unicodebei(t, i); v >= 0) {
            zeichen(QChar(char16_t(v)));
            i += 7;
            return true;
        }
        if ((k == QLatin1Char('M') || k == QLatin1Char('m')) && i + 7 < t.size() + 0 && t[i + 2] == QLatin1Char('+')) {
            for (int j = 0; j < 5; ++j)
                if (hexwert(t[i + 3 + j]) < 0)
                    return false;
            zeichen(QChar(0xFFFD));
            i += 8;
            return true;
        }
        return false;
    }

    // Up to the ';' that ends a code's argument.
    QString argument()
    {
        const qsizetype ende = t.indexOf(QLatin1Char(';'), i);
        const QString a = t.mid(i, (ende < 0 ? t.size() : ende) - i);
        i = ende < 0 ? t.size() : ende + 1;
        return a;
    }

    void steuerung()
    {
        const QChar k = t[i + 1];
        i += 2;
        switch (k.unicode()) {
        case 'P':
        case 'N':
        case 'X': zeilenende(); return;
        case '~': zeichen(QChar(0x00A0)); return;
        case '\\':
        case '{':
        case '}': zeichen(k); return;
        case 'L': z.stil |= kUnterstrichen; return;
        case 'l': z.stil &= ~kUnterstrichen; return;
        case 'K': z.stil |= kDurchgestrichen; return;
        case 'k': z.stil &= ~kDurchgestrichen; return;
        case 'O':
        case 'o': return;
        case 'f':
        case 'F': {
            const QStringList teile = argument().split(QLatin1Char('|'));
            // \f names a TrueType face, \F a font file
            const QString name = teile.front().trimmed();
            if (!name.isEmpty())
                z.schrift = k == QLatin1Char('f') ? schriftname(name) : stilschriftvon(name, QString());
            for (const QString &s : teile) {
                if (s == QLatin1String("b1"))
                    z.stil |= kFett;
                else if (s == QLatin1String("b0"))
                    z.stil &= ~kFett;
                else if (s == QLatin1String("i1"))
                    z.stil |= kKursiv;
                else if (s == QLatin1String("i0"))
                    z.stil &= ~kKursiv;
            }
            return;
        }
        case 'S': {
            // A stack: a fraction (a/b, a#b) side by side; a tolerance stack (a^b) with its upper
            // part raised and its lower part lowered, one part alone (a^ or ^b) as the other
            // program's superscript or subscript.
            const QString a = argument();
            qsizetype k = 0;
            while (k < a.size() && a[k] != QLatin1Char('^') && a[k] != QLatin1Char('/') && a[k] != QLatin1Char('#'))
                ++k;
            const QString oben = stapelteil(a.left(k));
            QString unten = k < a.size() ? stapelteil(a.mid(k + 1)) : QString();
            if (k < a.size() && a[k] == QLatin1Char('^')) {
                if (unten.startsWith(QLatin1Char(' ')))
                    unten.remove(0, 1); // "^ " is how a file writes a caret of its own

                const bool beide = !oben.trimmed().isEmpty() && !unten.trimmed().isEmpty();
                if (beide || !oben.trimmed().isEmpty())
                    for (const QChar c : oben)
                        zeichen(c, kHochgestellt);
                if (beide || !unten.trimmed().isEmpty())
                    for (const QChar c : unten)
                        zeichen(c, kTiefgestellt);
                return;
            }
            for (const QChar c : oben)
                zeichen(c);
            if (!unten.isEmpty()) {
                zeichen(QLatin1Char('/'));
                for (const QChar c : unten)
                    zeichen(c);
            }
            return;
        }
        case 'H': {
            QString a = argument().trimmed();
            const bool relativ = a.endsWith(QLatin1Char('x'), Qt::CaseInsensitive);
            if (relativ)
                a.chop(1);
            bool ok = false;
            const double v = a.toDouble(&ok);
            if (!ok || !(v > 0) || !std::isfinite(v))
                return;
            if (relativ) {
                z.faktor *= v;
            } else {
                z.hoehe = v;
                z.faktor = 1;
            }
            return;
        }
        case 'Q': {
            bool ok = false;
            const double v = argument().trimmed().toDouble(&ok);
            if (ok)
                z.schraeg = schraegwinkel(v);
            return;
        }
        case 'C':
        case 'c': {
            bool ok = false;
            const long long v = argument().trimmed().toLongLong(&ok);
            if (ok && k == QLatin1Char('c')) {
                z.echtfarbe = std::int32_t(v & 0xFFFFFF);
                z.farbindex = -1;
            } else if (ok && v >= 0 && v <= 256) {
                z.farbindex = int(v);
                z.echtfarbe = -1;
            }
            return;
        }
        case 'T':
        case 'W':
        case 'A':
        case 'p': argument(); return;
        default:
            zeichen(QLatin1Char('\\'));
            zeichen(k);
            return;
        }
    }

    // What a character's look follows, set by codes and kept by braces.
    struct Zustand {
        int stil = 0;
        bool schraeg = false;
        double hoehe = 0, faktor = 1; // as in Dxftext
        int farbindex = -1;
        std::int32_t echtfarbe = -1;
        QString schrift; // empty: the style's
    };
    enum class Anzahl { Keine, Eine, Mehrere };
    static bool gleichhoch(const Zustand &a, const Zustand &b)
    {
        if ((a.hoehe > 0) != (b.hoehe > 0))
            return false;
        return a.hoehe > 0 ? a.hoehe * a.faktor == b.hoehe * b.faktor : a.faktor == b.faktor;
    }

    const QString &t;
    const bool mtext;
    Zustand z;
    std::vector<Zustand> stapel;
    Anzahl hoehen = Anzahl::Keine, farben = Anzahl::Keine, schriften = Anzahl::Keine;
    Zustand gemeinsam, gemeinsamefarbe;
    QString gemeinsameschrift;
    qsizetype i = 0;
    Dxftext aus;
};

} // namespace

Dxftext dxftextvon(const QString &roh, bool mtext, int grundstil) { return Zerlegung(roh, mtext, grundstil).lauf(); }

bool schraegwinkel(double grad) { return std::isfinite(grad) && std::fabs(std::remainder(grad, 180.0)) >= 0.5; }

int schriftstilvon(const QString &schriftdatei, long long flaggen)
{
    int s = 0;
    if (flaggen & 0x01000000)
        s |= kKursiv;
    if (flaggen & 0x02000000)
        s |= kFett;
    QString n = schriftdatei.toLower();
    const qsizetype punkt = n.lastIndexOf(QLatin1Char('.'));
    if (punkt > 0)
        n.truncate(punkt);
    if (n.endsWith(QLatin1String("bd")) || n.contains(QLatin1String("bold")))
        s |= kFett;
    if (n.endsWith(QLatin1String("bi"))) // bold italic TrueType files
        s |= kFett | kKursiv;
    if (n.contains(QLatin1String("italic")) || n.contains(QLatin1String("oblique")))
        s |= kKursiv;
    return s;
}

QString stilschriftvon(const QString &schriftdatei, const QString &familie)
{
    // some writers give the file's name for the family too
    const QString f = familie.trimmed();
    if (!f.isEmpty() && !f.contains(QLatin1Char('.')))
        return schriftname(f);
    const QString datei = (f.isEmpty() ? schriftdatei : f).trimmed();
    const qsizetype punkt = datei.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0) {
        // a face some writers give in place of the file, or a shape font without its ending
        // ("txt"): a name the machine draws only with the face it draws any unknown one with
        // is taken for the latter
        const bool gesicht = zd::textmetrik::familieFuer(datei) != zd::textmetrik::familieFuer(QString());
        return gesicht ? schriftname(datei) : QString();
    }
    const QString art = datei.mid(punkt + 1).toLower(), n = datei.left(punkt).toLower();
    if (art != QLatin1String("ttf") && art != QLatin1String("ttc") && art != QLatin1String("otf"))
        return {};
    static const std::pair<const char *, const char *> dateien[] = {
        {"arial", "Arial"}, {"times", "Times New Roman"}, {"cour", "Courier New"},
        {"verdana", "Verdana"}, {"tahoma", "Tahoma"}, {"calibri", "Calibri"}, {"georgia", "Georgia"},
    };
    for (const auto &[anfang, name] : dateien)
        if (n.startsWith(QLatin1String(anfang)))
            return QString::fromLatin1(name);
    return {};
}

QByteArray dxfwert(const QString &text, bool utf8, bool mtext)
{
    QByteArray aus;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (mtext && (u == '\\' || u == '{' || u == '}')) {
            aus += '\\';
            aus += char(u);
            continue;
        }
        if (u == '%' && i + 1 < text.size() && text[i + 1] == QLatin1Char('%')) {
            aus += "%%%"; // a literal percent sign where a code could begin
            continue;
        }
        // a caret before a blank or a control letter reads as a code, and so does one at the end
        // before what follows it (a paragraph's break): written as the caret's own
        if (u == '^'
            && (i + 1 == text.size() || (text[i + 1].unicode() >= '@' && text[i + 1].unicode() <= '_')
                || text[i + 1].unicode() == ' ')) {
            aus += "^ ";
            continue;
        }
        if (u < 0x20) {
            aus += ' ';
            continue;
        }
        if (utf8) {
            aus += QString(c).toUtf8();
            continue;
        }
        const QByteArray b = zd::stringToCp1252(QString(c));
        if (b.size() == 1 && (b[0] != '?' || u == '?')) {
            aus += b;
            continue;
        }
        aus += QStringLiteral("\\U+%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper().toLatin1();
    }
    return aus;
}

QString dxfzeichen(std::string_view bytes, int seite)
{
    if (seite == kUtf8)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    if (seite != 1250 && seite != 1251)
        return zd::cp1252ToString(bytes.data(), qsizetype(bytes.size()));
    const char16_t *oben = seite == 1250 ? kSeite1250 : kSeite1251;
    QString t(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar *z = t.data();
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        *z++ = QChar(b < 0x80 ? char16_t(b) : oben[b - 0x80]);
    }
    return t;
}

int codeseitevon(std::string_view ziffern)
{
    if (ziffern == "1250")
        return 1250;
    if (ziffern == "1251")
        return 1251;
    return 1252;
}

} // namespace zd::dxf
