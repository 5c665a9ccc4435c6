#pragma once
// The one test that decides whether a list entry may be picked, and the selection primitives
// that set marks without asking it.
#include "core/elemente.h"
#include "core/objektliste.h"
#include "edit/lebend.h"

#include <cstdint>

// The selectability test. tiefe is the caller's count of open groups at p (0 when it does not
// track groups); it matters only for objects inside symbols.
bool objektwaehlbar(std::int32_t p, std::int32_t tiefe);
// Whether objektwaehlbar(p, tiefe) remembers the name of the group begun at p, which it then
// holds against the members of symbols tested after it; nothing else of that test acts on a
// group marker.
bool gruppennamegemerkt(std::int32_t p, std::int32_t tiefe);

// objektwaehlbar(p, 0) for the lines of one walk over many of them. Besides a line's lock and
// undo stamps only its type, layer, sub-layer, guide-line style and marker start enter the
// test, so it runs once per such kind and the verdict serves the rest. Valid while the
// program's switches stay as they were, i.e. for one walk.
class Linienwaehlbarkeit {
public:
    // p holds a line, wall axis or wall reference line, with record d and getlinienstil(p).
    bool waehlbar(std::int32_t p, const tliniendaten &d, std::int16_t stil)
    {
        if (!lebt(p))
            return false;
        if (getgesperrt(p) != 0)
            return objektwaehlbar(p, 0);
        // Keep in step with what objektwaehlbar reads of the object.
        const std::uint8_t typ = getobjekttyp(p);
        const bool marker = typ == otLinie && d.linienanfang >= 21 && d.linienanfang <= 29;
        const std::uint32_t art = 1u | (static_cast<std::uint32_t>(typ) << 1) |
                                  (static_cast<std::uint32_t>(stil >= 50 && stil <= 69) << 9) |
                                  (static_cast<std::uint32_t>(marker) << 10) |
                                  (static_cast<std::uint32_t>(d.planteil) << 11) |
                                  (static_cast<std::uint32_t>(d.folie) << 19);
        Fach &f = faecher[(art * 2654435761u) >> 24];
        if (f.art != art) {
            f.art = art;
            f.waehlbar = objektwaehlbar(p, 0);
        }
        return f.waehlbar;
    }

private:
    struct Fach {
        std::uint32_t art = 0; // 0: empty
        bool waehlbar = false;
    };
    Fach faecher[256];
};

// The placement stages alone (the group-selection dialog's list of top-level groups).
bool objektebenewaehlbar(std::int32_t p);
// Line style 50 .. 69.
bool isthilfslinie(std::int32_t p);
// Adds every live object of layer l to the selection; groups as a whole walk.
void ebenemarkieren(std::uint8_t l, bool nursichtbare);
// Replaces the selection by the objects on sub-layer s of the active layer.
void unterebenemarkieren(std::uint8_t s);
void fixieren();
void fixierungaufheben();
// A group name that marks a symbol (upper-cased it holds SYM, ZDS, SY2 or DET).
bool istsymbolname(const class QString& name);
