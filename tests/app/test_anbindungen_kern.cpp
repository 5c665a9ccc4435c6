// The bundles of core, styles, output and architecture in the real main window: once the
// window is built each entry the program serves is installed, one entry shows its effect in
// the window, and once the window is gone the bundle is back at its defaults.
#include <gtest/gtest.h>

#include "common/anbindungsprobe.h"

#include "app/fenster.h"
#include "architecture/architekturpanel.h"
#include "architecture/architekturvorgaben.h"
#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/integritaet.h"
#include "core/konstruktion.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/wertesicherung.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "files/einstellungsgruppen.h"
#include "layers/ansichten.h"
#include "layers/projektdaten.h"
#include "macro/makrozustand.h"
#include "layers/blaetter.h"
#include "output/ausgabedienste.h"
#include "render/textrender.h"
#include "styles/infoformdienste.h"
#include "styles/informationsdialog.h"
#include "styles/linienmuster.h"
#include "styles/schraffurdialog.h"
#include "styles/texturen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QProgressBar>
#include <QSpinBox>

#include <memory>

namespace {

struct AnbindungenKern : zdtest::Fensterprobe {};

#define E(B, e) ZD_EINTRAG(B, e)
const std::initializer_list<zdtest::Eintrag<Objektlistenhaken>> kObjektlistenhaken = {
    E(Objektlistenhaken, notsicherung), E(Objektlistenhaken, ansichtenzuruecksetzen),
    E(Objektlistenhaken, kernfehlermeldung)};
const std::initializer_list<zdtest::Eintrag<Integritaetsdienste>> kIntegritaetsdienste = {
    E(Integritaetsdienste, zeichnungschreiben), E(Integritaetsdienste, eckpanel),
    E(Integritaetsdienste, hauptfensterschliessen), E(Integritaetsdienste, heimordner)};
const std::initializer_list<zdtest::Eintrag<Linienmusterhaken>> kLinienmusterhaken = {
    E(Linienmusterhaken, linienbibliothekladen), E(Linienmusterhaken, linienbilderneuzeichnen)};
const std::initializer_list<zdtest::Eintrag<Undohaken>> kUndohaken = {
    E(Undohaken, undoschalter), E(Undohaken, wartecursor)};
const std::initializer_list<zdtest::Eintrag<Attributhaken>> kAttributhaken = {
    E(Attributhaken, fadenkreuzzeichnen), E(Attributhaken, figurzeichnen), E(Attributhaken, objektdarstellbar),
    E(Attributhaken, schraffurdialog), E(Attributhaken, systemfarbe)};
const std::initializer_list<zdtest::Eintrag<Konstruktionshaken>> kKonstruktionshaken = {
    E(Konstruktionshaken, negativabrunden), E(Konstruktionshaken, markiertespiegeln)};
const std::initializer_list<zdtest::Eintrag<Panelmodushaken>> kPanelmodushaken = {
    E(Panelmodushaken, ein), E(Panelmodushaken, aus), E(Panelmodushaken, makrolaeuft)};
const std::initializer_list<zdtest::Eintrag<Informationsdialoghaken>> kInformationsdialoghaken = {
    E(Informationsdialoghaken, hauptfenster), E(Informationsdialoghaken, hilfezeigen),
    E(Informationsdialoghaken, schraffurwaehlen), E(Informationsdialoghaken, texturwaehlen)};
const std::initializer_list<zdtest::Eintrag<Texturdialogdienste>> kTexturdialogdienste = {
    E(Texturdialogdienste, refreshtexturen), E(Texturdialogdienste, hilfezeigen),
    E(Texturdialogdienste, bibliothek), E(Texturdialogdienste, bibliotheksetzen),
    E(Texturdialogdienste, neuzeichnen)};
const std::initializer_list<zdtest::Eintrag<Schraffurdialogdienste>> kSchraffurdialogdienste = {
    E(Schraffurdialogdienste, hauptfenster), E(Schraffurdialogdienste, hilfezeigen),
    E(Schraffurdialogdienste, standardindexlesen), E(Schraffurdialogdienste, standardindexschreiben),
    E(Schraffurdialogdienste, hauptlisteaktualisieren), E(Schraffurdialogdienste, neustarten)};
const std::initializer_list<zdtest::Eintrag<Infoformdienste>> kInfoformdienste = {
    E(Infoformdienste, symbolinformationzeigen), E(Infoformdienste, toolboxcursor),
    E(Infoformdienste, sekundaerfarbesetzen), E(Infoformdienste, sekundaerfarbe)};
const std::initializer_list<zdtest::Eintrag<Ausgabedienste>> kAusgabedienste = {
    E(Ausgabedienste, kontexthilfeaktiv), E(Ausgabedienste, kontexthilfebeenden), E(Ausgabedienste, hilfezeigen),
    E(Ausgabedienste, wartecursor), E(Ausgabedienste, statustext), E(Ausgabedienste, fortschritt),
    E(Ausgabedienste, fortschrittstext), E(Ausgabedienste, menuesfreigeben), E(Ausgabedienste, zeitgeber)};
const std::initializer_list<zdtest::Eintrag<Architekturpaneldienste>> kArchitekturpaneldienste = {
    E(Architekturpaneldienste, schraffurpanel), E(Architekturpaneldienste, schraffurpanelsichtbar),
    E(Architekturpaneldienste, formresize), E(Architekturpaneldienste, pause),
    E(Architekturpaneldienste, schraffurdrehung)};
#undef E

} // namespace

TEST_F(AnbindungenKern, Objektlistenhaken)
{
    zdtest::eintraegepruefen(objektlistenhaken, true, kObjektlistenhaken);
    // the store's start-up clears the named views of the layers
    ansichtsnamen[4] = QStringLiteral("V");
    ansichten[4].zoomfaktor = 1;
    kerninitialisieren();
    EXPECT_TRUE(ansichtsnamen[4].isEmpty());
    // a failure text of the start-up is the window's error box
    dialoge.knopf(zd::Knopf::Ok);
    objektlistenhaken.kernfehlermeldung(QStringLiteral("Kernelfehler 2"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen().first(), QStringLiteral("Kernelfehler 2"));
    f.reset();
    zdtest::eintraegepruefen(objektlistenhaken, false, kObjektlistenhaken);
}

TEST_F(AnbindungenKern, Integritaetsdienste)
{
    zdtest::eintraegepruefen(integritaetsdienste(), true, kIntegritaetsdienste);
    integritaetsdienste().eckpanel(true, QStringLiteral("Fehler in der Datenstruktur"));
    auto *eck = f->findChild<QWidget *>(QStringLiteral("Eckpanel"));
    ASSERT_NE(eck, nullptr);
    EXPECT_EQ(eck->toolTip(), QStringLiteral("Fehler in der Datenstruktur"));
    EXPECT_EQ(eck->palette().color(QPalette::Window), QColor(Qt::red));
    f.reset();
    zdtest::eintraegepruefen(integritaetsdienste(), false, kIntegritaetsdienste);
}

TEST_F(AnbindungenKern, Linienmusterhaken)
{
    zdtest::eintraegepruefen(linienmusterhaken, true, kLinienmusterhaken);
    // the line-style table reads the library beside the program
    const zd::Wertesicherung sicherung(programmpfad, linienbibliothekvorhanden);
    programmpfad = ordner.path() + QLatin1Char('/');
    QFile ini(ordner.filePath(QStringLiteral("Linien.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Linien]\r\nVersion=1.03\r\n");
    ini.close();
    linienbibliothekvorhanden = 0;
    linienmusterhaken.linienbibliothekladen();
    EXPECT_EQ(linienbibliothekvorhanden, 1);
    f.reset();
    zdtest::eintraegepruefen(linienmusterhaken, false, kLinienmusterhaken);
}

TEST_F(AnbindungenKern, Undohaken)
{
    zdtest::eintraegepruefen(undohaken, true, kUndohaken);
    const zd::Wertesicherung sicherung(undoaktiv, redoaktiv);
    QAction *undo = f->aktion(QStringLiteral("Undo1"));
    QAction *redo = f->aktion(QStringLiteral("Redo1"));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    undoaktiv = 1;
    redoaktiv = 0;
    undohaken.undoschalter();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undohaken.wartecursor(true);
    EXPECT_EQ(f->cursor().shape(), Qt::WaitCursor);
    undohaken.wartecursor(false);
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    f.reset();
    zdtest::eintraegepruefen(undohaken, false, kUndohaken);
}

TEST_F(AnbindungenKern, Attributhaken)
{
    zdtest::eintraegepruefen(attributhaken, true, kAttributhaken);
    // window-system colours come from the application's palette; plain colours pass
    const QColor grund = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    const std::int32_t erwartet = grund.red() | (grund.green() << 8) | (grund.blue() << 16);
    EXPECT_EQ(attributhaken.systemfarbe(std::int32_t(0x80000005)), erwartet);
    EXPECT_EQ(attributhaken.systemfarbe(0x123456), 0x123456);
    EXPECT_EQ(attributhaken.systemfarbe(std::int32_t(0x800000FF)), 0xFF) << "no such element";
    // the hatch setter reads the hatch dialog's box
    const zd::Wertesicherung sicherung(schraffurbibliothek().kasten);
    schraffurbibliothek().kasten.kastensichtbar = true;
    EXPECT_TRUE(attributhaken.schraffurdialog().kastensichtbar);
    f.reset();
    zdtest::eintraegepruefen(attributhaken, false, kAttributhaken);
}

TEST_F(AnbindungenKern, Konstruktionshaken)
{
    zdtest::eintraegepruefen(konstruktionshaken, true, kKonstruktionshaken);
    auto *negativ = f->findChild<QCheckBox *>(QStringLiteral("CheckBox30"));
    ASSERT_NE(negativ, nullptr);
    negativ->setChecked(true);
    EXPECT_TRUE(konstruktionshaken.negativabrunden());
    negativ->setChecked(false);
    EXPECT_FALSE(konstruktionshaken.negativabrunden());
    f.reset();
    zdtest::eintraegepruefen(konstruktionshaken, false, kKonstruktionshaken);
}

TEST_F(AnbindungenKern, EinzelneKernhaken)
{
    EXPECT_TRUE(zdtest::installiert(projektdatenhook, &keineprojektdaten));
    EXPECT_TRUE(zdtest::installiert(fkeinheitenwahl, &ersteeinheit));
    EXPECT_TRUE(zdtest::installiert(modulzeichenflaeche, decltype(modulzeichenflaeche)(keinmodulfenster)));
    // the text placeholders read the drawing information of the layers
    EXPECT_EQ(projektdatenhook(9, 0), QStringLiteral("$ProjName"));
    EXPECT_EQ(projektdatenhook(58, 0), QString());
    EXPECT_EQ(projektdatenhook(9, 3), QString());
    // no module dialog shows (the FK dialog, once made, lives on with its unit: the dialog's
    // own test in test_anbindungen_dialoge.cpp drives the unit)
    std::int32_t b = 0, h = 0;
    EXPECT_FALSE(modulzeichenflaeche(Modulfenster::FK, b, h));
    f.reset();
    EXPECT_FALSE(zdtest::installiert(projektdatenhook, &keineprojektdaten));
    EXPECT_FALSE(zdtest::installiert(fkeinheitenwahl, &ersteeinheit));
    EXPECT_FALSE(zdtest::installiert(modulzeichenflaeche, decltype(modulzeichenflaeche)(keinmodulfenster)));
}

// A printout's header texts name variables; the table of their names is there from the start,
// not only once the information form was opened.
TEST_F(AnbindungenKern, TextvariablenGeltenVomStartAn)
{
    f.reset();
    for (auto &zeile : projektdaten)
        zeile[0].clear();
    fenstermachen();
    blattnamen[0] = QStringLiteral("Decke über EG");
    aktuellesblatt = 1;
    projektdatensetzen(kZeileProjDatum, QStringLiteral("29.12.2026"));
    const struct { const char *text, *soll; } faelle[] = {
        {"$Blattname", "Decke über EG"}, {"$ProjDatum", "29.12.2026"}};
    for (const auto &fall : faelle) {
        textzeilen[1] = QString::fromUtf8(fall.text);
        int zeilen = 1;
        textplatzhalterersetzen(zeilen, true);
        EXPECT_EQ(textzeilen[1], QString::fromUtf8(fall.soll)) << fall.text;
    }
}

TEST_F(AnbindungenKern, Panelmodushaken)
{
    zdtest::eintraegepruefen(panelmodushaken, true, kPanelmodushaken);
    const zd::Wertesicherung sicherung(makrobeendet, makrolaeuft);
    makrobeendet = 0;
    makrolaeuft = 0;
    EXPECT_TRUE(panelmodushaken.makrolaeuft());
    makrolaeuft = 1; // the engineering panel runs its macro without the macro panel
    EXPECT_FALSE(panelmodushaken.makrolaeuft());
    f.reset();
    zdtest::eintraegepruefen(panelmodushaken, false, kPanelmodushaken);
}

TEST_F(AnbindungenKern, Informationsdialoghaken)
{
    zdtest::eintraegepruefen(informationsdialoghaken, true, kInformationsdialoghaken);
    EXPECT_EQ(informationsdialoghaken.hauptfenster(), f.get());
    f.reset();
    zdtest::eintraegepruefen(informationsdialoghaken, false, kInformationsdialoghaken);
}

TEST_F(AnbindungenKern, Texturdialogdienste)
{
    zdtest::eintraegepruefen(texturdialogdienste(), true, kTexturdialogdienste);
    // the library slots are the settings' texture folders
    texturdialogdienste().bibliotheksetzen(2, QStringLiteral("/daten/Texturen"));
    EXPECT_EQ(texturdialogdienste().bibliothek(2), QStringLiteral("/daten/Texturen"));
    f.reset();
    zdtest::eintraegepruefen(texturdialogdienste(), false, kTexturdialogdienste);
}

TEST_F(AnbindungenKern, Schraffurdialogdienste)
{
    zdtest::eintraegepruefen(schraffurdialogdienste(), true, kSchraffurdialogdienste);
    // the default pattern's index lives in the settings file
    schraffurdialogdienste().standardindexschreiben(3);
    EXPECT_EQ(schraffurdialogdienste().standardindexlesen(), 3);
    EXPECT_EQ(schraffurdialogdienste().hauptfenster(), f.get());
    f.reset();
    zdtest::eintraegepruefen(schraffurdialogdienste(), false, kSchraffurdialogdienste);
}

TEST_F(AnbindungenKern, Infoformdienste)
{
    zdtest::eintraegepruefen(infoformdienste(), true, kInfoformdienste);
    const zd::Wertesicherung sicherung(sekundaerfarbe);
    infoformdienste().sekundaerfarbesetzen(0x123456);
    EXPECT_EQ(sekundaerfarbe, 0x123456);
    EXPECT_EQ(infoformdienste().sekundaerfarbe(), 0x123456);
    f.reset();
    zdtest::eintraegepruefen(infoformdienste(), false, kInfoformdienste);
}

TEST_F(AnbindungenKern, Ausgabedienste)
{
    zdtest::eintraegepruefen(ausgabedienste(), true, kAusgabedienste);
    ausgabedienste().statustext(QStringLiteral(" Bitmap umwandeln"));
    ASSERT_NE(f->statusanzeige(), nullptr);
    EXPECT_EQ(f->statusanzeige()->text(), QStringLiteral(" Bitmap umwandeln"));
    auto *balken = f->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige"));
    ASSERT_NE(balken, nullptr);
    ausgabedienste().fortschritt(true, 40);
    EXPECT_EQ(balken->value(), 40);
    EXPECT_FALSE(balken->isHidden());
    ausgabedienste().fortschritt(false, 0);
    EXPECT_TRUE(balken->isHidden());
    ausgabedienste().menuesfreigeben(false);
    EXPECT_FALSE(f->hauptmenue(QStringLiteral("Datei1"))->menuAction()->isEnabled());
    ausgabedienste().menuesfreigeben(true);
    EXPECT_TRUE(f->hauptmenue(QStringLiteral("Datei1"))->menuAction()->isEnabled());
    f.reset();
    zdtest::eintraegepruefen(ausgabedienste(), false, kAusgabedienste);
}

TEST_F(AnbindungenKern, Architekturpaneldienste)
{
    zdtest::eintraegepruefen(architekturpaneldienste(), true, kArchitekturpaneldienste);
    architekturpaneldienste().schraffurpanel(true);
    EXPECT_TRUE(architekturpaneldienste().schraffurpanelsichtbar());
    architekturpaneldienste().schraffurpanel(false);
    EXPECT_FALSE(architekturpaneldienste().schraffurpanelsichtbar());
    // hatched walls take the hatch panel's "Drehen:"; the wall tools read the palette's boxes
    auto *drehen = f->findChild<QSpinBox *>(QStringLiteral("SpinEdit4"));
    ASSERT_NE(drehen, nullptr);
    drehen->setValue(30);
    EXPECT_EQ(archschraffurdrehung(), QStringLiteral("30"));
    auto *dicke = f->findChild<QComboBox *>(QStringLiteral("ComboBox14"));
    ASSERT_NE(dicke, nullptr);
    dicke->setEditText(QStringLiteral("24"));
    EXPECT_EQ(archfeldtext(Archfeld::wanddicke), QStringLiteral("24"));
    archfeldsetzen(Archfeld::wanddicke, 175);
    EXPECT_EQ(dicke->currentText(), archfeldtext(Archfeld::wanddicke));
    EXPECT_NE(dicke->currentText(), QStringLiteral("24"));
    f.reset();
    zdtest::eintraegepruefen(architekturpaneldienste(), false, kArchitekturpaneldienste);
    EXPECT_EQ(archschraffurdrehung(), QString());
    // without the palette the wall tools read the value itself
    const zd::Wertesicherung wert(wanddicke);
    wanddicke = 240;
    EXPECT_EQ(archfeldtext(Archfeld::wanddicke), zd::allgemeinformat(240 * einheitenfaktor, zd::systemdezimaltrennzeichen()));
}
