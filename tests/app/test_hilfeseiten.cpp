// The help pages as a user reaches them in the real main window: the help mode on a tool
// button, and a word of the macro editor's list with its "Hilfe" button.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "macro/TMakroeditor.h"
#include "macro/makrocompiler.h"
#include "platform/shell.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

QString seite(const QUrl &url)
{
    QFile f(url.toLocalFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Hilfeseiten : zdtest::Fensterprobe {
    QList<QUrl> geoeffnet;

    void SetUp() override
    {
        zd::shell::setOeffnenHook([this](const QUrl &u) {
            geoeffnet << u;
            return true;
        });
        fensteroeffnen({1600, 900}, false);
        dauerformenerzeugen(f.get());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        f.reset();
        zd::shell::setOeffnenHook(nullptr);
    }
};

// Every topic a button or entry of the window opens has its own page beside the program.
TEST_F(Hilfeseiten, JedesThemaDesFenstersHatSeineSeite)
{
    int themen = 0;
    for (QObject *o : f->findChildren<QObject *>()) {
        const int tag = o->property("tag").toInt();
        if (tag <= 0)
            continue;
        ++themen;
        EXPECT_TRUE(QFile::exists(programmpfad + QStringLiteral("help/%1.html").arg(tag))) << tag;
    }
    EXPECT_GT(themen, 100);
}

TEST_F(Hilfeseiten, HilfemodusAufDemWandknopfOeffnetDieSeiteDerWand)
{
    auto *hilfe = f->findChild<QToolButton *>(QStringLiteral("ToolButton50"));
    auto *ar = f->findChild<QToolButton *>(QStringLiteral("Toolbutton76"));
    ASSERT_TRUE(hilfe && ar);
    QTest::mouseClick(ar, Qt::LeftButton); // the architecture palette
    QApplication::processEvents();
    auto *wand = f->findChild<QToolButton *>(QStringLiteral("ToolButton135"));
    ASSERT_TRUE(wand && wand->isVisible());
    QTest::mouseClick(hilfe, Qt::LeftButton);
    ASSERT_TRUE(f->kontexthilfeaktiv());
    QTest::mouseClick(wand, Qt::LeftButton);
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(geoeffnet[0].toLocalFile().endsWith(QStringLiteral("help/%1.html").arg(wand->property("tag").toInt())));
    const QString text = seite(geoeffnet[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Einzelne Wand")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wanddicke")));
}

// A word chosen in the list "Befehle" opens its own page with its operands and an example;
// every word of the list has one.
TEST_F(Hilfeseiten, MakrowortImEditorOeffnetSeineSeite)
{
    f->aktion(QStringLiteral("Editor1"))->trigger();
    auto *e = dynamic_cast<TMakroeditor *>(dauerform(QStringLiteral("TMakroeditor")));
    ASSERT_TRUE(e && e->isVisible());
    auto *liste = e->findChild<QListWidget *>(QStringLiteral("Memo1"));
    auto *knopf = e->findChild<QPushButton *>(QStringLiteral("Button2"));
    ASSERT_TRUE(liste && knopf);
    const QList<QListWidgetItem *> treffer = liste->findItems(QStringLiteral("RBOX"), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    liste->setCurrentItem(treffer[0]);
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_EQ(geoeffnet.size(), 1);
    const QString text = seite(geoeffnet[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Makrowort RBOX")));
    EXPECT_TRUE(text.contains(QStringLiteral("dx dy")));
    EXPECT_TRUE(text.contains(QStringLiteral("<h2>Beispiel</h2>")));
    e->hide();
    for (const QString &w : makrobefehlsworte()) {
        const int k = TMakroeditor::hilfekontext(w);
        if (k >= 0) {
            EXPECT_TRUE(QFile::exists(programmpfad + QStringLiteral("help/%1.html").arg(k))) << w.toStdString();
        }
    }
}

} // namespace
