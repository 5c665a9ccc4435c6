#include "makrotest.h"

#include "macro/makrowerte.h"

#include <random>

namespace {

using zdtest::Makrotest;

struct Fall {
    const char *quelle;
    QStringList stapel;
};

void pruefen(Makrotest &t, std::initializer_list<Fall> faelle)
{
    for (const Fall &f : faelle) {
        t.laufen(QString::fromUtf8(f.quelle));
        EXPECT_EQ(Makrotest::stapel(), f.stapel) << f.quelle;
    }
}

TEST_F(Makrotest, ArithmeticComparisonAndLogicWords)
{
    pruefen(*this, {
                       {"7 2 MOD", {"1"}},
                       {"-7 2 MOD", {"-1"}},
                       {"7.5 2 MOD", {"1"}},
                       {"7 2 IDIV", {"3"}},
                       {"-7 2 IDIV", {"-3"}},
                       {"2 10 POWER", {"1024"}},
                       {"3 4 MAX 3 4 MIN", {"4", "3"}},
                       {"2.5 0 ROUND 3.5 0 ROUND 1.2345 2 ROUND", {"2", "4", "1,23"}},
                       {"-3 ABS 4 INC 4 DEC 4 NEG 2,7 INT 16 SQR", {"3", "5", "3", "-4", "2", "4"}},
                       {"8 LOG2 100 LOG10", {"3", "2"}},
                       {"90 COS 270 COS 30 SIN 45 TAN", {"0", "0", "0,5", "1"}},
                       {"1 ASIN 0 ACOS 1 ATN", {"90", "90", "45"}},
                       {"3 ODD 4 EVEN 2.5 ODD abc EVEN", {"-1", "-1", "0", "Error"}},
                       {"0 ! -3 ! 5 ! 4.7 !", {"1", "1", "120", "24"}},
                       {"1 1.0 EQ 1 1.0 GE 1 1.0 NE a a EQ", {"0", "-1", "-1", "-1"}},
                       {"2 3 GT 2 3 LT 3 3 LE", {"0", "-1", "-1"}},
                       {"-1 0 AND -1 0 OR -1 -1 EQV 5 3 XOR -1 NOT 0 NOT", {"0", "-1", "-1", "6", "0", "-1"}},
                       {"0 0 3 4 DISTANCE", {"5"}},
                       {"0 0 3 2 ANGLE", {"33,6900672912598"}},
                       {"0 RND 1 RND", {"0", "0"}},
                   });
    laufen(QStringLiteral("10 RND"));
    ASSERT_EQ(stapel().size(), 1);
    const int r = stapel()[0].toInt();
    EXPECT_TRUE(r >= 0 && r < 10);
}

TEST_F(Makrotest, ArithmeticFailuresReportTheirCodes)
{
    struct Fehler {
        const char *quelle;
        const char *meldung;
        QStringList stapel;
    };
    const Fehler faelle[] = {
        {"7 0 MOD", "Divison durch 0 bei MOD", {"7", "0"}},
        {"7 0 IDIV", "Divison durch 0 bei IDIV", {"7", "0"}},
        {"7 0.0 MOD", "Schwerer Fehler bei MOD", {"7", "0.0"}},
        {"1.5 NOT", "Schwerer Fehler bei NOT", {"1.5"}},
        {"-1 SQR", "Schwerer Fehler bei SQR", {"-1"}},
        {"2 ASIN", "Schwerer Fehler bei ASIN", {"2"}},
        {"x !", "Ungültiger Parameter bei !", {"-1"}},
        {"MAX", "Zuwenig Parameter für MAX", {}},
        {"1 2 3 DISTANCE", "Zuwenig Parameter für DISTANCE", {"1", "2", "3"}},
    };
    for (const Fehler &f : faelle) {
        dialoge.knopf(zd::Knopf::Ok);
        laufen(QString::fromUtf8(f.quelle));
        EXPECT_EQ(dialoge.meldungen().back(), QString::fromUtf8(f.meldung)) << f.quelle;
        EXPECT_EQ(stapel(), f.stapel) << f.quelle;
    }
}

TEST_F(Makrotest, StringAndStackWords)
{
    pruefen(*this, {
                       {"() x STRADD", {"x"}},
                       {"/abc1 42 DEF abc 1 STRADDV ABC 1 STRADDV abc 2 STRADDV", {"42", "42", "abc2"}},
                       // A value that names a later row is looked up again there.
                       {"/a b DEF /b c DEF () (a) STRADDV", {"c"}},
                       {"/b c DEF /a (b) DEF () (a) STRADDV", {"b"}},
                       {"A 66 STRADDASC A 322 STRADDASC A 228 STRADDASC", {"AB", "AB", QStringLiteral("Aä")}},
                       {"3.14159 2 FORMAT 2 3 FORMAT 2.718 2 FORMAT 12 0 FORMAT", {"3,14", "2,000", "2,72", "12"}},
                       {"1 2 3 2 MULTIDUP", {"1", "2", "3", "2", "3"}},
                       {"1 2 0 MULTIDUP 1 -3 MULTIDUP", {"1", "2", "1"}},
                       {"1 2 3 2,9 MULTIDUP", {"1", "2", "3", "2", "3"}},
                       {"1 2 EXCH", {"2", "1"}},
                       {"/breite 5 DEF Breite \\var EXCH hoehe \\VAR EXCH", {"5", "hoehe"}},
                       {"1 2 DUP POP CLEAR 7", {"7"}},
                   });
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    pruefen(*this, {{"2.718 2 FORMAT 2,5 1 ADD", {"2.72", "3.5"}}});
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("1 2 3 4 MULTIDUP"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Zuwenig Parameter für MULTIDUP"));
    EXPECT_EQ(stapel(), (QStringList{"1", "2", "3"}));
}

// A join that doubles its text each round stops at 2^24 characters as a failed word, where it
// went on to the terabytes that end the program; a text of that length itself is made.
TEST_F(Makrotest, TextJoinsStopAtTheLongestText)
{
    laufen(QStringLiteral("(ab) 23 { DUP STRADD } LENGTH"));
    EXPECT_EQ(stapel(), (QStringList{QString::number(1 << 24)}));
    struct Fall {
        const char *quelle;
        const char *meldung;
        qsizetype unten, oben; // the lengths of the two operands left
    };
    const Fall faelle[] = {
        {"(ab) 24 { DUP STRADD } LENGTH", "Schwerer Fehler bei STRADD", 1 << 24, 1 << 24},
        {"(ab) 23 { DUP STRADD } (c) STRADDV", "Schwerer Fehler bei STRADDV", 1 << 24, 1},
    };
    for (const Fall &f : faelle) {
        dialoge.knopf(zd::Knopf::Ok);
        laufen(QString::fromUtf8(f.quelle));
        ASSERT_FALSE(dialoge.meldungen().isEmpty()) << f.quelle;
        EXPECT_EQ(dialoge.meldungen().back(), QString::fromUtf8(f.meldung)) << f.quelle;
        // The operands stay, unjoined, and the run ends there.
        const QStringList s = stapel();
        ASSERT_EQ(s.size(), 2) << f.quelle;
        EXPECT_EQ(s[0].size(), f.unten) << f.quelle;
        EXPECT_EQ(s[1].size(), f.oben) << f.quelle;
    }
}

TEST_F(Makrotest, TextTestAndSubstringWords)
{
    pruefen(*this, {
                       {"12,5 ISTEXT 12.5 ISTEXT abc ISTEXT 12a ISTEXT () ISTEXT", {"0", "0", "-1", "-1", "-1"}},
                       {"Wandstärke 4 LEFTSTR Wandstärke 6 RIGHTSTR Wandstärke 5 3 MIDSTR",
                        {"Wand", QStringLiteral("stärke"), QStringLiteral("stä")}},
                       {"Wandstärke 20 RIGHTSTR Wandstärke 0 RIGHTSTR", {QStringLiteral("Wandstärke"), ""}},
                       {"Wandstärke 0 3 MIDSTR Wandstärke 11 3 MIDSTR", {"Wan", ""}},
                       {"Wandstärke st POS Wandstärke ST POS Wandstärke () POS Wandstärke LENGTH",
                        {"5", "0", "0", "10"}},
                   });
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("12 SETALIAS"));
    EXPECT_EQ(dialoge.meldungen().back(),
              QStringLiteral("Die Zahl 12 ist als Aliasname nicht zulässig. Eventuell wurde ein Alias doppelt verwendet."));
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("abc 1,5 LEFTSTR"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Schwerer Fehler bei LEFTSTR"));
}


// A result is its text in the general format, and the next word reads that text: a value
// rounded to 15 digits stays rounded, whether or not its text was written in between.
TEST_F(Makrotest, ResultsReadAsTheTextTheyAreWrittenAs)
{
    pruefen(*this, {
                       {"0.1 0.2 ADD", {"0,3"}},
                       {"0.1 0.2 ADD 0.3 SUB", {"0"}},
                       {"1 3 DIV 3 MUL", {"0,999999999999999"}},
                       {"1 3 DIV 3 MUL 1 SUB", {"-9,99200722162641E-16"}},
                       {"1 2 DIV DUP 1 EXCH SUB", {"0,5", "0,5"}},
                       {"999999999999999 1 ADD 2 1E15 MUL", {"1E15", "2E15"}},
                       {"-0.5 0.5 ADD 0 -1 MUL", {"0", "0"}},
                       {"0 1000 { 1 ADD 2 MUL 3 SUB 2 DIV }", {"-500"}},
                       {"0 3 { 0.1 ADD }", {"0,3"}},
                   });
    // The text carries the separator of when the value was calculated.
    laufen(QStringLiteral("1 2 DIV"));
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    EXPECT_EQ(stapel(), QStringList{"0,5"});
    pruefen(*this, {{"1 4 DIV", {"0.25"}}});
}

// Whole numbers are written without the general format's digit work: the same texts.
TEST(Makrowerte, WholeNumbersAreWrittenAsTheGeneralFormatWritesThem)
{
    std::mt19937_64 zufall(11);
    std::vector<double> werte = {0.0, -0.0, 1, -1, 999999999999999, -999999999999999, 1e15, 123456789012345,
                                 0.5, 2.5e-7, 1e300};
    for (int i = 0; i < 2000; ++i) {
        const double stellen = double(zufall() % 16);
        werte.push_back(std::trunc(double(std::int64_t(zufall() % 2000000000000001ULL) - 1000000000000000) /
                                   std::pow(10.0, stellen)));
    }
    for (const QChar trenner : {QLatin1Char(','), QLatin1Char('.')})
        for (const double w : werte)
            EXPECT_EQ(makrozahltext(w, trenner), zd::allgemeinformat(w, trenner, 15, 1, 14)) << w;
}

} // namespace
