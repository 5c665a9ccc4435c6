// The main window's commands beside the view switches: undo and redo, the settings
// launchers, the views manager, the clickable status panels, the right-click shortcuts of
// the layer visibility buttons, and the exit of the coordinate-entry panel.
#include "app/hauptbefehle.h"

#include "annotation/TVermassung.h"
#include "app/TLadenabbruch.h"
#include "app/befehlsfreigabe.h"
#include "app/ebenendialoge.h"
#include "app/projektoptionen.h"
#include "app/transformpanele.h"
#include "architecture/wandverschneidung.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "files/zdzdatei.h"
#include "interaction/werkzeugstart.h"
#include "layers/blaetter.h"
#include "platform/dialoge.h"
#include "render/TEingabefenster.h"
#include "render/Tschraffurfehler.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

const char *const kStatusruhetext = "Bereit";

Hauptbefehlsdienste &hauptbefehlsdienste()
{
    static Hauptbefehlsdienste d;
    return d;
}

void hauptbefehlsdiensteanbinden(TFenster *f)
{
    Hauptbefehlsdienste &h = hauptbefehlsdienste();
    h.ebenebearbeiten = [] { ebenebearbeitenzeigen(); };
    h.unterebenebearbeiten = [] { unterebenebearbeitenzeigen(); };
    h.projektoptionen = [f] { Projektoptionen1Click(f); };
    h.sichtbareebenen = [] { sichtbareebenenzeigen(); };
    h.sichtbareunterebenen = [] { sichtbareunterebenenzeigen(); };
    h.befehlsstatus = [] { Timer6Takt(); };
    h.drehungabbrechen = [] { SpeedButton24Click(transformpanele().SpeedButton24); };
    // Undo, redo and "Wände berechnen" intersect every layer.
    h.waendeberechnen = [] {
        for (int l = 1; l <= 250; ++l)
            waendeplanteile[l] = 1;
        waendeverschneiden();
    };
    h.bemassungsvorgaben = [](QWidget *form) {
        if (auto *v = qobject_cast<TVermassung *>(form)) {
            v->vorgabemodus = 1;
            v->winkelanzeige = 1;
        }
    };
}

namespace {

constexpr int kThemaUndo = 10201;
constexpr int kThemaRedo = 10202;
constexpr int kThemaFangen = 507;
constexpr int kThemaRaster = 527;
constexpr int kThemaBemassung = 534;
constexpr int kThemaAnsichtenmanager = 525;

// The mouse shortcuts of controls that other modules may create after the window: found by
// name when the event comes, so a late button gets its shortcut too.
class Mauskurzbefehle : public QObject {
public:
    explicit Mauskurzbefehle(TFenster *f) : QObject(f), m_fenster(f) {}

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseMove)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->window() != m_fenster)
            return false;
        const QString n = w->objectName();
        const auto *m = static_cast<QMouseEvent *>(e);
        if (t == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
            if (n == QLatin1String("ToolButton185"))
                m_fenster->Raster2Click();
            else if (n == QLatin1String("SpeedButton74") || n == QLatin1String("SpeedButton75") || n == QLatin1String("SpeedButton76"))
                hauptbefehlsdienste().sichtbareebenen();
            else if (n == QLatin1String("SpeedButton77") || n == QLatin1String("SpeedButton78") || n == QLatin1String("SpeedButton79"))
                hauptbefehlsdienste().sichtbareunterebenen();
        } else if (t == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
            if (n == QLatin1String("Panel24"))
                m_fenster->Panel24Click();
            else if (n == QLatin1String("Panel1"))
                m_fenster->Panel1Click();
        } else if (t == QEvent::MouseMove && (n == QLatin1String("statusanzeige") || n == QLatin1String("Detailpanel"))) {
            m_fenster->StatuszeileMouseMove();
        }
        return false;
    }

private:
    TFenster *m_fenster;
};

QAction *menueeintrag(TFenster *f, const char *menue, const char *name, const QString &titel, const QKeySequence &taste,
                      std::function<void()> befehl)
{
    QMenu *m = f->hauptmenue(QString::fromLatin1(menue));
    QAction *a = m ? m->addAction(titel) : new QAction(titel, f);
    a->setObjectName(QString::fromLatin1(name));
    if (!taste.isEmpty())
        a->setShortcut(taste);
    QObject::connect(a, &QAction::triggered, f, std::move(befehl));
    return a;
}

} // namespace

void TFenster::hauptbefehleerstellen()
{
    menueeintrag(this, "Bearbeiten1", "Undo1", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo1Click(); });
    menueeintrag(this, "Bearbeiten1", "Redo1", QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Redo1Click(); });
    menueeintrag(this, "Optionen1", "Fangen2", QStringLiteral("&Fangen..."), {}, [this] { Fangen2Click(); });
    menueeintrag(this, "Optionen1", "Raster2", QStringLiteral("&Raster..."), {}, [this] { Raster2Click(); });
    menueeintrag(this, "Optionen1", "Vermaung2", QString::fromUtf8("&Bemaßung..."), {}, [this] { Vermaung2Click(); });
    menueeintrag(this, "Ansicht1", "Ansichtmerken1", QStringLiteral("Ansichten&manager...."), QKeySequence(Qt::Key_F4),
                 [this] { Ansichtmerken1Click(); })
        ->setCheckable(true);

    // The scale panel of the status bar, beside the sheet panel.
    auto *massstabpanel = zd::kind<QLabel>(this, QStringLiteral("Panel1"));
    if (!massstabpanel) {
        massstabpanel = new QLabel(this);
        massstabpanel->setObjectName(QStringLiteral("Panel1"));
        massstabpanel->setToolTip(QString::fromUtf8("Aktueller Maßstab"));
        statusBar()->addPermanentWidget(massstabpanel);
    }
    statusanzeige()->setMouseTracking(true);
    if (QWidget *detail = zd::kind<QWidget>(this, QStringLiteral("Detailpanel")))
        detail->setMouseTracking(true);
    qApp->installEventFilter(new Mauskurzbefehle(this));

    // The status line's rest ends with Timer6's next tick.
    auto *timer6 = zd::kind<QTimer>(this, QStringLiteral("Timer6"));
    if (!timer6) {
        timer6 = new QTimer(this);
        timer6->setObjectName(QStringLiteral("Timer6"));
        timer6->setInterval(100);
    }
    connect(timer6, &QTimer::timeout, this, [] {
        panelmauswarten = 0;
        hauptbefehlsdienste().befehlsstatus();
    });

    undoschalteraktualisieren();
    ladenabbruchanmelden();
}

void TFenster::undoschalteraktualisieren()
{
    // The menu items and the tool bar's "Schritt zurück" and "Schritt vor", as actions or buttons.
    auto setzen = [this](const char *name, bool an) {
        const QString n = QString::fromLatin1(name);
        if (QAction *a = aktion(n))
            a->setEnabled(an);
        else if (QWidget *w = zd::kind<QWidget>(this, n))
            w->setEnabled(an);
    };
    for (const char *n : {"Undo1", "ToolButton21"})
        setzen(n, undoaktiv != 0);
    for (const char *n : {"Redo1", "ToolButton22"})
        setzen(n, redoaktiv != 0);
}

// ---------------------------------------------------------------- undo and redo

void TFenster::Undo1Click()
{
    if (hilfeimmenue(kThemaUndo))
        return;
    ToolButton21Click(aktion(QStringLiteral("Undo1")));
}

void TFenster::Redo1Click()
{
    if (hilfeimmenue(kThemaRedo))
        return;
    ToolButton22Click(aktion(QStringLiteral("Redo1")));
}

void TFenster::schrittbefehl(QObject *sender, bool vor)
{
    hilfekontext = sender ? sender->property("tag").toInt() : 0;
    if (kontexthilfeaktiv()) {
        hilfezeigen(hilfekontext);
        return;
    }
    if (werkzeug == wzDrehen)
        hauptbefehlsdienste().drehungabbrechen();
    if (vor)
        wiederherstellen();
    else
        rueckgaengig();
    if (auswahlvorhanden == 1) {
        auswahlaufheben();
    } else if (kopierenaktiv == 1) {
        // the edited object's grips go with its extents
        einzelbereichberechnen();
        auswahlvorhanden = 1;
        auswahlaufheben();
    }
    hauptbefehlsdienste().waendeberechnen();
    Figurzeichnen();
}

void TFenster::ToolButton21Click(QObject *sender)
{
    schrittbefehl(sender, false);
}

void TFenster::ToolButton22Click(QObject *sender)
{
    schrittbefehl(sender, true);
}

// ---------------------------------------------------------------- settings launchers

namespace {

// Creates the named form and shows it modally; the form's result, or -1 when none was made.
int formmodal(const char *name)
{
    if (!formerzeugen(QString::fromLatin1(name)))
        return -1;
    auto *d = qobject_cast<QDialog *>(formslot());
    return d ? zd::formzeigen(*d) : -1;
}

} // namespace

void TFenster::Fangen2Click()
{
    if (hilfeimmenue(kThemaFangen))
        return;
    formmodal("fangendialog");
}

void TFenster::Raster2Click()
{
    if (hilfeimmenue(kThemaRaster))
        return;
    formmodal("rasterdialog");
}

void TFenster::Vermaung2Click()
{
    if (hilfeimmenue(kThemaBemassung))
        return;
    if (!formerzeugen(QStringLiteral("vermassung")))
        return;
    auto *d = qobject_cast<QDialog *>(formslot());
    if (!d)
        return;
    d->setWindowTitle(QString::fromUtf8("Bemaßungseinstellungen"));
    hauptbefehlsdienste().bemassungsvorgaben(d);
    if (zd::formzeigen(*d) == QDialog::Accepted)
        Figurzeichnen();
}

void TFenster::Ansichtmerken1Click()
{
    if (hilfeimmenue(kThemaAnsichtenmanager))
        return;
    QWidget *manager = dauerform(QStringLiteral("TProjektmanager"));
    if (!manager)
        return;
    if (manager->isVisible()) {
        manager->close();
        hakensetzen("Ansichtmerken1", false);
    } else {
        manager->show();
        hakensetzen("Ansichtmerken1", true);
    }
}

// ---------------------------------------------------------------- status bar

void TFenster::Panel24Click()
{
    AktuellesBlattbearbeiten1Click();
}

void TFenster::Panel1Click()
{
    if (aktivesplanteil >= 1 && aktivesplanteil <= 250 && planteilmassstaebe[aktivesplanteil] != 0)
        hauptbefehlsdienste().ebenebearbeiten();
    else
        hauptbefehlsdienste().projektoptionen();
}

void TFenster::StatuszeileMouseMove()
{
    auto *fortschritt = zd::kind<QWidget>(this, QStringLiteral("Fortschrittsanzeige"));
    if (!fortschritt || !fortschritt->isVisible())
        statusanzeige()->setText(QString::fromUtf8(kStatusruhetext));
    if (auto *t = zd::kind<QTimer>(this, QStringLiteral("Timer6")))
        t->start();
    panelmauswarten = 1;
}

// ---------------------------------------------------------------- coordinate entry

void TFenster::KoordinateneingabeExit()
{
    if (altepositionx == -1 && altepositiony == -1)
        return;
    ::clr();
    altepositionx = -1;
    altepositiony = -1;
}

void menueueberschriftenhilfeerstellen(TFenster *f)
{
    struct Kopf {
        const char *titel;
        int thema;
        bool hilfebleibt; // "S&piegeln" leaves help mode on
    };
    static constexpr Kopf kKoepfe[] = {{"A&uswahl aller sichtbaren", 10606, false}, {"Sichtbare &Elemente", 10708, false},
                                       {"Zeichen&hilfen", 10712, false},            {"S&piegeln", 10207, true},
                                       {"Au&srichten", 10213, false},               {"&Ordnen", 10214, false}};
    for (QMenu *m : f->findChildren<QMenu *>()) {
        for (const Kopf &k : kKoepfe) {
            if (m->title() != QString::fromUtf8(k.titel))
                continue;
            QObject::connect(m, &QMenu::aboutToShow, f, [f, m, k] {
                if (!f->kontexthilfeaktiv())
                    return;
                f->hilfezeigen(k.thema);
                if (!k.hilfebleibt)
                    f->kontexthilfebeenden();
                // nothing else: the heading's menu closes again at once
                QTimer::singleShot(0, m, [m] {
                    m->close();
                    if (auto *oben = qobject_cast<QMenu *>(m->parentWidget()))
                        oben->close();
                });
            });
        }
    }
}
