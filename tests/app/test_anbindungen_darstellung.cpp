// The renderer's and the files' bundles of upward calls in the real main window: once it is
// built each entry the program serves is installed, one entry reaches the window, and once it
// is gone the bundle is back at its defaults.
#include <gtest/gtest.h>

#include "common/anbindungsprobe.h"
#include "common/einstellungsordner.h"

#include "app/fenster.h"
#include "core/meldungen.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/wertesicherung.h"
#include "core/zeichnungstabellen.h"
#include "layers/blaetter.h"
#include "platform/testdialoge.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/fspin.h"
#include "render/rendercontext.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

namespace {

struct AnbindungenDarstellung : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    std::unique_ptr<TFenster> f;

    void SetUp() override
    {
        systemtexteladen();
        zdtest::einstellungenimordner(ordner);
        f = std::make_unique<TFenster>(QStringList{"/opt/zendrix"});
    }
    void TearDown() override { f.reset(); }
};

// fedialogsichtbar, fedickenbereiche and febettungsbereiche wait for the FE dialog; heute
// serves with its default.
#define R(e) ZD_EINTRAG(Renderkontext, e)
const std::initializer_list<zdtest::Eintrag<Renderkontext>> kRenderkontext = {
    R(flaechenbreite), R(flaechenhoehe), R(fortschrittsichtbar), R(fortschrittsetzen), R(statusleeren),
    R(fkankerlinien), R(ankerlinienanzeigen), R(hilfslinienaufebenen), R(auslenkungsfaktor), R(auslenkungen),
    R(ueberstandrelativ), R(ueberstand), R(textur), R(pause), R(hinweistext), R(zeichnungsdatei), R(blattname),
    R(blattplatzhalteraus), R(graustufenumwandeln)};
#undef R

#define S(e) ZD_EINTRAG(Statusdienste, e)
const std::initializer_list<zdtest::Eintrag<Statusdienste>> kStatusdienste = {
    S(text), S(koordinatenpanelsichtbar), S(koordinatenpanelaktualisieren), S(drehwinkelfeld)};
#undef S

// The four overlays are the renderer's own and serve with their defaults; blattknoepfe waits
// for the sheet buttons.
#define F(e) ZD_EINTRAG(Figurdienste, e)
const std::initializer_list<zdtest::Eintrag<Figurdienste>> kFigurdienste = {
    F(blatttext), F(vollbild), F(waendeverschneiden), F(refreshpanels), F(nullpunktzeichnen), F(linealzeichnen),
    F(blattanzeige), F(statusanzeige), F(uebersichtobjektzeichnen)};
const std::initializer_list<zdtest::Eintrag<Figurdienste>> kFigurdiensteeigen = {
    F(rahmenzeichnen), F(objektpunktezeigen), F(fadenkreuzzeichnen), F(referenzpunktzeichnen), F(blattknoepfe)};
#undef F

#define A(e) ZD_EINTRAG(Ansichtdienste, e)
const std::initializer_list<zdtest::Eintrag<Ansichtdienste>> kAnsichtdienste = {
    A(breite), A(hoehe), A(hscrollbarsetzen), A(vscrollbarsetzen), A(neuzeichnen), A(freieansicht),
    A(ansichtwirdgesetzt), A(cursoraufflaeche), A(cursorsetzen), A(verschiebeschnell), A(bildverschieben),
    A(bildverschiebeny)};
#undef A

} // namespace

TEST_F(AnbindungenDarstellung, Renderkontext)
{
    zdtest::eintraegepruefen(renderkontext(), true, kRenderkontext);
    EXPECT_EQ(renderkontext().zeichenflaeche, &f->zeichenflaeche()->leinwand());
    EXPECT_NE(renderkontext().zeichenpuffer, nullptr);
    EXPECT_NE(renderkontext().pmultiimage1, nullptr);
    // the main window's "Ankerlinien anzeigen" reaches the renderer
    auto *anker = f->findChild<QCheckBox *>(QStringLiteral("CheckBox29"));
    ASSERT_NE(anker, nullptr);
    EXPECT_FALSE(renderkontext().ankerlinienanzeigen());
    anker->setChecked(true);
    EXPECT_TRUE(renderkontext().ankerlinienanzeigen());
    renderkontext().hinweistext(QStringLiteral("Kein Objekt"));
    EXPECT_EQ(f->statusBar()->currentMessage(), QStringLiteral("Kein Objekt"));
    f.reset();
    zdtest::eintraegepruefen(renderkontext(), false, kRenderkontext);
    EXPECT_EQ(renderkontext().zeichenflaeche, nullptr);
    EXPECT_EQ(renderkontext().zeichenpuffer, nullptr);
}

TEST_F(AnbindungenDarstellung, Statusdienste)
{
    zdtest::eintraegepruefen(statusdienste(), true, kStatusdienste);
    // the rotation readout writes the grid panel's angle field without starting its handler
    auto *winkel = f->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit4"));
    ASSERT_NE(winkel, nullptr);
    const float vorher = drehwinkel;
    winkelfeldsperre = 1;
    statusdienste().drehwinkelfeld(-30);
    winkelfeldsperre = 0;
    EXPECT_DOUBLE_EQ(winkel->GetValue(), -30.0);
    EXPECT_EQ(drehwinkel, vorher);
    statusdienste().text(QStringLiteral("Punkt 1"));
    EXPECT_EQ(f->statusanzeige()->text(), QStringLiteral("Punkt 1"));
    f.reset();
    zdtest::eintraegepruefen(statusdienste(), false, kStatusdienste);
}

TEST_F(AnbindungenDarstellung, Figurdienste)
{
    zdtest::eintraegepruefen(figurdienste(), true, kFigurdienste);
    zdtest::eintraegepruefen(figurdienste(), false, kFigurdiensteeigen);
    // the full redraw writes the sheet panel through the window
    blattnamen[0] = QStringLiteral("Grundriss");
    aktuellesblatt = 1;
    EXPECT_EQ(figurdienste().blatttext(), QStringLiteral("Grundriss"));
    figurdienste().blattanzeige(QStringLiteral("Grundriss  297*210 mm"));
    EXPECT_EQ(f->blattpanel()->text(), QStringLiteral("Grundriss  297*210 mm"));
    blattnamen[0].clear();
    f.reset();
    zdtest::eintraegepruefen(figurdienste(), false, kFigurdienste);
}

TEST_F(AnbindungenDarstellung, Ansichtdienste)
{
    zdtest::eintraegepruefen(ansichtdienste(), true, kAnsichtdienste);
    // the view's scroll position reaches the window's scroll bars
    const zd::Wertesicherung gesichert(bildversatzx, bildversatzy);
    bildversatzx = 1234;
    bildversatzy = 567;
    scrollbarsaktualisieren();
    EXPECT_EQ(f->hscrollbar()->value(), 1234);
    EXPECT_EQ(f->vscrollbar()->value(), 567);
    f.reset();
    zdtest::eintraegepruefen(ansichtdienste(), false, kAnsichtdienste);
}
