#include "edit/Tmaseingabe.h"

#include "core/globals.h"
#include "core/textzugriff.h"
#include "edit/reihenfolge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tmaseingabe::Tmaseingabe(QWidget* eltern) : QDialog(eltern)
{
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    Hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(Abbrechen);
    knoepfe->addWidget(Hilfe);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Label1);
    spalte->addWidget(Edit1);
    spalte->addLayout(knoepfe);
    connect(OKButton, &QPushButton::clicked, this, [this] { okklick(); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { abbrechenklick(); });
    connect(Hilfe, &QPushButton::clicked, this, [this] { hilfeklick(); });
}

void Tmaseingabe::okklick()
{
    masseingabetext = Edit1->text();
    accept();
}

void Tmaseingabe::abbrechenklick()
{
    masseingabetext.clear();
    reject();
}

void Tmaseingabe::hilfeklick()
{
    ordnungshaken.hilfe(9958);
}

void Tmaseingabe::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ordnungshaken.werkzeugabbrechen();
}

void Tmaseingabe::done(int r)
{
    mausbewegungsperre = 1;
    QDialog::done(r);
}
