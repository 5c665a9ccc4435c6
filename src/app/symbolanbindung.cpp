#include "app/symbolanbindung.h"

#include "app/textanbindung.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/eingabezustand.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/entfernen.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/nachbarzustand.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "exchange/austausch.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "macro/makrosymbolworte.h"
#include "platform/dialoge.h"
#include "platform/registrierung.h"
#include "render/bildrender.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"
#include "symbols/TStueckliste.h"
#include "symbols/TSymbolinfo.h"
#include "symbols/TZeichnungsstatistik.h"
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
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const kSymbolmime = "application/x-zendrix-symbol";
constexpr int kThemaLaden = 1, kThemaSpeichern = 10502, kThemaKatalog = 10501, kThemaStueckliste = 540;

// One main window at a time; everything here goes with it.
QPointer<TFenster> fenster;
QPointer<QDockWidget> panel;
QPointer<QListWidget> liste;
QPointer<QCheckBox> anpassen;
QPointer<QPushButton> informationen;
QPointer<QLabel> symbolkopf;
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

bool metafileendung(const QString &pfad) { return QFileInfo(pfad).suffix().compare(QLatin1String("WMF"), Qt::CaseInsensitive) == 0; }

// Metafiles of a catalogue are small pictures; a larger file is not taken.
constexpr qint64 kMetafilegrenze = 64 * 1024 * 1024;

QByteArray metafilelesen(const QString &pfad)
{
    QFile d(pfad);
    if (!d.open(QIODevice::ReadOnly) || d.size() > kMetafilegrenze)
        return {};
    return d.readAll();
}

// The catalogue's picture of a metafile: stretched into the white 64 × 64 square, 2 pixels in.
QImage metafilevorschau(const QByteArray &d)
{
    zd::Leinwand c(QSize(64, 64));
    if (!metafileabspielen(c, d, QRect(2, 2, 60, 60)))
        return {};
    return c.bild();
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
    a.vorschau = [](const QString &pfad, QSize) {
        QFile d(pfad);
        const QImage b = d.open(QIODevice::ReadOnly) ? symbolvorschau(d.read(1 << 20), pfad) : QImage();
        return zd::Vorschaubild{b, b.size()};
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
    werkzeug = wzPfeil;
}

void Symbole2Click(TFenster *f)
{
    f->clr();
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

// An item of the catalogue: its background (the selection colour when selected), a blue line
// above all but the first, the 64 x 64 picture and the name below it in 10-pixel black letters.
class Symboleintrag : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const QRect r = o.rect;
        const bool gewaehlt = o.state & QStyle::State_Selected;
        p->fillRect(r, o.palette.color(QPalette::Active, gewaehlt ? QPalette::Highlight : QPalette::Button));
        if (i.row() > 0) {
            p->setPen(QColor(Qt::blue));
            p->drawLine(r.left(), r.top(), r.right(), r.top());
        }
        const QIcon bild = i.data(Qt::DecorationRole).value<QIcon>();
        p->drawPixmap(r.left() + 6, r.top() + 6, bild.pixmap(64, 64));
        QFont schrift = o.font;
        schrift.setPixelSize(10);
        p->setFont(schrift);
        p->setPen(QColor(Qt::black));
        p->drawText(QRect(r.left(), r.top() + 72, r.width(), r.height() - 72), Qt::AlignLeft | Qt::AlignTop,
                    i.data(Qt::DisplayRole).toString());
    }
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &) const override { return {o.rect.width(), 90}; }
};

// The list is as high as the panel less 122 pixels, what the buttons above it and the
// information below it need.
class Listenhoehe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && liste)
            liste->setMaximumHeight(std::max(0, static_cast<QWidget *>(o)->height() - 122));
        return false;
    }
};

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

// A symbol another window drags over the surface as text; while its objects hang at the
// cursor they go again when the drag leaves.
Symboltextablage textablage;
bool textziehen = false, symbolziehenaktiv = false;
std::int8_t ablageundoschritt = 0, ablageundohoechster = 0;
QPoint letzteablage(-1, -1);

// The texture panel's hidden file list: its drag inserts the symbol at once, and the surface
// moves it with the mouse.
constexpr const char *kDateilistemime = "application/x-zendrix-dateiliste";
bool dateilisteziehen = false;

class Dateiliste : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void startDrag(Qt::DropActions) override
    {
        QListWidgetItem *i = currentItem();
        if (!i || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
            return;
        FileListBox1StartDrag(i->data(Qt::UserRole).toString());
        auto *m = new QMimeData;
        m->setData(QString::fromLatin1(kDateilistemime), QByteArray());
        auto *d = new QDrag(this);
        d->setMimeData(m);
        d->exec(Qt::MoveAction);
        FileListBox1EndDrag(d->target());
    }
};
QListWidget *dateiliste = nullptr;

void textablagebeenden()
{
    textziehen = symbolziehenaktiv = false;
    dateiziehen = 0;
    textablage = {};
    letzteablage = QPoint(-1, -1);
}

Mausereignis ablageereignis(QObject *flaeche, QPoint p, Qt::KeyboardModifiers tasten)
{
    Mausereignis m;
    m.sender = flaeche;
    m.knoepfe = Qt::LeftButton;
    m.tasten = tasten;
    m.x = p.x();
    m.y = p.y();
    return m;
}

// A drop is the surface's mouse-up of the left button at the drop point.
Mausereignis ablageloslassen(QObject *flaeche, const QDropEvent *d)
{
    Mausereignis m = ablageereignis(flaeche, d->position().toPoint(), d->modifiers());
    m.knopf = Qt::LeftButton;
    m.knoepfe = Qt::NoButton;
    return m;
}

// A drag that ends off the surface takes its inserted symbol back, undo counters included.
void ablagezuruecknehmen()
{
    fenster->clr();
    markierteentfernen();
    aktuellerundoschritt = ablageundoschritt;
    undohoechsterschritt = ablageundohoechster;
    fenster->pfeilaktiv();
    fenster->Figurzeichnen();
}

bool textereignis(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::DragEnter: {
        auto *d = static_cast<QDragEnterEvent *>(e);
        if (!d->mimeData()->hasText() || d->mimeData()->hasFormat(QString::fromLatin1(kSymbolmime)))
            return false;
        const auto a = symboltextlesen(d->mimeData()->text());
        if (!a || !QFileInfo::exists(a->pfad))
            return false;
        textablage = *a;
        textziehen = true;
        symboldateiname = a->pfad;
        ablageundoschritt = aktuellerundoschritt;
        ablageundohoechster = undohoechsterschritt;
        dateiziehen = 1;
        d->setDropAction(Qt::MoveAction);
        d->accept();
        return true;
    }
    case QEvent::DragMove: {
        if (!textziehen)
            return false;
        auto *d = static_cast<QDragMoveEvent *>(e);
        d->setDropAction(Qt::MoveAction);
        d->accept();
        const QPoint p = d->position().toPoint();
        if (p == letzteablage)
            return true;
        letzteablage = p;
        const bool vorher = !symboldateiname.isEmpty();
        ZeichenflaecheMouseMove(ablageereignis(o, p, d->modifiers()));
        if (vorher && symboldateiname.isEmpty())
            symbolziehenaktiv = true;
        return true;
    }
    case QEvent::Drop: {
        if (!textziehen)
            return false;
        auto *d = static_cast<QDropEvent *>(e);
        d->setDropAction(Qt::MoveAction);
        d->accept();
        if (symbolziehenaktiv)
            ZeichenflaecheMouseUp(ablageloslassen(o, d));
        symboldateiname.clear();
        textablagebeenden();
        return true;
    }
    case QEvent::DragLeave:
        if (!textziehen)
            return false;
        if (symbolziehenaktiv && fenster)
            ablagezuruecknehmen();
        symboldateiname.clear();
        textablagebeenden();
        return true;
    default:
        return false;
    }
}

// The file list's symbol follows the mouse over the surface and is placed where it is let go.
bool dateilisteereignis(QObject *o, QEvent *e)
{
    if (!dateilisteziehen)
        return false;
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *d = static_cast<QDragMoveEvent *>(e);
        if (!d->mimeData()->hasFormat(QString::fromLatin1(kDateilistemime)))
            return false;
        d->setDropAction(Qt::MoveAction);
        d->accept();
        const QPoint p = d->position().toPoint();
        if (p != letzteablage) {
            letzteablage = p;
            ZeichenflaecheMouseMove(ablageereignis(o, p, d->modifiers()));
        }
        return true;
    }
    case QEvent::Drop: {
        auto *d = static_cast<QDropEvent *>(e);
        if (!d->mimeData()->hasFormat(QString::fromLatin1(kDateilistemime)))
            return false;
        d->setDropAction(Qt::MoveAction);
        d->accept();
        ZeichenflaecheMouseUp(ablageloslassen(o, d));
        letzteablage = QPoint(-1, -1);
        return true;
    }
    default:
        return false;
    }
}

// Drops from the catalogue onto the drawing surface.
class Flaechenablage : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (textereignis(o, e))
            return true;
        if (dateilisteereignis(o, e))
            return true;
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
    gruppendateiname = pfad;
    // Older installations kept a designation and a description per symbol here.
    const zd::Registrierung reg;
    const QString abschnitt = QStringLiteral("Zendrix\\Symbolinformationen\\") + QFileInfo(pfad).completeBaseName();
    const QString n = reg.readString(abschnitt, QStringLiteral("N"));
    if (!n.isEmpty())
        status(QStringLiteral(" ") + n + QStringLiteral("  ") + reg.readString(abschnitt, QStringLiteral("B")));
    else
        status(QStringLiteral(" ") + pfad);
}

void freigaben()
{
    const bool gewaehlt = liste && liste->currentItem() && liste->currentItem()->isSelected();
    if (loeschen)
        loeschen->setEnabled(gewaehlt);
    if (informationen)
        informationen->setEnabled(gewaehlt);
}

void Symbolmanager1Click(TFenster *f)
{
    if (f->hilfeimmenue(kThemaKatalog))
        return;
    if (!panel)
        return;
    const bool zeigen = !panel->isVisible();
    panel->setVisible(zeigen);
    if (zeigen)
        f->resizeDocks({panel}, {113}, Qt::Horizontal);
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
    spalte->setContentsMargins(1, 1, 1, 1);
    spalte->setSpacing(2);
    // Small buttons in three lines, so that the panel opens 113 pixels wide and the list can
    // take all but 122 pixels of it: the folder and the libraries; the delete button and the
    // insertion points, in whose place the turn and mirror buttons show while objects are
    // selected; "Anpassen".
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
        raster->addWidget(bibliotheken[n], 0, n + 1);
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
        raster->addWidget(b, 1, n + 1);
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
        raster->addWidget(b, 1, n + 1);
        const Einfuegepunkt p = punkte[n];
        QObject::connect(b, &QToolButton::toggled, f, [p](bool an) {
            if (an)
                symboleinfuegepunkt = p;
        });
    }
    symboleinfuegepunkt = Einfuegepunkt::Mitte;
    loeschen = knopf(inhalt, "SpeedButton60", "✕", "Aktuelles Symbol aus dem Katalog löschen");
    raster->addWidget(loeschen, 1, 0);
    for (QToolButton *b : inhalt->findChildren<QToolButton *>())
        b->setFixedSize(17, 18);
    anpassen = new QCheckBox(QStringLiteral("Anpassen"), inhalt);
    anpassen->setObjectName(QStringLiteral("CheckBox2"));
    anpassen->setToolTip(QString::fromUtf8("Symbol an den aktuellen Maßstab anpassen"));
    anpassen->setChecked(symbolmassstabanpassen == 1);
    raster->addWidget(anpassen, 2, 0, 1, 6);
    raster->setColumnStretch(6, 1);
    spalte->addLayout(raster);
    liste = new Symbolliste(inhalt);
    liste->setObjectName(QStringLiteral("Symbollistbox"));
    liste->setIconSize(QSize(64, 64));
    liste->setViewMode(QListView::IconMode);
    liste->setFlow(QListView::TopToBottom);
    liste->setWrapping(false);
    // as wide as a 64-pixel picture with its 6-pixel inset and a shortened name need
    liste->setGridSize(QSize(88, 90));
    liste->setItemDelegate(new Symboleintrag(liste));
    liste->setMovement(QListView::Static);
    liste->setDragEnabled(true);
    liste->setDragDropMode(QAbstractItemView::DragOnly);
    spalte->addWidget(liste, 1);
    spalte->addStretch(0);
    symbolkopf = new QLabel(inhalt);
    symbolkopf->setObjectName(QStringLiteral("Label50"));
    spalte->addWidget(symbolkopf);
    informationen = new QPushButton(QStringLiteral("Informationen"), inhalt);
    informationen->setObjectName(QStringLiteral("Button1"));
    spalte->addWidget(informationen);
    panel->setWidget(inhalt);
    panel->setMinimumWidth(113);
    panel->installEventFilter(new Listenhoehe(panel));
    f->addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->hide();

    QObject::connect(anpassen, &QCheckBox::toggled, f, [](bool an) { symbolmassstabanpassen = an ? 1 : 0; });
    QObject::connect(liste, &QListWidget::itemClicked, f, [] { katalogklick(); });
    auto katalogsymbolinfo = [] {
        if (QListWidgetItem *i = liste->currentItem())
            symbolinformationzeigen(i->data(Qt::UserRole).toString());
    };
    QObject::connect(liste, &QListWidget::itemDoubleClicked, f, katalogsymbolinfo);
    QObject::connect(informationen, &QPushButton::clicked, f, katalogsymbolinfo);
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
        // The window's destruction hides the panel after TFenster's own part is gone.
        auto *fenster = qobject_cast<TFenster *>(static_cast<QObject *>(f));
        if (!fenster)
            return;
        if (QAction *a = fenster->aktion(QStringLiteral("Symbolmanager1")))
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
    if (dateiliste)
        dateiliste->clear();
    if (symbolpfad.isEmpty())
        return;
    const QDir ordner(symbolpfad);
    const QStringList dateien = ordner.entryList({QStringLiteral("*.zds"), QStringLiteral("*.wmf"), QStringLiteral("*.det"),
                                                  QStringLiteral("*.sy1")},
                                                 QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (dateiliste)
        for (const QString &n : dateien)
            (new QListWidgetItem(n, dateiliste))->setData(Qt::UserRole, ordner.filePath(n));
    for (const QString &n : dateien) {
        const QString pfad = ordner.filePath(n);
        if (metafileendung(pfad)) {
            const QImage bild = metafilevorschau(metafilelesen(pfad));
            if (bild.isNull())
                break; // a file that cannot be decoded ends the filling
            auto *i = new QListWidgetItem(QIcon(QPixmap::fromImage(bild)), kurzname(pfad), liste);
            i->setData(Qt::UserRole, pfad);
            i->setToolTip(pfad);
            continue;
        }
        QFile d(pfad);
        if (!d.open(QIODevice::ReadOnly))
            break;
        // The tag and the preview lie at the start; a preview is a small picture.
        const QByteArray anfang = d.read(4 * 1024 * 1024);
        if (!symbolkennungbekannt(anfang, pfad))
            continue;
        if (anfang.mid(1, 13) == "Wexora Detail")
            continue; // no preview block to show
        const QImage bild = symbolvorschau(anfang, pfad);
        if (bild.isNull())
            break; // a preview that cannot be decoded ends the filling
        auto *i = new QListWidgetItem(QIcon(QPixmap::fromImage(bild)), kurzname(pfad), liste);
        i->setData(Qt::UserRole, pfad);
        i->setToolTip(pfad);
    }
    freigaben();
}

void katalogablegen(TFenster *f, const QString &pfad, int x, int y)
{
    try {
        if (metafileendung(pfad)) {
            const QByteArray d = metafilelesen(pfad);
            double b = 0, h = 0;
            if (!metafilegroesse(d, b, h)) {
                status(QStringLiteral("Das Metafile hat keine Größenangabe: ") + pfad);
                datenstrukturpruefen();
                return;
            }
            undoschritt();
            // At the origin like a symbol read from a file, so every insertion-point rule holds.
            const std::int32_t p = metafileerzeugen(inzeichnung, d, 0, 0, b / 100, 0, 0, h / 100);
            if (p > 0) {
                seterzeugungsschritt(p, aktuellerundoschritt);
                setloeschschritt(p, 0);
                setmarkiert(p, 1);
                auswahlvorhanden = 1;
            }
            bereichberechnen();
        } else if (symbolendung(pfad)) {
            beschaeftigt = 1;
            const Symbolladeergebnis e = symboleinfuegen(pfad);
            beschaeftigt = 0;
            formatmelden(e);
        } else {
            return;
        }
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

void symbolablegen(Einfuegepunkt punkt, float winkel)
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
    switch (punkt) {
    case Einfuegepunkt::Mitte: ex = (bereichxmin + bereichxmax) / 2; ey = (bereichymin + bereichymax) / 2; break;
    case Einfuegepunkt::ObenLinks: break;
    case Einfuegepunkt::ObenRechts: ex = b; break;
    case Einfuegepunkt::UntenLinks: ey = h; break;
    case Einfuegepunkt::UntenRechts: ex = b; ey = h; break;
    }
    if (winkel != 0 && etwasmarkiert()) {
        markiertedrehen(0, ex, ey, winkel);
        bereichberechnen();
    }
    punkt1x = (ex - bildversatzx) / zoomfaktor;
    punkt1y = (ey - bildversatzy) / zoomfaktor;
    if (hauptzeichenflaeche) {
        zd::Leinwand &c = hauptzeichenflaeche->leinwand();
        c.setStiftModus(zd::StiftModus::Xor);
        c.setStiftBreite(1);
        c.setPinselStil(zd::PinselStil::Clear);
        c.setStiftFarbe(overlayfarbe(zeichenfarbmodus));
    }
    werkzeug = wzAuswahlverschieben;
    messenaktiv = 1;
    eingabeschritt2 = 1;
    eingabeschritt1 = 0;
    altepositionx = -1.0;
    altepositiony = -1.0;
}

void FileListBox1StartDrag(const QString &pfad)
{
    if (!fenster)
        return;
    fenster->clr();
    dateiziehen = 1;
    ablageundoschritt = aktuellerundoschritt;
    ablageundohoechster = undohoechsterschritt;
    symboldateiname = pfad;
    symbolablegen(symboleinfuegepunkt, 0);
    // inserted now: the surface's move must not insert it again
    symboldateiname.clear();
    dateilisteziehen = true;
    letzteablage = QPoint(-1, -1);
}

void FileListBox1EndDrag(QObject *ziel)
{
    dateiziehen = 0;
    dateilisteziehen = false;
    letzteablage = QPoint(-1, -1);
    if (!fenster)
        return;
    QWidget *flaeche = fenster->zeichenflaeche();
    auto *w = qobject_cast<QWidget *>(ziel);
    if (flaeche && w && (w == flaeche || flaeche->isAncestorOf(w)))
        return;
    ablagezuruecknehmen();
}

void symbolinformationzeigen(const QString &name)
{
    gruppendateiname = name;
    auto *form = qobject_cast<TSymbolinfo *>(dauerform(QStringLiteral("TSymbolinfo")));
    if (!form)
        return;
    if (symbolkopf)
        symbolkopf->setText(symbolschluessel(name));
    zd::formzeigen(*form);
}

TStueckliste *stuecklistenform() { return qobject_cast<TStueckliste *>(dauerform(QStringLiteral("TStueckliste"))); }

namespace {

void Stckliste1Click(TFenster *f)
{
    if (f->hilfeimmenue(kThemaStueckliste))
        return;
    TStueckliste *s = stuecklistenform();
    if (!s)
        return;
    s->show();
    s->setWindowState(s->windowState() & ~Qt::WindowMinimized);
    s->raise();
    s->activateWindow();
}

void stuecklistenanbinden(TFenster *f, QMenu *m)
{
    QAction *a = m->addAction(QString::fromUtf8("Stückliste..."));
    a->setObjectName(QStringLiteral("Stckliste1"));
    QObject::connect(a, &QAction::triggered, f, [f] { Stckliste1Click(f); });
    // Hidden entries carry no shortcut of their own; the window's actions do.
    for (int n = 1; n <= 9; ++n) {
        auto *k = new QAction(n == 1 ? QString::fromUtf8("Stückliste 1") : QStringLiteral("SL") + QString::number(n), f);
        k->setObjectName(n == 1 ? QStringLiteral("Stckliste11") : QStringLiteral("SL") + QString::number(n));
        k->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)));
        k->setShortcutContext(Qt::WindowShortcut);
        f->addAction(k);
        QObject::connect(k, &QAction::triggered, f, [n] {
            if (TStueckliste *s = stuecklistenform())
                s->moduszeigen(n);
        });
    }
}

} // namespace

void katalogumschalten()
{
    if (fenster && panel)
        Symbolmanager1Click(fenster);
    else
        katalogsichtbar = katalogsichtbar ? 0 : 1;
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
    stuecklistenanbinden(f, m);
    if (QMenu *auswahl = f->hauptmenue(QStringLiteral("Auswahl1")))
        if (!f->aktion(QStringLiteral("Symbole2")))
            eintrag(auswahl, "Symbole2", "S&ymbole", [f] { Symbole2Click(f); });
    panelerstellen(f);
    QWidget *texturpanel = zd::kind<QToolBar>(f, QStringLiteral("Texturpanel"));
    dateiliste = new Dateiliste(texturpanel ? texturpanel : static_cast<QWidget *>(f));
    dateiliste->setObjectName(QStringLiteral("FileListBox1"));
    dateiliste->setDragEnabled(true);
    dateiliste->hide();
    // The settings may have asked for the panel before it existed.
    if (katalogsichtbar == 1) {
        panel->show();
        if (QAction *a = f->aktion(QStringLiteral("Symbolmanager1")))
            a->setChecked(true);
        refreshkatalog();
    }

    QObject::connect(f, &QObject::destroyed, [] {
        dateiliste = nullptr;
    });
    formfabriksetzen(QStringLiteral("zeichnungsstatistik"), [f] { return new TZeichnungsstatistik(f); });
    if (QWidget *flaeche = f->zeichenflaeche()) {
        flaeche->setAcceptDrops(true);
        flaeche->installEventFilter(new Flaechenablage(f));
    }
}

void makrosymboldiensteanbinden(TFenster *f)
{
    Makrosymboldienste &d = makrosymboldienste();
    d.symbolladen = [](const QString &datei, double &massstab) {
        const Symbolladeergebnis e = symbolladen(datei);
        massstab = importmassstab;
        return e.neueobjekte > 0;
    };
    d.eingabemasken = [] { return eingabemasken(); };
    d.maskespeichern = [](const QString &name, const QStringList &beschriftungen) {
        Zehnfelder b;
        for (int k = 0; k < 10; ++k)
            b[size_t(k)] = beschriftungen.value(k);
        return maskeschreiben(name, b);
    };
    d.symbolmaskesetzen = [](const QString &symbol, int maske) {
        const QStringList m = eingabemasken();
        return maske >= 0 && maske < m.size() && symbolmaskezuweisen(symbol, m[maske]);
    };
    d.symbolinfolesen = [](const QString &symbol, QStringList &beschriftungen, QStringList &werte) {
        const Symbolinfo s = symbolinfolesen(symbolschluessel(symbol));
        beschriftungen = QStringList(s.beschriftungen.begin(), s.beschriftungen.end());
        werte = QStringList(s.werte.begin(), s.werte.end());
        return true;
    };
    d.symbolinfoschreiben = [](const QString &symbol, const QStringList &werte) {
        Zehnfelder w;
        for (int k = 0; k < 10; ++k)
            w[size_t(k)] = werte.value(k);
        return symbolwerteschreiben(symbol, w);
    };
    d.stuecklistenmodi = [] { return stuecklistenmodi(); };
    d.stuecklistenmoduswaehlen = [](int modus) { stuecklistenmodus = modus; };
    d.stuecklisteerzeugen = [](int modus) {
        const TStueckliste *s = stuecklistenform();
        return stuecklisteerzeugen(modus, s && s->nursichtbar()->isChecked());
    };
    // SETMASPROFILE: the dimension style form's share
    d.bemassungsprofilladen = [f](const QString &datei) { return profilunsichtbarladen(f, datei); };
}

void katalogsymbolablegen()
{
    symbolablegen(textablage.punkt.value_or(symboleinfuegepunkt), textablage.winkel);
}
