#include "app/namensliste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>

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

// The window's table. Every object below the root it has seen is known with the name it was
// filed under; the objects added, raised or renamed since the last lookup wait in offen and are
// filed, with everything below them, before the next lookup answers.
struct Tafel {
    const QObject *wurzel = nullptr;
    QHash<QString, QVarLengthArray<QPointer<QObject>, 1>> namen;
    struct Bekannt {
        QPointer<QObject> zeiger;
        QString name;
    };
    QHash<const QObject *, Bekannt> bekannt;
    std::vector<QPointer<QObject>> offen;
    QObject *melder = nullptr; // receives the renames
    // Gone objects stay filed until the table holds this many: each dialog opened and closed
    // below the window would otherwise leave its children's entries behind for good.
    qsizetype kehrenab = 4096;
    qsizetype eingetragen = 0; // entries of namen, gone ones among them
};

Tafel tafel;

bool unter(const QObject *o, const QObject *wurzel);

void vormerken(QObject *o)
{
    tafel.offen.emplace_back(o);
}

// Tells the open list that the tree changed: its pointers and names may be stale from then on.
// The table notes what changed.
class Baumwaechter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type art = e->type();
        if (art == QEvent::ChildAdded || art == QEvent::ChildRemoved) {
            if (liste.wurzel)
                liste.veraendert = true;
            // A child that leaves is found no more from where it was: each answer checks it.
            if (tafel.wurzel && art == QEvent::ChildAdded && (o == tafel.wurzel || unter(o, tafel.wurzel)))
                vormerken(static_cast<QChildEvent *>(e)->child());
        } else if (art == QEvent::ZOrderChange && tafel.wurzel) {
            vormerken(o);
        }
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

bool unter(const QObject *o, const QObject *wurzel)
{
    for (const QObject *p = o->parent(); p; p = p->parent())
        if (p == wurzel)
            return true;
    return false;
}

// The path from the root's child down to o.
QVarLengthArray<const QObject *, 16> pfad(const QObject *o)
{
    QVarLengthArray<const QObject *, 16> p;
    for (; o && o != tafel.wurzel; o = o->parent())
        p.push_back(o);
    std::reverse(p.begin(), p.end());
    return p;
}

// Whether findChild meets a before b. It looks at an object's children first and then goes down
// into each child in turn: below their last common ancestor, a child of it comes before anything
// deeper, and otherwise the branch taken first.
bool vor(const QObject *a, const QObject *b)
{
    const auto pa = pfad(a), pb = pfad(b);
    qsizetype i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i])
        ++i;
    if (i == pa.size())
        return true; // a above b: a is met among its parent's children
    if (i == pb.size())
        return false;
    const bool adirekt = i == pa.size() - 1, bdirekt = i == pb.size() - 1;
    if (adirekt != bdirekt)
        return adirekt;
    const QObjectList &geschwister = (i == 0 ? tafel.wurzel : pa[i - 1])->children();
    return geschwister.indexOf(const_cast<QObject *>(pa[i])) < geschwister.indexOf(const_cast<QObject *>(pb[i]));
}

void ablegen(QObject *o)
{
    Tafel::Bekannt &b = tafel.bekannt[o];
    if (b.zeiger != o) {
        // new, or a new object where a deleted one lay
        b.zeiger = o;
        b.name.clear();
        QObject::connect(o, &QObject::objectNameChanged, tafel.melder, [o] { vormerken(o); });
    } else if (!b.name.isEmpty()) {
        auto it = tafel.namen.find(b.name);
        if (it != tafel.namen.end()) {
            for (qsizetype i = 0; i < it->size(); ++i)
                if ((*it)[i] == o) {
                    it->remove(i);
                    --tafel.eingetragen;
                    break;
                }
            if (it->isEmpty())
                tafel.namen.erase(it);
        }
    }
    b.name = o->objectName();
    if (b.name.isEmpty())
        return;
    auto &reihe = tafel.namen[b.name];
    qsizetype i = reihe.size();
    while (i > 0 && (reihe[i - 1].isNull() || vor(o, reihe[i - 1].data())))
        --i;
    reihe.insert(i, QPointer<QObject>(o));
    ++tafel.eingetragen;
}

// Forgets the objects gone since they were filed; the answers stay the same, as every
// lookup and filing passes over them.
void kehren()
{
    for (auto it = tafel.bekannt.begin(); it != tafel.bekannt.end();)
        it = it->zeiger ? std::next(it) : tafel.bekannt.erase(it);
    tafel.eingetragen = 0;
    for (auto it = tafel.namen.begin(); it != tafel.namen.end();) {
        auto &reihe = *it;
        reihe.erase(std::remove_if(reihe.begin(), reihe.end(), [](const QPointer<QObject> &p) { return p.isNull(); }),
                    reihe.end());
        tafel.eingetragen += reihe.size();
        it = reihe.isEmpty() ? tafel.namen.erase(it) : std::next(it);
    }
    tafel.kehrenab = std::max<qsizetype>(4096, 2 * (tafel.bekannt.size() + tafel.eingetragen));
}

void nachtragen()
{
    if (tafel.offen.empty())
        return;
    std::vector<QPointer<QObject>> offen;
    offen.swap(tafel.offen);
    QSet<const QObject *> erledigt;
    std::vector<QObject *> stapel;
    for (const QPointer<QObject> &p : offen) {
        if (!p || !unter(p, tafel.wurzel))
            continue;
        stapel.push_back(p);
        while (!stapel.empty()) {
            QObject *o = stapel.back();
            stapel.pop_back();
            if (erledigt.contains(o))
                continue;
            erledigt.insert(o);
            ablegen(o);
            for (QObject *k : o->children())
                stapel.push_back(k);
        }
    }
    if (tafel.bekannt.size() + tafel.eingetragen > tafel.kehrenab)
        kehren();
}

bool tafelkind(const QObject *wurzel, const QString &name, const QMetaObject &typ, QObject *&kind)
{
    if (namentafelaus || !wurzel || wurzel != tafel.wurzel || name.isEmpty())
        return false;
    nachtragen();
    kind = nullptr;
    const auto it = tafel.namen.constFind(name);
    if (it == tafel.namen.cend())
        return true;
    for (const QPointer<QObject> &p : *it) {
        QObject *o = p.data();
        if (!o || !typ.cast(o) || !unter(o, wurzel))
            continue;
        if (o->objectName() != name)
            return false;
        kind = o;
        return true;
    }
    return true;
}

} // namespace

bool namentafelaus = false;

qsizetype namentafelumfang()
{
    nachtragen();
    return tafel.bekannt.size() + tafel.eingetragen;
}

bool namentafeloffen(const QObject *wurzel)
{
    return !namentafelaus && wurzel && wurzel == tafel.wurzel;
}

Namentafel::Namentafel(const QObject *wurzel)
{
    if (tafel.wurzel || !wurzel || !QCoreApplication::instance())
        return;
    waechteranmelden();
    tafel.wurzel = wurzel;
    tafel.melder = new QObject;
    m_eigen = true;
    std::vector<QObject *> stapel(wurzel->children().begin(), wurzel->children().end());
    for (QObject *k : stapel)
        vormerken(k);
}

Namentafel::~Namentafel()
{
    if (!m_eigen)
        return;
    delete tafel.melder;
    tafel = Tafel{};
}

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
    if (tafelkind(wurzel, name, typ, kind))
        return true;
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
