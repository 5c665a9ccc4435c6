#include "styles/TLinieninformation.h"

#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/gruppen.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "edit/waehlbarkeit.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kThemaLinie = 516;
constexpr int kThemaHilfslinie = 537;

} // namespace

TLinieninformation::TLinieninformation(QWidget *eltern) : TInformationsdialog(eltern)
{
    setObjectName(QStringLiteral("Linieninformation"));
    setWindowTitle(QStringLiteral("Linieninformation"));
    hilfethema = kThemaLinie;

    auto *koordinaten = new QGroupBox(QStringLiteral(" Koordinaten "), this);
    auto *kg = new QGridLayout(koordinaten);
    x1 = zahlfeld(koordinaten, "x1");
    y1 = zahlfeld(koordinaten, "y1");
    x2 = zahlfeld(koordinaten, "x2");
    y2 = zahlfeld(koordinaten, "y2");
    z1 = zahlfeld(koordinaten, "z1");
    z2 = zahlfeld(koordinaten, "z2");
    z1->setReadOnly(true);
    z2->setReadOnly(true);
    SpeedButton1 = new QToolButton(koordinaten);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Koordinaten tauschen"));
    SpeedButton1->setText(QStringLiteral("⇅"));
    const struct {
        const char *text;
        TFSpinEdit *feld;
        int zeile, spalte;
    } felder[] = {{"X1:", x1, 0, 0}, {"Y1:", y1, 1, 0}, {"Z1:", z1, 2, 0},
                  {"X2:", x2, 0, 4}, {"Y2:", y2, 1, 4}, {"Z2:", z2, 2, 4}};
    for (const auto &f : felder) {
        QLabel *l = nullptr;
        QLabel *e = feldzeile(kg, f.zeile, f.spalte, QString::fromUtf8(f.text), f.feld, koordinaten, &l);
        if (f.feld == z1) {
            m_z1label = l;
            m_z1einheit = e;
        } else if (f.feld == z2) {
            m_z2label = l;
            m_z2einheit = e;
        }
    }
    kg->addWidget(SpeedButton1, 0, 3, 3, 1);

    auto *masse = new QGroupBox(QStringLiteral(" Maße "), this);
    auto *mg = new QGridLayout(masse);
    laenge = zahlfeld(masse, "laenge");
    winkel = zahlfeld(masse, "winkel", 5, -360, 360);
    feldzeile(mg, 0, 0, QStringLiteral("Länge:"), laenge, masse);
    mg->addWidget(new QLabel(QStringLiteral("Winkel:"), masse), 1, 0);
    mg->addWidget(winkel, 1, 1);
    mg->addWidget(new QLabel(QStringLiteral("Grad"), masse), 1, 2);

    auto *eg = new QGridLayout(Eigenschaften);
    ComboBox1 = new QComboBox(Eigenschaften);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Aktueller Linienanfang"));
    ComboBox2 = new QComboBox(Eigenschaften);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setToolTip(QStringLiteral("Aktuelles Linienende"));
    TrackBar1 = new QSlider(Qt::Horizontal, Eigenschaften);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(-2, 2);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    RadioButton1 = new QRadioButton(QStringLiteral("Hilfstrecke"), Eigenschaften);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Hilfsgerade"), Eigenschaften);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Edit1 = new QLineEdit(Eigenschaften);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    dickelabel = new QLabel(QStringLiteral("Dicke:"), Eigenschaften);
    dickeeinheit = new QLabel(Eigenschaften);
    m_endenlabel = new QLabel(QStringLiteral("Linienenden:"), Eigenschaften);
    m_groessenlabel = new QLabel(QStringLiteral("Größe der Linienenden:"), Eigenschaften);
    int z = 0;
    stiftzeile(eg, z);
    eg->addWidget(dickelabel, z, 0);
    eg->addWidget(Edit1, z, 1);
    eg->addWidget(dickeeinheit, z++, 2);
    linienstilzeile(eg, z);
    eg->addWidget(RadioButton1, z, 1);
    eg->addWidget(RadioButton2, z++, 2);
    farbzeile(eg, z);
    ebenenzeile(eg, z);
    eg->addWidget(m_endenlabel, z, 0);
    eg->addWidget(ComboBox1, z, 1);
    eg->addWidget(ComboBox2, z++, 2);
    eg->addWidget(m_groessenlabel, z, 0);
    eg->addWidget(TrackBar1, z++, 1, 1, 2);

    RadioGroup1 = new QGroupBox(QStringLiteral("Drehen / Skalieren / Verschieben"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *rg = new QVBoxLayout(RadioGroup1);
    m_bereiche = new QButtonGroup(this);
    const char *const bereiche[] = {"Nur die Linie", "die aktive Ebene", "die Zeichnung", "die Gruppe"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(bereiche[i]), RadioGroup1);
        m_bereiche->addButton(b, i);
        rg->addWidget(b);
        if (i == 3)
            m_gruppe = b;
    }

    auto *links = new QVBoxLayout;
    links->addWidget(koordinaten);
    links->addWidget(masse);
    links->addWidget(RadioGroup1);
    rahmenlegen(links);

    // the editing aids work while the user types in a field, not when the form fills it
    for (TFSpinEdit *f : {x1, y1, x2, y2})
        connect(f, &QLineEdit::textEdited, this, [this] { laengewinkelberechnen(); });
    connect(laenge, &QLineEdit::textEdited, this, [this] { endpunktberechnen(); });
    beimverlassen(laenge, [this] { endpunktberechnen(); });
    beimverlassen(winkel, [this] {
        spineingabepruefen(winkel, -360, 360);
        endpunktberechnen();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { tauschen(); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { dickepruefen(); });
}

void TLinieninformation::done(int r)
{
    bereichsrefresh = 0;
    TInformationsdialog::done(r);
}

int TLinieninformation::bereich() const { return m_bereiche->checkedId(); }

void TLinieninformation::bereichwaehlen(int i)
{
    if (QAbstractButton *b = m_bereiche->button(i))
        b->setChecked(true);
}

void TLinieninformation::listenuebernehmen()
{
    TInformationsdialog::listenuebernehmen();
    linienendenuebernehmen(ComboBox1, ComboBox2);
}

void TLinieninformation::vorbereiten()
{
    const bool hilfs = hilfsobjektinfo == 1;
    setWindowTitle(hilfs ? QStringLiteral("Hilfslinieninformation") : QStringLiteral("Linieninformation"));
    hilfethema = hilfs ? kThemaHilfslinie : kThemaLinie;
    QString t1, t2;
    koordinatenzutext(punkt1x, punkt1y, t1, t2);
    x1->setText(t1);
    y1->setText(t2);
    koordinatenzutext(punkt2x, punkt2y, t1, t2);
    x2->setText(t1);
    y2->setText(t2);
    m_getauscht = false;
    m_hoehe1 = importzwert;
    m_hoehe2 = importywert;
    const bool mitz1 = std::fabs(importzwert) > 0.000001;
    const bool mitz2 = std::fabs(importywert) > 0.000001;
    z1->setText(mitz1 ? laengezutext(importzwert) : QString());
    z2->setText(mitz2 ? laengezutext(importywert) : QString());
    for (QWidget *w : {static_cast<QWidget *>(z1), static_cast<QWidget *>(m_z1label), static_cast<QWidget *>(m_z1einheit)})
        w->setVisible(mitz1);
    for (QWidget *w : {static_cast<QWidget *>(z2), static_cast<QWidget *>(m_z2label), static_cast<QWidget *>(m_z2einheit)})
        w->setVisible(mitz2);
    laenge->setText(laengezutext(std::hypot(punkt2x - punkt1x, punkt2y - punkt1y)));
    float w = 0;
    winkelansicht(punkt1x, punkt1y, punkt2x, punkt2y, w);
    winkel->setText(festtext(w, 2));
}

void TLinieninformation::FormShow()
{
    // 1. lists and scope
    m_gruppe->setVisible(treffergruppentiefe > 0);
    bereichwaehlen(0);
    // 2. line ends
    const Linienenden e = linienendenzerlegen(infolinienanfang, infolinienende);
    TrackBar1->setValue(e.groesse);
    waehlen(ComboBox1, e.anfang);
    waehlen(ComboBox2, e.ende);
    // 3. auxiliary lines have no pen and no ends
    const bool hilfs = hilfsobjektinfo == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{StiftBox, stiftlabel, ComboBox1, ComboBox2, TrackBar1,
                                                       m_endenlabel, m_groessenlabel})
        w->setVisible(!hilfs);
    RadioButton1->setVisible(hilfs);
    RadioButton2->setVisible(hilfs);
    // 4. the module lines show their thickness instead of pen and ends
    // an auxiliary line is never a module line, whatever the flags were left at
    const bool modul = !hilfs && (linieninfomodus == 1 || linieninfomodusdq == 1);
    if (modul) {
        for (QWidget *w : std::initializer_list<QWidget *>{StiftBox, stiftlabel, ComboBox1, ComboBox2, TrackBar1,
                                                           m_endenlabel, m_groessenlabel})
            w->hide();
        if (linieninfomodus == 1) {
            setWindowTitle(QStringLiteral("Information Wand aus Austeiffungskern"));
            dickeeinheit->setText(QStringLiteral("cm"));
            Edit1->setText(allgemeintext(stiftbreiten[infostift] / 10.0));
        } else {
            setWindowTitle(QStringLiteral("Information Blech aus dünnwandige Querschnitte"));
            dickeeinheit->setText(QStringLiteral("mm"));
            Edit1->setText(allgemeintext(stiftbreiten[infostift]));
        }
    }
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(dickelabel), static_cast<QWidget *>(dickeeinheit)})
        w->setVisible(modul);
    // 5. ranges, style, pen, sub-layer
    bereichsetzen({x1, x2}, float(xfeldgrenze()));
    bereichsetzen({y1, y2}, float(yfeldgrenze()));
    if (hilfs) {
        (infolinienstil >= 60 && infolinienstil <= 69 ? RadioButton2 : RadioButton1)->setChecked(true);
        waehlen(LinienStilBox, hilfslinienstilposition(infolinienstil));
    } else {
        waehlen(LinienStilBox, positionvonstil(objektlinienstil()));
    }
    waehlen(StiftBox, infostift);
    waehlen(EbenenBox, EbenenBox->findData(int(ebenenauswahl)));
    BitBtn1->setFocus();
    // 6. what the scope modes compare with
    zahllesen(laenge->text(), m_altelaenge);
    zahllesen(winkel->text(), m_alterwinkel);
}

void TLinieninformation::laengewinkelberechnen()
{
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!zahllesen(x1->text(), ax) || !zahllesen(y1->text(), ay) || !zahllesen(x2->text(), bx) ||
        !zahllesen(y2->text(), by))
        return;
    float w = 0;
    winkelansicht(ax, ay, bx, by, w);
    double a = 360.0 - w;
    if (a == 360.0)
        a = 0;
    laenge->setText(festtext(std::hypot(bx - ax, by - ay), 3));
    winkel->setText(festtext(a, 3));
}

void TLinieninformation::endpunktberechnen()
{
    double ax = 0, ay = 0, l = 0, a = 0;
    if (!zahllesen(x1->text(), ax) || !zahllesen(y1->text(), ay) || !zahllesen(laenge->text(), l) ||
        !zahllesen(winkel->text(), a))
        return;
    x2->setText(allgemeintext(ax + l * cosinusgrad(float(a))));
    y2->setText(allgemeintext(ay + l * sinusgrad(float(a))));
}

void TLinieninformation::tauschen()
{
    m_getauscht = !m_getauscht;
    const QString x = x1->text(), y = y1->text(), z = z1->text();
    x1->setText(x2->text());
    y1->setText(y2->text());
    z1->setText(z2->text());
    x2->setText(x);
    y2->setText(y);
    z2->setText(z);
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!zahllesen(x1->text(), ax) || !zahllesen(y1->text(), ay) || !zahllesen(x2->text(), bx) ||
        !zahllesen(y2->text(), by))
        return;
    float w = 0;
    winkelansicht(ax, ay, bx, by, w);
    double a = 360.0 - w;
    if (a == 360.0)
        a = 0;
    winkel->setText(festtext(a, 2));
}

void TLinieninformation::dickepruefen()
{
    const bool cm = linieninfomodus == 1;
    const double oben = cm ? 200 : 1000;
    double d = 0;
    if (!zahllesen(Edit1->text(), d))
        Edit1->setText(cm ? QStringLiteral("36,5") : QStringLiteral("10"));
    else if (d < 0.1)
        Edit1->setText(QStringLiteral("0,1"));
    else if (d > oben)
        Edit1->setText(cm ? QStringLiteral("200") : QStringLiteral("1000"));
}

int TLinieninformation::wandstiftfuer(double t)
{
    for (int s = 101; s <= 199; ++s)
        if (stiftbreiten[s] == t || stiftbreiten[s] == 0) {
            if (stiftbreiten[s] == 0)
                stiftbreiten[s] = t;
            return s;
        }
    return -1;
}

void TLinieninformation::BitBtn1Click()
{
    okanfang();
    try {
        // 1. pen: a module line takes the wall pen of its thickness
        if (hilfsobjektinfo != 1 && (linieninfomodus == 1 || linieninfomodusdq == 1)) {
            double t = 0;
            if (zahllesen(Edit1->text(), t))
                t = linieninfomodus == 1 ? t * 10 : t;
            else
                t = linieninfomodus == 1 ? 365 : 10;
            const int s = wandstiftfuer(t);
            if (s > 0)
                aktuellerstift = std::uint8_t(s);
            stiftsetzenauswahl();
        } else {
            stiftanwenden();
        }
        // 2. line style
        const int pos = std::max(LinienStilBox->currentIndex(), 0);
        if (hilfsobjektinfo == 1)
            linienstilanwenden(std::int16_t(pos + 51 + (RadioButton2->isChecked() ? 10 : 0)));
        else
            linienstilanwenden(std::int16_t(stilanposition(pos)));
        // 3. colour and sub-layer
        farbeanwenden();
        unterebeneanwenden();
        // 4. the typed points
        double ax = 0, ay = 0, bx = 0, by = 0;
        anzeigezuwelt(x1->text(), y1->text(), ax, ay);
        anzeigezuwelt(x2->text(), y2->text(), bx, by);
        // 5. line ends (auxiliary lines have none to change)
        if (hilfsobjektinfo != 1) {
            const int g = TrackBar1->value();
            setlinienenden(objektposition, linienendencode(std::max(ComboBox1->currentIndex(), 0), g),
                           linienendencode(std::max(ComboBox2->currentIndex(), 0), g));
        }
        // 6. the line alone
        if (bereich() <= 0) {
            setlinie(objektposition, ax, ay, bx, by);
            if (m_getauscht)
                setlinienhoehen(objektposition, m_hoehe2, m_hoehe1);
            okende();
            return;
        }
        // 7. the scope is scaled, moved and turned as the line was changed
        const double neuelaenge = textalszahl(laenge->text());
        const double neuerwinkel = textalszahl(winkel->text());
        const double faktor = neuelaenge > 0 && m_altelaenge > 0 ? neuelaenge / m_altelaenge : 1.0;
        switch (bereich()) {
        case 1:
            ebenemarkieren(aktivesplanteil, false);
            bereichberechnen();
            auswahlhaken.objektpunkteloeschen();
            break;
        case 2:
            allesmarkieren();
            bereichberechnen();
            break;
        case 3: {
            std::int32_t anfang = 0;
            gruppemarkieren(objektposition, treffergruppentiefe, 1, anfang);
            bereichberechnen();
            break;
        }
        default: break;
        }
        double lx = 0, ly = 0, lx2 = 0, ly2 = 0;
        getlinie(objektposition, lx, ly, lx2, ly2);
        undosicherung();
        markierteverschieben(-nullpunktx, -nullpunkty);
        markierteskalieren(faktor, faktor);
        markierteverschieben(nullpunktx, nullpunkty);
        const double sx = (lx - nullpunktx) * faktor + nullpunktx;
        const double sy = (ly - nullpunkty) * faktor + nullpunkty;
        markierteverschieben(ax - sx, ay - sy);
        if (neuerwinkel != m_alterwinkel)
            markiertedrehen(0, ax, ay, neuerwinkel - m_alterwinkel);
        auswahlaufheben();
        okende(false);
    } catch (const Konvertierungsfehler &e) {
        // what was applied before stays, inside the undo step taken above
        zd::fehlermeldung(QString::fromUtf8(e.what()));
        aktuellewertezurueck();
        accept();
    }
}
