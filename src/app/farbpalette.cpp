#include "app/farbpalette.h"

#include "app/dauerformen.h"
#include "app/fenster.h"

#include <QAbstractButton>

void refreshpalette()
{
    // The palette itself is not built yet; the two colour panels stand for it.
    if (!Fenster)
        return;
    for (const char *n : {"Primaerfarbe", "Sekundaerfarbe"})
        if (QWidget *w = Fenster->findChild<QWidget *>(QString::fromLatin1(n)))
            w->update();
}

void resetstifte()
{
    QWidget *form = dauerform(QStringLiteral("TSchnellzugriff"));
    if (!form)
        return;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->property("stiftvorgabe").toBool())
            b->setChecked(false);
}

void refreshtexturen()
{
    // The texture list of the library panel is not built yet; there is nothing to reload.
}
