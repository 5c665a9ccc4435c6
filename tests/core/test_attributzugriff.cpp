#include "zugrifftest.h"

#include "core/attributzugriff.h"
#include "core/wertesicherung.h"
#include "core/bitmapobjekte.h"

#include "platform/leinwand.h"

#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"

#include <QImage>
#include <vector>

namespace {

using Attributzugriff = zdtest::Zugriff;

constexpr std::int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

const std::uint8_t kArtenmitdaten[] = {1, 11, 12, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 38, 39};

void ebenensetzen(std::int32_t p, std::uint8_t f, std::uint8_t l)
{
    // Every record carries the two bytes; reach them through the setter for the layer and
    // straight for the sub-layer (there is no sub-layer setter).
    setplanteil(p, l);
    switch (objekttypen[p]) {
    case otLinie: case otWandachse: case otWandlinie: linienpool[poolindizes[p]].folie = f; break;
    case otBogen: bogenpool[poolindizes[p]].folie = f; break;
    case otPolygon: case otSpline: case otVerlauf: polygonpool[poolindizes[p]].folie = f; break;
    case otBezier: bezierpool[poolindizes[p]].folie = f; break;
    case otBemassung: bemassungspool[poolindizes[p]].folie = f; break;
    case otGruppenanfang: gruppenpool[poolindizes[p]].folie = f; break;
    case otBitmap: case otPixelflaeche: bitmappool[poolindizes[p]].folie = f; break;
    case otText: case otKommentar: textpool[poolindizes[p]].folie = f; break;
    case otMetafile: metafilepool[poolindizes[p]].folie = f; break;
    default: break;
    }
}

TEST_F(Attributzugriff, LayerAndSubLayerOfEveryKindZeroReadingAsOne)
{
    aktivefolie = 9;
    aktivesplanteil = 8;
    for (std::uint8_t typ : kArtenmitdaten) {
        const std::int32_t p = neu(typ);
        EXPECT_EQ(getfolie(p), 1) << int(typ);
        EXPECT_EQ(getplanteil(p), 1) << int(typ);
        ebenensetzen(p, 7, 42);
        EXPECT_EQ(getfolie(p), 7) << int(typ);
        EXPECT_EQ(getplanteil(p), 42) << int(typ);
    }
    const std::int32_t ende = neu(9);
    EXPECT_EQ(getfolie(ende), 9);
    EXPECT_EQ(getplanteil(ende), 8);
    setplanteil(ende, 3); // no record: nothing to change
    EXPECT_EQ(getplanteil(ende), 8);
}

// Every record field that exists gets the same marker value; the getters show which kinds
// they read and which give their default.
template <typename T>
void flaechenwerte(T& d)
{
    d.linienstil = 7;
    d.stift = 5;
    d.transparenz = 9;
    d.mitrand = 1;
    d.randfarbe = 0x42;
    d.texturnummer = 3;
}

TEST_F(Attributzugriff, WhichKindsCarryStylePenTransparencyBorderAndTexture)
{
    struct Fall { std::uint8_t typ; std::int16_t stil; std::uint8_t stift, transparenz, rand;
                  std::int32_t randfarbe; std::int16_t textur; };
    const Fall faelle[] = {
        {1, 7, 5, 0, 0, 0, -1},  {11, 7, 5, 0, 0, 0, -1}, {12, 7, 5, 0, 0, 0, -1},
        {2, 7, 5, 9, 1, 0x42, 3}, {3, 7, 5, 9, 1, 0x42, 3}, {4, 7, 5, 9, 1, 0x42, 3},
        {5, 7, 5, 9, 1, 0x42, 3}, {6, 1, 1, 9, 0, 0, -1},   {7, 1, 5, 0, 0, 0, -1},
        {8, 1, 1, 0, 0, 0, -1},  {16, 1, 1, 0, 0, 0, -1},  {17, 1, 1, 0, 0, 0, -1},
        {18, 1, 1, 0, 0, 0, -1}, {38, 1, 1, 0, 0, 0, -1},  {39, 1, 1, 0, 0, 0, -1},
    };
    for (const Fall& f : faelle) {
        const std::int32_t p = neu(f.typ);
        switch (f.typ) {
        case 1: case 11: case 12:
            linie(p).linienstil = 7;
            linie(p).stift = 5;
            break;
        case 2: flaechenwerte(bogen(p)); break;
        case 3: case 5: case 6: flaechenwerte(polygon(p)); break;
        case 4: flaechenwerte(bezier(p)); break;
        case 7: mass(p).masslinienstift = 5; break;
        default: break;
        }
        EXPECT_EQ(getlinienstil(p), f.stil) << int(f.typ);
        EXPECT_EQ(getstift(p), f.stift) << int(f.typ);
        EXPECT_EQ(gettransparenz(p), f.transparenz) << int(f.typ);
        EXPECT_EQ(getmitrand(p), f.rand) << int(f.typ);
        EXPECT_EQ(getrandfarbe(p), f.randfarbe) << int(f.typ);
        std::int16_t n = -1, r = 0;
        std::uint8_t m = 0;
        gettextur(p, n, m, r);
        EXPECT_EQ(n, f.textur) << int(f.typ);
    }
}

TEST_F(Attributzugriff, PenIsTheAbsoluteValueOfTheSignedByte)
{
    const std::int32_t l = neu(1);
    linie(l).stift = 200; // -56
    EXPECT_EQ(getstift(l), 56);
    linie(l).stift = 24;
    EXPECT_EQ(getstift(l), 24);
    const std::int32_t b = neu(2);
    bogen(b).stift = 0xFF; // -1
    EXPECT_EQ(getstift(b), 1);
    const std::int32_t m = neu(7);
    mass(m).masslinienstift = 5;
    EXPECT_EQ(getstift(m), 5) << "dimensions give the dimension-line pen";
    const std::int32_t t = neu(17);
    EXPECT_EQ(getstift(t), 1) << "kinds without a pen give 1";
    const std::int32_t v = neu(6);
    polygon(v).stift = 7;
    EXPECT_EQ(getstift(v), 1) << "gradient areas have no pen";
}

TEST_F(Attributzugriff, LineStyleRemappingOfTheAdditionalInformationMode)
{
    struct Fall { std::int16_t gespeichert, gelesen; };
    const Fall faelle[] = {{75, 36}, {-75, -36}, {170, 131}, {-170, -131}, {69, 69},
                           {-69, -69}, {70, 31}, {99, 60}, {100, 100}, {169, 169}, {1, 1}};
    const std::int32_t l = neu(12);
    zusatzinformationen = 1;
    for (const Fall& f : faelle) {
        linie(l).linienstil = f.gespeichert;
        EXPECT_EQ(getlinienstil(l), f.gelesen) << f.gespeichert;
    }
    stiftumrechnung = 1;
    linie(l).linienstil = 75;
    EXPECT_EQ(getlinienstil(l), 75) << "pen conversion suppresses the remapping";
    const std::int32_t t = neu(17);
    EXPECT_EQ(getlinienstil(t), 1);
}

TEST_F(Attributzugriff, GuideLineStyleHidesOrdinaryStylesWhileStylesAreHidden)
{
    struct Fall { std::int16_t gespeichert, verborgen, sichtbar; };
    const Fall faelle[] = {{-3, -1, -3}, {0, 1, 0}, {49, 1, 49}, {50, 50, 50},
                           {69, 69, 69}, {70, 1, 70}, {5, 1, 5}};
    const std::int32_t b = neu(4);
    for (const Fall& f : faelle) {
        bezier(b).linienstil = f.gespeichert;
        linienstilesichtbar = 0;
        EXPECT_EQ(gethilfslinienstil(b), f.verborgen) << f.gespeichert;
        linienstilesichtbar = 1;
        EXPECT_EQ(gethilfslinienstil(b), f.sichtbar) << f.gespeichert;
    }
}

TEST_F(Attributzugriff, GradientKindEncodingAndDecoding)
{
    struct Fall { std::uint8_t art, o1, o2, byte; };
    const Fall schreiben[] = {{3, 1, 1, 153}, {3, 1, 0, 53}, {3, 0, 0, 3}, {3, 0, 1, 3},
                              {50, 1, 1, 200}};
    const std::int32_t p = polygonneu(6, {{0, 0}, {1, 0}, {1, 1}});
    for (const Fall& f : schreiben) {
        setverlaufsart(p, f.art, f.o1, f.o2);
        EXPECT_EQ(polygon(p).verlaufsart, f.byte) << int(f.art) << int(f.o1) << int(f.o2);
    }
    const Fall lesen[] = {{3, 1, 1, 153}, {10, 1, 0, 60}, {50, 0, 0, 50}, {100, 1, 0, 150},
                          {1, 1, 1, 151}, {1, 1, 0, 51}};
    for (const Fall& f : lesen) {
        polygon(p).verlaufsart = f.byte;
        std::uint8_t art = 0, o1 = 9, o2 = 9;
        getverlaufsart(p, art, o1, o2);
        EXPECT_EQ(art, f.art) << int(f.byte);
        EXPECT_EQ(o1, f.o1) << int(f.byte);
        EXPECT_EQ(o2, f.o2) << int(f.byte);
    }
    const std::int32_t q = polygonneu(3, {{0, 0}, {1, 0}, {1, 1}});
    std::uint8_t art = 77, o1 = 77, o2 = 77;
    getverlaufsart(q, art, o1, o2);
    EXPECT_EQ(art, 77);
    setverlaufsart(q, 3, 1, 1);
    EXPECT_EQ(polygon(q).verlaufsart, 0);
}

TEST_F(Attributzugriff, TransparencyTextureBorderOnTheAreaKinds)
{
    const std::int32_t b = neu(2);
    settransparenz(b, 255);
    EXPECT_EQ(bogen(b).transparenz, 255);
    EXPECT_EQ(gettransparenz(b), 0) << "255 as stored reads as 0";
    settransparenz(b, 128);
    EXPECT_EQ(gettransparenz(b), 128);
    const std::int32_t v = polygonneu(6, {{0, 0}, {1, 0}, {1, 1}});
    settransparenz(v, 10);
    EXPECT_EQ(gettransparenz(v), 10);
    const std::int32_t l = neu(1);
    settransparenz(l, 10);
    EXPECT_EQ(gettransparenz(l), 0);

    const std::int32_t q = polygonneu(3, {{0, 0}, {1, 0}, {1, 1}});
    std::int16_t n = -9, r = -9;
    std::uint8_t s = 9;
    gettextur(q, n, s, r);
    EXPECT_EQ(n, 0); EXPECT_EQ(s, 100) << "scale 0 reads as 100"; EXPECT_EQ(r, 0);
    settextur(q, 4, 50, 30);
    settextur(q, -1, 0, 45); // a negative number and a zero scale are not stored
    gettextur(q, n, s, r);
    EXPECT_EQ(n, 4); EXPECT_EQ(s, 50); EXPECT_EQ(r, 45);
    n = -9;
    gettextur(v, n, s, r);
    EXPECT_EQ(n, -9) << "gradient areas carry no texture";

    setmitrand(q, 1);
    setrandfarbe(q, 0x112233);
    EXPECT_EQ(getmitrand(q), 1);
    EXPECT_EQ(getrandfarbe(q), 0x112233);
    EXPECT_EQ(getmitrand(l), 0);
    EXPECT_EQ(getrandfarbe(l), 0);
    float grad = 7;
    setschraffurdrehung(q, 33);
    getschraffurdrehung(q, grad);
    EXPECT_EQ(grad, 33);
    grad = 7;
    getschraffurdrehung(l, grad);
    EXPECT_EQ(grad, 7);
}

TEST_F(Attributzugriff, HatchNamesAreCleanedListedOnceAndCutForTheExport)
{
    const std::int32_t q = polygonneu(3, {{0, 0}, {1, 0}, {1, 1}});
    const std::int32_t b = neu(2);
    setschraffur(q, QStringLiteral("Beton/Kies 1.5*2?.TSC"));
    EXPECT_EQ(polygon(q).schraffur, QStringLiteral("Beton-Kies 1_5x2-.TSC"));
    setschraffur(b, QStringLiteral("Beton/Kies 1.5*2?.TSC"));
    EXPECT_EQ(bildschraffurnamen, QStringList{QStringLiteral("Beton-Kies 1_5x2-.TSC")});

    QString name;
    bogen(b).schraffur = QStringLiteral("Ziegel (0123456789)");
    mbaexportaktiv = 1;
    getschraffur(b, name);
    EXPECT_EQ(name, QStringLiteral("Ziegel (0"));
    bogen(b).schraffur = QStringLiteral("(Ziegel 0123456789");
    getschraffur(b, name);
    EXPECT_EQ(name, QStringLiteral("(Ziegel 0123456789")) << "a bracket only at the start";
    mbaexportaktiv = 0;
    bogen(b).schraffur = QStringLiteral("Ziegel (0123456789)");
    getschraffur(b, name);
    EXPECT_EQ(name, QStringLiteral("Ziegel (0123456789)"));
}

TEST_F(Attributzugriff, SetfarbeSkipsConstructionLinesAndRecoloursPixelFills)
{
    const std::int32_t l = neu(1);
    linie(l).linienstil = 55;
    setfarbe(l, 0x00FF00);
    EXPECT_EQ(linie(l).farbe, 0);
    linie(l).linienstil = 70;
    setfarbe(l, 0x00FF00);
    EXPECT_EQ(linie(l).farbe, 0x00FF00);
    const std::int32_t t = neu(18);
    setfarbe(t, 0x0000AA);
    EXPECT_EQ(text(t).textfarbe, 0x0000AA);

    const std::int32_t pf = neu(39);
    QImage bild(2, 1, QImage::Format_RGB888);
    bild.setPixel(0, 0, qRgb(255, 255, 255));
    bild.setPixel(1, 0, qRgb(10, 20, 30));
    setbitmap(pf, bild);
    setfarbe(pf, rgb(200, 100, 50));
    QImage neu_;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr;
    getbitmap(pf, neu_, x1, y1, x2, y2, x3, y3, tr);
    EXPECT_EQ(neu_.pixel(0, 0), qRgb(255, 255, 255)) << "white stays";
    EXPECT_EQ(neu_.pixel(1, 0), qRgb(200, 100, 50));
}

TEST_F(Attributzugriff, TwoColourSettersPerKind)
{
    const std::int32_t t = neu(17);
    setzweifarben(t, 0x10, 0x20);
    EXPECT_EQ(text(t).textfarbe, 0x10);
    EXPECT_EQ(text(t).zweitfarbe, 0x20);
    setzweifarben(t, 0x30, 0x30);
    EXPECT_EQ(text(t).textfarbe, 0x30);
    EXPECT_EQ(text(t).zweitfarbe, 0x20) << "an equal second colour is not stored";
    const std::int32_t k = neu(18);
    setzweifarben(k, 0x10, 0x20);
    EXPECT_EQ(text(k).textfarbe, 0) << "comments are left alone";
    std::int32_t a = 0, b = 0;
    getzweifarben(t, a, b);
    EXPECT_EQ(a, 0x30); EXPECT_EQ(b, 0x20);

    const std::int32_t l = neu(12);
    const std::int32_t q = polygonneu(5, {{0, 0}, {1, 1}});
    const std::int32_t w = neu(11);
    setzweifarbig(l, 1, 0x44);
    setzweifarbig(q, 1, 0x55);
    setzweifarbig(w, 1, 0x66);
    EXPECT_EQ(linie(l).zweifarbig, 1); EXPECT_EQ(linie(l).zweitfarbe(), 0x44);
    EXPECT_EQ(polygon(q).zweifarbig, 1); EXPECT_EQ(polygon(q).randfarbe, 0x55);
    EXPECT_EQ(linie(w).zweifarbig, 0) << "wall reference lines have no second colour";
}

// ---- Display colours ----

TEST_F(Attributzugriff, ComputedGreyOfInactiveLayersInViewPrinting)
{
    struct Fall { std::int32_t farbe; std::int32_t grau; };
    // s = r + g + b; q = round(s / 3); grey = 191 + round(q / 4), halves to even.
    const Fall faelle[] = {{rgb(255, 0, 0), rgb(212, 212, 212)},
                           {rgb(255, 255, 255), rgb(255, 255, 255)},
                           {rgb(0, 0, 0), rgb(191, 191, 191)},
                           {rgb(6, 0, 0), rgb(191, 191, 191)},  // q = 2, 0.5 -> 0
                           {rgb(18, 0, 0), rgb(193, 193, 193)}, // q = 6, 1.5 -> 2
                           {rgb(30, 0, 0), rgb(193, 193, 193)}}; // q = 10, 2.5 -> 2
    ansichtendruck = 1;
    graueplanteile = 1;
    grauplanteildruck = 1;
    const std::int32_t l = neu(1);
    for (const Fall& f : faelle) {
        linie(l).farbe = f.farbe;
        linie(l).planteil = 2;
        EXPECT_EQ(getanzeigefarbe(l), f.grau) << std::hex << f.farbe;
        EXPECT_EQ(objektgegraut, 1);
        linie(l).planteil = 1;
        EXPECT_EQ(getanzeigefarbe(l), f.farbe) << "the active layer keeps its colour";
    }
    ansichtendruck = 0;
    linie(l).planteil = 2;
    linie(l).farbe = rgb(255, 0, 0);
    EXPECT_EQ(getanzeigefarbe(l), rgb(255, 0, 0)) << "output greys only in view printing";
    EXPECT_EQ(objektgegraut, 0);
}

TEST_F(Attributzugriff, ScreenColourIsThePenColourOrTheRecordColour)
{
    stiftfarben[3] = rgb(1, 2, 3);
    const std::int32_t l = neu(1);
    linie(l).stift = 3;
    linie(l).farbe = rgb(9, 9, 9);
    linie(l).setzweitfarbe(0x77);
    linie(l).zweifarbig = 1;
    EXPECT_EQ(getzeichenfarbe(l), rgb(1, 2, 3));
    EXPECT_EQ(objektzweifarbig, 0);
    stiftbreitenanzeigen = 1;
    EXPECT_EQ(getzeichenfarbe(l), rgb(9, 9, 9));
    EXPECT_EQ(objektzweifarbig, 1);
    EXPECT_EQ(objektzweitfarbe, 0x77);
    stiftbreitenanzeigen = 0;
    swmodulaktiv = 1;
    EXPECT_EQ(getzeichenfarbe(l), rgb(9, 9, 9)) << "a module dialog shows record colours";
    swmodulaktiv = 0;
    werkzeug = wzInformation;
    EXPECT_EQ(getzeichenfarbe(l), rgb(9, 9, 9));
    objektgezeichnet = 1;
    EXPECT_EQ(getzeichenfarbe(l), rgb(1, 2, 3));
    // The output colour is the record colour whatever the switches say.
    EXPECT_EQ(getanzeigefarbe(l), rgb(9, 9, 9));
}

TEST_F(Attributzugriff, SelectionColourByModeOnScreenOnly)
{
    struct Fall { std::uint8_t modus; std::int32_t farbe; };
    const Fall faelle[] = {{0, rgb(255, 0, 0)}, {1, rgb(0, 128, 0)}, {2, rgb(0, 0, 255)},
                           {3, rgb(5, 5, 5)}, {7, rgb(5, 5, 5)}};
    stiftfarben[1] = rgb(5, 5, 5);
    const std::int32_t p = neu(7);
    mass(p).masslinienstift = 1;
    mass(p).farbe = rgb(6, 6, 6);
    markierungen[p] = 1;
    for (const Fall& f : faelle) {
        markierungsfarbmodus = f.modus;
        EXPECT_EQ(getzeichenfarbe(p), f.farbe) << int(f.modus);
        EXPECT_EQ(editiertemasszahl, f.modus < 3 ? 1 : 0);
        EXPECT_EQ(getanzeigefarbe(p), rgb(6, 6, 6)) << "output shows no selection";
        EXPECT_EQ(editiertemasszahl, 0);
    }
    markierungsfarbmodus = 0;
    markierungen[p] = 0;
    hervorhebungen[p] = 1;
    EXPECT_EQ(getzeichenfarbe(p), rgb(5, 5, 5)) << "partly selected needs the frame display";
    rahmenanzeige = 1;
    EXPECT_EQ(getzeichenfarbe(p), rgb(255, 0, 0));
    for (std::uint8_t* schalter : {&keinemarkierungsfarbe, &keineauswahlfarbe, &dwgexportaktiv}) {
        *schalter = 1;
        EXPECT_EQ(getzeichenfarbe(p), rgb(5, 5, 5));
        *schalter = 0;
    }
    blinkphase = 1;
    blinkfarbe = rgb(0, 255, 255);
    EXPECT_EQ(getzeichenfarbe(p), rgb(0, 255, 255)) << "blinking overrides the selection";
}

TEST_F(Attributzugriff, ModuleDialogsKeepTheirSubLayersAndSelectInRed)
{
    foliennamen[1][2] = QStringLiteral("FE-Netz");
    foliennamen[1][3] = QStringLiteral("HL-Waende");
    graueplanteile = 1;
    grauefolien = 1;
    const std::int32_t p = neu(1);
    linie(p).farbe = rgb(10, 20, 30);
    linie(p).folie = 2;
    fedialogsichtbar = 1;
    // An inactive sub-layer would be greyed, but the module's own sub-layer keeps its colour.
    EXPECT_EQ(getzeichenfarbe(p), rgb(10, 20, 30));
    markierungsfarbmodus = 1;
    markierungen[p] = 1;
    blinkphase = 1;
    EXPECT_EQ(getzeichenfarbe(p), rgb(255, 0, 0)) << "red while the FE dialog shows, no blink";
    blinkphase = 0;
    markierungen[p] = 0;
    fedialogsichtbar = 0;
    EXPECT_NE(getzeichenfarbe(p), rgb(10, 20, 30)) << "greyed once the dialog is closed";
    EXPECT_EQ(objektgegraut, 1);
    linie(p).folie = 3;
    hlmodulaktiv = 1;
    EXPECT_EQ(getzeichenfarbe(p), rgb(10, 20, 30));

    lemodulaktiv = 1;
    hlmodulaktiv = 0;
    markierungen[p] = 1;
    EXPECT_EQ(getanzeigefarbe(p), rgb(255, 0, 0)) << "the LE dialog reports selected in red";
}

TEST_F(Attributzugriff, SubLayerGreyingNeedsASecondSubLayer)
{
    grauefolien = 1;
    stiftbreitenanzeigen = 1;
    const std::int32_t p = neu(1);
    linie(p).farbe = rgb(255, 0, 0);
    linie(p).folie = 2;
    EXPECT_EQ(getzeichenfarbe(p), rgb(255, 0, 0)) << "a layer with one sub-layer is not greyed";
    foliennamen[1][2] = QStringLiteral("Bemaßung");
    EXPECT_EQ(getzeichenfarbe(p), rgb(212, 212, 212));
    aktivefolie = 2;
    EXPECT_EQ(getzeichenfarbe(p), rgb(255, 0, 0));
    // On another layer the remembered sub-layer of that layer counts.
    linie(p).planteil = 5;
    foliennamen[5][2] = QStringLiteral("Text");
    planteilfolien[4] = 2;
    EXPECT_EQ(getzeichenfarbe(p), rgb(255, 0, 0));
    planteilfolien[4] = 1;
    EXPECT_EQ(getzeichenfarbe(p), rgb(212, 212, 212));
}

TEST_F(Attributzugriff, ALayerByteBeyondTheTablesIsGreyedWithoutReadingThem)
{
    graueplanteile = 1;
    grauefolien = 1;
    fedialogsichtbar = 1;
    stiftbreitenanzeigen = 1;
    const std::int32_t p = neu(1);
    linie(p).farbe = rgb(255, 0, 0);
    linie(p).planteil = 255;
    linie(p).folie = 255;
    EXPECT_EQ(getzeichenfarbe(p), rgb(212, 212, 212));
}

TEST_F(Attributzugriff, BorderColourGreysToSilverAndTwoColourDisplay)
{
    stiftfarben[4] = rgb(1, 1, 1);
    const std::int32_t q = polygonneu(3, {{0, 0}, {1, 0}, {1, 1}});
    polygon(q).stift = 4;
    polygon(q).randfarbe = rgb(7, 7, 7);
    EXPECT_EQ(getrandanzeigefarbe(q), rgb(1, 1, 1));
    EXPECT_EQ(objektstift, 4);
    stiftbreitenanzeigen = 1;
    EXPECT_EQ(getrandanzeigefarbe(q), rgb(7, 7, 7));
    graueplanteile = 1;
    polygon(q).planteil = 3;
    EXPECT_EQ(getrandanzeigefarbe(q), rgb(192, 192, 192));
    markierungen[q] = 1;
    EXPECT_EQ(getrandanzeigefarbe(q), rgb(255, 0, 0));

    const std::int32_t v = polygonneu(6, {{0, 0}, {1, 0}, {1, 1}});
    polygon(v).farbe = 0x11;
    polygon(v).zweitfarbe = 0x22;
    std::int32_t a = 0, b = 0;
    getzweifarbenanzeige(v, a, b);
    EXPECT_EQ(a, 0x11); EXPECT_EQ(b, 0x22);
    polygon(v).planteil = 3;
    getzweifarbenanzeige(v, a, b);
    EXPECT_EQ(a, rgb(192, 192, 192)); EXPECT_EQ(b, rgb(192, 192, 192));
    markierungen[v] = 1;
    markierungsfarbmodus = 2;
    getzweifarbenanzeige(v, a, b);
    EXPECT_EQ(a, rgb(0, 0, 255)); EXPECT_EQ(b, rgb(0, 0, 255));
}

// ---- Selection-wide setters ----

// The drawing's objects present at the current undo step.
std::vector<std::int32_t> vorhandene()
{
    std::vector<std::int32_t> v;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
            v.push_back(p);
    return v;
}

TEST_F(Attributzugriff, PenSetterSkipsNegativePensAndConstructionLinesAndCanBeUndone)
{
    undoschritt();
    aktuellerstift = 9;
    const std::int32_t l = neu(1), h = neu(1), b = neu(2), q = neu(3), m = neu(7), x = neu(1);
    for (std::int32_t p : {l, h, b, q, m, x}) {
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    linie(l).stift = 2;
    linie(h).linienstil = 60;
    bogen(b).stift = 0xFE; // -2
    polygon(q).stift = 2;
    for (std::int32_t p : {l, h, b, q, m})
        markierungen[p] = 1;
    stiftsetzenauswahl();
    const std::vector<std::int32_t> nachher = vorhandene();
    ASSERT_EQ(nachher.size(), 6u);
    int neunen = 0;
    for (std::int32_t p : nachher) {
        switch (objekttypen[p]) {
        case otLinie:
            if (linie(p).linienstil == 60)
                EXPECT_EQ(linie(p).stift, 0) << "construction lines keep their pen";
            else if (linie(p).stift == 9)
                ++neunen;
            break;
        case otBogen: EXPECT_EQ(bogen(p).stift, 0xFE) << "a negative pen stays"; break;
        case otPolygon: EXPECT_EQ(polygon(p).stift, 9); break;
        case otBemassung: EXPECT_EQ(mass(p).masslinienstift, 0) << "dimensions keep their pens"; break;
        default: break;
        }
    }
    EXPECT_EQ(neunen, 1) << "the selected line only";

    rueckgaengig();
    const std::vector<std::int32_t> vorher = vorhandene();
    ASSERT_EQ(vorher.size(), 6u);
    for (std::int32_t p : vorher) {
        if (objekttypen[p] == otLinie) {
            EXPECT_NE(linie(p).stift, 9) << "undo brings the old pen back";
        } else if (objekttypen[p] == otPolygon) {
            EXPECT_EQ(polygon(p).stift, 2);
        }
    }
}

TEST_F(Attributzugriff, NoUndoSnapshotInTheAdditionalInformationMode)
{
    undoschritt();
    const std::int32_t l = neu(1);
    seterzeugungsschritt(l, aktuellerundoschritt);
    setloeschschritt(l, 0);
    markierungen[l] = 1;
    zusatzinformationen = 1;
    aktuellerstift = 4;
    stiftsetzenauswahl();
    EXPECT_EQ(objektanzahl, 1) << "no copy taken";
    EXPECT_EQ(linie(l).stift, 4);
}

int fadenkreuzx = 0, fadenkreuzy = 0;

TEST_F(Attributzugriff, FrameRepaintErasesTheCrosshairAndSetsThePartialFrame)
{
    const zd::Wertesicherung haken(attributhaken);
    attributhaken.fadenkreuzzeichnen = [](double x, double y) {
        fadenkreuzx = static_cast<int>(x);
        fadenkreuzy = static_cast<int>(y);
    };
    altepositionx = 10.5;
    altepositiony = -1;
    zoomfaktor = 2.0;
    bereichxmin = 101; // 50.5 -> 50 (to even)
    bereichymin = 40;
    bereichxmax = 303; // 151.5 -> 152
    bereichymax = 80;
    bereichsrefresh = 0;
    transparenzsetzenauswahl(5);
    EXPECT_EQ(fadenkreuzx, 10);
    EXPECT_EQ(fadenkreuzy, -1);
    EXPECT_EQ(altepositionx, -1);
    EXPECT_EQ(rahmenlinks, 40);
    EXPECT_EQ(rahmenoben, 10);
    EXPECT_EQ(rahmenrechts, 162);
    EXPECT_EQ(rahmenunten, 50);
    EXPECT_EQ(bereichsrefresh, 1);
}

TEST_F(Attributzugriff, TextureAndTwoColourSettersOnTheSelection)
{
    zusatzinformationen = 1; // no undo copies: the positions below stay
    const std::int32_t ohne = neu(3), mit = neu(4), v = polygonneu(6, {{0, 0}}), t = neu(17);
    bezier(mit).texturnummer = 2;
    for (std::int32_t p : {ohne, mit, v, t})
        markierungen[p] = 1;
    textursetzenauswahl(5, 0, 0);
    EXPECT_EQ(polygon(ohne).texturnummer, 0) << "no texture yet and not forced";
    EXPECT_EQ(bezier(mit).texturnummer, 5);
    EXPECT_EQ(bezier(mit).texturmassstab, 0);
    textursetzenauswahl(6, 80, 1);
    EXPECT_EQ(polygon(ohne).texturnummer, 6);
    EXPECT_EQ(polygon(ohne).texturmassstab, 80);

    zweifarbensetzenauswahl(0x10, -1);
    EXPECT_EQ(polygon(v).farbe, 0x10);
    EXPECT_EQ(polygon(v).zweitfarbe, 0);
    EXPECT_EQ(text(t).textfarbe, 0x10);
    zweifarbensetzenauswahl(-1, 0x20);
    EXPECT_EQ(text(t).textfarbe, 0x10);
    EXPECT_EQ(text(t).zweitfarbe, 0x20);

    EXPECT_FALSE(istzweifarbigauswahl());
    aktuellzweifarbig = 1;
    zweifarbigsetzenauswahl();
    EXPECT_EQ(polygon(ohne).zweifarbig, 1);
    EXPECT_EQ(bezier(mit).zweifarbig, 1);
    EXPECT_EQ(polygon(v).zweifarbig, 0) << "gradient areas are not two-colour objects";
    EXPECT_TRUE(istzweifarbigauswahl());
}

TEST_F(Attributzugriff, DimensionTextStyleIsRebuiltFromTheChosenBits)
{
    struct Fall { std::uint8_t alt, m, fett, kursiv, unter, hg, neu; };
    const Fall faelle[] = {
        {0x00, 0x1F, 1, 0, 0, 0, 0x01},
        {0x17, 0x00, 1, 0, 0, 0, 0x06}, // bold from m (0), the rest kept, background dropped
        {0x17, 0x00, 0, 0, 0, 0, 0x07},
        {0x00, 0x16, 0, 1, 1, 1, 0x16},
        {0xE0, 0x10, 0, 0, 0, 1, 0x10}, // unknown bits always go
        {0x10, 0x00, 0, 0, 0, 1, 0x00},
    };
    vermassungmusterfarbe = 0xABCDEF;
    const std::int32_t p = neu(7);
    markierungen[p] = 1;
    for (const Fall& f : faelle) {
        mass(p).textstil = f.alt;
        mass(p).texthintergrundfarbe = 0;
        masstextstil = f.m;
        bemassungschriftsetzenauswahl(f.fett, f.kursiv, f.unter, f.hg);
        EXPECT_EQ(mass(p).textstil, f.neu) << int(f.alt) << "/" << int(f.m);
        EXPECT_EQ(mass(p).texthintergrundfarbe, f.hg ? 0xABCDEF : 0);
    }
}

TEST_F(Attributzugriff, LevelMarkSettersOnlyTouchKinds12And13)
{
    const std::int32_t k12 = neu(7), k13 = neu(7), k1 = neu(7);
    mass(k12).art = 12;
    mass(k13).art = 13;
    mass(k1).art = 1;
    for (std::int32_t p : {k12, k13, k1})
        markierungen[p] = 1;
    kotenbezug = 1500;
    kotengroesse = 6;
    kotenbezugsetzenauswahl();
    kotensymbolsetzenauswahl();
    EXPECT_EQ(mass(k12).kotenbezug, 1500);
    EXPECT_EQ(mass(k13).kotengroesse, 6);
    EXPECT_EQ(mass(k1).kotenbezug, 0);
    EXPECT_EQ(mass(k1).kotengroesse, 0);
}

Schraffurdialogzustand dialogzustand;

TEST_F(Attributzugriff, HatchSetterFollowsTheDialogBox)
{
    zusatzinformationen = 1; // no undo copies: the positions below stay
    const zd::Wertesicherung haken(attributhaken);
    attributhaken.schraffurdialog = [] { return dialogzustand; };
    int redraws = 0;
    attributhaken.figurzeichnen = [&redraws] { ++redraws; };
    const std::int32_t mit = neu(3), ohne = neu(2);
    polygon(mit).schraffur = QStringLiteral("Alt");
    markierungen[mit] = markierungen[ohne] = 1;

    dialogzustand = {false, false, false, true, QStringLiteral("Neu")};
    schraffursetzenauswahl();
    EXPECT_EQ(polygon(mit).schraffur, QStringLiteral("Neu")) << "box hidden: hatched ones change";
    EXPECT_EQ(bogen(ohne).schraffur, QString());
    dialogzustand = {true, false, true, true, QStringLiteral("Kies")};
    schraffursetzenauswahl();
    EXPECT_EQ(bogen(ohne).schraffur, QStringLiteral("Kies"));
    dialogzustand = {true, true, false, true, QStringLiteral("Sand")};
    schraffursetzenauswahl();
    EXPECT_EQ(bogen(ohne).schraffur, QStringLiteral("Sand")) << "indeterminate box";
    dialogzustand = {true, false, false, true, QStringLiteral("Sand")};
    schraffursetzenauswahl();
    EXPECT_EQ(polygon(mit).schraffur, QString());
    EXPECT_EQ(redraws, 4);
}


TEST_F(Attributzugriff, TransparencyScansTellScreenFromPrint)
{
    zd::Leinwand leinwand(QSize(1, 1));
    zd::Leinwand* const kBildschirm = &leinwand;
    transparenzanzeigen = 1;
    const std::int32_t b = neu(16);
    bitmap(b).transparenterhintergrund = 1;
    transparenzpruefen(kBildschirm);
    EXPECT_EQ(transparenzvorhanden, 1);
    transparenzpruefendruck(kBildschirm);
    EXPECT_EQ(transparenzvorhanden, 0) << "a transparent background counts on screen only";
    bitmap(b).maskevorhanden = 1;
    transparenzpruefendruck(kBildschirm);
    EXPECT_EQ(transparenzvorhanden, 1);

    zdtest::zugriffzustandruecksetzen();
    transparenzanzeigen = 1;
    const std::int32_t q = polygonneu(3, {{0, 0}});
    const std::int32_t r = neu(2);
    polygon(q).transparenz = 255;
    transparenzpruefen(kBildschirm);
    EXPECT_EQ(transparenzvorhanden, 0);
    bogen(r).transparenz = 100;
    transparenzpruefen(kBildschirm);
    EXPECT_EQ(transparenzvorhanden, 1);
    {
        const zd::Wertesicherung haken(attributhaken);
        attributhaken.objektdarstellbar = [](std::int32_t p, zd::Leinwand*, std::uint8_t&) {
            return objekttypen[p] != otBogen;
        };
        transparenzpruefen(kBildschirm);
        EXPECT_EQ(transparenzvorhanden, 0) << "objects the filter leaves out do not count";
    }
    transparenzanzeigen = 0;
    transparenzpruefen(kBildschirm);
    EXPECT_EQ(transparenzvorhanden, 0);
}

} // namespace
