#include "app/TUebersicht.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlentext.h"
#include "edit/nachbarzustand.h"
#include "interaction/werkzeugstart.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "render/renderzustand.h"
#include "platform/farbe.h"
#include "platform/leinwand.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/objektrenderer.h"
#include "core/wertesicherung.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

double uebersichtzoom = 1;
double uebersichtversatzx = 0, uebersichtversatzy = 0;

namespace {

QPointer<TUebersicht> g_offen;

// Above the paint box: the mode panel.
constexpr int kPaneloben = 30;

class Malflaeche : public QWidget {
public:
    explicit Malflaeche(TUebersicht *u) : QWidget(u), m_u(u) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_u->PaintBox1Paint(p);
    }
    void mousePressEvent(QMouseEvent *e) override { m_u->PaintBox1MouseDown(e->position().toPoint(), e->buttons()); }
    void mouseMoveEvent(QMouseEvent *e) override { m_u->PaintBox1MouseMove(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent *e) override { m_u->PaintBox1MouseUp(e->position().toPoint()); }

private:
    TUebersicht *m_u;
};

constexpr int kLineal = 23;

class Linealflaeche : public QWidget {
public:
    Linealflaeche(TUebersicht *u, bool oben) : QWidget(u), m_u(u), m_oben(oben)
    {
        if (oben)
            setFixedHeight(kLineal);
        else
            setFixedWidth(kLineal);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_u->linealzeichnen(p, m_oben, m_oben ? width() : height());
    }

private:
    TUebersicht *m_u;
    bool m_oben;
};

QSize hauptflaeche()
{
    if (Fenster)
        if (QWidget *w = zd::kind<QWidget>(Fenster, QStringLiteral("Zeichenflaeche")))
            return w->size();
    return {};
}

} // namespace

Uebersichtmass uebersichtmass(double w, double h, int breite, int hoehe)
{
    Uebersichtmass m;
    m.breite = breite;
    m.hoehe = hoehe;
    if (w <= 0 || h <= 0 || breite <= 0 || hoehe <= 0)
        return m;
    const double zy = h / hoehe;
    const double zx = w / breite;
    if (zy > zx) {
        m.zoom = zx;
        m.hoehe = zd::roundToInt(h / zx);
    } else {
        m.zoom = zy;
        m.breite = zd::roundToInt(w / zy);
    }
    return m;
}

QString uebersichtlinealtext(double wert, int einheit, bool dezimalenglisch)
{
    if (einheit >= 1 && einheit <= 4)
        return allgemeinezahltext(wert);
    if (dezimalenglisch)
        return allgemeinezahltext(std::round(wert * 1000) / 1000);
    return bruchformatieren(zd::roundToInt64(wert * 10000)); // whole number and fraction
}

Linealschritte uebersichtlinealschritte(double zoom, double massstab, int einheit, double einheitenfaktor,
                                        bool dezimalenglisch)
{
    Linealschritte s;
    if (zoom <= 0 || massstab <= 0)
        return s;
    if (einheit >= 1 && einheit <= 4) {
        s.klein = 0.0001 / zoom / massstab;
        s.p = einheitenfaktor * 0.001;
        while (s.klein < 2) {
            s.klein *= 10;
            s.p *= 10;
        }
        s.gross = s.klein * 10;
        s.mittel = s.klein * 5;
        return s;
    }
    const double u = einheit == 5 ? 25.4 : einheit == 6 ? 305 : einheit == 7 ? 914 : 1609000;
    if (dezimalenglisch) {
        s.gross = u / zoom / massstab / 10000;
        s.p = 0.0001;
        s.klein = s.gross / 10;
        s.mittel = s.gross * 0.5;
        while (s.klein < 2) {
            s.klein *= 10;
            s.mittel *= 10;
            s.gross *= 10;
            s.p *= 10;
        }
        return s;
    }
    s.gross = u / zoom / massstab / 2048;
    s.p = 1.0 / 2048;
    s.klein = s.gross / 16;
    s.mittel = s.gross * 0.5;
    while (s.gross < 36) {
        const double f = (einheit == 8 && s.p >= 1) ? 10 : 2;
        s.klein *= f;
        s.mittel *= f;
        s.gross *= f;
        s.p *= f;
    }
    return s;
}

TUebersicht::TUebersicht(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("uebersicht"));
    setWindowTitle(QString::fromUtf8("Zeichnungsübersicht"));
    auto *panel = new QWidget(this);
    panel->setFixedHeight(kPaneloben);
    // The mode row may be cut off: the window's width follows the extent alone.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *pl = new QHBoxLayout(panel);
    pl->setContentsMargins(4, 0, 4, 0);
    modus = new QButtonGroup(this);
    const char *titel[5] = {"Aktuelles Blatt", "Gesamte Zeichenfläche", "5x5 m", "2x2 m", "1x1 m"};
    for (int i = 0; i < 5; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(titel[i]), panel);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        modus->addButton(r, i);
        pl->addWidget(r);
    }
    modus->button(0)->setChecked(true);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Blätter darstellen"), panel);
    CheckBox1->setChecked(true);
    pl->addWidget(CheckBox1);
    PaintBox1 = new Malflaeche(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    linealoben = new Linealflaeche(this, true);
    linealoben->setObjectName(QStringLiteral("linealoben"));
    lineallinks = new Linealflaeche(this, false);
    lineallinks->setObjectName(QStringLiteral("lineallinks"));
    auto *ecke = new QWidget(this);
    ecke->setFixedSize(kLineal, kLineal);
    auto *l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(panel, 0, 0, 1, 2);
    l->addWidget(ecke, 1, 0);
    l->addWidget(linealoben, 1, 1);
    l->addWidget(lineallinks, 2, 0);
    l->addWidget(PaintBox1, 2, 1);
    l->setRowStretch(2, 1);
    l->setColumnStretch(1, 1);
    resize(420, 420 + kPaneloben);
    connect(modus, &QButtonGroup::idClicked, this, [this] { anpassen(); });
    connect(CheckBox1, &QCheckBox::clicked, PaintBox1, [this] { PaintBox1->update(); });
}

TUebersicht::~TUebersicht()
{
    geschlossen();
}

QRectF TUebersicht::ausschnitt() const
{
    switch (modus->checkedId()) {
    case 1:
        return {0, 0, 10000, 10000};
    case 2:
        return {2500, 2500, 5000, 5000};
    case 3:
        return {4000, 4000, 2000, 2000};
    case 4:
        return {4500, 4500, 1000, 1000};
    default:
        return {double(blattlinks), double(blattoben), double(blattbreite), double(blatthoehe)};
    }
}

void TUebersicht::anpassen()
{
    const QRectF a = ausschnitt();
    const Uebersichtmass m = uebersichtmass(a.width(), a.height(), PaintBox1->width(), PaintBox1->height());
    uebersichtzoom = m.zoom;
    uebersichtversatzx = a.left();
    uebersichtversatzy = a.top();
    if (!m_anpassen && (m.breite != PaintBox1->width() || m.hoehe != PaintBox1->height())) {
        m_anpassen = true;
        resize(width() + m.breite - PaintBox1->width(), height() + m.hoehe - PaintBox1->height());
        m_anpassen = false;
    }
    PaintBox1->update();
    linealoben->update();
    lineallinks->update();
}

QRectF TUebersicht::sichtrahmen() const
{
    const QSize s = hauptflaeche();
    const double l = (bildversatzx - uebersichtversatzx) / uebersichtzoom;
    const double o = (bildversatzy - uebersichtversatzy) / uebersichtzoom;
    return QRectF(QPointF(std::round(l), std::round(o)),
                  QPointF(std::round(l + zoomfaktor * s.width() / uebersichtzoom),
                          std::round(o + zoomfaktor * s.height() / uebersichtzoom)));
}

void TUebersicht::PaintBox1Paint(QPainter &p)
{
    const int w = PaintBox1->width(), h = PaintBox1->height();
    if (w <= 0 || h <= 0 || uebersichtzoom <= 0)
        return;
    if (!m_nurbild || !m_bild || m_bild->bild().size() != QSize(w, h)) {
        // the main window's zoom comes back after the overview drew with its own
        const zd::Wertesicherung zoom(zoomfaktor);
        zoomfaktor = uebersichtzoom;
        m_bild = std::make_unique<zd::Leinwand>(QSize(w, h));
        zd::Leinwand &c = *m_bild;
        c.fuellen(QRect(0, 0, w, h), zd::rgbFarbe(255, 255, 255));
        if (objektanzahl > 0)
            zeichnungzeichnen(c, 1, objektanzahl, zd::roundToInt(uebersichtversatzx), zd::roundToInt(uebersichtversatzy),
                              w, h, -40, -40, w + 40, h + 40, uebersichtzoom, massstab);
    }
    m_nurbild = false;
    p.drawImage(0, 0, m_bild->bild());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, 1));
    p.drawRect(sichtrahmen());
    if (CheckBox1->isChecked())
        for (int k = 1; k <= blattanzahl && k <= kMaxBlaetter; ++k) {
            const Blattrechteck &b = blattrechtecke[k];
            p.setPen(QPen(k == aktuellesblatt ? Qt::blue : Qt::green, 1));
            // Like the window system's rectangle, the right and bottom edges lie inside.
            p.drawRect(QRectF(std::round((b.links - uebersichtversatzx) / uebersichtzoom),
                              std::round((b.oben - uebersichtversatzy) / uebersichtzoom),
                              std::round(b.breite / uebersichtzoom) - 1, std::round(b.hoehe / uebersichtzoom) - 1));
        }
    // The frame being dragged or the zoom rectangle being drawn.
    if (m_ziehen != Ziehen::Nichts && m_letzter != QPoint(-1, -1)) {
        p.setPen(QPen(Qt::cyan, 1, Qt::DotLine));
        if (m_ziehen == Ziehen::Rahmen)
            p.drawRect(m_rahmen.translated(m_letzter - m_druck));
        else
            p.drawRect(QRect(m_druck, m_letzter));
    }
}

void TUebersicht::linealzeichnen(QPainter &p, bool oben, int laenge)
{
    if (uebersichtzoom <= 0)
        return;
    const Linealschritte s = uebersichtlinealschritte(uebersichtzoom, massstab, einheit, einheitenfaktor, dezimalenglisch != 0);
    if (s.klein <= 0)
        return;
    linealschritt = s.klein;
    linealmittelschritt = s.mittel;
    linealhauptschritt = s.gross;
    const QRect r = oben ? QRect(0, 0, laenge, kLineal) : QRect(0, 0, kLineal, laenge);
    p.fillRect(r, palette().color(QPalette::Button));
    p.setPen(Qt::black);
    if (oben)
        p.drawLine(0, kLineal - 1, laenge, kLineal - 1);
    else
        p.drawLine(kLineal - 1, 0, kLineal - 1, laenge);
    // The zero point's pixel, stepped back to the ruler's start in major steps.
    const double null = oben ? (nullpunktx - uebersichtversatzx) / uebersichtzoom : (nullpunkty - uebersichtversatzy) / uebersichtzoom;
    const double start = null - std::ceil(null / s.gross) * s.gross;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(oben ? 14 : 12);
    p.setFont(f);
    auto strich = [&](double pos, int lang) {
        const int q = zd::roundToInt(pos);
        if (oben)
            p.drawLine(q, kLineal - 1, q, kLineal - 1 - lang);
        else
            p.drawLine(kLineal - 1, q, kLineal - 1 - lang, q);
    };
    if (s.klein > 3)
        for (double x = start; x < laenge; x += s.klein)
            strich(x, 4);
    for (double x = start; x < laenge; x += s.mittel)
        strich(x, 8);
    for (double x = start; x < laenge; x += s.gross) {
        strich(x, 12);
        double wert = std::round((x - null) / s.gross) * s.p;
        if (!oben)
            wert = -wert;
        if (std::abs(wert) < 0.0000001)
            wert = 0;
        const QString text = uebersichtlinealtext(wert, einheit, dezimalenglisch != 0);
        if (oben) {
            p.drawText(QPointF(x + 2, 12), text);
        } else {
            p.save();
            p.translate(10, x - 2);
            p.rotate(-90);
            p.drawText(QPointF(0, 0), text);
            p.restore();
        }
    }
}

void TUebersicht::PaintBox1MouseDown(QPoint pos, Qt::MouseButtons knoepfe)
{
    m_rahmen = sichtrahmen();
    const bool innen = pos.x() > m_rahmen.left() && pos.x() < m_rahmen.right() && pos.y() > m_rahmen.top()
        && pos.y() < m_rahmen.bottom();
    m_ziehen = innen && knoepfe == Qt::RightButton ? Ziehen::Rahmen : Ziehen::Zoom;
    m_druck = pos;
    m_letzter = QPoint(-1, -1);
    if (m_ziehen == Ziehen::Rahmen)
        PaintBox1->setCursor(Qt::SizeAllCursor);
}

void TUebersicht::PaintBox1MouseMove(QPoint pos)
{
    if (m_ziehen == Ziehen::Nichts)
        return;
    m_letzter = pos;
    PaintBox1->update();
}

void TUebersicht::PaintBox1MouseUp(QPoint pos)
{
    const Ziehen art = m_ziehen;
    m_ziehen = Ziehen::Nichts;
    PaintBox1->unsetCursor();
    if (art == Ziehen::Rahmen) {
        const QPoint letzter = m_letzter == QPoint(-1, -1) ? pos : m_letzter;
        bildversatzx = zd::roundToInt((m_rahmen.left() + letzter.x() - m_druck.x()) * uebersichtzoom + uebersichtversatzx);
        bildversatzy = zd::roundToInt((m_rahmen.top() + letzter.y() - m_druck.y()) * uebersichtzoom + uebersichtversatzy);
        scrollbarsaktualisieren();
    } else if (art == Ziehen::Zoom) {
        if (std::abs(pos.x() - m_druck.x()) < 2 || std::abs(pos.y() - m_druck.y()) < 2)
            return;
        fensterzoomen(m_druck.x() * uebersichtzoom + uebersichtversatzx, m_druck.y() * uebersichtzoom + uebersichtversatzy,
                      pos.x() * uebersichtzoom + uebersichtversatzx, pos.y() * uebersichtzoom + uebersichtversatzy);
    }
    m_letzter = QPoint(-1, -1);
    PaintBox1->update();
}

void TUebersicht::objektzeichnen(std::int32_t position)
{
    if (position < 1 || position > objektanzahl || !m_bild)
        return;
    const QSize g = m_bild->bild().size();
    {
        const zd::Wertesicherung zoom(zoomfaktor);
        zoomfaktor = uebersichtzoom;
        zd::Leinwand &c = *m_bild;
        c.setStiftFarbe(zd::rgbFarbe(0, 0, 0));
        c.setPinselFarbe(zd::rgbFarbe(255, 255, 255));
        c.setPinselStil(zd::PinselStil::Solid);
        c.setStiftBreite(1);
        c.setStiftModus(markerpunkteanzeige ? zd::StiftModus::White : zd::StiftModus::Copy);
        zeichnungzeichnen(c, position, position, zd::roundToInt(uebersichtversatzx), zd::roundToInt(uebersichtversatzy),
                          g.width(), g.height(), 0, 0, g.width(), g.height(), uebersichtzoom, massstab);
        c.setStiftModus(zd::StiftModus::Xor);
        c.setPinselStil(zd::PinselStil::Clear);
    }
    if (werkzeug < wzTrimmen || werkzeug > wzKreisanlinietrimmen)
        altepositionx = altepositiony = -1;
    m_nurbild = true;
    PaintBox1->update();
}

void TUebersicht::FormActivate()
{
    toolboxcursor();
    if (!m_geradegezeigt) {
        linealoben->update();
        lineallinks->update();
        PaintBox1->update();
    }
}

void TUebersicht::FormDeactivate()
{
    uebersichtverlassen = 1;
    m_geradegezeigt = false;
}

void TUebersicht::FormKeyDown(Qt::KeyboardModifiers umschalt)
{
    umschalt &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (umschalt == Qt::ShiftModifier)
        umschalttaste = 1;
    else if (umschalt == Qt::ControlModifier)
        strgtaste = 1;
    else if (umschalt == Qt::AltModifier)
        alttaste = 1;
    mausradwarten = 0;
}

void TUebersicht::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
}

void TUebersicht::keyPressEvent(QKeyEvent *e)
{
    FormKeyDown(e->modifiers());
    QDialog::keyPressEvent(e);
}

void TUebersicht::moveEvent(QMoveEvent *e)
{
    mausbewegungsperre = 1;
    QDialog::moveEvent(e);
}

void TUebersicht::showEvent(QShowEvent *e)
{
    uebersichtoffen = 1;
    m_geradegezeigt = true;
    g_offen = this;
    QDialog::showEvent(e);
    anpassen();
}

void TUebersicht::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    mausbewegungsperre = 1;
    if (!m_anpassen && isVisible())
        anpassen();
}

void TUebersicht::closeEvent(QCloseEvent *e)
{
    geschlossen();
    QDialog::closeEvent(e);
}

void TUebersicht::geschlossen()
{
    uebersichtoffen = 0;
    uebersichtverlassen = 0;
    mausbewegungsperre = 1;
    if (!Fenster)
        return;
    if (QAction *a = Fenster->aktion(QStringLiteral("GesamterPlan1")))
        a->setChecked(false);
    if (auto *b = zd::kind<QToolButton>(Fenster, QStringLiteral("ToolButton143")))
        b->setChecked(false);
}

void uebersichtobjektzeichnen(std::int32_t p)
{
    if (g_offen && g_offen->isVisible())
        g_offen->objektzeichnen(p);
}

void uebersichtanbinden(TFenster *f)
{
    formfabriksetzen(QStringLiteral("uebersicht"), [f] { return new TUebersicht(f); });
}
