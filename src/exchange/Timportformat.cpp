#include "exchange/Timportformat.h"

#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "exchange/austausch.h"
#include "files/einstellungsgruppen.h"
#include "platform/dialoge.h"

#include <QComboBox>
#include <algorithm>
#include <iterator>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Vorgabe {
    const char *text;
    double faktor;
};
// The file's lengths times the factor give the drawing's.
constexpr Vorgabe kVorgaben[] = {
    {"Einheiten aus der Datei", 1},
    {"×10 (cm als mm)", 10},
    {"×1000 (m als mm)", 1000},
    {"×25,4 (Zoll als mm)", 25.4},
    {"÷10 (mm als cm)", 0.1},
    {"÷1000 (mm als m)", 0.001},
    {"Benutzerdefiniert", 0},
};
constexpr int kEigener = int(std::size(kVorgaben)) - 1;

} // namespace

Timportformat::Timportformat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("importformat"));
    setWindowTitle(QStringLiteral("Import anpassen"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const Vorgabe &v : kVorgaben)
        ComboBox1->addItem(QString::fromUtf8(v.text));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Blattformat = new QPushButton(QStringLiteral("&Blattformat..."), this);
    Blattformat->setObjectName(QStringLiteral("Blattformat"));
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Skalierung:"), ComboBox1);
    form->addRow(QStringLiteral("Faktor:"), Edit1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(Blattformat);
    l->addWidget(knoepfe);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { Edit1->setEnabled(i == kEigener); });
    connect(Blattformat, &QPushButton::clicked, this, &Timportformat::blattformatgewuenscht);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Timportformat::uebernehmen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, [this] {
        importfaktor = 1;
        reject();
    });
}

double Timportformat::faktorvon(int index, double eigener)
{
    if (index < 0 || index > kEigener)
        return 1;
    return index == kEigener ? eigener : kVorgaben[index].faktor;
}

void Timportformat::showEvent(QShowEvent *e)
{
    timportformatopt r;
    importformatladen(r);
    ComboBox1->setCurrentIndex(std::clamp(r.einheitindex, 0, kEigener));
    Edit1->setText(zd::allgemeinformat(r.einheitfaktor, zd::systemdezimaltrennzeichen()));
    Edit1->setEnabled(ComboBox1->currentIndex() == kEigener);
    QDialog::showEvent(e);
}

void Timportformat::uebernehmen()
{
    double eigener = 0;
    const bool ok = zd::textzudouble(QString(Edit1->text()).replace(QLatin1Char(','), QLatin1Char('.')), QLatin1Char('.'), eigener);
    if (ComboBox1->currentIndex() == kEigener && (!ok || !(eigener > 0) || eigener > 1e6)) {
        zd::fehlermeldung(QStringLiteral("Bitte geben Sie einen Faktor größer als 0 ein."));
        return;
    }
    timportformatopt r;
    r.einheitindex = ComboBox1->currentIndex();
    r.einheitfaktor = ok ? eigener : 1000;
    importformatspeichern(r);
    importfaktor = faktorvon(r.einheitindex, r.einheitfaktor);
    accept();
}
