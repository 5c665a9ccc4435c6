// The bundles of upward calls that app, macro, annotation and layers declare, in the real main
// window: once it is built each entry the program serves is installed, one entry works through
// the window, and once it is gone the bundle is back at its defaults.
#include <gtest/gtest.h>

#include "common/anbindungsprobe.h"
#include "common/leeresobjekt.h"

#include "annotation/bemassungsprofil.h"
#include "annotation/messwerkzeuge.h"
#include "annotation/textdienste.h"
#include "app/dauerformen.h"
#include "app/fensterdienste.h"
#include "app/formverwaltung.h"
#include "app/hauptbefehle.h"
#include "app/palettenoptionen.h"
#include "app/werkzeugoptionen.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "core/wertesicherung.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "edit/skalieren.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"
#include "interaction/varianten.h"
#include "layers/TProjektdaten.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "layers/projektdaten.h"
#include "macro/makrodienste.h"
#include "macro/makrolauf.h"
#include "macro/makrosymbolworte.h"
#include "macro/makrozustand.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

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

// The events, the undo and the run-time dialog keep the macro module's own defaults.
#define M(e) ZD_EINTRAG(Makrodienste, e)
const std::initializer_list<zdtest::Eintrag<Makrodienste>> kMakrodienste = {
    M(makropanel), M(hinweiszeigen), M(hinweispanelverbergen), M(panelmodusein), M(panelmodusaus),
    M(figurzeichnen), M(pause), M(objektzeichnen), M(flaechenfarbezeigen), M(farbenzeigen), M(stiftundstilzeigen),
    M(markersymbol), M(markergroesse), M(editorausblenden), M(editoreinblenden), M(editorschliessen), M(hilfezeigen),
    M(rueckgaengig), M(modellgeaendert)};
#undef M

#define S(e) ZD_EINTRAG(Makrosymboldienste, e)
const std::initializer_list<zdtest::Eintrag<Makrosymboldienste>> kMakrosymboldienste = {
    S(symbolladen), S(eingabemasken), S(maskespeichern), S(symbolmaskesetzen), S(symbolinfolesen),
    S(symbolinfoschreiben), S(stuecklistenmodi), S(stuecklistenmoduswaehlen), S(stuecklisteerzeugen),
    S(bemassungsprofilladen)};
#undef S

#define T(e) ZD_EINTRAG(Textdienste, e)
const std::initializer_list<zdtest::Eintrag<Textdienste>> kTextdienste = {
    T(schriftname), T(schriftnamesetzen), T(texthoehe), T(texthoehesetzen), T(einfuegepunktoben), T(unterebenen),
    T(kommentaremenue), T(farbpanele)};
#undef T

#define R(e) ZD_EINTRAG(Messdienste, e)
const std::initializer_list<zdtest::Eintrag<Messdienste>> kMessdienste = {
    R(umfang), R(putzabzug), R(putzstaerke), R(messpanel), R(ergebnisse), R(ursprungbeibehalten),
    R(bezugaddieren), R(bezugsgroesse), R(bezugsgroessesichtbar), R(bezugsgroessesetzen), R(ohnemasslinie),
    R(achsenparallel), R(splitt), R(gesamtmass), R(gesamtmasstext)};
#undef R

#define F(e) ZD_EINTRAG(Fensterdienste, e)
const std::initializer_list<zdtest::Eintrag<Fensterdienste>> kFensterdienste = {
    F(neuezeichnung), F(zeichnungladen), F(sichern), F(sichernunter), F(sicherneingeschaltet), F(notsicherung),
    F(autosavedateien), F(setautosavemodus), F(einstellungenspeichern)};
#undef F

#define L(e) ZD_EINTRAG(Laengenfeldinit, e)
const std::initializer_list<zdtest::Eintrag<Laengenfeldinit>> kLaengenfeldinit = {
    L(abstandpanel), L(abstandpanel2), L(fasenpanel), L(abrundenpanel)};
#undef L

// A loose hook installed (an) or back at the named default its declaration gives it (!an).
template <typename F> void hakenpruefen(const std::function<F> &haken, F *vorgabe, bool an, const char *name)
{
    EXPECT_EQ(zdtest::installiert(haken, std::function<F>(vorgabe)), an) << name;
}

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

TEST_F(Befehlsanbindungen, Makrodienste)
{
    zdtest::eintraegepruefen(makrodienste(), true, kMakrodienste);
    // POINT draws the marker the marker button and its size bar show
    markersymbol = 34;
    auto *groesse = f->findChild<QSlider *>(QStringLiteral("TrackBar7"));
    ASSERT_NE(groesse, nullptr);
    groesse->setValue(1);
    const std::int32_t vorher = objektanzahl;
    makroquelltext = QStringLiteral("5 5 POINT");
    makroausfuehren(Makrostarter::Editorknopf);
    ASSERT_EQ(objektanzahl, vorher + 1);
    double a, b, c, d;
    getlinie(objektanzahl, a, b, c, d);
    EXPECT_EQ(objektlinienanfang, 24); // 23 + size 1
    EXPECT_EQ(objektlinienende, 24);   // 21 + symbol 3
    markersymbol = 31;
    f.reset();
    zdtest::eintraegepruefen(makrodienste(), false, kMakrodienste);
}

TEST_F(Befehlsanbindungen, Makrosymboldienste)
{
    zdtest::eintraegepruefen(makrosymboldienste(), true, kMakrosymboldienste);
    // GETSYMINFO reads the symbol's ten labels and values
    QStringList beschriftungen, werte;
    EXPECT_TRUE(makrosymboldienste().symbolinfolesen(QStringLiteral("Tuer"), beschriftungen, werte));
    EXPECT_EQ(beschriftungen.size(), 10);
    f.reset();
    zdtest::eintraegepruefen(makrosymboldienste(), false, kMakrosymboldienste);
}

TEST_F(Befehlsanbindungen, Textdienste)
{
    zdtest::eintraegepruefen(textdienste(), true, kTextdienste);
    // a text's font goes back into the text palette's box
    auto *schrift = f->findChild<QComboBox *>(QStringLiteral("FontlistCL"));
    ASSERT_NE(schrift, nullptr);
    textdienste().schriftnamesetzen(QStringLiteral("Zendrix Probeschrift"));
    EXPECT_EQ(schrift->currentText(), QStringLiteral("Zendrix Probeschrift"));
    EXPECT_EQ(textdienste().schriftname(), QStringLiteral("Zendrix Probeschrift"));
    f.reset();
    zdtest::eintraegepruefen(textdienste(), false, kTextdienste);
}

// An unequal scale wraps a text anew to its wider frame, by the text module's rule.
TEST_F(Befehlsanbindungen, Textumbruch)
{
    const decltype(textumbrechenhook) vorgabe(keinumbruch);
    EXPECT_TRUE(zdtest::installiert(textumbrechenhook, vorgabe));
    kerninitialisieren();
    const zd::Wertesicherung zoom(zoomfaktor);
    zoomfaktor = 1;
    const std::int32_t p = zdtest::leeresobjekt(otText);
    Tfliestextdaten &t = textpool[poolindizes[p]];
    t.breite = 20;
    t.texthoehe = 5;
    t.zeilenanzahl = 2;
    t.zeilen[1] = QStringLiteral("ab ");
    t.zeilen[2] = QStringLiteral("cd");
    t.stile[1] = QStringLiteral("000");
    t.stile[2] = QStringLiteral("00");
    markierungen[p] = 1;
    markierteskalieren(20, 1);
    EXPECT_EQ(t.zeilenanzahl, 1);
    EXPECT_EQ(t.zeilen[1], QStringLiteral("ab cd"));
    EXPECT_TRUE(t.zeilen[2].isEmpty());
    f.reset();
    EXPECT_FALSE(zdtest::installiert(textumbrechenhook, vorgabe));
}

TEST_F(Befehlsanbindungen, Messdienste)
{
    zdtest::eintraegepruefen(messdienste(), true, kMessdienste);
    // the area measuring reads "Umfang angeben" off the measuring palette
    auto *umfang = f->findChild<QCheckBox *>(QStringLiteral("CheckBox17"));
    ASSERT_NE(umfang, nullptr);
    umfang->setChecked(true);
    EXPECT_TRUE(messdienste().umfang());
    umfang->setChecked(false);
    EXPECT_FALSE(messdienste().umfang());
    f.reset();
    zdtest::eintraegepruefen(messdienste(), false, kMessdienste);
}

TEST_F(Befehlsanbindungen, Bemassungsprofil)
{
    hakenpruefen(bemassungsprofilladen, &bemassungsprofilladenvorgabe, true, "bemassungsprofilladen");
    hakenpruefen(profilboxaktualisieren, &profilboxaktualisierenvorgabe, true, "profilboxaktualisieren");
    // a profile saved under a new name joins the profile box's list
    const QString altpfad = programmpfad;
    programmpfad = ordner.path() + QLatin1Char('/');
    QFile datei(programmpfad + QStringLiteral("Tiefbau.ZDB"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    bemassungsprofile.clear();
    profilboxaktualisieren();
    EXPECT_EQ(bemassungsprofile, QStringList{QStringLiteral("Tiefbau")});
    programmpfad = altpfad;
    f.reset();
    hakenpruefen(bemassungsprofilladen, &bemassungsprofilladenvorgabe, false, "bemassungsprofilladen");
    hakenpruefen(profilboxaktualisieren, &profilboxaktualisierenvorgabe, false, "profilboxaktualisieren");
}

TEST_F(Befehlsanbindungen, Fensterdienste)
{
    zdtest::eintraegepruefen(fensterdienste(), true, kFensterdienste);
    hakenpruefen(formfehlermelden, &formfehlermeldenvorgabe, true, "formfehlermelden");
    hakenpruefen(formnotsicherung, &formnotsicherungvorgabe, true, "formnotsicherung");
    // the autosave saves in place only once the drawing has a native file name
    const std::uint8_t alt = sichernaktiv;
    sichernaktiv = 0;
    EXPECT_FALSE(fensterdienste().sicherneingeschaltet());
    sichernaktiv = 1;
    EXPECT_TRUE(fensterdienste().sicherneingeschaltet());
    sichernaktiv = alt;
    // the exit writes the guide-line and tool groups the next start reads
    {
        const zd::Wertesicherung werte(hilfslinienart, abrundungsradius, einstellungenschreiben);
        hilfslinienart = 2;
        abrundungsradius = 3.5;
        einstellungenschreiben = 1;
        f->Aufraeumen();
    }
    thilfslinienopt h;
    twerkzeugopt w;
    ASSERT_TRUE(hilfslinienladen(h));
    ASSERT_TRUE(werkzeugeinstellungenladen(w));
    EXPECT_EQ(h.art, 2);
    EXPECT_DOUBLE_EQ(w.abrundungsradius, 3.5);
    // a form that cannot be created is reported in a message box
    dialoge.knopf(zd::Knopf::Ok);
    formfehlermelden(QStringLiteral("FATAL ERROR: Can not create Form probe"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen().first(), QStringLiteral("FATAL ERROR: Can not create Form probe"));
    f.reset();
    zdtest::eintraegepruefen(fensterdienste(), false, kFensterdienste);
    hakenpruefen(formfehlermelden, &formfehlermeldenvorgabe, false, "formfehlermelden");
    hakenpruefen(formnotsicherung, &formnotsicherungvorgabe, false, "formnotsicherung");
}

TEST_F(Befehlsanbindungen, Laengenfeldinit)
{
    zdtest::eintraegepruefen(laengenfeldinit(), true, kLaengenfeldinit);
    // the chamfer field shows the kept length in the layer's scale and unit, within 1000 of it
    const zd::Wertesicherung werte(massstab, einheitenfaktor, einheitenname, fasenlaenge, planteilmassstaebe[1]);
    aktivesplanteil = 1;
    planteilmassstaebe[1] = 0;
    massstab = 50;
    einheitenfaktor = 0.1;
    einheitenname = QStringLiteral("cm");
    fasenlaenge = 2;
    laengenfeldinit().fasenpanel();
    auto *feld = f->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit8"));
    auto *einheit = f->findChild<QLabel *>(QStringLiteral("Label36"));
    ASSERT_NE(feld, nullptr);
    ASSERT_NE(einheit, nullptr);
    EXPECT_FLOAT_EQ(feld->GetValue(), 10.0f);
    EXPECT_FLOAT_EQ(feld->MaxValue(), 5000.0f);
    EXPECT_EQ(einheit->text(), QStringLiteral("cm"));
    // the distance keeps what was typed
    auto *abstand = f->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit3"));
    ASSERT_NE(abstand, nullptr);
    abstand->setValue(7);
    laengenfeldinit().abstandpanel();
    EXPECT_FLOAT_EQ(abstand->GetValue(), 7.0f);
    EXPECT_FLOAT_EQ(abstand->MinValue(), -100000.0f);
    f.reset();
    zdtest::eintraegepruefen(laengenfeldinit(), false, kLaengenfeldinit);
}
