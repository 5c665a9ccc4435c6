#include "app/eigenschaftsbefehle.h"

#include "app/farbpalette.h"
#include "app/fenster.h"
#include "app/palettenwahl.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlattribute.h"
#include "edit/bereich.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "platform/dialoge.h"
#include "render/ansicht.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

constexpr int kThemaFarbtausch = 4;
constexpr int kThemaAlleszeigen = 10705;

template <typename T> T *kind(TFenster *f, const char *name) { return zd::kind<T>(f, QString::fromLatin1(name)); }

// A left click on a label.
class Klick : public QObject {
public:
    Klick(QObject *eltern, std::function<void()> tun) : QObject(eltern), m_tun(std::move(tun)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            m_tun();
        return false;
    }

private:
    std::function<void()> m_tun;
};

} // namespace

void Panel_undoanzeigeClick()
{
    if (aktuellerundoschritt > 10
        && zd::meldung(QStringLiteral("Sollen Undoschritte gelöscht und der Speicher freigegeben werden?"), zd::Symbol::Warnung,
                       zd::Knoepfe::JaNein) == zd::Knopf::Ja)
        undoverlaufkuerzen();
}

void SpeedButton3Click(TFenster *f)
{
    // help mode stays on for this button
    if (f->kontexthilfeaktiv()) {
        f->hilfezeigen(kThemaFarbtausch);
        return;
    }
    std::swap(primaerfarbe, sekundaerfarbe);
    farbpanelsetzen(kind<QWidget>(f, "Primaerfarbe"), primaerfarbe);
    farbpanelsetzen(kind<QWidget>(f, "Sekundaerfarbe"), sekundaerfarbe);
    if (verlaufsvorschaugezeigt())
        verlaufberechnen();
    if (auswahlvorhanden != 0 || verschiebenaktiv == 1) {
        if (verschiebenaktiv == 1)
            einzelbereichberechnen();
        mitwerkzeugcode(wzFarbeanwenden, [] { auswahlfarbentauschen(); });
        zusatzinformationen = 0;
        f->Figurzeichnen();
    }
}

void Alleszeigen2Click(TFenster *f)
{
    if (f->hilfeimmenue(kThemaAlleszeigen))
        return;
    if (objektanzahl <= 0) {
        blatteinpassen();
        f->Figurzeichnen();
        return;
    }
    f->alleseinpassen(false);
}

void eigenschaftsbefehleerstellen(TFenster *f)
{
    for (const char *n : {"Undoanzeige", "Redoanzeige"})
        if (auto *l = kind<QLabel>(f, n))
            l->installEventFilter(new Klick(l, [] { Panel_undoanzeigeClick(); }));

    // The swap button goes below the two colour panels, in their block.
    if (QWidget *flaeche = kind<QWidget>(f, "Sekundaerfarbe"))
        if (auto *block = qobject_cast<QBoxLayout *>(flaeche->parentWidget()->layout())) {
            auto *b = new QToolButton(flaeche->parentWidget());
            b->setObjectName(QStringLiteral("SpeedButton3"));
            b->setToolTip(QStringLiteral("Farben tauschen"));
            block->addWidget(b);
            QObject::connect(b, &QToolButton::clicked, f, [f] { SpeedButton3Click(f); });
        }

    if (QMenu *ansicht = f->hauptmenue(QStringLiteral("Ansicht1"))) {
        QAction *blatt = f->aktion(QStringLiteral("GesamtesBlatt1"));
        auto *a = new QAction(QStringLiteral("&Alles zeigen"), ansicht);
        a->setObjectName(QStringLiteral("Alleszeigen2"));
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
        ansicht->insertAction(blatt, a);
        QObject::connect(a, &QAction::triggered, f, [f] { Alleszeigen2Click(f); });
    }

    // The right button on these buttons opens the settings that belong to them.
    for (const char *n : {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton44", "ToolButton45", "ToolButton46",
                          "ToolButton47"})
        if (auto *b = kind<QToolButton>(f, n))
            rechtsklick(b, [f] { f->Fangen2Click(); });
    for (const char *n : {"KnopfAusschneiden1", "KnopfKopieren1", "KnopfEinfgen1"})
        if (auto *b = kind<QToolButton>(f, n))
            rechtsklick(b, [f] {
                if (QAction *a = f->aktion(QStringLiteral("DXFDWGImport1")))
                    a->trigger();
            });
}
