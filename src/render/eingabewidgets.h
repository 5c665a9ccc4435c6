#pragma once
// The exit checks of numeric fields: evaluate the typed text, repair the decimal separator,
// limit it to the caller's bounds and write it back; unreadable text takes the focus back.
#include "core/eingabepruefung.h"

#include <QString>

class QComboBox;
class QLineEdit;

// The main window's expression evaluation: the text becomes the value of the expression it
// holds (general format, regional separator) or "0".
void eingabeberechnen(QString &text);

// A plain edit; bounds 0 and 0 turn every input into 0.
void eingabepruefen(QLineEdit *feld, double unten, double oben);

// A combo box whose text is a number; no expression evaluation.
void comboeingabepruefen(QComboBox *box, double unten, double oben);

// A floating-point spin edit: anything with text(), setText(QString), setFocus() and
// setValue(float) for its Value (which limits to its own range and writes its decimals).
// Bounds 0 and 0 mean no bounds here.
template <typename Spinedit>
void spineingabepruefen(Spinedit *spin, double unten, double oben)
{
    const Spineingabeergebnis e = spineingabepruefentext(spin->text(), unten, oben);
    if (e.fokus)
        spin->setFocus();
    if (e.wert)
        spin->setValue(static_cast<float>(*e.wert));
    else if (e.text)
        spin->setText(*e.text);
}
