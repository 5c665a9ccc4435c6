#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "interaction/werkzeugtabelle.h"

#include <string>
#include <vector>

namespace {

// Every handler of every row records "prefix:what" when it runs.
struct Tabellenprobe : ::testing::Test {
    std::vector<std::string> aufrufe;

    void SetUp() override
    {
        ersterschritt();
        for (int m = 0; m < kModulanzahl; ++m) {
            Werkzeugmodul &w = werkzeugmodul(static_cast<Modul>(m));
            const std::string p = w.praefix;
            for (int i = 0; i < 5; ++i) {
                w.klick[std::size_t(i)] = [this, p, i](QObject *, double, double) { aufrufe.push_back(p + ":klick" + std::to_string(i + 1)); };
                w.bewegen[std::size_t(i)] = [this, p, i](QObject *, double, double) { aufrufe.push_back(p + ":bewegen" + std::to_string(i + 1)); };
            }
            w.abbruch = [this, p] { aufrufe.push_back(p + ":abbruch"); };
            w.gummibandloeschen = [this, p] { aufrufe.push_back(p + ":gummibandloeschen"); };
        }
        werkzeugmodul(Modul::wand).rechtsabbruch = [this] { aufrufe.push_back("wandzugbeenden"); };
    }
    void TearDown() override { werkzeugtabellezuruecksetzen(); }

    std::string letzter() const { return aufrufe.empty() ? std::string("-") : aufrufe.back(); }
};

struct Fall {
    int code;
    int phase;
    const char *klick;   // expected click handler, "-" = none
    const char *bewegen; // expected move handler
};

TEST_F(Tabellenprobe, ClicksAndMovesReachTheHandlerOfTheirCodeAndPhase)
{
    const Fall faelle[] = {
        {wzLinie, 1, "linien:klick1", "linien:bewegen1"},
        {wzMakropunkt, 2, "-", "-"},                       // the macro's point wait has no second phase
        {wzMarkerpunkt, 2, "-", "-"},
        {wzKreisbogen, 3, "linien:klick3", "linien:bewegen3"},
        {wzLinieachsen, 3, "-", "-"},
        {wzBezier, 4, "linien:klick4", "linien:bewegen4"},
        {wzLinie, 5, "-", "-"},
        {wzFlaechenkreisbogen, 4, "flaechen:klick4", "flaechen:bewegen4"},
        {wzVollkreisradius, 2, "-", "-"},
        {wzPfeil, 1, "pfeil:klick1", "pfeil:bewegen1"},
        {wzPfeil, 2, "-", "pfeil:bewegen2"},          // the arrow's second click comes with the mouse-up
        {wzInformation, 1, "pfeil:klick1", "pfeil:bewegen1"},
        {wzSkalierenuntenlinks, 1, "-", "-"},
        {wzGriffziehen, 1, "-", "-"},
        {wzSpiegelnohnekopie, 2, "pfeil:klick2", "pfeil:bewegen2"},
        {wzDrehen, 2, "pfeil:klick2", "-"},
        {wzTrimmen, 2, "werkzeug:klick2", "werkzeug:bewegen2"},
        {wzFuellen, 2, "-", "-"},
        {wzLinienzug, 2, "konstruktion:klick2", "-"},
        {wzWinkelhalbierende, 4, "konstruktion:klick4", "konstruktion:bewegen4"},
        {wzLiniebemassen, 3, "messen:klick3", "-"},
        {wzMasseaddieren, 5, "messen:klick5", "messen:bewegen5"},
        {wzKreisverlauf, 3, "-", "verlauf:bewegen3"},
        {wzBitmapeinpassen, 4, "bitmap:klick4", "bitmap:bewegen4"},
        {wzFliesstext, 2, "-", "-"},
        {wzHinweistextkoordinaten, 3, "text:klick3", "text:bewegen3"},
        {wzDaemmung, 3, "wand:klick3", "wand:bewegen3"},
        {wzWand, 3, "-", "-"},
        {wzKein, 1, "-", "-"},
        {13, 1, "-", "-"},
        {wzFreihandlinie, 1, "-", "-"},                        // freehand belongs to no engine
        {501, 1, "-", "-"},
        {818, 1, "-", "-"},
        {1500, 1, "-", "-"},
    };
    for (const Fall &f : faelle) {
        werkzeug = static_cast<std::uint16_t>(f.code);
        aufrufe.clear();
        const bool k = werkzeugklick(f.phase, nullptr, 3, 4);
        EXPECT_EQ(letzter(), f.klick) << "code " << f.code << " phase " << f.phase;
        EXPECT_EQ(k, std::string(f.klick) != "-");
        aufrufe.clear();
        const bool b = werkzeugbewegen(f.phase, nullptr, 3, 4);
        EXPECT_EQ(letzter(), f.bewegen) << "code " << f.code << " phase " << f.phase;
        EXPECT_EQ(b, std::string(f.bewegen) != "-");
    }
}

TEST_F(Tabellenprobe, AbortAndClearFollowTheirOwnColumns)
{
    struct Abbruch {
        int code;
        const char *rechts, *abbruch, *loeschen;
    };
    const Abbruch faelle[] = {
        {wzLinie, "linien:abbruch", "linien:abbruch", "linien:gummibandloeschen"},
        {wzMarkerpunkt, "-", "-", "linien:gummibandloeschen"},
        {wzMakropunkt, "linien:abbruch", "-", "-"},
        {wzKreisradius, "linien:abbruch", "-", "linien:gummibandloeschen"},
        {wzVollkreisradius, "flaechen:abbruch", "-", "flaechen:gummibandloeschen"},
        {wzInformation, "-", "pfeil:abbruch", "-"},
        {wzDrehen, "-", "pfeil:abbruch", "pfeil:gummibandloeschen"},
        {wzUrsprung, "pfeil:abbruch", "-", "pfeil:gummibandloeschen"},
        {108, "pfeil:abbruch", "pfeil:abbruch", "-"},
        {wzTangentialbogen, "konstruktion:abbruch", "-", "konstruktion:gummibandloeschen"},
        {wzStreckemessen, "messen:abbruch", "-", "messen:gummibandloeschen"},
        {wzMasseaddieren, "messen:abbruch", "messen:abbruch", "messen:gummibandloeschen"},
        {wzBitmapbeschneiden, "bitmap:abbruch", "bitmap:abbruch", "-"},
        {wzWandzug, "wandzugbeenden", "-", "wand:gummibandloeschen"},
        {wzKein, "-", "-", "-"},
    };
    for (const Abbruch &f : faelle) {
        werkzeug = static_cast<std::uint16_t>(f.code);
        aufrufe.clear();
        werkzeugrechtsabbruch();
        EXPECT_EQ(letzter(), f.rechts) << "code " << f.code;
        aufrufe.clear();
        werkzeugabbruch();
        EXPECT_EQ(letzter(), f.abbruch) << "code " << f.code;
        aufrufe.clear();
        werkzeuggummibandloeschen();
        EXPECT_EQ(letzter(), f.loeschen) << "code " << f.code;
    }
}

TEST(Werkzeugtabelle, PhaseIsTheFirstSetFlag)
{
    ersterschritt();
    EXPECT_EQ(aktuellephase(), 1);
    eingabeschritt1 = 0;
    eingabeschritt3 = 1;
    eingabeschritt4 = 1;
    EXPECT_EQ(aktuellephase(), 3);
    eingabeschritt3 = eingabeschritt4 = 0;
    EXPECT_EQ(aktuellephase(), 0);
    ersterschritt();
}

TEST(Werkzeugtabelle, LeastAbortReturnsToTheFirstPhase)
{
    werkzeug = wzLinie;
    eingabeschritt1 = 0;
    eingabeschritt3 = 1;
    EXPECT_TRUE(werkzeugabbruch());
    EXPECT_EQ(aktuellephase(), 1);
    EXPECT_EQ(eingabeschritt3, 0);
}

} // namespace
