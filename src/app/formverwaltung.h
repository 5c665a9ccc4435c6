#pragma once
// Dialog forms that do not live for the whole run: one at a time, created by lower-case name.
#include <QString>
#include <QWidget>
#include <functional>

using Formfabrik = std::function<QWidget *()>;

// The forms that can be created on demand, in the order they are compared.
struct Formeintrag {
    const char *name;       // lower case
    const char *klasse;     // form class
    const char *titel;      // caption
};
const Formeintrag *formtabelle(int *anzahl);

// A module installs the factory of its form at start-up; until then the name creates nothing.
void formfabriksetzen(const QString &name, Formfabrik fabrik);

// Destroys the form in the slot, creates the named one into it and tells whether the slot holds
// a form. A failed creation reports itself and runs the emergency save.
bool formerzeugen(const QString &name);

// The form created last, or nullptr.
QWidget *formslot();
template <typename T> T *erzeugteform() { return qobject_cast<T *>(formslot()); }

// How a fatal form error is shown, and the emergency save: installed by app/fensterdienste.cpp
// (`formhakenanbinden`); by default nothing.
void formfehlermeldenvorgabe(const QString &text);
void formnotsicherungvorgabe();
extern std::function<void(const QString &)> formfehlermelden;
extern std::function<void()> formnotsicherung;
