#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/koordinatenpanelanbindung.h"
#include "app/transformpanele.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/transformzustand.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "core/zahlformat.h"
#include "edit/bereich.h"
#include "files/einstellungsgruppen.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/koordinateneingabe.h"
#include "layers/ebenen.h"
#include "render/fspin.h"
#include "render/ansichtzustand.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Strecke {
    double x1, y1, x2, y2;
    bool gewaehlt;
};

// The transform panels in the real main window: zoom 1, no scroll, the drawing unit is the
// millimetre on paper (factor 1, scale 1), so field values are drawing coordinates.
struct Transformprobe : zdtest::Fensterprobe {
    Transformpanele *t = nullptr;

    void SetUp() override
    {
        fensteroeffnen({1400, 800}, false);
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
        t = &transformpanele();
        ASSERT_NE(t->Drehpanel, nullptr);
        knopf("Toolbutton158")->click(); // the edit palette, so its fields can take the focus
        zoomfaktor = 1;
        bildversatzx = bildversatzy = 0;
        einheitenfaktor = 1;
        massstab = 1;
        planteilmassstaebe[aktivesplanteil] = 0;
        drehwinkel = 0;
        nullpunktx = nullpunkty = 0;
        auswahlvorhanden = 0;
        kopierenaktiv = 0;
        verschiebenaktiv = 0;
        planteilverschieben = 0;
        drehbezug = skalierbezug = 0;
        werkzeug = wzPfeil;
        ersterschritt();
    }
    void TearDown() override
    {
        f.reset();
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        drehwinkel = 0;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    QToolButton *knopf(const char *name)
    {
        auto *b = f->findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QAction *menue(const char *titel)
    {
        for (QAction *a : f->menuBar()->actions())
            if (a->text() == QString::fromUtf8(titel))
                return a;
        return nullptr;
    }
    // A selected line in drawing coordinates, in an undo step of its own; the extents follow.
    void linie(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
        bereichberechnen();
    }
    // Takes the present entries out of the drawing, so the next case starts from its own line.
    void leeren()
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (lebt(p))
                setmarkiert(p, 0), seterzeugungsschritt(p, 0);
        auswahlvorhanden = 0;
    }
    // The present lines in list order (an undo snapshot moves records to new positions).
    std::vector<Strecke> linien() const
    {
        std::vector<Strecke> v;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otLinie && lebt(p)) {
                Strecke s{};
                getlinie(p, s.x1, s.y1, s.x2, s.y2);
                s.gewaehlt = getmarkiert(p) == 1;
                v.push_back(s);
            }
        return v;
    }
    bool panelmodus() const
    {
        return !f->findChild<QWidget *>(QStringLiteral("Toolbutton161"))->isEnabled();
    }
    void tippen(TFSpinEdit *feld, const char *text)
    {
        feld->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(feld->hasFocus());
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(text));
    }
};

void erwartestrecke(const Strecke &s, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(s.x1, x1, 1e-9);
    EXPECT_NEAR(s.y1, y1, 1e-9);
    EXPECT_NEAR(s.x2, x2, 1e-9);
    EXPECT_NEAR(s.y2, y2, 1e-9);
}

TEST_F(Transformprobe, EachButtonOpensItsPanelInPanelModeAndCancelChangesNothing)
{
    linie(10, 50, 110, 50);
    const std::int8_t schritt = aktuellerundoschritt;
    struct Fall {
        const char *knopf;
        int code;
        QWidget *Transformpanele::*panel;
        QToolButton *Transformpanele::*abbrechen;
    } faelle[] = {
        {"Toolbutton77", wzDrehen, &Transformpanele::Drehpanel, &Transformpanele::SpeedButton24},
        {"Toolbutton36", wzVerschieben, &Transformpanele::Verschiebenpanel, &Transformpanele::SpeedButton26},
        {"Toolbutton72", wzSkalieren, &Transformpanele::Skalierenpanel, &Transformpanele::SpeedButton28},
        {"Toolbutton146", wzSpiegeln, &Transformpanele::Spiegelnpanel, &Transformpanele::SpeedButton30},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        knopf(fall.knopf)->click();
        EXPECT_EQ(werkzeug, fall.code);
        EXPECT_TRUE(panelsichtbar(t->*fall.panel));
        EXPECT_TRUE(panelmodus());
        EXPECT_FALSE(f->findChild<QWidget *>(QStringLiteral("ComboBox5"))->isEnabled());
        EXPECT_FALSE(menue("&Datei")->isEnabled());
        EXPECT_TRUE(menue("&Hilfe")->isEnabled());
        EXPECT_TRUE(knopf("Toolbutton158")->isEnabled());
        (t->*fall.abbrechen)->click();
        EXPECT_FALSE(panelsichtbar(t->*fall.panel));
        EXPECT_EQ(werkzeug, wzPfeil);
        EXPECT_TRUE(knopf("Toolbutton9")->isChecked());
        EXPECT_FALSE(panelmodus());
        EXPECT_TRUE(menue("&Datei")->isEnabled());
    }
    EXPECT_EQ(aktuellerundoschritt, schritt);
    ASSERT_EQ(linien().size(), 1u);
    erwartestrecke(linien()[0], 10, 50, 110, 50);
}

TEST_F(Transformprobe, LeavingAnyFieldOfTheSharedExitGivesTheDeleteKeyBackAndChecksTheAngle)
{
    QAction *loeschen = f->aktion(QStringLiteral("MarkiertenBereich1"));
    ASSERT_NE(loeschen, nullptr);
    for (const char *n : {"FSpinEdit4", "FSpinEdit16", "FSpinEdit17", "FSpinEdit19", "FSpinEdit20", "FSpinEdit21"}) {
        SCOPED_TRACE(n);
        auto *feld = f->findChild<TFSpinEdit *>(QString::fromLatin1(n));
        ASSERT_NE(feld, nullptr);
        f->shortcutsaus();
        t->FSpinEdit11->setText(QStringLiteral("400"));
        QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(feld, &raus);
        EXPECT_EQ(loeschen->shortcut(), QKeySequence(Qt::Key_Delete));
        EXPECT_FLOAT_EQ(t->FSpinEdit11->GetValue(), 360.0f);
    }
}

TEST_F(Transformprobe, AnotherTransformButtonClosesTheOpenPanelAndOpensItsOwn)
{
    linie(10, 50, 110, 50);
    knopf("Toolbutton77")->click();
    t->FSpinEdit11->setValue(30);
    EXPECT_FLOAT_EQ(transformwinkel, -30);
    knopf("Toolbutton72")->click();
    EXPECT_FALSE(panelsichtbar(t->Drehpanel));
    EXPECT_TRUE(panelsichtbar(t->Skalierenpanel));
    EXPECT_EQ(werkzeug, wzSkalieren);
    EXPECT_TRUE(knopf("Toolbutton72")->isChecked());
    EXPECT_TRUE(panelmodus());
    t->SpeedButton28->click();
    EXPECT_FALSE(panelmodus());
}

TEST_F(Transformprobe, RotateTurnsTheSelectionAboutTheChosenPointAndLeavesPanelMode)
{
    struct Fall {
        int X, Y;       // click into the picker
        double angle;   // typed into the angle field
        double x1, y1, x2, y2;
    } faelle[] = {
        {14, 14, 90, 60, 100, 60, 0},   // centre (60, 50); counter-clockwise on the screen
        {2, 2, 90, 10, 50, 10, -50},    // top-left corner of the extents (10, 50)
        {30, 5, -90, -50, 10, -50, 110}, // the zero point; clockwise
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.X);
        linie(10, 50, 110, 50);
        const std::int8_t schritt = aktuellerundoschritt;
        knopf("Toolbutton77")->click();
        Image15MouseDown(fall.X, fall.Y);
        t->FSpinEdit11->setValue(float(fall.angle));
        EXPECT_EQ(t->TrackBar4->value(), int(fall.angle));
        t->SpeedButton23->click();
        EXPECT_EQ(aktuellerundoschritt, schritt + 1);
        const std::vector<Strecke> l = linien();
        ASSERT_EQ(l.size(), 1u);
        erwartestrecke(l[0], fall.x1, fall.y1, fall.x2, fall.y2);
        EXPECT_DOUBLE_EQ(letzterdrehwinkel, fall.angle);
        EXPECT_EQ(werkzeug, wzPfeil);
        EXPECT_FALSE(panelsichtbar(t->Drehpanel));
        EXPECT_FALSE(panelmodus());
        leeren();
    }
}

TEST_F(Transformprobe, PreviewShowsWhileTheTransformIsPendingAndCancelErasesIt)
{
    linie(100, 100, 300, 100);
    f->Figurzeichnen();
    zd::Leinwand &c = f->zeichenflaeche()->leinwand();
    const QImage vorher = c.bild().copy();
    struct Fall {
        const char *knopf;
        std::function<void()> setzen;
        QToolButton *Transformpanele::*abbrechen;
    } faelle[] = {
        {"Toolbutton77", [this] { t->FSpinEdit11->setValue(45); }, &Transformpanele::SpeedButton24},
        {"Toolbutton36", [this] { t->FSpinEdit13->setValue(30); }, &Transformpanele::SpeedButton26},
        {"Toolbutton72", [this] { letzteskalierungb = letzteskalierungh = 50; t->SpeedButton94->click(); },
         &Transformpanele::SpeedButton28},
        {"Toolbutton146", [] { Image17MouseDown(14, 2); }, &Transformpanele::SpeedButton30},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        knopf(fall.knopf)->click();
        EXPECT_EQ(c.bild(), vorher); // opened: nothing drawn yet
        fall.setzen();
        EXPECT_NE(c.bild(), vorher);
        (t->*fall.abbrechen)->click();
        EXPECT_EQ(c.bild(), vorher);
    }
    erwartestrecke(linien()[0], 100, 100, 300, 100);
}

TEST_F(Transformprobe, AFullTurnIsNoChangeAndMakesNoUndoStep)
{
    linie(10, 50, 110, 50);
    const std::int8_t schritt = aktuellerundoschritt;
    knopf("Toolbutton77")->click();
    t->CheckBox12->setChecked(true); // even with a copy asked for
    t->FSpinEdit11->setValue(-360);
    EXPECT_FLOAT_EQ(transformwinkel, 360);
    t->SpeedButton23->click();
    t->CheckBox12->setChecked(false);
    EXPECT_EQ(aktuellerundoschritt, schritt);
    ASSERT_EQ(linien().size(), 1u);
    erwartestrecke(linien()[0], 10, 50, 110, 50);
    EXPECT_FALSE(panelmodus());
}

TEST_F(Transformprobe, PercentModeTakesTheSlopeAndOffersItsPresets)
{
    linie(10, 50, 110, 50);
    knopf("Toolbutton77")->click();
    Label40Click();
    EXPECT_EQ(t->Label40->text(), QStringLiteral("% "));
    EXPECT_EQ(t->TrackBar4->maximum(), 200);
    EXPECT_TRUE(t->voreinstellungen[3]->isHidden());
    EXPECT_TRUE(t->voreinstellungen[5]->isHidden());
    EXPECT_EQ(t->voreinstellungen[7]->text(), QStringLiteral("100"));
    t->voreinstellungen[7]->click(); // 100 %: 45 degrees
    EXPECT_NEAR(transformwinkel, -45, 1e-5);
    t->voreinstellungen[1]->click(); // -100 %
    EXPECT_NEAR(transformwinkel, 45, 1e-5);
    Label40Click();
    EXPECT_EQ(t->Label40->text(), QStringLiteral("° "));
    EXPECT_EQ(t->voreinstellungen[7]->text(), QStringLiteral("90"));
    EXPECT_FALSE(t->voreinstellungen[3]->isHidden());
    t->SpeedButton24->click();
}

TEST_F(Transformprobe, RepeatPutsTheLastValuesIntoTheFields)
{
    linie(10, 50, 110, 50);
    knopf("Toolbutton36")->click();
    t->FSpinEdit12->setValue(5);
    t->FSpinEdit13->setValue(-2);
    t->SpeedButton25->click();
    EXPECT_DOUBLE_EQ(letzteverschiebungx, 5);
    EXPECT_DOUBLE_EQ(letzteverschiebungy, -2);
    knopf("Toolbutton36")->click();
    EXPECT_FLOAT_EQ(t->FSpinEdit12->GetValue(), 0);
    t->SpeedButton73->click();
    EXPECT_FLOAT_EQ(t->FSpinEdit12->GetValue(), 5);
    EXPECT_FLOAT_EQ(t->FSpinEdit13->GetValue(), -2);
    EXPECT_DOUBLE_EQ(verschiebungx, 5);
    EXPECT_DOUBLE_EQ(verschiebungy, 2); // the user's y points up
    t->SpeedButton26->click();

    letzterdrehwinkel = 33;
    knopf("Toolbutton77")->click();
    t->SpeedButton93->click();
    EXPECT_FLOAT_EQ(t->FSpinEdit11->GetValue(), 33);
    EXPECT_FLOAT_EQ(transformwinkel, -33);
    t->SpeedButton24->click();

    // the scale fields take the values although they have no focus
    letzteskalierungb = 150;
    letzteskalierungh = 50;
    knopf("Toolbutton72")->click();
    t->SpeedButton94->click();
    EXPECT_DOUBLE_EQ(skalierfaktorx, 1.5);
    EXPECT_DOUBLE_EQ(skalierfaktory, 0.5);
    t->SpeedButton28->click();
}

TEST_F(Transformprobe, MoveFollowsTheTurnedAxesAndCopiesOnRequest)
{
    linie(10, 50, 110, 50);
    drehwinkel = 90;
    knopf("Toolbutton36")->click();
    t->FSpinEdit12->setValue(1);
    t->FSpinEdit13->setValue(0);
    t->CheckBox13->setChecked(true);
    const std::int8_t schritt = aktuellerundoschritt;
    t->SpeedButton25->click();
    t->CheckBox13->setChecked(false);
    EXPECT_DOUBLE_EQ(verschiebungx, 1); // the entered offsets are put back
    std::vector<Strecke> l = linien();
    ASSERT_EQ(l.size(), 2u);
    // the original stays, the copy moved up on the screen and is the selection
    int kopien = 0;
    for (const Strecke &s : l) {
        if (s.gewaehlt) {
            ++kopien;
            erwartestrecke(s, 10, 49, 110, 49);
        } else {
            erwartestrecke(s, 10, 50, 110, 50);
        }
    }
    EXPECT_EQ(kopien, 1);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    f->Undo1Click();
    l = linien();
    ASSERT_EQ(l.size(), 1u);
    erwartestrecke(l[0], 10, 50, 110, 50);
}

TEST_F(Transformprobe, MoveByNothingRecordsZerosWithoutAnUndoStep)
{
    linie(10, 50, 110, 50);
    letzteverschiebungx = letzteverschiebungy = 7;
    const std::int8_t schritt = aktuellerundoschritt;
    knopf("Toolbutton36")->click();
    t->SpeedButton25->click();
    EXPECT_EQ(letzteverschiebungx, 0);
    EXPECT_EQ(letzteverschiebungy, 0);
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_FALSE(panelmodus());
}

TEST_F(Transformprobe, TypedMoveIsValidatedOnExecute)
{
    linie(10, 50, 110, 50);
    knopf("Toolbutton36")->click();
    tippen(t->FSpinEdit12, "2*3");
    EXPECT_EQ(verschiebungx, 0); // an expression is no number until the field is validated
    t->SpeedButton25->click();
    EXPECT_DOUBLE_EQ(letzteverschiebungx, 6);
    ASSERT_EQ(linien().size(), 1u);
    erwartestrecke(linien()[0], 16, 50, 116, 50);
}

TEST_F(Transformprobe, ScaleDoublesAboutTheFixedPointWithProportions)
{
    linie(10, 50, 110, 70);
    knopf("Toolbutton72")->click();
    Image16MouseDown(2, 2); // top-left corner (10, 50)
    t->SpeedButton31->setChecked(true);
    tippen(t->FSpinEdit14, "200");
    EXPECT_FLOAT_EQ(t->FSpinEdit15->GetValue(), 200);
    EXPECT_DOUBLE_EQ(skalierfaktory, 2);
    t->SpeedButton27->click();
    t->SpeedButton31->setChecked(false);
    ASSERT_EQ(linien().size(), 1u);
    erwartestrecke(linien()[0], 10, 50, 210, 90);
    EXPECT_DOUBLE_EQ(letzteskalierungb, 200);
    EXPECT_DOUBLE_EQ(letzteskalierungh, 200);
    EXPECT_FALSE(panelmodus());
}

TEST_F(Transformprobe, AbsoluteScaleDividesByTheSelectionSize)
{
    // 4 m wide at 1:100 in metres
    einheitenfaktor = 0.001;
    massstab = 100;
    einheitenname = QStringLiteral("m");
    linie(0, 0, 40, 20);
    knopf("Toolbutton72")->click();
    t->RadioButton4->click();
    EXPECT_FLOAT_EQ(t->FSpinEdit14->GetValue(), 4);
    EXPECT_EQ(t->Label46->text(), QStringLiteral("m"));
    tippen(t->FSpinEdit14, "2");
    EXPECT_DOUBLE_EQ(skalierfaktorx, 0.5);
    t->SpeedButton28->click();
    t->RadioButton3->click();

    // a vertical line has no width: the x factor stays 1 whichever field is edited
    leeren();
    linie(5, 0, 5, 30);
    knopf("Toolbutton72")->click();
    t->RadioButton4->click();
    tippen(t->FSpinEdit14, "3");
    EXPECT_DOUBLE_EQ(skalierfaktorx, 1.0);
    tippen(t->FSpinEdit15, "6");
    EXPECT_DOUBLE_EQ(skalierfaktorx, 1.0);
    EXPECT_DOUBLE_EQ(skalierfaktory, 2.0);
    t->SpeedButton28->click();
    t->RadioButton3->click();
}

TEST_F(Transformprobe, MirrorWithoutAxisChangesNothingAndWithCopyKeepsTheOriginals)
{
    linie(10, 50, 110, 70);
    const std::int8_t schritt = aktuellerundoschritt;
    knopf("Toolbutton146")->click();
    Image17MouseDown(1, 1); // a corner: no axis
    EXPECT_FALSE(spiegelachse[1] != 0 || spiegelachse[3] != 0);
    t->SpeedButton29->click();
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_FALSE(panelmodus());
    ASSERT_EQ(linien().size(), 1u);

    knopf("Toolbutton146")->click();
    Image17MouseDown(14, 14); // vertical through the centre, x = 60
    t->CheckBox8->setChecked(true);
    t->SpeedButton29->click();
    t->CheckBox8->setChecked(false);
    std::vector<Strecke> l = linien();
    ASSERT_EQ(l.size(), 2u);
    for (const Strecke &s : l)
        if (s.gewaehlt)
            erwartestrecke(s, 110, 50, 10, 70);
        else
            erwartestrecke(s, 10, 50, 110, 70);
    f->Undo1Click();
    l = linien();
    ASSERT_EQ(l.size(), 1u);
    erwartestrecke(l[0], 10, 50, 110, 70);
}

TEST_F(Transformprobe, BackgroundBoxAndColourActOnTheSelectedPolygons)
{
    punktanzahl = 3;
    const double ecken[3][2] = {{10, 10}, {50, 10}, {30, 40}};
    for (int i = 0; i < 3; ++i)
        punktex[i + 1] = ecken[i][0], punktey[i + 1] = ecken[i][1];
    undoschritt();
    const std::int32_t p = polygonerzeugen(inzeichnung, 0, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    bereichberechnen();
    EXPECT_FALSE(panelsichtbar(t->CheckBox24)) << "the box belongs to hatched polygons";
    polygonpool[poolindizes[p]].linienstil = -1;
    polygonpool[poolindizes[p]].schraffur = QStringLiteral("ANSI31");
    bereichberechnen(); // the selection shows the box undecided and the colour panel without colour
    ASSERT_TRUE(panelsichtbar(t->CheckBox24));
    EXPECT_EQ(t->CheckBox24->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(t->hfpanel2->text(), QStringLiteral("X"));
    auto polygon = [] {
        for (std::int32_t q = objektanzahl; q >= 1; --q)
            if (getobjekttyp(q) == otPolygon && lebt(q))
                return polygonpool[poolindizes[q]];
        return polygonpool[0];
    };
    t->CheckBox24->click();
    EXPECT_EQ(t->CheckBox24->checkState(), Qt::Checked);
    EXPECT_EQ(polygon().hintergrund, 1);
    t->CheckBox24->click(); // no undecided state any more
    EXPECT_EQ(t->CheckBox24->checkState(), Qt::Unchecked);
    EXPECT_EQ(polygon().hintergrund, 0);

    dialoge.farbe(std::nullopt); // cancelled: nothing changes
    t->hfpanel2->click();
    EXPECT_EQ(t->hfpanel2->text(), QStringLiteral("X"));
    EXPECT_EQ(polygon().hintergrundfarbe, 0);
    dialoge.farbe(std::optional<zd::Farbe>(zd::rgbFarbe(10, 20, 30)));
    t->hfpanel2->click();
    EXPECT_EQ(t->hfpanel2->text(), QString());
    EXPECT_EQ(polygon().hintergrundfarbe, std::int32_t(zd::rgbFarbe(10, 20, 30)));
}

TEST_F(Transformprobe, CentredOnTheMidpointInOneUndoStep)
{
    linie(0, 0, 10, 0);
    linie(20, 10, 40, 10);
    const std::int8_t schritt = aktuellerundoschritt;
    f->aktion(QStringLiteral("UmMittelpunktzentriert1"))->trigger();
    std::vector<Strecke> l = linien();
    ASSERT_EQ(l.size(), 2u);
    erwartestrecke(l[0], 15, 5, 25, 5);
    erwartestrecke(l[1], 10, 5, 30, 5);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    f->Undo1Click();
    l = linien();
    ASSERT_EQ(l.size(), 2u);
    erwartestrecke(l[0], 0, 0, 10, 0);
    erwartestrecke(l[1], 20, 10, 40, 10);
}

TEST_F(Transformprobe, RotateFromTheEditMenuShowsTheEditPalette)
{
    linie(10, 50, 110, 50);
    knopf("Toolbutton23")->click(); // the zoom palette
    ASSERT_FALSE(f->findChild<QToolBar *>(QStringLiteral("ToolBar_pfeil"))->isVisible());
    f->aktion(QStringLiteral("Drehen1"))->trigger();
    EXPECT_TRUE(f->findChild<QToolBar *>(QStringLiteral("ToolBar_pfeil"))->isVisible());
    EXPECT_TRUE(knopf("Toolbutton158")->isChecked());
    EXPECT_TRUE(knopf("Toolbutton77")->isChecked());
    EXPECT_EQ(werkzeug, wzDrehen);
    EXPECT_TRUE(panelsichtbar(t->Drehpanel));
    t->SpeedButton24->click();
}

TEST_F(Transformprobe, EnterInAnOptionFieldConfirmsItAndParksTheFocus)
{
    auto *leiste = f->findChild<QToolBar *>(QStringLiteral("ToolBar6_Hilfslinien"));
    ASSERT_NE(leiste, nullptr);
    knopf("Toolbutton160")->click();
    auto *feld = f->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit1"));
    ASSERT_NE(feld, nullptr);
    for (QAction *a : leiste->actions())
        if (leiste->widgetForAction(a) && leiste->widgetForAction(a)->isAncestorOf(feld))
            a->setVisible(true);
    tippen(feld, "400");
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_FALSE(feld->hasFocus());
    EXPECT_TRUE(f->zeichenflaeche()->hasFocus());
    EXPECT_FLOAT_EQ(feld->GetValue(), 360);
    EXPECT_DOUBLE_EQ(hilfslinienwinkel, 360);
}

TEST_F(Transformprobe, UndoWhileRotatingClosesTheRotatePanelFirst)
{
    linie(10, 50, 110, 50);
    knopf("Toolbutton77")->click();
    t->FSpinEdit11->setValue(30);
    f->Undo1Click();
    EXPECT_FALSE(panelsichtbar(t->Drehpanel));
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_FALSE(panelmodus());
    EXPECT_TRUE(linien().empty()); // the undo itself still ran
}

TEST_F(Transformprobe, LeavingPanelModeCopiesTheBackBufferOnlyWithTheFastRefresh)
{
    const std::uint8_t vorher = schnellerrefresh;
    linie(10, 50, 110, 50); // the move button takes a selection
    f->Figurzeichnen();
    zd::Leinwand &c = f->zeichenflaeche()->leinwand();
    const QImage sauber = c.bild().copy();
    for (std::uint8_t schnell : {std::uint8_t(0), std::uint8_t(1)}) {
        SCOPED_TRACE(int(schnell));
        schnellerrefresh = schnell;
        knopf("Toolbutton36")->click();
        // something left on the surface that the back buffer does not hold
        c.setPinselStil(zd::PinselStil::Solid);
        c.setPinselFarbe(zd::rgbFarbe(255, 0, 0));
        c.fillRect(QRect(20, 20, 30, 30));
        const QImage verschmutzt = c.bild().copy();
        t->SpeedButton26->click();
        if (schnell)
            EXPECT_EQ(c.bild(), sauber);
        else
            EXPECT_EQ(c.bild(), verschmutzt);
        c.bitBlt(0, 0, c.breite(), c.hoehe(), zeichenpufferleinwand(), 0, 0);
    }
    schnellerrefresh = vorher;
}

TEST_F(Transformprobe, EnterCarriesOutTheScaleAndTheMirrorPanel)
{
    struct Fall {
        const char *knopf;
        std::function<void()> setzen;
        QWidget *Transformpanele::*panel;
        double x1, y1, x2, y2;
    } faelle[] = {
        {"Toolbutton72", [this] { letzteskalierungb = 50; letzteskalierungh = 100; t->SpeedButton94->click(); },
         &Transformpanele::Skalierenpanel, 35, 50, 85, 70},
        {"Toolbutton146", [] { Image17MouseDown(25, 10); }, &Transformpanele::Spiegelnpanel, 210, 50, 110, 70},
    };
    QAction *enter = f->findChild<QAction *>(QStringLiteral("Tastatur1"));
    ASSERT_NE(enter, nullptr);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        leeren();
        linie(10, 50, 110, 70);
        knopf(fall.knopf)->click();
        fall.setzen();
        enter->trigger();
        EXPECT_FALSE(panelsichtbar(t->*fall.panel));
        EXPECT_FALSE(panelmodus());
        ASSERT_EQ(linien().size(), 1u);
        erwartestrecke(linien()[0], fall.x1, fall.y1, fall.x2, fall.y2);
    }
}

TEST_F(Transformprobe, ContextMenuTwinsClearTheSwallowedClickAndRunTheirCommand)
{
    linie(10, 50, 110, 50);
    struct Fall {
        const char *eintrag;
        int code;
    } faelle[] = {{"Drehen3", wzDrehen}, {"SpiegelnohneKopie1", wzSpiegelnohnekopie},
                  {"SpiegelnmitKopie1", wzSpiegelnmitkopie}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        duplizierenaktiv = 1;
        QAction *a = f->findChild<QAction *>(QString::fromLatin1(fall.eintrag));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(duplizierenaktiv, 0);
        EXPECT_EQ(werkzeug, fall.code);
        if (fall.code == wzDrehen) {
            EXPECT_TRUE(panelsichtbar(t->Drehpanel));
            t->SpeedButton24->click();
        }
    }
}

TEST(Transformpanelbezug, PickerAreasGiveTheirCodes)
{
    struct Fall {
        int X, Y, code;
    } faelle[] = {{14, 14, 0}, {0, 0, 1}, {25, 5, 2}, {12, 3, 3}, {3, 25, 4}, {27, 27, 5}, {18, 19, 6},
                  {8, 9, 7},   {19, 18, 8}, {30, 5, 9}, {30, 13, 9}, {30, 14, 10}, {40, 27, 10}};
    for (const Fall &f : faelle)
        EXPECT_EQ(bezugvonklick(f.X, f.Y), f.code) << f.X << ',' << f.Y;
    struct Achse {
        int X, Y, bereich;
    } achsen[] = {{14, 7, 1}, {16, 20, 1}, {7, 14, 2}, {20, 12, 2}, {2, 10, 3},  {25, 10, 4},
                  {10, 25, 5}, {10, 2, 6}, {2, 2, 0},   {25, 25, 0}, {2, 25, 0}, {25, 2, 0}};
    for (const Achse &a : achsen)
        EXPECT_EQ(spiegelbereich(a.X, a.Y), a.bereich) << a.X << ',' << a.Y;
}

TEST_F(Transformprobe, EnterConfirmsTheCoordinatePanelAndThenCarriesOutTheMove)
{
    linie(10, 50, 110, 50);
    knopf("Toolbutton36")->click();
    t->FSpinEdit12->setValue(4);
    ASSERT_NE(f->findChild<QAction *>(QStringLiteral("Tastatur1")), nullptr);
    f->findChild<QAction *>(QStringLiteral("Tastatureingabanaus1"))->trigger();
    ASSERT_TRUE(koordinatenpanelsichtbar());
    Koordinatenpanel *k = koordinatenpanel();
    k->CheckBox1->setChecked(false);
    k->x1eingabe->setText(QStringLiteral("7"));
    k->y1eingabe->setText(QStringLiteral("-3"));
    drehpunktx = drehpunkty = 0;
    // the key press itself, at the focused field
    t->FSpinEdit12->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(t->FSpinEdit12->hasFocus());
    QTest::keyClick(t->FSpinEdit12, Qt::Key_Return);
    // the row was taken: the typed point became the reference point
    EXPECT_DOUBLE_EQ(drehpunktx, 7);
    EXPECT_DOUBLE_EQ(drehpunkty, 3);
    EXPECT_FALSE(panelsichtbar(t->Verschiebenpanel));
    ASSERT_EQ(linien().size(), 1u);
    erwartestrecke(linien()[0], 14, 50, 114, 50);
    EXPECT_FALSE(panelmodus());
    k->CheckBox1->setChecked(true);
}

TEST_F(Transformprobe, EnterInTheAngleFieldValidatesAndRotates)
{
    linie(10, 50, 110, 50);
    knopf("Toolbutton77")->click();
    tippen(t->FSpinEdit11, "400");
    QTest::keyClick(t->FSpinEdit11, Qt::Key_Return);
    // held to 360: a full turn, nothing changes
    EXPECT_DOUBLE_EQ(letzterdrehwinkel, 360);
    erwartestrecke(linien()[0], 10, 50, 110, 50);
    EXPECT_FALSE(panelsichtbar(t->Drehpanel));
}

} // namespace
