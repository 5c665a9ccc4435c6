#pragma once
// Small helpers of the option dialogs' number fields.
#include <QString>

class QWidget;

// A field that can be edited shows the window colour, a disabled one the button face.
void feldschalten(QWidget *feld, bool an);
// The number a field shows, read with either decimal separator; ok false when unreadable.
double feldzahl(const QString &text, bool *ok = nullptr);
