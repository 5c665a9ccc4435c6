// The pen dialog opened from the Options menu of the real main window.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/stiftdialog.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/zahlformat.h"
#include "files/einstellungsgruppen.h"
#include "render/fspin.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

struct Stiftdialog : zdtest::Fensterprobe {
    double breiten[256];
    std::int32_t farben[256];

    void SetUp() override
    {
        std::copy(std::begin(stiftbreiten), std::end(stiftbreiten), breiten);
        std::copy(std::begin(stiftfarben), std::end(stiftfarben), farben);
        fensteroeffnen(QSize(), false);
        stiftfarbenverwenden = 0;
        for (int n = 1; n <= 24; ++n)
            stiftbreiten[n] = 1.0;
    }
    void TearDown() override
    {
        f.reset();
        std::copy(std::begin(breiten), std::end(breiten), stiftbreiten);
        std::copy(std::begin(farben), std::end(farben), stiftfarben);
        stiftfarbenverwenden = 1;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    // Further scripted answers (the colour dialog) come after the form's.
    void oeffnen(std::function<void(TStifte &)> handeln, std::function<void()> danach = {})
    {
        dialoge.form([handeln](QDialog &d) {
            auto *s = qobject_cast<TStifte *>(&d);
            ASSERT_NE(s, nullptr);
            handeln(*s);
        });
        if (danach)
            danach();
        f->aktion(QStringLiteral("Zeichenstifte1"))->trigger();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    static QString zahl(double v) { return zd::allgemeinformat(v, zd::systemdezimaltrennzeichen()); }
};

TEST_F(Stiftdialog, StandardPensSetPensOneToEightAndOkRewritesTheChoosers)
{
    aktuellerstift = 3;
    oeffnen([](TStifte &d) {
        EXPECT_FALSE(d.CheckBox1->isChecked());
        EXPECT_TRUE(d.edit[1]->isEnabled());
        d.CheckBox1->click();
        const double norm[8] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(d.edit[n]->text(), zahl(norm[n - 1])) << n;
            EXPECT_FALSE(d.edit[n]->isEnabled()) << n;
        }
        EXPECT_EQ(d.edit[9]->text(), zahl(1.0));
        d.CheckBox1->click();
        EXPECT_TRUE(d.edit[1]->isEnabled());
        EXPECT_EQ(d.edit[3]->text(), zahl(0.35)); // the widths stay
        d.edit[3]->setText(zahl(0.4));
        d.BitBtn2->click();
    });
    EXPECT_DOUBLE_EQ(stiftbreiten[1], 0.18);
    EXPECT_DOUBLE_EQ(stiftbreiten[3], 0.4);
    EXPECT_DOUBLE_EQ(stiftbreiten[8], 2.0);
    EXPECT_EQ(stiftfarbenverwenden, 0);
    for (const char *n : {"ComboBox9", "ComboBox3", "ComboBox4", "ComboBox10", "ComboBox12"}) {
        auto *c = f->findChild<QComboBox *>(QString::fromLatin1(n));
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(c->count(), 25) << n;
        EXPECT_EQ(c->itemText(3), textstift + QStringLiteral(" 3   ") + zahl(0.4) + QStringLiteral(" mm")) << n;
        EXPECT_EQ(c->currentIndex(), 3) << n;
    }
    // The Delete key deletes objects again once the dialog is gone.
    EXPECT_EQ(f->aktion(QStringLiteral("MarkiertenBereich1"))->shortcut(), QKeySequence(Qt::Key_Delete));
}

TEST_F(Stiftdialog, WidthIsLimitedWhenLeavingTheField)
{
    oeffnen([](TStifte &d) {
        d.edit[5]->setText(QStringLiteral("12"));
        emit d.edit[5]->editingFinished();
        EXPECT_FLOAT_EQ(d.edit[5]->value(), 10.0f);
        EXPECT_TRUE(d.edit[5]->text().startsWith(QStringLiteral("10"))) << d.edit[5]->text().toStdString();
        d.BitBtn3->click();
    });
    EXPECT_DOUBLE_EQ(stiftbreiten[5], 1.0);
}

TEST_F(Stiftdialog, AsStandardWritesTheSettingsAndCancelKeepsTheNewTable)
{
    oeffnen(
        [](TStifte &d) {
            d.edit[12]->setText(zahl(0.7));
            d.Shape[12]->click();
            d.Button1->click();
            d.BitBtn3->click();
        },
        [this] { dialoge.farbe(std::optional<zd::Farbe>(0x0000FF)); });
    EXPECT_DOUBLE_EQ(stiftbreiten[12], 0.7);
    EXPECT_EQ(stiftfarben[12], 0x0000FF);
    double gelesen[256] = {};
    std::int32_t gelesenefarben[256] = {};
    bool norm = true;
    ASSERT_TRUE(stifteladen(gelesen, gelesenefarben, norm));
    EXPECT_DOUBLE_EQ(gelesen[12], 0.7);
    EXPECT_EQ(gelesenefarben[12], 0x0000FF);
    EXPECT_FALSE(norm);
}

} // namespace
