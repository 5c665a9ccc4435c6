#include "annotation/TTextEigenschaften.h"

#include "annotation/textzeilen.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/zahlformat.h"
#include "core/raumindex.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

std::uint8_t textuebertragen = 0;

namespace {

// bold, italic, underline, strikeout, background, raised, lowered
constexpr std::uint8_t kBits[7] = {1, 2, 4, 8, 16, 32, 64};

QCheckBox *kasten(QWidget *eltern, const char *name, const char *text)
{
    auto *c = new QCheckBox(QString::fromUtf8(text), eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setTristate(true);
    c->setCheckState(Qt::PartiallyChecked);
    return c;
}

} // namespace

TTextEigenschaften::TTextEigenschaften(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextEigenschaften"));
    setWindowTitle(QStringLiteral("Texteigenschaften"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *g = new QGridLayout(this);
    Fontlist = new QComboBox(this);
    Fontlist->setObjectName(QStringLiteral("Fontlist"));
    Fontlist->setToolTip(QStringLiteral("Schriftart"));
    Fontlist->setEditable(true);
    Texthoehe = new QComboBox(this);
    Texthoehe->setObjectName(QStringLiteral("Texthoehe"));
    Texthoehe->setToolTip(QString::fromUtf8("Schriftgröße"));
    Texthoehe->setEditable(true);
    g->addWidget(new QLabel(QStringLiteral("Schriftart:"), this), 0, 0);
    g->addWidget(Fontlist, 0, 1, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Schriftgröße:"), this), 1, 0);
    g->addWidget(Texthoehe, 1, 1);
    CheckBox2 = kasten(this, "CheckBox2", "Fett");
    CheckBox3 = kasten(this, "CheckBox3", "Kursiv");
    CheckBox4 = kasten(this, "CheckBox4", "Unterstrichen");
    CheckBox1 = kasten(this, "CheckBox1", "Durchgestrichen");
    CheckBox7 = kasten(this, "CheckBox7", "Gefüllter Hintergrund");
    CheckBox5 = kasten(this, "CheckBox5", "Hochgestellt");
    CheckBox6 = kasten(this, "CheckBox6", "Tiefgestellt");
    QCheckBox *stile[7] = {CheckBox2, CheckBox3, CheckBox4, CheckBox1, CheckBox7, CheckBox5, CheckBox6};
    for (int i = 0; i < 7; ++i) {
        g->addWidget(stile[i], 2 + i / 4, i % 4);
        QCheckBox *b = stile[i];
        connect(b, &QCheckBox::clicked, this, [this, i, b] { stilgeklickt(i, b); });
    }
    auto *ausrichtung = new QHBoxLayout;
    ausrichtung->addWidget(new QLabel(QStringLiteral("Ausrichtung:"), this));
    auto knopf = [this, ausrichtung](const char *name, const char *text, std::uint8_t wert) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        b->setCheckable(true);
        connect(b, &QToolButton::clicked, this, [this, b, wert] {
            for (QToolButton *x : {linksbuendig, zentriert, rechtsbuendig})
                if (x != b)
                    x->setChecked(false);
            m_ausrichtungswahl = wert;
            m_ausrichtung = true;
        });
        ausrichtung->addWidget(b);
        return b;
    };
    linksbuendig = knopf("linksbuendig", "Links", 0);
    zentriert = knopf("zentriert", "Zentriert", 1);
    rechtsbuendig = knopf("rechtsbuendig", "Rechts", 2);
    g->addLayout(ausrichtung, 4, 0, 1, 4);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 300);
    SpinEdit1->setValue(100);
    SpinEdit1->setSuffix(QStringLiteral(" %"));
    g->addWidget(new QLabel(QStringLiteral("Zeilenabstand:"), this), 5, 0);
    g->addWidget(SpinEdit1, 5, 1);
    // shown only: no operation reads the angle
    FSpinEdit1 = new QLineEdit(QStringLiteral("0"), this);
    FSpinEdit1->setObjectName(QStringLiteral("FSpinEdit1"));
    FSpinEdit1->setReadOnly(true);
    g->addWidget(new QLabel(QStringLiteral("Drehwinkel:"), this), 6, 0);
    g->addWidget(FSpinEdit1, 6, 1);
    g->addWidget(new QLabel(QString::fromUtf8("°"), this), 6, 2);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    Button1 = new QPushButton(QString::fromUtf8("&Übertragen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *knoepfe = new QHBoxLayout;
    for (QPushButton *b : {OKButton, BitBtn2, BitBtn3, Button1})
        knoepfe->addWidget(b);
    g->addLayout(knoepfe, 7, 0, 1, 4);

    connect(Fontlist, &QComboBox::currentTextChanged, this, [this] { m_schrift = true; });
    connect(Texthoehe, &QComboBox::currentTextChanged, this, [this] { m_hoehe = true; });
    connect(Texthoehe->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { comboeingabepruefen(Texthoehe, 0.5, 25); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { m_abstand = true; });
    connect(Button1, &QPushButton::clicked, this, &TTextEigenschaften::Button1Click);
    connect(OKButton, &QPushButton::clicked, this, &TTextEigenschaften::OKButtonClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TTextEigenschaften::BitBtn2Click);
}

void TTextEigenschaften::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TTextEigenschaften::FormShow()
{
    {
        const QSignalBlocker a(Fontlist), b(Texthoehe), c(SpinEdit1);
        Fontlist->clear();
        Fontlist->addItems(QFontDatabase::families());
        Fontlist->setCurrentIndex(-1);
        Fontlist->setEditText(QString());
        Texthoehe->clear();
        const QChar t = zd::systemdezimaltrennzeichen();
        for (double w : {1.8, 2.5, 3.5, 5.0, 7.0, 10.0, 14.0, 20.0})
            Texthoehe->addItem(zd::allgemeinformat(w, t));
        Texthoehe->setCurrentIndex(-1);
        Texthoehe->setEditText(QString());
        SpinEdit1->setValue(100);
    }
    for (QToolButton *x : {linksbuendig, zentriert, rechtsbuendig})
        x->setChecked(false);
    m_schrift = m_hoehe = m_ausrichtung = m_abstand = false;
    for (int i = 0; i < 7; ++i)
        m_stilgeaendert[i] = m_stilwert[i] = false;
    textuebertragen = 0;
}

void TTextEigenschaften::stilgeklickt(int i, QCheckBox *b)
{
    // a click leaves the grey state for good
    if (b->checkState() == Qt::PartiallyChecked)
        b->setCheckState(Qt::Checked);
    m_stilgeaendert[i] = true;
    m_stilwert[i] = b->checkState() == Qt::Checked;
    if (m_stilwert[i] && (i == 5 || i == 6)) {
        QCheckBox *andere = i == 5 ? CheckBox6 : CheckBox5;
        andere->setCheckState(Qt::Unchecked);
        m_stilgeaendert[i == 5 ? 6 : 5] = true;
        m_stilwert[i == 5 ? 6 : 5] = false;
    }
}

void TTextEigenschaften::anwenden()
{
    const QString font = Fontlist->currentText();
    {
        // the check writes the text back; that is no change by the user
        const QSignalBlocker sperre(Texthoehe);
        comboeingabepruefen(Texthoehe, 0.5, 100);
    }
    double hoehe = 0;
    if (!zd::textzudouble(Texthoehe->currentText(), zd::systemdezimaltrennzeichen(), hoehe))
        zd::textzudouble(Texthoehe->currentText(), QLatin1Char('.'), hoehe);
    textausrichtung = m_ausrichtungswahl;
    const int abstand = SpinEdit1->value();
    if (textuebertragen != 1)
        undosicherung();
    bool gefunden = false;
    const std::int32_t anzahl = objektanzahl;
    for (std::int32_t p = 1; p <= anzahl; ++p) {
        if (getmarkiert(p) != 1 || getobjekttyp(p) != otText)
            continue;
        gefunden = true;
        raumindexobjekt(p);
        Tfliestextdaten &t = textpool[poolindizes[p]];
        if (m_schrift)
            t.fontname = font;
        if (m_hoehe)
            t.texthoehe = float(hoehe);
        if (m_ausrichtung)
            t.ausrichtung = textausrichtung;
        for (int k = 1; k <= t.zeilenanzahl; ++k) {
            QString &s = t.stile[k];
            for (qsizetype i = 0; i < s.size(); ++i) {
                const std::uint8_t alt = stilcode(s.at(i));
                std::uint8_t neu = alt;
                for (int b = 0; b < 7; ++b)
                    if (m_stilgeaendert[b])
                        neu = m_stilwert[b] ? std::uint8_t(neu | kBits[b]) : std::uint8_t(neu & ~kBits[b]);
                if (neu != alt)
                    s[i] = stilzeichen(neu);
            }
        }
        if (m_schrift || m_hoehe) {
            textfontname = t.fontname;
            textschrifthoehe = std::uint16_t(zd::roundToInt(t.texthoehe * 1.38 * 10));
            textwinkelzehntel = 0;
            int groesste = 0;
            for (int k = 1; k <= t.zeilenanzahl; ++k)
                groesste = std::max(groesste, zeilenbreitemessen(t.zeilen[k], t.stile[k]));
            t.gemessenebreite = float(groesste);
            t.breite = float(zd::roundToInt(groesste / 10.0));
        }
    }
    if (m_abstand && gefunden)
        auswahlzeilenabstandsetzen(abstand);
}

void TTextEigenschaften::Button1Click()
{
    anwenden();
    textuebertragen = 1;
    bereichberechnen();
    oberflaechendienste().neuzeichnen();
}

void TTextEigenschaften::OKButtonClick()
{
    anwenden();
    auswahlaufheben();
    rahmenloeschen();
    oberflaechendienste().neuzeichnen();
    accept();
}

void TTextEigenschaften::BitBtn2Click()
{
    if (textuebertragen == 1) {
        rueckgaengig();
        oberflaechendienste().neuzeichnen();
    }
    reject();
}

void TTextEigenschaften::closeEvent(QCloseEvent *e)
{
    mausbewegungsperre = 1;
    QDialog::closeEvent(e);
}
