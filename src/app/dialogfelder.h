#pragma once
// Small helpers of the option dialogs' number fields.
#include <QString>
#include <QStringList>

class QButtonGroup;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

// A field that can be edited shows the window colour, a disabled one the button face.
void feldschalten(QWidget *feld, bool an);
// The number a field shows, read with either decimal separator; ok false when unreadable.
double feldzahl(const QString &text, bool *ok = nullptr);

// The row of "&OK" (default), "A&bbrechen" and "&Hilfe" at the foot of a dialog.
QHBoxLayout *knopfzeile(QPushButton *&ok, QPushButton *&abbrechen, QPushButton *&hilfe, QWidget *eltern);
// Radio buttons in a box, numbered from 0 in the group; checking an unknown number does nothing.
QButtonGroup *radiogruppe(QGroupBox *box, const QStringList &eintraege);
void radiowaehlen(QButtonGroup *g, int i);
// Opens a help topic through the installed help service.
void dialoghilfe(int thema);
