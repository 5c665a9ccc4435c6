#include "app/namensliste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QVarLengthArray>

#include <vector>

namespace zd {

namespace {

// The named objects of one type: reading a name costs more than asking an object's type, so
// each type asked for gets a walk of its own, as findChild would make.
struct Typliste {
    const QMetaObject *typ;
    QHash<QString, QVarLengthArray<QObject *, 1>> namen;
};

struct Liste {
    const QObject *wurzel = nullptr;
    std::vector<Typliste> typen;
    bool veraendert = false;
};

Liste liste;

// Tells the open list that the tree changed: its pointers and names may be stale from then on.
class Baumwaechter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (liste.wurzel && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved))
            liste.veraendert = true;
        return false;
    }
};

void waechteranmelden()
{
    static QPointer<QCoreApplication> angemeldet;
    QCoreApplication *app = QCoreApplication::instance();
    if (angemeldet == app)
        return;
    angemeldet = app;
    app->installEventFilter(new Baumwaechter(app));
}

void sammeln(const QObject *o, Typliste &t)
{
    for (QObject *k : o->children()) {
        if (t.typ->cast(k))
            if (QString n = k->objectName(); !n.isEmpty())
                t.namen[n].push_back(k);
        sammeln(k, t);
    }
}

Typliste &typliste(const QMetaObject &typ)
{
    for (Typliste &t : liste.typen)
        if (t.typ == &typ)
            return t;
    Typliste &t = liste.typen.emplace_back(Typliste{&typ, {}});
    sammeln(liste.wurzel, t);
    return t;
}

} // namespace

Namensliste::Namensliste(const QObject *wurzel)
{
    // Without an application no event tells of changes, so no list.
    if (liste.wurzel || !wurzel || !QCoreApplication::instance())
        return;
    waechteranmelden();
    liste.wurzel = wurzel;
    liste.veraendert = false;
    m_eigen = true;
}

Namensliste::~Namensliste()
{
    if (!m_eigen)
        return;
    liste.wurzel = nullptr;
    liste.typen.clear();
}

bool listenkind(const QObject *wurzel, const QString &name, const QMetaObject &typ, QObject *&kind)
{
    if (!wurzel || wurzel != liste.wurzel || liste.veraendert || name.isEmpty())
        return false;
    const Typliste &t = typliste(typ);
    kind = nullptr;
    const auto it = t.namen.constFind(name);
    if (it == t.namen.cend())
        return true;
    // two of the type, or renamed inside the scope: findChild's order decides
    if (it->size() > 1 || it->front()->objectName() != name)
        return false;
    kind = it->front();
    return true;
}

QWidget *eigeneswidget(const QWidget *fenster, const QString &name)
{
    const QObjectList &kinder = fenster->children();
    for (QObject *k : kinder)
        if (k->isWidgetType() && k->objectName() == name && !static_cast<QWidget *>(k)->isWindow())
            return static_cast<QWidget *>(k);
    for (QObject *k : kinder)
        if (k->isWidgetType() && !static_cast<QWidget *>(k)->isWindow())
            if (QWidget *w = eigeneswidget(static_cast<QWidget *>(k), name))
                return w;
    return nullptr;
}

} // namespace zd
