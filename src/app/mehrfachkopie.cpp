#include "app/mehrfachkopie.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "core/zahlformat.h"
#include "edit/auswahlzustand.h"
#include "edit/bearbeitungshaken.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/duplizieren.h"
#include "edit/nachbarzustand.h"
#include "edit/verschieben.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

std::int32_t linearanzahl = 0;
double linearletztex = 0, linearletztey = 0;
double matrixletzteanzahlx = 0, matrixletzterabstandx = 0, matrixletzteanzahly = 0, matrixletzterabstandy = 0;
std::int32_t radialanzahl = 0;
float radialwinkel = 0;
double radialletzteanzahl = 0, radialletzterwinkel = 0;
std::uint8_t radialvollkreis = 1, radialbezug = 0;

namespace {

QPointer<TFenster> fenster;
double linearabstandx = 0, linearabstandy = 0;
std::int32_t matrixanzahlx = 0, matrixanzahly = 0;
double matrixabstandx = 0, matrixabstandy = 0;

// The active layer's scale, or the drawing's where the layer has none.
double ebenenmassstab()
{
    const double s = aktivesplanteil >= 1 && aktivesplanteil <= 250 ? planteilmassstaebe[aktivesplanteil] : 0;
    return s == 0 ? massstab : s;
}

// A distance in the drawing unit at the layer scale, in drawing coordinates.
double gespeichert(double v) { return v / ebenenmassstab() / einheitenfaktor; }

// The bound of the distance fields: what 1000 mm on paper represent.
double abstandsgrenze() { return 1000 * einheitenfaktor * massstab; }

void abstandsfelder(std::initializer_list<TFSpinEdit *> felder)
{
    const float g = float(zd::roundToInt(1000 * einheitenfaktor * ebenenmassstab()));
    for (TFSpinEdit *e : felder) {
        e->setMinValue(-g);
        e->setMaxValue(g);
    }
}

void zahlsetzen(TFSpinEdit *e, double v) { e->setText(zd::allgemeinformat(v, zd::systemdezimaltrennzeichen())); }

double zahl(TFSpinEdit *e)
{
    double v = 0;
    zd::textzudouble(e->text(), zd::systemdezimaltrennzeichen(), v);
    return v;
}

// Turns an offset along the axes of the turned coordinate system.
void drehen(double &dx, double &dy)
{
    const float w = drehwinkel;
    if (w == 0)
        return;
    const double x = dx * cosinusgrad(w) - dy * cosinusgrad(w + 90.0f);
    const double y = -dx * sinusgrad(w) + dy * sinusgrad(w + 90.0f);
    dx = x;
    dy = y;
}

// Esc while a copy runs asks it to stop; the loops read the flag after every copy.
class Abbruchtaste : public QObject {
public:
    Abbruchtaste() { qApp->installEventFilter(this); }
    ~Abbruchtaste() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            abbruchangefordert = 1;
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

void neuzeichnen()
{
    if (fenster)
        fenster->Figurzeichnen();
}

template <typename T> T *dialogzeigen(const char *name)
{
    if (!formerzeugen(QString::fromLatin1(name)))
        return nullptr;
    auto *d = qobject_cast<T *>(formslot());
    if (!d)
        return nullptr;
    return zd::formzeigen(*d) == QDialog::Accepted ? d : nullptr;
}

void radialoderrotation(bool radial)
{
    if (fenster && fenster->hilfeimmenue(535))
        return;
    if (!formerzeugen(QStringLiteral("zirkulardialog")))
        return;
    auto *d = qobject_cast<Tzirkulardialog *>(formslot());
    if (!d)
        return;
    werkzeug = radial ? 604 : 605;
    d->setWindowTitle(radial ? QStringLiteral("Mehrfachkopie radial") : QStringLiteral("Mehrfachkopie Rotation"));
    zd::formzeigen(*d);
    const std::int32_t anzahl = radialanzahl;
    if (anzahl >= 1 && radialwinkel > 0) {
        if (fenster)
            fenster->wartecursor(1);
        abbruchangefordert = 0;
        bearbeitungshaken.statustext(radial ? QStringLiteral("  Mehrfachkopie radial") : QStringLiteral("  Mehrfachkopie Rotation"));
        bearbeitungshaken.fortschrittsichtbar(true);
        bearbeitungshaken.fortschrittsetzen(0);
        undoschritt();
        double a = nullpunktx, b = nullpunkty;
        if (radialbezug == 0) {
            a = (bereichxmin + bereichxmax) / 2;
            b = (bereichymin + bereichymax) / 2;
        } else if (radialbezug == 1) {
            a = (drehpunktx - bildversatzx / zoomfaktor) * zoomfaktor + bildversatzx;
            b = (drehpunkty - bildversatzy / zoomfaktor) * zoomfaktor + bildversatzy;
        }
        auswahlmerken();
        {
            Abbruchtaste taste;
            int gezeigt = 0;
            for (std::int32_t i = 1; i <= anzahl; ++i) {
                const int p = zd::roundToInt(double(i) / anzahl * 100);
                if (p != gezeigt) {
                    gezeigt = p;
                    bearbeitungshaken.fortschrittsetzen(p);
                    bearbeitungshaken.nachrichtenverarbeiten();
                }
                markierteduplizieren();
                const float phi = radialwinkel + drehwinkel;
                if (radial) {
                    const double cx = bereichxmin + (bereichxmax - bereichxmin) * 0.5;
                    const double cy = bereichymin + (bereichymax - bereichymin) * 0.5;
                    const double dx = cx - a, dy = cy - b;
                    const double nx = a + dy * sinusgrad(phi) + dx * cosinusgrad(phi);
                    const double ny = b + dy * cosinusgrad(phi) - dx * sinusgrad(phi);
                    markierteverschieben(nx - cx, ny - cy);
                } else {
                    markiertedrehen(0, a, b, phi);
                }
                bereichberechnen();
                if (abbruchangefordert != 0)
                    break;
            }
        }
        if (fenster)
            fenster->wartecursor(0);
        bearbeitungshaken.fortschrittsichtbar(false);
        auswahlwiederherstellen();
        bereichberechnen();
        if (kopierenaktiv == 1)
            auswahlvorhanden = 0;
        neuzeichnen();
        if (fenster)
            fenster->pfeilaktiv();
        eingabeschritt2 = 0;
        eingabeschritt1 = 1;
    }
    werkzeug = wzPfeil;
}

} // namespace

// ---------------------------------------------------------------- the dialogs' frame

TMehrfachkopiedialog::TMehrfachkopiedialog(const char *objektname, const QString &titel, int hilfe, QWidget *eltern)
    : QDialog(eltern), m_hilfe(hilfe)
{
    setObjectName(QString::fromLatin1(objektname));
    setWindowTitle(titel);
    auto *haupt = new QVBoxLayout(this);
    m_raster = new QGridLayout;
    haupt->addLayout(m_raster);
}

TFSpinEdit *TMehrfachkopiedialog::feld(const char *name, const char *text, QLabel **einheit)
{
    m_raster->addWidget(new QLabel(QString::fromUtf8(text), this), m_zeilen, 0);
    auto *e = new TFSpinEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    m_raster->addWidget(e, m_zeilen, 1);
    if (einheit) {
        *einheit = new QLabel(einheitenname, this);
        m_raster->addWidget(*einheit, m_zeilen, 2);
    }
    ++m_zeilen;
    return e;
}

void TMehrfachkopiedialog::knoepfe()
{
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button1 = new QPushButton(QStringLiteral("&Hilfe"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Button1->setObjectName(QStringLiteral("Button1"));
    BitBtn1->setDefault(true);
    abbrechenknopfsetzen(BitBtn2);
    auto *l = new QHBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, Button1})
        l->addWidget(b);
    static_cast<QVBoxLayout *>(layout())->addLayout(l);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (fenster)
            fenster->hilfezeigen(m_hilfe);
    });
}

void TMehrfachkopiedialog::reject()
{
    abgebrochen();
    QDialog::reject();
}

void TMehrfachkopiedialog::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

// ---------------------------------------------------------------- linear

TLineardialog::TLineardialog(QWidget *eltern)
    : TMehrfachkopiedialog("lineardialog", QStringLiteral("Mehrfachkopie linear"), 515, eltern)
{
    edit1 = feld("edit1", "Anzahl der Kopien:");
    edit2 = feld("edit2", "Verschiebung in X-Richtung:", &Label4);
    edit3 = feld("edit3", "Verschiebung in Y-Richtung:", &Label5);
    knoepfe();
    connect(edit1, &QLineEdit::editingFinished, this, [this] { spineingabepruefen(edit1, 1, 99); });
    for (TFSpinEdit *e : {edit2, edit3})
        connect(e, &QLineEdit::editingFinished, this, [e] { spineingabepruefen(e, -abstandsgrenze(), abstandsgrenze()); });
}

void TLineardialog::FormShow()
{
    Label4->setText(einheitenname);
    Label5->setText(einheitenname);
    abstandsfelder({edit2, edit3});
    zahlsetzen(edit1, linearanzahl);
    zahlsetzen(edit2, linearletztex);
    zahlsetzen(edit3, linearletztey);
}

void TLineardialog::BitBtn1Click()
{
    spineingabepruefen(edit1, 1, 99);
    linearanzahl = zd::roundToInt(zahl(edit1));
    linearabstandx = gespeichert(zahl(edit2));
    // the user's y axis points up
    linearabstandy = -gespeichert(zahl(edit3));
    linearletztex = zahl(edit2);
    linearletztey = zahl(edit3);
    accept();
}

void TLineardialog::abgebrochen() { linearanzahl = 0; }

// ---------------------------------------------------------------- matrix

Tmatrixdialog::Tmatrixdialog(QWidget *eltern)
    : TMehrfachkopiedialog("matrixdialog", QStringLiteral("Mehrfachkopie Matrix"), 517, eltern)
{
    edit1 = feld("edit1", "Anzahl der Kopien in X-Richtung:");
    edit2 = feld("edit2", "Verschiebung in X-Richtung:", &Label5);
    edit3 = feld("edit3", "Anzahl der Kopien in Y-Richtung:");
    edit4 = feld("edit4", "Verschiebung in Y-Richtung:", &Label6);
    knoepfe();
    for (TFSpinEdit *e : {edit1, edit3})
        connect(e, &QLineEdit::editingFinished, this, [e] { spineingabepruefen(e, 0, 99); });
    for (TFSpinEdit *e : {edit2, edit4})
        connect(e, &QLineEdit::editingFinished, this, [e] { spineingabepruefen(e, -abstandsgrenze(), abstandsgrenze()); });
}

void Tmatrixdialog::FormShow()
{
    Label5->setText(einheitenname);
    Label6->setText(einheitenname);
    abstandsfelder({edit2, edit4});
    zahlsetzen(edit1, matrixletzteanzahlx);
    zahlsetzen(edit2, matrixletzterabstandx);
    zahlsetzen(edit3, matrixletzteanzahly);
    zahlsetzen(edit4, matrixletzterabstandy);
}

void Tmatrixdialog::BitBtn1Click()
{
    for (TFSpinEdit *e : {edit1, edit3})
        spineingabepruefen(e, 0, 99);
    matrixanzahlx = zd::roundToInt(zahl(edit1));
    matrixabstandx = gespeichert(zahl(edit2));
    matrixanzahly = zd::roundToInt(zahl(edit3));
    matrixabstandy = -gespeichert(zahl(edit4));
    matrixletzteanzahlx = zahl(edit1);
    matrixletzterabstandx = zahl(edit2);
    matrixletzteanzahly = zahl(edit3);
    matrixletzterabstandy = zahl(edit4);
    accept();
}

// ---------------------------------------------------------------- radial and rotation

Tzirkulardialog::Tzirkulardialog(QWidget *eltern)
    : TMehrfachkopiedialog("zirkulardialog", QStringLiteral("Mehrfachkopie radial"), 535, eltern)
{
    edit1 = feld("edit1", "Anzahl der Kopien:");
    edit2 = feld("edit2", "Winkel pro Kopie:");
    m_raster->addWidget(new QLabel(QStringLiteral("Grad"), this), 1, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("Im Vollkreis anordnen"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    m_raster->addWidget(CheckBox1, m_zeilen++, 0, 1, 3);
    auto *gruppe = new QGroupBox(QStringLiteral("Anordnen um"), this);
    gruppe->setObjectName(QStringLiteral("RadioGroup1"));
    auto *gl = new QVBoxLayout(gruppe);
    const char *punkte[] = {"den Schwerpunkt des Bereichs", "den Referenzpunkt", "den Nullpunkt"};
    for (int i = 0; i < 3; ++i) {
        RadioGroup1[i] = new QRadioButton(QString::fromUtf8(punkte[i]), gruppe);
        RadioGroup1[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        gl->addWidget(RadioGroup1[i]);
    }
    m_raster->addWidget(gruppe, m_zeilen++, 0, 1, 3);
    knoepfe();
    connect(edit1, &QLineEdit::editingFinished, this, [this] { spineingabepruefen(edit1, 0, 719); });
    connect(edit2, &QLineEdit::editingFinished, this, [this] { spineingabepruefen(edit2, -360, 360); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
}

void Tzirkulardialog::FormShow()
{
    zahlsetzen(edit1, radialletzteanzahl);
    zahlsetzen(edit2, radialletzterwinkel);
    CheckBox1->setChecked(radialvollkreis != 0);
    CheckBox1Click();
    RadioGroup1[radialbezug <= 2 ? radialbezug : 0]->setChecked(true);
}

void Tzirkulardialog::CheckBox1Click()
{
    const bool voll = CheckBox1->isChecked();
    edit2->setEnabled(!voll);
    edit2->setBackgroundRole(voll ? QPalette::Button : QPalette::Base);
}

void Tzirkulardialog::BitBtn1Click()
{
    const double n = zahl(edit1);
    radialanzahl = n < 1 || n > 1000 ? 0 : zd::roundToInt(n);
    if (radialanzahl > 0) {
        if (CheckBox1->isChecked()) {
            radialwinkel = float(360.0 / (radialanzahl + 1));
            zahlsetzen(edit2, radialwinkel);
        } else {
            double w = zahl(edit2);
            while (w < 0)
                w += 360;
            while (w > 360)
                w -= 360;
            radialwinkel = float(w);
        }
    }
    radialletzteanzahl = zahl(edit1);
    radialletzterwinkel = zahl(edit2);
    radialvollkreis = CheckBox1->isChecked() ? 1 : 0;
    for (std::uint8_t i = 0; i < 3; ++i)
        if (RadioGroup1[i]->isChecked())
            radialbezug = i;
    accept();
}

void Tzirkulardialog::abgebrochen() { radialanzahl = 0; }

// ---------------------------------------------------------------- the commands

void Linear1Click()
{
    if (fenster && fenster->hilfeimmenue(515))
        return;
    dialogzeigen<TLineardialog>("lineardialog");
    if (linearanzahl <= 0)
        return;
    undoschritt();
    double dx = linearabstandx, dy = linearabstandy;
    drehen(dx, dy);
    {
        Abbruchtaste taste;
        linearkopieren(linearanzahl, dx, dy);
    }
    neuzeichnen();
}

void Matrix1Click()
{
    if (fenster && fenster->hilfeimmenue(517))
        return;
    // Cancel makes nothing, even with counts left from the last copy.
    if (!dialogzeigen<Tmatrixdialog>("matrixdialog"))
        return;
    if (matrixanzahlx <= 0 && matrixanzahly <= 0)
        return;
    undoschritt();
    {
        Abbruchtaste taste;
        matrixkopieren(matrixanzahlx, matrixanzahly, matrixabstandx, matrixabstandy);
    }
    neuzeichnen();
}

void Radial1Click() { radialoderrotation(true); }
void Rotieren2Click() { radialoderrotation(false); }

void mehrfachkopieerstellen(TFenster *f)
{
    fenster = f;
    formfabriksetzen(QStringLiteral("lineardialog"), [] { return new TLineardialog(Fenster); });
    formfabriksetzen(QStringLiteral("matrixdialog"), [] { return new Tmatrixdialog(Fenster); });
    formfabriksetzen(QStringLiteral("zirkulardialog"), [] { return new Tzirkulardialog(Fenster); });
}
