#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/befehlsfreigabe.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/zwischenablage.h"
#include "core/bitmapobjekte.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugzustand.h"
#include "edit/bereich.h"
#include "files/einstellungsdatei.h"
#include "platform/zwischenablage.h"
#include "render/zeichenflaeche.h"
#include "symbols/symbolbefehle.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace za = zd::zwischenablage;

namespace {

struct Zwischenablage : zdtest::Fensterprobe {
    std::uint8_t modus = 0;

    void SetUp() override
    {
        modus = clipboardexport;
        fensteroeffnen({800, 600}, true, false);
        za::leeren();
        drehpunktx = drehpunkty = 0;
    }
    void TearDown() override
    {
        f.reset();
        clipboardexport = modus;
        za::leeren();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    void ausfuehren(const char *n)
    {
        QAction *a = f->aktion(QString::fromLatin1(n));
        ASSERT_NE(a, nullptr) << n;
        a->trigger();
    }
    // A line in stored coordinates, in an undo step of its own.
    std::int32_t linie(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
    void waehlen(std::int32_t p)
    {
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
        bereichberechnen();
    }
    bool da(std::int32_t p) { return objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt); }
    int vorhandene()
    {
        int n = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            n += da(p) ? 1 : 0;
        return n;
    }
    std::vector<std::int32_t> markierte()
    {
        std::vector<std::int32_t> m;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getmarkiert(p) == 1)
                m.push_back(p);
        return m;
    }
};

} // namespace

TEST_F(Zwischenablage, CommandsSitInTheEditMenuWithShortcutsAndHelpTopics)
{
    const struct {
        const char *name;
        QKeySequence taste;
        int thema;
    } faelle[] = {{"Ausschneiden1", QKeySequence(Qt::CTRL | Qt::Key_X), 10203},
                  {"Kopieren1", QKeySequence(Qt::CTRL | Qt::Key_C), 10204},
                  {"Einfgen1", QKeySequence(Qt::CTRL | Qt::Key_V), 10205}};
    const std::int32_t p = linie(10, 10, 50, 10);
    waehlen(p);
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        QAction *a = f->aktion(QString::fromLatin1(c.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), c.taste);
        f->hilfeknopf()->setChecked(true);
        a->trigger();
        EXPECT_EQ(f->letzteshilfethema(), c.thema);
        EXPECT_FALSE(f->kontexthilfeaktiv());
    }
    // help mode neither copied nor cut nor pasted
    EXPECT_FALSE(za::hat(kMimeAuswahl));
    EXPECT_TRUE(da(p));
    EXPECT_EQ(objektanzahl, 1);
}

TEST_F(Zwischenablage, TheSelectionPastesAtTheSheetCornerOrAroundTheLastClick)
{
    clipboardexport = 0;
    const std::int32_t a = linie(10, 20, 60, 40);
    linie(100, 100, 200, 150);
    waehlen(a);
    ausfuehren("Kopieren1");
    ASSERT_TRUE(za::hat(kMimeAuswahl));
    ASSERT_EQ(objektanzahl, 2);

    // no point clicked yet: the top-left corner goes to the sheet's, whatever button is down
    symboleinfuegepunkt = Einfuegepunkt::Mitte;
    ausfuehren("Einfgen1");
    ASSERT_EQ(vorhandene(), 3);
    auto m = markierte();
    ASSERT_EQ(m.size(), 1u);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(m[0], x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, blattlinks);
    EXPECT_DOUBLE_EQ(y1, blattoben);
    EXPECT_DOUBLE_EQ(x2, blattlinks + 50);
    EXPECT_DOUBLE_EQ(y2, blattoben + 20);

    drehpunktx = 300 / zoomfaktor;
    drehpunkty = 200 / zoomfaktor;
    ausfuehren("Einfgen1");
    m = markierte();
    ASSERT_EQ(m.size(), 1u);
    getlinie(m[0], x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ((x1 + x2) / 2, 300);
    EXPECT_DOUBLE_EQ((y1 + y2) / 2, 200);
    // each paste is one undo step
    ausfuehren("Undo1");
    EXPECT_EQ(vorhandene(), 3);
}

// The extents a paste leaves (the frame, the grips, the next command) are those of what it
// placed, whatever the selection holds: lines alone, or lines, a construction line beyond
// them, an arc and a text.
TEST_F(Zwischenablage, APasteLeavesTheExtentsOfWhatItPlaced)
{
    clipboardexport = 0;
    const std::int32_t hilfslinie = linie(-30, -30, -40, -35);
    linienpool[poolindizes[hilfslinie]].linienstil = 55;
    const std::int32_t bogen = bogenerzeugen(inzeichnung, 0, 0, 50, 50, 12, 8, 0, 270, 0, 0);
    textzeilen[1] = QStringLiteral("Achse");
    const std::int32_t text =
        texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, 20, 70, 100, 6, 30, 0, 0, 0, 0, 0, 0, 100);
    for (const std::int32_t p : {bogen, text})
        seterzeugungsschritt(p, aktuellerundoschritt);
    const std::int32_t a = linie(10, 20, 60, 40), b = linie(15, 25, 70, 45.125);
    for (const bool gemischt : {false, true})
    for (const bool geklickt : {false, true}) {
        SCOPED_TRACE(std::string(gemischt ? "mixed, " : "lines, ") + (geklickt ? "around the last click" : "at the sheet's corner"));
        ausfuehren("Auswahlaufheben1");
        for (const std::int32_t p : {a, b, hilfslinie, bogen, text})
            if (gemischt || p == a || p == b)
                waehlen(p);
        ausfuehren("Kopieren1");
        drehpunktx = geklickt ? 300 / zoomfaktor : 0;
        drehpunkty = geklickt ? 200 / zoomfaktor : 0;
        ausfuehren("Einfgen1");
        ASSERT_EQ(markierte().size(), gemischt ? 5u : 2u);
        const double gelassen[] = {bereichxmin, bereichymin, bereichxmax, bereichymax};
        bereichberechnen();
        EXPECT_EQ(gelassen[0], bereichxmin);
        EXPECT_EQ(gelassen[1], bereichymin);
        EXPECT_EQ(gelassen[2], bereichxmax);
        EXPECT_EQ(gelassen[3], bereichymax);
        if (geklickt) {
            EXPECT_NEAR((bereichxmin + bereichxmax) / 2, 300, 1e-9);
            EXPECT_NEAR((bereichymin + bereichymax) / 2, 200, 1e-9);
        }
    }
}

// A paste of a selection as large as the drawing is drawn by walking the list, as a drawing just
// read is: the window's next tick takes the pasted lines into the index, and the picture is the
// one the index gives.
TEST_F(Zwischenablage, ALargePasteIsDrawnBeforeTheIndexTakesItIn)
{
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    clipboardexport = 0;
    undoschritt();
    constexpr int kLinien = 3000;
    for (int i = 0; i < kLinien; ++i) {
        const double x = blattlinks + (i * 7919LL) % 3800 / 10.0, y = blattoben + (i * 104729LL) % 2600 / 10.0;
        const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, x, y, x + 10, y + 5, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setmarkiert(p, 1);
    }
    auswahlvorhanden = 1;
    bereichberechnen();
    ausfuehren("Kopieren1");
    // A tick that came while the window was shown found the clipboard empty and disabled the
    // paste; the user's Ctrl+V comes after the next one.
    Timer6Timer();
    f->alleseinpassen(false);
    const auto bild = [] {
        zd::Leinwand &l = hauptzeichenflaeche->leinwand();
        l.fertig();
        return l.bild().copy();
    };
    f->Figurzeichnen();
    ASSERT_EQ(raumindexausstehend(), 0);
    const QImage vorher = bild();
    // Around a point on the sheet, where the copy shows beside the lines.
    drehpunktx = (blattlinks + 50) / zoomfaktor;
    drehpunkty = (blattoben + 40) / zoomfaktor;
    ausfuehren("Einfgen1");
    ASSERT_EQ(vorhandene(), 2 * kLinien);
    EXPECT_GE(raumindexausstehend(), kLinien) << "the paste's picture waited for the index";
    const QImage erstes = bild();
    const auto dunkle = [](const QImage &b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += qGray(b.pixel(x, y)) < 128;
        return n;
    };
    // The copy shows beside the lines.
    EXPECT_GT(dunkle(erstes), dunkle(vorher) + kLinien);
    Timer6Timer();
    EXPECT_EQ(raumindexausstehend(), 0);
    EXPECT_TRUE(raumindexpruefen());
    f->Figurzeichnen();
    EXPECT_EQ(bild(), erstes);
}

TEST_F(Zwischenablage, CopyInDrawingModeCarriesTheWholeDrawing)
{
    clipboardexport = 3;
    const std::int32_t a = linie(10, 20, 60, 20);
    linie(100, 100, 200, 150);
    waehlen(a);
    geaendert = 0;
    ausfuehren("Kopieren1");
    ASSERT_TRUE(za::hat(kMimeZeichnung));
    EXPECT_EQ(geaendert, 0); // copying leaves the modified flag alone
    ausfuehren("Einfgen1");
    EXPECT_EQ(vorhandene(), 4);
    EXPECT_EQ(markierte().size(), 2u);
}

// Many lines, their colour and ends changing now and then, each pasted as the single line is:
// moved by the same step, with its colour, style, pen and ends, selected and in the paste's
// step, whatever stamp a removed object left at its position; a lock a removed object left
// at a position behind the list stays with the line pasted there, as it does with a line
// drawn there.
TEST_F(Zwischenablage, EveryLineOfALongPasteKeepsItsAttributesAndOnlyTheLockItsPlaceHeld)
{
    clipboardexport = 0;
    constexpr int kLinien = 9000;
    undoschritt();
    for (int i = 0; i < kLinien; ++i) {
        const double x = (i * 7919LL) % 3800 / 10.0, y = (i * 104729LL) % 2600 / 10.0;
        const std::int32_t p = linieerzeugen(inzeichnung, i / 1000, 0, x, y, x + 10 + i % 7, y + 5, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        tliniendaten &r = linienpool[poolindizes[p]];
        r.linienanfang = i % 4500 == 4499 ? 2 : 0;
        r.stift = static_cast<std::uint8_t>(1 + i / 3000);
        setmarkiert(p, 1);
    }
    auswahlvorhanden = 1;
    bereichberechnen();
    const double ox = bereichxmin, oy = bereichymin;
    ausfuehren("Kopieren1");
    const std::int32_t gesperrt = kLinien + 5000;
    sperrmarken[gesperrt] = 3;
    loeschschritte[kLinien + 7000] = 4;
    ausfuehren("Einfgen1");
    ASSERT_EQ(objektanzahl, 2 * kLinien);
    for (std::int32_t q = 1; q <= kLinien; ++q) {
        const std::int32_t p = q + kLinien;
        SCOPED_TRACE(p);
        const tliniendaten &a = linienpool[poolindizes[q]], &b = linienpool[poolindizes[p]];
        ASSERT_EQ(getobjekttyp(p), otLinie);
        EXPECT_DOUBLE_EQ(b.x1, a.x1 - ox + blattlinks);
        EXPECT_DOUBLE_EQ(b.y1, a.y1 - oy + blattoben);
        EXPECT_DOUBLE_EQ(b.x2, a.x2 - ox + blattlinks);
        EXPECT_DOUBLE_EQ(b.y2, a.y2 - oy + blattoben);
        EXPECT_EQ(b.farbe, a.farbe);
        EXPECT_EQ(b.linienstil, a.linienstil);
        EXPECT_EQ(b.stift, a.stift);
        EXPECT_EQ(b.linienanfang, a.linienanfang);
        EXPECT_EQ(b.linienende, a.linienende);
        EXPECT_EQ(getmarkiert(p), 1);
        EXPECT_EQ(getmarkiert(q), 0);
        EXPECT_EQ(geterzeugungsschritt(p), aktuellerundoschritt);
        EXPECT_EQ(getloeschschritt(p), 0);
        EXPECT_EQ(getgesperrt(p), p == gesperrt ? 3 : 0);
        if (HasFailure())
            break;
    }
    EXPECT_TRUE(raumindexpruefen());
}

TEST_F(Zwischenablage, CutRemovesAfterCopyingAndUndoBringsItBack)
{
    for (std::uint8_t m : {std::uint8_t(0), std::uint8_t(1), std::uint8_t(2)}) {
        SCOPED_TRACE(int(m));
        clipboardexport = m;
        za::leeren();
        const std::int32_t n = objektanzahl;
        const std::int32_t a = linie(10, 20, 60, 80);
        waehlen(a);
        ausfuehren("Ausschneiden1");
        EXPECT_EQ(vorhandene(), n);
        EXPECT_TRUE(za::hat(kMimeAuswahl) || za::hat(kMimeEmf) || za::hatBild());
        ausfuehren("Undo1");
        EXPECT_EQ(vorhandene(), n + 1);
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            setmarkiert(p, 0);
        auswahlvorhanden = 0;
    }
}

TEST_F(Zwischenablage, BitmapCopyShowsTheSelectionWithAMarginAndPastesAtTheLastClick)
{
    clipboardexport = 2;
    zoomfaktor = 0.5;
    const std::int32_t a = linie(10, 20, 60, 20);
    linie(10, 40, 60, 40); // not selected: must not show
    waehlen(a);
    ausfuehren("Kopieren1");
    ASSERT_TRUE(za::hatBild());
    const QImage bild = za::bild();
    EXPECT_EQ(bild.width(), 50 / 0.5 + 10);
    EXPECT_EQ(bild.height(), 0 / 0.5 + 10);
    bool schwarz = false;
    for (int x = 0; x < bild.width(); ++x)
        schwarz |= qGray(bild.pixel(x, 5)) < 128;
    EXPECT_TRUE(schwarz);
    double x1, y1, x2, y2, x3, y3;
    getlinie(a, x1, y1, x2, y2); // moved back after the rendering
    EXPECT_DOUBLE_EQ(x1, 10);
    EXPECT_DOUBLE_EQ(y2, 20);

    drehpunktx = 30;
    drehpunkty = 40;
    const std::int32_t vorher = objektanzahl;
    ausfuehren("Einfgen1");
    ASSERT_EQ(objektanzahl, vorher + 1);
    EXPECT_EQ(getobjekttyp(objektanzahl), otBitmap);
    EXPECT_EQ(getmarkiert(objektanzahl), 1);
    getbitmapeckpunkte(objektanzahl, x1, y1, x2, y2, x3, y3);
    EXPECT_DOUBLE_EQ(x1, 30 * 0.5);
    EXPECT_DOUBLE_EQ(y1, 40 * 0.5);
    EXPECT_DOUBLE_EQ(x2 - x1, bild.width() * 0.5); // one picture pixel per screen pixel
    EXPECT_DOUBLE_EQ(y3 - y1, bild.height() * 0.5);
}

TEST_F(Zwischenablage, MetafileCopyIsAnEmfOfTheSelectionAndPastesAtTheSheetCorner)
{
    clipboardexport = 1;
    const std::int32_t a = linie(10, 20, 60, 50);
    waehlen(a);
    ausfuehren("Kopieren1");
    ASSERT_TRUE(za::hat(kMimeEmf));
    const QByteArray emf = za::daten(kMimeEmf);
    ASSERT_GE(emf.size(), 88);
    EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));

    ausfuehren("Einfgen1");
    ASSERT_EQ(getobjekttyp(objektanzahl), otMetafile);
    double x1, y1, x2, y2, x3, y3;
    getmetafileeckpunkte(objektanzahl, x1, y1, x2, y2, x3, y3);
    EXPECT_DOUBLE_EQ(x1, blattlinks);
    EXPECT_DOUBLE_EQ(y1, blattoben);
    EXPECT_NEAR(x2 - x1, 50 + 4, 0.01); // the selection plus 2 mm on each side
    EXPECT_NEAR(y3 - y1, 30 + 4, 0.01);
}

TEST_F(Zwischenablage, DamagedPayloadsGiveAMessageAndChangeNothing)
{
    linie(10, 20, 60, 20);
    const struct {
        QString typ;
        QByteArray daten;
    } faelle[] = {
        {kMimeZeichnung, QByteArray("kein Inhalt einer Zeichnung")},
        {kMimeAuswahl, QByteArray(4096, '\xff')},
        {kMimeEmf, QByteArray(120, '\0')},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.typ.toStdString());
        za::setDaten(c.typ, c.daten);
        const std::int32_t n = objektanzahl;
        const std::int8_t schritt = aktuellerundoschritt;
        dialoge.knopf(zd::Knopf::Ok);
        ausfuehren("Einfgen1");
        EXPECT_EQ(objektanzahl, n);
        EXPECT_EQ(aktuellerundoschritt, schritt);
        EXPECT_EQ(vorhandene(), 1);
    }
    EXPECT_EQ(dialoge.meldungen().size(), 3);
}

TEST_F(Zwischenablage, CopyAsPictureKeepsTheStoredModeAndNeedsTheContextMenu)
{
    clipboardexport = 3;
    const std::int32_t a = linie(10, 20, 60, 20);
    waehlen(a);
    auto *kontext = f->findChild<QMenu *>(QStringLiteral("Kontextmenu"));
    ASSERT_NE(kontext, nullptr);
    QAction *bild = kontext->findChild<QAction *>(QStringLiteral("AlsBildKopieren1"));
    ASSERT_NE(bild, nullptr);
    bild->trigger();
    EXPECT_TRUE(za::hatBild());
    EXPECT_FALSE(za::hat(kMimeZeichnung));
    EXPECT_EQ(clipboardexport, 3);
}

TEST_F(Zwischenablage, ASelectionFromScale100PastedOnALayerAt50IsEnlargedTwofold)
{
    clipboardexport = 0;
    const double vorher = planteilmassstaebe[aktivesplanteil];
    planteilmassstaebe[aktivesplanteil] = 100;
    const std::int32_t a = linie(10, 20, 60, 20);
    waehlen(a);
    ausfuehren("Kopieren1");
    planteilmassstaebe[aktivesplanteil] = 50;
    ausfuehren("Einfgen1");
    planteilmassstaebe[aktivesplanteil] = vorher;
    const auto m = markierte();
    ASSERT_EQ(m.size(), 1u);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(m[0], x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x2 - x1, 100);
    EXPECT_DOUBLE_EQ(x1, blattlinks);
}

// Right after a copy, with no further input, the window's own refresh enables the three paste
// commands, whichever of the copy commands the user took.
TEST_F(Zwischenablage, PasteIsOfferedRightAfterACopyWithoutFurtherInput)
{
    f->show();
    const std::int32_t p = linie(10, 10, 60, 40);
    const std::function<void()> kopien[] = {
        [this] { ausfuehren("Kopieren1"); },
        [this] { f->findChild<QToolButton *>(QStringLiteral("KnopfKopieren1"))->click(); },
        [this] { ausfuehren("Kopieren2"); },
    };
    const auto alleeinfuegen = [this](bool an) {
        for (const char *n : {"Einfgen1", "Einfgen3"})
            if (f->aktion(QString::fromLatin1(n))->isEnabled() != an)
                return false;
        return f->findChild<QToolButton *>(QStringLiteral("KnopfEinfgen1"))->isEnabled() == an;
    };
    int nummer = 0;
    for (const auto &kopieren : kopien) {
        za::leeren();
        ASSERT_TRUE(QTest::qWaitFor([&] { return alleeinfuegen(false); })) << "copy " << nummer;
        waehlen(p);
        kopieren();
        EXPECT_TRUE(QTest::qWaitFor([&] { return alleeinfuegen(true); })) << "copy " << nummer;
        ++nummer;
    }
}

TEST_F(Zwischenablage, EveryTextStyleCodeSurvivesCopyAndPaste)
{
    QString stile;
    for (int c = 0; c < 128; ++c)
        stile += stilzeichen(static_cast<std::uint8_t>(c));
    // As a selection and as the whole drawing.
    for (const std::uint8_t modus : {std::uint8_t(0), std::uint8_t(3)}) {
        SCOPED_TRACE(int(modus));
        clipboardexport = modus;
        za::leeren();
        undoschritt();
        textzeilen[1] = QString(128, QLatin1Char('x'));
        textzeilenstile[1] = stile;
        const std::int32_t t =
            texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, 10, 20, 30, 2, 0, 0, 0, 0, 0, 0, 0, 0);
        seterzeugungsschritt(t, aktuellerundoschritt);
        waehlen(t);
        ausfuehren("Kopieren1");
        setmarkiert(t, 0);
        auswahlvorhanden = 0;
        ausfuehren("Einfgen1");
        const std::vector<std::int32_t> m = markierte();
        ASSERT_FALSE(m.empty());
        double x = 0, y = 0;
        std::uint8_t n = 0;
        gettext(m.back(), x, y, n);
        ASSERT_EQ(n, 1);
        ASSERT_EQ(textzeilenstile[1].size(), 128);
        for (int c = 0; c < 128; ++c)
            EXPECT_EQ(stilcode(textzeilenstile[1].at(c)), c);
        for (const std::int32_t p : m)
            setmarkiert(p, 0);
        auswahlvorhanden = 0;
    }
}
