#include "app/koordinatenpanelanbindung.h"

#include "app/fenster.h"
#include "interaction/koordinateneingabe.h"
#include "tools/linienwerkzeuge.h"

#include <QAction>
#include <QGridLayout>
#include <QToolBar>
#include <QToolButton>

void koordinatenpanelerstellen(TFenster *fenster, QGridLayout *gitter)
{
    auto *panel = new Koordinatenpanel(gitter->parentWidget());
    gitter->addWidget(panel, 4, 0, 1, 3);
    koordinatenpanelanmelden(panel);
    dreipunktbogenvorschauhook = [](double x1, double y1, double x2, double y2, double x3, double y3) {
        dreipunktbogenvorschau(x1, y1, x2, y2, x3, y3);
    };

    QToolBar *leiste = fenster->findChild<QToolBar *>(QStringLiteral("ToolBar15_tastatur"));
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

    Koordinatenpaneldienste &d = koordinatenpaneldienste();
    d.kontexthilfeaktiv = [fenster] { return fenster->kontexthilfeaktiv(); };
    d.hilfezeigen = [fenster](int thema) { fenster->hilfezeigen(thema); };
    d.kontexthilfebeenden = [fenster] { fenster->kontexthilfebeenden(); };
    d.shortcutsaus = [fenster] { fenster->shortcutsaus(); };
    d.shortcutsein = [fenster] { fenster->shortcutsein(); };
    d.formresize = [fenster] { fenster->FormResize(); };
    d.werkzeugknopf = [knopf](bool unten) { knopf->setChecked(unten); };
    QObject::connect(fenster, &QObject::destroyed, [] { koordinatenpaneldienste() = Koordinatenpaneldienste{}; });
}
