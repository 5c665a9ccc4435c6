#include "../edit/auswahltest.h"

#include "core/objektliste.h"
#include "core/zahlformat.h"
#include "styles/TEigenschaftendialog.h"
#include "styles/informationsdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QSpinBox>

using zdtest::Auswahltest;

namespace {

class Eigenschaftendialog : public Auswahltest {
protected:
    void SetUp() override
    {
        Auswahltest::SetUp();
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
        d = std::make_unique<TEigenschaftendialog>();
        d->fuellen();
    }
    void TearDown() override
    {
        d.reset();
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        Auswahltest::TearDown();
    }
    void verlassen(QComboBox *c, const char *text)
    {
        c->setEditText(QString::fromLatin1(text));
        QFocusEvent e(QEvent::FocusOut);
        QApplication::sendEvent(c, &e);
    }
    std::unique_ptr<TEigenschaftendialog> d;
};

} // namespace

TEST_F(Eigenschaftendialog, ChoosingConstructionLinesRefillsBothStyleListsEachTime)
{
    const int gewoehnlich = d->ComboBox4->count();
    d->ComboBox6->setCurrentIndex(2);
    EXPECT_EQ(d->ComboBox4->count(), 5);
    EXPECT_EQ(d->ComboBox5->count(), 5);
    d->ComboBox4->setCurrentIndex(3);
    d->ComboBox6->setCurrentIndex(1);
    EXPECT_EQ(d->ComboBox4->count(), gewoehnlich);
    EXPECT_EQ(d->ComboBox4->currentIndex(), 0);
    EXPECT_GT(gewoehnlich, 5);
}

TEST_F(Eigenschaftendialog, AlleDisablesOnlyItsOwnGroupsValueToReplace)
{
    d->CheckBox7->setChecked(true);
    EXPECT_FALSE(d->ComboBox17->isEnabled());
    EXPECT_TRUE(d->ComboBox13->isEnabled());
    d->CheckBox1->setChecked(true);
    EXPECT_TRUE(d->ComboBox15->isEnabled()) << "the colour group's box disables nothing";
}

TEST_F(Eigenschaftendialog, TextHeightFieldsAreLimitedWhenLeft)
{
    verlassen(d->ComboBox7, "30");
    EXPECT_EQ(d->ComboBox7->currentText(), QStringLiteral("25"));
    verlassen(d->ComboBox8, "0,3");
    EXPECT_EQ(d->ComboBox8->currentText(), QStringLiteral("0.5"));
}

TEST_F(Eigenschaftendialog, PolygonenReachesArcsAndAllObjectsLeavesWallLines)
{
    const std::int32_t bog = bogenneu(0, 0, 1, 1, 0, 360, -1);
    const std::int32_t l = linieneu(0, 0, 1, 1);
    const std::int32_t w = neu(otWandlinie);
    linie(l).farbe = linie(w).farbe = 0x123456;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 1;
    d->ComboBox20->setCurrentIndex(3);
    d->SpinEdit2->setValue(100);
    d->ComboBox15->setCurrentIndex(14);
    d->Shape1->setFarbe(0x123456);
    d->Shape2->setFarbe(0xff);
    EXPECT_TRUE(d->BitBtn2Click());
    // the snapshot kept the originals; the live objects are the selected ones
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
            continue;
        if (getobjekttyp(p) == otBogen) {
            EXPECT_EQ(bogen(p).transparenz, 1);
        } else if (getobjekttyp(p) == otWandlinie) {
            EXPECT_EQ(linie(p).farbe, 0x123456);
        } else if (getobjekttyp(p) == otLinie) {
            EXPECT_EQ(linie(p).farbe, 0xff);
        }
    }
    (void)bog;
}
