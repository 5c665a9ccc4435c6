// The bundles of upward calls that app, macro, annotation and layers declare, in the real main
// window: once it is built each entry the program serves is installed, one entry works through
// the window, and once it is gone the bundle is back at its defaults.
#include <gtest/gtest.h>

#include "common/anbindungsprobe.h"

#include "app/dauerformen.h"
#include "app/hauptbefehle.h"
#include "core/globals.h"
#include "core/integritaet.h"
#include "layers/TProjektdaten.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "layers/projektdaten.h"

#include <QAction>
#include <QLineEdit>

namespace {

struct Befehlsanbindungen : zdtest::Fensterprobe {};

#define H(e) ZD_EINTRAG(Hauptbefehlsdienste, e)
const std::initializer_list<zdtest::Eintrag<Hauptbefehlsdienste>> kHauptbefehlsdienste = {
    H(ebenebearbeiten), H(unterebenebearbeiten), H(projektoptionen), H(sichtbareebenen), H(sichtbareunterebenen),
    H(befehlsstatus), H(drehungabbrechen), H(waendeberechnen), H(bemassungsvorgaben)};
#undef H

#define E(e) ZD_EINTRAG(Ebenenbefehlsanzeige, e)
const std::initializer_list<zdtest::Eintrag<Ebenenbefehlsanzeige>> kEbenenbefehlsanzeige = {
    E(frage), E(aktivierungsdialog), E(neuerplanteildialog), E(neuefoliedialog), E(fadenkreuzzeichnen),
    E(waendeverschneiden), E(massstabgewechselt), E(anzeigeknoepfe), E(teilverschiebenaus), E(blatteinpassen),
    E(planteileinpassen)};
#undef E

#define B(e) ZD_EINTRAG(Blattanzeige, e)
const std::initializer_list<zdtest::Eintrag<Blattanzeige>> kBlattanzeige = {
    B(figurzeichnen), B(gesamtesblatt), B(steuerungaktualisieren), B(frage), B(blattdialog), B(statustext)};
#undef B

#define A(e) ZD_EINTRAG(Ansichtenanzeige, e)
const std::initializer_list<zdtest::Eintrag<Ansichtenanzeige>> kAnsichtenanzeige = {
    A(reitergeaendert), A(fensterlayout), A(schalteraktualisieren), A(figurzeichnen), A(scrollbarsaktualisieren),
    A(managersichtbar), A(managerrefresh), A(managerzeilewaehlen)};
#undef A

// heute stays the clock.
#define P(e) ZD_EINTRAG(Projektdatenquellen, e)
const std::initializer_list<zdtest::Eintrag<Projektdatenquellen>> kProjektdatenquellen = {
    P(makroversion), P(zeichnungsdateiname)};
#undef P

#define D(e) ZD_EINTRAG(Projektdatendialoghaken, e)
const std::initializer_list<zdtest::Eintrag<Projektdatendialoghaken>> kProjektdatendialoghaken = {
    D(figurzeichnen), D(hilfezeigen)};
#undef D

} // namespace

TEST_F(Befehlsanbindungen, Hauptbefehlsdienste)
{
    zdtest::eintraegepruefen(hauptbefehlsdienste(), true, kHauptbefehlsdienste);
    // the layer menu's "&Sichtbare Ebenen..." opens the visible-layers dialog
    QString gezeigt;
    dialoge.form([&](QDialog &d) { gezeigt = d.objectName(); });
    hauptbefehlsdienste().sichtbareebenen();
    EXPECT_EQ(gezeigt, QStringLiteral("planteile"));
    f.reset();
    zdtest::eintraegepruefen(hauptbefehlsdienste(), false, kHauptbefehlsdienste);
}

TEST_F(Befehlsanbindungen, Ebenenbefehlsanzeige)
{
    zdtest::eintraegepruefen(ebenenbefehlsanzeige, true, kEbenenbefehlsanzeige);
    // "&Neue Ebene..." shows the new-layer dialog preset with the free slot's name
    QAction *neu = f->aktion(QStringLiteral("NeuerPlanteil1"));
    ASSERT_NE(neu, nullptr);
    const int frei = freierplanteil();
    QString name;
    dialoge.form([&](QDialog &d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("planteilneu"));
        if (auto *e = d.findChild<QLineEdit *>())
            name = e->text();
    });
    neu->trigger();
    EXPECT_EQ(name, planteilprefix + QString::number(frei));
    f.reset();
    zdtest::eintraegepruefen(ebenenbefehlsanzeige, false, kEbenenbefehlsanzeige);
}

TEST_F(Befehlsanbindungen, Blattanzeige)
{
    zdtest::eintraegepruefen(blattanzeige, true, kBlattanzeige);
    // the sheet commands' dialog is the drawing options, preset with the sheet's name
    QString vorgabe;
    dialoge.form([&](QDialog &d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("projektoptionen"));
        if (auto *e = d.findChild<QLineEdit *>(QStringLiteral("Edit4")))
            vorgabe = e->text();
    });
    QString blatt = QStringLiteral("Blatt Süd");
    EXPECT_FALSE(blattanzeige.blattdialog(blatt));
    EXPECT_EQ(vorgabe, QStringLiteral("Blatt Süd"));
    f.reset();
    zdtest::eintraegepruefen(blattanzeige, false, kBlattanzeige);
}

TEST_F(Befehlsanbindungen, Ansichtenanzeige)
{
    zdtest::eintraegepruefen(ansichtenanzeige, true, kAnsichtenanzeige);
    // the views see whether "Ansichten&manager" has opened their manager
    dauerformenerzeugen(f.get());
    QAction *manager = f->aktion(QStringLiteral("Ansichtmerken1"));
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(ansichtenanzeige.managersichtbar());
    manager->trigger();
    EXPECT_TRUE(ansichtenanzeige.managersichtbar());
    manager->trigger();
    EXPECT_FALSE(ansichtenanzeige.managersichtbar());
    f.reset();
    zdtest::eintraegepruefen(ansichtenanzeige, false, kAnsichtenanzeige);
}

TEST_F(Befehlsanbindungen, Projektdaten)
{
    zdtest::eintraegepruefen(projektdatenquellen, true, kProjektdatenquellen);
    zdtest::eintraegepruefen(projektdatendialoghaken, true, kProjektdatendialoghaken);
    // the variable "$RKVersion" holds the macro language's version, the file name the drawing's
    projektdateninit();
    EXPECT_EQ(projektdatenwert(kZeileRKVersion), QStringLiteral("17.0"));
    speicherdateiname = QStringLiteral("/daten/Haus.zdz");
    EXPECT_EQ(projektdatenquellen.zeichnungsdateiname(), speicherdateiname);
    speicherdateiname.clear();
    // the information dialog's help button reaches the window's help
    projektdatendialoghaken.hilfezeigen(524);
    EXPECT_EQ(f->letzteshilfethema(), 524);
    f.reset();
    zdtest::eintraegepruefen(projektdatenquellen, false, kProjektdatenquellen);
    zdtest::eintraegepruefen(projektdatendialoghaken, false, kProjektdatendialoghaken);
}
