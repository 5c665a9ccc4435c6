#include "core/mathparser.h"


#include <charconv>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

bool istZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool istBuchstabe(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

struct Funktionsname {
    const char *name;
    TMathParser::Funktion funktion;
};
constexpr Funktionsname funktionsnamen[] = {
    {"ABS", TMathParser::Funktion::Abs},     {"ATAN", TMathParser::Funktion::Atan},
    {"COS", TMathParser::Funktion::Cos},     {"EXP", TMathParser::Funktion::Exp},
    {"LN", TMathParser::Funktion::Ln},       {"ROUND", TMathParser::Funktion::Round},
    {"SIN", TMathParser::Funktion::Sin},     {"SQRT", TMathParser::Funktion::Sqrt},
    {"SQR", TMathParser::Funktion::Sqr},     {"TRUNC", TMathParser::Funktion::Trunc},
};

constexpr long double expgrenze = 11356.0L;

} // namespace

void TMathParser::tokenlesen()
{
    const QString &t = ParseString;
    const int n = static_cast<int>(t.size());
    while (position_ < n && t.at(position_) == QLatin1Char(' '))
        ++position_;
    tokenlaenge_ = 0;
    if (position_ >= n) {
        token_ = Tokenart::Ende;
        return;
    }
    const int anfang = position_;
    const QChar c = t.at(position_).toUpper();
    if (c == QLatin1Char('!')) {
        token_ = Tokenart::Fehlerzeichen;
        return;
    }
    if (istZiffer(c) || c == QLatin1Char('.')) {
        int i = position_;
        bool punkt = false;
        while (i < n && (istZiffer(t.at(i)) || (t.at(i) == QLatin1Char('.') && !punkt))) {
            if (t.at(i) == QLatin1Char('.'))
                punkt = true;
            ++i;
        }
        if (i - position_ == 1 && t.at(position_) == QLatin1Char('.')) {
            token_ = Tokenart::Ungueltig;
            return;
        }
        int fehlstelle = -1; // where an exponent digit was missing
        if (i < n && (t.at(i) == QLatin1Char('E') || t.at(i) == QLatin1Char('e'))) {
            ++i;
            if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
                ++i;
            int ziffern = 0;
            while (i < n && ziffern < 4 && istZiffer(t.at(i))) {
                ++i;
                ++ziffern;
            }
            if (ziffern == 0)
                fehlstelle = i;
        }
        std::string zahltext;
        if (t.at(position_) == QLatin1Char('.'))
            zahltext.push_back('0');
        for (int j = position_; j < i; ++j)
            zahltext.push_back(static_cast<char>(t.at(j).unicode()));
        if (zahltext.size() > 80) {
            token_ = Tokenart::Ungueltig;
            tokenlaenge_ = i - anfang;
            position_ = i;
            syntaxfehler(4);
            return;
        }
        long double v = 0;
        bool gueltig = fehlstelle < 0;
        if (gueltig) {
            const auto r = std::from_chars(zahltext.data(), zahltext.data() + zahltext.size(), v);
            if (r.ec == std::errc::result_out_of_range) {
                // Below the smallest extended value the number reads as 0; above the largest it is no number.
                const bool klein = zahltext.find("e-") != std::string::npos || zahltext.find("E-") != std::string::npos;
                gueltig = klein;
                v = 0;
                if (!klein)
                    fehlstelle = i;
            } else if (r.ec != std::errc() || r.ptr != zahltext.data() + zahltext.size()) {
                gueltig = false;
                fehlstelle = i;
            }
        }
        if (!gueltig) {
            mathefehler_ = true;
            fehlercode_ = 7;
            position_ = fehlstelle;
            token_ = Tokenart::Ungueltig;
            return;
        }
        token_ = Tokenart::Zahl;
        tokenwert_ = v;
        tokenlaenge_ = i - anfang;
        position_ = i;
        return;
    }
    if (istBuchstabe(c)) {
        int i = position_;
        while (i < n && (istBuchstabe(t.at(i)) || istZiffer(t.at(i)) || t.at(i) == QLatin1Char('_')))
            ++i;
        const QString name = t.mid(position_, i - position_);
        const QString gross = name.toUpper();
        position_ = i;
        for (const Funktionsname &f : funktionsnamen) {
            if (gross == QLatin1String(f.name)) {
                token_ = Tokenart::Funktion;
                tokenfunktion_ = f.funktion;
                tokenlaenge_ = i - anfang;
                return;
            }
        }
        if (gross == QLatin1String("MOD")) {
            token_ = Tokenart::Modulo;
            tokenlaenge_ = i - anfang;
            return;
        }
        long double wert = 0;
        bool gefunden = false;
        if (OnGetVar)
            OnGetVar(this, name, wert, gefunden);
        if (gefunden) {
            token_ = Tokenart::Zahl;
            tokenwert_ = wert;
            tokenlaenge_ = i - anfang;
        } else {
            token_ = Tokenart::Ungueltig; // the position stays behind the name
        }
        return;
    }
    switch (c.unicode()) {
    case '+': token_ = Tokenart::Plus; break;
    case '-': token_ = Tokenart::Minus; break;
    case '*': token_ = Tokenart::Mal; break;
    case '/': token_ = Tokenart::Durch; break;
    case '^': token_ = Tokenart::Hoch; break;
    case '(': token_ = Tokenart::Auf; break;
    case ')': token_ = Tokenart::Zu; break;
    default: token_ = Tokenart::Ungueltig; return;
    }
    tokenlaenge_ = 1;
    ++position_;
}

bool TMathParser::schieben(Symbol symbol, long double wert, Funktion funktion)
{
    if (oben_ >= stapelgroesse) {
        fehlercode_ = 1;
        return false;
    }
    stapel_[oben_].symbol = symbol;
    stapel_[oben_].wert = wert;
    stapel_[oben_].funktion = funktion;
    ++oben_;
    return true;
}

void TMathParser::syntaxfehler(int code)
{
    fehlercode_ = code;
    position_ -= tokenlaenge_;
}

long double TMathParser::pruefen(long double ergebnis)
{
    if (std::isinf(ergebnis))
        throw std::overflow_error("Floating point overflow");
    return ergebnis;
}

long double TMathParser::potenz(long double a, long double b)
{
    if (!(a > 0)) {
        mathefehler_ = true;
        return 0;
    }
    const long double l = std::log(a) * b;
    if (!(l >= -expgrenze && l <= expgrenze)) {
        mathefehler_ = true;
        return 0;
    }
    return std::exp(l);
}

long double TMathParser::modulo(long double a, long double b)
{
    constexpr long double grenze = 9223372036854775807.0L;
    if (b == 0) {
        mathefehler_ = true;
        return 0;
    }
    const long double ra = std::nearbyint(a);
    const long double rb = std::nearbyint(b);
    if (!(std::fabs(ra) <= grenze) || !(std::fabs(rb) <= grenze) || rb == 0) {
        mathefehler_ = true;
        return 0;
    }
    const auto ia = static_cast<std::int64_t>(ra);
    const auto ib = static_cast<std::int64_t>(rb);
    return static_cast<long double>(ia % ib);
}

long double TMathParser::anwenden(Funktion f, long double x)
{
    auto imBereich = [this](long double v, long double lo, long double hi) {
        if (v >= lo && v <= hi)
            return true;
        mathefehler_ = true;
        return false;
    };
    switch (f) {
    case Funktion::Abs: return std::fabs(x);
    case Funktion::Atan: return std::atan(x);
    case Funktion::Cos: return imBereich(x, -9e18L, 9e18L) ? std::cos(x) : 0;
    case Funktion::Sin: return imBereich(x, -9e18L, 9e18L) ? std::sin(x) : 0;
    case Funktion::Exp: return imBereich(x, -expgrenze, expgrenze) ? std::exp(x) : 0;
    case Funktion::Ln:
        if (x > 0)
            return std::log(x);
        mathefehler_ = true;
        return 0;
    case Funktion::Round: return imBereich(x, -1e9L, 1e9L) ? std::nearbyint(x) : 0;
    case Funktion::Trunc: return imBereich(x, -1e9L, 1e9L) ? std::trunc(x) : 0;
    case Funktion::Sqr: return imBereich(x, -1e2466L, 1e2466L) ? pruefen(x * x) : 0;
    case Funktion::Sqrt:
        if (x >= 0)
            return std::sqrt(x);
        mathefehler_ = true;
        return 0;
    case Funktion::Keine: break;
    }
    throw std::logic_error("Invalid reduction");
}

void TMathParser::Parse()
{
    position_ = 0;
    oben_ = 0;
    klammertiefe_ = 0;
    fehlercode_ = 0;
    mathefehler_ = false;
    ParseFailed = false;

    schieben(Symbol::Start);
    tokenlesen();
    bool angenommen = false;
    // Replaces the top `anzahl` entries by one entry of the left side.
    auto reduzieren = [this](int anzahl, Symbol links, long double wert) {
        oben_ -= anzahl;
        stapel_[oben_].symbol = links;
        stapel_[oben_].wert = wert;
        stapel_[oben_].funktion = Funktion::Keine;
        ++oben_;
    };
    auto unerwartet = [this]() { syntaxfehler(klammertiefe_ > 0 ? 6 : 4); };

    while (fehlercode_ == 0 && !angenommen) {
        const Eintrag &obenEintrag = stapel_[oben_ - 1];
        const Symbol darunter = oben_ >= 2 ? stapel_[oben_ - 2].symbol : Symbol::Start;
        switch (obenEintrag.symbol) {
        case Symbol::Start:
        case Symbol::Auf:
        case Symbol::Plus:
        case Symbol::Minus:
        case Symbol::Mal:
        case Symbol::Durch:
        case Symbol::Modulo:
        case Symbol::Hoch:
        case Symbol::Negation: {
            // An operand is expected.
            const bool nachNegation = obenEintrag.symbol == Symbol::Negation;
            switch (token_) {
            case Tokenart::Zahl:
                if (schieben(Symbol::Zahl, tokenwert_))
                    tokenlesen();
                break;
            case Tokenart::Auf:
                if (schieben(Symbol::Auf)) {
                    ++klammertiefe_;
                    tokenlesen();
                }
                break;
            case Tokenart::Funktion:
                if (schieben(Symbol::Funktion, 0, tokenfunktion_))
                    tokenlesen();
                break;
            case Tokenart::Minus:
                if (nachNegation)
                    syntaxfehler(3);
                else if (schieben(Symbol::Negation))
                    tokenlesen();
                break;
            case Tokenart::Fehlerzeichen:
                mathefehler_ = true;
                angenommen = true;
                break;
            default:
                syntaxfehler(3);
                break;
            }
            break;
        }
        case Symbol::Funktion:
            if (token_ == Tokenart::Auf) {
                if (schieben(Symbol::Auf)) {
                    ++klammertiefe_;
                    tokenlesen();
                }
            } else {
                syntaxfehler(5);
            }
            break;
        case Symbol::Zahl:
            reduzieren(1, Symbol::Primaer, obenEintrag.wert);
            break;
        case Symbol::Zu: {
            // ( expression ) or function ( expression )
            const long double innen = stapel_[oben_ - 2].wert;
            if (oben_ >= 4 && stapel_[oben_ - 4].symbol == Symbol::Funktion) {
                const Funktion f = stapel_[oben_ - 4].funktion;
                reduzieren(4, Symbol::Primaer, anwenden(f, innen));
            } else {
                reduzieren(3, Symbol::Primaer, innen);
            }
            break;
        }
        case Symbol::Primaer:
            if (darunter == Symbol::Negation)
                reduzieren(2, Symbol::Vorzeichen, -obenEintrag.wert);
            else
                reduzieren(1, Symbol::Vorzeichen, obenEintrag.wert);
            break;
        case Symbol::Vorzeichen:
            if (token_ == Tokenart::Hoch) {
                if (schieben(Symbol::Hoch))
                    tokenlesen();
            } else {
                reduzieren(1, Symbol::Faktor, obenEintrag.wert);
            }
            break;
        case Symbol::Faktor: {
            const long double rechts = obenEintrag.wert;
            const long double links = oben_ >= 3 ? stapel_[oben_ - 3].wert : 0;
            switch (darunter) {
            case Symbol::Hoch:
                reduzieren(3, Symbol::Faktor, potenz(links, rechts));
                break;
            case Symbol::Modulo:
                reduzieren(3, Symbol::Fuehrung, modulo(links, rechts));
                break;
            case Symbol::Mal:
            case Symbol::Durch:
                if (token_ == Tokenart::Modulo) {
                    unerwartet(); // MOD needs its left operand first in its term
                } else if (darunter == Symbol::Mal) {
                    reduzieren(3, Symbol::Term, pruefen(links * rechts));
                } else if (rechts == 0) {
                    mathefehler_ = true;
                    reduzieren(3, Symbol::Term, 0);
                } else {
                    reduzieren(3, Symbol::Term, pruefen(links / rechts));
                }
                break;
            default:
                reduzieren(1, Symbol::Fuehrung, rechts);
                break;
            }
            break;
        }
        case Symbol::Fuehrung:
            if (token_ == Tokenart::Modulo) {
                if (schieben(Symbol::Modulo))
                    tokenlesen();
            } else {
                reduzieren(1, Symbol::Term, obenEintrag.wert);
            }
            break;
        case Symbol::Term:
            if (token_ == Tokenart::Mal || token_ == Tokenart::Durch) {
                if (schieben(token_ == Tokenart::Mal ? Symbol::Mal : Symbol::Durch))
                    tokenlesen();
            } else if (darunter == Symbol::Plus || darunter == Symbol::Minus) {
                const long double links = stapel_[oben_ - 3].wert;
                const long double rechts = obenEintrag.wert;
                reduzieren(3, Symbol::Ausdruck, pruefen(darunter == Symbol::Plus ? links + rechts : links - rechts));
            } else {
                reduzieren(1, Symbol::Ausdruck, obenEintrag.wert);
            }
            break;
        case Symbol::Ausdruck:
            switch (token_) {
            case Tokenart::Plus:
            case Tokenart::Minus:
                if (schieben(token_ == Tokenart::Plus ? Symbol::Plus : Symbol::Minus))
                    tokenlesen();
                break;
            case Tokenart::Zu:
                if (klammertiefe_ == 0) {
                    unerwartet();
                } else if (schieben(Symbol::Zu)) {
                    --klammertiefe_;
                    tokenlesen();
                }
                break;
            case Tokenart::Ende:
                if (klammertiefe_ == 0)
                    angenommen = true;
                else
                    unerwartet();
                break;
            default:
                unerwartet();
                break;
            }
            break;
        default:
            throw std::logic_error("Bad token state");
        }
    }

    ScanPosition = static_cast<std::uint16_t>(std::min(position_ + 1, 65535));
    if (fehlercode_ != 0 && OnParseError)
        OnParseError(this, fehlercode_);
    if (mathefehler_ || fehlercode_ != 0) {
        ParseFailed = true;
        ParseResult = 0;
    } else {
        ParseFailed = false;
        ParseResult = stapel_[oben_ - 1].wert;
    }
}
