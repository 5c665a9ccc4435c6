#include "app/testmenue.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "architecture/wandverschneidung.h"
#include "architecture/wandwerkzeug.h"
#include "core/eingabezustand.h"
#include "core/globals.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "interaction/pfeil.h"
#include "layers/ansichten.h"
#include "platform/dialoge.h"
#include "render/ansichtzustand.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include "app/Tsysdebugger.h"

namespace {

constexpr int kThemaStatistik = 546;

void eckpanelfarbe(TFenster *f, const QColor &farbe)
{
    if (QWidget *e = zd::kind<QWidget>(f, QStringLiteral("Eckpanel"))) {
        e->setAutoFillBackground(true);
        QPalette p = e->palette();
        p.setColor(QPalette::Window, farbe);
        e->setPalette(p);
    }
}

} // namespace

void testmenueerstellen(TFenster *f)
{
    QMenu *menue = f->hauptmenue(QStringLiteral("Test1"));
    if (!menue)
        return;
    auto *timer = new QTimer(f);
    timer->setObjectName(QStringLiteral("Debugtimer"));
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, f, [] {
        if (auto *d = qobject_cast<Tsysdebugger *>(dauerform(QStringLiteral("Tsysdebugger"))))
            d->FormActivate();
    });

    // The menu stays hidden, so its shortcuts must belong to the window itself.
    auto eintrag = [f, menue](const char *name, const char *titel, QKeySequence taste, auto slot) {
        QAction *a = menue->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(taste);
        QObject::connect(a, &QAction::triggered, f, slot);
        f->addAction(a);
        return a;
    };
    eintrag("Debugger1", "Debugger", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F7), [f] { Debugger1Click(f); });
    eintrag("SchnellerRefresh1", "Schneller Refresh", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F5),
            [f] { SchnellerRefresh1Click(f); });
    // A hidden item takes no shortcut, so the window carries this one itself.
    QAction *langsam = eintrag("LangsamerRefresh1", "Langsamer Refresh", QKeySequence(), [f] { LangsamerRefresh1Click(f); });
    langsam->setVisible(false);
    auto *taste = new QShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F6), f);
    QObject::connect(taste, &QShortcut::activated, langsam, &QAction::trigger);
    eintrag("NchstesObjektsuchen2", "Nächstes Objekt suchen", QKeySequence(Qt::Key_F9),
            [] { naechstesobjektsuchen(); });
    eintrag("Wndeberechnen1", "Wände berechnen", QKeySequence(), [] { Wndeberechnen1Click(); });
    eintrag("Mauerseitewechsell1", "Mauerseite wechseln", QKeySequence(Qt::CTRL | Qt::Key_M),
            [f] { Mauerseitewechsell1Click(f); });
    eintrag("Reset1", "Reset", QKeySequence(Qt::ALT | Qt::Key_Backspace), [f] { f->Reset1Click(); });
    eintrag("A11", "A1", QKeySequence(Qt::SHIFT | Qt::Key_F1), [] {});
    for (int n = 2; n <= 12; ++n) {
        const QByteArray name = "A" + QByteArray::number(n) + "1";
        const QByteArray titel = "A" + QByteArray::number(n);
        eintrag(name.constData(), titel.constData(), QKeySequence(Qt::SHIFT | (Qt::Key_F1 + (n - 1))),
                [n] { A21Click(n); });
    }
    menue->menuAction()->setVisible(false);
    // "Fangen" is hidden as well and only carries shortcuts (crosshair, refresh, angle grid ...).
    if (QMenu *fangen = f->hauptmenue(QStringLiteral("Fangen1"))) {
        for (QAction *a : fangen->actions())
            f->addAction(a);
        fangen->menuAction()->setVisible(false);
    }

    if (QMenu *hilfe = f->hauptmenue(QStringLiteral("Hilfe1"))) {
        auto *a = new QAction(QStringLiteral("Zeichnungsstatistik..."), hilfe);
        a->setObjectName(QStringLiteral("Zeichnungsstatistik1"));
        QObject::connect(a, &QAction::triggered, f, [f] { Zeichnungsstatistik1Click(f); });
        hilfe->insertAction(f->aktion(QStringLiteral("Info1")), a);
    }
}

void Debugger1Click(TFenster *f)
{
    // Releases the form made on demand before; the debugger itself lives for the whole run.
    formerzeugen(QStringLiteral("sysdebugger"));
    if (QWidget *d = dauerform(QStringLiteral("Tsysdebugger"))) {
        d->show();
        d->raise();
    }
    (void)f;
}

void SchnellerRefresh1Click(TFenster *f)
{
    schnellerrefresh = 1;
    f->Figurzeichnen();
    eckpanelfarbe(f, f->palette().color(QPalette::Button));
}

void LangsamerRefresh1Click(TFenster *f)
{
    schnellerrefresh = 0;
    f->Figurzeichnen();
    eckpanelfarbe(f, QColor(Qt::blue));
}

void Wndeberechnen1Click()
{
    for (int l = 1; l <= 250; ++l)
        waendeplanteile[l] = 1;
    waendeverschneiden();
}

void Mauerseitewechsell1Click(TFenster *f)
{
    if (werkzeug != wzWand && werkzeug != wzWandzug)
        return;
    wandseitesetzen(static_cast<std::uint8_t>((wandbezugsseite + 1) % 3));
    // "Bezugspunkt": Links, Mitte, Rechts
    if (auto *gruppe = zd::kind<QButtonGroup>(f, QStringLiteral("RadioGroup1"))) {
        const int knopf = wandbezugsseite == 0 ? 1 : wandbezugsseite == 1 ? 0 : 2;
        if (QAbstractButton *b = gruppe->button(knopf))
            b->setChecked(true);
    }
}

void A21Click(int n)
{
    ansichtzeigen(n);
}

void Zeichnungsstatistik1Click(TFenster *f)
{
    if (f->kontexthilfeaktiv()) {
        f->hilfezeigen(kThemaStatistik);
        f->kontexthilfebeenden();
        return;
    }
    if (formerzeugen(QStringLiteral("zeichnungsstatistik"))) {
        if (auto *d = qobject_cast<QDialog *>(formslot()))
            zd::formzeigen(*d);
    }
}
