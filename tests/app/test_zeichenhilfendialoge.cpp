// The snap, grid and display dialogs in the real main window, opened from the Options menu.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/zeichenhilfendialoge.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/zeichenhilfen.h"
#include "files/einstellungsgruppen.h"
#include "render/renderzustand.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

struct Zeichenhilfendialoge : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 800}, false);
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    // Further scripted answers (the colour dialog) come after the form's.
    template <typename T> void oeffnen(const char *aktion, std::function<void(T &)> handeln, std::function<void()> danach = {})
    {
        dialoge.form([handeln](QDialog &d) {
            auto *t = qobject_cast<T *>(&d);
            ASSERT_NE(t, nullptr);
            handeln(*t);
        });
        if (danach)
            danach();
        QAction *a = f->aktion(QString::fromLatin1(aktion));
        ASSERT_NE(a, nullptr) << aktion;
        a->trigger();
        EXPECT_EQ(dialoge.offen(), 0);
    }
};

TEST_F(Zeichenhilfendialoge, SnappingOffOrWithoutScopeDisablesTheSnapButtons)
{
    fangaktiv = 1;
    fangradiusbasis = 5;
    fangenafap = 1;
    fangensfap = 0;
    fangensfsp = 0;
    auto *endpunkte = f->findChild<QToolButton *>(QStringLiteral("ToolButton24"));
    ASSERT_NE(endpunkte, nullptr);
    oeffnen<TFangendialog>("Fangen2", [](TFangendialog &d) {
        EXPECT_TRUE(d.RadioButton2->isChecked());
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("5"));
        d.CheckBox1->click();
        d.Edit1->setText(QStringLiteral("50"));
        d.Button1->click();
    });
    EXPECT_EQ(fangenafap, 0);
    EXPECT_EQ(fangradiusbasis, 20);
    EXPECT_FALSE(endpunkte->isEnabled());

    oeffnen<TFangendialog>("Fangen2", [](TFangendialog &d) {
        d.CheckBox3->click();
        d.Button1->click();
    });
    EXPECT_TRUE(endpunkte->isEnabled());

    oeffnen<TFangendialog>("Fangen2", [](TFangendialog &d) {
        d.RadioButton1->click();
        EXPECT_FALSE(d.CheckBox3->isEnabled());
        EXPECT_FALSE(d.Edit1->isEnabled());
        d.Button1->click();
    });
    EXPECT_EQ(fangaktiv, 0);
    EXPECT_FALSE(endpunkte->isEnabled());
}

TEST_F(Zeichenhilfendialoge, GridSpacingsFollowTheUnitAndScale)
{
    einheitenfaktor = 0.001;
    einheitenname = QStringLiteral("m");
    massstab = 100;
    rasterabstand = 10;
    yrasterabstand = 10;
    rastermassstabsabhaengig = 0;
    orthogonal = 1;
    oeffnen<TRasterdialog>("Raster2", [](TRasterdialog &d) {
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("1"));
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_TRUE(d.CheckBox7->isChecked());
        EXPECT_FALSE(d.edit2->isEnabled());
        EXPECT_EQ(d.Label1->text(), QStringLiteral("m"));
        d.CheckBox1->click();
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("10"));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("mm"));
        // A square grid copies x; unticking it keeps y until it is edited.
        d.Edit1->setText(QStringLiteral("5"));
        EXPECT_EQ(d.edit2->text(), QStringLiteral("5"));
        d.CheckBox7->click();
        EXPECT_EQ(d.edit2->text(), QStringLiteral("5"));
        d.edit2->setText(QStringLiteral("8"));
        d.Button1->click();
    });
    EXPECT_EQ(rastermassstabsabhaengig, 1);
    EXPECT_DOUBLE_EQ(rasterabstand, 5);
    EXPECT_DOUBLE_EQ(yrasterabstand, 8);
    EXPECT_EQ(orthogonal, 0) << "every OK switches the orthogonal mode off";

    // The y spacing of a grid that is not square is converted from its own value.
    oeffnen<TRasterdialog>("Raster2", [](TRasterdialog &d) {
        EXPECT_FALSE(d.CheckBox7->isChecked());
        d.CheckBox1->click();
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("0.5"));
        EXPECT_EQ(d.edit2->text(), QStringLiteral("0.8"));
        d.CheckBox3->click();
        d.Button1->click();
    });
    EXPECT_EQ(rastermassstabsabhaengig, 0);
    EXPECT_DOUBLE_EQ(rasterabstand, 5);
    EXPECT_DOUBLE_EQ(yrasterabstand, 8);
    EXPECT_EQ(winkelraster, 1);
    EXPECT_TRUE(f->findChild<QToolButton *>(QStringLiteral("ToolButton185"))->isChecked());
}

TEST_F(Zeichenhilfendialoge, DisplayChoicesAreStoredAndWritten)
{
    blinkmodus = 1;
    randsichtbar = 0;
    oeffnen<TDarstellung>("Bildschirmdarstellung1", [](TDarstellung &d) {
        EXPECT_FALSE(d.Shape1->isEnabled());
        d.farben[0]->button(2)->click();
        d.farben[3]->button(3)->click();
        d.RadioButton2->click();
        EXPECT_TRUE(d.Shape1->isEnabled());
        QTest::mouseClick(d.Shape1, Qt::LeftButton);
        d.raender->button(0)->click();
        d.mittelpunkte->button(2)->click();
        d.Button1->click();
    }, [this] { dialoge.farbe(std::optional<zd::Farbe>(0x00FF00)); });
    EXPECT_EQ(fadenkreuzfarbe, 2);
    EXPECT_EQ(markierungsfarbmodus, 3);
    EXPECT_EQ(blinkmodus, 0);
    EXPECT_EQ(blinkfarbe, 0x00FF00);
    EXPECT_EQ(randsichtbar, 1);
    EXPECT_EQ(kreismittelpunkte, 2);
    fadenkreuzfarbe = 0;
    ASSERT_TRUE(darstellungladen());
    EXPECT_EQ(fadenkreuzfarbe, 2) << "the display group is written at once";

    // Cancel changes nothing.
    oeffnen<TDarstellung>("Bildschirmdarstellung1", [](TDarstellung &d) {
        d.farben[0]->button(0)->click();
        d.Button2->click();
    });
    EXPECT_EQ(fadenkreuzfarbe, 2);
}

} // namespace
