#include "core/textzugriff.h"
#include "core/raumindex.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "core/wertesicherung.h"
#include "platform/cp1252.h"

#include <QDate>
#include <algorithm>
#include <iterator>
#include <numbers>
#include <cmath>

QString textzeilen[256];
QString textzeilenstile[256];
QString textzeilenpuffer[256];
QString textstilpuffer[256];

QString masseingabetext;
QString objektmasstext;
std::uint8_t objektmasstextvorhanden = 0;
QString objekttoleranzoben;
QString objekttoleranzunten;
QString objektmassfont;
QString vortextvorgabe;
QString nachtextvorgabe;
QString masswerteingabe;
QString toleranzoben;
QString toleranzunten;
std::uint8_t ebeneneinheitaktiv = 0;
Bemassungsstil bemassungsstilpuffer;

namespace {

inline Tfliestextdaten& text(std::int32_t p) { return textpool[poolindizes[p]]; }
inline tmessdaten& mass(std::int32_t p) { return bemassungspool[poolindizes[p]]; }
inline bool isttext(std::int32_t p) { return objekttypen[p] == otText || objekttypen[p] == otKommentar; }
inline bool istmass(std::int32_t p) { return objekttypen[p] == otBemassung; }

void textkopieren(std::int32_t p, double& x, double& y, std::uint8_t& n, QString* zeilen,
                  QString* stile)
{
    const Tfliestextdaten& d = text(p);
    x = d.x;
    y = d.y;
    n = d.zeilenanzahl;
    for (int i = 1; i <= n; ++i) {
        zeilen[i] = d.zeilen[i];
        stile[i] = d.stile[i];
    }
}

// The drawing scale and the keep-edited switch are replaced while one dimension is read.
struct Massstabwechsel {
    const zd::Wertesicherung<decltype(massstab), decltype(editiertevermassung)> alt{massstab, editiertevermassung};
    explicit Massstabwechsel(std::int32_t p)
    {
        const std::uint8_t l = getplanteil(p);
        const double s = l <= 250 ? planteilmassstaebe[l] : 0.0;
        if (s != 0.0)
            massstab = s;
    }
};

inline double aufteil(double v, double teile) { return zd::roundHalfEven(v * teile) / teile; }

inline QString zahlalstext(double v)
{
    return zd::allgemeinformat(static_cast<long double>(v), zd::systemdezimaltrennzeichen());
}

// A value text that is not a number (a typed note such as "ca.") stays a text.
bool zahllesen(const QString& t, double& v)
{
    try {
        v = zahltextlesen(t);
        return true;
    } catch (const Konvertierungsfehler&) {
        return false;
    }
}

inline double abstand(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

// The measured value in metres of the architectural format.
double architekturmesswert(const tmessdaten& d)
{
    double v;
    if (d.art == 11) {
        double cx, cy;
        if (schnittpunkt(d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4, cx, cy)) {
            const double r = abstand(cx, cy, d.x1, d.y1);
            float a1 = 0, a2 = 0;
            winkelberechnen(cx, cy, d.x1, d.y1, a1);
            // The arc runs to the record's own third point, as the renderer draws it.
            winkelberechnen(cx, cy, d.x3, d.y3, a2);
            double b1 = a1, b2 = a2;
            if (b2 < b1)
                b2 += 360.0;
            v = (b2 - b1) * 2.0 * std::numbers::pi * r / 360.0;
        } else {
            // Parallel radii: the arc has degenerated to its chord.
            v = abstand(d.x1, d.y1, d.x2, d.y2);
        }
    } else if (d.art >= 7) {
        v = abstand(d.x1, d.y1, d.x2, d.y2);
    } else {
        const double d1 = abstand(d.x3, d.y3, d.x4, d.y4);
        const double d2 = abstand(d.x1, d.y1, d.x2, d.y2);
        v = d1 * 0.999 > d2 ? d2 : d1;
    }
    return v * massstab * 0.001;
}

// Metres with two decimals, the half centimetre as a raised five.
QString architekturtext(const tmessdaten& d)
{
    objekttoleranztexthoehe = objektmasstexthoehe / 4.0f * 3.0f;
    double v = 0.0;
    bool gelesen = false;
    if (!masseingabetext.isEmpty() && editiertevermassung != 0) {
        if (!zahllesen(masseingabetext, v))
            return masseingabetext;
        v = v * massstab * 0.001;
        v = std::clamp(v, -1000000.0, 1000000.0);
        v = aufteil(v, 1000.0);
        gelesen = true;
    }
    if (!gelesen)
        v = aufteil(architekturmesswert(d), 1000.0);

    const bool kote = d.art > 11;
    QString t;
    double c;
    if (std::fabs(v) >= 1.0 || kote) {
        if (kote && (masseingabetext.isEmpty() || d.bezugnichtaddieren == 0)) {
            if (d.y2 > d.y1)
                v = d.kotenbezug * 0.001 - v;
            else
                v = v + d.kotenbezug * 0.001;
        }
        c = v * 100.0;
        const QChar trenner = zd::systemdezimaltrennzeichen();
        double f;
        if (c >= 0.0) {
            f = c - std::trunc(c);
            double m = zd::roundHalfEven(std::trunc(c) * 10.0) / 1000.0;
            if (f >= 0.75 && f < 1.0)
                m += 0.01;
            t = zahlalstext(m);
        } else {
            // Below zero the same rule on the magnitude, so -2.515 reads -2.51 with the five.
            const double a = aufteil(-c, 100.0);
            const double w = std::trunc(a);
            f = a - w;
            double betrag = w / 100.0;
            if (f >= 0.75 && f < 1.0)
                betrag = (w + 1.0) / 100.0;
            t = QStringLiteral("-") + zahlalstext(betrag);
        }
        objekttoleranzoben = (f >= 0.25 && f < 0.75) ? QStringLiteral("5") : QString();
        const int stelle = t.indexOf(trenner);
        if (stelle < 0)
            t += trenner + QStringLiteral("00");
        else if (t.size() - stelle - 1 == 1)
            t += u'0';
    } else {
        c = v * 100.0;
        const double ganz = std::trunc(c);
        const double f = c - ganz;
        objekttoleranzoben = (f >= 0.25 && f < 0.75) ? QStringLiteral("5") : QString();
        t = QString::number(static_cast<qint64>(f >= 0.75 && f < 1.0 ? ganz + 1.0 : ganz));
    }
    if (kote && c >= 0.0)
        t.prepend(u'+');
    return t;
}

} // namespace

QString keineprojektdaten(int, int) { return QString(); }
QString (*projektdatenhook)(int, int) = keineprojektdaten;

// Codes from 10 on are the cp1252 character of code + 55, so they cross every file and the
// clipboard as the byte they are: 73 is "€".
std::uint8_t stilcode(QChar z)
{
    const int u = z.unicode();
    if (u >= '0' && u <= '9')
        return static_cast<std::uint8_t>(u - '0');
    const int n = zd::charToCp1252(z) - 55;
    return (n >= 10 && n <= 128) ? static_cast<std::uint8_t>(n) : 0;
}

std::uint8_t stilcode(const QString& zeichen)
{
    return zeichen.isEmpty() ? 0 : stilcode(zeichen.at(0));
}

QChar stilzeichen(std::uint8_t nummer)
{
    if (nummer <= 9)
        return QChar(u'0' + nummer);
    return nummer <= 200 ? zd::cp1252ToChar(static_cast<unsigned char>(nummer + 55)) : QChar(u'0');
}

void gettext(std::int32_t p, double& x, double& y, std::uint8_t& zeilenanzahl)
{
    textkopieren(p, x, y, zeilenanzahl, textzeilen, textzeilenstile);
}

void gettext2(std::int32_t p, double& x, double& y, std::uint8_t& zeilenanzahl)
{
    textkopieren(p, x, y, zeilenanzahl, textzeilenpuffer, textstilpuffer);
}

void gettextattribute(std::int32_t p, QString& fontname, float& texthoehe, float& breite,
                      float& winkel, std::uint8_t& ausrichtung, std::uint8_t& stilbyte1,
                      std::uint8_t& stilbyte2, std::uint8_t& stilbyte3,
                      std::uint8_t& zeilenabstand)
{
    if (!isttext(p))
        return;
    const Tfliestextdaten& d = text(p);
    fontname = d.fontname;
    texthoehe = d.texthoehe;
    breite = d.breite;
    winkel = d.winkel;
    ausrichtung = d.ausrichtung;
    stilbyte1 = d.stilbyte1;
    stilbyte2 = d.stilbyte2;
    stilbyte3 = d.stilbyte3;
    zeilenabstand = d.zeilenabstand == 0 ? 100 : d.zeilenabstand;
}

void settextattribute(std::int32_t p, const QString& fontname, float texthoehe, float breite,
                      float winkel, std::uint8_t ausrichtung, std::uint8_t stilbyte1,
                      std::uint8_t stilbyte2, std::uint8_t stilbyte3, std::uint8_t zeilenabstand)
{
    raumindexobjekt(p);
    if (!isttext(p))
        return;
    Tfliestextdaten& d = text(p);
    d.fontname = fontname;
    d.texthoehe = texthoehe;
    d.breite = breite;
    d.winkel = winkel;
    d.ausrichtung = ausrichtung;
    d.stilbyte1 = stilbyte1;
    d.stilbyte2 = stilbyte2;
    d.stilbyte3 = stilbyte3;
    d.zeilenabstand = zeilenabstand;
}

void settextbreite(std::int32_t p, float breite)
{
    raumindexobjekt(p);
    if (isttext(p))
        text(p).breite = breite;
}

void textrahmenberechnen(std::int32_t p, double& x1, double& y1, double& x2, double& y2,
                         double& x3, double& y3, double& x4, double& y4)
{
    QString font;
    float h = 0, w = 0, winkel = 0;
    std::uint8_t ausrichtung = 0, s1 = 0, s2 = 0, s3 = 0, abstand = 100;
    gettextattribute(p, font, h, w, winkel, ausrichtung, s1, s2, s3, abstand);
    double x = 0, y = 0;
    std::uint8_t n = 0;
    gettext(p, x, y, n);

    const double breite = n >= 1 ? textrahmenbreite(textzeilen[1], h, w) : w;
    if (!isttext(p)) {
        x1 = x2 = x3 = x4 = x;
        y1 = y2 = y3 = y4 = y;
        return;
    }
    textrahmenvon(text(p), breite, x1, y1, x2, y2, x3, y3, x4, y4);
}

// Rows from 49 on are not measured: their texts keep the record's width.
constexpr int kGemesseneprojektzeilen = 49;

double textrahmenbreite(const QString& ersteZeile, float texthoehe, float breite)
{
    if (!ersteZeile.startsWith(QLatin1Char('$')))
        return breite;
    const double t = texthoehe * 1.38 * 20.0;
    for (int zeile = 0; zeile < kGemesseneprojektzeilen; ++zeile) {
        if (ersteZeile != projektdatenhook(zeile, 0))
            continue;
        qsizetype laenge = ersteZeile.size();
        if (projektdatenanzeigen == 1)
            laenge = zeile == 34 ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).size()
                                 : projektdatenhook(zeile, 1).size();
        return laenge * t * 0.6 / 20.0;
    }
    return breite;
}

std::uint64_t projektdatenstand()
{
    std::uint64_t h = projektdatenanzeigen == 1 ? 0x9E3779B97F4A7C15ULL : 1;
    for (int zeile = 0; zeile < kGemesseneprojektzeilen; ++zeile) {
        const QString name = projektdatenhook(zeile, 0);
        const std::uint64_t laenge = zeile == 34 ? 0 : static_cast<std::uint64_t>(projektdatenhook(zeile, 1).size());
        h = (h ^ qHash(name)) * 0x100000001B3ULL;
        h = (h ^ laenge) * 0x100000001B3ULL;
    }
    return h;
}

void textrahmenvon(const Tfliestextdaten& d, double breite, double& x1, double& y1, double& x2,
                   double& y2, double& x3, double& y3, double& x4, double& y4)
{
    double sq, cq, s, c;
    winkelwerte(d.winkel + 90.0f, cq, sq);
    winkelwerte(d.winkel, c, s);
    textrahmenvon(d, breite, c, s, cq, sq, x1, y1, x2, y2, x3, y3, x4, y4);
}


bool langezeilenbrechen(QStringList &zeilen, QStringList &stile, qsizetype hoechstens)
{
    const auto zulang = [](const QString &z) { return z.size() > kZeilenhoechstlaenge; };
    if (zeilen.size() <= hoechstens && std::none_of(zeilen.cbegin(), zeilen.cend(), zulang))
        return true;
    QStringList aus, stilaus;
    bool ganz = true;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QStringView z = zeilen[i];
        const QString st = i < stile.size() ? stile[i] : QString();
        qsizetype von = 0;
        do {
            if (aus.size() == hoechstens) {
                ganz = false;
                break;
            }
            qsizetype n = z.size();
            if (n > kZeilenhoechstlaenge) {
                const qsizetype blank = z.left(kZeilenhoechstlaenge).lastIndexOf(QLatin1Char(' '));
                n = blank >= 0 ? blank + 1 : kZeilenhoechstlaenge;
            }
            aus << z.left(n).toString();
            stilaus << st.mid(von, n);
            z = z.mid(n);
            von += n;
        } while (!z.isEmpty());
        if (!ganz)
            break;
    }
    zeilen = aus;
    stile = stilaus;
    return ganz;
}

void texthintergrundsetzen(std::int32_t p, std::uint8_t ein, std::int32_t farbe)
{
    if (!isttext(p))
        return;
    Tfliestextdaten& d = text(p);
    for (int i = 1; i <= d.zeilenanzahl; ++i) {
        QString& stil = d.stile[i];
        for (qsizetype k = 0; k < stil.size(); ++k) {
            const std::uint8_t alt = stilcode(stil.at(k));
            std::uint8_t neu = alt;
            if (ein == 1)
                neu |= 16;
            else
                neu &= static_cast<std::uint8_t>(~16);
            if (neu != alt)
                stil[k] = stilzeichen(neu);
        }
    }
    d.zweitfarbe = farbe;
}

// 0 for a position that holds no dimension (a form shown for the picked object asks before it
// knows the object's type).
std::uint8_t getbemassungsart(std::int32_t p)
{
    return p >= 1 && p <= objektanzahl && istmass(p) ? mass(p).art : 0;
}

void getbemassung(std::int32_t p, double versatzx, double versatzy, double& x1, double& y1,
                  double& x2, double& y2, double& x3, double& y3, double& x4, double& y4,
                  std::uint8_t& art)
{
    const Massstabwechsel wechsel(p);
    const tmessdaten& d = mass(p);
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    x3 = d.x3;
    y3 = d.y3;
    x4 = d.x4;
    y4 = d.y4;
    art = d.art;
    masszahlwert = 0.0;

    bemassungspunkt5x = d.x5;
    bemassungspunkt5y = d.y5;
    if (d.x5 != 0.0 || d.y5 != 0.0) {
        bemassungspunkt5x -= versatzx;
        bemassungspunkt5y -= versatzy;
    }

    objektmassdarstellungsart = d.darstellungsart;
    if (d.art == 2 && d.darstellungsart == 1)
        editiertevermassung = 1;
    masseingabetext = d.masstext;
    objektmasstext = d.masstext;
    if (objektinfoaktiv == 0 && editiertevermassung == 0)
        masseingabetext.clear();
    objektmasstextvorhanden = masseingabetext.isEmpty() ? 0 : 1;
    objekttoleranzoben = d.toleranzoben;
    objekttoleranzunten = d.toleranzunten;
    objektmasslinienende = d.begrenzungsart;
    objektmasstextposition = d.textposition;
    objektmassfont = d.fontname;
    objektmasstexthoehe = d.texthoehe;
    objekttoleranztexthoehe = d.toleranztexthoehe;
    if (ebeneneinheitaktiv == 0)
        objektmassdarstellung = d.zahlformat;
    objektmassbegrenzungsgroesse = d.begrenzungsgroesse;
    objektmassbegrenzungsstift = d.begrenzungsstift;
    objektmassstift = d.masslinienstift;
    objektmasshilfslinienstift = d.hilfslinienstift;
    objektmasslinienstil = d.masslinienstil < 1 ? 1 : d.masslinienstil;
    objektmasslinienueberstand = d.masslinienueberstand;
    objektmasshilfslinienueberstand = d.hilfslinienueberstand;
    objektmasshilfslinienlaenge = d.hilfslinienlaenge;
    objektmassgefuellt = d.optionen[0];
    objektzeichenradius = d.optionen[1];
    objektzeichendurchmesserd = d.optionen[2];
    objektzeichenm = d.optionen[3];
    objektzeichendurchmesser = d.optionen[4];
    if (ebeneneinheitaktiv == 0)
        objektmasseinheitanzeigen = d.optionen[5];
    objektgradzeichen = d.optionen[6];
    objekttoleranzplusminus = d.optionen[7];
    objekttoleranznichthoch = d.optionen[8];
    objektzeichentilde = d.optionen[9];
    objektdezimalenglisch = d.optionen[10];
    objektplatzmangelrechts = d.platzmangelrechts;
    objektkeinenullen = d.keinenullen;
    masslinieausblenden = d.masslinieausblenden;
    objektmasstextstil = d.textstil;
    vortextvorgabe = d.vortext;
    nachtextvorgabe = d.nachtext;
    objektkotengroesse = d.kotenbezug;
    kotenbreite = d.kotengroesse;

    masswerteingabe.clear();
    if (!masseingabetext.isEmpty()) {
        double v;
        if (zahllesen(masseingabetext, v))
            masswerteingabe = zahlalstext(aufteil(v * einheitenfaktor * massstab, 10000.0));
        else
            masswerteingabe = masseingabetext;
    }
    masseditiert = (!masseingabetext.isEmpty() && editiertevermassung == 1) ? 1 : 0;

    if ((d.art == 10 || d.art == 14) && objektmassdarstellung == 4)
        objektmassdarstellung = 2;
    if (objektmassdarstellung == 4 && objektinfoaktiv == 0)
        masseingabetext = architekturtext(d);
}

void setbemassungstexte(std::int32_t p, const QString& vortext, const QString& nachtext,
                        std::uint8_t vorflag, std::uint8_t nachflag)
{
    if (!istmass(p))
        return;
    tmessdaten& d = mass(p);
    d.vortext = vorflag != 0 ? vortext : QString();
    d.nachtext = nachflag != 0 ? nachtext : QString();
    // The texts are part of the extent the index keeps.
    raumindexobjekt(p);
}

void setbemassunghintergrundfarbe(std::int32_t p, std::int32_t farbe)
{
    if (istmass(p))
        mass(p).texthintergrundfarbe = farbe;
}

std::int32_t getbemassunghintergrundfarbe(std::int32_t p)
{
    return istmass(p) ? mass(p).texthintergrundfarbe : 0;
}

void setkoteohnebezug(std::int32_t p, std::uint8_t flag)
{
    if (istmass(p))
        mass(p).bezugnichtaddieren = flag;
}

std::uint8_t getkoteohnebezug(std::int32_t p) { return istmass(p) ? mass(p).bezugnichtaddieren : 0; }

void setmasslinieausblenden(std::int32_t p, std::uint8_t flag)
{
    if (istmass(p))
        mass(p).masslinieausblenden = flag;
}

void setbemassungschriftstil(std::int32_t p, std::uint8_t bits)
{
    if (istmass(p))
        mass(p).textstil = bits;
}

void setkotenbezug(std::int32_t p, double wert)
{
    if (istmass(p))
        mass(p).kotenbezug = wert;
}

void setkotensymbolgroesse(std::int32_t p, double wert)
{
    if (istmass(p))
        mass(p).kotengroesse = wert;
}

void getbemassungsstil(std::int32_t p)
{
    if (!istmass(p))
        return;
    const tmessdaten& d = mass(p);
    Bemassungsstil& s = bemassungsstilpuffer;
    s.toleranzoben = d.toleranzoben;
    s.toleranzunten = d.toleranzunten;
    s.begrenzungsart = d.begrenzungsart;
    s.textposition = d.textposition;
    s.masslinienstift = d.masslinienstift;
    s.hilfslinienstift = d.hilfslinienstift;
    s.fontname = d.fontname;
    s.texthoehe = d.texthoehe;
    s.toleranztexthoehe = d.toleranztexthoehe;
    s.zahlformat = d.zahlformat;
    s.begrenzungsgroesse = d.begrenzungsgroesse;
    s.begrenzungsstift = d.begrenzungsstift;
    s.masslinienueberstand = d.masslinienueberstand;
    s.hilfslinienueberstand = d.hilfslinienueberstand;
    s.hilfslinienlaenge = d.hilfslinienlaenge;
    std::copy(std::begin(d.optionen), std::end(d.optionen), std::begin(s.optionen));
    s.platzmangelrechts = d.platzmangelrechts;
}

void setbemassungsstil(std::int32_t p)
{
    if (!istmass(p))
        return;
    tmessdaten& d = mass(p);
    const Bemassungsstil& s = bemassungsstilpuffer;
    d.toleranzoben = s.toleranzoben;
    d.toleranzunten = s.toleranzunten;
    d.begrenzungsart = s.begrenzungsart;
    d.textposition = s.textposition;
    d.masslinienstift = s.masslinienstift;
    d.hilfslinienstift = s.hilfslinienstift;
    d.fontname = s.fontname;
    d.texthoehe = s.texthoehe;
    d.toleranztexthoehe = s.toleranztexthoehe;
    d.zahlformat = s.zahlformat;
    d.begrenzungsgroesse = s.begrenzungsgroesse;
    d.begrenzungsstift = s.begrenzungsstift;
    d.masslinienueberstand = s.masslinienueberstand;
    d.hilfslinienueberstand = s.hilfslinienueberstand;
    d.hilfslinienlaenge = s.hilfslinienlaenge;
    std::copy(std::begin(s.optionen), std::end(s.optionen), std::begin(d.optionen));
    d.platzmangelrechts = s.platzmangelrechts;
    raumindexobjekt(p);
}

void bemassungwerteuebernehmen(std::int32_t p)
{
    if (!istmass(p))
        return;
    const Massstabwechsel wechsel(p);
    tmessdaten& d = mass(p);
    d.x5 = bemassungspunkt5x;
    d.y5 = bemassungspunkt5y;
    double v;
    if (masswerteingabe.isEmpty() || masswerteingabe == QStringLiteral("0"))
        d.masstext.clear();
    else if (zahllesen(masswerteingabe, v))
        d.masstext = zahlalstext(v / einheitenfaktor / massstab);
    else
        d.masstext = masswerteingabe;
    d.toleranzoben = toleranzoben;
    d.toleranzunten = toleranzunten;
    raumindexobjekt(p);
}
