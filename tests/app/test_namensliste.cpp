#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/namensliste.h"
#include "core/meldungen.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>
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
template <typename... T> void wiefindchild(const QObject *wurzel, const std::set<QString> &namen, const char *schritt = "")
{
    for (const QString &n : namen)
        (
            [&] {
                T *erwartet = wurzel->findChild<T *>(n);
                EXPECT_EQ(zd::kind<T>(wurzel, n), erwartet)
                    << schritt << ": " << n.toStdString() << " as " << T::staticMetaObject.className();
            }(),
            ...);
}

// The main window with its long-lived forms, not shown.
struct Namenfenster : zdtest::Fensterprobe {
    void SetUp() override { fensteroeffnen(QSize(), true, false); }
};

TEST_F(Namenfenster, TheMainWindowsLookupsAnswerAsFindChild)
{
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
TEST_F(Namenfenster, TheWindowsHeightSwitchesNoPanelOfItsForms)
{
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

namespace {

// Every name asked of every type: the window's table against Qt's own walk.
template <typename... T> void wietafel(const QObject *wurzel, const std::set<QString> &namen, const char *schritt)
{
    ASSERT_TRUE(zd::namentafeloffen(wurzel)) << schritt;
    wiefindchild<T...>(wurzel, namen, schritt);
}

#define ALLE_TYPEN QObject, QWidget, QAction, QMenu, QAbstractButton, QToolButton, QLabel, QComboBox, QTimer, QToolBar

} // namespace

TEST_F(Namenfenster, TheMainWindowsTableAnswersAsTheWalkThroughEveryChange)
{
    const std::set<QString> geteilt = namen(f.get(), true);
    ASSERT_GT(geteilt.size(), 10u);
    std::set<QString> alle = namen(f.get(), false);
    alle.insert(geteilt.begin(), geteilt.end());
    alle.insert(QStringLiteral("GibtEsNicht1"));
    wietafel<QObject, QWidget>(f.get(), alle, "built");
    wietafel<ALLE_TYPEN>(f.get(), geteilt, "built");

    // The changes below touch these names; they and every tenth shared one are asked after each.
    const QString n1 = *geteilt.begin(), n2 = *std::next(geteilt.begin());
    std::set<QString> gefragt;
    int i = 0;
    for (const QString &n : geteilt)
        if (i++ % 10 == 0)
            gefragt.insert(n);
    gefragt.insert(n2);
    for (const char *n : {"Undo1", "ToolButton21", "ComboBox5", "neu1", "neu2", "neu3"})
        gefragt.insert(QString::fromLatin1(n));

    // added as the window's own child: findChild meets it before any deeper one
    auto *oben = new QTimer(f.get());
    oben->setObjectName(n1);
    auto *tief = new QLabel(f->findChildren<QToolBar *>().front());
    tief->setObjectName(n2);
    auto *spaeter = new QAction(f.get());
    spaeter->setObjectName(QStringLiteral("neu1"));
    const QList<QToolBar *> leisten = f->findChildren<QToolBar *>(Qt::FindDirectChildrenOnly);
    ASSERT_GT(leisten.size(), 2);
    for (QToolBar *t : {leisten.front(), leisten.back()})
        (new QLabel(t))->setObjectName(QStringLiteral("neu3"));
    wietafel<ALLE_TYPEN>(f.get(), gefragt, "added");

    // renamed: to a shared name, away from one, to nothing
    f->findChild<QToolButton *>(QStringLiteral("ToolButton21"))->setObjectName(n2);
    f->findChild<QAction *>(QStringLiteral("Undo1"))->setObjectName(QStringLiteral("neu2"));
    oben->setObjectName(QString());
    wietafel<ALLE_TYPEN>(f.get(), gefragt, "renamed");

    // a subtree moved out of the window, one moved inside it, a widget raised above its siblings
    QToolBar *leiste = f->findChild<QToolBar *>(QStringLiteral("Panel3"));
    ASSERT_TRUE(leiste);
    QWidget *kasten = f->findChild<QComboBox *>(QStringLiteral("ComboBox5"));
    kasten->setParent(nullptr);
    std::unique_ptr<QWidget> draussen(kasten);
    wietafel<ALLE_TYPEN>(f.get(), gefragt, "moved out");
    kasten->setParent(f->centralWidget());
    draussen.release();
    tief->setParent(f->centralWidget());
    wietafel<ALLE_TYPEN>(f.get(), gefragt, "moved in");
    // the first bar's label came first; raised to the end, the last bar's comes first
    leisten.front()->raise();
    leiste->lower();
    wietafel<ALLE_TYPEN>(f.get(), gefragt, "raised");

    // deleted, with everything below it, and a new object where the old one lay
    for (QDialog *d : f->findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
        if (!d->findChildren<QObject *>(n1).isEmpty()) {
            delete d;
            break;
        }
    delete spaeter;
    auto *nachfolger = new QAction(f.get());
    nachfolger->setObjectName(n1);
    wietafel<ALLE_TYPEN>(f.get(), gefragt, "deleted");
}

TEST(Namentafel, FindChildsOrderDecidesBetweenSharedNames)
{
    QObject wurzel;
    const zd::Namentafel tafel(&wurzel);
    ASSERT_TRUE(zd::namentafeloffen(&wurzel));
    auto *a = new QObject(&wurzel);
    auto *b = new QObject(&wurzel);
    auto *tief = new QTimer(a);
    auto *tiefer = new QTimer(new QObject(b));
    auto *flach = new QTimer(&wurzel);
    for (QObject *o : {static_cast<QObject *>(tiefer), static_cast<QObject *>(tief), static_cast<QObject *>(flach)})
        o->setObjectName(QStringLiteral("n"));
    // the window's direct child first, then a's branch before b's, whatever the order of naming
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("n")), flach);
    delete flach;
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("n")), tief);
    a->setParent(nullptr);
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("n")), tiefer);
    // an ancestor is met before an object below it of the same name
    b->setObjectName(QStringLiteral("n"));
    EXPECT_EQ(zd::kind<QObject>(&wurzel, QStringLiteral("n")), b);
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("n")), tiefer);
    delete a;
    // switched off, the lookup walks
    zd::namentafelaus = true;
    EXPECT_FALSE(zd::namentafeloffen(&wurzel));
    EXPECT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("n")), tiefer);
}

// A form opened and closed again and again below the window: the table forgets its gone
// controls instead of keeping an entry of each, and answers for the one shown now.
TEST(Namentafel, FormsOpenedAndClosedLeaveNoEntriesBehind)
{
    QObject wurzel;
    const zd::Namentafel tafel(&wurzel);
    auto *bleibt = new QObject(&wurzel);
    bleibt->setObjectName(QStringLiteral("bleibt"));
    const int kKnoepfe = 300;
    for (int runde = 0; runde < 40; ++runde) {
        auto *form = new QObject(&wurzel);
        form->setObjectName(QStringLiteral("form"));
        for (int i = 0; i < kKnoepfe; ++i)
            (new QTimer(form))->setObjectName(QStringLiteral("knopf%1").arg(i));
        ASSERT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("knopf7")), form->findChild<QTimer *>(QStringLiteral("knopf7")));
        ASSERT_EQ(zd::kind<QObject>(&wurzel, QStringLiteral("form")), form);
        delete form;
        ASSERT_EQ(zd::kind<QTimer>(&wurzel, QStringLiteral("knopf7")), nullptr);
    }
    EXPECT_EQ(zd::kind<QObject>(&wurzel, QStringLiteral("bleibt")), bleibt);
    // kept, the entries of the 40 forms' 12,000 controls would add up to several times this
    EXPECT_LT(zd::namentafelumfang(), 2 * 4096);
}
