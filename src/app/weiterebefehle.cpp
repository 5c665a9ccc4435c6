// View switches and dialogs of the main window beside the edit palette: comments, reference
// point, screen refresh, the drawing overview, property replacement, and the right mouse
// button on the "Editierte Bemaßung" and "Raster" buttons.
#include "app/weiterebefehle.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "platform/dialoge.h"
#include "render/fspin.h"
#include "render/overlays.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace {

TFenster *fenster = nullptr;

QAction *eintrag(const char *name) { return fenster ? fenster->aktion(QString::fromLatin1(name)) : nullptr; }

QMenu *untermenue(QMenu *m, const QString &titel)
{
    if (m)
        for (QAction *a : m->actions())
            if (a->menu() && a->menu()->title() == titel)
                return a->menu();
    return nullptr;
}

QAction *neu(QMenu *m, const char *name, const char *titel, std::function<void()> tun)
{
    auto *a = new QAction(QString::fromUtf8(titel), m);
    a->setObjectName(QString::fromLatin1(name));
    m->addAction(a);
    QObject::connect(a, &QAction::triggered, fenster, std::move(tun));
    return a;
}

// The right mouse button pressed on a tool button runs its own command; the others pass.
class Rechtsklick : public QObject {
public:
    Rechtsklick(QObject *eltern, std::function<void()> tun) : QObject(eltern), m_tun(std::move(tun)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
            m_tun();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_tun;
};

QPointer<QWidget> uebersicht;

// A control placed on a tool bar shows and hides through its action.
void zeigen(QWidget *w, bool an)
{
    if (!w)
        return;
    if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w) {
                a->setVisible(an);
                return;
            }
    w->setVisible(an);
}

// "Anzahl:" of the construction-line and line panels: only a single division takes a ratio.
void anzahlgeaendert(TFSpinEdit *anzahl, TFSpinEdit *verhaeltnis, double &teilung)
{
    const bool eins = anzahl->GetValue() == 1;
    verhaeltnis->setEnabled(eins);
    verhaeltnis->setStyleSheet(eins ? QStringLiteral("color: black") : QStringLiteral("color: #C0C0C0"));
    if (eins)
        teilung = verhaeltnis->GetValue();
}

} // namespace

void Kommentare1Click()
{
    if (fenster->hilfeimmenue(10714))
        return;
    kommentaresichtbar = std::uint8_t(1 - kommentaresichtbar);
    fenster->Figurzeichnen();
    if (QAction *a = eintrag("Kommentare1"))
        a->setChecked(kommentaresichtbar == 1);
}

void Referenzpunkt1Click()
{
    if (fenster->hilfeimmenue(14100))
        return;
    // the cross is drawn inverting: the first call takes the shown one away
    referenzpunktzeichnen();
    referenzpunktsichtbar = std::uint8_t(1 - referenzpunktsichtbar);
    if (QAction *a = eintrag("Referenzpunkt1"))
        a->setChecked(referenzpunktsichtbar == 1);
    referenzpunktzeichnen();
}

void Bildschirmrefresh1Click()
{
    bildschirmrefresh = 0;
    bereichsrefresh = 0;
    fenster->Figurzeichnen();
}

void Fadenkreuz2Click()
{
    clr();
    fadenkreuz = fadenkreuz == 0 ? 1 : 0;
    if (QAction *a = eintrag("Fadenkreuz1"))
        a->setChecked(fadenkreuz == 1);
    fadenkreuzumgeschaltet = 1;
    if (leerpanelaktiv == 1 && fadenkreuz == 0) {
        // released as if the crosshair were still on, so the system cursor comes back
        fadenkreuz = 1;
        cursorclip(false);
        fadenkreuz = 0;
        leerpanelaktiv = 1;
    }
    if (fadenkreuz == 1) {
        leerpanelaktiv = 0;
        cursorclip(true);
    }
}

void ToolButton143Click()
{
    QAction *plan = eintrag("GesamterPlan1");
    auto *knopf = zd::kind<QToolButton>(fenster, QStringLiteral("ToolButton143"));
    if (fenster->kontexthilfeaktiv() && knopf) {
        fenster->hilfezeigen(10707);
        knopf->setChecked(plan && plan->isChecked());
        return;
    }
    bool offen = false;
    if (plan && plan->isChecked()) {
        if (uebersicht)
            uebersicht->close();
    } else if (formerzeugen(QStringLiteral("uebersicht"))) {
        if (QWidget *w = formslot()) {
            uebersicht = w;
            w->show();
            offen = true;
        }
    }
    if (plan)
        plan->setChecked(offen);
    if (knopf)
        knopf->setChecked(offen);
}

void GesamterPlan1Click()
{
    if (fenster->hilfeimmenue(10707))
        return;
    QAction *plan = eintrag("GesamterPlan1");
    // the item checks itself when triggered; the state before the click decides
    const bool warauf = plan && !plan->isChecked();
    if (plan)
        plan->setChecked(warauf);
    if (auto *knopf = zd::kind<QToolButton>(fenster, QStringLiteral("ToolButton143")))
        knopf->setChecked(!warauf);
    ToolButton143Click();
}

void Eigenschaftenersetzen1Click()
{
    if (fenster->hilfeimmenue(506))
        return;
    if (!formerzeugen(QStringLiteral("eigenschaftendialog")))
        return;
    if (auto *d = qobject_cast<QDialog *>(formslot()))
        if (zd::dialoge().form(*d) == QDialog::Accepted)
            fenster->Figurzeichnen();
}

void ToolButton34MouseDown()
{
    if (const auto farbe = zd::dialoge().farbe(zd::Farbe(masseditfarbe)))
        masseditfarbe = std::int32_t(*farbe);
    fenster->Figurzeichnen();
}

void weiterebefehleerstellen(TFenster *f)
{
    fenster = f;
    QMenu *ansicht = f->hauptmenue(QStringLiteral("Ansicht1"));
    if (ansicht) {
        QAction *kommentare = neu(ansicht, "Kommentare1", "Kommentare", [] { Kommentare1Click(); });
        kommentare->setCheckable(true);
        kommentare->setChecked(kommentaresichtbar == 1);
        QAction *plan = neu(ansicht, "GesamterPlan1", "&Zeichnungsübersicht...", [] { GesamterPlan1Click(); });
        plan->setCheckable(true);
        plan->setShortcut(QKeySequence(Qt::Key_F11));
        if (QMenu *hilfen = untermenue(ansicht, QStringLiteral("Zeichen&hilfen"))) {
            QAction *referenz = neu(hilfen, "Referenzpunkt1", "Referenzpunkt", [] { Referenzpunkt1Click(); });
            referenz->setCheckable(true);
            referenz->setChecked(referenzpunktsichtbar == 1);
        }
    }
    if (QMenu *bearbeiten = f->hauptmenue(QStringLiteral("Bearbeiten1")))
        neu(bearbeiten, "Eigenschaftenersetzen1", "Eigenschaften ersetzen...", [] { Eigenschaftenersetzen1Click(); });
    if (QMenu *fangen = f->hauptmenue(QStringLiteral("Fangen1"))) {
        neu(fangen, "Fadenkreuz2", "Fadenkreuz", [] { Fadenkreuz2Click(); })->setShortcut(QKeySequence(Qt::Key_F6));
        neu(fangen, "Bildschirmrefresh1", "Bildschirmrefresh", [] { Bildschirmrefresh1Click(); })
            ->setShortcut(QKeySequence(Qt::Key_F5));
    }

    if (auto *leiste = zd::kind<QToolBar>(f, QStringLiteral("Sichtbarkeitsleiste"))) {
        auto *b = new QToolButton(leiste);
        b->setObjectName(QStringLiteral("ToolButton143"));
        b->setToolTip(QString::fromUtf8("Zeichnungsübersicht"));
        b->setText(QStringLiteral("Üb"));
        b->setCheckable(true);
        b->setProperty("tag", 10707);
        leiste->addWidget(b);
        QObject::connect(b, &QToolButton::clicked, f, [] { ToolButton143Click(); });
    }
    if (auto *b = zd::kind<QToolButton>(f, QStringLiteral("ToolButton34")))
        b->installEventFilter(new Rechtsklick(b, [] { ToolButton34MouseDown(); }));
    if (auto *b = zd::kind<QToolButton>(f, QStringLiteral("ToolButton11")))
        b->installEventFilter(new Rechtsklick(b, [f] { f->Raster2Click(); }));
    // The comment tool has no use for the annotation boxes and the insertion-point choice; the
    // button's own handler has started the tool by now.
    if (auto *kommentar = zd::kind<QToolButton>(f, QStringLiteral("Kommentar")))
        QObject::connect(kommentar, &QToolButton::clicked, f, [f] {
            if (f->kontexthilfeaktiv())
                return;
            for (const char *n : {"Panel25", "RadioButton9", "RadioButton10"})
                zeigen(zd::kind<QWidget>(f, QString::fromLatin1(n)), false);
        });
    const struct {
        const char *anzahl, *verhaeltnis;
        double *teilung;
    } anzahlen[] = {{"hlanzahl", "FSpinEdit2", &hilfslinienteilung}, {"lanzahl", "FSpinEdit7", &teilungsvorgabe}};
    for (const auto &a : anzahlen) {
        auto *anzahl = zd::kind<TFSpinEdit>(f, QString::fromLatin1(a.anzahl));
        auto *verhaeltnis = zd::kind<TFSpinEdit>(f, QString::fromLatin1(a.verhaeltnis));
        if (anzahl && verhaeltnis)
            QObject::connect(anzahl, &QLineEdit::textChanged, f, [anzahl, verhaeltnis, teilung = a.teilung] {
                anzahlgeaendert(anzahl, verhaeltnis, *teilung);
            });
    }
    QObject::connect(f, &QObject::destroyed, [f] {
        if (fenster == f)
            fenster = nullptr;
    });
}
