#include <gtest/gtest.h>

#include "core/wertesicherung.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "../../bench/speicherstand.h"

#include <bit>
#include <stdexcept>
#include <vector>

namespace {

class Objektliste : public ::testing::Test {
protected:
    // A line at the insertion cursor whose start code tells it apart.
    static std::int32_t linie(std::uint8_t kennung)
    {
        liniereservieren();
        linienpool[poolindizes[objektanzahl]].linienanfang = kennung;
        return objektanzahl;
    }
    static std::uint8_t kennung(std::int32_t p) { return linienpool[poolindizes[p]].linienanfang; }
};

TEST_F(Objektliste, StartCapacitiesAreTheGrowthSteps)
{
    EXPECT_EQ(listenkapazitaet, 65535);
    EXPECT_EQ(linienpool.kapazitaet(), 32767);
    EXPECT_EQ(bogenpool.kapazitaet(), 8191);
    EXPECT_EQ(bezierpool.kapazitaet(), 2047);
    EXPECT_EQ(polygonpool.kapazitaet(), 1023);
    EXPECT_EQ(bemassungspool.kapazitaet(), 1023);
    EXPECT_EQ(gruppenpool.kapazitaet(), 1023);
    EXPECT_EQ(bitmappool.kapazitaet(), 1023);
    EXPECT_EQ(textpool.kapazitaet(), 1023);
    EXPECT_EQ(metafilepool.kapazitaet(), 1023);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(listenende, 0);
    EXPECT_EQ(aktuellerundoschritt, 0);
}

TEST_F(Objektliste, ReachingTheCapacityGrowsTheListWithClearedEntries)
{
    for (int i = 1; i < 65535; ++i)
        liniereservieren();
    EXPECT_EQ(listenkapazitaet, 65535);
    liniereservieren(); // the 65535th reaches the capacity
    EXPECT_EQ(objektanzahl, 65535);
    EXPECT_EQ(listenkapazitaet, 2 * 65535);
    EXPECT_EQ(objekttypen.size(), static_cast<std::size_t>(2 * 65535 + 1));
    for (std::int32_t p : {65536, 100000, 2 * 65535}) {
        EXPECT_EQ(getobjekttyp(p), 0) << p;
        EXPECT_EQ(getmarkiert(p), 0) << p;
        EXPECT_EQ(getgesperrt(p), 0) << p;
        EXPECT_EQ(getteilmarkiert(p), 0) << p;
        EXPECT_EQ(getfangmarke(p), 0) << p;
    }
    // The 65536th line took the first slot of the grown line pool.
    EXPECT_EQ(linienpool.kapazitaet(), 3 * 32767);
}

TEST_F(Objektliste, FullPoolGrowsAndTheNewRecordTakesTheFirstNewSlot)
{
    for (int i = 0; i < 32767; ++i)
        liniereservieren();
    EXPECT_EQ(linienpool.kapazitaet(), 32767);
    EXPECT_EQ(poolindizes[objektanzahl], 32767);
    liniereservieren();
    EXPECT_EQ(linienpool.kapazitaet(), 2 * 32767);
    EXPECT_EQ(poolindizes[objektanzahl], 32768);
}

// Lines created behind a drawing whose front part is gone (an undo step dropped it, as before a
// paste) fill the front's empty slots before the pool grows; from the start slot on the rule
// stays: an empty slot above it is taken first.
TEST_F(Objektliste, AFullPoolAboveTheStartSlotFillsTheEmptySlotsBelowItBeforeGrowing)
{
    for (int i = 0; i < 32767; ++i)
        liniereservieren();
    laufentfernen(1, 1000);
    laufentfernen(objektanzahl, 1); // slot 32767
    ASSERT_EQ(poolindizes[objektanzahl - 1], 32765);
    linie(1);
    EXPECT_EQ(poolindizes[objektanzahl], 32767);
    linie(2);
    linie(3);
    EXPECT_EQ(poolindizes[objektanzahl - 1], 1);
    EXPECT_EQ(poolindizes[objektanzahl], 2);
    for (int i = 3; i <= 1000; ++i)
        linie(4);
    EXPECT_EQ(poolindizes[objektanzahl], 1000);
    EXPECT_EQ(linienpool.kapazitaet(), 32767);
    linie(5); // none is left below: the pool grows and the line takes its first new slot
    EXPECT_EQ(poolindizes[objektanzahl], 32768);
    EXPECT_EQ(linienpool.kapazitaet(), 2 * 32767);
    EXPECT_EQ(kennung(objektanzahl - 1000), 2);
    EXPECT_EQ(kennung(objektanzahl - 1001), 1);
}

TEST_F(Objektliste, InsertionIntoTheKeptTailShiftsItUp)
{
    for (std::uint8_t k = 1; k <= 4; ++k)
        linie(k);
    setgesperrt(3, 1);
    setmarkiert(3, 1);
    seterzeugungsschritt(3, 7);
    setloeschschritt(3, -2);
    setteilmarkiert(3, 1);
    const std::int32_t slot3 = poolindizes[3];

    objektanzahl = 2; // insert after the second object
    linie(9);
    EXPECT_EQ(objektanzahl, 3);
    EXPECT_EQ(listenende, 5);
    EXPECT_EQ(kennung(3), 9);
    const std::uint8_t erwartet[] = {1, 2, 9, 3, 4};
    for (std::int32_t p = 1; p <= 5; ++p)
        EXPECT_EQ(kennung(p), erwartet[p - 1]) << p;
    // The former third object moved with its slot, lock, selection and stamps ...
    EXPECT_EQ(poolindizes[4], slot3);
    EXPECT_EQ(getgesperrt(4), 1);
    EXPECT_EQ(getmarkiert(4), 1);
    EXPECT_EQ(geterzeugungsschritt(4), 7);
    EXPECT_EQ(getloeschschritt(4), -2);
    // ... but not with its partly-selected mark, which stays at its position.
    EXPECT_EQ(getteilmarkiert(4), 0);
    EXPECT_EQ(getteilmarkiert(3), 1);
    // The new object shows what was shifted up from its position.
    EXPECT_EQ(getgesperrt(3), 1);
    EXPECT_EQ(getmarkiert(3), 1);
    EXPECT_EQ(geterzeugungsschritt(3), 7);
}

TEST_F(Objektliste, ClearingEmptiesEverySlotAndCreationReusesSlotOne)
{
    for (std::uint8_t k = 1; k <= 5; ++k)
        linie(k);
    bogenreservieren();
    setmarkiert(2, 1);
    zeichnungloeschen();
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(listenende, 0);
    for (std::int32_t s = 1; s <= 5; ++s)
        EXPECT_FALSE(linienpool.belegt(s)) << s;
    EXPECT_FALSE(bogenpool.belegt(1));
    EXPECT_EQ(getmarkiert(2), 0);
    liniereservieren();
    EXPECT_EQ(poolindizes[1], 1);
}

TEST_F(Objektliste, LineSlotSearchStartsAtThePreviousLinesSlot)
{
    // Slot 1 freed behind two lines: the next line does not go back to it.
    linie(1);
    linie(2);
    linie(3);
    objektdatenfreigeben(1);
    EXPECT_FALSE(linienpool.belegt(1));
    linie(4);
    EXPECT_EQ(poolindizes[4], 4);
    // After an object of another kind the search starts at 1 again.
    bogenreservieren();
    bogenreservieren();
    linie(5);
    EXPECT_EQ(poolindizes[objektanzahl], 1);
}

TEST_F(Objektliste, PointInFrameIsStrict)
{
    auswahlrahmenxmin = 0;
    auswahlrahmenymin = 0;
    auswahlrahmenxmax = 10;
    auswahlrahmenymax = 20;
    struct Fall { double x, y; bool innen; };
    const Fall faelle[] = {{5, 5, true},  {0, 5, false}, {10, 5, false}, {5, 0, false},
                           {5, 20, false}, {0.001, 19.999, true}, {-1, 5, false}};
    for (const Fall &f : faelle)
        EXPECT_EQ(punktimrahmen(f.x, f.y), f.innen) << f.x << "," << f.y;
}

TEST_F(Objektliste, MarkerPointIsALineWithStartCode21To29)
{
    struct Fall { std::uint8_t code; bool marker; };
    const Fall faelle[] = {{20, false}, {21, true}, {25, true}, {29, true}, {30, false}, {0, false}};
    for (const Fall &f : faelle) {
        const std::int32_t p = linie(f.code);
        EXPECT_EQ(istmarkerpunkt(p), f.marker) << int(f.code);
    }
    const std::int32_t p = linie(21);
    setobjekttyp(p, otWandlinie);
    EXPECT_FALSE(istmarkerpunkt(p));
}

TEST_F(Objektliste, SetmarkiertForgetsTheSnapshotTool)
{
    linie(1);
    undosicherungswerkzeug = wzAuswahlverschieben;
    setmarkiert(1, 0);
    EXPECT_EQ(undosicherungswerkzeug, -1);
}

TEST_F(Objektliste, GroupStructureCheckFindsAMemberSelectedWithoutItsGroup)
{
    // 1 group begin, 2 line, 3 inner begin, 4 line, 5 inner end, 6 end, 7 line outside
    const std::uint8_t typen[] = {otGruppenanfang, otLinie, otGruppenanfang, otLinie,
                                  otGruppenende, otGruppenende, otLinie};
    for (std::uint8_t t : typen) {
        liniereservieren();
        setobjekttyp(objektanzahl, t);
        seterzeugungsschritt(objektanzahl, 1);
    }
    aktuellerundoschritt = 1;
    EXPECT_FALSE(gruppenstrukturpruefen());
    setmarkiert(7, 1);
    EXPECT_FALSE(gruppenstrukturpruefen()) << "outside any group";
    setmarkiert(4, 1);
    EXPECT_TRUE(gruppenstrukturpruefen()) << "inside a group whose begin is not selected";
    setmarkiert(3, 1);
    EXPECT_TRUE(gruppenstrukturpruefen()) << "only the top-level begin counts";
    setmarkiert(1, 1);
    EXPECT_FALSE(gruppenstrukturpruefen());
    setmarkiert(1, 0);
    seterzeugungsschritt(4, 2); // not present at step 1
    EXPECT_FALSE(gruppenstrukturpruefen());
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        setobjekttyp(p, otLinie); // so that clearing releases the line records
}

TEST_F(Objektliste, StartUpResetsWallPenWidthsAndViews)
{
    stiftbreiten[100] = 0.5;
    stiftbreiten[101] = 0.5;
    stiftbreiten[199] = 0.5;
    int ansichten = 0;
    {
        const zd::Wertesicherung haken(objektlistenhaken);
        objektlistenhaken.ansichtenzuruecksetzen = [&ansichten] { ++ansichten; };
        kerninitialisieren();
    }
    EXPECT_EQ(ansichten, 1);
    EXPECT_EQ(stiftbreiten[100], 0.5);
    EXPECT_EQ(stiftbreiten[101], 0.0);
    EXPECT_EQ(stiftbreiten[199], 0.0);
    stiftbreiten[100] = 0;
}

TEST_F(Objektliste, StartUpFailureOfTheViewsResetShowsKernelfehler13AndGoesOn)
{
    QString gemeldet;
    {
        const zd::Wertesicherung haken(objektlistenhaken);
        objektlistenhaken.ansichtenzuruecksetzen = [] { throw std::runtime_error("views"); };
        objektlistenhaken.kernfehlermeldung = [&gemeldet](const QString &t) { gemeldet = t; };
        stiftbreiten[150] = 1.0;
        kerninitialisieren();
    }
    EXPECT_EQ(gemeldet, QStringLiteral("Kernelfehler 13"));
    EXPECT_EQ(stiftbreiten[150], 0.0);
}

TEST_F(Objektliste, ReinitialisingShrinksGrownCapacitiesBack)
{
    for (int i = 0; i < 70000; ++i)
        liniereservieren();
    EXPECT_GT(listenkapazitaet, 65535);
    zeichnungloeschen();
    kerninitialisieren();
    EXPECT_EQ(listenkapazitaet, 65535);
    EXPECT_EQ(linienpool.kapazitaet(), 32767);
    liniereservieren();
    EXPECT_EQ(poolindizes[1], 1);
}

// Marks a shrink left behind the new capacity must not come back when the list grows over
// their positions again (the growth writes only where something is not zero).
TEST_F(Objektliste, MarksBehindAShrinkReadZeroWhenTheListGrowsOverThemAgain)
{
    for (int i = 0; i < 70000; ++i)
        liniereservieren();
    positionsfelder([](auto &v) { v[69000] = 1; });
    zeichnungloeschen();
    kerninitialisieren();
    objektlisteerweitern();
    ASSERT_GT(listenkapazitaet, 69000);
    int feld = 0;
    positionsfelder([&](auto &v) { EXPECT_EQ(v[69000], 0) << "array " << feld++; });
}

// The marks of two million positions stay zero: growing the list must not give them memory,
// and what was written keeps its value however often the arrays move.
TEST_F(Objektliste, GrowingTheListHoldsMemoryOnlyWhereSomethingIsWritten)
{
    const std::vector<std::int32_t> stellen = {1, 4097, 65535, 300001, 1500000};
    const double vorher = rssmib();
    std::size_t bytes = 0;
    for (std::size_t k = 0; listenkapazitaet < 2000000; ++k) {
        objektlisteerweitern();
        // A few marks along the way, set before the arrays move again.
        for (const std::int32_t p : stellen)
            if (p <= listenkapazitaet && getmarkiert(p) == 0) {
                setmarkiert(p, 1);
                poolindizes[static_cast<std::size_t>(p)] = p;
            }
    }
    positionsfelder([&](auto &v) { bytes += v.capacity() * sizeof(v[0]); });
    const double zuwachs = rssmib() - vorher;
    EXPECT_GT(bytes, std::size_t(28) << 20);
    EXPECT_LT(zuwachs, 4.0) << "MiB for " << (bytes >> 20) << " MiB of arrays";
    for (const std::int32_t p : stellen) {
        EXPECT_EQ(getmarkiert(p), 1) << p;
        EXPECT_EQ(poolindizes[static_cast<std::size_t>(p)], p) << p;
        EXPECT_EQ(getteilmarkiert(p), 0) << p;
    }
    EXPECT_EQ(getmarkiert(300000), 0);
}

TEST(Poolreserve, ReservedBlocksAreTakenByGrowthAndChangeNoSlotOrCapacity)
{
    // Blocks of a few records, and blocks as large as those of the line pool (in spans).
    const auto pruefen = [](auto &frei, auto &reserviert, std::int32_t schritt) {
        const auto anlegen = [](auto &p, int n) {
            std::vector<std::int32_t> genommen;
            for (int i = 0; i < n; ++i) {
                const std::int32_t s = freienslotsuchen(p, 1);
                p.anlegen(s).x1 = i;
                genommen.push_back(s);
            }
            return genommen;
        };
        frei.erweitern();
        reserviert.erweitern();
        EXPECT_EQ(anlegen(frei, 3), anlegen(reserviert, 3));
        // 3 taken + 3 steps more: three blocks beyond the first.
        const std::vector<zd::Speicherbereich> b = reserviert.reservieren(3 * schritt);
        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(reserviert.kapazitaet(), schritt);
        EXPECT_TRUE(reserviert.reservieren(3 * schritt - 3).empty()) << "room enough already";

        EXPECT_EQ(anlegen(frei, 3 * schritt), anlegen(reserviert, 3 * schritt));
        EXPECT_EQ(reserviert.kapazitaet(), frei.kapazitaet());
        // Each new block's records lie in the room handed out for it, and are new; the last
        // block's room ends behind the last of the records asked for.
        for (std::size_t k = 0; k < b.size(); ++k) {
            const std::int32_t s = static_cast<std::int32_t>(k + 1) * schritt + 1;
            EXPECT_EQ(static_cast<void *>(&reserviert[s]), b[k].anfang) << s;
            EXPECT_EQ(b[k].groesse, (k + 1 < b.size() ? schritt : 3) * sizeof(tliniendaten));
            EXPECT_EQ(reserviert[s].x1, s - 4);
            EXPECT_EQ(reserviert[s].y2, 0);
        }

        // Back to the start-up capacity: the reserved blocks go, the first keeps its records,
        // and a reservation works again.
        reserviert.kapazitaetnullsetzen();
        reserviert.erweitern();
        EXPECT_EQ(reserviert.kapazitaet(), schritt);
        EXPECT_EQ(reserviert.reservieren(20).size(), static_cast<std::size_t>((20 + schritt - 1) / schritt));
        const std::int32_t letzter = anlegen(reserviert, 20).back();
        EXPECT_EQ(letzter, schritt + 20);
        EXPECT_EQ(reserviert[letzter].x1, 19);
    };
    {
        Pool<tliniendaten, 5> a, b;
        pruefen(a, b, 5);
    }
    {
        Linienpool a, b;
        pruefen(a, b, Linienpool::schritt);
    }
}

TEST_F(Objektliste, ReservingTheListKeepsItsCapacityAndStopsItsArraysMoving)
{
    const std::vector<zd::Speicherbereich> frei = objektlistereservieren(150000);
    EXPECT_EQ(listenkapazitaet, 65535);
    std::vector<const void *> felder;
    positionsfelder([&](auto &v) {
        EXPECT_EQ(v.size(), 65536u);
        felder.push_back(v.data());
    });
    // The part behind its entries up to the last one the reading fills, of each array the
    // reading writes for every object (the others stay zero for most and are not faulted in).
    ASSERT_EQ(frei.size(), 4u);
    EXPECT_EQ(frei[0].anfang, objekttypen.data() + 65536);
    EXPECT_EQ(frei[0].groesse, 150001u - 65536);
    EXPECT_EQ(frei[1].anfang, poolindizes.data() + 65536);
    EXPECT_EQ(frei[1].groesse, (150001u - 65536) * sizeof(std::int32_t));
    EXPECT_EQ(frei[2].anfang, erzeugungsschritte.data() + 65536);
    EXPECT_EQ(frei[3].anfang, zeichenmarken.data() + 65536);

    for (int i = 0; i < 150000; ++i)
        liniereservieren();
    EXPECT_EQ(listenkapazitaet, 3 * 65535);
    std::size_t k = 0;
    positionsfelder([&](auto &v) {
        EXPECT_EQ(v.size(), 3u * 65535 + 1);
        EXPECT_EQ(v.data(), felder[k++]) << "array " << k << " moved";
    });
    EXPECT_EQ(getobjekttyp(150000), otLinie);
    EXPECT_EQ(getobjekttyp(150001), 0);
    EXPECT_TRUE(objektlistereservieren(1000).empty()) << "room enough";
}

} // namespace

namespace {

// Blocks of a large pool share spans of memory: every slot must keep a record of its own
// across the spans' seams, through growth and through clearing down to the first block.
TEST(Pool, RecordsOfEveryBlockKeepTheirOwnPlaceAcrossSpans)
{
    Pool<tliniendaten, 32767> pool;
    constexpr int kBloecke = 10; // the first alone, then spans of several
    for (int b = 0; b < kBloecke; ++b)
        pool.erweitern();
    ASSERT_EQ(pool.kapazitaet(), kBloecke * 32767);
    const auto wert = [](std::int32_t s) { return static_cast<double>(s) * 3 + 0.5; };
    for (std::int32_t s = 1; s <= pool.kapazitaet(); ++s) {
        tliniendaten &d = pool.anlegen(s);
        d.x1 = wert(s);
        d.zweifarbig = static_cast<std::uint8_t>(s);
    }
    bool gleich = true;
    for (std::int32_t s = 1; s <= pool.kapazitaet() && gleich; ++s) {
        gleich = pool[s].x1 == wert(s) && pool[s].zweifarbig == static_cast<std::uint8_t>(s);
        EXPECT_TRUE(gleich) << "slot " << s;
    }
    // Down to the first block and up again: its records stay, the new ones are empty.
    pool.kapazitaetnullsetzen();
    for (int b = 0; b < 10; ++b)
        pool.erweitern();
    EXPECT_EQ(pool[32767].x1, wert(32767));
    EXPECT_FALSE(pool.belegt(32768));
    EXPECT_EQ(pool.anlegen(9 * 32767 + 5).x1, 0.0);
    EXPECT_EQ(pool.anlegen(32768).zweifarbig, 0);
}

// Freeing many slots at once leaves a pool as freeing each of them does: the same slots empty,
// the same slot found next, each record's destructor run once.
TEST(Pool, FreeingManySlotsAtOnceLeavesWhatFreeingEachLeaves)
{
    struct Satz {
        int *geloescht = nullptr;
        ~Satz()
        {
            if (geloescht)
                ++*geloescht;
        }
    };
    const std::vector<std::vector<std::int32_t>> faelle = {
        {},
        {5},
        {3, 4, 5, 6, 7, 8, 9, 10, 60, 61, 62, 63, 64, 65, 66, 99, 100, 101, 102, 128, 129, 130}, // words and blocks
        {70, 5, 70, 64, 65, 230, 1, 64},                                                           // unsorted, twice
        {0, -3, 301, 1000, 14, 21, 28, 2},                                                         // outside, empty
        {299, 300, 200, 201, 101, 100},
    };
    for (std::size_t f = 0; f < faelle.size(); ++f) {
        int einzeln = 0, zusammen = 0;
        {
            Pool<Satz, 100> a, b;
            for (Pool<Satz, 100> *p : {&a, &b}) {
                for (int k = 0; k < 3; ++k)
                    p->erweitern();
                // every seventh slot stays empty
                for (std::int32_t s = 1; s <= p->kapazitaet(); ++s)
                    if (s % 7 != 0)
                        p->anlegen(s).geloescht = p == &a ? &zusammen : &einzeln;
            }
            a.freigeben(faelle[f]);
            for (const std::int32_t s : faelle[f])
                b.freigeben(s);
            EXPECT_EQ(zusammen, einzeln) << "case " << f;
            for (std::int32_t s = 1; s <= a.kapazitaet(); ++s)
                ASSERT_EQ(a.belegt(s), b.belegt(s)) << "case " << f << ", slot " << s;
            EXPECT_EQ(a.suchbeginn(1), b.suchbeginn(1)) << "case " << f;
            EXPECT_EQ(freienslotsuchen(a, 1), freienslotsuchen(b, 1)) << "case " << f;
            zusammen = einzeln = 0;
        }
        EXPECT_EQ(zusammen, einzeln) << "case " << f << ": the rest at the end";
    }
}

// A run of slots taken through the pool's bits gives what searching from the slot taken last
// gives each time: the same slots, the same first empty slot after each, and 0 where the
// capacity ends, the state then left for the search as the searches leave it.
TEST(Pool, ARunOfSlotsTakenGivesWhatSearchingFromTheSlotTakenLastGives)
{
    struct Fall {
        std::int32_t leer;  // every leer-th slot empty (0: none), of three blocks of 100
        std::int32_t frei;  // then freed, which moves the first empty slot down
        std::int32_t start; // the slot the searches start from
        int anzahl;
    };
    const Fall faelle[] = {
        {7, 0, 1, 20},     // gaps, from the front
        {7, 150, 1, 60},   // a freed slot far below the next gap
        {7, 0, 200, 30},   // a start above the first empty slot: it stays
        {0, 64, 1, 5},     // full but for one on a word's edge, then the capacity ends
        {3, 0, 250, 40},   // the capacity ends on the way
        {0, 0, 1, 3},      // full from the start
        {2, 299, 299, 10}, // the last slot alone
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.leer << " " << f.frei << " " << f.start);
        Pool<int, 100> a, b;
        for (Pool<int, 100> *p : {&a, &b}) {
            for (int k = 0; k < 3; ++k)
                p->erweitern();
            for (std::int32_t s = 1; s <= p->kapazitaet(); ++s)
                if (f.leer == 0 || s % f.leer != 0)
                    p->anlegen(s) = s;
            if (f.frei)
                p->freigeben(f.frei);
        }
        Pool<int, 100>::Folge folge(a, f.start);
        std::int32_t hinweis = f.start;
        for (int i = 0; i < f.anzahl; ++i) {
            const std::int32_t s = folge.naechster();
            // The search within the capacity (or 0 beyond it, where it would grow the pool).
            std::int32_t soll = b.suchbeginn(std::max(hinweis, 1));
            while (soll <= b.kapazitaet() && b.belegt(soll))
                ++soll;
            if (soll > b.kapazitaet()) {
                EXPECT_EQ(s, 0) << i;
                break;
            }
            const std::int32_t gesucht = freienslotsuchen(b, hinweis);
            ASSERT_EQ(gesucht, soll);
            b.anlegen(gesucht);
            hinweis = gesucht;
            ASSERT_EQ(s, gesucht) << i;
            ASSERT_EQ(a.suchbeginn(1), b.suchbeginn(1)) << i;
        }
        for (std::int32_t s = 1; s <= a.kapazitaet(); ++s)
            ASSERT_EQ(a.belegt(s), b.belegt(s)) << s;
        EXPECT_EQ(freienslotsuchen(a, hinweis), freienslotsuchen(b, hinweis));
        EXPECT_EQ(a.kapazitaet(), b.kapazitaet());
    }
}

// Slots taken many at a time are the ones taken one by one, in order, and leave the same bits
// and first empty slot, in takes that end inside a word, on its edge or with the capacity.
TEST(Pool, SlotsTakenManyAtATimeAreTheOnesTakenOneByOne)
{
    struct Fall {
        std::int32_t leer; // every leer-th slot empty (0: all), of three blocks of 100
        std::int32_t start;
        std::vector<std::size_t> takte; // how many each take asks for
    };
    const Fall faelle[] = {
        {0, 1, {1, 3, 60, 64, 100, 200}}, // all empty: whole words, the capacity ends in the last
        {3, 1, {5, 64, 7, 200}},          // gaps in every word
        {0, 50, {14, 1, 49}},             // a start inside a word, a take up to its edge
        {7, 200, {0, 2, 300}},            // above the first empty slot, nothing asked, then the end
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.leer << " " << f.start);
        Pool<int, 100> a, b;
        for (Pool<int, 100> *p : {&a, &b}) {
            for (int k = 0; k < 3; ++k)
                p->erweitern();
            for (std::int32_t s = 1; s <= p->kapazitaet(); ++s)
                if (f.leer != 0 && s % f.leer != 0)
                    p->anlegen(s) = s;
        }
        Pool<int, 100>::Folge viele(a, f.start), einzeln(b, f.start);
        for (const std::size_t n : f.takte) {
            std::vector<std::int32_t> ist(n + 1, -1), soll;
            ist.resize(viele.nehmen(ist.data(), n));
            for (std::size_t i = 0; i < n; ++i) {
                const std::int32_t s = einzeln.naechster();
                if (s == 0)
                    break;
                soll.push_back(s);
            }
            ASSERT_EQ(ist, soll) << "a take of " << n;
            ASSERT_EQ(a.suchbeginn(1), b.suchbeginn(1)) << "a take of " << n;
        }
        for (std::int32_t s = 1; s <= a.kapazitaet(); ++s)
            ASSERT_EQ(a.belegt(s), b.belegt(s)) << s;
        EXPECT_EQ(viele.naechster(), einzeln.naechster());
    }
}

} // namespace

// Heights and second colours of lines lie in a shared table: a line reads back exactly the bits
// it was given, and lines with equal values share one entry however many the table holds.
TEST(Linienzusatz, LinesReadBackTheirBitsAndShareEqualSets)
{
    const double nan1 = std::bit_cast<double>(0x7FF8000000000001ULL);
    const double nan2 = std::bit_cast<double>(0x7FF8000000000002ULL);
    struct Fall {
        double z1, z2;
        std::int32_t zweitfarbe;
    };
    const Fall faelle[] = {{0, 0, 0}, {-0.0, 0, 0}, {0, -0.0, 0}, {nan1, 0, 0}, {nan2, 0, 0},
                           {1e300, -1e-300, 0}, {0, 0, -1}, {0, 0, 0x00FF00}, {7, 7, 7}};
    tliniendaten a, b;
    for (const Fall &f : faelle) {
        a.setzusatz(f.z1, f.z2, f.zweitfarbe);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.z1()), std::bit_cast<std::uint64_t>(f.z1));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.z2()), std::bit_cast<std::uint64_t>(f.z2));
        EXPECT_EQ(a.zweitfarbe(), f.zweitfarbe);
        for (const Fall &g : faelle) {
            b.setzusatz(g.z1, g.z2, g.zweitfarbe);
            EXPECT_EQ(a.zusatz == b.zusatz, &f == &g) << f.z1 << " " << g.z1;
        }
    }
    // The setters of one part keep the other.
    a.setzusatz(1, 2, 3);
    a.sethoehen(4, 5);
    EXPECT_EQ(a.zweitfarbe(), 3);
    a.setzweitfarbe(6);
    EXPECT_EQ(a.z1(), 4);
    EXPECT_EQ(a.z2(), 5);
    a.setzusatz(0, 0, 0);
    EXPECT_EQ(a.zusatz, 0u);

    // Many sets, past every growth of the table's lookup.
    std::vector<std::uint32_t> nummern;
    for (int i = 0; i < 5000; ++i) {
        a.setzusatz(i * 0.25, -i, i % 7);
        nummern.push_back(a.zusatz);
    }
    for (int i = 0; i < 5000; ++i) {
        a.setzusatz(i * 0.25, -i, i % 7);
        EXPECT_EQ(a.zusatz, nummern[static_cast<std::size_t>(i)]);
        EXPECT_EQ(a.z1(), i * 0.25);
        EXPECT_EQ(a.z2(), -i);
        EXPECT_EQ(a.zweitfarbe(), i % 7);
    }
}
