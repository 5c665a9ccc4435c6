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

class Makromodell {
public:
    // ---- the operand stack (row 0 the bottom)
    std::vector<QString> stack;
    std::uint32_t stapelzaehler = 0;

    void push(const QString &wert);
    // The value k rows below the top (k = 1 the top).
    const QString &oben(std::uint32_t k) const { return stack[stapelzaehler - k]; }
    // Writes the result of a word that took n operands into the row of its first operand.
    void ergebnis(std::uint32_t n, const QString &wert);
    // Removes n values, clearing their rows.
    void pop(std::uint32_t n);
    void stackleeren();

    // ---- the variables (grid rows; 200 at the start, 50 more when fewer than two are free)
    std::vector<Makrovariable> variablen;
    std::uint32_t variablenzaehler = 0;
    // Row of every name in use, by lower-case name. Any row number resolves, also beyond five
    // digits.
    QHash<QString, std::uint32_t> variablenindex;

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

// The number of tokens between two rounds of window events inside the token loop.
inline constexpr std::uint32_t kMakroereignistakt = 4096;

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
