// Texts: layout, runs, backgrounds, shadows, gradient letters, placeholders, substitutes.
#include "core/erzeuger.h"
#include "core/rounding.h"
#include "render/objektrenderer.h"
#include "core/textzugriff.h"
#include "platform/textmetrik.h"
#include "render/textrender.h"
#include "renderfixture.h"

using namespace zdtest;

namespace {

QString tabelle[58][3];
QString ausTabelle(int z, int s) { return (z >= 0 && z < 58 && s >= 0 && s < 3) ? tabelle[z][s] : QString(); }

class Text : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        textstilbyte1 = textstilbyte2 = textstilbyte3 = 0;
        textstilbyte4 = 100;
        projektdatenanzeigen = 0;
        for (auto &z : tabelle)
            for (auto &s : z)
                s.clear();
        alterhook = projektdatenhook;
        projektdatenhook = ausTabelle;
    }
    void TearDown() override
    {
        projektdatenhook = alterhook;
        Render::TearDown();
    }
    static void zeilen(std::initializer_list<std::pair<QString, QString>> l)
    {
        int i = 1;
        for (const auto &[t, s] : l) {
            textzeilen[i] = t;
            textzeilenstile[i] = s;
            ++i;
        }
    }
    // Draws the buffers' first n lines at (x, y) with size h; returns what was drawn.
    QRect zeichnen(Leinwand &c, int n, double x, double y, double h, float winkel = 0, std::int32_t farbe = 0,
                   std::int32_t hg = 0xFFFFFF, std::uint8_t ausrichtung = 0, double breite = 0,
                   std::uint8_t stil1 = 0)
    {
        textzeichnen(c, std::uint8_t(n), x, y, x, y, x + 100, y, x + 100, y + 30, x, y + 30, breite, ausrichtung,
                     QStringLiteral("Arial"), h, winkel, farbe, hg, stil1);
        return belegt(c);
    }
    static int breite20(const QString &t, bool fett = false)
    {
        zd::Schrift s;
        s.name = QStringLiteral("Arial");
        s.hoehe = -20;
        s.fett = fett;
        s.gewicht = fett ? 700 : 400;
        return zd::textmetrik::breite(s, t);
    }
    QString (*alterhook)(int, int) = nullptr;
};

TEST_F(Text, SmallTextsBecomeLinesOfTheirRunLength)
{
    auto c = leinwand(200, 50);
    zeilen({{QStringLiteral("Hallo Welt"), QString()}});
    // h = 4: e = 5.52, the run's width at 20 pixels scaled by 5.52 / 20.
    const QRect b = zeichnen(*c, 1, 10, 10, 4.0, 0, static_cast<std::int32_t>(kRot));
    const int laenge = zd::roundToInt(breite20(QStringLiteral("Hallo Welt")) / 20.0 * 5.52);
    EXPECT_EQ(b, QRect(10, 10, laenge, 1));
    EXPECT_EQ(c->pixel(12, 10), kRot);
    // h = 5: e = 6.9 is written as letters.
    auto d = leinwand(200, 50);
    EXPECT_GT(zeichnen(*d, 1, 10, 10, 5.0).height(), 1);
}

TEST_F(Text, LinesFollowTheAngleAndTheSpacing)
{
    const double h = 20 / 1.38; // e = 20: line pitch 22
    struct Fall {
        float winkel;
        int dx, dy;
    } faelle[] = {{0, 0, 22}, {90, 22, 0}};
    for (const Fall &f : faelle) {
        auto a = leinwand(200, 200), b = leinwand(200, 200);
        zeilen({{QStringLiteral("XX"), QString()}});
        const QRect eins = zeichnen(*a, 1, 80, 80, h, f.winkel);
        zeilen({{QString(), QString()}, {QStringLiteral("XX"), QString()}});
        const QRect zwei = zeichnen(*b, 2, 80, 80, h, f.winkel);
        ASSERT_FALSE(eins.isEmpty());
        EXPECT_EQ(zwei.topLeft() - eins.topLeft(), QPoint(f.dx, f.dy)) << f.winkel;
        EXPECT_EQ(zwei.size(), eins.size()) << f.winkel;
    }
    // At 90 degrees the text runs upwards.
    auto c = leinwand(200, 200);
    zeilen({{QStringLiteral("XXXXXX"), QString()}});
    const QRect hoch = zeichnen(*c, 1, 80, 150, h, 90);
    EXPECT_GT(hoch.height(), 2 * hoch.width());
    EXPECT_LE(hoch.bottom(), 150);
}

TEST_F(Text, RightAlignmentCanStartBeforeThePoint)
{
    auto c = leinwand(300, 60);
    zeilen({{QStringLiteral("Eine lange Zeile"), QString()}});
    const QRect b = zeichnen(*c, 1, 100, 10, 10, 0, 0, 0xFFFFFF, 2, 20.0);
    EXPECT_LT(b.left(), 100);
    EXPECT_LE(b.right(), 121);
}

TEST_F(Text, LineWidthSplitsRunsByStyle)
{
    auto c = leinwand(10, 10);
    zeilen({{QStringLiteral("Hallo"), QStringLiteral("1")}, {QString(), QString()}, {QStringLiteral("Ha\rllo"), QString()}});
    // Only the first character is bold: the rest of a short style string is plain.
    const int erwartet = zd::roundToInt((breite20(QStringLiteral("H"), true) + breite20(QStringLiteral("allo"))) / 20.0);
    EXPECT_EQ(textzeilenbreite(*c, 1, QStringLiteral("Arial"), 1, 0), erwartet);
    EXPECT_EQ(textzeilenbreite(*c, 2, QStringLiteral("Arial"), 20, 0), 0);
    // A carriage return takes no room.
    textzeilen[4] = QStringLiteral("Hallo");
    textzeilenstile[4].clear();
    EXPECT_EQ(textzeilenbreite(*c, 3, QStringLiteral("Arial"), 20, 0), textzeilenbreite(*c, 4, QStringLiteral("Arial"), 20, 0));
    EXPECT_GT(textzeilenbreite(*c, 4, QStringLiteral("Arial"), 20, 0), 0);
}

TEST_F(Text, FilledBackgroundBehindMarkedRunsOnly)
{
    auto c = leinwand(200, 60);
    zeilen({{QStringLiteral("AB"), QStringLiteral("G0")}});
    zeichnen(*c, 1, 10, 10, 20, 0, 0, static_cast<std::int32_t>(kRot));
    EXPECT_GT(anzahl(*c, kRot), 50);
    // The letter stays on top of its background (drawn again without it).
    const QRect rot = belegt(*c, kWeiss);
    int schwarzimrot = 0;
    for (int y = rot.top(); y <= rot.bottom(); ++y)
        for (int x = rot.left(); x <= rot.left() + 10; ++x)
            if (c->pixel(x, y) == kSchwarz)
                ++schwarzimrot;
    EXPECT_GT(schwarzimrot, 0);
    auto d = leinwand(200, 60);
    zeilen({{QStringLiteral("AB"), QStringLiteral("00")}});
    zeichnen(*d, 1, 10, 10, 20, 0, 0, static_cast<std::int32_t>(kRot));
    EXPECT_EQ(anzahl(*d, kRot), 0);
}

TEST_F(Text, SuperscriptIsSmallerAndRaised)
{
    auto a = leinwand(200, 80), b = leinwand(200, 80);
    zeilen({{QStringLiteral("X"), QStringLiteral("0")}});
    const QRect normal = zeichnen(*a, 1, 10, 20, 20);
    zeilen({{QStringLiteral("X"), QStringLiteral("W")}});
    const QRect hoch = zeichnen(*b, 1, 10, 20, 20);
    EXPECT_LT(hoch.top(), normal.top());
    EXPECT_LT(hoch.height(), normal.height());
}

TEST_F(Text, ShadowPassesStepBackTowardsThePoint)
{
    auto a = leinwand(200, 80);
    zeilen({{QStringLiteral("I"), QString()}});
    const QRect ohne = zeichnen(*a, 1, 20, 20, 20);
    struct Fall {
        std::uint8_t tiefe;
        int weitester;
    } faelle[] = {{50, 10}, {0, 2}};
    for (const Fall &f : faelle) {
        auto c = leinwand(200, 80);
        textstilbyte2 = 1;
        textstilbyte3 = f.tiefe;
        const QRect mit = zeichnen(*c, 1, 20, 20, 20, 0, static_cast<std::int32_t>(kBlau), static_cast<std::int32_t>(kRot));
        EXPECT_EQ(mit.left(), ohne.left() + 1) << int(f.tiefe);
        EXPECT_EQ(mit.right(), ohne.right() + f.weitester) << int(f.tiefe);
        EXPECT_EQ(mit.top(), ohne.top()) << int(f.tiefe);
        // The farthest pass has the background colour; the nearer ones lie over it.
        const zd::Farbe rechts = c->pixel(mit.right(), mit.center().y());
        EXPECT_GT(zd::rotAnteil(rechts), zd::blauAnteil(rechts)) << int(f.tiefe);
        const zd::Farbe links = c->pixel(mit.left() + 1, mit.center().y());
        EXPECT_GE(zd::blauAnteil(links), zd::rotAnteil(links)) << int(f.tiefe);
    }
    textstilbyte2 = 0;
}

TEST_F(Text, GradientLettersPaintOnlyTheGlyphs)
{
    auto a = leinwand(300, 80), c = leinwand(300, 80);
    zeilen({{QStringLiteral("MMMM"), QString()}});
    const QRect glyphen = zeichnen(*a, 1, 10, 10, 30);
    const double ende = glyphen.right() + 1;
    textzeichnen(*c, 1, 10, 10, 10, 10, ende, 10, ende, 60, 10, 60, 0, 0,
                 QStringLiteral("Arial"), 30, 0, static_cast<std::int32_t>(kRot), static_cast<std::int32_t>(kBlau), 1);
    const QRect b = belegt(*c);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_TRUE(glyphen.adjusted(-1, -1, 1, 1).contains(b));
    // Red at the start of the line, blue-ish towards its end.
    int roetlich = 0, blaeulich = 0;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            const zd::Farbe f = c->pixel(x, y);
            if (f == kWeiss)
                continue;
            if (zd::rotAnteil(f) > 200 && zd::blauAnteil(f) < 60)
                ++roetlich;
            if (zd::blauAnteil(f) > 200 && zd::rotAnteil(f) < 60)
                ++blaeulich;
        }
    EXPECT_GT(roetlich, 0);
    EXPECT_GT(blaeulich, 0);
    EXPECT_FALSE(c->clip().has_value());
}

// ---- placeholders ----

TEST_F(Text, PlaceholdersTakeTheirValues)
{
    tabelle[9][0] = QStringLiteral("$ProjName");
    tabelle[9][1] = QStringLiteral("Neubau");
    tabelle[9][2] = QStringLiteral("Projekt Name");
    tabelle[18][0] = QStringLiteral("$ProjBem");
    tabelle[49][0] = QStringLiteral("$XKoor");
    tabelle[51][0] = QStringLiteral("$Koor");
    tabelle[53][0] = QStringLiteral("$ZeiMaszstab");
    massstab = 100;
    einheit = 1;
    massdarstellung = 2;
    einheitenfaktor = 1;
    nullpunktx = nullpunkty = 0;
    drehwinkel = 0;
    textpositionx = 12.5;
    textpositiony = -3;

    struct Fall {
        QString zeile, stil;
        bool werte;
        QStringList ergebnis;
        QString stil1;
    } faelle[] = {
        {QStringLiteral("$ZeiMaszstab"), QStringLiteral("1"), true, {QStringLiteral("M 1:100")}, QStringLiteral("1111111")},
        {QStringLiteral("$ProjName"), QString(), true, {QStringLiteral("Neubau")}, QString()},
        {QStringLiteral("$ProjName"), QString(), false, {QStringLiteral("$Projekt Name$")}, QString()},
        {QStringLiteral("$XKoor"), QString(), false, {QStringLiteral("$XKoor")}, QString()},
        {QStringLiteral("$XKoor"), QString(), true, {QStringLiteral("x 1250.00")}, QString()},
        {QStringLiteral("$Koor"), QStringLiteral("2"), true, {QStringLiteral("x 1250.00"), QStringLiteral("y 300.00")},
         QStringLiteral("222222222")},
        {QStringLiteral("$ProjBem"), QString(), true, {}, QString()},
        {QStringLiteral("$projname"), QString(), true, {QStringLiteral("$projname")}, QString()},
    };
    for (const Fall &f : faelle) {
        textzeilen[1] = f.zeile;
        textzeilenstile[1] = f.stil;
        int n = 1;
        textplatzhalterersetzen(n, f.werte);
        ASSERT_EQ(n, f.ergebnis.size()) << f.zeile.toStdString();
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(textzeilen[i + 1], f.ergebnis[i]) << f.zeile.toStdString();
        if (n > 0) {
            EXPECT_EQ(textzeilenstile[1], f.stil1) << f.zeile.toStdString();
        }
    }
    // A multi-line value: each line takes line 1's style lengthened to its own length.
    tabelle[18][1] = QStringLiteral("eins\r\nzwei drei");
    textzeilen[1] = QStringLiteral("$ProjBem");
    textzeilenstile[1] = QStringLiteral("3");
    int n = 1;
    textplatzhalterersetzen(n, true);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(textzeilen[2], QStringLiteral("zwei drei"));
    EXPECT_EQ(textzeilenstile[2], QStringLiteral("333333333"));
    EXPECT_EQ(textzeilenstile[1], QStringLiteral("3333"));
}

TEST_F(Text, BackBufferShowsMeaningsUnlessValuesAreSwitchedOn)
{
    tabelle[9][0] = QStringLiteral("$ProjName");
    tabelle[9][1] = QStringLiteral("Neubau");
    tabelle[9][2] = QStringLiteral("Projekt Name");
    auto puffer = leinwand(300, 60);
    renderkontext().zeichenpuffer = puffer.get();
    zeilen({{QStringLiteral("$ProjName"), QString()}});
    zeichnen(*puffer, 1, 10, 10, 12);
    EXPECT_EQ(textzeilen[1], QStringLiteral("$Projekt Name$"));
    auto druck = leinwand(300, 60);
    zeilen({{QStringLiteral("$ProjName"), QString()}});
    zeichnen(*druck, 1, 10, 10, 12);
    EXPECT_EQ(textzeilen[1], QStringLiteral("Neubau"));
}

TEST_F(Text, StoredTextDrawnThroughTheRenderer)
{
    // A stored text at zoom 0.5 is drawn at twice its size, where the same text drawn directly lies.
    zeilen({{QStringLiteral("Zeile"), QStringLiteral("00000")}});
    const std::int32_t p = texterzeugen(Zeichnungskoordinaten{}, QStringLiteral("Arial"), 1, 10, 10, 30,
                                        20 / 1.38f / 2.0f, 0, 0, static_cast<std::int32_t>(kBlau), 0xFFFFFF, 0, 0, 0,
                                        100);
    ASSERT_GT(p, 0);
    seterzeugungsschritt(p, 1);
    auto a = leinwand(200, 100);
    zeichnungzeichnen(*a, 0, objektanzahl, 0, 0, 200, 100, 0, 0, 200, 100, 0.5, 1.0);
    auto b = leinwand(200, 100);
    zeilen({{QStringLiteral("Zeile"), QStringLiteral("00000")}});
    zeichnen(*b, 1, 20, 20, 20 / 1.38, 0, static_cast<std::int32_t>(kBlau));
    const QRect direkt = belegt(*b);
    ASSERT_FALSE(direkt.isEmpty());
    EXPECT_EQ(belegt(*a), direkt);
    EXPECT_GT(anzahl(*a, kBlau), 10);
}

} // namespace
