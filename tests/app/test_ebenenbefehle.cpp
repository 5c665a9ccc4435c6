// The layer commands in the real main window: what the layer operations call back into the
// window is installed by the window itself, and every command is reachable from its menu or
// button.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/undo.h"
#include "core/zeichenhilfen.h"
#include "layers/ebenen.h"
#include "edit/bereich.h"
#include <QProgressBar>
#include "render/rendercontext.h"
#include "core/zeichnungstabellen.h"
#include <QTabBar>
#include <QLabel>
#include "layers/blaetter.h"
#include "layers/ansichten.h"
#include "render/ansichtzustand.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

struct Ebenenbefehle : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1400, 800}, false);
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        beschaeftigt = 0;
        aktuellerlinienstil = 1;
        aktuellerstift = 1;
        undoschritt(); // objects made by the tests live from this step on
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    template <typename T> T *kind(const char *name)
    {
        auto *w = f->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::int32_t linie(double x, bool gewaehlt)
    {
        const double y = blattoben + 50.0;
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x, y, x + 10, y + 5, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        if (gewaehlt) {
            setmarkiert(p, 1);
            auswahlvorhanden = 1;
        }
        return p;
    }
    void zweiteunterebene()
    {
        foliennamen[aktivesplanteil][2] = QStringLiteral("Zwei");
        folienauswahlaktualisieren();
    }
    QString frage(std::size_t i) const { return dialoge.fragen().at(i).meldung.text; }
    // Whether a control of a tool bar is switched on (it may still sit in the bar's overflow).
    bool sichtbar(const char *n)
    {
        auto *w = kind<QWidget>(n);
        auto *leiste = w ? qobject_cast<QToolBar *>(w->parentWidget()) : nullptr;
        for (QAction *a : leiste ? leiste->actions() : QList<QAction *>{})
            if (leiste->widgetForAction(a) == w)
                return a->isVisible();
        ADD_FAILURE() << n;
        return false;
    }
};

TEST_F(Ebenenbefehle, ChoosingASubLayerWithASelectionAsksAndMovesItOnYes)
{
    // The sub-layer controls show once the layer has a second sub-layer.
    EXPECT_FALSE(sichtbar("ComboBox8"));
    EXPECT_FALSE(sichtbar("SpeedButton51"));
    zweiteunterebene();
    EXPECT_TRUE(sichtbar("ComboBox8"));
    EXPECT_TRUE(sichtbar("SpeedButton51"));
    const std::int32_t p = linie(10, true);
    auto *box = kind<QComboBox>("ComboBox8");
    ASSERT_EQ(box->count(), 2);
    dialoge.knopf(zd::Knopf::Ja);
    box->setCurrentIndex(1);
    ASSERT_EQ(dialoge.fragen().size(), 1u);
    EXPECT_EQ(frage(0), QString::fromUtf8("Sollen die markierten Objekte auf die neu gewählte Unterebene verschoben werden?"));
    EXPECT_EQ(aktivefolie, 2);
    EXPECT_EQ(getfolie(p), 2);
    EXPECT_EQ(getmarkiert(p), 1);

    // No: the line stays where it is and the selection is dropped.
    dialoge.knopf(zd::Knopf::Nein);
    box->setCurrentIndex(0);
    EXPECT_EQ(aktivefolie, 1);
    EXPECT_EQ(getfolie(p), 2);
    EXPECT_EQ(auswahlvorhanden, 0);
}

TEST_F(Ebenenbefehle, ALayerOfAnotherScaleKeepsTheToolSizesReal)
{
    planteilmassstaebe[1] = 50;
    const int zwei = freierplanteil();
    planteilnamen[zwei] = QStringLiteral("Zwei");
    foliennamen[zwei][1] = QStringLiteral("Zwei/1");
    planteilmassstaebe[zwei] = 100;
    planteilauswahlaktualisieren();
    massstabsfaktor = 4;
    eingabewert = 10;
    abrundungsradius = 6;
    kind<QComboBox>("ComboBox5")->setCurrentIndex(zwei - 1);
    EXPECT_EQ(aktivesplanteil, zwei);
    EXPECT_DOUBLE_EQ(massstabsfaktor, 2);
    EXPECT_DOUBLE_EQ(eingabewert, 5);
    EXPECT_DOUBLE_EQ(abrundungsradius, 3);
}

TEST_F(Ebenenbefehle, ShowingTheActiveLayerFitsItsObjects)
{
    linie(blattlinks + 100, false);
    const double vorher = zoomfaktor;
    QAction *zeigen = f->aktion(QStringLiteral("AllesZeigen1"));
    ASSERT_NE(zeigen, nullptr);
    EXPECT_EQ(zeigen->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    zeigen->trigger();
    EXPECT_LT(zoomfaktor, vorher) << "a 10-unit line fills the surface";
    const double x = (blattlinks + 105 - bildversatzx) / zoomfaktor;
    EXPECT_NEAR(x, f->findChild<QWidget *>(QStringLiteral("Zeichenflaeche"))->width() / 2.0, 60);

    // The fit selects the layer only to measure it: without a selection before, the selection's
    // controls and commands are off again afterwards, and with one they stay on.
    for (const bool gewaehlt : {false, true}) {
        const std::int32_t p = linie(blattlinks + 200, gewaehlt);
        if (gewaehlt)
            bereichberechnen();
        zeigen->trigger();
        EXPECT_EQ(auswahlvorhanden, gewaehlt ? 1 : 0) << gewaehlt;
        EXPECT_EQ(getmarkiert(p), gewaehlt ? 1 : 0) << gewaehlt;
        EXPECT_EQ(sichtbar("Parameterpanel"), gewaehlt) << gewaehlt;
        EXPECT_EQ(f->aktion(QStringLiteral("Drehen1"))->isEnabled(), gewaehlt) << gewaehlt;
    }
}

TEST_F(Ebenenbefehle, TheMenusAndButtonsReachTheLayerCommands)
{
    QMenu *ebenen = f->hauptmenue(QStringLiteral("Ebenen1"));
    QMenu *folien = f->hauptmenue(QStringLiteral("Unterebenen1"));
    ASSERT_TRUE(ebenen && folien);
    for (const char *n : {"NeuerPlanteil1", "AktuellenPlanteilbearbeiten1", "AktuellenPlanteillschen1",
                          "AktuellenPlanteilverschieben1", "SichtbarePlanteile1", "Sichtbarkeitwechseln2",
                          "NchsterPlanteil1", "VorherigerPlanteil1", "AktuelleEbeneschtzen1"}) {
        QAction *a = f->aktion(QString::fromLatin1(n));
        ASSERT_NE(a, nullptr) << n;
        EXPECT_TRUE(ebenen->actions().contains(a)) << n;
    }
    for (const char *n : {"NeueFolie1", "AktuelleFoliebearbeiten1", "AktuelleFolielschen1", "N52",
                          "SichtbareFolien1", "Sichtbarkeitwechseln1", "AktuelleUnterebeneschtzen1"}) {
        QAction *a = f->aktion(QString::fromLatin1(n));
        ASSERT_NE(a, nullptr) << n;
        EXPECT_TRUE(folien->actions().contains(a)) << n;
    }

    // The display buttons act as one group and follow the "Sichtbarkeit wechseln" cycle.
    kind<QToolButton>("SpeedButton76")->click();
    EXPECT_EQ(planteilanzeige, 2);
    EXPECT_TRUE(kind<QToolButton>("SpeedButton76")->isChecked());
    EXPECT_FALSE(kind<QToolButton>("SpeedButton75")->isChecked());
    f->aktion(QStringLiteral("Sichtbarkeitwechseln2"))->trigger();
    EXPECT_EQ(planteilanzeige, 0);
    EXPECT_TRUE(kind<QToolButton>("SpeedButton74")->isChecked());
    EXPECT_FALSE(kind<QToolButton>("SpeedButton76")->isChecked());

    // Deleting the active layer from its button asks first; No keeps it, Yes deletes it and
    // its objects.
    const int zwei = freierplanteil();
    planteilnamen[zwei] = QStringLiteral("Zwei");
    foliennamen[zwei][1] = QStringLiteral("Zwei/1");
    planteilauswahlaktualisieren();
    kind<QComboBox>("ComboBox5")->setCurrentIndex(zwei - 1);
    ASSERT_EQ(aktivesplanteil, zwei);
    linie(5, false);
    fixstatus();
    auto *loeschen = kind<QToolButton>("SpeedButton48");
    ASSERT_TRUE(loeschen->isEnabled());
    dialoge.knopf(zd::Knopf::Nein);
    loeschen->click();
    EXPECT_EQ(planteilnamen[zwei], QStringLiteral("Zwei"));
    dialoge.knopf(zd::Knopf::Ja);
    f->aktion(QStringLiteral("AktuellenPlanteillschen1"))->trigger();
    ASSERT_EQ(dialoge.fragen().size(), 2u);
    EXPECT_EQ(frage(1), QString::fromUtf8("Wollen Sie die aktuelle Ebene wirklich löschen?"));
    EXPECT_TRUE(planteilnamen[zwei].isEmpty());
    EXPECT_EQ(aktivesplanteil, zwei - 1);
    EXPECT_EQ(kind<QComboBox>("ComboBox5")->count(), zwei - 1);
}

TEST_F(Ebenenbefehle, TheViewTabsAndTheSheetPanelFollowTheViewsAndSheets)
{
    ansichtenzuruecksetzen();
    ansichtsnamen[3] = QStringLiteral("Detail");
    ansichten[3] = ansichten[0];
    ansichten[3].zoomfaktor = 0.125;
    ansichtsreiteraufbauen();
    auto *reiter = kind<QTabBar>("ansichtencontrol");
    ASSERT_EQ(reiter->count(), 2);
    EXPECT_EQ(reiter->tabText(1), QStringLiteral("Detail"));
    EXPECT_TRUE(reiter->isVisibleTo(f.get()));
    reiter->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(zoomfaktor, 0.125);

    // A sheet change shows in the sheet panel.
    setblatt();
    EXPECT_EQ(kind<QLabel>("Panel24")->text(), blattstatustext());
    ansichtenzuruecksetzen();

    // The renderer draws the drawing's own texture pictures and shows its progress.
    texturenleeren();
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::green);
    texturbilder << bild;
    bildtexturnamen << QStringLiteral("gruen.png");
    texturanzahl = 1;
    EXPECT_EQ(renderkontext().textur(1), bild);
    EXPECT_TRUE(renderkontext().textur(2).isNull());
    renderkontext().fortschrittsichtbar(true);
    renderkontext().fortschrittsetzen(40);
    EXPECT_EQ(kind<QProgressBar>("Fortschrittsanzeige")->value(), 40);
    EXPECT_TRUE(kind<QProgressBar>("Fortschrittsanzeige")->isVisibleTo(f.get()));
    renderkontext().fortschrittsichtbar(false);
    texturenleeren();
}

} // namespace
