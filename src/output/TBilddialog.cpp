#include "output/TBilddialog.h"

#include "core/globals.h"
#include "core/rounding.h"
#include "files/TSpeicherung.h"
#include "files/einstellungsgruppen.h"
#include "output/bildexport.h"
#include "output/druckzustand.h"
#include "render/rendercontext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kHilfethema = 502;

struct Voreinstellung {
    int code;
    const char *titel;
    int breite, hoehe;
};
// "320*200" has always made 320 × 240 pictures.
constexpr Voreinstellung kGroessen[] = {
    {1, "wie Ansicht", 0, 0},      {10, "320*200", 320, 240},     {2, "640*480", 640, 480},
    {3, "800*600", 800, 600},      {4, "1024*768", 1024, 768},    {5, "1152*864", 1152, 864},
    {6, "1280*960", 1280, 960},    {8, "1280*1024", 1280, 1024},  {9, "1400*1050", 1400, 1050},
    {7, "1600*1200", 1600, 1200},  {14, "beliebiges Format", -1, -1},
};
constexpr int kDpi[8] = {75, 100, 150, 200, 300, 400, 500, 600};

// The size fields' texts outlive the dialog.
QString &gemerktebreite()
{
    static QString t;
    return t;
}
QString &gemerktehoehe()
{
    static QString t;
    return t;
}

int feldwert(QLineEdit *e)
{
    return std::clamp(zd::roundToInt(e->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble()), 100, 4800);
}

} // namespace

TBilddialog::TBilddialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bilddialog"));
    setWindowTitle(QString::fromUtf8("Als Bild oder fürs Web speichern"));
    auto *g = new QGridLayout(this);

    GroessenGruppe = new QGroupBox(QString::fromUtf8("Größe"), this);
    Groessen = new QButtonGroup(this);
    auto *gl = new QGridLayout(GroessenGruppe);
    int i = 0;
    for (const Voreinstellung &v : kGroessen) {
        auto *b = new QRadioButton(QString::fromLatin1(v.titel), GroessenGruppe);
        b->setObjectName(QStringLiteral("Groesse%1").arg(v.code));
        Groessen->addButton(b, v.code);
        gl->addWidget(b, i / 2, i % 2);
        ++i;
    }
    edit2 = new QLineEdit(GroessenGruppe);
    edit2->setObjectName(QStringLiteral("edit2"));
    edit3 = new QLineEdit(GroessenGruppe);
    edit3->setObjectName(QStringLiteral("edit3"));
    for (QLineEdit *e : {edit2, edit3}) {
        e->setValidator(new QIntValidator(100, 4800, e));
        e->setMaxLength(4);
    }
    gl->addWidget(edit2, i / 2 + 1, 0);
    gl->addWidget(edit3, i / 2 + 1, 1);
    g->addWidget(GroessenGruppe, 0, 0, 3, 1);

    auto *fg = new QGroupBox(QStringLiteral("Dateiformat"), this);
    auto *fl = new QVBoxLayout(fg);
    ComboBox1 = new QComboBox(fg);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JPG"), QStringLiteral("PNG")});
    fl->addWidget(ComboBox1);
    g->addWidget(fg, 0, 1);
    auto *cg = new QGroupBox(QStringLiteral("Farben"), this);
    auto *cl = new QVBoxLayout(cg);
    ComboBox2 = new QComboBox(cg);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    cl->addWidget(ComboBox2);
    CheckBox2 = new QCheckBox(QStringLiteral("transparent"), cg);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->hide();
    cl->addWidget(CheckBox2);
    g->addWidget(cg, 1, 1);
    QualitaetGruppe = new QGroupBox(QString::fromUtf8("Qualität"), this);
    auto *ql = new QVBoxLayout(QualitaetGruppe);
    ComboBox3 = new QComboBox(QualitaetGruppe);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ql->addWidget(ComboBox3);
    g->addWidget(QualitaetGruppe, 2, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("Blatt speichern"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    g->addWidget(CheckBox1, 3, 0);
    RadioGroup1 = new QGroupBox(QString::fromUtf8("Auflösung"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto *rl = new QGridLayout(RadioGroup1);
    for (int d = 0; d < 8; ++d) {
        auto *b = new QRadioButton(QStringLiteral("%1 DPI").arg(kDpi[d]), RadioGroup1);
        RadioGroup1Items->addButton(b, d);
        rl->addWidget(b, d / 4, d % 4);
    }
    Label9 = new QLabel(QStringLiteral("Breite: "), RadioGroup1);
    Label10 = new QLabel(QString::fromUtf8("Höhe:"), RadioGroup1);
    Label11 = new QLabel(RadioGroup1);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label12 = new QLabel(RadioGroup1);
    Label12->setObjectName(QStringLiteral("Label12"));
    rl->addWidget(Label9, 2, 0);
    rl->addWidget(Label11, 2, 1);
    rl->addWidget(Label10, 2, 2);
    rl->addWidget(Label12, 2, 3);
    RadioGroup1->hide();
    g->addWidget(RadioGroup1, 4, 0, 1, 2);

    auto vorschaufeld = [&](QLabel *&bild, QLabel *&groesse, const char *name, const char *titel, int spalte) {
        auto *box = new QGroupBox(QString::fromLatin1(titel), this);
        auto *l = new QVBoxLayout(box);
        auto *s = new QScrollArea(box);
        bild = new QLabel(s);
        bild->setObjectName(QString::fromLatin1(name));
        s->setWidget(bild);
        s->setMinimumSize(240, 180);
        l->addWidget(s);
        groesse = new QLabel(box);
        l->addWidget(groesse);
        g->addWidget(box, 0, spalte, 5, 1);
    };
    vorschaufeld(Pmultiimage1, Label7, "Pmultiimage1", "Original", 2);
    vorschaufeld(Pmultiimage2, Label8, "Pmultiimage2", "Gespeichert", 3);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8->setObjectName(QStringLiteral("Label8"));

    auto *k = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("als &Standard"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        k->addWidget(b);
    g->addLayout(k, 5, 0, 1, 4);

    // FormCreate: first item everywhere, the kept field texts (else "400"), BMP's colours.
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    edit2->setText(gemerktebreite().isEmpty() ? QStringLiteral("400") : gemerktebreite());
    edit3->setText(gemerktehoehe().isEmpty() ? QStringLiteral("400") : gemerktehoehe());

    connect(Groessen, &QButtonGroup::idClicked, this, [this](int c) { GroesseClick(c); });
    connect(edit2, &QLineEdit::editingFinished, this, [this] { edit2Exit(); });
    connect(edit3, &QLineEdit::editingFinished, this, [this] { edit2Exit(); });
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ComboBox1Change(); });
    connect(ComboBox2, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ComboBox2Change(); });
    connect(ComboBox3, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ComboBox2Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TBilddialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TBilddialog::FormShow()
{
    m_breitebeimzeigen = bitmapbreite;
    m_hoehebeimzeigen = bitmaphoehe;
    tbildexportopt o;
    bildexportoptionenladen(o);
    edit2->setText(QString::number(o.breite));
    edit3->setText(QString::number(o.hoehe));
    bitmapbreite = o.breite;
    bitmaphoehe = o.hoehe;
    QAbstractButton *b = Groessen->button(o.aufloesung);
    if (!b)
        b = Groessen->button(4);
    b->setChecked(true);
    const int code = Groessen->checkedId();
    for (const Voreinstellung &v : kGroessen)
        if (v.code == code && v.breite >= 0) {
            bitmapbreite = v.breite;
            bitmaphoehe = v.hoehe;
        }
    const bool frei = code == 14;
    for (QLineEdit *e : {edit2, edit3}) {
        e->setEnabled(frei);
        e->setStyleSheet(frei ? QString() : QStringLiteral("background: lightgrey"));
    }
    ComboBox1->setCurrentIndex(std::clamp<int>(o.format, 0, 3));
    ComboBox1Change();
    ComboBox2->setCurrentIndex(std::clamp<int>(o.farben, 0, ComboBox2->count() - 1));
    if (ComboBox3->count() > 0)
        ComboBox3->setCurrentIndex(std::clamp<int>(o.qualitaet, 0, ComboBox3->count() - 1));
    CheckBox1->setChecked(o.alsblatt);
    if (QAbstractButton *d = RadioGroup1Items->button(std::clamp<int>(o.dpi, 0, 7)))
        d->setChecked(true);
    CheckBox1Click();
    vorschau2();
}

void TBilddialog::GroesseClick(int code)
{
    const bool frei = code == 14;
    for (QLineEdit *e : {edit2, edit3}) {
        e->setEnabled(frei);
        e->setStyleSheet(frei ? QString() : QStringLiteral("background: lightgrey"));
    }
    if (frei) {
        edit2Exit();
        return;
    }
    for (const Voreinstellung &v : kGroessen)
        if (v.code == code) {
            bitmapbreite = v.breite;
            bitmaphoehe = v.hoehe;
        }
    vorschau();
}

void TBilddialog::edit2Exit()
{
    bitmapbreite = feldwert(edit2);
    bitmaphoehe = feldwert(edit3);
    vorschau();
}

void TBilddialog::ComboBox1Change()
{
    ComboBox2->clear();
    ComboBox3->clear();
    const int f = ComboBox1->currentIndex();
    switch (f) {
    case 0:
        ComboBox2->addItems({QStringLiteral("Truecolor"), QStringLiteral("256 Farben"), QStringLiteral("16 Farben"),
                             QStringLiteral("Monochrom")});
        break;
    case 1:
        ComboBox2->addItem(QStringLiteral("256 Farben"));
        break;
    case 2:
        ComboBox2->addItems({QStringLiteral("Truecolor"), QStringLiteral("Graustufen")});
        ComboBox3->addItems({QStringLiteral("Minimum"), QStringLiteral("Niedrig"), QStringLiteral("Mittel"),
                             QStringLiteral("Hoch"), QStringLiteral("Maximum")});
        break;
    default:
        ComboBox2->addItem(QStringLiteral("Truecolor"));
        ComboBox3->addItems({QStringLiteral("Niedrig"), QStringLiteral("Mittel"), QStringLiteral("Hoch")});
        break;
    }
    ComboBox2->setEnabled(f != 1);
    ComboBox3->setEnabled(f == 2 || f == 3);
    QualitaetGruppe->setTitle(f == 2 || f == 3 ? QStringLiteral("Kompression") : QString::fromUtf8("Qualität"));
    CheckBox2->setVisible(f == 3);
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
    vorschau2();
}

void TBilddialog::ComboBox2Change()
{
    vorschau2();
}

void TBilddialog::CheckBox1Click()
{
    const bool blatt = CheckBox1->isChecked();
    GroessenGruppe->setVisible(!blatt);
    RadioGroup1->setVisible(blatt);
    if (blatt) {
        RadioGroup1Click();
        return;
    }
    const int code = Groessen->checkedId();
    for (const Voreinstellung &v : kGroessen)
        if (v.code == code && v.breite >= 0) {
            bitmapbreite = v.breite;
            bitmaphoehe = v.hoehe;
        }
    if (code == 14) {
        bitmapbreite = feldwert(edit2);
        bitmaphoehe = feldwert(edit3);
    }
    vorschau();
}

void TBilddialog::CheckBox2Click()
{
    vorschau2();
}

void TBilddialog::RadioGroup1Click()
{
    const int dpi = kDpi[std::clamp(RadioGroup1Items->checkedId(), 0, 7)];
    bitmapbreite = zd::roundToInt(blattbreite / 25.4 * dpi);
    bitmaphoehe = zd::roundToInt(blatthoehe / 25.4 * dpi);
    Label11->setText(QString::number(bitmapbreite));
    Label12->setText(QString::number(bitmaphoehe));
    const QString farbe = bildgroessenfarbe(bitmapbreite, bitmaphoehe).name();
    Label11->setStyleSheet(QStringLiteral("color: ") + farbe);
    Label12->setStyleSheet(QStringLiteral("color: ") + farbe);
    vorschau();
}

void TBilddialog::vorschau()
{
    beschaeftigt = 1;
    renderkontext().pause(0);
    try {
        m_original = exportbilderzeugen(CheckBox1->isChecked());
    } catch (...) {
        m_original = QImage();
    }
    pmultiimage1freigeben();
    renderkontext().pause(0);
    Pmultiimage1->setPixmap(QPixmap::fromImage(m_original));
    Pmultiimage1->resize(m_original.size());
    Pmultiimage2->resize(m_original.size());
    vorschau2();
}

void TBilddialog::vorschau2()
{
    beschaeftigt = 1;
    // Encoded in memory: the preview needs no temporary file.
    const QByteArray daten =
        bildkodieren(m_original, Bildformat(std::clamp(ComboBox1->currentIndex(), 0, 3)), ComboBox2->currentIndex(),
                     std::max(0, ComboBox3->currentIndex()), CheckBox2->isChecked());
    QImage gespeichert;
    gespeichert.loadFromData(daten);
    if (!gespeichert.isNull() && CheckBox2->isVisible() && CheckBox2->isChecked()) {
        // Transparent white shows as the dialog's background.
        QImage mitgrund(gespeichert.size(), QImage::Format_RGB32);
        mitgrund.fill(palette().color(QPalette::Window));
        QPainter(&mitgrund).drawImage(0, 0, gespeichert);
        gespeichert = mitgrund;
    }
    Pmultiimage2->setPixmap(QPixmap::fromImage(gespeichert));
    Label7->setText(QString::number(zd::roundToInt(double(m_original.width()) * m_original.height() * 3 / 1024))
                    + QStringLiteral(" KByte"));
    Label8->setText(QString::number(zd::roundToInt(daten.size() / 1024.0)) + QStringLiteral(" KByte"));
    beschaeftigt = 0;
}

void TBilddialog::standardspeichern()
{
    tbildexportopt o;
    o.breite = feldwert(edit2);
    o.hoehe = feldwert(edit3);
    o.aufloesung = std::uint8_t(std::max(1, Groessen->checkedId()));
    o.format = std::uint8_t(std::max(0, ComboBox1->currentIndex()));
    o.farben = std::uint8_t(std::max(0, ComboBox2->currentIndex()));
    o.qualitaet = std::uint8_t(std::max(0, ComboBox3->currentIndex()));
    o.alsblatt = CheckBox1->isChecked();
    o.dpi = std::uint8_t(std::max(0, RadioGroup1Items->checkedId()));
    bildexportoptionenspeichern(o);
}

void TBilddialog::Button1Click()
{
    standardspeichern();
    if (!CheckBox1->isChecked() && Groessen->checkedId() == 14) {
        bitmapbreite = feldwert(edit2);
        bitmaphoehe = feldwert(edit3);
    }
    gemerktebreite() = edit2->text();
    gemerktehoehe() = edit3->text();
    bildformat = std::uint8_t(std::max(0, ComboBox1->currentIndex()));
    Bildexportwahl w;
    w.alsblatt = CheckBox1->isChecked();
    w.farben = std::max(0, ComboBox2->currentIndex());
    w.qualitaet = std::max(0, ComboBox3->currentIndex());
    w.transparent = CheckBox2->isVisible() && CheckBox2->isChecked();
    if (w.alsblatt)
        w.dpi = kDpi[std::clamp(RadioGroup1Items->checkedId(), 0, 7)];
    bildexportieren(w);
    accept();
}

void TBilddialog::Button2Click()
{
    bitmapbreite = m_breitebeimzeigen;
    bitmaphoehe = m_hoehebeimzeigen;
    reject();
}

void TBilddialog::Button3Click()
{
    standardspeichern();
}

void TBilddialog::Button4Click()
{
    hilfethemaoeffnen(kHilfethema);
}
