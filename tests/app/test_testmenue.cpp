#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/Tsysdebugger.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/testmenue.h"
#include "architecture/wandwerkzeug.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/eingabezustand.h"
#include "core/werkzeugcodes.h"
#include "layers/ansichten.h"
#include "render/ansichtzustand.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Testmenue : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({800, 600});
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    void TearDown() override
    {
        if (QWidget *d = dauerform(QStringLiteral("Tsysdebugger")))
            d->hide();
        f.reset();
        werkzeug = wzKein;
        wandbezugsseite = 0;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    Tsysdebugger *debugger() { return qobject_cast<Tsysdebugger *>(dauerform(QStringLiteral("Tsysdebugger"))); }
    std::int32_t linie(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
};

} // namespace

TEST_F(Testmenue, HiddenMenuStillSwitchesTheRefreshModeByShortcut)
{
    QMenu *menue = f->hauptmenue(QStringLiteral("Test1"));
    ASSERT_NE(menue, nullptr);
    EXPECT_FALSE(menue->menuAction()->isVisible());
    schnellerrefresh = 1;
    QTest::keyClick(f.get(), Qt::Key_F6, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(schnellerrefresh, 0);
    QTest::keyClick(f.get(), Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(schnellerrefresh, 1);
}

TEST_F(Testmenue, HiddenSnapMenuKeepsItsShortcuts)
{
    QMenu *menue = f->hauptmenue(QStringLiteral("Fangen1"));
    ASSERT_NE(menue, nullptr);
    EXPECT_FALSE(menue->menuAction()->isVisible());
    const std::uint8_t vorher = fadenkreuz;
    QTest::keyClick(f.get(), Qt::Key_F6);
    EXPECT_NE(fadenkreuz, vorher);
    QTest::keyClick(f.get(), Qt::Key_F6);
    EXPECT_EQ(fadenkreuz, vorher);
}

TEST_F(Testmenue, WallSideCyclesOnlyWhileAWallToolRuns)
{
    werkzeug = wzPfeil;
    wandbezugsseite = 0;
    QTest::keyClick(f.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(wandbezugsseite, 0);
    werkzeug = wzWand;
    eingabeschritt2 = 0;
    const std::uint8_t folge[] = {1, 2, 0};
    for (std::uint8_t erwartet : folge) {
        QTest::keyClick(f.get(), Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(wandbezugsseite, erwartet);
    }
}

TEST_F(Testmenue, ShiftF2ShowsNamedViewTwoAndShiftF1DoesNothing)
{
    zoomfaktor = 3.5;
    bildversatzx = 120;
    ansichtspeichern(2);
    ansichtsnamen[2] = QStringLiteral("Zwei");
    zoomfaktor = 1.25;
    bildversatzx = 7;
    QTest::keyClick(f.get(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(zoomfaktor, 1.25);
    QTest::keyClick(f.get(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(zoomfaktor, 3.5);
    EXPECT_DOUBLE_EQ(bildversatzx, 120);
}

TEST_F(Testmenue, DebuggerListsEveryPositionAndTheGroupDepth)
{
    zeichnungloeschen();
    const std::int32_t p = linie(0, 0, 10, 0);
    setmarkiert(p, 1);
    gruppenanfangerzeugen();
    seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
    Tsysdebugger *d = debugger();
    ASSERT_NE(d, nullptr);

    // Refresh off: the list keeps what it had and the depth reads 0.
    d->Objektliste->addItem(QStringLiteral("alt"));
    d->CheckBox1->setChecked(false);
    d->FormActivate();
    ASSERT_EQ(d->Objektliste->count(), 1);
    EXPECT_EQ(d->Objektliste->item(0)->text(), QStringLiteral("alt"));
    EXPECT_EQ(d->Label3->text(), QStringLiteral("0"));

    d->CheckBox1->setChecked(true);
    d->FormActivate();
    ASSERT_EQ(d->Objektliste->count(), objektanzahl);
    const QString zeile = d->Objektliste->item(0)->text();
    // selected, visible, snappable, selectable; no grip or tool object
    EXPECT_EQ(zeile, QStringLiteral("1    1    ") + QString::number(geterzeugungsschritt(p)) +
                         QStringLiteral("    0     *BFS ST ") + QString::number(getlinienstil(p)) +
                         QStringLiteral(" E: 1 UE: 1   "));
    EXPECT_EQ(d->Label3->text(), QStringLiteral("1")); // one group begin without its end
    EXPECT_EQ(d->Label1->text(), QString::number(aktuellerundoschritt));

    d->CheckBox11->setChecked(true);
    d->FormActivate();
    ASSERT_EQ(d->Objektliste->count(), 1);
    EXPECT_TRUE(d->Objektliste->item(0)->text().startsWith(QStringLiteral("2    8    ")));
    zeichnungloeschen();
}

TEST_F(Testmenue, DebuggerOpensFromItsShortcutAndCloseWritesItsSwitches)
{
    schutznichtzeichnen = 1;
    QTest::keyClick(f.get(), Qt::Key_F7, Qt::ShiftModifier | Qt::ControlModifier);
    Tsysdebugger *d = debugger();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->CheckBox13->isChecked());
    d->CheckBox13->setChecked(true);
    d->CheckBox4->setChecked(true);
    d->close();
    EXPECT_EQ(schutznichtzeichnen, 0);
    EXPECT_EQ(zeitmessungaktiv, 1);
    zeitmessungaktiv = 0;
}

TEST_F(Testmenue, ScaleFieldTakesNumbersAndRefusesText)
{
    Tsysdebugger *d = debugger();
    ASSERT_NE(d, nullptr);
    const double vorher = massstab;
    d->Edit1->setText(QStringLiteral("kein"));
    dialoge.knopf(zd::Knopf::Ok);
    d->Button1Click();
    EXPECT_DOUBLE_EQ(massstab, vorher);
    EXPECT_EQ(dialoge.meldungen().size(), 1);
    d->Edit1->setText(QStringLiteral("50"));
    d->Button1Click();
    EXPECT_DOUBLE_EQ(massstab, 50);
    massstab = vorher;
}

TEST(Debuggerpatch, BlanksMinusSevenAtEvenPositionsOnly)
{
    QTemporaryDir dir;
    const QString ein = dir.filePath(QStringLiteral("ccon.txt"));
    const QString aus = dir.filePath(QStringLiteral("ccon2.txt"));
    const std::pair<QByteArray, QByteArray> faelle[] = {
        {"a-7-7b", "a 7 7b"},
        {"-7abcd", "-7abcd"},
        {"x-7", "x 7"}, // odd size: every byte copied
    };
    for (const auto &[quelle, erwartet] : faelle) {
        QFile q(ein);
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
        q.write(quelle);
        q.close();
        ASSERT_TRUE(debuggerpatch(ein, aus));
        QFile z(aus);
        ASSERT_TRUE(z.open(QIODevice::ReadOnly));
        EXPECT_EQ(z.readAll(), erwartet) << quelle.constData();
    }
    QFile::remove(ein);
    QFile::remove(aus);
    EXPECT_FALSE(debuggerpatch(ein, aus));
    EXPECT_FALSE(QFile::exists(aus));
}
