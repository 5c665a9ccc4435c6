#include "modules/LEUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <limits>

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/integritaet.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/textzugriff.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "layers/blaetter.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/nachbarzustand.h"
#include "edit/reihenfolge.h"
#include "edit/verschieben.h"
#include "files/dateibefehle.h"
#include "files/einstellungsdatei.h"
#include "files/zdzdatei.h"
#include "interaction/fangen.h"
#include "layers/ebenen.h"
#include "platform/uhr.h"
#include "layers/ebenenoperationen.h"
#include "modules/Tavrikdaten.h"
#include "modules/leausdruck.h"
#include "modules/lewachstum.h"
#include "modules/modulhilfen.h"
#include "platform/dialoge.h"
#include "platform/inidatei.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

std::int32_t deckenfarbe = zd::rgbFarbe(255, 255, 192);
QString modulprojektdatei;
QString ts_aenderung = QStringLiteral("0");
std::array<QString, 4> leletztedateien;
std::function<void(Lastsystem &, const std::function<void()> &)> lasteinzugrechnen;

namespace {

// The result preview: swatch columns, first row and row pitch; a label stands this far right
// of its swatch with numbers and without.
constexpr int kErgebnisspalte[3] = {8, 112, 216};
constexpr int kErgebnisoben = 48, kErgebniszeile = 24, kErgebnisspaltenbreite = 104;
constexpr int kNummer = 20, kOhnenummer = 32;

const QString kSystem = QStringLiteral("LE-System");
const QString kPlatte = QStringLiteral("LE-Platte");
const QString kLager = QStringLiteral("LE-Lager");
const QString kAussparungen = QStringLiteral("LE-Aussparungen");
const QString kLasteinzug = QStringLiteral("LE-Lasteinzug");
const QString kTexte = QStringLiteral("LE-Texte");
constexpr std::int32_t kLochfarbe = 0xE0E0E0;

Modulmitglied lemitglied()
{
    Modulmitglied m;
    m.titel = QStringLiteral("Lasteinzugsfläche");
    m.flagge = &lemodulaktiv;
    m.systemebene = kSystem;
    m.ersteunterebene = kPlatte;
    m.farbe = &deckenfarbe;
    m.startfarbe = zd::rgbFarbe(255, 255, 192);
    m.exporttitel = QStringLiteral("LE-System exportieren");
    m.alleunterebenenzeigen = true;
    m.fenster = Modulfenster::FE; // the guide-line clipping asks the FE dialog only while it is visible
    return m;
}

int ebene(const QString &name)
{
    int a = 0;
    for (int l = 1; l <= 250; ++l)
        if (planteilnamen[l] == name)
            a = l;
    return a;
}

int unterebene(int a, const QString &name)
{
    int f = 0;
    for (int u = 1; a && u <= 250; ++u)
        if (foliennamen[a][u] == name)
            f = u;
    return f;
}

bool auf(std::int32_t i, int a, int f, int typ)
{
    return a && f && objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == typ &&
           getplanteil(i) == a && getfolie(i) == f;
}

QString zelltext(const QTableWidget *t, int r, int c)
{
    const QTableWidgetItem *i = t->item(r, c);
    return i ? i->text() : QString();
}

void zelle(QTableWidget *t, int r, int c, const QString &text, bool fest = false)
{
    if (t->rowCount() <= r)
        t->setRowCount(r + 1);
    auto *i = new QTableWidgetItem(text);
    if (fest)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    t->setItem(r, c, i);
}

QTableWidget *tabelle(QWidget *eltern, const char *name, const QStringList &koepfe, std::initializer_list<int> breiten)
{
    auto *t = new QTableWidget(0, int(koepfe.size()), eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(koepfe);
    t->verticalHeader()->hide();
    int c = 0;
    for (int b : breiten)
        t->setColumnWidth(c++, b);
    return t;
}

} // namespace

// ---- Reading the system for the calculation ----

namespace {

QPointF arbeitspunkt(double x, double y) { return QPointF((x - bildversatzx) * 10, (y - bildversatzy) * 10); }

struct Ausdehnung {
    double minx = std::numeric_limits<double>::infinity(), maxx = -std::numeric_limits<double>::infinity();
    double miny = std::numeric_limits<double>::infinity(), maxy = -std::numeric_limits<double>::infinity();
};

// Of the polygon at i, in work coordinates; fills the module's second point buffer.
Ausdehnung ausdehnung(std::int32_t i)
{
    Ausdehnung e;
    const std::uint16_t n = polygonholen2(i);
    for (int k = 1; k <= n; ++k) {
        const QPointF p = arbeitspunkt(modulpunktex[k], modulpunktey[k]);
        e.minx = std::min(e.minx, p.x()), e.maxx = std::max(e.maxx, p.x());
        e.miny = std::min(e.miny, p.y()), e.maxy = std::max(e.maxy, p.y());
    }
    return e;
}

} // namespace

void pruefeplatte(std::int32_t position, std::uint8_t ebene, std::uint8_t folie, double minx, double miny,
                  double maxx, double maxy, std::uint8_t &randminx, std::uint8_t &randmaxx, std::uint8_t &randminy,
                  std::uint8_t &randmaxy)
{
    // The slab the calculation reads, the first in drawing order: a later one would extend the
    // openings against edges the run does not use.
    for (std::int32_t j = 1; j <= objektanzahl; ++j) {
        if (j == position || !auf(j, ebene, folie, 3))
            continue;
        const Ausdehnung e = ausdehnung(j);
        if (e.minx == minx)
            randminx = 1;
        if (e.maxx == maxx)
            randmaxx = 1;
        if (e.miny == miny)
            randminy = 1;
        if (e.maxy == maxy)
            randmaxy = 1;
        return;
    }
}

void pruefenachbarn(std::int32_t position, std::uint8_t ebene, std::uint8_t folie, double minx, double miny,
                    double maxx, double maxy, std::uint8_t &randminx, std::uint8_t &randmaxx, std::uint8_t &randminy,
                    std::uint8_t &randmaxy)
{
    for (std::int32_t j = objektanzahl; j >= 1; --j) {
        if (j == position || !auf(j, ebene, folie, 3))
            continue;
        const Ausdehnung e = ausdehnung(j);
        if (e.maxx == minx)
            randminx = 1;
        if (e.minx == maxx)
            randmaxx = 1;
        if (e.maxy == miny)
            randminy = 1;
        if (e.miny == maxy)
            randmaxy = 1;
    }
}

QString lastsystemlesen(const QString &kopflaenge, Lastsystem &s)
{
    s = {};
    const int a = ebene(kSystem);
    const int fp = unterebene(a, kPlatte), fl = unterebene(a, kLager), fa = unterebene(a, kAussparungen);
    for (std::int32_t i = objektanzahl; i >= 1; --i)
        if (auf(i, a, fp, 3)) {
            const std::uint16_t n = polygonholen2(i);
            s.platte.clear();
            for (int k = 1; k <= n; ++k)
                s.platte.push_back(arbeitspunkt(modulpunktex[k], modulpunktey[k]));
            polygonholen(i);
            s.deckenflaeche = polygonflaeche(i, n);
        }
    if (s.platte.empty())
        return QStringLiteral("Keine Platte vorhanden, Berechnung nicht möglich");
    std::vector<std::vector<QPointF>> loecherstored;
    for (std::int32_t i = objektanzahl; i >= 1; --i) {
        if (!auf(i, a, fa, 3))
            continue;
        const std::uint16_t n = polygonholen2(i);
        std::vector<QPointF> loch, stored;
        for (int k = 1; k <= n; ++k) {
            loch.push_back(arbeitspunkt(modulpunktex[k], modulpunktey[k]));
            stored.emplace_back(modulpunktex[k], modulpunktey[k]);
        }
        polygonholen(i);
        s.deckenflaeche -= polygonflaeche(i, n);
        // The sides of an opening on the slab's extents reach 1.0 beyond them; sides that touch
        // no other opening move 0.5 inward.
        const Ausdehnung e = ausdehnung(i);
        std::uint8_t rminx = 0, rmaxx = 0, rminy = 0, rmaxy = 0;
        pruefeplatte(i, std::uint8_t(a), std::uint8_t(fp), e.minx, e.miny, e.maxx, e.maxy, rminx, rmaxx, rminy, rmaxy);
        std::uint8_t nminx = 0, nmaxx = 0, nminy = 0, nmaxy = 0;
        pruefenachbarn(i, std::uint8_t(a), std::uint8_t(fa), e.minx, e.miny, e.maxx, e.maxy, nminx, nmaxx, nminy, nmaxy);
        for (QPointF &p : loch) {
            if (rminx && p.x() == e.minx)
                p.rx() -= 1.0;
            if (rmaxx && p.x() == e.maxx)
                p.rx() += 1.0;
            if (rminy && p.y() == e.miny)
                p.ry() -= 1.0;
            if (rmaxy && p.y() == e.maxy)
                p.ry() += 1.0;
            if (p.x() < e.minx + 1.0 && !nminx)
                p.rx() += 0.5;
            if (p.x() > e.maxx - 1.0 && !nmaxx)
                p.rx() -= 0.5;
            if (p.y() < e.miny + 1.0 && !nminy)
                p.ry() += 0.5;
            if (p.y() > e.maxy - 1.0 && !nmaxy)
                p.ry() -= 0.5;
        }
        for (std::size_t k = 0; k + 1 < loch.size(); ++k) {
            s.ecken.push_back(loch[k]);
            s.eckenloch.push_back(int(s.loecher.size()) + 1);
        }
        s.loecher.push_back(loch);
        loecherstored.push_back(stored);
    }
    double kopf;
    try {
        kopf = textalszahl(kopflaenge) * 10 / massstab;
    } catch (const Konvertierungsfehler &) {
        return QStringLiteral("Die Kopflänge ist keine Zahl, Berechnung nicht möglich");
    }
    int waende = 0, stuetzen = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (auf(i, a, fl, 2)) {
            double mx, my, rx, ry;
            float sw, ew, d;
            getbogen(i, mx, my, rx, ry, sw, ew, d);
            ++stuetzen;
            Lastlager l;
            l.anfang = l.ende = arbeitspunkt(mx, my);
            l.richtung = d;
            l.art = 0;
            l.kennung = std::uint8_t(std::min(255, 100 + stuetzen));
            // The kind is the record colour: a selected support shows red but keeps its kind.
            std::int32_t f = 0;
            std::uint8_t merk = markierungen[i];
            markierungen[i] = 0;
            getanzeigefarbe(i, f);
            markierungen[i] = merk;
            l.rate = lasteinzugsrate(f, false);
            s.lager.push_back(l);
        } else if (auf(i, a, fl, 1)) {
            double x1, y1, x2, y2;
            getlinie(i, x1, y1, x2, y2);
            const bool ka = objektlinienanfang == 31, ke = objektlinienende == 31;
            if (checkloecher(loecherstored, QPointF(x1, y1), QPointF(x2, y2)))
                return QStringLiteral("Es liegen Wände in Aussparungen, Berechnung nicht möglich");
            ++waende;
            liniekuerzen(1, 1, x1, y1, x2, y2, 0.5);
            std::int32_t f = 0;
            std::uint8_t merk = markierungen[i];
            markierungen[i] = 0;
            getanzeigefarbe(i, f);
            markierungen[i] = merk;
            float richtung = 0;
            winkelansicht(x1, y1, x2, y2, richtung);
            for (const auto &t : wandteile({x1, y1}, {x2, y2}, ka, ke, kopf, 0.5)) {
                Lastlager l;
                l.anfang = arbeitspunkt(t[0].x(), t[0].y());
                l.ende = arbeitspunkt(t[1].x(), t[1].y());
                l.richtung = richtung;
                l.art = 1;
                l.kennung = std::uint8_t(std::min(255, waende));
                l.rate = lasteinzugsrate(f, true);
                s.lager.push_back(l);
            }
        }
    }
    for (std::size_t k = 0; k + 1 < s.platte.size(); ++k) {
        bool lager = false;
        for (const Lastlager &l : s.lager)
            lager |= l.anfang == s.platte[k];
        if (!lager) {
            s.ecken.push_back(s.platte[k]);
            s.eckenloch.push_back(0);
        }
    }
    if (s.lager.empty())
        return QStringLiteral("Keine Lagervorhanden, Berechnung nicht möglich");
    return {};
}

// ---- Results ----

void lasteinzugsflaechegruppieren(int n, std::uint8_t k, std::int32_t farbe, double &mx, double &my)
{
    auswahlvorhanden = 0;
    if (objektanzahl <= 0)
        return;
    auswahlaufheben();
    const int a = ebene(kSystem), f = unterebene(a, kLasteinzug);
    bool welche = false;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (auf(i, a, f, 3) && std::int8_t(getstift(i)) == std::int8_t(50 + k)) {
            setmarkiert(i, 1);
            setfarbe(i, farbe);
            welche = true;
        }
    if (!welche) {
        makrogruppieren = 0;
        return;
    }
    auswahlvorhanden = 1;
    const std::uint8_t stift = aktuellerstift;
    aktuellerstift = 1;
    stiftsetzenauswahl();
    aktuellerstift = stift;
    bereichberechnen();
    mx = (bereichxmin + bereichxmax) / 2;
    my = (bereichymin + bereichymax) / 2;
    gruppenname = QStringLiteral("Lasteinzugsfläche ") + QString::number(n);
    makrogruppieren = 1;
    markiertegruppieren();
    makrogruppieren = 0;
    auswahlaufheben();
}

void Flaechenloeschen()
{
    const int a = ebene(kSystem);
    if (!a)
        return;
    const int ft = unterebene(a, kTexte), fl = unterebene(a, kLasteinzug);
    bool welche = false;
    auswahlaufheben();
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && getplanteil(i) == a &&
            ((ft && getfolie(i) == ft) || (fl && getfolie(i) == fl))) {
            setmarkiert(i, 1);
            welche = true;
        }
    if (!welche)
        return;
    auswahlvorhanden = 1;
    netzgeloescht = 1;
    try {
        auswahlloeschenundo();
    } catch (...) {
    }
    netzgeloescht = 0;
    auswahlstillaufheben();
}

void druckerseite(double breitepx, double hoehepx, double dpix, double dpiy, std::int32_t &breite, std::int32_t &hoehe)
{
    if (!(breitepx > 0 && hoehepx > 0 && dpix > 0 && dpiy > 0)) {
        breite = 210;
        hoehe = 297;
        return;
    }
    breite = zd::roundToInt(breitepx / dpix * 25.4) - 2;
    hoehe = zd::roundToInt(hoehepx / dpiy * 25.4) + 6;
}

// ---- The dialog ----

TLEDialog::TLEDialog(QWidget *parent)
    : TModuldialog(lemitglied(), parent)
{
    setObjectName(QStringLiteral("LEDialog"));
    setMinimumSize(1000, 730);
    TModuldialog::Edit4->setObjectName(QStringLiteral("Edit10"));
    Edit2->setObjectName(QStringLiteral("Versatz1"));
    Edit3->setObjectName(QStringLiteral("Versatz2"));
    // No offsets and no partner writer in this dialog; the group keeps the exports.
    for (QWidget *w : {static_cast<QWidget *>(Edit2), static_cast<QWidget *>(Edit3), static_cast<QWidget *>(CheckBox1),
                       static_cast<QWidget *>(TModuldialog::Button1)})
        w->hide();
    for (QLabel *l : GroupBox4->findChildren<QLabel *>())
        l->hide();
    Button6 = new QPushButton(QStringLiteral("Speichern als Datei für Lasteinzugsflächen (*.a11)"), GroupBox4);
    Button6->setObjectName(QStringLiteral("Button6"));
    Button6->setAutoDefault(false);
    Button6->setEnabled(false);
    GroupBox4->layout()->addWidget(Button6);
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });

    GroupBox1->setTitle(QStringLiteral("Grundriss - grafische Eingabe"));
    PageControl1 = new QTabBar(GroupBox1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(QStringLiteral("Systemeingabe"));
    PageControl1->addTab(QStringLiteral("Berechnung"));
    konstruktion->insertWidget(0, PageControl1);
    // The tabs show one page at a time: the input controls, or those of the calculation.
    auto *seiten = new QStackedWidget(GroupBox1);
    seiten->setObjectName(QStringLiteral("Seiten"));
    QVBoxLayout *gruppe = konstruktion;
    gruppe->addWidget(seiten);
    auto seite = [seiten] {
        auto *w = new QWidget;
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        seiten->addWidget(w);
        return l;
    };
    QVBoxLayout *eingabeseite = seite();
    QVBoxLayout *berechnungsseite = seite();
    connect(PageControl1, &QTabBar::currentChanged, this, [this, seiten](int i) {
        seiten->setCurrentIndex(i);
        PageControl1Change(i);
    });
    konstruktion = eingabeseite; // the mode buttons go onto the input page
    auto knopf = [this](const char *name, const char *hinweis, const char *text, int m) {
        QToolButton *b = modusknopf(QString::fromLatin1(name), QString::fromUtf8(hinweis), QString::fromUtf8(text));
        connect(b, &QToolButton::clicked, this, [this, b, m] {
            selektionaus();
            moduswaehlen(m, b);
            eingabemodus = m;
            tabellenart(m == 1 ? 1 : m == 4 ? 2 : m == 3 ? 3 : 4);
        });
        return b;
    };
    SpeedButton17 = knopf("SpeedButton17", "Decke definieren", "Decke als Polygon eingeben", 1);
    SpeedButton21 = knopf("SpeedButton21", "Aussparung definieren", "Aussparung als Polygon eingeben", 4);
    SpeedButton18 = knopf("SpeedButton18", "Wandmit starkem Lasteinzug", "Wand mit starkem Lasteinzug", 3);
    SpeedButton19 = knopf("SpeedButton19", "Wand mit schwachem Lasteinzug", "Wand mit schwachem Lasteinzug", 3);
    SpeedButton23 = knopf("SpeedButton23", "Wand mit vorgegebenem Lasteinzug", "Wand mit vorgegebenem Lasteinzug", 3);
    SpeedButton6 = knopf("SpeedButton6", "Stütze mit starkem Lasteinzug", "Stütze mit starkem Lasteinzug", 2);
    SpeedButton20 = knopf("SpeedButton20", "Stütze mit schwachem Lasteinzug", "Stütze mit schwachem Lasteinzug", 2);
    SpeedButton22 = knopf("SpeedButton22", "Stütze mit vorgegebenem Lasteinzug", "Stütze mit vorgegebenem Lasteinzug", 2);
    auto *winkel = new QHBoxLayout;
    winkelwand = new QLineEdit(QStringLiteral("50"), GroupBox1);
    winkelwand->setObjectName(QStringLiteral("Edit2"));
    winkelstuetze = new QLineEdit(QStringLiteral("50"), GroupBox1);
    winkelstuetze->setObjectName(QStringLiteral("Edit3"));
    winkel->addWidget(new QLabel(QStringLiteral("Wände [°]:"), GroupBox1));
    winkel->addWidget(winkelwand);
    winkel->addWidget(new QLabel(QStringLiteral("Stützen [°]:"), GroupBox1));
    winkel->addWidget(winkelstuetze);
    konstruktion->addLayout(winkel);
    connect(winkelwand, &QLineEdit::editingFinished, this, [this] { winkelExit(true); });
    connect(winkelstuetze, &QLineEdit::editingFinished, this, [this] { winkelExit(false); });
    SpeedButton100 = new QToolButton(GroupBox1);
    SpeedButton100->setObjectName(QStringLiteral("SpeedButton100"));
    SpeedButton100->setToolTip(QStringLiteral("Nullpunkt an die untere linke Ecke der Decke verschieben"));
    SpeedButton100->setText(QStringLiteral("Nullpunkt"));
    konstruktion->addWidget(SpeedButton100);
    connect(SpeedButton100, &QToolButton::clicked, this, [this] {
        const int a = ebene(kSystem), f = unterebene(a, kPlatte);
        double xmin = 1e300, ymax = -1e300;
        for (std::int32_t i = 1; i <= objektanzahl; ++i)
            if (auf(i, a, f, 3)) {
                const std::uint16_t n = polygonholen2(i);
                for (int k = 1; k <= n; ++k)
                    xmin = std::min(xmin, modulpunktex[k]), ymax = std::max(ymax, modulpunktey[k]);
            }
        if (xmin < 1e300) {
            nullpunktx = xmin;
            nullpunkty = ymax;
            FormShowLE();
        }
    });

    eingabeseite->addStretch();
    konstruktion = berechnungsseite;

    // Loads and head length, calculation.
    auto *last = new QGridLayout;
    Edit1 = new QLineEdit(QStringLiteral("10"), GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEnabled(false);
    Edit4 = new QLineEdit(GroupBox1);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit6 = new QLineEdit(GroupBox1);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    last->addWidget(new QLabel(QStringLiteral("Kopflänge:"), GroupBox1), 0, 0);
    last->addWidget(Edit1, 0, 1);
    last->addWidget(new QLabel(QStringLiteral("cm"), GroupBox1), 0, 2);
    last->addWidget(new QLabel(QStringLiteral("aus g ="), GroupBox1), 1, 0);
    last->addWidget(Edit4, 1, 1);
    last->addWidget(new QLabel(QStringLiteral("aus q ="), GroupBox1), 2, 0);
    last->addWidget(Edit6, 2, 1);
    konstruktion->addLayout(last);
    auto lastexit = [](QLineEdit *e, double &wert, double grenze) {
        double v = 0;
        bool ok = true;
        try {
            v = e->text().trimmed().isEmpty() ? 10 : textalszahl(e->text());
        } catch (const Konvertierungsfehler &) {
            ok = false;
        }
        wert = ok ? std::clamp(v, 0.0, grenze) : 10;
        e->setText(kurzzahl(wert));
    };
    connect(Edit4, &QLineEdit::editingFinished, this, [this, lastexit] { lastexit(Edit4, lewert1, 100000); });
    connect(Edit6, &QLineEdit::editingFinished, this, [this, lastexit] { lastexit(Edit6, lewert2, 10000); });
    RadioGroup2 = new QComboBox(GroupBox1);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->addItems({QStringLiteral("grob"), QStringLiteral("normal"), QStringLiteral("fein"), QStringLiteral("sehr fein")});
    RadioGroup2->setCurrentIndex(1);
    auto *rechnen = new QHBoxLayout;
    Button4 = new QPushButton(QStringLiteral("Berechnung starten"), GroupBox1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), GroupBox1);
    Abbrechen->setObjectName(QStringLiteral("Button1"));
    Abbrechen->setEnabled(false);
    Button5 = new QPushButton(QStringLiteral("Pause"), GroupBox1);
    Button5->setObjectName(QStringLiteral("Button5"));
    for (QPushButton *b : {Button4, Abbrechen, Button5})
        b->setAutoDefault(false);
    RadioGroup1 = new QComboBox(GroupBox1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setToolTip(QStringLiteral("Animationsgeschwindigkeit"));
    RadioGroup1->addItems({QStringLiteral("langsam"), QStringLiteral("normal"), QStringLiteral("schnell")});
    RadioGroup1->setCurrentIndex(1);
    mitanimation = new QCheckBox(QStringLiteral("Mit Animation"), GroupBox1);
    mitanimation->setObjectName(QStringLiteral("CheckBox2"));
    virtuellezeigen = new QCheckBox(QString::fromUtf8("virtuelle Stützen zeigen"), GroupBox1);
    virtuellezeigen->setObjectName(QStringLiteral("CheckBox1_virtuell"));
    Label63 = new QLabel(QStringLiteral("0"), GroupBox1);
    Label63->setObjectName(QStringLiteral("Label63"));
    Label63->hide();
    auto *animation = new QHBoxLayout;
    animation->addWidget(mitanimation);
    animation->addWidget(RadioGroup1);
    animation->addWidget(virtuellezeigen);
    animation->addWidget(Label63);
    animation->addStretch();
    konstruktion->addLayout(animation);
    rechnen->addWidget(RadioGroup2);
    rechnen->addWidget(Button4);
    rechnen->addWidget(Abbrechen);
    rechnen->addWidget(Button5);
    // The printout's own tool bar is hidden on every show; the command stands here instead.
    SpeedButton1008 = new QPushButton(QStringLiteral("Ausdruck"), GroupBox1);
    SpeedButton1008->setObjectName(QStringLiteral("SpeedButton1008"));
    SpeedButton1008->setAutoDefault(false);
    rechnen->addWidget(SpeedButton1008);
    connect(SpeedButton1008, &QPushButton::clicked, this, [this] { SpeedButton1008Click(); });
    konstruktion->addLayout(rechnen);
    auto *ergebnis = new QHBoxLayout;
    Label61 = new QLabel(QStringLiteral("Rechenzeit:"), GroupBox1);
    Label61->setObjectName(QStringLiteral("Label61"));
    Label70 = new QLabel(GroupBox1);
    Label70->setObjectName(QStringLiteral("Label70"));
    ergebnis->addWidget(Label61);
    ergebnis->addWidget(Label70);
    konstruktion->addLayout(ergebnis);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { Button1AbbrechenClick(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

    // The result preview.
    auto *vorschau = new QGroupBox(QStringLiteral("Ergebnisvorschau"), GroupBox1);
    vorschau->setObjectName(QStringLiteral("Ergebnisvorschau"));
    auto *vl = new QGridLayout(vorschau);
    CheckBox10 = new QCheckBox(QStringLiteral("Nummerierung in Vorschau anzeigen"), vorschau);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    RadioButton5 = new QRadioButton(QStringLiteral("klein"), vorschau);
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    RadioButton6 = new QRadioButton(QStringLiteral("groß"), vorschau);
    RadioButton6->setObjectName(QStringLiteral("RadioButton6"));
    RadioButton6->setChecked(true);
    auto swatch = [vorschau](const char *name, std::int32_t farbe) {
        auto *b = new QToolButton(vorschau);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QStringLiteral("Farbe auswählen"));
        b->setFixedSize(20, 20);
        b->setStyleSheet(QStringLiteral("background-color: %1").arg(zd::alsQColor(zd::Farbe(farbe)).name()));
        return b;
    };
    Shape60 = swatch("Shape60", startfarbe);
    Shape61 = swatch("Shape61", endfarbe);
    Shape146 = swatch("Shape146", textfarbe);
    auto waehlen = [this](QToolButton *b, std::int32_t &farbe, bool neu) {
        if (auto f = zd::dialoge().farbe(zd::Farbe(farbe)))
            farbe = std::int32_t(*f);
        b->setStyleSheet(QStringLiteral("background-color: %1").arg(zd::alsQColor(zd::Farbe(farbe)).name()));
        if (neu && folielasteinzug)
            Ergebniszeigen(int(flaechenergebnis.size()));
    };
    connect(Shape60, &QToolButton::clicked, this, [this, waehlen] { waehlen(Shape60, startfarbe, false); });
    connect(Shape61, &QToolButton::clicked, this, [this, waehlen] { waehlen(Shape61, endfarbe, false); });
    connect(Shape146, &QToolButton::clicked, this, [this, waehlen] { waehlen(Shape146, textfarbe, true); });
    vl->addWidget(Shape60, 0, 6);
    vl->addWidget(Shape61, 0, 7);
    vl->addWidget(Shape146, 0, 8);
    vl->addWidget(CheckBox10, 0, 0, 1, 4);
    vl->addWidget(RadioButton5, 0, 4);
    vl->addWidget(RadioButton6, 0, 5);
    // Three columns of 15 at fixed places below the options row.
    vl->setRowStretch(1, 1);
    vorschau->setMinimumSize(320, kErgebnisoben + 15 * kErgebniszeile);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(11);
    schrift.setBold(true);
    for (int i = 0; i < 45; ++i) {
        const int x = kErgebnisspalte[i / 15], y = kErgebnisoben + kErgebniszeile * (i % 15);
        ergebnisfarben[i] = new QLabel(vorschau);
        ergebnisfarben[i]->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        ergebnisfarben[i]->setGeometry(x, y, 16, 16);
        ergebnislabels[i] = new QLabel(vorschau);
        ergebnislabels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        ergebnislabels[i]->setFont(schrift);
        ergebnislabels[i]->setGeometry(x + kOhnenummer, y, kErgebnisspaltenbreite - kNummer, 16);
        ergebnisfarben[i]->hide();
        ergebnislabels[i]->hide();
    }
    konstruktion->addWidget(vorschau);
    berechnungsseite->addStretch();
    konstruktion = gruppe;
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(CheckBox10), static_cast<QAbstractButton *>(RadioButton5),
                               static_cast<QAbstractButton *>(RadioButton6)})
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (folielasteinzug)
                Ergebniszeigen(int(flaechenergebnis.size()));
        });
    // Runs only while the dialog shows: the form lives for the whole run.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(20);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    // Tables.
    GroupBox3->setTitle(QStringLiteral("Grundriss - Eingabe über Koordinaten"));
    auto *arten = new QHBoxLayout;
    RadioButton1 = new QRadioButton(QStringLiteral("Decke"), GroupBox3);
    RadioButton2 = new QRadioButton(QStringLiteral("Aussparungen"), GroupBox3);
    RadioButton3 = new QRadioButton(QStringLiteral("Wände"), GroupBox3);
    RadioButton4 = new QRadioButton(QStringLiteral("Stützen"), GroupBox3);
    int nr = 1;
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        r->setObjectName(QStringLiteral("RadioButton%1").arg(nr));
        arten->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this, nr] { tabellenart(nr); });
        ++nr;
    }
    tabellenplatz->addLayout(arten);
    PageControl2 = new QTabBar(GroupBox3);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    for (int k = 1; k <= 20; ++k) {
        PageControl2->addTab(QString::number(k));
        PageControl2->setTabVisible(k - 1, k == 1);
    }
    tabellenplatz->addWidget(PageControl2);
    connect(PageControl2, &QTabBar::currentChanged, this, [this](int k) {
        if (m_fuellen || k < 0 || k >= int(aussparungspunkte.size()))
            return;
        selektionaus();
        aktuelleaussparung = k + 1;
        m_fuellen = true;
        Atabelle->setRowCount(0);
        const int a = ebene(kSystem), f = unterebene(a, kAussparungen);
        for (std::size_t r = 0; r < aussparungspunkte[k].size(); ++r) {
            const QPointF p = aussparungspunkte[k][r];
            QString x, y;
            koordinatenzutext(p.x(), p.y(), x, y);
            const bool an = checkplatte((p.x() - bildversatzx) / zoomfaktor, (p.y() - bildversatzy) / zoomfaktor);
            zelle(Atabelle, int(r), 0, an ? QString::number(r + 1) : QStringLiteral("  !  "), true);
            zelle(Atabelle, int(r), 1, x);
            zelle(Atabelle, int(r), 2, y);
        }
        (void)f;
        m_fuellen = false;
    });
    const QString kx = QStringLiteral("x-Koordinate [cm]"), ky = QStringLiteral("y-Koordinate [cm]");
    Ptabelle = tabelle(GroupBox3, "Ptabelle", {QString(), kx, ky}, {24, 128, 128});
    Atabelle = tabelle(GroupBox3, "Atabelle", {QString(), kx, ky}, {24, 128, 128});
    wtabelle = tabelle(GroupBox3, "wtabelle",
                       {QString(), QStringLiteral("x1 [cm]"), QStringLiteral("y1 [cm]"), QStringLiteral("x2 [cm]"),
                        QStringLiteral("y2 [cm]"), QStringLiteral("LE [°]"), QStringLiteral("A"), QStringLiteral("E")},
                       {24, 48, 48, 48, 48, 32, 16, 16});
    stabelle = tabelle(GroupBox3, "stabelle", {QString(), kx, ky, QStringLiteral("LE [°]")}, {24, 112, 112, 32});
    for (QTableWidget *t : {Ptabelle, Atabelle, wtabelle, stabelle}) {
        tabellenplatz->addWidget(t);
        connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem *i) {
            if (!m_fuellen)
                zellegeaendert(t, i->row(), i->column());
        });
        connect(t, &QTableWidget::currentCellChanged, this, [this, t](int r, int, int, int) {
            if (!m_fuellen)
                zeilebinden(t, r);
        });
    }
    auto *tk = new QHBoxLayout;
    auto tabknopf = [this, tk](const char *name, const char *text) {
        auto *b = new QToolButton(GroupBox3);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        tk->addWidget(b);
        return b;
    };
    SpeedButton24 = tabknopf("SpeedButton24", "Neu");
    SpeedButton26 = tabknopf("SpeedButton26", "Löschen");
    SpeedButton28 = tabknopf("SpeedButton28", "Aussparung löschen");
    SpeedButton29 = tabknopf("SpeedButton29", "Neue Decke");
    QToolButton *grenzen = tabknopf("BitBtn1", "Grenzen");
    connect(grenzen, &QToolButton::clicked, this, [] {
        zd::meldung(QStringLiteral("Es können maximal 45 Lasteinzugsflächen berechnet werden."), zd::Symbol::Info);
    });
    tabellenplatz->addLayout(tk);
    connect(SpeedButton24, &QToolButton::clicked, this, [this] { SpeedButton24Click(); });
    connect(SpeedButton26, &QToolButton::clicked, this, [this] { SpeedButton26Click(); });
    connect(SpeedButton28, &QToolButton::clicked, this, [this] { SpeedButton28Click(); });
    connect(SpeedButton29, &QToolButton::clicked, this, [this] { SpeedButton29Click(); });

    // The file commands of the hidden menu keep their shortcut keys.
    const struct { const char *taste; void (*befehl)(TLEDialog &); } befehle[] = {
        {"Ctrl+N", [](TLEDialog &d) { d.SpeedButton1001Click(); }},
        {"Ctrl+O", [](TLEDialog &d) { d.SpeedButton1002Click(); }},
        {"Ctrl+S", [](TLEDialog &d) { d.SpeedButton1003Click(); }},
        {"Ctrl+U", [](TLEDialog &d) { d.Button6Click(); }},
        {"Ctrl+Q", [](TLEDialog &d) { d.SpeedButton1006Click(); }}};
    for (const auto &b : befehle) {
        auto *a = new QAction(this);
        a->setShortcut(QKeySequence(QString::fromLatin1(b.taste)));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, f = b.befehl] { f(*this); });
        addAction(a);
    }
    tabellenart(1);
    tastenfilterinstallieren();
}

void TLEDialog::geaendert()
{
    ts_aenderung = QStringLiteral("1");
    // A shown result no longer fits the changed system.
    if (ebene(kSystem) && unterebene(ebene(kSystem), kLasteinzug))
        Flaechenloeschen();
}

int TLEDialog::ebenensuchen()
{
    lesystemebene = std::uint8_t(ebene(kSystem));
    folieplatte = std::uint8_t(unterebene(lesystemebene, kPlatte));
    folielager = std::uint8_t(unterebene(lesystemebene, kLager));
    folieaussparungen = std::uint8_t(unterebene(lesystemebene, kAussparungen));
    folielasteinzug = std::uint8_t(unterebene(lesystemebene, kLasteinzug));
    folietexte = std::uint8_t(unterebene(lesystemebene, kTexte));
    return lesystemebene;
}

void TLEDialog::showEvent(QShowEvent *e)
{
    Edit4->setText(kurzzahl(lewert1));
    Edit6->setText(kurzzahl(lewert2));
    Edit1->setText(QStringLiteral("10"));
    altlinienstil = aktuellerlinienstil;
    alteinheitenfaktor = einheitenfaktor;
    alteinheitenname = einheitenname;
    alteeinheit = einheit;
    einheitenfaktor = 0.001;
    einheitenname = QStringLiteral("m");
    einheit = 3;
    readhistory();
    berechnunglaeuft = 0;
    aktuelleaussparung = 0;
    winkelExit(true);
    winkelExit(false);
    TModuldialog::showEvent(e);
    FormShowLE();
    ergebnisloeschen();
    Timer2->start();
}

void TLEDialog::hideEvent(QHideEvent *e)
{
    // hidden by any way, also without closing
    Timer2->stop();
    TModuldialog::hideEvent(e);
}

void TLEDialog::closeEvent(QCloseEvent *e)
{
    // The window's close box stays shut while a run yields to the window system.
    if (berechnunglaeuft) {
        e->ignore();
        return;
    }
    TModuldialog::closeEvent(e);
}

void TLEDialog::done(int r)
{
    if (berechnunglaeuft)
        return;
    einheitenfaktor = alteinheitenfaktor;
    einheitenname = alteinheitenname;
    einheit = alteeinheit;
    // The whole 16-bit style comes back, not its low byte.
    aktuellerlinienstil = altlinienstil;
    selektionaus();
    TModuldialog::done(r);
}

void TLEDialog::FormShowLE()
{
    eingabemodus = 0;
    lageranzahl = 0;
    ebenensuchen();
    const bool system = lesystemebene && folieplatte;
    for (QToolButton *b : {SpeedButton21, SpeedButton18, SpeedButton19, SpeedButton23, SpeedButton6, SpeedButton20,
                           SpeedButton22})
        b->setEnabled(system);
    SpeedButton17->setEnabled(true);
    SpeedButton29->setEnabled(true);
    SpeedButton100->setVisible(system);
    SpeedButton7->setVisible(system);
    Button2->setEnabled(system);
    Button6->setEnabled(system);
    if (system) {
        umriss.clear();
        for (std::int32_t i = objektanzahl; i >= 1; --i)
            if (auf(i, lesystemebene, folieplatte, 3)) {
                SpeedButton17->setEnabled(false);
                SpeedButton29->setEnabled(false);
                refreshdeckenrahmen(i, polygonholen2(i));
            }
    }
    refreshtabellen();
    SpeedButton5Click();
}

void TLEDialog::systemlesen()
{
    setlayer(kSystem);
    setsublayer(kPlatte);
}

void TLEDialog::refreshdeckenrahmen(std::int32_t position, std::int32_t anzahl)
{
    umriss.clear();
    for (int k = 1; k <= anzahl; ++k)
        umriss.emplace_back(zd::roundToInt(modulpunktex[k]), zd::roundToInt(modulpunktey[k]));
    for (int k = 1; k <= anzahl; ++k)
        punktex[k] = modulpunktex[k], punktey[k] = modulpunktey[k];
    deckenflaeche = polygonflaeche(position, anzahl);
}

void TLEDialog::tabellenleeren()
{
    m_fuellen = true;
    for (QTableWidget *t : {Ptabelle, Atabelle, wtabelle, stabelle})
        t->setRowCount(0);
    m_fuellen = false;
}

void TLEDialog::tabellenart(int art)
{
    selektionaus();
    QRadioButton *r[4] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    QTableWidget *t[4] = {Ptabelle, Atabelle, wtabelle, stabelle};
    for (int k = 0; k < 4; ++k) {
        r[k]->setChecked(k + 1 == art);
        t[k]->setVisible(k + 1 == art);
    }
    PageControl2->setVisible(art == 2);
    SpeedButton28->setVisible(art == 2);
    SpeedButton29->setVisible(art <= 2);
    const char *neu[4] = {"Neues Koordinatenpaar einfügen", "Neues Koordinatenpaar einfügen", "Neue Wand anlegen",
                          "Neue Stütze anlegen"};
    const char *weg[4] = {"Koordinatenpaar löschen", "Koordinatenpaar löschen", "Wand löschen", "Stütze löschen"};
    SpeedButton24->setToolTip(QString::fromUtf8(neu[art - 1]));
    SpeedButton26->setToolTip(QString::fromUtf8(weg[art - 1]));
    SpeedButton29->setText(art == 1 ? QStringLiteral("Neue Decke") : QStringLiteral("Neue Aussparung"));
    SpeedButton29->setToolTip(SpeedButton29->text() + QStringLiteral(" anlegen"));
}

void TLEDialog::refreshtabellen()
{
    m_fuellen = true;
    tabellenleeren();
    m_fuellen = true;
    aussparungspunkte.clear();
    const int a = ebenensuchen();
    const int fp = folieplatte, fa = folieaussparungen, fl = folielager;
    int zeile = 0;
    for (std::int32_t i = objektanzahl; i >= 1; --i)
        if (auf(i, a, fp, 3)) {
            const std::uint16_t n = polygonholen2(i);
            for (int k = 1; k <= n; ++k) {
                QString x, y;
                koordinatenzutext(modulpunktex[k], modulpunktey[k], x, y);
                zelle(Ptabelle, zeile, 0, QString::number(zeile + 1), true);
                zelle(Ptabelle, zeile, 1, x);
                zelle(Ptabelle, zeile, 2, y);
                ++zeile;
            }
        }
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (auf(i, a, fa, 3)) {
            const std::uint16_t n = polygonholen2(i);
            std::vector<QPointF> p;
            for (int k = 1; k <= n; ++k)
                p.emplace_back(modulpunktex[k], modulpunktey[k]);
            aussparungspunkte.push_back(p);
        }
    int w = 0, s = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        const std::uint8_t merk = i < std::int32_t(markierungen.size()) ? markierungen[i] : 0;
        if (auf(i, a, fl, 2)) {
            double mx, my, rx, ry;
            float sw, ew, d;
            getbogen(i, mx, my, rx, ry, sw, ew, d);
            markierungen[i] = 0; // the kind is the record colour, also of the bound support
            const std::int32_t f = getanzeigefarbe(i);
            markierungen[i] = merk;
            QString x, y;
            koordinatenzutext(mx, my, x, y);
            zelle(stabelle, s, 0, QString::number(s + 1), true);
            zelle(stabelle, s, 1, x);
            zelle(stabelle, s, 2, y);
            zelle(stabelle, s, 3, QString::number(lasteinzugswinkel(f)));
            ++s;
        } else if (auf(i, a, fl, 1)) {
            double x1, y1, x2, y2;
            getlinie(i, x1, y1, x2, y2);
            const bool ka = objektlinienanfang == 31, ke = objektlinienende == 31;
            markierungen[i] = 0;
            const std::int32_t f = getanzeigefarbe(i);
            markierungen[i] = merk;
            QString t[4];
            koordinatenzutext(x1, y1, t[0], t[1]);
            koordinatenzutext(x2, y2, t[2], t[3]);
            zelle(wtabelle, w, 0, QString::number(w + 1), true);
            for (int c = 0; c < 4; ++c)
                zelle(wtabelle, w, c + 1, t[c]);
            zelle(wtabelle, w, 5, QString::number(lasteinzugswinkel(f)));
            for (int c : {6, 7}) {
                const bool kopf = c == 6 ? ka : ke;
                zelle(wtabelle, w, c, kopf ? QStringLiteral("1") : QStringLiteral("0"), true);
                QTableWidgetItem *it = wtabelle->item(w, c);
                it->setFlags((it->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
                it->setCheckState(kopf ? Qt::Checked : Qt::Unchecked);
            }
            ++w;
        }
    }
    for (int k = 0; k < 20; ++k)
        PageControl2->setTabVisible(k, k == 0 || k < int(aussparungspunkte.size()));
    m_fuellen = false;
    lageranzahl = w + s;
    if (!aussparungspunkte.empty()) {
        aktuelleaussparung = int(aussparungspunkte.size());
        if (PageControl2->currentIndex() == aktuelleaussparung - 1)
            emit PageControl2->currentChanged(aktuelleaussparung - 1);
        else
            PageControl2->setCurrentIndex(aktuelleaussparung - 1);
    } else {
        aktuelleaussparung = 0;
    }
    lagerknoepfe(lageranzahl <= 44 && Ptabelle->rowCount() > 0);
}

void TLEDialog::lagerknoepfe(bool an)
{
    for (QToolButton *b : {SpeedButton18, SpeedButton19, SpeedButton23, SpeedButton6, SpeedButton20, SpeedButton22}) {
        b->setEnabled(an);
        if (!an)
            b->setChecked(false);
    }
    if (!an && (eingabemodus == 2 || eingabemodus == 3)) {
        eingabemodus = 0;
        modus = 0;
    }
}

void TLEDialog::winkelExit(bool wand)
{
    QLineEdit *e = wand ? winkelwand : winkelstuetze;
    double v = 50;
    bool ok = false;
    zd::textzudouble(e->text(), zd::systemdezimaltrennzeichen(), v) ? ok = true : ok = false;
    if (!ok)
        v = 50;
    v = std::clamp(v, 45.0, 60.0);
    (wand ? wandwinkel : stuetzenwinkel) = float(v);
    e->setText(QString::number(zd::roundToInt(v)));
}

void TLEDialog::selektionaus()
{
    if (m_objekt > 0 && m_objekt <= objektanzahl)
        setmarkiert(m_objekt, 0);
    if (m_objekt > 0)
        PaintBox1Paint();
    m_objekt = 0;
    objektposition = 0;
}

std::int32_t TLEDialog::gebunden(QTableWidget *t, int zeile) const
{
    const int a = ebene(kSystem);
    int n = 0;
    if (t == Ptabelle) {
        const int f = unterebene(a, kPlatte);
        std::int32_t letzte = 0;
        for (std::int32_t i = 1; i <= objektanzahl; ++i)
            if (auf(i, a, f, 3))
                letzte = i;
        return letzte;
    }
    const int f = unterebene(a, t == Atabelle ? kAussparungen : kLager);
    const int typ = t == Atabelle ? 3 : t == wtabelle ? 1 : 2;
    const int ziel = t == Atabelle ? aktuelleaussparung : zeile + 1;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (auf(i, a, f, typ) && ++n == ziel)
            return i;
    return 0;
}

void TLEDialog::zeilebinden(QTableWidget *t, int zeile)
{
    selektionaus();
    for (QToolButton *b : {SpeedButton17, SpeedButton21, SpeedButton18, SpeedButton19, SpeedButton23, SpeedButton6,
                           SpeedButton20, SpeedButton22})
        b->setChecked(false);
    eingabemodus = 0;
    modus = 0;
    if (zeile < 0)
        return;
    auswahlaufheben();
    m_objekt = gebunden(t, zeile);
    objektposition = m_objekt;
    if (m_objekt > 0) {
        setmarkiert(m_objekt, 1);
        PaintBox1Paint();
    }
}

void TLEDialog::vertexschreiben(QTableWidget *t, std::int32_t p)
{
    const int n = t->rowCount();
    if (n < 1 || n > 32767)
        return;
    for (int r = 0; r < n; ++r) {
        punktex[r + 1] = xeingabeumrechnen(zelltext(t, r, 1));
        punktey[r + 1] = yeingabeumrechnen(zelltext(t, r, 2));
    }
    polygonersetzen(p, std::uint16_t(n));
}

void TLEDialog::zellegeaendert(QTableWidget *t, int zeile, int spalte)
{
    if (zeile < 0 || spalte < 1)
        return;
    if (t == wtabelle && (spalte == 6 || spalte == 7)) {
        kopfgeklickt(zeile, spalte, t->item(zeile, spalte)->checkState() == Qt::Checked);
        return;
    }
    const std::int32_t p = m_objekt > 0 ? m_objekt : gebunden(t, zeile);
    if (p <= 0)
        return;
    m_fuellen = true;
    QTableWidgetItem *i = t->item(zeile, spalte);
    if (i && (i->text().trimmed().isEmpty() || [&] {
            try {
                textalszahl(i->text());
                return false;
            } catch (const Konvertierungsfehler &) {
                return true;
            }
        }()))
        i->setText(QStringLiteral("0"));
    const QString text = i ? i->text() : QStringLiteral("0");
    if ((t == wtabelle && spalte == 5) || (t == stabelle && spalte == 3)) {
        const Winkelzelle w = winkelzelle(text);
        i->setText(w.text);
        objektfarbesetzen(p, w.farbe);
    } else if (t == wtabelle && spalte <= 4) {
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        const double v = spalte % 2 ? xeingabeumrechnen(text) : yeingabeumrechnen(text);
        (spalte == 1 ? x1 : spalte == 2 ? y1 : spalte == 3 ? x2 : y2) = v;
        setlinie(p, x1, y1, x2, y2);
        const bool an = checkplatte((x1 - bildversatzx) / zoomfaktor, (y1 - bildversatzy) / zoomfaktor) &&
                        checkplatte((x2 - bildversatzx) / zoomfaktor, (y2 - bildversatzy) / zoomfaktor);
        zelle(wtabelle, zeile, 0, an ? QString::number(zeile + 1) : QStringLiteral("  !  "), true);
    } else if (t == stabelle && spalte <= 2) {
        double mx, my, rx, ry;
        float s, e, d;
        getbogen(p, mx, my, rx, ry, s, e, d);
        (spalte == 1 ? mx : my) = spalte == 1 ? xeingabeumrechnen(text) : yeingabeumrechnen(text);
        setbogen(p, mx, my, rx, ry, s, e, d);
        const bool an = checkplatte((mx - bildversatzx) / zoomfaktor, (my - bildversatzy) / zoomfaktor);
        zelle(stabelle, zeile, 0, an ? QString::number(zeile + 1) : QStringLiteral("  !  "), true);
    } else if ((t == Ptabelle || t == Atabelle) && spalte <= 2) {
        // The outline is stored closed: the first and the closing vertex move together.
        const int letzte = t->rowCount() - 1;
        if (letzte > 0 && (zeile == 0 || zeile == letzte)) {
            const int andere = zeile == 0 ? letzte : 0;
            zelle(t, andere, spalte, text);
        }
        vertexschreiben(t, p);
        if (t == Ptabelle)
            refreshdeckenrahmen(p, polygonholen2(p));
    }
    m_fuellen = false;
    geaendert();
    PaintBox1Paint();
}

void TLEDialog::eingabezuruecksetzen()
{
    altepositionx = altepositiony = -1;
    ersterpunkt = 1;
    weiterepunkte = 0;
    punkt1x = punkt1y = 0;
    punktanzahl = 0;
    startparameter();
}

void TLEDialog::stuetzeanlegen()
{
    setlayer(kSystem);
    setsublayer(kLager);
    folielager = aktivefolie;
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift, rand = randmodus;
    aktuellerstift = 1;
    aktuellerlinienstil = -1;
    randmodus = 1;
    undoschritt();
    const std::int32_t f = SpeedButton6->isChecked() ? kStarkfarbe
                           : SpeedButton22->isChecked() ? lasteinzugsfarbe(zd::roundToInt(stuetzenwinkel))
                                                        : kSchwachfarbe;
    const std::int32_t p = bogenerzeugen(f, 0, punkt1x, punkt1y, 1.2 / zoomfaktor, 1.2 / zoomfaktor, 0, 360, 0, 0);
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
    randmodus = rand;
    if (p > 0) {
        setmitrand(p, 0);
        settransparenz(p, 0);
        setrandfarbe(p, 0);
        settextur(p, 0, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        geaendert();
    }
    refreshtabellen();
    tabellenart(4);
    PaintBox1Paint();
    eingabezuruecksetzen();
}

void TLEDialog::wandanlegen()
{
    setlayer(kSystem);
    setsublayer(kLager);
    folielager = aktivefolie;
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift;
    std::uint8_t s07 = 0;
    stiftbreitezuordnen(0.7, s07);
    aktuellerstift = s07;
    aktuellerlinienstil = 0;
    undoschritt();
    const std::int32_t f = SpeedButton18->isChecked() ? kStarkfarbe
                           : SpeedButton23->isChecked() ? lasteinzugsfarbe(zd::roundToInt(wandwinkel))
                                                        : kSchwachfarbe;
    const std::int32_t p = linieerzeugen(f, 0, punkt1x, punkt1y, punkt2x, punkt2y, 0);
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
    if (p > 0) {
        setlinienenden(p, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        geaendert();
    }
    refreshtabellen();
    tabellenart(3);
    PaintBox1Paint();
    eingabezuruecksetzen();
}

void TLEDialog::polygonanlegen()
{
    const bool decke = eingabemodus == 1;
    if (!decke && int(aussparungspunkte.size()) >= 20) {
        zd::fehlermeldung(QStringLiteral("Es können höchstens 20 Aussparungen eingegeben werden."));
        return;
    }
    if ((!decke && punktanzahl > 199) || (decke && punktanzahl > 4443)) {
        zd::fehlermeldung(decke ? QStringLiteral("Die Decke kann höchstens 4443 Eckpunkte haben.")
                                : QStringLiteral("Eine Aussparung kann höchstens 199 Eckpunkte haben."));
        return;
    }
    undoschritt();
    setlayer(kSystem);
    setsublayer(decke ? kPlatte : kAussparungen);
    const std::int32_t n = objektanzahl;
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift, rand = randmodus;
    aktuellerstift = 0;
    aktuellerlinienstil = -1;
    randmodus = 1;
    // A closing point equal to the first is dropped: the creator closes the filled outline.
    if (punktanzahl > 1 && punktex[punktanzahl] == punktex[1] && punktey[punktanzahl] == punktey[1])
        --punktanzahl;
    std::int32_t p = 0;
    if (decke)
        objektanzahl = 0; // the slab goes in front of every object
    try {
        p = polygonerzeugen(decke ? deckenfarbe : kLochfarbe, 0);
    } catch (...) {
    }
    if (decke) {
        objektanzahl = n + (p > 0 ? 1 : 0);
        p = p > 0 ? 1 : 0;
    }
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
    randmodus = rand;
    if (p > 0) {
        setmitrand(p, 0);
        settransparenz(p, 0);
        setrandfarbe(p, 0);
        settextur(p, 0, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        geaendert();
    }
    if (decke) {
        refreshdeckenrahmen(1, polygonholen2(1));
        SpeedButton17->setEnabled(false);
        SpeedButton17->setChecked(false);
        SpeedButton29->setEnabled(false);
        SpeedButton7->setVisible(true);
        SpeedButton100->setVisible(true);
        Button2->setEnabled(true);
        Button6->setEnabled(true);
        SpeedButton21->setEnabled(true);
        eingabemodus = 0;
        modus = 0;
    } else {
        Loechernachhinten();
    }
    refreshtabellen();
    tabellenart(decke ? 1 : 2);
}

void TLEDialog::Loechernachhinten()
{
    // The openings and then the slab go to the start of the drawing order, so the openings are
    // drawn over the filled slab; the move belongs to the undo step already open.
    const int a = ebene(kSystem), fp = unterebene(a, kPlatte), fa = unterebene(a, kAussparungen);
    if (!fp || !fa)
        return;
    for (int f : {fa, fp}) {
        auswahlaufheben();
        bool welche = false;
        for (std::int32_t i = 1; i <= objektanzahl; ++i)
            if (auf(i, a, f, 3)) {
                setmarkiert(i, 1);
                welche = true;
            }
        if (!welche)
            continue;
        auswahlvorhanden = 1;
        ohneundoschritt = 1;
        undosicherung();
        ohneundoschritt = 0;
        nachhintenbringen();
        auswahlaufheben();
    }
}

void TLEDialog::figur(double x, double y)
{
    zd::Leinwand &c = PaintBox1->leinwand();
    auto r = [](double v) { return zd::roundToInt(v); };
    if (eingabemodus == 3) {
        c.moveTo(r(punkt1x), r(punkt1y));
        c.lineTo(r(x), r(y));
    } else if ((eingabemodus == 1 || eingabemodus == 4) && punktanzahl >= 1) {
        c.moveTo(r(punktex[1]), r(punktey[1]));
        for (int k = 2; k <= punktanzahl; ++k)
            c.lineTo(r(punktex[k]), r(punktey[k]));
        c.lineTo(r(x), r(y));
    }
    PaintBox1->zeigen();
}

void TLEDialog::PaintBox1MouseDown(Qt::MouseButton knopf, int, int)
{
    if (knopf == Qt::RightButton) {
        abbrechen();
        return;
    }
    if (knopf != Qt::LeftButton || berechnunglaeuft)
        return;
    modus = eingabemodus;
    if (ersterpunkt == 1) {
        const bool aufplatte = checkplatte(punkt1x, punkt1y);
        if (eingabemodus == 1 || eingabemodus == 4) {
            punktanzahl = 1;
            punktex[1] = punkt1x;
            punktey[1] = punkt1y;
        }
        if (eingabemodus == 2) {
            if (aufplatte)
                stuetzeanlegen();
            return;
        }
        if (eingabemodus == 1 || eingabemodus == 3 || eingabemodus == 4) {
            startparameter();
            if (aufplatte || eingabemodus == 1) {
                weiterepunkte = 1;
                ersterpunkt = 0;
            } else {
                punktanzahl = 0;
            }
        }
        return;
    }
    if (weiterepunkte != 1)
        return;
    if (eingabemodus == 1 || eingabemodus == 4) {
        if ((punkt2x != punktex[punktanzahl] || punkt2y != punktey[punktanzahl]) &&
            (eingabemodus == 1 || checkplatte(punkt2x, punkt2y))) {
            if (punktanzahl >= 32766)
                return;
            ++punktanzahl;
            punktex[punktanzahl] = punkt2x;
            punktey[punktanzahl] = punkt2y;
            punkt1x = punkt2x;
            punkt1y = punkt2y;
        }
    } else if (eingabemodus == 3 && checkplatte(punkt2x, punkt2y)) {
        wandanlegen();
    }
}

void TLEDialog::abbrechen()
{
    if (eingabemodus != 1 && eingabemodus != 4)
        return;
    if (altepositionx != -1 || altepositiony != -1)
        altepositionloeschen2();
    // With two points or fewer nothing is created and the input stays (no slab without a slab).
    if (weiterepunkte == 1 && punktanzahl > 2)
        polygonanlegen();
    PaintBox1Paint();
    eingabezuruecksetzen();
}

void TLEDialog::SpeedButton7Click()
{
    if (lesystemebene)
        systemplanteil = lesystemebene;
    systemloeschenkern();
    lesystemebene = folieplatte = folielager = folieaussparungen = folielasteinzug = folietexte = 0;
    SpeedButton100->setVisible(false);
    Button6->setEnabled(false);
    SpeedButton17->setEnabled(true);
    SpeedButton29->setEnabled(true);
    SpeedButton17->setChecked(false);
    SpeedButton21->setEnabled(false);
    lagerknoepfe(false);
    lageranzahl = 0;
    eingabemodus = 0;
    modus = 0;
    umriss.clear();
    m_objekt = 0;
    objektposition = 0;
    refreshtabellen();
    ergebnisloeschen();
}

void TLEDialog::SpeedButton24Click()
{
    if (RadioButton3->isChecked() || RadioButton4->isChecked()) {
        if (lageranzahl >= 45)
            return;
        const bool wand = RadioButton3->isChecked();
        setlayer(kSystem);
        setsublayer(kLager);
        undoschritt();
        double x0 = xeingabeumrechnen(QStringLiteral("0")), y0 = yeingabeumrechnen(QStringLiteral("0"));
        std::int32_t p;
        const std::int16_t stil = aktuellerlinienstil;
        const std::uint8_t stift = aktuellerstift, rand = randmodus;
        if (wand) {
            std::uint8_t s07 = 0;
            stiftbreitezuordnen(0.7, s07);
            aktuellerstift = s07;
            aktuellerlinienstil = 0;
            p = linieerzeugen(inzeichnung, kStarkfarbe, 0, x0, y0, x0, y0, 0);
            if (p > 0)
                setlinienenden(p, 0, 0);
        } else {
            aktuellerstift = 1;
            aktuellerlinienstil = -1;
            randmodus = 1;
            p = bogenerzeugen(inzeichnung, kStarkfarbe, 0, x0, y0, 1.2, 1.2, 0, 360, 0, 0);
            if (p > 0) {
                setmitrand(p, 0);
                settransparenz(p, 0);
                setrandfarbe(p, 0);
                settextur(p, 0, 0, 0);
            }
        }
        aktuellerlinienstil = stil;
        aktuellerstift = stift;
        randmodus = rand;
        if (p > 0) {
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
            geaendert();
        }
        refreshtabellen();
        PaintBox1Paint();
        return;
    }
    QTableWidget *t = RadioButton1->isChecked() ? Ptabelle : Atabelle;
    const std::int32_t p = m_objekt;
    const int r = t->currentRow();
    if (p <= 0 || r < 0)
        return;
    if (t == Atabelle && t->rowCount() >= 200)
        return;
    m_fuellen = true;
    t->insertRow(r + 1);
    zelle(t, r + 1, 0, QStringLiteral("  !"), true);
    zelle(t, r + 1, 1, QStringLiteral("0"));
    zelle(t, r + 1, 2, QStringLiteral("0"));
    m_fuellen = false;
    vertexschreiben(t, p);
    if (t == Ptabelle)
        refreshdeckenrahmen(p, polygonholen2(p));
    geaendert();
    PaintBox1Paint();
}

void TLEDialog::SpeedButton26Click()
{
    const std::int32_t p = m_objekt;
    if (p <= 0)
        return;
    if (RadioButton3->isChecked() || RadioButton4->isChecked()) {
        // Only the bound support is deleted, whatever else is selected.
        auswahlaufheben();
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
        auswahlloeschenundo();
        auswahlstillaufheben();
        m_objekt = 0;
        objektposition = 0;
        geaendert();
        refreshtabellen();
        PaintBox1Paint();
        return;
    }
    QTableWidget *t = RadioButton1->isChecked() ? Ptabelle : Atabelle;
    const int r = t->currentRow();
    if (t->rowCount() < 5) { // fewer than three distinct vertices would remain
        if (t == Ptabelle)
            SpeedButton7Click();
        else
            SpeedButton28Click();
        return;
    }
    if (r < 0)
        return;
    m_fuellen = true;
    t->removeRow(r);
    // The closing vertex stays the first one.
    const int letzte = t->rowCount() - 1;
    for (int c = 1; c <= 2; ++c)
        zelle(t, letzte, c, zelltext(t, 0, c));
    m_fuellen = false;
    vertexschreiben(t, p);
    if (t == Ptabelle)
        refreshdeckenrahmen(p, polygonholen2(p));
    geaendert();
    refreshtabellen();
    PaintBox1Paint();
}

void TLEDialog::SpeedButton28Click()
{
    const std::int32_t p = m_objekt > 0 ? m_objekt : gebunden(Atabelle, 0);
    if (p <= 0)
        return;
    auswahlaufheben();
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    auswahlloeschenundo();
    auswahlstillaufheben();
    m_objekt = 0;
    objektposition = 0;
    geaendert();
    refreshtabellen();
    PaintBox1Paint();
}

void TLEDialog::SpeedButton29Click()
{
    const bool decke = RadioButton1->isChecked();
    if (!decke && !RadioButton2->isChecked())
        return;
    if (decke && lesystemebene && folieplatte && Ptabelle->rowCount() > 0)
        return;
    const double q[5][2] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    const double o[5][2] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}};
    const auto &pkt = decke ? q : o;
    for (int k = 0; k < 4; ++k) {
        punktex[k + 1] = (xeingabeumrechnen(QString::number(pkt[k][0])) - bildversatzx) / zoomfaktor;
        punktey[k + 1] = (yeingabeumrechnen(QString::number(pkt[k][1])) - bildversatzy) / zoomfaktor;
    }
    punktanzahl = 4;
    const std::int32_t alt = eingabemodus;
    eingabemodus = decke ? 1 : 4;
    polygonanlegen();
    eingabemodus = decke ? 0 : alt;
    punktanzahl = 0;
    PaintBox1Paint();
}

// ---- Files ----

bool TLEDialog::sicherungsfrage()
{
    if (ts_aenderung == QStringLiteral("0"))
        return true;
    zd::Meldung m;
    m.text = QStringLiteral("Soll die geöffnete Datei gesichert werden?");
    m.symbol = zd::Symbol::Frage;
    m.knoepfe = zd::Knoepfe::JaNeinAbbrechen;
    const zd::Knopf k = zd::dialoge().meldung(m);
    if (k == zd::Knopf::Abbrechen)
        return false;
    // A save that was cancelled or failed keeps the system: nothing may replace it then.
    return k != zd::Knopf::Ja || SpeedButton1003Click();
}

bool TLEDialog::zeichnungersetzbar()
{
    if (!::geaendert)
        return true;
    const int le = ebene(kSystem);
    bool fremd = false;
    for (std::int32_t i = 1; i <= objektanzahl && !fremd; ++i)
        fremd = objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && (!le || getplanteil(i) != le);
    return !fremd || speicherfragestellen() != Speicherantwort::Abbrechen;
}

namespace {

// The drawing a load-catchment file replaced is not the main window's file any more: its
// plain save would put the system in place of that drawing on disk.
void zeichnungohnenamen()
{
    speicherdateiname.clear();
    sichernaktiv = 0;
    dateibefehlsdienste().titel(fenstertitel(QString()));
    dateibefehlsdienste().zustandaktualisieren();
}

} // namespace

void TLEDialog::SpeedButton1001Click()
{
    if (!sicherungsfrage() || !zeichnungersetzbar())
        return;
    SpeedButton7Click();
    druckvariablen().schreiben(kTsPosition, QStringLiteral("1"));
    druckvariablen().schreiben(kTsPostext, QString());
    zd::formzeigen(Tavrikdaten());
    modulprojektdatei.clear();
    ts_aenderung = QStringLiteral("0");
    druckvariablen().schreiben(kTsNeu, QStringLiteral("1"));
    // A load-catchment file is a drawing of its own: a new one starts on an empty drawing.
    blaetterzuruecksetzen();
    zeichnungloeschen();
    zeichnungohnenamen();
    PaintBox1Paint();
}

bool TLEDialog::schreiben(const QString &pfad)
{
    const std::uint8_t altplanteil = aktivesplanteil;
    ebenensuchen();
    if (!lesystemebene) {
        zd::fehlermeldung(QStringLiteral("Es ist kein Lasteinzugssystem vorhanden."));
        return false;
    }
    aktivesplanteil = lesystemebene;
    systemexport = 1;
    bool ok = false;
    try {
        ok = zeichnungsdateischreiben(pfad);
    } catch (...) {
    }
    systemexport = 0;
    aktivesplanteil = altplanteil;
    return ok;
}

bool TLEDialog::SpeedButton1003Click()
{
    zd::formzeigen(Tavrikdaten());
    // A drawing opened as a template is no load-catchment file: it gets a new name.
    if (modulprojektdatei.isEmpty() || !modulprojektdatei.endsWith(QStringLiteral(".a11"), Qt::CaseInsensitive))
        return Button6Click();
    ringspeicher(leletztedateien, modulprojektdatei);
    if (!schreiben(modulprojektdatei))
        return false;
    ts_aenderung = QStringLiteral("0");
    return true;
}

bool TLEDialog::Button6Click()
{
    QString pfad;
    TTavrikdaten &form = Tavrikdaten();
    zd::formzeigen(form);
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Speichern als Lasteinzugsdatei");
    a.filter = QStringLiteral("Lasteinzugsdateien (*.A11)|*.A11");
    a.ordner = !modulpfad.isEmpty() && QDir(modulpfad).exists() ? modulpfad : programmpfad;
    a.dateiname = partnerdateiname(a.ordner, form.Edit2->text(), form.Edit3->text(), QStringLiteral(".a11"));
    a.ueberschreibenFragen = false;
    auto antwort = zd::dialoge().dateiSpeichern(a);
    if (!antwort || antwort->datei().isEmpty())
        return false;
    pfad = endungerzwingen(antwort->datei(), QStringLiteral(".a11"));
    modulprojektdatei = pfad;
    ringspeicher(leletztedateien, pfad);
    const int projekt = partnerprojektfuer(pfad, partnerprojektordner.mid(1));
    if (projekt >= 0)
        letztemoduldatei = partnerprojektnamen.value(projekt + 1);
    if (!schreiben(pfad))
        return false;
    ts_aenderung = QStringLiteral("0");
    return true;
}

bool TLEDialog::oeffnen(const QString &pfad)
{
    // A load-catchment file is a drawing of its own: the reader replaces the open one with its
    // sheets after its dry pass, so a refused file leaves the drawing as it was.
    einfuegenaktiv = 0;
    bool ok = false;
    try {
        ok = zeichnungsdateilesen(pfad);
    } catch (...) {
    }
    if (!ok)
        return false;
    zeichnungohnenamen();
    modulprojektdatei = pfad.endsWith(QStringLiteral(".a11"), Qt::CaseInsensitive) ? pfad : QString();
    ringspeicher(leletztedateien, pfad);
    ts_aenderung = QStringLiteral("0");
    aktuellesblatt = 1;
    setblatt();
    FormShow();
    FormShowLE();
    return true;
}

void TLEDialog::SpeedButton1002Click()
{
    if (!sicherungsfrage() || !zeichnungersetzbar())
        return;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Lasteinzugsdatei öffnen");
    a.filter = QStringLiteral("Lasteinzugsdateien (*.A11)|*.a11|CAD-Vorlagen|*.zdz");
    a.ordner = modulpfad;
    a.dateiname = modulprojektdatei;
    auto antwort = zd::dialoge().dateiOeffnen(a);
    if (!antwort || !QFile::exists(antwort->datei()))
        return;
    oeffnen(antwort->datei());
}

void TLEDialog::SpeedButton1006Click()
{
    if (ts_aenderung == QStringLiteral("0")) {
        close();
        return;
    }
    zd::Meldung m;
    m.text = QStringLiteral("Soll die geöffnete Datei gesichert werden?");
    m.symbol = zd::Symbol::Frage;
    m.knoepfe = zd::Knoepfe::JaNeinAbbrechen;
    const zd::Knopf k = zd::dialoge().meldung(m);
    if (k == zd::Knopf::Ja)
        SpeedButton1003Click();
    else if (k == zd::Knopf::Nein)
        close();
}

void TLEDialog::readhistory()
{
    const QString ini = inidateiname();
    if (ini.isEmpty())
        return;
    zd::IniDatei datei(ini);
    for (int n = 4; n >= 1; --n) {
        const QString p = datei.readString(QStringLiteral("TSDateien"), QStringLiteral("Datei%1").arg(n), QString());
        if (!p.isEmpty() && QFile::exists(p))
            ringspeicher(leletztedateien, p);
    }
}

void TLEDialog::SpeedButton35Click()
{
    if (!sicherungsfrage())
        return;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("FE-Eingabedatei importieren");
    a.filter = QStringLiteral("FE-Eingabedateien (*.S15)|*.S15");
    a.ordner = modulpfad;
    auto antwort = zd::dialoge().dateiOeffnen(a);
    if (!antwort || !QFile::exists(antwort->datei()))
        return;
    QStringList zeilen;
    if (!partnerdateilesen(antwort->datei(), zeilen))
        return;
    FeSystem s;
    QString fehler;
    // The whole file is checked before the present system goes.
    if (!feeingabelesen(zeilen, s, fehler)) {
        zd::fehlermeldung(fehler);
        return;
    }
    SpeedButton7Click();
    modulprojektdatei.clear();
    auto ort = [](QPointF m) { return QPointF(10 * m.x() + bildversatzx, 10 * m.y() + bildversatzy); };
    undoschritt();
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift, rand = randmodus;
    std::vector<std::int32_t> neu;
    auto stempeln = [&neu](std::int32_t p) {
        if (p <= 0)
            return;
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        neu.push_back(p);
    };
    auto polygon = [&](const std::vector<QPointF> &pkt, std::int32_t farbe) {
        const std::size_t n = pkt.size() > 1 && pkt.back() == pkt.front() ? pkt.size() - 1 : pkt.size();
        for (std::size_t k = 0; k < n; ++k) {
            const QPointF q = ort(pkt[k]);
            punktex[k + 1] = q.x();
            punktey[k + 1] = q.y();
        }
        punktanzahl = std::uint16_t(n);
        const std::int32_t p = polygonerzeugen(inzeichnung, farbe, 0);
        if (p > 0) {
            setmitrand(p, 0);
            settextur(p, 0, 0, 0);
            settransparenz(p, 0);
            setrandfarbe(p, 0);
        }
        stempeln(p);
    };
    setlayer(kSystem);
    setsublayer(kPlatte);
    aktuellerstift = 0;
    aktuellerlinienstil = -1;
    randmodus = 1;
    polygon({{0, 0}, {s.lx, 0}, {s.lx, s.ly}, {0, s.ly}}, deckenfarbe);
    for (std::size_t i = 1; i < s.xs.size(); ++i) {
        const QPointF a1 = ort({s.xs[i], 0}), a2 = ort({s.xs[i], s.ly});
        stempeln(linieerzeugen(inzeichnung, 0xE0FFE0, 0, a1.x(), a1.y(), a2.x(), a2.y(), 0));
    }
    for (std::size_t j = 1; j < s.ys.size(); ++j) {
        const QPointF a1 = ort({0, s.ys[j]}), a2 = ort({s.lx, s.ys[j]});
        stempeln(linieerzeugen(inzeichnung, 0xE0FFE0, 0, a1.x(), a1.y(), a2.x(), a2.y(), 0));
    }
    if (!s.aussparungen.empty()) {
        setsublayer(kAussparungen);
        for (const auto &o : s.aussparungen)
            polygon(o.punkte, kLochfarbe);
    }
    if (!s.lager.empty()) {
        setsublayer(kLager);
        std::uint8_t s07 = 0;
        stiftbreitezuordnen(0.7, s07);
        aktuellerstift = s07;
        for (const auto &l : s.lager) {
            const QPointF a1 = ort(l.a), a2 = ort(l.b);
            if (l.art == 1 || l.art == 2) {
                aktuellerlinienstil = 1;
                stempeln(linieerzeugen(inzeichnung, l.art == 1 ? kStarkfarbe : kSchwachfarbe, 0, a1.x(), a1.y(),
                                       a2.x(), a2.y(), 0));
            } else {
                aktuellerlinienstil = -1;
                const std::int32_t p = bogenerzeugen(inzeichnung, l.art == 5 ? kStarkfarbe : kSchwachfarbe, 0, a1.x(),
                                                     a1.y(), 1.2, 1.2, 0, 360, 0, 0);
                if (p > 0) {
                    setmitrand(p, 0);
                    settextur(p, 0, 0, 0);
                    settransparenz(p, 0);
                    setrandfarbe(p, 0);
                }
                stempeln(p);
            }
        }
    }
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
    randmodus = rand;
    // Only the imported system is turned over and moved to the sheet's corner.
    auswahlaufheben();
    for (std::int32_t p : neu)
        setmarkiert(p, 1);
    auswahlvorhanden = neu.empty() ? 0 : 1;
    if (!neu.empty()) {
        bereichberechnen();
        markiertespiegeln(bereichxmin, bereichymin, bereichxmax, bereichymin);
        bereichberechnen();
        markierteverschieben(blattlinks + 20 - bereichxmin, blattoben + 20 - bereichymin);
    }
    auswahlaufheben();
    geaendert();
    FormShowLE();
}

// ---- Calculation ----

void TLEDialog::Button4Click()
{
    if (berechnunglaeuft)
        return;
    berechnunglaeuft = 1;
    berechnungpausiert = 0;
    berechnungabbrechen = 0;
    Button5->setText(QStringLiteral("Pause"));
    // Everything but "Pause" and "Abbrechen" is blocked while the run yields to the window
    // system, so the system cannot change under it; the guard restores the controls.
    std::vector<std::pair<QWidget *, bool>> gesperrt;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w == Button5 || w == Abbrechen || !w->isWidgetType() || w->parentWidget() == nullptr)
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QTableWidget *>(w) ||
            qobject_cast<QComboBox *>(w) || qobject_cast<QTabBar *>(w) || w == ScrollBox1) {
            gesperrt.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
    }
    // The file commands' shortcut keys as well: a new or opened file would take the system away
    // under the run, which would then write its areas into the drawing that replaced it.
    std::vector<std::pair<QAction *, bool>> tasten;
    for (QAction *a : actions()) {
        tasten.emplace_back(a, a->isEnabled());
        a->setEnabled(false);
    }
    Abbrechen->setEnabled(true);
    Button5->setEnabled(true);
    struct Wiederherstellen {
        TLEDialog *d;
        std::vector<std::pair<QWidget *, bool>> &g;
        std::vector<std::pair<QAction *, bool>> &t;
        ~Wiederherstellen()
        {
            for (auto &[w, an] : g)
                w->setEnabled(an);
            for (auto &[a, an] : t)
                a->setEnabled(an);
            d->Abbrechen->setEnabled(false);
            d->berechnunglaeuft = 0;
        }
    } wiederherstellen{this, gesperrt, tasten};
    eingabemodus = 0;
    modus = 0;
    QString meldung;
    try {
        // Fitting the graphic here would take the window's messages before the run has set up
        // its displays.
        ergebnisloeschen(false);
        Flaechenloeschen();
        Lastsystem s;
        meldung = lastsystemlesen(Edit1->text(), s);
        if (meldung.isEmpty()) {
            deckenflaeche = s.deckenflaeche;
            if (lasteinzugrechnen)
                lasteinzugrechnen(s, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 1); });
            else
                rechnen(s);
        }
    } catch (const std::exception &e) {
        meldung = QStringLiteral("Die Berechnung ist fehlgeschlagen: ") + QString::fromUtf8(e.what());
    }
    if (!meldung.isEmpty())
        zd::meldung(meldung, zd::Symbol::Info);
}

void TLEDialog::rechnen(Lastsystem &s)
{
    QElapsedTimer uhr;
    uhr.start();
    // The areas grow on a copy of the control graphic, copied back after every cycle.
    PaintBox1Paint();
    QImage bild = PaintBox1->leinwand().bild().copy();
    const bool animiert = mitanimation->isChecked();
    const int tempo = RadioGroup1->currentIndex();
    Label63->setVisible(!animiert);
    Label63->setText(QStringLiteral("0"));
    std::int64_t sekundenmarke = zd::uhr::jetztMs();
    const int reale = int(std::min<std::size_t>(s.lager.size(), 45));
    const int schritt = reale > 0 ? zd::roundToInt(128.0 / reale) - 1 : 0;
    auto pixel = [](double v) { return zd::roundToInt(v / 10 / zoomfaktor); };
    Wachstumsanzeige anzeige;
    anzeige.ecke = [&](double x, double y, bool virtuell) {
        if (!virtuellezeigen->isChecked())
            return;
        QPainter p(&bild);
        p.setPen(Qt::black);
        p.setBrush(virtuell ? QColor(0, 255, 0) : QColor(255, 0, 0));
        p.drawEllipse(QRect(QPoint(pixel(x) - 10, pixel(y) - 10), QPoint(pixel(x) + 10, pixel(y) + 10)));
        p.end();
        zd::uhr::warten(10);
    };
    anzeige.zyklus = [&](const std::vector<Lastflaeche> &flaechen) {
        if (animiert) {
            QPainter p(&bild);
            for (std::size_t j = 0; j < flaechen.size(); ++j) {
                const Lastflaeche &a = flaechen[j];
                const int k = (a.stamm ? a.stamm : int(j) + 1) - 1;
                const QColor farbe(0, (128 + k * schritt) & 0xFF, (128 - k * schritt) & 0xFF);
                QPolygon umriss;
                for (int q = 0; q < a.m && q < int(a.randx.size()); ++q)
                    umriss << QPoint(pixel(a.randx[std::size_t(q)]), pixel(a.randy[std::size_t(q)]));
                p.setPen(farbe);
                p.setBrush(farbe);
                p.drawPolygon(umriss);
            }
        }
        PaintBox1->leinwand().setBild(bild);
        PaintBox1->zeigen();
        if (animiert) {
            if (tempo == 0)
                zd::uhr::warten(100);
            else if (tempo == 1)
                zd::uhr::warten(1);
        } else if (zd::uhr::jetztMs() - sekundenmarke > 1000) {
            Label63->setText(QString::number(Label63->text().toInt() + 1));
            zd::uhr::warten(1);
            sekundenmarke = zd::uhr::jetztMs();
        }
    };
    const std::vector<Lastflaeche> f = lasteinzugwachsen(
        s, genauigkeit(RadioGroup2->currentIndex()), [this] { return berechnungpausiert != 0; },
        [this] { return berechnungabbrechen != 0; },
        [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 1); }, anzeige);
    double summe = 0;
    flaechenergebnis = lasteinzugausgeben(
        f, int(std::min<std::size_t>(s.lager.size(), 45)), startfarbe, endfarbe, summe,
        [this](const QString &n) { setlayer(n); }, [this](const QString &n) { setsublayer(n); });
    ts_aenderung = QStringLiteral("1");
    ebenensuchen();
    // The supports are drawn over their areas.
    if (folielager) {
        auswahlaufheben();
        bool welche = false;
        for (std::int32_t i = 1; i <= objektanzahl; ++i)
            if (auf(i, lesystemebene, folielager, 1) || auf(i, lesystemebene, folielager, 2)) {
                setmarkiert(i, 1);
                welche = true;
            }
        if (welche) {
            auswahlvorhanden = 1;
            ohneundoschritt = 1;
            undosicherung();
            ohneundoschritt = 0;
            nachvornebringen();
        }
        auswahlaufheben();
    }
    Ergebniszeigen(int(flaechenergebnis.size()));
    Label61->setText(QStringLiteral("Rechenzeit: ") + kurzzahl(uhr.elapsed() / 1000.0) + QStringLiteral(" s"));
    QString text;
    std::int32_t farbe = 0;
    if (abweichung(s.deckenflaeche, summe, text, farbe)) {
        Label70->setText(text);
        Label70->setStyleSheet(QStringLiteral("color: %1").arg(zd::alsQColor(zd::Farbe(farbe)).name()));
    } else {
        Label70->clear();
        zd::meldung(QStringLiteral("Die Deckenfläche ist 0; die Abweichung kann nicht berechnet werden."), zd::Symbol::Info);
    }
    PaintBox1Paint();
}

void TLEDialog::kopfgeklickt(int zeile, int spalte, bool an)
{
    const std::int32_t p = gebunden(wtabelle, zeile);
    m_fuellen = true;
    if (p > 0) {
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        const std::uint8_t a = objektlinienanfang, e = objektlinienende;
        setlinienenden(p, spalte == 6 ? (an ? 31 : 0) : a, spalte == 7 ? (an ? 31 : 0) : e);
        wtabelle->item(zeile, spalte)->setText(an ? QStringLiteral("1") : QStringLiteral("0"));
        ts_aenderung = QStringLiteral("1");
    } else if (QTableWidgetItem *i = wtabelle->item(zeile, spalte)) {
        i->setCheckState(i->text() == QStringLiteral("0") ? Qt::Unchecked : Qt::Checked);
    }
    m_fuellen = false;
}

void TLEDialog::ergebnisloeschen(bool einpassen)
{
    for (QLabel *l : ergebnislabels)
        l->hide();
    for (QLabel *f : ergebnisfarben)
        f->hide();
    if (einpassen)
        SpeedButton5Click();
}

void TLEDialog::Ergebniszeigen(int anzahl)
{
    // The previous numbers go directly, never through the interactive sub-layer commands.
    const int a = ebene(kSystem), ft = unterebene(a, kTexte);
    if (ft) {
        auswahlaufheben();
        bool welche = false;
        for (std::int32_t i = 1; i <= objektanzahl; ++i)
            if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && getplanteil(i) == a &&
                getfolie(i) == ft) {
                setmarkiert(i, 1);
                welche = true;
            }
        if (welche) {
            auswahlvorhanden = 1;
            auswahlloeschenundo();
            auswahlstillaufheben();
        }
    }
    anzahl = std::clamp(anzahl, 0, std::min(45, int(flaechenergebnis.size())));
    const bool nummern = CheckBox10->isChecked();
    if (nummern) {
        setlayer(kSystem);
        setsublayer(kTexte);
        folietexte = aktivefolie;
        undoschritt();
        const bool klein = RadioButton5->isChecked();
        const double s = klein ? 1.8 : 2.5, dx = klein ? 0.75 : 1.0, dy = klein ? 1.4 : 1.9;
        for (int i = 1; i <= anzahl; ++i) {
            const QString t = QString::number(i);
            textzeilen[1] = t;
            textzeilenstile[1] = QString(t.size(), QLatin1Char('0'));
            const double breite = zd::roundHalfEven(t.size() * s);
            const Flaechenergebnis &r = flaechenergebnis[std::size_t(i - 1)];
            const std::int32_t p = texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, r.mx - dx, r.my - dy,
                                                float(breite), float(s), 0, 4, textfarbe, 0, 0, 0, 0, 0);
            if (p > 0) {
                seterzeugungsschritt(p, aktuellerundoschritt);
                setloeschschritt(p, 0);
            }
        }
    }
    PaintBox1Paint();
    for (int i = 1; i <= anzahl; ++i) {
        const QString flaeche = kurzzahl(flaechenergebnis[std::size_t(i - 1)].flaeche) + QLatin1Char(' ') + einheitenname +
                                QStringLiteral("²");
        const QString abstand = i >= 2 && i <= 9 ? QStringLiteral("    ") : QStringLiteral("   ");
        QLabel *l = ergebnislabels[i - 1];
        l->move(kErgebnisspalte[(i - 1) / 15] + (nummern ? kNummer : kOhnenummer), l->y());
        l->setText(nummern ? QString::number(i) + abstand + flaeche : flaeche);
        l->show();
        ergebnisfarben[i - 1]->setStyleSheet(
            QStringLiteral("background-color: %1")
                .arg(zd::alsQColor(zd::Farbe(rangfarbe(i, anzahl, startfarbe, endfarbe))).name()));
        ergebnisfarben[i - 1]->show();
    }
    for (int i = anzahl; i < 45; ++i) {
        ergebnislabels[i]->hide();
        ergebnisfarben[i]->hide();
    }
}

void TLEDialog::Timer2Timer()
{
    bool b24 = false, b26 = false, b28 = false, b29 = false;
    if (objektposition >= 1)
        b24 = b26 = b28 = b29 = true;
    else if (RadioButton1->isChecked())
        b29 = !SpeedButton21->isEnabled();
    else if (RadioButton2->isChecked())
        b29 = SpeedButton21->isEnabled();
    else
        b24 = SpeedButton21->isEnabled();
    if (berechnunglaeuft)
        return; // the run keeps them blocked
    SpeedButton24->setEnabled(b24);
    SpeedButton26->setEnabled(b26);
    SpeedButton28->setEnabled(b28);
    SpeedButton29->setEnabled(b29);
}

void TLEDialog::PageControl1Change(int seite)
{
    ebenensuchen();
    const int a = aktivesplanteil;
    auto sichtbar = [a](std::uint8_t f, bool an) {
        if (f)
            foliensichtbar[a][f] = an ? 1 : 0;
    };
    if (folieplatte)
        aktivefolie = folieplatte;
    if (seite == 0) {
        folienanzeige[a] = 2;
        sichtbar(folieplatte, true);
        sichtbar(folieaussparungen, true);
        sichtbar(folielager, true);
        sichtbar(folielasteinzug, false);
    } else {
        auswahlaufheben();
        sichtbar(folieplatte, true);
        sichtbar(folieaussparungen, true);
        sichtbar(folielager, true);
        sichtbar(folielasteinzug, true);
    }
    PaintBox1Paint();
}

void TLEDialog::SpeedButton1008Click()
{
    if (berechnunglaeuft)
        return;
    selektionaus();
    lastausdruck(*this);
    PaintBox1Paint();
}

void TLEDialog::Button5Click()
{
    berechnungpausiert = berechnungpausiert ? 0 : 1;
    Button5->setText(berechnungpausiert ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
    abbruchangefordert = 0;
}

void TLEDialog::Button1AbbrechenClick()
{
    berechnungabbrechen = 1;
    berechnungpausiert = 0;
    Button5->setText(QStringLiteral("Pause"));
}

TLEDialog &LEDialog()
{
    static TLEDialog *d = nullptr;
    if (!d)
        d = new TLEDialog;
    return *d;
}
