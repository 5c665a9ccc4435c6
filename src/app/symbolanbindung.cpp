#include "app/symbolanbindung.h"

#include "app/fenster.h"
#include "core/eingabezustand.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/nachbarzustand.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "exchange/austausch.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "macro/makrosymbolworte.h"
#include "platform/dialoge.h"
#include "render/zeichenflaeche.h"
#include "symbols/symbolbefehle.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const kSymbolmime = "application/x-zendrix-symbol";
constexpr int kThemaLaden = 1, kThemaSpeichern = 10502, kThemaKatalog = 10501;

// One main window at a time; everything here goes with it.
QPointer<TFenster> fenster;
QPointer<QDockWidget> panel;
QPointer<QListWidget> liste;
QPointer<QCheckBox> anpassen;
QPointer<QPushButton> informationen;
QPointer<QToolButton> loeschen;
QPointer<QToolButton> bibliotheken[5];

QString *bibliothek(int n)
{
    QString *b[5] = {&bibliothek1, &bibliothek2, &bibliothek3, &bibliothek4, &bibliothek5};
    return b[n];
}

void status(const QString &text)
{
    if (fenster)
        fenster->statusBar()->showMessage(text);
}

// The catalogue's name of a file: without folder and extension, a long one shortened to its
// first six characters, ".." and its last five.
QString kurzname(const QString &pfad)
{
    const QString n = QFileInfo(pfad).completeBaseName();
    return n.size() > 13 ? n.left(6) + QStringLiteral("..") + n.right(5) : n;
}

bool symbolendung(const QString &pfad)
{
    const QString s = QFileInfo(pfad).suffix().toUpper();
    return s == QLatin1String("ZDS") || s == QLatin1String("DET") || s == QLatin1String("SY1");
}

// The selection frame around the extents, in plane pixels widened by 10.
bool etwasmarkiert()
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getmarkiert(p))
            return true;
    return false;
}

void formatmelden(const Symbolladeergebnis &e)
{
    if (e.ergebnis == Symbolergebnis::falschesformat)
        status(QStringLiteral("Falsches Dateiformat"));
    else if (e.ergebnis == Symbolergebnis::unlesbar)
        status(QStringLiteral("Die Datei kann nicht gelesen werden"));
    else if (e.beschaedigt)
        status(QStringLiteral("Die Symboldatei ist beschädigt; gelesen wurde, was vor dem Schaden lag"));
}

// Ends an insertion: the symbol is the selection, framed, and the arrow tool is current.
void einfuegenabschliessen(TFenster *f)
{
    bereichberechnen();
    rahmenumbereich();
    f->Figurzeichnen();
    if (etwasmarkiert())
        rahmenzeichnen();
    symbolgeladen = 0;
    f->pfeilaktiv();
}

void Laden1Click(TFenster *f)
{
    if (f->hilfeimmenue(kThemaLaden))
        return;
    beschaeftigt = 1;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Symbol laden");
    a.filter = QStringLiteral("Symboldateien|*.zds;*.det;*.sy1;*.sy2;*.sym|Alle Dateien|*.*");
    a.ordner = symbolpfad;
    a.vorschau = [](const QString &pfad) {
        QFile d(pfad);
        return d.open(QIODevice::ReadOnly) ? symbolvorschau(d.read(1 << 20), pfad) : QImage();
    };
    const auto r = zd::dialoge().dateiOeffnen(a);
    if (!r || r->datei().isEmpty()) {
        beschaeftigt = 0;
        datenstrukturpruefen();
        return;
    }
    const QString pfad = r->datei();
    if (QFileInfo(pfad).suffix().compare(QLatin1String("SYM"), Qt::CaseInsensitive) == 0) {
        designsymboleinlesen(pfad);
        bereichberechnen();
        symbolanpassen();
    } else {
        formatmelden(symboleinfuegen(pfad));
    }
    if (etwasmarkiert()) {
        if (drehpunktx != 0 && drehpunkty != 0)
            markierteverschieben(drehpunktx * zoomfaktor, drehpunkty * zoomfaktor);
        else
            markierteverschieben(blattlinks, blattoben);
    }
    einfuegenabschliessen(f);
    beschaeftigt = 0;
    datenstrukturpruefen();
}

void Definieren1Click(TFenster *f)
{
    if (f->hilfeimmenue(kThemaSpeichern))
        return;
    beschaeftigt = 1;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Symbol speichern");
    a.filter = QStringLiteral("Symboldateien|*.zds");
    a.ordner = symbolpfad;
    a.standardEndung = QStringLiteral("zds");
    a.ueberschreibenFragen = true;
    const auto r = zd::dialoge().dateiSpeichern(a);
    if (r && !r->datei().isEmpty()) {
        const QString ziel = r->datei();
        if (QFileInfo(ziel).suffix().compare(QLatin1String("ZDS"), Qt::CaseInsensitive) == 0) {
            f->wartecursor(1);
            const bool ok = symbolspeichern(ziel);
            auswahlaufheben();
            rahmenloeschen();
            f->Figurzeichnen();
            f->wartecursor(0);
            if (!ok)
                zd::fehlermeldung(QStringLiteral("Das Symbol konnte nicht gespeichert werden:\n") + ziel);
            else if (panel && panel->isVisible())
                refreshkatalog();
        }
    }
    beschaeftigt = 0;
}

void drehenoderspiegeln(TFenster *f, int art)
{
    if (!etwasmarkiert())
        return;
    if (art == 0 || art == 1)
        symboldrehen(art == 0 ? 90 : -90);
    else
        symbolspiegeln(art == 2);
    rahmenumbereich();
    bereichsrefresh = 0;
    f->Figurzeichnen();
    f->clr();
    altepositionx = -1.0;
    altepositiony = -1.0;
    werkzeug = 100;
}

void Symbole2Click(TFenster *f)
{
    f->clr();
    if (oberflaechendienste().objektpunkteloeschen)
        oberflaechendienste().objektpunkteloeschen();
    symbolemarkieren();
    bereichberechnen();
    if (etwasmarkiert()) {
        rahmenumbereich();
        f->Figurzeichnen();
        rahmenzeichnen();
    }
    f->pfeilaktiv();
}

class Symbolliste : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void startDrag(Qt::DropActions) override
    {
        QListWidgetItem *i = currentItem();
        if (!i)
            return;
        const QString pfad = i->data(Qt::UserRole).toString();
        symboldateiname = pfad;
        auto *m = new QMimeData;
        m->setData(QString::fromLatin1(kSymbolmime), pfad.toUtf8());
        auto *d = new QDrag(this);
        d->setMimeData(m);
        d->setPixmap(i->icon().pixmap(32, 32));
        d->exec(Qt::CopyAction);
        // Dropped elsewhere: nothing was inserted, nothing to take back.
        symboldateiname.clear();
    }
};

// Drops from the catalogue onto the drawing surface.
class Flaechenablage : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto *d = static_cast<QDragMoveEvent *>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(kSymbolmime))) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto *d = static_cast<QDropEvent *>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(kSymbolmime)) && fenster) {
                const QString pfad = QString::fromUtf8(d->mimeData()->data(QString::fromLatin1(kSymbolmime)));
                d->acceptProposedAction();
                const QPoint p = d->position().toPoint();
                katalogablegen(fenster, pfad, p.x(), p.y());
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

void katalogklick()
{
    QListWidgetItem *i = liste ? liste->currentItem() : nullptr;
    if (!i)
        return;
    if (etwasmarkiert()) {
        rahmenloeschen();
        auswahlaufheben();
        fenster->Figurzeichnen();
    }
    const QString pfad = i->data(Qt::UserRole).toString();
    symboldateiname = pfad;
    if (anpassen)
        anpassen->setEnabled(symbolendung(pfad));
    status(QStringLiteral(" ") + pfad);
}

void freigaben()
{
    const bool gewaehlt = liste && liste->currentItem() && liste->currentItem()->isSelected();
    if (loeschen)
        loeschen->setEnabled(gewaehlt);
    // The symbol information form is not built yet.
    if (informationen)
        informationen->setEnabled(false);
}

void Symbolmanager1Click(TFenster *f)
{
    if (f->hilfeimmenue(kThemaKatalog))
        return;
    if (!panel)
        return;
    const bool zeigen = !panel->isVisible();
    panel->setVisible(zeigen);
    katalogsichtbar = zeigen ? 1 : 0;
    if (QAction *a = f->aktion(QStringLiteral("Symbolmanager1")))
        a->setChecked(zeigen);
    f->FormResize();
    if (zeigen && !symbolpfad.isEmpty())
        refreshkatalog();
}

QToolButton *knopf(QWidget *eltern, const char *name, const char *text, const char *hinweis)
{
    auto *b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(hinweis));
    b->setAutoRaise(true);
    return b;
}

void panelerstellen(TFenster *f)
{
    panel = new QDockWidget(QStringLiteral(" Symbole"), f);
    panel->setObjectName(QStringLiteral("Detailpanel"));
    panel->setFeatures(QDockWidget::DockWidgetClosable);
    auto *inhalt = new QWidget(panel);
    auto *spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(2, 2, 2, 2);
    auto *raster = new QGridLayout;
    raster->setSpacing(1);
    auto *ordner = knopf(inhalt, "SpeedButton32", "...", "Symbolverzeichnis wählen");
    raster->addWidget(ordner, 0, 0);
    const char *namen[5] = {"SpeedButton33", "SpeedButton34", "SpeedButton35", "SpeedButton65", "SpeedButton66"};
    const char *hinweise[5] = {"Erste Symbolbibliothek", "Zweite Symbolbibliothek", "Dritte Symbolbibliothek",
                               "Vierte Symbolbibliothek", "Fünfte Symbolbibliothek"};
    for (int n = 0; n < 5; ++n) {
        bibliotheken[n] = knopf(inhalt, namen[n], QByteArray::number(n + 1).constData(), hinweise[n]);
        if (!bibliothek(n)->isEmpty())
            bibliotheken[n]->setToolTip(*bibliothek(n));
        bibliotheken[n]->setContextMenuPolicy(Qt::CustomContextMenu);
        raster->addWidget(bibliotheken[n], (n + 1) / 3, (n + 1) % 3);
        QObject::connect(bibliotheken[n], &QToolButton::clicked, f, [n] {
            if (bibliothek(n)->isEmpty())
                return;
            symbolpfad = *bibliothek(n);
            refreshkatalog();
        });
        QObject::connect(bibliotheken[n], &QWidget::customContextMenuRequested, f, [n](const QPoint &) {
            *bibliothek(n) = symbolpfad;
            bibliotheken[n]->setToolTip(symbolpfad);
        });
    }
    const char *drehnamen[4] = {"SpeedButton40", "SpeedButton41", "SpeedButton42", "SpeedButton43"};
    const char *drehtexte[4] = {"↺", "↻", "⇆", "⇅"};
    const char *drehhinweise[4] = {"Drehen um 90 Grad", "Drehen um -90 Grad", "Horizontal Spiegeln", "Vertikal Spiegeln"};
    for (int n = 0; n < 4; ++n) {
        auto *b = knopf(inhalt, drehnamen[n], drehtexte[n], drehhinweise[n]);
        raster->addWidget(b, 2 + n / 3, n % 3);
        QObject::connect(b, &QToolButton::clicked, f, [f, n] { drehenoderspiegeln(f, n); });
    }
    const char *punktnamen[5] = {"SpeedButton52", "SpeedButton53", "SpeedButton54", "SpeedButton55", "SpeedButton56"};
    const char *punkttexte[5] = {"◎", "◤", "◥", "◢", "◣"};
    const char *punkthinweise[5] = {"Einfügepunkt Mitte", "Einfügepunkt Oben Links", "Einfügepunkt Oben Rechts",
                                    "Einfügepunkt Unten Rechts", "Einfügepunkt Unten Links"};
    const Einfuegepunkt punkte[5] = {Einfuegepunkt::Mitte, Einfuegepunkt::ObenLinks, Einfuegepunkt::ObenRechts,
                                     Einfuegepunkt::UntenRechts, Einfuegepunkt::UntenLinks};
    auto *gruppe = new QButtonGroup(inhalt);
    gruppe->setExclusive(true);
    for (int n = 0; n < 5; ++n) {
        auto *b = knopf(inhalt, punktnamen[n], punkttexte[n], punkthinweise[n]);
        b->setCheckable(true);
        b->setChecked(n == 0);
        gruppe->addButton(b);
        raster->addWidget(b, 3 + (n + 1) / 3, (n + 1) % 3);
        const Einfuegepunkt p = punkte[n];
        QObject::connect(b, &QToolButton::toggled, f, [p](bool an) {
            if (an)
                symboleinfuegepunkt = p;
        });
    }
    symboleinfuegepunkt = Einfuegepunkt::Mitte;
    loeschen = knopf(inhalt, "SpeedButton60", "✕", "Aktuelles Symbol aus dem Katalog löschen");
    raster->addWidget(loeschen, 5, 2);
    spalte->addLayout(raster);
    anpassen = new QCheckBox(QStringLiteral("Anpassen"), inhalt);
    anpassen->setObjectName(QStringLiteral("CheckBox2"));
    anpassen->setToolTip(QString::fromUtf8("Symbol an den aktuellen Maßstab anpassen"));
    anpassen->setChecked(symbolmassstabanpassen == 1);
    spalte->addWidget(anpassen);
    liste = new Symbolliste(inhalt);
    liste->setObjectName(QStringLiteral("Symbollistbox"));
    liste->setIconSize(QSize(64, 64));
    liste->setViewMode(QListView::IconMode);
    liste->setFlow(QListView::TopToBottom);
    liste->setWrapping(false);
    liste->setGridSize(QSize(96, 90));
    liste->setMovement(QListView::Static);
    liste->setDragEnabled(true);
    liste->setDragDropMode(QAbstractItemView::DragOnly);
    spalte->addWidget(liste, 1);
    informationen = new QPushButton(QStringLiteral("Informationen"), inhalt);
    informationen->setObjectName(QStringLiteral("Button1"));
    spalte->addWidget(informationen);
    panel->setWidget(inhalt);
    panel->setMinimumWidth(113);
    f->addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->hide();

    QObject::connect(anpassen, &QCheckBox::toggled, f, [](bool an) { symbolmassstabanpassen = an ? 1 : 0; });
    QObject::connect(liste, &QListWidget::itemClicked, f, [] { katalogklick(); });
    QObject::connect(liste, &QListWidget::itemSelectionChanged, f, [] { freigaben(); });
    QObject::connect(ordner, &QToolButton::clicked, f, [] {
        const auto o = zd::dialoge().ordnerWaehlen(QString::fromUtf8("Verzeichnis für Symbolkatalog wählen"), symbolpfad);
        if (!o || o->isEmpty())
            return;
        symbolpfad = QDir(*o).absolutePath() + QLatin1Char('/');
        refreshkatalog();
    });
    QObject::connect(loeschen, &QToolButton::clicked, f, [] {
        QListWidgetItem *i = liste->currentItem();
        if (!i || !i->isSelected())
            return;
        if (!zd::frage(QString::fromUtf8("Soll das gewählte Symbol wirklich aus dem Katalog gelöscht werden?")))
            return;
        QFile::remove(i->data(Qt::UserRole).toString());
        refreshkatalog();
    });
    QObject::connect(panel, &QDockWidget::visibilityChanged, f, [f](bool sichtbar) {
        if (QAction *a = f->aktion(QStringLiteral("Symbolmanager1")))
            a->setChecked(sichtbar);
    });
    freigaben();
}

} // namespace

void refreshkatalog()
{
    if (!liste)
        return;
    liste->clear();
    if (symbolpfad.isEmpty())
        return;
    const QDir ordner(symbolpfad);
    const QStringList dateien = ordner.entryList({QStringLiteral("*.zds"), QStringLiteral("*.det"), QStringLiteral("*.sy1")},
                                                 QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &n : dateien) {
        const QString pfad = ordner.filePath(n);
        QFile d(pfad);
        if (!d.open(QIODevice::ReadOnly))
            break;
        // The tag and the preview lie at the start; a preview is a small picture.
        const QByteArray anfang = d.read(4 * 1024 * 1024);
        if (!symbolkennungbekannt(anfang, pfad))
            continue;
        const QImage bild = symbolvorschau(anfang, pfad);
        if (anfang.mid(1, 13) == "Wexora Detail")
            continue; // no preview block to show
        auto *i = new QListWidgetItem(QIcon(QPixmap::fromImage(bild.isNull() ? QImage(64, 64, QImage::Format_RGB888) : bild)),
                                      kurzname(pfad), liste);
        i->setData(Qt::UserRole, pfad);
        i->setToolTip(pfad);
    }
    freigaben();
}

void katalogablegen(TFenster *f, const QString &pfad, int x, int y)
{
    try {
        if (!symbolendung(pfad))
            return;
        beschaeftigt = 1;
        const Symbolladeergebnis e = symboleinfuegen(pfad);
        beschaeftigt = 0;
        formatmelden(e);
        double px = 0, py = 0;
        fangpunktsuchen(x, y, px, py);
        if (etwasmarkiert())
            symbolplatzieren(px * zoomfaktor + bildversatzx, py * zoomfaktor + bildversatzy, symboleinfuegepunkt);
        einfuegenabschliessen(f);
    } catch (...) {
        symbolgeladen = 0;
    }
    beschaeftigt = 0;
    datenstrukturpruefen();
}

void symbolablegen()
{
    if (symboldateiname.isEmpty())
        return;
    auswahlaufheben();
    rahmenloeschen();
    const Symbolladeergebnis e = symbolladen(symboldateiname);
    formatmelden(e);
    bereichberechnen();
    const double ziel = ebenenmassstab();
    if (e.ergebnis == Symbolergebnis::gelesen && ziel != importmassstab && ziel > 0) {
        markierteskalieren(importmassstab / ziel, importmassstab / ziel);
        bereichberechnen();
    }
    const double b = bereichxmax, h = bereichymax;
    double ex = 0, ey = 0;
    switch (symboleinfuegepunkt) {
    case Einfuegepunkt::Mitte: ex = (bereichxmin + bereichxmax) / 2; ey = (bereichymin + bereichymax) / 2; break;
    case Einfuegepunkt::ObenLinks: break;
    case Einfuegepunkt::ObenRechts: ex = b; break;
    case Einfuegepunkt::UntenLinks: ey = h; break;
    case Einfuegepunkt::UntenRechts: ex = b; ey = h; break;
    }
    punkt1x = (ex - bildversatzx) / zoomfaktor;
    punkt1y = (ey - bildversatzy) / zoomfaktor;
    werkzeug = 119;
    messenaktiv = 1;
    eingabeschritt2 = 1;
    eingabeschritt1 = 0;
    altepositionx = -1.0;
    altepositiony = -1.0;
}

void symbolanbindungerstellen(TFenster *f)
{
    fenster = f;
    QMenu *m = f->hauptmenue(QStringLiteral("Symbole1"));
    auto eintrag = [f](QMenu *in, const char *name, const char *titel, std::function<void()> tun) {
        QAction *a = in->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, f, tun);
        return a;
    };
    eintrag(m, "Symbolmanager1", "&Katalog...", [f] { Symbolmanager1Click(f); })->setCheckable(true);
    eintrag(m, "Laden1", "&Laden...", [f] { Laden1Click(f); });
    eintrag(m, "Definieren1", "&Speichern...", [f] { Definieren1Click(f); });
    eintrag(m, "Test2", "Test", [] {});
    eintrag(m, "Einschalten1", "Einschalten", [] {});
    if (QMenu *auswahl = f->hauptmenue(QStringLiteral("Auswahl1")))
        if (!f->aktion(QStringLiteral("Symbole2")))
            eintrag(auswahl, "Symbole2", "S&ymbole", [f] { Symbole2Click(f); });
    panelerstellen(f);
    // The settings may have asked for the panel before it existed.
    if (katalogsichtbar == 1) {
        panel->show();
        if (QAction *a = f->aktion(QStringLiteral("Symbolmanager1")))
            a->setChecked(true);
        refreshkatalog();
    }

    katalogbefehl = [] {
        if (fenster && panel)
            Symbolmanager1Click(fenster);
        else
            katalogsichtbar = katalogsichtbar ? 0 : 1;
    };
    QObject::connect(f, &QObject::destroyed, [] {
        katalogbefehl = [] { katalogsichtbar = katalogsichtbar ? 0 : 1; };
        oberflaechendienste().symbolablegen = [](int, int) {};
    });
    oberflaechendienste().symbolablegen = [](int, int) { symbolablegen(); };
    makrosymboldienste().symbolladen = [](const QString &datei, double &massstab) {
        const Symbolladeergebnis e = symbolladen(datei);
        massstab = importmassstab;
        return e.neueobjekte > 0;
    };
    if (QWidget *flaeche = f->zeichenflaeche()) {
        flaeche->setAcceptDrops(true);
        flaeche->installEventFilter(new Flaechenablage(f));
    }
}
