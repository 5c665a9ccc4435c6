#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "common/einstellungsordner.h"

#include "app/befehlsfreigabe.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlkategorien.h"
#include "edit/auswahlzustand.h"
#include "edit/Tgruppenauswahl.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/nachbarzustand.h"
#include "interaction/flaechenereignisse.h"
#include "platform/testdialoge.h"
#include "render/TEingabefenster.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// The "Auswahl" menu and the scope dialog in the real main window.
struct Auswahlmenue : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 800});
        if (HasFatalFailure())
            return;
        auswahlvorhanden = 0;
        verschiebenaktiv = kopierenaktiv = 0;
        objektposition = 0;
        gespeichertflag = 0;
        zeichenhilfea1 = zeichenhilfea2 = 1;
        zeichenhilfea3 = zeichenhilfea5 = zeichenhilfea6 = 0;
        zeichenhilfea4 = 1;
        massstab = 100;
        einheitenfaktor = 0.001;
        aktivesplanteil = 1;
        aktivefolie = 1;
        werkzeug = wzPfeil;
        // what earlier tests may have left: every class shown, layer 1 and its sub-layer open
        planteilanzeige = 1;
        allesichtbar = 0;
        planteilfolien[1] = 1;
        folienanzeige[1] = 1;
        planteilgeschuetzt[1] = 0;
        folienschutz[1][1] = 0;
        fixierungdeaktiviert = 0;
        liniensichtbar = hilfsliniensichtbar = markerpunktesichtbar = 1;
        bemassungensichtbar = flaechensichtbar = beschriftungensichtbar = kommentaresichtbar = 1;
        gruppenmodus = 1;
        aktuellerlinienstil = 1;
    }
    void TearDown() override
    {
        objektposition = 0;
        f.reset();
        zeichenhilfea1 = zeichenhilfea2 = zeichenhilfea4 = 1;
        zeichenhilfea3 = zeichenhilfea5 = zeichenhilfea6 = 0;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    void ausloesen(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    std::int32_t stempeln(std::int32_t p)
    {
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
    std::int32_t linie(double x1, double y1, double x2, double y2)
    {
        return stempeln(linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0));
    }
    std::int32_t kreis(double r) { return stempeln(bogenerzeugen(inzeichnung, 0, 0, 30, 40, r, r, 0, 360, 0, 0)); }
    std::vector<int> marken() const
    {
        std::vector<int> m;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            m.push_back(getmarkiert(p));
        return m;
    }
    // Answers the next search window with a value and a comparison.
    void suchen(const QString &wert, const char *vergleich, QString *titel = nullptr)
    {
        dialoge.form([wert, vergleich, titel](QDialog &d) {
            auto &e = static_cast<TEingabefenster &>(d);
            if (titel)
                *titel = e.windowTitle();
            if (vergleich)
                e.findChild<QRadioButton *>(QString::fromLatin1(vergleich))->setChecked(true);
            e.Edit1->setText(wert);
            e.Button1->click();
        });
    }
};

} // namespace

TEST_F(Auswahlmenue, AngleMinusNinetyFindsTwoSeventyBothWays)
{
    undoschritt();
    const std::int32_t runter = linie(100, 100, 100, 200);
    const std::int32_t hoch = linie(300, 200, 300, 100);
    const std::int32_t quer = linie(100, 300, 200, 300);
    QString titel;
    suchen(QStringLiteral("-90"), nullptr, &titel);
    ausloesen("Winkel1");
    EXPECT_EQ(titel, QStringLiteral("Suchen nach Eigenschaft: Winkel"));
    EXPECT_EQ(suchwinkel, 270);
    EXPECT_EQ(getmarkiert(runter) + getmarkiert(hoch), 2);
    EXPECT_EQ(getmarkiert(quer), 0);
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(werkzeug, wzPfeil) << "the pointer tool follows";
    EXPECT_DOUBLE_EQ(auswahlrahmenxmin, 100);
    EXPECT_DOUBLE_EQ(auswahlrahmenxmax, 300);

    // 0 counts as cancelled: the selection stays
    suchen(QStringLiteral("0"), nullptr);
    ausloesen("Winkel1");
    EXPECT_EQ(getmarkiert(runter) + getmarkiert(hoch), 2);
}

TEST_F(Auswahlmenue, LengthEqualTwoAndAHalfMetresAtOneToFifty)
{
    massstab = 50;
    undoschritt();
    const std::int32_t l50 = linie(100, 100, 150, 100);
    const std::int32_t l51 = linie(100, 120, 151, 120);
    einheitenname = QStringLiteral("m");
    const QString zweieinhalb = QStringLiteral("2") + zd::systemdezimaltrennzeichen() + QStringLiteral("5");
    suchen(zweieinhalb, "RadioButton2");
    ausloesen("Lnge1");
    EXPECT_EQ(getmarkiert(l50), 1);
    EXPECT_EQ(getmarkiert(l51), 0);
    suchen(zweieinhalb, "RadioButton3");
    ausloesen("Lnge1");
    EXPECT_EQ(marken(), (std::vector<int>{0, 1})) << "größer";
}

TEST_F(Auswahlmenue, CategoriesOnGroupsUndoneLockedAndHiddenLayers)
{
    undoschritt();
    const std::int32_t frei = linie(10, 10, 50, 10);
    const std::int32_t g = stempeln(gruppenanfangerzeugen());
    const std::int32_t mitglied = linie(10, 30, 50, 30);
    const std::int32_t kreisimgruppe = kreis(5);
    const std::int32_t e = stempeln(gruppenendeerzeugen());
    gruppenbereichnachtragen(e);
    const std::int32_t gesperrt = linie(10, 50, 50, 50);
    setplanteil(gesperrt, 2);
    const std::int32_t versteckt = linie(10, 70, 50, 70);
    setplanteil(versteckt, 3);
    planteilgeschuetzt[2] = 1;
    planteilsichtbar[2] = planteilsichtbar[3] = 1;
    planteilsichtbar[3] = 0;
    planteilanzeige = 2;
    zeichenhilfea3 = 1;
    undoschritt();
    const std::int32_t zurueck = linie(10, 90, 50, 90);
    aktuellerundoschritt = std::int8_t(aktuellerundoschritt - 1);   // undone
    // the view over the objects, so their group is on the surface, and the next tick enables
    // the items of the kinds drawn there
    bildversatzx = bildversatzy = 0;
    f->Figurzeichnen();
    Timer6Timer();

    ausloesen("AlleLinien");
    EXPECT_EQ(getmarkiert(frei) + getmarkiert(mitglied), 2);
    EXPECT_EQ(getmarkiert(g) + getmarkiert(e), 0) << "members one by one, markers never";
    EXPECT_EQ(getmarkiert(gesperrt) + getmarkiert(versteckt) + getmarkiert(zurueck), 0);
    EXPECT_EQ(werkzeug, wzPfeil) << "the selection code 143 is given back";

    // keep only the circles: nothing of the line selection is a circle
    ausloesen("AlleKreise");
    EXPECT_EQ(getmarkiert(kreisimgruppe), 1);
    ausloesen("Alles1");
    ausloesen("OhneKreise");
    EXPECT_EQ(getmarkiert(kreisimgruppe), 0);
    EXPECT_EQ(getmarkiert(frei), 1);
    ausloesen("NurLinien");
    EXPECT_EQ(getmarkiert(g) + getmarkiert(e), 0);
    EXPECT_EQ(getmarkiert(mitglied), 1);
    ausloesen("Auswahlumkehren1");
    EXPECT_EQ(getmarkiert(frei), 0);

    ausloesen("Auswahlaufheben1");
    EXPECT_EQ(auswahlvorhanden, 0);
    planteilgeschuetzt[2] = 0;
    planteilanzeige = 1;
}

TEST_F(Auswahlmenue, ScopeDialogAndTheLayerBarButtons)
{
    auto *b84 = f->findChild<QToolButton *>(QStringLiteral("SpeedButton84"));
    ASSERT_NE(b84, nullptr);
    EXPECT_FALSE(b84->isChecked());
    b84->click();
    EXPECT_EQ(zeichenhilfea3, 1);
    bool gesehen = false, ausgegraut = false, wiederfrei = false;
    dialoge.form([&](QDialog &d) {
        auto *c2 = d.findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
        auto *c3 = d.findChild<QCheckBox *>(QStringLiteral("CheckBox3"));
        auto *c4 = d.findChild<QCheckBox *>(QStringLiteral("CheckBox4"));
        gesehen = c3->isChecked();
        ausgegraut = !c4->isEnabled();
        c2->click();   // off
        c3->click();   // off
        wiederfrei = c4->isEnabled();
        d.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    ausloesen("Auswahl2");
    EXPECT_TRUE(gesehen) << "the layer bar's button shows in the dialog";
    EXPECT_TRUE(ausgegraut);
    EXPECT_TRUE(wiederfrei);
    EXPECT_EQ(zeichenhilfea2, 0);
    EXPECT_EQ(zeichenhilfea3, 0);
    EXPECT_FALSE(b84->isChecked()) << "OK sets the buttons";
    EXPECT_FALSE(f->findChild<QToolButton *>(QStringLiteral("SpeedButton83"))->isChecked());

    // Cancel changes nothing
    dialoge.form([](QDialog &d) {
        d.findChild<QCheckBox *>(QStringLiteral("CheckBox5"))->click();
        d.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    });
    ausloesen("Auswahl2");
    EXPECT_EQ(zeichenhilfea5, 0);
}

// A second polygon selection starts afresh: the start does not close the last polygon again,
// which would select what lay in it and hand over to the arrow tool.
TEST_F(Auswahlmenue, PolygonSelectionThroughTheArrowTool)
{
    undoschritt();
    const double z = zoomfaktor, ox = bildversatzx, oy = bildversatzy;
    auto pz = [&](double px, double py) { return std::pair{px * z + ox, py * z + oy}; };
    const auto [a1, b1] = pz(100, 100);
    const auto [a2, b2] = pz(150, 150);
    const std::int32_t innen = linie(a1, b1, a2, b2);
    const auto [c1, d1] = pz(120, 120);
    const auto [c2, d2] = pz(400, 120);
    const std::int32_t halb = linie(c1, d1, c2, d2);   // one end outside the first frame
    const auto [e1, g1] = pz(450, 100);
    const auto [e2, g2] = pz(500, 150);
    const std::int32_t rechts = linie(e1, g1, e2, g2);
    fangaktiv = 0;
    anwendungaktiv = 1;
    mausbewegungsperre = 0;
    beschaeftigt = 0;
    QWidget *fl = f->zeichenflaeche();
    for (const int dx : {0, 350}) {
        SCOPED_TRACE(dx);
        f->findChild<QToolButton *>(QStringLiteral("Toolbutton158"))->click();
        f->findChild<QToolButton *>(QStringLiteral("SpeedButton44"))->click();
        ASSERT_EQ(werkzeug, wzPolygonauswahl);
        for (QPoint p : {QPoint(50, 50), QPoint(250, 50), QPoint(250, 250), QPoint(50, 250)}) {
            p.rx() += dx;
            QTest::mouseMove(fl, p);
            QTest::mouseClick(fl, Qt::LeftButton, Qt::NoModifier, p);
        }
        QTest::mouseClick(fl, Qt::RightButton, Qt::NoModifier, QPoint(50 + dx, 250));
        QApplication::processEvents();
        EXPECT_EQ(getmarkiert(innen), dx == 0);
        EXPECT_EQ(getmarkiert(rechts), dx != 0);
        EXPECT_EQ(getmarkiert(halb), 0);
        EXPECT_EQ(hervorhebungen[halb], 0);
    }
    // Extending from a selection keeps it and the tool: the next polygon adds to it.
    f->findChild<QToolButton *>(QStringLiteral("SpeedButton57"))->click();
    ASSERT_EQ(werkzeug, wzPolygonauswahl);
    ASSERT_EQ(getmarkiert(rechts), 1);
    for (const QPoint p : {QPoint(50, 50), QPoint(250, 50), QPoint(250, 250), QPoint(50, 250)}) {
        QTest::mouseMove(fl, p);
        QTest::mouseClick(fl, Qt::LeftButton, Qt::NoModifier, p);
    }
    QTest::mouseClick(fl, Qt::RightButton, Qt::NoModifier, QPoint(50, 250));
    QApplication::processEvents();
    EXPECT_EQ(getmarkiert(innen), 1);
    EXPECT_EQ(getmarkiert(rechts), 1);
    EXPECT_EQ(getmarkiert(halb), 0);
    EXPECT_EQ(werkzeug, wzPfeil);
}

TEST_F(Auswahlmenue, GroupByNameWandSelectsTheWallGroups)
{
    undoschritt();
    gruppenname = QStringLiteral("Mauerlinien");
    const std::int32_t g = stempeln(gruppenanfangerzeugen());
    const std::int32_t wand = linie(10, 10, 50, 10);
    const std::int32_t e = stempeln(gruppenendeerzeugen());
    gruppenbereichnachtragen(e);
    const std::int32_t frei = linie(10, 30, 50, 30);
    dialoge.form([](QDialog &d) {
        auto *liste = d.findChild<QListWidget *>();
        ASSERT_NE(liste, nullptr);
        const auto treffer = liste->findItems(QStringLiteral("Wand"), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        liste->setCurrentItem(treffer.first());
        static_cast<Tgruppenauswahl &>(d).OKButton->click();
    });
    ausloesen("Gruppe1");
    EXPECT_EQ(getmarkiert(g) + getmarkiert(wand) + getmarkiert(e), 3);
    EXPECT_EQ(getmarkiert(frei), 0);
    EXPECT_EQ(nureinegruppemarkieren, 0);
}
