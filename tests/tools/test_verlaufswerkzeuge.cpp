#include "tools/werkzeugfenster.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "tools/flaechenwerkzeuge.h"
#include "tools/verlaufswerkzeuge.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <vector>

namespace {

struct Verlaufswerkzeuge : Werkzeugfenster {
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        verlaufneu();
    }
    void verlaufneu()
    {
        neu();
        verlaufsrichtung = 0;
        farbkreisgegenuhrzeigersinn = 0;
        verlaufstransparenzstufe = 0;
        verlaeufehintergrund = 0;
        verlaufeckenfeld = 6;
    }
};


// The stored kind byte: the kind, + 50 for HLS, + 100 more with the counter-clockwise circle.
int art(std::int32_t p)
{
    std::uint8_t a = 0, o1 = 0, o2 = 0;
    getverlaufsart(p, a, o1, o2);
    return a + (o1 == 1 ? 50 : 0) + (o1 == 1 && o2 == 1 ? 100 : 0);
}

void nah(QPointF ist, QPointF soll, const char *fall)
{
    EXPECT_NEAR(ist.x(), soll.x(), 1e-6) << fall;
    EXPECT_NEAR(ist.y(), soll.y(), 1e-6) << fall;
}

TEST_F(Verlaufswerkzeuge, EveryCodeBuildsItsOutlineAndKind)
{
    struct Fall {
        const char *name;
        std::uint16_t code;
        std::vector<QPoint> klicks;
        bool rechtsnachkette; // the chain ends with a right click before the last click
        int art;
        int punkte;
    };
    const Fall faelle[] = {
        {"linear", 400, {{100, 100}, {200, 100}, {150, 150}}, false, 1, 5},
        {"rectangular", 401, {{100, 100}, {300, 200}, {150, 130}, {250, 170}}, false, 2, 8},
        {"circular", 404, {{300, 300}, {310, 300}}, false, 5, 37},
        {"radial", 405, {{300, 300}, {340, 300}, {310, 300}, {320, 300}}, false, 6, 72},
        {"six corners", 406, {{300, 300}, {340, 300}}, false, 3, 8},
        {"polygon and centre", 402, {{100, 100}, {200, 100}, {200, 200}, {150, 130}}, true, 3, 4},
        {"spline and centre", 403, {{100, 100}, {200, 100}, {200, 200}, {150, 130}}, true, 4, 4},
    };
    for (const Fall &c : faelle) {
        verlaufneu();
        starten(c.code);
        const std::int8_t schritt = aktuellerundoschritt;
        for (std::size_t i = 0; i < c.klicks.size(); ++i) {
            if (c.rechtsnachkette && i + 1 == c.klicks.size())
                rechts(c.klicks[i - 1]);
            klick(c.klicks[i]);
        }
        ASSERT_EQ(objektanzahl, 1) << c.name;
        EXPECT_EQ(getobjekttyp(1), otVerlauf) << c.name;
        EXPECT_EQ(art(1), c.art) << c.name;
        EXPECT_EQ(int(umriss(1).size()), c.punkte) << c.name;
        EXPECT_EQ(aktuellerundoschritt, schritt + 1) << c.name;
        EXPECT_EQ(erzeugungsschritte[1], aktuellerundoschritt) << c.name;
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
        EXPECT_EQ(punktanzahl, 0) << c.name;
    }
}

TEST_F(Verlaufswerkzeuge, OutlinesFollowThePoints)
{
    // Circle of radius 10: point 1 below the centre, point 10 to the right, point 37 the centre.
    starten(wzKreisverlauf);
    klicks({{300, 300}, {310, 300}});
    std::vector<QPointF> v = umriss(1);
    ASSERT_EQ(v.size(), 37u);
    nah(v[0], {300, 310}, "point 1");
    nah(v[9], {310, 300}, "point 10");
    nah(v[36], {300, 300}, "point 37");

    // Linear: the parallelogram between the edge and the parallel through the third point.
    verlaufneu();
    starten(wzLinearverlauf);
    klicks({{100, 100}, {200, 100}, {150, 150}});
    v = umriss(1);
    ASSERT_EQ(v.size(), 5u);
    nah(v[2], {200, 150}, "third corner");
    nah(v[3], {100, 150}, "fourth corner");

    // Six corners: the start point, the corners with the last on the start point, the centre.
    verlaufneu();
    starten(wzVieleckverlauf);
    klicks({{300, 300}, {340, 300}});
    v = umriss(1);
    ASSERT_EQ(v.size(), 8u);
    nah(v[0], {340, 300}, "start");
    nah(v[6], {340, 300}, "last corner");
    nah(v[7], {300, 300}, "centre");

    // Two polygons: the right click that ends the second chain adds the cursor point.
    verlaufneu();
    starten(wzZweipolygonverlauf);
    klicks({{100, 100}, {200, 100}, {200, 200}});
    rechts({200, 200});
    EXPECT_EQ(eingabeschritt3, 1);
    klicks({{130, 120}, {170, 120}});
    rechts({170, 170});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(art(1), 7);
    v = umriss(1);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(getpolygonteilung(1), 3);
    nah(v[5], {170, 170}, "the cursor ends the second chain");
}

TEST_F(Verlaufswerkzeuge, ColourModelTransparencyAndBackground)
{
    struct Fall {
        std::uint8_t richtung, kreis;
        int art;
    };
    for (const Fall c : {Fall{1, 1, 153}, Fall{1, 0, 53}, Fall{0, 1, 3}}) {
        verlaufneu();
        verlaufsrichtung = c.richtung;
        farbkreisgegenuhrzeigersinn = c.kreis;
        starten(wzVieleckverlauf);
        klicks({{300, 300}, {340, 300}});
        ASSERT_EQ(objektanzahl, 1);
        EXPECT_EQ(art(1), c.art) << int(c.richtung) << int(c.kreis);
    }
    struct Stufe {
        int stufe;
        std::uint8_t byte;
    };
    for (const Stufe s : {Stufe{0, 0}, Stufe{1, 243}, Stufe{2, 230}, Stufe{20, 1}}) {
        verlaufneu();
        verlaufstransparenzstufe = s.stufe;
        starten(wzKreisverlauf);
        klicks({{300, 300}, {310, 300}});
        EXPECT_EQ(gettransparenz(1), s.byte) << s.stufe;
    }
    // In the background the new area is object 1.
    verlaufneu();
    undoschritt();
    for (int i = 0; i < 3; ++i) {
        linieerzeugen(0, 0, 10, 10 * i, 50, 10 * i, 0);
        seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
        setloeschschritt(objektanzahl, 0);
    }
    verlaeufehintergrund = 1;
    starten(wzKreisverlauf);
    klicks({{300, 300}, {310, 300}});
    ASSERT_EQ(objektanzahl, 4);
    EXPECT_EQ(getobjekttyp(1), otVerlauf);
    EXPECT_EQ(getobjekttyp(4), otLinie);
}

TEST_F(Verlaufswerkzeuge, TheGradientPanelSetsTheValues)
{
    f->findChild<QToolButton *>(QStringLiteral("Toolbutton164"))->click();
    f->werkzeugknopf(QStringLiteral("ToolButton13"))->click();
    EXPECT_EQ(werkzeug, wzVieleckverlauf);
    EXPECT_TRUE(f->findChild<QRadioButton *>(QStringLiteral("RadioButtonRGB"))->isChecked());
    f->findChild<QRadioButton *>(QStringLiteral("RadioButtonHLS"))->click();
    EXPECT_EQ(verlaufsrichtung, 1);
    auto *t = f->findChild<QSlider *>(QStringLiteral("TrackBar3"));
    t->setValue(4);
    EXPECT_EQ(t->toolTip(), QStringLiteral("Transparenz 20%"));
    // "Ecken:" is held to at least 1.
    auto *e = f->findChild<QLineEdit *>(QStringLiteral("FSpinEdit19"));
    e->setText(QStringLiteral("0"));
    klicks({{300, 300}, {340, 300}});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(umriss(1).size(), 3u);
    EXPECT_EQ(art(1), 53);
    EXPECT_EQ(gettransparenz(1), 205);
}

} // namespace
