#include "core/undo.h"

#include "core/raumindex.h"

#include "core/globals.h"
#include "core/grossspeicher.h"
#include "core/nebeneinander.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

std::int8_t aktuellerundoschritt = 0;
std::int8_t undohoechsterschritt = 0;
std::uint8_t ohneundoschritt = 0;
std::uint8_t undoaktiv = 0;
std::uint8_t redoaktiv = 0;
Undohaken undohaken;

namespace {

void schalter(int undo, int redo)
{
    if (undo >= 0)
        undoaktiv = static_cast<std::uint8_t>(undo);
    if (redo >= 0)
        redoaktiv = static_cast<std::uint8_t>(redo);
    undohaken.undoschalter();
}

void notsicherungaufrufen()
{
    objektlistenhaken.notsicherung();
}

std::int8_t s8(int v) { return static_cast<std::int8_t>(v); }

// The first position from i to ende whose stamp passes the test, or ende + 1: blocks without
// one are passed many stamps at a time (a block of fixed length, as a byte each).
template <typename F>
std::int32_t naechstes(const std::int8_t *v, std::int32_t i, std::int32_t ende, F test)
{
    for (; i + 63 <= ende; i += 64) {
        std::uint8_t eines = 0;
        for (std::int32_t k = 0; k < 64; ++k)
            eines |= test(v[i + k]);
        if (eines)
            break;
    }
    for (; i <= ende; ++i)
        if (test(v[i]))
            return i;
    return ende + 1;
}

// Every stamp d steps down. Positive stamps keep a floor of 1 (the base step); a negative
// creation stamp whose step leaves the window marks the object as dropped (-1, freed by the
// next purge); a negative second stamp whose step leaves the window becomes 0, as nothing of
// that step can be undone any more: 0 never equals -s and is below every step the discard of
// redo steps compares with, so that discard never frees a present object for it.
void umnummerieren(int d)
{
    for (std::int32_t p = 1; p <= listenende; ++p) {
        int e = erzeugungsschritte[p];
        if (e > 0)
            e = std::max(e - d, 1);
        else if (e < 0) {
            e += d;
            if (e >= 0)
                e = -1;
        }
        erzeugungsschritte[p] = s8(e);
        int l = loeschschritte[p];
        if (l > 0)
            l = std::max(l - d, 1);
        else if (l < 0) {
            l += d;
            if (l >= 0)
                l = 0;
        }
        loeschschritte[p] = s8(l);
    }
}

} // namespace

void laufentfernen(std::int32_t i, std::int32_t n)
{
    if (n >= 4096) {
        // The lines out of the index together and out of their pool by words of its bits;
        // the other records go one by one. The slot list is kept from drop to drop: a fresh
        // one took its page faults every time (at 1M lines about 4 ms of the drop's 11).
        static std::vector<std::int32_t> linien;
        linien.resize(static_cast<std::size_t>(n));
        std::size_t m = 0;
        // A long run: its parts' line slots are gathered on threads, each part into its own
        // stretch, then closed up in order; the other records are freed here, in order, as the
        // walk frees them (each only its own pool's slot, which no part reads).
        constexpr std::int32_t kTeil = 65536;
        const auto teile = static_cast<std::size_t>((n + kTeil - 1) / kTeil);
        std::vector<std::int32_t> linienanzahl;
        if (teile > 1) {
            try {
                linienanzahl.resize(teile);
            } catch (const std::bad_alloc &) {
                linienanzahl.clear();
            }
        }
        if (linienanzahl.empty()) {
            for (std::int32_t k = i; k < i + n; ++k) {
                const std::uint8_t t = objekttypen[k];
                if (imlinienpool(t))
                    linien[m++] = poolindizes[k];
                else
                    objektdatenfreigeben(k);
            }
        } else {
            const auto von = [i](std::size_t t) { return i + static_cast<std::int32_t>(t) * kTeil; };
            const auto bis = [i, n](std::size_t t) {
                return static_cast<std::int32_t>(
                    std::min<std::int64_t>(i + n, i + static_cast<std::int64_t>(t + 1) * kTeil));
            };
            zd::nebeneinander(teile, zd::faedenbis(4), [&](std::size_t t) {
                std::int32_t *const ziel = linien.data() + static_cast<std::size_t>(t) * kTeil;
                std::int32_t z = 0;
                for (std::int32_t k = von(t), e = bis(t); k < e; ++k)
                    if (imlinienpool(objekttypen[k]))
                        ziel[z++] = poolindizes[k];
                linienanzahl[t] = z;
            });
            for (std::size_t t = 0; t < teile; ++t) {
                const std::int32_t *const a = linien.data() + static_cast<std::size_t>(t) * kTeil;
                if (linien.data() + m != a)
                    std::memmove(linien.data() + m, a,
                                 static_cast<std::size_t>(linienanzahl[t]) * sizeof(std::int32_t));
                m += static_cast<std::size_t>(linienanzahl[t]);
                if (linienanzahl[t] != bis(t) - von(t))
                    for (std::int32_t k = von(t), e = bis(t); k < e; ++k)
                        if (!imlinienpool(objekttypen[k]))
                            objektdatenfreigeben(k);
            }
        }
        linien.resize(m);
        raumindexlinienfrei(linien);
        linienpool.freigeben(linien);
    } else {
        for (std::int32_t k = i; k < i + n; ++k)
            objektdatenfreigeben(k);
    }
    const auto von = static_cast<std::ptrdiff_t>(i + n);
    const auto bis = static_cast<std::ptrdiff_t>(listenende) + 1;
    const auto ziel = static_cast<std::ptrdiff_t>(i);
    auto ziehen = [=](auto &v) { std::copy(v.begin() + von, v.begin() + bis, v.begin() + ziel); };
    // A long tail: each array on a thread of its own.
    zd::nebeneinander(10, bis - von >= 65536 ? zd::faedenbis(4) : 1u,
                      [&](std::size_t t) {
                          switch (t) {
                          case 0: ziehen(objekttypen); break;
                          case 1: ziehen(poolindizes); break;
                          case 2: ziehen(markierungen); break;
                          case 3: ziehen(markierungensicherung); break;
                          case 4: ziehen(hervorhebungen); break;
                          case 5: ziehen(sperrmarken); break;
                          case 6: ziehen(zeichenmarken); break;
                          case 7: ziehen(fangmarken); break;
                          case 8: ziehen(erzeugungsschritte); break;
                          default: ziehen(loeschschritte); break;
                          }
                      });
    objektanzahl -= n;
    listenende -= n;
    freipositionenleeren(listenende + 1, listenende + n);
    raumindexab(i);
}

namespace {

// Runs of consecutive positions from i on that meet the condition.
template <typename F>
std::int32_t lauflaenge(std::int32_t i, F bedingung)
{
    std::int32_t n = 0;
    while (i + n <= listenende && bedingung(i + n))
        ++n;
    return n;
}

// The record of position k copied into a free slot of its pool; 0 for a group end or when the
// pool could not grow. `hinweis` holds the slot taken last per pool, so that copying many
// objects in a row does not search from slot 1 each time.
struct Slothinweise {
    std::int32_t linie = 1, bogen = 1, bezier = 1, polygon = 1, bemassung = 1, gruppe = 1,
                 bitmap = 1, text = 1, metafile = 1;
};

template <typename P>
std::int32_t kopieren(P &pool, std::int32_t quelle, std::int32_t &hinweis)
{
    const std::int32_t s = freienslotsuchen(pool, hinweis);
    if (s == 0)
        return 0;
    hinweis = s;
    pool.anlegen(s) = pool[quelle];
    return s;
}

// Free line slots taken for records copied there later, each as kopieren finds it (0 as
// there): from a run through the pool's bits while it has them and nothing else takes a line
// slot meanwhile, then by the search.
struct Linienslots {
    std::optional<Linienpool::Folge> folge;
    bool gesucht = false;
    std::int32_t nehmen(Slothinweise &h)
    {
        std::int32_t s = 0;
        if (!gesucht) {
            if (!folge)
                folge.emplace(linienpool, std::max(h.linie, 1));
            s = folge->naechster();
            gesucht = s == 0;
        }
        if (s == 0) {
            s = freienslotsuchen(linienpool, h.linie);
            if (s == 0)
                return 0;
            linienpool.vorbelegen(s);
        }
        h.linie = s;
        return s;
    }
    // Up to n slots into ziel, as n calls of the one above take them; fewer where the pool
    // could not grow. Returns how many.
    std::size_t nehmen(Slothinweise &h, std::int32_t *ziel, std::size_t n)
    {
        std::size_t k = 0;
        while (k < n) {
            if (!gesucht) {
                if (!folge)
                    folge.emplace(linienpool, std::max(h.linie, 1));
                const std::size_t genommen = folge->nehmen(ziel + k, n - k);
                k += genommen;
                gesucht = k < n;
                if (genommen > 0)
                    h.linie = ziel[k - 1];
                continue;
            }
            const std::int32_t s = nehmen(h);
            if (s == 0)
                break;
            ziel[k++] = s;
            // The search found the slot where the bits end (below them, or in the block it
            // grew the pool by): a run through the bits from there finds what it would find.
            folge.reset();
            gesucht = false;
        }
        return k;
    }
};

// The line records of positions von..bis-1 of a run of length r copied into the slots taken
// for them (the fresh one at k with neueslots, else behind the run). The copy is most of a
// long run's snapshot and bound by memory, which one thread alone does not use up.
void linienrecordskopieren(std::int32_t von, std::int32_t bis, std::int32_t r, bool neueslots)
{
    constexpr std::int32_t kTeil = 16384;
    const auto teile = static_cast<std::size_t>((bis - von + kTeil - 1) / kTeil);
    zd::nebeneinander(teile, zd::faedenbis(4), [=](std::size_t t) {
        const std::int32_t a = von + static_cast<std::int32_t>(t) * kTeil, e = std::min(bis, a + kTeil);
        for (std::int32_t k = a; k < e; ++k) {
            if (!imlinienpool(objekttypen[k]))
                continue;
            const std::int32_t frisch = neueslots ? poolindizes[k] : poolindizes[k + r];
            const std::int32_t alt = neueslots ? poolindizes[k + r] : poolindizes[k];
            std::memcpy(&linienpool[frisch], &linienpool[alt], sizeof(tliniendaten));
        }
    });
}

std::int32_t datenkopieren(std::int32_t k, Slothinweise &h)
{
    const std::int32_t q = poolindizes[k];
    switch (objekttypen[k]) {
    case otLinie:
    case otWandachse:
    case otWandlinie:
        return kopieren(linienpool, q, h.linie);
    case otBogen:
        return kopieren(bogenpool, q, h.bogen);
    case otPolygon:
    case otSpline:
    case otVerlauf:
        return kopieren(polygonpool, q, h.polygon);
    case otBezier:
        return kopieren(bezierpool, q, h.bezier);
    case otBemassung:
        return kopieren(bemassungspool, q, h.bemassung);
    case otGruppenanfang:
        return kopieren(gruppenpool, q, h.gruppe);
    case otBitmap:
    case otPixelflaeche:
        return kopieren(bitmappool, q, h.bitmap);
    case otText:
    case otKommentar:
        return kopieren(textpool, q, h.text);
    case otMetafile:
        return kopieren(metafilepool, q, h.metafile);
    default:
        return 0;
    }
}

std::uint8_t planteilvon(std::int32_t p)
{
    const std::uint8_t t = objekttypen[p];
    if (t != otLinie && t != otWandachse && t != otWandlinie)
        return 1;
    const std::uint8_t e = linienpool[poolindizes[p]].planteil;
    return e == 0 ? 1 : e;
}

// The next position behind p that is present at the current step, or 0.
std::int32_t naechstesvorhandenes(std::int32_t p)
{
    for (std::int32_t i = p + 1; i <= listenende; ++i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt))
            return i;
    return 0;
}

void entfernen(std::int32_t p)
{
    loeschschritte[p] = erzeugungsschritte[p];
    erzeugungsschritte[p] = s8(-aktuellerundoschritt);
}

void positionenneusetzen()
{
    std::int32_t erste = 0, zweite = 0;
    for (std::int32_t p = 1; p <= listenende && zweite == 0; ++p) {
        if (markierungen[p] == 1) {
            if (erste == 0)
                erste = p;
            else
                zweite = p;
        }
    }
    std::int32_t &a = objektposition;
    std::int32_t &b = werkzeugobjekt1;
    if (a != 0 || b != 0) {
        std::int32_t &zuerst = (a < b || b == 0) ? a : b;
        std::int32_t &danach = (&zuerst == &a) ? b : a;
        if (erste != 0)
            zuerst = erste;
        if (zweite != 0)
            danach = zweite;
    }
    if (bitmapposition != 0 && erste != 0)
        bitmapposition = erste;
    if (textobjektposition != 0 && erste != 0)
        textobjektposition = erste;
}

// Copies every run of selected objects; each copy lands directly behind its run. With
// neueslots a line's copy keeps its record and the original goes on in the fresh one.
void schnappschussanlegen(bool neueslots)
{
    const std::int32_t farbe = primaerfarbe;
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift;
    if (!ohneundoschritt)
        undoschritt();
    const std::int8_t s = aktuellerundoschritt;
    Slothinweise hinweise;
    std::vector<std::pair<std::int32_t, std::int32_t>> kopien;
    std::vector<std::int32_t> neue;
    const auto gewaehlt = static_cast<std::size_t>(
        std::count(markierungen.begin() + 1, markierungen.begin() + objektanzahl + 1, std::uint8_t{1}));
    if (neueslots)
        neue.reserve(gewaehlt);
    else
        kopien.reserve(gewaehlt);
    std::int32_t p = 1;
    while (p <= objektanzahl) {
        if (markierungen[p] != 1) {
            ++p;
            continue;
        }
        std::int32_t q = p;
        while (q + 1 <= objektanzahl && markierungen[q + 1] != 0)
            ++q;
        const std::int32_t r = q - p + 1;
        const std::int32_t altesende = listenende;
        listenende += r;
        while (listenende >= listenkapazitaet) {
            const std::int32_t vorher = listenkapazitaet;
            objektlisteerweitern();
            if (listenkapazitaet == vorher) {
                listenende = altesende;
                throw std::bad_alloc();
            }
        }
        const auto von = static_cast<std::ptrdiff_t>(q) + 1;
        const auto bis = static_cast<std::ptrdiff_t>(altesende) + 1;
        auto schieben = [=](auto &v) {
            std::copy_backward(v.begin() + von, v.begin() + bis, v.begin() + bis + r);
        };
        schieben(objekttypen);
        schieben(poolindizes);
        schieben(sperrmarken);
        schieben(erzeugungsschritte);
        schieben(loeschschritte);
        schieben(markierungen);
        schieben(markierungensicherung);
        schieben(hervorhebungen);
        schieben(zeichenmarken);
        schieben(fangmarken);
        // The records a block of the run at a time, then each byte column of the block in one
        // pass, which goes a word at a time where a byte per entry each did not. A long run's
        // lines take their slots here and get their records at its end, on several threads.
        constexpr std::int32_t kBlock = 4096;
        const bool spaeter = r >= 65536;
        // One run's own: the shorter runs between take their line slots by the search,
        // behind the back of a run through the bits begun before them.
        Linienslots linienslots;
        for (std::int32_t b = p; b <= q; b += kBlock) {
            const std::int32_t e = std::min(q, b + kBlock - 1);
            std::int32_t k = b;
            bool gescheitert = false;
            if (spaeter) {
                // A stretch of lines takes its slots together, a word of the pool's bits at a
                // time; its kinds and the slots the index hears of go for the whole stretch
                // after.
                while (k <= e && imlinienpool(objekttypen[k]))
                    ++k;
                std::array<std::int32_t, kBlock> frisch;
                const auto lang = static_cast<std::size_t>(k - b);
                const std::size_t genommen = linienslots.nehmen(hinweise, frisch.data(), lang);
                std::int32_t *const indizes = poolindizes.data();
                if (neueslots) {
                    std::copy_n(indizes + b, genommen, indizes + b + r);
                    std::copy_n(frisch.data(), genommen, indizes + b);
                } else {
                    std::copy_n(frisch.data(), genommen, indizes + b + r);
                }
                if (genommen < lang) {
                    k = b + static_cast<std::int32_t>(genommen);
                    objekttypen[k + r] = objekttypen[k];
                    poolindizes[k + r] = 0;
                    gescheitert = true;
                }
                std::copy(objekttypen.begin() + b, objekttypen.begin() + k, objekttypen.begin() + b + r);
                if (neueslots)
                    neue.insert(neue.end(), poolindizes.begin() + b, poolindizes.begin() + k);
                else
                    for (std::int32_t i = b; i < k; ++i)
                        kopien.push_back({poolindizes[i], poolindizes[i + r]});
            }
            for (; k <= e && !gescheitert; ++k) {
                const std::int32_t c = k + r;
                objekttypen[c] = objekttypen[k];
                poolindizes[c] = spaeter && imlinienpool(objekttypen[k]) ? linienslots.nehmen(hinweise)
                                                                         : datenkopieren(k, hinweise);
                if (poolindizes[c] == 0 && objekttypen[k] != otGruppenende)
                    break;
                if (imlinienpool(objekttypen[k])) {
                    if (neueslots) {
                        std::swap(poolindizes[k], poolindizes[c]);
                        neue.push_back(poolindizes[k]);
                    } else {
                        kopien.push_back({poolindizes[k], poolindizes[c]});
                    }
                }
            }
            // Those copied: the one that failed is left as the failure found it.
            const auto v = static_cast<std::ptrdiff_t>(b), n = static_cast<std::ptrdiff_t>(k);
            std::copy(sperrmarken.begin() + v, sperrmarken.begin() + n, sperrmarken.begin() + v + r);
            std::copy(erzeugungsschritte.begin() + v, erzeugungsschritte.begin() + n, loeschschritte.begin() + v + r);
            std::fill(erzeugungsschritte.begin() + v + r, erzeugungsschritte.begin() + n + r, s8(-s));
            std::fill(erzeugungsschritte.begin() + v, erzeugungsschritte.begin() + n, s);
            std::fill(loeschschritte.begin() + v, loeschschritte.begin() + n, s8(-s));
            // Behind the list these read zero until written: a write would give them memory, so
            // they are cleared a page at a time only where a page holds more than zeros.
            for (auto *marken : {&markierungen, &markierungensicherung, &hervorhebungen, &zeichenmarken, &fangmarken})
                zd::nullen(*marken, static_cast<std::size_t>(b + r), static_cast<std::size_t>(k + r));
            if (k <= e) {
                if (spaeter)
                    linienrecordskopieren(p, k, r, neueslots);
                throw std::bad_alloc();
            }
        }
        if (spaeter)
            linienrecordskopieren(p, q + 1, r, neueslots);
        objektanzahl += r;
        raumindexab(p);
        p = q + r + 2; // the unselected object that ended the run is not examined again
    }
    // The originals are what the command goes on to change, often in place.
    raumindexkopien(kopien);
    raumindexneuunsicher(neue);
    raumindexunsicher(neueslots);
    primaerfarbe = farbe;
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
}

} // namespace

void undoruecksetzen()
{
    const auto n = static_cast<std::size_t>(listenkapazitaet) + 1;
    std::fill_n(erzeugungsschritte.begin(), std::min(n, erzeugungsschritte.size()), std::int8_t{0});
    std::fill_n(loeschschritte.begin(), std::min(n, loeschschritte.size()), std::int8_t{0});
    aktuellerundoschritt = 0;
    undohoechsterschritt = 0;
    schalter(0, 0);
}

void undoschritt()
{
    aktuellerundoschritt = s8(aktuellerundoschritt + 1);
    if (aktuellerundoschritt <= undohoechsterschritt)
        redoverwerfen();
    // After the drop: the lines an undone move left unsettled are mostly what it drops, and
    // settled first they would be binned only to come out again.
    raumindexfestigen();
    undohoechsterschritt = aktuellerundoschritt;
    if (aktuellerundoschritt > undotiefe + 10) {
        umnummerieren(10);
        aktuellerundoschritt = s8(aktuellerundoschritt - 10);
        undohoechsterschritt = s8(undohoechsterschritt - 10);
    }
    undobereinigen();
    schalter(1, 0);
}

void undoverlaufkuerzen()
{
    const int s = aktuellerundoschritt;
    if (s <= 10)
        return;
    if (aktuellerundoschritt <= undohoechsterschritt)
        redoverwerfen();
    undohoechsterschritt = aktuellerundoschritt;
    umnummerieren(s - 10);
    aktuellerundoschritt = 11;
    undohoechsterschritt = 11;
    undobereinigen();
    aktuellerundoschritt = 10;
    undohoechsterschritt = 10;
    schalter(1, 0);
}

void redoverwerfen()
{
    beschaeftigt = 1;
    const int n = aktuellerundoschritt;
    std::int32_t i = 1;
    while (i <= listenende) {
        if (loeschschritte[i] <= -n)
            loeschschritte[i] = 0;
        if (objektanzahl == 1 && listenende == 1 && undohoechsterschritt == 1) {
            objektdatenfreigeben(1);
            objektanzahl = 0;
            listenende = 0;
            freipositionenleeren(1, 1);
            break;
        }
        if (loeschschritte[i] >= n) {
            laufentfernen(i, lauflaenge(i, [n](std::int32_t k) { return loeschschritte[k] >= n; }));
            continue;
        }
        // On to the next position to drop, past the others many at a time: to the compiler
        // a byte cleared may be any global the test above reads (the single object is only
        // ever at 1).
        std::int8_t *const l = loeschschritte.data();
        const std::int8_t hoch = s8(n), tief = s8(-n);
        const std::int32_t j = naechstes(l, i + 1, listenende, [hoch](std::int8_t b) { return b >= hoch; });
        for (std::int32_t k = i + 1; k < j; ++k)
            l[k] = l[k] <= tief ? std::int8_t{0} : l[k];
        i = j;
    }
    if (objektanzahl > listenende)
        objektanzahl = listenende;
    beschaeftigt = 0;
}

void undobereinigen()
{
    if (listenende < 2)
        return;
    beschaeftigt = 1;
    const std::int8_t hoechster = undohoechsterschritt;
    const auto verworfen = [hoechster](std::int8_t e) { return e == -1 || e >= hoechster; };
    std::int32_t letzterlauf = 0;
    std::int32_t i = 1;
    while (i <= listenende) {
        if (verworfen(erzeugungsschritte[i])) {
            letzterlauf = lauflaenge(i, [&](std::int32_t k) { return verworfen(erzeugungsschritte[k]); });
            laufentfernen(i, letzterlauf);
            continue;
        }
        i = naechstes(erzeugungsschritte.data(), i + 1, listenende, verworfen);
    }
    if (objektanzahl > listenende)
        objektanzahl = listenende;
    const std::int32_t n = std::max<std::int32_t>(letzterlauf, 1);
    // Written only where a page holds something: the run just removed cleared most of it.
    const auto von = static_cast<std::size_t>(listenende) + 1;
    const auto bis = static_cast<std::size_t>(std::min(listenende + n, listenkapazitaet)) + 1;
    for (auto *marken : {&markierungen, &hervorhebungen})
        zd::nullen(*marken, von, std::min(bis, marken->size()));
    beschaeftigt = 0;
}

namespace {

// Swaps the two stamps of every position where one of them is m. Without a branch each, a
// whole list is done many positions at a time; the others are written as they were.
void stempeltauschen(std::int8_t m)
{
    std::int8_t *__restrict e = erzeugungsschritte.data();
    std::int8_t *__restrict l = loeschschritte.data();
    // Read once: to the compiler a byte stored may be the end itself.
    const std::int32_t ende = listenende;
    for (std::int32_t p = 1; p <= ende; ++p) {
        const std::int8_t a = e[p], b = l[p];
        const bool tauschen = a == m || b == m;
        e[p] = tauschen ? b : a;
        l[p] = tauschen ? a : b;
    }
}

} // namespace

void rueckgaengig()
{
    try {
        const int s = aktuellerundoschritt;
        if (s > 0) {
            aktuellerundoschritt = s8(s - 1);
            stempeltauschen(s8(-s));
        }
        const bool aus = aktuellerundoschritt == 0 ||
                         (aktuellerundoschritt == 1 && undohoechsterschritt > 1);
        schalter(aus ? 0 : -1, 1);
    } catch (...) {
        notsicherungaufrufen();
    }
}

void wiederherstellen()
{
    try {
        if (aktuellerundoschritt < undohoechsterschritt) {
            const int s = aktuellerundoschritt + 1;
            aktuellerundoschritt = s8(s);
            stempeltauschen(s8(-s));
            schalter(1, -1);
        }
        if (aktuellerundoschritt == undohoechsterschritt)
            schalter(-1, 0);
    } catch (...) {
        notsicherungaufrufen();
    }
}

void auswahlloeschenundo()
{
    if (!netzgeloescht)
        undoschritt();
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (markierungen[p] == 0)
            continue;
        if (objekttypen[p] == otWandachse) {
            waendegeaendert = 1;
            waendeplanteile[planteilvon(p)] = 1;
        }
        entfernen(p);
        setmarkiert(p, 0);
    }
    // Groups left without present members lose their markers too. Walking from the end lets
    // an outer group see that its inner groups have just gone.
    for (std::int32_t p = listenende; p >= 1; --p) {
        if (objekttypen[p] != otGruppenanfang ||
            !objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
            continue;
        const std::int32_t n = naechstesvorhandenes(p);
        if (n != 0 && objekttypen[n] == otGruppenende) {
            entfernen(p);
            entfernen(n);
        }
    }
    geaendert = 1;
}

void undosicherung(bool neueslots)
{
    undohaken.wartecursor(true);
    try {
        const bool auslassen =
            undosicherungswerkzeug == werkzeug && strgtaste != 1 && werkzeug == wzAuswahlverschieben;
        if (!auslassen) {
            if (objektanzahl > 0)
                schnappschussanlegen(neueslots);
            positionenneusetzen();
        }
        undosicherungswerkzeug = werkzeug;
    } catch (...) {
        notsicherungaufrufen();
    }
    undohaken.wartecursor(false);
    geaendert = 1;
}
