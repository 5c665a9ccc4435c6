#include "styles/TBitmapinformation.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "edit/auswahlaufheben.h"
#include "edit/ebenenverschieben.h"
#include "platform/dialoge.h"
#include "platform/leinwand.h"
#include "render/bildrender.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "styles/infoformdienste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kThemaBild = 503;
constexpr int kThemaPixelflaeche = 549;

const char *const kFeldnamen[] = {"x1", "y1", "x2", "y2", "x3", "y3", "breite", "hoehe", "winkel1", "winkel2"};

// The edge angle shown for the display points (y up): counter-clockwise, 360 shown as 0.
double kantenwinkel(double x1, double y1, double x2, double y2)
{
    float w = 0;
    winkelansicht(x1, y1, x2, y2, w);
    const double a = 360.0 - double(w);
    return a == 360.0 ? 0.0 : a;
}

double senkrecht(double w)
{
    const double a = w - 90;
    return a < 0 ? a + 360 : a;
}

} // namespace

TBitmapinformation::TBitmapinformation(QWidget *parent)
    : TInformationsdialog(parent)
{
    setObjectName(QStringLiteral("Bitmapinformation"));
    setWindowTitle(QStringLiteral("Bitmapinformation"));
    auto *haupt = new QHBoxLayout(this);

    auto *links = new QVBoxLayout;
    auto *rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("ScrollBox1"));
    rollen->setBackgroundRole(QPalette::Base);
    rollen->setStyleSheet(QStringLiteral("background: white"));
    m_bild = new QLabel(rollen);
    m_bild->setObjectName(QStringLiteral("Image1"));
    rollen->setWidget(m_bild);
    rollen->setMinimumSize(220, 180);
    links->addWidget(rollen, 1);
    m_aufloesung = new QLabel(this);
    m_aufloesung->setObjectName(QStringLiteral("Label13"));
    links->addWidget(m_aufloesung);
    m_flaeche = new QLabel(this);
    m_flaeche->setObjectName(QStringLiteral("Label14"));
    m_flaeche->hide();
    links->addWidget(m_flaeche);
    haupt->addLayout(links, 1);

    auto *rechts = new QVBoxLayout;
    auto *gitter = new QGridLayout;
    const char *texte[] = {"X1:", "Y1:", "X2:", "Y2:", "X3:", "Y3:", "Breite:", "Höhe:", "W1:", "W2:"};
    for (int i = 0; i < Felder; ++i) {
        TFSpinEdit *f = zahlfeld(this, kFeldnamen[i], 3);
        m_feld[i] = f;
        gitter->addWidget(new QLabel(QString::fromUtf8(texte[i]), this), i, 0);
        gitter->addWidget(f, i, 1);
        auto *e = new QLabel(this);
        if (i < 8)
            m_einheit[i] = e;
        else
            e->setText(QStringLiteral("Grad"));
        gitter->addWidget(e, i, 2);
    }
    for (TFSpinEdit *f : {m_feld[Winkel1], m_feld[Winkel2]}) {
        f->setMinValue(-360);
        f->setMaxValue(360);
    }
    rechts->addLayout(gitter);
    m_proportionen = new QCheckBox(QStringLiteral("Originalproportionen erhalten"), this);
    m_proportionen->setObjectName(QStringLiteral("CheckBox1"));
    rechts->addWidget(m_proportionen);
    m_transparent = new QCheckBox(QStringLiteral("Hintergrundfarbe transparent darstellen"), this);
    m_transparent->setObjectName(QStringLiteral("CheckBox2"));
    rechts->addWidget(m_transparent);
    // of the common properties a picture has only its sub-layer
    Eigenschaften->hide();
    EbenenBox->setParent(this);
    SpeedButton2->setParent(this);
    auto *ebene = new QHBoxLayout;
    ebene->addWidget(EbenenBox, 1);
    ebene->addWidget(SpeedButton2);
    rechts->addLayout(ebene);
    rechts->addLayout(knopfzeile(false));
    haupt->addLayout(rechts);

    // Cancel also gives up the picture's selection
    connect(BitBtn2, &QPushButton::clicked, this, [] { auswahlaufheben(); });
    connect(m_proportionen, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(m_transparent, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });

    // each update acts only on the user's own edit of the focused field, so that the fields
    // written by another update do not start theirs
    for (int i = X1; i <= Y3; ++i)
        connect(m_feld[i], &QLineEdit::textChanged, this, [this, i] {
            if (m_feld[i]->hasFocus())
                x1Change();
        });
    connect(m_feld[Winkel1], &QLineEdit::textChanged, this, [this] {
        if (m_feld[Winkel1]->hasFocus())
            winkel1Change();
    });
    connect(m_feld[Breite], &QLineEdit::textChanged, this, [this] {
        if (m_feld[Breite]->hasFocus())
            breiteChange();
    });
    connect(m_feld[Hoehe], &QLineEdit::textChanged, this, [this] {
        if (m_feld[Hoehe]->hasFocus())
            hoeheChange();
    });
    beimverlassen(m_feld[Breite], [this] {
        const double b = 2.0 * flaechenbreite * einheitenfaktor * massstab;
        spineingabepruefen(m_feld[Breite], -b, b);
        breitegekoppelt();
    });
    beimverlassen(m_feld[Hoehe], [this] {
        const double b = 2.0 * flaechenhoehe * einheitenfaktor * massstab;
        spineingabepruefen(m_feld[Hoehe], -b, b);
        hoehegekoppelt();
    });
    m_feld[Breite]->OnUpDownClick = [this](QObject *) { breitegekoppelt(); };
    m_feld[Hoehe]->OnUpDownClick = [this](QObject *) { hoehegekoppelt(); };
    m_feld[Winkel1]->OnUpDownClick = [this](QObject *) { breitegekoppelt(); };
    m_feld[Winkel2]->OnUpDownClick = [this](QObject *) { hoehegekoppelt(); };
}

TFSpinEdit *TBitmapinformation::feld(const char *name) const
{
    for (int i = 0; i < Felder; ++i)
        if (qstrcmp(kFeldnamen[i], name) == 0)
            return m_feld[i];
    return nullptr;
}

double TBitmapinformation::wert(Feld f) const { return textalszahl(m_feld[f]->text()); }

void TBitmapinformation::schreiben(Feld f, double v) { m_feld[f]->setText(zd::festformat(v, 3)); }

void TBitmapinformation::punktsetzen(Feld x, Feld y, double laenge, double winkel)
{
    const double px = wert(X1), py = wert(Y1);
    schreiben(x, px + laenge * cosinusgrad(float(winkel)));
    schreiben(y, py + laenge * sinusgrad(float(winkel)));
}

void TBitmapinformation::vorbereiten()
{
    m_typ = objektposition >= 1 && objektposition <= objektanzahl ? getobjekttyp(objektposition) : 0;
    m_verhaeltnis = seitenverhaeltnis;
    hilfethema = m_typ == otPixelflaeche ? kThemaPixelflaeche : kThemaBild;
    double x[3] = {}, y[3] = {};
    std::uint8_t transparent = 0;
    m_picture = QImage();
    m_maske = QImage();
    if (m_typ == otMetafile) {
        setWindowTitle(QStringLiteral("Metafileinformation"));
        QByteArray daten;
        getmetafile(objektposition, daten, x[0], y[0], x[1], y[1], x[2], y[2]);
        const double b = std::hypot(x[1] - x[0], y[1] - y[0]), h = std::hypot(x[2] - x[0], y[2] - y[0]);
        const int w = 200, hh = b > 0 ? std::max(1, int(std::lround(200 * h / b))) : 200;
        Leinwand c(QSize(w, std::min(hh, 2000)));
        metafileabspielen(c, daten, QRect(0, 0, c.breite(), c.hoehe()));
        m_vorschaubild = c.bild().copy();
        m_aufloesung->clear();
    } else {
        setWindowTitle(m_typ == otPixelflaeche ? QString::fromUtf8("Flächenfüllungsinformation")
                                               : QStringLiteral("Bitmapinformation"));
        getbitmap(objektposition, m_picture, x[0], y[0], x[1], y[1], x[2], y[2], transparent);
        if (m_typ == otBitmap && hatbitmapmaske(objektposition))
            m_maske = bitmapmaskeladen(objektposition);
        m_aufloesung->setText(QStringLiteral("Auflösung: %1*%2 Pixel").arg(m_picture.width()).arg(m_picture.height()));
    }
    m_transparent->setVisible(m_typ == otBitmap);
    m_transparent->setText(m_maske.isNull() ? QStringLiteral("Hintergrundfarbe transparent darstellen")
                                            : QStringLiteral("Alpha-Transparenz verwenden"));
    m_transparent->setChecked(transparent == 1);
    if (m_typ != otMetafile)
        CheckBox2Click();
    else
        m_bild->setPixmap(QPixmap::fromImage(m_vorschaubild));
    m_bild->adjustSize();

    double X[3] = {}, Y[3] = {};
    for (int i = 0; i < 3; ++i) {
        weltzuanzeige(x[i], y[i], X[i], Y[i]);
        schreiben(Feld(X1 + 2 * i), X[i]);
        schreiben(Feld(Y1 + 2 * i), Y[i]);
    }
    schreiben(Breite, std::hypot(X[1] - X[0], Y[1] - Y[0]));
    schreiben(Hoehe, std::hypot(X[2] - X[0], Y[2] - Y[0]));
    const double w1 = zd::roundHalfEven(kantenwinkel(X[0], Y[0], X[1], Y[1]) * 1000) / 1000;
    const double w2 = zd::roundHalfEven(kantenwinkel(X[0], Y[0], X[2], Y[2]) * 1000) / 1000;
    schreiben(Winkel1, w1);
    schreiben(Winkel2, w2);
    for (QLabel *l : m_einheit)
        l->setText(einheitenname);
    const double d = std::fabs(zd::roundHalfEven(w1 - w2));
    m_proportionen->setChecked(d == 90 || d == 270);
    proportionen(m_proportionen->isChecked());
    if (m_typ == otPixelflaeche)
        flaecheschaetzen();
    else
        m_flaeche->hide();
}

void TBitmapinformation::FormShow()
{
    infoformdienste().toolboxcursor();
    bereichsetzen({m_feld[X1], m_feld[Breite]}, float(xfeldgrenze()));
    bereichsetzen({m_feld[Y1], m_feld[Hoehe]}, float(yfeldgrenze()));
    waehlen(EbenenBox, EbenenBox->findData(int(ebenenauswahl)));
    BitBtn1->setFocus();
}

void TBitmapinformation::proportionen(bool an)
{
    for (Feld f : {X2, Y2, X3, Y3, Winkel2}) {
        m_feld[f]->setEnabled(!an);
        QPalette p = m_feld[f]->palette();
        p.setColor(QPalette::Base, palette().color(an ? QPalette::Button : QPalette::Base));
        m_feld[f]->setPalette(p);
    }
}

void TBitmapinformation::x1Change()
{
    try {
        const double x1 = wert(X1), y1 = wert(Y1), x2 = wert(X2), y2 = wert(Y2), x3 = wert(X3), y3 = wert(Y3);
        schreiben(Breite, std::hypot(x2 - x1, y2 - y1));
        schreiben(Hoehe, std::hypot(x3 - x1, y3 - y1));
        schreiben(Winkel1, kantenwinkel(x1, y1, x2, y2));
        schreiben(Winkel2, kantenwinkel(x1, y1, x3, y3));
    } catch (const Konvertierungsfehler &e) {
        zd::fehlermeldung(QString::fromStdString(e.what()));
    }
}

void TBitmapinformation::zweiterwinkelfolgt()
{
    const double w2 = senkrecht(wert(Winkel1));
    schreiben(Winkel2, w2);
    punktsetzen(X3, Y3, wert(Hoehe), w2);
}

void TBitmapinformation::winkel1Change()
{
    if (m_feld[Winkel1]->text().isEmpty())
        return;
    try {
        punktsetzen(X2, Y2, wert(Breite), wert(Winkel1));
        if (m_proportionen->isChecked())
            zweiterwinkelfolgt();
    } catch (const Konvertierungsfehler &) {
    }
}

void TBitmapinformation::breiteChange()
{
    if (m_feld[Breite]->text().isEmpty())
        return;
    try {
        punktsetzen(X2, Y2, wert(Breite), wert(Winkel1));
        if (m_proportionen->isChecked())
            zweiterwinkelfolgt();
    } catch (const Konvertierungsfehler &) {
    }
}

void TBitmapinformation::hoeheChange()
{
    if (m_feld[Hoehe]->text().isEmpty())
        return;
    try {
        punktsetzen(X3, Y3, wert(Hoehe), wert(Winkel2));
        if (m_proportionen->isChecked())
            punktsetzen(X2, Y2, wert(Breite), wert(Winkel1));
    } catch (const Konvertierungsfehler &) {
    }
}

// The coupled side's corner follows too, or the picture would lose its proportion on OK.
void TBitmapinformation::breitegekoppelt()
{
    if (!m_proportionen->isChecked() || m_verhaeltnis == 0)
        return;
    try {
        schreiben(Hoehe, wert(Breite) / m_verhaeltnis);
        punktsetzen(X2, Y2, wert(Breite), wert(Winkel1));
        zweiterwinkelfolgt();
    } catch (const Konvertierungsfehler &) {
    }
}

void TBitmapinformation::hoehegekoppelt()
{
    if (!m_proportionen->isChecked())
        return;
    try {
        schreiben(Breite, wert(Hoehe) * m_verhaeltnis);
        punktsetzen(X2, Y2, wert(Breite), wert(Winkel1));
        zweiterwinkelfolgt();
    } catch (const Konvertierungsfehler &) {
    }
}

void TBitmapinformation::CheckBox1Click()
{
    const bool an = m_proportionen->isChecked();
    proportionen(an);
    if (!an || m_verhaeltnis == 0)
        return;
    try {
        punktsetzen(X2, Y2, wert(Breite), wert(Winkel1));
        schreiben(Hoehe, wert(Breite) / m_verhaeltnis);
        zweiterwinkelfolgt();
    } catch (const Konvertierungsfehler &) {
    }
}

void TBitmapinformation::CheckBox2Click()
{
    if (!m_maske.isNull() && m_transparent->isChecked()) {
        Leinwand c(m_picture.size());
        bitmapneuzeichnen = 1;
        alphablenden(c, 0, 0, m_picture, m_maske);
        bitmapneuzeichnen = 0;
        m_vorschaubild = c.bild().copy();
    } else {
        m_vorschaubild = m_picture;
    }
    m_bild->setPixmap(QPixmap::fromImage(m_vorschaubild));
    m_bild->adjustSize();
}

void TBitmapinformation::flaecheschaetzen()
{
    m_flaeche->hide();
    if (objektposition < 1 || objektposition > objektanzahl)
        return;
    const double ls = planteilmassstaebe[getplanteil(objektposition)];
    const double s = ls != 0 ? ls : massstab;
    QImage bild;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    std::uint8_t transparent = 0;
    getbitmap(objektposition, bild, x1, y1, x2, y2, x3, y3, transparent);
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0)
        return;
    bild = bild.convertToFormat(kBitmapformat);
    std::int64_t weiss = 0, gefuellt = 0;
    for (int r = 0; r < bild.height(); ++r) {
        const uchar *z = bild.constScanLine(r);
        for (int s = 0; s < bild.width(); ++s) {
            const uchar *p = z + 3 * s;
            if (p[0] == 255 && p[1] == 255 && p[2] == 255)
                ++weiss;
            else
                ++gefuellt;
        }
    }
    if (bild.pixel(0, bild.height() - 1) == qRgb(0, 0, 0))
        std::swap(weiss, gefuellt);
    double fx = 0, fy = 0;
    lotfusspunkt(x1, y1, x2, y2, x3, y3, fx, fy);
    const double a = std::hypot(x2 - x1, y2 - y1) * einheitenfaktor * s;
    const double b = std::hypot(x3 - fx, y3 - fy) * einheitenfaktor * s;
    const double schaetzung = zd::roundHalfEven(a * b * double(gefuellt) / double(gefuellt + weiss));
    m_flaeche->setText(QString::fromUtf8("Fläche (geschätzt): ca. ") + QString::number(schaetzung, 'f', 0) +
                       QLatin1Char(' ') + einheitenname + QStringLiteral("²"));
    m_flaeche->show();
}

void TBitmapinformation::BitBtn1Click()
{
    try {
        undosicherung();
        objektposition = ::objektposition;
        double x[3] = {}, y[3] = {};
        for (int i = 0; i < 3; ++i)
            anzeigezuwelt(m_feld[X1 + 2 * i]->text(), m_feld[Y1 + 2 * i]->text(), x[i], y[i]);
        if (m_typ == otMetafile) {
            setmetafileeckpunkte(objektposition, x[0], y[0], x[1], y[1], x[2], y[2]);
        } else {
            setbitmapeckpunkte(objektposition, x[0], y[0], x[1], y[1], x[2], y[2]);
            if (m_typ == otBitmap)
                settransparenterhintergrund(objektposition, m_transparent->isChecked() ? 1 : 0);
        }
        unterebeneanwenden();
        setmarkiert(objektposition, 0);
    } catch (const Konvertierungsfehler &e) {
        zd::fehlermeldung(QString::fromStdString(e.what()));
    }
    accept();
}

