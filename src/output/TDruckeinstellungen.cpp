#include "output/TDruckeinstellungen.h"

#include "core/globals.h"
#include "files/TSpeicherung.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "platform/inidatei.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kHilfethema = 545;

QGroupBox *radiogruppe(QWidget *eltern, const char *name, const QString &titel, const QStringList &punkte,
                       QButtonGroup *&gruppe)
{
    auto *g = new QGroupBox(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    gruppe = new QButtonGroup(g);
    auto *l = new QVBoxLayout(g);
    for (int i = 0; i < punkte.size(); ++i) {
        auto *b = new QRadioButton(punkte[i], g);
        gruppe->addButton(b, i);
        l->addWidget(b);
    }
    return g;
}

} // namespace

TDruckeinstellungen::TDruckeinstellungen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("druckeinstellungen"));
    setWindowTitle(QStringLiteral("Erweiterte Druckeinstellungen"));
    auto *haupt = new QVBoxLayout(this);
    RadioGroup1 = radiogruppe(this, "RadioGroup1", QStringLiteral("Druckmethode"),
                              {QString::fromUtf8("Automatisch auswählen"), QStringLiteral("Rastern im Druckertreiber"),
                               QStringLiteral("Rastern in Zendrix")},
                              RadioGroup1Items);
    RadioGroup1->setToolTip(QString::fromUtf8(
        "Rastern im Druckertreiber benötigt weniger Speicher und ist meistens schneller, allerdings unterstützen viele "
        "Druckertreiber nicht alle in Zendrix möglichen Effekte."));
    haupt->addWidget(RadioGroup1);

    // Panel1 and Panel2 share one place; the method shows one of them.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *l1 = new QVBoxLayout(Panel1);
    CheckBox3 = new QCheckBox(QStringLiteral("Texturen auf 64 KB begrenzen"), Panel1);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    CheckBox3->setToolTip(QString::fromUtf8("Einige Druckertreiber unterstützen Texturen nur bis zu einer Größe von 64 KB, "
                                            "für größere Texturen bitte das  Rastern in Zendrix verwenden."));
    l1->addWidget(CheckBox3);
    haupt->addWidget(Panel1);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *l2 = new QVBoxLayout(Panel2);
    RadioGroup2 = radiogruppe(Panel2, "RadioGroup2", QString::fromUtf8("Maximale Segmentgröße"),
                              {QStringLiteral("256 MByte"), QStringLiteral("64 MByte"), QStringLiteral("8 MByte")},
                              RadioGroup2Items);
    RadioGroup2Items->button(1)->setChecked(true);
    RadioGroup2->setToolTip(QString::fromUtf8("Maximale Größe eines Teilstücks, dass zum Drucker gesendet wird. Größere "
                                              "Stücke sind schneller, aber erfordern entsprechend viel Speicherplatz."));
    l2->addWidget(RadioGroup2);
    haupt->addWidget(Panel2);

    CheckBox1 = new QCheckBox(QStringLiteral("Hilfslinien beim Drucken immer ausblenden"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox4 = new QCheckBox(QStringLiteral("Marker beim Drucken immer ausblenden"), this);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    CheckBox2 = new QCheckBox(QString::fromUtf8("Für PDF-Ausgabe optimieren"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    haupt->addWidget(CheckBox1);
    haupt->addWidget(CheckBox4);
    haupt->addWidget(CheckBox2);

    auto *knoepfe = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    BitBtn3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(BitBtn3);
    haupt->addLayout(knoepfe);

    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

void TDruckeinstellungen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TDruckeinstellungen::FormShow()
{
    if (QAbstractButton *b = RadioGroup1Items->button(std::clamp<int>(druckmethode, 0, 2)))
        b->setChecked(true);
    if (QAbstractButton *b = RadioGroup2Items->button(std::clamp<int>(drucksegmente, 0, 2)))
        b->setChecked(true);
    CheckBox3->setChecked(texturgrenze == 1);
    CheckBox1->setChecked(hilfsliniendruck == 1);
    CheckBox4->setChecked(druckoption3 == 1);
    CheckBox2->setChecked(pdfoptimieren == 1);
    RadioGroup1Click();
}

void TDruckeinstellungen::RadioGroup1Click()
{
    const int m = RadioGroup1Items->checkedId();
    Panel1->setVisible(m == 1);
    Panel2->setVisible(m == 2);
    CheckBox2->setVisible(m == 2);
}

void TDruckeinstellungen::CheckBox2Click()
{
    pdfoptimieren = CheckBox2->isChecked() ? 1 : 0;
}

void TDruckeinstellungen::Button1Click()
{
    druckmethode = std::max(0, RadioGroup1Items->checkedId());
    drucksegmente = std::uint8_t(std::max(0, RadioGroup2Items->checkedId()));
    druckstretch0 = druckstretch1 = 0;
    texturgrenze = CheckBox3->isChecked() ? 1 : 0;
    hilfsliniendruck = CheckBox1->isChecked() ? 1 : 0;
    druckoption3 = CheckBox4->isChecked() ? 1 : 0;
    {
        zd::IniDatei ini(inidateiname(), false);
        const QString D = QStringLiteral("Drucken");
        ini.writeInteger(D, QStringLiteral("Funktion"), druckmethode);
        ini.writeInteger(D, QStringLiteral("Segmente"), drucksegmente);
        ini.writeBool(D, QStringLiteral("Stretch0"), false);
        ini.writeBool(D, QStringLiteral("stretch1"), false);
        ini.writeBool(D, QStringLiteral("Texturgrenze"), texturgrenze == 1);
        ini.writeBool(D, QStringLiteral("Keine Hilfslinien"), hilfsliniendruck == 1);
        ini.writeBool(D, QStringLiteral("Keine Marker"), druckoption3 == 1);
        ini.writeBool(D, QStringLiteral("PDFoptimieren"), pdfoptimieren == 1);
        ini.speichern();
    }
    accept();
}

void TDruckeinstellungen::Button2Click()
{
    reject();
}

void TDruckeinstellungen::BitBtn3Click()
{
    hilfethemaoeffnen(kHilfethema);
}
