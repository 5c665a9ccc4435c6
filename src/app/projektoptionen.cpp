#include "app/projektoptionen.h"

#include "app/dialogfelder.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/werkzeugoptionen.h"
#include "architecture/architekturvorgaben.h"
#include "core/eingabepruefung.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/konstruktionszustand.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "edit/waehlbarkeit.h"
#include "files/TSpeicherung.h"
#include "files/einstellungsgruppen.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "platform/dialoge.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace {

struct Format {
    const char *name;
    const char *titel;
    int breite, hoehe;
};
// In the order the show tries them; the last two are the printer's page and the custom size.
constexpr Format kFormate[14] = {
    {"RadioButton19", "A5 Hochformat", 148, 210},  {"RadioButton20", "A5 Querformat", 210, 148},
    {"RadioButton5", "A4 Hochformat", 210, 297},   {"RadioButton6", "A4 Querformat", 297, 210},
    {"RadioButton7", "A3 Hochformat", 297, 420},   {"RadioButton8", "A3 Querformat", 420, 297},
    {"RadioButton9", "A2 Hochformat", 420, 594},   {"RadioButton10", "A2 Querformat", 594, 420},
    {"RadioButton11", "A1 Hochformat", 594, 841},  {"RadioButton12", "A1 Querformat", 841, 594},
    {"RadioButton16", "A0 Hochformat", 841, 1189}, {"RadioButton15", "A0 Querformat", 1189, 841},
    {"RadioButton13", "vom Drucker vorgegeben", 0, 0}, {"RadioButton14", "beliebiges Format", 0, 0},
};
constexpr int kDrucker = 12;
constexpr int kBeliebig = 13;

struct Massstabknopf {
    const char *name;
    double wert;
};
constexpr Massstabknopf kMassstaebe[12] = {
    {"RadioButton17", 1},   {"RadioButton18", 10},  {"RadioButton1", 20},   {"RadioButton25", 25},
    {"RadioButton2", 50},   {"RadioButton26", 75},  {"RadioButton3", 100},  {"RadioButton22", 200},
    {"RadioButton23", 250}, {"RadioButton24", 500}, {"RadioButton21", 1000}, {"RadioButton4", 0},
};

struct Einheit {
    const char *titel;
    std::uint8_t code;
    double faktor;
    const char *name;
};
// Yard comes before Feet in the list, but its code is 7 and that of Feet 6.
constexpr Einheit kEinheiten[8] = {
    {"mm", 1, 1.0, "mm"},          {"cm", 2, 0.1, "cm"},        {"m", 3, 0.001, "m"},
    {"km", 4, 0.000001, "km"},     {"Inch", 5, 0.03937, "in"},  {"Yard", 7, 0.001094, "yd"},
    {"Feet", 6, 0.0032786, "ft"},  {"Miles", 8, 0.0000005399568, "mls"},
};

int einheitseintrag(std::uint8_t code)
{
    for (int i = 0; i < 8; ++i)
        if (kEinheiten[i].code == code)
            return i;
    return 1;
}

QString zahltext(double v)
{
    return allgemeinezahltext(v);
}

void panelsinit()
{
    laengenfeldersichtbarinit(Fenster, true);
}

} // namespace

TProjektoptionen::TProjektoptionen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("projektoptionen"));
    setWindowTitle(QStringLiteral("Zeichnungsoptionen"));

    GroupBox1 = new QGroupBox(QStringLiteral("Blattformat"), this);
    auto *fl = new QGridLayout(GroupBox1);
    auto *formate = new QButtonGroup(this);
    for (int i = 0; i < 14; ++i) {
        format[i] = new QRadioButton(QString::fromUtf8(kFormate[i].titel), GroupBox1);
        format[i]->setObjectName(QString::fromLatin1(kFormate[i].name));
        formate->addButton(format[i], i);
        fl->addWidget(format[i], i < 12 ? i / 2 : 6 + (i - 12), i < 12 ? i % 2 : 0, 1, i < 12 ? 1 : 2);
        connect(format[i], &QRadioButton::clicked, this, [this, i] { FormatClick(i); });
    }
    edit2 = new TFSpinEdit(GroupBox1);
    edit2->setObjectName(QStringLiteral("edit2"));
    edit3 = new TFSpinEdit(GroupBox1);
    edit3->setObjectName(QStringLiteral("edit3"));
    Label4 = new QLabel(QStringLiteral("cm"), GroupBox1);
    Label5 = new QLabel(QStringLiteral("cm"), GroupBox1);
    SpeedButton31 = new QToolButton(GroupBox1);
    SpeedButton31->setCheckable(true);
    SpeedButton31->setToolTip(QStringLiteral("Proportionen erhalten"));
    SpeedButton31->setText(QStringLiteral("="));
    Button5 = new QPushButton(QStringLiteral("Drucker einrichten..."), GroupBox1);
    auto *gl = new QGridLayout;
    gl->addWidget(new QLabel(QStringLiteral("Breite:"), GroupBox1), 0, 0);
    gl->addWidget(edit2, 0, 1);
    gl->addWidget(Label4, 0, 2);
    gl->addWidget(new QLabel(QString::fromUtf8("Höhe:"), GroupBox1), 1, 0);
    gl->addWidget(edit3, 1, 1);
    gl->addWidget(Label5, 1, 2);
    gl->addWidget(SpeedButton31, 0, 3, 2, 1);
    fl->addLayout(gl, 8, 0, 1, 2);
    fl->addWidget(Button5, 9, 0, 1, 2);

    GroupBox2 = new QGroupBox(QString::fromUtf8("Maßstab"), this);
    auto *ml = new QGridLayout(GroupBox2);
    for (int i = 0; i < 12; ++i) {
        const QString t = i < 11 ? QString::fromUtf8("Maßstab 1:%1").arg(kMassstaebe[i].wert) : QString::fromUtf8("beliebiger Maßstab");
        massstabknopf[i] = new QRadioButton(t, GroupBox2);
        massstabknopf[i]->setObjectName(QString::fromLatin1(kMassstaebe[i].name));
        ml->addWidget(massstabknopf[i], i, 0, 1, 2);
        connect(massstabknopf[i], &QRadioButton::clicked, this, [this, i] { MassstabClick(i); });
    }
    ml->addWidget(new QLabel(QStringLiteral("1:"), GroupBox2), 12, 0);
    edit1 = new QLineEdit(GroupBox2);
    edit1->setObjectName(QStringLiteral("edit1"));
    ml->addWidget(edit1, 12, 1);

    RadioGroup1 = new QGroupBox(QString::fromUtf8("Maßeinheiten in"), this);
    einheiten = new QButtonGroup(this);
    auto *el = new QGridLayout(RadioGroup1);
    for (int i = 0; i < 8; ++i) {
        auto *rb = new QRadioButton(QString::fromLatin1(kEinheiten[i].titel), RadioGroup1);
        einheiten->addButton(rb, i);
        el->addWidget(rb, i % 4, i / 4);
    }
    einheiten->button(1)->setChecked(true); // the design's "cm"
    connect(einheiten, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });

    GroupBox3 = new QGroupBox(QStringLiteral("Name"), this);
    Edit4 = new QLineEdit(GroupBox3);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    (new QVBoxLayout(GroupBox3))->addWidget(Edit4);

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button3 = new QPushButton(QStringLiteral("als &Standard"), this);
    Button4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button1->setDefault(true);
    Button3->hide();
    auto *bl = new QHBoxLayout;
    bl->addStretch();
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        bl->addWidget(b);

    auto *haupt = new QGridLayout(this);
    haupt->addWidget(GroupBox1, 0, 0, 2, 1);
    haupt->addWidget(GroupBox2, 0, 1);
    haupt->addWidget(RadioGroup1, 1, 1);
    haupt->addWidget(GroupBox3, 2, 0, 1, 2);
    haupt->addLayout(bl, 3, 0, 1, 2);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TProjektoptionen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TProjektoptionen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TProjektoptionen::Button3Click);
    connect(Button4, &QPushButton::clicked, this, [] {
        hilfethemaoeffnen(526);
    });
    connect(Button5, &QPushButton::clicked, this, &TProjektoptionen::Button5Click);
    connect(edit1, &QLineEdit::textEdited, this, &TProjektoptionen::Edit1Change);
    connect(edit1, &QLineEdit::editingFinished, this, &TProjektoptionen::Edit1Exit);
    connect(edit2, &QLineEdit::textEdited, this, [this] { FeldChange(true); });
    connect(edit3, &QLineEdit::textEdited, this, [this] { FeldChange(false); });
    // Enter in a field runs its exit handler, as leaving it does.
    connect(edit2, &QLineEdit::editingFinished, this, [this] { FeldExit(true); });
    connect(edit3, &QLineEdit::editingFinished, this, [this] { FeldExit(false); });
    edit2->installEventFilter(this);
    edit3->installEventFilter(this);
}

bool TProjektoptionen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn && (o == edit2 || o == edit3))
        FeldEnter(o == edit2);
    return QDialog::eventFilter(o, e);
}

void TProjektoptionen::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TProjektoptionen::feldersetzen()
{
    edit2->setText(zahltext(blattbreite * einheitenfaktor));
    edit3->setText(zahltext(blatthoehe * einheitenfaktor));
}

void TProjektoptionen::feldergrenzen(double oben)
{
    for (TFSpinEdit *e : {edit2, edit3}) {
        e->setMinValue(float(zd::roundToInt(50 * einheitenfaktor)));
        e->setMaxValue(float(zd::roundToInt(oben * einheitenfaktor)));
    }
}

void TProjektoptionen::formatfelderschalten(bool an)
{
    feldschalten(edit2, an);
    feldschalten(edit3, an);
}

void TProjektoptionen::FormShow()
{
    m_breiteeingabe = m_hoeheeingabe = false;
    if (blattoptionenmodus == 1) {
        setWindowTitle(QStringLiteral("Blattoptionen"));
        GroupBox2->hide();
        RadioGroup1->hide();
        GroupBox3->show();
    } else {
        setWindowTitle(QStringLiteral("Zeichnungsoptionen"));
        GroupBox3->hide();
        const bool alles = optionenmodus != 1;
        GroupBox2->setEnabled(alles);
        GroupBox2->setVisible(alles);
        RadioGroup1->setEnabled(alles);
        RadioGroup1->setVisible(alles);
    }
    Button1->setFocus();
    m_einheit = einheit;
    m_einheitenfaktor = einheitenfaktor;
    m_einheitenname = einheitenname;
    m_massstab = massstab;
    m_breite = blattbreite;
    m_hoehe = blatthoehe;

    const int eintrag = einheitseintrag(einheit);
    if (eintrag != einheiten->checkedId()) {
        einheiten->button(eintrag)->setChecked(true);
        RadioGroup1Click();
    }
    Label4->setText(QString::fromLatin1(kEinheiten[eintrag].titel));
    Label5->setText(Label4->text());
    feldersetzen();
    feldergrenzen(3000);

    int wahl = 11;
    for (int i = 0; i < 11; ++i)
        if (massstab == kMassstaebe[i].wert)
            wahl = i;
    massstabknopf[wahl]->setChecked(true);
    edit1->setText(zahltext(massstab));
    feldschalten(edit1, wahl == 11);
    formatwaehlen();
}

void TProjektoptionen::formatwaehlen()
{
    int b = 0, h = 0;
    int wahl = kBeliebig;
    if (druckerseitemm(b, h) && b == blattbreite && h == blatthoehe) {
        wahl = kDrucker;
    } else {
        for (int i = blattrand == 1 ? 0 : 2; i < 12 && wahl == kBeliebig; ++i)
            if (kFormate[i].breite == blattbreite && kFormate[i].hoehe == blatthoehe)
                wahl = i;
    }
    format[wahl]->setChecked(true);
    FormatClick(wahl);
}

void TProjektoptionen::FormatClick(int i)
{
    if (i < 12) {
        blattbreite = kFormate[i].breite;
        blatthoehe = kFormate[i].hoehe;
        formatfelderschalten(false);
        feldersetzen();
    } else if (i == kDrucker) {
        formatfelderschalten(false);
        int b = 0, h = 0;
        if (druckerseitemm(b, h)) {
            blattbreite = b;
            blatthoehe = h;
        }
        feldersetzen();
    } else {
        formatfelderschalten(true);
        blattbreite = zd::roundToInt(feldzahl(edit2->text()) / einheitenfaktor);
        blatthoehe = zd::roundToInt(feldzahl(edit3->text()) / einheitenfaktor);
    }
}

void TProjektoptionen::MassstabClick(int i)
{
    if (i < 11) {
        massstab = kMassstaebe[i].wert;
        feldschalten(edit1, false);
    } else {
        feldschalten(edit1, true);
    }
}

void TProjektoptionen::RadioGroup1Click()
{
    const int i = std::max(0, einheiten->checkedId());
    const Einheit &e = kEinheiten[i];
    einheit = e.code;
    einheitenfaktor = e.faktor;
    Label4->setText(QString::fromLatin1(e.titel));
    Label5->setText(Label4->text());
    einheitenname = QString::fromLatin1(e.name);
    feldergrenzen(2500);
    feldersetzen();
}

void TProjektoptionen::Edit1Change()
{
    if (edit1->text().isEmpty())
        return;
    const Eingabeergebnis e = eingabepruefentext(edit1->text(), 0.0001, 1000000);
    massstab = feldzahl(e.text);
}

void TProjektoptionen::Edit1Exit()
{
    if (edit1->text().isEmpty())
        return;
    const Eingabeergebnis e = eingabepruefentext(edit1->text(), 0.0001, 1000000);
    massstab = feldzahl(e.text);
    if (massstab == 0) {
        massstab = 1;
        edit1->setText(QStringLiteral("1"));
    }
}

void TProjektoptionen::FeldEnter(bool breite)
{
    (breite ? m_breiteeingabe : m_hoeheeingabe) = true;
    bool ok1 = false, ok2 = false;
    const double b = feldzahl(edit2->text(), &ok1);
    const float h = float(feldzahl(edit3->text(), &ok2));
    m_seitenverhaeltnis = (ok1 && ok2 && b != 0) ? h / b : 1;
}

void TProjektoptionen::FeldChange(bool breite)
{
    if (m_folgt || m_seitenverhaeltnis == 0 || !SpeedButton31->isChecked())
        return;
    if (!(breite ? m_breiteeingabe : m_hoeheeingabe))
        return;
    bool ok = false;
    const double v = feldzahl((breite ? edit2 : edit3)->text(), &ok);
    if (!ok)
        return;
    m_folgt = true;
    if (breite)
        edit3->setText(zahltext(v * m_seitenverhaeltnis));
    else
        edit2->setText(zahltext(v / m_seitenverhaeltnis));
    m_folgt = false;
}

void TProjektoptionen::FeldExit(bool breite)
{
    (breite ? m_breiteeingabe : m_hoeheeingabe) = false;
    TFSpinEdit *feld = breite ? edit2 : edit3;
    TFSpinEdit *anderes = breite ? edit3 : edit2;
    const Eingabeergebnis e = eingabepruefentext(feld->text(), 50 * einheitenfaktor, 3000 * einheitenfaktor);
    feld->setText(e.text);
    const double v = feldzahl(e.text);
    (breite ? blattbreite : blatthoehe) = zd::roundToInt(v / einheitenfaktor);
    if (m_seitenverhaeltnis != 0 && SpeedButton31->isChecked()) {
        const double w = breite ? v * m_seitenverhaeltnis : v / m_seitenverhaeltnis;
        m_folgt = true;
        anderes->setText(zahltext(w));
        m_folgt = false;
        (breite ? blatthoehe : blattbreite) = zd::roundToInt(w / einheitenfaktor);
    }
    m_seitenverhaeltnis = 0;
}

void TProjektoptionen::Button5Click()
{
    QPrinter drucker;
    zd::dialoge().drucker(drucker);
    if (format[kDrucker]->isChecked())
        FormatClick(kDrucker);
}

void TProjektoptionen::Button3Click()
{
    TProjektopt o;
    o.blattbreite = std::int16_t(blattbreite);
    o.blatthoehe = std::int16_t(blatthoehe);
    o.einheit = einheit;
    o.einheitenname = einheitenname;
    o.einheitenfaktor = einheitenfaktor;
    o.massstab = massstab;
    projektoptionenspeichern(o);
}

void TProjektoptionen::Button1Click()
{
    druckerblatt = format[kDrucker]->isChecked() ? 1 : 0;
    Button3Click();
    m_okgedrueckt = true;
    done(1);
    panelsinit();
    archi_init();
}

void TProjektoptionen::Button2Click()
{
    m_okgedrueckt = false;
    done(2);
}

void TProjektoptionen::done(int)
{
    const bool ok = m_okgedrueckt;
    m_okgedrueckt = false;
    FormClose(ok);
    QDialog::done(ok ? 1 : 2);
}

void TProjektoptionen::FormClose(bool ok)
{
    if (!ok) {
        einheit = m_einheit;
        einheitenfaktor = m_einheitenfaktor;
        einheitenname = m_einheitenname;
        massstab = m_massstab;
        blattbreite = m_breite;
        blatthoehe = m_hoehe;
        return;
    }
    mausbewegungsperre = 1;
    blattlinks = blattzentriertlinks(blattbreite);
    blattoben = blattzentriertoben(blatthoehe);
    if (blattoptionenmodus != 1)
        setblatt();
    if (massstab != m_massstab && massstab > 0) {
        const double r = m_massstab / massstab;
        if (aktivesplanteil >= 1 && aktivesplanteil <= kMaxPlanteile && planteilmassstaebe[aktivesplanteil] == 0) {
            abrundungsradius *= r;
            fasenlaenge *= r;
            hilfslinienfestabstand *= r;
            festabstand *= r;
            panelsinit();
        }
        // The objects of the layers that follow the drawing scale keep their real size about
        // the user origin; layers with a scale of their own stay.
        auswahlaufheben();
        for (int l = 1; l <= kMaxPlanteile; ++l) {
            if (!planteilvorhanden(l) || planteilmassstaebe[l] != 0)
                continue;
            try {
                ebenenskalierungaktiv = 1;
                ebenemarkieren(std::uint8_t(l), false);
                bereichberechnen();
                markierteverschieben(-nullpunktx, -nullpunkty);
                markierteskalieren(r, r);
                ebenenskalierungaktiv = 0;
                bereichberechnen();
                markierteverschieben(nullpunktx, nullpunkty);
            } catch (const std::exception &) {
                ebenenskalierungaktiv = 0;
            }
            auswahlaufheben();
        }
    }
    if (Fenster)
        Fenster->druckerblattabgleichen();
    planteilauswahlaktualisieren();
    if (Fenster)
        Fenster->Vollbild();
    mausbewegungsperre = 1;
}

// ---------------------------------------------------------------- wiring

// The measuring panel's reference size keeps its length across a unit change.
void Projektoptionen1Click(TFenster *f)
{
    auto *bezug = zd::kind<TFSpinEdit>(f, QStringLiteral("FSpinEdit20"));
    auto *ursprung = zd::kind<QCheckBox>(f, QStringLiteral("CheckBox20"));
    const bool merken = bezug && ursprung && ursprung->isVisible();
    const double laenge = merken ? bezug->GetValue() / einheitenfaktor : 0;
    blattoptionenmodus = 0;
    if (formerzeugen(QStringLiteral("projektoptionen")))
        if (auto *d = erzeugteform<TProjektoptionen>())
            if (zd::formzeigen(*d) == 1)
                geaendert = 1;
    if (geaendert)
        f->druckerblattabgleichen();
    if (merken) {
        bezug->SetValue(float(laenge * einheitenfaktor));
        if (auto *l = zd::kind<QLabel>(f, QStringLiteral("Label68")))
            l->setText(einheitenname);
    }
}

bool blattoptionenzeigen(QString &name)
{
    if (!formerzeugen(QStringLiteral("projektoptionen")))
        return false;
    auto *d = erzeugteform<TProjektoptionen>();
    if (!d)
        return false;
    d->Edit4->setText(name);
    if (zd::formzeigen(*d) != 1)
        return false;
    name = d->Edit4->text();
    return true;
}

void projektoptionenanbinden(TFenster *f)
{
    formfabriksetzen(QStringLiteral("projektoptionen"), [f] { return new TProjektoptionen(f); });
    if (QMenu *datei = f->hauptmenue(QStringLiteral("Datei1"))) {
        auto *a = new QAction(QStringLiteral("&Zeichnungsoptionen..."), datei);
        a->setObjectName(QStringLiteral("Projektoptionen1"));
        QAction *vor = f->aktion(QStringLiteral("Projektdatenbearbeiten1"));
        if (vor && datei->actions().contains(vor))
            datei->insertAction(vor, a);
        else
            datei->addAction(a);
        QObject::connect(a, &QAction::triggered, f, [f] {
            if (!f->hilfeimmenue(526))
                Projektoptionen1Click(f);
        });
    }
}
