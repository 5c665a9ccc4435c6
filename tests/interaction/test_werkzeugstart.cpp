#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/uhr.h"

#include <vector>

namespace {

struct Startprobe : ::testing::Test {
    int pruefungen = 0, autosaves = 0, abbrueche = 0, loeschungen = 0;
    std::vector<Flaechencursor> cursor;
    std::vector<int> timer5;

    void SetUp() override
    {
        Oberflaechendienste &d = oberflaechendienste();
        d.datenstrukturpruefen = [this] { ++pruefungen; };
        d.autosave = [this] { ++autosaves; };
        d.cursorsetzen = [this](Flaechencursor c) { cursor.push_back(c); };
        d.flaecheaufbildschirm = [] { return QRect(10, 20, 300, 200); };
        d.bildschirm = [] { return QRect(0, 0, 1600, 1000); };
        d.timer5 = [this](int ms) { timer5.push_back(ms); };
        Werkzeugmodul &linien = werkzeugmodul(Modul::linien);
        linien.abbruch = [this] { ++abbrueche; ersterschritt(); };
        linien.gummibandloeschen = [this] { ++loeschungen; };
        textobjektposition = 0;
        leerpanelaktiv = 0;
        fadenkreuz = 0;
    }
    void TearDown() override
    {
        werkzeug = wzKein;
        leerpanelaktiv = 0;
        fadenkreuz = 0;
        objektposition = 0;
    }
};

TEST_F(Startprobe, IntegrityCheckAtMostEveryFifteenSeconds)
{
    zd::uhr::festhalten(1000000);
    pruefzeit = 1000000 - 20000;
    werkzeug = wzLinie;
    startparameter();
    EXPECT_EQ(pruefungen, 1);
    zd::uhr::vorstellen(14000);
    startparameter();
    EXPECT_EQ(pruefungen, 1);
    zd::uhr::vorstellen(1001);
    startparameter();
    EXPECT_EQ(pruefungen, 2);
    EXPECT_EQ(autosaves, 3);
    // The arrow tool, a hanging selection and the macro's wait do not check the autosave.
    for (int code : {wzPfeil, wzAuswahlverschieben, wzMakropunkt}) {
        werkzeug = static_cast<std::uint16_t>(code);
        startparameter();
    }
    EXPECT_EQ(autosaves, 3);
}

TEST_F(Startprobe, StartReturnsToTheFirstPhaseAndClearsThePreviousScreenState)
{
    werkzeug = wzKreisbogen;
    eingabeschritt1 = 0;
    eingabeschritt3 = 1;
    altepositionx = altepositiony = 33;
    eingabesperre2 = 1;
    leerpanelaktiv = 1;
    startparameter();
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_DOUBLE_EQ(altepositionx, -1.0);
    EXPECT_EQ(eingabesperre2, 0);
    EXPECT_EQ(loeschungen, 1);
    EXPECT_EQ(abbrueche, 1);
    EXPECT_EQ(leerpanelaktiv, 0);
}

TEST_F(Startprobe, TransformCodesKeepThePreviousToolAndTheCursorArea)
{
    for (int code : {wzSpiegelnohnekopie, wzSpiegelnmitkopie, wzParalleldrehen}) {
        leerpanelaktiv = 1;
        eingabesperre1 = 1;
        werkzeug = static_cast<std::uint16_t>(code);
        startparameter();
        EXPECT_EQ(leerpanelaktiv, 1) << code;
        EXPECT_EQ(eingabesperre1, 1) << code;
        EXPECT_EQ(eingabeschritt1, 1) << code;
    }
}

TEST_F(Startprobe, ClearDoesNothingWhileATextIsEdited)
{
    werkzeug = wzLinie;
    textobjektposition = 7;
    altepositionx = 12;
    clr();
    EXPECT_EQ(loeschungen, 0);
    EXPECT_DOUBLE_EQ(altepositionx, 12);
    textobjektposition = 0;
    clr();
    EXPECT_EQ(loeschungen, 1);
    EXPECT_EQ(blinkstopp, 1);
}

TEST_F(Startprobe, CursorAreaHidesTheCursorWithTheCrosshair)
{
    fadenkreuz = 1;
    werkzeug = wzLinie;
    cursorclip(true);
    EXPECT_EQ(leerpanelaktiv, 1);
    EXPECT_EQ(flaechenlinks, 10);
    EXPECT_EQ(flaechenunten, 220);
    cursorclip(true); // already inside: nothing more
    cursorclip(false);
    EXPECT_EQ(flaechenrechts, 1600);
    const std::vector<Flaechencursor> erwartet = {Flaechencursor::Unsichtbar, Flaechencursor::Pfeil};
    EXPECT_EQ(cursor, erwartet);
    cursor.clear();
    for (int code : {wzFarbewaehlen, wzEigenschaftwaehlen, wzUrsprung}) {
        werkzeug = static_cast<std::uint16_t>(code);
        cursorclip(true);
        cursorclip(false);
    }
    EXPECT_TRUE(cursor.empty());
    // While the coordinate panel takes the points the area is the whole screen.
    koordinateneingabeaktiv = 1;
    werkzeug = wzLinie;
    cursorclip(true);
    EXPECT_EQ(flaechenrechts, 1600);
    koordinateneingabeaktiv = 0;
}

TEST_F(Startprobe, ToolboxcursorAbortsUnlessTheCrosshairWasJustSwitched)
{
    werkzeug = wzLinie;
    toolboxcursor();
    EXPECT_EQ(abbrueche, 1);
    fadenkreuzumgeschaltet = 1;
    toolboxcursor();
    EXPECT_EQ(abbrueche, 1);
}

TEST_F(Startprobe, BlinkTickWithoutAPickedObjectKeepsRunning)
{
    objektposition = 0;
    blinkstopp = 1;
    Timer5Timer();
    EXPECT_TRUE(timer5.empty());
    EXPECT_EQ(blinkstopp, 1);
}

TEST_F(Startprobe, ArrowToolBecomesCurrent)
{
    int palette = 0;
    oberflaechendienste().editierpalette = [&] { ++palette; };
    werkzeug = wzKreisbogen;
    eingabeschritt1 = 0;
    eingabeschritt4 = 1;
    pfeilaktiv();
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(aktuellephase(), 1);
    EXPECT_EQ(eingabeschritt4, 0);
    EXPECT_EQ(pfeilaktiviert, 1);
    EXPECT_EQ(palette, 1);
    funktionaus();
    EXPECT_EQ(werkzeug, wzKein);
}

} // namespace
