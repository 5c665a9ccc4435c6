#include "styles/linienmuster.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include "core/globals.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"
#include "render/linienstiltabelle.h"

QString linienstilnamen[41];
std::uint8_t linienstilstifte[21];
QString linienstildateinamen[21];
Linienmusterhaken linienmusterhaken;

namespace {

struct Dash {
    int zeile;
    double laenge;
    int n;
    double l[6];
};

constexpr Dash kEingebaut[] = {
    {2, 14, 2, {8, 6}},          {3, 7, 2, {4, 3}},          {4, 4, 2, {0, 4}},
    {5, 21, 2, {12, 9}},         {6, 11, 4, {4, 3, 1, 3}},   {7, 21, 4, {8, 6, 1, 6}},
    {8, 24, 6, {4, 6, 1, 6, 1, 6}}, {9, 35, 6, {8, 9, 1, 9, 1, 9}},
};

// Lines of a text file in cp1252, either line end.
class Zeilenleser {
public:
    explicit Zeilenleser(const QByteArray &daten) : d(daten) {}
    bool naechste(QString &zeile)
    {
        if (pos >= d.size())
            return false;
        qsizetype ende = d.indexOf('\n', pos);
        if (ende < 0)
            ende = d.size();
        QByteArray z = d.mid(pos, ende - pos);
        if (z.endsWith('\r'))
            z.chop(1);
        pos = ende + 1;
        zeile = zd::cp1252ToString(z);
        return true;
    }

private:
    QByteArray d;
    qsizetype pos = 0;
};

// The file does not record its decimal separator, so both are accepted.
bool zahllesen(const QString &text, double &wert)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok)
        wert = v;
    return ok;
}

bool ganzzahllesen(const QString &text, int &wert)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        wert = v;
    return ok;
}

QString zahltext(double v)
{
    QString t = QLocale::c().toString(v, 'g', 15);
    const QString trenner = QLocale::system().decimalPoint();
    if (trenner != QLatin1String("."))
        t.replace(QLatin1Char('.'), trenner);
    return t;
}

} // namespace

void linienstiletabelleladen()
{
    linienstiletabelleladen(QCoreApplication::applicationDirPath());
}

void linienstiletabelleladen(const QString &programmordner)
{
    aktuellerlinienstil = 1;
    for (double &v : linienstilfaktoren)
        v = 0.0;
    for (double &v : linienstilabstaende)
        v = 0.0;
    for (const Dash &d : kEingebaut)
        zd::linienstil::setzedash(d.zeile, d.laenge, d.n, d.l, d.n);
    const double zwei[6] = {2, 2, 2, 2, 2, 2};
    for (int e = 12; e <= 31; ++e) {
        zd::linienstil::setzedash(e, 12.0, 6.0, zwei, 6);
        linienstildateinamen[e - 11] = QStringLiteral("Selbstdefiniert %1").arg(e - 11);
    }
    linienmusterhaken.linienbibliothekladen();
    for (int k = 1; k <= 20; ++k) {
        linienstilnamen[k] = QStringLiteral("Komplexes Muster %1").arg(k);
        linienstilnamen[20 + k] = QStringLiteral("Einfaches Muster %1").arg(k);
        linienstilmuster[k - 1] = 0;
        linienstilabstand[k - 1] = 1.0f;
        for (int i = 1; i <= 12; ++i)
            zd::linienstil::setzebenutzercode(k + 11, i, 0);
    }
    QString pfad = programmordner;
    if (!pfad.isEmpty() && !pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    pfad += QStringLiteral("standard.tlm");
    if (QFile::exists(pfad))
        linienmusterdateilesen(pfad);
    linienmusterhaken.linienbilderneuzeichnen();
}

bool linienmusterdateilesen(const QString &datei, bool streng)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Zeilenleser z(f.readAll());
    f.close();
    QString zeile;
    if (!z.naechste(zeile) || zeile != QLatin1String("TLM"))
        return false;

    for (int k = 1; k <= 20; ++k) {
        QString name, flag, laenge;
        if (!z.naechste(name) || !z.naechste(flag) || !z.naechste(laenge))
            return true;
        linienstilnamen[k] = name;
        linienstilmuster[k - 1] = flag.toUpper() == QLatin1String("FALSE") ? 0 : 1;
        double l = 0;
        if (zahllesen(laenge, l))
            linienstilabstand[k - 1] = static_cast<float>(l);
        else if (streng)
            return true;
        for (int i = 1; i <= 12; ++i) {
            int c = 0;
            if (!z.naechste(zeile) || !ganzzahllesen(zeile, c))
                return true;
            zd::linienstil::setzebenutzercode(k + 11, i, static_cast<std::uint8_t>(c));
        }
    }

    bool blockende = false;
    for (int k = 1; k <= 20 && !blockende; ++k) {
        QString name;
        if (!z.naechste(name)) {
            blockende = true;
            break;
        }
        linienstilnamen[20 + k] = name;
        const int r = 11 + k;
        double werte[14];
        for (int i = 0; i < 14; ++i) {
            if (!z.naechste(zeile) || !zahllesen(zeile, werte[i])) {
                blockende = true;
                break;
            }
            if (i < 2)
                linienstilfaktoren[2 * r - 2 + i] = werte[i];
            else
                linienstilabstaende[12 * (r - 1) + (i - 2)] = werte[i];
        }
    }

    for (int k = 1; k <= 20; ++k) {
        int t = 0;
        if (!z.naechste(zeile) || !ganzzahllesen(zeile, t))
            break;
        linienstilstifte[k] = static_cast<std::uint8_t>(t);
    }
    return true;
}

bool linienmusterdateischreiben(const QString &datei)
{
    QStringList zeilen;
    zeilen << QStringLiteral("TLM");
    for (int k = 1; k <= 20; ++k) {
        zeilen << linienstilnamen[k];
        zeilen << (linienstilmuster[k - 1] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        zeilen << zahltext(linienstilabstand[k - 1]);
        for (int i = 1; i <= 12; ++i)
            zeilen << QString::number(zd::linienstil::benutzercode(k + 11, i));
    }
    for (int k = 1; k <= 20; ++k) {
        const int r = 11 + k;
        zeilen << linienstilnamen[20 + k];
        zeilen << zahltext(linienstilfaktoren[2 * r - 2]) << zahltext(linienstilfaktoren[2 * r - 1]);
        for (int i = 1; i <= 12; ++i)
            zeilen << zahltext(zd::linienstil::dashlaenge(r, i));
    }
    for (int k = 1; k <= 20; ++k)
        zeilen << QString::number(linienstilstifte[k]);

    QByteArray daten;
    for (const QString &z : zeilen)
        daten += zd::stringToCp1252(z) + "\r\n";
    return zd::dateiersetzen(datei, daten);
}

int linienstilanposition(int p)
{
    if (p < 0 || p >= kLinienstillistenlaenge)
        return -1;
    if (p <= 30)
        return p + 1;
    if (p == 80)
        return 41;
    if (p == 81)
        return 42;
    if (p < 80)
        return p + 40;
    return p + 38;
}

int positionvonlinienstil(int code)
{
    if (code >= 1 && code <= 31)
        return code - 1;
    if (code == 41)
        return 80;
    if (code == 42)
        return 81;
    if (code >= 71 && code <= 119)
        return code - 40;
    if (code >= 120 && code <= 124)
        return code - 38;
    return -1;
}

bool liniensichtbarkeitlesen(const QString &datei, bool sichtbar[kLinienstillistenlaenge])
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        for (int p = 0; p < kLinienstillistenlaenge; ++p)
            sichtbar[p] = true;
        return false;
    }
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        sichtbar[p] = false;
    Zeilenleser z(f.readAll());
    QString zeile;
    int n = 0;
    if (!z.naechste(zeile) || !z.naechste(zeile) || !ganzzahllesen(zeile, n))
        return true;
    // A count beyond the list only has lines for positions that do not exist.
    for (int p = 0; p < n && p < kLinienstillistenlaenge; ++p) {
        if (!z.naechste(zeile))
            break;
        sichtbar[p] = zeile == QLatin1String("1");
    }
    return true;
}

bool liniensichtbarkeitschreiben(const QString &datei, const bool sichtbar[kLinienstillistenlaenge])
{
    QByteArray daten = "ZDLA\r\n" + QByteArray::number(kLinienstillistenlaenge) + "\r\n";
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        daten += sichtbar[p] ? "1\r\n" : "0\r\n";
    return zd::dateiersetzen(datei, daten);
}
