#include "tools/werkzeugfenster.h"

#include "app/dauerformen.h"
#include "core/zeichnungstabellen.h"
#include "files/einstellungsdatei.h"
#include "render/fspin.h"
#include "render/rendercontext.h"
#include "tools/Tfreihand_form.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct Freihandoptionen : Werkzeugfenster {
    Tfreihand_form *form = nullptr;
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        dauerformenerzeugen(f.get());
        form = qobject_cast<Tfreihand_form *>(dauerform(QStringLiteral("Tfreihand_form")));
        ASSERT_TRUE(form);
    }
    // "&Freihandlinien..." as a user opens it; `handeln` works the dialog.
    void oeffnen(std::function<void(Tfreihand_form &)> handeln)
    {
        dialoge.form([handeln](QDialog &d) { handeln(static_cast<Tfreihand_form &>(d)); });
        f->findChild<QAction *>(QStringLiteral("Freihandlinien1"))->trigger();
    }
};

TEST_F(Freihandoptionen, WithoutSettingsTheDialogOpensWithTheDefaults)
{
    oeffnen([](Tfreihand_form &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Freihandlinien"));
        EXPECT_EQ(d.ueb_val->text(), QStringLiteral("10"));
        EXPECT_EQ(d.ueb_val2->text(), QStringLiteral("3"));
        EXPECT_EQ(d.ausl_val->text(), QStringLiteral("8"));
        EXPECT_EQ(d.faktor_val->text(), QStringLiteral("3"));
        EXPECT_TRUE(d.absolutknopf->isChecked());
        EXPECT_TRUE(d.CheckBox1->isChecked());
        d.BitBtn2->click();
    });
    EXPECT_FALSE(renderkontext().ueberstandrelativ());
    EXPECT_EQ(renderkontext().ueberstand(), 3.0);
}

TEST_F(Freihandoptionen, OkChecksTheFieldsAndWritesTheSection)
{
    oeffnen([](Tfreihand_form &d) {
        d.relativknopf->setChecked(true);
        d.ueb_val->setText(QStringLiteral("12"));
        d.ausl_val->setText(QStringLiteral("2*4"));
        d.faktor_val->setText(QStringLiteral("250"));
        d.BitBtn1->click();
    });
    EXPECT_EQ(form->getueberstand(), 12.0);
    EXPECT_TRUE(form->ueberstandrelativ());
    EXPECT_EQ(form->getauslenkungen(), 8.0);
    EXPECT_EQ(form->getauslenkungsfaktor(), 100.0);
    EXPECT_EQ(renderkontext().auslenkungen(), 8.0);
    EXPECT_EQ(freihandueberstandart, 1);
    tfreihandopt o;
    ASSERT_TRUE(freihandlinienladen(o));
    EXPECT_TRUE(o.relativerueberstand);
    EXPECT_EQ(o.ueberstandrelativ, 12.0);
    EXPECT_EQ(o.auslenkung, 8.0);
    EXPECT_EQ(o.faktor, 100.0);
}

TEST_F(Freihandoptionen, CancelKeepsTheConfirmedValuesButTheCheckBoxActsAtOnce)
{
    oeffnen([](Tfreihand_form &d) {
        d.ausl_val->setText(QStringLiteral("15"));
        d.relativknopf->setChecked(true);
        d.CheckBox1->click();
        d.BitBtn2->click();
    });
    EXPECT_EQ(form->getauslenkungen(), 8.0);
    EXPECT_FALSE(form->ueberstandrelativ());
    EXPECT_EQ(beschleunigteanzeige, 0);
    // Shown again, the dialog has the confirmed values back.
    oeffnen([](Tfreihand_form &d) {
        EXPECT_EQ(d.ausl_val->text(), QStringLiteral("8"));
        EXPECT_TRUE(d.absolutknopf->isChecked());
        EXPECT_FALSE(d.CheckBox1->isChecked());
        d.BitBtn2->click();
    });
}

TEST_F(Freihandoptionen, ADrawingsOverhangGoesIntoBothOverhangValues)
{
    // As the drawing reader leaves them.
    freihandueberstand = 7;
    freihandueberstandart = 1;
    freihandauslenkungen = 4;
    EXPECT_EQ(form->getrelativerueberstand(), 7.0);
    EXPECT_EQ(form->getabsoluterueberstand(), 7.0);
    oeffnen([](Tfreihand_form &d) {
        EXPECT_EQ(d.ueb_val->text(), QStringLiteral("7"));
        EXPECT_EQ(d.ueb_val2->text(), QStringLiteral("7"));
        EXPECT_EQ(d.ausl_val->text(), QStringLiteral("4"));
        EXPECT_TRUE(d.relativknopf->isChecked());
        d.BitBtn2->click();
    });
}

} // namespace
