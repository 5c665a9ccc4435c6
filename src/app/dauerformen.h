#pragma once
// The forms the main block creates for the whole run, after the main window.
#include <QString>
#include <QStringList>
#include <QWidget>

// Creates the 44 forms in their order, owned by the main window.
void dauerformenerzeugen(QWidget *eltern);
// Their class names in creation order.
QStringList dauerformenklassen();
// The form of a class name, or nullptr before the forms exist.
QWidget *dauerform(const QString &klasse);
