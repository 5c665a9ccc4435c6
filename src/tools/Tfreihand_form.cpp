#include "tools/Tfreihand_form.h"

#include "core/globals.h"
#include "core/zeichnungstabellen.h"
#include "files/einstellungsgruppen.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/rendercontext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>


namespace {

constexpr int kHilfethema = 511;

TFSpinEdit *spinfeld(QWidget *eltern, const char *name, float min, float max, float wert)
{
    auto *s = new TFSpinEdit(eltern);
    s->setObjectName(QString::fromLatin1(name));
    s->setMinValue(min);
    s->setMaxValue(max);
    s->setIncrement(1);
    s->setPrecision(0);
    s->setValue(wert);
    return s;
}

double zahlvon(const QString &t)
{
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? v : 0;
}

} // namespace

Tfreihand_form::Tfreihand_form(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("freihand_form"));
    setWindowTitle(QStringLiteral("Freihandlinien"));
    auto *haupt = new QVBoxLayout(this);
    auto *optionen = new QGroupBox(QStringLiteral(" Optionen der Freihandlinie "), this);
    auto *raster = new QGridLayout(optionen);
    auto *art = new QGroupBox(QStringLiteral(" Überstand der Freihandlinie "), optionen);
    art->setObjectName(QStringLiteral("freihandart_radiogrp"));
    auto *artraster = new QGridLayout(art);
    relativknopf = new QRadioButton(QStringLiteral("Länge der Freihandlinie * 1/"), art);
    absolutknopf = new QRadioButton(QStringLiteral("Absoluter Überstand in mm"), art);
    absolutknopf->setChecked(true);
    ueb_val = spinfeld(art, "ueb_val", 1, 30, 10);
    ueb_val2 = spinfeld(art, "ueb_val2", 0, 30, 3);
    artraster->addWidget(relativknopf, 0, 0);
    artraster->addWidget(ueb_val, 0, 1);
    artraster->addWidget(absolutknopf, 1, 0);
    artraster->addWidget(ueb_val2, 1, 1);
    raster->addWidget(art, 0, 0, 1, 2);
    ausl_val = spinfeld(optionen, "ausl_val", 0, 20, 8);
    faktor_val = spinfeld(optionen, "faktor_val", 1, 15, 3);
    raster->addWidget(new QLabel(QStringLiteral("Auslenkungen pro Linie:"), optionen), 1, 0);
    raster->addWidget(ausl_val, 1, 1);
    raster->addWidget(new QLabel(QStringLiteral("Auslenkungsfaktor:"), optionen), 2, 0);
    raster->addWidget(faktor_val, 2, 1);
    haupt->addWidget(optionen);
    CheckBox1 = new QCheckBox(QStringLiteral("Beschleunigte Bildschirmdarstellung"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    haupt->addWidget(CheckBox1);
    auto *knoepfe = new QHBoxLayout;
    auto knopf = [&](const char *name, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    BitBtn1 = knopf("BitBtn1", "&OK");
    BitBtn1->setDefault(true);
    BitBtn2 = knopf("BitBtn2", "A&bbrechen");
    BitBtn3 = knopf("BitBtn3", "&Hilfe");
    Button2 = knopf("Button2", "als &Standard");
    Button2->hide();
    haupt->addLayout(knoepfe);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        BitBtn1Click();
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ueb_val, &QLineEdit::editingFinished, this, [this] { ueb_valExit(); });

    FormCreate();
}

double Tfreihand_form::feldwert(TFSpinEdit *f)
{
    eingabepruefen(f, 0, 100);
    return zahlvon(f->text());
}

void Tfreihand_form::FormCreate()
{
    tfreihandopt o;
    o.ueberstandrelativ = 10;
    o.ueberstandabsolut = 3;
    o.auslenkung = 8;
    o.faktor = 3;
    o.relativerueberstand = false;
    o.beschleunigt = true;
    freihandlinienladen(o);
    ueb_val->setText(QString::number(o.ueberstandrelativ));
    ueb_val2->setText(QString::number(o.ueberstandabsolut));
    ausl_val->setText(QString::number(o.auslenkung));
    faktor_val->setText(QString::number(o.faktor));
    CheckBox1->setChecked(o.beschleunigt);
    (o.relativerueberstand ? relativknopf : absolutknopf)->setChecked(true);
    m_relativ = o.ueberstandrelativ;
    m_absolut = o.ueberstandabsolut;
    freihandauslenkungen = o.auslenkung;
    freihandfaktor = o.faktor;
    freihandueberstandart = o.relativerueberstand ? 1 : 0;
    beschleunigteanzeige = o.beschleunigt ? 1 : 0;
    veroeffentlichen();
}

// A drawing read since the last confirmation put its one overhang into the drawing's values:
// it becomes both overhang values.
void Tfreihand_form::abgleichen()
{
    if (freihandueberstand != m_veroeffentlicht) {
        m_relativ = m_absolut = freihandueberstand;
        m_veroeffentlicht = freihandueberstand;
    }
}

void Tfreihand_form::veroeffentlichen()
{
    freihandueberstand = freihandueberstandart == 1 ? m_relativ : m_absolut;
    m_veroeffentlicht = freihandueberstand;
}

void Tfreihand_form::FormShow()
{
    abgleichen();
    BitBtn1->setFocus();
    CheckBox1->setChecked(beschleunigteanzeige == 1);
    ueb_val->setText(QString::number(m_relativ));
    ueb_val2->setText(QString::number(m_absolut));
    ausl_val->setText(QString::number(freihandauslenkungen));
    faktor_val->setText(QString::number(freihandfaktor));
    (freihandueberstandart == 1 ? relativknopf : absolutknopf)->setChecked(true);
}

void Tfreihand_form::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void Tfreihand_form::CheckBox1Click() { beschleunigteanzeige = CheckBox1->isChecked() ? 1 : 0; }

void Tfreihand_form::BitBtn1Click()
{
    // The fields become the confirmed values first; the settings are written from those.
    beschleunigteanzeige = CheckBox1->isChecked() ? 1 : 0;
    m_relativ = feldwert(ueb_val);
    m_absolut = feldwert(ueb_val2);
    freihandauslenkungen = feldwert(ausl_val);
    freihandfaktor = feldwert(faktor_val);
    freihandueberstandart = relativknopf->isChecked() ? 1 : 0;
    veroeffentlichen();
    Button2Click();
}

void Tfreihand_form::Button2Click()
{
    tfreihandopt o;
    o.ueberstandrelativ = getrelativerueberstand();
    o.ueberstandabsolut = getabsoluterueberstand();
    o.auslenkung = getauslenkungen();
    o.faktor = getauslenkungsfaktor();
    o.relativerueberstand = ueberstandrelativ();
    o.beschleunigt = beschleunigteanzeige == 1;
    freihandlinienspeichern(o);
}

void Tfreihand_form::ueb_valExit() { eingabepruefen(ueb_val, 0, 100); }

void Tfreihand_form::BitBtn3Click()
{
    dienste.hilfezeigen(kHilfethema);
}

double Tfreihand_form::getueberstand()
{
    abgleichen();
    return ueberstandrelativ() ? m_relativ : m_absolut;
}

double Tfreihand_form::getrelativerueberstand()
{
    abgleichen();
    return m_relativ;
}

double Tfreihand_form::getabsoluterueberstand()
{
    abgleichen();
    return m_absolut;
}

double Tfreihand_form::getauslenkungen() { return freihandauslenkungen; }
double Tfreihand_form::getauslenkungsfaktor() { return freihandfaktor; }
bool Tfreihand_form::ueberstandrelativ() { return freihandueberstandart == 1; }
