#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/undo.h"
#include "core/zahlformat.h"
#include "files/einstellungsdatei.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/registrierung.h"
#include "platform/testdialoge.h"
#include "render/statusanzeige.h"
#include "tools/linienwerkzeuge.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/zeichenhilfen.h"

#include <QScopeGuard>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Puts a row of the dispatch table back as it was when the test replaced a handler of it.
struct Zeilensicherung {
    Modul m;
    Werkzeugmodul alt;
    explicit Zeilensicherung(Modul modul) : m(modul), alt(werkzeugmodul(modul)) {}
    ~Zeilensicherung() { werkzeugmodul(m) = alt; }
};

// The panel in the real main window: metres at 1:100, zoom 0.5, scroll (10, -6), origin (30, 40).
struct Panelprobe : zdtest::Fensterprobe {
    Koordinatenpanel *k = nullptr;

    void SetUp() override
    {
        Fensterprobe::SetUp();
        fensteroeffnen({900, 700}, false);
        if (HasFatalFailure())
            return;
        k = koordinatenpanel();
        ASSERT_NE(k, nullptr);
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
        fangaktiv = 0;
        einheitenfaktor = 0.001;
        massstab = 100;
        planteilmassstaebe[aktivesplanteil] = 0;
        zoomfaktor = 0.5;
        bildversatzx = 10;
        bildversatzy = -6;
        nullpunktx = 30;
        nullpunkty = 40;
        drehwinkel = 0;
        erzeugenals = 2;
    }
    void TearDown() override
    {
        f.reset();
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        drehwinkel = 0;
        planteilmassstaebe[aktivesplanteil] = 0;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    void f2() { f->findChild<QAction *>(QStringLiteral("Tastatureingabanaus1"))->trigger(); }
    void werkzeugstarten(int code)
    {
        werkzeug = static_cast<std::uint16_t>(code);
        f->startparameter();
        if (!k->isVisible())
            f2();
    }
    // Types a row and confirms it with OK.
    void zeile(QLineEdit *x, const char *xt, QLineEdit *y, const char *yt)
    {
        x->setText(QString::fromLatin1(xt));
        if (y)
            y->setText(QString::fromLatin1(yt));
        k->Button2->click();
    }
    std::vector<std::int32_t> linien() const
    {
        std::vector<std::int32_t> v;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otLinie)
                v.push_back(p);
        return v;
    }
};

TEST_F(Panelprobe, F2ShowsAndHidesThePanelWithItsButton)
{
    QToolButton *knopf = f->findChild<QToolButton *>(QStringLiteral("ToolButton83"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_FALSE(k->isVisible());
    f2();
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(knopf->isChecked());
    koordinateneingabeaktiv = 1;
    f2();
    EXPECT_FALSE(k->isVisible());
    EXPECT_FALSE(knopf->isChecked());
    EXPECT_EQ(koordinateneingabeaktiv, 0);
}

TEST_F(Panelprobe, LineDrawnByTypedValuesLandsAtTheConvertedPoints)
{
    werkzeugstarten(wzLinie);
    k->CheckBox1->setChecked(false);
    k->CheckBox4->setChecked(true);
    const std::int32_t vorher = objektanzahl;
    zeile(k->x1eingabe, "1", k->y1eingabe, "2");   // O + (10, -20) mm
    zeile(k->x2eingabe, "3", k->y2eingabe, "-1");  // then (+30, +10) mm
    const auto l = linien();
    ASSERT_EQ(objektanzahl, vorher + 1);
    ASSERT_FALSE(l.empty());
    double x1, y1, x2, y2;
    getlinie(l.back(), x1, y1, x2, y2);
    EXPECT_NEAR(x1, 40, 1e-9);
    EXPECT_NEAR(y1, 20, 1e-9);
    EXPECT_NEAR(x2, 70, 1e-9);
    EXPECT_NEAR(y2, 30, 1e-9);
    EXPECT_TRUE(eingabeschritt1); // the tool waits for its next line
}

TEST_F(Panelprobe, RectangleDrawnByTypedValuesSpansTheTypedCorners)
{
    werkzeugstarten(wzRechteck);
    k->CheckBox1->setChecked(false);
    k->CheckBox4->setChecked(false);
    zeile(k->x1eingabe, "1", k->y1eingabe, "2");  // (40, 20)
    zeile(k->x2eingabe, "5", k->y2eingabe, "1");  // (80, 30)
    const auto l = linien();
    ASSERT_EQ(l.size(), 4u);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (std::int32_t p : l) {
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        xmin = std::min({xmin, x1, x2});
        xmax = std::max({xmax, x1, x2});
        ymin = std::min({ymin, y1, y2});
        ymax = std::max({ymax, y1, y2});
    }
    EXPECT_NEAR(xmin, 40, 1e-9);
    EXPECT_NEAR(xmax, 80, 1e-9);
    EXPECT_NEAR(ymin, 20, 1e-9);
    EXPECT_NEAR(ymax, 30, 1e-9);
}

TEST_F(Panelprobe, CircleGetsTheTypedRadiusNotThePreviewsOne)
{
    werkzeugstarten(wzKreis);
    k->CheckBox1->setChecked(false);
    zeile(k->x1eingabe, "1", k->y1eingabe, "2"); // centre (40, 20)
    // a mouse move leaves another radius behind before the radius is typed
    werkzeugbewegen(2, nullptr, 300, 300);
    zeile(k->x2eingabe, "0,5", nullptr, nullptr); // 5 mm
    std::int32_t bogen = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otBogen)
            bogen = p;
    ASSERT_NE(bogen, 0);
    double mx, my, rx, ry;
    float s, e, d;
    getbogen(bogen, mx, my, rx, ry, s, e, d);
    EXPECT_NEAR(mx, 40, 1e-9);
    EXPECT_NEAR(my, 20, 1e-9);
    EXPECT_NEAR(rx, 5, 1e-9);
    EXPECT_NEAR(ry, 5, 1e-9);
}

TEST_F(Panelprobe, ConcentricCircleGetsTheTypedRadiusOnBothAxes)
{
    undoschritt();
    const std::int32_t kreis = bogenerzeugen(inzeichnung, 0, 0, 100, 100, 10, 10, 0, 360, 0, 0);
    seterzeugungsschritt(kreis, aktuellerundoschritt);
    werkzeugstarten(wzKonzentrisch);
    // the circle picked at its right edge, stored (110, 100)
    werkzeugbewegen(1, nullptr, 200, 212);
    werkzeugklick(1, nullptr, 200, 212);
    ASSERT_EQ(objektposition, kreis);
    werkzeugbewegen(2, nullptr, 300, 300);
    zeile(k->x2eingabe, "0,5", nullptr, nullptr); // 5 mm
    ASSERT_EQ(objektanzahl, kreis + 1);
    double mx, my, rx, ry;
    float s, e, d;
    getbogen(objektanzahl, mx, my, rx, ry, s, e, d);
    EXPECT_NEAR(mx, 100, 1e-9);
    EXPECT_NEAR(my, 100, 1e-9);
    EXPECT_NEAR(rx, 5, 1e-9);
    EXPECT_NEAR(ry, 5, 1e-9);
}

TEST_F(Panelprobe, TypedRadiiAreExactWithTheGridOn)
{
    rastersichtbar = 1;
    rasterabstand = yrasterabstand = 10;
    const auto aus = qScopeGuard([] { rastersichtbar = 0; });
    for (const char *radius : {"0,24", "0,075"}) {
        werkzeugstarten(wzKreis);
        k->CheckBox1->setChecked(false);
        zeile(k->x1eingabe, "1", k->y1eingabe, "2"); // centre (40, 20), on the grid
        werkzeugbewegen(2, nullptr, 300, 300);
        zeile(k->x2eingabe, radius, nullptr, nullptr);
        double mx = 0, my = 0, rx = 0, ry = 0;
        float s, e, d;
        getbogen(objektanzahl, mx, my, rx, ry, s, e, d);
        ASSERT_EQ(getobjekttyp(objektanzahl), otBogen) << radius;
        EXPECT_NEAR(mx, 40, 1e-9) << radius;
        EXPECT_NEAR(rx, QString::fromLatin1(radius).replace(',', '.').toDouble() * 10, 1e-9) << radius;
    }
}

TEST_F(Panelprobe, SetUpFollowsToolAndPhase)
{
    struct Fall {
        int code, phase;
        const char *zeile1, *zeile2;
        const char *x1label, *x2label;
        bool zeile2sichtbar, zeile3sichtbar, y2sichtbar;
        int okx;
        bool oksichtbar, okfrei;
        const char *freigegeben; // the enabled fields among x1 y1 x2 y2 x3 y3
    };
    const Fall faelle[] = {
        {1, 1, "1.) Startpunkt", "2.) Endpunkt", "dx: ", "dx: ", true, false, true, 332, true, true, "x1 y1"},
        {2, 2, "1.) Mittelpunkt", "2.) Radius", "dx: ", "r:", true, false, false, 332, true, true, "x2 y2"},
        {5, 3, "1.) Mittelpunkt", "2.) Radius", "dx: ", "r:", true, true, false, 496, true, true, "x3"},
        {5, 4, "1.) Mittelpunkt", "2.) Radius", "dx: ", "r:", true, true, false, 496, true, true, "y3"},
        {100, 1, "Selektieren", "2.) Radius", "dx: ", "dx: ", false, false, true, 168, false, true, "x1 y1"},
        {10, 3, "1.) Startpunkt", "2.) Endpunkt", "dx: ", "dx: ", true, true, true, 496, true, false, "x3 y3"}, // hidden behind the note
        {209, 2, "1.) Linie wählen", "Länge bestimmen", "dx: ", "L: ", true, false, false, 332, true, true, "x2 y2"},
        {130, 1, "Funktion ausführen", "Länge bestimmen", "dx: ", "dx: ", false, false, false, 168, false, true, "x1 y1"},
    };
    f2();
    for (const Fall &c : faelle) {
        werkzeug = static_cast<std::uint16_t>(c.code);
        eingabeschritt1 = c.phase == 1;
        eingabeschritt2 = c.phase == 2;
        eingabeschritt3 = c.phase == 3;
        eingabeschritt4 = c.phase == 4;
        eingabeschritt5 = 0;
        koordinatenpanelinit();
        const std::string n = std::to_string(c.code) + "/" + std::to_string(c.phase);
        EXPECT_TRUE(k->isVisible()) << n;
        EXPECT_EQ(k->GroupBox1->title(), QString::fromUtf8(c.zeile1)) << n;
        EXPECT_EQ(k->GroupBox2->title(), QString::fromUtf8(c.zeile2)) << n;
        EXPECT_EQ(k->Label17->text(), QString::fromUtf8(c.x1label)) << n;
        EXPECT_EQ(k->Label19->text(), QString::fromUtf8(c.x2label)) << n;
        EXPECT_EQ(!k->GroupBox2->isHidden(), c.zeile2sichtbar) << n;
        EXPECT_EQ(!k->GroupBox3->isHidden(), c.zeile3sichtbar) << n;
        EXPECT_EQ(!k->y2eingabe->isHidden(), c.y2sichtbar) << n;
        EXPECT_EQ(k->Button2->x(), c.okx) << n;
        EXPECT_EQ(!k->Button2->isHidden(), c.oksichtbar) << n;
        EXPECT_EQ(k->Button2->isEnabled(), c.okfrei) << n;
        std::string frei;
        const std::pair<const char *, QLineEdit *> felder[] = {{"x1", k->x1eingabe}, {"y1", k->y1eingabe},
                                                               {"x2", k->x2eingabe}, {"y2", k->y2eingabe},
                                                               {"x3", k->x3eingabe}, {"y3", k->y3eingabe}};
        for (const auto &[name, feld] : felder)
            if (feld->isEnabled()) {
                if (!frei.empty())
                    frei.push_back(' ');
                frei.append(name);
            }
        EXPECT_EQ(frei, c.freigegeben) << n;
    }
}

TEST_F(Panelprobe, BoxesLabelTheirRow)
{
    werkzeugstarten(wzLinie);
    const struct {
        bool relativ, polar;
        const char *x, *y;
    } faelle[] = {{false, false, "x:", "y:"}, {true, false, "dx: ", "dy: "}, {false, true, "D:", "Phi:"}, {true, true, "d:", "phi:"}};
    for (const auto &c : faelle) {
        k->CheckBox1->setChecked(c.relativ);
        k->CheckBox3->setChecked(c.polar);
        koordinatenboxgeklickt(k->CheckBox3);
        EXPECT_EQ(k->Label17->text(), QString::fromLatin1(c.x));
        EXPECT_EQ(k->Label18->text(), QString::fromLatin1(c.y));
    }
}

TEST_F(Panelprobe, OkReplaysOnceForEveryEnterPathAndQ)
{
    werkzeugstarten(wzLinie);
    int klicks = 0;
    Zeilensicherung sicherung(Modul::linien);
    werkzeugmodul(Modul::linien).klick[0] = [&](QObject *, double, double) { ++klicks; };
    k->x1eingabe->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(k->x1eingabe->hasFocus());
    QTest::keyClick(k->x1eingabe, Qt::Key_Return);
    EXPECT_EQ(klicks, 1);
    QApplication::processEvents();
    QTest::keyClick(k->x1eingabe, 'Q');
    EXPECT_EQ(klicks, 2);
}

// Ctrl+A selects the drawing from the surface, the text of a field in a field, and nothing from
// the panel's buttons or the panel itself, where Tab leads after a row: typing the next row
// there must not select everything for the Enter that follows to move.
TEST_F(Panelprobe, CtrlAOnThePanelSelectsNoObject)
{
    undoschritt();
    seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, 10, 10, 20, 20, 0), aktuellerundoschritt);
    werkzeugstarten(wzLinie);
    k->x1eingabe->setText(QStringLiteral("12"));
    const struct {
        const char *was;
        QWidget *w;
    } faelle[] = {{"field", k->x1eingabe}, {"OK", k->Button2}, {"cancel", k->BitBtn2}, {"panel", k}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.was);
        c.w->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(c.w->hasFocus());
        QTest::keyClick(c.w, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(werkzeug, wzLinie);
        EXPECT_EQ(auswahlvorhanden, 0);
        if (c.w == k->x1eingabe) {
            EXPECT_EQ(k->x1eingabe->selectedText(), QStringLiteral("12"));
        }
    }
    QWidget *flaeche = f->findChild<QWidget *>(QStringLiteral("Zeichenflaeche"));
    flaeche->setFocus();
    QApplication::processEvents();
    QTest::keyClick(flaeche, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(werkzeug, wzPfeil);
}

TEST_F(Panelprobe, OkShowsItsHelpTopicOnlyInHelpMode)
{
    werkzeugstarten(wzLinie);
    int klicks = 0;
    Zeilensicherung sicherung(Modul::linien);
    werkzeugmodul(Modul::linien).klick[0] = [&](QObject *, double, double) { ++klicks; };
    k->Button2->click();
    EXPECT_EQ(klicks, 1);
    EXPECT_NE(f->letzteshilfethema(), 1001);
    QToolButton *hilfe = nullptr;
    for (QToolButton *b : f->findChildren<QToolButton *>())
        if (b->isCheckable() && b != f->findChild<QToolButton *>(QStringLiteral("ToolButton83")) && !b->isChecked()) {
            b->setChecked(true);
            if (f->kontexthilfeaktiv()) {
                hilfe = b;
                break;
            }
            b->setChecked(false);
        }
    ASSERT_NE(hilfe, nullptr);
    k->Button2->click();
    EXPECT_EQ(f->letzteshilfethema(), 1001);
    EXPECT_EQ(klicks, 1);
}

TEST_F(Panelprobe, CancelAbortsTheFamilyAndReleasesTheSurface)
{
    const struct {
        int code;
        Modul modul; // whose abort runs; none for the arrow's selection code 100
        bool abbruch;
    } faelle[] = {{1, Modul::linien, true}, {200, Modul::konstruktion, true}, {701, Modul::wand, false},
                  {400, Modul::verlauf, true}, {100, Modul::pfeil, false}};
    f2();
    for (const auto &c : faelle) {
        int abbrueche = 0;
        Zeilensicherung sicherung(c.modul);
        werkzeugmodul(c.modul).abbruch = [&] { ++abbrueche; };
        werkzeug = static_cast<std::uint16_t>(c.code);
        eingabeschritt1 = 0;
        eingabeschritt2 = 1;
        eingabesperre2 = eingabesperre5 = 1;
        koordinatenpanelinit();
        ASSERT_EQ(koordinateneingabeaktiv, 1) << c.code;
        k->BitBtn2->click();
        EXPECT_EQ(abbrueche, c.abbruch ? 1 : 0) << c.code;
        EXPECT_EQ(eingabesperre2 + eingabesperre5, 0) << c.code;
        EXPECT_EQ(koordinateneingabeaktiv, 0) << c.code;
    }
}

TEST_F(Panelprobe, LiveValuesLeaveARowBeingTypedIn)
{
    werkzeugstarten(wzLinie);
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    koordinatenpanelinit();
    k->x2eingabe->setText(QStringLiteral("12"));
    k->y2eingabe->setText(QStringLiteral("3"));
    k->x2eingabe->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(k->x2eingabe->hasFocus());
    punkt2x = 200;
    punkt2y = 100;
    statusanzeigeaktualisieren();
    EXPECT_EQ(k->x2eingabe->text(), QStringLiteral("12"));
    EXPECT_EQ(k->y2eingabe->text(), QStringLiteral("3"));
    f->setdummyfocus();
    QApplication::processEvents();
    statusanzeigeaktualisieren();
    EXPECT_NE(k->x2eingabe->text(), QStringLiteral("12"));
}

TEST_F(Panelprobe, TypingPreviewsThroughTheMoveHandler)
{
    werkzeugstarten(wzLinie);
    k->CheckBox1->setChecked(false);
    std::vector<std::pair<double, double>> bewegt;
    Zeilensicherung sicherung(Modul::linien);
    werkzeugmodul(Modul::linien).bewegen[0] = [&](QObject *, double x, double y) { bewegt.push_back({x, y}); };
    k->y1eingabe->setText(QStringLiteral("2"));
    EXPECT_TRUE(bewegt.empty()); // a write without the focus previews nothing
    k->x1eingabe->setFocus();
    QApplication::processEvents();
    k->x1eingabe->selectAll();
    QTest::keyClicks(k->x1eingabe, QStringLiteral("1"));
    ASSERT_EQ(bewegt.size(), 1u);
    // (40, 20) mm at zoom 0.5 and scroll (10, -6)
    EXPECT_EQ(bewegt[0].first, 60);
    EXPECT_EQ(bewegt[0].second, 52);
}

TEST_F(Panelprobe, CircleThroughThreeTypedPoints)
{
    werkzeugstarten(wzKreisdreipunkte);
    for (QCheckBox *b : {k->CheckBox1, k->CheckBox4, k->CheckBox6})
        b->setChecked(false);
    zeile(k->x1eingabe, "2", k->y1eingabe, "0");
    zeile(k->x2eingabe, "0", k->y2eingabe, "2");
    zeile(k->x3eingabe, "-2", k->y3eingabe, "0");
    std::int32_t bogen = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otBogen)
            bogen = p;
    ASSERT_NE(bogen, 0);
    double mx, my, rx, ry;
    float s, e, d;
    getbogen(bogen, mx, my, rx, ry, s, e, d);
    EXPECT_NEAR(mx, 30, 1e-6);
    EXPECT_NEAR(my, 40, 1e-6);
    EXPECT_NEAR(rx, 20, 1e-6);
}

TEST_F(Panelprobe, LineInATurnedSystemOnALayerWithItsOwnScale)
{
    planteilmassstaebe[aktivesplanteil] = 50; // 1 m is 20 mm on paper
    drehwinkel = 90;                          // the x axis points up the screen
    werkzeugstarten(wzLinie);
    k->CheckBox1->setChecked(false);
    k->CheckBox4->setChecked(true);
    zeile(k->x1eingabe, "1", k->y1eingabe, "0");
    zeile(k->x2eingabe, "0", k->y2eingabe, "1");
    planteilmassstaebe[aktivesplanteil] = 0;
    const auto l = linien();
    ASSERT_FALSE(l.empty());
    double x1, y1, x2, y2;
    getlinie(l.back(), x1, y1, x2, y2);
    EXPECT_NEAR(x1, 30, 1e-9);
    EXPECT_NEAR(y1, 40 - 20, 1e-9);
    EXPECT_NEAR(x2, 30 - 20, 1e-9); // the y axis points left
    EXPECT_NEAR(y2, 40 - 20, 1e-9);
}

} // namespace

namespace {

// The grid snaps the replayed mouse position; the status line still shows what was typed.
TEST_F(Panelprobe, StatusLineAfterTypedPointsShowsTheTypedFigure)
{
    rastersichtbar = 1;
    rasterabstand = yrasterabstand = 10;
    const std::uint8_t kin = koordinatenin, gr = groessenangaben;
    koordinatenin = 1;
    groessenangaben = 1;
    const auto aus = qScopeGuard([kin, gr] {
        rastersichtbar = 0;
        koordinatenin = kin;
        groessenangaben = gr;
    });
    werkzeugstarten(wzLinie);
    k->CheckBox1->setChecked(false);
    k->CheckBox4->setChecked(true);
    werkzeugbewegen(1, nullptr, 307, 303);
    zeile(k->x1eingabe, "1.23", k->y1eingabe, "2.07");
    EXPECT_EQ(koordinatetextx, QStringLiteral("X: 1.230 m"));
    EXPECT_EQ(koordinatetexty, QStringLiteral("Y: 2.070 m"));
    zeile(k->x2eingabe, "3.31", k->y2eingabe, "-1.13");
    EXPECT_EQ(koordinatetextx, QStringLiteral("X: 4.540 m"));
    EXPECT_EQ(koordinatetexty, QStringLiteral("Y: 0.940 m"));
    EXPECT_TRUE(groessentext1.contains(QStringLiteral("3.498"))) << groessentext1.toStdString();
    EXPECT_TRUE(groessentext2.contains(QStringLiteral("341.151"))) << groessentext2.toStdString();
}

} // namespace
