#pragma once
// The dispatch of the surface events to the tool engines: one row per engine with the codes it
// owns, the codes each of its click, move, abort and clear handlers serves, and the handlers
// themselves. An engine installs its handlers into its row at start-up; the dispatch calls a
// handler only for a code of its set.
#include <QObject>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>

// A set of tool codes, written like "1-8, 10-12, 39".
class Codemenge {
public:
    static constexpr int kGroesse = 1024;
    Codemenge() = default;
    explicit Codemenge(const char *text);
    bool enthaelt(std::uint16_t code) const { return code < kGroesse && m_bits.test(code); }
    Codemenge ohne(const char *text) const;
    Codemenge operator&(const Codemenge &o) const;
    bool leer() const { return m_bits.none(); }

private:
    std::bitset<kGroesse> m_bits;
};

enum class Modul { linien, flaechen, pfeil, werkzeug, konstruktion, messen, verlauf, bitmap, text, wand };
constexpr int kModulanzahl = 10;

using Klickhandler = std::function<void(QObject *sender, double x, double y)>;
using Handler = std::function<void()>;

struct Werkzeugmodul {
    const char *praefix = "";
    Codemenge codes;
    std::array<Codemenge, 5> klickcodes;   // per click phase 1..5 (index 0..4)
    std::array<Codemenge, 5> bewegencodes;
    Codemenge rechtsabbruchcodes;           // right button with points pending
    Codemenge abbruchcodes;                 // TFenster.funktionsabbruch
    Codemenge loeschcodes;                  // TFenster.clr
    std::array<Klickhandler, 5> klick;      // prefix + klick + phase (the measuring engine: messenpunkt1 ..)
    std::array<Klickhandler, 5> bewegen;    // prefix + bewegen + phase
    Handler abbruch;                        // prefix + abbruch
    Handler rechtsabbruch;                  // the right button's abort where it differs (walls: wandzugbeenden)
    Handler gummibandloeschen;              // prefix + gummibandloeschen (messenclr, textclr)
};

// The row of an engine, and the row that owns a code (null for a code of no engine).
Werkzeugmodul &werkzeugmodul(Modul m);
Werkzeugmodul *modulfuercode(std::uint16_t code);

// The phase the current tool waits in: the first of eingabeschritt1 .. 5 that is 1, else 0.
int aktuellephase();

// Calls the handler of the current code `werkzeug` for phase 1..5; false when it has none.
bool werkzeugklick(int phase, QObject *sender, double x, double y);
bool werkzeugbewegen(int phase, QObject *sender, double x, double y);
bool werkzeugrechtsabbruch();
bool werkzeugabbruch();
bool werkzeuggummibandloeschen();

// Every row back to its codes and the least handlers (werkzeugmodule_wartend.cpp).
void werkzeugtabellezuruecksetzen();
// Puts the least handlers into a row; the engines that exist replace them.
void wartendehandlereinsetzen(Werkzeugmodul &m);
// An engine that exists registers how it fills its row; every set-up of the table (also a reset)
// runs it after the least handlers. The engines live above this folder, hence the hook.
using Moduleinsetzer = void (*)(Werkzeugmodul &);
void moduleinsetzersetzen(Modul m, Moduleinsetzer einsetzer);
