#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlformat.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugtabelle.h"
#include "render/renderzustand.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Aufruf {
    std::string was;
    double x, y;
    int gesperrt; // koordinateneingabegesperrt while the handler ran
};

// Metres at 1:100, zoom 1, no scroll, origin O = (30, 40) mm, reference point R = (70, 80) mm.
struct Eingabeprobe : ::testing::Test {
    std::vector<Aufruf> aufrufe;
    int panelinits = 0;
    std::unique_ptr<Koordinatenpanel> panel;

    void SetUp() override
    {
        oberflaechendienste().koordinatenpanelinit = [this] { ++panelinits; };
        for (int m = 0; m < kModulanzahl; ++m) {
            Werkzeugmodul &w = werkzeugmodul(static_cast<Modul>(m));
            const std::string p = w.praefix;
            for (int i = 0; i < 5; ++i) {
                w.klick[std::size_t(i)] = [this, p, i](QObject *, double x, double y) {
                    aufrufe.push_back({p + ":klick" + std::to_string(i + 1), x, y, koordinateneingabegesperrt});
                };
                w.bewegen[std::size_t(i)] = [this, p, i](QObject *, double x, double y) {
                    aufrufe.push_back({p + ":bewegen" + std::to_string(i + 1), x, y, koordinateneingabegesperrt});
                };
            }
        }
        einheitenfaktor = 0.001;
        massstab = 100;
        aktivesplanteil = 1;
        planteilmassstaebe[1] = 0;
        zoomfaktor = 1.0;
        bildversatzx = bildversatzy = 0;
        nullpunktx = 30;
        nullpunkty = 40;
        drehpunktx = 70;
        drehpunkty = 80;
        drehwinkel = 0;
        bearbeitungsmodus = 0;
        koordinateneingabegesperrt = 0;
        radiusx = radiusy = laenge = 0;
        punkt1x = punkt1y = punkt2x = punkt2y = punkt3x = punkt3y = punkt4x = punkt4y = 0;
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
        panel = std::make_unique<Koordinatenpanel>();
        for (QCheckBox *b : {panel->CheckBox1, panel->CheckBox4, panel->CheckBox6})
            b->setChecked(false);
    }
    void TearDown() override
    {
        panel.reset();
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        planteilmassstaebe[1] = 0;
        drehwinkel = 0;
        ersterschritt();
    }

    void phase(int n)
    {
        eingabeschritt1 = n == 1;
        eingabeschritt2 = n == 2;
        eingabeschritt3 = n == 3;
        eingabeschritt4 = n == 4;
        eingabeschritt5 = n == 5;
    }
    std::string namen() const
    {
        std::string s;
        for (const Aufruf &a : aufrufe) {
            if (!s.empty())
                s.push_back(' ');
            s.append(a.was);
        }
        return s.empty() ? "-" : s;
    }
};

TEST_F(Eingabeprobe, FieldValueEvaluatesAndLimitsWithEitherSeparator)
{
    struct Fall {
        const char *text;
        double unten, oben, wert;
    };
    const Fall faelle[] = {
        {"-", -10, 10, 0},   {"", -10, 10, 0},   {"0", -10, 10, 0},     {"2,5*2", -10, 10, 5},
        {"2.5*2", -10, 10, 5}, {"1/4", -10, 10, 0.25}, {"abc", -10, 10, 0}, {"99999", -1000, 1000, 1000},
        {"-7*3", -10, 10, -10}, {"-", 1, 10, 0}};
    for (QChar trenner : {QLatin1Char('.'), QLatin1Char(',')}) {
        zd::systemdezimaltrennzeichenfestlegen(trenner);
        for (const Fall &f : faelle)
            EXPECT_DOUBLE_EQ(eingabefeldwerttext(QString::fromLatin1(f.text), f.unten, f.oben), f.wert)
                << f.text << " with " << trenner.toLatin1();
    }
}

TEST_F(Eingabeprobe, FieldValueLeavesTheFieldAlone)
{
    QLineEdit feld(QStringLiteral("3*4"));
    EXPECT_DOUBLE_EQ(eingabefeldwert(&feld, -100, 100), 12);
    EXPECT_EQ(feld.text(), QStringLiteral("3*4"));
}

TEST_F(Eingabeprobe, PointConversionInUserAxes)
{
    struct Fall {
        const char *x, *y;
        bool relativ, polar;
        float winkel;
        double ebenenmassstab;
        double px, py;
    };
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    const Fall faelle[] = {
        {"1", "2", false, false, 0, 0, 30 + 10, 40 - 20},
        {"1", "2", true, false, 0, 0, 70 + 10, 80 - 20},
        {"5", "90", true, true, 0, 0, 70, 80 - 50},
        {"5", "0", false, true, 0, 0, 30 + 50, 40},
        {"1", "0", false, false, 30, 0, 30 + 10 * c30, 40 - 10 * s30},
        {"0", "1", false, false, 90, 0, 30 - 10, 40},          // the y axis turned to the left
        {"1", "90", false, true, 30, 0, 30 - 10 * s30, 40 - 10 * c30}, // polar angle from the turned x axis
        {"1", "2", false, false, 0, 50, 30 + 20, 40 - 40},     // the layer's own scale wins
        {"x", "2", false, false, 0, 0, 30, 40 - 20},           // unreadable counts 0
    };
    for (const Fall &f : faelle) {
        drehwinkel = f.winkel;
        planteilmassstaebe[1] = f.ebenenmassstab;
        double x = 0, y = 0;
        eingabepunktberechnen(QString::fromLatin1(f.x), QString::fromLatin1(f.y), f.relativ, f.polar, x, y);
        EXPECT_NEAR(x, f.px, 1e-9) << f.x << "/" << f.y << " θ=" << f.winkel;
        EXPECT_NEAR(y, f.py, 1e-9) << f.x << "/" << f.y << " θ=" << f.winkel;
    }
}

TEST_F(Eingabeprobe, OkInPhaseOneReplaysOneFlaggedClickAtTheTypedPoint)
{
    werkzeug = wzLinie;
    phase(1);
    zoomfaktor = 0.5;
    bildversatzx = 4;
    bildversatzy = -6;
    panel->x1eingabe->setText(QStringLiteral("1"));
    panel->y1eingabe->setText(QStringLiteral("2,5"));
    koordinatenuebernehmen(nullptr);
    // O + (10, -25) mm = (40, 15); pixels ((40 - 4) / 0.5, (15 + 6) / 0.5)
    EXPECT_DOUBLE_EQ(punkt1x, 72);
    EXPECT_DOUBLE_EQ(punkt1y, 42);
    EXPECT_DOUBLE_EQ(drehpunktx * zoomfaktor, 40);
    EXPECT_DOUBLE_EQ(drehpunkty * zoomfaktor, 15);
    ASSERT_EQ(namen(), "linien:klick1");
    EXPECT_EQ(aufrufe[0].x, 72);
    EXPECT_EQ(aufrufe[0].y, 42);
    EXPECT_EQ(aufrufe[0].gesperrt, 1);
    EXPECT_EQ(koordinateneingabegesperrt, 0);
    EXPECT_EQ(panelinits, 1);
    EXPECT_EQ(panel->y1eingabe->text(), QStringLiteral("2.5")); // validated before the conversion
}

TEST_F(Eingabeprobe, OkLimitsTypedCoordinatesToThePlane)
{
    werkzeug = wzLinie;
    phase(1);
    panel->x1eingabe->setText(QStringLiteral("99999"));
    panel->y1eingabe->setText(QStringLiteral("0"));
    koordinatenuebernehmen(nullptr);
    EXPECT_EQ(panel->x1eingabe->text(), QStringLiteral("1000"));
    EXPECT_DOUBLE_EQ(punkt1x, 30 + 10000);
}

TEST_F(Eingabeprobe, CircleRadiusOnOkAndInThePreview)
{
    werkzeug = wzKreis;
    phase(2);
    zoomfaktor = 0.5;
    punkt1x = 100;
    punkt1y = 60;
    panel->x2eingabe->setText(QStringLiteral("2"));
    panel->y2eingabe->hide();
    koordinatenpaneleingabe(panel->x2eingabe);
    ASSERT_EQ(namen(), "linien:bewegen2");
    EXPECT_EQ(aufrufe[0].x, 140);
    EXPECT_EQ(aufrufe[0].y, 60);
    EXPECT_EQ(aufrufe[0].gesperrt, 0);

    aufrufe.clear();
    laenge = 7; // what a preview at the mouse left behind
    koordinatenuebernehmen(nullptr);
    EXPECT_DOUBLE_EQ(radiusx, 40);
    EXPECT_DOUBLE_EQ(radiusy, 40);
    EXPECT_DOUBLE_EQ(laenge, 40);
    EXPECT_DOUBLE_EQ(punkt1x, 100); // the centre stays
    ASSERT_EQ(namen(), "linien:klick2");
    EXPECT_EQ(aufrufe[0].gesperrt, 1);
}

TEST_F(Eingabeprobe, ArcAnglesAreLimitedAndTheEndFollowsTheStart)
{
    werkzeug = wzKreisbogen;
    struct Fall {
        int phase;
        const char *w1, *w2;
        float start, ende;
        const char *handler;
    };
    const Fall faelle[] = {
        {3, "200", "30", 200, 390, "linien:klick3"},
        {3, "400", "360", 360, 360, "linien:klick3"},
        {4, "-400", "10", -360, 10, "linien:klick4"},
        {4, "10", "-400", 10, 0, "linien:klick4"}, // -360 lies below the start: one turn on
    };
    for (const Fall &f : faelle) {
        aufrufe.clear();
        phase(f.phase);
        panel->x3eingabe->setText(QString::fromLatin1(f.w1));
        panel->y3eingabe->setText(QString::fromLatin1(f.w2));
        koordinatenuebernehmen(nullptr);
        EXPECT_FLOAT_EQ(startwinkel, f.start) << f.w1;
        EXPECT_FLOAT_EQ(endwinkel, f.ende) << f.w2;
        EXPECT_EQ(namen(), f.handler);
    }
}

TEST_F(Eingabeprobe, ArcStartPointGoesToTheThirdClick)
{
    werkzeug = wzKreisbogen;
    phase(3);
    punkt1x = 100;
    punkt1y = 100;
    radiusx = radiusy = 20;
    panel->x3eingabe->setText(QStringLiteral("90"));
    panel->y3eingabe->setText(QStringLiteral("180"));
    koordinatenuebernehmen(nullptr);
    ASSERT_EQ(namen(), "linien:klick3");
    EXPECT_EQ(aufrufe[0].x, 100);
    EXPECT_EQ(aufrufe[0].y, 80); // 90 degrees is up on the screen
}

TEST_F(Eingabeprobe, RingSegmentFourthPointWithScrollOffset)
{
    werkzeug = wzRingsegment;
    phase(4);
    bildversatzx = 10;
    bildversatzy = 20;
    panel->x3eingabe->setText(QStringLiteral("1"));
    panel->y3eingabe->setText(QStringLiteral("1"));
    koordinatenpaneleingabe(panel->x3eingabe);
    koordinatenuebernehmen(nullptr);
    EXPECT_EQ(namen(), "flaechen:bewegen4 flaechen:klick4");
    EXPECT_DOUBLE_EQ(punkt4x, 40 - 10);
    EXPECT_DOUBLE_EQ(punkt4y, 30 - 20);
}

TEST_F(Eingabeprobe, RectangleInATurnedSystemTakesTheSidesAsTyped)
{
    werkzeug = wzRechteck;
    phase(2);
    drehwinkel = 90;
    punkt1x = 100;
    punkt1y = 100;
    panel->CheckBox4->setChecked(true);
    panel->x2eingabe->setText(QStringLiteral("2"));
    panel->y2eingabe->setText(QStringLiteral("1"));
    koordinatenuebernehmen(nullptr);
    // first side 20 px up the screen (the turned x axis), the second 10 px to the right of it
    EXPECT_NEAR(punkt3x, 100, 1e-9);
    EXPECT_NEAR(punkt3y, 80, 1e-9);
    EXPECT_NEAR(punkt2x, 110, 1e-9);
    EXPECT_NEAR(punkt2y, 80, 1e-9);
    EXPECT_EQ(namen(), "linien:klick2");
}

TEST_F(Eingabeprobe, CodesWithoutEntryReplayNothingButSetThePanelUp)
{
    struct Fall {
        int code, phase;
        const char *erwartet;
    };
    const Fall faelle[] = {
        {wzFarbewaehlen, 1, "-"},
        {wzLinie, 5, "-"},
        {wzWinkel, 2, "-"},   // converted (see below) but no engine takes its second click
        {wzPfeil, 2, "-"},
        {wzRingsegment, 3, "flaechen:klick3"},
        {wzFlaechenkreisbogenuhrzeigersinn, 3, "flaechen:klick3"},
    };
    for (const Fall &f : faelle) {
        aufrufe.clear();
        panelinits = 0;
        werkzeug = static_cast<std::uint16_t>(f.code);
        phase(f.phase);
        koordinatenuebernehmen(nullptr);
        EXPECT_EQ(namen(), f.erwartet) << f.code;
        EXPECT_EQ(panelinits, 1) << f.code;
    }
}

TEST_F(Eingabeprobe, Code209TakesBothFieldsOfRowTwo)
{
    werkzeug = wzWinkel;
    phase(2);
    panel->x2eingabe->setText(QStringLiteral("1"));
    panel->y2eingabe->setText(QStringLiteral("2"));
    koordinatenuebernehmen(nullptr);
    EXPECT_DOUBLE_EQ(punkt2x, 30 + 10);
    EXPECT_DOUBLE_EQ(punkt2y, 40 - 20);
}

TEST_F(Eingabeprobe, PreviewStopsAtAnEmptyField)
{
    werkzeug = wzLinie;
    phase(1);
    panel->x1eingabe->setText(QStringLiteral("1"));
    panel->y1eingabe->clear();
    koordinatenpaneleingabe(panel->x1eingabe);
    EXPECT_EQ(namen(), "-");
    panel->y1eingabe->setText(QStringLiteral("abc"));
    koordinatenpaneleingabe(panel->y1eingabe);
    ASSERT_EQ(namen(), "linien:bewegen1");
    EXPECT_EQ(aufrufe[0].x, 40);
    EXPECT_EQ(aufrufe[0].y, 40);
    EXPECT_EQ(panel->y1eingabe->text(), QStringLiteral("abc")); // no validation while typing
}

struct Livewertprobe : Eingabeprobe {
    void SetUp() override
    {
        Eingabeprobe::SetUp();
        einheitenname = QStringLiteral("m");
        einheit = 0;
        objektdezimalenglisch = 0;
    }
};

TEST_F(Livewertprobe, RowOneShowsWhatWouldBeTypedToReachTheCursor)
{
    struct Fall {
        const char *name;
        bool relativ, polar;
        float winkel;
        double rx, ry;        // the previous point
        double px, py;        // the cursor
        const char *x, *y;
    };
    const Fall faelle[] = {
        {"absolute", false, false, 0, 0, 0, 80, 60, "5.000", "-2.000"},
        {"relative from the origin", true, false, 0, 30, 40, 80, 60, "5.000", "-2.000"},
        {"relative from a point left of it", true, false, 0, 70, 60, 80, 60, "1.000", "0.000"},
        {"polar straight above the origin", false, true, 0, 0, 0, 30, -60, "10.000", "90.000"},
        {"turned by 90", false, false, 90, 0, 0, 130, 40, "0.000", "-10.000"},
        {"polar, turned by 90, straight above the origin", false, true, 90, 0, 0, 30, -60, "10.000", "0.000"},
    };
    werkzeug = wzLinie;
    phase(1);
    for (const Fall &f : faelle) {
        panel->CheckBox1->setChecked(f.relativ);
        panel->CheckBox3->setChecked(f.polar);
        drehwinkel = f.winkel;
        drehpunktx = f.rx;
        drehpunkty = f.ry;
        punkt1x = f.px;
        punkt1y = f.py;
        koordinatenpanelwerte();
        EXPECT_EQ(panel->x1eingabe->text(), QString::fromLatin1(f.x)) << f.name;
        EXPECT_EQ(panel->y1eingabe->text(), QString::fromLatin1(f.y)) << f.name;
    }
}

TEST_F(Livewertprobe, DecimalsFollowTheUnit)
{
    werkzeug = wzLinie;
    phase(1);
    punkt1x = 80;
    punkt1y = 40;
    const struct {
        const char *name;
        const char *x;
    } faelle[] = {{"mm", "5.0"}, {"cm", "5.00"}, {"in", "5.00"}, {"m", "5.000"}};
    for (const auto &f : faelle) {
        einheitenname = QString::fromLatin1(f.name);
        koordinatenpanelwerte();
        EXPECT_EQ(panel->x1eingabe->text(), QString::fromLatin1(f.x)) << f.name;
    }
}

TEST_F(Livewertprobe, ArcAnglesFillOneFieldAPhase)
{
    werkzeug = wzKreisbogen;
    panel->y3eingabe->setText(QStringLiteral("7"));
    phase(3);
    startwinkel = 45;
    koordinatenpanelwerte();
    EXPECT_EQ(panel->x3eingabe->text(), QStringLiteral("45.000"));
    EXPECT_EQ(panel->y3eingabe->text(), QStringLiteral("7"));
    phase(4);
    startwinkel = 10;
    endwinkel = 400;
    koordinatenpanelwerte();
    EXPECT_EQ(panel->x3eingabe->text(), QStringLiteral("45.000"));
    EXPECT_EQ(panel->y3eingabe->text(), QStringLiteral("40.000"));
}

TEST_F(Livewertprobe, CircleRadiusInTheDisplayUnit)
{
    werkzeug = wzKreis;
    phase(2);
    zoomfaktor = 0.5;
    laenge = 40; // pixels
    koordinatenpanelwerte();
    EXPECT_EQ(panel->x2eingabe->text(), QStringLiteral("2.000"));
    werkzeug = wzKonzentrisch; // its laenge is a drawing length
    laenge = 10;
    koordinatenpanelwerte();
    EXPECT_EQ(panel->x2eingabe->text(), QStringLiteral("1.000"));
}

// Read off the panel and confirmed, the values give the cursor position again.
TEST_F(Livewertprobe, ValuesConfirmedGiveTheCursorPositionBack)
{
    const struct {
        bool relativ, polar;
        float winkel;
    } faelle[] = {{false, false, 0}, {true, false, 30}, {false, true, 30}, {true, true, -45}};
    werkzeug = wzLinie;
    zoomfaktor = 0.25;
    bildversatzx = 12;
    bildversatzy = -8;
    for (const auto &f : faelle) {
        phase(1);
        panel->CheckBox1->setChecked(f.relativ);
        panel->CheckBox3->setChecked(f.polar);
        drehwinkel = f.winkel;
        drehpunktx = 120;
        drehpunkty = 200;
        punkt1x = 413;
        punkt1y = 157;
        koordinatenpanelwerte();
        koordinatenuebernehmen(nullptr);
        // 3 decimals of metres at 1:100 are 0.01 mm, 0.04 pixels at this zoom
        EXPECT_NEAR(punkt1x, 413, 0.05) << f.relativ << f.polar << f.winkel;
        EXPECT_NEAR(punkt1y, 157, 0.05) << f.relativ << f.polar << f.winkel;
    }
}

} // namespace
