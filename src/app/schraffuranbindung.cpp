#include "app/schraffuranbindung.h"

#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/objektsuche.h"
#include "files/einstellungsdatei.h"
#include "interaction/werkzeugstart.h"
#include "platform/dialoge.h"
#include "platform/inidatei.h"
#include "render/flaechen.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"
#include "styles/Tschraffur_dlg.h"
#include "styles/schraffurdialog.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStatusBar>
#include <QStyledItemDelegate>

namespace {

constexpr int kThema = 528;
constexpr int kZeilenhoehe = 90;
const char *const kMime = "application/x-zendrix-schraffur";

// One item: the pattern drawn through the renderer's area fill, the name below it.
class Schraffurzeile : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &) const override
    {
        return QSize(o.rect.width() > 0 ? o.rect.width() : 100, kZeilenhoehe);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const bool gewaehlt = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, gewaehlt ? o.palette.highlight() : o.palette.button());
        const QRect r = o.rect.adjusted(6, 6, -6, -6);
        if (r.width() < 2 || r.height() < 16)
            return;
        p->fillRect(r, Qt::white);
        const QString name = i.data(Qt::DisplayRole).toString();
        p->drawImage(r.topLeft(), musterbild(name, r.width(), r.height() - 14));
        QFont schrift = p->font();
        schrift.setPixelSize(10);
        p->setFont(schrift);
        p->setPen(Qt::black);
        p->drawText(QRect(r.left(), r.top() + 64, r.width(), 14), Qt::AlignLeft | Qt::AlignVCenter, listenkurzname(name));
    }

    // The pattern of a list name in hairlines, black, as the hatch list draws it.
    static QImage musterbild(const QString &name, int w, int h)
    {
        Leinwand c(QSize(std::max(w, 1), std::max(h, 1)));
        struct Gesichert {
            std::int32_t farbe = schraffurfarbe;
            std::uint8_t flag = schraffurflag;
            Leinwand *liste = renderkontext().schraffurlistbox;
            ~Gesichert()
            {
                schraffurfarbe = farbe;
                schraffurflag = flag;
                renderkontext().schraffurlistbox = liste;
                schraffurhaarlinie = 0;
            }
        } gesichert;
        const Vorschaurechteck rechteck(0, 0, w, h);
        schraffurhaarlinie = 1;
        schraffurfarbe = 0;
        schraffurflag = 0;
        renderkontext().schraffurlistbox = &c;
        flaechefuellen(c, 5, 0, -101, 0, name + QLatin1String("()") + schraffurnamenzusatz, 0, 0, 0);
        return c.bild();
    }
};

class Fuellungsliste : public QListWidget {
public:
    Fuellungsliste(QWidget *eltern, QString mime, int rolle) : QListWidget(eltern), m_mime(std::move(mime)), m_rolle(rolle)
    {
        setUniformItemSizes(true);
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setMinimumWidth(110);
    }

protected:
    void startDrag(Qt::DropActions) override
    {
        QListWidgetItem *i = currentItem();
        if (!i)
            return;
        auto *m = new QMimeData;
        m->setData(m_mime, i->data(m_rolle).toString().toUtf8());
        auto *d = new QDrag(this);
        d->setMimeData(m);
        d->exec(Qt::CopyAction);
    }

private:
    QString m_mime;
    int m_rolle;
};

// Drops of one fill list onto the drawing surface.
class Fuellungsablage : public QObject {
public:
    Fuellungsablage(TFenster *f, QString mime, std::function<void(const QString &, int, int)> ablegen)
        : QObject(f), m_mime(std::move(mime)), m_ablegen(std::move(ablegen))
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto *d = static_cast<QDragMoveEvent *>(e);
            if (d->mimeData()->hasFormat(m_mime)) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto *d = static_cast<QDropEvent *>(e);
            if (d->mimeData()->hasFormat(m_mime)) {
                d->acceptProposedAction();
                const QPoint p = d->position().toPoint();
                m_ablegen(QString::fromUtf8(d->mimeData()->data(m_mime)), p.x(), p.y());
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QString m_mime;
    std::function<void(const QString &, int, int)> m_ablegen;
};

void listeklick(TFenster *f, QListWidget *liste, QListWidgetItem *i)
{
    if (!i)
        return;
    liste->viewport()->update();
    const QString name = i->text();
    musterladen(name);
    f->statusBar()->showMessage(name);
    liste->setToolTip(name);
    schraffurbibliothek().gewaehlt = liste->row(i);
    schraffurdialogdienste().standardindexschreiben(liste->row(i));
}

} // namespace

QListWidget *fuellungsliste(QWidget *eltern, const QString &name, QAbstractItemDelegate *zeile, const QString &mime,
                            int rolle)
{
    auto *l = new Fuellungsliste(eltern, mime, rolle);
    l->setObjectName(name);
    zeile->setParent(l);
    l->setItemDelegate(zeile);
    return l;
}

void fuellungsablage(TFenster *f, const QString &mime, std::function<void(const QString &, int, int)> ablegen)
{
    if (QWidget *flaeche = f->zeichenflaeche()) {
        flaeche->setAcceptDrops(true);
        flaeche->installEventFilter(new Fuellungsablage(f, mime, std::move(ablegen)));
    }
}

QListWidget *schraffurlisteerzeugen(QWidget *eltern)
{
    return fuellungsliste(eltern, QStringLiteral("schraffurlistbox"), new Schraffurzeile, QString::fromLatin1(kMime),
                          Qt::DisplayRole);
}

void schraffurlistefuellen(TFenster *f)
{
    auto *liste = f ? zd::kind<QListWidget>(f, QStringLiteral("schraffurlistbox")) : nullptr;
    if (!liste)
        return;
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(schraffurdialognamen());
    liste->setCurrentRow(schraffurdialogindex());
    liste->viewport()->update();
}

void Schraffur1Click(TFenster *f)
{
    if (f->hilfeimmenue(kThema))
        return;
    zd::formzeigen(schraffurdialog());
}

void fuellungablegen(TFenster *f, int x, int y, const std::function<void(std::int32_t)> &setzen, std::int16_t stil)
{
    const std::int16_t altstil = aktuellerlinienstil;
    const std::uint16_t altwerkzeug = werkzeug;
    struct Zurueck {
        std::int16_t stil;
        std::uint16_t code;
        ~Zurueck()
        {
            aktuellerlinienstil = stil;
            werkzeug = code;
        }
    } zurueck{altstil, altwerkzeug};
    std::int32_t p = 0;
    objektsuchen(x, y, p);
    if (p <= 0)
        return;
    const std::uint8_t t = objekttypen[p];
    if (t == otPolygon || t == otBogen || t == otSpline || t == otBezier) {
        undosicherung();
        setzen(p);
        const std::uint8_t altzusatz = zusatzinformationen;
        aktuellerlinienstil = stil;
        zusatzinformationen = 1;
        mitwerkzeugcode(wzInformation, [] { auswahlstiftsetzen(); });
        zusatzinformationen = altzusatz;
    }
    bereichberechnen();
    rahmenumbereich();
    auswahlaufheben();
    bereichsrefresh = 1;
    auswahlvorhanden = 0;
    f->Figurzeichnen();
}

void schraffurablegen(TFenster *f, const QString &name, int x, int y)
{
    fuellungablegen(f, x, y, [&name](std::int32_t p) { setschraffur(p, name); }, -101);
}

Schraffurdialogzustand schraffurdialogzustand()
{
    Schraffurdialogzustand z = schraffurbibliothek().kasten;
    z.mustername = schraffurdialogaktuell();
    z.musterda = !z.mustername.isEmpty();
    return z;
}

void schraffurdialogdiensteanbinden(TFenster *f)
{
    Schraffurdialogdienste &d = schraffurdialogdienste();
    d.hauptfenster = [f] { return static_cast<QWidget *>(f); };
    d.hilfezeigen = [f](int thema) { f->hilfezeigen(thema); };
    d.standardindexlesen = [] {
        return zd::IniDatei(inidateiname()).readInteger(QStringLiteral("Schraffuren"), QStringLiteral("Standard"), 0);
    };
    d.standardindexschreiben = [](int i) {
        zd::IniDatei(inidateiname()).writeInteger(QStringLiteral("Schraffuren"), QStringLiteral("Standard"), i);
    };
    d.hauptlisteaktualisieren = [f] { schraffurlistefuellen(f); };
    d.neustarten = [f] { f->Reset1Click(); };
}

void schraffurpanelerstellen(TFenster *f)
{

    if (QMenu *m = f->hauptmenue(QStringLiteral("Optionen1"))) {
        QAction *a = m->addAction(QStringLiteral("Sch&raffuren..."));
        a->setObjectName(QStringLiteral("Schraffur1"));
        QObject::connect(a, &QAction::triggered, f, [f] { Schraffur1Click(f); });
    }
    if (auto *liste = zd::kind<QListWidget>(f, QStringLiteral("schraffurlistbox"))) {
        QObject::connect(liste, &QListWidget::itemClicked, f, [f, liste](QListWidgetItem *i) { listeklick(f, liste, i); });
        QObject::connect(liste, &QListWidget::itemDoubleClicked, f, [f] { Schraffur1Click(f); });
    }
    fuellungsablage(f, QString::fromLatin1(kMime), [f](const QString &name, int x, int y) { schraffurablegen(f, name, x, y); });
}
