#include "renderfixture.h"

#include "core/geometrie.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "render/flaechen.h"
#include "render/freihand.h"
#include "render/linienstiltabelle.h"

namespace zdtest {

void renderzustandruecksetzen()
{
    zeichnungloeschen();
    kerninitialisieren();
    renderkontext() = Renderkontext();
    aktuellerundoschritt = 1;
    aktivesplanteil = 1;
    aktivefolie = 1;
    planteilanzeige = 1;
    allesichtbar = 1;
    for (auto &f : folienanzeige)
        f = 1;
    graueplanteile = grauefolien = grauplanteildruck = graufoliedruck = 0;
    ansichtendruck = dwgexportaktiv = dwgexportflag = exportvorbereitet = 0;
    metafileexport = auswahldrucken = folienexport = systemexport = 0;
    markierungsfarbmodus = 0;
    keinemarkierungsfarbe = keineauswahlfarbe = 0;
    rahmenanzeige = 0;
    stiftbreitenanzeigen = 1;
    werkzeug = wzKein;
    objektgezeichnet = 0;
    blinkphase = 0;
    lemodulaktiv = hlmodulaktiv = dsmodulaktiv = akmodulaktiv = dqmodulaktiv = 0;
    swmodulaktiv = fkmodulaktiv = bqmodulaktiv = 0;
    fedialogsichtbar = 0;
    zusatzinformationen = stiftumrechnung = 0;
    linienstilesichtbar = 1;
    transparenzanzeigen = 1;
    liniensichtbar = polygonewaehlbar = flaechensichtbar = schraffurensichtbar = 1;
    hilfsliniensichtbar = markerpunktesichtbar = bitmapssichtbar = farbverlaeufesichtbar = 1;
    bemassungensichtbar = beschriftungensichtbar = kommentaresichtbar = 1;
    texturensichtbar = 1;
    randsichtbar = 0;
    gruppenmodus = 1;
    makrozeichnen = makroeingabe = 0;
    makrozeichenstart = 0;
    markerpunkteanzeige = 0;
    druckgross = 0;
    abbruchflag = 0;
    kreismittelpunkte = 0;
    pixelfuellungaktiv = listenmusteraktiv = 0;
    kurvenaufloesung = 1;
    kurvevollaufloesung = 0;
    markierungsrahmenaktiv = 0;
    objektzweifarbig = 0;
    objektlinienanfang = objektlinienende = 0;
    objekttextur = 0;
    schraffurflag = 0;
    massstab = 1.0;
    zoomfaktor = 1.0;
    bildaufbauzoom = 0;
    zeichenzoom = 0;
    bildversatzx = bildversatzy = 0;
    for (double &s : planteilmassstaebe)
        s = 0.0;
    for (int p = 0; p < 256; ++p) {
        stiftbreiten[p] = p;      // pen p is p millimetres wide: p pixels at zoom 1
        stiftfarben[p] = 0;
    }
    for (int p = 0; p < 200; ++p)
        stiftpixelbreiten[p] = p;
    for (double &v : linienstilfaktoren)
        v = 0;
    for (double &v : linienstilabstaende)
        v = 0;
    const double l2[2] = {8, 6}, l4[2] = {0, 4};
    zd::linienstil::setzedash(2, 14, 2, l2, 2);
    zd::linienstil::setzedash(4, 4, 2, l4, 2);
    for (auto &m : linienstilmuster)
        m = 0;
    for (auto &a : linienstilabstand)
        a = 1.0f;
    for (auto &c : linienstilcodes)
        c = 0;
    freihandzufallfestlegen(true, 7);
}

void Render::SetUp() { renderzustandruecksetzen(); }
void Render::TearDown()
{
    renderzustandruecksetzen();
    freihandzufallfestlegen(false);
}

std::unique_ptr<Leinwand> Render::leinwand(int w, int h)
{
    return std::make_unique<Leinwand>(QSize(w, h), zd::Pixelformat::Bit24);
}

std::int32_t Render::linieneu(double x1, double y1, double x2, double y2, std::int16_t stil,
                              std::uint8_t stift, std::int32_t farbe)
{
    const std::int32_t p = Handzeichnung::linieneu(x1, y1, x2, y2, stil);
    linie(p).stift = stift;
    linie(p).farbe = farbe;
    return p;
}

std::int32_t Render::gruppeneu(const QString &name, double x1, double y1, double x2, double y2)
{
    const std::int32_t p = neu(otGruppenanfang);
    tgruppendaten &g = gruppe(p);
    g.name = name;
    g.xmin = x1;
    g.ymin = y1;
    g.xmax = x2;
    g.ymax = y2;
    g.planteil = g.folie = 1;
    return p;
}

std::int32_t Render::polygonneu(std::uint8_t typ, std::initializer_list<std::pair<double, double>> punkte,
                                std::int16_t stil, std::int32_t farbe)
{
    const std::int32_t p = neu(typ);
    Tpolygondaten &d = polygon(p);
    zdtest::punktesetzen(d, punkte);
    d.linienstil = stil;
    d.farbe = farbe;
    d.stift = 1;
    d.planteil = 1;
    d.folie = 1;
    return p;
}

QRect belegt(Leinwand &c, zd::Farbe h)
{
    QRect r;
    for (int y = 0; y < c.hoehe(); ++y)
        for (int x = 0; x < c.breite(); ++x)
            if (c.pixel(x, y) != h)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

int anzahl(Leinwand &c, zd::Farbe f)
{
    int n = 0;
    for (int y = 0; y < c.hoehe(); ++y)
        for (int x = 0; x < c.breite(); ++x)
            n += c.pixel(x, y) == f;
    return n;
}

int anzahlnicht(Leinwand &c, zd::Farbe f) { return c.breite() * c.hoehe() - anzahl(c, f); }

QString zeile(Leinwand &c, int y, int von, int bis, zd::Farbe h)
{
    QString s;
    for (int x = von; x <= bis; ++x)
        s += c.pixel(x, y) != h ? QLatin1Char('#') : QLatin1Char('.');
    return s;
}

QString spalte(Leinwand &c, int x, int von, int bis, zd::Farbe h)
{
    QString s;
    for (int y = von; y <= bis; ++y)
        s += c.pixel(x, y) != h ? QLatin1Char('#') : QLatin1Char('.');
    return s;
}

int dicke(Leinwand &c, int x)
{
    int n = 0;
    for (int y = 0; y < c.hoehe(); ++y)
        n += c.pixel(x, y) != kWeiss;
    return n;
}

} // namespace zdtest
