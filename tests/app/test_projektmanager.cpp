// The views manager in the real main window, opened from "Ansichten&manager....".
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/TProjektmanager.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/meldung.h"
#include "core/meldungen.h"
#include "layers/ansichten.h"
#include "render/ansichtzustand.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

struct Projektmanager : zdtest::Fensterprobe {
    TProjektmanager *m = nullptr;

    void SetUp() override
    {
        fensteroeffnen();
        ansichtenzuruecksetzen();
        m = qobject_cast<TProjektmanager *>(dauerform(QStringLiteral("TProjektmanager")));
        ASSERT_NE(m, nullptr);
        QAction *a = f->aktion(QStringLiteral("Ansichtmerken1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        ASSERT_TRUE(m->isVisible());
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    void benennen(std::initializer_list<int> zeilen)
    {
        for (int n : zeilen)
            ansichtsnamen[n] = QStringLiteral("V%1").arg(n);
        m->refresh();
    }
};

TEST_F(Projektmanager, DefiningAnEmptyRowNamesItAndStoresTheView)
{
    EXPECT_EQ(m->gewaehltezeile(), 1) << "the first row without a name";
    m->RadioButton[5]->click();
    EXPECT_TRUE(m->Edit[5]->isEnabled());
    EXPECT_FALSE(m->Edit[6]->isEnabled());
    m->SpeedButton[1]->click();
    EXPECT_EQ(ansichtsnamen[5], QStringLiteral("Ansicht 5"));
    EXPECT_NE(ansichten[5].zoomfaktor, 0);
    EXPECT_TRUE(m->RadioButton[5]->font().bold());
    EXPECT_FALSE(m->RadioButton[4]->font().bold());
    EXPECT_EQ(m->gewaehltezeile(), 5) << "define keeps the row";

    // Renaming row 7 with an empty field names it and moves to the first free row.
    m->RadioButton[7]->click();
    m->SpeedButton[3]->click();
    EXPECT_EQ(ansichtsnamen[7], QStringLiteral("Ansicht 7"));
    EXPECT_EQ(ansichten[7].zoomfaktor, 0) << "a rename stores no view";
    EXPECT_EQ(m->gewaehltezeile(), 1);

    // Typed text reaches the name only through define or rename.
    m->Edit[1]->setText(QStringLiteral("Grundriss"));
    m->SpeedButton[3]->click();
    EXPECT_EQ(ansichtsnamen[1], QStringLiteral("Grundriss"));
}

TEST_F(Projektmanager, MovesExchangeViews)
{
    benennen({1, 7, 55, 60});
    struct Fall {
        int zeile, knopf, ziel;
    };
    const Fall faelle[] = {
        {7, 9, 1},    // ten up from 7 exchanges 7 and 1
        {55, 10, 60}, // ten down from 55 exchanges 55 and 60
        {1, 5, 0},    // one up on row 1: nothing
        {60, 6, 0},   // one down on row 60: nothing
    };
    for (const Fall &c : faelle) {
        const QString a = ansichtsnamen[c.zeile];
        const QString b = c.ziel ? ansichtsnamen[c.ziel] : QString();
        m->RadioButton[size_t(c.zeile)]->click();
        m->SpeedButton[size_t(c.knopf)]->click();
        if (c.ziel) {
            EXPECT_EQ(ansichtsnamen[c.ziel], a) << c.zeile;
            EXPECT_EQ(ansichtsnamen[c.zeile], b) << c.zeile;
            EXPECT_EQ(m->Edit[size_t(c.ziel)]->text(), a);
            EXPECT_EQ(m->gewaehltezeile(), c.ziel);
        } else {
            EXPECT_EQ(ansichtsnamen[c.zeile], a) << c.zeile;
            EXPECT_EQ(m->gewaehltezeile(), c.zeile);
        }
    }
}

TEST_F(Projektmanager, DeletingClearsAndTheRightButtonClosesTheGap)
{
    benennen({1, 2, 3, 4, 5, 6});
    m->RadioButton[3]->click();
    QTest::mouseClick(m->SpeedButton[4], Qt::RightButton);
    EXPECT_EQ(ansichtsnamen[3], QStringLiteral("V4"));
    EXPECT_EQ(ansichtsnamen[5], QStringLiteral("V6"));
    EXPECT_TRUE(ansichtsnamen[6].isEmpty());
    EXPECT_EQ(m->gewaehltezeile(), 3);
    EXPECT_EQ(m->Edit[3]->text(), QStringLiteral("V4"));

    // A left click only clears the row; the choice goes to the first free row.
    m->SpeedButton[4]->click();
    EXPECT_TRUE(ansichtsnamen[3].isEmpty());
    EXPECT_EQ(ansichtsnamen[4], QStringLiteral("V5"));
    EXPECT_EQ(m->gewaehltezeile(), 3);
}

TEST_F(Projektmanager, TheWindowKeepsItsBoundsAndTheKeepImageSwitch)
{
    m->setGeometry(200, 150, 400, 984);
    f->aktion(QStringLiteral("Ansichtmerken1"))->trigger();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(meldung::registrylesen(QStringLiteral("Zendrix"), QStringLiteral("projektmanager"), QStringLiteral("Width"), {}),
              QStringLiteral("400"));
    m->setGeometry(0, 0, 300, 984);
    f->aktion(QStringLiteral("Ansichtmerken1"))->trigger();
    EXPECT_EQ(m->width(), 400);

    m->SpeedButton[8]->click();
    EXPECT_TRUE(f->findChild<QToolButton *>(QStringLiteral("SpeedButton95"))->isChecked());
}

} // namespace
