#include "platform/tastensperre.h"

#include "platform/uhr.h"

#include "common/gestempeltetaste.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {


// A mouse move at a stamp, delivered when the clock stands at jetzt.
void maus(QWidget *w, quint64 stempel, std::int64_t jetzt)
{
    zd::uhr::festhalten(jetzt);
    QMouseEvent e(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    e.setTimestamp(stempel);
    QApplication::sendEvent(w, &e);
}

struct Fenster {
    std::unique_ptr<QDialog> d = std::make_unique<QDialog>();
    QLineEdit *feld = new QLineEdit(d.get());
    Fenster()
    {
        (new QVBoxLayout(d.get()))->addWidget(feld);
    }
    // Keys typed while the window is made reach it before the window system reports it on
    // screen: `waehrenddessen` sends them then.
    void zeigen(std::int64_t jetzt, const std::function<void()> &waehrenddessen = {})
    {
        zd::uhr::festhalten(jetzt);
        d->show();
        feld->setFocus();
        if (waehrenddessen)
            waehrenddessen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    }
};

TEST(Tastensperre, KeysMadeBeforeAWindowShowedAreDroppedWhileTheLockLives)
{
    zd::eingabezeitenbeobachten();
    QLineEdit vorher;
    // The stamps run 4000 ms behind the clock; some events came 30 ms late. Enough of them
    // that what earlier tests' events said is forgotten.
    for (int i = 0; i < 64; ++i)
        maus(&vorher, 1000, i % 2 ? 5000 : 5030);
    {
        zd::Tastensperre sperre;
        // Keys that come while the dialog is being made, before it shows, were typed for
        // what was there before.
        zd::uhr::festhalten(5250);
        zdtest::gestempeltetaste(&vorher, Qt::Key_7, QStringLiteral("7"), 1240);
        EXPECT_TRUE(vorher.text().isEmpty());
        Fenster dialog;
        dialog.zeigen(5300, [&] { // stamp time 1300
            zdtest::gestempeltetaste(dialog.feld, Qt::Key_8, QStringLiteral("8"), 1200);
        });
        zdtest::gestempeltetaste(dialog.feld, Qt::Key_9, QStringLiteral("9"), 1250);
        zdtest::gestempeltetaste(dialog.feld, Qt::Key_A, QStringLiteral("a"), 1310);
        EXPECT_EQ(dialog.feld->text(), QStringLiteral("a"));
        // A question over it: what was typed before it showed does not answer it.
        Fenster frage;
        frage.zeigen(5600);
        zdtest::gestempeltetaste(frage.feld, Qt::Key_B, QStringLiteral("b"), 1500);
        zdtest::gestempeltetaste(frage.feld, Qt::Key_C, QStringLiteral("c"), 1650);
        EXPECT_EQ(frage.feld->text(), QStringLiteral("c"));
        // Keys without a stamp say nothing about their time and pass.
        zdtest::gestempeltetaste(frage.feld, Qt::Key_D, QStringLiteral("d"), 0);
        EXPECT_EQ(frage.feld->text(), QStringLiteral("cd"));
    }
    // Without a lock every key counts.
    Fenster danach;
    danach.zeigen(6000);
    zdtest::gestempeltetaste(danach.feld, Qt::Key_E, QStringLiteral("e"), 1000);
    EXPECT_EQ(danach.feld->text(), QStringLiteral("e"));
    zd::uhr::freigeben();
}

} // namespace
