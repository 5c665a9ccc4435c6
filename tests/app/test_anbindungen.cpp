// Every bundle of upward calls in the real main window: once the window is built each entry
// the program serves is installed, and once it is gone the bundle is back at its defaults.
#include <gtest/gtest.h>

#include "common/anbindungsprobe.h"
#include "common/einstellungsordner.h"

#include "app/fenster.h"
#include "core/globals.h"
#include "core/werkzeugereignisse.h"
#include "core/meldungen.h"
#include "edit/auswahlhaken.h"
#include "edit/Tmaseingabe.h"
#include "edit/reihenfolge.h"
#include "edit/bearbeitungshaken.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "platform/testdialoge.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Anbindungen : zdtest::Fensterprobe {};

#define A(e) ZD_EINTRAG(Auswahlhaken, e)
// bitmapfunktionenaktiv and bitmapfunktioneninaktiv wait for command enablement.
const std::initializer_list<zdtest::Eintrag<Auswahlhaken>> kAuswahlhaken = {
    A(objektzeichnen), A(clr), A(rahmenzeichnen), A(rahmenloeschen), A(figurzeichnen), A(pfeilaktiv),
    A(koordinatenpanelsichtbar), A(koordinatenpanelinit), A(planteilaktivieren), A(folieaktivieren),
    A(pause), A(bereichsfunktionenaktiv), A(bereichsfunktioneninaktiv), A(objektpunkteloeschen),
    A(loeschenkurzbefehl), A(auswahltransformvorschau)};
#undef A

#define O(e) ZD_EINTRAG(Ordnungshaken, e)
const std::initializer_list<zdtest::Eintrag<Ordnungshaken>> kOrdnungshaken = {
    O(frage), O(gruppendialog), O(gruppenauswahldialog), O(transformabbrechen), O(hilfe), O(werkzeugabbrechen)};
#undef O

#define B(e) ZD_EINTRAG(Bearbeitungshaken, e)
const std::initializer_list<zdtest::Eintrag<Bearbeitungshaken>> kBearbeitungshaken = {
    B(statustext), B(fortschrittsichtbar), B(fortschrittsetzen), B(nachrichtenverarbeiten), B(fehlermeldung),
    B(datenstrukturpruefen)};
#undef B

#define E(e) ZD_EINTRAG(Ebenenanzeige, e)
const std::initializer_list<zdtest::Eintrag<Ebenenanzeige>> kEbenenanzeige = {
    E(planteilauswahlgeaendert), E(folienauswahlgeaendert), E(befehlezustand), E(ebenenmanagerlesen),
    E(oeffnendateiname)};
#undef E

} // namespace

TEST_F(Anbindungen, Auswahlhaken)
{
    zdtest::eintraegepruefen(auswahlhaken, true, kAuswahlhaken);
    // the hit tests reach the window's layer activation
    const int l = freierplanteil();
    planteilnamen[l] = QStringLiteral("Zwei");
    foliennamen[l][1] = QStringLiteral("Zwei/1");
    planteilfolien[l] = 1;
    auswahlhaken.planteilaktivieren(std::uint8_t(l));
    EXPECT_EQ(aktivesplanteil, l);
    // the delete item gets its key back
    QAction *loeschen = f->aktion(QStringLiteral("MarkiertenBereich1"));
    ASSERT_NE(loeschen, nullptr);
    loeschen->setShortcut(QKeySequence());
    auswahlhaken.loeschenkurzbefehl();
    EXPECT_EQ(loeschen->shortcut(), QKeySequence(Qt::Key_Delete));
    f.reset();
    zdtest::eintraegepruefen(auswahlhaken, false, kAuswahlhaken);
}

TEST_F(Anbindungen, Ebenenanzeige)
{
    zdtest::eintraegepruefen(ebenenanzeige, true, kEbenenanzeige);
    // a changed sub-layer choice reaches both the boxes and the sub-layer controls
    folienauswahl = {{QStringLiteral("A"), QStringLiteral("B")}, 1, {1, 2}};
    unterebenensteuerungsichtbar = true;
    ebenenanzeige.folienauswahlgeaendert();
    auto *folien = f->findChild<QComboBox *>(QStringLiteral("ComboBox8"));
    ASSERT_NE(folien, nullptr);
    EXPECT_EQ(folien->currentText(), QStringLiteral("B"));
    QAction *neu = f->aktion(QStringLiteral("N52"));
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->isVisible());
    unterebenensteuerungsichtbar = false;
    ebenenanzeige.folienauswahlgeaendert();
    EXPECT_FALSE(neu->isVisible());
    f.reset();
    zdtest::eintraegepruefen(ebenenanzeige, false, kEbenenanzeige);
}

TEST_F(Anbindungen, Ordnungshaken)
{
    zdtest::eintraegepruefen(ordnungshaken, true, kOrdnungshaken);
    // the question of the order commands is the window's message box
    dialoge.knopf(zd::Knopf::Ja);
    EXPECT_TRUE(ordnungshaken.frage(QStringLiteral("Trotzdem?")));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen().first(), QStringLiteral("Trotzdem?"));
    // the one-line prompt abandons the running tool when it shows: its rubber band is forgotten
    fadenkreuzumgeschaltet = 0;
    altepositionx = altepositiony = 40;
    {
        Tmaseingabe eingabe(f.get());
        eingabe.show();
        EXPECT_EQ(altepositionx, -1.0);
        EXPECT_EQ(altepositiony, -1.0);
        eingabe.reject();
    }
    f.reset();
    zdtest::eintraegepruefen(ordnungshaken, false, kOrdnungshaken);
}

TEST_F(Anbindungen, Bearbeitungshaken)
{
    zdtest::eintraegepruefen(bearbeitungshaken, true, kBearbeitungshaken);
    bearbeitungshaken.statustext(QStringLiteral("Kopiere"));
    ASSERT_NE(f->statusanzeige(), nullptr);
    EXPECT_EQ(f->statusanzeige()->text(), QStringLiteral("Kopiere"));
    f.reset();
    zdtest::eintraegepruefen(bearbeitungshaken, false, kBearbeitungshaken);
}
