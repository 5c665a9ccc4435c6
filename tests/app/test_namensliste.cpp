#include <gtest/gtest.h>

#include "common/einstellungsordner.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/namensliste.h"
#include "core/meldungen.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// The names in the tree, those that more than one object bears or those only one bears.
std::set<QString> namen(const QObject *wurzel, bool mehrfach)
{
    std::map<QString, int> n;
    for (const QObject *o : wurzel->findChildren<QObject *>())
        if (!o->objectName().isEmpty())
            ++n[o->objectName()];
    std::set<QString> s;
    for (const auto &[name, anzahl] : n)
        if ((anzahl > 1) == mehrfach)
            s.insert(name);
    return s;
}

// Every lookup the routines make, for every name in the tree: the list answers as findChild.
template <typename... T> void wiefindchild(const QObject *wurzel, const std::set<QString> &namen)
{
    for (const QString &n : namen)
        (
            [&] {
                T *erwartet = wurzel->findChild<T *>(n);
                EXPECT_EQ(zd::kind<T>(wurzel, n), erwartet) << n.toStdString() << " as " << T::staticMetaObject.className();
            }(),
            ...);
}

TEST(Namensliste, TheMainWindowsLookupsAnswerAsFindChild)
{
    QTemporaryDir ordner;
    systemtexteladen();
    zdtest::einstellungenimordner(ordner);
    auto f = std::make_unique<TFenster>(QStringList{"/opt/zendrix"});
    dauerformenerzeugen(f.get());
    // The dialogs below the window repeat names like Button1 and ComboBox1: findChild's order decides.
    const zd::Namensliste liste(f.get());
    const std::set<QString> geteilt = namen(f.get(), true);
    ASSERT_FALSE(geteilt.empty());
    wiefindchild<QObject, QWidget, QAction, QMenu, QAbstractButton, QToolButton, QLabel, QComboBox, QLineEdit, QTimer,
                 QToolBar>(f.get(), geteilt);
    // names only one object bears (every tenth), asked of their type and of others, and one nobody bears
    std::set<QString> eigen{QStringLiteral("GibtEsNicht1")};
    int i = 0;
    for (const QString &n : namen(f.get(), false))
        if (i++ % 10 == 0)
            eigen.insert(n);
    wiefindchild<QObject, QAction, QMenu, QAbstractButton>(f.get(), eigen);
}

TEST(Namensliste, ASharedNameIsLeftToFindChildsOrder)
{
    // The deeper object comes first in a walk of the tree; findChild takes the shallower one.
    QObject wurzel;
    auto *a = new QObject(&wurzel);
    auto *tief = new QTimer(a);
    tief->setObjectName(QStringLiteral("n"));
    auto *flach = new QTimer(&wurzel);
    flach->setObjectName(QStringLiteral("n"));
    auto *anders = new QObject(a);
    anders->setObjectName(QStringLiteral("m"));
    const zd::Namensliste namen(&wurzel);
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("n")), flach);
    EXPECT_EQ(zd::kind<QObject>(&wurzel, QStringLiteral("m")), anders);
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("m")), nullptr);
    // another root than the open list's, and the empty name, which findChild takes for any name
    EXPECT_EQ(zd::kind<QTimer>(a, QStringLiteral("n")), tief);
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QString()), wurzel.findChild<QTimer *>(QString()));
}

TEST(Namensliste, ChildrenAddedOrRemovedInsideTheScopeAreSeen)
{
    QObject wurzel;
    auto *alt = new QTimer(&wurzel);
    alt->setObjectName(QStringLiteral("alt"));
    const zd::Namensliste namen(&wurzel);
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("neu")), nullptr);
    // named after it was added, as the window's builders do
    auto *neu = new QTimer(&wurzel);
    neu->setObjectName(QStringLiteral("neu"));
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("neu")), neu);
    delete alt;
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("alt")), nullptr);
}

TEST(Namensliste, AnObjectRenamedAwayIsNotFoundUnderItsOldName)
{
    QObject wurzel;
    auto *t = new QTimer(&wurzel);
    t->setObjectName(QStringLiteral("vorher"));
    const zd::Namensliste namen(&wurzel);
    ASSERT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("vorher")), t);
    t->setObjectName(QStringLiteral("nachher"));
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("vorher")), nullptr);
}

// The window's extra tool rows follow its height; the forms below it keep their own panels of
// those names as they were.
TEST(Namensliste, TheWindowsHeightSwitchesNoPanelOfItsForms)
{
    QTemporaryDir ordner;
    systemtexteladen();
    zdtest::einstellungenimordner(ordner);
    auto f = std::make_unique<TFenster>(QStringList{"/opt/zendrix"});
    dauerformenerzeugen(f.get());
    std::vector<std::pair<QWidget *, bool>> fremde;
    for (const char *n : {"Panel2", "Panel4", "Panel14"})
        for (QWidget *w : f->findChildren<QWidget *>(QString::fromLatin1(n)))
            if (w->window() != f.get())
                fremde.emplace_back(w, w->isHidden());
    ASSERT_FALSE(fremde.empty());
    for (const int hoehe : {700, 900, 700}) {
        f->resize(1200, hoehe);
        f->FormResize();
        for (const auto &[w, verborgen] : fremde)
            EXPECT_EQ(w->isHidden(), verborgen) << w->objectName().toStdString() << " in "
                                                << w->window()->objectName().toStdString() << " at " << hoehe;
    }
    // a panel of the window itself does follow
    auto *eigen = new QWidget(f->centralWidget());
    eigen->setObjectName(QStringLiteral("Panel14"));
    f->resize(1200, 700);
    f->FormResize();
    EXPECT_TRUE(eigen->isHidden());
    f->resize(1200, 900);
    f->FormResize();
    EXPECT_FALSE(eigen->isHidden());
}

} // namespace
