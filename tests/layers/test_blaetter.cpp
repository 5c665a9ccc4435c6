#include "ebenentest.h"

#include <gtest/gtest.h>

using namespace ebenentest;

namespace {

class Blaetter : public ::testing::Test {
protected:
    void SetUp() override
    {
        zeichnungneu();
        blattanzeige.blattdialog = [this](QString &name) {
            vorschlaege << name;
            if (!dialogok)
                return false;
            blattbreite = dialogbreite;
            blatthoehe = dialoghoehe;
            blattlinks = blattzentriertlinks(blattbreite);
            blattoben = blattzentriertoben(blatthoehe);
            if (!dialogname.isEmpty())
                name = dialogname;
            return true;
        };
        blattanzeige.frage = [this](const QString &t) {
            fragen << t;
            return true;
        };
    }
    QStringList vorschlaege, fragen;
    bool dialogok = true;
    int dialogbreite = 210, dialoghoehe = 297;
    QString dialogname;
};

TEST_F(Blaetter, ZentriertMitGeradenHaelften)
{
    EXPECT_EQ(blattlinks, 4895);
    EXPECT_EQ(blattoben, 4852);
    EXPECT_EQ(blattzentriertlinks(420), 4790);
    EXPECT_EQ(blattzentriertoben(297), 4852);
    EXPECT_EQ(blattzentriertlinks(211), 4894);
    EXPECT_EQ(blattzentriertlinks(213), 4894);
}

TEST_F(Blaetter, NeuesBlattGleichenFormatsVerschiebtNichts)
{
    const std::int32_t p = linie(1, 1, 100);
    NeuesBlatt1Click();
    ASSERT_EQ(vorschlaege, QStringList{"Blatt 2"});
    EXPECT_EQ(blattanzahl, 2);
    EXPECT_EQ(aktuellesblatt, 2);
    EXPECT_EQ(blattnamen[1], QStringLiteral("Blatt 2"));
    EXPECT_EQ(blattmenueeintraege[1].beschriftung, QStringLiteral("Blatt 2     210 * 297"));
    EXPECT_TRUE(blattmenueeintraege[0].sichtbar);
    EXPECT_TRUE(blattmenueeintraege[1].haken);
    EXPECT_FALSE(blattmenueeintraege[0].haken);
    EXPECT_TRUE(blattbefehleaktiv);
    EXPECT_TRUE(blattpanel.sichtbar);
    EXPECT_EQ(blattpanel.anzahl, QStringLiteral("/ 2"));
    blattaktivierenClick(1);
    EXPECT_EQ(aktuellesblatt, 1);
    EXPECT_EQ(liniendaten(p).x1, 100);
}

TEST_F(Blaetter, AnderesFormatBleibtZentriert)
{
    linie(1, 1, 100);
    dialogbreite = 420;
    NeuesBlatt1Click();
    EXPECT_EQ(blattrechtecke[2].links, 4790);
    blattaktivierenClick(1);
    EXPECT_EQ(blattlinks, 4895);
    EXPECT_EQ(blattbreite, 210);
    EXPECT_EQ(linien(), QStringList{"100@1.1"});
}

TEST_F(Blaetter, BearbeitenAufA3Quer)
{
    linie(1, 1, 100);
    dialogbreite = 420;
    dialoghoehe = 297;
    dialogname = QStringLiteral("Ansicht Nord");
    QString status;
    blattanzeige.statustext = [&](const QString &t) { status = t; };
    AktuellesBlattbearbeiten1Click();
    EXPECT_EQ(vorschlaege, QStringList{"Blatt 1"});
    EXPECT_EQ(blattrechtecke[1].links, 4790);
    EXPECT_EQ(blattrechtecke[1].oben, 4852);
    EXPECT_EQ(blattnamen[0], QStringLiteral("Ansicht Nord"));
    EXPECT_EQ(status, QStringLiteral("Ansicht Nord  420*297 mm"));
    EXPECT_EQ(linien(), QStringList{"100@1.1"});
}

TEST_F(Blaetter, WechselVerschiebtAllesAuchZurueckgenommeneObjekte)
{
    aktuellerundoschritt = 2;
    const std::int32_t lebend = linie(1, 1, 100);
    const std::int32_t zurueck = linie(1, 1, 200, 5);
    const std::int32_t entfernt = linie(1, 1, 300, -2);
    markierungen[static_cast<std::size_t>(lebend)] = 1;
    auswahlvorhanden = 1;
    // Sheet 2 laid out below sheet 1, as the load-catchment module and macros do.
    blattanzahl = 2;
    blattnamen[1] = QStringLiteral("Blatt 2");
    blattrechtecke[2] = {blattlinks, blattoben + 400, 210, 297};
    ansichtsnamen[4] = QStringLiteral("benannt");
    ansichten[4].bildversatzy = 1000;
    ansichten[5].bildversatzy = 1000; // free: not shifted
    ansichten[0].bildversatzy = 1000;
    const double ny = nullpunkty;
    blattaktivierenClick(2);
    EXPECT_EQ(blattoben, 4852);
    EXPECT_EQ(blattrechtecke[2].oben, 4852);
    EXPECT_EQ(blattrechtecke[1].oben, 4452);
    EXPECT_EQ(nullpunkty, ny - 400);
    EXPECT_EQ(referenzpunkty, ny - 400);
    EXPECT_EQ(ansichten[4].bildversatzy, 600);
    EXPECT_EQ(ansichten[5].bildversatzy, 1000);
    EXPECT_EQ(ansichten[0].bildversatzy, 1000);
    for (std::int32_t p : {lebend, zurueck, entfernt})
        EXPECT_EQ(liniendaten(p).y1, -400) << p;
    EXPECT_EQ(markierungen[static_cast<std::size_t>(lebend)], 1);
    EXPECT_EQ(markierungen[static_cast<std::size_t>(zurueck)], 0);
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(geaendert, 0);
}

TEST_F(Blaetter, BlattLoeschenNummeriertAnsichtenUm)
{
    NeuesBlatt1Click();
    NeuesBlatt1Click();
    ASSERT_EQ(blattanzahl, 3);
    ansichten[5].aktuellesblatt = 3;
    ansichten[6].aktuellesblatt = 2;
    ansichtsnamen[6] = QStringLiteral("Schnitt");
    ansichten[6].zoomfaktor = 1;
    blattaktivierenClick(2);
    AktuellesBlattlschen1Click();
    EXPECT_EQ(fragen, QStringList{"Das Blatt wird in einer Ansicht verwendet, trotzdem löschen?"});
    EXPECT_EQ(blattanzahl, 2);
    EXPECT_EQ(ansichten[5].aktuellesblatt, 2);
    EXPECT_EQ(ansichten[6].aktuellesblatt, 1);
    EXPECT_EQ(aktuellesblatt, 2);
    EXPECT_EQ(blattnamen[1], QStringLiteral("Blatt 3"));
    EXPECT_TRUE(blattnamen[2].isEmpty());
    EXPECT_TRUE(blattmenueeintraege[1].haken);
    EXPECT_FALSE(blattmenueeintraege[2].sichtbar);
}

TEST_F(Blaetter, LetztesBlattLoeschenMachtDasVorigeAktuell)
{
    NeuesBlatt1Click();
    NeuesBlatt1Click();
    AktuellesBlattlschen1Click();
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_EQ(aktuellesblatt, 2);
    EXPECT_TRUE(blattbefehleaktiv);
    AktuellesBlattlschen1Click();
    EXPECT_EQ(aktuellesblatt, 1);
    EXPECT_EQ(blattanzahl, 1);
    EXPECT_FALSE(blattpanel.sichtbar);
    EXPECT_FALSE(blattbefehleaktiv);
    // The only sheet stays.
    AktuellesBlattlschen1Click();
    EXPECT_EQ(blattanzahl, 1);
    EXPECT_EQ(blattnamen[0], QStringLiteral("Blatt 1"));
}

TEST_F(Blaetter, NeinBeimLoeschenLaesstDasBlatt)
{
    NeuesBlatt1Click();
    ansichten[1].aktuellesblatt = 2;
    ansichtsnamen[1] = QStringLiteral("Grundriss");
    ansichten[1].zoomfaktor = 1;
    blattanzeige.frage = [](const QString &) { return false; };
    AktuellesBlattlschen1Click();
    EXPECT_EQ(blattanzahl, 2);
    EXPECT_EQ(ansichten[1].aktuellesblatt, 2);
}

TEST_F(Blaetter, HoechstensVierundsechzigBlaetter)
{
    for (int k = 2; k <= 64; ++k)
        NeuesBlatt1Click();
    ASSERT_EQ(blattanzahl, 64);
    dialogbreite = 420;
    dialogname = QStringLiteral("zu viel");
    NeuesBlatt1Click();
    EXPECT_EQ(blattanzahl, 64);
    EXPECT_EQ(aktuellesblatt, 64);
    EXPECT_EQ(blattrechtecke[64].breite, 420);
    EXPECT_EQ(blattnamen[63], QStringLiteral("Blatt 64"));
}

TEST_F(Blaetter, AbbrechenFuegtKeinBlattHinzu)
{
    dialogok = false;
    NeuesBlatt1Click();
    EXPECT_EQ(blattanzahl, 1);
    EXPECT_EQ(blattoptionenmodus, 0);
}

TEST_F(Blaetter, Blattnummernfeld)
{
    NeuesBlatt1Click();
    NeuesBlatt1Click();
    blattaktivierenClick(1);
    int eingepasst = 0;
    blattanzeige.gesamtesblatt = [&] { ++eingepasst; };
    for (const char *text : {"0", "99", "1", "", " ", "abc"}) {
        Edit2Change(QString::fromLatin1(text));
        EXPECT_EQ(aktuellesblatt, 1) << text;
    }
    EXPECT_EQ(eingepasst, 0);
    EXPECT_FALSE(blattpanel.zurueck);
    EXPECT_TRUE(blattpanel.vor);
    Edit2Change(QStringLiteral("258"));
    EXPECT_EQ(aktuellesblatt, 2);
    EXPECT_EQ(eingepasst, 1);
    SpeedButton64Click();
    EXPECT_EQ(aktuellesblatt, 3);
    EXPECT_FALSE(blattpanel.vor);
    SpeedButton64Click();
    EXPECT_EQ(aktuellesblatt, 3);
    SpeedButton63Click();
    SpeedButton63Click();
    SpeedButton63Click();
    EXPECT_EQ(aktuellesblatt, 1);
    Edit2Exit();
    EXPECT_EQ(blattpanel.nummer, QStringLiteral("1"));
}

TEST_F(Blaetter, BlattnameFuerDieProjektdaten)
{
    EXPECT_EQ(aktuellerblattname(), QStringLiteral("Blatt 1"));
    blattnamen[0] = QStringLiteral("Lageplan");
    EXPECT_EQ(aktuellerblattname(), QStringLiteral("Lageplan"));
    blattnamen[0].clear();
    EXPECT_EQ(aktuellerblattname(), QStringLiteral("Blatt 1"));
}

} // namespace
