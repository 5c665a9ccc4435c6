// Fitting, placing, turning and mirroring inserted symbols, and the symbol commands of the
// running main window.
#include "../files/zdztest.h"
#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/befehlsfreigabe.h"
#include "app/symbolanbindung.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlaufheben.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "platform/testdialoge.h"
#include "symbols/symbolbefehle.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QToolButton>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

// The running main window, made by each test once its drawing is ready: emptying resets the
// bundles the window installs.
struct Symbolbefehlsfenster : zdtest::Fensterprobe {
    void SetUp() override { einrichten(); }
};

void stempeln(std::int32_t p)
{
    ASSERT_GT(p, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    setmarkiert(p, 1);
}

// A 10 × 5 symbol read back from its file, so it lies at the origin as every inserted one.
QByteArray rechteck()
{
    leer();
    undoschritt();
    stempeln(linieerzeugen(inzeichnung, 1, 0, 40, 60, 50, 65, 0));
    return symbolbytes();
}

void einlesen(const QByteArray &d, double dateimassstab = 100)
{
    leer();
    ASSERT_EQ(symbolladen(d, QStringLiteral("r.zds")).ergebnis, Symbolergebnis::gelesen);
    importmassstab = dateimassstab;
    bereichberechnen();
}

const tliniendaten &linie(std::int32_t p) { return linienpool[poolindizes[static_cast<std::size_t>(p)]]; }

TEST(Symbolbefehle, AnpassenAnDenEbenenmassstab)
{
    struct Fall {
        std::uint8_t anpassen;
        double ebene, zeichnung, erwartet;
    };
    const Fall faelle[] = {
        {1, 100, 100, 5.0}, // drawn at 1:50, inserted at 1:100: half the paper size
        {0, 100, 100, 10.0},
        {1, 50, 100, 10.0},
        {1, 0, 100, 5.0}, // a layer without a scale compares the drawing's
        {1, 0, 50, 10.0},
    };
    const QByteArray d = rechteck();
    for (const Fall &f : faelle) {
        einlesen(d, 50);
        symbolmassstabanpassen = f.anpassen;
        planteilmassstaebe[aktivesplanteil] = f.ebene;
        massstab = f.zeichnung;
        symbolanpassen();
        EXPECT_DOUBLE_EQ(linie(1).x2 - linie(1).x1, f.erwartet) << int(f.anpassen) << " " << f.ebene;
    }
    symbolmassstabanpassen = 0;
}

TEST(Symbolbefehle, EinfuegepunktRegeln)
{
    struct Fall {
        Einfuegepunkt punkt;
        double x1, y1;
    };
    const Fall faelle[] = {
        {Einfuegepunkt::Mitte, 95, 197.5},
        {Einfuegepunkt::ObenLinks, 100, 200},
        {Einfuegepunkt::ObenRechts, 90, 200},
        {Einfuegepunkt::UntenRechts, 90, 195},
        {Einfuegepunkt::UntenLinks, 100, 195},
    };
    const QByteArray d = rechteck();
    for (const Fall &f : faelle) {
        einlesen(d);
        symbolplatzieren(100, 200, f.punkt);
        EXPECT_DOUBLE_EQ(linie(1).x1, f.x1) << int(f.punkt);
        EXPECT_DOUBLE_EQ(linie(1).y1, f.y1) << int(f.punkt);
    }
}

TEST(Symbolbefehle, DrehenZweierSymboleUmIhreGemeinsameMitteInEinemSchritt)
{
    leer();
    undoschritt();
    stempeln(linieerzeugen(inzeichnung, 1, 0, 0, 0, 10, 0, 0));
    stempeln(linieerzeugen(inzeichnung, 1, 0, 30, 20, 40, 20, 0));
    const auto schritt = aktuellerundoschritt;
    symboldrehen(90);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    // Centre (20, 10): the first line's start (0, 0) turns to (10, 30) on the y-down plane.
    const double xs[] = {linie(1).x1, linie(1).x2}, ys[] = {linie(1).y1, linie(1).y2};
    const bool a = std::abs(xs[0] - 10) < 1e-9 && std::abs(ys[0] - 30) < 1e-9;
    const bool b = std::abs(xs[0] - 30) < 1e-9 && std::abs(ys[0] + 10) < 1e-9;
    EXPECT_TRUE(a || b) << xs[0] << "," << ys[0];
    rueckgaengig();
    bool zurueck = false;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt) && getobjekttyp(p) == otLinie) {
            const tliniendaten &r = linie(p);
            zurueck = zurueck || (r.x1 == 0 && r.y1 == 0 && r.x2 == 10);
        }
    EXPECT_TRUE(zurueck);
}

TEST(Symbolbefehle, SpiegelnUmDieSenkrechteDurchDieMitte)
{
    leer();
    undoschritt();
    stempeln(linieerzeugen(inzeichnung, 1, 0, 0, 0, 10, 4, 0));
    symbolspiegeln(true);
    bool gefunden = false;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt) && getobjekttyp(p) == otLinie) {
            const tliniendaten &r = linie(p);
            gefunden = std::abs(r.x1 - 10) < 1e-9 && std::abs(r.y1) < 1e-9 && std::abs(r.x2) < 1e-9;
        }
    EXPECT_TRUE(gefunden);
}

TEST_F(Symbolbefehlsfenster, HauptfensterSpeichernLadenUndKatalog)
{
    leer();
    fenstermachen();
    undoschritt();
    stempeln(linieerzeugen(inzeichnung, 1, 0, 40, 60, 50, 65, 0));
    // As a selection does, so "&Speichern..." is enabled.
    bereichberechnen();
    symbolpfad = ordner.path() + QStringLiteral("/");
    const QString datei = ordner.filePath(QStringLiteral("tuer.zds"));

    dialoge.datei(datei);
    f->aktion(QStringLiteral("Definieren1"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(datei));
    EXPECT_EQ(getobjekttyp(2), otGruppenanfang);
    EXPECT_EQ(gruppenpool[poolindizes[2]].name, QStringLiteral("TUER.ZDS"));
    EXPECT_EQ(beschaeftigt, 0);

    // "&Laden..." with no rotation centre puts the top-left corner on the sheet's.
    leer();
    drehpunktx = drehpunkty = 0;
    dialoge.datei(datei);
    f->aktion(QStringLiteral("Laden1"))->trigger();
    std::int32_t l = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otLinie)
            l = p;
    ASSERT_GT(l, 0);
    EXPECT_DOUBLE_EQ(linie(l).x1, blattlinks);
    EXPECT_DOUBLE_EQ(linie(l).y1, blattoben);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(symbolgeladen, 0);

    // The catalogue lists the file with its preview; a drop centres it on the drop point.
    f->aktion(QStringLiteral("Symbolmanager1"))->trigger();
    auto *liste = f->findChild<QListWidget *>(QStringLiteral("Symbollistbox"));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("tuer"));
    EXPECT_FALSE(liste->item(0)->icon().isNull());

    leer();
    symboleinfuegepunkt = Einfuegepunkt::Mitte;
    katalogablegen(f.get(), datei, 200, 100);
    l = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otLinie)
            l = p;
    ASSERT_GT(l, 0);
    double px = 0, py = 0;
    fangpunktsuchen(200, 100, px, py);
    EXPECT_NEAR((linie(l).x1 + linie(l).x2) / 2, px * zoomfaktor + bildversatzx, 1e-9);
    EXPECT_NEAR((linie(l).y1 + linie(l).y2) / 2, py * zoomfaktor + bildversatzy, 1e-9);

    // A file that is no symbol changes nothing.
    leer();
    QFile falsch(ordner.filePath(QStringLiteral("kaputt.zds")));
    ASSERT_TRUE(falsch.open(QIODevice::WriteOnly));
    falsch.write("kein Symbol");
    falsch.close();
    katalogablegen(f.get(), falsch.fileName(), 200, 100);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
}

} // namespace

namespace {

// A symbol whose preview cannot be decoded ends the catalogue's list there; the items the
// list holds are drawn as the catalogue draws them: picture, caption, blue separator.
TEST_F(Symbolbefehlsfenster, KatalogEndetBeimUnlesbarenVorschaubild)
{
    const QByteArray gut = rechteck();
    QByteArray kaputt = gut;
    // "BM" of the preview bitmap, right after its length
    const int bmp = symbolkopfgroesse(QStringLiteral("b.zds")) + 4;
    ASSERT_EQ(kaputt.mid(bmp, 2), QByteArray("BM"));
    kaputt[bmp] = 'X';
    leer();
    fensteroeffnen({1200, 800}, false);
    QApplication::processEvents();
    for (const auto &[name, daten] :
         {std::pair{"a.zds", gut}, std::pair{"a1.zds", gut}, std::pair{"b.zds", kaputt}, std::pair{"c.zds", gut}}) {
        QFile d(ordner.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(daten);
    }
    symbolpfad = ordner.path() + QStringLiteral("/");
    f->aktion(QStringLiteral("Symbolmanager1"))->trigger();
    auto *liste = f->findChild<QListWidget *>(QStringLiteral("Symbollistbox"));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("a1"));

    // The selected item in the selection colour, the other in the button face colour, a blue
    // line on top of every item but the first.
    liste->setCurrentRow(0);
    QApplication::processEvents();
    const QRect erstes = liste->visualItemRect(liste->item(0)), zweites = liste->visualItemRect(liste->item(1));
    EXPECT_EQ(erstes.height(), 90);
    const QImage bild = liste->viewport()->grab().toImage();
    const QColor auswahl = liste->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor flaeche = liste->palette().color(QPalette::Button);
    EXPECT_EQ(bild.pixelColor(erstes.left() + 2, erstes.top() + 40), auswahl);
    EXPECT_EQ(bild.pixelColor(zweites.left() + 2, zweites.top() + 40), flaeche);
    EXPECT_EQ(bild.pixelColor(zweites.left() + 40, zweites.top()), QColor(Qt::blue));
    EXPECT_NE(bild.pixelColor(erstes.left() + 40, erstes.top()), QColor(Qt::blue));
}

} // namespace

namespace {

// The catalogue opens 113 pixels wide; its list is as high as its panel less 122 pixels at every
// window height, and the buttons, which give their place to the turn and mirror buttons while
// objects are selected, leave it that room with every caption whole.
TEST_F(Symbolbefehlsfenster, DieKatalogListeIstDasPanelWeniger122Hoch)
{
    leer();
    fensteroeffnen(QSize(), false);
    f->aktion(QStringLiteral("Symbolmanager1"))->trigger();
    auto *panel = f->findChild<QDockWidget *>(QStringLiteral("Detailpanel"));
    auto *liste = f->findChild<QListWidget *>(QStringLiteral("Symbollistbox"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(liste, nullptr);
    auto rahmen = [panel](QWidget *w) { return QRect(w->mapTo(panel, QPoint(0, 0)), w->size()); };
    undoschritt();
    stempeln(linieerzeugen(inzeichnung, 0, 0, 10, 10, 20, 20, 0));
    setmarkiert(objektanzahl, 0);
    for (const int hoehe : {900, 620}) {
        for (const bool auswahl : {false, true}) {
            SCOPED_TRACE(std::to_string(hoehe) + (auswahl ? " with a selection" : ""));
            if (auswahl)
                f->aktion(QStringLiteral("Alles1"))->trigger();
            else
                f->aktion(QStringLiteral("Auswahlaufheben1"))->trigger();
            fenstergroesse({1200, hoehe});
            Timer6Timer();
            QApplication::processEvents();
            ASSERT_TRUE(panel->isVisible());
            EXPECT_EQ(panel->width(), 113);
            EXPECT_EQ(liste->height(), panel->height() - 122);
            const QRect l = rahmen(liste);
            EXPECT_TRUE(panel->rect().contains(l));
            // "Drehen um 90 Grad" with a selection, "Einfügepunkt Mitte" without.
            const std::pair<const char *, bool> knoepfe[] = {{"SpeedButton40", auswahl}, {"SpeedButton52", !auswahl}};
            for (const auto &[n, sichtbar] : knoepfe) {
                auto *b = f->findChild<QToolButton *>(QString::fromLatin1(n));
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->isVisible(), sichtbar) << n;
            }
            for (QWidget *w : liste->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w != liste && w->isVisible()) {
                    const QRect r = rahmen(w);
                    EXPECT_TRUE(panel->rect().contains(r)) << w->objectName().toStdString();
                    EXPECT_FALSE(r.intersects(l)) << w->objectName().toStdString();
                    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                        const int frei = qobject_cast<QToolButton *>(b) ? b->fontMetrics().horizontalAdvance(b->text())
                                                                        : b->sizeHint().width();
                        EXPECT_GE(b->width(), frei) << w->objectName().toStdString();
                    }
                }
        }
    }
}

} // namespace
