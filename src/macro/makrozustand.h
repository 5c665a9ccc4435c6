#pragma once
// The state of a macro run: operand stack, variables, token list and the run's counters. It is
// a model of its own; the editor's debug view shows it, no widget holds it.
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// The macro language's version text.
inline QString makroversion() { return QStringLiteral("17.0"); }

// Raised by a word when a value cannot be read or computed; the caller reports it.
struct Makrowertfehler {
    QString text;
};

struct Makrovariable {
    QString name;
    QString wert;
};

struct Schleifensatz {
    std::uint32_t start = 0;
    std::uint32_t anzahl = 0;   // compared as unsigned
    std::uint32_t durchlaeufe = 0;
};

// The rows of the operand stack. Values are texts; a row also keeps the number its text reads as
// once it was read, and the result of a calculation may stay a number until its text is read, so
// a loop of calculations neither reads nor writes texts. The text of such a row is the general
// number format with the separator of when the number was stored, and the number is exactly what
// that text reads as: the row answers as if the text had been written at once.
class Makrostapel {
public:
    std::size_t size() const { return m_text.size(); }
    void resize(std::size_t n);

    const QString &operator[](std::size_t i) const
    {
        if (m_art[i] == nurzahl)
            textschreiben(i);
        return m_text[i];
    }
    // For writing the text: the row forgets its number.
    QString &operator[](std::size_t i)
    {
        if (m_art[i] == nurzahl)
            textschreiben(i);
        m_art[i] = text;
        return m_text[i];
    }

    // The number of row i as makrozahllesen reads its text; false when it is none.
    bool zahl(std::size_t i, double &wert) const
    {
        if (m_art[i] != text) {
            wert = m_zahl[i];
            return true;
        }
        return zahllesen(i, wert);
    }
    void setzen(std::size_t i, const QString &t)
    {
        m_text[i] = t;
        m_art[i] = text;
    }
    // A text known to read as the number w.
    void setzen(std::size_t i, const QString &t, double w)
    {
        m_text[i] = t;
        m_zahl[i] = w;
        m_art[i] = mitzahl;
    }
    // A calculated number (finite): the row holds it as its text in the general number format.
    void setzenzahl(std::size_t i, double w);
    void leeren(std::size_t i)
    {
        m_text[i].clear();
        m_art[i] = text;
    }

private:
    enum Art : std::uint8_t { text, mitzahl, nurzahl };
    void textschreiben(std::size_t i) const;
    bool zahllesen(std::size_t i, double &wert) const;

    mutable std::vector<QString> m_text;
    mutable std::vector<std::uint8_t> m_art;
    mutable std::vector<double> m_zahl;
    std::vector<QChar> m_trenner; // of a number stored without its text
};

class Makromodell {
public:
    // ---- the operand stack (row 0 the bottom)
    Makrostapel stack;
    std::uint32_t stapelzaehler = 0;

    void push(const QString &wert);
    // A text known to read as the number w.
    void push(const QString &wert, double w);
    // The value k rows below the top (k = 1 the top).
    const QString &oben(std::uint32_t k) const { return stack[stapelzaehler - k]; }
    // The number the value k rows below the top reads as; false when it is none.
    bool obenzahl(std::uint32_t k, double &wert) const { return stack.zahl(stapelzaehler - k, wert); }
    // Writes the result of a word that took n operands into the row of its first operand.
    void ergebnis(std::uint32_t n, const QString &wert);
    // The same with a calculated number (finite), as its text in the general number format.
    void ergebniszahl(std::uint32_t n, double wert);
    // Removes n values, clearing their rows.
    void pop(std::uint32_t n);
    void stackleeren();

    // ---- the variables (grid rows; 200 at the start, 50 more when fewer than two are free)
    std::vector<Makrovariable> variablen;
    std::uint32_t variablenzaehler = 0;
    // Row of every name in use, by lower-case name. Any row number resolves, also beyond five
    // digits.
    QHash<QString, std::uint32_t> variablenindex;
    // Counts the changes of variablenindex, for lookups kept between them.
    std::uint64_t variablenstand = 0;

    // The row of a lower-case name, or -1.
    std::int64_t variablenzeile(const QString &kleinername) const;
    // Defines or overwrites a variable (the name is lower-cased); returns its row.
    std::uint32_t variablesetzen(const QString &name, const QString &wert);
    // The value of a variable, or an empty text when it does not exist.
    QString variablenwert(const QString &name) const;
    void variablenleeren();

    // ---- the token list
    QStringList programm;
    QStringList programmbackup;
    std::uint32_t programmlaenge = 0;
    QStringList subprocs;       // cached labels, shown by the editor
    std::int64_t ausgewaehlt = -1; // the token the debug view selects after an error
    QString laufzeit;              // run time shown in the debug panel ("0,12 s")

    // ---- control records
    std::vector<Schleifensatz> schleifenstapel; // entry 0 unused: records are 1-based
    std::uint32_t schleifentiefe = 0;
    std::vector<std::uint32_t> ruecksprungstapel;
    std::uint32_t aufruftiefe = 0;
    QHash<QString, std::uint32_t> sprungmarken;
    std::uint32_t sprungmarkenanzahl = 0;
    QStringList unterprogrammnamen; // entry 0 the running subroutine
    std::uint32_t unterprogrammtiefe = 0;
    std::uint32_t ifebene = 0;
    std::uint32_t ifbasis = 0;
};

Makromodell &makromodell();

// ---- Program-wide values of the run ----
extern std::uint8_t makroabbruch;
extern QString makrodateiname;
extern QString makrodateiletztername;
extern QString makroparameter;
extern QString fehleroperand1, fehleroperand2;
extern std::uint8_t makrobeendet;
extern std::uint8_t makrolaeuft;       // 1: the caller shows no macro panel (engineering panel)
extern std::uint32_t programmzeiger;
extern QString aktuellerbefehl;
extern QString letzterbefehl;
extern double makropunktx, makropunkty;
extern double makropfadanfangx, makropfadanfangy;
extern std::uint8_t makroundoschrittoffen;
extern std::uint8_t makroobjektemarkieren;
extern std::int32_t makrozweitfarbe;
extern std::uint8_t makrozweifarbig;
extern std::uint8_t makroabfrageaktiv;
extern std::uint16_t werkzeugvorabfrage;
extern std::uint8_t debugmodus;        // the editor's "Debugmodus" box
extern std::int8_t makropunktart, makropunktgroesse; // marker kind 0..14 and size -2..2 of POINT
extern std::int32_t makroflaechenfarbe; // the area colour kept at the fresh start

// The number of tokens between two rounds of window events inside the token loop, and the
// longest time between them (the abort button answers within it, and a token), the clock read
// every kMakrouhrtakt tokens.
inline constexpr std::uint32_t kMakroereignistakt = 4096;
inline constexpr std::int64_t kMakroereignisabstandMs = 50;
inline constexpr std::uint32_t kMakrouhrtakt = 16;

// ---- Drawing-word state of the run (reset at a fresh start) ----
extern QString makroschriftart;
extern double makrotexthoehe;
extern double makrotextwinkel;
extern std::int32_t makrotextstil;
extern std::int32_t makrostrichart;
extern std::uint8_t makromitrand;
extern QString makroschraffur;
extern std::uint8_t makrotransparenz;
extern std::int32_t makrorandfarbe;
extern std::int32_t dialogfarbe;
extern std::uint8_t makrostuecklisteerzeugt;
extern std::int32_t spinnachkomma;
extern double spinschritt;

/// 1 while a run-time dialog of the macro exists (the drawing surface ignores the mouse)
extern std::uint8_t makroeditoroffen;

// The random numbers of RND, seeded from the clock when a run starts.
std::mt19937 &makrozufall();
void makrozufallsaat();
/// 1 while a dialog shown by SHOWLIVEDIALOG stays open
extern std::uint8_t makrodialoglive;
