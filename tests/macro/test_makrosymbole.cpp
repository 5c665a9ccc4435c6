#include "makrotest.h"

#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "macro/makrosymbolworte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using zdtest::Makrotest;

struct Symbole : Makrotest {
    QTemporaryDir ordner;
    void SetUp() override
    {
        Makrotest::SetUp();
        makroquellpfad = ordner.path() + QLatin1Char('/');
    }
    void datei(const QString &name)
    {
        QDir().mkpath(QFileInfo(ordner.filePath(name)).absolutePath());
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(Symbole, TheFileSearchGoesDepthFirstAndIgnoresCase)
{
    datei(QStringLiteral("b/Tuer.zds"));
    datei(QStringLiteral("a/c/tuer.ZDS"));
    datei(QStringLiteral("a/tuer.zds"));
    datei(QStringLiteral(".versteckt/tuer.zds"));
    const QStringList l = GetAllFiles(makroquellpfad, QStringLiteral("TUER.ZDS"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].endsWith(QLatin1String("a/tuer.zds")));
    EXPECT_TRUE(l[1].endsWith(QLatin1String("a/c/tuer.ZDS")));
    EXPECT_TRUE(l[2].endsWith(QLatin1String("b/Tuer.zds")));
}

TEST_F(Symbole, LoadsymFitsTurnsAndPlacesTheSymbol)
{
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("Tuer 0 LOADSYM"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Das Symbol Tuer.ZDS konnte nicht gefunden werden."));

    datei(QStringLiteral("Symbole/Tuer.zds"));
    QString geladen;
    makrosymboldienste().symbolladen = [&](const QString &d, double &importmassstab) {
        geladen = d;
        importmassstab = massstab;
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, 0, 0, 4, 2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
        return true;
    };
    // kind 3: angle, then a uniform fit into w × h.
    laufen(QStringLiteral("10 20 MOVETO 2 1 90 tuer 3 LOADSYM"));
    EXPECT_TRUE(geladen.endsWith(QLatin1String("Tuer.zds")));
    ASSERT_EQ(objektanzahl, 1);
    double x1, y1, x2, y2;
    getlinie(1, x1, y1, x2, y2);
    // 4 × 2 fitted into 2 × 1 is halved, then turned by 90 degrees and moved to (10, -20).
    EXPECT_NEAR(x1, 10, 1e-9);
    EXPECT_NEAR(y1, -20, 1e-9);
    EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), std::hypot(2.0, 1.0), 1e-9);
    EXPECT_NEAR(x2 - x1, 1, 1e-9); // (2, 1) turned counter-clockwise on the screen
    EXPECT_NEAR(y2 - y1, -2, 1e-9);
    EXPECT_EQ(getmarkiert(1), 0);
}

TEST_F(Symbole, MaskAndPartsListWordsWithoutTheirForms)
{
    QStringList gespeichert;
    makrosymboldienste().maskespeichern = [&](const QString &name, const QStringList &b) {
        gespeichert = QStringList{name} + b;
        return true;
    };
    laufen(QStringLiteral("l12 l11 l10 l9 l8 l7 l6 l5 l4 l3 l2 l1 Tuer 12 CREATEMASK 7"));
    ASSERT_EQ(gespeichert.size(), 11);
    EXPECT_EQ(gespeichert[0], QStringLiteral("Tuer"));
    EXPECT_EQ(gespeichert[1], QStringLiteral("l1"));
    EXPECT_EQ(gespeichert[10], QStringLiteral("l10"));
    EXPECT_EQ(stapel(), QStringList{"7"}); // all 12 labels are gone

    laufen(QStringLiteral("unbekannt SETMASK (alle symbole) SETMASK"));
    EXPECT_EQ(stapel(), (QStringList{"0", "1"}));
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("symbolname 1 GETLISTINFO"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Es wurde noch keine Stückliste erzeugt."));
    laufen(QStringLiteral("Tuer Breite GETSYMINFO"));
    EXPECT_EQ(stapel(), QStringList{"-"});
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("Tuer Maske SETSYMMASK"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Datenmaske Maske nicht vorhanden"));
}

} // namespace
