#include "modultest.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/integritaet.h"
#include "core/zahlformat.h"
#include "files/dateibefehle.h"
#include "modules/LEUnit.h"
#include "modules/Tavrikdaten.h"
#include "modules/leausdruck.h"
#include "edit/nachbarzustand.h"

#include <QAction>
#include <QFile>
#include <array>
#include <set>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

struct LE : modultest::Hauptfenster {
    void SetUp() override
    {
        modultest::Hauptfenster::SetUp();
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
        ts_aenderung = QStringLiteral("0");
        modulprojektdatei.clear();
        lasteinzugrechnen = nullptr;
    }
    // The slab as a square of 100 × 100 pixels at (20, 20) of the control graphic.
    static void decke(TLEDialog &d)
    {
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {120, 20});
        klick(d, {120, 120});
        klick(d, {20, 120});
        klick(d, {20, 120}, Qt::RightButton);
    }
    // A present line on the drawing's first layer (the user's drawing beside the system).
    static bool linieda()
    {
        bool da = false;
        for (int i = 1; i <= objektanzahl; ++i)
            da |= objekttypen[i] == otLinie && getplanteil(i) == 1 &&
                  objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt);
        return da;
    }
    static int aufunterebene(const QString &name, int typ)
    {
        const int a = ebene(QStringLiteral("LE-System"));
        int f = 0;
        for (int u = 1; a && u <= 250; ++u)
            if (foliennamen[a][u] == name)
                f = u;
        int n = 0;
        for (int i = 1; i <= objektanzahl; ++i)
            if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == typ &&
                getplanteil(i) == a && getfolie(i) == f)
                ++n;
        return n;
    }
};

TEST_F(LE, DeckeStuetzeWandUndWinkelImDialog)
{
    const std::int32_t linie = linieerzeugen(0, 0, 1, 1, 5, 5, 0);
    seterzeugungsschritt(linie, 1);
    setloeschschritt(linie, 0);
    int deckenpunkte = 0, stuetzen = 0, waende = 0;
    QString winkeltext;
    std::int32_t farbe = 0;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        EXPECT_FALSE(d.SpeedButton6->isEnabled());
        d.RadioButton2->click();
        EXPECT_EQ(d.SpeedButton29->text(), QStringLiteral("Neue Aussparung"));
        EXPECT_EQ(d.SpeedButton29->toolTip(), QStringLiteral("Neue Aussparung anlegen"));
        d.RadioButton1->click();
        EXPECT_EQ(d.SpeedButton29->text(), QStringLiteral("Neue Decke"));
        // Two points and a right click make no slab.
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {120, 20});
        klick(d, {120, 20}, Qt::RightButton);
        EXPECT_EQ(objektanzahl, 1);
        EXPECT_TRUE(d.SpeedButton17->isEnabled());
        decke(d);
        deckenpunkte = polygonholen2(1);
        EXPECT_EQ(d.Ptabelle->rowCount(), 5);
        // The Part's case: three clicks and a right click give four stored vertices.
        d.SpeedButton7->click();
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {220, 20});
        klick(d, {20, 220});
        klick(d, {20, 220}, Qt::RightButton);
        EXPECT_EQ(polygonholen2(1), 4);
        EXPECT_EQ(objekttypen[1], otPolygon);
        EXPECT_EQ(objekttypen[2], otLinie);
        EXPECT_EQ(ts_aenderung, QStringLiteral("1"));
        EXPECT_EQ(d.Ptabelle->rowCount(), 4);
        EXPECT_EQ(objekttypen[2], otLinie);
        // A column on the slab and one beside it.
        d.SpeedButton6->click();
        klick(d, {60, 60});
        klick(d, {300, 300});
        stuetzen = aufunterebene(QStringLiteral("LE-Lager"), 2);
        // A wall must start on the slab.
        d.SpeedButton19->click();
        klick(d, {300, 40});
        klick(d, {40, 40});
        klick(d, {100, 40});
        waende = aufunterebene(QStringLiteral("LE-Lager"), 1);
        // A given angle typed into the walls table.
        d.RadioButton3->click();
        d.wtabelle->setCurrentCell(0, 5);
        d.wtabelle->item(0, 5)->setText(QStringLiteral("59.6"));
        winkeltext = d.wtabelle->item(0, 5)->text();
        for (int i = 1; i <= objektanzahl; ++i)
            if (objekttypen[i] == otLinie && i != 2 && objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt)) {
                const std::uint8_t m = markierungen[i];
                markierungen[i] = 0;
                farbe = getanzeigefarbe(i);
                markierungen[i] = m;
            }
        d.close();
    });
    const double alteinheit = einheitenfaktor;
    aktuellerlinienstil = 300; // outside a signed byte: comes back whole
    starter("SpeedButton114")->click();
    EXPECT_EQ(deckenpunkte, 5);
    EXPECT_EQ(stuetzen, 1);
    EXPECT_EQ(waende, 1);
    EXPECT_EQ(winkeltext, QStringLiteral("59"));
    EXPECT_EQ(farbe, std::int32_t(zd::rgbFarbe(255, 59, 128)));
    EXPECT_EQ(einheitenfaktor, alteinheit);
    EXPECT_EQ(aktuellerlinienstil, 300);
    EXPECT_EQ(lemodulaktiv, 0);
    EXPECT_EQ(aktivesplanteil, 1);
}

// Saving writes the module's layer alone; new empties the whole drawing, and opening such a
// file replaces the drawing and shows the system it read as one drawn in the dialog.
TEST_F(LE, SpeichernNeuOeffnenErsetztDieZeichnung)
{
    const std::int32_t linie = linieerzeugen(0, 0, 1, 1, 5, 5, 0);
    seterzeugungsschritt(linie, 1);
    setloeschschritt(linie, 0);
    const QString ziel = ordner.filePath(QStringLiteral("decke"));
    int nachneu = -1, nachoeffnen = -1;
    bool linienachneu = true, linienachoeffnen = true, loeschensichtbar = false, cadspeichern = false;
    int blaetternachneu = 0;
    QString nachspeichern;
    QStringList projektnachneu;
    blattanzahl = 2; // a second sheet, beside the first
    blattrechtecke[2] = {blattlinks + blattbreite + 50, blattoben, blattbreite, blatthoehe};
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        decke(d);
        d.SpeedButton6->click();
        klick(d, {60, 60});
        d.Button6Click();
        nachspeichern = ts_aenderung;
        druckvariablen().schreiben(kTsPosition, QStringLiteral("7"));
        druckvariablen().schreiben(kTsPostext, QStringLiteral("Decke über EG"));
        druckvariablen().schreiben(kTsNeu, QString());
        d.SpeedButton1001Click(); // new: the system is saved, the drawing beside it asked for
        projektnachneu = {druckvariablen().lesen(kTsPosition), druckvariablen().lesen(kTsPostext),
                          druckvariablen().lesen(kTsNeu)};
        nachneu = aufunterebene(QStringLiteral("LE-Platte"), 3);
        linienachneu = linieda();
        blaetternachneu = blattanzahl;
        // a line drawn again, which opening must replace as well
        const std::int32_t l = linieerzeugen(0, 0, 1, 1, 5, 5, 0);
        seterzeugungsschritt(l, aktuellerundoschritt);
        setloeschschritt(l, 0);
        speicherdateiname = ordner.filePath(QStringLiteral("plan.zdz"));
        sichernaktiv = 1;
        d.SpeedButton1002Click();
        EXPECT_TRUE(speicherdateiname.isEmpty()) << "the file read is a load-catchment file, not the drawing";
        EXPECT_EQ(sichernaktiv, 0);
        nachoeffnen = aufunterebene(QStringLiteral("LE-Lager"), 2);
        linienachoeffnen = linieda();
        loeschensichtbar = d.SpeedButton7->isVisible();
        cadspeichern = d.Button2->isEnabled();
        EXPECT_EQ(d.Ptabelle->rowCount(), 5);
        d.close();
    });
    dialoge.form([](QDialog &form) { form.close(); }); // project data of save as
    dialoge.datei(ziel);
    dialoge.knopf(zd::Knopf::Nein); // the line beside the system is not saved
    dialoge.form([](QDialog &form) { form.close(); }); // project data of new
    dialoge.knopf(zd::Knopf::Nein); // nor the one drawn again
    dialoge.datei(ziel + QStringLiteral(".a11"));
    starter("SpeedButton114")->click();
    EXPECT_EQ(nachspeichern, QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral(".a11")));
    EXPECT_EQ(nachneu, 0);
    EXPECT_FALSE(linienachneu) << "new starts on an empty drawing";
    EXPECT_EQ(blaetternachneu, 1);
    EXPECT_EQ(projektnachneu, QStringList({QStringLiteral("1"), QString(), QStringLiteral("1")}))
        << "new starts the position at 1 without a text and marks the file as new";
    EXPECT_EQ(nachoeffnen, 1);
    EXPECT_FALSE(linienachoeffnen);
    EXPECT_TRUE(loeschensichtbar);
    EXPECT_TRUE(cadspeichern);
    EXPECT_EQ(blattanzahl, 1);
    EXPECT_EQ(ts_aenderung, QStringLiteral("0"));
}

// New and open replace the whole drawing: unsaved work beside the system is asked for first,
// and a save the user asked for that did not happen replaces nothing.
TEST_F(LE, NeuUndOeffnenFragenNachDerUngesichertenZeichnung)
{
    undoschritt();
    const std::int32_t linie = linieerzeugen(0, 0, 1, 1, 5, 5, 0);
    seterzeugungsschritt(linie, aktuellerundoschritt);
    setloeschschritt(linie, 0);
    ASSERT_EQ(geaendert, 1);
    bool nachabbruchneu = false, nachabbruchoeffnen = false, deckenachabbruch = false, nachnein = true;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        d.SpeedButton1001Click();
        nachabbruchneu = linieda();
        d.SpeedButton1002Click(); // no file is asked for after "Abbrechen"
        nachabbruchoeffnen = linieda();
        speicherdateiname = ordner.filePath(QStringLiteral("plan.zdz"));
        sichernaktiv = 1;
        f->aktion(QStringLiteral("Sichern1"))->setEnabled(true);
        d.SpeedButton1001Click();
        nachnein = linieda();
        // The plain save of the main window no longer names the drawing that went.
        EXPECT_TRUE(speicherdateiname.isEmpty());
        EXPECT_EQ(sichernaktiv, 0);
        EXPECT_FALSE(f->aktion(QStringLiteral("Sichern1"))->isEnabled());
        // A changed system whose save is cancelled in the save-as dialog stays.
        decke(d);
        ASSERT_EQ(ts_aenderung, QStringLiteral("1"));
        d.SpeedButton1001Click();
        deckenachabbruch = aufunterebene(QStringLiteral("LE-Platte"), 3) == 1;
        d.close();
    });
    dialoge.knopf(zd::Knopf::Abbrechen);
    dialoge.knopf(zd::Knopf::Abbrechen);
    dialoge.knopf(zd::Knopf::Nein);
    dialoge.form(); // project data of new
    dialoge.knopf(zd::Knopf::Ja); // save the system
    dialoge.form();               // project data of save
    dialoge.form();               // project data of save as
    dialoge.datei(std::nullopt);
    starter("SpeedButton114")->click();
    EXPECT_TRUE(nachabbruchneu);
    EXPECT_TRUE(nachabbruchoeffnen);
    EXPECT_FALSE(nachnein);
    EXPECT_TRUE(deckenachabbruch);
    const QString frage = QString::fromUtf8(kSpeicherfrage);
    EXPECT_EQ(dialoge.meldungen().count(frage), 3);
}

// A file the reader refuses leaves the drawing and the system as they were.
TEST_F(LE, EineDefekteDateiAendertNichts)
{
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.a11"));
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keine Zeichnung");
    }
    int vorher = -1, nachher = -1;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        decke(d);
        vorher = objektanzahl;
        ts_aenderung = QStringLiteral("0");
        d.SpeedButton1002Click();
        nachher = aufunterebene(QStringLiteral("LE-Platte"), 3);
        EXPECT_EQ(objektanzahl, vorher);
        d.close();
    });
    dialoge.datei(kaputt);
    dialoge.knopf(zd::Knopf::Ok); // the reader's message
    starter("SpeedButton114")->click();
    EXPECT_EQ(nachher, 1);
}

TEST_F(LE, FeImportPrueftErstUndBerechnungSperrtDieEingabe)
{
    const QString fe = ordner.filePath(QStringLiteral("p.S15"));
    const QString kaputt = ordner.filePath(QStringLiteral("k.S15"));
    auto schreiben = [](const QString &pfad, const QStringList &z) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(z.join(QStringLiteral("\r\n")).toLatin1());
    };
    const QStringList kopf{"6", "4", "0", "0", "2", "1", "0", "0.2", "1", "0", "2"};
    const QStringList tabellen{"1", "2", "0", "2.5", "0", "2", "1", "0", "1,0", "0", "1", "2", "0", "2", "0"};
    schreiben(fe, kopf + tabellen + QStringList{"1", "2", "1", "1", "1"} +
                      QStringList{"1", "1", "1", "3", "1", "2", "2", "1", "2", "5"});
    schreiben(kaputt, kopf + tabellen + QStringList{"1", "9", "1", "1", "1"});
    int decken = -1, nachkaputt = -1, loecher = -1, lager = -1;
    bool gesperrt = false, pauseoffen = false;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        d.SpeedButton35Click();
        decken = aufunterebene(QStringLiteral("LE-Platte"), 3);
        loecher = aufunterebene(QStringLiteral("LE-Aussparungen"), 3);
        lager = aufunterebene(QStringLiteral("LE-Lager"), 1) + aufunterebene(QStringLiteral("LE-Lager"), 2);
        ts_aenderung = QStringLiteral("0");
        d.SpeedButton35Click(); // a refused file leaves the system
        nachkaputt = aufunterebene(QStringLiteral("LE-Platte"), 3);
        lasteinzugrechnen = [&](Lastsystem &s, const std::function<void()> &pausieren) {
            pausieren();
            gesperrt = !d.SpeedButton6->isEnabled() && !d.Ptabelle->isEnabled() && !d.Button3->isEnabled();
            pauseoffen = d.Button5->isEnabled() && d.Abbrechen->isEnabled();
            // Neither the file commands' keys nor the close box reach the dialog meanwhile.
            for (QAction *a : d.actions())
                a->trigger();
            const std::int32_t versatzinnen = bildversatzx;
            EXPECT_FALSE(d.close());
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(bildversatzx, versatzinnen) << "the dialog's view stays while the run draws";
            EXPECT_EQ(aufunterebene(QStringLiteral("LE-Platte"), 3), 1);
            EXPECT_EQ(s.lager.size(), 2u);
            EXPECT_EQ(s.loecher.size(), 1u);
        };
        const bool vorher = d.Button3->isEnabled();
        d.Button4->click();
        EXPECT_EQ(d.Button3->isEnabled(), vorher);
        EXPECT_FALSE(d.Abbrechen->isEnabled());
        for (QAction *a : d.actions())
            EXPECT_TRUE(a->isEnabled()) << a->shortcut().toString().toStdString();
        d.close();
    });
    dialoge.datei(fe);
    dialoge.datei(kaputt);
    dialoge.knopf(zd::Knopf::Ok);
    starter("SpeedButton114")->click();
    EXPECT_EQ(decken, 1);
    EXPECT_EQ(loecher, 1);
    EXPECT_EQ(lager, 2);
    EXPECT_EQ(nachkaputt, 1);
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(pauseoffen);
}

// Two openings drawn in the dialog, the left one on the slab's left edge, the right one beside it:
// the calculation extends the left one 1.0 beyond the edge (then 0.5 inward), keeps the shared
// side and moves every free side 0.5 inward.
TEST_F(LE, AussparungenAmPlattenrandUndNebeneinanderBeiDerBerechnung)
{
    struct Kasten {
        double minx, miny, maxx, maxy;
    };
    std::vector<Kasten> roh; // the drawn openings, in the calculation's numbering
    Lastsystem s;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        decke(d);
        for (const int x : {20, 50}) {
            d.SpeedButton21->click();
            klick(d, {x, 40});
            klick(d, {x + 30, 40});
            klick(d, {x + 30, 70});
            klick(d, {x, 70});
            klick(d, {x, 70}, Qt::RightButton);
        }
        d.SpeedButton6->click();
        klick(d, {100, 100});
        lasteinzugrechnen = [&](Lastsystem &system, const std::function<void()> &) {
            s = system;
            const int a = ebene(QStringLiteral("LE-System"));
            for (std::int32_t i = objektanzahl; i >= 1; --i)
                if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == otPolygon &&
                    getplanteil(i) == a && foliennamen[a][getfolie(i)] == QStringLiteral("LE-Aussparungen")) {
                    Kasten k{1e300, 1e300, -1e300, -1e300};
                    for (int n = polygonholen2(i), v = 1; v <= n; ++v) {
                        const double x = (modulpunktex[v] - bildversatzx) * 10, y = (modulpunktey[v] - bildversatzy) * 10;
                        k = {std::min(k.minx, x), std::min(k.miny, y), std::max(k.maxx, x), std::max(k.maxy, y)};
                    }
                    roh.push_back(k);
                }
        };
        d.Button4->click();
        d.close();
    });
    starter("SpeedButton114")->click();
    ASSERT_EQ(roh.size(), 2u);
    ASSERT_EQ(s.loecher.size(), 2u);
    double plattex = 1e300;
    for (const QPointF &p : s.platte)
        plattex = std::min(plattex, p.x());
    const Kasten &rechts = roh[0], &links = roh[1];
    ASSERT_EQ(links.minx, plattex);
    ASSERT_EQ(links.maxx, rechts.minx);
    const Kasten soll[2] = {{rechts.minx, rechts.miny + 0.5, rechts.maxx - 0.5, rechts.maxy - 0.5},
                            {plattex - 0.5, links.miny + 0.5, links.maxx, links.maxy - 0.5}};
    for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(o == 0 ? "right" : "left");
        // Every corner moved with its sides: the vertices lie on the four expected values only,
        // and each value is taken.
        std::set<double> xs, ys;
        for (const QPointF &p : s.loecher[std::size_t(o)])
            xs.insert(p.x()), ys.insert(p.y());
        EXPECT_EQ(xs, (std::set<double>{soll[o].minx, soll[o].maxx}));
        EXPECT_EQ(ys, (std::set<double>{soll[o].miny, soll[o].maxy}));
    }
}

} // namespace

namespace {

using LEErgebnis = modultest::Hauptfenster;

std::int32_t polygon(int planteil, int folie, std::uint8_t stift, double x)
{
    aktivesplanteil = std::uint8_t(planteil);
    aktivefolie = std::uint8_t(folie);
    aktuellerstift = stift;
    aktuellerlinienstil = -1;
    punktanzahl = 3;
    punktex[1] = x, punktey[1] = 0;
    punktex[2] = x + 10, punktey[2] = 0;
    punktex[3] = x, punktey[3] = 10;
    const std::int32_t p = polygonerzeugen(inzeichnung, 0x808080, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    return p;
}

TEST_F(LEErgebnis, GruppiertNurDieEigenenFlaechenUndLoeschtErgebnisseDirekt)
{
    planteilnamen[2] = QStringLiteral("LE-System");
    foliennamen[2][1] = QStringLiteral("LE-Platte");
    foliennamen[2][2] = QStringLiteral("LE-Lasteinzug");
    foliennamen[2][3] = QStringLiteral("LE-Texte");
    undoschritt();
    const std::int32_t platte = polygon(2, 1, 0, 0);
    polygon(2, 2, 52, 100);
    polygon(2, 2, 52, 200);
    polygon(2, 2, 53, 300);
    const std::int32_t fremd = polygon(1, 1, 52, 400);
    double mx = -1, my = -1;
    lasteinzugsflaechegruppieren(7, 2, 0x00FF00, mx, my);
    EXPECT_NEAR(mx, 155, 1e-9);
    EXPECT_NEAR(my, 5, 1e-9);
    int gruppen = 0;
    for (int i = 1; i <= objektanzahl; ++i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == otGruppenanfang &&
            getgruppenname(i) == QStringLiteral("Lasteinzugsfläche 7"))
            ++gruppen;
    EXPECT_EQ(gruppen, 1);
    EXPECT_EQ(getstift(fremd), 52);
    EXPECT_NE(getanzeigefarbe(fremd), 0x00FF00);
    // No polygon of support 9: nothing grouped, and the next grouping is not affected.
    lasteinzugsflaechegruppieren(8, 9, 0x00FF00, mx, my);
    EXPECT_EQ(makrogruppieren, 0);

    undoschritt();
    Flaechenloeschen();
    int ergebnisse = 0;
    for (int i = 1; i <= objektanzahl; ++i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && getplanteil(i) == 2 && getfolie(i) == 2)
            ++ergebnisse;
    EXPECT_EQ(ergebnisse, 0);
    EXPECT_TRUE(objektvorhanden(erzeugungsschritte[platte], aktuellerundoschritt));
    EXPECT_TRUE(objektvorhanden(erzeugungsschritte[fremd], aktuellerundoschritt));
}

// A closed rectangle (stored units) on a layer and sub-layer.
std::int32_t rechteck(int planteil, int folie, double x0, double y0, double x1, double y1)
{
    aktivesplanteil = std::uint8_t(planteil);
    aktivefolie = std::uint8_t(folie);
    punktanzahl = 5;
    const double xs[5] = {x0, x1, x1, x0, x0}, ys[5] = {y0, y0, y1, y1, y0};
    for (int k = 0; k < 5; ++k)
        punktex[k + 1] = xs[k], punktey[k + 1] = ys[k];
    const std::int32_t p = polygonerzeugen(inzeichnung, 0x808080, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    return p;
}

// Work coordinates are (stored − view offset) × 10; the offset (2, 3) puts the slab at 0..100.
TEST(LEPruefung, OeffnungenGegenDenPlattenrandUndIhreNachbarn)
{
    bildversatzx = 2;
    bildversatzy = 3;
    undoschritt();
    const int ebene = 2, platte = 1, loecher = 3;
    rechteck(ebene, platte, 2, 3, 12, 13);
    const std::int32_t links = rechteck(ebene, loecher, 2, 5, 5, 8);       // 0..30 × 20..50
    const std::int32_t rechts = rechteck(ebene, loecher, 5, 5, 7, 8);      // 30..50 × 20..50, beside it
    const std::int32_t innen = rechteck(ebene, loecher, 2.01, 9, 4, 11);   // 0.1 inside the slab's left
    const std::int32_t ecke = rechteck(ebene, loecher, 10, 11.5, 12, 13);  // the top right corner
    rechteck(ebene, 4, 7, 5, 9, 8);                                       // abuts "rechts", other sub-layer
    const std::int32_t weg = rechteck(ebene, loecher, 0, 5, 2, 8);         // abutted "links", deleted
    seterzeugungsschritt(weg, 0);
    // A second slab later in the drawing: the calculation reads the first, and so do the tests.
    rechteck(ebene, platte, 0, 0, 20, 20);
    struct Fall {
        const char *was;
        std::int32_t position;
        double minx, miny, maxx, maxy;
        std::array<int, 4> platte, nachbarn; // min x, max x, min y, max y
    } faelle[] = {
        {"on the least x", links, 0, 20, 30, 50, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {"beside it", rechts, 30, 20, 50, 50, {0, 0, 0, 0}, {1, 0, 0, 0}},
        {"0.1 inside", innen, (2.01 - 2) * 10, 60, 20, 80, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"in the corner", ecke, 80, 85, 100, 100, {0, 1, 0, 1}, {0, 0, 0, 0}},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        std::array<std::uint8_t, 4> r{}, n{};
        pruefeplatte(c.position, ebene, platte, c.minx, c.miny, c.maxx, c.maxy, r[0], r[1], r[2], r[3]);
        pruefenachbarn(c.position, ebene, loecher, c.minx, c.miny, c.maxx, c.maxy, n[0], n[1], n[2], n[3]);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(r[k], c.platte[k]) << k;
            EXPECT_EQ(n[k], c.nachbarn[k]) << k;
        }
    }
    // The flags are only ever set: what the caller set stays, here and without a slab.
    std::array<std::uint8_t, 4> r{1, 0, 1, 0};
    pruefeplatte(rechts, ebene, platte, 30, 20, 50, 50, r[0], r[1], r[2], r[3]);
    EXPECT_EQ(r, (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
    r = {1, 0, 1, 0};
    pruefeplatte(links, ebene, 9, 0, 20, 30, 50, r[0], r[1], r[2], r[3]);
    EXPECT_EQ(r, (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
}

TEST(LEDrucker, SeitenhoeheAusDerSenkrechtenAufloesung)
{
    std::int32_t b = 0, h = 0;
    // A4 at 600 × 300 dpi.
    druckerseite(210 / 25.4 * 600, 297 / 25.4 * 300, 600, 300, b, h);
    EXPECT_EQ(b, 208);
    EXPECT_EQ(h, 303);
    druckerseite(0, 0, 600, 300, b, h);
    EXPECT_EQ(b, 210);
    EXPECT_EQ(h, 297);
}

} // namespace
