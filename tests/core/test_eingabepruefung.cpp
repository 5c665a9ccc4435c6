#include <gtest/gtest.h>

#include "core/eingabepruefung.h"
#include "core/zahlformat.h"

namespace {

// Pins the regional separator for one test and gives the system's back afterwards.
class MitTrenner
{
public:
    explicit MitTrenner(char c) { zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(c)); }
    ~MitTrenner() { zd::systemdezimaltrennzeichenfestlegen(QChar()); }
};

} // namespace

TEST(Zahlformat, GeneralFormat)
{
    struct Fall { long double wert; const char *text; };
    const Fall faelle[] = {
        {0, "0"}, {14, "14"}, {1.0L / 3, "0.333333333333333"}, {-2.5L, "-2.5"},
        {100000, "100000"}, {0.00001L, "0.00001"}, {0.000001L, "1E-06"}, {1.5e-7L, "1.5E-07"},
        {123456789012345.0L, "123456789012345"}, {1234567890123456.0L, "1.23456789012346E15"},
        {1e20L, "1E20"}, {2.0L / 3, "0.666666666666667"}, {1e800L, "1E800"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(zd::allgemeinformat(f.wert, QLatin1Char('.')), QString::fromLatin1(f.text)) << f.text;
    EXPECT_EQ(zd::allgemeinformat(-0.125L, QLatin1Char(',')), QStringLiteral("-0,125"));
}

TEST(Zahlformat, PlainNumberReading)
{
    struct Fall { const char *text; char trenner; bool gut; double wert; };
    const Fall faelle[] = {
        {"3.5", '.', true, 3.5}, {"3,5", ',', true, 3.5}, {"3,5", '.', false, 0},
        {" -2 ", '.', true, -2}, {"+4", '.', true, 4}, {"1E20", '.', true, 1e20},
        {"1.5e-3", '.', true, 0.0015}, {"1e", '.', false, 0}, {"-", '.', false, 0},
        {"", '.', false, 0}, {"1.2.3", '.', false, 0}, {"1e999", '.', false, 0},
        {"2*3", '.', false, 0}, {"inf", '.', false, 0}, {".5", '.', true, 0.5},
    };
    for (const Fall &f : faelle) {
        double w = -99;
        EXPECT_EQ(zd::textzudouble(QString::fromLatin1(f.text), QLatin1Char(f.trenner), w), f.gut) << f.text;
        if (f.gut) {
            EXPECT_EQ(w, f.wert) << f.text;
        }
    }
}

TEST(Eingabepruefung, ExpressionEvaluation)
{
    MitTrenner komma(',');
    struct Fall { const char *text; const char *ergebnis; };
    const Fall faelle[] = {{"2*(3+4)", "14"}, {"1/3", "0,333333333333333"}, {"2*", "0"},
                           {"1e4000*1e4000", "0"}, {"", "0"}};
    for (const Fall &f : faelle) {
        QString t = QString::fromLatin1(f.text);
        ausdruckberechnen(t);
        EXPECT_EQ(t, QString::fromLatin1(f.ergebnis)) << f.text;
    }
}

struct Pruefung {
    const char *text;
    double unten, oben;
    const char *ergebnis;
    bool fokus;
};

TEST(Eingabepruefung, PlainEditUnderComma)
{
    MitTrenner komma(',');
    const Pruefung faelle[] = {
        {"2,5*2", 0, 100, "5", false}, {".5", 0, 100, "0,5", false}, {"150", 0, 100, "100", false},
        {"abc", 1, 60, "1", false},    {"-", 0, 100, "0", true},     {"7", 0, 0, "0", false},
        {"", -360, 360, "0", false},   {"0", 5, 10, "5", false},     {"2.5", 0, 100, "2,5", false},
        {"-3", -1, 1, "-1", false},    {"50", 10, 5, "5", false},    {"1,5+1,5", 0, 10, "3", false},
    };
    for (const Pruefung &f : faelle) {
        const Eingabeergebnis e = eingabepruefentext(QString::fromLatin1(f.text), f.unten, f.oben);
        EXPECT_EQ(e.text, QString::fromLatin1(f.ergebnis)) << f.text;
        EXPECT_EQ(e.fokus, f.fokus) << f.text;
    }
}

TEST(Eingabepruefung, PlainEditUnderPoint)
{
    MitTrenner punkt('.');
    const Pruefung faelle[] = {
        {"2,5", 0, 100, "2.5", false}, {".5", 0, 100, "0.5", false}, {"1/4", 0, 1, "0.25", false},
        {"-", 0, 100, "0", true},      {"abc", -5, 5, "0", false},
    };
    for (const Pruefung &f : faelle) {
        const Eingabeergebnis e = eingabepruefentext(QString::fromLatin1(f.text), f.unten, f.oben);
        EXPECT_EQ(e.text, QString::fromLatin1(f.ergebnis)) << f.text;
        EXPECT_EQ(e.fokus, f.fokus) << f.text;
    }
}

TEST(Eingabepruefung, SpinEdit)
{
    MitTrenner komma(',');
    // Bounds 0 and 0: no limit, the evaluated text goes back only when it changed.
    Spineingabeergebnis e = spineingabepruefentext("3*4", 0, 0);
    EXPECT_FALSE(e.wert.has_value());
    ASSERT_TRUE(e.text.has_value());
    EXPECT_EQ(*e.text, QStringLiteral("12"));
    e = spineingabepruefentext("5000", 0, 0);
    EXPECT_FALSE(e.wert.has_value());
    EXPECT_FALSE(e.text.has_value());
    // Bounds: the value goes to Value, limited.
    e = spineingabepruefentext("400", -360, 360);
    ASSERT_TRUE(e.wert.has_value());
    EXPECT_EQ(*e.wert, 360);
    EXPECT_FALSE(e.fokus);
    e = spineingabepruefentext("x", 0, 100);
    ASSERT_TRUE(e.wert.has_value());
    EXPECT_EQ(*e.wert, 0);
    EXPECT_FALSE(e.fokus);
    e = spineingabepruefentext("-", 0, 100);
    ASSERT_TRUE(e.wert.has_value());
    EXPECT_EQ(*e.wert, 0);
    EXPECT_TRUE(e.fokus);
    e = spineingabepruefentext("1,25", 0, 0);
    EXPECT_FALSE(e.text.has_value());
}

TEST(Eingabepruefung, ComboBox)
{
    {
        MitTrenner komma(',');
        const Pruefung faelle[] = {
            {"1.5", 0.5, 25, "1,5", false}, {"abc", 0.5, 25, "0,5", true}, {"2*3", 0.5, 25, "0,5", true},
            {"", 0.5, 25, "0,5", false},    {"30", 0.5, 25, "25", false},  {"1.000,5", 0, 5000, "0", true},
        };
        for (const Pruefung &f : faelle) {
            const Eingabeergebnis e = comboeingabepruefentext(QString::fromLatin1(f.text), f.unten, f.oben);
            EXPECT_EQ(e.text, QString::fromLatin1(f.ergebnis)) << f.text;
            EXPECT_EQ(e.fokus, f.fokus) << f.text;
        }
    }
    MitTrenner punkt('.');
    const Eingabeergebnis e = comboeingabepruefentext("7,25", 0, 10);
    EXPECT_EQ(e.text, QStringLiteral("7.25"));
    EXPECT_FALSE(e.fokus);
}
