#include "app/palettenreihe.h"

#include "app/fenster.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QProxyStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kOptionsabstand = 8;

// A palette bar with no extension button: what does not fit stays hidden, and the layer bar
// beside it never goes behind a "»".
class Ohneerweiterung : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric m, const QStyleOption *o = nullptr, const QWidget *w = nullptr) const override
    {
        if (m == PM_ToolBarExtensionExtent)
            return 0;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

// The bars beside the palette keep their size hint as their least width, so the main window's
// row takes the room from the palette instead.
class Ganzebreite : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show || e->type() == QEvent::Polish)
            festhalten(static_cast<QToolBar *>(o));
        return false;
    }
    static void festhalten(QToolBar *t)
    {
        const int breite = t->sizeHint().width();
        if (t->minimumWidth() != breite)
            t->setMinimumWidth(breite);
    }
};

// Gap before each option control; it shows and hides with its control.
void abstaendeeinsetzen(QToolBar *t)
{
    const int spacing = t->layout() ? t->layout()->spacing() : 0;
    const int breite = std::max(0, kOptionsabstand - 2 * spacing);
    const QList<QAction *> aktionen = t->actions();
    // The palette's tool buttons come first and stand close together.
    auto erste = std::find_if(aktionen.begin(), aktionen.end(),
                              [t](QAction *a) { return !qobject_cast<QToolButton *>(t->widgetForAction(a)); });
    for (auto i = erste; i != aktionen.end(); ++i) {
        QAction *a = *i;
        if (a->isSeparator() || !t->widgetForAction(a))
            continue;
        auto *luecke = new QWidget(t);
        luecke->setObjectName(QStringLiteral("Optionsabstand"));
        luecke->setFixedSize(breite, 1);
        QAction *vor = t->insertWidget(a, luecke);
        vor->setVisible(a->isVisible());
        QObject::connect(a, &QAction::visibleChanged, vor, [a, vor] { vor->setVisible(a->isVisible()); });
    }
}

} // namespace

void palettenreiheerstellen(TFenster *f, const std::vector<QToolBar *> &paletten)
{
    auto *stil = new Ohneerweiterung;
    stil->setParent(f);
    auto *fangen = f->findChild<QToolBar *>(QStringLiteral("ToolBar_fangen"));
    for (QToolBar *t : paletten) {
        abstaendeeinsetzen(t);
        t->setStyle(stil);
        // Left of the snap and layer bars, where the row gives way; the engineering palette
        // came after them.
        if (fangen) {
            const bool sichtbar = t->isVisibleTo(f);
            f->insertToolBar(fangen, t);
            t->setVisible(sichtbar);
        }
    }
    auto *halter = new Ganzebreite(f);
    for (const char *name : {"Panel3", "ToolBar_fangen"})
        if (auto *t = f->findChild<QToolBar *>(QString::fromLatin1(name))) {
            Ganzebreite::festhalten(t);
            t->installEventFilter(halter);
        }
}
