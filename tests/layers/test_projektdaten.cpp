#include "ebenentest.h"
#include "core/zahlformat.h"
#include "layers/projektdaten.h"

#include <gtest/gtest.h>

using namespace ebenentest;

namespace {

class Projektdaten : public ::testing::Test {
protected:
    void SetUp() override
    {
        zeichnungneu();
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
        projektdatenquellen.heute = [] { return QDate(2026, 3, 7); };
        projektdatenquellen.makroversion = [] { return QStringLiteral("RK 4.2"); };
        projektdatenquellen.zeichnungsdateiname = [] { return QStringLiteral("/daten/Haus Nord.zdz"); };
        blattnamenichtexpandieren = false;
        projektdateninit();
        for (int z = 0; z < kProjektdatenzeilen; ++z)
            projektdatensetzen(z, QStringLiteral("w%1").arg(z));
        einheit = 3;
        einheitenfaktor = 0.001;
        drehwinkel = 0;
        massdarstellung = 2;
        dezimalenglisch = 0;
    }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
    }
    static QStringList zeigen(const QString &erste, bool werte = true, Projektdatentext t = {})
    {
        return projektdatenzeilen({erste}, t, werte);
    }
};

TEST_F(Projektdaten, NamenUndBedeutungen)
{
    EXPECT_EQ(projektdaten[0][0], QStringLiteral("$BauhName"));
    EXPECT_EQ(projektdaten[0][2], QStringLiteral("Auftraggeber Name"));
    EXPECT_EQ(projektdaten[35][2], QStringLiteral("Erste Anderung Name"));
    EXPECT_EQ(projektdaten[36][2], QStringLiteral("Erste Änderung Anrede"));
    EXPECT_EQ(projektdaten[46][0], QStringLiteral("$VierteAenderungDatum"));
    EXPECT_EQ(projektdaten[57][0], QStringLiteral("$OLayerMaszStab"));
    EXPECT_EQ(projektdaten[57][2], QStringLiteral("Maßstab der Ebene"));
    projektdateninit();
    EXPECT_EQ(projektdatenwert(kZeileRKVersion), QStringLiteral("RK 4.2"));
}

TEST_F(Projektdaten, ClearLeertNurDieZeilenDerZeichnung)
{
    projektdatenclear();
    EXPECT_TRUE(projektdatenwert(0).isEmpty());
    EXPECT_TRUE(projektdatenwert(46).isEmpty());
    EXPECT_EQ(projektdatenwert(47), QStringLiteral("w47"));
    EXPECT_EQ(projektdatenwert(57), QStringLiteral("w57"));
    projektdatensetzen(58, QStringLiteral("x"));
    EXPECT_TRUE(projektdatenwert(58).isEmpty());
    EXPECT_TRUE(projektdatenwert(-1).isEmpty());
}

TEST_F(Projektdaten, NurDerGenaueNameIstEineVariable)
{
    for (const char *text : {"$projname", "$ProjName ", " $ProjName", "ProjName", "$ProjNam", ""})
        EXPECT_EQ(projektdatenzeile(QString::fromLatin1(text)), -1) << text;
    EXPECT_EQ(projektdatenzeile(QStringLiteral("$ProjName")), 9);
    EXPECT_EQ(zeigen(QStringLiteral("$ProjName ")), QStringList{"$ProjName "});
}

TEST_F(Projektdaten, BildschirmOhneAnzeigeZeigtDieBedeutung)
{
    EXPECT_EQ(zeigen(QStringLiteral("$BauhName"), false), QStringList{"$Auftraggeber Name$"});
    EXPECT_EQ(zeigen(QStringLiteral("$ErsteAenderungName"), false), QStringList{"$Erste Anderung Name$"});
    EXPECT_EQ(zeigen(QStringLiteral("$LayerNr"), false), QStringList{"$LayerNr"});
    EXPECT_EQ(zeigen(QStringLiteral("$BauhName")), QStringList{"w0"});
}

TEST_F(Projektdaten, BemerkungenMehrzeilig)
{
    projektdatensetzen(kZeileProjBem, QStringLiteral("erste\r\nzweite"));
    EXPECT_EQ(zeigen(QStringLiteral("$ProjBem")), (QStringList{"erste", "zweite"}));
    projektdatensetzen(kZeileFreiText, QStringLiteral("frei"));
    const QStringList text{QStringLiteral("$FreiText"), QStringLiteral("Rest")};
    EXPECT_EQ(projektdatenzeilen(text, {}, true), QStringList{"frei"});
    const QStringList ohne{QStringLiteral("Kein"), QStringLiteral("$FreiText")};
    EXPECT_EQ(projektdatenzeilen(ohne, {}, true), ohne);
}

TEST_F(Projektdaten, BerechneteZeilen)
{
    massstab = 100;
    const int l = planteilanlegen(QStringLiteral("Obergeschoss"), 50);
    folieanlegen(l, QStringLiteral("Möbel"));
    aktivesplanteil = 1;
    aktivefolie = 1;
    blattnamen[0] = QStringLiteral("Grundriss");
    Projektdatentext t;
    t.planteil = l;
    t.folie = 2;
    EXPECT_EQ(zeigen(QStringLiteral("$DateiName"), true, t), QStringList{"Haus Nord.zdz"});
    EXPECT_EQ(zeigen(QStringLiteral("$GeschossName"), true, t), QStringList{"Ebene 1"});
    EXPECT_EQ(zeigen(QStringLiteral("$MaszStab"), true, t), QStringList{"M 1:100"});
    EXPECT_EQ(zeigen(QStringLiteral("$LetzteAenderungDatum"), true, t), QStringList{"07.03.2026"});
    EXPECT_EQ(zeigen(QStringLiteral("$Blattname"), true, t), QStringList{"Grundriss"});
    EXPECT_EQ(zeigen(QStringLiteral("$ZeiMaszstab"), true, t), QStringList{"M 1:100"});
    EXPECT_EQ(zeigen(QStringLiteral("$Sublayername"), true, t), QStringList{"Unterebene 1"});
    EXPECT_EQ(zeigen(QStringLiteral("$OLayername"), true, t), QStringList{"Obergeschoss"});
    EXPECT_EQ(zeigen(QStringLiteral("$OSublayername"), true, t), QStringList{"Möbel"});
    EXPECT_EQ(zeigen(QStringLiteral("$OLayerMaszStab"), true, t), QStringList{"M 1:50"});
    EXPECT_EQ(zeigen(QStringLiteral("$LayerNr"), true, t), QStringList{"w47"});
    blattnamenichtexpandieren = true;
    EXPECT_EQ(zeigen(QStringLiteral("$Blattname"), true, t), QStringList{"$Blattname"});
}

TEST_F(Projektdaten, KoordinatenMitDenDezimalenDerBemassung)
{
    massstab = 100;
    Projektdatentext t;
    t.x = nullpunktx + 12.345;
    t.y = nullpunkty - 5;
    EXPECT_EQ(zeigen(QStringLiteral("$Koor"), true, t), (QStringList{"x 1.23", "y 0.50"}));
    EXPECT_EQ(zeigen(QStringLiteral("$XKoor"), true, t), QStringList{"x 1.23"});
    massdarstellung = 4;
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    EXPECT_EQ(zeigen(QStringLiteral("$YKoor"), true, t), QStringList{"y 0,50"});
    massdarstellung = 0;
    EXPECT_EQ(zeigen(QStringLiteral("$XKoor"), true, t), QStringList{"x 1"});
}

TEST_F(Projektdaten, ZollAlsBruch)
{
    massstab = 1;
    einheit = 5;
    einheitenfaktor = 0.03937;
    objektmassdarstellung = 0;
    Projektdatentext t;
    t.x = nullpunktx + 2.5 / 0.03937;
    t.y = nullpunkty;
    EXPECT_EQ(zeigen(QStringLiteral("$XKoor"), true, t), QStringList{"x 2 1/2"});
    dezimalenglisch = 1;
    EXPECT_EQ(zeigen(QStringLiteral("$XKoor"), true, t), QStringList{"x 2.50"});
}

TEST_F(Projektdaten, DatumUnabhaengigVomSystemformat)
{
    projektdatenquellen.heute = [] { return QDate(2027, 12, 1); };
    EXPECT_EQ(projektdatentagesdatum(), QStringLiteral("01.12.2027"));
}

} // namespace
