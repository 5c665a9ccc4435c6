// Parts lists (counting, mask modes, HTML and CSV output) and the drawing statistics.
#include "../files/zdztest.h"

#include "core/geometriezugriff.h"
#include "platform/cp1252.h"
#include "symbols/TZeichnungsstatistik.h"
#include "symbols/stueckliste.h"
#include "symbols/symbolinformation.h"

#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

void stempeln(std::int32_t p, std::int8_t schritt = aktuellerundoschritt)
{
    ASSERT_GT(p, 0);
    seterzeugungsschritt(p, schritt);
    setloeschschritt(p, 0);
}

// Opens a group; close it with zu().
std::int32_t auf(const QString &name, std::int8_t schritt = aktuellerundoschritt)
{
    gruppenname = name;
    const std::int32_t g = gruppenanfangerzeugen();
    stempeln(g, schritt);
    stempeln(linieerzeugen(inzeichnung, 1, 0, 0, 0, 10, 10, 0), schritt);
    return g;
}
void zu(std::int8_t schritt = aktuellerundoschritt) { stempeln(gruppenendeerzeugen(), schritt); }
void gruppe(const QString &name, std::int8_t schritt = aktuellerundoschritt)
{
    auf(name, schritt);
    zu(schritt);
}

// The entries as "count name" (the header and the trailing empty row checked apart).
QStringList eintraege(const Stuecklistenraster &r)
{
    QStringList e;
    EXPECT_GE(r.size(), 2);
    EXPECT_EQ(r.back(), QStringList(kStuecklistenspalten)) << "an empty row follows the last entry";
    for (int i = 1; i + 1 < r.size(); ++i)
        e << r[i][0] + QLatin1Char(' ') + r[i][1];
    return e;
}

class Stueckliste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        vorher = symbolname;
        symbolname = ordner.path() + QStringLiteral("/");
        leer();
        undoschritt();
        gruppenmodus = 1;
    }
    void TearDown() override { symbolname = vorher; }
    void datei(const QString &name, const QByteArray &inhalt)
    {
        QFile f(symbolname + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QTemporaryDir ordner;
    QString vorher;
};

TEST_F(Stueckliste, LeereZeichnungNurKopf)
{
    const Stuecklistenraster r = stuecklisteerzeugen(0, false);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0], QStringLiteral("Anzahl"));
    EXPECT_EQ(r[0][1], QStringLiteral("Dateiname"));
    EXPECT_EQ(stuecklistecsv(r), QByteArray("Anzahl;Dateiname\r\n"));
    EXPECT_EQ(stuecklisteerzeugen(1, false)[0][1], QStringLiteral("Gruppenname"));
}

TEST_F(Stueckliste, ZaehltSymboleUndGruppenNachNamen)
{
    for (int i = 0; i < 3; ++i)
        gruppe(QStringLiteral("TUER.ZDS"));
    gruppe(QStringLiteral("tuer.zds")); // a symbol too, but a row of its own
    gruppe(QStringLiteral("Tisch"));
    gruppe(QString());
    gruppe(QStringLiteral("Plan.DET"));
    gruppe(QStringLiteral("WEG.ZDS"), 0);                                          // deleted
    gruppe(QStringLiteral("WEG.ZDS"), std::int8_t(aktuellerundoschritt + 1)); // undone
    auf(QStringLiteral("Raum"));
    auf(QStringLiteral("TUER.ZDS"));
    gruppe(QStringLiteral("Griff"));
    zu();
    zu();

    EXPECT_EQ(eintraege(stuecklisteerzeugen(0, false)),
              (QStringList{"4 TUER.ZDS", "1 tuer.zds", "1 Plan.DET"}));
    EXPECT_EQ(eintraege(stuecklisteerzeugen(1, false)),
              (QStringList{"3 TUER.ZDS", "1 tuer.zds", "1 Tisch", "1 Plan.DET", "1 Raum", "1 => TUER.ZDS",
                           "1 ==> Griff"}));
}

TEST_F(Stueckliste, NurSichtbareUeberspringtVerborgeneEbenen)
{
    const std::uint8_t zweite = std::uint8_t(aktivesplanteil == 1 ? 2 : 1);
    gruppe(QStringLiteral("A.ZDS"));
    const std::int32_t von = objektanzahl + 1;
    auf(QStringLiteral("Aussen"));
    gruppe(QStringLiteral("B.ZDS"));
    zu();
    for (std::int32_t p = von; p <= objektanzahl; ++p)
        setplanteil(p, zweite);
    gruppe(QStringLiteral("C.ZDS"));
    allesichtbar = 0;
    planteilanzeige = 0;
    EXPECT_EQ(eintraege(stuecklisteerzeugen(0, true)), (QStringList{"1 A.ZDS", "1 C.ZDS"}));
    EXPECT_EQ(eintraege(stuecklisteerzeugen(0, false)), (QStringList{"1 A.ZDS", "1 B.ZDS", "1 C.ZDS"}));
    // The hidden outer group leaves the depth of what follows alone.
    EXPECT_EQ(eintraege(stuecklisteerzeugen(1, true)), (QStringList{"1 A.ZDS", "1 C.ZDS"}));
}

TEST_F(Stueckliste, MaskenmodusMitFeldernUndAusgabe)
{
    datei(QStringLiteral("MASK_Moebel.ini"), "[Eingabemaske]\r\nl1=Name\r\nl3=Preis\r\n");
    datei(QStringLiteral("Tisch.ZDS.ini"), "[Tisch.ZDS]\r\nN=Tisch <rund>\r\ne3=1;5 \"EUR\"\r\nMask=Moebel\r\n");
    datei(QStringLiteral("Stuhl.ZDS.ini"), "[Stuhl.ZDS]\r\ne1=Stuhl & Co\r\nMask=moebel\r\n");
    datei(QStringLiteral("Bank.ZDS.ini"), "[Bank.ZDS]\r\ne1=Bank\r\n");
    gruppe(QStringLiteral("Tisch.ZDS"));
    gruppe(QStringLiteral("Stuhl.ZDS"));
    gruppe(QStringLiteral("Bank.ZDS"));
    gruppe(QStringLiteral("Tisch.ZDS"));
    gruppe(QStringLiteral("../Tisch.ZDS"));

    const QStringList modi = stuecklistenmodi();
    ASSERT_EQ(modi, (QStringList{"Alle Symbole", "Alle benannten Gruppen", "Moebel"}));
    const Stuecklistenraster r = stuecklisteerzeugen(2, false);
    // Only the exact mask name lists a symbol; one without "Mask" is under no mask.
    EXPECT_EQ(eintraege(r), QStringList{"2 Tisch.ZDS"});
    EXPECT_EQ(r[1][2], QStringLiteral("Tisch <rund>"));
    EXPECT_EQ(gezeigtespalten(r[0]), (QVector<int>{0, 1, 2, 4}));

    EXPECT_EQ(stuecklistecsv(r), zd::stringToCp1252(QStringLiteral("Anzahl;Dateiname;Name;Preis\r\n"
                                                                   "2;Tisch.ZDS;Tisch <rund>;\"1;5 \"\"EUR\"\"\"\r\n")));
    const QString html = zd::cp1252ToString(stuecklistehtml(r, QStringLiteral("Haus & Hof.zdz")));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html>\r\n<head>\r\n<title>Stückliste Haus &amp; Hof.zdz</title>\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("charset=iso-8859-1")));
    EXPECT_TRUE(html.contains(QStringLiteral("    <td>Tisch &lt;rund&gt;&nbsp;</td>\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("    <td>1;5 &quot;EUR&quot;&nbsp;</td>\r\n")));
    EXPECT_EQ(html.count(QStringLiteral("<td>")), 8) << "four columns, two rows";
    EXPECT_TRUE(html.endsWith(QStringLiteral("  </tr>\r\n</table>\r\n</body>\r\n</html>\r\n")));
}

TEST_F(Stueckliste, DateinamePasstZumFilter)
{
    const struct {
        const char *name;
        bool html;
        const char *ergebnis;
    } faelle[] = {
        {"/a/liste", true, "/a/liste.htm"},       {"/a/liste.txt", true, "/a/liste.htm"},
        {"/a/liste.HtM", true, "/a/liste.HtM"},   {"/a/liste.htm", false, "/a/liste.csv"},
        {"/a.b/liste", false, "/a.b/liste.csv"}, {"/a/liste.CSV", false, "/a/liste.CSV"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(stuecklistendateiname(QString::fromUtf8(f.name), f.html), QString::fromUtf8(f.ergebnis)) << f.name;
}

TEST_F(Stueckliste, SchreibenErsetztErstWennAllesGeschriebenIst)
{
    gruppe(QStringLiteral("TUER.ZDS"));
    const QString ziel = ordner.filePath(QStringLiteral("liste.csv"));
    ASSERT_TRUE(stuecklisteschreiben(ziel, stuecklisteerzeugen(0, false), false, QString()));
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Anzahl;Dateiname\r\n1;TUER.ZDS\r\n"));
    EXPECT_FALSE(stuecklisteschreiben(ordner.filePath(QStringLiteral("fehlt/liste.csv")), stuecklisteerzeugen(0, false),
                                      false, QString()));
}

QStringList zeile(const TZeichnungsstatistik &d, int z)
{
    QStringList l;
    for (int c = 0; c < 4; ++c)
        l << (d.anzeige()->item(z, c) ? d.anzeige()->item(z, c)->text() : QStringLiteral("<leer>"));
    return l;
}

TEST_F(Stueckliste, StatistikZaehltZeichnungUndUndospeicher)
{
    TZeichnungsstatistik d;
    d.FormShow();
    EXPECT_EQ(zeile(d, 0), (QStringList{"", "Zeichnung", "Undo-/Redospeicher", "Gesamt"}));
    EXPECT_EQ(zeile(d, 14), (QStringList{"Gesamt", "0", "0", "0"}));

    gruppe(QStringLiteral("Tisch")); // a group of one line: 2 group objects, 1 line
    stempeln(linieerzeugen(inzeichnung, 1, 0, 0, 0, 5, 5, 0), std::int8_t(aktuellerundoschritt + 1)); // undone
    stempeln(linieerzeugen(inzeichnung, 1, 0, 0, 0, 5, 5, 0), 0); // a kept copy
    textzeilen[1] = QStringLiteral("Notiz");
    stempeln(kommentarerzeugen(inzeichnung, QStringLiteral("Arial"), 1, 0, 0, 10, 3, 0, 0, 0, 0, 0, 0, 0, 100));
    d.FormShow();
    EXPECT_EQ(zeile(d, 6), (QStringList{"Gruppenobjekte", "2", "0", "2"}));
    EXPECT_EQ(zeile(d, 7), (QStringList{"Linien", "1", "2", "3"}));
    EXPECT_EQ(zeile(d, 11), (QStringList{"Textobjekte", "0", "0", "0"})) << "a comment counts nowhere";
    EXPECT_EQ(zeile(d, 14), (QStringList{"Gesamt", "3", "2", "5"}));
    EXPECT_EQ(zeile(d, 13)[0], QStringLiteral("Wandobjekte"));
}

} // namespace
