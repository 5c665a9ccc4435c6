#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "annotation/masstexte.h"
#include "annotation/messwerkzeuge.h"
#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/wertesicherung.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "core/zeichenhilfen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/testdialoge.h"
#include "render/ansichtzustand.h"
#include "render/TEingabefenster.h"
#include "render/renderzustand.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {

constexpr double kZoom = 0.5;

struct Dimension {
    std::uint8_t art = 0;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    QString text;
};

struct Messwerkzeuge : zdtest::Fensterprobe {
    void SetUp() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        fensteroeffnen(QSize());
        if (HasFatalFailure())
            return;
        // The first show fills the small test screen; the clicks need the full width.
        fenstergroesse({1200, 900});
        beschaeftigt = 0;
        neu();
    }
    void neu()
    {
        leerezeichnung(kZoom);
        einheitenfaktor = 0.001;
        einheit = 3;
        einheitenname = QStringLiteral("m");
        massstab = 100;
        planteilmassstaebe[1] = 0;
        massdarstellung = 2;
        masstextautomatisch = 0;
        masslinienabstand = 10;
        masshilfslinienlaenge = 2.5f;
        vortextflag = nachtextflag = 0;
        masseinheitanzeigen = 0;
        strgtaste = 0;
        textfarbe3 = 0x0000FF; // the colour the palette chose for dimensions
        mausbewegungsperre = 0;
    }
    void TearDown() override
    {
        f.reset();
        werkzeug = wzKein;
        aktivesplanteil = 0;
        masstextautomatisch = 0;
        EXPECT_EQ(dialoge.offen(), 0);
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    QWidget *flaeche() { return f->zeichenflaeche(); }
    void starten(std::uint16_t code)
    {
        werkzeug = code;
        vorigeswerkzeug = code;
        startparameter();
    }
    void klick(QPoint p, Qt::MouseButton k = Qt::LeftButton)
    {
        mausbewegungsperre = 0;
        anwendungaktiv = 1;
        Fensterprobe::klick(p, k);
    }
    void klicks(std::initializer_list<QPoint> punkte)
    {
        for (QPoint p : punkte)
            klick(p);
    }
    static double s(double pixel) { return pixel * kZoom; }
    static Dimension dimension(std::int32_t p)
    {
        Dimension d;
        getbemassung(p, 0, 0, d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4, d.art);
        return d;
    }
    static int anzahl(std::uint8_t typ)
    {
        int n = 0;
        for (std::int32_t q = 1; q <= objektanzahl; ++q)
            n += objektvorhanden(erzeugungsschritte[q], aktuellerundoschritt) && getobjekttyp(q) == typ;
        return n;
    }
    void linie(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
    }
    void zeigen(const char *name, bool an)
    {
        auto *t = f->findChild<QToolBar *>(QStringLiteral("ToolBar10_messen"));
        QWidget *w = f->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_TRUE(t && w) << name;
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w)
                a->setVisible(an);
    }
};

TEST_F(Messwerkzeuge, AlignedDimensionStoresItsMeasuredPointsAndAWholeMillimetreOffset)
{
    const std::int8_t schritt = aktuellerundoschritt;
    starten(wzStreckemessen);
    // the dimension line 30.3 px = 15.15 mm above: rounded to 15 mm
    klicks({{100, 300}, {300, 300}, {200, 270}});
    ASSERT_EQ(objektanzahl, 1);
    const Dimension d = dimension(1);
    EXPECT_EQ(d.art, 2);
    EXPECT_DOUBLE_EQ(d.x3, s(100));
    EXPECT_DOUBLE_EQ(d.y3, s(300));
    EXPECT_DOUBLE_EQ(d.x4, s(300));
    EXPECT_DOUBLE_EQ(d.y4, s(300));
    EXPECT_NEAR(d.y1, s(300) - 15, 1e-9);
    EXPECT_NEAR(d.x1, s(100), 1e-9);
    EXPECT_NEAR(d.x2, s(300), 1e-9);
    EXPECT_EQ(getanzeigefarbe(1), 0x0000FF);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    EXPECT_EQ(erzeugungsschritte[1], aktuellerundoschritt);
    EXPECT_EQ(eingabeschritt1, 1);

    // coincident points create nothing
    klicks({{400, 400}, {400, 400}, {420, 380}});
    EXPECT_EQ(anzahl(otBemassung), 1);

    // With the ruler grid snapping, the clicks keep the points the moves snapped to (the second
    // point is in drawing units and is not snapped again as if it were pixels).
    neu();
    fangaktiv = 1;
    linealsichtbar = 1;
    linealschritt = 10;
    nullpunktx = nullpunkty = 0;
    double ax = 0, ay = 0, bx = 0, by = 0;
    fangpunktsuchen(52, 298, ax, ay);
    fangpunktsuchen(253, 301, bx, by);
    starten(301);
    klicks({{52, 298}, {253, 301}, {150, 248}});
    fangaktiv = 0;
    linealsichtbar = 0;
    ASSERT_EQ(anzahl(otBemassung), 1);
    const Dimension g = dimension(objektanzahl);
    EXPECT_DOUBLE_EQ(g.x3, s(ax));
    EXPECT_DOUBLE_EQ(g.y3, s(ay));
    EXPECT_DOUBLE_EQ(g.x4, s(bx));
    EXPECT_DOUBLE_EQ(g.y4, s(by));
    EXPECT_NE(bx, 253) << "the grid snapped";
}

TEST_F(Messwerkzeuge, HorizontalAndVerticalDimensionsTakeTheThirdClickForTheirLine)
{
    struct Fall {
        std::uint16_t code;
        std::uint8_t art;
    };
    for (const Fall &c : {Fall{wzHorizontalbemassung, 3}, Fall{wzVertikalbemassung, 4}}) {
        neu();
        starten(c.code);
        klicks({{100, 300}, {300, 200}, {400, 100}});
        ASSERT_EQ(objektanzahl, 1) << c.code;
        const Dimension d = dimension(1);
        EXPECT_EQ(d.art, c.art);
        if (c.art == 3) {
            EXPECT_DOUBLE_EQ(d.y1, s(100));
            EXPECT_DOUBLE_EQ(d.y2, s(100));
            EXPECT_DOUBLE_EQ(d.x2, s(300));
        } else {
            EXPECT_DOUBLE_EQ(d.x1, s(400));
            EXPECT_DOUBLE_EQ(d.y2, s(200));
        }
    }
}

TEST_F(Messwerkzeuge, RadiusDirectionSnapsToFifteenDegrees)
{
    struct Fall {
        double grad, erwartet;
    };
    for (const Fall &c : {Fall{wzVollkreisdurchmesser, 45}, Fall{wzLinienkreuzdiagonale, 60}}) {
        neu();
        undoschritt();
        // a circle of radius 100 px around (400, 400)
        const std::int32_t k = bogenerzeugen(inzeichnung, 0, 0, s(400), s(400), s(100), s(100), 0, 360, 0, 0);
        seterzeugungsschritt(k, aktuellerundoschritt);
        starten(wzRadiusbemassung);
        const double a = c.grad * M_PI / 180;
        klick(QPoint(int(std::lround(400 + 100 * std::cos(a))), int(std::lround(400 - 100 * std::sin(a)))));
        ASSERT_EQ(anzahl(otBemassung), 1) << c.grad;
        const Dimension d = dimension(objektanzahl);
        EXPECT_EQ(d.art, 6);
        const double e = c.erwartet * M_PI / 180;
        EXPECT_NEAR(d.x2, s(400) + s(100) * std::cos(e), 1e-6) << c.grad;
        EXPECT_NEAR(d.y2, s(400) - s(100) * std::sin(e), 1e-6) << c.grad;
        EXPECT_DOUBLE_EQ(d.x1, s(400));
    }
}

TEST_F(Messwerkzeuge, ChainsAndMultipleDimensionsGoOnUntilTheAbort)
{
    starten(wzMasskette);
    masskettehorizontal = 1;
    masskettevertikal = 0;
    klicks({{100, 300}, {200, 320}, {150, 250}, {300, 330}, {450, 280}});
    klick({500, 500}, Qt::RightButton);
    ASSERT_EQ(anzahl(otBemassung), 3);
    // each member starts where the last ended, on the horizontal through the first points
    Dimension d2 = dimension(2), d3 = dimension(3);
    EXPECT_DOUBLE_EQ(d2.x3, s(200));
    EXPECT_DOUBLE_EQ(d2.y3, s(300));
    EXPECT_DOUBLE_EQ(d2.x4, s(300));
    EXPECT_DOUBLE_EQ(d2.y4, s(300));
    EXPECT_DOUBLE_EQ(d3.x3, s(300));
    EXPECT_DOUBLE_EQ(d3.x4, s(450));
    EXPECT_EQ(eingabeschritt1, 1);

    neu();
    starten(wzMehrfachbemassung);
    klicks({{100, 300}, {200, 300}, {150, 280}, {300, 300}, {400, 300}});
    klick({500, 500}, Qt::RightButton);
    ASSERT_EQ(anzahl(otBemassung), 3);
    const Dimension a = dimension(1), c = dimension(3);
    EXPECT_DOUBLE_EQ(c.x3, s(100));
    EXPECT_DOUBLE_EQ(c.x4, s(400));
    // the third member lies two distances farther out
    EXPECT_NEAR(a.y1 - c.y1, 2 * masslinienabstand, 1e-9);
}

TEST_F(Messwerkzeuge, AbortOfAPerpendicularChainRestoresItsCode)
{
    linie(s(100), s(100), s(100), s(500));
    starten(wzMasskettesenkrecht);
    klicks({{100, 300}, {300, 310}, {200, 250}});
    EXPECT_EQ(werkzeug, wzMasskette);
    ASSERT_EQ(anzahl(otBemassung), 1);
    const Dimension d = dimension(objektanzahl);
    // the second point was held on the perpendicular through the foot
    EXPECT_DOUBLE_EQ(d.y4, s(300));
    klick({500, 500}, Qt::RightButton);
    EXPECT_EQ(werkzeug, wzMasskettesenkrecht);
}

TEST_F(Messwerkzeuge, AutomaticChainDimensionsTheCrossingsInOrder)
{
    // three walls drawn as six outline lines, listed out of order
    for (double x : {300.0, 120.0, 320.0, 100.0, 520.0, 500.0}) {
        undoschritt();
        const std::int32_t p = wandlinieerzeugen(inzeichnung, 0, s(x), s(100), s(x), s(500));
        seterzeugungsschritt(p, aktuellerundoschritt);
    }
    const std::int8_t schritt = aktuellerundoschritt;
    starten(wzMasskettenautomatik);
    klicks({{50, 300}, {600, 300}, {300, 200}});
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    ASSERT_EQ(anzahl(otBemassung), 5);
    const double erwartet[6] = {100, 120, 300, 320, 500, 520};
    for (int k = 0; k < 5; ++k) {
        const Dimension d = dimension(7 + k);
        EXPECT_DOUBLE_EQ(d.x3, s(erwartet[k])) << k;
        EXPECT_DOUBLE_EQ(d.x4, s(erwartet[k + 1])) << k;
        EXPECT_NEAR(d.y1, s(200), 1e-9) << k;
    }

    // fewer than two crossings: the message and no undo step
    neu();
    linie(s(100), s(100), s(100), s(500));
    const std::int8_t vorher = aktuellerundoschritt;
    starten(wzMasskettenautomatik);
    dialoge.knopf(zd::Knopf::Ok);
    klicks({{50, 300}, {600, 300}, {300, 200}});
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0], QStringLiteral("Keine geeigneten Objekte im Messbereich!"));
    EXPECT_EQ(aktuellerundoschritt, vorher);
    EXPECT_EQ(anzahl(otBemassung), 0);
}

// After the first click the readouts and the coordinate panel show the cursor, as before it.
TEST_F(Messwerkzeuge, ReadoutsAndCoordinatePanelFollowTheSecondPoint)
{
    const zd::Wertesicherung sicherung(nullpunktx, nullpunkty, koordinatenin, groessenangaben);
    nullpunktx = nullpunkty = 0;
    koordinatenin = 1;
    groessenangaben = 1;
    auto *knopf = f->findChild<QToolButton *>(QStringLiteral("ToolButton83"));
    ASSERT_NE(knopf, nullptr);
    knopf->show();
    knopf->click();
    Koordinatenpanel *k = koordinatenpanel();
    ASSERT_TRUE(k && statusdienste().koordinatenpanelsichtbar());
    const auto zahl = [](const QString &text, const QString &vor) {
        const qsizetype i = text.indexOf(vor);
        return i < 0 ? qQNaN() : text.mid(i + vor.size()).section(QLatin1Char(' '), 0, 0).toDouble();
    };
    for (const std::uint16_t w : {wzStreckemessen}) {
        starten(w);
        klick({100, 300});
        ASSERT_EQ(eingabeschritt2, 1) << w;
        mausbewegungsperre = 0;
        QTest::mouseMove(flaeche(), {300, 300});
        QApplication::processEvents();
        // 300 px at zoom 0.5 and 1:100 are 15 m; the measured stretch is 200 px, 10 m.
        const QString t = f->statusanzeige()->text();
        EXPECT_NEAR(zahl(t, QStringLiteral("X: ")), 15, 1e-9) << w << " " << t.toStdString();
        EXPECT_NEAR(zahl(t, QStringLiteral("Y: ")), -15, 1e-9) << w << " " << t.toStdString();
        EXPECT_NEAR(zahl(t, QString::fromUtf8("Länge: ")), 10, 1e-9) << w << " " << t.toStdString();
        EXPECT_DOUBLE_EQ(k->x2eingabe->text().toDouble(), 15) << w;
        EXPECT_DOUBLE_EQ(k->y2eingabe->text().toDouble(), -15) << w;
        klick({300, 300}, Qt::RightButton);
    }
}

TEST_F(Messwerkzeuge, AreaMeasuringShowsArchitecturalSquareMetresAndCreatesNothing)
{
    massdarstellung = 4;
    starten(wzFlaechenbemassung);
    flaechenbemassung = 1;
    zeigen("Panel30", true);
    // 50 mm × 25 mm on paper at 1:100: 5 m × 2.5 m = 12.5 m²
    klicks({{100, 100}, {200, 150}});
    auto *flaeche = f->findChild<QLineEdit *>(QStringLiteral("Edit3"));
    ASSERT_TRUE(flaeche);
    EXPECT_EQ(flaeche->text(), QString::fromUtf8("12,50 m²"));
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(eingabeschritt1, 1);

    // plaster of 1.5 cm on a 4 m × 3 m room: 12 − 14 × 0.015 + 4 × 0.015² = 11.7909 m²
    massdarstellung = 3;
    auto *putz = f->findChild<QCheckBox *>(QStringLiteral("CheckBox26"));
    ASSERT_TRUE(putz);
    putz->setChecked(true);
    klicks({{100, 100}, {180, 160}});
    EXPECT_EQ(wohnflaechentext, QString::fromUtf8("11,791 m²"));
    EXPECT_EQ(flaeche->text(), wohnflaechentext);
    massdarstellung = 4;
    klicks({{100, 100}, {180, 160}});
    EXPECT_EQ(wohnflaechentext, QString::fromUtf8("11,79 m²"));
    putz->setChecked(false);

    // "Flächenbemaßung" places a label with a fifth click; it is on screen when the tool ends,
    // in the dimension colour, also where objects are drawn into the back buffer first.
    const zd::Wertesicherung puffer(schnellerrefresh);
    schnellerrefresh = 1;
    textfarbe3 = 0x008000; // green: unlike the crosshair and the XOR preview
    zeigen("Panel30", false);
    klicks({{100, 100}, {200, 150}});
    EXPECT_EQ(eingabeschritt5, 1);
    klick({300, 300});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(getobjekttyp(1), otText);
    double x = 0, y = 0;
    std::uint8_t n = 0;
    gettext(1, x, y, n);
    EXPECT_EQ(textzeilen[1], QString::fromUtf8("12,50 m²"));
    const QImage bild = f->zeichenflaeche()->leinwand().bild();
    int gruen = 0;
    for (int py = 250; py < 350; ++py)
        for (int px = 250; px < 450; ++px) {
            const QColor c = bild.pixelColor(px, py);
            gruen += c.green() > 90 && c.red() < 90 && c.blue() < 90;
        }
    EXPECT_GT(gruen, 10);
}

TEST_F(Messwerkzeuge, ManualTextPlacementWaitsForTheFifthClick)
{
    masstextautomatisch = 1;
    starten(wzStreckemessen);
    klicks({{100, 300}, {300, 300}, {200, 270}});
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(eingabeschritt5, 1);
    klick({250, 200});
    ASSERT_EQ(objektanzahl, 1);
    dimension(1);
    EXPECT_DOUBLE_EQ(bemassungspunkt5x, s(250));
    EXPECT_DOUBLE_EQ(bemassungspunkt5y, s(200));
    EXPECT_EQ(eingabeschritt1, 1);

    // a level mark placed by hand is created at the fifth click too
    neu();
    masstextautomatisch = 1;
    starten(wzHoehefertig);
    klicks({{100, 300}, {100, 200}, {150, 200}});
    EXPECT_EQ(eingabeschritt5, 1);
    klick({200, 150});
    ASSERT_EQ(anzahl(otBemassung), 1);
    EXPECT_EQ(dimension(objektanzahl).art, 12);

    // aborting in phase 5 of a chain keeps the members made before
    neu();
    masstextautomatisch = 1;
    starten(wzMasskette);
    masskettehorizontal = 0;
    klicks({{100, 300}, {200, 300}, {150, 280}, {160, 260}, {300, 300}});
    EXPECT_EQ(anzahl(otBemassung), 1);
    EXPECT_EQ(eingabeschritt5, 1);
    klick({500, 500}, Qt::RightButton);
    EXPECT_EQ(anzahl(otBemassung), 1);
}

TEST_F(Messwerkzeuge, AddingSumsThePickedDimensions)
{
    starten(wzStreckemessen);
    klicks({{100, 300}, {300, 300}, {200, 270}});
    klicks({{100, 500}, {200, 500}, {150, 470}});
    ASSERT_EQ(anzahl(otBemassung), 2);
    starten(wzMasseaddieren);
    auto *summe = f->findChild<QLineEdit *>(QStringLiteral("Masanzeige"));
    ASSERT_TRUE(summe);
    // 100 mm and 50 mm on paper at 1:100: 10 m + 5 m
    klick({200, 270});
    EXPECT_EQ(summe->text(), QStringLiteral("10"));
    klick({150, 470});
    EXPECT_EQ(summe->text(), QStringLiteral("15"));
    klick({500, 700}, Qt::RightButton);
    EXPECT_EQ(werkzeug, wzMasseaddieren);
}

TEST_F(Messwerkzeuge, CircleArcArrowAndAngleToolsCreateTheirKindsWithTheirPoints)
{
    struct Fall {
        const char *name;
        std::uint16_t code;
        std::vector<QPoint> klicks;
        std::uint8_t art;
        // expected points 1..4 in surface pixels
        double p[8];
    };
    const double w45 = 100 / std::sqrt(2.0);
    const Fall faelle[] = {
        {"diameter", wzDurchmesserbemassung, {{500, 400}, {400, 300}}, 5, {300, 300, 500, 300, 300, 400, 500, 400}},
        {"arc length", wzBogenlaenge, {{int(std::lround(400 + w45)), int(std::lround(400 - w45))}, {540, 400}}, 11,
         {500, 400, 540, 400, 400, 300, 400, 260}},
        {"length arrow", wzMasspfeillaenge, {{200, 500}, {250, 450}, {400, 450}}, 7,
         {100, 500, 300, 500, 250, 450, 410, 450}},
        {"radius arrow", wzMasspfeilradius, {{500, 400}, {550, 350}, {640, 350}}, 8,
         {400, 400, 500, 400, 550, 350, 630, 350}},
        {"diameter arrow", wzMasspfeildurchmesser, {{500, 400}, {550, 350}, {640, 350}}, 9,
         {300, 400, 500, 400, 550, 350, 630, 350}},
        {"angle with symbol", wzWinkelbemassung, {{300, 500}, {100, 300}, {200, 400}}, 10,
         {100, 500, 400, 500, 100, 200, 40, 0}},
        {"angle with arc", wzWinkelbogenbemassung, {{300, 500}, {100, 300}, {200, 400}}, 14,
         {100, 500, 400, 500, 100, 200, 200, 400}},
    };
    for (const Fall &c : faelle) {
        neu();
        undoschritt();
        if (c.code == wzBogenlaenge) {
            const std::int32_t k = bogenerzeugen(inzeichnung, 0, 0, s(400), s(400), s(100), s(100), 0, 90, 0, 0);
            seterzeugungsschritt(k, aktuellerundoschritt);
        } else if (c.code == wzDurchmesserbemassung || c.code == wzMasspfeilradius ||
                   c.code == wzMasspfeildurchmesser) {
            const std::int32_t k = bogenerzeugen(inzeichnung, 0, 0, s(400), s(400), s(100), s(100), 0, 360, 0, 0);
            seterzeugungsschritt(k, aktuellerundoschritt);
        } else if (c.code == wzMasspfeillaenge) {
            linie(s(100), s(500), s(300), s(500));
        } else {
            linie(s(100), s(500), s(400), s(500));
            linie(s(100), s(500), s(100), s(200));
        }
        starten(c.code);
        for (QPoint p : c.klicks)
            klick(p);
        ASSERT_EQ(anzahl(otBemassung), 1) << c.name;
        const Dimension d = dimension(objektanzahl);
        EXPECT_EQ(d.art, c.art) << c.name;
        const double ist[8] = {d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4};
        for (int i = 0; i < 8; ++i) {
            // kind 10 stores the symbol size as a length in point 4
            if (c.art == 10 && i == 6) {
                EXPECT_NEAR(ist[i], winkelsymbolgroesse, 1e-6) << c.name;
            } else if (!(c.art == 10 && i == 7)) {
                EXPECT_NEAR(ist[i], s(c.p[i]), 1e-6) << c.name << " point value " << i;
            }
        }
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
    }
}

TEST_F(Messwerkzeuge, OpeningHeightGivesTheValueAndTheHeightBelowTheLine)
{
    messenhoehenangabe = 1;
    starten(wzStreckemessen);
    dialoge.form([](QDialog &d) {
        auto *e = qobject_cast<TEingabefenster *>(&d);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Eingabe der Öffnungshöhe"));
        e->Edit1->setText(QStringLiteral("2,01"));
        e->Button1->click();
    });
    klicks({{100, 300}, {300, 300}, {200, 270}});
    messenhoehenangabe = 0;
    ASSERT_EQ(anzahl(otBemassung), 2);
    EXPECT_EQ(erzeugungsschritte[1], erzeugungsschritte[2]);
    getbemassungsstil(2);
    EXPECT_EQ(bemassungsstilpuffer.textposition, 2);
    getbemassungsstil(1);
    EXPECT_EQ(bemassungsstilpuffer.textposition, 0);
    objektinfoaktiv = 1;
    dimension(2);
    objektinfoaktiv = 0;
    EXPECT_EQ(masseingabetext, QStringLiteral("20,1"));
    EXPECT_EQ(masstextposition, 0);

    // cancelled: nothing
    dialoge.form([](QDialog &d) { static_cast<TEingabefenster &>(d).BitBtn2->click(); });
    messenhoehenangabe = 1;
    klicks({{100, 500}, {300, 500}, {200, 470}});
    messenhoehenangabe = 0;
    EXPECT_EQ(anzahl(otBemassung), 2);
}

TEST_F(Messwerkzeuge, APolygonAreaIsClosedByTheAbort)
{
    starten(wzFlaechenbemassung);
    flaechenbemassung = 0;
    zeigen("Panel30", true);
    // 100 × 50 px = 50 × 25 mm = 5 × 2.5 m at 1:100
    klicks({{100, 100}, {200, 100}, {200, 150}, {100, 150}});
    klick({500, 500}, Qt::RightButton);
    EXPECT_EQ(f->findChild<QLineEdit *>(QStringLiteral("Edit3"))->text(), QString::fromUtf8("12,5 m²"));
    EXPECT_EQ(objektanzahl, 0);
}

TEST_F(Messwerkzeuge, AddingByWindowSumsOnlyDimensionsThatCanBeAdded)
{
    starten(wzStreckemessen);
    klicks({{100, 300}, {300, 300}, {200, 270}});
    klicks({{100, 400}, {200, 400}, {150, 370}});
    starten(wzWinkelbemassung);
    linie(s(100), s(600), s(400), s(600));
    linie(s(100), s(600), s(100), s(450));
    klicks({{300, 600}, {100, 500}, {150, 550}});
    ASSERT_EQ(anzahl(otBemassung), 3);
    starten(wzMasseaddieren);
    // a window dragged on empty ground around all three
    QWidget *fl = flaeche();
    mausbewegungsperre = 0;
    anwendungaktiv = 1;
    QTest::mouseMove(fl, {50, 200});
    QTest::mousePress(fl, Qt::LeftButton, Qt::NoModifier, {50, 200});
    QTest::mouseMove(fl, {200, 400});
    QTest::mouseMove(fl, {450, 650});
    QTest::mouseRelease(fl, Qt::LeftButton, Qt::NoModifier, {450, 650});
    QApplication::processEvents();
    auto *summe = f->findChild<QLineEdit *>(QStringLiteral("Masanzeige"));
    ASSERT_TRUE(summe);
    // 10 m + 5 m; the angle is selected but adds nothing
    EXPECT_EQ(summe->text(), QStringLiteral("15"));
    EXPECT_EQ(eingabeschritt2, 1);
}

TEST_F(Messwerkzeuge, AxisParallelAutomaticChainKeepsTheFirstPointsHeight)
{
    for (double x : {100.0, 200.0, 300.0})
        linie(s(x), s(100), s(x), s(500));
    auto *achsen = f->findChild<QCheckBox *>(QStringLiteral("CheckBox27"));
    ASSERT_TRUE(achsen);
    achsen->setChecked(true);
    starten(wzMasskettenautomatik);
    klicks({{50, 300}, {350, 330}, {200, 250}});
    achsen->setChecked(false);
    ASSERT_EQ(anzahl(otBemassung), 2);
    for (std::int32_t p = objektanzahl - 1; p <= objektanzahl; ++p) {
        const Dimension d = dimension(p);
        EXPECT_DOUBLE_EQ(d.y3, s(300));
        EXPECT_DOUBLE_EQ(d.y4, s(300));
    }
}

TEST_F(Messwerkzeuge, SplitAutomaticChainProjectsTheSecondLegsCrossingsOntoTheFirst)
{
    for (double x : {100.0, 200.0, 700.0})
        linie(s(x), s(100), s(x), s(500));
    linie(s(500), s(150), s(500), s(250)); // crosses only the second leg
    linie(s(350), s(150), s(350), s(250)); // beside the second leg
    auto *splitt = f->findChild<QCheckBox *>(QStringLiteral("CheckBox28"));
    ASSERT_TRUE(splitt);
    splitt->setChecked(true);
    starten(317);
    // Measuring line (50,300)-(600,300); the third click at (400,200) bends it: the second leg
    // runs on the dimension line from above the measured end back to the click, and its
    // crossing at x = 500 is projected onto the first leg. The fourth click places the chain.
    klicks({{50, 300}, {600, 300}, {400, 200}});
    EXPECT_EQ(anzahl(otBemassung), 0) << "the bend takes an extra click";
    klicks({{300, 180}});
    splitt->setChecked(false);
    ASSERT_EQ(anzahl(otBemassung), 2);
    const double erwartet[3] = {100, 200, 500};
    for (int k = 0; k < 2; ++k) {
        const Dimension d = dimension(objektanzahl - 1 + k);
        EXPECT_NEAR(d.x3, s(erwartet[k]), 1e-9) << k;
        EXPECT_NEAR(d.x4, s(erwartet[k + 1]), 1e-9) << k;
        EXPECT_NEAR(d.y3, s(300), 1e-9) << k;
        EXPECT_NEAR(d.y4, s(300), 1e-9) << k;
        EXPECT_NEAR(d.y1, s(180), 1e-9) << k;
    }
}

TEST_F(Messwerkzeuge, AxisParallelAutomaticChainFollowsATurnedCoordinateSystem)
{
    drehwinkel = 30;
    for (double x : {200.0, 300.0, 450.0})
        linie(s(x), s(0), s(x), s(600));
    auto *achsen = f->findChild<QCheckBox *>(QStringLiteral("CheckBox27"));
    ASSERT_TRUE(achsen);
    achsen->setChecked(true);
    starten(317);
    // The cursor lies at 40 degrees from the first point: the measuring line turns to the
    // system's 30-degree axis and ends at the cursor's foot on it, short of x = 450.
    const double w40 = 40 * M_PI / 180;
    const QPoint zeiger(int(std::lround(50 + 400 * std::cos(w40))), int(std::lround(300 - 400 * std::sin(w40))));
    klicks({{50, 300}, zeiger, {100, 400}});
    achsen->setChecked(false);
    drehwinkel = 0;
    ASSERT_EQ(anzahl(otBemassung), 1);
    const Dimension d = dimension(objektanzahl);
    EXPECT_NEAR(d.x3, s(200), 1e-9);
    EXPECT_NEAR(d.x4, s(300), 1e-9);
    EXPECT_NEAR(std::atan2(d.y3 - d.y4, d.x4 - d.x3) * 180 / M_PI, 30, 1e-6);
    EXPECT_NEAR(std::atan2(s(300) - d.y3, d.x3 - s(50)) * 180 / M_PI, 30, 1e-6);
}

TEST(Masstexte, LengthAngleAndArcTexts)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    einheitenfaktor = 1;
    massstab = 1;
    einheit = 3;
    einheitenname = QStringLiteral("m");
    objektdezimalenglisch = objektzeichenradius = objektzeichenm = objektzeichentilde = 0;
    objektzeichendurchmesser = objektzeichendurchmesserd = objektmasseinheitanzeigen = objektgradzeichen = 0;
    struct Fall {
        double laenge;
        std::uint8_t format;
        const char *text;
    };
    for (const Fall &c : {Fall{1.25, 1, "1,2"}, Fall{1.35, 1, "1,4"}, Fall{1.5, 2, "1,5"}, Fall{1.23456, 4, "1,2346"},
                          Fall{2.5, 0, "2"}, Fall{3.5, 0, "4"}}) {
        messlinie2[0] = messlinie2[1] = messlinie2[3] = 0;
        messlinie2[2] = c.laenge;
        objektmassdarstellung = c.format;
        QString t;
        masszahltext(2, t);
        EXPECT_EQ(t, QString::fromLatin1(c.text)) << c.laenge;
    }
    objektmassdarstellung = 2;
    messlinie2[2] = 2.5;
    objektzeichenradius = objektzeichenm = 1;
    QString t;
    masszahltext(6, t);
    EXPECT_EQ(t, QStringLiteral("MR2,5"));
    objektzeichenradius = objektzeichenm = 0;
    objektmasseinheitanzeigen = 1;
    masszahltext(2, t);
    EXPECT_EQ(t, QStringLiteral("2,5 m"));
    // arc: a quarter circle of radius 1.5915... has length 2.5
    const double rr = 2.5 / (M_PI / 2);
    bogenmasstext(11, t, rr, 0, 0, 0, 0, -rr, 0, 0);
    EXPECT_EQ(t, QStringLiteral("2,5m"));
    objektmasseinheitanzeigen = 0;

    // 350° to 10°: the second direction is raised by 360
    const double a1 = 350 * M_PI / 180, a2 = 10 * M_PI / 180;
    winkelmasstext(10, t, 0, 0, std::cos(a1), -std::sin(a1), std::cos(a2), -std::sin(a2));
    EXPECT_EQ(t, QStringLiteral("20"));
    // swapped legs measure the rest of the circle
    winkelmasstext(10, t, 0, 0, std::cos(a2), -std::sin(a2), std::cos(a1), -std::sin(a1));
    EXPECT_EQ(t, QStringLiteral("340"));
}

TEST(Masstexte, AnEditedValueThatIsNoNumberCannotBeAdded)
{
    // edited dimension texts are kept, so the typed text is the value
    const zd::Wertesicherung bearbeitet(editiertevermassung);
    editiertevermassung = 1;
    aktivesplanteil = 1;
    zoomfaktor = 1;
    bildversatzx = bildversatzy = 0;
    masseingabetext = QStringLiteral("ca. fünf");
    undoschritt();
    const std::int32_t p = bemassungerzeugen(inzeichnung, 2, 0, 0, 0, 10, 0, 0, 0, 10, 0, 0, 0);
    masseingabetext.clear();
    ASSERT_GT(p, 0);
    double wert = 1;
    std::uint8_t gueltig = 1;
    masswertlesen(p, wert, gueltig);
    EXPECT_EQ(gueltig, 0);
    aktivesplanteil = 0;
}

} // namespace
