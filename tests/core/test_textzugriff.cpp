#include "zugrifftest.h"

#include "core/textzugriff.h"
#include "core/zahlformat.h"

#include <QDate>
#include <cmath>

namespace {

class Textzugriff : public zdtest::Zugriff {
protected:
    void SetUp() override
    {
        zdtest::Zugriff::SetUp();
        zd::systemdezimaltrennzeichenfestlegen(u'.');
        objektinfoaktiv = 0;
        editiertevermassung = 0;
        ebeneneinheitaktiv = 0;
        projektdatenanzeigen = 0;
        masseingabetext.clear();
        masswerteingabe.clear();
    }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        projektdatenhook = [](int, int) { return QString(); };
        zdtest::Zugriff::TearDown();
    }
    // A dimension of the kind from P1 to P2 whose dimension line P3-P4 has the same length.
    static std::int32_t bemassung(std::uint8_t art, double x1, double y1, double x2, double y2)
    {
        const std::int32_t p = neu(7);
        tmessdaten& d = mass(p);
        d.art = art;
        d.x1 = x1; d.y1 = y1; d.x2 = x2; d.y2 = y2;
        d.x3 = x1; d.y3 = y1 + 10; d.x4 = x2; d.y4 = y2 + 10;
        d.zahlformat = 4;
        return p;
    }
    static void lesen(std::int32_t p, double versatzx = 0, double versatzy = 0)
    {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        std::uint8_t art;
        getbemassung(p, versatzx, versatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
    }
};

TEST_F(Textzugriff, StyleCodesAndTheirCharacters)
{
    struct Fall { char16_t zeichen; std::uint8_t code; };
    const Fall faelle[] = {{u'0', 0}, {u'9', 9}, {u'A', 10}, {u'F', 15}, {u'G', 16},
                           {u'Z', 35}, {u'a', 42}, {u'@', 0}, {u' ', 0}, {0xB7, 128}, {0xB8, 0},
                           // 73..104 lie on cp1252's 0x80..0x9F: the character of that byte
                           {0x20AC, 73}, {0x0081, 74}, {0x201A, 75}, {0x2122, 98}, {0x0178, 104},
                           {0x0080, 0}, {0x0082, 0}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(stilcode(QString(QChar(f.zeichen))), f.code) << int(f.zeichen);
        if (f.code != 0 || f.zeichen == u'0') {
            EXPECT_EQ(stilzeichen(f.code), QChar(f.zeichen)) << int(f.code);
        }
    }
    EXPECT_EQ(stilcode(QString()), 0);
    EXPECT_EQ(stilcode(QStringLiteral("G0")), 16) << "only the first character counts";
}

TEST_F(Textzugriff, TextLinesAndAttributes)
{
    const std::int32_t p = neu(18);
    Tfliestextdaten& d = text(p);
    d.x = 5; d.y = 6;
    d.zeilenanzahl = 2;
    d.zeilen[1] = QStringLiteral("Erdgeschoss");
    d.zeilen[2] = QStringLiteral("Wand");
    d.stile[2] = QStringLiteral("0123");
    textzeilen[3] = QStringLiteral("bleibt");
    double x, y;
    std::uint8_t n;
    gettext(p, x, y, n);
    EXPECT_EQ(x, 5); EXPECT_EQ(y, 6); EXPECT_EQ(n, 2);
    EXPECT_EQ(textzeilen[1], QStringLiteral("Erdgeschoss"));
    EXPECT_EQ(textzeilenstile[2], QStringLiteral("0123"));
    EXPECT_EQ(textzeilen[3], QStringLiteral("bleibt"));
    gettext2(p, x, y, n);
    EXPECT_EQ(textzeilenpuffer[2], QStringLiteral("Wand"));

    settextattribute(p, QStringLiteral("Arial"), 3.5f, 40, 30, 2, 1, 2, 3, 0);
    settextbreite(p, 44);
    QString font;
    float h = 0, w = 0, a = 0;
    std::uint8_t al = 0, s1 = 0, s2 = 0, s3 = 0, abstand = 0;
    gettextattribute(p, font, h, w, a, al, s1, s2, s3, abstand);
    EXPECT_EQ(font, QStringLiteral("Arial"));
    EXPECT_EQ(h, 3.5f); EXPECT_EQ(w, 44); EXPECT_EQ(a, 30); EXPECT_EQ(al, 2);
    EXPECT_EQ(s1, 1); EXPECT_EQ(s2, 2); EXPECT_EQ(s3, 3);
    EXPECT_EQ(abstand, 100) << "spacing 0 reads as 100";

    const std::int32_t l = neu(1);
    font = QStringLiteral("unberührt");
    h = -1;
    abstand = 7;
    gettextattribute(l, font, h, w, a, al, s1, s2, s3, abstand);
    EXPECT_EQ(font, QStringLiteral("unberührt"));
    EXPECT_EQ(h, -1);
    EXPECT_EQ(abstand, 7);
}

TEST_F(Textzugriff, BackgroundBitInEveryStyleCharacter)
{
    const std::int32_t p = neu(17);
    Tfliestextdaten& d = text(p);
    d.zeilenanzahl = 2;
    d.stile[1] = QStringLiteral("01G9");   // 0, 1, 16, 9
    d.stile[2] = QStringLiteral("W");      // 32
    texthintergrundsetzen(p, 1, 0x00FFFF);
    EXPECT_EQ(d.stile[1], QStringLiteral("GHGP")); // 16, 17, 16, 25
    EXPECT_EQ(d.stile[2], QStringLiteral("g"));    // 48
    EXPECT_EQ(d.zweitfarbe, 0x00FFFF);
    texthintergrundsetzen(p, 1, 0x00FFFF);
    EXPECT_EQ(d.stile[1], QStringLiteral("GHGP")) << "twice is the same as once";
    texthintergrundsetzen(p, 0, 0x123);
    EXPECT_EQ(d.stile[1], QStringLiteral("0109"));
    EXPECT_EQ(d.stile[2], QStringLiteral("W"));
    EXPECT_EQ(d.zweitfarbe, 0x123);
}

TEST_F(Textzugriff, TextFrameCorners)
{
    const std::int32_t p = neu(17);
    Tfliestextdaten& d = text(p);
    d.x = 100; d.y = 50;
    d.zeilenanzahl = 2;
    d.zeilen[1] = QStringLiteral("Treppe");
    d.texthoehe = 2.5f;
    d.breite = 30;
    d.zeilenabstand = 0; // reads 100
    // pitch t = 2.5 * 1.38 * 20 = 69; block height H = 69 * 1.1 * 2 / 100 * 100 / 20 = 7.59
    struct Fall { float winkel; double x2, y2, x3, y3, x4, y4; };
    const Fall faelle[] = {
        {0, 130, 50, 130, 57.59, 100, 57.59},
        {90, 100, 20, 107.59, 20, 107.59, 50},
    };
    for (const Fall& f : faelle) {
        d.winkel = f.winkel;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
        EXPECT_EQ(x1, 100); EXPECT_EQ(y1, 50);
        EXPECT_NEAR(x2, f.x2, 1e-9); EXPECT_NEAR(y2, f.y2, 1e-9);
        EXPECT_NEAR(x3, f.x3, 1e-9); EXPECT_NEAR(y3, f.y3, 1e-9);
        EXPECT_NEAR(x4, f.x4, 1e-9); EXPECT_NEAR(y4, f.y4, 1e-9);
    }
}

TEST_F(Textzugriff, ProjectPlaceholdersTakeTheWidthOfWhatTheyShow)
{
    projektdatenhook = [](int zeile, int spalte) {
        if (zeile == 9 && spalte == 0)
            return QStringLiteral("$ProjName");
        if (zeile == 9 && spalte == 1)
            return QStringLiteral("Neubau Kita");
        if (zeile == 34 && spalte == 0)
            return QStringLiteral("$LetzteAenderungDatum");
        if (zeile == 49 && spalte == 0)
            return QStringLiteral("$XKoor");
        return QString();
    };
    const std::int32_t p = neu(17);
    Tfliestextdaten& d = text(p);
    d.zeilenanzahl = 1;
    d.texthoehe = 2.5f; // t = 69; width = length * 69 * 0.6 / 20 = length * 2.07
    d.breite = 5;
    struct Fall { const char16_t* zeile; std::uint8_t anzeigen; double breite; };
    const Fall faelle[] = {
        {u"$ProjName", 1, 11 * 2.07},
        {u"$ProjName", 0, 9 * 2.07},
        {u"$LetzteAenderungDatum", 1, 10 * 2.07}, // today as dd.MM.yyyy
        {u"$XKoor", 1, 5},                        // row 49 lies beyond the compared rows
        {u"Text", 1, 5},
    };
    for (const Fall& f : faelle) {
        d.zeilen[1] = QString::fromUtf16(f.zeile);
        projektdatenanzeigen = f.anzeigen;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
        EXPECT_NEAR(x2 - x1, f.breite, 1e-9) << QString::fromUtf16(f.zeile).toStdString();
    }
}

TEST_F(Textzugriff, FifthPointLosesTheOffsetOnlyWhenSet)
{
    struct Fall { double x5, y5, ex, ey; };
    const Fall faelle[] = {{0, 0, 0, 0}, {300, 0, 200, -50}, {0, 120, -100, 70},
                           {300, 120, 200, 70}};
    const std::int32_t p = bemassung(1, 0, 0, 100, 0);
    for (const Fall& f : faelle) {
        mass(p).x5 = f.x5;
        mass(p).y5 = f.y5;
        lesen(p, 100, 50);
        EXPECT_EQ(bemassungspunkt5x, f.ex) << f.x5 << "," << f.y5;
        EXPECT_EQ(bemassungspunkt5y, f.ey) << f.x5 << "," << f.y5;
    }
    // The dialog's values go back unchanged.
    bemassungspunkt5x = 7;
    bemassungspunkt5y = 8;
    bemassungwerteuebernehmen(p);
    EXPECT_EQ(mass(p).x5, 7);
    EXPECT_EQ(mass(p).y5, 8);
}

TEST_F(Textzugriff, ReadingADimensionFillsTheCurrentDimension)
{
    const std::int32_t p = bemassung(7, 1, 2, 3, 4);
    tmessdaten& d = mass(p);
    d.zahlformat = 2;
    d.masslinienstil = 0;
    d.masslinienstift = 4;
    d.hilfslinienstift = 5;
    d.begrenzungsstift = 6;
    d.optionen[0] = 1;
    d.optionen[5] = 1;
    d.optionen[10] = 1;
    d.kotenbezug = 1200;
    d.kotengroesse = 5;
    d.textstil = 3;
    d.vortext = QStringLiteral("ca.");
    d.toleranzoben = QStringLiteral("+2");
    d.masstext = QStringLiteral("2,5");
    massstab = 50;
    planteilmassstaebe[1] = 0;
    objektmassdarstellung = 9;
    objektmasseinheitanzeigen = 0;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art;
    getbemassung(p, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, art);
    EXPECT_EQ(art, 7);
    EXPECT_EQ(x1, 1); EXPECT_EQ(y2, 4); EXPECT_EQ(x3, 1); EXPECT_EQ(y4, 14);
    EXPECT_EQ(objektmassdarstellung, 2);
    EXPECT_EQ(objektmasslinienstil, 1) << "raised to 1";
    EXPECT_EQ(objektmassstift, 4);
    EXPECT_EQ(objektmasshilfslinienstift, 5);
    EXPECT_EQ(objektmassbegrenzungsstift, 6);
    EXPECT_EQ(objektmassgefuellt, 1);
    EXPECT_EQ(objektmasseinheitanzeigen, 1);
    EXPECT_EQ(objektdezimalenglisch, 1);
    EXPECT_EQ(objektkotengroesse, 1200) << "the level reference";
    EXPECT_EQ(kotenbreite, 5) << "the level symbol size";
    EXPECT_EQ(objektmasstextstil, 3);
    EXPECT_EQ(vortextvorgabe, QStringLiteral("ca."));
    EXPECT_EQ(objekttoleranzoben, QStringLiteral("+2"));
    EXPECT_EQ(objektmasstext, QStringLiteral("2,5"));
    EXPECT_EQ(masseingabetext, QString()) << "edited values hidden";
    EXPECT_EQ(objektmasstextvorhanden, 0);
    EXPECT_EQ(masseditiert, 0);

    editiertevermassung = 1;
    getbemassung(p, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, art);
    EXPECT_EQ(masseingabetext, QStringLiteral("2,5"));
    EXPECT_EQ(objektmasstextvorhanden, 1);
    EXPECT_EQ(masseditiert, 1);
    // 2.5 * 0.001 * 50 = 0.125 in the drawing unit
    EXPECT_EQ(masswerteingabe, QStringLiteral("0.125"));

    // The layer's unit byte decided format and unit display: they stay.
    ebeneneinheitaktiv = 1;
    objektmassdarstellung = 3;
    objektmasseinheitanzeigen = 0;
    getbemassung(p, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, art);
    EXPECT_EQ(objektmassdarstellung, 3);
    EXPECT_EQ(objektmasseinheitanzeigen, 0);
}

TEST_F(Textzugriff, LayerScaleReplacesTheDrawingScaleOnlyWhileReading)
{
    const std::int32_t p = bemassung(7, 0, 0, 10, 0);
    mass(p).planteil = 4;
    mass(p).masstext = QStringLiteral("3");
    editiertevermassung = 1;
    massstab = 100;
    planteilmassstaebe[4] = 20;
    lesen(p);
    EXPECT_EQ(masswerteingabe, QStringLiteral("0.06")); // 3 * 0.001 * 20
    EXPECT_EQ(massstab, 100);
    EXPECT_EQ(editiertevermassung, 1);

    masswerteingabe = QStringLiteral("0.5");
    toleranzoben = QStringLiteral("+1");
    bemassungwerteuebernehmen(p);
    EXPECT_EQ(mass(p).masstext, QStringLiteral("25")); // 0.5 / 0.001 / 20
    EXPECT_EQ(mass(p).toleranzoben, QStringLiteral("+1"));
    EXPECT_EQ(massstab, 100);
    for (const char16_t* leer : {u"", u"0"}) {
        masswerteingabe = QString::fromUtf16(leer);
        bemassungwerteuebernehmen(p);
        EXPECT_EQ(mass(p).masstext, QString());
    }
}

TEST_F(Textzugriff, AlignedKindWithDisplayKind1KeepsItsEditedValueDuringTheRead)
{
    const std::int32_t p = bemassung(2, 0, 0, 10, 0);
    mass(p).darstellungsart = 1;
    mass(p).masstext = QStringLiteral("12");
    mass(p).zahlformat = 1;
    editiertevermassung = 0;
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("12"));
    EXPECT_EQ(objektmassdarstellungsart, 1);
    EXPECT_EQ(editiertevermassung, 0) << "restored afterwards";
}

TEST_F(Textzugriff, ATypedNoteInPlaceOfTheValueSurvivesTheDialogRoundTrip)
{
    const std::int32_t p = bemassung(1, 0, 0, 100, 0);
    mass(p).masstext = QStringLiteral("siehe Detail");
    mass(p).zahlformat = 2;
    editiertevermassung = 1;
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("siehe Detail"));
    EXPECT_EQ(masswerteingabe, QStringLiteral("siehe Detail"));
    bemassungwerteuebernehmen(p);
    EXPECT_EQ(mass(p).masstext, QStringLiteral("siehe Detail"));
    mass(p).zahlformat = 4;
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("siehe Detail"));
}

struct Architekturfall {
    std::uint8_t art;
    double laenge;       // stored units at scale 1 (millimetres = metres / 1000)
    double y2;           // y of P2 (level marks compare it with y1 = 0)
    double bezug;
    const char16_t* text;
    const char16_t* fuenf;
};

TEST_F(Textzugriff, ArchitecturalValueTexts)
{
    const Architekturfall faelle[] = {
        {1, 2515, 0, 0, u"2.51", u"5"},
        {1, 2518, 0, 0, u"2.52", u""},
        {1, 455, 0, 0, u"45", u"5"},
        {1, 450, 0, 0, u"45", u""},
        {1, 458, 0, 0, u"46", u""},
        {1, 3000, 0, 0, u"3.00", u""},
        {1, 1250, 0, 0, u"1.25", u""},
        {1, 12345, 0, 0, u"12.34", u"5"},
        {7, 1999, 0, 0, u"2.00", u""},
        {12, 120, 0, 0, u"+0.12", u""},
        {12, 120, 1, 0, u"-0.12", u""},
        {12, 120, 1, 1000, u"+0.88", u""},
        {13, 2515, 1, 0, u"-2.51", u"5"},
        {13, 2518, 1, 0, u"-2.52", u""},
        {12, 0.0001, 0, 3000, u"+3.00", u""},
    };
    for (const Architekturfall& f : faelle) {
        const bool kote = f.art >= 12;
        // Level marks measure |P1 P2|; place P2 below (y2 > y1) or beside.
        const std::int32_t p = kote ? bemassung(f.art, 0, 0, f.y2 > 0 ? 0 : f.laenge, f.y2 > 0 ? f.laenge : 0)
                                    : bemassung(f.art, 0, 0, f.laenge, 0);
        mass(p).kotenbezug = f.bezug;
        mass(p).texthoehe = 4;
        lesen(p);
        const QString name = QString::number(f.art) + QLatin1Char('/') + QString::number(f.laenge);
        EXPECT_EQ(masseingabetext, QString::fromUtf16(f.text)) << name.toStdString();
        EXPECT_EQ(objekttoleranzoben, QString::fromUtf16(f.fuenf)) << name.toStdString();
        EXPECT_EQ(objekttoleranztexthoehe, 3.0f);
    }
}

TEST_F(Textzugriff, ArchitecturalTextFollowsTheDecimalSeparator)
{
    zd::systemdezimaltrennzeichenfestlegen(u',');
    const std::int32_t p = bemassung(1, 0, 0, 2515, 0);
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("2,51"));
    mass(p).x2 = 3000;
    mass(p).x4 = 3000;
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("3,00"));
}

TEST_F(Textzugriff, ArchitecturalEditedValueIsScaledAndCapped)
{
    const std::int32_t p = bemassung(1, 0, 0, 100, 0);
    editiertevermassung = 1;
    massstab = 1;
    mass(p).masstext = QStringLiteral("2000000000000");
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("1000000.00"));
    mass(p).masstext = QStringLiteral("2518");
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("2.52"));
    objektinfoaktiv = 1;
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("2518")) << "the information dialog sees the text";
    objektinfoaktiv = 0;
}

TEST_F(Textzugriff, ArchitecturalAngleKindsUseTwoDecimals)
{
    const std::int32_t p = bemassung(10, 0, 0, 100, 0);
    lesen(p);
    EXPECT_EQ(objektmassdarstellung, 2);
    EXPECT_EQ(masseingabetext, QString());
}

TEST_F(Textzugriff, ArchitecturalArcLengthRunsToTheRecordsOwnThirdPoint)
{
    // Centre (0, 0) where P1P2 and P3P4 cross; r = 1000; P1 at 0 degrees, P3 at 90 degrees
    // (y down: (0, -1000) lies straight up). Quarter circle: 2 * pi * 1000 / 4 mm.
    const std::int32_t p = neu(7);
    tmessdaten& d = mass(p);
    d.art = 11;
    d.zahlformat = 4;
    d.x1 = 1000; d.y1 = 0; d.x2 = -500; d.y2 = 0;
    d.x3 = 0; d.y3 = -1000; d.x4 = 0; d.y4 = 500;
    punkt3x = 1000; // the tool's working point plays no part
    punkt3y = 1000;
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("1.57")); // 1.570796 m
    EXPECT_EQ(objekttoleranzoben, QString());
    // P3 at 225 degrees: 5/8 of the circle, 3.92699 m, the half centimetre raised.
    const double r = 1000 / std::sqrt(2.0);
    d.x3 = -r; d.y3 = r; d.x4 = r / 2; d.y4 = -r / 2;
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("3.92"));
    EXPECT_EQ(objekttoleranzoben, QStringLiteral("5"));
    // P1 at 90 degrees, P3 at 0: the arc wraps by 360 to 270 degrees, 4.712389 m.
    d.x1 = 0; d.y1 = -1000; d.x2 = 0; d.y2 = 500;
    d.x3 = 1000; d.y3 = 0; d.x4 = -500; d.y4 = 0;
    lesen(p);
    EXPECT_EQ(masseingabetext, QStringLiteral("4.71"));
}

TEST_F(Textzugriff, DimensionSettersActOnDimensionsOnly)
{
    const std::int32_t p = neu(7);
    setbemassungstexte(p, QStringLiteral("vor"), QStringLiteral("nach"), 1, 1);
    EXPECT_EQ(mass(p).vortext, QStringLiteral("vor"));
    setbemassungstexte(p, QStringLiteral("vor"), QStringLiteral("nach"), 0, 0);
    EXPECT_EQ(mass(p).vortext, QString());
    EXPECT_EQ(mass(p).nachtext, QString());
    setbemassunghintergrundfarbe(p, 0x55);
    setkoteohnebezug(p, 1);
    setmasslinieausblenden(p, 1);
    setbemassungschriftstil(p, 0x13);
    setkotenbezug(p, 250.5);
    setkotensymbolgroesse(p, 4.5);
    EXPECT_EQ(getbemassunghintergrundfarbe(p), 0x55);
    EXPECT_EQ(getkoteohnebezug(p), 1);
    EXPECT_EQ(mass(p).masslinieausblenden, 1);
    EXPECT_EQ(mass(p).textstil, 0x13);
    EXPECT_EQ(mass(p).kotenbezug, 250.5);
    EXPECT_EQ(mass(p).kotengroesse, 4.5);
    EXPECT_EQ(getbemassungsart(p), 0);

    const std::int32_t t = neu(17);
    setbemassunghintergrundfarbe(t, 0x77);
    EXPECT_EQ(text(t).zweitfarbe, 0);
    EXPECT_EQ(getbemassunghintergrundfarbe(t), 0);
    // The kind of what is no dimension (a form asks for the picked position) reads no pool.
    for (std::int32_t q : {t, std::int32_t{0}, objektanzahl + 1})
        EXPECT_EQ(getbemassungsart(q), 0) << q;
}

TEST_F(Textzugriff, StyleBufferCopiesOneDimensionsStyleToAnother)
{
    const std::int32_t a = neu(7), b = neu(7);
    tmessdaten& d = mass(a);
    d.toleranzoben = QStringLiteral("+1");
    d.begrenzungsart = 2;
    d.fontname = QStringLiteral("Arial");
    d.texthoehe = 3.5f;
    d.hilfslinienlaenge = -1;
    d.optionen[10] = 1;
    d.platzmangelrechts = 1;
    d.masstext = QStringLiteral("kein Stil");
    d.kotenbezug = 99;
    getbemassungsstil(a);
    setbemassungsstil(b);
    const tmessdaten& e = mass(b);
    EXPECT_EQ(e.toleranzoben, QStringLiteral("+1"));
    EXPECT_EQ(e.begrenzungsart, 2);
    EXPECT_EQ(e.fontname, QStringLiteral("Arial"));
    EXPECT_EQ(e.texthoehe, 3.5f);
    EXPECT_EQ(e.hilfslinienlaenge, -1);
    EXPECT_EQ(e.optionen[10], 1);
    EXPECT_EQ(e.platzmangelrechts, 1);
    EXPECT_EQ(e.masstext, QString()) << "the value is not part of the style";
    EXPECT_EQ(e.kotenbezug, 0);
}

} // namespace
