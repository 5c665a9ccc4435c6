#include "app/blattpanel.h"

#include "app/fenster.h"
#include "app/namensliste.h"
#include "layers/blaetter.h"
#include "core/globals.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>

namespace {

constexpr int kThemaNeu = 10750, kThemaAktuell = 10751, kThemaLoeschen = 10752, kThemaBearbeiten = 10753;

QAction *sheetaktion(TFenster *f, int k)
{
    return zd::kind<QAction>(f, QStringLiteral("Blatt%1").arg(k));
}

QToolButton *blattknopf(QWidget *eltern, const char *name, const char *hinweis)
{
    auto *b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hinweis));
    b->setAccessibleName(b->toolTip());
    b->setAutoRaise(true);
    return b;
}

} // namespace

void blattpanelerstellen(TFenster *f)
{
    auto *menue = new QMenu(QString::fromUtf8("Blätter"), f->menuBar());
    menue->setObjectName(QStringLiteral("Bltter1"));
    menue->menuAction()->setObjectName(QStringLiteral("Bltter1"));
    QAction *vor = nullptr;
    if (QMenu *optionen = f->hauptmenue(QStringLiteral("Bitmaps1")))
        vor = optionen->menuAction();
    f->menuBar()->insertMenu(vor, menue);

    auto befehl = [f, menue](const char *name, const char *titel, int thema, void (*ausfuehren)()) {
        QAction *a = menue->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, f, [f, thema, ausfuehren] {
            if (!f->hilfeimmenue(thema))
                ausfuehren();
        });
        return a;
    };
    befehl("NeuesBlatt1", "&Neues Blatt...", kThemaNeu, NeuesBlatt1Click);
    QMenu *aktuell = menue->addMenu(QStringLiteral("&Aktuelles Blatt"));
    aktuell->setObjectName(QStringLiteral("AktuellesBlatt1"));
    aktuell->menuAction()->setObjectName(QStringLiteral("AktuellesBlatt1"));
    // In help mode the submenu shows its topic when it opens; it has no command of its own.
    QObject::connect(aktuell, &QMenu::aboutToShow, f, [f, aktuell] {
        if (f->hilfeimmenue(kThemaAktuell))
            aktuell->close();
    });
    for (int k = 1; k <= kMaxBlaetter; ++k) {
        QAction *a = aktuell->addAction(QString());
        a->setObjectName(QStringLiteral("Blatt%1").arg(k));
        a->setCheckable(true);
        a->setVisible(false);
        QObject::connect(a, &QAction::triggered, f, [f, k] {
            blattaktivierenClick(k);
            blattsteuerungzeigen(f);
        });
    }
    menue->addSeparator();
    befehl("AktuellesBlattlschen1", "Aktuelles Blatt &löschen", kThemaLoeschen, AktuellesBlattlschen1Click);
    befehl("AktuellesBlattbearbeiten1", "Aktuelles Blatt &bearbeiten", kThemaBearbeiten, AktuellesBlattbearbeiten1Click);

    auto *panel = new QWidget(f);
    panel->setObjectName(QStringLiteral("Blattpanel"));
    auto *zeile = new QHBoxLayout(panel);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(2);
    QToolButton *zurueck = blattknopf(panel, "SpeedButton63", "Blatt zurück");
    auto *nummer = new QLineEdit(panel);
    nummer->setObjectName(QStringLiteral("Edit2"));
    nummer->setFixedWidth(32);
    nummer->setAlignment(Qt::AlignRight);
    auto *anzahl = new QLabel(panel);
    anzahl->setObjectName(QStringLiteral("Label74"));
    QToolButton *weiter = blattknopf(panel, "SpeedButton64", "Blatt vor");
    zeile->addWidget(zurueck);
    zeile->addWidget(nummer);
    zeile->addWidget(anzahl);
    zeile->addWidget(weiter);
    QObject::connect(zurueck, &QToolButton::clicked, f, [f] {
        SpeedButton63Click();
        blattsteuerungzeigen(f);
    });
    QObject::connect(weiter, &QToolButton::clicked, f, [f] {
        SpeedButton64Click();
        blattsteuerungzeigen(f);
    });
    QObject::connect(nummer, &QLineEdit::textEdited, f, [f](const QString &t) {
        Edit2Change(t);
        blattknoepfesetzen(f, blattpanel.zurueck, blattpanel.vor);
    });
    QObject::connect(nummer, &QLineEdit::editingFinished, f, [f] {
        Edit2Exit();
        blattsteuerungzeigen(f);
    });
    // Left of the current sheet's status panel, the first permanent one after the status text.
    f->statusBar()->insertPermanentWidget(1, panel);
    blattsteuerungzeigen(f);
}

void blattsteuerungzeigen(TFenster *f)
{
    if (QMenu *menue = zd::kind<QMenu>(f, QStringLiteral("Bltter1")))
        menue->menuAction()->setEnabled(layoutmodus == 1);
    for (int k = 1; k <= kMaxBlaetter; ++k) {
        QAction *a = sheetaktion(f, k);
        if (!a)
            break;
        const Blattmenueeintrag &e = blattmenueeintraege[k - 1];
        a->setText(e.beschriftung);
        a->setVisible(e.sichtbar && k <= blattanzahl);
        a->setChecked(e.haken);
    }
    for (const char *name : {"AktuellesBlatt1", "AktuellesBlattlschen1", "AktuellesBlattbearbeiten1"})
        if (QAction *a = zd::kind<QAction>(f, QString::fromLatin1(name)))
            a->setEnabled(blattbefehleaktiv);
    if (QWidget *panel = zd::kind<QWidget>(f, QStringLiteral("Blattpanel")))
        panel->setVisible(blattpanel.sichtbar);
    if (auto *nummer = zd::kind<QLineEdit>(f, QStringLiteral("Edit2")); nummer && !nummer->hasFocus()) {
        const QSignalBlocker sperre(nummer);
        nummer->setText(blattpanel.nummer);
    }
    if (auto *anzahl = zd::kind<QLabel>(f, QStringLiteral("Label74")))
        anzahl->setText(blattpanel.anzahl);
    blattknoepfesetzen(f, blattpanel.zurueck, blattpanel.vor);
}

void blattknoepfesetzen(TFenster *f, bool zurueck, bool vor)
{
    if (auto *b = zd::kind<QToolButton>(f, QStringLiteral("SpeedButton63")))
        b->setEnabled(zurueck);
    if (auto *b = zd::kind<QToolButton>(f, QStringLiteral("SpeedButton64")))
        b->setEnabled(vor);
}
