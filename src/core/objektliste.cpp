#include "core/objektliste.h"

#include "core/globals.h"
#include "core/grossspeicher.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"

#include <QtDebug>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <new>

std::int32_t objektanzahl = 0;
std::int32_t listenende = 0;
std::int32_t listenkapazitaet = 0;
std::uint32_t geometriestand = 0;

zd::Nullfeld<std::uint8_t> objekttypen(1);
zd::Nullfeld<std::int32_t> poolindizes(1);
zd::Nullfeld<std::int8_t> erzeugungsschritte(1);
zd::Nullfeld<std::int8_t> loeschschritte(1);
zd::Nullfeld<std::uint8_t> markierungen(1);
zd::Nullfeld<std::uint8_t> markierungensicherung(1);
zd::Nullfeld<std::uint8_t> hervorhebungen(1);
zd::Nullfeld<std::uint8_t> gruppenauswahlsicherung(1);
zd::Nullfeld<std::uint8_t> sperrmarken(1);
zd::Nullfeld<std::uint8_t> zeichenmarken(1);
zd::Nullfeld<std::uint8_t> fangmarken(1);
zd::Nullfeld<std::uint8_t> fangkandidaten(1);

std::uint8_t geaendert = 0;
std::uint8_t auswahlvorhanden = 0;
std::uint8_t einfuegezaehler = 0;
std::int32_t undosicherungswerkzeug = wzKein;
std::uint8_t gruppierungaktiv = 0;

std::int32_t bildversatzx = 0;
std::int32_t bildversatzy = 0;
std::int32_t bildversatzz = 0;

double punktex[punktpuffergroesse + 1] = {};
double punktey[punktpuffergroesse + 1] = {};
std::uint16_t punktanzahl = 0;
std::uint16_t punktanzahl2 = 0;

Linienpool linienpool;
Bogenpool bogenpool;
Bezierpool bezierpool;
Polygonpool polygonpool;
Bemassungspool bemassungspool;
Gruppenpool gruppenpool;
Bitmappool bitmappool;
Textpool textpool;
Metafilepool metafilepool;

Objektlistenhaken objektlistenhaken;

void kernfehlerprotokollieren(const QString &text) { qWarning().noquote() << text; }

namespace {

void notsicherungaufrufen()
{
    objektlistenhaken.notsicherung();
}

// The arrays that every object read or drawn writes. The others stay zero for most objects:
// huge pages or faulting their room in ahead would cost the memory their untouched pages save.
bool jedesobjekt(const void *feld)
{
    return feld == &objekttypen || feld == &poolindizes || feld == &erzeugungsschritte || feld == &zeichenmarken;
}

// Resizes keeping the contents; underneath the storage grows geometrically so that a million
// objects cost a handful of reallocations, not one per 65535-step.
template <typename V>
void feldgroesse(V &v, std::size_t n)
{
    if (n > v.capacity())
        zd::nullreservieren(v, std::max(n, v.capacity() * 2));
    // The room not touched yet, also where a reader reserved it before.
    if (jedesobjekt(&v))
        zd::grossseitenraten(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(typename V::value_type));
    v.resize(n);
}

template <typename P>
bool poolerweitern(P &pool)
{
    try {
        pool.erweitern();
        return true;
    } catch (const std::bad_alloc &) {
        notsicherungaufrufen();
        return false;
    }
}

template <typename P>
std::int32_t slotsuchen(P &pool, std::int32_t start)
{
    return freienslotsuchen(pool, start);
}

// Start slot of the line and arc creators: the slot of the object at N - 1 when it has the type.
std::int32_t startslot(std::uint8_t typ)
{
    if (objektanzahl >= 2 && objekttypen[objektanzahl - 1] == typ)
        return poolindizes[objektanzahl - 1];
    return 1;
}

void schrittgeschuetzt(const char *text, const std::function<void()> &schritt)
{
    bool fehler = false;
    try {
        schritt();
    } catch (...) {
        fehler = true;
    }
    if (fehler)
        objektlistenhaken.kernfehlermeldung(QString::fromLatin1(text));
}

// The growth routines report an allocation failure to the emergency save; during start-up the
// failure is to surface as the step's own text instead.
template <typename P>
void poolerweiternoderwerfen(P &pool)
{
    pool.erweitern();
}

void listeerweiternoderwerfen()
{
    const std::int32_t neu = listenkapazitaet + listenschritt;
    const std::size_t n = static_cast<std::size_t>(neu) + 1;
    const auto von = static_cast<std::ptrdiff_t>(listenkapazitaet) + 1;
    const auto bis = static_cast<std::ptrdiff_t>(n);
    positionsfelder([=](auto &v) {
        feldgroesse(v, n);
        zd::nullen(v, static_cast<std::size_t>(von), static_cast<std::size_t>(bis));
    });
    listenkapazitaet = neu;
}

} // namespace

bool punktimrahmen(double x, double y)
{
    return auswahlrahmenxmin < x && x < auswahlrahmenxmax && auswahlrahmenymin < y &&
           y < auswahlrahmenymax;
}

bool istmarkerpunkt(std::int32_t p)
{
    if (objekttypen[p] != otLinie)
        return false;
    const std::uint8_t code = linienpool[poolindizes[p]].linienanfang;
    return code >= 21 && code <= 29;
}

bool gruppenstrukturpruefen()
{
    int tiefe = 0;
    bool anfangmarkiert = false;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const std::int8_t s = erzeugungsschritte[p];
        if (s < 1 || s > aktuellerundoschritt)
            continue;
        const std::uint8_t t = objekttypen[p];
        if (t == otGruppenanfang) {
            if (tiefe == 0)
                anfangmarkiert = markierungen[p] == 1;
            ++tiefe;
        } else if (t == otGruppenende) {
            if (tiefe > 0)
                --tiefe;
        } else if (tiefe > 0 && markierungen[p] == 1 && !anfangmarkiert) {
            return true;
        }
    }
    return false;
}

std::int32_t linienslotsuchen() { return slotsuchen(linienpool, startslot(otLinie)); }
std::int32_t bogenslotsuchen() { return slotsuchen(bogenpool, startslot(otBogen)); }
std::int32_t polygonslotsuchen() { return slotsuchen(polygonpool, 1); }
std::int32_t bezierslotsuchen() { return slotsuchen(bezierpool, 1); }
std::int32_t bemassungsslotsuchen() { return slotsuchen(bemassungspool, 1); }
std::int32_t gruppenslotsuchen() { return slotsuchen(gruppenpool, 1); }
std::int32_t bitmapslotsuchen() { return slotsuchen(bitmappool, 1); }
std::int32_t textslotsuchen() { return slotsuchen(textpool, 1); }
std::int32_t metafileslotsuchen() { return slotsuchen(metafilepool, 1); }

bool listeneinfuegen(bool mitsicherung)
{
    if (objektanzahl == listenende) {
        ++objektanzahl;
        listenende = objektanzahl;
        if (listenende >= listenkapazitaet) {
            objektlisteerweitern();
            if (listenende >= listenkapazitaet) {
                --objektanzahl;
                listenende = objektanzahl;
                return false;
            }
        }
        raumindexab(objektanzahl);
        return true;
    }
    ++listenende;
    if (listenende >= listenkapazitaet) {
        objektlisteerweitern();
        if (listenende >= listenkapazitaet) {
            --listenende;
            return false;
        }
    }
    ++objektanzahl;
    // Entries N .. M - 1 move to N + 1 .. M: one move per array for the whole tail.
    const auto n = static_cast<std::ptrdiff_t>(objektanzahl);
    const auto m = static_cast<std::ptrdiff_t>(listenende);
    auto schieben = [n, m](auto &v) {
        std::copy_backward(v.begin() + n, v.begin() + m, v.begin() + m + 1);
    };
    schieben(objekttypen);
    schieben(poolindizes);
    schieben(sperrmarken);
    schieben(erzeugungsschritte);
    schieben(loeschschritte);
    schieben(markierungen);
    if (mitsicherung)
        schieben(markierungensicherung);
    raumindexab(objektanzahl);
    return true;
}

void liniereservieren()
{
    const std::int32_t slot = linienslotsuchen();
    if (slot == 0 || !listeneinfuegen(true))
        return;
    linienpool.anlegen(slot);
    objekttypen[objektanzahl] = otLinie;
    poolindizes[objektanzahl] = slot;
}

void bogenreservieren()
{
    const std::int32_t slot = bogenslotsuchen();
    if (slot == 0 || !listeneinfuegen(true))
        return;
    bogenpool.anlegen(slot);
    objekttypen[objektanzahl] = otBogen;
    poolindizes[objektanzahl] = slot;
}

void objektdatenfreigeben(std::int32_t p)
{
    const std::int32_t s = poolindizes[p];
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie:
        raumindexliniefrei(s);
        linienpool.freigeben(s);
        break;
    case otBogen:
        bogenpool.freigeben(s);
        break;
    case otPolygon:
    case otSpline:
    case otVerlauf:
        polygonpool.freigeben(s);
        break;
    case otBezier:
        bezierpool.freigeben(s);
        break;
    case otBemassung:
        bemassungspool.freigeben(s);
        break;
    case otGruppenanfang:
        gruppenpool.freigeben(s);
        break;
    case otBitmap:
    case otPixelflaeche:
        bitmappool.freigeben(s);
        break;
    case otText:
    case otKommentar:
        textpool.freigeben(s);
        break;
    case otMetafile:
        metafilepool.freigeben(s);
        break;
    default:
        break; // group ends have no record
    }
}

void zeichnungloeschen()
{
    ++geometriestand;
    // Emptied first, so freeing the records does not take their lines out one by one.
    raumindexleeren();
    for (std::int32_t p = 1; p <= listenende; ++p) {
        objektdatenfreigeben(p);
        markierungen[p] = 0;
        markierungensicherung[p] = 0;
        hervorhebungen[p] = 0;
        sperrmarken[p] = 0;
    }
    objektanzahl = 0;
    listenende = 0;
    auswahlvorhanden = 0;
    einfuegezaehler = 0;
    raumindexleeren();
}

void freipositionenleeren(std::int32_t von, std::int32_t bis)
{
    if (bis < von)
        return;
    // Only pages holding something are written: the rarely set marks keep their untouched pages.
    for (auto *v : {&sperrmarken, &markierungen, &markierungensicherung, &hervorhebungen})
        zd::nullen(*v, static_cast<std::size_t>(von), static_cast<std::size_t>(bis) + 1);
}

void objektlisteerweitern()
{
    try {
        listeerweiternoderwerfen();
    } catch (const std::bad_alloc &) {
        notsicherungaufrufen();
    }
}

std::vector<zd::Speicherbereich> objektlistereservieren(std::int64_t anzahl)
{
    std::vector<zd::Speicherbereich> frei;
    if (anzahl <= 0)
        return frei;
    // The size the arrays have once the list grew, step by step, past that many entries.
    const std::int64_t schritte = (std::int64_t{listenende} + anzahl) / listenschritt + 1;
    const auto n = static_cast<std::size_t>(schritte * listenschritt + 1);
    // Only the entries the reading fills are faulted in, not the rest of the last step.
    const auto gefuellt = std::min(n, static_cast<std::size_t>(std::int64_t{listenende} + anzahl + 1));
    try {
        positionsfelder([&](auto &v) {
            zd::nullreservieren(v, n);
            using T = typename std::decay_t<decltype(v)>::value_type;
            if (gefuellt > v.size() && jedesobjekt(&v)) {
                frei.push_back({v.data() + v.size(), (gefuellt - v.size()) * sizeof(T)});
                zd::grossseitenraten(frei.back().anfang, frei.back().groesse);
            }
        });
    } catch (const std::bad_alloc &) {
    } catch (const std::length_error &) {
    }
    return frei;
}

void linienpoolerweitern() { poolerweitern(linienpool); }
void bogenpoolerweitern() { poolerweitern(bogenpool); }
void bezierpoolerweitern() { poolerweitern(bezierpool); }
void polygonpoolerweitern() { poolerweitern(polygonpool); }
void bemassungspoolerweitern() { poolerweitern(bemassungspool); }
void gruppenpoolerweitern() { poolerweitern(gruppenpool); }
void bitmappoolerweitern() { poolerweitern(bitmappool); }
void textpoolerweitern() { poolerweitern(textpool); }
void metafilepoolerweitern() { poolerweitern(metafilepool); }

void kerninitialisieren()
{
    schrittgeschuetzt("Kernelfehler 1", [] {
        gruppierungaktiv = 0;
        listenkapazitaet = 0;
        linienpool.kapazitaetnullsetzen();
        bogenpool.kapazitaetnullsetzen();
        bezierpool.kapazitaetnullsetzen();
        polygonpool.kapazitaetnullsetzen();
        bemassungspool.kapazitaetnullsetzen();
        gruppenpool.kapazitaetnullsetzen();
        bitmappool.kapazitaetnullsetzen();
        textpool.kapazitaetnullsetzen();
        metafilepool.kapazitaetnullsetzen();
    });
    // Failures here must show the step's text, not end in the emergency save.
    schrittgeschuetzt("Kernelfehler 2", [] { listeerweiternoderwerfen(); });
    schrittgeschuetzt("Kernelfehler 3", [] { poolerweiternoderwerfen(linienpool); });
    schrittgeschuetzt("Kernelfehler 4", [] { poolerweiternoderwerfen(bogenpool); });
    schrittgeschuetzt("Kernelfehler 5", [] { poolerweiternoderwerfen(bezierpool); });
    schrittgeschuetzt("Kernelfehler 6", [] { poolerweiternoderwerfen(polygonpool); });
    schrittgeschuetzt("Kernelfehler 8", [] { poolerweiternoderwerfen(bemassungspool); });
    schrittgeschuetzt("Kernelfehler 9", [] { poolerweiternoderwerfen(gruppenpool); });
    schrittgeschuetzt("Kernelfehler 10", [] { poolerweiternoderwerfen(bitmappool); });
    schrittgeschuetzt("Kernelfehler 11", [] { poolerweiternoderwerfen(textpool); });
    schrittgeschuetzt("Kernelfehler 12", [] { poolerweiternoderwerfen(metafilepool); });
    objektanzahl = 0;
    listenende = 0;
    raumindexleeren();
    aktuellerundoschritt = 0;
    schrittgeschuetzt("Kernelfehler 13", [] {
        objektlistenhaken.ansichtenzuruecksetzen();
    });
    for (int s = 101; s <= 199; ++s)
        stiftbreiten[s] = 0.0;
}
