#pragma once
// The one evaluator of arithmetic expressions typed into numeric fields.
#include <QString>

#include <cstdint>
#include <functional>

class TMathParser
{
public:
    // Resolves a name that is neither a function nor MOD; set found to accept it.
    using TGetVarEvent = std::function<void(TMathParser *sender, const QString &varName, long double &value, bool &found)>;
    // Receives the code of a syntax or number error (1, 3, 4, 5, 6, 7).
    using TParseErrorEvent = std::function<void(TMathParser *sender, int parseError)>;

    QString ParseString;
    TGetVarEvent OnGetVar;
    TParseErrorEvent OnParseError;

    // Outcome of the last Parse.
    long double ParseResult = 0;
    bool ParseFailed = false;
    std::uint16_t ScanPosition = 0; // 1-based

    // Evaluates ParseString. Syntax and math errors end in ParseFailed; an overflow of the
    // extended range raises std::overflow_error, which callers treat as a failure.
    void Parse();

    static constexpr int stapelgroesse = 15;

    enum class Tokenart : std::uint8_t {
        Plus, Minus, Mal, Durch, Hoch, Auf, Zu, Zahl, Funktion, Modulo, Fehlerzeichen, Ende, Ungueltig
    };
    enum class Funktion : std::uint8_t { Keine, Abs, Atan, Cos, Exp, Ln, Round, Sin, Sqrt, Sqr, Trunc };

private:
    enum class Symbol : std::uint8_t {
        Start, Zahl, Auf, Zu, Funktion, Plus, Minus, Mal, Durch, Modulo, Hoch, Negation,
        Ausdruck, Term, Fuehrung, Faktor, Vorzeichen, Primaer
    };
    struct Eintrag {
        Symbol symbol = Symbol::Start;
        long double wert = 0;
        Funktion funktion = Funktion::Keine;
    };

    void tokenlesen();
    bool schieben(Symbol symbol, long double wert = 0, Funktion funktion = Funktion::Keine);
    void syntaxfehler(int code);
    long double anwenden(Funktion f, long double x);
    long double potenz(long double a, long double b);
    long double modulo(long double a, long double b);
    long double pruefen(long double ergebnis);

    Eintrag stapel_[stapelgroesse];
    int oben_ = 0; // number of entries
    int klammertiefe_ = 0;
    int position_ = 0; // 0-based index of the next character
    Tokenart token_ = Tokenart::Ende;
    long double tokenwert_ = 0;
    Funktion tokenfunktion_ = Funktion::Keine;
    int tokenlaenge_ = 0;
    int fehlercode_ = 0;
    bool mathefehler_ = false;
};
