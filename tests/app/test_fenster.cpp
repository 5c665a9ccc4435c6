#include <gtest/gtest.h>

#include "common/einstellungsordner.h"

#include "app/fenster.h"
#include <QComboBox>
#include "render/ansichtzustand.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"
#include "edit/skalieren.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "annotation/masstexte.h"
#include "core/erzeuger.h"
#include "core/integritaet.h"
#include "core/undo.h"
#include "files/dateibefehle.h"
#include "app/fensterdienste.h"
#include "app/meldung.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/eingabezustand.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "files/zdzdatei.h"
#include "app/starteinstellungen.h"
#include "core/rounding.h"
#include "core/wertesicherung.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "platform/inidatei.h"
#include "platform/registrierung.h"
#include "platform/testdialoge.h"
#include "platform/uhr.h"

#include <QCloseEvent>
#include <QPrinterInfo>
#include <QTest>
#include <QDate>
#include <QFile>
#include <QUrl>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QAction>

namespace {

struct Fensterprobe : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    int gesichertaufrufe = 0;

    void SetUp() override
    {
        systemtexteladen();
        zdtest::einstellungenimordner(ordner);
        geaendert = 0;
    }
    // After the window is built: it installs the real save routines.
    void sichernzaehlen()
    {
        fensterdienste().sichernunter = [this] { ++gesichertaufrufe; return true; };
        fensterdienste().sicherneingeschaltet = [] { return false; };
    }
    void TearDown() override
    {
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    QString reg(const char *key, const char *abschnitt, const char *name)
    {
        return meldung::registrylesen(key, abschnitt, name, "-");
    }
};

} // namespace

TEST_F(Fensterprobe, FirstStartRegistersAndNotesTheUpdate)
{
    TFenster f({"/opt/zendrix"});
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Zendrix 14.0"));
    EXPECT_EQ(reg("PlumaxeIng", "Programm", "Typ"), QStringLiteral("ZDRX"));
    EXPECT_EQ(reg("PlumaxeIng", "Programm", "Version"), QStringLiteral("14.04"));
    const QString nummer = reg("Zendrix", "Schraffur", "Kennzahl");
    EXPECT_EQ(nummer.size(), 8);
    EXPECT_GE(nummer.toLongLong(), 10000000);
    EXPECT_EQ(schraffurnamenzusatz, nummer);
    EXPECT_TRUE(updatefaelligflag);
    EXPECT_EQ(reg("ZendrixXI)", "Update", "Jahr"), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(gespeicherteswerkzeug, wzLinie);
    EXPECT_EQ(werkzeugvorspeicher7, wzHilfslinie);
    EXPECT_EQ(undotiefe, 50);
    EXPECT_DOUBLE_EQ(zoomfaktor, 1.0);
    EXPECT_EQ(altepositionx, -1.0);
    EXPECT_TRUE(standardbemassungsprofil.endsWith("standard.zdb"));
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // the second start keeps the number and checks no update today
    TFenster zweite({"/opt/zendrix"});
    EXPECT_EQ(reg("Zendrix", "Schraffur", "Kennzahl"), nummer);
    EXPECT_FALSE(updatefaelligflag);
}

// A stored number that is not eight digits would go into hatch file names: a new one is drawn
// and the start goes on.
TEST_F(Fensterprobe, ABadInstallationNumberIsDrawnAnew)
{
    meldung::registryschreiben("Zendrix", "Schraffur", "Kennzahl", "../abc");
    TFenster f({"/opt/zendrix"});
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    const QString nummer = reg("Zendrix", "Schraffur", "Kennzahl");
    EXPECT_EQ(nummer.size(), 8);
    EXPECT_GE(nummer.toLongLong(), 10000000);
    EXPECT_EQ(schraffurnamenzusatz, nummer);
    EXPECT_TRUE(linienmusterdatei.endsWith("standard.tlm"));
}

TEST_F(Fensterprobe, CloseQueryFollowsTheSaveOption)
{
    TFenster f({"/opt/zendrix"});
    sichernzaehlen();
    geaendert = 1;
    speichernbeiprogrammende = 2;
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(gesichertaufrufe, 0);

    speichernbeiprogrammende = 1;
    dialoge.knopf(zd::Knopf::Abbrechen);
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(dialoge.meldungen().last(), textzeichnungspeichern);
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(gesichertaufrufe, 0);
    dialoge.knopf(zd::Knopf::Ja);
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(gesichertaufrufe, 1);

    // option 0 with an unnamed drawing: save as; cancelling it keeps the program open
    speichernbeiprogrammende = 0;
    fensterdienste().sichernunter = [this] { ++gesichertaufrufe; return false; };
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(gesichertaufrufe, 2);
}

TEST_F(Fensterprobe, ClosingStoresTheBoundsAndTheNextShowRestoresThem)
{
    {
        TFenster f({"/opt/zendrix"});
        stiftmakrodatei = ordner.filePath(QStringLiteral("standard.tsm")); // the close writes the presets
        f.setGeometry(30, 40, 700, 500);
        f.FormClose();
    }
    EXPECT_EQ(reg("Zendrix", "Fenster", "Width"), QStringLiteral("700"));
    EXPECT_EQ(reg("Zendrix", "Fenster", "Maximal"), QStringLiteral("0"));
    meldung::registryschreiben("Zendrix", "Fenster", "Left", "-8");
    TFenster g({"/opt/zendrix"});
    g.FormShow();
    EXPECT_EQ(g.geometry().width(), 700);
    EXPECT_EQ(g.geometry().left(), 0);
    EXPECT_EQ(undotiefe, 100);
}

TEST_F(Fensterprobe, CommandLineRunsOnTheFirstActivationOnly)
{
    QString geladen;
    int ladungen = 0;
    QFile datei(ordner.filePath("plan.zdz"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    TFenster f({"/opt/zendrix", ordner.filePath("plan.zdz")});
    fensterdienste().zeichnungladen = [&](const QString &p) { geladen = p; ++ladungen; return true; };
    f.FormActivate();
    f.FormActivate();
    EXPECT_EQ(ladungen, 1);
    EXPECT_EQ(geladen, ordner.filePath("plan.zdz"));
    EXPECT_FALSE(f.programmbeenden());

    dialoge.knopf(zd::Knopf::Ok);
    TFenster g({"/opt/zendrix", ordner.filePath("fehlt.zdz")});
    g.FormActivate();
    EXPECT_TRUE(g.programmbeenden());
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().startsWith("Eine angegebene Datei existiert nicht"));
}

// A display without a window manager activates no window: once the window is up, the start
// opens the drawing named on the command line all the same, and a later activation does not
// open it again.
TEST_F(Fensterprobe, TheCommandLinesDrawingOpensOnceTheWindowIsUpWithoutAnActivation)
{
    const QString datei = ordner.filePath("Start.zdz");
    neuezeichnung();
    undoschritt();
    for (int i = 0; i < 3; ++i)
        seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, i, 0, i + 1, 5, 0), aktuellerundoschritt);
    ASSERT_TRUE(zeichnungsdateischreiben(datei));
    geaendert = 0;
    struct Ohneaktivierung : QObject {
        bool eventFilter(QObject *, QEvent *e) override
        {
            return e->type() == QEvent::ActivationChange || e->type() == QEvent::WindowActivate;
        }
    } ohneaktivierung;
    TFenster f({"/opt/zendrix", datei});
    qApp->installEventFilter(&ohneaktivierung);
    f.show();
    EXPECT_TRUE(QTest::qWaitFor([] { return objektanzahl == 3; }));
    qApp->removeEventFilter(&ohneaktivierung);
    EXPECT_EQ(f.aktivierungen(), 0);
    EXPECT_EQ(speicherdateiname, datei);
    linieerzeugen(inzeichnung, 1, 2, 0, 9, 9, 9, 0);
    f.FormActivate();
    EXPECT_EQ(objektanzahl, 4) << "the drawing was opened again";
    geaendert = 0;
}

TEST_F(Fensterprobe, AutosaveAfterTheIntervalKeepsTheDrawingModified)
{
    TFenster f({"/opt/zendrix"});
    sichernzaehlen();
    geaendert = 1;
    zd::uhr::festhalten(autosavezeit + 9 * 60000);
    f.autosave();
    EXPECT_EQ(gesichertaufrufe, 0);
    zd::uhr::festhalten(autosavezeit + 600001);
    f.autosave();
    EXPECT_EQ(gesichertaufrufe, 1);
    EXPECT_EQ(geaendert, 1);
    EXPECT_EQ(autosavezeit, 0 + zd::uhr::jetztMs()); // the interval starts again
    zd::uhr::vorstellen(600001);
    const zd::Wertesicherung schritt1(eingabeschritt1), schritt2(eingabeschritt2);
    eingabeschritt2 = 1; // points pending: no autosave
    eingabeschritt1 = 0;
    f.autosave();
    EXPECT_EQ(gesichertaufrufe, 1);
}

TEST_F(Fensterprobe, UpdateCheckOffersThePage)
{
    TFenster f({"/opt/zendrix"});
    updatesautomatisch = 1;
    QString gefragteadresse;
    f.updateladen = [&](const QString &url) { gefragteadresse = url; return QStringLiteral("A40:14050 AXA:14050"); };
    f.checkupdate(); // no address in the settings: no check
    EXPECT_TRUE(gefragteadresse.isEmpty());
    ASSERT_TRUE(zd::IniDatei(inidateiname()).writeString("Updates", "Adresse", "https://updates.example.invalid/v.txt"));
    f.updateladen = [&](const QString &url) { gefragteadresse = url; return QStringLiteral("A40:14050 AXA:14050"); };
    dialoge.knopf(zd::Knopf::Nein);
    f.checkupdate();
    EXPECT_TRUE(gefragteadresse.contains("?timestamp="));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().contains("Version 14.05"));
    updatesautomatisch = 0;
    f.checkupdate();
    EXPECT_EQ(dialoge.meldungen().size(), 1);
}

// Unstubbed, the check reads the address through the program's network library; a file that
// is not there gives no text and so no question.
TEST_F(Fensterprobe, UpdateCheckReadsTheAddressThroughTheNetworkLibrary)
{
    TFenster f({"/opt/zendrix"});
    updatesautomatisch = 1;
    const QString datei = ordner.filePath("v.txt");
    ASSERT_TRUE(zd::IniDatei(inidateiname()).writeString("Updates", "Adresse", QUrl::fromLocalFile(datei).toString()));
    f.checkupdate();
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    QFile v(datei);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("A40:14050 AXA:14050");
    v.close();
    dialoge.knopf(zd::Knopf::Nein);
    f.checkupdate();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().contains("Version 14.05"));
    updatesautomatisch = 0;
}

TEST_F(Fensterprobe, ContextHelpMode)
{
    TFenster f({"/opt/zendrix"});
    EXPECT_FALSE(f.kontexthilfeaktiv());
    f.hilfeknopf()->click();
    EXPECT_TRUE(f.kontexthilfeaktiv());
    f.aktion("Info1")->trigger(); // in help mode: shows the topic and ends help mode
    EXPECT_FALSE(f.kontexthilfeaktiv());
}

TEST_F(Fensterprobe, StartSettingsFromTheSettingsFile)
{
    {
        zd::IniDatei ini(inidateiname());
        ASSERT_TRUE(ini.writeString("Architektur", "Wand", "24"));
        ASSERT_TRUE(ini.writeString("Projektoptionen", "Massstab", "0"));
    }
    TFenster f({"/opt/zendrix"});
    EXPECT_DOUBLE_EQ(wanddicke, 240.0);
    EXPECT_DOUBLE_EQ(tuerbreite, 1010.0);
    EXPECT_DOUBLE_EQ(massstab, 100.0); // a scale of 0 becomes 100
    EXPECT_EQ(blattbreite, 390); // the drawing options default
    EXPECT_EQ(flaechenbreite, 10000);
    EXPECT_EQ(blattlinks, zd::roundToInt(5000 - blattbreite / 2.0));
    EXPECT_DOUBLE_EQ(nullpunktx, blattlinks + 20);
    EXPECT_DOUBLE_EQ(referenzpunkty, nullpunkty);
    einstellungenschreiben = 1;
    wanddicke = 300;
    f.Aufraeumen();
    einstellungenschreiben = 0;
    EXPECT_EQ(zd::IniDatei(inidateiname()).readString("Architektur", "Wand"), QStringLiteral("30"));
}

// The DXF export's switches come back at start as they were saved, so the next save keeps them.
TEST_F(Fensterprobe, StartTakesTheSavedDxfExportSwitches)
{
    for (const bool an : {false, true}) {
        TSpeicherOptionen r;
        ASSERT_TRUE(speicheroptionenladen(r));
        r.dxfschraffur = an;
        r.dxfhilfslinien = !an;
        r.dxfunsichtbar = an;
        r.dxfsplinemodus = an ? 1 : 2;
        speicheroptionenspeichern(r);
        dxfschraffur = dxfhilfslinien = dxfunsichtbar = 7;
        TFenster f({"/opt/zendrix"});
        EXPECT_EQ(dxfschraffur, an ? 1 : 0);
        EXPECT_EQ(dxfhilfslinien, an ? 0 : 1);
        EXPECT_EQ(dxfunsichtbar, an ? 1 : 0);
        EXPECT_EQ(dxfsplinemodus, an ? 1 : 2);
    }
}

TEST_F(Fensterprobe, StartUpAppliesTheDimensionAndToolSettingsAndListsThePens)
{
    struct Fall {
        bool leer;
        const char *font;
        double symbol, fase;
        std::uint8_t abhaengig, automatisch;
    };
    for (const Fall fall : {Fall{true, "Arial", 20, 5, 0, 0}, Fall{false, "Courier New", 12.5, 7, 1, 1}}) {
        zdtest::einstellungenimordner(ordner);
        QFile::remove(inidateiname());
        if (!fall.leer) {
            zd::IniDatei ini(inidateiname());
            ASSERT_TRUE(ini.writeString("Vermassung", "Font:", "Courier New"));
            ASSERT_TRUE(ini.writeString("Vermassung", "Symbollänge:", "12,5"));
            ASSERT_TRUE(ini.writeString("Vermassung", "mastexthoeheabhaengig", "-1"));
            ASSERT_TRUE(ini.writeString("Vermassung", "&Maßtext automatisch positionieren", "1"));
            ASSERT_TRUE(ini.writeString("Werkzeugeinstellungen", "Fasenlänge:", "7"));
        }
        massfont = QStringLiteral("vorher");
        winkelsymbolgroesse = fasenlaenge = -1;
        masstexthoeheabhaengig = masstextautomatisch = 9;
        objektmassdarstellung = 0;
        TFenster f({"/opt/zendrix"});
        EXPECT_EQ(massfont, QString::fromLatin1(fall.font));
        EXPECT_DOUBLE_EQ(winkelsymbolgroesse, fall.symbol);
        EXPECT_DOUBLE_EQ(fasenlaenge, fall.fase);
        EXPECT_EQ(masstexthoeheabhaengig, fall.abhaengig);
        EXPECT_EQ(masstextautomatisch, fall.automatisch);
        // the readouts show the unit's decimals before the coordinate panel first opens
        EXPECT_EQ(einheitenname, QStringLiteral("m"));
        EXPECT_EQ(objektmassdarstellung, 3);
        auto *stifte = f.findChild<QComboBox *>(QStringLiteral("ComboBox9"));
        ASSERT_NE(stifte, nullptr);
        ASSERT_EQ(stifte->count(), 25);
        EXPECT_EQ(stifte->itemText(0), QStringLiteral("Haarlinie"));
        EXPECT_EQ(stifte->itemText(3), QStringLiteral("Stift 3   ")
                                           + zd::allgemeinformat(stiftbreiten[3], zd::systemdezimaltrennzeichen())
                                           + QStringLiteral(" mm"));
        EXPECT_EQ(stifte->currentIndex(), aktuellerstift);
    }
}

TEST(Letztedateien, MissingFilesLeaveNoGap)
{
    const QString liste[6] = {"a", "b", "c", "d", "e", "f"};
    QString ergebnis[6];
    letztedateienfiltern(liste, ergebnis, 6, [](const QString &p) { return p != "b" && p != "d"; });
    const QString erwartet[6] = {"a", "c", "e", "f", "", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ergebnis[i], erwartet[i]) << i;
}

// The printer's page is asked for after the first picture, but held against the sheet as it
// was before the drawing named on the command line was read, as when it was asked at once.
TEST_F(Fensterprobe, ThePrinterPageIsHeldAgainstTheSheetBeforeTheCommandLinesDrawing)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer's page has a size of its own";
    QFile datei(ordner.filePath("plan.zdz"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    TFenster f({"/opt/zendrix", ordner.filePath("plan.zdz")});
    // without a printer the page reads as 0 x 0: it equals only a sheet of no format
    const zd::Wertesicherung breite(blattbreite), hoehe(blatthoehe);
    blattbreite = blatthoehe = 0;
    fensterdienste().zeichnungladen = [](const QString &) {
        blattbreite = 390;
        blatthoehe = 270;
        return true;
    };
    druckerblatt = 0;
    f.FormActivate();
    EXPECT_TRUE(QTest::qWaitFor([] { return druckerblatt == 1; }));
}

// The module dialogs show these first and the s24 and load files carry them, so a zero here
// reaches the partner's input.
TEST_F(Fensterprobe, StartSetsTheModuleValues)
{
    fetoleranz = lewert1 = lewert2 = lewert3 = 0;
    std::fill(std::begin(bqeingabewerte), std::end(bqeingabewerte), 0.0);
    TFenster f({"/opt/zendrix"});
    EXPECT_EQ(fetoleranz, 0.2);
    EXPECT_EQ(lewert1, 10.0);
    EXPECT_EQ(lewert2, 7.5);
    EXPECT_EQ(lewert3, 10.0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(bqeingabewerte[i], 1.0) << i;
}

// The origin palette, opened from its selector right after start, sets the zero point where
// the user clicks: it starts on "Ursprung setzen".
TEST_F(Fensterprobe, TheOriginPaletteSetsTheZeroPointFromTheStart)
{
    koordinateneingabeflag1 = koordinateneingabeflag2 = 0;
    TFenster f({"/opt/zendrix"});
    f.resize(900, 700);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const zd::Wertesicherung fang(fangaktiv), aktiv(anwendungaktiv);
    fangaktiv = 0;
    anwendungaktiv = 1;
    mausbewegungsperre = 0;
    beschaeftigt = 0;
    f.findChild<QToolButton *>(QStringLiteral("Toolbutton159"))->click();
    ASSERT_EQ(werkzeug, wzUrsprung);
    const double vorherx = referenzpunktx, vorhery = referenzpunkty;
    QWidget *flaeche = f.zeichenflaeche();
    QTest::mouseMove(flaeche, QPoint(400, 300));
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    EXPECT_NEAR(nullpunktx, 400 * zoomfaktor + bildversatzx, zoomfaktor);
    EXPECT_NEAR(nullpunkty, 300 * zoomfaktor + bildversatzy, zoomfaktor);
    EXPECT_EQ(referenzpunktx, vorherx) << "the reference point stays";
    EXPECT_EQ(referenzpunkty, vorhery);
    werkzeug = wzKein;
}

// In fast-refresh mode a paint only starts the delayed repaint; a resize goes the same way, and
// the strip it adds shows the drawing once the timer has run, not the white it was filled with.
TEST_F(Fensterprobe, AResizeRepaintsTheSurfaceThroughTheDelayedRepaint)
{
    TFenster f(QStringList{QStringLiteral("/opt/zendrix")});
    f.resize(800, 600);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const zd::Wertesicherung gesichert(schnellerrefresh);
    schnellerrefresh = 1;
    Zeichenflaeche *z = f.zeichenflaeche();
    const int vorher = z->width();
    f.resize(1100, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return z->width() > vorher; }));
    const QPoint neu(z->width() - 3, z->height() / 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return z->leinwand().bild().pixel(neu) != qRgb(255, 255, 255); }));
}
