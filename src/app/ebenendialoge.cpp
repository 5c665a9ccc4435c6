#include "app/ebenendialoge.h"

#include "app/dauerformen.h"
#include "app/dialogfelder.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/werkzeugoptionen.h"
#include "core/eingabepruefung.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlzustand.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "edit/waehlbarkeit.h"
#include "files/TSpeicherung.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "platform/dialoge.h"
#include "render/fspin.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr double kMassstaebe[11] = {1, 10, 20, 25, 50, 75, 100, 200, 250, 500, 1000};

void hilfe(int thema)
{
    dialoghilfe(thema);
}

void neuzeichnen()
{
    if (Fenster)
        Fenster->Figurzeichnen();
}

// The distance option panels that show take the new scale.
void abstandpanelsinit()
{
    laengenfeldersichtbarinit(Fenster, false);
}

// Protecting a layer or sub-layer with a selection or a copy pending drops them.
void schutzauswahlverwerfen()
{
    if (!auswahlvorhanden && !kopierenaktiv)
        return;
    clr();
    auswahlaufheben();
    bereichsrefresh = 0;
    neuzeichnen();
}

bool aktivgueltig()
{
    return aktivesplanteil >= 1 && aktivesplanteil <= kMaxPlanteile;
}

} // namespace

// ---------------------------------------------------------------- new layer

Tplanteilneu::Tplanteilneu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("planteilneu"));
    setWindowTitle(QStringLiteral("Neue Ebene erstellen"));

    auto *bez = new QGroupBox(QStringLiteral("Bezeichnung"), this);
    Edit1 = new QLineEdit(bez);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    (new QVBoxLayout(bez))->addWidget(Edit1);

    GroupBox2 = new QGroupBox(QString::fromUtf8("Maßstab"), this);
    auto *ml = new QGridLayout(GroupBox2);
    for (int i = 0; i < 12; ++i) {
        const QString t = i < 11 ? QString::fromUtf8("Maßstab 1:%1").arg(kMassstaebe[i]) : QString::fromUtf8("beliebiger Maßstab");
        RadioButton[i] = new QRadioButton(t, GroupBox2);
        RadioButton[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        ml->addWidget(RadioButton[i], i % 6, i / 6 * 2, 1, 2);
        connect(RadioButton[i], &QRadioButton::clicked, this, &Tplanteilneu::MassstabClick);
    }
    ml->addWidget(new QLabel(QStringLiteral("1:"), GroupBox2), 6, 0);
    edit2 = new TFSpinEdit(GroupBox2);
    edit2->setObjectName(QStringLiteral("edit2"));
    edit2->setPrecision(0);
    edit2->setIncrement(1);
    edit2->setMinValue(0.00001f);
    edit2->setMaxValue(1000000);
    ml->addWidget(edit2, 6, 1);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Zeichnungsmaßstab"), GroupBox2);
    CheckBox1->setChecked(true);
    ml->addWidget(CheckBox1, 6, 2, 1, 2);

    GroupBox3 = new QGroupBox(QStringLiteral("Unterebenen"), this);
    auto *ul = new QGridLayout(GroupBox3);
    for (int k = 0; k < 8; ++k) {
        folienbox[k] = nullptr;
        if (k > 0) {
            folienbox[k] = new QCheckBox(GroupBox3);
            folienbox[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k < 7 ? k + 1 : 9));
            ul->addWidget(folienbox[k], k, 0);
            connect(folienbox[k], &QCheckBox::clicked, this, [this, k] { FolienboxClick(k); });
        }
        folienfeld[k] = new QLineEdit(GroupBox3);
        folienfeld[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 3));
        ul->addWidget(folienfeld[k], k, 1);
    }

    auto *eb = new QGroupBox(QString::fromUtf8("Maßeinheit"), this);
    auto *el = new QGridLayout(eb);
    CheckBox8 = new QCheckBox(QStringLiteral("Zeichnungseinheit"), eb);
    CheckBox8->setChecked(true);
    RadioGroup1 = new QGroupBox(QStringLiteral("Ebeneneinheit"), eb);
    einheiten = radiogruppe(RadioGroup1, {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m"), QStringLiteral("km"),
                                          QStringLiteral("Inch"), QStringLiteral("Yard"), QStringLiteral("Feet"), QStringLiteral("Miles")});
    RadioGroup2 = new QGroupBox(QStringLiteral("Nachkommastellen"), eb);
    dezimalen = radiogruppe(RadioGroup2, {QStringLiteral("Keine (1)"), QStringLiteral("Eine (1,0)"), QStringLiteral("Zwei (1,00)"),
                                          QStringLiteral("Drei (1,000)")});
    CheckBox10 = new QCheckBox(QStringLiteral("Einheit anzeigen"), eb);
    el->addWidget(CheckBox8, 0, 0, 1, 2);
    el->addWidget(RadioGroup1, 1, 0);
    el->addWidget(RadioGroup2, 1, 1);
    el->addWidget(CheckBox10, 2, 0, 1, 2);
    radiowaehlen(einheiten, 0);
    radiowaehlen(dezimalen, 0);

    auto *knoepfe = knopfzeile(Button1, Button2, Button3, this);
    auto *haupt = new QGridLayout(this);
    haupt->addWidget(bez, 0, 0, 1, 2);
    haupt->addWidget(GroupBox2, 1, 0);
    haupt->addWidget(GroupBox3, 1, 1, 2, 1);
    haupt->addWidget(eb, 2, 0);
    haupt->addLayout(knoepfe, 3, 0, 1, 2);

    connect(CheckBox1, &QCheckBox::clicked, this, &Tplanteilneu::CheckBox1Click);
    connect(CheckBox8, &QCheckBox::clicked, this, &Tplanteilneu::CheckBox8Click);
    connect(edit2, &QLineEdit::editingFinished, this, &Tplanteilneu::Edit2Exit);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void Tplanteilneu::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void Tplanteilneu::done(int r)
{
    mausbewegungsperre = 1;
    QDialog::done(r);
}

void Tplanteilneu::zahlfeldschalten()
{
    feldschalten(edit2, RadioButton[11]->isChecked() && !CheckBox1->isChecked());
}

// The radio button of a scale by exact equality; 0 is "beliebig" for a layer that follows
// the drawing.
void Tplanteilneu::massstabwaehlen(double s, bool nullbeliebig)
{
    int wahl = 11;
    for (int i = 0; i < 11; ++i)
        if (s == kMassstaebe[i] && !(nullbeliebig && s == 0))
            wahl = i;
    RadioButton[wahl]->setChecked(true);
}

void Tplanteilneu::einheitzeigen(std::uint8_t byte)
{
    const Ebeneneinheit e = ebeneneinheitlesen(byte);
    const bool zeichnung = byte == 0 || e.einheit == 0;
    CheckBox8->setChecked(zeichnung);
    if (!zeichnung) {
        CheckBox10->setChecked(e.anzeigen);
        radiowaehlen(dezimalen, e.dezimalen);
        radiowaehlen(einheiten, e.einheit - 1);
    }
    CheckBox8Click();
}

std::uint8_t Tplanteilneu::einheitbyte() const
{
    if (CheckBox8->isChecked())
        return 0;
    Ebeneneinheit e;
    e.einheit = std::max(0, einheiten->checkedId()) + 1;
    e.dezimalen = std::max(0, dezimalen->checkedId());
    e.anzeigen = CheckBox10->isChecked();
    return ebeneneinheitschreiben(e);
}

void Tplanteilneu::FormShow()
{
    CheckBox8->setChecked(true);
    CheckBox8Click();
    massstabwaehlen(massstab, false);
    edit2->setText(allgemeinezahltext(massstab));
    for (QRadioButton *r : RadioButton)
        r->setEnabled(!CheckBox1->isChecked());
    zahlfeldschalten();
    for (int k = 0; k < 8; ++k) {
        folienfeld[k]->setText(folienprefix + QString::number(k + 1));
        folienfeld[k]->setEnabled(k == 0);
        if (folienbox[k]) {
            folienbox[k]->setChecked(false);
            folienbox[k]->setEnabled(k == 1);
        }
    }
    Edit1->setFocus();
}

void Tplanteilneu::CheckBox1Click()
{
    const bool an = CheckBox1->isChecked();
    for (QRadioButton *r : RadioButton)
        r->setEnabled(!an);
    if (an) {
        RadioButton[11]->setChecked(true);
        edit2->setText(allgemeinezahltext(massstab));
    }
    zahlfeldschalten();
}

void Tplanteilneu::MassstabClick()
{
    zahlfeldschalten();
}

void Tplanteilneu::Edit2Exit()
{
    if (edit2->text().isEmpty())
        return;
    const Spineingabeergebnis e = spineingabepruefentext(edit2->text(), 0.0005, 10000000);
    if (e.wert)
        edit2->SetValue(float(*e.wert));
    else if (e.text)
        edit2->setText(*e.text);
}

// A chain: a checked box opens its field and the next box; an unchecked one closes everything
// after it. The box of sub-layer 7 also unchecks that of 8, which only switches its field.
void Tplanteilneu::FolienboxClick(int k)
{
    const bool an = folienbox[k]->isChecked();
    folienfeld[k]->setEnabled(an);
    if (k == 7)
        return;
    if (an) {
        folienbox[k + 1]->setEnabled(true);
        if (k == 6) {
            folienbox[7]->setChecked(false);
            folienfeld[7]->setEnabled(false);
        }
        return;
    }
    for (int j = k + 1; j < 8; ++j) {
        folienbox[j]->setChecked(false);
        folienbox[j]->setEnabled(false);
        folienfeld[j]->setEnabled(false);
    }
}

void Tplanteilneu::CheckBox8Click()
{
    const bool eigen = !CheckBox8->isChecked();
    RadioGroup1->setEnabled(eigen);
    RadioGroup2->setEnabled(eigen);
    CheckBox10->setEnabled(eigen);
}

double Tplanteilneu::gewaehltermassstab() const
{
    for (int i = 0; i < 11; ++i)
        if (RadioButton[i]->isChecked())
            return kMassstaebe[i];
    return edit2->GetValue();
}

void Tplanteilneu::Button1Click()
{
    const int n = freierplanteil();
    if (n != 0) {
        planteilnamen[n] = Edit1->text().isEmpty() ? planteilprefix + QString::number(n) : Edit1->text();
        aktivesplanteil = std::uint8_t(n);
        for (int s = 1; s <= kMaxFolien; ++s)
            foliennamen[n][s].clear();
        for (int k = 0; k < 8; ++k) {
            if (k > 0 && !folienbox[k]->isChecked())
                continue;
            const QString t = folienfeld[k]->text();
            foliennamen[n][k + 1] = t.isEmpty() ? folienprefix + QString::number(k + 1) : t;
        }
        aktivefolie = 1;
        planteilfolien[n] = 1;
        planteilmassstaebe[n] = CheckBox1->isChecked() ? 0 : gewaehltermassstab();
    }
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    if (aktivgueltig())
        planteileinheit[aktivesplanteil] = einheitbyte();
    neuzeichnen();
    accept();
}

void Tplanteilneu::Button3Click()
{
    hilfe(521);
}

// ---------------------------------------------------------------- edit layer

Tplanteilneu1::Tplanteilneu1(QWidget *parent) : Tplanteilneu(parent)
{
    setObjectName(QStringLiteral("planteilneu1"));
    setWindowTitle(QStringLiteral("Ebene bearbeiten"));
    GroupBox3->hide();
    edit2->setPrecision(2);
    edit2->setMinValue(0.01f);
    CheckBox11 = new QCheckBox(QString::fromUtf8("Objekte dieser Ebene schützen"), this);
    if (auto *l = qobject_cast<QGridLayout *>(layout()))
        l->addWidget(CheckBox11, 2, 1);
}

void Tplanteilneu1::FormShow()
{
    if (!aktivgueltig())
        return;
    const int a = aktivesplanteil;
    importmassstab = planteilmassstaebe[a] != 0 ? planteilmassstaebe[a] : massstab;
    Edit1->setText(planteilnamen[a]);
    CheckBox1->setChecked(planteilmassstaebe[a] == 0);
    massstabwaehlen(planteilmassstaebe[a], true);
    edit2->setText(allgemeinezahltext(importmassstab));
    for (QRadioButton *r : RadioButton)
        r->setEnabled(!CheckBox1->isChecked());
    zahlfeldschalten();
    CheckBox11->setChecked(planteilgeschuetzt[a] != 0);
    einheitzeigen(planteileinheit[a]);
    Edit1->setFocus();
}

void Tplanteilneu1::Button1Click()
{
    if (!aktivgueltig()) {
        accept();
        return;
    }
    const int a = aktivesplanteil;
    planteilnamen[a] = Edit1->text().isEmpty() ? planteilprefix + QString::number(a) : Edit1->text();
    const double neu = gewaehltermassstab();
    planteilmassstaebe[a] = neu;
    if (neu != importmassstab && neu > 0) {
        // The objects keep their real size and their place relative to the user origin.
        auswahlaufheben();
        ebenemarkieren(std::uint8_t(a), false);
        const double x0 = nullpunktx, y0 = nullpunkty;
        markierteverschieben(-x0, -y0);
        ebenenskalierungaktiv = 1;
        markierteskalieren(importmassstab / neu, importmassstab / neu);
        ebenenskalierungaktiv = 0;
        markierteverschieben(x0, y0);
        auswahlaufheben();
    }
    neuzeichnen();
    mausbewegungsperre = 1;
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    if (CheckBox1->isChecked())
        planteilmassstaebe[a] = 0;
    planteilgeschuetzt[a] = CheckBox11->isChecked() ? 1 : 0;
    if (CheckBox11->isChecked())
        schutzauswahlverwerfen();
    folienauswahlaktualisieren();
    planteileinheit[a] = einheitbyte();
    accept();
    abstandpanelsinit();
    fixstatus();
}

void Tplanteilneu1::Button3Click()
{
    Tplanteilneu::Button3Click();
    hilfe(519);
}

// ---------------------------------------------------------------- new and edit sub-layer

Tfolieneu::Tfolieneu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("folieneu"));
    setWindowTitle(QStringLiteral("Neue Unterebene erstellen"));
    auto *bez = new QGroupBox(QStringLiteral("Bezeichnung"), this);
    Edit1 = new QLineEdit(bez);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    (new QVBoxLayout(bez))->addWidget(Edit1);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(bez);
    haupt->addLayout(knopfzeile(Button1, Button2, Button3, this));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void Tfolieneu::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void Tfolieneu::done(int r)
{
    mausbewegungsperre = 1;
    QDialog::done(r);
}

void Tfolieneu::FormShow()
{
    Edit1->setFocus();
}

void Tfolieneu::Button1Click()
{
    if (aktivgueltig()) {
        const int s = freiefolie(aktivesplanteil);
        if (s != 0) {
            foliennamen[aktivesplanteil][s] = Edit1->text().isEmpty() ? folienprefix + QString::number(s) : Edit1->text();
            aktivefolie = std::uint8_t(s);
        }
    }
    accept();
    if (aktivgueltig())
        planteilfolien[aktivesplanteil] = aktivefolie;
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    neuzeichnen();
}

void Tfolieneu::Button3Click()
{
    hilfe(510);
}

Tfolieneu1::Tfolieneu1(QWidget *parent) : Tfolieneu(parent)
{
    setObjectName(QStringLiteral("folieneu1"));
    setWindowTitle(QStringLiteral("Unterebene bearbeiten"));
    CheckBox1 = new QCheckBox(QString::fromUtf8("Unterebene vor Bearbeitung schützen"), this);
    if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
        l->insertWidget(1, CheckBox1);
}

void Tfolieneu1::FormShow()
{
    clr();
    altepositionx = -1;
    altepositiony = -1;
    if (aktivgueltig()) {
        Edit1->setText(foliennamen[aktivesplanteil][aktivefolie]);
        CheckBox1->setChecked(folienschutz[aktivesplanteil][aktivefolie] != 0);
    }
    Edit1->setFocus();
}

void Tfolieneu1::Button1Click()
{
    if (aktivgueltig()) {
        if (!Edit1->text().isEmpty())
            foliennamen[aktivesplanteil][aktivefolie] = Edit1->text();
        folienschutz[aktivesplanteil][aktivefolie] = CheckBox1->isChecked() ? 1 : 0;
        if (CheckBox1->isChecked())
            schutzauswahlverwerfen();
    }
    folienauswahlaktualisieren();
    accept();
    fixstatus();
}

void Tfolieneu1::Button3Click()
{
    Tfolieneu::Button3Click();
    hilfe(508);
}

// ---------------------------------------------------------------- layers and sub-layers shown

TPlanteile::TPlanteile(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("planteile"));
    setWindowTitle(QStringLiteral("Ebenen"));
    auto *anzeige = new QGroupBox(QStringLiteral("Anzeige"), this);
    auto *al = new QVBoxLayout(anzeige);
    RadioButton1 = new QRadioButton(QStringLiteral("nur der aktiven Ebene"), anzeige);
    RadioButton2 = new QRadioButton(QStringLiteral("aller Ebenen"), anzeige);
    RadioButton3 = new QRadioButton(QString::fromUtf8("der ausgewählten Ebenen:"), anzeige);
    ListBox1 = new QListWidget(anzeige);
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    for (QWidget *w : std::initializer_list<QWidget *>{RadioButton1, RadioButton2, RadioButton3, ListBox1})
        al->addWidget(w);
    CheckBox1 = new QCheckBox(QStringLiteral("Inaktive Ebenen grau darstellen"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("auch beim Drucken"), this);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(anzeige);
    haupt->addWidget(CheckBox1);
    haupt->addWidget(CheckBox2);
    haupt->addLayout(knopfzeile(Button1, Button2, Button3, this));
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::clicked, this, &TPlanteile::modusClick);
    connect(CheckBox1, &QCheckBox::clicked, this, &TPlanteile::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TPlanteile::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TPlanteile::done(int r)
{
    mausbewegungsperre = 1;
    QDialog::done(r);
}

void TPlanteile::modusClick()
{
    ListBox1->setEnabled(RadioButton3->isChecked());
}

void TPlanteile::CheckBox1Click()
{
    CheckBox2->setEnabled(CheckBox1->isChecked());
}

void TPlanteile::FormShow()
{
    CheckBox1->setChecked(graueplanteile != 0);
    CheckBox2->setChecked(grauplanteildruck != 0);
    CheckBox1Click();
    ListBox1->clear();
    for (int i = 1; planteilvorhanden(i); ++i) {
        ListBox1->addItem(planteilnamen[i]);
        ListBox1->item(i - 1)->setSelected(planteilsichtbar[i] == 1);
    }
    QRadioButton *r[3] = {RadioButton1, RadioButton2, RadioButton3};
    r[std::clamp<int>(planteilanzeige, 0, 2)]->setChecked(true);
    modusClick();
    Button1->setFocus();
}

void TPlanteile::Button1Click()
{
    planteilanzeige = RadioButton1->isChecked() ? 0 : RadioButton2->isChecked() ? 1 : 2;
    for (int i = 0; i < ListBox1->count() && i < kMaxPlanteile; ++i)
        // a frozen layer left out of the choice stays frozen
        planteilsichtbar[i + 1] = ListBox1->item(i)->isSelected() ? 1 : planteilsichtbar[i + 1] == 2 ? 2 : 0;
    graueplanteile = CheckBox1->isChecked() ? 1 : 0;
    grauplanteildruck = CheckBox2->isChecked() ? 1 : 0;
    ebenenbefehlsanzeige.anzeigeknoepfe();
    accept();
    neuzeichnen();
    abstandpanelsinit();
    ebenenanzeige.ebenenmanagerlesen();
}

void TPlanteile::Button3Click()
{
    hilfe(520);
}

TFolien::TFolien(QWidget *parent) : TPlanteile(parent)
{
    setObjectName(QStringLiteral("folien"));
    setWindowTitle(QStringLiteral("Unterebenen"));
    RadioButton1->setText(QStringLiteral("nur der aktuellen Unterebene"));
    RadioButton2->setText(QStringLiteral("aller Unterebenen"));
    RadioButton3->setText(QString::fromUtf8("der ausgewählten Unterebenen:"));
    CheckBox1->setText(QStringLiteral("Inaktive Unterebenen grau darstellen"));
}

void TFolien::FormShow()
{
    CheckBox1->setChecked(grauefolien != 0);
    CheckBox2->setChecked(graufoliedruck != 0);
    CheckBox1Click();
    ListBox1->clear();
    const int a = aktivgueltig() ? aktivesplanteil : 0;
    for (int s = 1; a != 0 && folievorhanden(a, s); ++s) {
        ListBox1->addItem(foliennamen[a][s]);
        ListBox1->item(s - 1)->setSelected(foliensichtbar[a][s] == 1);
    }
    QRadioButton *r[3] = {RadioButton1, RadioButton2, RadioButton3};
    r[a != 0 ? std::min<int>(folienanzeige[a], 2) : 0]->setChecked(true);
    modusClick();
    Button1->setFocus();
}

void TFolien::Button1Click()
{
    if (aktivgueltig()) {
        const int a = aktivesplanteil;
        folienanzeige[a] = RadioButton1->isChecked() ? 0 : RadioButton2->isChecked() ? 1 : 2;
        for (int i = 0; i < ListBox1->count() && i < kMaxFolien; ++i)
            foliensichtbar[a][i + 1] = ListBox1->item(i)->isSelected() ? 1 : 0;
    }
    grauefolien = CheckBox1->isChecked() ? 1 : 0;
    graufoliedruck = CheckBox2->isChecked() ? 1 : 0;
    ebenenbefehlsanzeige.anzeigeknoepfe();
    accept();
    neuzeichnen();
    ebenenanzeige.ebenenmanagerlesen();
}

void TFolien::Button3Click()
{
    TPlanteile::Button3Click();
    hilfe(509);
}

// ---------------------------------------------------------------- layer activation

TPlanteilaktivieren::TPlanteilaktivieren(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Planteilaktivieren"));
    setWindowTitle(QStringLiteral("Ebene aktivieren"));
    RadioGroup1 = new QGroupBox(QString::fromUtf8("Sollen die markierten Objekte auf die aktivierte Ebene übertragen werden?"), this);
    transfer = radiogruppe(RadioGroup1, {QStringLiteral("Ja, auf die aktive Unterebene der gewählten Ebene"),
                                         QStringLiteral("Ja, auf gleichnamige Unterebenen der gewählten Ebene"), QStringLiteral("Nein")});
    radiowaehlen(transfer, 2);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Objekte auf neuen Ebenenmaßstab skalieren"), this);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QString::fromUtf8("Objekte duplizieren und nur die Duplikate übertragen"), this);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(RadioGroup1);
    haupt->addWidget(CheckBox1);
    haupt->addWidget(CheckBox2);
    haupt->addLayout(knopfzeile(Button1, Button2, Button3, this));
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TPlanteilaktivieren::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPlanteilaktivieren::Button2Click);
    connect(Button3, &QPushButton::clicked, this, [] { hilfe(10301); });
}

void TPlanteilaktivieren::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TPlanteilaktivieren::done(int r)
{
    mausbewegungsperre = 1;
    QDialog::done(r);
}

void TPlanteilaktivieren::FormShow()
{
    objekttransferladen();
    radiowaehlen(transfer, std::clamp<int>(objekttransferwahl, 0, 2));
    CheckBox1->setChecked(objekttransferanpassen != 0);
    CheckBox2->setChecked(objekttransferkopieren != 0);
}

void TPlanteilaktivieren::Button1Click()
{
    const int i = transfer->checkedId();
    if (i >= 0 && i < 3)
        objekttransfermodus = std::uint8_t(i);
    objekttransferwahl = std::max(0, i);
    objekttransferanpassen = CheckBox1->isChecked() ? 1 : 0;
    objekttransferkopieren = CheckBox2->isChecked() ? 1 : 0;
    objekttransferspeichern();
    accept();
}

void TPlanteilaktivieren::Button2Click()
{
    objekttransfermodus = 3;
    reject();
}

// ---------------------------------------------------------------- wiring

namespace {

template <typename T> T *formholen(const char *name)
{
    if (!formerzeugen(QString::fromLatin1(name)))
        return nullptr;
    return erzeugteform<T>();
}

template <typename T> void zeigen(const char *name)
{
    if (T *form = formholen<T>(name))
        zd::formzeigen(*form);
}

// The caller presets the name field of the new dialogs.
template <typename T> void neuzeigen(const char *name, const QString &vorgabe)
{
    if (T *form = formholen<T>(name)) {
        form->Edit1->setText(vorgabe);
        zd::formzeigen(*form);
    }
}

} // namespace

Planteilaktivierungsantwort planteilaktivierungfragen(TFenster *f)
{
    objekttransfermodus = 3;
    auto *form = qobject_cast<TPlanteilaktivieren *>(dauerform(QStringLiteral("TPlanteilaktivieren")));
    // Before the long-lived forms exist (a bare main window) a passing one answers.
    std::unique_ptr<TPlanteilaktivieren> passend;
    if (!form) {
        passend = std::make_unique<TPlanteilaktivieren>(f);
        form = passend.get();
    }
    zd::formzeigen(*form);
    Planteilaktivierungsantwort a;
    a.modus = objekttransfermodus;
    a.skalieren = form->CheckBox1->isChecked();
    a.duplizieren = form->CheckBox2->isChecked();
    return a;
}

void neuerplanteilzeigen(const QString &name) { neuzeigen<Tplanteilneu>("planteilneu", name); }
void neuefoliezeigen(const QString &name) { neuzeigen<Tfolieneu>("folieneu", name); }
void ebenebearbeitenzeigen() { zeigen<Tplanteilneu1>("planteilneu1"); }
void unterebenebearbeitenzeigen() { zeigen<Tfolieneu1>("folieneu1"); }
void sichtbareebenenzeigen() { zeigen<TPlanteile>("planteile"); }
void sichtbareunterebenenzeigen() { zeigen<TFolien>("folien"); }

void ebenendialogeanbinden(TFenster *f)
{
    formfabriksetzen(QStringLiteral("planteilneu"), [f] { return new Tplanteilneu(f); });
    formfabriksetzen(QStringLiteral("planteilneu1"), [f] { return new Tplanteilneu1(f); });
    formfabriksetzen(QStringLiteral("folieneu"), [f] { return new Tfolieneu(f); });
    formfabriksetzen(QStringLiteral("folieneu1"), [f] { return new Tfolieneu1(f); });
    formfabriksetzen(QStringLiteral("planteile"), [f] { return new TPlanteile(f); });
    formfabriksetzen(QStringLiteral("folien"), [f] { return new TFolien(f); });
}
