// The nine macro buttons of the engineering panel run the macros shipped beside the program:
// each asks its values, waits for its clicks and draws its symbol.
#include <gtest/gtest.h>

#include "common/einstellungsordner.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "architecture/architekturpanel.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "macro/makrozustand.h"
#include "platform/testdialoge.h"
#include "render/zeichenflaeche.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Panelmakros : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    std::unique_ptr<TFenster> f;

    void SetUp() override
    {
        systemtexteladen();
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        zdtest::einstellungenimordner(ordner);
        f = std::make_unique<TFenster>(QStringList{"/opt/zendrix"});
        f->resize(1200, 900);
        f->show();
        dauerformenerzeugen(f.get());
        QApplication::processEvents();
        anwendungaktiv = 1;
        beschaeftigt = 0;
        mausbewegungsperre = 0;
        kerninitialisieren();
        undoruecksetzen();
        aktivesplanteil = 1;
        aktivefolie = 1;
        fangaktiv = 0;
        winkelraster = 0;
        zoomfaktor = 1;
        bildversatzx = bildversatzy = 0;
        drehwinkel = 0;
        nullpunktx = nullpunkty = 0;
        einheitenfaktor = 1;
        massstab = 1;
        planteilmassstaebe[1] = 0;
        werkzeug = wzPfeil;
        makrodateiname.clear();
        makrolaeuft = 0;
        makrobeendet = 1;
        werkzeugpfad.clear(); // no partner installation: the shipped macros serve
    }
    void TearDown() override
    {
        f.reset();
        werkzeug = wzKein;
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    void klick(QPoint p)
    {
        QWidget *flaeche = f->zeichenflaeche();
        QTest::mouseMove(flaeche, p);
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, p);
        QApplication::processEvents();
    }
    // Runs button SpeedButton97 + nummer with the typed answers and the clicks; true when the
    // macro ran to its end without a message.
    bool ausfuehren(int nummer, const QStringList &antworten, const std::vector<QPoint> &klicks)
    {
        for (const QString &a : antworten)
            dialoge.text(a);
        // the colour row has buttons of the same names
        auto *panel = f->findChild<QToolBar *>(QStringLiteral("Ing1panel"));
        auto *knopf = panel ? panel->findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(97 + nummer)) : nullptr;
        if (!knopf)
            return false;
        knopf->click();
        for (QPoint p : klicks) {
            if (werkzeug != wzMakropunkt || makrobeendet == 1)
                return false;
            // the click resumes the run from a timer, which goes on to the next query or the end
            const std::uint32_t wartestelle = programmzeiger;
            klick(p);
            if (!QTest::qWaitFor([wartestelle] { return makrobeendet == 1 || programmzeiger != wartestelle; }, 10000))
                return false;
        }
        return QTest::qWaitFor([] { return makrobeendet == 1; }, 10000) && dialoge.meldungen().isEmpty();
    }
    struct Anzahl {
        int linien = 0, boegen = 0, texte = 0, gruppen = 0;
        QStringList inhalte;
    };
    static Anzahl zaehlen()
    {
        Anzahl a;
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            if (!objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
                continue;
            switch (getobjekttyp(p)) {
            case otLinie: ++a.linien; break;
            case otBogen: ++a.boegen; break;
            case otText: {
                ++a.texte;
                a.inhalte << textinhalt(p);
                break;
            }
            case otGruppenanfang: ++a.gruppen; break;
            default: break;
            }
        }
        return a;
    }
    static QString textinhalt(std::int32_t p)
    {
        double x, y;
        std::uint8_t zeilen = 0;
        gettext(p, x, y, zeilen);
        return zeilen >= 1 ? textzeilen[1] : QString();
    }
};

} // namespace

TEST_F(Panelmakros, TheShippedFilesAreFound)
{
    for (const char *datei : kIngmakros)
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("%1%2").arg(programmpfad, QString::fromLatin1(datei)))) << datei;
}

TEST_F(Panelmakros, PositionMarksDrawTheirNumber)
{
    struct Fall {
        int knopf;
        QStringList antworten;
        std::vector<QPoint> klicks;
        int linien, boegen;
        QStringList texte;
    };
    const Fall faelle[] = {
        {0, {"12"}, {{300, 300}}, 0, 1, {"12"}},
        {1, {"7"}, {{300, 300}}, 4, 0, {"7"}},
        {2, {"3"}, {{200, 200}, {320, 260}}, 1, 2, {"3"}},
        {3, {"5", "2"}, {{300, 300}}, 1, 1, {"5", "2"}},
    };
    for (const Fall &c : faelle) {
        kerninitialisieren();
        undoruecksetzen();
        ASSERT_TRUE(ausfuehren(c.knopf, c.antworten, c.klicks)) << c.knopf;
        const Anzahl a = zaehlen();
        EXPECT_EQ(a.linien, c.linien) << c.knopf;
        EXPECT_EQ(a.boegen, c.boegen) << c.knopf;
        EXPECT_EQ(a.inhalte, c.texte) << c.knopf;
        EXPECT_EQ(a.gruppen, 1) << c.knopf;
    }
    // A cancelled number draws nothing and waits for no click.
    kerninitialisieren();
    ASSERT_TRUE(ausfuehren(0, {QString()}, {}));
    EXPECT_EQ(objektanzahl, 0);
}

TEST_F(Panelmakros, TheToolMacrosDrawFromTheirClicks)
{
    // section arrows: two end strokes, two arrows of three strokes, the name twice
    ASSERT_TRUE(ausfuehren(4, {"A"}, {{200, 300}, {500, 300}}));
    Anzahl a = zaehlen();
    EXPECT_EQ(a.linien, 8);
    EXPECT_EQ(a.inhalte, QStringList({"A", "A"}));

    // level mark: triangle, level line and the height
    kerninitialisieren();
    undoruecksetzen();
    ASSERT_TRUE(ausfuehren(5, {"+2,80"}, {{300, 300}}));
    a = zaehlen();
    EXPECT_EQ(a.linien, 4);
    EXPECT_EQ(a.inhalte, QStringList({"+2,80"}));
    // the tip lies on the clicked point
    bool spitze = false;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otLinie) {
            double x1, y1, x2, y2;
            getlinie(p, x1, y1, x2, y2);
            spitze |= (x1 == 300 && y1 == 300) || (x2 == 300 && y2 == 300);
        }
    EXPECT_TRUE(spitze);

    // component label: dot, leader, shoulder and text
    kerninitialisieren();
    undoruecksetzen();
    ASSERT_TRUE(ausfuehren(6, {"Stahlbetondecke d = 20 cm"}, {{200, 300}, {300, 200}}));
    a = zaehlen();
    EXPECT_EQ(a.linien, 2);
    EXPECT_EQ(a.boegen, 1);
    EXPECT_EQ(a.inhalte, QStringList({"Stahlbetondecke d = 20 cm"}));

    // axis grid: 3 + 1 axes in x, 2 + 1 in y, each with its circle and name
    kerninitialisieren();
    undoruecksetzen();
    ASSERT_TRUE(ausfuehren(8, {"3", "50", "2", "40"}, {{200, 400}}));
    a = zaehlen();
    EXPECT_EQ(a.linien, 7);
    EXPECT_EQ(a.boegen, 7);
    EXPECT_EQ(a.inhalte, QStringList({"1", "2", "3", "4", "A", "B", "C"}));
}

TEST_F(Panelmakros, InsulationFillsTheBandBetweenTwoLines)
{
    undoschritt();
    for (double y : {300.0, 320.0}) {
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, 100, y, 300, y, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
    }
    const std::int32_t vorher = objektanzahl;
    ASSERT_TRUE(ausfuehren(7, {}, {{200, 300}, {200, 320}}));
    // 200 long, 20 wide: ten teeth, every corner on one of the two lines
    int zacken = 0;
    for (std::int32_t p = vorher + 1; p <= objektanzahl; ++p) {
        if (getobjekttyp(p) != otLinie)
            continue;
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        EXPECT_NEAR(std::abs(y2 - y1), 20, 1e-6);
        EXPECT_GE(std::min(x1, x2), 100 - 1e-6);
        EXPECT_LE(std::max(x1, x2), 300 + 1e-6);
        ++zacken;
    }
    EXPECT_EQ(zacken, 10);
}
