// The colour palette, the colour panels, "2farbig" and the palette files in the real main
// window.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "annotation/masstexte.h"
#include "app/farbpalette.h"
#include "app/fenster.h"
#include "app/palettenwahl.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichnungstabellen.h"
#include "files/einstellungsgruppen.h"
#include "output/bitmapfunktionen.h"
#include "styles/farbpalettendatei.h"
#include "tools/linienwerkzeuge.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

constexpr std::int32_t kRot = 0x0000FF, kGruen = 0x00FF00;

struct Farbpalette : zdtest::Fensterprobe {
    std::int32_t palette[46];

    void SetUp() override
    {
        std::copy(std::begin(flaechenfarben), std::end(flaechenfarben), palette);
        fensteroeffnen({1400, 900}, false);
        ersterschritt();
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        primaerfarbe = 0;
        sekundaerfarbe = 0;
        waehlen("Toolbutton158");
    }
    void TearDown() override
    {
        f.reset();
        std::copy(std::begin(palette), std::end(palette), flaechenfarben);
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    template <typename T = QWidget> T *kind(const char *name)
    {
        auto *w = f->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void waehlen(const char *selektor) { kind<QToolButton>(selektor)->click(); }
    void klicken(const char *name, int x, int y, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QTest::mouseClick(kind(name), knopf, {}, QPoint(x, y));
    }
    std::int32_t gewaehltelinie()
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, 10, 10, 50, 10, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
        return p;
    }
    QString datei(const char *name) { return ordner.filePath(QString::fromLatin1(name)); }
    void schreiben(const char *name, const QByteArray &b)
    {
        QFile d(datei(name));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(b);
    }
};

QByteArray palettenbytes(const QByteArray &kopf, int anzahl, int vorhanden)
{
    QByteArray b = kopf;
    b.append(char(anzahl));
    for (int i = 0; i < vorhanden; ++i) {
        const std::int32_t c = 0x010101 * (i + 1);
        b.append(reinterpret_cast<const char *>(&c), 4);
    }
    return b;
}
const QByteArray kKopf("\x05QXPAL\0\0", 8);

// A swatch is drawn from 13 i - 15 to 13 i and the next covers its last two rows: the click
// picks the swatch drawn under the cursor, never one past 45.
TEST_F(Farbpalette, ClickPicksTheSwatchUnderTheCursor)
{
    const struct { int y, index; } faelle[] = {{0, 1}, {10, 1}, {11, 2}, {20, 2}, {24, 3}, {13 * 45 - 3, 45}, {2000, 45}, {-5, 1}};
    for (const auto &c : faelle)
        EXPECT_EQ(palettenindex(c.y), c.index) << "y=" << c.y;

    klicken("PaintBox2", 10, 20);
    EXPECT_EQ(primaerfarbe, flaechenfarben[2]);
    EXPECT_EQ(sekundaerfarbe, 0);
    klicken("PaintBox2", 45, 24);
    EXPECT_EQ(sekundaerfarbe, flaechenfarben[3]);
    EXPECT_EQ(farbpanelfarbe(kind("Sekundaerfarbe")), flaechenfarben[3]);
}

TEST_F(Farbpalette, ChosenColourRecoloursTheSelectionInOneUndoStep)
{
    const std::int32_t p = gewaehltelinie();
    const auto schritt = aktuellerundoschritt;
    flaechenfarben[9] = kRot;
    klicken("PaintBox2", 10, 13 * 9 - 8);
    EXPECT_EQ(primaerfarbe, kRot);
    EXPECT_EQ(getdatenfarbe(p), kRot);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    EXPECT_EQ(werkzeug, wzPfeil); // the passing code 901 is gone again
}

TEST_F(Farbpalette, BitmapPaletteGreysThePanelsButTheRightButtonStillEditsASwatch)
{
    waehlen("Toolbutton35");
    EXPECT_FALSE(kind("Primaerfarbe")->isEnabled());
    EXPECT_FALSE(kind("Sekundaerfarbe")->isEnabled());
    klicken("PaintBox2", 10, 0);
    klicken("PaintBox2", 45, 0);
    EXPECT_EQ(primaerfarbe, 0);
    EXPECT_EQ(sekundaerfarbe, 0);
    dialoge.farbe(std::optional<zd::Farbe>(kGruen));
    klicken("PaintBox2", 10, 30, Qt::RightButton);
    EXPECT_EQ(flaechenfarben[3], kGruen);
    EXPECT_EQ(primaerfarbe, 0);
}

// The text, dimension and guide-line palettes keep their own colours; the current colours of
// the drawing stay.
TEST_F(Farbpalette, TextAndDimensionPalettesChooseTheirOwnColours)
{
    flaechenfarben[9] = kRot;
    waehlen("Toolbutton162");
    klicken("PaintBox2", 45, 13 * 9 - 8);
    EXPECT_EQ(textzweitfarbe, kRot);
    EXPECT_EQ(primaerfarbe, 0);
    EXPECT_EQ(sekundaerfarbe, 0);

    waehlen("Toolbutton167");
    EXPECT_FALSE(kind("Sekundaerfarbe")->isEnabled());
    klicken("PaintBox2", 10, 13 * 9 - 8);
    EXPECT_EQ(textfarbe3, kRot);
    EXPECT_EQ(primaerfarbe, 0);
    EXPECT_EQ(farbpanelfarbe(kind("Primaerfarbe")), kRot);
}

TEST_F(Farbpalette, TwoColourSwitchWithoutSelectionOnlySetsTheCurrentFlag)
{
    waehlen("Toolbutton161");
    const std::int32_t p = gewaehltelinie();
    setmarkiert(p, 0);
    auswahlvorhanden = 0;
    const auto schritt = aktuellerundoschritt;
    EXPECT_FALSE(kind("Sekundaerfarbe")->isEnabled());
    kind<QCheckBox>("CheckBox31")->click();
    EXPECT_EQ(stifttransparenz, 1);
    EXPECT_TRUE(kind("Sekundaerfarbe")->isEnabled());
    EXPECT_EQ(aktuellerundoschritt, schritt);
}

TEST_F(Farbpalette, PanelRightPressGivesBothColoursLeftClickOnlyTheLineColour)
{
    const std::int32_t p = gewaehltelinie();
    sekundaerfarbe = kGruen;
    dialoge.farbe(std::optional<zd::Farbe>(kRot));
    klicken("Primaerfarbe", 5, 5, Qt::RightButton);
    EXPECT_EQ(primaerfarbe, kRot);
    EXPECT_EQ(getdatenfarbe(p), kRot);

    farbpanelsetzen(kind("Primaerfarbe"), kGruen);
    primaerfarbe = kGruen;
    klicken("Primaerfarbe", 5, 5);
    EXPECT_EQ(getdatenfarbe(p), kGruen);
}

TEST_F(Farbpalette, SavedPaletteReadsBackByteForByte)
{
    flaechenfarben[45] = 0x123456;
    dialoge.datei(datei("a.zdp"));
    kind<QToolButton>("SpeedButton2")->click();
    QFile d(datei("a.zdp"));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QByteArray erst = d.readAll();
    ASSERT_EQ(erst.size(), 8 + 1 + 45 * 4);
    EXPECT_EQ(erst.left(6), QByteArray("\x05QXPAL"));
    EXPECT_EQ(std::uint8_t(erst[8]), 45);

    flaechenfarben[45] = 0;
    dialoge.datei(datei("a.zdp"));
    kind<QToolButton>("SpeedButton1")->click();
    EXPECT_EQ(flaechenfarben[45], 0x123456);
    std::int32_t kopie[46];
    std::copy(std::begin(flaechenfarben), std::end(flaechenfarben), kopie);
    ASSERT_TRUE(farbpaletteschreiben(datei("b.zdp"), kopie));
    QFile z(datei("b.zdp"));
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_EQ(z.readAll(), erst);
}

TEST_F(Farbpalette, LoadingTakesWhatTheFileCountsAndRefusesDamage)
{
    const struct {
        const char *name;
        QByteArray bytes;
        bool meldung;
        int gelesen; // colours 1..gelesen come from the file
    } faelle[] = {
        {"three", palettenbytes(kKopf, 3, 3), false, 3},
        {"more than 45", palettenbytes(kKopf, 200, 200), false, 45},
        {"wrong header", palettenbytes(QByteArray("\x05QXPAK\0\0", 8), 3, 3), true, 0},
        {"short of its count", palettenbytes(kKopf, 10, 4), true, 0},
        {"empty", QByteArray(), true, 0},
    };
    for (const auto &c : faelle) {
        std::copy(std::begin(palette), std::end(palette), flaechenfarben);
        schreiben("p.zdp", c.bytes);
        dialoge.datei(datei("p.zdp"));
        if (c.meldung)
            dialoge.knopf(zd::Knopf::Ok);
        kind<QToolButton>("SpeedButton1")->click();
        for (int i = 1; i <= 45; ++i)
            EXPECT_EQ(flaechenfarben[i], i <= c.gelesen ? 0x010101 * i : palette[i]) << c.name << " colour " << i;
        if (c.meldung) {
            ASSERT_FALSE(dialoge.meldungen().isEmpty()) << c.name;
            EXPECT_EQ(dialoge.meldungen().last(), QStringLiteral("Die gewählte Datei ist keine gültige Farbpalette."));
        }
    }
}

// "Farben bearbeiten": each entry passes its step of 10% (36 degrees of hue, 25.5 of 255) or 1%
// to the colour operations of the selection.
TEST_F(Farbpalette, ColourEditEntriesPassTheirSteps)
{
    constexpr std::int32_t start = 40 | 80 << 8 | 200 << 16;
    const struct {
        const char *eintrag;
        std::int32_t erwartet;
    } faelle[] = {
        {"N105", farbwertverschieben(start, 36.0f, 0, 0)},  {"N112", farbwertverschieben(start, -3.6f, 0, 0)},
        {"N102", farbwertverschieben(start, 0, 25.5f, 0)},  {"N115", farbwertverschieben(start, 0, 0, 2.55f)},
        {"N1016", 0},                                        {"N108", farbanteileverschieben(start, -25.5f, 0, 0)},
        {"N119", farbanteileverschieben(start, 0, 2.55f, 0)}, {"N1011", farbanteileverschieben(start, 0, 0, -25.5f)},
    };
    for (const auto &c : faelle) {
        const std::int32_t p = gewaehltelinie();
        setfarbe(p, start);
        std::int32_t erwartet = c.erwartet;
        if (QByteArray(c.eintrag) == "N1016") {
            const auto k = [](int v) { return kontrastwert(v, 25.5f / 100.0 + 1); };
            erwartet = k(40) | k(80) << 8 | k(200) << 16;
        }
        QAction *a = f->aktion(QString::fromLatin1(c.eintrag));
        ASSERT_NE(a, nullptr) << c.eintrag;
        a->trigger();
        EXPECT_EQ(getdatenfarbe(p), erwartet) << c.eintrag;
        EXPECT_NE(getdatenfarbe(p), start) << c.eintrag;
        setmarkiert(p, 0);
    }
}

TEST_F(Farbpalette, GradientPaletteShowsThePreviewOfBothColours)
{
    waehlen("Toolbutton164");
    EXPECT_TRUE(verlaufsvorschaugezeigt());
    dialoge.farbe(std::optional<zd::Farbe>(0xFFFFFF));
    klicken("Sekundaerfarbe", 5, 5, Qt::RightButton);
    QWidget *box = kind("verlaufpaintbox");
    ASSERT_EQ(box->width(), 127);
    const QImage bild = box->grab().toImage();
    EXPECT_EQ(bild.pixel(0, 5), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(126, 5), qRgb(253, 253, 253));
}

} // namespace
