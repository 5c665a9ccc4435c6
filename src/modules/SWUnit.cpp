#include "modules/SWUnit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "interaction/fangen.h"
#include "modules/modulhilfen.h"
#include "platform/dialoge.h"
#include "render/zeichenflaeche.h"

std::int32_t swfarbe = zd::rgbFarbe(64, 64, 64);

namespace {

Modulmitglied swmitglied()
{
    Modulmitglied m;
    m.titel = QStringLiteral("Dateneingabe  Ebenes Stabwerk");
    m.flagge = &swmodulaktiv;
    m.systemebene = QStringLiteral("SW-System");
    m.ersteunterebene = QStringLiteral("SW-Stäbe");
    m.farbe = &swfarbe;
    m.startfarbe = zd::rgbFarbe(64, 64, 64);
    m.button1text = QStringLiteral("Speichern als Datei für Ebenes Stabwerk (*.a01)");
    m.checkbox1text = QStringLiteral("Beim Speichern als a01-Datei zum Ursprung verschieben");
    m.versatz1 = QStringLiteral("x:");
    m.versatz2 = QStringLiteral("z:");
    m.versatzeinheit = QStringLiteral("m");
    // The frame's own title names the wrong module; this one names the plane frame.
    m.exporttitel = QStringLiteral("Stabwerk-System exportieren");
    m.merken = Modulmitglied::Merken::ImmerMitFlagge;
    m.fenster = Modulfenster::SW;
    return m;
}

const char *const kLagerhinweise[6] = {
    "Lager, in x und z-Richtung fest, drehbar ", "Lager, in z-Richtung fest, drehbar",
    "Lager, in x-Richtung fest, drehbar",        "Lager in x- und z-richung fest, eingespannt",
    "Lager, in z-Richtung fest, eingespannt",    "Lager in x-Richtung fest, eingespannt"};

// Flags (x, z, rotation) of a node by its support kind; kind 0 is a free node.
const char *const kLagerflags[7][3] = {{"1", "1", "1"}, {"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "1"},
                                       {"0", "0", "0"}, {"1", "0", "0"}, {"0", "1", "0"}};

// The highest layer of that name and in it the highest sub-layer of that name.
bool ebenesuchen(const QString &ebene, const QString &folie, int &a, int &f)
{
    a = f = 0;
    for (int l = 1; l <= 250; ++l)
        if (planteilnamen[l] == ebene)
            a = l;
    if (a)
        for (int u = 1; u <= 250; ++u)
            if (foliennamen[a][u] == folie)
                f = u;
    return a && f;
}

bool liniedarauf(std::int32_t i, int a, int f)
{
    return objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == otLinie &&
           getplanteil(i) == a && getfolie(i) == f;
}

} // namespace

bool a01zeilen(const std::vector<Stabzeile> &staebe, const std::vector<Auflagerzeile> &lager, bool verschieben,
               const QString &versatzx, const QString &versatzz, const Projektangaben &p, QStringList &z,
               QString &fehler)
{
    struct Knoten { double x, z; int art; };
    std::vector<Knoten> knoten;
    std::vector<std::pair<int, int>> stabknoten;
    double minx = 10000000, minz = 10000000;
    auto knotenfuer = [&](const QString &xt, const QString &zt) {
        const double x = zahloder(xt), zz = zahloder(zt);
        minx = std::min(minx, x);
        minz = std::min(minz, zz);
        for (std::size_t i = 0; i < knoten.size(); ++i)
            if (knoten[i].x == x && knoten[i].z == zz)
                return int(i) + 1;
        if (knoten.size() >= 1000)
            return 0;
        Knoten k{x, zz, 0};
        for (const Auflagerzeile &l : lager)
            if (l.x == xt && l.z == zt)
                k.art = l.art;
        knoten.push_back(k);
        return int(knoten.size());
    };
    for (const Stabzeile &s : staebe) {
        const int a = knotenfuer(s.xa, s.za);
        const int e = knotenfuer(s.xe, s.ze);
        if (!a || !e) {
            fehler = QStringLiteral("Das Stabwerk hat mehr als 1000 Knoten und kann nicht gespeichert werden.");
            return false;
        }
        stabknoten.emplace_back(a, e);
    }
    double sx = 0, sz = 0;
    if (verschieben) {
        sx = ursprung(minx, versatzx);
        sz = ursprung(minz, versatzz);
    }
    const int N = int(knoten.size()), B = int(staebe.size());
    auto mal = [&z](int n, const QString &t) {
        for (int i = 0; i < n; ++i)
            z << t;
    };
    const QString null = QStringLiteral("0"), eins = QStringLiteral("1"), leer;
    z.clear();
    z << eins << QString::number(N) << QString::number(B) << null << QStringLiteral("\"Nadelholz C24\"");
    z << QStringLiteral("1100") << QStringLiteral("200") << QStringLiteral("6666.666") << QStringLiteral("1666.67")
      << QStringLiteral("666.666") << QStringLiteral("666.666") << QStringLiteral("200") << QStringLiteral("11") << eins;
    z << leer << QStringLiteral("10") << QStringLiteral("20");
    mal(4, leer);
    z << QStringLiteral("5.77350240322112") << QStringLiteral("2.88675423269803") << QStringLiteral("4")
      << QStringLiteral("4") << QStringLiteral("2");
    mal(37, leer);
    z << null;
    for (const Knoten &k : knoten) {
        z << partnerzahl(k.x - sx) << partnerzahl(k.z - sz);
        for (const char *f : kLagerflags[std::clamp(k.art, 0, 6)])
            z << QString::fromLatin1(f);
    }
    for (const auto &[a, e] : stabknoten) {
        z << QString::number(a) << QString::number(e) << eins;
        mal(6, null);
    }
    z << null;
    z << QStringLiteral("\"%1\",\"%2\",\"%3\"").arg(p.name, p.position, p.datum);
    z << QStringLiteral("\"%1\"").arg(p.bemerkung);
    mal(3, QStringLiteral("\"\""));
    mal(17, null);
    z << QStringLiteral("1,0") << eins;
    mal(B, null);
    mal(3 * N, null);
    z << eins;
    mal(B, QStringLiteral("#False#"));
    mal(4 * B, null);
    z << QStringLiteral(",2.5,2.5,#TRUE#,#FALSE#,1") << QStringLiteral("#TRUE#,#TRUE#,#TRUE#,1,1.1,30")
      << QStringLiteral(",1,1,0,0,1.2");
    mal(B, eins);
    z << QStringLiteral("1.3,1.25,1,#TRUE#,#TRUE#,#TRUE#,#TRUE#,");
    mal(B, eins);
    mal(N, null);
    z << QStringLiteral("100");
    mal(B, null);
    mal(B, eins);
    z << QStringLiteral("#FALSE#");
    for (const char *t : {".6", ".7", ".8", ".9", "1.1", ".6", ".7", ".8", ".9", "1.1", ".5", ".55", ".65", ".7", ".8"})
        z << QString::fromLatin1(t);
    z << QStringLiteral("50,50,#FALSE#");
    mal(B, QStringLiteral("#False#"));
    z << QStringLiteral("#TRUE#,#FALSE#,#FALSE#");
    mal(2 * B, null);
    return true;
}

TSWDialog::TSWDialog(QWidget *parent)
    : TModuldialog(swmitglied(), parent)
{
    setObjectName(QStringLiteral("SWDialog"));
    SpeedButton17 = modusknopf(QStringLiteral("SpeedButton17"), QStringLiteral("Stab"), QStringLiteral("Stab"));
    connect(SpeedButton17, &QToolButton::clicked, this, [this] { moduswaehlen(1, SpeedButton17); });
    for (int k = 0; k < 6; ++k) {
        lagerknoepfe[k] = modusknopf(QStringLiteral("SpeedButton%1").arg(30 + k), QString::fromUtf8(kLagerhinweise[k]),
                                     QStringLiteral("Lager %1").arg(k + 1));
        connect(lagerknoepfe[k], &QToolButton::clicked, this, [this, k] { moduswaehlen(2 + k, lagerknoepfe[k]); });
    }
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setToolTip(QStringLiteral("Größe der Auflager"));
    TrackBar1->setRange(-2, 2);
    TrackBar1->setValue(0);
    konstruktion->addWidget(TrackBar1);
    GroupBox3->setTitle(QStringLiteral("Stäbe"));
    wtabelle = new QTableWidget(1, 5, GroupBox3);
    wtabelle->setObjectName(QStringLiteral("wtabelle"));
    wtabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wtabelle->verticalHeader()->hide();
    tabellenplatz->addWidget(wtabelle);
    tabellenkoepfe();
    lagerzeigen(false);
    tastenfilterinstallieren();
}

void TSWDialog::lagerzeigen(bool sichtbar)
{
    for (QToolButton *b : lagerknoepfe)
        b->setVisible(sichtbar);
    TrackBar1->setVisible(sichtbar);
}

void TSWDialog::tabellenkoepfe()
{
    wtabelle->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("xa [m]"), QStringLiteral("za [m]"), QStringLiteral("xe [m]"), QStringLiteral("ze [m]")});
    const int breiten[5] = {24, 56, 72, 80, 72};
    for (int c = 0; c < 5; ++c)
        wtabelle->setColumnWidth(c, breiten[c]);
}

void TSWDialog::tabellenleeren()
{
    tabellezuruecksetzen(wtabelle);
}

void TSWDialog::refreshtabelle()
{
    tabellenleeren();
    zeilenanzahl = 0;
    int a, f;
    if (!ebenesuchen(QStringLiteral("SW-System"), QStringLiteral("SW-Stäbe"), a, f))
        return;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!liniedarauf(i, a, f))
            continue;
        double x1, y1, x2, y2;
        getlinie(i, x1, y1, x2, y2);
        QString t[4];
        koordinatenzutext(x1, y1, t[0], t[1]);
        koordinatenzutext(x2, y2, t[2], t[3]);
        ++zeilenanzahl;
        if (wtabelle->rowCount() < zeilenanzahl)
            wtabelle->setRowCount(zeilenanzahl);
        wtabelle->setItem(zeilenanzahl - 1, 0, new QTableWidgetItem(QString::number(zeilenanzahl)));
        for (int c = 0; c < 4; ++c)
            wtabelle->setItem(zeilenanzahl - 1, c + 1, new QTableWidgetItem(t[c]));
    }
}

void TSWDialog::systemlesen()
{
    refreshtabelle();
    lagerzeigen(true);
}

std::vector<Stabzeile> TSWDialog::tabellenzeilen() const
{
    std::vector<Stabzeile> z;
    auto zelle = [this](int r, int c) {
        const QTableWidgetItem *i = wtabelle->item(r, c);
        return i ? i->text() : QString();
    };
    for (int r = 0; r < zeilenanzahl; ++r)
        z.push_back({zelle(r, 1), zelle(r, 2), zelle(r, 3), zelle(r, 4)});
    return z;
}

std::vector<Auflagerzeile> TSWDialog::auflager() const
{
    std::vector<Auflagerzeile> l;
    int a, f;
    if (!ebenesuchen(QStringLiteral("SW-System"), QStringLiteral("SW-Auflager"), a, f))
        return l;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!liniedarauf(i, a, f))
            continue;
        double x1, y1, x2, y2;
        getlinie(i, x1, y1, x2, y2);
        if (objektlinienende < 30 || objektlinienende > 35)
            continue;
        Auflagerzeile z;
        koordinatenzutext(x1, y1, z.x, z.z);
        z.art = objektlinienende - 29;
        l.push_back(z);
    }
    return l;
}

void TSWDialog::gummilinie(double x, double y)
{
    if (modus != 1)
        return;
    zd::Leinwand &c = PaintBox1->leinwand();
    c.moveTo(zd::roundToInt(punkt1x), zd::roundToInt(punkt1y));
    c.lineTo(zd::roundToInt(x), zd::roundToInt(y));
    PaintBox1->zeigen();
}

void TSWDialog::abbrechen()
{
    if (modus != 1 || weiterepunkte != 1)
        return;
    if (altepositionx != -1 || altepositiony != -1)
        altepositionloeschen2();
    altepositionx = altepositiony = -1;
    weiterepunkte = 0;
    ersterpunkt = 1;
}

void TSWDialog::PaintBox1MouseDown(Qt::MouseButton knopf, int, int)
{
    if (knopf == Qt::RightButton) {
        abbrechen();
        return;
    }
    if (knopf != Qt::LeftButton)
        return;
    if (ersterpunkt == 1 && modus >= 2 && modus <= 7) {
        altepositionloeschen1();
        const double x = punkt1x * zoomfaktor + bildversatzx, y = punkt1y * zoomfaktor + bildversatzy;
        QString xt, zt;
        koordinatenzutext(x, y, xt, zt);
        bool ende = false;
        for (const Stabzeile &s : tabellenzeilen())
            if ((s.xa == xt && s.za == zt) || (s.xe == xt && s.ze == zt))
                ende = true;
        if (!ende)
            return;
        undoschritt();
        setlayer(QStringLiteral("SW-System"));
        setsublayer(QStringLiteral("SW-Auflager"));
        const std::int32_t p = linieerzeugen(farbe, 0, punkt1x, punkt1y, punkt1x, punkt1y, 0);
        if (p > 0) {
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
            setlinienenden(p, std::uint8_t(TrackBar1->value() + 23), std::uint8_t(28 + modus));
        }
        PaintBox1Paint();
        return;
    }
    if (modus != 1)
        return;
    if (ersterpunkt == 1) {
        altepositionloeschen1();
        weiterepunkte = 1;
        ersterpunkt = 0;
        return;
    }
    if (weiterepunkte != 1)
        return;
    if (altepositionx != -1 || altepositiony != -1)
        altepositionloeschen2();
    altepositionx = altepositiony = -1;
    if (punkt1x != punkt2x || punkt1y != punkt2y) {
        undoschritt();
        setlayer(QStringLiteral("SW-System"));
        setsublayer(QStringLiteral("SW-Stäbe"));
        const std::int16_t altstil = aktuellerlinienstil;
        const std::uint8_t altstift = aktuellerstift;
        aktuellerlinienstil = 1;
        aktuellerstift = 6;
        const std::int32_t p = linieerzeugen(farbe, 0, punkt1x, punkt1y, punkt2x, punkt2y, 0);
        aktuellerlinienstil = altstil;
        aktuellerstift = altstift;
        if (p > 0) {
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
            SpeedButton25->setVisible(true);
            SpeedButton7->setVisible(true);
            ++zeilenanzahl;
            lagerzeigen(true);
            Button1->setEnabled(true);
            Button2->setEnabled(true);
        }
    }
    sucheschnittpunkte();
    refreshtabelle();
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    ersterpunkt = 1;
    weiterepunkte = 0;
    punkt1x = punkt1y = 0;
    punktanzahl = 0;
    startparameter();
}

void TSWDialog::sucheschnittpunkte()
{
    if (zeilenanzahl <= 1)
        return;
    int a, f;
    if (!ebenesuchen(QStringLiteral("SW-System"), QStringLiteral("SW-Stäbe"), a, f))
        return;
    const std::int32_t farbe0 = primaerfarbe;
    const std::int16_t stil0 = aktuellerlinienstil;
    const std::uint8_t stift0 = aktuellerstift;
    ohneundoschritt = 1;
    auto bar = [&](std::int32_t i) { return i >= 1 && i <= objektanzahl && liniedarauf(i, a, f); };
    auto nahe = [](double sx, double sy, double px, double py) { return std::abs(sx - px) < 0.1 && std::abs(sy - py) < 0.1; };
    auto an = [](double sx, double sy, double px, double py) { return std::abs(sx - px) <= 0.1 && std::abs(sy - py) <= 0.1; };
    auto inbereich = [](double s, double u, double v) { return s >= std::min(u, v) - 0.1 && s <= std::max(u, v) + 0.1; };
    // Splits X at s; the hidden snapshot copy goes behind X, so positions after X move on.
    auto teilen = [&](std::int32_t x, double sx, double sy) {
        double x1, y1, x2, y2;
        getlinie(x, x1, y1, x2, y2);
        aktuellerstift = getstift(x);
        aktuellerlinienstil = getlinienstil(x);
        primaerfarbe = getanzeigefarbe(x);
        setmarkiert(x, 1);
        auswahlvorhanden = 1;
        undosicherung();
        setmarkiert(x, 0);
        auswahlvorhanden = 0;
        setlinie(x, x1, y1, sx, sy);
        const std::int32_t p = linieerzeugen(inzeichnung, primaerfarbe, 0, sx, sy, x2, y2, 0);
        if (p > 0) {
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
        }
    };
    try {
        for (std::int32_t i = 1; i <= objektanzahl; ++i) {
            if (!bar(i))
                continue;
            std::int32_t start = i + 1;
            bool geteilt = true;
            while (geteilt) {
                geteilt = false;
                for (std::int32_t j = start; j <= objektanzahl; ++j) {
                    if (j == i || !bar(j) || !bar(i))
                        continue;
                    double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, sx = 0, sy = 0;
                    getlinie(i, a1x, a1y, a2x, a2y);
                    getlinie(j, b1x, b1y, b2x, b2y);
                    schnittpunkt(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, sx, sy);
                    if (sx <= 0 || sy <= 0)
                        continue;
                    if (!inbereich(sx, a1x, a2x) || !inbereich(sy, a1y, a2y) || !inbereich(sx, b1x, b2x) ||
                        !inbereich(sy, b1y, b2y))
                        continue;
                    const bool anA = an(sx, sy, a1x, a1y) || an(sx, sy, a2x, a2y);
                    const bool anB = an(sx, sy, b1x, b1y) || an(sx, sy, b2x, b2y);
                    const bool naheA = nahe(sx, sy, a1x, a1y) || nahe(sx, sy, a2x, a2y);
                    const bool naheB = nahe(sx, sy, b1x, b1y) || nahe(sx, sy, b2x, b2y);
                    if (!((!anA && naheB) || (!anB && naheA)))
                        continue;
                    bool teileA;
                    if (std::abs(a1x - a2x) < 0.1)
                        teileA = std::abs(sy - a1y) > 0.1 && std::abs(sy - a2y) > 0.11;
                    else if (std::abs(a1y - a2y) < 0.1)
                        teileA = std::abs(sx - a1x) > 0.1 && std::abs(sx - a2x) > 0.1;
                    else
                        teileA = std::abs(sx - a1x) > 0.1 && std::abs(sy - a1y) > 0.1 && std::abs(sx - a2x) > 0.1 &&
                                 std::abs(sy - a2y) > 0.1;
                    const std::int32_t x = teileA ? i : j;
                    try {
                        teilen(x, sx, sy);
                    } catch (...) {
                    }
                    if (x < i)
                        ++i;
                    geteilt = true;
                    start = 1;
                    break;
                }
            }
        }
    } catch (...) {
    }
    ohneundoschritt = 0;
    primaerfarbe = farbe0;
    aktuellerlinienstil = stil0;
    aktuellerstift = stift0;
}

void TSWDialog::SpeedButton7Click()
{
    systemloeschenkern();
    lagerzeigen(false);
    Button2->setEnabled(false);
    SpeedButton17->setChecked(false);
}

void TSWDialog::SpeedButton25Click()
{
    if (!schrittzurueckkern())
        return;
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    if (aktuellerundoschritt <= undogrenze)
        SpeedButton25->setVisible(false);
    refreshtabelle();
}

void TSWDialog::Button1Click()
{
    QStringList zeilen;
    QString fehler;
    if (!a01zeilen(tabellenzeilen(), auflager(), CheckBox1->isChecked(), Edit2->text(), Edit3->text(),
                   projektangaben(), zeilen, fehler)) {
        zd::fehlermeldung(fehler);
        return;
    }
    QString pfad;
    if (!partnerzielwaehlen(QStringLiteral("Dateien für Ebenes Stabwerk (*.a01)|*.a01"),
                            QStringLiteral("Speichern als Datei Ebenes Stabvwerk"), QStringLiteral(".a01"), pfad))
        return;
    a01zeilen(tabellenzeilen(), auflager(), CheckBox1->isChecked(), Edit2->text(), Edit3->text(), projektangaben(),
              zeilen, fehler);
    partnerdateischreiben(pfad, zeilen);
}

TSWDialog &SWDialog()
{
    static TSWDialog *d = nullptr;
    if (!d)
        d = new TSWDialog;
    return *d;
}
