#include <gtest/gtest.h>

#include "common/fensterprobe.h"
#include "common/flaechenklicks.h"

#include "app/befehlsfreigabe.h"
#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "interaction/flaechenereignisse.h"
#include "render/zeichenflaeche.h"
#include "styles/TEigenschaftendialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

struct Strecke {
    double x1, y1, x2, y2;
    std::uint8_t ebene, folie;
    bool gewaehlt;
};

// The editing commands in the real main window, at zoom 1 without scrolling, so surface
// pixels are drawing coordinates.
struct Bearbeitungsprobe : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 800}, false);
        zoomfaktor = 1;
        bildversatzx = bildversatzy = 0;
        fangaktiv = 0;
        auswahlvorhanden = 0;
        kopierenaktiv = verschiebenaktiv = 0;
        planteilverschieben = 0;
        rahmenanzeige = 0;
        objektposition = 0;
        duplizierenaktiv = 0;
        werkzeug = wzPfeil;
        ersterschritt();
    }
    void TearDown() override
    {
        objektposition = 0;
        planteilverschieben = 0;
        rahmenanzeige = 0;
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    void ausloesen(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        // The enabled states follow the drawing on the window's refresh timer; its tick is run
        // here, since a wait of fixed length may end before a loaded machine runs it.
        QCoreApplication::processEvents();
        Timer6Timer();
        a->trigger();
    }
    std::int32_t linie(double x1, double y1, double x2, double y2, bool waehlen = false)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        if (waehlen) {
            setmarkiert(p, 1);
            auswahlvorhanden = 1;
            bereichberechnen();
        }
        return p;
    }
    std::int32_t polygon(std::initializer_list<std::pair<double, double>> punkte)
    {
        undoschritt();
        punktanzahl = 0;
        for (const auto &[x, y] : punkte) {
            ++punktanzahl;
            punktex[punktanzahl] = x;
            punktey[punktanzahl] = y;
        }
        const std::int32_t p = polygonerzeugen(inzeichnung, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
    static std::vector<Strecke> strecken()
    {
        std::vector<Strecke> s;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (lebt(p) && getobjekttyp(p) == otLinie) {
                double x1, y1, x2, y2;
                getlinie(p, x1, y1, x2, y2);
                s.push_back({x1, y1, x2, y2, getplanteil(p), getfolie(p), getmarkiert(p) == 1});
            }
        return s;
    }
    static int lebende(std::uint8_t typ)
    {
        int n = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            n += lebt(p) && getobjekttyp(p) == typ;
        return n;
    }
    void klick(QPoint p)
    {
        QWidget *w = f->zeichenflaeche();
        QTest::mouseMove(w, p);
        zdtest::doppelklickabwarten();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
        zdtest::doppelklickabwarten();
    }
    void knopf(const char *name)
    {
        auto *b = f->findChild<QToolButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    static void ebenenanlegen(int anzahl)
    {
        for (int l = 1; l <= 250; ++l) {
            planteilnamen[l] = l <= anzahl ? QStringLiteral("Ebene %1").arg(l) : QString();
            for (int s = 1; s <= 250; ++s)
                foliennamen[l][s].clear();
        }
        foliennamen[1][1] = QStringLiteral("Grundriss");
        foliennamen[2][1] = QStringLiteral("Schnitt");
        foliennamen[3][1] = QStringLiteral("Ansicht");
        foliennamen[3][2] = QStringLiteral("Grundriss");
        aktivesplanteil = 1;
        aktivefolie = 1;
    }
};

} // namespace

TEST_F(Bearbeitungsprobe, DuplicatingOntoAllLayersMakesOneCopyPerLayerInOneUndoStep)
{
    ebenenanlegen(3);
    // a gap before the sub-layer of that name, as a file or a macro can leave
    foliennamen[3][2].clear();
    foliennamen[3][3] = QStringLiteral("Grundriss");
    linie(10, 10, 50, 10, true);
    ausloesen("DuplizierenaufalleEbenen1");
    const std::vector<Strecke> s = strecken();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].ebene, 2);
    EXPECT_EQ(s[1].folie, 2) << "a sub-layer of the active one's name was made";
    EXPECT_EQ(foliennamen[2][2], QStringLiteral("Grundriss"));
    EXPECT_EQ(s[2].ebene, 3);
    EXPECT_EQ(s[2].folie, 3) << "the existing one of that name";
    EXPECT_EQ(foliennamen[3][2], QString()) << "the gap stays";
    EXPECT_EQ(aktivesplanteil, 1);
    EXPECT_EQ(aktivefolie, 1);
    ausloesen("Undo1");
    ASSERT_EQ(strecken().size(), 1u);
    EXPECT_EQ(strecken()[0].ebene, 1);
}

TEST_F(Bearbeitungsprobe, DuplicatingOntoSubLayersOfTheActiveLayer)
{
    ebenenanlegen(3);
    linie(10, 10, 50, 10, true);
    const std::int8_t schritt = aktuellerundoschritt;
    ausloesen("deraktivenEbene1");
    EXPECT_EQ(strecken().size(), 1u) << "a single sub-layer gives no copy";
    EXPECT_EQ(aktuellerundoschritt, schritt) << "and opens no step";
    aktivesplanteil = 3;
    aktivefolie = 1;
    ausloesen("deraktivenEbene1");
    const std::vector<Strecke> s = strecken();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].ebene, 3);
    EXPECT_EQ(s[1].folie, 2);
}

TEST_F(Bearbeitungsprobe, CtrlDDuplicatesInPlaceAndUndoTakesTheCopy)
{
    linie(10, 10, 50, 10, true);
    QTest::keyClick(f.get(), Qt::Key_D, Qt::ControlModifier);
    std::vector<Strecke> s = strecken();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FALSE(s[0].gewaehlt);
    EXPECT_TRUE(s[1].gewaehlt) << "the copy is the selection";
    EXPECT_EQ(s[1].x2, 50);
    ausloesen("Undo1");
    EXPECT_EQ(strecken().size(), 1u);
}

TEST_F(Bearbeitungsprobe, CtrlDInPointEditingOfALineChangesNothing)
{
    const std::int32_t p = linie(10, 10, 50, 10, true);
    werkzeug = wzGriffziehen;
    objektposition = p;
    const std::int8_t schritt = aktuellerundoschritt;
    QTest::keyClick(f.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(strecken().size(), 1u);
    EXPECT_EQ(aktuellerundoschritt, schritt);
}

TEST_F(Bearbeitungsprobe, FixingLocksTheSelectionAndReleasingFreesEveryFixedObject)
{
    const std::int32_t a = linie(10, 10, 50, 10);
    const std::int32_t b = linie(10, 20, 50, 20, true);
    sperrmarken[a] = 1;
    ausloesen("Fixieren1");
    EXPECT_EQ(sperrmarken[b], 1);
    EXPECT_EQ(getmarkiert(b), 0);
    EXPECT_EQ(auswahlvorhanden, 0);
    ausloesen("Fixierungaufheben1");
    EXPECT_EQ(sperrmarken[a], 0) << "also the fixed objects that are not selected";
    EXPECT_EQ(sperrmarken[b], 0);
    ausloesen("Fixierungtemporrdeaktivieren1");
    EXPECT_EQ(fixierungdeaktiviert, 1);
    EXPECT_TRUE(f->aktion(QStringLiteral("Fixierungtemporrdeaktivieren1"))->isChecked());
    ausloesen("Fixierungtemporrdeaktivieren1");
    EXPECT_EQ(fixierungdeaktiviert, 0);
}

TEST_F(Bearbeitungsprobe, AligningLeftMovesEachObjectToTheSelectionsLeftEdgeAsOneStep)
{
    const std::int32_t a = linie(10, 10, 50, 10, true);
    const std::int32_t b = linie(30, 40, 60, 40);
    setmarkiert(b, 1);
    bereichberechnen();
    (void)a;
    ausloesen("Links1");
    std::vector<Strecke> s = strecken();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].x1, 10);
    EXPECT_EQ(s[1].x1, 10);
    EXPECT_EQ(s[1].x2, 40);
    ausloesen("Undo1");
    s = strecken();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].x1, 30);
}

TEST_F(Bearbeitungsprobe, TheDuplicateDialogDeletesTheEarlierCopiesOnYes)
{
    for (int i = 0; i < 4; ++i)
        linie(0, 100 + i, 10, 100 + i);
    linie(0, 0, 10, 0);
    linie(10, 0, 0, 0); // reversed: a copy as well
    linie(0, 0, 10, 0);
    dialoge.form([](QDialog &d) {
        auto *bereich = d.findChild<QRadioButton *>();
        ASSERT_NE(bereich, nullptr);
        EXPECT_TRUE(bereich->isChecked()) << "a new dialog searches the whole drawing";
        EXPECT_TRUE(d.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isChecked());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Doppelte Linien löschen"));
        d.findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    });
    dialoge.knopf(zd::Knopf::Ja);
    ausloesen("Linien2");
    ASSERT_FALSE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(dialoge.meldungen().back(),
              QStringLiteral("Es wurden 2 doppelte Linien gefunden. Sollen diese Linien nun gelöscht werden?"));
    EXPECT_EQ(strecken().size(), 5u);
    EXPECT_EQ(lebt(7), true) << "the last copy stays";
    ausloesen("Undo1");
    EXPECT_EQ(strecken().size(), 7u);
    // cancelling runs no search
    dialoge.form([](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("Abbrechen"))->click(); });
    ausloesen("Linien2");
    EXPECT_EQ(dialoge.offen(), 0);
    EXPECT_EQ(auswahlvorhanden, 0);
}

TEST_F(Bearbeitungsprobe, CuttingALineThroughTheFrameGivesThreeLinesWithTheInsideSelected)
{
    const std::int32_t p = linie(0, 50, 300, 50, true);
    ausloesen("Verschiebenteilmarkierter1");
    EXPECT_EQ(planteilverschieben, 1);
    EXPECT_EQ(rahmenanzeige, 1);
    auswahlrahmenxmin = 100;
    auswahlrahmenymin = 0;
    auswahlrahmenxmax = 200;
    auswahlrahmenymax = 100;
    QTest::keyClick(f.get(), Qt::Key_F5, Qt::ControlModifier);
    std::vector<Strecke> s = strecken();
    ASSERT_EQ(s.size(), 3u);
    int innen = 0;
    for (const Strecke &t : s) {
        if (t.gewaehlt) {
            ++innen;
            EXPECT_EQ(t.x1, 100);
            EXPECT_EQ(t.x2, 200);
        }
    }
    EXPECT_EQ(innen, 1);
    EXPECT_FALSE(lebt(p));
    EXPECT_EQ(planteilverschieben, 0) << "partial moving ends with the cut";
    ausloesen("Undo1");
    s = strecken();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].x1, 0);
    EXPECT_EQ(s[0].x2, 300);
}

TEST_F(Bearbeitungsprobe, AFrameDraggedInPartialMovingIsCutOutWithCtrlF5)
{
    linie(0, 50, 300, 50);
    ausloesen("Verschiebenteilmarkierter1");
    auto *pfeil = f->findChild<QToolButton *>(QStringLiteral("Toolbutton9"));
    ASSERT_NE(pfeil, nullptr);
    EXPECT_EQ(pfeil->property("bild").toInt(), 1) << "the red pointer";
    EXPECT_FALSE(f->aktion(QStringLiteral("Duplizieren1"))->isEnabled()) << "nothing selected";
    QWidget *w = f->zeichenflaeche();
    QTest::mouseMove(w, {100, 10});
    zdtest::doppelklickabwarten();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, {100, 10});
    QTest::mouseMove(w, {150, 60});
    QTest::mouseMove(w, {200, 100});
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, {200, 100});
    zdtest::doppelklickabwarten();
    EXPECT_EQ(auswahlvorhanden, 1) << "the partly framed line counts as selected";
    QTest::keyClick(f.get(), Qt::Key_F5, Qt::ControlModifier);
    const std::vector<Strecke> s = strecken();
    ASSERT_EQ(s.size(), 3u);
    for (const Strecke &t : s)
        if (t.gewaehlt) {
            EXPECT_EQ(t.x1, 100);
            EXPECT_EQ(t.x2, 200);
        }
    EXPECT_EQ(pfeil->property("bild").toInt(), 0);
}

TEST_F(Bearbeitungsprobe, TheFrameShortcutsDoNothingWithoutASelection)
{
    linie(0, 50, 300, 50);
    QTest::keyClick(f.get(), Qt::Key_F5, Qt::ControlModifier);
    QTest::keyClick(f.get(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(strecken().size(), 1u);
}

TEST_F(Bearbeitungsprobe, TheFillToolTurnsALineRunIntoOneFilledPolygonAndUndoBringsTheLinesBack)
{
    linie(100, 100, 200, 100);
    linie(200, 100, 200, 200);
    linie(200, 200, 100, 100);
    knopf("Flaechefuellen");
    EXPECT_EQ(werkzeug, wzFuellen);
    klick({150, 100});
    EXPECT_EQ(lebende(otLinie), 0);
    ASSERT_EQ(lebende(otPolygon), 1);
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (lebt(p) && getobjekttyp(p) == otPolygon) {
            EXPECT_LT(getlinienstil(p), 0) << "filled";
        }
    ausloesen("Undo1");
    EXPECT_EQ(lebende(otLinie), 3);
    EXPECT_EQ(lebende(otPolygon), 0);
}

TEST_F(Bearbeitungsprobe, TheUnfillToolExplodesAClosedFourVertexPolygonIntoFourLines)
{
    polygon({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}});
    knopf("Fuellungentfernen");
    EXPECT_EQ(werkzeug, wzFuellungentfernen);
    klick({150, 100});
    EXPECT_EQ(lebende(otPolygon), 0);
    EXPECT_EQ(lebende(otLinie), 4);
    ausloesen("Undo1");
    EXPECT_EQ(lebende(otPolygon), 1);
    EXPECT_EQ(lebende(otLinie), 0);
}

TEST_F(Bearbeitungsprobe, TheTransferToolGivesTheFirstObjectsPenToTheNext)
{
    const std::int32_t a = linie(100, 100, 200, 100);
    const std::int32_t b = linie(100, 300, 200, 300);
    const std::uint8_t vorher = getstift(b);
    linienpool[poolindizes[a]].stift = 7;
    linienpool[poolindizes[a]].farbe = 0x0000ff;
    knopf("SpeedButton45");
    klick({150, 100});
    klick({150, 300});
    std::int32_t ziel = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (lebt(p) && getobjekttyp(p) == otLinie && p != a) {
            double x1, y1, x2, y2;
            getlinie(p, x1, y1, x2, y2);
            if (y1 == 300)
                ziel = p;
        }
    ASSERT_NE(ziel, 0);
    EXPECT_EQ(getstift(ziel), 7);
    EXPECT_EQ(linienpool[poolindizes[ziel]].farbe, 0x0000ff);
    ausloesen("Undo1");
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (lebt(p) && getobjekttyp(p) == otLinie && p != a) {
            EXPECT_EQ(getstift(p), vorher);
        }
}

TEST_F(Bearbeitungsprobe, TheReplacementDialogMakesFilledAreasHalfTransparentInOneStep)
{
    const std::int32_t p = polygon({{100, 100}, {200, 100}, {200, 200}, {100, 100}});
    polygonpool[poolindizes[p]].linienstil = -1;
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    bereichberechnen(); // the replacement command follows a selection
    dialoge.form([](QDialog &d) {
        auto &e = dynamic_cast<TEigenschaftendialog &>(d);
        e.ComboBox20->setCurrentIndex(3); // "Polygonen"
        e.SpinEdit1->setValue(0);
        e.SpinEdit2->setValue(50);
        e.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    });
    ausloesen("Eigenschaftenersetzen1");
    std::int32_t q = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (lebt(i) && getobjekttyp(i) == otPolygon)
            q = i;
    ASSERT_NE(q, 0);
    EXPECT_EQ(gettransparenz(q), 128);
    ausloesen("Undo1");
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (lebt(i) && getobjekttyp(i) == otPolygon) {
            EXPECT_EQ(gettransparenz(i), 0);
        }
}

TEST_F(Bearbeitungsprobe, ATextHeightThatIsNoNumberKeepsTheReplacementDialogOpenAndChangesNothing)
{
    const std::int32_t p = polygon({{100, 100}, {200, 100}, {200, 200}, {100, 100}});
    polygonpool[poolindizes[p]].linienstil = -1;
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    bereichberechnen(); // the replacement command follows a selection
    const std::int8_t schritt = aktuellerundoschritt;
    bool offen = false;
    dialoge.form([&offen](QDialog &d) {
        auto &e = dynamic_cast<TEigenschaftendialog &>(d);
        e.ComboBox20->setCurrentIndex(4);
        e.SpinEdit2->setValue(50);
        e.ComboBox9->setCurrentIndex(1);
        e.ComboBox8->setEditText(QStringLiteral("drei"));
        e.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        offen = e.isVisible();
    });
    dialoge.knopf(zd::Knopf::Ok);
    ausloesen("Eigenschaftenersetzen1");
    EXPECT_TRUE(offen);
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("\"drei\" ist keine gültige Zahl."));
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_EQ(gettransparenz(p), 0);
}
