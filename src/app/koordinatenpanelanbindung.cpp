#include "app/koordinatenpanelanbindung.h"

#include "app/fenster.h"
#include "interaction/koordinateneingabe.h"
#include "tools/linienwerkzeuge.h"

#include "app/transformpanele.h"
#include "render/fspin.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

// Ctrl+A selects the whole drawing from everywhere but the panel: Tab leads from a row's last
// field to OK, and Ctrl+A typed there for the next value would select everything for the Enter
// that follows to move. The fields keep selecting their own text.
class Ohnealles : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !static_cast<QKeyEvent *>(e)->matches(QKeySequence::SelectAll))
            return false;
        e->accept();
        return true;
    }
};

} // namespace

void koordinatenpanelerstellen(TFenster *fenster, QGridLayout *gitter)
{
    auto *panel = new Koordinatenpanel(gitter->parentWidget());
    gitter->addWidget(panel, 4, 0, 1, 3);
    koordinatenpanelanmelden(panel);
    auto *ohnealles = new Ohnealles(panel);
    panel->installEventFilter(ohnealles);
    for (QWidget *w : panel->findChildren<QWidget *>())
        w->installEventFilter(ohnealles);

    QToolBar *leiste = zd::kind<QToolBar>(fenster, QStringLiteral("ToolBar15_tastatur"));
    if (!leiste) {
        leiste = fenster->addToolBar(QStringLiteral("Tastatur"));
        leiste->setObjectName(QStringLiteral("ToolBar15_tastatur"));
    }
    auto *knopf = new QToolButton(leiste);
    knopf->setObjectName(QStringLiteral("ToolButton83"));
    knopf->setText(QStringLiteral("123"));
    knopf->setToolTip(QStringLiteral("Numerische Eingabe "));
    knopf->setCheckable(true);
    leiste->addWidget(knopf);
    // The button's state follows the panel, not the click.
    QObject::connect(knopf, &QToolButton::clicked, fenster, [knopf] {
        knopf->setChecked(!knopf->isChecked());
        koordinatenpanelumschalten(3);
    });

    auto *f2 = new QAction(QStringLiteral("Tastatureingabe an/aus"), fenster);
    f2->setObjectName(QStringLiteral("Tastatureingabanaus1"));
    f2->setShortcut(QKeySequence(Qt::Key_F2));
    f2->setShortcutContext(Qt::WindowShortcut);
    fenster->addAction(f2);
    QObject::connect(f2, &QAction::triggered, fenster, [] { tastatureingabeanaus(); });

    auto *enter = new QAction(QStringLiteral("Tastatur"), fenster);
    enter->setObjectName(QStringLiteral("Tastatur1"));
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setShortcutContext(Qt::WindowShortcut);
    fenster->addAction(enter);
    QObject::connect(enter, &QAction::triggered, fenster, [fenster] { Tastatur1Click(fenster); });
}

void koordinatenpaneldiensteanbinden(TFenster *fenster)
{
    Koordinatenpaneldienste &d = koordinatenpaneldienste();
    d.kontexthilfeaktiv = [fenster] { return fenster->kontexthilfeaktiv(); };
    d.hilfezeigen = [fenster](int thema) { fenster->hilfezeigen(thema); };
    d.kontexthilfebeenden = [fenster] { fenster->kontexthilfebeenden(); };
    d.shortcutsaus = [fenster] { fenster->shortcutsaus(); };
    d.shortcutsein = [fenster] { fenster->shortcutsein(); };
    d.formresize = [fenster] { fenster->FormResize(); };
    d.werkzeugknopf = [knopf = zd::kind<QToolButton>(fenster, QStringLiteral("ToolButton83"))](bool unten) {
        knopf->setChecked(unten);
    };
    d.dreipunktbogenvorschau = [](double x1, double y1, double x2, double y2, double x3, double y3) {
        dreipunktbogenvorschau(x1, y1, x2, y2, x3, y3);
    };
}

void Tastatur1Click(TFenster *fenster)
{
    if (koordinatenpanelsichtbar())
        koordinatenpanelenter();
    const Transformpanele &t = transformpanele();
    if (panelsichtbar(t.Drehpanel))
        SpeedButton23Click();
    if (panelsichtbar(t.Verschiebenpanel))
        SpeedButton25Click();
    if (panelsichtbar(t.Skalierenpanel))
        SpeedButton27Click();
    if (panelsichtbar(t.Spiegelnpanel))
        SpeedButton29Click();
    // A focused option field is confirmed by its own exit handler, which leaving it runs.
    QWidget *fokus = QApplication::focusWidget();
    if (!fokus)
        return;
    const QString name = fokus->objectName();
    for (const char *n : {"FSpinEdit1", "FSpinEdit2", "FSpinEdit3", "FSpinEdit5", "FSpinEdit6", "FSpinEdit7",
                          "FSpinEdit8", "FSpinEdit9", "FSpinEdit10"})
        if (name == QLatin1String(n)) {
            fenster->setdummyfocus();
            return;
        }
    for (const char *n : {"FSpinEdit11", "FSpinEdit16", "FSpinEdit17", "FSpinEdit19"})
        if (name == QLatin1String(n)) {
            // Leaving the angle field runs this handler itself.
            if (fokus != t.FSpinEdit11)
                FSpinEdit11Exit(fokus);
            fenster->setdummyfocus();
            return;
        }
}
