#include "render/eingabewidgets.h"

#include <QComboBox>
#include <QLineEdit>

void eingabeberechnen(QString &text)
{
    ausdruckberechnen(text);
}

void eingabepruefen(QLineEdit *feld, double unten, double oben)
{
    const Eingabeergebnis e = eingabepruefentext(feld->text(), unten, oben);
    if (e.fokus)
        feld->setFocus();
    feld->setText(e.text);
}

void comboeingabepruefen(QComboBox *box, double unten, double oben)
{
    const Eingabeergebnis e = comboeingabepruefentext(box->currentText(), unten, oben);
    if (e.fokus)
        box->setFocus();
    if (box->isEditable())
        box->setEditText(e.text);
    else
        box->setCurrentText(e.text);
}
