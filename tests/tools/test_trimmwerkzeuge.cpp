#include "tools/werkzeugfenster.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "tools/trimmwerkzeuge.h"

#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace {

struct Trimmwerkzeuge : Werkzeugfenster {
    void SetUp() override
    {
        // before the window, which checks "Löschen" or "Ändern" by it
        teilstueckaendern = false;
        Werkzeugfenster::SetUp();
        trimmneu();
    }
    void trimmneu()
    {
        neu();
        undoschritt();
        fangradiusbasis = 8;
        trimmenmodus = 0;
        trimmenmehrfach = 0;
        werkzeugzaehler = 0;
        eckenmodus = bogenmodus = kreisbogenmodus = 0;
        abrundungsradius = 5;
        fasenlaenge = 5;
        fasenlaengeangabe = true;
        teilstueckfeld = 4;
        teilstueckaendern = false;
        eigenschaftenuebernehmen = 0;
    }
    std::int32_t linie(double x1, double y1, double x2, double y2) { return Werkzeugfenster::linie(x1, y1, x2, y2, 0x112233); }
    std::int32_t bogen(double mx, double my, double r, float von = 0, float bis = 360)
    {
        return Werkzeugfenster::bogen(mx, my, r, r, von, bis, 0x112233);
    }
};

// Lines and arcs in drawing coordinates (the trims work there).
struct L {
    double x1, y1, x2, y2;
};
L liniezd(std::int32_t p)
{
    L l{};
    getlinie(p, l.x1, l.y1, l.x2, l.y2);
    return l;
}
void erwarte(std::int32_t p, L s, const char *fall, double genau = 1e-6)
{
    ASSERT_EQ(getobjekttyp(p), otLinie) << fall;
    const L l = liniezd(p);
    EXPECT_NEAR(l.x1, s.x1, genau) << fall;
    EXPECT_NEAR(l.y1, s.y1, genau) << fall;
    EXPECT_NEAR(l.x2, s.x2, genau) << fall;
    EXPECT_NEAR(l.y2, s.y2, genau) << fall;
}
struct B {
    double mx, my, r1, r2;
    float s, e, a;
};
B bogenzd(std::int32_t p)
{
    B b{};
    getbogen(p, b.mx, b.my, b.r1, b.r2, b.s, b.e, b.a);
    return b;
}
bool vorhanden(std::int32_t p) { return objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt); }

// Surface pixel (x, y) is drawing (2x + 100, 2y + 50).
TEST_F(Trimmwerkzeuge, LineTrimsKeepTheClickedSide)
{
    struct Fall {
        const char *name;
        std::uint8_t modus;
        L a, b;           // pixels
        QPoint ka, kb;    // clicks
        L sollA, sollB;   // drawing
    };
    const Fall faelle[] = {
        {"first line, cut back", 0, {100, 200, 300, 200}, {200, 100, 200, 300}, {150, 200}, {200, 250},
         {300, 450, 500, 450}, {500, 250, 500, 650}},
        {"first line, lengthened to the crossing", 0, {100, 200, 180, 200}, {200, 100, 200, 300}, {150, 200},
         {200, 250}, {300, 450, 500, 450}, {500, 250, 500, 650}},
        {"both lines", 1, {100, 200, 300, 200}, {200, 100, 200, 300}, {250, 200}, {200, 150},
         {500, 450, 700, 450}, {500, 250, 500, 450}},
    };
    for (const Fall &c : faelle) {
        trimmneu();
        const std::int32_t a = linie(c.a.x1, c.a.y1, c.a.x2, c.a.y2);
        const std::int32_t b = linie(c.b.x1, c.b.y1, c.b.x2, c.b.y2);
        trimmenmodus = c.modus;
        starten(wzTrimmen);
        klick(c.ka);
        EXPECT_EQ(eingabeschritt2, 1) << c.name;
        EXPECT_EQ(blinkstopp, 0) << c.name << ": the first line blinks";
        klick(c.kb);
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
        erwarte(a, c.sollA, c.name);
        erwarte(b, c.sollB, c.name);
        rueckgaengig();
        // The hidden copies hold the former state again.
        int gezeigt = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            gezeigt += vorhanden(p) ? 1 : 0;
        EXPECT_EQ(gezeigt, 2) << c.name;
        bool alt = false;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (vorhanden(p) && getobjekttyp(p) == otLinie) {
                const L l = liniezd(p);
                alt |= std::fabs(l.x2 - sx(c.a.x2)) < 1e-9 && std::fabs(l.y2 - sy(c.a.y2)) < 1e-9;
            }
        EXPECT_TRUE(alt) << c.name << ": undo brings line A back";
    }
}

TEST_F(Trimmwerkzeuge, ParallelLinesGiveTheMessageAndChangeNothing)
{
    linie(100, 200, 300, 200);
    linie(100, 250, 300, 250);
    dialoge.knopf(zd::Knopf::Ok);
    starten(wzTrimmen);
    const std::int8_t schritt = aktuellerundoschritt;
    klicks({{150, 200}, {150, 250}});
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen().front(),
              QStringLiteral("Die gewählte Funktion kann bei parallel verlaufenden Linien nicht angewendet werden."));
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_EQ(objektanzahl, 2);
    erwarte(1, {300, 450, 700, 450}, "unchanged");
}

TEST_F(Trimmwerkzeuge, LinesTrimAtCirclesAndArcsAtLines)
{
    // A line through a circle, clicked outside on the left: cut at the nearer crossing.
    const std::int32_t l = linie(100, 300, 500, 300);
    bogen(300, 300, 50);
    starten(wzLinieankreistrimmen);
    klicks({{150, 300}, {300, 250}});
    // The crossing comes from the circle's polyline: within a tenth of a unit.
    erwarte(l, {300, 650, 600, 650}, "line at circle", 0.1);

    // A circle at a line: the side of the click stays, counter-clockwise between the crossings.
    trimmneu();
    const std::int32_t k = bogen(300, 300, 50);
    linie(320, 200, 320, 400);
    starten(wzKreisanlinietrimmen);
    klicks({{250, 300}, {320, 380}});
    const double w = std::acos(20.0 / 50.0) * 180 / M_PI;
    B b = bogenzd(k);
    EXPECT_NEAR(b.s, w, 1e-2);
    EXPECT_NEAR(b.e, 360 - w, 1e-2);
    EXPECT_EQ(b.r1, 100);

    // Two crossing circles, the first clicked inside the second: it keeps that part.
    trimmneu();
    const std::int32_t k1 = bogen(270, 300, 50);
    const std::int32_t k2 = bogen(330, 300, 50);
    kreisbogenmodus = 0;
    starten(wzKreisetrimmen);
    klicks({{320, 300}, {380, 300}});
    b = bogenzd(k1);
    const double w2 = std::atan2(40, 30) * 180 / M_PI;
    EXPECT_NEAR(b.s, 360 - w2, 1e-2);
    EXPECT_NEAR(b.e, 360 + w2, 1e-2);
    const B voll = bogenzd(k2);
    EXPECT_EQ(voll.s, 0.0f);
    EXPECT_EQ(voll.e, 360.0f);
    // The second click on the first circle does nothing.
    const std::int8_t schritt = aktuellerundoschritt;
    klicks({{220, 300}, {220, 300}});
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_EQ(eingabeschritt1, 1);
}

TEST_F(Trimmwerkzeuge, ALineTrimmedAtACurveKeepsTheStretchBetweenItsCrossings)
{
    // A Bézier curve dipping through the line twice; a click between the crossings.
    const std::int32_t l = linie(100, 300, 500, 300);
    beziererzeugen(0, 0, 150, 250, 200, 400, 400, 400, 450, 250, 0);
    stempeln();
    starten(wzLinieankurvetrimmen);
    klicks({{300, 300}, {450, 250}});
    const L s = liniezd(l);
    EXPECT_GT(std::min(s.x1, s.x2), sx(150));
    EXPECT_LT(std::max(s.x1, s.x2), sx(450));
    EXPECT_NEAR(s.y1, sy(300), 1e-6);
    EXPECT_NEAR(s.y2, sy(300), 1e-6);
}

TEST_F(Trimmwerkzeuge, FilletAndChamferJoinTwoLines)
{
    // A right angle, radius 5, mode 2: both lines end 5 from the corner (500, 450), and a
    // quarter circle of radius 5 stands right behind line A.
    linie(100, 200, 200, 200);
    linie(200, 200, 200, 100);
    eckenmodus = 2;
    starten(wzAbrunden);
    klicks({{150, 200}, {200, 150}});
    ASSERT_EQ(objektanzahl, 5) << "two lines, their hidden copies, the arc";
    std::int32_t a = 0, bogenpos = 0, bl = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!vorhanden(p))
            continue;
        if (getobjekttyp(p) == otBogen)
            bogenpos = p;
        else if (a == 0)
            a = p;
        else
            bl = p;
    }
    ASSERT_GT(bogenpos, 0);
    EXPECT_EQ(bogenpos, a + 1) << "behind line A";
    erwarte(a, {300, 450, 495, 450}, "line A");
    erwarte(bl, {500, 250, 500, 445}, "line B");
    const B b = bogenzd(bogenpos);
    EXPECT_NEAR(b.r1, 5, 1e-6);
    EXPECT_NEAR(b.mx, 495, 1e-6);
    EXPECT_NEAR(b.my, 445, 1e-6);
    EXPECT_NEAR(std::fmod(b.e - b.s + 360, 360), 90, 1e-3);
    rueckgaengig();
    int zurueck = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (vorhanden(p)) {
            ASSERT_EQ(getobjekttyp(p), otLinie) << "undo removes the arc";
            const L l = liniezd(p);
            zurueck += (l.x2 == 500 && l.y2 == 450) || (l.x1 == 500 && l.y1 == 450) ? 1 : 0;
        }
    EXPECT_EQ(zurueck, 2) << "undo restores both lines to the corner";

    // Mode 0: undo removes only the arc.
    trimmneu();
    linie(100, 200, 200, 200);
    linie(200, 200, 200, 100);
    starten(wzAbrunden);
    klicks({{150, 200}, {200, 150}});
    ASSERT_EQ(objektanzahl, 3);
    EXPECT_EQ(getobjekttyp(2), otBogen);
    rueckgaengig();
    EXPECT_FALSE(vorhanden(2));
    EXPECT_TRUE(vorhanden(1));
    EXPECT_TRUE(vorhanden(3));

    // Chamfer "Abstand: " 5, mode 1: A ends 5 from the corner, B stays.
    trimmneu();
    linie(100, 200, 200, 200);
    linie(200, 200, 200, 100);
    fasenlaengeangabe = false;
    bogenmodus = 1;
    starten(wzBefasen);
    klicks({{150, 200}, {200, 150}});
    std::int32_t fase = 0, la = 0, lb = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!vorhanden(p))
            continue;
        const L l = liniezd(p);
        if (std::fabs(l.x1 - 300) < 1e-9)
            la = p;
        else if (std::fabs(l.y1 - 250) < 1e-9 || std::fabs(l.y2 - 250) < 1e-9)
            lb = p;
        else
            fase = p;
    }
    ASSERT_GT(fase, 0);
    erwarte(la, {300, 450, 495, 450}, "chamfered A");
    erwarte(lb, {500, 450, 500, 250}, "B unchanged");
    erwarte(fase, {495, 450, 500, 445}, "chamfer line");
    EXPECT_EQ(fase, la + 1);

    // "Fasenlänge: " 5 at a right angle: a chamfer line of length 5.
    trimmneu();
    linie(100, 200, 200, 200);
    linie(200, 200, 200, 100);
    starten(wzBefasen);
    klicks({{150, 200}, {200, 150}});
    ASSERT_EQ(objektanzahl, 3);
    const L f = liniezd(2);
    EXPECT_NEAR(std::hypot(f.x2 - f.x1, f.y2 - f.y1), 5, 1e-9);
}

TEST_F(Trimmwerkzeuge, FilletAndChamferWorkInDrawingCoordinatesUnderATurnedSystem)
{
    // The corner at (500, 450), 5 from it in mode 1: line A ends at (495, 450) whatever the
    // turn of the user's axes.
    for (const float dreh : {0.0f, 30.0f}) {
        for (const std::uint16_t w : {wzAbrunden, wzBefasen}) {
            const std::string fall = (w == wzAbrunden ? "fillet at " : "chamfer at ") + std::to_string(int(dreh));
            trimmneu();
            drehwinkel = dreh;
            const std::int32_t a = linie(100, 200, 200, 200);
            const std::int32_t b = linie(200, 200, 200, 100);
            fasenlaengeangabe = false;
            eckenmodus = bogenmodus = 1;
            starten(w);
            klicks({{150, 200}, {200, 150}});
            erwarte(a, {300, 450, 495, 450}, fall.c_str());
            // The new element stands right behind A, which moves B on by one.
            erwarte(b + 1, {500, 450, 500, 250}, fall.c_str());
            if (w == wzBefasen)
                erwarte(a + 1, {495, 450, 500, 445}, fall.c_str());
            else
                EXPECT_NEAR(bogenzd(a + 1).r1, 5, 1e-6) << fall;
        }
    }
    drehwinkel = 0;
}

TEST_F(Trimmwerkzeuge, DividingAndWideningActAtOnce)
{
    // A line of length 10 into 4: four lines of 2.5 with its attributes; one undo restores it.
    aktivesplanteil = 1;
    const std::int32_t l = linie(100, 200, 105, 200);
    starten(wzTeilen);
    klick({102, 200});
    int neu = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (vorhanden(p)) {
            ++neu;
            const L s = liniezd(p);
            EXPECT_NEAR(s.x2 - s.x1, 2.5, 1e-9);
            EXPECT_EQ(getanzeigefarbe(p), 0x112233);
            EXPECT_EQ(getlinienstil(p), 3);
        }
    EXPECT_EQ(neu, 4);
    EXPECT_FALSE(vorhanden(l));
    EXPECT_EQ(primaerfarbe, 0x0000FF) << "the current colour is put back";
    rueckgaengig();
    EXPECT_TRUE(vorhanden(l));
    for (std::int32_t p = 2; p <= objektanzahl; ++p)
        EXPECT_FALSE(vorhanden(p));

    // An arc of 30 to 120 degrees becomes the full circle.
    trimmneu();
    bogen(300, 300, 50, 30, 120);
    starten(wzVollkreiserweitern);
    klick({300, 250});
    std::int32_t k = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (vorhanden(p))
            k = p;
    const B b = bogenzd(k);
    EXPECT_EQ(b.s, 0.0f);
    EXPECT_EQ(b.e, 360.0f);
    EXPECT_EQ(b.r1, 100);
}

TEST_F(Trimmwerkzeuge, PiecesOfLinesAndCirclesAreDeletedOrChanged)
{
    for (bool aendern : {false, true}) {
        trimmneu();
        teilstueckaendern = aendern;
        linie(100, 200, 300, 200);
        starten(wzTeilstueck);
        klicks({{150, 200}, {250, 200}});
        std::vector<L> rest;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (vorhanden(p))
                rest.push_back(liniezd(p));
        ASSERT_EQ(rest.size(), aendern ? 3u : 2u);
        EXPECT_NEAR(rest[0].x1, 300, 1e-9);
        EXPECT_NEAR(rest[0].x2, 400, 1e-9);
        EXPECT_NEAR(rest[1].x1, 600, 1e-9);
        EXPECT_NEAR(rest[1].x2, 700, 1e-9);
        if (aendern) {
            EXPECT_NEAR(rest[2].x1, 400, 1e-9);
            EXPECT_NEAR(rest[2].x2, 600, 1e-9);
        }
    }
    // A full circle clicked at 0 and then 90 degrees keeps 90 .. 360.
    for (bool aendern : {false, true}) {
        trimmneu();
        teilstueckaendern = aendern;
        bogen(300, 300, 50);
        starten(wzKreisausschnitt);
        klicks({{350, 300}, {300, 250}});
        std::vector<B> boegen;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (vorhanden(p))
                boegen.push_back(bogenzd(p));
        ASSERT_EQ(boegen.size(), aendern ? 2u : 1u);
        EXPECT_NEAR(boegen[0].s, 90, 1e-3);
        EXPECT_NEAR(boegen[0].e, 360, 1e-3);
        if (aendern) {
            EXPECT_NEAR(boegen[1].s, 0, 1e-3);
            EXPECT_NEAR(boegen[1].e, 90, 1e-3);
        }
    }
}

TEST_F(Trimmwerkzeuge, AHoleIsCutFromAVertex)
{
    const double ecken[][2] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    auto quadrat = [&] {
        for (int i = 0; i < 4; ++i) {
            punktex[i + 1] = ecken[i][0];
            punktey[i + 1] = ecken[i][1];
        }
        punktanzahl = 4;
        const std::int16_t stil = aktuellerlinienstil;
        aktuellerlinienstil = -1;
        polygonerzeugen(0x00FF00, 0);
        aktuellerlinienstil = stil;
        return stempeln();
    };
    quadrat();
    starten(wzLochschneiden);
    klicks({{100, 100}, {150, 150}, {250, 150}, {250, 250}});
    rechts({250, 250});
    std::int32_t q = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (vorhanden(p))
            q = p;
    const std::vector<QPointF> v = umriss(q);
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[0], QPointF(100, 100));
    EXPECT_EQ(v[1], QPointF(150, 150));
    EXPECT_EQ(v[4], QPointF(150, 150)) << "the ring closes at its first point";
    EXPECT_EQ(v[5], QPointF(100, 100)) << "the bridge back to the vertex";
    EXPECT_EQ(v[6], QPointF(300, 100));
    EXPECT_EQ(eingabeschritt1, 1);
    rueckgaengig();
    EXPECT_EQ(umriss(q).size(), 10u) << "the changed copy is hidden";

    // A first click off the vertices starts nothing; two ring points cut nothing.
    trimmneu();
    const std::int32_t p = quadrat();
    starten(wzLochschneiden);
    klick({150, 150});
    EXPECT_EQ(eingabeschritt1, 1);
    klicks({{300, 300}, {250, 250}, {200, 250}});
    rechts({200, 250});
    EXPECT_EQ(umriss(p).size(), 5u);
    EXPECT_EQ(objektanzahl, 1);
}

TEST_F(Trimmwerkzeuge, TheMultiTrimListTogglesReplaysAfterAZoomAndRefusesThe1001st)
{
    const std::int32_t schnitt = linie(100, 200, 400, 200);
    const std::int32_t l1 = linie(150, 150, 150, 300);
    const std::int32_t l2 = linie(250, 150, 250, 300);
    const std::int32_t l3 = linie(350, 150, 350, 300);
    trimmenmehrfach = 1;
    starten(wzTrimmen);
    klicks({{150, 280}, {250, 280}, {350, 280}});
    EXPECT_EQ(werkzeugzaehler, 3);
    klick({350, 280});
    EXPECT_EQ(werkzeugzaehler, 2) << "a listed line clicked again leaves the list";
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(oberflaechendienste().trimmobjekte().size(), 2u);
    // Zoomed in: the lines are still found at their recorded points.
    zoomfaktor = 1;
    bildversatzx = 0;
    bildversatzy = 0;
    rechts({300, 450});
    EXPECT_EQ(werkzeugzaehler, 0);
    std::vector<L> gezeigt;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (vorhanden(p) && getobjekttyp(p) == otLinie)
            gezeigt.push_back(liniezd(p));
    ASSERT_EQ(gezeigt.size(), 4u);
    int gekuerzt = 0, lang = 0;
    for (const L &l : gezeigt) {
        if (l.x1 == l.x2 && std::fabs(std::min(l.y1, l.y2) - 450) < 1e-9)
            ++gekuerzt;
        if (l.x1 == l.x2 && std::fabs(std::min(l.y1, l.y2) - 350) < 1e-9)
            ++lang;
    }
    EXPECT_EQ(gekuerzt, 2);
    EXPECT_EQ(lang, 1) << "the line taken off the list is untouched";
    (void)schnitt, (void)l1, (void)l2, (void)l3;

    // A full list refuses the next line.
    trimmneu();
    trimmenmehrfach = 1;
    linie(150, 150, 150, 300);
    starten(wzTrimmen);
    werkzeugzaehler = kTrimmlistengroesse;
    for (int i = 1; i <= kTrimmlistengroesse; ++i)
        trimmliste[i] = {9999, 0, 0, 1};
    klick({150, 280});
    EXPECT_EQ(werkzeugzaehler, kTrimmlistengroesse);
    werkzeugzaehler = 0;

    // Esc empties the list; the next click changes nothing.
    trimmneu();
    trimmenmehrfach = 1;
    const std::int32_t l = linie(150, 150, 150, 300);
    linie(100, 200, 400, 200);
    starten(wzTrimmen);
    klick({150, 280});
    EXPECT_EQ(werkzeugzaehler, 1);
    QTest::keyClick(flaeche(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(werkzeugzaehler, 0);
    erwarte(l, {400, 350, 400, 650}, "unchanged");
}

TEST_F(Trimmwerkzeuge, ThePaletteButtonsSetTheModes)
{
    f->findChild<QToolButton *>(QStringLiteral("Toolbutton166"))->click();
    struct Fall {
        const char *knopf;
        std::uint16_t code;
    };
    for (const Fall c : {Fall{"ToolButton89", 101}, Fall{"ToolButton97", 102}, Fall{"ToolButton93", 103},
                         Fall{"ToolButton128", 104}, Fall{"ToolButton130", 105}, Fall{"ToolButton5", 106},
                         Fall{"ToolButton132", 123}, Fall{"ToolButton131", 126}, Fall{"ToolButton133", 127},
                         Fall{"ToolButton173", 137}, Fall{"ToolButton211", 144}}) {
        QToolButton *b = f->werkzeugknopf(QString::fromLatin1(c.knopf));
        ASSERT_TRUE(b) << c.knopf;
        b->click();
        EXPECT_EQ(werkzeug, c.code) << c.knopf;
    }
    // "Löschen" and "Ändern" keep their choice beside the tool buttons.
    auto *aendern = f->findChild<QRadioButton *>(QStringLiteral("RadioButton8"));
    aendern->setChecked(true);
    f->werkzeugknopf(QStringLiteral("ToolButton131"))->click();
    EXPECT_TRUE(aendern->isChecked());
    EXPECT_TRUE(teilstueckaendern);
    EXPECT_EQ(trimmenmodus, 1);
    EXPECT_EQ(eckenmodus, 2);
    EXPECT_EQ(bogenmodus, 1);
    EXPECT_EQ(kreisbogenmodus, 1);
    // Trimming both lines from the button.
    linie(100, 200, 300, 200);
    linie(200, 100, 200, 300);
    f->werkzeugknopf(QStringLiteral("ToolButton89"))->click();
    klicks({{250, 200}, {200, 150}});
    int geaendert = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (vorhanden(p)) {
            const L l = liniezd(p);
            geaendert += (l.x1 == 500 && l.y1 == 450) || (l.y2 == 450 && l.x2 == 500) ? 1 : 0;
        }
    EXPECT_EQ(geaendert, 2);
}

} // namespace
