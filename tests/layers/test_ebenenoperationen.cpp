#include "ebenentest.h"
#include "edit/auswahlzustand.h"

#include <gtest/gtest.h>

using namespace ebenentest;

namespace {

class Ebenenoperationen : public ::testing::Test {
protected:
    void SetUp() override
    {
        zeichnungneu();
        ebenenbefehlsanzeige.frage = [this](const QString &t) {
            fragen << t;
            return antwort;
        };
    }
    // Layers 1..5 named "E1".."E5", with scales 10, 20, ..., a sub-layer more each, and the
    // protection of layer k set for odd k.
    void fuenfebenen()
    {
        planteilnamen[1] = QStringLiteral("E1");
        planteilmassstaebe[1] = 10;
        folieanlegen(1, QStringLiteral("E1/2"));
        for (int k = 2; k <= 5; ++k) {
            planteilanlegen(QStringLiteral("E%1").arg(k), 10.0 * k);
            folieanlegen(k, QStringLiteral("E%1/2").arg(k));
        }
        for (int k = 1; k <= 5; ++k) {
            planteilgeschuetzt[k] = k % 2;
            planteilsichtbar[k] = static_cast<std::uint8_t>(k > 2);
            planteileinheit[k] = static_cast<std::uint8_t>(k);
            foliensichtbar[k][2] = 1;
        }
    }
    QStringList fragen;
    bool antwort = true;
};

TEST_F(Ebenenoperationen, EbeneDreiVonFuenfLoeschen)
{
    fuenfebenen();
    linie(2, 1, 20);
    linie(3, 2, 30);
    linie(4, 2, 40);
    linie(5, 1, 50);
    // View 1 shows layers 3, 4, 5 chosen, stored with its active layer 4.
    aktivesplanteil = 4;
    ansichtsnamen[1] = QStringLiteral("Schnitt");
    ansichtspeichern(1);
    aktivesplanteil = 3;
    aktivefolie = 1;

    AktuellenPlanteillschen1Click(true);

    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QStringLiteral("Wollen Sie die aktuelle Ebene wirklich löschen?"));
    EXPECT_EQ(planteilanzahl(), 4);
    const QStringList namen{planteilnamen[1], planteilnamen[2], planteilnamen[3], planteilnamen[4]};
    EXPECT_EQ(namen, (QStringList{"E1", "E2", "E4", "E5"}));
    EXPECT_EQ(planteilmassstaebe[3], 40);
    EXPECT_EQ(planteilmassstaebe[4], 50);
    EXPECT_EQ(foliennamen[3][2], QStringLiteral("E4/2"));
    EXPECT_EQ(planteilgeschuetzt[3], 0);
    EXPECT_EQ(planteilgeschuetzt[4], 1);
    EXPECT_EQ(planteileinheit[3], 4);
    EXPECT_TRUE(planteilnamen[5].isEmpty());
    EXPECT_TRUE(foliennamen[5][2].isEmpty());
    EXPECT_EQ(linien(), (QStringList{"20@2.1", "40@3.2", "50@4.1"}));
    // The view still shows the same layers under their new numbers, and its active layer follows.
    EXPECT_EQ(ansichten[1].planteilsichtbar[2], 0);
    EXPECT_EQ(ansichten[1].planteilsichtbar[3], 1);
    EXPECT_EQ(ansichten[1].planteilsichtbar[4], 1);
    EXPECT_EQ(ansichten[1].planteilsichtbar[5], 0);
    EXPECT_EQ(ansichten[1].foliensichtbar[4][2], 1);
    EXPECT_EQ(ansichten[1].aktivesplanteil, 3);
    // The active number stays and now names the following layer.
    EXPECT_EQ(aktivesplanteil, 3);
    EXPECT_EQ(planteilauswahl.index, 2);
    EXPECT_EQ(geaendert, 1);
}

TEST_F(Ebenenoperationen, LoeschenNimmtAuchRueckgaengigGemachteEintraegeMit)
{
    planteilanlegen(QStringLiteral("Zwei"));
    planteilanlegen(QStringLiteral("Drei"));
    aktuellerundoschritt = 3;
    undohoechsterschritt = 5;
    linie(1, 1, 10);
    linie(2, 1, 21);
    linie(2, 1, 22, 5);  // undone, kept for redo
    linie(2, 1, 23, -2); // removed in step 2, kept for undo
    linie(3, 1, 31, 4);  // undone on the layer above
    aktivesplanteil = 2;
    AktuellenPlanteillschen1Click(false);
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_EQ(linien(), (QStringList{"10@1.1", "31@2.1"}));
    EXPECT_EQ(objektanzahl, 2);
    EXPECT_EQ(listenende, 2);
}

TEST_F(Ebenenoperationen, LetzteEbeneLoeschenAktiviertDieVorige)
{
    planteilanlegen(QStringLiteral("Zwei"));
    planteilanlegen(QStringLiteral("Drei"));
    folieanlegen(2, QStringLiteral("zweite"));
    planteilfolien[2] = 2;
    aktivesplanteil = 3;
    AktuellenPlanteillschen1Click(true);
    EXPECT_EQ(aktivesplanteil, 2);
    EXPECT_EQ(aktivefolie, 2);
    EXPECT_EQ(planteilanzahl(), 2);
}

TEST_F(Ebenenoperationen, EinzigeEbeneLoeschenBehaeltEbeneEins)
{
    // The only layer, under a name and scale of its own, deleted as the analysis modules do
    // (no question): the drawing keeps an empty layer 1 under the standard name.
    planteilnamen[1] = QStringLiteral("Einzige");
    foliennamen[1][1] = QStringLiteral("Einzige/1");
    folieanlegen(1, QStringLiteral("Einzige/2"));
    planteilmassstaebe[1] = 25;
    planteilgeschuetzt[1] = 1;
    aktivesplanteil = 1;
    aktivefolie = 2;
    planteilauswahlaktualisieren();
    linie(1, 1, 10);
    linie(1, 2, 20);
    ASSERT_EQ(planteilanzahl(), 1);
    geaendert = 0;
    AktuellenPlanteillschen1Click(false);
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_EQ(planteilanzahl(), 1);
    EXPECT_EQ(aktivesplanteil, 1);
    EXPECT_EQ(aktivefolie, 1);
    EXPECT_EQ(planteilnamen[1], planteilprefix + QLatin1Char('1'));
    EXPECT_EQ(foliennamen[1][1], folienprefix + QLatin1Char('1'));
    EXPECT_TRUE(foliennamen[1][2].isEmpty());
    EXPECT_EQ(planteilmassstaebe[1], 0);
    EXPECT_EQ(planteilgeschuetzt[1], 0);
    EXPECT_TRUE(linien().isEmpty());
    EXPECT_EQ(geaendert, 1);
    EXPECT_EQ(planteilauswahl.eintraege, QStringList{planteilprefix + QLatin1Char('1')});
}

TEST_F(Ebenenoperationen, NeinLaesstAllesStehen)
{
    planteilanlegen(QStringLiteral("Zwei"));
    linie(1, 1, 10);
    antwort = false;
    AktuellenPlanteillschen1Click(true);
    EXPECT_EQ(planteilanzahl(), 2);
    EXPECT_EQ(linien(), QStringList{"10@1.1"});
    folieanlegen(1, QStringLiteral("zwei"));
    AktuelleFolielschen1Click(true);
    EXPECT_EQ(folienanzahl(1), 2);
    EXPECT_EQ(fragen.size(), 2);
    EXPECT_EQ(fragen[1], QStringLiteral("Wollen Sie die aktuelle Unterebene wirklich löschen?"));
}

TEST_F(Ebenenoperationen, UnterebeneLoeschenRueckt)
{
    folieanlegen(1, QStringLiteral("zwei"));
    folieanlegen(1, QStringLiteral("drei"));
    foliensichtbar[1][3] = 1;
    folienschutz[1][3] = 1;
    linie(1, 1, 10);
    linie(1, 2, 20);
    linie(1, 2, 21, 7); // undone, kept for redo on the deleted sub-layer
    linie(1, 3, 30);
    linie(1, 3, 31, 7);
    ansichtsnamen[2] = QStringLiteral("A");
    aktivefolie = 3;
    ansichtspeichern(2);
    aktivefolie = 2;
    planteilfolien[1] = 2;
    AktuelleFolielschen1Click(true);
    EXPECT_EQ(foliennamen[1][2], QStringLiteral("drei"));
    EXPECT_EQ(foliensichtbar[1][2], 1);
    EXPECT_EQ(folienschutz[1][2], 1);
    EXPECT_TRUE(foliennamen[1][3].isEmpty());
    EXPECT_EQ(linien(), (QStringList{"10@1.1", "30@1.2", "31@1.2"}));
    EXPECT_EQ(ansichten[2].foliensichtbar[1][2], 1);
    EXPECT_EQ(ansichten[2].aktivefolie, 2);
    EXPECT_EQ(aktivefolie, 2);
}

TEST_F(Ebenenoperationen, EinzigeUnterebeneLoeschtDieEbeneOhneZweiteFrage)
{
    planteilanlegen(QStringLiteral("Zwei"));
    planteilanlegen(QStringLiteral("Drei"));
    linie(2, 1, 20);
    linie(3, 1, 30);
    aktivesplanteil = 2;
    AktuelleFolielschen1Click(true);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(planteilanzahl(), 2);
    EXPECT_EQ(planteilnamen[2], QStringLiteral("Drei"));
    EXPECT_EQ(linien(), QStringList{"30@2.1"});
}

TEST_F(Ebenenoperationen, EbenenTauschenAuchRueckgaengigGemachteObjekte)
{
    planteilnamen[1] = QStringLiteral("A");
    planteilmassstaebe[1] = 50;
    planteilanlegen(QStringLiteral("B"), 200);
    folieanlegen(2, QStringLiteral("B/2"));
    planteilfolien[2] = 2;
    planteileinheit[1] = 0x13;
    aktuellerundoschritt = 2;
    linie(1, 1, 10);
    linie(1, 1, 11, 4);
    linie(2, 2, 20);
    ansichtsnamen[3] = QStringLiteral("V");
    planteilsichtbar[1] = 1;
    aktivesplanteil = 2;
    aktivefolie = 2;
    ansichtspeichern(3);
    aktivesplanteil = 1;
    aktivefolie = 1;
    planteilsichtbar[1] = 0;

    ebenetauschen(1, 2);

    EXPECT_EQ(planteilnamen[1], QStringLiteral("B"));
    EXPECT_EQ(planteilnamen[2], QStringLiteral("A"));
    EXPECT_EQ(planteilmassstaebe[1], 200);
    EXPECT_EQ(foliennamen[1][2], QStringLiteral("B/2"));
    EXPECT_EQ(planteileinheit[2], 0x13);
    EXPECT_EQ(aktivesplanteil, 2);
    EXPECT_EQ(aktivefolie, 1);
    EXPECT_EQ(linien(), (QStringList{"10@2.1", "11@2.1", "20@1.2"}));
    EXPECT_EQ(ansichten[3].aktivesplanteil, 1);
    EXPECT_EQ(ansichten[3].planteilsichtbar[2], 1);
    EXPECT_EQ(ansichten[3].planteilfolien[1], 2);
}

TEST_F(Ebenenoperationen, UnterebenenTauschen)
{
    folieanlegen(1, QStringLiteral("zwei"));
    folieanlegen(1, QStringLiteral("drei"));
    planteilanlegen(QStringLiteral("Andere"));
    linie(1, 1, 10);
    linie(1, 3, 30);
    linie(2, 1, 99);
    ansichtsnamen[1] = QStringLiteral("V");
    aktivefolie = 3;
    planteilfolien[1] = 3;
    ansichtspeichern(1);
    unterebenetauschen(1, 3);
    EXPECT_EQ(foliennamen[1][1], QStringLiteral("drei"));
    EXPECT_EQ(foliennamen[1][3], QStringLiteral("Unterebene 1"));
    EXPECT_EQ(linien(), (QStringList{"10@1.3", "30@1.1", "99@2.1"}));
    EXPECT_EQ(aktivefolie, 1);
    EXPECT_EQ(planteilfolien[1], 1);
    EXPECT_EQ(ansichten[1].planteilfolien[1], 1);
    EXPECT_EQ(ansichten[1].aktivefolie, 1);
}

TEST_F(Ebenenoperationen, TauschMitUngueltigenNummernAendertNichts)
{
    planteilanlegen(QStringLiteral("Zwei"));
    linie(1, 1, 10);
    ebenetauschen(1, 3);
    ebenetauschen(0, 2);
    unterebenetauschen(1, 251);
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Ebene 1"));
    EXPECT_EQ(linien(), QStringList{"10@1.1"});
}

TEST_F(Ebenenoperationen, AktivierenMitAnderemMassstabHaeltEchteGroessen)
{
    planteilmassstaebe[1] = 50;
    planteilanlegen(QStringLiteral("Zwei"), 100);
    abrundungsradius = 5;
    fasenlaenge = 3;
    rastermassstabsabhaengig = 0;
    rasterabstand = 10;
    yrasterabstand = 4;
    double s0 = 0, s1 = 0;
    ebenenbefehlsanzeige.massstabgewechselt = [&](double a, double b) {
        s0 = a;
        s1 = b;
    };
    int neugezeichnet = 0;
    auswahlhaken.figurzeichnen = [&] { ++neugezeichnet; };
    planteilfolien[1] = 0;
    aktivefolie = 1;
    Planteilaktivierenklick(2);
    EXPECT_EQ(aktivesplanteil, 2);
    EXPECT_EQ(aktivefolie, 1);
    EXPECT_EQ(planteilfolien[1], 1);
    EXPECT_DOUBLE_EQ(abrundungsradius, 2.5);
    EXPECT_DOUBLE_EQ(fasenlaenge, 1.5);
    EXPECT_DOUBLE_EQ(rasterabstand, 5);
    EXPECT_DOUBLE_EQ(yrasterabstand, 2);
    EXPECT_EQ(s0, 50);
    EXPECT_EQ(s1, 100);
    EXPECT_EQ(neugezeichnet, 1);
    EXPECT_EQ(waendeplanteile[1], 1);
    EXPECT_EQ(waendeplanteile[2], 1);
    // Back at the same scale nothing is converted.
    s0 = s1 = 0;
    planteilmassstaebe[1] = 100;
    Planteilaktivierenklick(1);
    EXPECT_DOUBLE_EQ(abrundungsradius, 2.5);
    EXPECT_EQ(s0, 0);
    // A grid that follows the scale stays as it is.
    rastermassstabsabhaengig = 1;
    planteilmassstaebe[1] = 20;
    Planteilaktivierenklick(2);
    EXPECT_DOUBLE_EQ(rasterabstand, 5);
    EXPECT_DOUBLE_EQ(abrundungsradius, 0.5);
    rastermassstabsabhaengig = 0;
}

struct Aktivierungsfall {
    const char *fall;
    std::uint8_t modus;
    bool duplizieren;
    bool auswahlbleibt;
    const char *linieerwartet;
    int erwarteteebene;
};

class Aktivierung : public Ebenenoperationen, public ::testing::WithParamInterface<Aktivierungsfall> {};

TEST_P(Aktivierung, MitAuswahl)
{
    const Aktivierungsfall &f = GetParam();
    planteilanlegen(QStringLiteral("Zwei"));
    const std::int32_t p = linie(1, 1, 10);
    markierungen[static_cast<std::size_t>(p)] = 1;
    auswahlvorhanden = 1;
    ebenenbefehlsanzeige.aktivierungsdialog = [&] { return Planteilaktivierungsantwort{f.modus, f.duplizieren, false}; };
    Planteilaktivierenklick(2);
    EXPECT_EQ(markierungen[static_cast<std::size_t>(p)] == 1, f.auswahlbleibt) << f.fall;
    EXPECT_EQ(linien(true), QStringList{QString::fromLatin1(f.linieerwartet)}) << f.fall;
    EXPECT_EQ(aktivesplanteil, f.erwarteteebene) << f.fall;
    EXPECT_EQ(objekttransfermodus, f.modus) << f.fall;
}

INSTANTIATE_TEST_SUITE_P(Antworten, Aktivierung,
                         ::testing::Values(Aktivierungsfall{"Nein mit Duplikat", 2, true, true, "10@1.1", 2},
                                           Aktivierungsfall{"Nein", 2, false, false, "10@1.1", 2},
                                           Aktivierungsfall{"übertragen", 0, false, false, "10@2.1", 2},
                                           Aktivierungsfall{"Abbrechen", 3, false, true, "10@1.1", 1}));

TEST_F(Ebenenoperationen, UnterebeneAktivierenUebertraegtNachFrage)
{
    folieanlegen(1, QStringLiteral("zwei"));
    const std::int32_t p = linie(1, 1, 10);
    markierungen[static_cast<std::size_t>(p)] = 1;
    auswahlvorhanden = 1;
    folieaktivierenKlick(2);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QStringLiteral("Sollen die markierten Objekte auf die neu gewählte Unterebene verschoben werden?"));
    EXPECT_EQ(linien(true), QStringList{"10@1.2"});
    EXPECT_EQ(markierungen[static_cast<std::size_t>(p)], 1);
    EXPECT_EQ(planteilfolien[1], 2);
    antwort = false;
    folieaktivierenKlick(1);
    EXPECT_EQ(linien(true), QStringList{"10@1.2"});
    EXPECT_EQ(markierungen[static_cast<std::size_t>(p)], 0);
}

TEST_F(Ebenenoperationen, UngueltigeNummernWerdenNichtAktiviert)
{
    Planteilaktivierenklick(2);
    Planteilaktivierenklick(0);
    folieaktivierenKlick(2);
    folieaktivierenKlick(300);
    EXPECT_EQ(aktivesplanteil, 1);
    EXPECT_EQ(aktivefolie, 1);
}

TEST_F(Ebenenoperationen, NaechsteUndVorigeEbene)
{
    planteilanlegen(QStringLiteral("Zwei"));
    VorherigerPlanteil1Click();
    EXPECT_EQ(aktivesplanteil, 1);
    NchsterPlanteil1Click();
    EXPECT_EQ(aktivesplanteil, 2);
    NchsterPlanteil1Click();
    EXPECT_EQ(aktivesplanteil, 2);
    VorherigerPlanteil1Click();
    EXPECT_EQ(aktivesplanteil, 1);
}

TEST_F(Ebenenoperationen, NeueEbeneImErstenFreienPlatz)
{
    planteilanlegen(QStringLiteral("Zwei"));
    int gezeigt = 0;
    QString vorschlag;
    ebenenbefehlsanzeige.neuerplanteildialog = [&](int n, const QString &name) {
        gezeigt = n;
        vorschlag = name;
    };
    folienschutz[3][7] = 1;
    NeuerPlanteil1Click();
    EXPECT_EQ(gezeigt, 3);
    EXPECT_EQ(vorschlag, QStringLiteral("Ebene 3"));
    EXPECT_EQ(folienschutz[3][7], 0);
    EXPECT_EQ(geaendert, 1);
    for (int l = 3; l <= kMaxPlanteile; ++l)
        planteilanlegen(QStringLiteral("E"));
    gezeigt = 0;
    NeuerPlanteil1Click();
    EXPECT_EQ(gezeigt, 0);
}

TEST_F(Ebenenoperationen, AnzeigemodiImKreis)
{
    for (int erwartet : {1, 2, 0}) {
        Sichtbarkeitwechseln2Click();
        EXPECT_EQ(planteilanzeige, erwartet);
    }
    Sichtbarkeitwechseln1Click();
    Sichtbarkeitwechseln1Click();
    EXPECT_EQ(folienanzeige[1], 2);
    AllesichtbarClick();
    EXPECT_EQ(allesichtbar, 1);
    EXPECT_FALSE(sichtbareebenenbefehleaktiv);
    AllesichtbarClick();
    EXPECT_EQ(allesichtbar, 0);
    EXPECT_TRUE(sichtbareebenenbefehleaktiv);
}

} // namespace

namespace {

TEST_F(Ebenenoperationen, EbeneVerschiebenMarkiertDieLebendenObjekteDerEbene)
{
    planteilanlegen(QStringLiteral("Zwei"));
    folieanlegen(1, QStringLiteral("zwei"));
    const std::int32_t a = linie(1, 1, 100);
    const std::int32_t b = linie(1, 2, 200);
    const std::int32_t fremd = linie(2, 1, 300);
    const std::int32_t zurueck = linie(1, 1, 400, 9);
    zoomfaktor = 0.5;
    int gerahmt = 0;
    auswahlhaken.rahmenzeichnen = [&] { ++gerahmt; };
    AktuellenPlanteilverschieben1Click();
    EXPECT_EQ(markierungen[static_cast<std::size_t>(a)], 1);
    EXPECT_EQ(markierungen[static_cast<std::size_t>(b)], 1);
    EXPECT_EQ(markierungen[static_cast<std::size_t>(fremd)], 0);
    EXPECT_EQ(markierungen[static_cast<std::size_t>(zurueck)], 0);
    EXPECT_EQ(unterebeneverschieben, 0);
    EXPECT_EQ(bearbeitungsmodus, 1);
    EXPECT_EQ(rahmenlinks, 190);
    EXPECT_EQ(rahmenrechts, 430);
    EXPECT_EQ(gerahmt, 1);
    aktivefolie = 2;
    N52Click();
    EXPECT_EQ(markierungen[static_cast<std::size_t>(a)], 0);
    EXPECT_EQ(markierungen[static_cast<std::size_t>(b)], 1);
    EXPECT_EQ(unterebeneverschieben, 1);
    EXPECT_EQ(rahmenlinks, 390);
}

} // namespace
