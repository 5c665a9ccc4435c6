#include "modultest.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "modules/DQUnit.h"
#include "modules/Tavrikdaten.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

namespace {

using DQ = modultest::Hauptfenster;

QString zelle(QTableWidget *t, int r, int c)
{
    const QTableWidgetItem *i = t->item(r, c);
    return i ? i->text() : QString();
}

TEST_F(DQ, VerketteteBlecheUeberDenStarterUndZurueckZumHauptfenster)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    const QString ziel = ordner.filePath(QStringLiteral("quer.c13"));
    stiftbreiten[101] = 0;
    int zeilen = 0;
    double zoominnen = 0;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TDQDialog &>(form);
        EXPECT_EQ(dqmodulaktiv, 1);
        EXPECT_FALSE(d.SpeedButton7->isVisible());
        EXPECT_FALSE(d.Button1->isEnabled());
        zoominnen = zoomfaktor;
        d.Edit1->setText(QStringLiteral("3"));
        d.SpeedButton17->click();
        // A, B, C, D chained; every point on a whole drawing millimetre.
        const double z = zoomfaktor;
        auto px = [z](double mm) { return int(std::lround(mm / z)); };
        klick(d, {px(10), px(10)});
        klick(d, {px(110), px(10)});
        klick(d, {px(110), px(60)});
        klick(d, {px(10), px(60)});
        klick(d, {px(10), px(60)}, Qt::RightButton);
        zeilen = d.zeilenanzahl;
        EXPECT_TRUE(d.SpeedButton7->isVisible());
        EXPECT_TRUE(d.Button1->isEnabled());
        EXPECT_EQ(aktivesplanteil, ebene(QStringLiteral("DQ-System")));
        // "Schritt zurück" takes the last plate back.
        d.SpeedButton25->click();
        EXPECT_EQ(d.zeilenanzahl, 2);
        EXPECT_EQ(d.wtabelle->rowCount(), 2);
        d.Button1->click();
        d.Button3->click();
    });
    dialoge.form([](QDialog &form) {
        auto &t = static_cast<TTavrikdaten &>(form);
        t.Edit2->setText(QStringLiteral("P1"));
        t.Edit3->setText(QStringLiteral("Träger"));
        t.Button1->click();
    });
    dialoge.datei(ziel);
    starter("SpeedButton110")->click();
    QApplication::processEvents();

    EXPECT_EQ(zeilen, 3);
    EXPECT_NE(zoominnen, 0.5);
    EXPECT_EQ(dqmodulaktiv, 0);
    EXPECT_EQ(zoomfaktor, 0.5);
    EXPECT_EQ(bildversatzx, 7);
    EXPECT_EQ(bildversatzy, 9);
    EXPECT_EQ(aktivesplanteil, 1);
    EXPECT_EQ(aktivefolie, 1);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(dqplanteil, 0);
    // Two plates stay; the pen carries the thickness.
    const int dq = ebene(QStringLiteral("DQ-System"));
    int linien = 0;
    for (int i = 1; i <= objektanzahl; ++i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == otLinie &&
            getplanteil(i) == dq) {
            ++linien;
            EXPECT_EQ(stiftbreiten[getstift(i)], 3.0);
        }
    EXPECT_EQ(linien, 2);
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> z = datei.readAll().split('\n');
    ASSERT_GT(z.size(), 20);
    EXPECT_EQ(z[1], QByteArray("\"Tr\xE4ger\"\r"));
    EXPECT_EQ(z[3], QByteArray("3,2\r"));
    // The node lines, moved to the origin: A (0, 0), B (100, 0), C (100, 50), to the pixel.
    EXPECT_EQ(z[5], QByteArray("0\r"));
    EXPECT_NEAR(z[8].trimmed().toDouble(), 100, zoominnen);
    EXPECT_NEAR(z[12].trimmed().toDouble(), 50, zoominnen);
    EXPECT_FALSE(z[8].contains(','));
}

TEST_F(DQ, SystemWirdBeimZeigenGelesenUndSystemLoeschenEntferntDieEbene)
{
    stiftbreiten[101] = 0;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TDQDialog &>(form);
        d.Edit1->setText(QStringLiteral("10"));
        d.SpeedButton6->click();
        const double z = zoomfaktor;
        klick(d, {int(10 / z), int(10 / z)});
        klick(d, {int(60 / z), int(10 / z)});
        // The second point on the first one starts no plate.
        klick(d, {int(60 / z), int(30 / z)});
        bewegen(d, {int(70 / z), int(30 / z)});
        klick(d, {int(60 / z), int(30 / z)});
        EXPECT_EQ(d.zeilenanzahl, 1);
        d.close();
    });
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TDQDialog &>(form);
        EXPECT_EQ(d.zeilenanzahl, 1);
        EXPECT_EQ(zelle(d.wtabelle, 0, 5), QStringLiteral("10"));
        EXPECT_TRUE(d.SpeedButton7->isVisible());
        EXPECT_FALSE(d.SpeedButton25->isVisible());
        d.SpeedButton7->click();
        EXPECT_EQ(ebene(QStringLiteral("DQ-System")), 0);
        EXPECT_FALSE(d.Button1->isEnabled());
        EXPECT_EQ(zelle(d.wtabelle, 0, 1), QString());
        d.close();
    });
    starter("SpeedButton110")->click();
    starter("SpeedButton110")->click();
    EXPECT_EQ(aktivesplanteil, 1);
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Ebene 1"));
}

TEST_F(DQ, OhneFreienWandstiftWirdKeinBlechAngelegt)
{
    for (int p = 101; p <= 199; ++p)
        stiftbreiten[p] = 500 + p;
    const double stift0 = stiftbreiten[0];
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TDQDialog &>(form);
        d.SpeedButton6->click();
        const double z = zoomfaktor;
        klick(d, {int(10 / z), int(10 / z)});
        klick(d, {int(60 / z), int(10 / z)});
        EXPECT_EQ(d.zeilenanzahl, 0);
        d.close();
    });
    dialoge.knopf(zd::Knopf::Ok); // the refusal, shown inside the form
    starter("SpeedButton110")->click();
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(stiftbreiten[0], stift0);
    for (int p = 101; p <= 199; ++p)
        stiftbreiten[p] = 0;
}

} // namespace
