// Arithmetic, comparison and logic words; string and number-format words; stack words; text
// tests and substrings.
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/rounding.h"
#include "core/zahlformat.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makroworte.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "platform/cp1252.h"

#include <cmath>
#include <numbers>

std::function<int(const QString &)> dialogelementzaehler = [](const QString &) { return -1; };

namespace {

Makromodell &m() { return makromodell(); }

constexpr double kGrad = std::numbers::pi / 180.0;

// Two numbers a (below) and b (top); the result replaces both.
void zweiwertig(const char *wort, double (*op)(double, double))
{
    if (!makrooperanden(2, QString::fromLatin1(wort)))
        return;
    const double a = makrozahl(m().oben(2));
    const double b = makrozahl(m().oben(1));
    m().ergebnis(2, makrozahltext(op(a, b)));
}

void einwertig(const char *wort, double (*op)(double))
{
    if (!makrooperanden(1, QString::fromLatin1(wort)))
        return;
    m().ergebnis(1, makrozahltext(op(makrozahl(m().oben(1)))));
}

// DIV, IDIV and MOD refuse the divisor text "0" before reading anything.
bool nullteiler(const char *wort)
{
    if (m().oben(1) != QLatin1String("0"))
        return false;
    rkfehler(9, QString::fromLatin1(wort));
    return true;
}

double pruefen(double v)
{
    if (!std::isfinite(v))
        throw Makrowertfehler{};
    return v;
}

void wort_idiv()
{
    if (!makrooperanden(2, QStringLiteral("IDIV")) || nullteiler("IDIV"))
        return;
    const double a = makrozahl(m().oben(2)), b = makrozahl(m().oben(1));
    m().ergebnis(2, makrozahltext(std::trunc(pruefen(a / b))));
}

void wort_mod()
{
    if (!makrooperanden(2, QStringLiteral("MOD")) || nullteiler("MOD"))
        return;
    const double a = makrozahl(m().oben(2)), b = makrozahl(m().oben(1));
    m().ergebnis(2, makrozahltext(std::trunc(a - std::trunc(pruefen(a / b)) * b)));
}

void wort_power() { zweiwertig("POWER", [](double a, double b) { return pruefen(std::pow(a, b)); }); }
void wort_max() { zweiwertig("MAX", [](double a, double b) { return a > b ? a : b; }); }
void wort_min() { zweiwertig("MIN", [](double a, double b) { return a >= b ? b : a; }); }
void wort_round()
{
    zweiwertig("ROUND", [](double a, double n) {
        const double f = std::pow(10.0, n);
        return pruefen(zd::roundHalfEven(a * f) / f);
    });
}

void wort_abs() { einwertig("ABS", [](double x) { return std::fabs(x); }); }
void wort_inc() { einwertig("INC", [](double x) { return x + 1; }); }
void wort_dec() { einwertig("DEC", [](double x) { return x - 1; }); }
void wort_neg() { einwertig("NEG", [](double x) { return -x; }); }
void wort_int() { einwertig("INT", [](double x) { return std::trunc(x); }); }
void wort_sqr() { einwertig("SQR", [](double x) { return pruefen(std::sqrt(x)); }); }
void wort_log() { einwertig("LOG", [](double x) { return pruefen(std::log(x)); }); }
void wort_log10() { einwertig("LOG10", [](double x) { return pruefen(std::log10(x)); }); }
void wort_log2() { einwertig("LOG2", [](double x) { return pruefen(std::log2(x)); }); }
void wort_sin() { einwertig("SIN", [](double x) { return std::sin(x * kGrad); }); }
void wort_cos()
{
    if (!makrooperanden(1, QStringLiteral("COS")))
        return;
    const QString &t = m().oben(1);
    if (t == QLatin1String("90") || t == QLatin1String("270")) {
        m().ergebnis(1, QStringLiteral("0"));
        return;
    }
    m().ergebnis(1, makrozahltext(std::cos(makrozahl(t) * kGrad)));
}
void wort_tan()
{
    einwertig("TAN", [](double x) { return pruefen(std::sin(x * kGrad) / std::cos(x * kGrad)); });
}
void wort_asin() { einwertig("ASIN", [](double x) { return pruefen(std::asin(x)) / kGrad; }); }
void wort_acos() { einwertig("ACOS", [](double x) { return pruefen(std::acos(x)) / kGrad; }); }
void wort_atn() { einwertig("ATN", [](double x) { return std::atan(x) / kGrad; }); }

void wort_rnd()
{
    if (!makrooperanden(1, QStringLiteral("RND")))
        return;
    const double grenze = zd::roundHalfEven(makrozahl(m().oben(1)));
    double r = 0;
    if (grenze >= 1) {
        std::uniform_int_distribution<long long> v(0, static_cast<long long>(grenze) - 1);
        r = double(v(makrozufall()));
    }
    m().ergebnis(1, makrozahltext(r));
}

void paritaet(const char *wort, bool gerade)
{
    if (!makrooperanden(1, QString::fromLatin1(wort)))
        return;
    double x = 0;
    if (!makrozahllesen(m().oben(1), x) || !std::isfinite(x)) {
        m().ergebnis(1, QStringLiteral("Error"));
        return;
    }
    const bool ungerade = (static_cast<long long>(zd::roundHalfEven(x)) & 1) != 0;
    m().ergebnis(1, makrobool(gerade ? !ungerade : ungerade));
}
void wort_odd() { paritaet("ODD", false); }
void wort_even() { paritaet("EVEN", true); }

void wort_fakultaet()
{
    if (!makrooperanden(1, QStringLiteral("!")))
        return;
    double x = 0;
    if (!makrozahllesen(m().oben(1), x) || !std::isfinite(x)) {
        m().ergebnis(1, QStringLiteral("-1"));
        rkfehler(5, QStringLiteral("!"));
        return;
    }
    const double n = zd::roundHalfEven(std::trunc(x));
    double f = 1;
    for (double i = 1; i <= n && std::isfinite(f); ++i)
        f *= i;
    if (!std::isfinite(f)) {
        m().ergebnis(1, QStringLiteral("-1"));
        rkfehler(5, QStringLiteral("!"));
        return;
    }
    m().ergebnis(1, makrozahltext(f));
}

void wort_not()
{
    if (!makrooperanden(1, QStringLiteral("NOT")))
        return;
    m().ergebnis(1, QString::number(~makroganzzahl(m().oben(1))));
}

void logik(const char *wort, std::int32_t (*op)(std::int32_t, std::int32_t))
{
    if (!makrooperanden(2, QString::fromLatin1(wort)))
        return;
    const std::int32_t a = makroganzzahl(m().oben(2)), b = makroganzzahl(m().oben(1));
    m().ergebnis(2, QString::number(op(a, b)));
}
void wort_and() { logik("AND", [](std::int32_t a, std::int32_t b) { return a & b; }); }
void wort_or() { logik("OR", [](std::int32_t a, std::int32_t b) { return a | b; }); }
void wort_xor() { logik("XOR", [](std::int32_t a, std::int32_t b) { return a ^ b; }); }
void wort_eqv() { logik("EQV", [](std::int32_t a, std::int32_t b) { return ~(a ^ b); }); }

void vergleich(const char *wort, bool (*op)(double, double))
{
    if (!makrooperanden(2, QString::fromLatin1(wort)))
        return;
    const double a = makrozahl(m().oben(2)), b = makrozahl(m().oben(1));
    m().ergebnis(2, makrobool(op(a, b)));
}
void wort_eq()
{
    if (!makrooperanden(2, QStringLiteral("EQ")))
        return;
    m().ergebnis(2, makrobool(m().oben(2) == m().oben(1)));
}
void wort_ne()
{
    if (!makrooperanden(2, QStringLiteral("NE")))
        return;
    m().ergebnis(2, makrobool(m().oben(2) != m().oben(1)));
}
void wort_gt() { vergleich("GT", [](double a, double b) { return a > b; }); }
void wort_ge() { vergleich("GE", [](double a, double b) { return a >= b; }); }
void wort_lt() { vergleich("LT", [](double a, double b) { return a < b; }); }
void wort_le() { vergleich("LE", [](double a, double b) { return a <= b; }); }

void punktwort(const char *wort, bool winkel)
{
    if (!makrooperanden(4, QString::fromLatin1(wort)))
        return;
    const double x1 = makrozahl(m().oben(4)), y1 = makrozahl(m().oben(3));
    const double x2 = makrozahl(m().oben(2)), y2 = makrozahl(m().oben(1));
    if (!winkel) {
        m().ergebnis(4, makrozahltext(std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2))));
        return;
    }
    float w = 0;
    winkelansicht(x1, -y1, x2, -y2, w);
    m().ergebnis(4, makrozahltext(double(w)));
}
void wort_distance() { punktwort("DISTANCE", false); }
void wort_angle() { punktwort("ANGLE", true); }

// ---- texts ----

// The longest text a join makes. A loop that joins a text to itself doubles it each round:
// without a bound, forty rounds ask for terabytes, and the system ends the program with the
// drawing before any allocation fails.
constexpr qsizetype kLaengsterText = qsizetype{1} << 24;

// False, with the run stopped as for any failure inside a word, when a and b joined would be
// longer than kLaengsterText.
bool verbindbar(const QString &a, const QString &b, const char *wort)
{
    if (a.size() <= kLaengsterText - b.size())
        return true;
    rkfehler(13, QString::fromLatin1(wort));
    return false;
}

void wort_stradd()
{
    if (!makrooperanden(2, QStringLiteral("STRADD")) || !verbindbar(m().oben(2), m().oben(1), "STRADD"))
        return;
    m().ergebnis(2, m().oben(2) + m().oben(1));
}

void wort_straddv()
{
    if (!makrooperanden(2, QStringLiteral("STRADDV")) || !verbindbar(m().oben(2), m().oben(1), "STRADDV"))
        return;
    QString t = m().oben(2) + m().oben(1);
    for (std::uint32_t i = 0; i < m().variablenzaehler; ++i)
        if (t.toLower() == m().variablen[i].name)
            t = m().variablen[i].wert;
    m().ergebnis(2, t);
}

void wort_straddasc()
{
    if (!makrooperanden(2, QStringLiteral("STRADDASC")))
        return;
    const std::int32_t n = makroganzzahl(m().oben(1));
    const char c = char(n & 0xFF);
    m().ergebnis(2, m().oben(2) + zd::cp1252ToString(&c, 1));
}

void wort_format()
{
    if (!makrooperanden(2, QStringLiteral("FORMAT")))
        return;
    const QString x = m().oben(2), n = m().oben(1);
    m().pop(1);
    double wert = 0, stellen = 0;
    if (!makrozahllesen(x, wert) || !makrozahllesen(n, stellen) || !std::isfinite(wert)) {
        rkfehler(99, QStringLiteral("FORMAT"));
        return;
    }
    // Negative counts write no decimals; more than 30 carry nothing a double holds.
    const int d = int(std::clamp(zd::roundHalfEven(stellen), 0.0, 30.0));
    QString t = zd::festformat(wert, d);
    if (makrozahltext(9.9).contains(QLatin1Char(',')))
        t.replace(t.indexOf(QLatin1Char('.')), t.contains(QLatin1Char('.')) ? 1 : 0, QStringLiteral(","));
    m().stack[m().stapelzaehler - 1] = t;
}

// ---- the stack ----

void wort_clear() { m().stackleeren(); }
void wort_dup()
{
    if (!makrooperanden(1, QStringLiteral("DUP")))
        return;
    m().push(QString(m().oben(1)));
}
void wort_multidup()
{
    if (!makrooperanden(1, QStringLiteral("MULTIDUP")))
        return;
    const double zahl = std::trunc(makrozahl(m().oben(1)));
    m().pop(1);
    if (zahl > double(m().stapelzaehler)) {
        rkfehler(1, QStringLiteral("MULTIDUP"));
        return;
    }
    const auto n = std::uint32_t(std::max(0.0, zahl));
    for (std::uint32_t i = 0; i < n; ++i)
        m().push(QString(m().oben(n)));
}
void wort_pop()
{
    if (!makrooperanden(1, QStringLiteral("POP")))
        return;
    m().pop(1);
}
void wort_exch()
{
    if (!makrooperanden(2, QStringLiteral("EXCH")))
        return;
    Makromodell &s = m();
    const std::uint32_t z = s.stapelzaehler;
    if (s.stack[z - 1].toUpper() != QLatin1String("\\VAR")) {
        std::swap(s.stack[z - 1], s.stack[z - 2]);
        return;
    }
    const std::int64_t zeile = s.variablenzeile(s.stack[z - 2].toLower());
    if (zeile >= 0)
        s.stack[z - 2] = s.variablen[std::size_t(zeile)].wert;
    s.pop(1);
}

// ---- text tests and substrings ----

QString kopie(const QString &s, std::int64_t von, std::int64_t n)
{
    if (von < 1)
        von = 1;
    if (n <= 0 || von > s.size())
        return {};
    return s.mid(qsizetype(von - 1), qsizetype(std::min<std::int64_t>(n, s.size() - von + 1)));
}

void wort_istext()
{
    if (!makrooperanden(1, QStringLiteral("ISTEXT")))
        return;
    double x = 0;
    m().ergebnis(1, makrozahllesen(m().oben(1), x) ? QStringLiteral("0") : QStringLiteral("-1"));
}
void wort_leftstr()
{
    if (!makrooperanden(2, QStringLiteral("LEFTSTR")))
        return;
    m().ergebnis(2, kopie(m().oben(2), 1, makroganzzahl(m().oben(1))));
}
void wort_midstr()
{
    if (!makrooperanden(3, QStringLiteral("MIDSTR")))
        return;
    m().ergebnis(3, kopie(m().oben(3), makroganzzahl(m().oben(2)), makroganzzahl(m().oben(1))));
}
void wort_rightstr()
{
    if (!makrooperanden(2, QStringLiteral("RIGHTSTR")))
        return;
    const QString &s = m().oben(2);
    const std::int64_t n = makroganzzahl(m().oben(1));
    m().ergebnis(2, kopie(s, s.size() - n + 1, n));
}
void wort_pos()
{
    if (!makrooperanden(2, QStringLiteral("POS")))
        return;
    const QString &sub = m().oben(1);
    const qsizetype i = sub.isEmpty() ? -1 : m().oben(2).indexOf(sub);
    m().ergebnis(2, QString::number(i + 1));
}
void wort_length()
{
    if (!makrooperanden(1, QStringLiteral("LENGTH")))
        return;
    m().ergebnis(1, QString::number(m().oben(1).size()));
}
void wort_setalias()
{
    if (!makrooperanden(1, QStringLiteral("SETALIAS")))
        return;
    if (makrodialoglive) {
        rkfehler(35, QStringLiteral("SETALIAS"));
        return;
    }
    const QString name = m().oben(1);
    if (IsValidInteger(name)) {
        rkfehler(38, name);
        return;
    }
    m().pop(1);
    const int nummer = dialogelementzaehler(letzterbefehl);
    if (nummer < 0)
        return;
    m().variablesetzen(name, QString::number(nummer));
}

} // namespace

void makrorechenworteregistrieren()
{
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"IDIV", wort_idiv},   {"MOD", wort_mod},     {"POWER", wort_power},       {"MAX", wort_max},
        {"MIN", wort_min},     {"ROUND", wort_round}, {"ABS", wort_abs},           {"INC", wort_inc},
        {"DEC", wort_dec},     {"NEG", wort_neg},     {"INT", wort_int},           {"SQR", wort_sqr},
        {"LOG", wort_log},     {"LOG10", wort_log10}, {"LOG2", wort_log2},         {"SIN", wort_sin},
        {"COS", wort_cos},     {"TAN", wort_tan},     {"ASIN", wort_asin},         {"ACOS", wort_acos},
        {"ATN", wort_atn},     {"RND", wort_rnd},     {"ODD", wort_odd},           {"EVEN", wort_even},
        {"!", wort_fakultaet}, {"NOT", wort_not},     {"AND", wort_and},           {"OR", wort_or},
        {"XOR", wort_xor},     {"EQV", wort_eqv},     {"EQ", wort_eq},             {"NE", wort_ne},
        {"GT", wort_gt},       {"GE", wort_ge},       {"LT", wort_lt},             {"LE", wort_le},
        {"DISTANCE", wort_distance}, {"ANGLE", wort_angle}, {"STRADD", wort_stradd}, {"STRADDV", wort_straddv},
        {"STRADDASC", wort_straddasc}, {"FORMAT", wort_format}, {"CLEAR", wort_clear}, {"DUP", wort_dup},
        {"MULTIDUP", wort_multidup}, {"POP", wort_pop}, {"EXCH", wort_exch}, {"ISTEXT", wort_istext},
        {"LEFTSTR", wort_leftstr}, {"MIDSTR", wort_midstr}, {"RIGHTSTR", wort_rightstr}, {"POS", wort_pos},
        {"LENGTH", wort_length}, {"SETALIAS", wort_setalias},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
}
