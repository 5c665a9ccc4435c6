#include "ebenentest.h"
#include "core/zahlformat.h"
#include "layers/projektdaten.h"

#include <gtest/gtest.h>

using namespace ebenentest;

namespace {

class Ebenen : public ::testing::Test {
protected:
    void SetUp() override
    {
        zeichnungneu();
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    }
    void TearDown() override { zd::systemdezimaltrennzeichenfestlegen(QChar()); }
};

TEST_F(Ebenen, NeueZeichnungHatEbeneUndUnterebeneEins)
{
    planteilgeschuetzt[3] = 1;
    planteileinheit[2] = 0x93;
    planteilmerkmal[4] = 1;
    planteilnamen[7] = QStringLiteral("alt");
    ebenenneuanlegen();
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Ebene 1"));
    EXPECT_EQ(foliennamen[1][1], QStringLiteral("Unterebene 1"));
    EXPECT_EQ(planteilanzahl(), 1);
    EXPECT_EQ(folienanzahl(1), 1);
    EXPECT_EQ(aktivesplanteil, 1);
    EXPECT_EQ(aktivefolie, 1);
    EXPECT_EQ(planteilgeschuetzt[3], 0);
    EXPECT_EQ(planteileinheit[2], 0);
    EXPECT_EQ(planteilmerkmal[4], 0);
    EXPECT_TRUE(planteilnamen[7].isEmpty());
}

TEST_F(Ebenen, VolleTabellenHabenKeinenFreienPlatz)
{
    for (int l = 2; l <= kMaxPlanteile; ++l)
        planteilanlegen(QStringLiteral("E%1").arg(l));
    for (int s = 2; s <= kMaxFolien; ++s)
        folieanlegen(kMaxPlanteile, QStringLiteral("U%1").arg(s));
    EXPECT_EQ(planteilanzahl(), 250);
    EXPECT_EQ(freierplanteil(), 0);
    EXPECT_EQ(folienanzahl(kMaxPlanteile), 250);
    EXPECT_EQ(freiefolie(kMaxPlanteile), 0);
    EXPECT_EQ(foliennamen[250][250], QStringLiteral("U250"));
    EXPECT_FALSE(planteilvorhanden(251));
    EXPECT_FALSE(folievorhanden(250, 0));
}

TEST_F(Ebenen, MassstabDerEbeneOderDerZeichnung)
{
    const int l = planteilanlegen(QStringLiteral("Details"), 50);
    EXPECT_EQ(planteilmassstab(1), 100);
    EXPECT_EQ(planteilmassstab(l), 50);
    EXPECT_EQ(planteilmassstab(0), 100);
}

struct Sichtfall {
    const char *fall;
    int planteil, folie;
    bool hilfslinie, hilfslinienaufebenen;
    int planteilanzeige;
    std::uint8_t allesichtbar, planteilsichtbar2, folienanzeige2, foliensichtbar22;
    bool erwartet;
};

class Sichtbarkeit : public Ebenen, public ::testing::WithParamInterface<Sichtfall> {};

TEST_P(Sichtbarkeit, EbenenUndUnterebenentest)
{
    const Sichtfall &f = GetParam();
    planteilanlegen(QStringLiteral("Zwei"));
    folieanlegen(2, QStringLiteral("zweite"));
    ::planteilanzeige = static_cast<std::int16_t>(f.planteilanzeige);
    ::allesichtbar = f.allesichtbar;
    planteilsichtbar[2] = f.planteilsichtbar2;
    folienanzeige[2] = f.folienanzeige2;
    foliensichtbar[2][2] = f.foliensichtbar22;
    EXPECT_EQ(ebenedarstellbar(f.planteil, f.folie, f.hilfslinie, f.hilfslinienaufebenen), f.erwartet) << f.fall;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sichtbarkeit,
    ::testing::Values(
        Sichtfall{"aktive Ebene", 1, 1, false, false, 0, 0, 0, 0, 0, true},
        Sichtfall{"andere Ebene, nur aktive", 2, 1, false, false, 0, 0, 1, 0, 0, false},
        Sichtfall{"alle Ebenen", 2, 1, false, false, 1, 0, 0, 0, 0, true},
        Sichtfall{"gewählte, nicht gewählt", 2, 1, false, false, 2, 0, 0, 0, 0, false},
        Sichtfall{"gewählte, gewählt", 2, 1, false, false, 2, 0, 1, 0, 0, true},
        Sichtfall{"alles sichtbar", 2, 2, false, false, 0, 1, 0, 0, 0, true},
        Sichtfall{"Hilfslinie ohne Ebenenbindung", 2, 2, true, false, 0, 0, 0, 0, 0, true},
        Sichtfall{"Hilfslinie auf Ebenen", 2, 1, true, true, 0, 0, 0, 0, 0, false},
        Sichtfall{"nicht aktuelle Unterebene", 2, 2, false, false, 1, 0, 0, 0, 0, false},
        Sichtfall{"alle Unterebenen", 2, 2, false, false, 1, 0, 0, 1, 0, true},
        Sichtfall{"gewählte Unterebene", 2, 2, false, false, 1, 0, 0, 2, 1, true},
        Sichtfall{"nicht gewählte Unterebene", 2, 2, false, false, 1, 0, 0, 2, 0, false}));

TEST_F(Ebenen, GemerkteUnterebeneNullGiltAlsEins)
{
    planteilanlegen(QStringLiteral("Zwei"));
    folieanlegen(2, QStringLiteral("zweite"));
    planteilanzeige = 1;
    planteilfolien[2] = 0;
    EXPECT_TRUE(foliedarstellbar(2, 1, false));
    EXPECT_FALSE(foliedarstellbar(2, 2, false));
    planteilfolien[2] = 2;
    EXPECT_TRUE(foliedarstellbar(2, 2, false));
}

TEST_F(Ebenen, GrauNurAufDemDruckerMitDruckschalter)
{
    planteilanlegen(QStringLiteral("Zwei"));
    graueplanteile = 1;
    grauplanteildruck = 0;
    EXPECT_TRUE(planteilgrau(2, false));
    EXPECT_FALSE(planteilgrau(1, false));
    EXPECT_FALSE(planteilgrau(2, true));
    grauplanteildruck = 1;
    EXPECT_TRUE(planteilgrau(2, true));
    graueplanteile = 0;
    grauefolien = 1;
    graufoliedruck = 0;
    EXPECT_TRUE(foliegrau(1, 2, false));
    EXPECT_FALSE(foliegrau(1, 1, false));
    EXPECT_FALSE(foliegrau(1, 2, true));
    grauefolien = 0;
}

struct Einheitfall {
    std::uint8_t wert;
    int einheit, dezimalen;
    bool anzeigen;
    const char *name;
};

class Einheitenbyte : public ::testing::TestWithParam<Einheitfall> {};

TEST_P(Einheitenbyte, LesenUndSchreiben)
{
    const Einheitfall &f = GetParam();
    const Ebeneneinheit e = ebeneneinheitlesen(f.wert);
    EXPECT_EQ(e.einheit, f.einheit);
    EXPECT_EQ(e.dezimalen, f.dezimalen);
    EXPECT_EQ(e.anzeigen, f.anzeigen);
    EXPECT_EQ(ebeneneinheitname(e.einheit), QString::fromLatin1(f.name));
    EXPECT_EQ(ebeneneinheitschreiben(e), f.wert);
}

INSTANTIATE_TEST_SUITE_P(Werte, Einheitenbyte,
                         ::testing::Values(Einheitfall{0x00, 0, 0, false, ""},
                                           Einheitfall{0x01, 1, 0, false, "mm"},
                                           Einheitfall{0x13, 3, 1, false, "m"},
                                           Einheitfall{0x22, 2, 2, false, "cm"},
                                           Einheitfall{0xC6, 6, 3, true, "Yard"},
                                           Einheitfall{0x87, 7, 0, true, "Feet"},
                                           Einheitfall{0x48, 8, 3, false, "Miles"}));

TEST(Einheitentabellen, FussUndYardSindVertauscht)
{
    EXPECT_EQ(ebeneneinheitzuzeichnungseinheit(6), 7);
    EXPECT_EQ(ebeneneinheitzuzeichnungseinheit(7), 6);
    EXPECT_EQ(ebeneneinheitzuzeichnungseinheit(5), 5);
    EXPECT_EQ(zeichnungseinheitzuebeneneinheit(6), 7);
    EXPECT_EQ(ebeneneinheitzuzeichnungseinheit(9), 0);
}

TEST_F(Ebenen, EintragZeigtEigenenMassstabNurWennErAbweicht)
{
    const int eigen = planteilanlegen(QStringLiteral("Grundriss"), 100);
    const int detail = planteilanlegen(QStringLiteral("Detail"), 50);
    const int halb = planteilanlegen(QStringLiteral("Halb"), 12.5);
    EXPECT_EQ(planteileintragtext(1), QStringLiteral("Ebene 1"));
    EXPECT_EQ(planteileintragtext(eigen), QStringLiteral("Grundriss"));
    EXPECT_EQ(planteileintragtext(detail), QStringLiteral("Detail   [M 1:50]"));
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    EXPECT_EQ(planteileintragtext(halb), QStringLiteral("Halb   [M 1:12,5]"));
}

TEST_F(Ebenen, EintragsfarbenUndSchrift)
{
    folieanlegen(1, QStringLiteral("zwei"));
    EXPECT_EQ(planteileintragfarbe(1), QColor(0, 0, 0));
    folienschutz[1][2] = 1;
    EXPECT_EQ(folieneintragfarbe(2), QColor(255, 0, 0));
    EXPECT_EQ(folieneintragfarbe(1), QColor(0, 0, 0));
    planteilgeschuetzt[1] = 1;
    EXPECT_EQ(planteileintragfarbe(1), QColor(255, 0, 0));
    EXPECT_EQ(folieneintragfarbe(1), QColor(255, 128, 0));
    EXPECT_EQ(folieneintragfarbe(2), QColor(255, 0, 0));
    EXPECT_EQ(eintragschriftname(QString(30, QLatin1Char('a'))), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(eintragschriftname(QString(31, QLatin1Char('a'))), QStringLiteral("Arial Narrow"));
}

TEST_F(Ebenen, AuswahllistenUndProjektdaten)
{
    const int l = planteilanlegen(QStringLiteral("Obergeschoss"), 50);
    folieanlegen(l, QStringLiteral("Möbel"));
    aktivesplanteil = static_cast<std::uint8_t>(l);
    aktivefolie = 2;
    ebenenanzeige.oeffnendateiname = [] { return QStringLiteral("/plaene/haus.zdz"); };
    int gemeldet = 0;
    ebenenanzeige.planteilauswahlgeaendert = [&] { ++gemeldet; };
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    EXPECT_EQ(planteilauswahl.eintraege, (QStringList{QStringLiteral("Ebene 1"), QStringLiteral("Obergeschoss")}));
    EXPECT_EQ(planteilauswahl.index, 1);
    EXPECT_EQ(massstabpaneltext, QStringLiteral("M 1:50"));
    EXPECT_EQ(folienauswahl.eintraege, (QStringList{QStringLiteral("Obergeschoss/1"), QStringLiteral("Möbel")}));
    EXPECT_EQ(folienauswahl.index, 1);
    EXPECT_EQ(gemeldet, 1);
    EXPECT_EQ(projektdatenwert(kZeileDateiName), QStringLiteral("haus.zdz"));
    EXPECT_EQ(projektdatenwert(kZeileMaszStab), QStringLiteral("M 1:50"));
    EXPECT_EQ(projektdatenwert(kZeileGeschossName), QStringLiteral("Obergeschoss"));
    EXPECT_EQ(projektdatenwert(kZeileLayerNr), QStringLiteral("2"));
    EXPECT_EQ(projektdatenwert(kZeileSubLayerNr), QStringLiteral("2"));
}

TEST_F(Ebenen, UnterebenensteuerungErstMitZweiterUnterebene)
{
    folienauswahlaktualisieren();
    EXPECT_FALSE(unterebenensteuerungsichtbar);
    folieanlegen(1, QStringLiteral("zwei"));
    folienauswahlaktualisieren();
    EXPECT_TRUE(unterebenensteuerungsichtbar);
}

TEST_F(Ebenen, SchutzSperrtDieBefehle)
{
    Ebenenbefehle b = ebenenbefehlezustand();
    EXPECT_TRUE(b.planteilbefehle);
    EXPECT_TRUE(b.folienbefehle);
    folienschutz[1][1] = 1;
    b = ebenenbefehlezustand();
    EXPECT_TRUE(b.planteilbefehle);
    EXPECT_FALSE(b.folienbefehle);
    folienschutz[1][1] = 0;
    planteilgeschuetzt[1] = 1;
    b = ebenenbefehlezustand();
    EXPECT_FALSE(b.planteilbefehle);
    EXPECT_FALSE(b.folienbefehle);
}

TEST_F(Ebenen, LoeschenNurMitZweiterEbeneOderUnterebene)
{
    EXPECT_FALSE(planteilloeschbar());
    EXPECT_FALSE(folieloeschbar());
    folieanlegen(1, QStringLiteral("zwei"));
    EXPECT_FALSE(planteilloeschbar());
    EXPECT_TRUE(folieloeschbar());
    planteilanlegen(QStringLiteral("Zwei"));
    EXPECT_TRUE(planteilloeschbar());
    planteilgeschuetzt[1] = 1;
    EXPECT_FALSE(planteilloeschbar());
    folienschutz[1][1] = 1;
    EXPECT_FALSE(folieloeschbar());
}

} // namespace
