// The layer manager in the real main window, opened from "&Ebenenmanager..." and clicked as a
// user would.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/TEbenenmanager.h"
#include "app/dauerformen.h"
#include "app/ebenendialoge.h"
#include "app/fenster.h"
#include "app/meldung.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "layers/ebenen.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

struct Ebenenmanager : zdtest::Fensterprobe {
    TEbenenmanager *m = nullptr;

    void SetUp() override { oeffnen(); }
    // Also again after f.reset(), with the settings the last window left.
    void oeffnen()
    {
        fensteroeffnen();
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        beschaeftigt = 0;
        undoschritt();
        m = qobject_cast<TEbenenmanager *>(dauerform(QStringLiteral("TEbenenmanager")));
        ASSERT_NE(m, nullptr);
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    QAction *menue() { return f->aktion(QStringLiteral("Ebenenmanager1")); }
    void zeigen()
    {
        ASSERT_NE(menue(), nullptr);
        menue()->trigger();
        ASSERT_TRUE(m->isVisible());
        ASSERT_TRUE(menue()->isChecked());
    }
    int ebene(const QString &name, int folien)
    {
        const int n = freierplanteil();
        planteilnamen[n] = name;
        for (int s = 1; s <= folien; ++s)
            foliennamen[n][s] = QStringLiteral("%1/%2").arg(name).arg(s);
        planteilauswahlaktualisieren();
        return n;
    }
    // Row of layer l, sub-layer s (0: the layer row), -1 when absent.
    int zeile(int l, int s = 0)
    {
        const auto &z = m->zeilen();
        for (size_t r = 1; r < z.size(); ++r)
            if (z[r][9] == QString::number(l) && z[r][10] == QString::number(s))
                return static_cast<int>(r);
        return -1;
    }
};

TEST_F(Ebenenmanager, RowsFollowTheTablesAndFoldingHidesSubLayers)
{
    zeigen();
    const int zwei = ebene(QStringLiteral("Statik"), 1);
    planteilmassstaebe[zwei] = 50;
    m->lesedaten();
    ASSERT_EQ(m->zeilen().size(), 3u) << "header and two layer rows";
    EXPECT_EQ(m->zeilen()[0][5], QStringLiteral("Bezeichnung"));
    const auto &z = m->zeilen()[size_t(zeile(zwei))];
    EXPECT_EQ(z[0], QString::number(zwei));
    EXPECT_EQ(z[5], QStringLiteral("Statik"));
    EXPECT_EQ(z[8], QStringLiteral("M 1:50"));
    EXPECT_EQ(z[12], QStringLiteral("..."));
    EXPECT_EQ(m->zeilen()[size_t(zeile(1))][1], QStringLiteral("X")) << "the active layer";
    EXPECT_EQ(zeile(zwei, 1), -1) << "one sub-layer shows no row";

    // A second sub-layer: both rows appear under the layer, the current one marked.
    foliennamen[zwei][2] = QStringLiteral("Statik/2");
    planteilfolien[zwei] = 2;
    m->lesedaten();
    ASSERT_EQ(zeile(zwei, 1), zeile(zwei) + 1);
    ASSERT_EQ(zeile(zwei, 2), zeile(zwei) + 2);
    EXPECT_TRUE(m->zeilen()[size_t(zeile(zwei, 1))][4].isEmpty());
    EXPECT_EQ(m->zeilen()[size_t(zeile(zwei, 2))][4], QStringLiteral("X"));

    // The fold cell collapses and unfolds; the fold-all buttons set every layer.
    m->zelleklicken(zeile(zwei), 2);
    EXPECT_EQ(planteileingeklappt[zwei], 1);
    EXPECT_EQ(zeile(zwei, 1), -1);
    EXPECT_EQ(m->zeilen()[size_t(zeile(zwei))][2], QStringLiteral("X"));
    m->SpeedButton[9]->click();
    EXPECT_EQ(planteileingeklappt[zwei], 0);
    EXPECT_NE(zeile(zwei, 2), -1);
    m->SpeedButton[8]->click();
    EXPECT_EQ(planteileingeklappt[1], 1);
    EXPECT_EQ(planteileingeklappt[zwei], 1);

    // A new layer made elsewhere shows at once: the layer operations refresh the shown manager.
    m->SpeedButton[9]->click();
    dialoge.form([](QDialog &d) {
        auto *p = qobject_cast<Tplanteilneu *>(&d);
        ASSERT_NE(p, nullptr);
        p->Edit1->setText(QStringLiteral("Neu"));
        p->Button1->click();
    });
    m->Button1->click();
    EXPECT_NE(zeile(zwei + 1), -1);
    EXPECT_EQ(m->zeilen()[size_t(zeile(zwei + 1))][5], QStringLiteral("Neu"));
}

TEST_F(Ebenenmanager, VisibilityAndProtectionCells)
{
    zeigen();
    const int zwei = ebene(QStringLiteral("Zwei"), 2);
    planteilanzeige = 1;
    m->lesedaten();
    const int r = zeile(zwei);
    planteilsichtbar[zwei] = 0;
    m->zelleklicken(r, 6);
    EXPECT_EQ(planteilsichtbar[zwei], 0) << "only display mode 2 has boxes";
    EXPECT_EQ(sichtbarkeitsglyphe(zwei, 0), Sichtglyphe::gezeigt);

    m->SpeedButton[3]->click();
    EXPECT_EQ(planteilanzeige, 2);
    EXPECT_EQ(sichtbarkeitsglyphe(zwei, 0), Sichtglyphe::gewaehltverborgen);
    EXPECT_EQ(sichtbarkeitsglyphe(zwei, 2), Sichtglyphe::verborgen) << "a sub-layer of a layer not shown";
    m->zelleklicken(zeile(zwei), 6);
    EXPECT_EQ(planteilsichtbar[zwei], 1);
    EXPECT_EQ(m->zeilen()[size_t(zeile(zwei))][11], QStringLiteral("X"));
    EXPECT_EQ(sichtbarkeitsglyphe(zwei, 1), Sichtglyphe::gezeigt) << "the current sub-layer of a shown layer";

    // Sub-layer display mode steps on the layer row's column 3; mode 2 gives the sub-layers boxes.
    folienanzeige[zwei] = 1;
    m->zelleklicken(zeile(zwei), 3);
    EXPECT_EQ(folienanzeige[zwei], 2);
    foliensichtbar[zwei][2] = 0;
    m->zelleklicken(zeile(zwei, 2), 6);
    EXPECT_EQ(foliensichtbar[zwei][2], 1);
    m->zelleklicken(zeile(zwei), 3);
    EXPECT_EQ(folienanzeige[zwei], 0);

    // Protection: a protected layer's sub-layers show the inherited lock and do not toggle.
    planteilgeschuetzt[zwei] = 7;
    m->lesedaten();
    EXPECT_EQ(planteilgeschuetzt[zwei], 1) << "normalised";
    EXPECT_EQ(schutzglyphe(zwei, 2), Schutzglyphe::geerbt);
    m->zelleklicken(zeile(zwei, 2), 7);
    EXPECT_EQ(folienschutz[zwei][2], 0);
    m->zelleklicken(zeile(zwei), 7);
    EXPECT_EQ(planteilgeschuetzt[zwei], 0);
    m->zelleklicken(zeile(zwei, 2), 7);
    EXPECT_EQ(folienschutz[zwei][2], 1);
    EXPECT_EQ(schutzglyphe(zwei, 2), Schutzglyphe::zu);
}

TEST_F(Ebenenmanager, ClickingANameActivatesThroughTheLayerBoxWithItsQuestion)
{
    zeigen();
    const int zwei = ebene(QStringLiteral("Zwei"), 2);
    m->lesedaten();
    const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, blattlinks + 10, blattoben + 10, blattlinks + 20, blattoben + 10, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    dialoge.form([](QDialog &d) {
        auto *a = qobject_cast<TPlanteilaktivieren *>(&d);
        ASSERT_NE(a, nullptr);
        a->transfer->button(0)->click();
        a->CheckBox2->setChecked(false);
        a->Button1->click();
    });
    m->zelleklicken(zeile(zwei), 5);
    EXPECT_EQ(dialoge.offen(), 0);
    EXPECT_EQ(aktivesplanteil, zwei);
    EXPECT_EQ(getplanteil(p), zwei);
    EXPECT_EQ(m->zeilen()[size_t(zeile(zwei))][1], QStringLiteral("X"));

    // A sub-layer row of the active layer activates that sub-layer through the sub-layer box.
    m->zelleklicken(zeile(zwei, 2), 5);
    EXPECT_EQ(aktivefolie, 2);
    EXPECT_EQ(f->findChild<QComboBox *>(QStringLiteral("ComboBox8"))->currentIndex(), 1);
}

TEST_F(Ebenenmanager, MoveButtonsSwapOnlyWhereANeighbourExists)
{
    zeigen();
    const int zwei = ebene(QStringLiteral("Zwei"), 1);
    planteilnamen[1] = QStringLiteral("Eins");
    m->lesedaten();
    m->SpeedButton[10]->click(); // up on layer 1
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Eins"));
    m->SpeedButton[11]->click();
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Zwei"));
    EXPECT_EQ(planteilnamen[zwei], QStringLiteral("Eins"));
    EXPECT_EQ(aktivesplanteil, zwei) << "the active layer moves with its row";
    m->SpeedButton[11]->click(); // down on the last
    EXPECT_EQ(planteilnamen[zwei], QStringLiteral("Eins"));
    EXPECT_EQ(m->zeilen()[size_t(zeile(zwei))][5], QStringLiteral("Eins"));
}

TEST_F(Ebenenmanager, NarrowWindowsShrinkTheBarAndTheReducedModeIsKept)
{
    zeigen();
    m->resize(700, 600);
    EXPECT_TRUE(m->SpeedButton[12]->isVisibleTo(m));
    EXPECT_TRUE(m->SpeedButton[10]->isVisibleTo(m));
    m->resize(400, 600);
    EXPECT_LT(m->width(), 617);
    EXPECT_FALSE(m->SpeedButton[10]->isVisibleTo(m));
    EXPECT_FALSE(m->SpeedButton[13]->isVisibleTo(m));
    EXPECT_EQ(m->Button1->text(), QStringLiteral("E+"));
    EXPECT_EQ(m->Button3->text(), QStringLiteral("?"));
    EXPECT_GE(m->height(), 6 * 24 + 43);

    m->Button4->click();
    EXPECT_TRUE(m->reduziert());
    EXPECT_FALSE(m->Button3->isVisibleTo(m));
    EXPECT_EQ(m->StringGrid1->columnWidth(8), 0);
    EXPECT_EQ(m->Button4->toolTip(), QStringLiteral("Normaler Modus"));

    // Closing unchecks the item and keeps the mode and bounds; reopening brings them back.
    m->move(120, 90);
    const QRect vorher = m->geometry();
    m->close();
    EXPECT_FALSE(menue()->isChecked());
    EXPECT_EQ(meldung::registrylesen(QStringLiteral("Zendrix"), QStringLiteral("Ebenenmanager"), QStringLiteral("Modus"), {}),
              QStringLiteral(">"));
    zeigen();
    EXPECT_TRUE(m->reduziert());
    EXPECT_EQ(m->geometry().left(), vorher.left());
    EXPECT_EQ(m->width(), vorher.width());

    // A left edge off the screen centres the window on a single monitor.
    m->close();
    if (QGuiApplication::screens().size() == 1) {
        const int breite = QGuiApplication::primaryScreen()->geometry().width();
        meldung::registryschreiben(QStringLiteral("Zendrix"), QStringLiteral("Ebenenmanager"), QStringLiteral("Left"),
                                   QString::number(breite - 100));
        zeigen();
        EXPECT_LT(m->geometry().left(), breite - 200);
    }
}

TEST_F(Ebenenmanager, VisibilityOutlivesTheRun)
{
    zeigen();
    stiftmakrodatei = ordner.filePath(QStringLiteral("standard.tsm")); // the close writes the presets
    f->close();
    EXPECT_TRUE(meldung::registrybool(QStringLiteral("Zendrix"), QStringLiteral("Ebenenmanager"), QStringLiteral("Visible"), false));
    f.reset();
    oeffnen();
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(menue()->isChecked());
    menue()->trigger();
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(menue()->isChecked());
}

} // namespace

// With gaps in the names (from a file or a macro) a click on a row activates the layer and the
// sub-layer that row shows.
TEST_F(Ebenenmanager, ARowActivatesItsLayerAlsoAcrossAGap)
{
    zeigen();
    planteilnamen[3] = QStringLiteral("Dach");
    for (int s : {1, 2, 4})
        foliennamen[3][s] = QStringLiteral("Dach/%1").arg(s);
    planteilauswahlaktualisieren();
    m->lesedaten();
    ASSERT_NE(zeile(3), -1);
    m->zelleklicken(zeile(3), 5);
    EXPECT_EQ(aktivesplanteil, 3);
    EXPECT_EQ(f->findChild<QComboBox *>(QStringLiteral("ComboBox5"))->currentText(), QStringLiteral("Dach"));
    ASSERT_NE(zeile(3, 4), -1);
    m->zelleklicken(zeile(3, 4), 5);
    EXPECT_EQ(aktivefolie, 4);
    EXPECT_EQ(f->findChild<QComboBox *>(QStringLiteral("ComboBox8"))->currentText(), QStringLiteral("Dach/4"));
}
