#include "app/farbpalette.h"

#include "app/dauerformen.h"
#include "app/fenster.h"

#include "core/hauptfensterzustand.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>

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
    // The pictures of the library folder, by name; the area tools take the chosen one.
    auto *liste = Fenster ? Fenster->findChild<QListWidget *>(QStringLiteral("texturListBox")) : nullptr;
    if (!liste)
        return;
    liste->clear();
    if (texturenpfad.isEmpty())
        return;
    const QStringList muster = {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.tif")};
    const QDir ordner(texturenpfad);
    for (const QFileInfo &i : ordner.entryInfoList(muster, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        auto *e = new QListWidgetItem(i.fileName(), liste);
        e->setData(Qt::UserRole, i.absoluteFilePath());
    }
}
