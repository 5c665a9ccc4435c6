// The layer and sub-layer dialogs in the real main window, reached from their menu items and
// worked as a user would.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/dauerformen.h"
#include "app/ebenendialoge.h"
#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/wertesicherung.h"
#include "files/einstellungsgruppen.h"
#include "layers/ebenen.h"
#include "render/fspin.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

struct Ebenendialoge : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen();
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        beschaeftigt = 0;
        undoschritt();
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    void ausloesen(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    std::int32_t linie(double x1, double y1, double x2, double y2)
    {
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
    int zweiteebene(double massstabwert)
    {
        const int n = freierplanteil();
        planteilnamen[n] = QStringLiteral("Zwei");
        foliennamen[n][1] = QStringLiteral("Zwei/1");
        planteilmassstaebe[n] = massstabwert;
        planteilauswahlaktualisieren();
        return n;
    }
};

template <typename T> T *als(QDialog &d)
{
    auto *t = qobject_cast<T *>(&d);
    EXPECT_NE(t, nullptr);
    return t;
}

TEST_F(Ebenendialoge, NewLayerTakesTheCheckedSubLayerChainScaleAndUnit)
{
    massstab = 100;
    const int n = freierplanteil();
    dialoge.form([](QDialog &d) {
        auto *p = als<Tplanteilneu>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Neue Ebene erstellen"));
        // Shown: drawing scale on, the radios off, the drawing's scale picked.
        EXPECT_TRUE(p->CheckBox1->isChecked());
        EXPECT_FALSE(p->RadioButton[6]->isEnabled());
        EXPECT_TRUE(p->RadioButton[6]->isChecked()) << "1:100";
        EXPECT_FALSE(p->edit2->isEnabled());
        EXPECT_FALSE(p->folienbox[2]->isEnabled());
        EXPECT_FALSE(p->RadioGroup1->isEnabled());
        p->Edit1->setText(QStringLiteral("Statik"));
        p->CheckBox1->click();
        p->RadioButton[4]->click(); // 1:50
        EXPECT_FALSE(p->edit2->isEnabled());
        // Boxes 2..5 checked, then 3 unchecked: only 1 and 2 remain.
        for (int k = 1; k <= 4; ++k)
            p->folienbox[k]->click();
        EXPECT_TRUE(p->folienbox[4]->isChecked());
        p->folienbox[2]->click();
        EXPECT_FALSE(p->folienbox[3]->isChecked());
        EXPECT_FALSE(p->folienbox[3]->isEnabled());
        EXPECT_FALSE(p->folienfeld[4]->isEnabled());
        p->folienfeld[1]->clear();
        p->CheckBox8->click();
        EXPECT_TRUE(p->RadioGroup1->isEnabled());
        p->einheiten->button(1)->click(); // cm
        p->dezimalen->button(2)->click();
        p->CheckBox10->click();
        p->Button1->click();
    });
    ausloesen("NeuerPlanteil1");
    ASSERT_EQ(dialoge.offen(), 0);
    EXPECT_EQ(planteilnamen[n], QStringLiteral("Statik"));
    EXPECT_EQ(aktivesplanteil, n);
    EXPECT_DOUBLE_EQ(planteilmassstaebe[n], 50);
    EXPECT_EQ(foliennamen[n][1], folienprefix + QStringLiteral("1"));
    EXPECT_EQ(foliennamen[n][2], folienprefix + QStringLiteral("2")) << "an empty field takes the prefix";
    EXPECT_TRUE(foliennamen[n][3].isEmpty());
    EXPECT_EQ(planteileinheit[n], 2 | 0x20 | 0x80);
    EXPECT_EQ(f->findChild<QComboBox *>(QStringLiteral("ComboBox5"))->count(), n);

    // With "Zeichnungsmaßstab" checked the layer follows the drawing, whatever radio was chosen.
    dialoge.form([](QDialog &d) {
        auto *p = als<Tplanteilneu>(d);
        EXPECT_EQ(p->Edit1->text(), planteilprefix + QString::number(freierplanteil())) << "preset by the command";
        p->CheckBox1->click();
        p->RadioButton[0]->click();
        p->CheckBox1->click();
        EXPECT_TRUE(p->RadioButton[11]->isChecked());
        p->Button1->click();
    });
    ausloesen("NeuerPlanteil1");
    EXPECT_DOUBLE_EQ(planteilmassstaebe[n + 1], 0);
    EXPECT_EQ(planteileinheit[n + 1], 0);

    // Cancel creates nothing.
    dialoge.form([](QDialog &d) { als<Tplanteilneu>(d)->Button2->click(); });
    ausloesen("NeuerPlanteil1");
    EXPECT_FALSE(planteilvorhanden(n + 2));
}

TEST_F(Ebenendialoge, EditingTheScaleRescalesAboutTheUserOriginButARenameDoesNot)
{
    planteilmassstaebe[1] = 100;
    const double x0 = nullpunktx, y0 = nullpunkty;
    const std::int32_t p = linie(x0 + 10, y0 - 20, x0 + 30, y0 - 20);
    dialoge.form([](QDialog &d) {
        auto *e = als<Tplanteilneu1>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ebene bearbeiten"));
        EXPECT_FALSE(e->GroupBox3->isVisible());
        EXPECT_TRUE(e->RadioButton[6]->isChecked());
        e->RadioButton[4]->click(); // 1:50
        e->Button1->click();
    });
    ausloesen("AktuellenPlanteilbearbeiten1");
    double x1, y1, x2, y2;
    getlinie(p, x1, y1, x2, y2);
    EXPECT_NEAR(x1 - x0, 20, 1e-9);
    EXPECT_NEAR(y1 - y0, -40, 1e-9);
    EXPECT_NEAR(x2 - x0, 60, 1e-9);
    EXPECT_DOUBLE_EQ(planteilmassstaebe[1], 50);
    EXPECT_EQ(auswahlvorhanden, 0);

    dialoge.form([](QDialog &d) {
        auto *e = als<Tplanteilneu1>(d);
        e->Edit1->clear();
        e->CheckBox11->click();
        e->Button1->click();
    });
    ausloesen("AktuellenPlanteilbearbeiten1");
    double a1, b1, a2, b2;
    getlinie(p, a1, b1, a2, b2);
    EXPECT_EQ(a1, x1);
    EXPECT_EQ(a2, x2);
    EXPECT_EQ(planteilnamen[1], planteilprefix + QStringLiteral("1"));
    EXPECT_EQ(planteilgeschuetzt[1], 1);
}

TEST_F(Ebenendialoge, EditingALayerThatFollowsTheDrawingShowsTheDrawingScale)
{
    massstab = 75;
    planteilmassstaebe[1] = 0;
    planteileinheit[1] = 3 | 0x40;
    dialoge.form([](QDialog &d) {
        auto *e = als<Tplanteilneu1>(d);
        EXPECT_TRUE(e->RadioButton[11]->isChecked());
        EXPECT_TRUE(e->CheckBox1->isChecked());
        EXPECT_EQ(e->edit2->text(), QStringLiteral("75"));
        EXPECT_FALSE(e->CheckBox8->isChecked());
        EXPECT_EQ(e->einheiten->checkedId(), 2);
        EXPECT_EQ(e->dezimalen->checkedId(), 3);
        EXPECT_FALSE(e->CheckBox10->isChecked());
        e->Button1->click();
    });
    ausloesen("AktuellenPlanteilbearbeiten1");
    EXPECT_DOUBLE_EQ(planteilmassstaebe[1], 0);
    EXPECT_EQ(planteileinheit[1], 3 | 0x40);
}

TEST_F(Ebenendialoge, NewAndEditedSubLayers)
{
    dialoge.form([](QDialog &d) {
        auto *n = als<Tfolieneu>(d);
        EXPECT_EQ(n->Edit1->text(), folienprefix + QStringLiteral("2"));
        n->Edit1->setText(QStringLiteral("Bewehrung"));
        n->Button1->click();
    });
    ausloesen("NeueFolie1");
    EXPECT_EQ(foliennamen[1][2], QStringLiteral("Bewehrung"));
    EXPECT_EQ(aktivefolie, 2);
    EXPECT_EQ(planteilfolien[1], 2);
    EXPECT_EQ(f->findChild<QComboBox *>(QStringLiteral("ComboBox8"))->count(), 2);

    // An empty name keeps the old one; the protection box is stored.
    dialoge.form([](QDialog &d) {
        auto *e = als<Tfolieneu1>(d);
        EXPECT_EQ(e->Edit1->text(), QStringLiteral("Bewehrung"));
        e->Edit1->clear();
        e->CheckBox1->click();
        e->Button1->click();
    });
    ausloesen("AktuelleFoliebearbeiten1");
    EXPECT_EQ(foliennamen[1][2], QStringLiteral("Bewehrung"));
    EXPECT_EQ(folienschutz[1][2], 1);
}

// A layer that came frozen from a DXF file stays frozen while it is left out of the choice,
// and is shown as any other once chosen.
TEST_F(Ebenendialoge, AFrozenLayerLeftOutOfTheChoiceStaysFrozen)
{
    const int zwei = zweiteebene(0);
    const zd::Wertesicherung gesichert(planteilanzeige, planteilsichtbar[1], planteilsichtbar[zwei]);
    for (const bool waehlen : {false, true}) {
        planteilsichtbar[1] = 1;
        planteilsichtbar[zwei] = 2;
        dialoge.form([&](QDialog &d) {
            auto *v = als<TPlanteile>(d);
            v->RadioButton3->click();
            EXPECT_FALSE(v->ListBox1->item(1)->isSelected());
            v->ListBox1->item(1)->setSelected(waehlen);
            v->Button1->click();
        });
        ausloesen("SichtbarePlanteile1");
        EXPECT_EQ(planteilsichtbar[1], 1);
        EXPECT_EQ(planteilsichtbar[zwei], waehlen ? 1 : 2);
    }
}

TEST_F(Ebenendialoge, VisibleLayersAndSubLayers)
{
    const int zwei = zweiteebene(0);
    planteilsichtbar[1] = 1;
    planteilsichtbar[zwei] = 0;
    graueplanteile = 0;
    dialoge.form([](QDialog &d) {
        auto *v = als<TPlanteile>(d);
        EXPECT_EQ(v->ListBox1->count(), 2);
        EXPECT_TRUE(v->ListBox1->item(0)->isSelected());
        EXPECT_FALSE(v->CheckBox2->isEnabled());
        v->RadioButton3->click();
        EXPECT_TRUE(v->ListBox1->isEnabled());
        v->ListBox1->item(0)->setSelected(false);
        v->ListBox1->item(1)->setSelected(true);
        v->CheckBox1->click();
        EXPECT_TRUE(v->CheckBox2->isEnabled());
        v->Button1->click();
    });
    ausloesen("SichtbarePlanteile1");
    EXPECT_EQ(planteilanzeige, 2);
    EXPECT_EQ(planteilsichtbar[1], 0);
    EXPECT_EQ(planteilsichtbar[zwei], 1);
    EXPECT_EQ(graueplanteile, 1);
    EXPECT_TRUE(f->findChild<QToolButton *>(QStringLiteral("SpeedButton76"))->isChecked());

    foliennamen[1][2] = QStringLiteral("Zwei");
    folienauswahlaktualisieren();
    dialoge.form([](QDialog &d) {
        auto *v = als<TFolien>(d);
        EXPECT_EQ(v->RadioButton1->text(), QStringLiteral("nur der aktuellen Unterebene"));
        EXPECT_EQ(v->ListBox1->count(), 2);
        v->RadioButton2->click();
        EXPECT_FALSE(v->ListBox1->isEnabled());
        v->Button1->click();
    });
    ausloesen("SichtbareFolien1");
    EXPECT_EQ(folienanzeige[1], 1);
}

TEST_F(Ebenendialoge, ActivationWithASelectionAsksAndRemembersTheAnswer)
{
    const int zwei = zweiteebene(0);
    const std::int32_t p = linie(blattlinks + 10, blattoben + 10, blattlinks + 20, blattoben + 10);
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    dialoge.form([](QDialog &d) {
        auto *a = als<TPlanteilaktivieren>(d);
        EXPECT_EQ(a->transfer->checkedId(), 0) << "the stored default";
        a->transfer->button(0)->click();
        a->CheckBox2->setChecked(false);
        a->Button1->click();
    });
    f->findChild<QComboBox *>(QStringLiteral("ComboBox5"))->setCurrentIndex(zwei - 1);
    EXPECT_EQ(aktivesplanteil, zwei);
    EXPECT_EQ(getplanteil(p), zwei);
    EXPECT_EQ(objekttransferkopieren, 0);

    // Cancel: the activation does not happen; the next showing has the stored answers.
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    objekttransferkopieren = 1;
    dialoge.form([](QDialog &d) {
        auto *a = als<TPlanteilaktivieren>(d);
        EXPECT_FALSE(a->CheckBox2->isChecked());
        a->Button2->click();
    });
    f->findChild<QComboBox *>(QStringLiteral("ComboBox5"))->setCurrentIndex(0);
    EXPECT_EQ(aktivesplanteil, zwei);
    EXPECT_EQ(getplanteil(p), zwei);
}

} // namespace
