#pragma once
// Walks that put every position of the list to the display filter in turn (the refresh tick's
// kind and transparency walks) ask it once for a row of lines it reads alike.
#include "core/elemente.h"
#include "core/objektliste.h"
#include "core/undo.h"

#include <cstdint>

class Filtermerker {
public:
    // The filter's answer for position p, as filter(p) gives it. For a present line the filter
    // reads nothing but its mark, plan part, layer, style and start code besides values a walk
    // leaves alone, and sets its outputs from those: a line that reads as the line asked last,
    // with only absent positions between them, answers as that one did and would leave the
    // outputs as they are. An absent line is no answer of the filter's at all.
    template <typename F>
    bool frage(std::int32_t p, F &&filter)
    {
        m_wiederholt = false;
        if (objekttypen[p] == otLinie) {
            if (!objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt)) {
                m_wiederholt = true;
                return false;
            }
            if (const tliniendaten *d = linienpool.holen(poolindizes[p])) {
                const std::uint64_t s = std::uint64_t(markierungen[p]) | std::uint64_t(d->planteil) << 8
                                        | std::uint64_t(d->folie) << 16 | std::uint64_t(d->linienanfang) << 24
                                        | std::uint64_t(std::uint16_t(d->linienstil)) << 32 | std::uint64_t(1) << 48;
                if (s == m_schluessel) {
                    m_wiederholt = true;
                    return m_antwort;
                }
                m_antwort = filter(p);
                m_schluessel = s;
                return m_antwort;
            }
        }
        m_schluessel = 0;
        return filter(p);
    }
    // Whether the last answer was one given before (or none of the filter's), so what the walk
    // drew from it is already drawn.
    bool wiederholt() const { return m_wiederholt; }

private:
    std::uint64_t m_schluessel = 0; // 0: nothing to repeat
    bool m_antwort = false;
    bool m_wiederholt = false;
};
