#include "ebenentest.h"

#include <gtest/gtest.h>

using namespace ebenentest;

namespace {

class Ansichten : public ::testing::Test {
protected:
    void SetUp() override { zeichnungneu(); }
};

TEST_F(Ansichten, DatensatzHatDieFesteBytefolge)
{
    tansichtdaten a;
    a.bildversatzx = -2;
    a.bildversatzy = 0x01020304;
    a.zoomfaktor = 0.5;
    a.flaechensichtbar = 11;
    a.projektdatenanzeigen = 12;
    a.planteilsichtbar[1] = 21;
    a.planteilsichtbar[250] = 22;
    a.foliensichtbar[1][1] = 31;
    a.foliensichtbar[250][250] = 32;
    a.planteilanzeige = 2;
    a.folienanzeige[1] = 41;
    a.folienanzeige[250] = 42;
    a.planteilfolien[1] = 51;
    a.planteilfolien[250] = 52;
    a.aktivefolie = 61;
    a.aktivesplanteil = 62;
    a.aktuellesblatt = 63;
    a.heftrandlinks = 64;
    a.markerpunktesichtbar = 65;
    a.linienstilesichtbar = 66;
    const QByteArray b = ansichtbytes(a);
    ASSERT_EQ(b.size(), 63288);
    const auto byte = [&](int i) { return static_cast<int>(static_cast<std::uint8_t>(b[i])); };
    EXPECT_EQ(b.left(4), QByteArray::fromHex("feffffff"));
    EXPECT_EQ(b.mid(4, 4), QByteArray::fromHex("04030201"));
    EXPECT_EQ(b.mid(8, 8), QByteArray::fromHex("000000000000e03f"));
    const std::pair<int, int> felder[] = {{16, 11}, {26, 12},    {27, 21},    {276, 22},   {277, 31},
                                          {62776, 32}, {62777, 2}, {62778, 41}, {63027, 42}, {63028, 51},
                                          {63277, 52}, {63278, 61}, {63279, 62}, {63280, 63}, {63281, 64},
                                          {63282, 65}, {63283, 66}};
    for (const auto &[pos, wert] : felder)
        EXPECT_EQ(byte(pos), wert) << "Position " << pos;
    EXPECT_EQ(b.mid(63284), QByteArray(4, '\0'));
    tansichtdaten zurueck;
    ASSERT_TRUE(ansichtausbytes(b, zurueck));
    EXPECT_EQ(ansichtbytes(zurueck), b);
    EXPECT_FALSE(ansichtausbytes(b.left(63287), zurueck));
}

TEST_F(Ansichten, SpeichernBenenntNurAnsichtNull)
{
    ansichten[0].zoomfaktor = 7;
    ansichtsnamen[5] = QStringLiteral("Fünf");
    zoomfaktor = 2;
    bildversatzx = 100;
    aktuellesblatt = 0;
    ansichtspeichern(5);
    EXPECT_EQ(ansichtsnamen[0], QStringLiteral("Originalansicht"));
    EXPECT_EQ(ansichten[0].zoomfaktor, 7);
    EXPECT_EQ(ansichten[5].zoomfaktor, 2);
    EXPECT_EQ(ansichten[5].bildversatzx, 100);
    EXPECT_EQ(ansichten[5].aktuellesblatt, 1);
    EXPECT_EQ(geaendert, 0);
}

TEST_F(Ansichten, SpaeterAngelegteEbeneIstInDerAnsichtVerborgen)
{
    planteilsichtbar[2] = 1;
    folienanzeige[2] = 1;
    ansichtsnamen[1] = QStringLiteral("Alt");
    zoomfaktor = 1;
    planteilanzeige = 2;
    ansichtspeichern(1);
    planteilanlegen(QStringLiteral("Neu"));
    planteilanzeige = 1;
    ansichtzeigen(1);
    EXPECT_EQ(planteilanzeige, 2);
    EXPECT_EQ(planteilsichtbar[2], 0);
    EXPECT_EQ(folienanzeige[2], 0);
    EXPECT_FALSE(planteildarstellbar(2, false, false));
}

TEST_F(Ansichten, ReiterZaehltNurBenannteAnsichten)
{
    ansichtsnamen[2] = QStringLiteral("Zwei");
    ansichtsnamen[4] = QStringLiteral("Vier");
    EXPECT_EQ(ansichtsreiterindex(4), 2);
    EXPECT_EQ(ansichtsreiterindex(2), 1);
    EXPECT_EQ(ansichtsreiterindex(0), 0);
    zoomfaktor = 1;
    ansichtspeichern(4);
    ansichtzeigen(4);
    EXPECT_EQ(ansichtsreiter.index, 2);
    ansichtsreiteraufbauen();
    EXPECT_EQ(ansichtsreiter.reiter, (QStringList{"Freie Ansicht", "Zwei", "Vier"}));
    EXPECT_TRUE(ansichtsreiter.panelsichtbar);
    EXPECT_TRUE(ansichtsreiter.druckenaktiv);
}

TEST_F(Ansichten, LetzteBenannteAnsichtGeloescht)
{
    ansichtsnamen[3] = QStringLiteral("Drei");
    ansichtsreiteraufbauen();
    ansichtloeschen(3);
    ansichtsreiteraufbauen();
    EXPECT_EQ(ansichtsreiter.reiter, QStringList{"Freie Ansicht"});
    EXPECT_FALSE(ansichtsreiter.druckenaktiv);
    EXPECT_TRUE(ansichtsreiter.panelsichtbar);
}

// A cleared view keeps the number of its last sheet; that sheet is no longer in use.
TEST_F(Ansichten, NurEineLebendeAnsichtVerwendetIhrBlatt)
{
    ansichtsnamen[2] = QStringLiteral("Schnitt");
    ansichten[2].zoomfaktor = 2;
    ansichten[2].aktuellesblatt = 3;
    EXPECT_TRUE(ansichtverwendetblatt(3));
    EXPECT_FALSE(ansichtverwendetblatt(2));
    ansichtloeschen(2);
    EXPECT_EQ(ansichten[2].aktuellesblatt, 3);
    EXPECT_FALSE(ansichtverwendetblatt(3)) << "a deleted view asks nothing when its sheet goes";
}

TEST_F(Ansichten, TauschenLaesstKopieInAnsichtNull)
{
    ansichtsnamen[3] = QStringLiteral("Drei");
    ansichten[3].zoomfaktor = 3;
    ansichtsnamen[7] = QStringLiteral("Sieben");
    ansichten[7].zoomfaktor = 7;
    tauschen(3, 7);
    EXPECT_EQ(ansichtsnamen[3], QStringLiteral("Sieben"));
    EXPECT_EQ(ansichten[3].zoomfaktor, 7);
    EXPECT_EQ(ansichtsnamen[7], QStringLiteral("Drei"));
    EXPECT_EQ(ansichten[7].zoomfaktor, 3);
    EXPECT_EQ(ansichtsnamen[0], QStringLiteral("Drei"));
    EXPECT_EQ(ansichten[0].zoomfaktor, 3);
    tauschen(3, 61);
    EXPECT_EQ(ansichtsnamen[3], QStringLiteral("Sieben"));
}

TEST_F(Ansichten, NichtDefinierteAnsichtAendertNichtsAberSchliesstAb)
{
    ansichtsnamen[6] = QStringLiteral("ohne Zoom");
    ansichten[6].planteilanzeige = 1;
    zoomfaktor = 3;
    int neugezeichnet = 0;
    ansichtenanzeige.figurzeichnen = [&] { ++neugezeichnet; };
    folieanlegen(1, QStringLiteral("zwei"));
    aktivefolie = 2;
    planteilfolien[1] = 1;
    ansichtzeigen(6);
    EXPECT_EQ(zoomfaktor, 3);
    EXPECT_EQ(planteilanzeige, 0);
    EXPECT_EQ(planteilfolien[1], 2);
    EXPECT_EQ(neugezeichnet, 1);
    EXPECT_EQ(ansichtwirdgezeigt, 0);
    ansichtendruckaktiv = 1;
    ansichtzeigen(99);
    EXPECT_EQ(neugezeichnet, 1);
    ansichtendruckaktiv = 0;
}

TEST_F(Ansichten, AnsichtAufGeloeschterEbeneBehaeltDieAktiveEbene)
{
    planteilanlegen(QStringLiteral("Zwei"));
    planteilanlegen(QStringLiteral("Drei"));
    ansichtsnamen[1] = QStringLiteral("auf Zwei");
    zoomfaktor = 1;
    aktivesplanteil = 2;
    ansichtspeichern(1);
    AktuellenPlanteillschen1Click(false);
    aktivesplanteil = 1;
    ansichtzeigen(1);
    EXPECT_EQ(aktivesplanteil, 1);
}

TEST_F(Ansichten, ZeigenStelltEbeneUndSchalterWieder)
{
    planteilanlegen(QStringLiteral("Zwei"));
    folieanlegen(2, QStringLiteral("zwei"));
    ansichtsnamen[1] = QStringLiteral("V");
    zoomfaktor = 0.25;
    bildversatzx = 40;
    bildversatzy = 50;
    bemassungensichtbar = 1;
    heftrandlinks = 1;
    aktivesplanteil = 2;
    aktivefolie = 2;
    planteilfolien[2] = 2;
    ansichtspeichern(1);
    zoomfaktor = 1;
    bildversatzx = bildversatzy = 0;
    bemassungensichtbar = 0;
    heftrandlinks = 0;
    aktivesplanteil = 1;
    aktivefolie = 1;
    planteilfolien[2] = 1;
    ansichtzeigen(1);
    EXPECT_EQ(zoomfaktor, 0.25);
    EXPECT_EQ(bildversatzx, 40);
    EXPECT_EQ(bildversatzy, 50);
    EXPECT_EQ(bemassungensichtbar, 1);
    EXPECT_EQ(heftrandlinks, 1);
    EXPECT_EQ(aktivesplanteil, 2);
    EXPECT_EQ(aktivefolie, 2);
    EXPECT_EQ(planteilfolien[2], 2);
    EXPECT_EQ(folienauswahl.index, 1);
}

TEST_F(Ansichten, BildausschnittBeibehaltenFolgtDerBlattverschiebung)
{
    // Sheet 2 lies 100 mm right of and 40 mm above the centred place.
    blattrechtecke[2] = {blattlinks + 100, blattoben - 40, blattbreite, blatthoehe};
    blattanzahl = 2;
    blattnamen[1] = QStringLiteral("Blatt 2");
    ansichtsnamen[1] = QStringLiteral("auf Blatt 2");
    ansichten[1].zoomfaktor = 5;
    ansichten[1].aktuellesblatt = 2;
    ansichten[1].bildversatzx = 1;
    bildausschnittbeibehalten = 1;
    zoomfaktor = 2;
    bildversatzx = 300;
    bildversatzy = 400;
    const std::int32_t zurueckgenommen = linie(1, 1, 500, 8);
    ansichtzeigen(1);
    EXPECT_EQ(liniendaten(zurueckgenommen).x1, 400);
    EXPECT_EQ(liniendaten(zurueckgenommen).y1, 40);
    EXPECT_EQ(aktuellesblatt, 2);
    EXPECT_EQ(zoomfaktor, 2);
    EXPECT_EQ(bildversatzx, 200);
    EXPECT_EQ(bildversatzy, 440);
    // Sheet 1 now lies where sheet 2 lay before; going back restores the first view.
    ansichten[1].aktuellesblatt = 1;
    ansichtzeigen(1);
    EXPECT_EQ(aktuellesblatt, 1);
    EXPECT_EQ(bildversatzx, 300);
    EXPECT_EQ(bildversatzy, 400);
}

TEST_F(Ansichten, ZentriertesBlattVerschiebtNichts)
{
    blattrechtecke[2] = {blattzentriertlinks(420), blattzentriertoben(297), 420, 297};
    blattanzahl = 2;
    ansichtsnamen[1] = QStringLiteral("A3");
    ansichten[1].zoomfaktor = 5;
    ansichten[1].aktuellesblatt = 2;
    bildausschnittbeibehalten = 1;
    bildversatzx = 300;
    bildversatzy = 400;
    const double nx = nullpunktx;
    ansichtzeigen(1);
    EXPECT_EQ(aktuellesblatt, 2);
    EXPECT_EQ(blattbreite, 420);
    EXPECT_EQ(bildversatzx, 300);
    EXPECT_EQ(bildversatzy, 400);
    EXPECT_EQ(nullpunktx, nx);
}

TEST_F(Ansichten, EinBlattOderUngueltigesBlattWechseltNicht)
{
    ansichtsnamen[1] = QStringLiteral("V");
    ansichten[1].zoomfaktor = 1;
    ansichten[1].aktuellesblatt = 9;
    blattanzahl = 2;
    ansichtzeigen(1);
    EXPECT_EQ(aktuellesblatt, 1);
}

TEST_F(Ansichten, ZuruecksetzenLeertNurNamenUndZoom)
{
    ansichtsnamen[0] = QStringLiteral("Originalansicht");
    ansichten[0].zoomfaktor = 1;
    for (int n : {1, 60}) {
        ansichtsnamen[n] = QStringLiteral("V");
        ansichten[n].zoomfaktor = 2;
        ansichten[n].bildversatzx = 9;
    }
    ansichtenzuruecksetzen();
    EXPECT_FALSE(ansichtdefiniert(1));
    EXPECT_TRUE(ansichtsnamen[60].isEmpty());
    EXPECT_EQ(ansichten[60].zoomfaktor, 0);
    EXPECT_EQ(ansichten[60].bildversatzx, 9);
    EXPECT_TRUE(ansichtdefiniert(0));
}

} // namespace
