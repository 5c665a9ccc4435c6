#include "modultest.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/zahlformat.h"
#include "modules/LEUnit.h"
#include "modules/Tavrikdaten.h"
#include "edit/nachbarzustand.h"

#include <QFile>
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
    blattanzahl = 2; // a second sheet, beside the first
    blattrechtecke[2] = {blattlinks + blattbreite + 50, blattoben, blattbreite, blatthoehe};
    auto linieda = [] {
        bool da = false;
        for (int i = 1; i <= objektanzahl; ++i)
            da |= objekttypen[i] == otLinie && getplanteil(i) == 1 &&
                  objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt);
        return da;
    };
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        decke(d);
        d.SpeedButton6->click();
        klick(d, {60, 60});
        d.Button6Click();
        nachspeichern = ts_aenderung;
        d.SpeedButton1001Click(); // new: nothing to save, no question
        nachneu = aufunterebene(QStringLiteral("LE-Platte"), 3);
        linienachneu = linieda();
        blaetternachneu = blattanzahl;
        // a line drawn again, which opening must replace as well
        const std::int32_t l = linieerzeugen(0, 0, 1, 1, 5, 5, 0);
        seterzeugungsschritt(l, aktuellerundoschritt);
        setloeschschritt(l, 0);
        d.SpeedButton1002Click();
        nachoeffnen = aufunterebene(QStringLiteral("LE-Lager"), 2);
        linienachoeffnen = linieda();
        loeschensichtbar = d.SpeedButton7->isVisible();
        cadspeichern = d.Button2->isEnabled();
        EXPECT_EQ(d.Ptabelle->rowCount(), 5);
        d.close();
    });
    dialoge.form([](QDialog &form) { form.close(); }); // project data of save as
    dialoge.datei(ziel);
    dialoge.form([](QDialog &form) { form.close(); }); // project data of new
    dialoge.datei(ziel + QStringLiteral(".a11"));
    starter("SpeedButton114")->click();
    EXPECT_EQ(nachspeichern, QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral(".a11")));
    EXPECT_EQ(nachneu, 0);
    EXPECT_FALSE(linienachneu) << "new starts on an empty drawing";
    EXPECT_EQ(blaetternachneu, 1);
    EXPECT_EQ(nachoeffnen, 1);
    EXPECT_FALSE(linienachoeffnen);
    EXPECT_TRUE(loeschensichtbar);
    EXPECT_TRUE(cadspeichern);
    EXPECT_EQ(blattanzahl, 1);
    EXPECT_EQ(ts_aenderung, QStringLiteral("0"));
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
            EXPECT_EQ(s.lager.size(), 2u);
            EXPECT_EQ(s.loecher.size(), 1u);
        };
        const bool vorher = d.Button3->isEnabled();
        d.Button4->click();
        EXPECT_EQ(d.Button3->isEnabled(), vorher);
        EXPECT_FALSE(d.Abbrechen->isEnabled());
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
