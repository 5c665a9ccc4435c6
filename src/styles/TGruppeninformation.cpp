#include "styles/TGruppeninformation.h"

#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugzustand.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "edit/auswahlaufheben.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "styles/infoformdienste.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kHilfethema = 538;

// The summed area of the live polygons from the group begin at p to its first live end.
double lasteinzugsflaeche(std::int32_t p)
{
    double summe = 0;
    for (std::int32_t i = p + 1; i <= objektanzahl; ++i) {
        if (!objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt))
            continue;
        const std::uint8_t typ = getobjekttyp(i);
        if (typ == otGruppenende)
            break;
        if (typ == otPolygon)
            summe += polygonflaeche(i, polygonholen(i));
    }
    return summe;
}

} // namespace

TGruppeninformation::TGruppeninformation(QWidget *parent)
    : TInformationsdialog(parent)
{
    setObjectName(QStringLiteral("Gruppeninformation"));
    setWindowTitle(QStringLiteral("Gruppeninformation"));
    hilfethema = kHilfethema;
    // a group has no pen, line style, colour or sub-layer of its own
    Eigenschaften->hide();
    auto *haupt = new QVBoxLayout(this);

    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Name:"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Name"));
    kopf->addWidget(m_name, 1);
    kopf->addWidget(SpeedButton2);
    haupt->addLayout(kopf);

    auto *felder = new QGridLayout;
    const char *namen[4] = {"x1", "y1", "breite", "hoehe"};
    const char *texte[4] = {"X:", "Y:", "Breite:", "Höhe:"};
    TFSpinEdit **ziele[4] = {&m_x1, &m_y1, &m_breite, &m_hoehe};
    for (int i = 0; i < 4; ++i) {
        // coordinates keep the five decimals they are shown with, sizes three
        *ziele[i] = zahlfeld(this, namen[i], i < 2 ? 5 : 3);
        felder->addWidget(new QLabel(QString::fromUtf8(texte[i]), this), i, 0);
        felder->addWidget(*ziele[i], i, 1);
        m_einheit[i] = new QLabel(this);
        felder->addWidget(m_einheit[i], i, 2);
    }
    haupt->addLayout(felder);

    m_proportionen = new QCheckBox(QStringLiteral("Originalproportionen erhalten"), this);
    m_proportionen->setObjectName(QStringLiteral("CheckBox1"));
    m_proportionen->setChecked(true);
    haupt->addWidget(m_proportionen);
    m_flaeche = new QLabel(this);
    m_flaeche->setObjectName(QStringLiteral("Label5"));
    m_flaeche->hide();
    haupt->addWidget(m_flaeche);
    m_zusatz = new QPushButton(QStringLiteral("Zusatzinformationen anzeigen"), this);
    m_zusatz->setObjectName(QStringLiteral("Button1"));
    haupt->addWidget(m_zusatz);

    haupt->addLayout(knopfzeile(false));

    // Cancel also gives up the group's selection
    connect(BitBtn2, &QPushButton::clicked, this, [] { auswahlaufheben(); });
    connect(m_zusatz, &QPushButton::clicked, this, [this] { Button1Click(); });

    connect(m_name, &QLineEdit::textChanged, this, [this] {
        zusatzfreigeben();
        if (!m_fuelltsich)
            m_geaendert = true;
    });
    for (TFSpinEdit *f : {m_x1, m_y1})
        connect(f, &QLineEdit::textChanged, this, [this] {
            if (!m_fuelltsich)
                m_geaendert = true;
        });
    for (TFSpinEdit *f : {m_breite, m_hoehe})
        connect(f, &QLineEdit::textChanged, this, [this] {
            if (!m_fuelltsich)
                m_geaendert = m_groessegeaendert = true;
        });
    beimbetreten(m_breite, [this] { m_hoehezuletzt = false; });
    beimbetreten(m_hoehe, [this] { m_hoehezuletzt = true; });
    beimverlassen(m_breite, [this] {
        const double s = aktivermassstab();
        spineingabepruefen(m_breite, -10000 * einheitenfaktor * s, 10000 * einheitenfaktor * massstab);
        breitegekoppelt();
    });
    beimverlassen(m_hoehe, [this] {
        const double s = aktivermassstab();
        spineingabepruefen(m_hoehe, -10000 * einheitenfaktor * s, 10000 * einheitenfaktor * massstab);
        hoehegekoppelt();
    });
    m_breite->OnUpDownClick = [this](QObject *) { breitegekoppelt(); };
    m_hoehe->OnUpDownClick = [this](QObject *) { hoehegekoppelt(); };
    for (TFSpinEdit *f : {m_x1, m_y1})
        beimverlassen(f, [f] {
            spineingabepruefen(f, -10000 * einheitenfaktor * massstab, 10000 * einheitenfaktor * aktivermassstab());
        });
}

void TGruppeninformation::vorbereiten()
{
    m_fuelltsich = true;
    m_verhaeltnis = seitenverhaeltnis;
    m_lasteinzug = lasteinzugsinfo == 1;
    const QString gruppenname = objektposition >= 1 && objektposition <= objektanzahl ? getgruppenname(objektposition) : QString();
    m_name->setText(gruppenname);
    QString x, y;
    koordinatenzutext(std::min(punkt1x, punkt2x), std::min(punkt1y, punkt2y), x, y);
    m_x1->setText(x);
    m_y1->setText(y);
    m_breite->setText(laengezutext(std::fabs(punkt2x - punkt1x)));
    m_hoehe->setText(laengezutext(std::fabs(punkt2y - punkt1y)));
    for (QLabel *l : m_einheit)
        l->setText(einheitenname);
    if (m_lasteinzug) {
        setWindowTitle(QStringLiteral("Information zu Lasteinzugsfläche"));
        m_zusatz->hide();
        m_name->setReadOnly(true);
        m_flaeche->setText(QStringLiteral("Fläche: ") + QString::number(lasteinzugsflaeche(objektposition)) +
                           QLatin1Char(' ') + einheitenname + QStringLiteral("²"));
        m_flaeche->show();
    } else {
        setWindowTitle(QStringLiteral("Gruppeninformation"));
        m_zusatz->show();
        m_name->setReadOnly(false);
        m_flaeche->hide();
    }
    m_fuelltsich = false;
}

void TGruppeninformation::FormShow()
{
    m_geaendert = m_groessegeaendert = m_hoehezuletzt = false;
    if (!m_lasteinzug)
        m_zusatz->show();
    // texts do not scale apart in x and y
    if (gruppeninfoaktiv == 1) {
        m_proportionen->setChecked(true);
        m_proportionen->setEnabled(false);
    } else {
        m_proportionen->setEnabled(true);
    }
    const double s = aktivermassstab();
    const float bx = float(2.0 * flaechenbreite * einheitenfaktor * s);
    const float by = float(2.0 * flaechenhoehe * einheitenfaktor * s);
    bereichsetzen({m_x1, m_breite}, bx);
    bereichsetzen({m_y1, m_hoehe}, by);
    m_fuelltsich = true;
    m_namefest = m_lasteinzug;
    if (m_name->text() == QLatin1String("Mauerlinien")) {
        m_name->setText(QStringLiteral("Wand"));
        m_namefest = true;
    }
    m_name->setReadOnly(m_namefest);
    zusatzfreigeben();
    m_fuelltsich = false;
    BitBtn1->setFocus();
    m_geaendert = false;
}

void TGruppeninformation::zusatzfreigeben()
{
    const QString n = m_name->text();
    m_zusatz->setEnabled(!n.isEmpty() && !(m_namefest && !m_lasteinzug && n == QLatin1String("Wand")));
}

void TGruppeninformation::breitegekoppelt()
{
    if (!m_proportionen->isChecked() || m_verhaeltnis == 0)
        return;
    try {
        const double b = textalszahl(m_breite->text());
        m_hoehe->setText(zd::festformat(b / m_verhaeltnis, 3));
    } catch (const Konvertierungsfehler &) {
    }
}

void TGruppeninformation::hoehegekoppelt()
{
    if (!m_proportionen->isChecked())
        return;
    try {
        const double h = textalszahl(m_hoehe->text());
        m_breite->setText(zd::festformat(h * m_verhaeltnis, 3));
    } catch (const Konvertierungsfehler &) {
    }
}

void TGruppeninformation::BitBtn1Click()
{
    if (!m_geaendert) {
        accept();
        return;
    }
    try {
        undosicherung();
        objektposition = ::objektposition;
        const double s = aktivermassstab();
        const double f = einheitenfaktor;
        if (!m_namefest)
            setgruppenname(objektposition, m_name->text());
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        getgruppe(objektposition, x1, y1, x2, y2);
        const double W = std::fabs(x2 - x1), H = std::fabs(y2 - y1);
        const double w = textalszahl(m_breite->text()) / f / s;
        const double h = textalszahl(m_hoehe->text()) / f / s;
        if (m_groessegeaendert && w > 0 && h > 0 && W > 0 && H > 0) {
            if (!m_proportionen->isChecked())
                markierteskalieren(w / W, h / H);
            else if (m_hoehezuletzt)
                markierteskalieren(h / H, h / H);
            else
                markierteskalieren(w / W, w / W);
        }
        getgruppe(objektposition, x1, y1, x2, y2);
        const double grenze = 25000 * f * s;
        for (TFSpinEdit *feld : {m_x1, m_y1, m_breite, m_hoehe})
            spineingabepruefen(feld, -grenze, grenze);
        double zx = 0, zy = 0;
        anzeigezuwelt(m_x1->text(), m_y1->text(), zx, zy);
        markierteverschieben(zx - std::min(x1, x2), zy - std::min(y1, y2));
        auswahlstillaufheben();
    } catch (const Konvertierungsfehler &e) {
        zd::fehlermeldung(QString::fromStdString(e.what()));
    }
    accept();
}

void TGruppeninformation::Button1Click()
{
    infoformdienste().symbolinformationzeigen(m_name->text());
}
