#include "edit/Tgruppenauswahl.h"

#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/lebend.h"
#include "edit/reihenfolge.h"
#include "edit/waehlbarkeit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

Tgruppenauswahl::Tgruppenauswahl(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Gruppe auswählen"));
    Liste = new QListWidget(this);
    NurEine = new QCheckBox(
        QStringLiteral("Bei mehrfach vorhandenen Gruppen nur eine markieren"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    Abbrechen = new QPushButton(QStringLiteral("A&brechen"), this);
    Hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(Abbrechen);
    knoepfe->addWidget(Hilfe);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Liste);
    spalte->addWidget(NurEine);
    spalte->addLayout(knoepfe);
    connect(OKButton, &QPushButton::clicked, this, [this] { okklick(); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { abbrechenklick(); });
    connect(Hilfe, &QPushButton::clicked, this, [] {
        ordnungshaken.hilfe(513);
    });
}

QStringList Tgruppenauswahl::gruppennamen()
{
    QStringList namen;
    QSet<QString> gesehen;
    std::int32_t d = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!lebt(i))
            continue;
        const std::uint8_t t = objekttypen[i];
        if (t == otGruppenanfang) {
            if (d == 0 && objektebenewaehlbar(i)) {
                QString name = gruppenpool[poolindizes[i]].name;
                if (name == QStringLiteral("Mauerlinien"))
                    name = QStringLiteral("Wand");
                if (!name.isEmpty() && !gesehen.contains(name)) {
                    gesehen.insert(name);
                    namen << name;
                }
            }
            ++d;
        } else if (t == otGruppenende) {
            --d;
        }
    }
    return namen;
}

void Tgruppenauswahl::fuellen()
{
    Liste->clear();
    Liste->addItems(gruppennamen());
}

void Tgruppenauswahl::okklick()
{
    if (QListWidgetItem* e = Liste->currentItem())
        gewaehltegruppe = e->text();
    nureinegruppemarkieren = NurEine->isChecked() ? 1 : 0;
    accept();
}

void Tgruppenauswahl::abbrechenklick()
{
    gewaehltegruppe.clear();
    reject();
}

void Tgruppenauswahl::showEvent(QShowEvent* e)
{
    fuellen();
    QDialog::showEvent(e);
}

void Tgruppenauswahl::done(int r)
{
    mausbewegungsperre = 1;
    QDialog::done(r);
}
