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

// From the open list: true with the only child of that name and type below wurzel (nullptr when
// there is none); false when the list cannot tell and findChild must answer.
bool listenkind(const QObject *wurzel, const QString &name, const QMetaObject &typ, QObject *&kind);

// wurzel->findChild<T *>(name), answered from the open list where it can.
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
