#include "modultest.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "modules/Tavrikdaten.h"
#include "modules/bqunit.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

const Projektangaben kProjekt{QStringLiteral("Haus"), QStringLiteral("P1"), QStringLiteral("d"), QStringLiteral("Stütze"), 4};

TEST(S24, OhneBewehrungEinPunktAusDreiNullen)
{
    const double werte[6] = {0, 1, 1, 1, 1, 2.5};
    const QStringList z = s24zeilen({{"20", "30"}, {"60", "30"}, {"20", "30"}}, {}, werte, true, "5", "10", kProjekt);
    ASSERT_EQ(z.size(), 12 + 6 + 3 + 5 + 115 + 1);
    EXPECT_EQ(z[3], QStringLiteral("\"Haus\",\"P1\",\"d\""));
    EXPECT_EQ(z[9], QStringLiteral("100,20"));
    EXPECT_EQ(z[11], QStringLiteral("3,1"));
    // Smallest y 20 and z 30 cm less offsets 5 and 10 cm: 0.15 and 0.2 m... shifted to the offsets.
    EXPECT_EQ(z.mid(12, 2), QStringList({"0.05", "0.1"}));
    EXPECT_EQ(z.mid(18, 3), QStringList({"0", "0", "0"}));
    EXPECT_EQ(z[25], QStringLiteral("2.5"));
    EXPECT_EQ(z.last(), QStringLiteral("4"));
}

TEST(S24, EineUnlesbareBewehrungszeileBleibtDreiZeilenLang)
{
    const double werte[6] = {0, 1, 1, 1, 1, 1};
    const QStringList z = s24zeilen({{"0", "0"}}, {{"x", "1", "2"}, {"10", "20", "3"}}, werte, false, "0", "0", kProjekt);
    EXPECT_EQ(z[11], QStringLiteral("1,2"));
    EXPECT_EQ(z.mid(14, 6), QStringList({"0", "0", "0", "0.1", "0.2", "3"}));
}

using BQ = modultest::Hauptfenster;

TEST_F(BQ, QuerschnittVorAllenObjektenBewehrungNurImQuerschnitt)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    const std::int32_t linie = linieerzeugen(0, 0, 1, 1, 5, 5, 0);
    seterzeugungsschritt(linie, 1);
    setloeschschritt(linie, 0);
    QStringList punkte;
    int bewehrung = -1;
    const QString ziel = ordner.filePath(QStringLiteral("q"));
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TBQDialog &>(form);
        EXPECT_FALSE(d.SpeedButton6->isVisible());
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {120, 20});
        klick(d, {120, 80});
        klick(d, {120, 80}, Qt::RightButton); // the cursor on the last point
        for (int r = 0; r < d.zeilenanzahl; ++r)
            punkte << d.Ptabelle->item(r, 1)->text();
        EXPECT_TRUE(d.SpeedButton6->isVisible());
        EXPECT_FALSE(d.SpeedButton17->isEnabled());
        d.gruppen[2]->setChecked(true);
        d.SpeedButton6->click();
        klick(d, {100, 30}); // inside
        klick(d, {20, 80});  // outside the triangle
        bewehrung = d.bqbewehrungsanzahl;
        d.Button1->click();
        d.close();
    });
    dialoge.form([](QDialog &form) {
        auto &t = static_cast<TTavrikdaten &>(form);
        t.Edit1->setText(QStringLiteral("/kein/ordner/da"));
        t.Edit2->setText(QStringLiteral("P1"));
        t.Edit3->setText(QStringLiteral("Stütze"));
        t.close();
    });
    dialoge.datei(ziel);
    starter("SpeedButton113")->click();
    ASSERT_EQ(punkte.size(), 4);
    EXPECT_EQ(punkte[0], punkte[3]);
    EXPECT_EQ(bewehrung, 1);
    // The polygon stands at position 1, the line moved up.
    EXPECT_EQ(objekttypen[1], otPolygon);
    EXPECT_EQ(objekttypen[2], otLinie);
    EXPECT_EQ(getanzeigefarbe(3), kBewehrungsfarben[3]);
    // The proposed name: the program folder (the project folder does not exist), position, remark.
    const auto &fragen = dialoge.fragen();
    ASSERT_FALSE(fragen.empty());
    EXPECT_TRUE(fragen.back().datei.dateiname.endsWith(QStringLiteral("/P1-Stütze.s24")));
    QFile f(ziel + QStringLiteral(".s24"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> z = f.readAll().split('\n');
    EXPECT_EQ(z[11], QByteArray("4,1\r"));
}

TEST_F(BQ, GruppenwerteUndRechtsklickOhnePolygon)
{
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TBQDialog &>(form);
        klick(d, {20, 20}, Qt::RightButton);
        EXPECT_EQ(objektanzahl, 0);
        d.gruppenwerte[1]->setText(QStringLiteral("2,5"));
        d.gruppenwertExit(2);
        d.gruppenwerte[2]->setText(QStringLiteral("x"));
        d.gruppenwertExit(3);
        EXPECT_EQ(d.gruppenwerte[2]->text(), QStringLiteral("1"));
        d.close();
    });
    bqeingabewerte[3] = 7;
    starter("SpeedButton113")->click();
    EXPECT_EQ(bqeingabewerte[2], 2.5);
    EXPECT_EQ(bqeingabewerte[3], 1.0);
}

} // namespace
