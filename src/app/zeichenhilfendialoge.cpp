#include "app/zeichenhilfendialoge.h"

#include "app/dialogfelder.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/eingabepruefung.h"
#include "core/globals.h"
#include "core/rounding.h"
#include "core/zeichenhilfen.h"
#include "files/TSpeicherung.h"
#include "files/einstellungsgruppen.h"
#include "platform/dialoge.h"
#include "platform/farbe.h"
#include "render/eingabewidgets.h"
#include "render/renderzustand.h"
#include "layers/ebenen.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QHBoxLayout *knoepfe(QDialog *d, QPushButton *&ok, QPushButton *&abbrechen, QPushButton *&hilfeknopf, int thema)
{
    QHBoxLayout *l = knopfzeile(ok, abbrechen, hilfeknopf, d);
    QObject::connect(abbrechen, &QPushButton::clicked, d, &QDialog::reject);
    QObject::connect(hilfeknopf, &QPushButton::clicked, d, [thema] { dialoghilfe(thema); });
    return l;
}

double wert(const QLineEdit *e)
{
    return feldzahl(e->text());
}

// Rounded to four decimals, as the grid fields show their spacings.
double vierstellen(double v)
{
    return std::round(v * 10000) / 10000;
}

void neuzeichnen()
{
    if (Fenster)
        Fenster->Figurzeichnen();
}

} // namespace

// ---------------------------------------------------------------- snapping

TFangendialog::TFangendialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fangendialog"));
    setWindowTitle(QStringLiteral("Fangen"));
    auto *an = new QGroupBox(QStringLiteral("Fangen"), this);
    auto *al = new QVBoxLayout(an);
    RadioButton1 = new QRadioButton(QStringLiteral("ausgeschaltet"), an);
    RadioButton2 = new QRadioButton(QStringLiteral("eingeschaltet"), an);
    al->addWidget(RadioButton1);
    al->addWidget(RadioButton2);
    auto *rl = new QHBoxLayout;
    rl->addWidget(new QLabel(QStringLiteral("Fangradius:"), an));
    Edit1 = new QLineEdit(an);
    rl->addWidget(Edit1);
    rl->addWidget(new QLabel(QStringLiteral("Pixel"), an));
    al->addLayout(rl);
    auto *auf = new QGroupBox(QStringLiteral("Fangen auf"), this);
    auto *fl = new QVBoxLayout(auf);
    CheckBox1 = new QCheckBox(QStringLiteral("der aktiven Unterebene"), auf);
    CheckBox2 = new QCheckBox(QStringLiteral("sichtbaren Unterebenen der aktiven Ebene"), auf);
    CheckBox3 = new QCheckBox(QStringLiteral("allen sichtbaren Ebenen"), auf);
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        fl->addWidget(c);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(an);
    haupt->addWidget(auf);
    haupt->addLayout(knoepfe(this, Button1, Button2, Button3, 507));
    connect(RadioButton1, &QRadioButton::clicked, this, &TFangendialog::schalten);
    connect(RadioButton2, &QRadioButton::clicked, this, &TFangendialog::schalten);
    connect(Edit1, &QLineEdit::editingFinished, this, &TFangendialog::Edit1Exit);
    connect(Button1, &QPushButton::clicked, this, &TFangendialog::Button1Click);
}

void TFangendialog::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TFangendialog::done(int r)
{
    mausbewegungsperre = 1;
    QDialog::done(r);
}

void TFangendialog::schalten()
{
    const bool an = RadioButton2->isChecked();
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        c->setEnabled(an);
    feldschalten(Edit1, an);
}

void TFangendialog::FormShow()
{
    (fangaktiv ? RadioButton2 : RadioButton1)->setChecked(true);
    Edit1->setText(QString::number(fangradiusbasis));
    CheckBox1->setChecked(fangenafap != 0);
    CheckBox2->setChecked(fangensfap != 0);
    CheckBox3->setChecked(fangensfsp != 0);
    schalten();
}

void TFangendialog::Edit1Exit()
{
    eingabepruefen(Edit1, 1, 20);
}

void TFangendialog::Button1Click()
{
    Edit1Exit();
    fangaktiv = RadioButton2->isChecked() ? 1 : 0;
    fangradiusbasis = std::uint8_t(std::clamp(zd::roundToInt(wert(Edit1)), 1, 20));
    fangenafap = CheckBox1->isChecked() ? 1 : 0;
    fangensfap = CheckBox2->isChecked() ? 1 : 0;
    fangensfsp = CheckBox3->isChecked() ? 1 : 0;
    accept();
    // The snap-mode buttons work only while snapping can find something.
    const bool frei = fangaktiv && (fangenafap || fangensfap || fangensfsp);
    if (Fenster)
        if (auto *leiste = zd::kind<QToolBar>(Fenster, QStringLiteral("ToolBar_fangen")))
            for (QToolButton *b : leiste->findChildren<QToolButton *>())
                if (b->objectName().startsWith(QLatin1String("ToolButton")))
                    b->setEnabled(frei);
}

// ---------------------------------------------------------------- grid

TRasterdialog::TRasterdialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rasterdialog"));
    setWindowTitle(QStringLiteral("Rastereinstellungen"));
    auto *abstand = new QGroupBox(QStringLiteral("Rasterabstand"), this);
    auto *gl = new QGridLayout(abstand);
    Edit1 = new QLineEdit(abstand);
    edit2 = new QLineEdit(abstand);
    Label1 = new QLabel(abstand);
    Label2 = new QLabel(abstand);
    gl->addWidget(new QLabel(QStringLiteral("X:"), abstand), 0, 0);
    gl->addWidget(Edit1, 0, 1);
    gl->addWidget(Label1, 0, 2);
    gl->addWidget(new QLabel(QStringLiteral("Y:"), abstand), 1, 0);
    gl->addWidget(edit2, 1, 1);
    gl->addWidget(Label2, 1, 2);
    CheckBox7 = new QCheckBox(QStringLiteral("Quadratisches Raster"), abstand);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Maßstabsabhängig"), abstand);
    gl->addWidget(CheckBox7, 2, 0, 1, 3);
    gl->addWidget(CheckBox1, 3, 0, 1, 3);
    CheckBox2 = new QCheckBox(QStringLiteral("Drehen"), abstand);
    Edit3 = new QLineEdit(abstand);
    gl->addWidget(CheckBox2, 4, 0);
    gl->addWidget(Edit3, 4, 1);
    gl->addWidget(new QLabel(QString::fromUtf8("°"), abstand), 4, 2);

    auto *winkel = new QGroupBox(QStringLiteral("Winkelraster"), this);
    auto *wl = new QGridLayout(winkel);
    CheckBox3 = new QCheckBox(QStringLiteral("benutzen"), winkel);
    Edit4 = new QLineEdit(winkel);
    CheckBox4 = new QCheckBox(QStringLiteral("&auch bei gefangenen Punkten benutzen"), winkel);
    CheckBox5 = new QCheckBox(QString::fromUtf8("&Längenraster verwenden "), winkel);
    wl->addWidget(CheckBox3, 0, 0);
    wl->addWidget(new QLabel(QStringLiteral("Schrittweite:"), winkel), 1, 0);
    wl->addWidget(Edit4, 1, 1);
    wl->addWidget(CheckBox4, 2, 0, 1, 2);
    wl->addWidget(CheckBox5, 3, 0, 1, 2);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(abstand);
    haupt->addWidget(winkel);
    haupt->addLayout(knoepfe(this, Button1, Button2, Button3, 527));
    connect(CheckBox1, &QCheckBox::clicked, this, &TRasterdialog::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TRasterdialog::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TRasterdialog::winkelrastergrau);
    connect(CheckBox7, &QCheckBox::clicked, this, &TRasterdialog::CheckBox7Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TRasterdialog::edit2Change);
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { eingabepruefen(Edit1, 0.00001, 1000000); });
    connect(edit2, &QLineEdit::editingFinished, this, [this] { eingabepruefen(edit2, 0.00001, 1000000); });
    connect(Edit3, &QLineEdit::editingFinished, this, [this] { eingabepruefen(Edit3, -180, 180); });
    connect(Button1, &QPushButton::clicked, this, &TRasterdialog::Button1Click);
}

void TRasterdialog::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TRasterdialog::done(int r)
{
    mausbewegungsperre = 1;
    QDialog::done(r);
}

void TRasterdialog::FormShow()
{
    m_fuellen = true;
    Button1->setFocus();
    Label1->setText(einheitenname);
    Label2->setText(einheitenname);
    Edit3->setText(allgemeinezahltext(rasterwinkel));
    CheckBox2->setChecked(rasterwinkel != 0);
    feldschalten(Edit3, rasterwinkel != 0);
    if (rastermassstabsabhaengig == 1) {
        Edit1->setText(allgemeinezahltext(rasterabstand));
        edit2->setText(allgemeinezahltext(yrasterabstand));
        CheckBox1->setChecked(false);
        Label1->setText(QStringLiteral("mm"));
        Label2->setText(QStringLiteral("mm"));
    } else {
        Edit1->setText(allgemeinezahltext(rasterabstand * einheitenfaktor * massstab));
        edit2->setText(allgemeinezahltext(yrasterabstand * einheitenfaktor * massstab));
        CheckBox1->setChecked(true);
    }
    const bool quadratisch = rasterabstand == yrasterabstand;
    CheckBox7->setChecked(quadratisch);
    feldschalten(edit2, !quadratisch);
    CheckBox3->setChecked(winkelraster != 0);
    Edit4->setText(allgemeinezahltext(schrittweite));
    CheckBox4->setChecked(immerbenutzen != 0);
    CheckBox5->setChecked(laengenraster != 0);
    winkelrastergrau();
    m_fuellen = false;
}

void TRasterdialog::winkelrastergrau()
{
    const bool an = CheckBox3->isChecked();
    feldschalten(Edit4, an);
    CheckBox4->setEnabled(an);
    CheckBox5->setEnabled(an);
}

void TRasterdialog::CheckBox2Click()
{
    const bool an = CheckBox2->isChecked();
    feldschalten(Edit3, an);
    if (!an)
        Edit3->setText(QStringLiteral("0"));
}

// Each spacing field is converted from its own value; the y field only while the grid is not
// square, since a square grid copies the x field anyway.
void TRasterdialog::CheckBox1Click()
{
    if (m_fuellen)
        return;
    const bool abhaengig = CheckBox1->isChecked();
    const QString einheit = abhaengig ? einheitenname : QStringLiteral("mm");
    Label1->setText(einheit);
    Label2->setText(einheit);
    const double f = einheitenfaktor * massstab;
    auto umrechnen = [&](QLineEdit *e) {
        const double v = wert(e);
        e->setText(allgemeinezahltext(vierstellen(abhaengig ? v * f : v / f)));
    };
    umrechnen(Edit1);
    if (!CheckBox7->isChecked())
        umrechnen(edit2);
}

void TRasterdialog::CheckBox7Click()
{
    if (m_fuellen)
        return;
    const bool quadratisch = CheckBox7->isChecked();
    feldschalten(edit2, !quadratisch);
    if (quadratisch)
        edit2->setText(Edit1->text());
}

void TRasterdialog::edit2Change()
{
    if (m_fuellen || !CheckBox7->isChecked())
        return;
    edit2->setText(Edit1->text());
}

void TRasterdialog::Button1Click()
{
    rasterwinkel = wert(Edit3);
    const bool abhaengig = CheckBox1->isChecked();
    const double f = einheitenfaktor * massstab;
    auto abstand = [&](QLineEdit *e) { return abhaengig ? wert(e) / f : wert(e); };
    rastermassstabsabhaengig = abhaengig ? 0 : 1;
    rasterabstand = abstand(Edit1);
    yrasterabstand = CheckBox7->isChecked() ? rasterabstand : abstand(edit2);
    if (rastersichtbar)
        neuzeichnen();
    accept();
    winkelraster = CheckBox3->isChecked() ? 1 : 0;
    schrittweite = wert(Edit4);
    immerbenutzen = CheckBox4->isChecked() ? 1 : 0;
    laengenraster = CheckBox5->isChecked() ? 1 : 0;
    orthogonal = 0;
    if (Fenster)
        if (auto *b = zd::kind<QToolButton>(Fenster, QStringLiteral("ToolButton185")))
            knopfgedrueckt(b, winkelraster != 0);
}

// ---------------------------------------------------------------- screen display

TDarstellung::TDarstellung(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("darstellung"));
    setWindowTitle(QStringLiteral("Bildschirmdarstellung"));
    const QStringList farbnamen = {QStringLiteral("Rot"), QString::fromUtf8("Grün"), QStringLiteral("Blau"), QStringLiteral("Schwarz")};
    const char *titel[4] = {"Fadenkreuz", "Referenzpunkt", "Objekte beim Zeichnen", "Markierte Objekte"};
    auto *haupt = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        auto *g = new QGroupBox(QString::fromUtf8(titel[i]), this);
        QStringList e = farbnamen;
        if (i == 3)
            e[3] = QString::fromUtf8("Nicht einfärben");
        farben[i] = radiogruppe(g, e);
        haupt->addWidget(g, i / 2, i % 2);
    }
    auto *mp = new QGroupBox(QStringLiteral("Mittelpunktmarkierung"), this);
    mittelpunkte = radiogruppe(mp, {QStringLiteral("Ohne"), QStringLiteral("Punkt"), QStringLiteral("Plus"), QStringLiteral("Kreuz")});
    auto *rand = new QGroupBox(QString::fromUtf8("Bei ausgeblendeten Füllungen"), this);
    raender = radiogruppe(rand, {QString::fromUtf8("Objektränder anzeigen"), QString::fromUtf8("Objektränder nicht anzeigen")});
    auto *werkzeug = new QGroupBox(QStringLiteral("Werkzeugfunktionen"), this);
    auto *wl = new QHBoxLayout(werkzeug);
    RadioButton1 = new QRadioButton(QStringLiteral("&blinkend"), werkzeug);
    RadioButton2 = new QRadioButton(QStringLiteral("&farbig"), werkzeug);
    Shape1 = new QFrame(werkzeug);
    Shape1->setFixedSize(40, 20);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    Shape1->installEventFilter(this);
    wl->addWidget(RadioButton1);
    wl->addWidget(RadioButton2);
    wl->addWidget(Shape1);
    CheckBox1 = new QCheckBox(QStringLiteral("Optimierter Bildaufbau"), this);
    haupt->addWidget(mp, 2, 0);
    haupt->addWidget(rand, 2, 1);
    haupt->addWidget(werkzeug, 3, 0, 1, 2);
    haupt->addWidget(CheckBox1, 4, 0, 1, 2);
    QPushButton *hilfeknopf = nullptr;
    haupt->addLayout(knoepfe(this, Button1, Button2, hilfeknopf, 505), 5, 0, 1, 2);
    Button4 = hilfeknopf;
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { Shape1->setEnabled(false); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { Shape1->setEnabled(true); });
    connect(Button1, &QPushButton::clicked, this, &TDarstellung::Button1Click);
}

void TDarstellung::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

bool TDarstellung::eventFilter(QObject *o, QEvent *e)
{
    if (o == Shape1 && e->type() == QEvent::MouseButtonPress && Shape1->isEnabled()) {
        Shape1MouseDown();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TDarstellung::farbezeigen()
{
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, zd::alsQColor(zd::Farbe(m_farbe)));
    Shape1->setPalette(p);
}

void TDarstellung::FormShow()
{
    radiowaehlen(farben[0], fadenkreuzfarbe);
    radiowaehlen(farben[1], referenzpunktfarbe);
    radiowaehlen(farben[2], zeichenfarbmodus);
    radiowaehlen(farben[3], markierungsfarbmodus);
    CheckBox1->setChecked(darstellungoptimiert != 0);
    radiowaehlen(mittelpunkte, kreismittelpunkte);
    radiowaehlen(raender, randsichtbar != 0 ? 0 : 1);
    (blinkmodus == 1 ? RadioButton1 : RadioButton2)->setChecked(true);
    m_farbe = blinkfarbe;
    farbezeigen();
    Shape1->setEnabled(blinkmodus != 1);
}

void TDarstellung::Shape1MouseDown()
{
    if (const std::optional<zd::Farbe> f = zd::dialoge().farbe(zd::Farbe(m_farbe))) {
        m_farbe = std::int32_t(*f);
        farbezeigen();
    }
}

void TDarstellung::Button1Click()
{
    auto wahl = [](QButtonGroup *g) { return std::uint8_t(std::max(0, g->checkedId())); };
    fadenkreuzfarbe = wahl(farben[0]);
    referenzpunktfarbe = wahl(farben[1]);
    zeichenfarbmodus = wahl(farben[2]);
    markierungsfarbmodus = wahl(farben[3]);
    darstellungoptimiert = CheckBox1->isChecked() ? 1 : 0;
    darstellungspeichern();
    blinkfarbe = m_farbe;
    kreismittelpunkte = wahl(mittelpunkte);
    blinkmodus = RadioButton1->isChecked() ? 1 : 0;
    randsichtbar = raender->checkedId() == 0 ? 1 : 0;
    accept();
    neuzeichnen();
}

// ---------------------------------------------------------------- wiring

void zeichenhilfendialogeanbinden(TFenster *f)
{
    formfabriksetzen(QStringLiteral("fangendialog"), [f] { return new TFangendialog(f); });
    formfabriksetzen(QStringLiteral("rasterdialog"), [f] { return new TRasterdialog(f); });
    formfabriksetzen(QStringLiteral("darstellung"), [f] { return new TDarstellung(f); });
    if (QMenu *optionen = f->hauptmenue(QStringLiteral("Optionen1"))) {
        auto *a = new QAction(QStringLiteral("B&ildschirmdarstellung..."), optionen);
        a->setObjectName(QStringLiteral("Bildschirmdarstellung1"));
        optionen->addAction(a);
        QObject::connect(a, &QAction::triggered, f, [f] {
            if (f->hilfeimmenue(505))
                return;
            if (formerzeugen(QStringLiteral("darstellung")))
                if (auto *d = erzeugteform<TDarstellung>())
                    zd::formzeigen(*d);
        });
    }
}
