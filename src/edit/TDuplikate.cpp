#include "edit/TDuplikate.h"

#include "edit/duplikatsuche.h"
#include "edit/reihenfolge.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDuplikate::TDuplikate(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("duplikate"));
    auto *spalte = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *gruppe = new QVBoxLayout(RadioGroup1);
    const char *texte[] = {"in der gesamten Zeichnung", "in der aktuellen Ebene", "in der aktuellen Unterebene"};
    for (int i = 0; i < 3; ++i) {
        Bereich[i] = new QRadioButton(QString::fromUtf8(texte[i]), RadioGroup1);
        gruppe->addWidget(Bereich[i]);
    }
    Bereich[0]->setChecked(true);
    spalte->addWidget(RadioGroup1);
    CheckBox1 = new QCheckBox(QStringLiteral("Nur bei identischen Parametern löschen"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    spalte->addWidget(CheckBox1);
    auto *reihe = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto *ab = new QPushButton(QStringLiteral("A&bbrechen"), this);
    ab->setObjectName(QStringLiteral("Abbrechen"));
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    for (QPushButton *b : {ok, ab, hilfe})
        reihe->addWidget(b);
    spalte->addLayout(reihe);
    duplikatbestaetigt = 0;
    connect(ok, &QPushButton::clicked, this, [this] {
        duplikatbestaetigt = 1;
        accept();
    });
    connect(ab, &QPushButton::clicked, this, [this] {
        duplikatbestaetigt = 0;
        reject();
    });
    connect(hilfe, &QPushButton::clicked, this, [] {
        ordnungshaken.hilfe(10210);
    });
}

std::uint8_t TDuplikate::bereich() const
{
    for (std::uint8_t i = 0; i < 3; ++i)
        if (Bereich[i]->isChecked())
            return i;
    return 0;
}
