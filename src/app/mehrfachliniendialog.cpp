#include "app/mehrfachliniendialog.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "platform/dialoge.h"
#include "tools/TParallelInfos.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

constexpr int kThemaMehrfachlinien = 542;

void dialogmodal()
{
    if (!formerzeugen(QStringLiteral("parallelinfos")))
        return;
    if (auto *d = qobject_cast<QDialog *>(formslot()))
        zd::formzeigen(*d);
}

// The right button on "Mehrfachlinie" opens the dialog instead of choosing the tool. It opens
// once the button is up again: a modal dialog opened inside the press would leave the button
// holding the mouse for the clicks after it.
class Rechtsklickfilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const bool druck = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        const bool los = e->type() == QEvent::MouseButtonRelease;
        if ((druck || los) && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
            if (los)
                dialogmodal();
            return true;
        }
        if (e->type() == QEvent::ContextMenu)
            return true; // no tool bar menu on top of the dialog
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void mehrfachliniendialogerstellen(TFenster *f)
{
    formfabriksetzen(QStringLiteral("parallelinfos"), [f] {
        return new TParallelInfos(f, zd::kind<QComboBox>(f, QStringLiteral("ComboBox6")),
                                  zd::kind<QComboBox>(f, QStringLiteral("ComboBox9")));
    });
    if (QMenu *m = f->hauptmenue(QStringLiteral("Optionen1"))) {
        QAction *a = m->addAction(QStringLiteral("&Mehrfachlinien..."));
        a->setObjectName(QStringLiteral("Mehrfachlinien1"));
        QObject::connect(a, &QAction::triggered, f, [f] { mehrfachliniendialogzeigen(f); });
    }
    if (QToolButton *b = f->werkzeugknopf(QStringLiteral("ToolButton20")))
        b->installEventFilter(new Rechtsklickfilter(f));
}

void mehrfachliniendialogzeigen(TFenster *f)
{
    if (f->hilfeimmenue(kThemaMehrfachlinien))
        return;
    dialogmodal();
}

void parallelinfoshilfeanbinden(TFenster *f)
{
    TParallelInfos::dienste.hilfezeigen = [f](int thema) { f->hilfezeigen(thema); };
}
