#include "styles/TPolygoninformation.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/zahlentext.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/entfernen.h"
#include "edit/gruppen.h"
#include "edit/linienzug.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "edit/waehlbarkeit.h"
#include "platform/dialoge.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "styles/schraffurdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kThemaPolygon = 522;
constexpr int kThemaSpline = 523;

} // namespace

TPolygoninformation::TPolygoninformation(QWidget *eltern) : TFlaecheninformation(eltern)
{
    setObjectName(QStringLiteral("Polygoninformation"));
    setWindowTitle(QStringLiteral("Polygoninformation"));
    hilfethema = kThemaPolygon;

    auto *links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Koordinaten:"), this));
    xytabelle = new QTableWidget(2, 3, this);
    xytabelle->setObjectName(QStringLiteral("xytabelle"));
    xytabelle->setHorizontalHeaderLabels({QString(), QStringLiteral("X"), QStringLiteral("Y")});
    xytabelle->verticalHeader()->hide();
    xytabelle->setColumnWidth(0, 24);
    xytabelle->setColumnWidth(1, 100);
    xytabelle->setColumnWidth(2, 100);
    xytabelle->setMinimumWidth(250);
    links->addWidget(xytabelle);

    auto *eg = new QGridLayout(Eigenschaften);
    int z = 0;
    panellegen(eg, z);
    eigenschaftszeilen(eg, z);
    ComboBox2 = new QComboBox(Eigenschaften);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setToolTip(QStringLiteral("Aktueller Polygonanfang"));
    ComboBox3 = new QComboBox(Eigenschaften);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setToolTip(QStringLiteral("Aktuelles Polygonende"));
    TrackBar1 = new QSlider(Qt::Horizontal, Eigenschaften);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setToolTip(QStringLiteral("Größe der Polygonenden"));
    TrackBar1->setRange(-2, 2);
    TrackBar1->setPageStep(1);
    m_endenlabel = new QLabel(QStringLiteral("Polygonenden:"), Eigenschaften);
    eg->addWidget(m_endenlabel, z, 0);
    eg->addWidget(ComboBox2, z, 1);
    eg->addWidget(ComboBox3, z++, 2);
    eg->addWidget(TrackBar1, z++, 1, 1, 2);
    RadioButton1 = new QRadioButton(QStringLiteral("Spline definiert über Kontrollpunkte"), Eigenschaften);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Spline verläuft durch Punkte"), Eigenschaften);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    eg->addWidget(RadioButton1, z++, 0, 1, 3);
    eg->addWidget(RadioButton2, z++, 0, 1, 3);
    CheckBox1 = new QCheckBox(QStringLiteral("In einzelne Linien zerlegen"), Eigenschaften);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    eg->addWidget(CheckBox1, z++, 0, 1, 3);
    Label1 = new QLabel(QStringLiteral("Fläche:"), Eigenschaften);
    Label2 = new QLabel(Eigenschaften);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label5 = new QLabel(QStringLiteral("Umfang:"), Eigenschaften);
    Label6 = new QLabel(Eigenschaften);
    Label6->setObjectName(QStringLiteral("Label6"));
    eg->addWidget(Label1, z, 0);
    eg->addWidget(Label2, z++, 1, 1, 2);
    eg->addWidget(Label5, z, 0);
    eg->addWidget(Label6, z++, 1, 1, 2);
    Label10 = new QLabel(QStringLiteral("Fläche skalieren"), Eigenschaften);
    Label11 = new QLabel(QStringLiteral("Zielgröße:"), Eigenschaften);
    FSpinEdit1 = zahlfeld(Eigenschaften, "FSpinEdit1", 3);
    Label12 = new QLabel(Eigenschaften);
    eg->addWidget(Label10, z++, 0, 1, 3);
    eg->addWidget(Label11, z, 0);
    eg->addWidget(FSpinEdit1, z, 1);
    eg->addWidget(Label12, z++, 2);
    RadioGroup1 = new QGroupBox(QStringLiteral("Skalieren"), Eigenschaften);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *rg = new QVBoxLayout(RadioGroup1);
    m_bereiche = new QButtonGroup(this);
    const char *const bereiche[] = {"Nur das Polygon", "Die aktive Ebene", "Die gesamte Zeichnung", "Die Gruppe"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(bereiche[i]), RadioGroup1);
        m_bereiche->addButton(b, i);
        rg->addWidget(b);
    }
    bereichwaehlen(2);
    eg->addWidget(RadioGroup1, z++, 0, 1, 3);

    rahmenlegen(links);

    connect(FSpinEdit1, &QLineEdit::textChanged, this, [this] { RadioGroup1->setEnabled(FSpinEdit1->value() > 0); });
}

int TPolygoninformation::bereich() const { return m_bereiche->checkedId(); }

void TPolygoninformation::bereichwaehlen(int i)
{
    if (QAbstractButton *b = m_bereiche->button(i))
        b->setChecked(true);
}

void TPolygoninformation::listenuebernehmen()
{
    TFlaecheninformation::listenuebernehmen();
    linienendenuebernehmen(ComboBox2, ComboBox3);
    masseberechnen();
}

void TPolygoninformation::vorbereiten()
{
    art = getobjekttyp(objektposition) == otSpline ? 2 : 1;
    const bool spline = art == 2;
    setWindowTitle(spline ? QStringLiteral("Splineinformation") : QStringLiteral("Polygoninformation"));
    hilfethema = spline ? kThemaSpline : kThemaPolygon;
    RadioButton1->setVisible(spline);
    RadioButton2->setVisible(spline);
    if (spline) {
        std::uint8_t sa = 0;
        getsplineart(objektposition, sa);
        (sa == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    }
    punktanzahl = polygonholen(objektposition);
    fuellungladen();
}

void TPolygoninformation::FormShow()
{
    // 1. the vertices
    const int n = punktanzahl;
    xytabelle->setRowCount(std::max(n, 2));
    for (int i = 1; i <= n; ++i) {
        QString tx, ty;
        koordinatenzutext(punktex[i], punktey[i], tx, ty);
        auto *nr = new QTableWidgetItem(QString::number(i));
        nr->setFlags(nr->flags() & ~Qt::ItemIsEditable);
        xytabelle->setItem(i - 1, 0, nr);
        xytabelle->setItem(i - 1, 1, new QTableWidgetItem(tx));
        xytabelle->setItem(i - 1, 2, new QTableWidgetItem(ty));
    }
    punktzahl = std::uint16_t(n);
    // 2.
    texturdrehung = objekttexturdrehung;
    Label12->setText(einheitenname + QStringLiteral("²"));
    RadioGroup1->setEnabled(false);
    FSpinEdit1->setText(QStringLiteral("0"));
    RandInfo->setEnabled(true);
    auswahlbutton->setEnabled(true);
    // 3. the end symbols
    const Linienenden e = linienendenzerlegen(infolinienanfang, infolinienende);
    TrackBar1->setValue(e.groesse);
    waehlen(ComboBox2, e.anfang);
    waehlen(ComboBox3, e.ende);
    // 4.
    m_muster = schraffurdialogaktuell();
    QString eigene;
    getschraffur(objektposition, eigene);
    if (!eigene.isEmpty())
        m_muster = eigene;
    // a filled polygon's negative style leaves the list without a choice
    waehlen(LinienStilBox, positionvonstil(objektlinienstil()));
    waehlen(StiftBox, infostift);
    waehlen(EbenenBox, EbenenBox->findData(int(ebenenauswahl)));
    // 5.
    const bool spline = art == 2;
    for (QWidget *w : std::initializer_list<QWidget *>{Label10, Label11, FSpinEdit1, Label12, RadioGroup1})
        w->setVisible(!spline);
    ComboBox1Change();
    BitBtn1->setFocus();
}

void TPolygoninformation::fuellartgeaendert(int a)
{
    const bool enden = a == fuUngefuellt && art == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox2, ComboBox3, TrackBar1, m_endenlabel})
        w->setVisible(enden);
    CheckBox1->setVisible(enden);
}

void TPolygoninformation::masseberechnen()
{
    const int n = punktanzahl;
    if (fuellart() != fuUngefuellt) {
        Label1->show();
        Label2->show();
        Label2->setText(allgemeintext(std::fabs(polygonflaeche(objektposition, n))) + QLatin1Char(' ') + einheitenname +
                        QStringLiteral("²"));
        Label5->setText(QStringLiteral("Umfang:"));
        Label6->setText(allgemeintext(std::fabs(polygonumfang(objektposition, n, 1))) + QLatin1Char(' ') + einheitenname);
    } else {
        Label1->hide();
        Label2->hide();
        Label5->setText(QStringLiteral("Länge:"));
        Label6->setText(allgemeintext(std::fabs(polygonumfang(objektposition, n, 0))) + QLatin1Char(' ') + einheitenname);
    }
}

void TPolygoninformation::zerlegen(std::uint8_t anfang, std::uint8_t ende)
{
    const std::int32_t n = objektanzahl;
    const std::int32_t polygon = objektposition;
    if (polygonzerlegen(polygon) == 0)
        return;
    auswahlaufheben();
    setmarkiert(polygon, 1);
    auswahlvorhanden = 1;
    markierteentfernen();
    const std::int32_t erste = n;
    const std::int32_t letzte = objektanzahl;
    if (erste == letzte) {
        setlinienenden(erste, anfang, ende);
    } else {
        setlinienenden(erste, anfang, 0);
        setlinienenden(letzte, 0, ende);
    }
    for (std::int32_t p = erste; p <= letzte; ++p)
        auswahlhaken.objektzeichnen(p, p == letzte ? 1 : 0);
}

void TPolygoninformation::BitBtn1Click()
{
    // 1. the table into the point buffers; a row that is no number keeps its vertex
    for (int i = 1; i <= punktzahl; ++i) {
        const QTableWidgetItem *x = xytabelle->item(i - 1, 1);
        const QTableWidgetItem *y = xytabelle->item(i - 1, 2);
        try {
            double wx = 0, wy = 0;
            anzeigezuwelt(x ? x->text() : QString(), y ? y->text() : QString(), wx, wy);
            punktex[i] = wx;
            punktey[i] = wy;
        } catch (const Konvertierungsfehler &) {
        }
    }
    punktanzahl = punktzahl;
    const std::uint16_t anzahl = punktzahl;
    // the snapshot works in the same buffers
    const std::vector<double> xs(punktex + 1, punktex + 1 + anzahl), ys(punktey + 1, punktey + 1 + anzahl);
    // 2. and 3.
    okanfang(false);
    std::copy(xs.begin(), xs.end(), punktex + 1);
    std::copy(ys.begin(), ys.end(), punktey + 1);
    punktanzahl = anzahl;
    polygonersetzen(objektposition, anzahl);
    // 4.
    double faktor = 1;
    if (RadioGroup1->isEnabled() && RadioGroup1->isVisibleTo(this))
        flaechenskalierungsfaktor(FSpinEdit1->value(), faktor);
    // 5. to 7.
    stiftanwenden();
    primaerfarbe = Shape1->farbe();
    unterebeneanwenden();
    if (art == 2)
        setsplineart(objektposition, RadioButton1->isChecked() ? 0 : 1);
    werkzeug = wzInformation;
    const int pos = std::max(LinienStilBox->currentIndex(), 0);
    const std::int16_t stil = std::int16_t(stilanposition(pos));
    // 8.
    bool zerlegt = false;
    if (fuellart() != fuUngefuellt) {
        if (art == 1) {
            // a filled polygon is closed
            const std::uint16_t m = polygonholen(objektposition);
            if (m > 0 && m < punktpuffergroesse && (punktex[m] != punktex[1] || punktey[m] != punktey[1])) {
                punktex[m + 1] = punktex[1];
                punktey[m + 1] = punktey[1];
                punktanzahl = std::uint16_t(m + 1);
                polygonersetzen(objektposition, punktanzahl);
            }
        }
        fuellunganwenden(stil);
    } else {
        fuellunganwenden(stil);
        const int g = TrackBar1->value();
        const std::uint8_t anfang = linienendencode(std::max(ComboBox2->currentIndex(), 0), g);
        const std::uint8_t ende = linienendencode(std::max(ComboBox3->currentIndex(), 0), g);
        if (art == 1)
            setlinienenden(objektposition, anfang, ende);
        if (art == 1 && CheckBox1->isChecked()) {
            zerlegen(anfang, ende);
            zerlegt = true;
        }
    }
    // 9. to 11.
    if (!zerlegt) {
        randanwenden();
        farbeanwenden();
        unterebeneanwenden();
    }
    // 12.
    aktuellewertezurueck();
    // 13. the scaling to the target area is a step of its own
    if (faktor != 1 && !zerlegt) {
        auswahlaufheben();
        switch (bereich()) {
        case 0:
            setmarkiert(objektposition, 1);
            auswahlvorhanden = 1;
            break;
        case 1:
            ebenemarkieren(aktivesplanteil, false);
            bereichberechnen();
            auswahlhaken.objektpunkteloeschen();
            break;
        case 2:
            allesmarkieren();
            bereichberechnen();
            break;
        case 3:
            if (treffergruppentiefe > 0) {
                std::int32_t anfang = 0;
                gruppemarkieren(objektposition, treffergruppentiefe, 1, anfang);
                bereichberechnen();
            }
            break;
        default: break;
        }
        if (auswahlvorhanden) {
            ::objektposition = objektposition;
            undosicherung();
            markierteverschieben(-nullpunktx, -nullpunkty);
            markierteskalieren(faktor, faktor);
            markierteverschieben(nullpunktx, nullpunkty);
        }
    }
    // 14.
    auswahlaufheben();
    accept();
}
