#include <gtest/gtest.h>

#include "core/globals.h"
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
        werkzeugtabellezuruecksetzen();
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
        {1, 1, "linien:klick1", "linien:bewegen1"},
        {39, 2, "-", "-"},                       // the macro's point wait has no second phase
        {54, 2, "-", "-"},
        {5, 3, "linien:klick3", "linien:bewegen3"},
        {7, 3, "-", "-"},
        {10, 4, "linien:klick4", "linien:bewegen4"},
        {1, 5, "-", "-"},
        {19, 4, "flaechen:klick4", "flaechen:bewegen4"},
        {56, 2, "-", "-"},
        {100, 1, "pfeil:klick1", "pfeil:bewegen1"},
        {100, 2, "-", "pfeil:bewegen2"},          // the arrow's second click comes with the mouse-up
        {120, 1, "pfeil:klick1", "pfeil:bewegen1"},
        {110, 1, "-", "-"},
        {606, 1, "-", "-"},
        {601, 2, "pfeil:klick2", "pfeil:bewegen2"},
        {600, 2, "pfeil:klick2", "-"},
        {101, 2, "werkzeug:klick2", "werkzeug:bewegen2"},
        {121, 2, "-", "-"},
        {207, 2, "konstruktion:klick2", "-"},
        {212, 4, "konstruktion:klick4", "konstruktion:bewegen4"},
        {300, 3, "messen:klick3", "-"},
        {316, 5, "messen:klick5", "messen:bewegen5"},
        {404, 3, "-", "verlauf:bewegen3"},
        {450, 4, "bitmap:klick4", "bitmap:bewegen4"},
        {500, 2, "-", "-"},
        {507, 3, "text:klick3", "text:bewegen3"},
        {706, 3, "wand:klick3", "wand:bewegen3"},
        {701, 3, "-", "-"},
        {0, 1, "-", "-"},
        {13, 1, "-", "-"},
        {40, 1, "-", "-"},                        // freehand belongs to no engine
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
        {1, "linien:abbruch", "linien:abbruch", "linien:gummibandloeschen"},
        {54, "-", "-", "linien:gummibandloeschen"},
        {39, "linien:abbruch", "-", "-"},
        {55, "linien:abbruch", "-", "linien:gummibandloeschen"},
        {56, "flaechen:abbruch", "-", "flaechen:gummibandloeschen"},
        {120, "-", "pfeil:abbruch", "-"},
        {600, "-", "pfeil:abbruch", "pfeil:gummibandloeschen"},
        {132, "pfeil:abbruch", "-", "pfeil:gummibandloeschen"},
        {108, "pfeil:abbruch", "pfeil:abbruch", "-"},
        {205, "konstruktion:abbruch", "-", "konstruktion:gummibandloeschen"},
        {301, "messen:abbruch", "-", "messen:gummibandloeschen"},
        {316, "messen:abbruch", "messen:abbruch", "messen:gummibandloeschen"},
        {451, "bitmap:abbruch", "bitmap:abbruch", "-"},
        {702, "wandzugbeenden", "-", "wand:gummibandloeschen"},
        {0, "-", "-", "-"},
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
    werkzeugtabellezuruecksetzen();
    werkzeug = 1;
    eingabeschritt1 = 0;
    eingabeschritt3 = 1;
    EXPECT_TRUE(werkzeugabbruch());
    EXPECT_EQ(aktuellephase(), 1);
    EXPECT_EQ(eingabeschritt3, 0);
}

} // namespace
