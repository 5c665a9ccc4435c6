#include "styles/TBogeninformation.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/zahlentext.h"
#include "edit/auswahlhaken.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "styles/schraffurdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

constexpr int kThemaBogen = 504;
constexpr int kThemaHilfsbogen = 544;

QString masstext(double v, bool quadrat)
{
    return allgemeintext(zd::roundHalfEven(v * 1000) / 1000) + QLatin1Char(' ') + einheitenname +
           (quadrat ? QStringLiteral("²") : QString());
}

} // namespace

TBogeninformation::TBogeninformation(QWidget *eltern) : TFlaecheninformation(eltern)
{
    setObjectName(QStringLiteral("Bogeninformation"));
    setWindowTitle(QStringLiteral("Bogeninformation"));
    hilfethema = kThemaBogen;

    auto *koordinaten = new QGroupBox(QStringLiteral("Koordinaten"), this);
    auto *kg = new QGridLayout(koordinaten);
    xm = zahlfeld(koordinaten, "xm");
    ym = zahlfeld(koordinaten, "ym");
    feldzeile(kg, 0, 0, QStringLiteral("XM:"), xm, koordinaten);
    feldzeile(kg, 1, 0, QStringLiteral("YM:"), ym, koordinaten);

    auto *masse = new QGroupBox(QStringLiteral("Maße"), this);
    auto *mg = new QGridLayout(masse);
    xr = zahlfeld(masse, "xr");
    yr = zahlfeld(masse, "yr");
    w1 = zahlfeld(masse, "w1", 5, -720, 720);
    w2 = zahlfeld(masse, "w2", 5, -720, 720);
    dw = zahlfeld(masse, "dw", 5, -360, 360);
    CheckBox2 = new QCheckBox(QStringLiteral("Proportionen erhalten"), masse);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    const struct {
        const char *text;
        TFSpinEdit *feld;
        bool laenge;
    } felder[] = {{"XR:", xr, true},
                  {"YR:", yr, true},
                  {"Startwinkel:", w1, false},
                  {"Endwinkel:", w2, false},
                  {"Drehwinkel:", dw, false}};
    int z = 0;
    for (const auto &f : felder) {
        mg->addWidget(new QLabel(QString::fromUtf8(f.text), masse), z, 0);
        mg->addWidget(f.feld, z, 1);
        mg->addWidget(f.laenge ? einheitlabel(masse) : new QLabel(QStringLiteral("Grad"), masse), z++, 2);
    }
    mg->addWidget(CheckBox2, z++, 0, 1, 3);
    Label3 = new QLabel(QStringLiteral("Fläche:"), masse);
    Label6 = new QLabel(masse);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label4 = new QLabel(QStringLiteral("Umfang:"), masse);
    Label7 = new QLabel(masse);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label5 = new QLabel(QStringLiteral("Bogenlänge:"), masse);
    Label17 = new QLabel(masse);
    Label17->setObjectName(QStringLiteral("Label17"));
    mg->addWidget(Label3, z, 0);
    mg->addWidget(Label6, z++, 1, 1, 2);
    mg->addWidget(Label4, z, 0);
    mg->addWidget(Label7, z++, 1, 1, 2);
    mg->addWidget(Label5, z, 0);
    mg->addWidget(Label17, z++, 1, 1, 2);

    auto *eg = new QGridLayout(Eigenschaften);
    int e = 0;
    panellegen(eg, e);
    eigenschaftszeilen(eg, e);

    auto *links = new QVBoxLayout;
    links->addWidget(koordinaten);
    links->addWidget(masse);
    rahmenlegen(links);

    beimverlassen(xr, [this] {
        double r = 0;
        if (CheckBox2->isChecked() && zahllesen(xr->text(), r))
            yr->setText(allgemeintext(r / m_verhaeltnis));
        bogenmasse_berechnen();
    });
    beimverlassen(yr, [this] {
        double r = 0;
        if (CheckBox2->isChecked() && zahllesen(yr->text(), r))
            xr->setText(allgemeintext(r * m_verhaeltnis));
        bogenmasse_berechnen();
    });
    xr->OnUpDownClick = [this](QObject *) {
        double r = 0;
        if (CheckBox2->isChecked() && xr->text() != yr->text() && zahllesen(xr->text(), r))
            yr->setText(allgemeintext(r / m_verhaeltnis));
    };
    yr->OnUpDownClick = [this](QObject *) {
        double r = 0;
        if (CheckBox2->isChecked() && xr->text() != yr->text() && zahllesen(yr->text(), r))
            xr->setText(allgemeintext(r * m_verhaeltnis));
    };
    beimverlassen(w1, [this] { winkelpruefen(); });
    beimverlassen(w2, [this] { winkelpruefen(); });
    beimverlassen(dw, [this] { spineingabepruefen(dw, -360, 360); });
}

void TBogeninformation::winkelpruefen()
{
    spineingabepruefen(w1, -720, 720);
    spineingabepruefen(w2, -720, 720);
    if (w1->text() == w2->text()) {
        zd::meldung(QStringLiteral("Die Werte für die Winkel sind identisch!\nDie Werte werden zurückgesetzt"));
        w1->setText(QStringLiteral("0"));
        w2->setText(QStringLiteral("360"));
    }
    bogenmasse_berechnen();
}

void TBogeninformation::vorbereiten()
{
    const bool hilfs = hilfsobjektinfo == 1;
    setWindowTitle(hilfs ? QStringLiteral("Hilfsbogeninformation") : QStringLiteral("Bogeninformation"));
    hilfethema = hilfs ? kThemaHilfsbogen : kThemaBogen;
    QString tx, ty;
    koordinatenzutext(punkt1x, punkt1y, tx, ty);
    xm->setText(tx);
    ym->setText(ty);
    const double s = einheitenfaktor * aktivermassstab();
    double drehung = achsenwinkel;
    if (drehung < 0)
        drehung += 360;
    if (hilfs) {
        xr->setText(festtext(radiusx * s, 3));
        yr->setText(festtext(radiusy * s, 3));
        w1->setText(festtext(startwinkel, 0));
        w2->setText(festtext(endwinkel, 0));
        dw->setText(festtext(drehung, 0));
        for (QWidget *w : std::initializer_list<QWidget *>{StiftBox, stiftlabel, RandInfo, Shape2, SpinEdit2,
                                                           schraffurdrehunglabel, Spinedit3, texturdrehunglabel})
            w->hide();
        waehlen(LinienStilBox, hilfslinienstilposition(objektlinienstil()));
        Shape1->setFarbe(objektfarbe);
    } else {
        xr->setText(allgemeintext(radiusx * s));
        yr->setText(allgemeintext(radiusy * s));
        w1->setText(allgemeintext(startwinkel));
        w2->setText(allgemeintext(endwinkel));
        dw->setText(allgemeintext(drehung));
        fuellungladen();
    }
}

void TBogeninformation::FormShow()
{
    const bool hilfs = hilfsobjektinfo == 1;
    if (hilfs) {
        StiftBox->hide();
        stiftlabel->hide();
        Label1->setText(QStringLiteral("Farbe: "));
        for (QWidget *w : std::initializer_list<QWidget *>{ComboBox1, RandInfo, auswahlbutton, SpinEdit1,
                                                           transparenzlabel, prozentlabel, gradlabel, Shape2})
            w->hide();
        farblabel->hide();
    } else {
        Label1->setText(QStringLiteral("Modus:"));
        ComboBox1->show();
        ComboBox1Change();
    }
    bereichsetzen({xm, xr}, float(xfeldgrenze()));
    bereichsetzen({ym, yr}, float(yfeldgrenze()));
    auswahlhaken.clr();
    altepositionx = -1;
    altepositiony = -1;
    CheckBox2->setChecked(true);
    m_muster = schraffurdialogaktuell();
    QString eigene;
    getschraffur(objektposition, eigene);
    if (!eigene.isEmpty())
        m_muster = eigene;
    waehlen(StiftBox, infostift);
    waehlen(EbenenBox, EbenenBox->findData(int(ebenenauswahl)));
    double a = 0, b = 0;
    m_verhaeltnis = zahllesen(xr->text(), a) && zahllesen(yr->text(), b) && b != 0 && std::isfinite(a / b) && a / b != 0
                        ? a / b
                        : 1.0;
    bogenmasse_berechnen();
    BitBtn1->setFocus();
}

void TBogeninformation::bogenmasse_berechnen()
{
    QLabel *const alle[] = {Label3, Label6, Label4, Label7, Label5, Label17};
    const double a = xr->value(), b = yr->value();
    const double s = w1->value(), e = w2->value();
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(s) || !std::isfinite(e)) {
        for (QLabel *l : alle)
            l->hide();
        return;
    }
    const bool gefuellt = fuellart() > 0 && hilfsobjektinfo != 1;
    auto zeigen = [](QLabel *name, QLabel *wert, bool an, const QString &text = {}) {
        name->setVisible(an);
        wert->setVisible(an);
        if (an)
            wert->setText(text);
    };
    constexpr double pi = std::numbers::pi;
    if (std::fabs(s - e) == 360) {
        zeigen(Label3, Label6, true, masstext(pi * a * b, true));
        const double umfang = a == b ? 2 * pi * a
                                     : pi * ((a + b) + 3 * (a - b) * (a - b) / (10 * (a + b) + std::sqrt(a * a + 14 * a * b + b * b)));
        zeigen(Label4, Label7, true, masstext(umfang, false));
        zeigen(Label5, Label17, false);
        return;
    }
    zeigen(Label3, Label6, gefuellt && a == b, masstext(pi * a * b * (e - s) / 360, true));
    if (a != b) {
        zeigen(Label4, Label7, false);
        zeigen(Label5, Label17, false);
        return;
    }
    const double bogen = (e - s) * 2 * pi * a / 360;
    zeigen(Label5, Label17, true, masstext(bogen, false));
    zeigen(Label4, Label7, gefuellt, masstext(2 * a + bogen, false));
}

void TBogeninformation::BitBtn1Click()
{
    spineingabepruefen(w1, -720, 720);
    spineingabepruefen(w2, -720, 720);
    spineingabepruefen(dw, -360, 360);
    okanfang();
    try {
        const bool hilfs = hilfsobjektinfo == 1;
        stiftanwenden();
        werkzeug = wzInformation;
        const int pos = std::max(LinienStilBox->currentIndex(), 0);
        const std::int16_t stil = std::int16_t(hilfs ? pos + 51 : stilanposition(pos));
        linienstilanwenden(stil);
        if (!hilfs)
            fuellunganwenden(stil);
        farbeanwenden();
        unterebeneanwenden();
        double mx = 0, my = 0;
        anzeigezuwelt(xm->text(), ym->text(), mx, my);
        const double skala = einheitenfaktor * aktivermassstab();
        const double rx = textalszahl(xr->text()) / skala;
        if (CheckBox2->isChecked())
            yr->setText(allgemeintext(textalszahl(xr->text()) / m_verhaeltnis));
        const double ry = textalszahl(yr->text()) / skala;
        const float a = float(textalszahl(w1->text()));
        const float e = float(textalszahl(w2->text()));
        const float d = float(textalszahl(dw->text()));
        setbogen(objektposition, mx, my, rx, ry, a, e, d);
        if (!hilfs)
            randanwenden();
        okende();
    } catch (const Konvertierungsfehler &f) {
        zd::fehlermeldung(QString::fromUtf8(f.what()));
        aktuellewertezurueck();
        accept();
    }
}
