#include "app/ansichtenanbindung.h"

#include "app/TProjektmanager.h"
#include "app/blattpanel.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/projektoptionen.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "platform/dialoge.h"
#include "core/zeichnungstabellen.h"
#include "render/ansicht.h"
#include "render/rendercontext.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

// The view of tab k (k >= 1): the k-th view that has a name.
int ansichtvonreiter(int k)
{
    for (int n = 1; n <= kMaxAnsichten; ++n)
        if (!ansichtsnamen[n].isEmpty() && --k == 0)
            return n;
    return 0;
}

void reiteraufbauen(QTabBar *t)
{
    const QSignalBlocker sperre(t);
    while (t->count() > 0)
        t->removeTab(0);
    for (const QString &r : ansichtsreiter.reiter)
        t->addTab(r);
    t->setCurrentIndex(ansichtsreiter.index);
    t->setVisible(ansichtsreiter.panelsichtbar && ansichtsreiter.reiter.size() > 1);
}

} // namespace

void ansichtenanzeigeanbinden(TFenster *f)
{
    Ansichtenanzeige &a = ansichtenanzeige;
    if (QTabBar *reiter = zd::kind<QTabBar>(f, QStringLiteral("ansichtencontrol")))
        a.reitergeaendert = [reiter] { reiteraufbauen(reiter); };
    a.fensterlayout = [f] { f->FormResize(); };
    a.schalteraktualisieren = [f] { f->menuehakensetzen(); };
    a.figurzeichnen = [f] { f->Figurzeichnen(); };
    a.scrollbarsaktualisieren = [] { scrollbarsaktualisieren(); };
    auto manager = [] { return qobject_cast<TProjektmanager *>(dauerform(QStringLiteral("TProjektmanager"))); };
    // A manager not made yet is not shown.
    a.managersichtbar = [] {
        const QWidget *m = gemachtedauerform(QStringLiteral("TProjektmanager"));
        return m && m->isVisible();
    };
    a.managerrefresh = [manager] {
        if (TProjektmanager *m = manager())
            m->refresh();
    };
    a.managerzeilewaehlen = [manager](int n) {
        if (TProjektmanager *m = manager())
            m->zeilewaehlen(n);
    };
}

void blattanzeigeanbinden(TFenster *f)
{
    Blattanzeige &b = blattanzeige;
    b.figurzeichnen = [f] { f->Figurzeichnen(); };
    b.gesamtesblatt = [f] {
        blatteinpassen();
        f->Figurzeichnen();
    };
    b.frage = [](const QString &text) {
        return zd::meldung(text, zd::Symbol::Frage, zd::Knoepfe::JaNein) == zd::Knopf::Ja;
    };
    b.statustext = [f](const QString &text) {
        if (auto *p = zd::kind<QLabel>(f, QStringLiteral("Panel24")))
            p->setText(text);
    };
    b.steuerungaktualisieren = [f] {
        if (auto *p = zd::kind<QLabel>(f, QStringLiteral("Panel24")))
            p->setText(blattstatustext());
        blattsteuerungzeigen(f);
    };
    // The sheet commands: the format and the sheet's name.
    b.blattdialog = [](QString &name) { return blattoptionenzeigen(name); };
}

void ansichtenanbindungerstellen(TFenster *f)
{
    if (QTabBar *reiter = zd::kind<QTabBar>(f, QStringLiteral("ansichtencontrol")))
        QObject::connect(reiter, &QTabBar::currentChanged, f, [](int k) {
            if (k >= 1)
                if (const int n = ansichtvonreiter(k))
                    ansichtzeigen(n);
        });
}
