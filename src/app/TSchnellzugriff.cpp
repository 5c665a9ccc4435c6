#include "app/TSchnellzugriff.h"

#include "app/dauerformen.h"
#include "app/farbpalette.h"
#include "app/fenster.h"
#include "app/palettenwahl.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "files/einstellungsgruppen.h"
#include "platform/dialoge.h"
#include "styles/stiftmakros.h"
#include "tools/linienwerkzeuge.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

const QString kFrei = QStringLiteral("nicht belegt");

template <typename T> T *kind(const char *name)
{
    return Fenster ? zd::kind<T>(Fenster, QString::fromLatin1(name)) : nullptr;
}

bool palettegedrueckt(const char *knopf)
{
    auto *b = kind<QToolButton>(knopf);
    return b && b->isChecked();
}
bool zeichenpalette() { return palettegedrueckt("Toolbutton161"); }
bool konstruktionspalette() { return palettegedrueckt("Toolbutton165"); }

int index(const char *name)
{
    if (auto *c = kind<QComboBox>(name))
        return std::max(0, c->currentIndex());
    return 0;
}
// The chooser takes the entry and its own handler runs, also when the entry was chosen.
void waehlen(const char *name, int i)
{
    auto *c = kind<QComboBox>(name);
    if (!c || i >= c->count())
        return;
    {
        const QSignalBlocker sperre(c);
        c->setCurrentIndex(i);
    }
    emit c->currentIndexChanged(i);
}

// The two glyphs: a free preset and a used one.
QIcon glyphe(bool belegt)
{
    QPixmap p(22, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(belegt ? QColor(0, 0, 160) : QColor(Qt::white));
    g.drawRect(3, 3, 15, 11);
    if (belegt)
        g.drawLine(5, 12, 16, 5);
    return QIcon(p);
}

TSchnellzugriff *palette()
{
    return qobject_cast<TSchnellzugriff *>(dauerform(QStringLiteral("TSchnellzugriff")));
}

} // namespace

Schnellzugriffraster schnellzugriffraster(int breite, int hoehe)
{
    if (breite > hoehe) {
        if (breite >= 720)
            return {720, 25, 24};
        if (breite >= 360)
            return {360, 50, 12};
        if (breite >= 240)
            return {240, 75, 8};
        return {180, 100, 6};
    }
    if (hoehe >= 300)
        return {60, 300, -12};
    if (hoehe >= 200)
        return {90, 200, -8};
    return {120, 150, -6};
}

TSchnellzugriff::TSchnellzugriff(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Schnellzugriff"));
    setWindowTitle(QStringLiteral("Schnellzugriff"));
    for (int n = 1; n <= kStiftmakros; ++n) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        b->setCheckable(true);
        b->setAutoExclusive(false);
        b->setProperty("stiftvorgabe", true);
        b->setToolTip(kFrei);
        b->setFixedSize(30, 25);
        b->setIconSize(QSize(22, 18));
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, n] { SpeedButton1Click(n); });
        SpeedButton[n] = b;
    }
    refreshbuttons();
    resize(240, 75);
}

void TSchnellzugriff::refreshbuttons()
{
    for (int n = 1; n <= kStiftmakros; ++n) {
        const tstiftmakro &m = stiftmakros[n];
        SpeedButton[n]->setIcon(glyphe(m.belegt == 1));
        SpeedButton[n]->setToolTip(m.kennung.isEmpty() ? kFrei : m.kennung);
    }
}

void TSchnellzugriff::SpeedButton1Click(int n)
{
    QToolButton *b = SpeedButton[n];
    if (b->toolTip() == kFrei) {
        b->setChecked(false);
        return;
    }
    holestift(n);
    b->setChecked(true);
}

void TSchnellzugriff::SpeedButton1MouseDown(int n)
{
    setzestift(n);
    const auto name = zd::dialoge().eingabe(QStringLiteral("Stiftkombination definieren"),
                                            QStringLiteral("Geben Sie einen Namen ein (maximal 200 Zeichen)"), QString());
    // A preset stored from a palette without pens keeps what it had.
    if (name && stiftmakros[n].belegt == 1)
        stiftmakros[n].kennung = name->left(200);
    refreshbuttons();
    stiftmakrosspeichern();
    SpeedButton[n]->setChecked(true);
    SpeedButton[n]->setToolTip(stiftmakros[n].kennung.isEmpty() ? kFrei : stiftmakros[n].kennung);
}

bool TSchnellzugriff::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        const auto knopf = static_cast<QMouseEvent *>(e)->button();
        if (knopf == Qt::RightButton || knopf == Qt::MiddleButton)
            for (int n = 1; n <= kStiftmakros; ++n)
                if (o == SpeedButton[n]) {
                    SpeedButton1MouseDown(n);
                    return true;
                }
    }
    return QWidget::eventFilter(o, e);
}

void TSchnellzugriff::showEvent(QShowEvent *e)
{
    stiftmakrosladen();
    if (schnellzugriffoben != 0) {
        move(schnellzugrifflinks, schnellzugriffoben);
        resize(schnellzugriffbreite, schnellzugriffhoehe);
    }
    refreshbuttons();
    QWidget::showEvent(e);
}

void TSchnellzugriff::hideEvent(QHideEvent *e)
{
    if (auto *b = kind<QToolButton>("SpeedButton92"))
        b->setChecked(false);
    QWidget::hideEvent(e);
}

void TSchnellzugriff::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (m_ordnen)
        return;
    const Schnellzugriffraster r = schnellzugriffraster(width(), height());
    m_ordnen = true;
    if (size() != QSize(r.breite, r.hoehe))
        resize(r.breite, r.hoehe);
    m_ordnen = false;
    for (int n = 1; n <= kStiftmakros; ++n) {
        const int i = n - 1;
        const int zeile = r.proreihe > 0 ? i / r.proreihe : i % -r.proreihe;
        const int spalte = r.proreihe > 0 ? i % r.proreihe : i / -r.proreihe;
        SpeedButton[n]->move(30 * spalte, 25 * zeile);
    }
    if (isVisible()) {
        schnellzugrifflinks = x();
        schnellzugriffoben = y();
        schnellzugriffbreite = width();
        schnellzugriffhoehe = height();
    }
}

void TSchnellzugriff::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    if (isVisible()) {
        schnellzugrifflinks = x();
        schnellzugriffoben = y();
    }
}

void holestift(int n)
{
    if (n < 1 || n > kStiftmakros || !Fenster)
        return;
    const tstiftmakro &m = stiftmakros[n];
    primaerfarbe = m.linienfarbe;
    sekundaerfarbe = m.fuellfarbe;
    farbpanelsetzen(kind<QWidget>("Primaerfarbe"), primaerfarbe);
    farbpanelsetzen(kind<QWidget>("Sekundaerfarbe"), sekundaerfarbe);
    stifttransparenz = m.zweifarbig;
    if (auto *c = kind<QCheckBox>("CheckBox31"); c && c->isChecked() != (m.zweifarbig == 1))
        c->click();
    if (zeichenpalette()) {
        waehlen("ComboBox9", m.stift);
        waehlen("ComboBox6", m.linienstil);
        waehlen("ComboBox27", m.anfangsauswahl);
        waehlen("ComboBox28", m.endeauswahl);
        if (auto *t = kind<QAbstractSlider>("TrackBar5")) {
            {
                const QSignalBlocker sperre(t);
                t->setValue(m.endengroesse);
            }
            emit t->valueChanged(t->value());
        }
    } else if (konstruktionspalette()) {
        waehlen("ComboBox4", m.stift);
        waehlen("ComboBox7", m.linienstil);
    }
}

void setzestift(int n)
{
    if (n < 1 || n > kStiftmakros || !Fenster)
        return;
    tstiftmakro &m = stiftmakros[n];
    if (zeichenpalette()) {
        m.zweifarbig = stifttransparenz;
        m.stift = std::uint8_t(index("ComboBox9"));
        m.linienstil = std::uint8_t(index("ComboBox6"));
        m.anfangsauswahl = std::uint8_t(index("ComboBox27"));
        m.endeauswahl = std::uint8_t(index("ComboBox28"));
        auto *t = kind<QAbstractSlider>("TrackBar5");
        m.endengroesse = std::uint8_t(t ? t->value() : 0);
    } else if (konstruktionspalette()) {
        m.stift = std::uint8_t(index("ComboBox4"));
        m.linienstil = std::uint8_t(index("ComboBox7"));
        m.anfangsauswahl = m.endeauswahl = m.endengroesse = 0;
    } else {
        return;
    }
    m.linienfarbe = primaerfarbe;
    m.fuellfarbe = sekundaerfarbe;
    m.kennung = QStringLiteral("belegt");
    m.belegt = 1;
}

void stiftmakrosspeichern()
{
    if (TSchnellzugriff *p = palette(); p && p->isVisible()) {
        schnellzugrifflinks = p->x();
        schnellzugriffoben = p->y();
        schnellzugriffbreite = p->width();
        schnellzugriffhoehe = p->height();
    }
    stiftmakrosschreiben(stiftmakrodatei); // errors are ignored
}

void stiftmakrosladen()
{
    stiftmakroslesen(stiftmakrodatei);
}

void schnellzugrifferstellen(TFenster *f)
{
    auto *knopf = zd::kind<QToolButton>(f, QStringLiteral("SpeedButton92"));
    if (!knopf)
        return;
    // Stored presets are kept at the exit even when the palette never showed.
    stiftmakrosladen();
    knopf->setCheckable(true);
    QObject::connect(knopf, &QToolButton::clicked, f, [f, knopf] {
        if (f->kontexthilfeaktiv()) {
            knopf->setChecked(!knopf->isChecked());
            f->hilfezeigen(1349);
            f->kontexthilfebeenden();
            return;
        }
        if (QWidget *p = palette())
            p->setVisible(knopf->isChecked());
    });
}
