#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/mathparser.h"

namespace {

struct Lauf {
    long double ergebnis;
    bool fehlgeschlagen;
    int code; // 0 = no error reported
    int position;
};

Lauf auswerten(const QString &text, TMathParser::TGetVarEvent namen = {})
{
    TMathParser p;
    p.ParseString = text;
    p.OnGetVar = std::move(namen);
    int code = 0;
    int aufrufe = 0;
    p.OnParseError = [&](TMathParser *, int c) {
        code = c;
        ++aufrufe;
    };
    p.Parse();
    EXPECT_LE(aufrufe, 1) << text.toStdString();
    return {p.ParseResult, p.ParseFailed, code, p.ScanPosition};
}

QString klammern(int tiefe)
{
    return QString(tiefe, QLatin1Char('(')) + QLatin1Char('1') + QString(tiefe, QLatin1Char(')'));
}

} // namespace

TEST(MathParser, Values)
{
    struct Fall { QString text; long double wert; };
    const Fall faelle[] = {
        {"1+2*3", 7}, {"1-2-3", -4}, {"8/4/2", 1}, {"2^3^2", 512}, {"2^-1", 0.5L},
        {"2*-3", -6}, {"7 MOD 3*2", 2}, {"1+7 MOD 3", 2}, {"7 MOD 3 MOD 2", 1},
        {"(2*7) MOD 3", 2}, {"8 MOD 3^2", 8}, {"-7 MOD 3", -1}, {"5 MOD -2", 1},
        {"7.6 mod 2.5", 0}, {"Sqrt(16)", 4}, {"sqr(3)", 9}, {"ROUND(2.5)", 2}, {"ROUND(3.5)", 4},
        {"ROUND(-2.5)", -2}, {"TRUNC(-2.7)", -2}, {"abs(-3)", 3}, {"1E+3+1", 1001},
        {"2e-1", 0.2L}, {".5", 0.5L}, {"2*.5+1", 2}, {"5.", 5}, {"  1 +  2 ", 3},
        {"exp(0)", 1}, {"ln(1)", 0}, {"cos(0)", 1}, {"sin(0)", 0}, {"-(2+3)*2", -10},
        {klammern(12), 1}, {"1+(1+(1+(1+1)))", 5}, {"Abs(-(1))", 1},
        // the largest 64-bit integer is an exact operand
        {"9223372036854775807 MOD 10", 7}, {"-9223372036854775807 MOD 10", -7},
        {"10 MOD 9223372036854775807", 10}, {"-10 MOD -9223372036854775807", -10},
    };
    for (const Fall &f : faelle) {
        const Lauf l = auswerten(f.text);
        EXPECT_FALSE(l.fehlgeschlagen) << f.text.toStdString();
        EXPECT_EQ(l.code, 0) << f.text.toStdString();
        EXPECT_NEAR(static_cast<double>(l.ergebnis), static_cast<double>(f.wert), 1e-15) << f.text.toStdString();
    }
    EXPECT_EQ(auswerten("ATAN(1)*4").ergebnis, std::atan(1.0L) * 4);
}

TEST(MathParser, FailuresAndErrorCodes)
{
    struct Fall { QString text; int code; int position; };
    // Position: where scanning stopped, 1-based (the start of the offending token).
    const Fall faelle[] = {
        {"", 3, 1}, {"   ", 3, 4}, {".", 3, 1}, {"1+.", 3, 3}, {"--1", 3, 2}, {"+1", 3, 1},
        {"x+1", 3, 2}, {"2*7 MOD 3", 4, 5}, {"2*3)", 4, 4}, {"3 4", 4, 3}, {"(1)(2)", 4, 4},
        {"1.2.3", 4, 4}, {"1e12345", 4, 7}, {"1!", 4, 2}, {"sqrt 4", 5, 6}, {"(1", 6, 3},
        {"(2*3 MOD 2)", 6, 6}, {"sqrt(4 4)", 6, 8}, {"1.5e", 7, 5}, {"2E+*3", 7, 4},
        {"1+#", 3, 3}, {"1\t+1", 4, 2}, {"abcd_1", 3, 7}, {"1+2 3", 4, 5},
        {klammern(13), 1, 16}, {"1+(1+(1+(1+(1+1))))", 1, 16},
        {QString(81, QLatin1Char('1')), 4, 1},
    };
    for (const Fall &f : faelle) {
        const Lauf l = auswerten(f.text);
        EXPECT_TRUE(l.fehlgeschlagen) << f.text.toStdString();
        EXPECT_EQ(l.ergebnis, 0) << f.text.toStdString();
        EXPECT_EQ(l.code, f.code) << f.text.toStdString();
        EXPECT_EQ(l.position, f.position) << f.text.toStdString();
    }
}

TEST(MathParser, MathErrorsFailWithoutCode)
{
    const char *faelle[] = {"!", "1+!", "-2^2", "0^2", "(-2)^2", "1/0", "ln(0)", "sqrt(-4)",
                            "5 MOD 0.4", "5 MOD 0", "9223372036854775808 MOD 10", "exp(11357)", "2^20000", "round(1e10)",
                            "trunc(-2e9)", "sin(1e19)", "sqr(1e2467)"};
    for (const char *f : faelle) {
        const Lauf l = auswerten(QString::fromLatin1(f));
        EXPECT_TRUE(l.fehlgeschlagen) << f;
        EXPECT_EQ(l.ergebnis, 0) << f;
        EXPECT_EQ(l.code, 0) << f;
    }
}

TEST(MathParser, ExtendedRange)
{
    // Beyond a double, within the 80-bit range.
    const Lauf gross = auswerten("1e400*1e400");
    EXPECT_FALSE(gross.fehlgeschlagen);
    EXPECT_NEAR(static_cast<double>(gross.ergebnis / 1e800L), 1.0, 1e-15);
    EXPECT_FALSE(auswerten("exp(11356)").fehlgeschlagen);
    EXPECT_FALSE(auswerten("sqr(1e2466)").fehlgeschlagen);
    // 80 characters are still a number (81 fail, see the failure table).
    EXPECT_FALSE(auswerten(QString(80, QLatin1Char('1'))).fehlgeschlagen);
    EXPECT_FALSE(auswerten(QLatin1Char('.') + QString(78, QLatin1Char('5'))).fehlgeschlagen); // "0" put in front
    // An overflow of the extended range raises; the evaluation routine catches it.
    TMathParser p;
    p.ParseString = "1e4000*1e4000";
    EXPECT_THROW(p.Parse(), std::overflow_error);
}

TEST(MathParser, NamesGoToTheHandlerAsTyped)
{
    QString gesehen;
    auto namen = [&](TMathParser *, const QString &name, long double &wert, bool &gefunden) {
        gesehen += name + QLatin1Char(';');
        if (name == QLatin1String("Breite")) {
            wert = 2.5L;
            gefunden = true;
        }
    };
    const Lauf l = auswerten("Breite*2 + SQRT(4)", namen);
    EXPECT_FALSE(l.fehlgeschlagen);
    EXPECT_EQ(l.ergebnis, 7);
    EXPECT_EQ(gesehen, QStringLiteral("Breite;")); // function names never reach the handler
    // A name that starts like a function is a name; MOD glued to digits too.
    gesehen.clear();
    EXPECT_EQ(auswerten("sqrt2", namen).code, 3);
    EXPECT_EQ(auswerten("7MOD3", namen).code, 4);
    EXPECT_EQ(gesehen, QStringLiteral("sqrt2;MOD3;"));
}

TEST(MathParser, EachParseStartsAfresh)
{
    TMathParser p;
    p.ParseString = "(1";
    p.Parse();
    EXPECT_TRUE(p.ParseFailed);
    p.ParseString = "2+2";
    p.Parse();
    EXPECT_FALSE(p.ParseFailed);
    EXPECT_EQ(p.ParseResult, 4);
    EXPECT_EQ(p.ScanPosition, 4);
}
