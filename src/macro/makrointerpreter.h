#pragma once
// The token loop of a macro run: values are pushed after variable substitution, command words
// run through their fast paths or the executor's word table.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

// A failure outside every word's own handling; the run entry reports it as code 98.
class Makrolauffehler : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A word of the executor: works on the stack of makromodell().
using Makrowort = void (*)();
// Enters a word into the executor's table (upper-case name).
void makrowortregistrieren(const char *wort, Makrowort f);

// True when the stack holds n values; otherwise error 1 with the word and false.
bool makrooperanden(std::uint32_t n, const QString &wort);

// The fresh start of a run (stack, variables, counters, drawing-word state, system variables).
void makrofrischstart();
// Creates the 111 system variables in rows 0 to 110.
void systemvariablenanlegen();
// Rows 49 to 108 of the variables, which a load-catchment drawing file carries; the system
// variables are created first when no run has made them yet.
QStringList makrodateivariablen();
void makrodateivariablensetzen(const QStringList &werte);
// The balance check of the debug mode; false when a pair differs.
bool makrobilanzpruefen();
// Runs tokens from programmzeiger until an end token, an abort or a point wait.
void makrotokenschleife();
// Executes the token at a position.
void befehlinterpretieren(std::uint32_t position);
// Runs one executor word (as written); failures not handled by the word report error 13.
void ausfuehren(const QString &wort);
// Forgets the cached token kinds (after the token list changed).
void makrotokencacheverwerfen();

// The fast paths.
void befehl_add();
void befehl_sub();
void befehl_mul();
void befehl_div();
void befehl_moveto();
void befehl_lineto();
void befehl_schleifenanfang();
void befehl_schleifenende();
void befehl_def();

// Opens the run's undo step at the first object a word creates; stamps, draws and (while
// makroobjektemarkieren) selects the object at p.
void makroobjektfertig(std::int32_t p);
void makroundoschrittoeffnen();

// Whether the token ends a program part (its first "#" is its last character).
bool makroendtoken(const QString &token);
// The drawing unit switched by DEF "einheit"; false for an unknown unit word.
bool makroeinheitsetzen(const QString &wort);
// Every character a decimal digit (also for the empty text).
bool IsValidInteger(const QString &text);
