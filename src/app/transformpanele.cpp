#include "app/transformpanele.h"

#include "app/fenster.h"
#include "app/panelmodus.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/transformzustand.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlhaken.h"
#include "edit/bereich.h"
#include "edit/auswahlzustand.h"
#include "edit/drehen.h"
#include "edit/duplizieren.h"
#include "edit/nachbarzustand.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "interaction/auswahlvorschau.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "layers/ebenen.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

std::uint8_t drehbezug = 0, skalierbezug = 0;
std::uint8_t winkelabgleich = 0;
double auswahlbreite = 0, auswahlhoehe = 0;
std::uint8_t hoehezuletzt = 0;

// The picture of a picker: a frame with its nine points and, right of it, the zero point and
// the reference point; or, for the mirror picker, the frame with the chosen axis.
class Bezugswahl : public QLabel {
public:
    Bezugswahl(bool achsen, QWidget *parent) : QLabel(parent), m_achsen(achsen)
    {
        setFixedSize(achsen ? 28 : 36, 28);
        setMouseTracking(true);
        zeichnen();
    }
    std::function<void(int, int)> gedrueckt;
    std::function<void(int, int)> bewegt;
    // The chosen point (a reference-point code), or for the axis picker the chosen area
    // (0 none, 1 vertical centre, 2 horizontal centre, 3 left, 4 right, 5 lower, 6 upper edge).
    void waehlen(int wahl)
    {
        m_wahl = wahl;
        zeichnen();
    }
    int wahl() const { return m_wahl; }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (gedrueckt)
            gedrueckt(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (bewegt)
            bewegt(e->position().toPoint().x(), e->position().toPoint().y());
    }

private:
    void zeichnen()
    {
        QPixmap bild(width(), height());
        bild.fill(palette().color(QPalette::Button));
        QPainter p(&bild);
        p.setPen(QColor(0, 0, 0));
        p.drawRect(4, 4, 19, 19);
        if (m_achsen) {
            p.setPen(QPen(QColor(255, 0, 0), 2));
            switch (m_wahl) {
            case 1: p.drawLine(14, 1, 14, 26); break;
            case 2: p.drawLine(1, 14, 26, 14); break;
            case 3: p.drawLine(4, 1, 4, 26); break;
            case 4: p.drawLine(23, 1, 23, 26); break;
            case 5: p.drawLine(1, 23, 26, 23); break;
            case 6: p.drawLine(1, 4, 26, 4); break;
            default: break;
            }
        } else {
            static const int spalten[9][2] = {{14, 14}, {4, 4},  {23, 4},  {14, 4}, {4, 23},
                                              {23, 23}, {14, 23}, {4, 14}, {23, 14}};
            for (int i = 0; i < 9; ++i) {
                const bool an = m_wahl == i;
                p.setBrush(an ? QColor(255, 0, 0) : QColor(0, 0, 0));
                p.drawRect(spalten[i][0] - (an ? 2 : 1), spalten[i][1] - (an ? 2 : 1), an ? 4 : 2, an ? 4 : 2);
            }
            p.setBrush(m_wahl == 9 ? QColor(255, 0, 0) : QColor(0, 0, 0));
            p.drawEllipse(29, 4, 5, 5);
            p.setPen(m_wahl == 10 ? QColor(255, 0, 0) : QColor(0, 0, 0));
            p.drawLine(29, 17, 34, 22);
            p.drawLine(34, 17, 29, 22);
        }
        p.end();
        setPixmap(bild);
    }
    bool m_achsen;
    int m_wahl = 0;
};

namespace {

Transformpanele &t() { return transformpanele(); }

// The layer scale that user values are given in.
double ebenenmassstab() { return planteilmassstab(aktivesplanteil); }

// The field's number, or none when its text is not one.
std::optional<double> lesen(const QLineEdit *feld)
{
    bool ok = false;
    const double v = QString(feld->text()).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

void panelzeigen(QWidget *panel, bool an)
{
    if (!panel)
        return;
    if (auto *leiste = qobject_cast<QToolBar *>(panel->parentWidget()))
        for (QAction *a : leiste->actions())
            if (leiste->widgetForAction(a) == panel) {
                a->setVisible(an);
                return;
            }
    panel->setVisible(an);
}

QToolBar *pfeilleiste() { return t().f ? zd::kind<QToolBar>(t().f, QStringLiteral("ToolBar_pfeil")) : nullptr; }

// The selection controls that give way to an open panel.
void auswahlsteuerungenverbergen()
{
    QToolBar *leiste = pfeilleiste();
    if (!leiste)
        return;
    for (const char *n : {"Parameterpanel", "CheckBox18", "Pfeiltransparenzpanel", "CheckBox24", "hfpanel2"})
        if (QWidget *w = leiste->findChild<QWidget *>(QString::fromLatin1(n)))
            panelzeigen(w, false);
}

void zeigerknopf()
{
    if (t().f)
        if (QToolButton *b = t().f->werkzeugknopf(QStringLiteral("Toolbutton9")))
            b->setChecked(true);
}

bool transformknopf(const QObject *sender)
{
    if (!sender)
        return false;
    const QString n = sender->objectName();
    return n == QLatin1String("Toolbutton36") || n == QLatin1String("Toolbutton72") || n == QLatin1String("Toolbutton77")
           || n == QLatin1String("Toolbutton146");
}

// After an execution: the panel closes and the pointer tool is back.
void ausgefuehrt(QWidget *panel)
{
    panelzeigen(panel, false);
    werkzeug = wzPfeil;
    zeigerknopf();
    if (t().f)
        panelmodusaus(t().f);
}

// Closing: back to the pointer tool unless another transform button closes the panel.
void schliessen(QWidget *panel, QObject *sender)
{
    panelzeigen(panel, false);
    if (!transformknopf(sender)) {
        werkzeug = wzPfeil;
        zeigerknopf();
    }
    if (t().f)
        panelmodusaus(t().f);
}

// The preview of the selection under the pending transform; drawn a second time, it is gone.
void vorschau(bool nurrahmen, double dx, double dy)
{
    if (nurrahmen)
        auswahlrahmenvorschau(t().f);
    else
        auswahltransformvorschau(t().f, dx, dy);
}

bool drehvorschauan() { return transformwinkel != 360.0f && transformwinkel != 0.0f; }
void drehvorschau() { vorschau(drehvorschaurahmen == 1, 0, 0); }

bool verschiebungan() { return verschiebungx != 0 || verschiebungy != 0; }

// The move offsets along the turned axes for the time of a preview or the execution.
struct Gedrehteverschiebung {
    double x = verschiebungx, y = verschiebungy;
    bool gedreht = drehwinkel != 0;
    Gedrehteverschiebung()
    {
        if (!gedreht)
            return;
        const float w = drehwinkel;
        verschiebungx = x * cosinusgrad(w) - y * cosinusgrad(w + 90.0f);
        verschiebungy = -x * sinusgrad(w) + y * sinusgrad(w + 90.0f);
    }
    ~Gedrehteverschiebung()
    {
        if (gedreht) {
            verschiebungx = x;
            verschiebungy = y;
        }
    }
};

void verschiebevorschau()
{
    Gedrehteverschiebung g;
    vorschau(bereichgross == 1, verschiebungx / zoomfaktor, verschiebungy / zoomfaktor);
}

bool skalierungan() { return skalierfaktorx != 1 || skalierfaktory != 1; }
void skaliervorschau() { vorschau(bereichgross == 1, 0, 0); }

bool achsegesetzt() { return spiegelachse[1] != 0 || spiegelachse[3] != 0; }
void spiegelvorschau() { vorschau(verschiebenwiederholen == 1, 0, 0); }

// The refresh rectangle of the extents before the change, and widened by them after it.
void rahmenvorher()
{
    rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
}

void rahmenerweitern()
{
    if (bereichxmin / zoomfaktor - 10 < rahmenlinks)
        rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    if (bereichymin / zoomfaktor - 10 < rahmenoben)
        rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    if (bereichxmax / zoomfaktor + 10 > rahmenrechts)
        rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    if (bereichymax / zoomfaktor + 10 > rahmenunten)
        rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
}

// The extents after a transform; a single edited object's grips follow it when asked.
void neueausdehnung(bool griffe = false)
{
    if (kopierenaktiv == 1) {
        if (griffe)
            griffpunkteermitteln();
        einzelbereichberechnen();
    } else {
        bereichberechnen();
    }
}

// The redraw after an execution: only the refresh rectangle goes to the screen.
void bereichneuzeichnen(bool aufraeumen)
{
    rahmenerweitern();
    bereichsrefresh = 1;
    t().f->pause(1);
    t().f->Figurzeichnen();
    t().f->pause(1);
    if (aufraeumen) {
        ::clr();
        altepositionx = altepositiony = -1;
    }
}

bool hatfokus(const QWidget *w) { return w && w->hasFocus(); }

// Opening any panel: the selection controls give way, the window enters panel mode.
void oeffnen(QWidget *panel)
{
    panelmodusein(t().f);
    auswahlsteuerungenverbergen();
    panelzeigen(panel, true);
}

void hinweissetzen(QWidget *w, const QString &text)
{
    if (w->toolTip() == text)
        return;
    w->setToolTip(text);
    // a hint already shown takes the new text
    if (QToolTip::isVisible())
        QToolTip::showText(QCursor::pos(), text, w);
}

void bezughinweis(QWidget *w, int X, int Y, const char *festlegen, const char *referenz, const char *null)
{
    hinweissetzen(w, QString::fromUtf8(X <= 24 ? festlegen : Y > 13 ? referenz : null));
}

// The percent captions of the presets (in the order of the buttons), and the degree captions.
const int kGrad[9] = {-180, -90, -45, -30, 0, 30, 45, 90, 180};
const int kProzent[9] = {-200, -100, -50, -30, 0, 30, 50, 100, 200};

bool prozentmodus() { return t().Label40 && t().Label40->text() == QStringLiteral("% "); }

bool schieberlaeuft = false;

} // namespace

Transformpanele &transformpanele()
{
    static Transformpanele p;
    return p;
}

bool panelsichtbar(const QWidget *panel)
{
    if (!panel)
        return false;
    if (auto *leiste = qobject_cast<QToolBar *>(panel->parentWidget()))
        for (QAction *a : leiste->actions())
            if (leiste->widgetForAction(a) == panel)
                return a->isVisible();
    return !panel->isHidden();
}

// ---------------------------------------------------------------- reference points

void bezugspunkt(int code, double &x, double &y)
{
    const double mx = (bereichxmin + bereichxmax) / 2, my = (bereichymin + bereichymax) / 2;
    switch (code) {
    case 0: x = mx, y = my; break;
    case 1: x = bereichxmin, y = bereichymin; break;
    case 2: x = bereichxmax, y = bereichymin; break;
    case 3: x = mx, y = bereichymin; break;
    case 4: x = bereichxmin, y = bereichymax; break;
    case 5: x = bereichxmax, y = bereichymax; break;
    case 6: x = mx, y = bereichymax; break;
    case 7: x = bereichxmin, y = my; break;
    case 8: x = bereichxmax, y = my; break;
    case 9: x = nullpunktx, y = nullpunkty; break;
    case 10:
        x = (drehpunktx - bildversatzx / zoomfaktor) * zoomfaktor + bildversatzx;
        y = (drehpunkty - bildversatzy / zoomfaktor) * zoomfaktor + bildversatzy;
        break;
    default: break;
    }
}

int bezugvonklick(int X, int Y)
{
    if (X >= 28)
        return Y <= 13 ? 9 : 10;
    const int spalte = X <= 8 ? 0 : X <= 18 ? 1 : 2;
    const int zeile = Y <= 8 ? 0 : Y <= 18 ? 1 : 2;
    static const int codes[3][3] = {{1, 3, 2}, {7, 0, 8}, {4, 6, 5}};
    return codes[zeile][spalte];
}

int spiegelbereich(int X, int Y)
{
    if (X >= 12 && X <= 16 && Y >= 7 && Y <= 20)
        return 1;
    if (Y >= 12 && Y <= 16 && X >= 7 && X <= 20)
        return 2;
    if (X <= 8 && Y >= 8 && Y <= 19)
        return 3;
    if (X >= 19 && Y >= 8 && Y <= 19)
        return 4;
    if (Y >= 19 && X >= 8 && X <= 19)
        return 5;
    if (Y <= 8 && X >= 8 && X <= 19)
        return 6;
    return 0;
}

bool spiegelachsevonklick(int X, int Y, double a[4])
{
    const double mx = (bereichxmin + bereichxmax) / 2, my = (bereichymin + bereichymax) / 2;
    const double x0 = bereichxmin, y0 = bereichymin, x1 = bereichxmax, y1 = bereichymax;
    // The ends reach one unit beyond the extents.
    const double achsen[7][4] = {{0, 0, 0, 0},
                                 {mx, y0 - 1, mx, y1 + 1},
                                 {x0 - 1, my, x1 + 1, my},
                                 {x0, y0 - 1, x0, y1 + 1},
                                 {x1, y0 - 1, x1, y1 + 1},
                                 {x0 - 1, y1, x1 + 1, y1},
                                 {x0 - 1, y0, x1 + 1, y0}};
    const int b = spiegelbereich(X, Y);
    if (b == 0)
        return false;
    for (int i = 0; i < 4; ++i)
        a[i] = achsen[b][i];
    return true;
}

// ---------------------------------------------------------------- the cancel of any panel

bool transformabbrechen(QObject *sender)
{
    switch (werkzeug) {
    case wzDrehen: SpeedButton24Click(sender); return true;
    case wzVerschieben: SpeedButton26Click(sender); return true;
    case wzSkalieren: SpeedButton28Click(sender); return true;
    case wzSpiegeln: SpeedButton30Click(sender); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- rotate

void drehpaneloeffnen()
{
    Transformpanele &p = t();
    altepositionx = altepositiony = -1;
    transformwinkel = 360;
    werkzeug = wzDrehen;
    transformzentrumx = nullpunktx;
    transformzentrumy = nullpunkty;
    bezugspunkt(drehbezug, transformzentrumx, transformzentrumy);
    oeffnen(p.Drehpanel);
    p.FSpinEdit11->setValue(0);
    p.FSpinEdit11->setFocus();
}

void Drehen1Click()
{
    TFenster *f = t().f;
    if (!f)
        return;
    if (f->kontexthilfeaktiv()) {
        f->hilfezeigen(10206);
        f->kontexthilfebeenden();
        return;
    }
    QToolBar *leiste = pfeilleiste();
    if (leiste && leiste->isHidden()) {
        if (QToolBar *lupe = zd::kind<QToolBar>(f, QStringLiteral("ToolBar19_lupenfunktion")))
            lupe->setVisible(false);
        leiste->setVisible(true);
        sichtbarepalette = QStringLiteral("pfeilpanel");
        if (QToolButton *w = f->werkzeugknopf(QStringLiteral("Toolbutton158")))
            w->setChecked(true);
    }
    if (QToolButton *b = f->werkzeugknopf(QStringLiteral("Toolbutton77")))
        b->click();
}

void FSpinEdit11Change(bool vomschieber)
{
    Transformpanele &p = t();
    // A closed panel's field (losing the focus as the panel hides) changes nothing.
    if (!panelsichtbar(p.Drehpanel))
        return;
    werkzeug = wzDrehen;
    const float alt = transformwinkel;
    const std::optional<double> wert = lesen(p.FSpinEdit11);
    winkelabgleich = 1;
    if (!vomschieber && wert)
        p.TrackBar4->setValue(zd::roundToInt(*wert));
    winkelabgleich = 0;
    if (drehvorschauan())
        drehvorschau();
    if (wert) {
        transformwinkel = float(-*wert);
        if (prozentmodus())
            transformwinkel = float(std::atan(transformwinkel / 100.0) * 180.0 / std::numbers::pi);
    } else {
        transformwinkel = alt;
    }
    if (drehvorschauan())
        drehvorschau();
}

void FSpinEdit11Exit(QObject *sender)
{
    Transformpanele &p = t();
    if (p.f)
        p.f->shortcutsein();
    spineingabepruefen(p.FSpinEdit11, -360, 360);
    if (sender == p.FSpinEdit11)
        FSpinEdit11Change(false);
}

void TrackBar4Change()
{
    if (winkelabgleich == 1)
        return;
    schieberlaeuft = true;
    t().FSpinEdit11->setValue(float(t().TrackBar4->value()));
    schieberlaeuft = false;
}

void Label40Click()
{
    Transformpanele &p = t();
    const bool prozent = !prozentmodus();
    p.Label40->setText(prozent ? QStringLiteral("% ") : QStringLiteral("° "));
    p.TrackBar4->setRange(prozent ? -200 : -180, prozent ? 200 : 180);
    for (int i = 0; i < 9; ++i) {
        p.voreinstellungen[i]->setText(QString::number(prozent ? kProzent[i] : kGrad[i]));
        if (i == 3 || i == 5)
            p.voreinstellungen[i]->setVisible(!prozent);
    }
    p.TrackBar4->setFixedWidth(prozent ? 140 : 100);
}

void SpeedButton23Click()
{
    Transformpanele &p = t();
    if (hatfokus(p.FSpinEdit11))
        FSpinEdit11Exit(p.FSpinEdit11);
    if (drehvorschauan())
        drehvorschau();
    letzterdrehwinkel = lesen(p.FSpinEdit11).value_or(0);
    if (drehvorschauan()) {
        rahmenvorher();
        undosicherung();
        if (p.CheckBox12->isChecked())
            markierteduplizieren();
        markiertedrehen(p.CheckBox19->isChecked() ? 1 : 0, transformzentrumx, transformzentrumy, -transformwinkel);
        neueausdehnung();
        bereichneuzeichnen(true);
    }
    ausgefuehrt(p.Drehpanel);
}

void SpeedButton24Click(QObject *sender)
{
    if (drehvorschauan())
        drehvorschau();
    schliessen(t().Drehpanel, sender);
}

void SpeedButton93Click() { t().FSpinEdit11->setValue(float(letzterdrehwinkel)); }

void Image15MouseDown(int X, int Y)
{
    if (drehvorschauan())
        drehvorschau();
    drehbezug = std::uint8_t(bezugvonklick(X, Y));
    t().Image15->waehlen(drehbezug);
    bezugspunkt(drehbezug, transformzentrumx, transformzentrumy);
    if (drehvorschauan())
        drehvorschau();
}

// ---------------------------------------------------------------- move

void verschiebenpaneloeffnen()
{
    Transformpanele &p = t();
    p.Label42->setText(einheitenname);
    p.Label44->setText(einheitenname);
    werkzeug = wzVerschieben;
    verschiebungx = verschiebungy = 0;
    oeffnen(p.Verschiebenpanel);
    p.FSpinEdit12->setValue(0);
    p.FSpinEdit13->setValue(0);
}

namespace {
void verschiebungeintragen(bool ywert)
{
    Transformpanele &p = t();
    if (!panelsichtbar(p.Verschiebenpanel))
        return;
    const double s = ebenenmassstab();
    if (verschiebungan())
        verschiebevorschau();
    const std::optional<double> v = lesen(ywert ? p.FSpinEdit13 : p.FSpinEdit12);
    double wert = 0;
    if (v && einheitenfaktor != 0 && s != 0 && std::isfinite(*v / einheitenfaktor / s))
        wert = *v / einheitenfaktor / s;
    if (ywert)
        verschiebungy = -wert;
    else
        verschiebungx = wert;
    if (verschiebungan())
        verschiebevorschau();
}

void verschiebefeldverlassen(TFSpinEdit *feld)
{
    if (t().f)
        t().f->shortcutsein();
    spineingabepruefen(feld, 0, 0);
    verschiebungeintragen(feld == t().FSpinEdit13);
}
} // namespace

void FSpinEdit12Change() { verschiebungeintragen(false); }
void FSpinEdit13Change() { verschiebungeintragen(true); }

void SpeedButton25Click()
{
    Transformpanele &p = t();
    if (hatfokus(p.FSpinEdit12))
        verschiebefeldverlassen(p.FSpinEdit12);
    if (hatfokus(p.FSpinEdit13))
        verschiebefeldverlassen(p.FSpinEdit13);
    letzteverschiebungx = lesen(p.FSpinEdit12).value_or(0);
    letzteverschiebungy = lesen(p.FSpinEdit13).value_or(0);
    if (verschiebungan()) {
        rahmenvorher();
        Gedrehteverschiebung g;
        vorschau(bereichgross == 1, verschiebungx / zoomfaktor, verschiebungy / zoomfaktor);
        const bool teil = rahmenanzeige == 1 && planteilverschieben == 1;
        if (teil) {
            // The snapshot also keeps the objects that only cross the frame.
            auswahlmerken();
            for (std::int32_t i = 1; i <= listenende; ++i)
                if (getteilmarkiert(i) == 1)
                    setmarkiert(i, 1);
        }
        undosicherung();
        if (teil)
            auswahlwiederherstellen();
        if (p.CheckBox13->isChecked())
            markierteduplizieren();
        if (planteilverschieben == 1)
            teilverschieben(verschiebungx, verschiebungy);
        else
            markierteverschieben(verschiebungx, verschiebungy);
        neueausdehnung(true);
        bereichneuzeichnen(true);
    }
    ausgefuehrt(p.Verschiebenpanel);
}

void SpeedButton26Click(QObject *sender)
{
    if (verschiebungan())
        verschiebevorschau();
    schliessen(t().Verschiebenpanel, sender);
}

void SpeedButton73Click()
{
    t().FSpinEdit12->setValue(float(letzteverschiebungx));
    t().FSpinEdit13->setValue(float(letzteverschiebungy));
}

// ---------------------------------------------------------------- scale

namespace {
void skalierfelder(bool relativ)
{
    Transformpanele &p = t();
    for (TFSpinEdit *s : {p.FSpinEdit14, p.FSpinEdit15}) {
        s->setMinValue(relativ ? 1 : 0);
        s->setMaxValue(relativ ? 1000 : 0);
    }
    const QString einheit = relativ ? QStringLiteral("%") : einheitenname;
    p.Label46->setText(einheit);
    p.Label48->setText(einheit);
}

// The width handler, or with hoehe the height handler with the roles swapped.
void skalierfeldgeaendert(bool hoehe, QObject *sender)
{
    Transformpanele &p = t();
    TFSpinEdit *feld = hoehe ? p.FSpinEdit15 : p.FSpinEdit14;
    TFSpinEdit *anderes = hoehe ? p.FSpinEdit14 : p.FSpinEdit15;
    if ((!hatfokus(feld) && sender != p.SpeedButton94) || !panelsichtbar(p.Skalierenpanel))
        return;
    double &faktor = hoehe ? skalierfaktory : skalierfaktorx;
    double &anderer = hoehe ? skalierfaktorx : skalierfaktory;
    const double mass = hoehe ? auswahlhoehe : auswahlbreite;
    const double anderesmass = hoehe ? auswahlbreite : auswahlhoehe;
    hoehezuletzt = hoehe ? 1 : 0;
    if (skalierungan())
        skaliervorschau();
    const std::optional<double> v = lesen(feld);
    const bool proportional = p.SpeedButton31->isChecked();
    auto gueltig = [](double x) { return std::isfinite(x) ? std::optional<double>(x) : std::nullopt; };
    if (p.RadioButton3->isChecked()) {
        faktor = v ? *v / 100 : 1.0;
        if (proportional) {
            anderes->setValue(feld->GetValue());
            anderer = faktor;
        } else {
            anderer = lesen(anderes).value_or(100) / 100;
        }
    } else {
        const std::optional<double> f = v && mass != 0 ? gueltig(*v / mass) : std::nullopt;
        faktor = f.value_or(1.0);
        if (proportional) {
            anderes->setValue(float(anderesmass * faktor));
            anderer = faktor;
        } else {
            const std::optional<double> a = anderesmass != 0 ? lesen(anderes) : std::nullopt;
            anderer = a ? gueltig(*a / anderesmass).value_or(1.0) : 1.0;
        }
    }
    if (skalierungan())
        skaliervorschau();
}

void skalierfeldverlassen(TFSpinEdit *feld)
{
    if (t().f)
        t().f->shortcutsein();
    spineingabepruefen(feld, 0, 0);
    skalierfeldgeaendert(feld == t().FSpinEdit15, feld);
}
} // namespace

void skalierenpaneloeffnen()
{
    Transformpanele &p = t();
    oeffnen(p.Skalierenpanel);
    skalierfaktorx = skalierfaktory = 1.0;
    const double s = ebenenmassstab();
    auswahlbreite = (bereichxmax - bereichxmin) * einheitenfaktor * s;
    auswahlhoehe = (bereichymax - bereichymin) * einheitenfaktor * s;
    bezugspunkt(skalierbezug, skalierzentrumx, skalierzentrumy);
    const bool relativ = p.RadioButton3->isChecked();
    skalierfelder(relativ);
    p.FSpinEdit14->setValue(relativ ? 100 : float(auswahlbreite));
    p.FSpinEdit15->setValue(relativ ? 100 : float(auswahlhoehe));
    werkzeug = wzSkalieren;
}

void FSpinEdit14Change(QObject *sender) { skalierfeldgeaendert(false, sender); }
void FSpinEdit15Change(QObject *sender) { skalierfeldgeaendert(true, sender); }

void SpeedButton31Click()
{
    Transformpanele &p = t();
    if (skalierungan())
        skaliervorschau();
    if (p.SpeedButton31->isChecked()) {
        const bool relativ = p.RadioButton3->isChecked();
        if (hoehezuletzt == 0) {
            p.FSpinEdit15->setValue(relativ ? p.FSpinEdit14->GetValue() : float(auswahlhoehe * skalierfaktorx));
            skalierfaktory = skalierfaktorx;
        } else {
            p.FSpinEdit14->setValue(relativ ? p.FSpinEdit15->GetValue() : float(auswahlbreite * skalierfaktory));
            skalierfaktorx = skalierfaktory;
        }
    }
    if (skalierungan())
        skaliervorschau();
}

void RadioButton3Click()
{
    Transformpanele &p = t();
    skalierfelder(true);
    p.FSpinEdit14->setValue(float(skalierfaktorx * 100));
    p.FSpinEdit15->setValue(float(skalierfaktory * 100));
}

void RadioButton4Click()
{
    Transformpanele &p = t();
    skalierfelder(false);
    p.FSpinEdit14->setValue(float(auswahlbreite * skalierfaktorx));
    p.FSpinEdit15->setValue(float(auswahlhoehe * skalierfaktory));
}

void SpeedButton27Click()
{
    Transformpanele &p = t();
    if (hatfokus(p.FSpinEdit14))
        skalierfeldverlassen(p.FSpinEdit14);
    if (hatfokus(p.FSpinEdit15))
        skalierfeldverlassen(p.FSpinEdit15);
    letzteskalierungb = lesen(p.FSpinEdit14).value_or(0);
    letzteskalierungh = lesen(p.FSpinEdit15).value_or(0);
    if (skalierungan()) {
        rahmenvorher();
        skaliervorschau();
        undosicherung();
        if (p.CheckBox14->isChecked())
            markierteduplizieren();
        markierteverschieben(-skalierzentrumx, -skalierzentrumy);
        markierteskalieren(skalierfaktorx, skalierfaktory);
        markierteverschieben(skalierzentrumx, skalierzentrumy);
        neueausdehnung(true);
        bereichneuzeichnen(true);
    }
    ausgefuehrt(p.Skalierenpanel);
}

void SpeedButton28Click(QObject *sender)
{
    if (skalierungan())
        skaliervorschau();
    schliessen(t().Skalierenpanel, sender);
}

void SpeedButton94Click()
{
    Transformpanele &p = t();
    p.FSpinEdit14->setValue(float(letzteskalierungb));
    p.FSpinEdit15->setValue(float(letzteskalierungh));
    FSpinEdit14Change(p.SpeedButton94);
    FSpinEdit15Change(p.SpeedButton94);
}

void Image16MouseDown(int X, int Y)
{
    if (skalierungan())
        skaliervorschau();
    skalierbezug = std::uint8_t(bezugvonklick(X, Y));
    t().Image16->waehlen(skalierbezug);
    bezugspunkt(skalierbezug, skalierzentrumx, skalierzentrumy);
    if (skalierungan())
        skaliervorschau();
}

// ---------------------------------------------------------------- mirror

void spiegelnpaneloeffnen()
{
    Transformpanele &p = t();
    oeffnen(p.Spiegelnpanel);
    for (double &a : spiegelachse)
        a = 0;
    werkzeug = wzSpiegeln;
    p.Image17->waehlen(0);
}

void Image17MouseDown(int X, int Y)
{
    if (achsegesetzt())
        spiegelvorschau();
    if (spiegelachsevonklick(X, Y, spiegelachse))
        t().Image17->waehlen(spiegelbereich(X, Y));
    if (achsegesetzt())
        spiegelvorschau();
}

void SpeedButton29Click()
{
    Transformpanele &p = t();
    if (achsegesetzt()) {
        spiegelvorschau();
        if (kopierenaktiv == 1)
            einzelbereichberechnen();
        rahmenvorher();
        const bool kopie = p.CheckBox8->isChecked();
        if (kopie) {
            undoschritt();
            markierteduplizieren();
        } else {
            undosicherung();
        }
        markiertespiegeln(spiegelachse[0], spiegelachse[1], spiegelachse[2], spiegelachse[3]);
        neueausdehnung();
        rahmenerweitern();
        bereichsrefresh = 1;
        p.f->Figurzeichnen();
        if (kopie && auswahlvorhanden == 1)
            rahmenzeichnen();
    }
    ausgefuehrt(p.Spiegelnpanel);
}

void SpeedButton30Click(QObject *sender)
{
    if (achsegesetzt())
        spiegelvorschau();
    schliessen(t().Spiegelnpanel, sender);
}

// ---------------------------------------------------------------- background of hatched polygons

void CheckBox24Click()
{
    QCheckBox *b = t().CheckBox24;
    b->setTristate(false);
    auswahlhintergrundsetzen(b->checkState() == Qt::Checked ? 1 : 0);
    t().f->Figurzeichnen();
}

void hfpanel2Click()
{
    QToolButton *b = t().hfpanel2;
    const bool ohnefarbe = b->property("farbe").isNull();
    const zd::Farbe start = ohnefarbe ? zd::Farbe(0) : zd::Farbe(b->property("farbe").toUInt());
    const std::optional<zd::Farbe> farbe = zd::dialoge().farbe(start);
    if (!farbe)
        return;
    hintergrundfarbezeigen(b, *farbe);
    auswahlhintergrundfarbesetzen(std::int32_t(*farbe));
    t().f->Figurzeichnen();
}

void hintergrundsteuerungenzeigen()
{
    Transformpanele &p = t();
    if (!p.CheckBox24)
        return;
    p.CheckBox24->setTristate(true);
    p.CheckBox24->setCheckState(Qt::PartiallyChecked);
    p.hfpanel2->setProperty("farbe", QVariant());
    p.hfpanel2->setText(QStringLiteral("X"));
    p.hfpanel2->setStyleSheet(QString());
    panelzeigen(p.CheckBox24, true);
    panelzeigen(p.hfpanel2, true);
}

void hintergrundfarbezeigen(QToolButton *b, zd::Farbe farbe)
{
    b->setProperty("farbe", uint(farbe));
    b->setText(QString());
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(QColor(zd::rotAnteil(farbe), zd::gruenAnteil(farbe), zd::blauAnteil(farbe)).name()));
}

// ---------------------------------------------------------------- menu commands

void UmMittelpunktzentriert1Click()
{
    TFenster *f = t().f;
    if (f->hilfeimmenue(1))
        return;
    undosicherung();
    markierteausrichten(5);
    bereichberechnen();
    markierteausrichten(6);
    bereichberechnen();
    f->Figurzeichnen();
}

// ---------------------------------------------------------------- the panels' controls

namespace {

QToolButton *knopf(QWidget *panel, QHBoxLayout *reihe, const char *name, const QString &text, const char *hinweis)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    if (hinweis)
        b->setToolTip(QString::fromUtf8(hinweis));
    reihe->addWidget(b);
    return b;
}

TFSpinEdit *feld(QWidget *panel, QHBoxLayout *reihe, const char *name, const char *hinweis)
{
    auto *s = new TFSpinEdit(panel);
    s->setObjectName(QString::fromLatin1(name));
    if (hinweis)
        s->setToolTip(QString::fromUtf8(hinweis));
    s->setFixedWidth(70);
    reihe->addWidget(s);
    return s;
}

QLabel *beschriftung(QWidget *panel, QHBoxLayout *reihe, const char *name, const QString &text)
{
    auto *l = new QLabel(text, panel);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    reihe->addWidget(l);
    return l;
}

QCheckBox *kopiebox(QWidget *panel, QHBoxLayout *reihe, const char *name, const char *text = "Kopie erzeugen")
{
    auto *c = new QCheckBox(QString::fromUtf8(text), panel);
    c->setObjectName(QString::fromLatin1(name));
    reihe->addWidget(c);
    return c;
}

QWidget *panel(QToolBar *leiste, const char *name, QHBoxLayout *&reihe)
{
    // Without an owner until the bar takes it: the bar's action takes it out of its owner
    // first, which for one inside the window walks the window's whole focus chain.
    auto *w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    reihe = new QHBoxLayout(w);
    reihe->setContentsMargins(8, 0, 0, 0);
    reihe->setSpacing(2);
    leiste->addWidget(w);
    panelzeigen(w, false);
    return w;
}

// While a field has the focus, Del edits its text instead of deleting the selection; leaving
// it gives the shortcut back and runs the field's exit handler.
class Verlassen : public QObject {
public:
    Verlassen(QObject *parent, std::function<void()> tun) : QObject(parent), m_tun(std::move(tun)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn && transformpanele().f)
            transformpanele().f->shortcutsaus();
        if (e->type() == QEvent::FocusOut && m_tun)
            m_tun();
        return false;
    }

private:
    std::function<void()> m_tun;
};

void beimverlassen(QWidget *w, std::function<void()> tun) { w->installEventFilter(new Verlassen(w, std::move(tun))); }

} // namespace

void winkelausgangteilen(TFenster *f)
{
    for (const char *n : {"FSpinEdit4", "FSpinEdit16", "FSpinEdit17", "FSpinEdit19", "FSpinEdit20", "FSpinEdit21"})
        if (auto *w = f->findChild<TFSpinEdit *>(QString::fromLatin1(n)))
            beimverlassen(w, [w] { FSpinEdit11Exit(w); });
}

void transformpaneleerstellen(TFenster *f)
{
    Transformpanele &p = t();
    p = Transformpanele{};
    p.f = f;
    QToolBar *leiste = zd::kind<QToolBar>(f, QStringLiteral("ToolBar_pfeil"));
    if (!leiste)
        return;
    QHBoxLayout *r = nullptr;

    // rotate
    p.Drehpanel = panel(leiste, "Drehpanel", r);
    const char *vornamen[9] = {"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton17", "SpeedButton22",
                               "SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton21"};
    for (int i = 0; i < 9; ++i) {
        QToolButton *b = knopf(p.Drehpanel, r, vornamen[i], QString::number(kGrad[i]), nullptr);
        p.voreinstellungen[i] = b;
        QObject::connect(b, &QToolButton::clicked, f, [i] {
            t().FSpinEdit11->setValue(float(prozentmodus() ? kProzent[i] : kGrad[i]));
        });
    }
    p.SpeedButton93 = knopf(p.Drehpanel, r, "SpeedButton93", QStringLiteral("W"), "Letzte Werte wiederholen");
    p.Label40 = beschriftung(p.Drehpanel, r, "Label40", QStringLiteral("° "));
    p.Label40->setToolTip(QStringLiteral("Wechsel der Winkeleingabe zwischen Grad und Prozent"));
    p.FSpinEdit11 = feld(p.Drehpanel, r, "FSpinEdit11", "Drehwinkel");
    p.FSpinEdit11->setMinValue(-360);
    p.FSpinEdit11->setMaxValue(360);
    p.FSpinEdit11->setIncrement(1);
    p.TrackBar4 = new QSlider(Qt::Horizontal, p.Drehpanel);
    p.TrackBar4->setObjectName(QStringLiteral("TrackBar4"));
    p.TrackBar4->setRange(-180, 180);
    p.TrackBar4->setFixedWidth(100);
    r->addWidget(p.TrackBar4);
    p.CheckBox12 = kopiebox(p.Drehpanel, r, "CheckBox12");
    p.CheckBox19 = kopiebox(p.Drehpanel, r, "CheckBox19", "Schraffuren drehen");
    p.Image15 = new Bezugswahl(false, p.Drehpanel);
    p.Image15->setObjectName(QStringLiteral("Image15"));
    p.Image15->setToolTip(QStringLiteral("Drehpunkt festlegen"));
    r->addWidget(p.Image15);
    p.SpeedButton23 = knopf(p.Drehpanel, r, "SpeedButton23", QStringLiteral("OK"), "Drehung ausführen");
    p.SpeedButton24 = knopf(p.Drehpanel, r, "SpeedButton24", QStringLiteral("X"), "Drehung abbrechen");

    QObject::connect(p.FSpinEdit11, &QLineEdit::textChanged, f, [] { FSpinEdit11Change(schieberlaeuft); });
    QObject::connect(p.TrackBar4, &QSlider::valueChanged, f, [] { TrackBar4Change(); });
    p.FSpinEdit11->OnUpDownClick = [](QObject *) { spineingabepruefen(t().FSpinEdit11, 0, 0); };
    beimverlassen(p.FSpinEdit11, [] { FSpinEdit11Exit(t().FSpinEdit11); });
    QObject::connect(p.SpeedButton23, &QToolButton::clicked, f, [] { SpeedButton23Click(); });
    QObject::connect(p.SpeedButton24, &QToolButton::clicked, f, [b = p.SpeedButton24] { SpeedButton24Click(b); });
    QObject::connect(p.SpeedButton93, &QToolButton::clicked, f, [] { SpeedButton93Click(); });
    struct Labelklick : QObject {
        using QObject::QObject;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                Label40Click();
            return false;
        }
    };
    p.Label40->installEventFilter(new Labelklick(p.Label40));
    p.Image15->gedrueckt = [](int x, int y) { Image15MouseDown(x, y); };
    p.Image15->bewegt = [](int x, int y) {
        bezughinweis(t().Image15, x, y, "Drehpunkt festlegen", "Drehen um den Referenzpunkt", "Drehen um den Nullpunkt");
    };

    // move
    p.Verschiebenpanel = panel(leiste, "Verschiebenpanel", r);
    p.SpeedButton73 = knopf(p.Verschiebenpanel, r, "SpeedButton73", QStringLiteral("W"), "Letzte Werte wiederholen");
    beschriftung(p.Verschiebenpanel, r, nullptr, QStringLiteral("XV:"));
    p.FSpinEdit12 = feld(p.Verschiebenpanel, r, "FSpinEdit12", nullptr);
    p.Label42 = beschriftung(p.Verschiebenpanel, r, "Label42", einheitenname);
    beschriftung(p.Verschiebenpanel, r, nullptr, QStringLiteral("YV:"));
    p.FSpinEdit13 = feld(p.Verschiebenpanel, r, "FSpinEdit13", nullptr);
    p.Label44 = beschriftung(p.Verschiebenpanel, r, "Label44", einheitenname);
    p.CheckBox13 = kopiebox(p.Verschiebenpanel, r, "CheckBox13");
    p.SpeedButton25 = knopf(p.Verschiebenpanel, r, "SpeedButton25", QStringLiteral("OK"), "Verschieben ausführen");
    p.SpeedButton26 = knopf(p.Verschiebenpanel, r, "SpeedButton26", QStringLiteral("X"), "Verschieben abbrechen");
    for (TFSpinEdit *s : {p.FSpinEdit12, p.FSpinEdit13}) {
        s->setMinValue(0);
        s->setMaxValue(0);
        const bool y = s == p.FSpinEdit13;
        QObject::connect(s, &QLineEdit::textChanged, f, [y] { y ? FSpinEdit13Change() : FSpinEdit12Change(); });
        s->OnUpDownClick = [s](QObject *) { spineingabepruefen(s, 0, 0); };
        beimverlassen(s, [s] { verschiebefeldverlassen(s); });
    }
    QObject::connect(p.SpeedButton25, &QToolButton::clicked, f, [] { SpeedButton25Click(); });
    QObject::connect(p.SpeedButton26, &QToolButton::clicked, f, [b = p.SpeedButton26] { SpeedButton26Click(b); });
    QObject::connect(p.SpeedButton73, &QToolButton::clicked, f, [] { SpeedButton73Click(); });

    // scale
    p.Skalierenpanel = panel(leiste, "Skalierenpanel", r);
    p.SpeedButton94 = knopf(p.Skalierenpanel, r, "SpeedButton94", QStringLiteral("W"), "Letzte Werte wiederholen");
    p.RadioButton3 = new QRadioButton(QStringLiteral("relativ"), p.Skalierenpanel);
    p.RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    p.RadioButton3->setToolTip(QStringLiteral("Skalierung in Prozent"));
    p.RadioButton3->setChecked(true);
    r->addWidget(p.RadioButton3);
    p.RadioButton4 = new QRadioButton(QStringLiteral("absolut"), p.Skalierenpanel);
    p.RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    p.RadioButton4->setToolTip(QString::fromUtf8("Skalierung über absolute Größe"));
    r->addWidget(p.RadioButton4);
    beschriftung(p.Skalierenpanel, r, nullptr, QStringLiteral("B:"));
    p.FSpinEdit14 = feld(p.Skalierenpanel, r, "FSpinEdit14", "Neue Breite");
    p.Label46 = beschriftung(p.Skalierenpanel, r, "Label46", QStringLiteral("%"));
    beschriftung(p.Skalierenpanel, r, nullptr, QStringLiteral("H:"));
    p.FSpinEdit15 = feld(p.Skalierenpanel, r, "FSpinEdit15", "Neue Höhe");
    p.Label48 = beschriftung(p.Skalierenpanel, r, "Label48", QStringLiteral("%"));
    p.SpeedButton31 = knopf(p.Skalierenpanel, r, "SpeedButton31", QStringLiteral("P"), "Proportionen erhalten");
    p.SpeedButton31->setCheckable(true);
    p.Image16 = new Bezugswahl(false, p.Skalierenpanel);
    p.Image16->setObjectName(QStringLiteral("Image16"));
    p.Image16->setToolTip(QStringLiteral("Skalierpunkt festlegen"));
    r->addWidget(p.Image16);
    p.CheckBox14 = kopiebox(p.Skalierenpanel, r, "CheckBox14");
    p.SpeedButton27 = knopf(p.Skalierenpanel, r, "SpeedButton27", QStringLiteral("OK"), "Skalieren ausführen");
    p.SpeedButton28 = knopf(p.Skalierenpanel, r, "SpeedButton28", QStringLiteral("X"), "Skalieren abbrechen");
    for (TFSpinEdit *s : {p.FSpinEdit14, p.FSpinEdit15}) {
        s->setValue(100);
        const bool hoehe = s == p.FSpinEdit15;
        QObject::connect(s, &QLineEdit::textChanged, f, [s, hoehe] { hoehe ? FSpinEdit15Change(s) : FSpinEdit14Change(s); });
        s->OnUpDownClick = [s](QObject *) { spineingabepruefen(s, 0, 0); };
        beimverlassen(s, [s] { skalierfeldverlassen(s); });
    }
    QObject::connect(p.RadioButton3, &QRadioButton::clicked, f, [] { RadioButton3Click(); });
    QObject::connect(p.RadioButton4, &QRadioButton::clicked, f, [] { RadioButton4Click(); });
    QObject::connect(p.SpeedButton31, &QToolButton::clicked, f, [] { SpeedButton31Click(); });
    QObject::connect(p.SpeedButton27, &QToolButton::clicked, f, [] { SpeedButton27Click(); });
    QObject::connect(p.SpeedButton28, &QToolButton::clicked, f, [b = p.SpeedButton28] { SpeedButton28Click(b); });
    QObject::connect(p.SpeedButton94, &QToolButton::clicked, f, [] { SpeedButton94Click(); });
    p.Image16->gedrueckt = [](int x, int y) { Image16MouseDown(x, y); };
    p.Image16->bewegt = [](int x, int y) {
        bezughinweis(t().Image16, x, y, "Skalierpunkt festlegen", "Skalieren um den Referenzpunkt",
                     "Skalieren um den Nullpunkt");
    };

    // mirror
    p.Spiegelnpanel = panel(leiste, "Spiegelnpanel", r);
    p.Image17 = new Bezugswahl(true, p.Spiegelnpanel);
    p.Image17->setObjectName(QStringLiteral("Image17"));
    p.Image17->setToolTip(QStringLiteral("Spiegelachse festlegen"));
    r->addWidget(p.Image17);
    p.CheckBox8 = kopiebox(p.Spiegelnpanel, r, "CheckBox8");
    p.SpeedButton29 = knopf(p.Spiegelnpanel, r, "SpeedButton29", QStringLiteral("OK"), "Spiegeln ausführen");
    p.SpeedButton30 = knopf(p.Spiegelnpanel, r, "SpeedButton30", QStringLiteral("X"), "Spiegeln abbrechen");
    p.Image17->gedrueckt = [](int x, int y) { Image17MouseDown(x, y); };
    QObject::connect(p.SpeedButton29, &QToolButton::clicked, f, [] { SpeedButton29Click(); });
    QObject::connect(p.SpeedButton30, &QToolButton::clicked, f, [b = p.SpeedButton30] { SpeedButton30Click(b); });

    // background of the selected hatched polygons; shown by the selection commands
    p.CheckBox24 = new QCheckBox(QStringLiteral("Mit Hintergrund"), leiste);
    p.CheckBox24->setObjectName(QStringLiteral("CheckBox24"));
    p.CheckBox24->setToolTip(QStringLiteral("Hintergrund bei schraffierten Polygonen "));
    leiste->addWidget(p.CheckBox24);
    panelzeigen(p.CheckBox24, false);
    p.hfpanel2 = new QToolButton(leiste);
    p.hfpanel2->setObjectName(QStringLiteral("hfpanel2"));
    p.hfpanel2->setToolTip(QStringLiteral("Hintergrundfarbe"));
    p.hfpanel2->setText(QStringLiteral("X"));
    leiste->addWidget(p.hfpanel2);
    panelzeigen(p.hfpanel2, false);
    QObject::connect(p.CheckBox24, &QCheckBox::clicked, f, [] { CheckBox24Click(); });
    QObject::connect(p.hfpanel2, &QToolButton::clicked, f, [] { hfpanel2Click(); });

    if (QMenu *m = f->hauptmenue(QStringLiteral("Bearbeiten1"))) {
        QAction *drehen = m->addAction(QStringLiteral("&Drehen"));
        drehen->setObjectName(QStringLiteral("Drehen1"));
        QObject::connect(drehen, &QAction::triggered, f, [] { Drehen1Click(); });
        QAction *zentriert = m->addAction(QStringLiteral("Um den &Mittelpunkt zentriert"));
        zentriert->setObjectName(QStringLiteral("UmMittelpunktzentriert1"));
        QObject::connect(zentriert, &QAction::triggered, f, [] { UmMittelpunktzentriert1Click(); });
    }

    // The object context menu's twins: they first clear the pending swallow of the next click.
    if (auto *kontext = zd::kind<QMenu>(f, QStringLiteral("Kontextmenu"))) {
        struct Eintrag {
            const char *name, *titel, *befehl;
        } eintraege[] = {{"Drehen3", "Drehen", "Drehen1"},
                         {"SpiegelnohneKopie1", "Spiegeln ohne Kopie", "OhneKopie1"},
                         {"SpiegelnmitKopie1", "Spiegeln mit Kopie", "MitKopie1"}};
        for (const Eintrag &e : eintraege) {
            if (zd::kind<QAction>(f, QString::fromLatin1(e.name)))
                continue;
            QAction *a = kontext->addAction(QString::fromUtf8(e.titel));
            a->setObjectName(QString::fromLatin1(e.name));
            const QString befehl = QString::fromLatin1(e.befehl);
            QObject::connect(a, &QAction::triggered, f, [f, befehl] {
                duplizierenaktiv = 0;
                if (QAction *b = f->aktion(befehl))
                    b->trigger();
            });
        }
    }

    QObject::connect(f, &QObject::destroyed, [] {
        transformpanele() = Transformpanele{};
    });
}
