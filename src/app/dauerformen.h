#pragma once
// The forms the main block creates for the whole run, after the main window.
#include <QString>
#include <QStringList>
#include <QWidget>

// The 44 forms in their order, owned by the main window: those reached through a program-wide
// reference at once, the others at dauerformenvollenden or the first lookup, whichever is first.
void dauerformenerzeugen(QWidget *eltern);
// Makes the forms still to be made; once the start's first picture is up, the window calls it.
void dauerformenvollenden();
// Their class names in creation order.
QStringList dauerformenklassen();
// The form of a class name (made now if it was still to be made), or nullptr before
// dauerformenerzeugen or after its owner went.
QWidget *dauerform(const QString &klasse);
// The form of a class name where it is made already: for what only brings a made form up to
// date, as a form made later reads the state it shows.
QWidget *gemachtedauerform(const QString &klasse);
