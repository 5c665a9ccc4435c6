#include "styles/TBezierinformation.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/werkzeugcodes.h"
#include "core/zahlentext.h"
#include "edit/auswahlhaken.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "styles/schraffurdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kThemaBezier = 501;

} // namespace

TBezierinformation::TBezierinformation(QWidget *eltern) : TFlaecheninformation(eltern)
{
    setObjectName(QStringLiteral("Bezierinformation"));
    setWindowTitle(QStringLiteral("Bezierinformation"));
    hilfethema = kThemaBezier;

    auto *koordinaten = new QGroupBox(QStringLiteral(" Koordinaten "), this);
    auto *stuetz = new QGroupBox(QStringLiteral(" Stützpunkte"), this);
    const struct {
        QGroupBox *gruppe;
        const char *name, *text;
        TFSpinEdit **feld;
        int zeile, spalte;
    } felder[] = {{koordinaten, "xm", "X1 :", &xm, 0, 0}, {koordinaten, "ym", "Y1 :", &ym, 1, 0},
                  {koordinaten, "dw", "X2 :", &dw, 0, 3}, {koordinaten, "y2", "Y2 :", &y2, 1, 3},
                  {stuetz, "xr", "SX1 :", &xr, 0, 0},     {stuetz, "yr", "SY1 :", &yr, 1, 0},
                  {stuetz, "w1", "SX2 :", &w1, 0, 3},     {stuetz, "w2", "SY2 :", &w2, 1, 3}};
    auto *kg = new QGridLayout(koordinaten);
    auto *sg = new QGridLayout(stuetz);
    for (const auto &f : felder) {
        QGridLayout *g = f.gruppe == koordinaten ? kg : sg;
        TFSpinEdit *e = zahlfeld(f.gruppe, f.name);
        *f.feld = e;
        feldzeile(g, f.zeile, f.spalte, QString::fromLatin1(f.text), e, f.gruppe);
        beimverlassen(e, [this, e] { punktpruefen(e); });
    }

    auto *eg = new QGridLayout(Eigenschaften);
    int z = 0;
    panellegen(eg, z);
    eigenschaftszeilen(eg, z);

    auto *links = new QVBoxLayout;
    links->addWidget(koordinaten);
    links->addWidget(stuetz);
    links->addStretch();
    rahmenlegen(links);
}

void TBezierinformation::listenuebernehmen()
{
    TFlaecheninformation::listenuebernehmen();
    // the last two styles of the list do not apply to curves
    for (int i = 0; i < 2 && LinienStilBox->count() > 0; ++i)
        LinienStilBox->removeItem(LinienStilBox->count() - 1);
}

void TBezierinformation::punktpruefen(TFSpinEdit *f)
{
    const double g = koordinatengrenze();
    // a plain number within the bound stays as typed: the check writes single precision,
    // which would cut a coordinate to seven digits
    double v = 0;
    if (zahllesen(f->text(), v) && std::fabs(v) <= g)
        return;
    spineingabepruefen(f, -g, g);
}

void TBezierinformation::vorbereiten()
{
    double p[8] = {};
    getbezier(objektposition, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    // stored: first end, first control, second control, second end
    const std::pair<TFSpinEdit *, TFSpinEdit *> ziele[] = {{xm, ym}, {xr, yr}, {w1, w2}, {dw, y2}};
    for (int i = 0; i < 4; ++i) {
        QString tx, ty;
        koordinatenzutext(p[2 * i], p[2 * i + 1], tx, ty);
        ziele[i].first->setText(tx);
        ziele[i].second->setText(ty);
    }
    fuellungladen();
}

void TBezierinformation::fuellartgeaendert(int art)
{
    if (art == fuUngefuellt) {
        SpinEdit2->hide();
        schraffurdrehunglabel->hide();
        gradlabel->hide();
    }
}

void TBezierinformation::FormShow()
{
    RandInfo->setEnabled(true);
    auswahlbutton->setEnabled(true);
    auswahlhaken.clr();
    m_muster = schraffurdialogaktuell();
    QString eigene;
    getschraffur(objektposition, eigene);
    if (!eigene.isEmpty())
        m_muster = eigene;
    bereichsetzen({xm, ym, dw, y2, xr, yr, w1, w2}, float(koordinatengrenze()));
    waehlen(LinienStilBox, positionvonstil(std::abs(objektlinienstil())));
    waehlen(StiftBox, infostift);
    waehlen(EbenenBox, EbenenBox->findData(int(ebenenauswahl)));
    BitBtn1->setFocus();
}

void TBezierinformation::BitBtn1Click()
{
    okanfang();
    try {
        stiftanwenden();
        const int pos = std::max(LinienStilBox->currentIndex(), 0);
        const std::int16_t stil = std::int16_t(stilanposition(pos));
        werkzeug = wzInformation;
        fuellunganwenden(stil);
        farbeanwenden();
        unterebeneanwenden();
        for (TFSpinEdit *f : {xm, ym, dw, y2, xr, yr, w1, w2})
            punktpruefen(f);
        double ax = 0, ay = 0, s1x = 0, s1y = 0, s2x = 0, s2y = 0, bx = 0, by = 0;
        anzeigezuwelt(xm->text(), ym->text(), ax, ay);
        anzeigezuwelt(xr->text(), yr->text(), s1x, s1y);
        anzeigezuwelt(w1->text(), w2->text(), s2x, s2y);
        anzeigezuwelt(dw->text(), y2->text(), bx, by);
        setbezier(objektposition, ax, ay, s1x, s1y, s2x, s2y, bx, by);
        randanwenden();
        okende();
    } catch (const Konvertierungsfehler &f) {
        zd::fehlermeldung(QString::fromUtf8(f.what()));
        aktuellewertezurueck();
        accept();
    }
}
