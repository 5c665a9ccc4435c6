#include "app/texturanbindung.h"

#include "app/fenster.h"
#include "app/schraffuranbindung.h"
#include "core/attributzugriff.h"
#include "core/hauptfensterzustand.h"
#include "core/objektinfowerte.h"
#include "core/palettenwerte.h"
#include "core/werkzeugzustand.h"
#include "core/zeichnungstabellen.h"
#include "files/einstellungsgruppen.h"
#include "platform/dialoge.h"
#include "render/zeichenflaeche.h"
#include "styles/TTexturendialog.h"
#include "styles/schraffurdialog.h"
#include "styles/texturen.h"
#include "tools/flaechenwerkzeuge.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int kThema = 532;
constexpr int kZeilenhoehe = 90;
const char *const kMime = "application/x-zendrix-textur";

QPointer<TFenster> fenster;

QString *bibliothek(int k)
{
    QString *b[5] = {&texturen1, &texturen2, &texturen3, &texturen4, &texturen5};
    return k >= 1 && k <= 5 ? b[k - 1] : nullptr;
}

// One item of the main list: the picture in the box at the top left, the name below it.
class Texturzeile : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &) const override
    {
        return QSize(o.rect.width() > 0 ? o.rect.width() : 100, kZeilenhoehe);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        // the picture reaches down to 20 pixels above the item's bottom
        texturfeldzeichnen(p, o.rect, o.state & QStyle::State_Selected, o.palette, i.row(), i.data(Qt::DisplayRole).toString(),
                           o.rect.height() - 26, 64);
    }
};

// The right button stores the folder shown now as library k; the second library's hint shows it.
class Bibliothekknopf : public QObject {
public:
    Bibliothekknopf(QToolButton *b, int k) : QObject(b), m_knopf(b), m_k(k) { b->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(e)->button() != Qt::RightButton)
            return false;
        *bibliothek(m_k) = texturenpfad;
        if (m_k == 2)
            m_knopf->setToolTip(texturenpfad);
        return true;
    }

private:
    QToolButton *m_knopf;
    int m_k;
};

QListWidget *hauptliste()
{
    return fenster ? zd::kind<QListWidget>(fenster, QStringLiteral("texturListBox")) : nullptr;
}

void bibliothekwaehlen(QToolButton *b, int k)
{
    QString *ordner = bibliothek(k);
    if (!ordner || ordner->isEmpty())
        return;
    texturenpfad = *ordner;
    if (k != 2)
        b->setToolTip(texturenpfad);
    refreshtexturen();
}

void ordnerwaehlen(TFenster *f)
{
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Verzeichnis für Texturkatalog wählen");
    a.ordner = texturenpfad;
    a.filter = QStringLiteral("Bilder|*.jpg;*.bmp;*.png");
    const std::optional<zd::DateiAntwort> antwort = zd::dialoge().dateiOeffnen(a);
    if (!antwort || antwort->datei().isEmpty())
        return;
    texturenpfad = QFileInfo(antwort->datei()).absolutePath() + QLatin1Char('/');
    refreshtexturen();
    f->activateWindow();
}

} // namespace

QListWidget *texturlisteerzeugen(QWidget *eltern)
{
    return fuellungsliste(eltern, QStringLiteral("texturListBox"), new Texturzeile, QString::fromLatin1(kMime), Qt::UserRole);
}

void refreshtexturen()
{
    texturbibliothekladen(texturenpfad);
    QListWidget *liste = hauptliste();
    if (!liste)
        return;
    liste->clear();
    for (const Texturbild &t : texturbibliothek()) {
        auto *e = new QListWidgetItem(t.pfad, liste);
        e->setData(Qt::UserRole, t.pfad);
    }
    liste->setCurrentRow(liste->count() > 0 ? 0 : -1);
    liste->viewport()->update();
}

void Texturen1Click(TFenster *f)
{
    if (f->hilfeimmenue(kThema))
        return;
    texturindex = 0;
    zd::formzeigen(texturdialog(f));
}

void texturablegen(TFenster *f, const QString &pfad, int x, int y)
{
    QImage bild;
    for (const Texturbild &t : texturbibliothek())
        if (t.pfad == pfad)
            bild = t.bild;
    if (bild.isNull())
        return;
    fuellungablegen(
        f, x, y,
        [&](std::int32_t p) {
            const int n = zeichnungstextur(pfad, bild);
            settextur(p, std::int16_t(n + 1), texturskalierung, texturdrehwinkel);
        },
        -1);
}

void texturdialogdiensteanbinden(TFenster *f)
{
    Texturdialogdienste &d = texturdialogdienste();
    d.refreshtexturen = [] { refreshtexturen(); };
    d.hilfezeigen = [f](int thema) { f->hilfezeigen(thema); };
    d.bibliothek = [](int k) { return bibliothek(k) ? *bibliothek(k) : QString(); };
    d.bibliotheksetzen = [](int k, const QString &ordner) {
        if (QString *b = bibliothek(k))
            *b = ordner;
    };
    d.neuzeichnen = [f] { f->Figurzeichnen(); };
}

void texturpanelerstellen(TFenster *f)
{
    fenster = f;

    if (QMenu *m = f->hauptmenue(QStringLiteral("Optionen1"))) {
        QAction *a = m->addAction(QStringLiteral("Te&xturen..."));
        a->setObjectName(QStringLiteral("Texturen1"));
        QObject::connect(a, &QAction::triggered, f, [f] { Texturen1Click(f); });
    }
    if (auto *t = zd::kind<QToolBar>(f, QStringLiteral("Texturpanel"))) {
        // Made without an owner: the bar's action takes each out of its owner first, which for
        // one inside the window walks the window's whole focus chain.
        auto *ordner = new QToolButton;
        ordner->setAutoRaise(true); // as one made on a bar is
        ordner->setObjectName(QStringLiteral("SpeedButton4"));
        ordner->setToolTip(QStringLiteral("Pfad für Texturen auswählen"));
        t->addWidget(ordner);
        QObject::connect(ordner, &QToolButton::clicked, f, [f] { ordnerwaehlen(f); });
        const char *const hinweise[3] = {"Erste Texturbibliothek", "Zweite Texturbibliothek", "Dritte Texturbibliothek"};
        for (int k = 1; k <= 3; ++k) {
            auto *b = new QToolButton;
            b->setAutoRaise(true);
            b->setObjectName(QStringLiteral("SpeedButton%1").arg(35 + k));
            b->setToolTip(QString::fromLatin1(hinweise[k - 1]));
            b->setText(QString::number(k));
            t->addWidget(b);
            new Bibliothekknopf(b, k);
            QObject::connect(b, &QToolButton::clicked, f, [b, k] { bibliothekwaehlen(b, k); });
        }
        auto *pfad = new QLabel(t);
        pfad->setObjectName(QStringLiteral("Label9"));
        pfad->hide();
        if (QListWidget *liste = hauptliste())
            QObject::connect(liste, &QListWidget::itemClicked, f, [f, liste, pfad](QListWidgetItem *i) {
                liste->viewport()->update();
                const QString p = i ? i->data(Qt::UserRole).toString() : QString();
                pfad->setText(p);
                f->statusBar()->showMessage(p);
            });
    }
    fuellungsablage(f, QString::fromLatin1(kMime), [f](const QString &pfad, int x, int y) { texturablegen(f, pfad, x, y); });
    refreshtexturen();
}
