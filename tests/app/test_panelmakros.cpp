// The nine macro buttons of the engineering panel run the macros shipped beside the program:
// each asks its values, waits for its clicks and draws its symbol.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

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
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {

struct Panelmakros : zdtest::Fensterprobe {
    void SetUp() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        fensteroeffnen({1200, 900}, false);
        if (HasFatalFailure())
            return;
        // the long-lived forms only once the window shows
        dauerformenerzeugen(f.get());
        QApplication::processEvents();
        anwendungaktiv = 1;
        beschaeftigt = 0;
        mausbewegungsperre = 0;
        leerezeichnung(1);
        undoruecksetzen();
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
    // What was drawn, in drawing units (y downwards), sorted: "L x1 y1 x2 y2" for a line, "K x y r"
    // for a circle and "T y text" for a text, whose left edge depends on the font and is
    // checked apart (textlinks).
    static QStringList bild(std::int32_t ab = 1)
    {
        auto z = [](double v) { return QString::number(v, 'g', 6); };
        QStringList b;
        for (std::int32_t p = ab; p <= objektanzahl; ++p) {
            if (!objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
                continue;
            double x1, y1, x2, y2;
            float w1, w2, d;
            std::uint8_t zeilen = 0;
            switch (getobjekttyp(p)) {
            case otLinie:
                getlinie(p, x1, y1, x2, y2);
                b << QStringLiteral("L %1 %2 %3 %4").arg(z(x1), z(y1), z(x2), z(y2));
                break;
            case otBogen:
                getbogen(p, x1, y1, x2, y2, w1, w2, d);
                b << (x2 == y2 && w2 - w1 == 360 ? QStringLiteral("K %1 %2 %3").arg(z(x1), z(y1), z(x2))
                                                 : QStringLiteral("B %1 %2").arg(z(x1), z(y1)));
                break;
            case otText:
                gettext(p, x1, y1, zeilen);
                b << QStringLiteral("T %1 %2").arg(z(y1), textinhalt(p));
                break;
            default: break;
            }
        }
        b.sort();
        return b;
    }
    static double textlinks(const QString &inhalt)
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otText && textinhalt(p) == inhalt) {
                double x, y;
                std::uint8_t zeilen = 0;
                gettext(p, x, y, zeilen);
                return x;
            }
        return -1;
    }
    static QStringList sortiert(QStringList l)
    {
        l.sort();
        return l;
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
        QStringList bild;
    };
    // At scale 1 a millimetre of paper is a drawing unit; the macros draw y upwards, the
    // drawing y downwards, so "2.75 above" the click at y 300 is 297.25.
    const Fall faelle[] = {
        // circle r 5 round the click, the number's top 2.75 above its centre
        {0, {"12"}, {{300, 300}}, 0, 1, {"12"}, {"K 300 300 5", "T 297.25 12"}},
        // a short number keeps the square of 2 × 4.5
        {1, {"7"}, {{300, 300}}, 4, 0, {"7"},
         {"L 295.5 295.5 304.5 295.5", "L 304.5 295.5 304.5 304.5", "L 304.5 304.5 295.5 304.5",
          "L 295.5 304.5 295.5 295.5", "T 297.25 7"}},
        // dot of r 0.6 on the part; the leader stops on the circle: (120, 60) × (1 − 5 / 134.164)
        {2, {"3"}, {{200, 200}, {320, 260}}, 1, 2, {"3"},
         {"K 200 200 0.6", "L 200 200 315.528 257.764", "K 320 260 5", "T 257.25 3"}},
        // circle r 6 halved by a line, the number above it (top 5.25 up), the count below (0.25 up)
        {3, {"5", "2"}, {{300, 300}}, 1, 1, {"5", "2"}, {"K 300 300 6", "L 294 300 306 300", "T 294.75 5", "T 299.75 2"}},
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
        EXPECT_EQ(bild(), sortiert(c.bild)) << c.knopf;
        // the number stands centred on the mark's axis: left of it by less than the radius
        const QPoint mitte = c.klicks.back();
        EXPECT_LT(textlinks(c.texte[0]), mitte.x()) << c.knopf;
        EXPECT_GT(textlinks(c.texte[0]), mitte.x() - 4.5) << c.knopf;
    }
    // A mark keeps its size on paper at any scale and in any unit: at 1:50 in metres the
    // macro works in metres, the drawing still holds millimetres of paper.
    kerninitialisieren();
    undoruecksetzen();
    massstab = 50;
    einheitenfaktor = 0.001;
    ASSERT_TRUE(ausfuehren(0, {"12"}, {{300, 300}}));
    EXPECT_EQ(bild(), QStringList({"K 300 300 5", "T 297.25 12"}));
    massstab = 1;
    einheitenfaktor = 1;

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
    // strokes of 10 along the line; arrows of 10 towards the left of the line (up), heads of
    // 2.5 × 1.25; the name's top 3 + 5 beyond the tip
    EXPECT_EQ(bild(), sortiert({"L 200 300 210 300", "L 500 300 490 300", "L 200 300 200 290", "L 200 290 201.25 292.5",
                                "L 200 290 198.75 292.5", "L 500 300 500 290", "L 500 290 501.25 292.5",
                                "L 500 290 498.75 292.5", "T 282 A", "T 282 A"}));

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
    // triangle 4 wide and 3 high on the tip, the level line from its left corner on beyond the
    // text, which starts 3 right of the tip with its top 5.25 above the line
    QStringList kote = bild();
    ASSERT_EQ(kote.size(), 5);
    for (const char *e : {"L 298 297 302 297", "L 300 300 298 297", "L 302 297 300 300", "T 291.75 +2,80"})
        EXPECT_EQ(kote.removeAll(QString::fromLatin1(e)), 1) << e;
    ASSERT_EQ(kote.size(), 1);
    const QStringList linie = kote[0].split(QLatin1Char(' '));
    EXPECT_EQ(linie.mid(0, 3), QStringList({"L", "298", "297"}));
    EXPECT_EQ(linie.value(4), QStringLiteral("297"));
    EXPECT_GT(linie.value(3).toDouble(), 307); // past the text's start at 303
    EXPECT_EQ(textlinks(QStringLiteral("+2,80")), 303);

    // component label: dot, leader, shoulder and text
    kerninitialisieren();
    undoruecksetzen();
    ASSERT_TRUE(ausfuehren(6, {"Stahlbetondecke d = 20 cm"}, {{200, 300}, {300, 200}}));
    a = zaehlen();
    EXPECT_EQ(a.linien, 2);
    EXPECT_EQ(a.boegen, 1);
    EXPECT_EQ(a.inhalte, QStringList({"Stahlbetondecke d = 20 cm"}));
    // dot on the part, leader to the bend, shoulder to the right beyond the text
    const QStringList bezeichnung = bild();
    ASSERT_EQ(bezeichnung.size(), 4);
    EXPECT_EQ(bezeichnung[0], QStringLiteral("K 200 300 0.6"));
    EXPECT_EQ(bezeichnung[1], QStringLiteral("L 200 300 300 200"));
    const QStringList schulter = bezeichnung[2].split(QLatin1Char(' '));
    EXPECT_EQ(schulter.mid(0, 3), QStringList({"L", "300", "200"}));
    EXPECT_EQ(schulter.value(4), QStringLiteral("200"));
    EXPECT_GT(schulter.value(3).toDouble(), 340); // past the long text's start at 301
    EXPECT_EQ(bezeichnung[3], QStringLiteral("T 194.75 Stahlbetondecke d = 20 cm"));
    EXPECT_EQ(textlinks(QStringLiteral("Stahlbetondecke d = 20 cm")), 301);

    // axis grid: 3 + 1 axes in x, 2 + 1 in y, each with its circle and name
    kerninitialisieren();
    undoruecksetzen();
    ASSERT_TRUE(ausfuehren(8, {"3", "50", "2", "40"}, {{200, 400}}));
    a = zaehlen();
    EXPECT_EQ(a.linien, 7);
    EXPECT_EQ(a.boegen, 7);
    EXPECT_EQ(a.inhalte, QStringList({"1", "2", "3", "4", "A", "B", "C"}));
    // the click is the crossing of axes 1 and A; axes run 5 beyond the grid of 150 × 80 and
    // end in circles of r 4, the numbers at the top, the letters at the left
    QStringList raster;
    for (int x : {200, 250, 300, 350})
        raster << QStringLiteral("L %1 405 %1 315").arg(x) << QStringLiteral("K %1 311 4").arg(x);
    for (int y : {400, 360, 320})
        raster << QStringLiteral("L 195 %1 355 %1").arg(y) << QStringLiteral("K 191 %1 4").arg(y);
    raster << "T 308.25 1" << "T 308.25 2" << "T 308.25 3" << "T 308.25 4" << "T 397.25 A" << "T 357.25 B"
           << "T 317.25 C";
    EXPECT_EQ(bild(), sortiert(raster));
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
    // from the first line's start, every 20 over to the other line and back, ending at its end
    QStringList band;
    for (int i = 1; i <= 10; ++i)
        band << QStringLiteral("L %1 %2 %3 %4").arg(80 + 20 * i).arg(i % 2 ? 300 : 320).arg(100 + 20 * i).arg(i % 2 ? 320 : 300);
    EXPECT_EQ(bild(vorher + 1), sortiert(band));
}
