#include "styles/informationsdialog.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/ebenenverschieben.h"
#include "edit/entfernen.h"
#include "platform/dialoge.h"
#include "platform/farbe.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Informationsdialoghaken informationsdialoghaken;

TFarbfeld::TFarbfeld(QWidget *eltern) : QFrame(eltern)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedSize(41, 21);
    setFarbe(0);
}

void TFarbfeld::setFarbe(std::int32_t f)
{
    m_farbe = f;
    QPalette p = palette();
    p.setColor(QPalette::Window, zd::alsQColor(zd::Farbe(f)));
    setPalette(p);
}

void TFarbfeld::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (const auto neu = zd::dialoge().farbe(zd::Farbe(m_farbe))) {
        setFarbe(std::int32_t(*neu));
        if (geaendert)
            geaendert();
    }
}

TInformationsdialog::TInformationsdialog(QWidget *eltern) : QDialog(eltern)
{
    setModal(true);
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("Löschen"));
    SpeedButton2->setText(QStringLiteral("X"));
    Eigenschaften = new QGroupBox(QStringLiteral(" Eigenschaften "), this);
    Eigenschaften->setObjectName(QStringLiteral("Eigenschaften"));
    StiftBox = new QComboBox(Eigenschaften);
    StiftBox->setObjectName(QStringLiteral("StiftBox"));
    EbenenBox = new QComboBox(Eigenschaften);
    EbenenBox->setObjectName(QStringLiteral("EbenenBox"));
    EbenenBox->setToolTip(QStringLiteral("Unterebene"));
    LinienStilBox = new QComboBox(Eigenschaften);
    LinienStilBox->setObjectName(QStringLiteral("LinienStilBox"));
    Shape1 = new TFarbfeld(Eigenschaften);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setToolTip(QStringLiteral("Farbe"));
    stiftlabel = new QLabel(QStringLiteral("Stift:"), Eigenschaften);
    ebenenlabel = new QLabel(QStringLiteral("Unterebene:"), Eigenschaften);
    linienstillabel = new QLabel(QStringLiteral("Linienstil:"), Eigenschaften);
    farblabel = new QLabel(QStringLiteral("Farbe:"), Eigenschaften);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        informationsdialoghaken.hilfezeigen(hilfethema);
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        // nothing typed is applied: the picked object, still selected, is deleted
        reject();
        markiertenbereichloeschen();
    });
}

int TInformationsdialog::zeigen(std::int32_t position)
{
    objektposition = position;
    listenuebernehmen();
    Shape1->setFarbe(objektfarbe);
    vorbereiten();
    return zd::formzeigen(*this);
}

QComboBox *TInformationsdialog::hauptliste(const char *name)
{
    QWidget *f = informationsdialoghaken.hauptfenster();
    return f ? f->findChild<QComboBox *>(QString::fromLatin1(name)) : nullptr;
}

void TInformationsdialog::linienendenuebernehmen(QComboBox *anfang, QComboBox *ende)
{
    listekopieren(hauptliste("ComboBox27"), anfang);
    listekopieren(hauptliste("ComboBox28"), ende);
    for (QComboBox *b : {anfang, ende})
        if (b->count() == 0)
            for (int i = 0; i < 32; ++i)
                b->addItem(QString::number(i));
}

TFSpinEdit *TInformationsdialog::zahlfeld(QWidget *eltern, const char *name, int dezimalen, float unten, float oben)
{
    auto *f = new TFSpinEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setPrecision(dezimalen);
    f->setMinValue(unten);
    f->setMaxValue(oben);
    return f;
}

QLabel *TInformationsdialog::feldzeile(QGridLayout *g, int zeile, int spalte, const QString &text, QWidget *feld,
                                       QWidget *eltern, QLabel **beschriftung)
{
    auto *l = new QLabel(text, eltern);
    if (beschriftung)
        *beschriftung = l;
    g->addWidget(l, zeile, spalte);
    g->addWidget(feld, zeile, spalte + 1);
    QLabel *e = einheitlabel(eltern);
    g->addWidget(e, zeile, spalte + 2);
    return e;
}

void TInformationsdialog::farbzeile(QGridLayout *g, int &z)
{
    g->addWidget(farblabel, z, 0);
    g->addWidget(Shape1, z++, 1);
}

void TInformationsdialog::stiftzeile(QGridLayout *g, int &z)
{
    g->addWidget(stiftlabel, z, 0);
    g->addWidget(StiftBox, z++, 1, 1, 2);
}

void TInformationsdialog::linienstilzeile(QGridLayout *g, int &z)
{
    g->addWidget(linienstillabel, z, 0);
    g->addWidget(LinienStilBox, z++, 1, 1, 2);
}

void TInformationsdialog::ebenenzeile(QGridLayout *g, int &z)
{
    g->addWidget(ebenenlabel, z, 0);
    g->addWidget(EbenenBox, z++, 1, 1, 2);
}

void TInformationsdialog::eigenschaftszeilen(QGridLayout *g, int &z)
{
    farbzeile(g, z);
    stiftzeile(g, z);
    linienstilzeile(g, z);
    ebenenzeile(g, z);
}

QHBoxLayout *TInformationsdialog::knopfzeile(bool mitloeschen)
{
    auto *knoepfe = new QHBoxLayout;
    if (mitloeschen) {
        knoepfe->addWidget(SpeedButton2);
        knoepfe->addStretch();
    }
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    knoepfe->addWidget(BitBtn3);
    return knoepfe;
}

void TInformationsdialog::rahmenlegen(QVBoxLayout *links)
{
    auto *oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(Eigenschaften);
    auto *alles = new QVBoxLayout(this);
    alles->addLayout(oben);
    alles->addLayout(knopfzeile());
}

void TInformationsdialog::bereichsetzen(std::initializer_list<TFSpinEdit *> felder, float grenze)
{
    for (TFSpinEdit *f : felder) {
        f->setMinValue(-grenze);
        f->setMaxValue(grenze);
    }
}

void TInformationsdialog::listekopieren(const QComboBox *von, QComboBox *nach)
{
    nach->clear();
    if (!von)
        return;
    for (int i = 0; i < von->count(); ++i)
        nach->addItem(von->itemIcon(i), von->itemText(i), von->itemData(i));
    nach->setIconSize(von->iconSize());
    // the main window's drawing of the entries (its delegate outlives the form)
    if (von->itemDelegate())
        nach->setItemDelegate(von->itemDelegate());
}

void TInformationsdialog::listenuebernehmen()
{
    listekopieren(hauptliste("ComboBox9"), StiftBox);
    listekopieren(hauptliste("ComboBox8"), EbenenBox);
    EbenenBox->setEnabled(EbenenBox->count() > 1);
    if (hilfsobjektinfo == 1) {
        listekopieren(hauptliste("ComboBox2"), LinienStilBox);
    } else {
        // the entries of "Linienstil ändern", drawn as "Aktueller Linienstil" draws its own
        QComboBox *aendern = hauptliste("ComboBox13");
        QComboBox *aktuell = hauptliste("ComboBox6");
        listekopieren(aendern ? aendern : aktuell, LinienStilBox);
        if (aktuell && aktuell->itemDelegate())
            LinienStilBox->setItemDelegate(aktuell->itemDelegate());
    }
    // without the main window (or before its lists are filled) the standard numbering stands
    if (StiftBox->count() == 0)
        for (int i = 0; i < 256; ++i)
            StiftBox->addItem(QString::number(i));
    if (LinienStilBox->count() == 0) {
        if (hilfsobjektinfo == 1)
            for (int i = 1; i <= 5; ++i)
                LinienStilBox->addItem(QString::number(i));
        else
            for (int i = 0; i < 100; ++i)
                LinienStilBox->addItem(QString::number(linienstilvonposition(i)));
    }
    if (EbenenBox->count() == 0)
        for (int i = 1; i <= std::max<int>(ebenenauswahl, 1); ++i)
            EbenenBox->addItem(QString::number(i));
}

void TInformationsdialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_gezeigt)
        return;
    m_gezeigt = true;
    FormShow();
}

void TInformationsdialog::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
}

void TInformationsdialog::done(int r)
{
    // FormClose: the mouse moves that follow the form are ignored
    mausbewegungsperre = 1;
    QDialog::done(r);
}

void TInformationsdialog::okanfang(bool markerzeichnen)
{
    m_gesichert = {aktuellerstift, aktuellerlinienstil, primaerfarbe, aktivefolie};
    if (markerzeichnen) {
        markerpunkteanzeige = 1;
        auswahlhaken.objektzeichnen(objektposition, 1);
        markerpunkteanzeige = 0;
    }
    auswahlaufheben();
    setmarkiert(objektposition, 1);
    auswahlvorhanden = 1;
    ::objektposition = objektposition;
    undosicherung();
    objektposition = ::objektposition;
}

void TInformationsdialog::stiftanwenden()
{
    if (StiftBox->currentIndex() >= 0)
        aktuellerstift = std::uint8_t(StiftBox->currentIndex());
    stiftsetzenauswahl();
}

void TInformationsdialog::linienstilanwenden(std::int16_t stil)
{
    aktuellerlinienstil = stil;
    auswahlstiftsetzen();
}

void TInformationsdialog::farbeanwenden()
{
    primaerfarbe = Shape1->farbe();
    auswahlfarbesetzen();
}

void TInformationsdialog::unterebeneanwenden()
{
    // the copied sub-layer box names each entry's sub-layer: the names may have gaps
    const int folie = EbenenBox->currentData().toInt();
    if (folie < 1)
        return;
    aktivefolie = std::uint8_t(folie);
    aufaktiveunterebeneverschieben();
}

void TInformationsdialog::aktuellewertezurueck()
{
    aktuellerstift = m_gesichert.stift;
    aktuellerlinienstil = m_gesichert.stil;
    primaerfarbe = m_gesichert.farbe;
    aktivefolie = m_gesichert.folie;
    bereichsrefresh = 0;
}

void TInformationsdialog::okende(bool zeichnen)
{
    if (zeichnen) {
        setmarkiert(objektposition, 0);
        auswahlhaken.objektzeichnen(objektposition, 1);
    }
    aktuellewertezurueck();
    accept();
}

namespace {

class Verlassenfilter : public QObject {
public:
    Verlassenfilter(QObject *eltern, std::function<void()> f) : QObject(eltern), m_f(std::move(f)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut && m_f)
            m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

void TInformationsdialog::beimverlassen(TFSpinEdit *feld, std::function<void()> pruefen)
{
    feld->installEventFilter(new Verlassenfilter(feld, std::move(pruefen)));
}

QLabel *TInformationsdialog::einheitlabel(QWidget *eltern)
{
    return new QLabel(einheitenname, eltern);
}

void TInformationsdialog::waehlen(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

int linienstilvonposition(int position) { return linienstilanindex(position); }

// A style entry names its code in its data (entries drawn as pictures) or in its text.
static bool stilcode(const QComboBox *box, int i, int &code)
{
    const QVariant d = box->itemData(i);
    bool ok = false;
    code = d.isValid() ? d.toInt(&ok) : box->itemText(i).trimmed().toInt(&ok);
    return ok;
}

int TInformationsdialog::stilanposition(int position) const
{
    int c = 0;
    return stilcode(LinienStilBox, position, c) ? c : linienstilvonposition(position);
}

int TInformationsdialog::positionvonstil(int code) const
{
    bool codes = false;
    for (int i = 0; i < LinienStilBox->count(); ++i) {
        int c = 0;
        const bool ok = stilcode(LinienStilBox, i, c);
        codes = codes || ok;
        if (ok && c == code)
            return i;
    }
    return codes ? -1 : linienstilposition(code);
}

int linienstilposition(int code)
{
    if (!linienstilnummern.isEmpty()) {
        for (int i = 0; i < linienstilnummern.size(); ++i)
            if (linienstilanindex(i) == code)
                return i;
        return -1;
    }
    if (code >= 1 && code <= 31)
        return code - 1;
    if (code == 41)
        return 80;
    if (code == 42)
        return 81;
    if (code >= 71 && code <= 119)
        return code - 40;
    if (code >= 120)
        return code - 38;
    return -1;
}

std::int16_t TInformationsdialog::objektlinienstil() const
{
    // the getter shifts the styles into another numbering while a form is open
    const std::uint8_t z = zusatzinformationen;
    zusatzinformationen = 0;
    const std::int16_t s = getlinienstil(objektposition);
    zusatzinformationen = z;
    return s;
}

int hilfslinienstilposition(int code) { return code >= 60 && code <= 69 ? code - 61 : code - 51; }

Linienenden linienendenzerlegen(int anfangscode, int endcode)
{
    Linienenden l;
    int versatz = 0;
    if (anfangscode >= 128) {
        l.groesse = 2;
        versatz = 128;
    } else if (anfangscode >= 96) {
        l.groesse = 1;
        versatz = 96;
    } else if (anfangscode >= 64) {
        l.groesse = -1;
        versatz = 64;
    } else if (anfangscode >= 32) {
        l.groesse = -2;
        versatz = 32;
    }
    l.anfang = anfangscode - versatz;
    // the end code carries the same offset; an end code below it stands for symbol 0
    l.ende = std::max(endcode - versatz, 0);
    return l;
}

std::uint8_t linienendencode(int index, int groesse) { return std::uint8_t(index + linienendenversatz(groesse)); }

double koordinatengrenze() { return 10000.0 * einheitenfaktor * massstab; }

double xfeldgrenze() { return 2.0 * flaechenbreite * einheitenfaktor * massstab; }
double yfeldgrenze() { return 2.0 * flaechenhoehe * einheitenfaktor * massstab; }

QString allgemeintext(double wert) { return zd::allgemeinformat(wert, zd::systemdezimaltrennzeichen()); }

QString festtext(double wert, int dezimalen)
{
    QString t = zd::festformat(wert, dezimalen);
    return t.replace(QLatin1Char('.'), zd::systemdezimaltrennzeichen());
}

bool zahllesen(const QString &text, double &wert)
{
    try {
        wert = textalszahl(text);
        return true;
    } catch (const Konvertierungsfehler &) {
        return false;
    }
}
