#pragma once
// Finding the window's controls by name. A routine that switches dozens of commands at once
// opens a Namensliste on the window: while it is open, every lookup below that root answers from
// one walk of the tree instead of walking the whole tree once per name. The answer is always the
// one findChild gives: where two objects of the asked type share a name, findChild itself
// decides, and once a child is added or removed inside the scope, every further lookup goes to
// findChild. What a list cannot see: an object renamed, or deleted with its parent still being
// deleted, while it is open; the routines that open one only switch states.
#include <QObject>
#include <QWidget>
#include <QString>

namespace zd {

class Namensliste {
public:
    explicit Namensliste(const QObject *wurzel);
    ~Namensliste();
    Namensliste(const Namensliste &) = delete;
    Namensliste &operator=(const Namensliste &) = delete;

private:
    bool m_eigen = false; // this scope opened the list; an inner one on the same root shares it
};

// The main window's table of names: for every name below the window, the objects bearing it in
// findChild's order, kept right as objects are added, moved, raised, renamed or deleted. A lookup
// below the window answers from it with the object findChild would give, without a walk over the
// window's thousands of objects. It learns of changes from the tree's own events and from each
// object's objectNameChanged: a name given while the object's signals are blocked stays unseen.
// One table at a time; a second one, or one on no application, does nothing.
class Namentafel {
public:
    explicit Namentafel(const QObject *wurzel);
    ~Namentafel();
    Namentafel(const Namentafel &) = delete;
    Namentafel &operator=(const Namentafel &) = delete;

private:
    bool m_eigen = false;
};

// For comparisons: no table answers, every lookup walks the tree as findChild does.
extern bool namentafelaus;

// The entries the open table holds, objects and their places under their names, those of gone
// objects not yet forgotten among them.
qsizetype namentafelumfang();

// Whether lookups below wurzel answer from a table.
bool namentafeloffen(const QObject *wurzel);

// From the open table or list: true with the child of that name and type below wurzel that
// findChild gives (nullptr when there is none); false when neither can tell and findChild must
// answer.
bool listenkind(const QObject *wurzel, const QString &name, const QMetaObject &typ, QObject *&kind);

// wurzel->findChild<T *>(name), answered from the open table or list where it can.
template <typename T> T *kind(const QObject *wurzel, const QString &name)
{
    QObject *k = nullptr;
    if (listenkind(wurzel, name, T::staticMetaObject, k))
        return static_cast<T *>(k);
    return wurzel->findChild<T *>(name);
}

// The widget of that name in fenster itself, in findChild's order, leaving out the windows below
// it (dialogs and forms parented to it), whose controls bear names of their own.
QWidget *eigeneswidget(const QWidget *fenster, const QString &name);

} // namespace zd
