#include "exchange/dxftext.h"

#include "core/textzugriff.h"
#include "platform/cp1252.h"

#include <QStringList>

#include <vector>

namespace zd::dxf {

namespace {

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
    Zerlegung(const QString &t, bool mtext, int grundstil) : t(t), mtext(mtext), stil(grundstil) {}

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
                stapel.push_back(stil);
                ++i;
                continue;
            }
            if (mtext && c == QLatin1Char('}')) {
                if (!stapel.empty()) {
                    stil = stapel.back();
                    stapel.pop_back();
                }
                ++i;
                continue;
            }
            zeichen(c);
            ++i;
        }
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

    void zeichen(QChar c)
    {
        aus.text += c;
        aus.stile += stilzeichen(std::uint8_t(stil & 15));
    }
    void zeilenende()
    {
        aus.text += QLatin1Char('\n');
        aus.stile += QLatin1Char('\n');
    }
    void umschalten(int bit) { stil ^= bit; }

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

    // \U+XXXX (and \M+NXXXX, whose code page is not known here)
    bool unicode()
    {
        const QChar k = t[i + 1];
        if ((k == QLatin1Char('U') || k == QLatin1Char('u')) && i + 6 < t.size() + 0 && t[i + 2] == QLatin1Char('+')) {
            int v = 0;
            for (int j = 0; j < 4; ++j) {
                const int h = hexwert(t[i + 3 + j]);
                if (h < 0)
                    return false;
                v = v * 16 + h;
            }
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
        case 'L': stil |= kUnterstrichen; return;
        case 'l': stil &= ~kUnterstrichen; return;
        case 'K': stil |= kDurchgestrichen; return;
        case 'k': stil &= ~kDurchgestrichen; return;
        case 'O':
        case 'o': return;
        case 'f':
        case 'F': {
            const QStringList teile = argument().split(QLatin1Char('|'));
            for (const QString &s : teile) {
                if (s == QLatin1String("b1"))
                    stil |= kFett;
                else if (s == QLatin1String("b0"))
                    stil &= ~kFett;
                else if (s == QLatin1String("i1"))
                    stil |= kKursiv;
                else if (s == QLatin1String("i0"))
                    stil &= ~kKursiv;
            }
            return;
        }
        case 'S': {
            // stacked fractions: the two parts side by side
            QString a = argument();
            for (QChar &c : a)
                if (c == QLatin1Char('^') || c == QLatin1Char('#'))
                    c = QLatin1Char('/');
            if (a.endsWith(QLatin1Char('/')))
                a.chop(1);
            for (const QChar c : a)
                zeichen(c);
            return;
        }
        case 'H':
        case 'C':
        case 'c':
        case 'T':
        case 'Q':
        case 'W':
        case 'A':
        case 'p': argument(); return;
        default:
            zeichen(QLatin1Char('\\'));
            zeichen(k);
            return;
        }
    }

    const QString &t;
    const bool mtext;
    int stil;
    std::vector<int> stapel;
    qsizetype i = 0;
    Dxftext aus;
};

} // namespace

Dxftext dxftextvon(const QString &roh, bool mtext, int grundstil) { return Zerlegung(roh, mtext, grundstil).lauf(); }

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

} // namespace zd::dxf
