// The renderer's and the files' bundles of upward calls in the real main window: once it is
// built each entry the program serves is installed, one entry reaches the window, and once it
// is gone the bundle is back at its defaults.
#include <gtest/gtest.h>

#include "common/anbindungsprobe.h"

#include "app/fenster.h"
#include "core/meldungen.h"
#include "files/TSpeicherung.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"
#include "files/zdzdatei.h"
#include "core/globals.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/wertesicherung.h"
#include "core/zeichnungstabellen.h"
#include "layers/blaetter.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/bildrender.h"
#include "render/overlays.h"
#include "render/TEingabefenster.h"
#include "render/fspin.h"
#include "render/rendercontext.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"
#include "platform/uhr.h"
#include "core/erzeuger.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

namespace {

struct AnbindungenDarstellung : zdtest::Fensterprobe {};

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

// The four overlays are the renderer's own and serve with their defaults.
#define F(e) ZD_EINTRAG(Figurdienste, e)
const std::initializer_list<zdtest::Eintrag<Figurdienste>> kFigurdienste = {
    F(blatttext), F(vollbild), F(waendeverschneiden), F(refreshpanels), F(nullpunktzeichnen), F(linealzeichnen),
    F(blattanzeige), F(statusanzeige), F(uebersichtobjektzeichnen), F(blattknoepfe)};
const std::initializer_list<zdtest::Eintrag<Figurdienste>> kFigurdiensteeigen = {
    F(rahmenzeichnen), F(objektpunktezeigen), F(fadenkreuzzeichnen), F(referenzpunktzeichnen)};
#undef F

#define A(e) ZD_EINTRAG(Ansichtdienste, e)
const std::initializer_list<zdtest::Eintrag<Ansichtdienste>> kAnsichtdienste = {
    A(breite), A(hoehe), A(hscrollbarsetzen), A(vscrollbarsetzen), A(neuzeichnen), A(freieansicht),
    A(ansichtwirdgesetzt), A(cursoraufflaeche), A(cursorsetzen), A(verschiebeschnell), A(bildverschieben),
    A(bildverschiebeny)};
#undef A

#define D(e) ZD_EINTRAG(Dateibefehlsdienste, e)
const std::initializer_list<zdtest::Eintrag<Dateibefehlsdienste>> kDateibefehlsdienste = {
    D(titel), D(letztedateienanzeigen), D(ringspeichergesperrt), D(figurzeichnen), D(pfeilaktiv), D(clr),
    D(toolboxcursor), D(zustandaktualisieren), D(wartecursor), D(oeffnendialog), D(austauschlesen)};
#undef D

#define Z(e) ZD_EINTRAG(Zeichnungsdateidienste, e)
const std::initializer_list<zdtest::Eintrag<Zeichnungsdateidienste>> kZeichnungsdateidienste = {
    Z(ladefortschritt), Z(fortschritt), Z(vorschau), Z(druckername), Z(druckerwaehlen), Z(tabellengeaendert),
    Z(blattgeaendert), Z(stiftbreitengelesen), Z(schraffurenfehlen), Z(makrovariablen), Z(makrovariablensetzen)};
#undef Z

// The printer list is the system's.
#define E(e) ZD_EINTRAG(Einstellungsdienste, e)
const std::initializer_list<zdtest::Eintrag<Einstellungsdienste>> kEinstellungsdienste = {
    E(katalogbefehl), E(programmbeenden), E(markergroessegeaendert), E(hilfsmarkergroessegeaendert)};
const std::initializer_list<zdtest::Eintrag<Einstellungsdienste>> kEinstellungsdiensteoffen = {E(installiertedrucker)};
#undef E

// The renderer's loose hooks, each against its declared default.
void renderhakenpruefen(bool an)
{
    EXPECT_EQ(zdtest::installiert(auswahlumrissezeichnenhook,
                                  std::function<void(zd::Leinwand &, double, double)>(keineauswahlumrisse)),
              an);
    EXPECT_EQ(zdtest::installiert(transparenzpruefenhook, std::function<bool()>(keinetransparenz)), an);
    EXPECT_EQ(zdtest::installiert(eingabefenstercursorhook, std::function<void()>(keincursorwechsel)), an);
    EXPECT_EQ(bitmapmarkierenhook != bildunveraendert, an);
    EXPECT_EQ(bitmapausgrauenhook != bildunveraendert, an);
}

bool hilfeinstalliert()
{
    return zdtest::installiert(hilfethemaoeffnen, std::function<void(int)>(keinhilfethema));
}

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

// A redraw's gauge takes every percent, but is painted at once only at its first and then once
// the clock has moved on by 40 ms since it was painted last.
TEST_F(AnbindungenDarstellung, ARedrawPaintsItsGaugeAtTheFirstPercentAndThenByTheClock)
{
    fensteroeffnen();
    auto *balken = f->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige"));
    ASSERT_NE(balken, nullptr);
    struct Malzaehler : QObject {
        int bilder = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            bilder += e->type() == QEvent::Paint;
            return false;
        }
    } zaehler;
    balken->installEventFilter(&zaehler);
    zd::uhr::festhalten(1000);
    leerezeichnung(1);
    for (int i = 0; i < 3000; ++i)
        linieerzeugen(inzeichnung, 1, 2, i % 100, i / 100, i % 100 + 1, i / 100, 0);
    f->Figurzeichnen();
    EXPECT_EQ(zaehler.bilder, 1) << "a paint at every percent";

    Renderkontext &k = renderkontext();
    k.fortschrittsichtbar(true);
    k.fortschrittsetzen(10);
    k.fortschrittsetzen(20);
    EXPECT_EQ(balken->value(), 20);
    EXPECT_EQ(zaehler.bilder, 2);
    zd::uhr::vorstellen(39);
    k.fortschrittsetzen(30);
    EXPECT_EQ(zaehler.bilder, 2);
    zd::uhr::vorstellen(1);
    k.fortschrittsetzen(40);
    EXPECT_EQ(zaehler.bilder, 3);
    // What was not painted at once comes with the next paint.
    k.fortschrittsetzen(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(zaehler.bilder, 4);
    k.fortschrittsichtbar(false);
    zd::uhr::freigeben();
    leerezeichnung(1);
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
    // and enables the sheet panel's buttons
    figurdienste().blattknoepfe(false, true);
    EXPECT_FALSE(f->findChild<QToolButton *>(QStringLiteral("SpeedButton63"))->isEnabled());
    EXPECT_TRUE(f->findChild<QToolButton *>(QStringLiteral("SpeedButton64"))->isEnabled());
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

TEST_F(AnbindungenDarstellung, Dateibefehlsdienste)
{
    zdtest::eintraegepruefen(dateibefehlsdienste(), true, kDateibefehlsdienste);
    // a command that names the drawing sets the window's caption
    dateibefehlsdienste().titel(fenstertitel(QStringLiteral("/plaene/Haus.zdz")));
    EXPECT_EQ(f->windowTitle(), fenstertitel(QStringLiteral("/plaene/Haus.zdz")));
    f.reset();
    zdtest::eintraegepruefen(dateibefehlsdienste(), false, kDateibefehlsdienste);
}

TEST_F(AnbindungenDarstellung, Zeichnungsdateidienste)
{
    zdtest::eintraegepruefen(zeichnungsdateidienste(), true, kZeichnungsdateidienste);
    // the reader's progress shows in the status line and the gauge, and goes again
    zeichnungsdateidienste().fortschritt(QStringLiteral("  Zeichnung öffnen... "), 40);
    EXPECT_EQ(f->statusanzeige()->text(), QStringLiteral("  Zeichnung öffnen... "));
    auto *balken = f->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige"));
    ASSERT_NE(balken, nullptr);
    EXPECT_FALSE(balken->isHidden());
    EXPECT_EQ(balken->value(), 40);
    zeichnungsdateidienste().fortschritt(QString(), 0);
    EXPECT_TRUE(balken->isHidden());
    // a printer the system does not have changes nothing
    const QString vorher = zeichnungsdateidienste().druckername();
    zeichnungsdateidienste().druckerwaehlen(QStringLiteral("Kein solcher Drucker"));
    EXPECT_EQ(zeichnungsdateidienste().druckername(), vorher);
    f.reset();
    zdtest::eintraegepruefen(zeichnungsdateidienste(), false, kZeichnungsdateidienste);
}

TEST_F(AnbindungenDarstellung, Einstellungsdienste)
{
    zdtest::eintraegepruefen(einstellungsdienste(), true, kEinstellungsdienste);
    zdtest::eintraegepruefen(einstellungsdienste(), false, kEinstellungsdiensteoffen);
    EXPECT_TRUE(hilfeinstalliert());
    // the catalogue command of the settings shows and hides the window's catalogue panel
    f->show();
    QAction *katalog = f->aktion(QStringLiteral("Symbolmanager1"));
    ASSERT_NE(katalog, nullptr);
    const bool vorher = katalog->isChecked();
    einstellungsdienste().katalogbefehl();
    EXPECT_NE(katalog->isChecked(), vorher);
    einstellungsdienste().katalogbefehl();
    EXPECT_EQ(katalog->isChecked(), vorher);
    f.reset();
    zdtest::eintraegepruefen(einstellungsdienste(), false, kEinstellungsdienste);
    EXPECT_FALSE(hilfeinstalliert());
}

TEST_F(AnbindungenDarstellung, Renderhaken)
{
    renderhakenpruefen(true);
    // with a transparent object the frame removal redraws instead of copying the buffer
    const zd::Wertesicherung gesichert(transparenzvorhanden, markierungsfarbmodus);
    transparenzvorhanden = 1;
    EXPECT_TRUE(transparenzpruefenhook());
    transparenzvorhanden = 0;
    EXPECT_FALSE(transparenzpruefenhook());
    // a selected picture is tinted by the raster-image module, here in red
    markierungsfarbmodus = 0;
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(qRgb(100, 100, 100));
    bitmapmarkierenhook(bild);
    EXPECT_EQ(bild.pixel(1, 1), qRgb(200, 0, 0));
    f.reset();
    renderhakenpruefen(false);
}
