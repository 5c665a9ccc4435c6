// The drawing options in the real main window: from the File menu, in sheet mode from the
// sheet commands, with the sheet formats, scales and units.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/projektoptionen.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "files/einstellungsgruppen.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

double zahl(const QLineEdit *e)
{
    QString t = e->text();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

struct Projektoptionen : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 800}, false);
        auswahlvorhanden = 0;
        undoschritt();
        einheit = 1;
        einheitenfaktor = 1;
        einheitenname = QStringLiteral("mm");
        massstab = 100;
        blattrand = 1;
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    void optionen(std::function<void(TProjektoptionen &)> handeln)
    {
        dialoge.form([handeln](QDialog &d) {
            auto *p = qobject_cast<TProjektoptionen *>(&d);
            ASSERT_NE(p, nullptr);
            handeln(*p);
        });
        QAction *a = f->aktion(QStringLiteral("Projektoptionen1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(dialoge.offen(), 0);
    }
};

TEST_F(Projektoptionen, UnitsShowTheSheetInTheirFactorAndCancelRestoresThem)
{
    einheit = 3;
    einheitenfaktor = 0.001;
    einheitenname = QStringLiteral("m");
    blattbreite = 420;
    blatthoehe = 297;
    optionen([](TProjektoptionen &p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Zeichnungsoptionen"));
        EXPECT_FALSE(p.GroupBox3->isVisible());
        EXPECT_TRUE(p.format[5]->isChecked()) << "A3 Querformat";
        EXPECT_DOUBLE_EQ(zahl(p.edit2), 0.42);
        EXPECT_DOUBLE_EQ(zahl(p.edit3), 0.297);
        EXPECT_FLOAT_EQ(p.edit2->MinValue(), 0);
        EXPECT_FLOAT_EQ(p.edit2->MaxValue(), 3);
        EXPECT_EQ(p.Label4->text(), QStringLiteral("m"));
        p.einheiten->button(6)->click(); // Feet
        EXPECT_EQ(einheit, 6);
        EXPECT_EQ(einheitenname, QStringLiteral("ft"));
        p.einheiten->button(0)->click();
        EXPECT_DOUBLE_EQ(zahl(p.edit2), 420);
        p.Button2->click();
    });
    EXPECT_EQ(einheit, 3);
    EXPECT_DOUBLE_EQ(einheitenfaktor, 0.001);
    EXPECT_EQ(einheitenname, QStringLiteral("m"));
}

TEST_F(Projektoptionen, AScaleChangeRescalesOnlyTheLayersThatFollowTheDrawing)
{
    planteilmassstaebe[1] = 0;
    const int zwei = freierplanteil();
    planteilnamen[zwei] = QStringLiteral("Detail");
    foliennamen[zwei][1] = QStringLiteral("Detail/1");
    planteilmassstaebe[zwei] = 20;
    planteilauswahlaktualisieren();
    const double x0 = nullpunktx, y0 = nullpunkty;
    const std::int32_t a = linieerzeugen(inzeichnung, 0, 0, x0 + 10, y0 - 10, x0 + 20, y0 - 10, 0);
    seterzeugungsschritt(a, aktuellerundoschritt);
    aktivesplanteil = std::uint8_t(zwei);
    const std::int32_t b = linieerzeugen(inzeichnung, 0, 0, x0 + 10, y0 - 10, x0 + 20, y0 - 10, 0);
    seterzeugungsschritt(b, aktuellerundoschritt);
    aktivesplanteil = 1;
    abrundungsradius = 3;
    fasenlaenge = 2;
    optionen([](TProjektoptionen &p) {
        EXPECT_TRUE(p.massstabknopf[6]->isChecked()) << "1:100";
        EXPECT_FALSE(p.edit1->isEnabled());
        p.massstabknopf[4]->click(); // 1:50
        p.Button1->click();
    });
    EXPECT_DOUBLE_EQ(massstab, 50);
    double x1, y1, x2, y2;
    getlinie(a, x1, y1, x2, y2);
    EXPECT_NEAR(x1 - nullpunktx, 20, 1e-6);
    EXPECT_NEAR(y1 - nullpunkty, -20, 1e-6);
    EXPECT_NEAR(x2 - nullpunktx, 40, 1e-6);
    getlinie(b, x1, y1, x2, y2);
    EXPECT_NEAR(x1 - nullpunktx, 10, 1e-6) << "a layer of its own scale stays";
    EXPECT_DOUBLE_EQ(abrundungsradius, 6);
    EXPECT_DOUBLE_EQ(fasenlaenge, 4);
    EXPECT_EQ(auswahlvorhanden, 0);
    TProjektopt gespeichert;
    ASSERT_TRUE(projektoptionenladen(gespeichert));
    EXPECT_DOUBLE_EQ(gespeichert.massstab, 50) << "OK stores the options as defaults";

    // OK without a scale change rescales nothing but centres the sheet.
    blattlinks = 0;
    optionen([](TProjektoptionen &p) { p.Button1->click(); });
    getlinie(a, x1, y1, x2, y2);
    EXPECT_NEAR(x1 - nullpunktx, 20, 1e-6);
    EXPECT_EQ(blattlinks, blattzentriertlinks(blattbreite));
}

TEST_F(Projektoptionen, FormatsScalesAndKeptProportions)
{
    struct Fall {
        int breite, hoehe;
        std::uint8_t rand;
        int format;
        bool felder;
    };
    const Fall faelle[] = {
        {148, 210, 1, 0, false},  // A5 only while the border is shown
        {148, 210, 0, 13, true},
        {1189, 841, 1, 11, false},
        {500, 300, 1, 13, true},
    };
    for (const Fall &c : faelle) {
        blattbreite = c.breite;
        blatthoehe = c.hoehe;
        blattrand = c.rand;
        optionen([&c](TProjektoptionen &p) {
            EXPECT_TRUE(p.format[c.format]->isChecked()) << c.breite << "x" << c.hoehe << " " << int(c.rand);
            EXPECT_EQ(p.edit2->isEnabled(), c.felder);
            p.Button2->click();
        });
    }

    massstab = 37.5;
    blattbreite = 210;
    blatthoehe = 297;
    optionen([](TProjektoptionen &p) {
        EXPECT_TRUE(p.massstabknopf[11]->isChecked());
        EXPECT_TRUE(p.edit1->isEnabled());
        p.format[13]->click();
        p.SpeedButton31->click();
        p.edit2->setFocus();
        p.FeldEnter(true);
        p.edit2->selectAll();
        QTest::keyClicks(p.edit2, QStringLiteral("420"));
        EXPECT_DOUBLE_EQ(zahl(p.edit3), 594);
        p.FeldExit(true);
        EXPECT_EQ(blattbreite, 420);
        EXPECT_EQ(blatthoehe, 594);
        // The scale field takes an expression, limited to its range.
        p.edit1->setText(QStringLiteral("2*25"));
        p.Edit1Exit();
        EXPECT_DOUBLE_EQ(massstab, 50);
        p.edit1->setText(QStringLiteral("-3"));
        p.Edit1Exit();
        EXPECT_DOUBLE_EQ(massstab, 0.0001);
        p.edit1->setText(QStringLiteral("75"));
        p.Edit1Exit();
        p.Button1->click();
    });
    EXPECT_EQ(blattbreite, 420);
    EXPECT_DOUBLE_EQ(massstab, 75);
}

TEST_F(Projektoptionen, TheSheetCommandsUseItInSheetMode)
{
    blattbreite = 297;
    blatthoehe = 210;
    dialoge.form([](QDialog &d) {
        auto *p = qobject_cast<TProjektoptionen *>(&d);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Blattoptionen"));
        EXPECT_FALSE(p->GroupBox2->isVisible());
        EXPECT_TRUE(p->GroupBox3->isVisible());
        EXPECT_EQ(p->Edit4->text(), QStringLiteral("Blatt 2"));
        p->format[7]->click(); // A2 Querformat
        p->Edit4->setText(QStringLiteral("Schnitte"));
        p->Button1->click();
    });
    NeuesBlatt1Click();
    EXPECT_EQ(blattanzahl, 2);
    EXPECT_EQ(blattnamen[1], QStringLiteral("Schnitte"));
    EXPECT_EQ(blattbreite, 594);
    EXPECT_EQ(blattoptionenmodus, 0);
}

} // namespace
