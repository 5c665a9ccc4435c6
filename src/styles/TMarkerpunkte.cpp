#include "styles/TMarkerpunkte.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "edit/auswahlattribute.h"
#include "platform/dialoge.h"
#include "platform/leinwand.h"
#include "render/fspin.h"
#include "render/linienstile.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kThemaAuswahl = 548;
constexpr int kThemaMarker = 550;
constexpr int kThemaAndere = 551;
constexpr int kFuehrungsstil = 51; // a guide marker

const char *const kLagerhinweise[] = {
    "Lager, in X- und Z-Richtung fest, drehbar ",    "Lager, in Z-Richtung fest, drehbar",
    "Lager, in X-Richtung fest, drehbar",             "Lager in X- und Z-richung fest, eingespannt",
    "Lager, in Z-Richtung fest, eingespannt",         "Koordinaten für Gebäudegrundriss eingeben",
};

// The symbol as the renderer draws a marker of that kind at size 0, black on white.
QIcon symbolbild(int art)
{
    Leinwand c(QSize(32, 32));
    const std::uint8_t anfang = objektlinienanfang, ende = objektlinienende;
    objektlinienanfang = 23;
    objektlinienende = std::uint8_t(art);
    liniezeichnen(c, 1, 16, 16, 16, 16, 1, 0);
    objektlinienanfang = anfang;
    objektlinienende = ende;
    return QIcon(QPixmap::fromImage(c.bild()));
}

} // namespace

TMarkerpunkte::TMarkerpunkte(QWidget *parent) : TInformationsdialog(parent)
{
    setObjectName(QStringLiteral("Markerpunkte"));
    setWindowTitle(QStringLiteral("Markerpunkte"));
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton10"));
    LinienStilBox->hide();
    linienstillabel->hide();

    auto *symbole = new QHBoxLayout;
    for (int i = 0; i < 15; ++i) {
        const int art = 21 + i;
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(art <= 29 ? art - 20 : art));
        b->setCheckable(true);
        b->setIcon(symbolbild(art));
        b->setIconSize(QSize(24, 24));
        if (art >= 30)
            b->setToolTip(QString::fromUtf8(kLagerhinweise[art - 30]));
        // one group in which at most one button is down and all may be up
        connect(b, &QToolButton::toggled, this, [this, b](bool an) {
            if (an)
                for (QToolButton *k : m_knoepfe)
                    if (k != b)
                        k->setChecked(false);
        });
        m_knoepfe[std::size_t(i)] = b;
        symbole->addWidget(b);
    }
    symbole->addStretch();

    TrackBar1 = new QSlider(Qt::Horizontal, Eigenschaften);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setToolTip(QString::fromUtf8("Größe der Markerpunkte"));
    TrackBar1->setRange(-2, 2);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->installEventFilter(this);
    Shape1->installEventFilter(this);
    auto *eg = new QGridLayout(Eigenschaften);
    int z = 0;
    eg->addWidget(stiftlabel, z, 0);
    eg->addWidget(StiftBox, z++, 1);
    eg->addWidget(farblabel, z, 0);
    eg->addWidget(Shape1, z++, 1);
    eg->addWidget(ebenenlabel, z, 0);
    eg->addWidget(EbenenBox, z++, 1);
    eg->addWidget(new QLabel(QString::fromUtf8("Größe:"), Eigenschaften), z, 0);
    eg->addWidget(TrackBar1, z++, 1);

    GroupBox1 = new QGroupBox(QStringLiteral(" Koordinaten "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *kg = new QGridLayout(GroupBox1);
    const char *namen[] = {"x1", "y1", "z1"};
    TFSpinEdit **felder[] = {&x1, &y1, &z1};
    for (int i = 0; i < 3; ++i) {
        TFSpinEdit *f = zahlfeld(GroupBox1, namen[i]);
        *felder[i] = f;
        QLabel *l = nullptr;
        QLabel *e = feldzeile(kg, i, 0, QStringLiteral("%1:").arg(QString::fromLatin1(namen[i]).toUpper()), f, GroupBox1,
                              &l);
        if (i == 2) {
            m_z1label = l;
            m_z1einheit = e;
        }
    }
    z1->setReadOnly(true);

    auto *mitte = new QHBoxLayout;
    mitte->addWidget(Eigenschaften);
    mitte->addWidget(GroupBox1);
    auto *alles = new QVBoxLayout(this);
    alles->addLayout(symbole);
    alles->addLayout(mitte);
    alles->addLayout(knopfzeile());
}

QToolButton *TMarkerpunkte::symbolknopf(int art) const
{
    return art >= 21 && art <= 35 ? m_knoepfe[std::size_t(art - 21)] : nullptr;
}

int TMarkerpunkte::gewaehlteart() const
{
    for (int i = 0; i < 15; ++i)
        if (m_knoepfe[std::size_t(i)]->isChecked())
            return 21 + i;
    return 0;
}

void TMarkerpunkte::listenuebernehmen()
{
    TInformationsdialog::listenuebernehmen();
    // no line style of its own: the form keeps only pens and sub-layers
    LinienStilBox->clear();
}

// The slider of the size bar is "hidden" while no size has been chosen: its handle is drawn
// invisibly and the size does not count.
void TMarkerpunkte::schieberzeigen(bool an)
{
    m_schieber = an;
    TrackBar1->setStyleSheet(an ? QString() : QStringLiteral("QSlider::handle { background: transparent; border: none; }"));
}

void TMarkerpunkte::farbeschraffiert()
{
    m_farbegewaehlt = false;
    Shape1->setFarbe(0);
    QPalette p = Shape1->palette();
    p.setBrush(QPalette::Window, QBrush(Qt::black, Qt::BDiagPattern));
    Shape1->setPalette(p);
}

bool TMarkerpunkte::eventFilter(QObject *o, QEvent *e)
{
    if (o == TrackBar1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress))
        schieberzeigen(true);
    // a press on the swatch counts as a colour choice, confirmed or not
    if (o == Shape1 && e->type() == QEvent::MouseButtonPress) {
        m_farbegewaehlt = true;
        Shape1->setFarbe(Shape1->farbe());
    }
    return TInformationsdialog::eventFilter(o, e);
}

void TMarkerpunkte::vorbereiten()
{
    const bool fuehrung = objektlinienstil() == kFuehrungsstil;
    const bool lager = infolinienende >= 30;
    if (fuehrung)
        setWindowTitle(QStringLiteral("Hilfsmarkerinformation"));
    else
        setWindowTitle(lager ? QStringLiteral("Auflagerinformation") : QStringLiteral("Markerinformation"));
    hilfethema = !fuehrung && !lager ? kThemaMarker : kThemaAndere;
    stiftlabel->setVisible(!fuehrung);
    StiftBox->setVisible(!fuehrung);
    for (int art = 21; art <= 35; ++art)
        symbolknopf(art)->setVisible((art >= 30) == lager);

    QString x, y;
    koordinatenzutext(punkt1x, punkt1y, x, y);
    x1->setText(x);
    y1->setText(y);
    const bool mitz = std::fabs(importzwert) > 0.000001;
    z1->setText(mitz ? laengezutext(importzwert) : QString());
    z1->setVisible(mitz);
    m_z1label->setVisible(mitz);
    m_z1einheit->setVisible(mitz);

    waehlen(StiftBox, infostift);
    waehlen(EbenenBox, EbenenBox->findData(int(ebenenauswahl)));
    Shape1->setFarbe(objektfarbe);
    m_farbegewaehlt = true;
    for (QToolButton *k : m_knoepfe)
        k->setChecked(false);
    if (QToolButton *k = symbolknopf(infolinienende))
        k->setChecked(true);
    TrackBar1->setValue(int(infolinienanfang) - 23);
    schieberzeigen(true);
    BitBtn1->setFocus();
}

void TMarkerpunkte::auswahlmoduszeigen()
{
    setWindowTitle(QStringLiteral("Markerpunkte"));
    hilfethema = kThemaAuswahl;
    stiftlabel->show();
    StiftBox->show();
    listenuebernehmen();
    GroupBox1->hide();
    ebenenlabel->hide();
    EbenenBox->hide();
    StiftBox->setCurrentIndex(-1);
    for (int art = 21; art <= 35; ++art) {
        symbolknopf(art)->setChecked(false);
        symbolknopf(art)->setVisible(art <= 29);
    }
    TrackBar1->setValue(0);
    schieberzeigen(false);
    farbeschraffiert();
    try {
        zd::formzeigen(*this);
    } catch (...) {
    }
    GroupBox1->show();
    ebenenlabel->show();
    EbenenBox->show();
    schieberzeigen(true);
    Shape1->setFarbe(0);
    m_farbegewaehlt = true;
}

void TMarkerpunkte::BitBtn1Click()
{
    hilfslinienfaerben = 1;
    try {
        if (zusatzinformationen == 1)
            einzelok();
        else
            auswahlok();
    } catch (const Konvertierungsfehler &e) {
        zd::fehlermeldung(QString::fromStdString(e.what()));
    }
    bereichsrefresh = 0;
    accept();
    hilfslinienfaerben = 0;
}

void TMarkerpunkte::einzelok()
{
    const int s = m_schieber ? TrackBar1->value() + 23 : 0;
    const int k = gewaehlteart();
    okanfang();
    if (StiftBox->isVisible())
        stiftanwenden();
    farbeanwenden();
    unterebeneanwenden();
    double x = 0, y = 0;
    anzeigezuwelt(x1->text(), y1->text(), x, y);
    setlinienenden(objektposition, std::uint8_t(s), std::uint8_t(k));
    setlinie(objektposition, x, y, x, y);
    okende();
}

void TMarkerpunkte::auswahlok()
{
    const bool groesse = m_schieber;
    const int s = TrackBar1->value() + 23;
    const int k = gewaehlteart();
    const bool stift = StiftBox->currentIndex() >= 0;
    if (!groesse && k == 0 && !m_farbegewaehlt && !stift)
        return;
    undosicherung();
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (getmarkiert(p) != 1 || getobjekttyp(p) != otLinie)
            continue;
        double ax = 0, ay = 0, bx = 0, by = 0;
        getlinie(p, ax, ay, bx, by);
        const std::uint8_t anfang = objektlinienanfang, ende = objektlinienende;
        if (anfang < 21 || anfang > 29)
            continue;
        if (groesse && k != 0)
            setlinienenden(p, std::uint8_t(s), std::uint8_t(k));
        else if (groesse)
            setlinienenden(p, std::uint8_t(s), ende);
        else if (k != 0)
            setlinienenden(p, anfang, std::uint8_t(k));
        if (m_farbegewaehlt)
            objektfarbesetzen(p, Shape1->farbe());
        if (stift)
            objektstiftsetzen(p, std::uint8_t(StiftBox->currentIndex()));
    }
}
