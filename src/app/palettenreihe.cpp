#include "app/palettenreihe.h"

#include "app/bandstil.h"
#include "app/fenster.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kOptionsabstand = 8;
const QString kAbstand = QStringLiteral("Optionsabstand");

const char *const kKnopfrest = "knopfrest";

// A palette bar with no extension button: an option control that does not fit stays hidden.
// Only when the window is too narrow for the tool buttons themselves does the bar keep its "»",
// so the rest of them can still be reached; the layer bar never goes behind it.
class Ohneerweiterung : public Bandstil
{
public:
    int pixelMetric(PixelMetric m, const QStyleOption *o = nullptr, const QWidget *w = nullptr) const override
    {
        if (m == PM_ToolBarExtensionExtent && !(w && w->property(kKnopfrest).toBool()))
            return 0;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

int abstand(const QToolBar *t) { return t->layout() ? t->layout()->spacing() : 0; }

// The palette's tool buttons come first; everything after them is an option control.
QList<QAction *>::const_iterator ersteoption(const QToolBar *t, const QList<QAction *> &aktionen)
{
    return std::find_if(aktionen.begin(), aktionen.end(),
                        [t](QAction *a) { return !qobject_cast<QToolButton *>(t->widgetForAction(a)); });
}

// Gap before each option control; it shows and hides with its control.
void abstaendeeinsetzen(QToolBar *t)
{
    const int breite = std::max(0, kOptionsabstand - 2 * abstand(t));
    const QList<QAction *> aktionen = t->actions();
    for (auto i = ersteoption(t, aktionen); i != aktionen.end(); ++i) {
        QAction *a = *i;
        QWidget *w = t->widgetForAction(a);
        if (a->isSeparator() || !w)
            continue;
        // Whole or not at all: the bar would squeeze a field below its size before hiding it.
        w->setSizePolicy(QSizePolicy::Fixed, w->sizePolicy().verticalPolicy());
        // Made without an owner: the action takes it, and a widget taken out of the window
        // would walk the whole window's focus chain at each of the many gaps.
        auto *luecke = new QWidget;
        luecke->setObjectName(kAbstand);
        luecke->setFixedSize(breite, 1);
        QAction *vor = t->insertWidget(a, luecke);
        vor->setVisible(a->isVisible());
        QObject::connect(a, &QAction::visibleChanged, vor, [a, vor] { vor->setVisible(a->isVisible()); });
    }
}

// Width of the bar up to its last tool button: what it keeps however narrow the window.
int knopfbreite(const QToolBar *t)
{
    const QList<QAction *> aktionen = t->actions();
    int breite = t->sizeHint().width();
    for (auto i = ersteoption(t, aktionen); i != aktionen.end(); ++i)
        if (QWidget *w = t->widgetForAction(*i); w && (*i)->isVisible())
            breite -= w->sizeHint().width() + abstand(t);
    return breite;
}

class Palettenreihe : public QObject
{
public:
    Palettenreihe(TFenster *f, const std::vector<QToolBar *> &paletten) : QObject(f), m_fenster(f)
    {
        for (QToolBar *t : paletten)
            m_paletten.push_back(t);
        m_ebenen = zd::kind<QToolBar>(f, QStringLiteral("Panel3"));
        // In their own row the palettes depend only on the window's width, their own tool
        // buttons and the layer bar: no other bar's layout needs watching.
        f->installEventFilter(this);
        if (m_ebenen)
            m_ebenen->installEventFilter(this);
        for (QToolBar *t : paletten) {
            t->installEventFilter(this);
            const QList<QAction *> aktionen = t->actions();
            for (auto i = aktionen.begin(); i != ersteoption(t, aktionen); ++i)
                t->widgetForAction(*i)->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (auto *b = qobject_cast<QToolButton *>(o)) {
            if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
                knopfrestpruefen(qobject_cast<QToolBar *>(b->parentWidget()));
            return false;
        }
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::Show:
            if (o == m_fenster || qobject_cast<QToolBar *>(o))
                ordnen();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The layer bar keeps its whole width; the palette, in its own row below it, keeps its tool
    // buttons and lets its option controls go when the window is too narrow for them.
    void ordnen()
    {
        if (!m_ebenen || m_ordnet)
            return;
        m_ordnet = true;
        setzen(m_ebenen, m_ebenen->sizeHint().width(), QWIDGETSIZE_MAX);
        const int breite = m_fenster->width();
        for (const QPointer<QToolBar> &t : m_paletten)
            if (t) {
                const int knoepfe = std::clamp(knopfbreite(t), 0, breite);
                setzen(t, knoepfe, QWIDGETSIZE_MAX);
            }
        m_ordnet = false;
    }
    // The bar's own layout has left tool buttons out: it gets its "»" back until they fit again.
    static void knopfrestpruefen(QToolBar *t)
    {
        if (!t)
            return;
        const QList<QAction *> aktionen = t->actions();
        const bool fehlt = std::any_of(aktionen.begin(), ersteoption(t, aktionen), [t](QAction *a) {
            return a->isVisible() && t->widgetForAction(a)->isHidden();
        });
        if (t->property(kKnopfrest).toBool() != fehlt) {
            t->setProperty(kKnopfrest, fehlt);
            t->layout()->invalidate();
        }
    }
    static void setzen(QToolBar *t, int min, int max)
    {
        if (t->minimumWidth() != min)
            t->setMinimumWidth(min);
        if (t->maximumWidth() != max)
            t->setMaximumWidth(max);
    }

    TFenster *m_fenster;
    QPointer<QToolBar> m_ebenen;
    std::vector<QPointer<QToolBar>> m_paletten;
    bool m_ordnet = false;
};

} // namespace

void palettenreiheerstellen(TFenster *f, const std::vector<QToolBar *> &paletten)
{
    auto *stil = new Ohneerweiterung;
    stil->setParent(f);
    // The palettes' option rows lie below the layer row, in a row of their own.
    f->addToolBarBreak(Qt::TopToolBarArea);
    for (QToolBar *t : paletten) {
        abstaendeeinsetzen(t);
        t->setStyle(stil);
        const bool sichtbar = t->isVisibleTo(f);
        f->addToolBar(Qt::TopToolBarArea, t);
        t->setVisible(sichtbar);
    }
    new Palettenreihe(f, paletten);
}
