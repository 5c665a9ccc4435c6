#include "auswahltest.h"

#include "edit/eigenschaftenuebertragen.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

using zdtest::Auswahltest;

namespace {

class Uebertragen : public Auswahltest {
protected:
    static std::int32_t textneu(const char *font, float hoehe, float winkel, std::uint8_t stil)
    {
        const std::int32_t p = neu(otText);
        Tfliestextdaten &t = text(p);
        t.fontname = QString::fromLatin1(font);
        t.texthoehe = hoehe;
        t.winkel = winkel;
        t.stilbyte1 = stil;
        t.textfarbe = 0x00ff00;
        return p;
    }
};

} // namespace

TEST_F(Uebertragen, ARedLineMakesATextRedAndLeavesItsFont)
{
    const std::int32_t l = linieneu(0, 0, 1, 1, 2);
    linie(l).farbe = 0x0000ff;
    linie(l).stift = 4;
    const std::int32_t t = textneu("Courier New", 5, 30, 1);
    eigenschaftenaufnehmen(l);
    eigenschaftenuebertragen(t);
    EXPECT_EQ(text(t).textfarbe, 0x0000ff);
    EXPECT_EQ(text(t).fontname, QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(text(t).texthoehe, 5);
}

TEST_F(Uebertragen, ATextGivesAnotherTextFontSizeAngleAndStyle)
{
    const std::int32_t a = textneu("Times New Roman", 7, 45, 3);
    const std::int32_t b = textneu("Arial", 2.5, 0, 0);
    eigenschaftenaufnehmen(a);
    eigenschaftenuebertragen(b);
    EXPECT_EQ(text(b).fontname, QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(text(b).texthoehe, 7);
    EXPECT_FLOAT_EQ(text(b).winkel, 45);
    EXPECT_EQ(text(b).stilbyte1, 3);
}

TEST_F(Uebertragen, AFilledPolygonTakesALineStyleOnlyUnderTheTransferTool)
{
    const std::int32_t l = linieneu(0, 0, 1, 1, 5);
    const std::int32_t f = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    eigenschaftenaufnehmen(l);
    werkzeug = wzPfeil;
    objektlinienstilsetzen(f, 5);
    EXPECT_EQ(polygon(f).linienstil, -1);
    werkzeug = wzEigenschaftenuebertragen;
    eigenschaftenuebertragen(f);
    EXPECT_EQ(polygon(f).linienstil, 5) << "a positive style ends the fill";
}

TEST_F(Uebertragen, ConstructionLinesKeepTheirStyleAndPen)
{
    const std::int32_t h = linieneu(0, 0, 1, 1, 55);
    linie(h).stift = 0;
    const std::int32_t l = linieneu(0, 0, 1, 1, 3);
    linie(l).stift = 7;
    eigenschaftenaufnehmen(l);
    eigenschaftenuebertragen(h);
    EXPECT_EQ(linie(h).linienstil, 55);
    EXPECT_EQ(linie(h).stift, 0);
}
