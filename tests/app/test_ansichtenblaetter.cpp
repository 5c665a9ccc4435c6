// Views, layers and sheets as the real main window shows them around opening a drawing.
#include <gtest/gtest.h>

#include "common/einstellungsordner.h"

#include "app/TEbenenmanager.h"
#include "app/TProjektmanager.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/integritaet.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"
#include "layers/ansichten.h"
#include "layers/ebenen.h"
#include "platform/testdialoge.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

struct Ansichtenblaetter : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    std::unique_ptr<TFenster> f;

    void SetUp() override
    {
        systemtexteladen();
        zdtest::einstellungenimordner(ordner);
        geaendert = 0;
        speicherdateiname.clear();
        for (auto &e : letztedateien)
            e.clear();
        f = std::make_unique<TFenster>(QStringList{"/opt/zendrix"});
        f->resize(1200, 800);
        dauerformenerzeugen(f.get()); // as the program's start does after the window
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    void ausloesen(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    static void linie(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    static void ansicht(int n, const char *name)
    {
        ansichtsnamen[n] = QString::fromUtf8(name);
        ansichtspeichern(n);
    }
    QStringList reiter() const
    {
        QStringList r;
        auto *t = f->findChild<QTabBar *>(QStringLiteral("ansichtencontrol"));
        for (int i = 0; t && i < t->count(); ++i)
            r << t->tabText(i);
        return r;
    }
    bool reitersichtbar() const
    {
        auto *t = f->findChild<QTabBar *>(QStringLiteral("ansichtencontrol"));
        return t && t->isVisible();
    }
    bool ansichtendruckenfrei()
    {
        QMenu *datei = f->hauptmenue(QStringLiteral("Datei1"));
        emit datei->aboutToShow();
        return f->aktion(QStringLiteral("Ansichtendrucken1"))->isEnabled();
    }
    static QStringList managerebenen(const TEbenenmanager &m)
    {
        QStringList l;
        for (const Ebenenmanagerzeile &z : m.zeilen())
            l << z[5];
        return l;
    }
};

} // namespace

TEST_F(Ansichtenblaetter, OpeningShowsTheViewsInTabsManagerAndPrintMenu)
{
    const QString datei = ordner.filePath(QStringLiteral("Plan.zdz"));
    linie(100, 100, 200, 100);
    planteilnamen[2] = QStringLiteral("Decken");
    foliennamen[2][1] = QStringLiteral("Unterebene 1");
    ebenenanzeigeaktualisieren();
    ansicht(1, "Erdgeschoss");
    ansicht(2, "Schnitt A");
    geaendert = 1;
    dialoge.datei(datei);
    ausloesen("Sichernunter1");
    ASSERT_EQ(geaendert, 0);

    auto *views = qobject_cast<TProjektmanager *>(dauerform(QStringLiteral("TProjektmanager")));
    auto *layers = qobject_cast<TEbenenmanager *>(dauerform(QStringLiteral("TEbenenmanager")));
    ASSERT_TRUE(views && layers);
    views->show();
    layers->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(layers));

    ausloesen("Neu1");
    EXPECT_FALSE(managerebenen(*layers).join('|').contains(QStringLiteral("Decken")))
        << managerebenen(*layers).join('|').toStdString();
    EXPECT_FALSE(reitersichtbar());

    ausloesen("Datei11");
    EXPECT_EQ(reiter(), QStringList({"Freie Ansicht", "Erdgeschoss", "Schnitt A"}));
    EXPECT_TRUE(reitersichtbar());
    EXPECT_EQ(views->Edit[1]->text(), QStringLiteral("Erdgeschoss"));
    EXPECT_EQ(views->Edit[2]->text(), QStringLiteral("Schnitt A"));
    EXPECT_TRUE(ansichtendruckenfrei());
    EXPECT_TRUE(managerebenen(*layers).join('|').contains(QStringLiteral("Decken")))
        << managerebenen(*layers).join('|').toStdString();
}
