#include "edit/duplikatsuche.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "edit/auswahlaufheben.h"
#include "edit/bearbeitungshaken.h"
#include "edit/lebend.h"
#include "platform/dialoge.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

std::uint8_t duplikatbestaetigt = 0;

namespace {

// Mixes the exact bits of the fields compared exactly, so that only objects that may be
// copies meet in one bucket; the pairwise rules then decide within it.
struct Schluessel {
    std::uint64_t h = 1469598103934665603ull;
    void dazu(std::uint64_t v)
    {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    void dazu(double d)
    {
        d += 0.0; // -0 and 0 compare equal
        std::uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        dazu(v);
    }
    void dazu(float f) { dazu(static_cast<double>(f)); }
};

struct Suche {
    std::uint8_t typ;
    const char *status;
    std::function<bool(std::int32_t)> kandidat;
    std::function<std::uint64_t(std::int32_t)> schluessel;
    std::function<bool(std::int32_t, std::int32_t)> gleich; // outer, inner
};

bool imbereich(std::int32_t p, std::uint8_t bereich)
{
    if (bereich >= 1 && getplanteil(p) != aktivesplanteil)
        return false;
    if (bereich == 2 && getfolie(p) != aktivefolie)
        return false;
    return true;
}

void fortschritt(int &gezeigt, std::int32_t j, std::int32_t n)
{
    const int v = zd::roundToInt(static_cast<double>(n - j) / n * 100);
    if (v == gezeigt)
        return;
    gezeigt = v;
    bearbeitungshaken.fortschrittsetzen(v);
    bearbeitungshaken.nachrichtenverarbeiten();
}

std::int32_t suchen(const Suche &s)
{
    auswahlaufheben();
    const std::int32_t n = objektanzahl;
    if (n == 0)
        return 0;
    bearbeitungshaken.statustext(QString::fromUtf8(s.status));
    bearbeitungshaken.fortschrittsichtbar(true);
    bearbeitungshaken.fortschrittsetzen(0);
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> eimer;
    for (std::int32_t p = 1; p <= n; ++p)
        if (getobjekttyp(p) == s.typ && lebt(p) && s.kandidat(p))
            eimer[s.schluessel(p)].push_back(p);
    std::vector<std::uint8_t> gefunden(static_cast<std::size_t>(n) + 1, 0);
    std::int32_t anzahl = 0;
    int gezeigt = 0;
    std::int32_t besucht = 0;
    for (auto &[k, liste] : eimer) {
        (void)k;
        // outer from the last down, inner below it: the copy drawn last stays
        for (std::size_t a = liste.size(); a-- > 1;) {
            const std::int32_t j = liste[a];
            if (gefunden[static_cast<std::size_t>(j)])
                continue;
            for (std::size_t b = a; b-- > 0;) {
                const std::int32_t i = liste[b];
                if (gefunden[static_cast<std::size_t>(i)] || !s.gleich(j, i))
                    continue;
                gefunden[static_cast<std::size_t>(i)] = 1;
                setmarkiert(i, 1);
                ++anzahl;
            }
        }
        besucht += static_cast<std::int32_t>(liste.size());
        fortschritt(gezeigt, n - besucht, n);
    }
    bearbeitungshaken.fortschrittsichtbar(false);
    return anzahl;
}

// The question and, on Yes, the deletion in one undo step.
void loeschenfragen(std::int32_t anzahl, bool linien)
{
    if (anzahl == 0) {
        zd::meldung(linien ? QStringLiteral("Es wurden keine doppelte Linien gefunden")
                           : QStringLiteral("Es wurden keine doppelte Objekte gefunden"));
        return;
    }
    QString text;
    if (anzahl == 1)
        text = linien ? QStringLiteral("Es wurde eine doppelte Linie gefunden. Soll diese Linie gelöscht werden?")
                      : QStringLiteral("Es wurde ein doppeltes Objekt gefunden. Soll dieses Objekt gelöscht werden?");
    else
        text = linien ? QStringLiteral("Es wurden %1 doppelte Linien gefunden. Sollen diese Linien nun gelöscht werden?").arg(anzahl)
                      : QStringLiteral("Es wurden %1 doppelte Objekte gefunden. Sollen diese Objekte nun gelöscht werden?").arg(anzahl);
    if (!zd::frage(text)) {
        auswahlvorhanden = 1; // the copies found stay selected
        return;
    }
    auswahlvorhanden = 1;
    auswahlloeschenundo();
    auswahlstillaufheben();
    auswahlvorhanden = 0;
}

const tliniendaten &linie(std::int32_t p) { return linienpool[poolindizes[static_cast<std::size_t>(p)]]; }
const tbogendaten &bogen(std::int32_t p) { return bogenpool[poolindizes[static_cast<std::size_t>(p)]]; }
const Tpolygondaten &polygon(std::int32_t p) { return polygonpool[poolindizes[static_cast<std::size_t>(p)]]; }

} // namespace

std::int32_t doppeltelinienloeschen(std::uint8_t bereich, bool identisch)
{
    Suche s{otLinie, "Doppelte Linien suchen...", [bereich](std::int32_t p) { return imbereich(p, bereich); },
            [](std::int32_t p) {
                const tliniendaten &d = linie(p);
                // either direction lands in one bucket
                const bool tauschen = d.x2 < d.x1 || (d.x2 == d.x1 && d.y2 < d.y1);
                Schluessel k;
                k.dazu(static_cast<std::uint64_t>(static_cast<std::uint16_t>(d.linienstil)));
                k.dazu(tauschen ? d.x2 : d.x1);
                k.dazu(tauschen ? d.y2 : d.y1);
                k.dazu(tauschen ? d.x1 : d.x2);
                k.dazu(tauschen ? d.y1 : d.y2);
                return k.h;
            },
            [identisch](std::int32_t j, std::int32_t i) {
                const tliniendaten &a = linie(j), &b = linie(i);
                if (a.linienstil != b.linienstil)
                    return false;
                const bool gleich = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
                const bool umgekehrt = a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
                if (!gleich && !umgekehrt)
                    return false;
                if (!identisch)
                    return true;
                const bool gemeinsam = a.farbe == b.farbe && a.stift == b.stift && getfolie(j) == getfolie(i)
                                       && getplanteil(j) == getplanteil(i);
                if (gleich && gemeinsam)
                    return true;
                return umgekehrt && gemeinsam && a.linienanfang == b.linienanfang && a.linienende == b.linienende;
            }};
    const std::int32_t n = suchen(s);
    loeschenfragen(n, true);
    return n;
}

std::int32_t doppeltekreiseloeschen(std::uint8_t bereich, bool identisch)
{
    Suche s{otBogen, "Doppelte Kreise und Ellipsen suchen...", [bereich](std::int32_t p) { return imbereich(p, bereich); },
            [](std::int32_t p) {
                const tbogendaten &d = bogen(p);
                Schluessel k;
                k.dazu(d.startwinkel);
                k.dazu(d.endwinkel);
                k.dazu(d.drehung);
                k.dazu(static_cast<std::uint64_t>(static_cast<std::uint16_t>(d.linienstil)));
                return k.h;
            },
            [identisch](std::int32_t j, std::int32_t i) {
                const tbogendaten &a = bogen(j), &b = bogen(i);
                const bool kopie = std::fabs(a.mittex - b.mittex) < 0.0001 && std::fabs(a.mittey - b.mittey) < 0.0001
                                   && std::fabs(a.radiusx - b.radiusx) < 0.0001 && std::fabs(a.radiusy - b.radiusy) < 0.001
                                   && a.startwinkel == b.startwinkel && a.endwinkel == b.endwinkel
                                   && a.drehung == b.drehung && a.linienstil == b.linienstil;
                if (!kopie || !identisch)
                    return kopie;
                return a.farbe == b.farbe && a.stift == b.stift && getfolie(j) == getfolie(i)
                       && getplanteil(j) == getplanteil(i);
            }};
    const std::int32_t n = suchen(s);
    loeschenfragen(n, false);
    return n;
}

std::int32_t doppeltepolygoneloeschen(std::uint8_t bereich, bool identisch)
{
    Suche s{otPolygon, "Doppelte Polygone suchen...", [bereich](std::int32_t p) { return imbereich(p, bereich); },
            [](std::int32_t p) {
                const Tpolygondaten &d = polygon(p);
                Schluessel k;
                k.dazu(static_cast<std::uint64_t>(d.punktanzahl));
                for (std::size_t v = 1; v <= d.punktanzahl && v < d.x.size() && v < d.y.size(); ++v) {
                    k.dazu(d.x[v]);
                    k.dazu(d.y[v]);
                }
                return k.h;
            },
            [identisch](std::int32_t j, std::int32_t i) {
                const Tpolygondaten &a = polygon(j), &b = polygon(i);
                if (a.punktanzahl != b.punktanzahl)
                    return false;
                for (std::size_t v = 1; v <= a.punktanzahl; ++v)
                    if (v >= a.x.size() || v >= b.x.size() || a.x[v] != b.x[v] || a.y[v] != b.y[v])
                        return false;
                if (!identisch)
                    return true;
                if (a.farbe != b.farbe || a.randfarbe != b.randfarbe || a.stift != b.stift || a.linienstil != b.linienstil
                    || a.transparenz != b.transparenz || a.mitrand != b.mitrand || a.texturnummer != b.texturnummer
                    || getplanteil(j) != getplanteil(i) || getfolie(j) != getfolie(i))
                    return false;
                return a.texturnummer == 0
                       || (a.texturmassstab == b.texturmassstab && a.schraffur == b.schraffur
                           && a.schraffurdrehung == b.schraffurdrehung);
            }};
    const std::int32_t n = suchen(s);
    loeschenfragen(n, false);
    return n;
}

std::int32_t identischeobjekteloeschen()
{
    Suche s{otLinie, "Doppelte Objekte suchen...", [](std::int32_t) { return true; },
            [](std::int32_t p) { return static_cast<std::uint64_t>(poolindizes[static_cast<std::size_t>(p)]); },
            [](std::int32_t j, std::int32_t i) {
                return poolindizes[static_cast<std::size_t>(j)] == poolindizes[static_cast<std::size_t>(i)];
            }};
    const std::int32_t n = suchen(s);
    loeschenfragen(n, false);
    return n;
}
