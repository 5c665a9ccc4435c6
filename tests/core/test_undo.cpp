#include <gtest/gtest.h>

#include "core/wertesicherung.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class Undo : public ::testing::Test {
protected:
    void SetUp() override
    {
        undotiefe = 50;
        werkzeug = wzKein;
        strgtaste = 0;
        ohneundoschritt = 0;
        netzgeloescht = 0;
        undosicherungswerkzeug = wzKein;
        objektposition = werkzeugobjekt1 = bitmapposition = textobjektposition = 0;
        aktuellerlinienstil = 1;
    }
    void TearDown() override
    {
        undotiefe = 0;
        werkzeug = wzKein;
        aktuellerlinienstil = 0;
        objektposition = werkzeugobjekt1 = bitmapposition = textobjektposition = 0;
    }

    // A line told apart by its colour, stamped with the current step.
    static std::int32_t linie(std::int32_t farbe)
    {
        const std::int32_t p = linieerzeugen(inzeichnung, farbe, 0, farbe, 0, farbe, 1, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        return p;
    }
    // A command that adds lines in a step of its own.
    static void neuerschritt(std::initializer_list<std::int32_t> farben)
    {
        undoschritt();
        for (std::int32_t f : farben)
            linie(f);
    }
    static std::int32_t farbe(std::int32_t p)
    {
        const std::uint8_t t = getobjekttyp(p);
        if (t == otLinie || t == otWandachse)
            return linienpool[poolindizes[p]].farbe;
        return -t; // group markers
    }
    // Colours of the present objects in list order.
    static std::vector<std::int32_t> sichtbar()
    {
        std::vector<std::int32_t> v;
        for (std::int32_t p = 1; p <= listenende; ++p)
            if (objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
                v.push_back(farbe(p));
        return v;
    }
    static void alleabwaehlen()
    {
        for (std::int32_t p = 1; p <= listenende; ++p)
            setmarkiert(p, 0);
    }
    // Changes the colour of every selected line after a snapshot.
    static void markierteumfaerben(std::int32_t neu)
    {
        undosicherung();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getmarkiert(p) == 1)
                linienpool[poolindizes[p]].farbe = neu;
    }
    using V = std::vector<std::int32_t>;
};

TEST_F(Undo, UndoAtStepZeroChangesNothingAndTurnsRedoOn)
{
    linie(1);
    rueckgaengig();
    EXPECT_EQ(aktuellerundoschritt, 0);
    EXPECT_EQ(geterzeugungsschritt(1), 0);
    EXPECT_EQ(undoaktiv, 0);
    EXPECT_EQ(redoaktiv, 1);
}

TEST_F(Undo, RedoAtTheHighestStepChangesNothingAndTurnsRedoOff)
{
    neuerschritt({1});
    redoaktiv = 1;
    wiederherstellen();
    EXPECT_EQ(aktuellerundoschritt, 1);
    EXPECT_EQ(redoaktiv, 0);
    EXPECT_EQ(sichtbar(), V({1}));
}

TEST_F(Undo, StepsOfCreatedObjectsUndoAndRedoInOrder)
{
    const zd::Wertesicherung haken(undohaken);
    int schaltungen = 0;
    undohaken.undoschalter = [&schaltungen] { ++schaltungen; };
    neuerschritt({1});
    neuerschritt({2, 3});
    neuerschritt({4});
    EXPECT_EQ(undoaktiv, 1);
    EXPECT_EQ(redoaktiv, 0);
    rueckgaengig();
    EXPECT_EQ(sichtbar(), V({1, 2, 3}));
    rueckgaengig();
    EXPECT_EQ(sichtbar(), V({1}));
    EXPECT_EQ(undoaktiv, 0) << "step 1 is the base while higher steps exist";
    EXPECT_EQ(redoaktiv, 1);
    wiederherstellen();
    EXPECT_EQ(sichtbar(), V({1, 2, 3}));
    EXPECT_EQ(undoaktiv, 1);
    EXPECT_EQ(redoaktiv, 1);
    wiederherstellen();
    EXPECT_EQ(sichtbar(), V({1, 2, 3, 4}));
    EXPECT_EQ(redoaktiv, 0);
    EXPECT_GT(schaltungen, 0);
}

TEST_F(Undo, BaseStepAloneCanBeUndoneToZero)
{
    neuerschritt({1, 2});
    rueckgaengig();
    EXPECT_EQ(aktuellerundoschritt, 0);
    EXPECT_TRUE(sichtbar().empty());
    EXPECT_EQ(undoaktiv, 0);
}

TEST_F(Undo, NewStepAfterUndoDiscardsTheUndoneObjects)
{
    neuerschritt({1});
    neuerschritt({2});
    neuerschritt({3});
    rueckgaengig();
    rueckgaengig();
    neuerschritt({9});
    EXPECT_EQ(aktuellerundoschritt, 2);
    EXPECT_EQ(undohoechsterschritt, 2);
    EXPECT_EQ(listenende, 2) << "the lines of the undone steps are freed";
    EXPECT_EQ(objektanzahl, 2);
    EXPECT_EQ(sichtbar(), V({1, 9}));
    wiederherstellen();
    EXPECT_EQ(sichtbar(), V({1, 9}));
}

// An undone removal forgotten by the next step stays forgotten for every object it held, not
// only the first in the list: undoing and redoing that next step leaves them all in place.
TEST_F(Undo, ANewStepForgetsAnUndoneRemovalOfSeveralObjects)
{
    neuerschritt({1, 2, 3, 4});
    for (std::int32_t p : {2, 3, 4})
        setmarkiert(p, 1);
    auswahlloeschenundo();
    ASSERT_EQ(sichtbar(), V({1}));
    rueckgaengig();
    neuerschritt({9});
    EXPECT_EQ(sichtbar(), V({1, 2, 3, 4, 9}));
    rueckgaengig();
    EXPECT_EQ(sichtbar(), V({1, 2, 3, 4}));
    wiederherstellen();
    EXPECT_EQ(sichtbar(), V({1, 2, 3, 4, 9}));
}

// The objects a new step discards leave no lock or selection at their places: what is made
// there next is neither fixed nor selected. A single object (the list emptied whole) and two
// behind an earlier step.
TEST_F(Undo, ObjectsMadeWhereDiscardedOnesStoodAreNeitherFixedNorSelected)
{
    for (const auto &[davor, farben] : {std::pair{0, V{2}}, std::pair{1, V{2, 3}}}) {
        SCOPED_TRACE(davor);
        zeichnungloeschen();
        aktuellerundoschritt = undohoechsterschritt = 0;
        if (davor)
            neuerschritt({1});
        undoschritt();
        for (std::int32_t f : farben) {
            const std::int32_t p = linie(f);
            setgesperrt(p, 1);
            setmarkiert(p, 1);
        }
        rueckgaengig();
        undoschritt();
        for (std::size_t i = 0; i < farben.size(); ++i)
            linie(9);
        ASSERT_EQ(sichtbar(), davor ? V({1, 9, 9}) : V({9}));
        for (std::int32_t p = davor + 1; p <= listenende; ++p) {
            EXPECT_EQ(getgesperrt(p), 0) << p;
            EXPECT_EQ(getmarkiert(p), 0) << p;
        }
    }
}

TEST_F(Undo, SnapshotKeepsTheOldStateDirectlyBehindEachRun)
{
    neuerschritt({1, 2, 3, 4, 5});
    setmarkiert(2, 1);
    setmarkiert(4, 1);
    setmarkiert(5, 1);
    markierteumfaerben(70);
    EXPECT_EQ(aktuellerundoschritt, 2);
    EXPECT_EQ(objektanzahl, 8);
    // Copies of 2 behind 2; the run 4, 5 at the end gets its copies appended.
    const V liste = {1, 70, 2, 3, 70, 70, 4, 5};
    for (std::int32_t p = 1; p <= 8; ++p)
        EXPECT_EQ(farbe(p), liste[p - 1]) << p;
    EXPECT_EQ(sichtbar(), V({1, 70, 3, 70, 70}));
    EXPECT_EQ(geterzeugungsschritt(3), -2);
    EXPECT_EQ(getloeschschritt(3), 1);
    EXPECT_EQ(geterzeugungsschritt(2), 2);
    EXPECT_EQ(getloeschschritt(2), -2);
    EXPECT_EQ(getmarkiert(3), 0);
    EXPECT_EQ(getmarkiert(2), 1);
    EXPECT_NE(poolindizes[2], poolindizes[3]);

    alleabwaehlen();
    rueckgaengig();
    EXPECT_EQ(sichtbar(), V({1, 2, 3, 4, 5}));
    wiederherstellen();
    EXPECT_EQ(sichtbar(), V({1, 70, 3, 70, 70}));
}

TEST_F(Undo, TheCopiesOfARunTakeItsLocksButNoneOfTheMarksTheirPlacesHeld)
{
    neuerschritt({1, 2, 3, 4});
    setmarkiert(2, 1);
    setmarkiert(3, 1);
    sperrmarken[2] = 1;
    sperrmarken[4] = 2;
    for (auto *marken : {&markierungensicherung, &hervorhebungen, &zeichenmarken, &fangmarken})
        (*marken)[4] = 1;
    undosicherung();
    ASSERT_EQ(objektanzahl, 6);
    EXPECT_EQ(V({sperrmarken[2], sperrmarken[3], sperrmarken[4], sperrmarken[5], sperrmarken[6]}), V({1, 0, 1, 0, 2}));
    for (auto *marken : {&markierungen, &markierungensicherung, &hervorhebungen, &zeichenmarken, &fangmarken}) {
        EXPECT_EQ((*marken)[4], 0) << "the copy of 2";
        EXPECT_EQ((*marken)[5], 0) << "the copy of 3";
    }
    for (auto *marken : {&markierungensicherung, &hervorhebungen, &zeichenmarken, &fangmarken})
        EXPECT_EQ((*marken)[6], 1) << "the object behind the run keeps its marks";
}

TEST_F(Undo, UndoneSnapshotShowsTheFormerAttributesOfEveryKind)
{
    undoschritt();
    aktivesplanteil = 7;
    aktuellerstift = 5;
    const std::int32_t b = bogenvollerzeugen(inzeichnung, 3, 1, 1, 2, 3, 4, 10, 20, 5, 6, 2, 50,
                                             9, QStringLiteral("Stahl"), 30, 100, 1);
    punktanzahl = 3;
    punktex[1] = 1; punktey[1] = 2; punktex[2] = 3; punktey[2] = 4; punktex[3] = 5; punktey[3] = 6;
    const std::int32_t q = polygonerzeugen(inzeichnung, 8, 0);
    for (std::int32_t p : {b, q}) {
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        setmarkiert(p, 1);
    }
    undosicherung();
    // The command changes the objects in place.
    bogenpool[poolindizes[1]].schraffur = QStringLiteral("Holz");
    bogenpool[poolindizes[1]].radiusx = 99;
    polygonpool[poolindizes[2]].x[2] = -1;
    polygonpool[poolindizes[2]].farbe = 1;
    alleabwaehlen();
    rueckgaengig();
    // The run of both objects got its copies behind it: arc copy at 3, polygon copy at 4.
    ASSERT_TRUE(objektvorhanden(geterzeugungsschritt(3), aktuellerundoschritt));
    ASSERT_TRUE(objektvorhanden(geterzeugungsschritt(4), aktuellerundoschritt));
    EXPECT_FALSE(objektvorhanden(geterzeugungsschritt(1), aktuellerundoschritt));
    EXPECT_FALSE(objektvorhanden(geterzeugungsschritt(2), aktuellerundoschritt));
    const tbogendaten &a = bogenpool[poolindizes[3]];
    EXPECT_EQ(a.schraffur, QStringLiteral("Stahl"));
    EXPECT_EQ(a.radiusx, 3);
    EXPECT_EQ(a.stift, 5);
    EXPECT_EQ(a.planteil, 7);
    EXPECT_EQ(a.texturmassstab, 50);
    EXPECT_EQ(a.transparenz, 100);
    const Tpolygondaten &g = polygonpool[poolindizes[4]];
    EXPECT_EQ(g.punktanzahl, 3);
    EXPECT_EQ(g.x[2], 3);
    EXPECT_EQ(g.farbe, 8);
    aktivesplanteil = 0;
    aktuellerstift = 0;
}

TEST_F(Undo, RepeatedSnapshotUnderTool119IsSkippedUntilTheSelectionOrCtrlChanges)
{
    neuerschritt({1, 2});
    werkzeug = wzAuswahlverschieben;
    setmarkiert(1, 1);
    undosicherung();
    EXPECT_EQ(aktuellerundoschritt, 2);
    EXPECT_EQ(objektanzahl, 3);
    undosicherung();
    EXPECT_EQ(aktuellerundoschritt, 2) << "skipped";
    EXPECT_EQ(objektanzahl, 3);
    strgtaste = 1;
    undosicherung();
    EXPECT_EQ(aktuellerundoschritt, 3);
    EXPECT_EQ(objektanzahl, 4);
    strgtaste = 0;
    undosicherung();
    EXPECT_EQ(aktuellerundoschritt, 3) << "skipped again";
    setmarkiert(1, 1);
    undosicherung();
    EXPECT_EQ(aktuellerundoschritt, 4);
    werkzeug = wzInformation;
    undosicherung();
    EXPECT_EQ(aktuellerundoschritt, 5) << "other tools never skip";
}

TEST_F(Undo, SnapshotOfAnEmptyDrawingOpensNoStepButRepointsAndMarks)
{
    objektposition = 5;
    werkzeugobjekt1 = 3;
    geaendert = 0;
    werkzeug = wzLiniemittelpunkt;
    undosicherung();
    EXPECT_EQ(aktuellerundoschritt, 0);
    EXPECT_EQ(objektposition, 5) << "nothing selected: the positions keep their values";
    EXPECT_EQ(werkzeugobjekt1, 3);
    EXPECT_EQ(undosicherungswerkzeug, wzLiniemittelpunkt);
    EXPECT_EQ(geaendert, 1);
}

TEST_F(Undo, SnapshotRepointsTheRememberedPositionsToTheMovedObjects)
{
    neuerschritt({1, 2, 3, 4});
    setmarkiert(2, 1);
    setmarkiert(4, 1);
    // A before B: A becomes the first selected position, B the second.
    objektposition = 2;
    werkzeugobjekt1 = 4;
    bitmapposition = 9;
    undosicherung();
    EXPECT_EQ(objektposition, 2);
    EXPECT_EQ(werkzeugobjekt1, 5);
    EXPECT_EQ(bitmapposition, 2);
    // B before A: B takes the first.
    objektposition = 5;
    werkzeugobjekt1 = 2;
    undosicherung();
    EXPECT_EQ(werkzeugobjekt1, 2);
    EXPECT_EQ(objektposition, 6);
}

TEST_F(Undo, RemovingAllMembersRemovesTheGroupMarkersInTheSameStep)
{
    undoschritt();
    for (auto erzeugen : {+[] { return gruppenanfangerzeugen(); }, +[] { return linieerzeugen(inzeichnung, 1, 0, 0, 0, 1, 1, 0); },
                          +[] { return gruppenanfangerzeugen(); }, +[] { return linieerzeugen(inzeichnung, 2, 0, 0, 0, 1, 1, 0); },
                          +[] { return gruppenendeerzeugen(); }, +[] { return gruppenendeerzeugen(); },
                          +[] { return linieerzeugen(inzeichnung, 3, 0, 0, 0, 1, 1, 0); }}) {
        const std::int32_t p = erzeugen();
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    setmarkiert(2, 1);
    setmarkiert(4, 1);
    auswahlloeschenundo();
    EXPECT_EQ(aktuellerundoschritt, 2);
    EXPECT_EQ(sichtbar(), V({3})) << "the nested groups went with their members";
    EXPECT_EQ(getmarkiert(2), 0);
    rueckgaengig();
    EXPECT_EQ(sichtbar(), V({-otGruppenanfang, 1, -otGruppenanfang, 2, -otGruppenende,
                             -otGruppenende, 3}));
}

TEST_F(Undo, RemovingAWallReferenceLineRequestsTheWallRecomputation)
{
    undoschritt();
    aktivesplanteil = 12;
    const std::int32_t p = wandachseerzeugen(inzeichnung, 1, 0, 0, 5, 0);
    seterzeugungsschritt(p, 1);
    waendegeaendert = 0;
    waendeplanteile[12] = 0;
    setmarkiert(p, 1);
    auswahlloeschenundo();
    EXPECT_EQ(waendegeaendert, 1);
    EXPECT_EQ(waendeplanteile[12], 1);
    EXPECT_TRUE(sichtbar().empty());
    aktivesplanteil = 0;
    waendegeaendert = 0;
    waendeplanteile[12] = 0;
}

TEST_F(Undo, RemovalJoinsTheOpenStepWhileNetzgeloeschtIsSet)
{
    neuerschritt({1, 2});
    neuerschritt({3});
    netzgeloescht = 1;
    setmarkiert(1, 1);
    auswahlloeschenundo();
    netzgeloescht = 0;
    EXPECT_EQ(aktuellerundoschritt, 2);
    EXPECT_EQ(geterzeugungsschritt(1), -2);
    EXPECT_EQ(getloeschschritt(1), 1);
}

TEST_F(Undo, TwentyFirstStepAtDepthTenRenumbersToEleven)
{
    undotiefe = 10;
    // Steps 1..4 plain, step 5 creates A, step 6 removes B (created in 1), steps 7..15,
    // step 15 removes C (created in 2), steps 16..20, then the 21st step.
    neuerschritt({100}); // B, step 1
    neuerschritt({200}); // C, step 2
    neuerschritt({});
    neuerschritt({});
    neuerschritt({5});   // A, step 5
    setmarkiert(1, 1);
    auswahlloeschenundo(); // step 6 removes B
    for (int s = 7; s <= 14; ++s)
        neuerschritt({});
    setmarkiert(2, 1);
    auswahlloeschenundo(); // step 15 removes C
    ASSERT_EQ(aktuellerundoschritt, 15);
    for (int s = 16; s <= 20; ++s)
        neuerschritt({});
    EXPECT_EQ(geterzeugungsschritt(3), 5);
    undoschritt(); // the 21st
    EXPECT_EQ(aktuellerundoschritt, 11);
    EXPECT_EQ(undohoechsterschritt, 11);
    // B's removal (step 6) dropped out: B was freed; C's removal is now step 5.
    ASSERT_EQ(listenende, 2);
    EXPECT_EQ(farbe(1), 200);
    EXPECT_EQ(geterzeugungsschritt(1), -5);
    EXPECT_EQ(getloeschschritt(1), 1);
    EXPECT_EQ(farbe(2), 5);
    EXPECT_EQ(geterzeugungsschritt(2), 1) << "created in step 5, now collapsed onto 1";
    for (int i = 0; i < 6; ++i)
        rueckgaengig();
    EXPECT_EQ(aktuellerundoschritt, 5);
    EXPECT_EQ(sichtbar(), V({5}));
    rueckgaengig();
    EXPECT_EQ(aktuellerundoschritt, 4);
    EXPECT_EQ(sichtbar(), V({200, 5})) << "the removal of C is still undoable";
}

TEST_F(Undo, RenumberingMakesChangedObjectsOfDroppedStepsPermanent)
{
    undotiefe = 10;
    neuerschritt({1});
    setmarkiert(1, 1);
    markierteumfaerben(2); // step 2 changes the line: copy hidden, original present
    alleabwaehlen();
    for (int s = 3; s <= 21; ++s)
        neuerschritt({});
    ASSERT_EQ(aktuellerundoschritt, 11);
    ASSERT_EQ(listenende, 1) << "the hidden copy dropped out and was freed";
    EXPECT_EQ(farbe(1), 2);
    EXPECT_EQ(geterzeugungsschritt(1), 1);
    EXPECT_EQ(getloeschschritt(1), 0);
    // Opening steps after undoing never frees it.
    for (int i = 0; i < 10; ++i)
        rueckgaengig();
    neuerschritt({3});
    EXPECT_EQ(sichtbar(), V({2, 3}));
}

TEST_F(Undo, ShorteningKeepsTheLastTenSteps)
{
    undotiefe = 100;
    for (int s = 1; s <= 30; ++s)
        neuerschritt({s});
    rueckgaengig(); // step 30 can be redone before the shortening ...
    undoverlaufkuerzen();
    EXPECT_EQ(aktuellerundoschritt, 10);
    EXPECT_EQ(undohoechsterschritt, 10);
    EXPECT_EQ(redoaktiv, 0);
    EXPECT_EQ(listenende, 29) << "... and is discarded by it";
    EXPECT_EQ(sichtbar().size(), 29u);
    for (int i = 0; i < 9; ++i)
        rueckgaengig();
    EXPECT_EQ(aktuellerundoschritt, 1);
    EXPECT_EQ(sichtbar().size(), 20u) << "steps 1..20 collapsed onto 1";
}

TEST_F(Undo, ShorteningDoesNothingUpToTenSteps)
{
    for (int s = 1; s <= 10; ++s)
        neuerschritt({s});
    undoverlaufkuerzen();
    EXPECT_EQ(aktuellerundoschritt, 10);
    EXPECT_EQ(geterzeugungsschritt(3), 3);
}

TEST_F(Undo, PurgeLeavesAOneEntryListAlone)
{
    linie(1);
    seterzeugungsschritt(1, -1);
    undohoechsterschritt = 1;
    undobereinigen();
    EXPECT_EQ(listenende, 1);
}

TEST_F(Undo, DiscardWithASingleObjectAndHighestStepOneEmptiesTheList)
{
    neuerschritt({1});
    rueckgaengig();
    neuerschritt({});
    EXPECT_EQ(listenende, 0);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_FALSE(linienpool.belegt(1));
    EXPECT_EQ(beschaeftigt, 0);
}

TEST_F(Undo, PurgeClearsTheMarksBehindTheNewEnd)
{
    neuerschritt({1});
    neuerschritt({2, 3});
    rueckgaengig();
    setteilmarkiert(2, 1);
    setmarkiert(3, 1);
    neuerschritt({});
    EXPECT_EQ(listenende, 1);
    EXPECT_EQ(getmarkiert(3), 0);
    EXPECT_EQ(getteilmarkiert(2), 0);
    EXPECT_EQ(getmarkiert(2), 0);
}

TEST_F(Undo, ResetClearsEveryStampAndBothControls)
{
    neuerschritt({1, 2});
    rueckgaengig();
    undoruecksetzen();
    EXPECT_EQ(aktuellerundoschritt, 0);
    EXPECT_EQ(undohoechsterschritt, 0);
    EXPECT_EQ(geterzeugungsschritt(1), 0);
    EXPECT_EQ(geterzeugungsschritt(listenkapazitaet), 0);
    EXPECT_EQ(undoaktiv, 0);
    EXPECT_EQ(redoaktiv, 0);
}

TEST_F(Undo, SnapshotWithManySelectedObjectsGrowsTheList)
{
    undoschritt();
    for (int i = 0; i < 40000; ++i) {
        const std::int32_t p = linie(i);
        setmarkiert(p, 1);
    }
    undosicherung();
    EXPECT_EQ(objektanzahl, 80000);
    EXPECT_GT(listenkapazitaet, 80000);
    EXPECT_EQ(farbe(40001), 0);
    EXPECT_EQ(geterzeugungsschritt(80000), -2);
    EXPECT_EQ(getloeschschritt(80000), 1);
}

// The changed objects of an undone step are found and dropped wherever they lie in a long
// list, and the hidden copies a renumbering forgets go too: behind stretches of unchanged
// objects, at the list's end and side by side.
TEST_F(Undo, ChangesFarApartInALongListAreDroppedWhereverTheyLie)
{
    const std::vector<V> faelle = {{1}, {64, 65}, {2, 130, 131, 299}, {63, 127, 128, 192, 300}, {300}};
    for (const V &gewaehlt : faelle) {
        SCOPED_TRACE(gewaehlt.back());
        zeichnungloeschen();
        undoruecksetzen();
        undotiefe = 10;
        undoschritt();
        for (std::int32_t f = 1; f <= 300; ++f)
            linie(f);
        const V alt = sichtbar();
        for (const std::int32_t p : gewaehlt)
            setmarkiert(p, 1);
        markierteumfaerben(1000);
        alleabwaehlen();
        rueckgaengig();
        undoschritt(); // drops the undone change
        ASSERT_EQ(listenende, 300);
        EXPECT_EQ(sichtbar(), alt);
        for (std::int32_t p = 1; p <= listenende; ++p)
            ASSERT_EQ(getloeschschritt(p), 0) << p << ": nothing left to redo";
        // Changed in the next step and kept while that step drops out of the window.
        V neu = alt;
        for (const std::int32_t p : gewaehlt) {
            setmarkiert(p, 1);
            neu[static_cast<std::size_t>(p - 1)] = 2000;
        }
        markierteumfaerben(2000);
        alleabwaehlen();
        for (int s = 4; s <= 21; ++s)
            neuerschritt({});
        ASSERT_EQ(listenende, 300) << "the hidden copies were freed";
        EXPECT_EQ(sichtbar(), neu);
    }
}

// A long run's lines get the slots and records the search and the copy of each would give
// them, both ways round, with slots freed among the taken ones, a pool that grows on the way
// and an arc in the run.
TEST_F(Undo, ALongRunOfLinesGetsTheSlotsAndRecordsOfItsCopiesInOrder)
{
    for (const bool neueslots : {false, true}) {
        SCOPED_TRACE(neueslots);
        zeichnungloeschen();
        undoruecksetzen();
        undoschritt();
        // More lines than the pool has room for twice, however large an earlier case left it.
        const std::int32_t linien = std::max<std::int32_t>(90000, linienpool.kapazitaet() - 5000);
        for (std::int32_t f = 1; f <= linien; ++f) {
            linie(f);
            if (f == 40000)
                seterzeugungsschritt(bogenerzeugen(inzeichnung, 7, 0, 1, 2, 3, 3, 0, 90, 0, 0), 1);
        }
        // Freed slots among the taken: runs of positions dropped, the last one first.
        for (const auto &[von, n] : {std::pair{60000, 700}, std::pair{20000, 1}, std::pair{70, 130}})
            laufentfernen(von, n);
        std::vector<std::int32_t> frei;
        for (std::int32_t s = 1; s <= linienpool.kapazitaet(); ++s)
            if (!linienpool.belegt(s))
                frei.push_back(s);
        const std::int32_t n = objektanzahl;
        V farben(1);
        for (std::int32_t p = 1; p <= n; ++p) {
            setmarkiert(p, 1);
            farben.push_back(farbe(p));
        }
        std::vector<std::int32_t> antwort;
        ASSERT_TRUE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, n, false, false, antwort));
        undosicherung(neueslots);
        ASSERT_EQ(objektanzahl, 2 * n);
        std::size_t k = 0;
        for (std::int32_t p = 1; p <= n; ++p) {
            const std::int32_t c = p + n;
            ASSERT_EQ(getobjekttyp(c), getobjekttyp(p)) << p;
            if (getobjekttyp(p) != otLinie)
                continue;
            const std::int32_t frisch = neueslots ? poolindizes[p] : poolindizes[c];
            const std::int32_t alt = neueslots ? poolindizes[c] : poolindizes[p];
            // The free slots in order, then those the pool grew by.
            const std::int32_t soll = k < frei.size() ? frei[k] : frei.back() + static_cast<std::int32_t>(k - frei.size()) + 1;
            ++k;
            ASSERT_EQ(frisch, soll) << p;
            ASSERT_TRUE(linienpool.belegt(frisch)) << p;
            ASSERT_EQ(linienpool[alt].farbe, farben[static_cast<std::size_t>(p)]) << p;
            ASSERT_EQ(std::memcmp(&linienpool[frisch], &linienpool[alt], sizeof(tliniendaten)), 0) << p;
        }
        EXPECT_GT(k, frei.size()) << "the pool grew";
        std::int32_t belegt = 0;
        for (std::int32_t s = 1; s <= linienpool.kapazitaet(); ++s)
            belegt += linienpool.belegt(s) ? 1 : 0;
        EXPECT_EQ(belegt, 2 * (n - 1)) << "no slot taken beyond the copies";
        // The index knows the copies where the originals were and the originals, which the
        // command goes on to change, where it puts them.
        for (std::int32_t p = 1; p <= n; ++p)
            if (getobjekttyp(p) == otLinie) {
                linienpool[poolindizes[p]].x1 += 1e6;
                linienpool[poolindizes[p]].x2 += 1e6;
                raumindexlinie(p);
            }
        for (const double x : {1000.0, 1e6 + 1000, 30000.0, 1e6 + 70000})
            {
            std::vector<std::int32_t> walk;
            for (std::int32_t p = 1; p <= objektanzahl; ++p) {
                if (getobjekttyp(p) != otLinie)
                    continue;
                const tliniendaten &d = linienpool[poolindizes[p]];
                if (std::max(d.x1, d.x2) >= x && std::min(d.x1, d.x2) <= x + 2000)
                    walk.push_back(p);
            }
            ASSERT_TRUE(raumindexabfragen(x, -1e9, x + 2000, 1e9, objektanzahl, false, false, antwort));
            EXPECT_TRUE(std::includes(antwort.begin(), antwort.end(), walk.begin(), walk.end())) << x;
            EXPECT_GT(walk.size(), 1000u) << x;
        }
        rueckgaengig();
        EXPECT_EQ(farbe(1), 1);
        EXPECT_EQ(sichtbar().size(), static_cast<std::size_t>(n));
    }
}

// Two long runs of selected lines with a short one between them: every copy gets a slot of
// its own, however the runs take theirs.
TEST_F(Undo, LongRunsWithAShortRunBetweenThemTakeSlotsOfTheirOwn)
{
    for (const bool neueslots : {false, true}) {
        SCOPED_TRACE(neueslots);
        zeichnungloeschen();
        undoruecksetzen();
        undoschritt();
        constexpr std::int32_t n = 140010;
        for (std::int32_t f = 1; f <= n; ++f)
            linie(f);
        for (std::int32_t p = 1; p <= n; ++p)
            if (p != 70001 && p != 70007)
                setmarkiert(p, 1);
        undosicherung(neueslots);
        std::vector<std::uint8_t> genommen(static_cast<std::size_t>(linienpool.kapazitaet()) + 1);
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            if (getobjekttyp(p) != otLinie)
                continue;
            const auto s = static_cast<std::size_t>(poolindizes[p]);
            ASSERT_TRUE(linienpool.belegt(poolindizes[p])) << p;
            ASSERT_EQ(genommen[s]++, 0) << "slot " << s << " twice, at " << p;
        }
    }
}


} // namespace

// Dropping an undone change of a few lines at the front of a long list moves every per-position
// array of the tail behind them (long enough to be moved array by array on several threads):
// each line behind keeps its kind, record, marks and stamps.
TEST_F(Undo, DroppingAChangeAtTheFrontOfALongListKeepsEverythingOfTheTail)
{
    constexpr std::int32_t n = 70000;
    // Made in fourteen steps, so their stamps differ along the list.
    for (std::int32_t f = 1; f <= n; ++f) {
        if (f % 5000 == 1)
            undoschritt();
        // Some taken out in the step they were made in, some wall reference lines.
        const std::int32_t p = linie(f);
        if (f % 23 == 0)
            setloeschschritt(p, aktuellerundoschritt);
        if (f % 29 == 0)
            objekttypen[p] = otWandachse;
    }
    alleabwaehlen();
    for (std::int32_t p = 1; p <= 5; ++p)
        setmarkiert(p, 1);
    markierteumfaerben(0);
    rueckgaengig();
    using Stand = std::vector<int>;
    const auto stand = [](std::int32_t p) {
        return Stand{objekttypen[p], markierungen[p], markierungensicherung[p], hervorhebungen[p], sperrmarken[p],
                     zeichenmarken[p], fangmarken[p], erzeugungsschritte[p], loeschschritte[p]};
    };
    std::vector<Stand> vorher(n + 1);
    for (std::int32_t p = 1; p <= listenende; ++p) {
        markierungen[p] = p % 7 == 0;
        markierungensicherung[p] = p % 19 == 0;
        hervorhebungen[p] = p % 3 == 0;
        sperrmarken[p] = p % 11 == 0;
        zeichenmarken[p] = p % 13 == 0;
        fangmarken[p] = p % 17 == 0;
        if (farbe(p) > 5)
            vorher[static_cast<std::size_t>(farbe(p))] = stand(p);
    }
    const std::int32_t ende = listenende;
    undoschritt();
    ASSERT_LT(listenende, ende) << "the undone change is dropped";
    std::int32_t gesehen = 0;
    for (std::int32_t p = 1; p <= listenende; ++p) {
        ASSERT_NE(farbe(p), 0) << "position " << p;
        if (farbe(p) <= 5)
            continue;
        ++gesehen;
        EXPECT_EQ(stand(p), vorher[static_cast<std::size_t>(farbe(p))]) << "the line of colour " << farbe(p);
    }
    EXPECT_EQ(gesehen, n - 5);
}

// An undone change long enough to be dropped in parts (65,536 entries each): lines, wall
// reference lines, arcs and group markers at the parts' edges. The drop frees the record of
// every entry of the change and of nothing before it, and the index keeps the lines before.
TEST_F(Undo, DroppingALongChangeFreesEveryRecordOfItAndNothingElse)
{
    constexpr std::int32_t kTeil = 65536, n = 2 * kTeil + 5;
    undoschritt();
    for (std::int32_t f = 1; f <= 100; ++f)
        linie(f);
    const std::int32_t davor = listenende;
    undoschritt();
    const std::vector<std::int32_t> rand{1, 2, kTeil - 1, kTeil, kTeil + 1, 2 * kTeil, 2 * kTeil + 1, n};
    for (std::int32_t k = 1; k <= n; ++k) {
        std::int32_t p = 0;
        if (std::binary_search(rand.begin(), rand.end(), k) && k % 2 == 0) {
            p = bogenerzeugen(inzeichnung, 7, 7, k, 0, 3, 3, 0, 90, 0, 0);
        } else if (std::binary_search(rand.begin(), rand.end(), k)) {
            p = k == 1 ? gruppenanfangerzeugen() : linie(1000 + k);
            if (k != 1)
                objekttypen[p] = otWandachse;
        } else {
            p = linie(1000 + k);
        }
        ASSERT_GT(p, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    std::vector<std::pair<std::uint8_t, std::int32_t>> records;
    for (std::int32_t p = davor + 1; p <= listenende; ++p)
        records.emplace_back(objekttypen[p], poolindizes[p]);
    std::vector<std::int32_t> bleiben;
    for (std::int32_t p = 1; p <= davor; ++p)
        bleiben.push_back(poolindizes[p]);
    ASSERT_TRUE(raumindexpruefen());
    rueckgaengig();
    undoschritt();
    ASSERT_EQ(listenende, davor) << "the undone change is dropped";
    std::size_t boegen = 0, andere = 0;
    for (const auto &[typ, s] : records) {
        if (typ == otBogen) {
            ++boegen;
            EXPECT_FALSE(bogenpool.belegt(s)) << "arc slot " << s;
        } else if (imlinienpool(typ)) {
            EXPECT_FALSE(linienpool.belegt(s)) << "line slot " << s;
        } else {
            ++andere;
            EXPECT_FALSE(gruppenpool.belegt(s)) << "group slot " << s;
        }
    }
    EXPECT_EQ(boegen, 3u);
    EXPECT_EQ(andere, 1u);
    for (const std::int32_t s : bleiben)
        EXPECT_TRUE(linienpool.belegt(s)) << "kept line slot " << s;
    EXPECT_TRUE(raumindexpruefen());
}

TEST_F(Undo, LongDropsOneAfterAnotherFreeOnlyTheirOwnRecords)
{
    // The second change is as long as the first but holds fewer lines, and the lines made
    // between the two drops sit in the first one's slots: none of those may go with the second.
    constexpr std::int32_t n = 2 * 65536 + 5;
    const auto schritt = [](std::int32_t boegen) {
        undoschritt();
        std::vector<std::int32_t> linienslots;
        for (std::int32_t k = 1; k <= n; ++k) {
            const std::int32_t p = k <= boegen ? bogenerzeugen(inzeichnung, 7, 7, k, 0, 3, 3, 0, 90, 0, 0) : linie(3000 + k);
            EXPECT_GT(p, 0);
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
            if (k > boegen)
                linienslots.push_back(poolindizes[p]);
        }
        return linienslots;
    };
    undoschritt();
    const std::int32_t davor = listenende;
    const std::vector<std::int32_t> erste = schritt(0);
    rueckgaengig();
    undoschritt();
    ASSERT_EQ(listenende, davor);
    for (std::int32_t k = 1; k <= n; ++k)
        linie(k);
    std::vector<std::int32_t> bleiben;
    for (std::int32_t p = davor + 1; p <= listenende; ++p)
        bleiben.push_back(poolindizes[p]);
    std::vector<std::int32_t> a = erste, b = bleiben;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a, b) << "the kept lines took the first change's slots";
    const std::int32_t mitte = listenende;
    const std::vector<std::int32_t> zweite = schritt(n / 2);
    rueckgaengig();
    undoschritt();
    ASSERT_EQ(listenende, mitte);
    for (const std::int32_t s : bleiben)
        ASSERT_TRUE(linienpool.belegt(s)) << "kept line slot " << s;
    for (const std::int32_t s : zweite)
        ASSERT_FALSE(linienpool.belegt(s)) << "dropped line slot " << s;
    EXPECT_TRUE(raumindexpruefen());
}
