#include "modules/leausdruck.h"


#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/reihenfolge.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "edit/waehlbarkeit.h"
#include "files/zdzdatei.h"
#include "layers/blaetter.h"
#include "modules/LEUnit.h"
#include "modules/Tavrikdaten.h"
#include "modules/Tavrikdruck.h"
#include "modules/lelogik.h"
#include "modules/lewachstum.h"
#include "modules/modulhilfen.h"
#include "output/druckauftrag.h"
#include "output/pdfexport.h"
#include "platform/dialoge.h"
#include "render/renderzustand.h"

TTavrikdruck::TTavrikdruck(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tavrikdruck"));
    setWindowTitle(QStringLiteral("Drucken"));
    auto *l = new QHBoxLayout(this);
    OK = new QPushButton(QStringLiteral("OK"), this);
    PDF = new QPushButton(QStringLiteral("PDF erzeugen"), this);
    Abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    OK->setObjectName(QStringLiteral("OK"));
    PDF->setObjectName(QStringLiteral("PDF"));
    Abbruch->setObjectName(QStringLiteral("Abbruch"));
    for (QPushButton *b : {OK, PDF, Abbruch})
        l->addWidget(b);
    connect(OK, &QPushButton::clicked, this, [this] {
        blaetterdrucken(1, blattanzahl);
        gedruckt = true;
        accept();
    });
    connect(PDF, &QPushButton::clicked, this, [this] {
        zd::DateiAnfrage a;
        a.titel = QStringLiteral("PDF speichern");
        a.filter = QStringLiteral("PDF-Dateien (*.PDF)|*.pdf");
        a.standardEndung = QStringLiteral("pdf");
        if (auto antwort = zd::dialoge().dateiSpeichern(a)) {
            std::vector<int> blaetter;
            for (int i = 1; i <= blattanzahl; ++i)
                blaetter.push_back(i);
            if (auto ziel = pdfdateiname(antwort->datei()))
                gedruckt = pdfexportieren(*ziel, false, blaetter, 1);
        }
        accept();
    });
    connect(Abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {

const QString kVersion = QStringLiteral("32.1");

QString zelle(const QTableWidget *t, int r, int c)
{
    const QTableWidgetItem *i = t->item(r, c);
    return i ? i->text() : QString();
}

double zahl(const QString &t)
{
    return textalszahl(t);
}

struct Layout {
    TLEDialog &d;
    double N = 90;   // minimum section height
    double f = 1;    // fit factor of the sketches
    bool kopf = false;

    void seiteneu(bool abstand = true)
    {
        if (blattanzahl >= kMaxBlaetter)
            throw std::runtime_error("Es können höchstens 64 Seiten ausgegeben werden.");
        ++blattanzahl;
        blattnamen[blattanzahl - 1] = QStringLiteral("Blatt ") + QString::number(blattanzahl);
        aktuellesblatt = blattanzahl;
        blattoben += blattrechtecke[1].hoehe + 20;
        setblatt();
        seitenkopfzeichnen(QStringLiteral("Lasteinzug"), kVersion);
        if (abstand)
            seitenposition += 10;
    }
    void platz(double hoehe)
    {
        if (seitenposition + hoehe + 10 > seitenende)
            seiteneu();
    }
    void linie(double x1, double x2, double y) { seitenlinie(2, 0, x1, y, x2, y, 0); }
    void senkrecht(const std::vector<double> &xs, double y, double h)
    {
        for (double x : xs)
            seitenlinie(2, 0, x, y, x, y + h, 0);
    }
    void zell(const QString &t, double x, double w, std::uint8_t stil = 0)
    {
        seitenspaltentext(t, QStringLiteral("Arial"), x, seitenposition, w, 2.5, stil, 0);
    }
    // Draws a sketch on its own sub-layer with lines through the points (cm, y up), then scales
    // it by f (or a new f from its width) and puts its top-left corner at (120, seitenposition).
    void skizze(const QString &folie, const std::function<void()> &zeichnen, bool neuerfaktor)
    {
        const std::uint8_t alt = aktivefolie;
        d.setsublayer(folie);
        zeichnen();
        auswahlaufheben();
        unterebenemarkieren(aktivefolie);
        if (auswahlvorhanden) {
            bereichberechnen();
            const double b = bereichxmax - bereichxmin;
            if (neuerfaktor && b > 0)
                f = 80 / b;
            markierteskalieren(f, f);
            bereichberechnen();
            markierteverschieben(blattlinks + 120 - bereichxmin, blattoben + seitenposition - bereichymin);
        }
        auswahlaufheben();
        aktivefolie = alt;
    }
    void strich(double x1, double y1, double x2, double y2, std::int32_t farbe)
    {
        aktuellerlinienstil = 1;
        aktuellerstift = 3;
        const std::int32_t p = linieerzeugen(inzeichnung, farbe, 0, x1, -y1, x2, -y2, 0);
        if (p > 0) {
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
        }
    }
    void deckenumriss(std::int32_t farbe, bool nummern = false)
    {
        const int R = d.Ptabelle->rowCount();
        for (int r = 0; r + 1 < R; ++r) {
            const double x = zahl(zelle(d.Ptabelle, r, 1)), y = zahl(zelle(d.Ptabelle, r, 2));
            strich(x, y, zahl(zelle(d.Ptabelle, r + 1, 1)), zahl(zelle(d.Ptabelle, r + 1, 2)), farbe);
            if (nummern)
                nummer(r + 1, r == 0 ? R - 1 : 0, x + 20, -y - 120);
        }
    }
};

} // namespace

Druckvariablen &druckvariablen()
{
    static Druckvariablen d;
    return d;
}

void nummer(std::int32_t zahl, std::int32_t zweitezahl, double x, double y)
{
    const QString t = zweitezahl == 0 ? QString::number(zahl) : QString::number(zahl) + QLatin1Char('|') + QString::number(zweitezahl);
    textzeilen[1] = t;
    textzeilenstile[1] = QString(t.size(), QLatin1Char('0'));
    const std::int32_t p = texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, x, y, float(10 * t.size()), 10, 0, 4,
                                        32768, 0, 0, 0, 0, 0);
    if (p > 0) {
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
}

bool lastausdruck(TLEDialog &d)
{
    zd::formzeigen(Tavrikdaten());
    // The drawing is kept in memory as a native file with its groups and sheets; whatever
    // happens below, it comes back.
    const QByteArray schnappschuss = zeichnungsdateibytes(QStringLiteral("schnappschuss.zdz"));
    struct Zurueck {
        const QByteArray &bytes;
        ~Zurueck()
        {
            blaetterzuruecksetzen();
            zeichnungloeschen();
            zeichnungsdateilesen(bytes, QStringLiteral("schnappschuss.zdz"));
            aktuellesblatt = 1;
            setblatt();
            d.neuaufbauen();
        }
        TLEDialog &d;
    } zurueck{schnappschuss, d};
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift;
    bool ok = true;
    try {
        const int n = int(d.flaechenergebnis.size());
        allesmarkieren();
        bereichberechnen();
        const double bw = bereichxmax - bereichxmin, bh = bereichymax - bereichymin;
        if (!(bw > 0) || !(bh > 0))
            throw std::runtime_error("Die Zeichnung hat keine Ausdehnung.");
        Layout l{d};
        l.N = 80 * bh / bw + 10;
        undosicherung();
        gruppenname = QStringLiteral("Zeichnung");
        markiertegruppieren();
        auswahlaufheben();
        folienanzeige[aktivesplanteil] = 1;
        aktuellesblatt = 1;
        blattbreite = 210;
        blatthoehe = 297;
        blattlinks = zd::roundToInt(flaechenbreite / 2.0 - blattbreite / 2.0);
        blattoben = zd::roundToInt(flaechenhoehe / 2.0 - blatthoehe / 2.0);
        setblatt();
        seitenkopfzeichnen(QStringLiteral("Lasteinzug"), kVersion);
        seitenposition += 5;
        seitenende -= 5;
        const Druckvariablen &v = druckvariablen();
        v.schreiben(kTsGedruckt, QStringLiteral("0"));
        const QString position = v.lesen(kTsPosition);
        seitentext(QStringLiteral("Position: ") + (position.isEmpty() ? projektposition : position) + QStringLiteral("   ") +
                       v.lesen(kTsPostext),
                   QStringLiteral("Arial"), 20, seitenposition, 3.1, 0, 0);
        seitenposition += 7.2;
        seitentext(QStringLiteral("Lasteinzugsfläche (V.") + kVersion + QStringLiteral(")"), QStringLiteral("Arial"), 20,
                   seitenposition, 3.1, 5, 0);
        seitenposition += 9.6;
        for (int i = 0; i < 3; ++i)
            if (const QString t = v.lesen(kTsVorbemerkung1 + i); !t.isEmpty()) {
                seitentext(t, QStringLiteral("Courier"), 20, seitenposition, 3.1, 0, 0);
                seitenposition += 4.8;
            }

        // Slab.
        double O = seitenposition;
        seitentext(QStringLiteral("Polygonpunkte der Decke"), QStringLiteral("Arial"), 20, O, 3.1, 1, 0);
        l.skizze(QStringLiteral("Deckenpunkte"), [&] { l.deckenumriss(0, true); }, true);
        auto tabelle = [&](QTableWidget *t, int zeilen, const std::vector<double> &xs,
                           const std::vector<std::pair<QString, double>> &koepfe, const std::vector<double> &breiten,
                           const std::function<void(int)> &zeile) {
            seitenposition += 8;
            l.linie(xs.front(), xs.back(), seitenposition - 1);
            l.senkrecht(xs, seitenposition - 1, 6.0 * (zeilen + 1));
            for (std::size_t k = 0; k < koepfe.size(); ++k)
                l.zell(koepfe[k].first, koepfe[k].second, breiten[k], 1);
            seitenposition += 6;
            l.linie(xs.front(), xs.back(), seitenposition - 1);
            for (int r = 0; r < zeilen; ++r) {
                zeile(r);
                seitenposition += 6;
                l.linie(xs.front(), xs.back(), seitenposition - 1);
            }
            (void)t;
        };
        tabelle(d.Ptabelle, d.Ptabelle->rowCount(), {20, 28, 46, 64},
                {{QStringLiteral("x [cm]"), 30}, {QStringLiteral("y [cm]"), 48}}, {14, 14}, [&](int r) {
                    l.zell(QString::number(r + 1), 22, 5);
                    l.zell(Nachkommastelle(zelle(d.Ptabelle, r, 1)), 30, 14);
                    l.zell(Nachkommastelle(zelle(d.Ptabelle, r, 2)), 48, 14);
                });
        seitenposition = std::max(seitenposition, O + l.N) + 5;

        // Openings.
        for (std::size_t k = 0; k < d.aussparungspunkte.size(); ++k) {
            const auto &pkt = d.aussparungspunkte[k];
            const int m = int(pkt.size());
            l.platz(std::max(6.0 * m + 18, l.N));
            O = seitenposition;
            seitentext(QStringLiteral("Koordinaten der %1. Aussparung").arg(k + 1), QStringLiteral("Arial"), 20, O, 3.1, 1, 0);
            std::vector<std::pair<QString, QString>> texte;
            for (const QPointF &p : pkt) {
                QString x, y;
                koordinatenzutext(p.x(), p.y(), x, y);
                texte.emplace_back(x, y);
            }
            l.skizze(QStringLiteral("Aussparung%1").arg(k + 1), [&] {
                l.deckenumriss(0xC0C0C0);
                for (int i = 0; i + 1 < m; ++i) {
                    l.strich(zahl(texte[i].first), zahl(texte[i].second), zahl(texte[i + 1].first),
                             zahl(texte[i + 1].second), 0);
                    nummer(i + 1, i == 0 ? m : 0, zahl(texte[i].first) + 20, -zahl(texte[i].second) - 120);
                }
            }, false);
            tabelle(nullptr, m, {20, 28, 46, 64}, {{QStringLiteral("x [cm]"), 30}, {QStringLiteral("y [cm]"), 48}}, {14, 14},
                    [&](int i) {
                        const auto &t = texte[std::size_t(i == m - 1 ? 0 : i)];
                        l.zell(QString::number(i + 1), 22, 5);
                        l.zell(Nachkommastelle(t.first), 30, 14);
                        l.zell(Nachkommastelle(t.second), 48, 14);
                    });
            seitenposition = std::max(seitenposition + 5, O + l.N);
        }

        // Walls.
        const int waende = d.wtabelle->rowCount();
        if (waende > 0) {
            l.platz(std::max(6.0 * waende + 12, l.N));
            O = seitenposition;
            seitentext(QStringLiteral("Koordinaten der Wände"), QStringLiteral("Arial"), 20, O, 3.1, 1, 0);
            l.skizze(QStringLiteral("Wandkoordinaten1"), [&] {
                l.deckenumriss(0xC0C0C0);
                for (int r = 0; r < waende; ++r) {
                    const double x1 = zahl(zelle(d.wtabelle, r, 1)), y1 = zahl(zelle(d.wtabelle, r, 2));
                    const double x2 = zahl(zelle(d.wtabelle, r, 3)), y2 = zahl(zelle(d.wtabelle, r, 4));
                    l.strich(x1, y1, x2, y2, 0);
                    nummer(r + 1, 0, (x1 + x2) / 2 + 20, (-y1 - y2) / 2 - 120);
                }
            }, false);
            tabelle(d.wtabelle, waende, {20, 28, 44, 60, 76, 92, 105, 109, 113},
                    {{QStringLiteral("x1 [cm]"), 30}, {QStringLiteral("y1 [cm]"), 46}, {QStringLiteral("x2 [cm]"), 62},
                     {QStringLiteral("y2 [cm]"), 78}, {QStringLiteral("LE [°]"), 94}, {QStringLiteral("A"), 106.5},
                     {QStringLiteral("E"), 110.5}},
                    {12, 12, 12, 12, 9, 2, 2}, [&](int r) {
                        l.zell(QString::number(r + 1), 22, 5);
                        for (int c = 1; c <= 4; ++c)
                            l.zell(Nachkommastelle(zelle(d.wtabelle, r, c)), 30 + 16.0 * (c - 1), 12);
                        l.zell(zelle(d.wtabelle, r, 5), 94, 9);
                        for (int c : {6, 7})
                            if (zelle(d.wtabelle, r, c) != QStringLiteral("0")) {
                                l.zell(QStringLiteral("X"), c == 6 ? 106.5 : 110.5, 2, 1);
                                l.kopf = true;
                            }
                    });
            seitenposition += 5;
        }
        seitenposition = std::max(seitenposition, O + l.N);

        // Columns.
        const int stuetzen = d.stabelle->rowCount();
        if (stuetzen > 0) {
            l.platz(std::max(6.0 * stuetzen + 12, l.N));
            O = seitenposition;
            seitentext(QStringLiteral("Koordinaten der Stützen"), QStringLiteral("Arial"), 20, O, 3.1, 1, 0);
            l.skizze(QStringLiteral("Koordinaten der Stützen1"), [&] {
                l.deckenumriss(0xC0C0C0);
                for (int r = 0; r < stuetzen; ++r) {
                    aktuellerlinienstil = -11;
                    aktuellerstift = 3;
                    const std::int32_t p = bogenerzeugen(inzeichnung, 0, 0, zahl(zelle(d.stabelle, r, 1)),
                                                         -zahl(zelle(d.stabelle, r, 2)), 15, 15, 0, 360, 0, 0);
                    if (p > 0) {
                        seterzeugungsschritt(p, aktuellerundoschritt);
                        setloeschschritt(p, 0);
                    }
                    nummer(r + 1, 0, zahl(zelle(d.stabelle, r, 1)) + 20, -zahl(zelle(d.stabelle, r, 2)) - 120);
                }
            }, false);
            tabelle(d.stabelle, stuetzen, {20, 28, 46, 64, 77},
                    {{QStringLiteral("x [cm]"), 30}, {QStringLiteral("y [cm]"), 48}, {QStringLiteral("LE [°]"), 66}},
                    {14, 14, 9}, [&](int r) {
                        l.zell(QString::number(r + 1), 22, 5);
                        l.zell(Nachkommastelle(zelle(d.stabelle, r, 1)), 30, 14);
                        l.zell(Nachkommastelle(zelle(d.stabelle, r, 2)), 48, 14);
                        l.zell(zelle(d.stabelle, r, 3), 66, 9);
                    });
            seitenposition = std::max(seitenposition, O + l.N);
        }
        seitenposition += 5;

        // The whole system with its areas.
        gruppenachnamemarkieren(QStringLiteral("Zeichnung"));
        bereichberechnen();
        if (bereichxmax - bereichxmin > 0) {
            markierteskalieren(180 / (bereichxmax - bereichxmin), 180 / (bereichxmax - bereichxmin));
            bereichberechnen();
            if (bereichymax - bereichymin > 200) {
                markierteskalieren(200 / (bereichymax - bereichymin), 200 / (bereichymax - bereichymin));
                bereichberechnen();
            }
            const double h = bereichymax - bereichymin;
            l.platz(h);
            gruppenachnamemarkieren(QStringLiteral("Zeichnung"));
            bereichberechnen();
            markierteverschieben(blattlinks + 20 - bereichxmin, blattoben + seitenposition - bereichymin);
            seitenposition += h + 5;
        }
        auswahlaufheben();

        // Legend.
        const bool nummeriert = d.CheckBox10->isChecked();
        const int zeilen = (n + 2) / 3;
        const double L = 10.0 * zeilen + 5;
        if (seitenende - seitenposition > L)
            seitenposition += 5;
        else {
            l.seiteneu(false); // started in place: no extra 10 before the legend
            seitenposition += 5;
        }
        double x = 20, y = seitenposition;
        for (int j = 1; j <= n; ++j) {
            seitenrechteck(rangfarbe(j, n, d.startfarbe, d.endfarbe), 0, x, y, x + 5, y + 5, 1);
            const QString vorn = nummeriert ? QString::number(j) + QStringLiteral(": ") : QString();
            seitentext(vorn + kurzzahl(d.flaechenergebnis[std::size_t(j - 1)].flaeche) + QLatin1Char(' ') + einheitenname +
                           QStringLiteral("²"),
                       QStringLiteral("Arial"), x + 8, y + 0.5, 3.1, 0, 0);
            y += 10;
            if (j == zeilen || j == 2 * zeilen) {
                x = 20 + (j == zeilen ? 1 : 2) * (blattbreite - 20) / 3.0;
                y = seitenposition;
            }
        }
        seitenposition += L + 5;

        // Support loads.
        if (n > 0) {
            l.platz(std::max(double(n + (l.kopf ? 40 : 33)), l.N));
            O = seitenposition;
            seitentext(QStringLiteral("Belastungen der Lager"), QStringLiteral("Arial"), 20, O, 3.1, 1, 0);
            seitenposition += 6;
            seitentext(QStringLiteral("Deckenlast aus g: ") + kurzzahl(lewert1) + QStringLiteral(" kN/m²"),
                       QStringLiteral("Arial"), 20, seitenposition, 2.5, 0, 0);
            seitenposition += 6;
            seitentext(QStringLiteral("Deckenlast aus q: ") + kurzzahl(lewert2) + QStringLiteral(" kN/m²"),
                       QStringLiteral("Arial"), 20, seitenposition, 2.5, 0, 0);
            if (l.kopf) {
                seitenposition += 6;
                seitentext(QStringLiteral("Kopflänge: ") + d.Edit1->text() + QStringLiteral(" cm"), QStringLiteral("Arial"),
                           20, seitenposition, 2.5, 0, 0);
            }
            seitenposition += 8;
            const std::vector<double> xs{20, 40, 65, 95, 135, 175};
            l.linie(20, 175, seitenposition - 1);
            l.senkrecht(xs, seitenposition - 1, 7.0 * n + 7);
            l.zell(QStringLiteral("Lager"), 22, 16, 1);
            l.zell(nummeriert ? QStringLiteral("Fläche Nr.") : QStringLiteral("Fläche"), 42, 21, 1);
            l.zell(QStringLiteral("Fläche [m²]"), 67, 26, 1);
            l.zell(QStringLiteral("Last aus g [kn/m²]"), 97, 34, 1);
            l.zell(QStringLiteral("Last aus q [kn/m²]"), 137, 34, 1);
            seitenposition += 7;
            for (int j = 1; j <= n; ++j) {
                const Flaechenergebnis &r = d.flaechenergebnis[std::size_t(j - 1)];
                l.linie(20, 175, seitenposition - 1);
                l.zell(r.kennung > 100 ? QStringLiteral("Stütze %1").arg(r.kennung - 100) : QStringLiteral("Wand %1").arg(r.kennung),
                       22, 16);
                seitenrechteck(rangfarbe(j, n, d.startfarbe, d.endfarbe), 0, 45, seitenposition, 55, seitenposition + 5, 1);
                if (nummeriert)
                    l.zell(QString::number(j), 57, 6);
                l.zell(Nachkommastelle(kurzzahl(r.flaeche)), 67, 26);
                l.zell(Nachkommastelle(kurzzahl(r.flaeche * lewert1)), 97, 34);
                l.zell(Nachkommastelle(kurzzahl(r.flaeche * lewert2)), 137, 34);
                seitenposition += 7;
            }
            l.linie(20, 175, seitenposition - 1);
        }

        // Closing remarks.
        QStringList bemerkungen;
        for (int i = 0; i < 8; ++i)
            if (const QString t = v.lesen(kTsSchlussbemerkung1 + i); !t.isEmpty())
                bemerkungen << t;
        if (5.0 * bemerkungen.size() > seitenende - seitenposition) {
            l.seiteneu(false);
            seitenposition += 5;
        }
        for (const QString &t : bemerkungen) {
            seitentext(t, QStringLiteral("Courier"), 20, seitenposition, 3.1, 0, 0);
            seitenposition += 4.8;
        }

        TTavrikdruck druck;
        zd::formzeigen(druck);
        if (druck.gedruckt)
            v.schreiben(kTsGedruckt, QStringLiteral("1"));
    } catch (const std::exception &e) {
        ok = false;
        zd::fehlermeldung(QStringLiteral("Der Ausdruck ist fehlgeschlagen: ") + QString::fromUtf8(e.what()));
    }
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
    return ok;
}
