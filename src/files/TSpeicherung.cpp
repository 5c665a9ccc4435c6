#include "files/TSpeicherung.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/rounding.h"
#include "core/eingabepruefung.h"
#include "files/einstellungsgruppen.h"
#include "platform/dialoge.h"
#include "platform/uhr.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

void keinhilfethema(int) {}
std::function<void(int)> hilfethemaoeffnen = keinhilfethema;

namespace {
const int kHilfethema = 529;
const QString kOrdnertitel = QString::fromUtf8("Verzeichnis für automatisches  Speichern");
} // namespace

TSpeicherung::TSpeicherung(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("speicherung"));
    setWindowTitle(QStringLiteral("Speichern"));

    RadioGroup1 = new QGroupBox(QStringLiteral("bei Programmende"), this);
    RadioGroup1Items = new QButtonGroup(this);
    auto *rl = new QVBoxLayout(RadioGroup1);
    const QString items[] = {QStringLiteral("Immer ohne Nachfrage"), QStringLiteral("Speichern nachfragen"),
                             QStringLiteral("Nicht speichern")};
    for (int i = 0; i < 3; ++i) {
        auto *rb = new QRadioButton(items[i], RadioGroup1);
        RadioGroup1Items->addButton(rb, i);
        rl->addWidget(rb);
    }
    CheckBox2 = new QCheckBox(QStringLiteral("Sicherheitskopie anlegen"), this);

    GroupBox1 = new QGroupBox(QStringLiteral("Automatisch speichern"), this);
    CheckBox1 = new QCheckBox(QStringLiteral("aktiv"), GroupBox1);
    Label1 = new QLabel(QStringLiteral("Alle"), GroupBox1);
    edit1 = new QLineEdit(GroupBox1);
    Label2 = new QLabel(QStringLiteral("Minuten"), GroupBox1);
    CheckBox5 = new QCheckBox(QStringLiteral("In abweichendem Verzeichnis speichern"), GroupBox1);
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setReadOnly(true);
    SpeedButton1 = new QToolButton(GroupBox1);
    SpeedButton1->setText(QStringLiteral("..."));
    CheckBox3 = new QCheckBox(QString::fromUtf8("Autosavedatei beim Schließen löschen"), GroupBox1);
    auto *gl = new QGridLayout(GroupBox1);
    gl->addWidget(CheckBox1, 0, 0);
    gl->addWidget(Label1, 0, 1);
    gl->addWidget(edit1, 0, 2);
    gl->addWidget(Label2, 0, 3);
    gl->addWidget(CheckBox5, 1, 0, 1, 4);
    gl->addWidget(Edit2, 2, 0, 1, 3);
    gl->addWidget(SpeedButton1, 2, 3);
    gl->addWidget(CheckBox3, 3, 0, 1, 4);

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button1->setDefault(true);
    auto *bl = new QHBoxLayout;
    bl->addStretch();
    bl->addWidget(Button1);
    bl->addWidget(Button2);
    bl->addWidget(Button3);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(RadioGroup1);
    haupt->addWidget(CheckBox2);
    haupt->addWidget(GroupBox1);
    haupt->addLayout(bl);

    connect(edit1, &QLineEdit::editingFinished, this, &TSpeicherung::Edit1Exit);
    connect(Button1, &QPushButton::clicked, this, &TSpeicherung::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSpeicherung::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSpeicherung::Button3Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TSpeicherung::CheckBox1Click);
    connect(CheckBox5, &QCheckBox::clicked, this, &TSpeicherung::CheckBox5Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TSpeicherung::SpeedButton1Click);
    connect(Edit2, &QLineEdit::textChanged, this, &TSpeicherung::Edit2Change);
}

int TSpeicherung::radioGroup1ItemIndex() const
{
    return RadioGroup1Items->checkedId();
}

void TSpeicherung::setRadioGroup1ItemIndex(int i)
{
    if (QAbstractButton *b = RadioGroup1Items->button(i)) {
        b->setChecked(true);
        return;
    }
    RadioGroup1Items->setExclusive(false);
    for (QAbstractButton *b : RadioGroup1Items->buttons())
        b->setChecked(false);
    RadioGroup1Items->setExclusive(true);
}

void TSpeicherung::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TSpeicherung::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TSpeicherung::intervallfeldschalten()
{
    const bool aktiv = CheckBox1->isChecked();
    edit1->setEnabled(aktiv);
    QPalette p = edit1->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(aktiv ? QPalette::Base : QPalette::Button));
    edit1->setPalette(p);
}

void TSpeicherung::FormShow()
{
    setRadioGroup1ItemIndex(speichernbeiprogrammende);
    CheckBox1->setChecked(automatischspeichern != 0);
    CheckBox5->setChecked(autosaveverzeichnisaktiv != 0);
    intervallfeldschalten();
    edit1->setText(zahlalseinstellung(autosaveintervall / 60000.0));
    CheckBox2->setChecked(sicherheitskopie != 0);
    CheckBox3->setChecked(autosaveaktiviert != 0);
    CheckBox5Click();
}

void TSpeicherung::CheckBox1Click()
{
    intervallfeldschalten();
}

void TSpeicherung::CheckBox5Click()
{
    const bool an = CheckBox5->isChecked();
    if (an) {
        if (autosavepfad.isEmpty())
            autosavepfad = zeichnungspfad;
        Edit2->setText(autosavepfad);
    } else {
        Edit2->setText(zeichnungspfad);
    }
    Edit2->setEnabled(an);
    SpeedButton1->setEnabled(an);
}

void TSpeicherung::SpeedButton1Click()
{
    if (autosavepfad.isEmpty())
        autosavepfad = zeichnungspfad;
    // the folder dialog PathDialog1
    const std::optional<QString> ordner = zd::dialoge().ordnerWaehlen(kOrdnertitel, autosavepfad);
    if (!ordner)
        return;
    if (ordner->isEmpty()) {
        autosavepfad.clear();
        return;
    }
    autosavepfad = *ordner;
    Edit2->setText(autosavepfad);
}

void TSpeicherung::Edit2Change()
{
    const QString text = Edit2->text();
    if (text.size() < 39) {
        m_edit2hinweis = false;
        Edit2->setToolTip(QString());
        return;
    }
    // Setting the short form runs this handler again, which switches the hint off first.
    Edit2->setText(text.left(3) + QStringLiteral("...") + text.right(31));
    Edit2->setToolTip(text);
    m_edit2hinweis = true;
}

void TSpeicherung::Edit1Exit()
{
    const Spineingabeergebnis e = spineingabepruefentext(edit1->text(), 1, 60);
    // The field's value is kept within its own bounds 1 to 60 as well.
    if (e.wert)
        edit1->setText(zahlalseinstellung(eingabebegrenzen(*e.wert, 1, 60)));
    else if (e.text)
        edit1->setText(*e.text);
}

void TSpeicherung::Button1Click()
{
    Edit1Exit();
    automatischspeichern = CheckBox1->isChecked() ? 1 : 0;
    double minuten = 0;
    try {
        minuten = zahltextlesen(edit1->text());
    } catch (const Konvertierungsfehler &) {
        minuten = 0;
    }
    autosaveintervall = zd::roundToInt(minuten * 60000.0);
    autosavezeit = std::abs(zd::uhr::jetztMs());
    sicherheitskopie = CheckBox2->isChecked() ? 1 : 0;
    autosaveaktiviert = CheckBox3->isChecked() ? 1 : 0;
    speichernbeiprogrammende = static_cast<std::uint8_t>(std::max(0, radioGroup1ItemIndex()));
    autosaveverzeichnisaktiv = CheckBox5->isChecked() ? 1 : 0;

    TSpeicherOptionen r;
    r.automatischspeichern = automatischspeichern != 0;
    r.autosaveintervall = autosaveintervall;
    r.sicherheitskopie = sicherheitskopie != 0;
    r.autosaveloeschen = autosaveaktiviert != 0;
    r.beiprogrammende = speichernbeiprogrammende;
    r.dxfsplinemodus = dxfsplinemodus;
    r.dxfschraffur = dxfschraffur != 0;
    r.dxfhilfslinien = dxfhilfslinien != 0;
    r.dxfunsichtbar = dxfunsichtbar != 0;
    r.autosaveverzeichnis = autosaveverzeichnisaktiv != 0;
    r.autosavepfad = autosavepfad;
    r.bogen360 = bogen360 != 0;
    // A failed write has been shown to the user; the options stay in force for this run.
    speicheroptionenspeichern(r);
    accept();
}

void TSpeicherung::Button2Click()
{
    reject();
}

void TSpeicherung::Button3Click()
{
    hilfethemaoeffnen(kHilfethema);
}

void TSpeicherung::FormClose()
{
    mausbewegungsperre = 1;
}
