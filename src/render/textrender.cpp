#include "render/textrender.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/attributzugriff.h"
#include "core/geometrie.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"
#include "render/verlaufrender.h"

using zd::roundToInt;

void schriftdefinieren(int hoehe, int breite, int escapement, std::uint8_t fett, std::uint8_t kursiv,
                       std::uint8_t unterstrichen, std::uint8_t durchgestrichen, const QString &name)
{
    textlogfont = TLogFont{};
    textlogfont.lfHeight = -hoehe;
    textlogfont.lfWidth = breite;
    textlogfont.lfEscapement = textlogfont.lfOrientation = escapement;
    textlogfont.lfWeight = fett == 1 ? 700 : 400;
    textlogfont.lfItalic = kursiv == 1 ? 1 : 0;
    textlogfont.lfUnderline = unterstrichen == 1 ? 1 : 0;
    textlogfont.lfStrikeOut = durchgestrichen == 1 ? 1 : 0;
    textlogfont.lfCharSet = 0;
    textlogfont.lfOutPrecision = 0;
    textlogfont.lfClipPrecision = 2;
    textlogfont.lfQuality = 2;
    textlogfont.lfPitchAndFamily = 2;
    textlogfont.lfFaceName = name.left(31);
    beschaeftigt = 0;
}

zd::Schrift logfontschrift(const TLogFont &f)
{
    zd::Schrift s;
    s.name = f.lfFaceName.isEmpty() ? QStringLiteral("Arial") : f.lfFaceName;
    s.hoehe = f.lfHeight;
    s.gewicht = f.lfWeight;
    s.fett = f.lfWeight >= 700;
    s.kursiv = f.lfItalic != 0;
    s.unterstrichen = f.lfUnderline != 0;
    s.durchgestrichen = f.lfStrikeOut != 0;
    s.winkel = f.lfEscapement;
    return s;
}

namespace {

inline std::uint8_t stilan(const QString &stile, int i)
{
    return i < stile.size() ? stilcode(stile.at(i)) : 0;
}

zd::Schrift stilschrift(int hoehe, int escapement, std::uint8_t stil, const QString &name)
{
    schriftdefinieren(hoehe, 0, escapement, stil & 1 ? 1 : 0, stil & 2 ? 1 : 0, stil & 4 ? 1 : 0, stil & 8 ? 1 : 0,
                      name);
    return logfontschrift(textlogfont);
}

} // namespace

int textzeilenbreite(Leinwand &, int n, const QString &fontname, int emhoehe, int escapement)
{
    if (n < 1 || n > 255)
        return 0;
    const QString &zeile = textzeilen[n];
    const QString &stile = textzeilenstile[n];
    if (zeile.isEmpty())
        return 0;
    long long summe = 0;
    // measured at 20 times the height; a file's height near the int range stays in it
    const int zwanzigfach = zd::clampToInt(20LL * emhoehe);
    QString lauf;
    int laufstil = -1;
    const auto messen = [&] {
        if (!lauf.isEmpty() && laufstil >= 0)
            summe += zd::textmetrik::breite(stilschrift(zwanzigfach, escapement, std::uint8_t(laufstil), fontname), lauf);
        lauf.clear();
    };
    for (int i = 0; i < zeile.size(); ++i) {
        const QChar z = zeile.at(i);
        if (z == QLatin1Char('\r'))
            continue;
        // Only the four font bits change a measurement.
        const int s = stilan(stile, i) & 15;
        if (s != laufstil) {
            messen();
            laufstil = s;
        }
        lauf += z;
    }
    messen();
    return zd::roundToInt(double(summe) / 20.0);
}

// ---- placeholders ----

namespace {

QString zelle(int zeile, int spalte) { return projektdatenhook(zeile, spalte); }

double planteilskala(int planteil)
{
    if (planteil >= 1 && planteil <= 250 && planteilmassstaebe[planteil] != 0)
        return planteilmassstaebe[planteil];
    return massstab;
}

QString massstabtext(double m)
{
    return QStringLiteral("M 1:") + zd::allgemeinformat(m, zd::systemdezimaltrennzeichen());
}

QString koordinate(double wert)
{
    objektmassdarstellung = massdarstellung == 4 ? 2 : massdarstellung;
    if (einheit < 5 || objektdezimalenglisch == 1)
        return zd::festformat(wert, std::clamp<int>(objektmassdarstellung, 0, 3)).trimmed();
    return bruchformatieren(static_cast<std::int64_t>(zd::roundHalfEven(wert * 10000.0)));
}

void koordinaten(double &X, double &Y)
{
    double x = textpositionx, y = textpositiony;
    if (clipboardexport == 2) {
        x += bereichxmin - 5 * zoomfaktor;
        y += bereichymin - 5 * zoomfaktor;
    }
    weltzuanzeige(x, y, X, Y);
}

QString ordnerlos(const QString &pfad)
{
    const int t = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(t + 1);
}

QString verlaengert(QString stil, int laenge)
{
    if (stil.isEmpty())
        return stil;
    const QChar erstes = stil.at(0);
    while (stil.size() < laenge)
        stil += erstes;
    return stil;
}

// Lines 1..m from a value; m at most 255.
void mehrzeilig(const QString &wert, int &zeilenanzahl)
{
    const QString stil = textzeilenstile[1];
    if (wert.isEmpty()) {
        zeilenanzahl = 0;
        return;
    }
    QStringList teile = wert.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const int m = std::min<int>(static_cast<int>(teile.size()), 255);
    for (int i = 0; i < m; ++i) {
        textzeilen[i + 1] = teile[i];
        textzeilenstile[i + 1] = verlaengert(stil, static_cast<int>(teile[i].size()));
    }
    zeilenanzahl = m;
}

} // namespace

void textplatzhalterersetzen(int &zeilenanzahl, bool werte)
{
    // Every variable name starts with "$": other texts skip the table.
    if (zeilenanzahl < 1 || !textzeilen[1].startsWith(QLatin1Char('$')))
        return;
    const Renderkontext &k = renderkontext();
    const int letzte = werte ? 57 : 46;
    for (int zeile = 0; zeile <= letzte && zeilenanzahl >= 1; ++zeile) {
        const QString name = zelle(zeile, 0);
        if (name.isEmpty() || textzeilen[1] != name)
            continue;
        if (!werte) {
            textzeilen[1] = QLatin1Char('$') + zelle(zeile, 2) + QLatin1Char('$');
        } else {
            switch (zeile) {
            case 8: case 18: case 27:
                mehrzeilig(zelle(zeile, 1), zeilenanzahl);
                break;
            case 28: textzeilen[1] = ordnerlos(k.zeichnungsdatei()); break;
            case 29: textzeilen[1] = planteilnamen[std::clamp<int>(aktivesplanteil, 0, 250)]; break;
            case 30: textzeilen[1] = massstabtext(planteilskala(aktivesplanteil)); break;
            case 34: {
                const QDate d = k.heute();
                textzeilen[1] = QStringLiteral("%1.%2.%3")
                                    .arg(d.day(), 2, 10, QLatin1Char('0'))
                                    .arg(d.month(), 2, 10, QLatin1Char('0'))
                                    .arg(d.year());
                break;
            }
            case 49: case 50: case 51: {
                double X = 0, Y = 0;
                koordinaten(X, Y);
                const QString xt = QStringLiteral("x ") + koordinate(X);
                const QString yt = QStringLiteral("y ") + koordinate(Y);
                if (zeile == 49)
                    textzeilen[1] = xt;
                else if (zeile == 50)
                    textzeilen[1] = yt;
                else {
                    textzeilen[1] = xt;
                    textzeilen[2] = yt;
                    zeilenanzahl = 2;
                    textzeilenstile[2] = verlaengert(textzeilenstile[1], static_cast<int>(yt.size()));
                }
                break;
            }
            case 52:
                if (!k.blattplatzhalteraus()) {
                    const QString b = k.blattname();
                    textzeilen[1] = b.isEmpty() ? QStringLiteral("Blatt ") + QString::number(aktuellesblatt) : b;
                }
                break;
            case 53: textzeilen[1] = massstabtext(massstab); break;
            case 54:
                textzeilen[1] = foliennamen[std::clamp<int>(aktivesplanteil, 0, 250)][std::clamp<int>(aktivefolie, 0, 250)];
                break;
            case 55: textzeilen[1] = planteilnamen[std::min<int>(textplanteil, 250)]; break;
            case 56: textzeilen[1] = foliennamen[std::min<int>(textplanteil, 250)][std::min<int>(textfolie, 250)]; break;
            case 57: textzeilen[1] = massstabtext(planteilskala(textplanteil)); break;
            default: textzeilen[1] = zelle(zeile, 1); break;
            }
        }
        if (zeilenanzahl >= 1)
            textzeilenstile[1] = verlaengert(textzeilenstile[1], static_cast<int>(textzeilen[1].size()));
    }
}

// ---- drawing ----

namespace {

// A far text starts at the edge of the int range: the steps along it stay at the edge.
QPoint plus(QPoint a, int x, int y)
{
    return {zd::clampToInt(std::int64_t{a.x()} + x), zd::clampToInt(std::int64_t{a.y()} + y)};
}

struct Textlauf {
    Leinwand &c;
    int lh;
    double e;
    bool ersatz;           // line substitutes
    int escapement;
    QString font;
    std::int32_t hintergrund;
    double dx, dy, fx, fy; // baseline and line-feed directions
    std::optional<QPainterPath> pfad; // gradient letters: the glyphs collect here
    bool hintergrundgemalt = false;
    int aktuellerstil = -1; // undefined only at the start of the call

    void schriftmachen(std::uint8_t stil)
    {
        const int h = (stil & (32 | 64)) ? roundToInt(0.75 * lh) : lh;
        zd::Schrift s = stilschrift(h, escapement, stil, font);
        s.farbe = c.schrift().farbe;
        c.setSchrift(s);
    }

    void laufzeichnen(const QString &text, QPoint &C, bool unterdurchgang1)
    {
        if (text.isEmpty())
            return;
        const int w = c.textBreite(text);
        if (ersatz) {
            const QPoint ende = plus(C, roundToInt(w / double(lh) * e * dx), roundToInt(w / double(lh) * e * dy));
            if (!pfad) {
                c.moveTo(C.x(), C.y());
                c.lineTo(ende.x(), ende.y());
            }
            C = ende;
            return;
        }
        const std::uint8_t stil = static_cast<std::uint8_t>(std::max(0, aktuellerstil));
        if ((stil & 16) && unterdurchgang1) {
            c.setHintergrundFarbe(static_cast<zd::Farbe>(attributhaken.systemfarbe(hintergrund)) & 0xFFFFFF);
            c.setHintergrundModus(zd::HintergrundModus::Opaque);
            hintergrundgemalt = true;
        } else {
            c.setHintergrundModus(zd::HintergrundModus::Transparent);
        }
        QPoint an = C;
        if (stil & 32)
            an = QPoint(roundToInt(C.x() - 0.2 * lh * fx), roundToInt(C.y() - 0.2 * lh * fy));
        else if (stil & 64)
            an = QPoint(roundToInt(C.x() + 0.5 * lh * fx), roundToInt(C.y() + 0.5 * lh * fy));
        if (pfad) {
            const zd::Schrift &s = c.schrift();
            QPainterPath glyphen;
            glyphen.addText(QPointF(0, zd::textmetrik::ascent(s)), zd::textmetrik::qtFont(s), text);
            QTransform t;
            t.translate(an.x(), an.y());
            t.rotate(-s.winkel / 10.0);
            pfad->addPath(t.map(glyphen));
        } else {
            c.textOut(an.x(), an.y(), text);
        }
        C = plus(C, roundToInt(w * dx), roundToInt(w * dy));
    }

    void zeilezeichnen(int L, QPoint C, bool unterdurchgang1)
    {
        const QString &zeile = textzeilen[L];
        const QString &stile = textzeilenstile[L];
        // A line without carriage returns, as nearly every one is, hands on pieces of itself.
        if (!zeile.contains(QLatin1Char('\r'))) {
            qsizetype anfang = 0;
            for (qsizetype i = 0; i < zeile.size(); ++i) {
                const std::uint8_t s = stilan(stile, int(i));
                if (s != aktuellerstil) {
                    laufzeichnen(zeile.mid(anfang, i - anfang), C, unterdurchgang1);
                    anfang = i;
                    aktuellerstil = s;
                    schriftmachen(s);
                }
            }
            laufzeichnen(zeile.mid(anfang), C, unterdurchgang1);
            return;
        }
        QString lauf;
        for (int i = 0; i < zeile.size(); ++i) {
            const QChar z = zeile.at(i);
            if (z == QLatin1Char('\r'))
                continue;
            const std::uint8_t s = stilan(stile, i);
            if (s != aktuellerstil) {
                laufzeichnen(lauf, C, unterdurchgang1);
                lauf.clear();
                aktuellerstil = s;
                schriftmachen(s);
            }
            lauf += z;
        }
        laufzeichnen(lauf, C, unterdurchgang1);
    }
};

QPoint richtung(std::uint8_t schatten)
{
    switch (schatten) {
    case 1: return {1, 0};
    case 2: return {1, -1};
    case 3: return {0, -1};
    case 4: return {-1, -1};
    case 5: return {-1, 0};
    case 6: return {-1, 1};
    case 7: return {0, 1};
    case 8: return {1, 1};
    default: return {0, 0};
    }
}

void fehler(const char *text)
{
    const Renderkontext &k = renderkontext();
    k.hinweistext(QString::fromLatin1(text));
    k.pause(1);
}

} // namespace

void textzeichnen(Leinwand &c, std::uint8_t zeilenanzahl, double x, double y, double x1, double y1, double x2,
                  double y2, double x3, double y3, double x4, double y4, double breite, std::uint8_t ausrichtung,
                  const QString &fontname, double hoehe, float winkel, std::int32_t farbe, std::int32_t hintergrund,
                  std::uint8_t stilbyte1)
{
    const zd::Schrift alteschrift = c.schrift();
    const int alteausrichtung = c.textAusrichtung();
    const zd::Stift alterstift = c.stift();
    const std::optional<QRegion> alterclip = c.clip();
    const zd::HintergrundModus altermodus = c.hintergrundModus();
    const zd::Farbe altehintergrundfarbe = c.hintergrundFarbe();
    const std::uint8_t schatten = textstilbyte2;
    std::int32_t erste = farbe, zweite = hintergrund;
    QPoint P;
    double e = 0;
    int lh = 0, escapement = 0;
    bool ersatz = false;
    try {
        if (schatten != 0)
            std::swap(erste, zweite);
        P = QPoint(roundToInt(x), roundToInt(y));
        e = 1.38 * hoehe;
        lh = roundToInt(e);
        if (!(e > 6.0)) {
            ersatz = true;
            lh = 20;
            c.setStift(zd::Stift{static_cast<zd::Farbe>(attributhaken.systemfarbe(farbe)) & 0xFFFFFF, 1, zd::StiftStil::Solid,
                                 zd::StiftModus::Copy});
        }
        escapement = roundToInt(winkel * 10.0);
        c.setPinselStil(zd::PinselStil::Clear);
        c.setTextAusrichtung(0);
    } catch (...) {
        fehler("Fehler in Bereich 1");
    }

    const Renderkontext &k = renderkontext();
    int zeilen = zeilenanzahl;
    textplatzhalterersetzen(zeilen, projektdatenanzeigen == 1 || &c != k.zeichenpuffer);

    Textlauf t{c, lh, e, ersatz, escapement, fontname, hintergrund, 0, 0, 0, 0, std::nullopt};
    if (stilbyte1 != 0)
        t.pfad = QPainterPath();
    try {
        // A drawing's texts share a few angles: their values come from the table.
        double sa, ca;
        winkelwerte(winkel, ca, sa);
        winkelwerte(winkel + 90.0f, t.dy, t.dx);
        t.fx = sa;
        t.fy = ca;
        const int abstand = textstilbyte4 == 0 ? 100 : textstilbyte4;
        const QPoint v = richtung(schatten);
        int n = 1, tiefe = 1;
        float kanal[3] = {0, 0, 0}, schritt[3] = {0, 0, 0};
        if (schatten != 0) {
            tiefe = std::max(2, roundToInt(hoehe / 100.0 * textstilbyte3));
            // A shadow deeper than the canvas is wide (a text zoomed far into) is drawn in passes
            // a few pixels apart: one a pixel would be millions of passes.
            n = std::min(tiefe, std::max(4096, std::max(c.breite(), c.hoehe())));
            const zd::Farbe a = static_cast<zd::Farbe>(attributhaken.systemfarbe(erste)) & 0xFFFFFF;
            const zd::Farbe b = static_cast<zd::Farbe>(attributhaken.systemfarbe(zweite)) & 0xFFFFFF;
            const int av[3] = {zd::rotAnteil(a), zd::gruenAnteil(a), zd::blauAnteil(a)};
            const int bv[3] = {zd::rotAnteil(b), zd::gruenAnteil(b), zd::blauAnteil(b)};
            for (int j = 0; j < 3; ++j) {
                kanal[j] = float(av[j]);
                schritt[j] = float(bv[j] - av[j]) / float(n);
            }
        }
        for (int pass = 1; pass <= n; ++pass) {
            // from the deepest pass, tiefe pixels behind, to the front one, a pixel behind
            const int versatz = n == tiefe ? n - pass + 1 : roundToInt(tiefe - (pass - 1) * double(tiefe - 1) / (n - 1));
            const QPoint vorn = plus(P, v.x() * versatz, v.y() * versatz);
            zd::Farbe passfarbe = static_cast<zd::Farbe>(attributhaken.systemfarbe(farbe)) & 0xFFFFFF;
            if (schatten != 0)
                passfarbe = zd::rgbFarbe(std::clamp(roundToInt(kanal[0]), 0, 255), std::clamp(roundToInt(kanal[1]), 0, 255),
                                         std::clamp(roundToInt(kanal[2]), 0, 255));
            zd::Schrift s = c.schrift();
            s.farbe = passfarbe;
            c.setSchrift(s);
            t.hintergrundgemalt = false;
            for (int unter = 1; unter <= 2; ++unter) {
                for (int L = 1; L <= zeilen; ++L) {
                    const double vorschub = (L - 1) * 1.1 * e / 100.0 * abstand;
                    QPoint start = plus(vorn, roundToInt(sa * vorschub), roundToInt(ca * vorschub));
                    if (ausrichtung == 1 || ausrichtung == 2) {
                        double versatz = breite - textzeilenbreite(c, L, fontname, lh, escapement) / double(lh) * e;
                        if (ausrichtung == 1)
                            versatz /= 2.0;
                        start = QPoint(roundToInt(start.x() + versatz * t.dx), roundToInt(start.y() + versatz * t.dy));
                    }
                    t.zeilezeichnen(L, start, unter == 1);
                }
                if (unter == 1 && !t.hintergrundgemalt)
                    break;
            }
            for (int j = 0; j < 3; ++j)
                kanal[j] += schritt[j];
        }
        if (t.pfad) {
            int rest = stilbyte1;
            if (rest > 100) {
                objektzusatzflag = 1;
                objektzusatzwert = 1;
                rest -= 100;
            } else if (rest > 50) {
                objektzusatzflag = 1;
                objektzusatzwert = 0;
                rest -= 50;
            } else {
                objektzusatzflag = 0;
                objektzusatzwert = 0;
            }
            c.setClipPfad(*t.pfad);
            punktex[1] = x1;
            punktey[1] = y1;
            if (rest == 1) {
                punktex[2] = x2;
                punktey[2] = y2;
            } else {
                punktex[2] = x4;
                punktey[2] = y4;
            }
            punktex[3] = x3;
            punktey[3] = y3;
            linearverlaufzeichnen(c, 3, erste, zweite);
        }
    } catch (...) {
        fehler("Fehler in Bereich 3");
    }
    if (t.pfad) {
        c.resetClip();
        if (alterclip)
            c.setClipRegion(*alterclip);
    }
    c.setSchrift(alteschrift);
    c.setTextAusrichtung(alteausrichtung);
    if (ersatz)
        c.setStift(alterstift);
    c.setPinselStil(zd::PinselStil::Solid);
    c.setHintergrundModus(altermodus);
    c.setHintergrundFarbe(altehintergrundfarbe);
}
