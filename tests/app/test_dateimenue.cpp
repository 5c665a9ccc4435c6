#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/stiftdialog.h"
#include "core/wertesicherung.h"
#include "layers/projektdaten.h"
#include "output/druckzustand.h"
#include <QApplication>
#include <optional>
#include <QPushButton>
#include <QProgressBar>
#include <QKeyEvent>
#include <QComboBox>
#include "app/fensterdienste.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/eingabezustand.h"
#include "core/integritaet.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "files/TOpenPLADialog.h"
#include "render/zeichenflaeche.h"
#include "files/dateibefehle.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "files/vorauslesen.h"
#include "files/zdzdatei.h"
#include "platform/registrierung.h"
#include "platform/testdialoge.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window is made by each test, after the state its start reads.
struct Dateimenueprobe : zdtest::Fensterprobe {
    std::uint8_t automatisch = automatischspeichern, schritt1 = eingabeschritt1;
    std::int32_t intervall = autosaveintervall;
    std::int64_t zeit = autosavezeit;

    void SetUp() override
    {
        einrichten();
        geaendert = 0;
        gespeichertflag = 0;
        speicherdateiname.clear();
        sichernaktiv = 0;
        for (auto &e : letztedateien)
            e.clear();
    }
    void TearDown() override
    {
        f.reset();
        automatischspeichern = automatisch;
        eingabeschritt1 = schritt1;
        autosaveintervall = intervall;
        autosavezeit = zeit;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    static void ausloesen(TFenster &f, const char *name)
    {
        QAction *a = f.aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    static QStringList linien()
    {
        QStringList l;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt) && getobjekttyp(p) == otLinie) {
                const tliniendaten &r = linienpool[poolindizes[static_cast<std::size_t>(p)]];
                l << QStringLiteral("%1 %2 %3 %4").arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2);
            }
        return l;
    }
    static void zeichnen()
    {
        undoschritt();
        for (int i = 0; i < 3; ++i) {
            const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, 1000 + i, 2000, 3000, 4000 + 10 * i, 0);
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
        }
        geaendert = 1;
    }
};

} // namespace

TEST_F(Dateimenueprobe, FileMenuCaptionsShortcutsAndTheNewDrawingsTitle)
{
    fenstermachen();
    f->FormShow();
    struct Fall { const char *name; const char *titel; QKeySequence taste; bool sichtbar; bool an; };
    const Fall faelle[] = {
        {"Neu1", "&Neue Zeichnung ", QKeySequence(Qt::CTRL | Qt::Key_N), true, true},
        {"ffnen1", "Zeichnung &öffnen...", QKeySequence(Qt::CTRL | Qt::Key_O), true, true},
        {"PlanSchlieen1", "Zeichnung sch&ließen", {}, false, false},
        {"Sichern1", "Zeichnung &speichern", QKeySequence(Qt::CTRL | Qt::Key_S), true, false},
        {"Sichernunter1", "Zeichnung speichern &unter...", {}, true, true},
        {"Datei11", "Datei1", {}, false, false},
        {"Datei61", "Datei6", {}, false, false},
        {"Beenden1", "&Beenden", QKeySequence(Qt::ALT | Qt::Key_F4), true, true},
    };
    for (const Fall &c : faelle) {
        QAction *a = f->aktion(QString::fromLatin1(c.name));
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.titel)) << c.name;
        EXPECT_EQ(a->shortcut(), c.taste) << c.name;
        EXPECT_EQ(a->isVisible(), c.sichtbar) << c.name;
        if (c.sichtbar) {
            EXPECT_EQ(a->isEnabled(), c.an) << c.name;
        }
        EXPECT_TRUE(f->hauptmenue("Datei1")->actions().contains(a)) << c.name;
    }
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zendrix 14.0 - <Neue Zeichnung>"));
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Ebene 1"));
}

TEST_F(Dateimenueprobe, DrawSaveCloseAndReopenThroughTheMenu)
{
    const QString datei = ordner.filePath("Haus.ZDZ");
    {
        fenstermachen();
        f->FormShow();
        zeichnen();
        const QStringList vorher = linien();
        ASSERT_EQ(vorher.size(), 3);

        dialoge.datei(datei);
        ausloesen(*f, "Sichernunter1");
        ASSERT_TRUE(QFileInfo::exists(datei));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Zendrix 14.0 - ") + datei);
        EXPECT_TRUE(f->aktion("Sichern1")->isEnabled());
        EXPECT_TRUE(f->aktion("Datei11")->isVisible());
        EXPECT_EQ(f->aktion("Datei11")->text(), datei);
        EXPECT_TRUE(f->aktion("N2")->isVisible());
        EXPECT_FALSE(f->aktion("Datei21")->isVisible());
        EXPECT_EQ(geaendert, 0);
        // The saved file carries a preview for the open dialog.
        EXPECT_TRUE(TOpenPLADialog::vorschaubild(datei).has_value());

        // The main window's autosave writes the copy beside it and leaves the drawing modified.
        zeichnen();
        automatischspeichern = 1;
        autosaveintervall = 0;
        autosavezeit = 0;
        eingabeschritt1 = 1;
        dateiziehen = 0;
        f->autosave();
        EXPECT_TRUE(QFileInfo::exists(ordner.filePath("Haus_autosave.ZDZ")));
        EXPECT_EQ(geaendert, 1);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Zendrix 14.0 - ") + datei);
        EXPECT_EQ(f->aktion("Datei11")->text(), datei);
        EXPECT_FALSE(f->aktion("Datei21")->isVisible());

        // A modified drawing asks before it is replaced; No discards it.
        zeichnen();
        dialoge.knopf(zd::Knopf::Nein);
        ausloesen(*f, "Neu1");
        EXPECT_TRUE(linien().isEmpty());
        EXPECT_FALSE(f->aktion("Sichern1")->isEnabled());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Zendrix 14.0 - <Neue Zeichnung>"));

        ausloesen(*f, "Datei11");
        EXPECT_EQ(linien(), vorher);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Zendrix 14.0 - ") + datei);

        // Through the open dialog: its preview shows the selected file.
        ausloesen(*f, "Neu1");
        bool vorschaugezeigt = false;
        dialoge.form([&](QDialog &d) {
            auto &o = dynamic_cast<TOpenPLADialog &>(d);
            o.selectFile(datei);
            o.DoSelectionChange(datei);
            vorschaugezeigt = !o.Image->isHidden();
            d.accept();
        });
        ausloesen(*f, "ffnen1");
        EXPECT_TRUE(vorschaugezeigt);
        EXPECT_EQ(linien(), vorher);
        EXPECT_TRUE(f->aktion("Sichern1")->isEnabled());
        EXPECT_EQ(geaendert, 0);
        f.reset();
    }
    // The next start shows the list again.
    dateilistespeichern(letztedateien, kLetztedateienanzahl);
    for (auto &e : letztedateien)
        e.clear();
    fenstermachen();
    EXPECT_EQ(f->aktion("Datei11")->text(), datei);
    EXPECT_TRUE(f->aktion("Datei11")->isVisible());
}

namespace {

// A selection does not outlive its drawing: cut, copy and delete went on acting on an empty one.
TEST_F(Dateimenueprobe, NewAndOpenLeaveNoSelectionCommandsEnabled)
{
    const QString datei = ordner.filePath("Auswahl.ZDZ");
    fenstermachen();
    f->FormShow();
    zeichnen();
    dialoge.datei(datei);
    ausloesen(*f, "Sichernunter1");
    ASSERT_TRUE(QFileInfo::exists(datei));
    const auto befehle = {"Ausschneiden1", "Kopieren1", "Duplizieren1"};

    ausloesen(*f, "Alles1");
    for (const char *b : befehle)
        ASSERT_TRUE(f->aktion(QString::fromLatin1(b))->isEnabled()) << b;
    ausloesen(*f, "Neu1"); // saved: no question
    EXPECT_EQ(auswahlvorhanden, 0);
    for (const char *b : befehle)
        EXPECT_FALSE(f->aktion(QString::fromLatin1(b))->isEnabled()) << b;

    ausloesen(*f, "Datei11");
    ASSERT_EQ(linien().size(), 3);
    ausloesen(*f, "Alles1");
    ASSERT_TRUE(f->aktion(QStringLiteral("Ausschneiden1"))->isEnabled());
    ausloesen(*f, "Datei11");
    for (const char *b : befehle)
        EXPECT_FALSE(f->aktion(QString::fromLatin1(b))->isEnabled()) << b;

    ausloesen(*f, "Alles1");
    dialoge.form([&](QDialog &d) {
        dynamic_cast<TOpenPLADialog &>(d).selectFile(datei);
        d.accept();
    });
    ausloesen(*f, "ffnen1");
    ASSERT_EQ(linien().size(), 3);
    for (const char *b : befehle)
        EXPECT_FALSE(f->aktion(QString::fromLatin1(b))->isEnabled()) << b;
}

TEST_F(Dateimenueprobe, ReadingShowsItsProgressAsksOnEscAndFillsTheTables)
{
    const QString datei = ordner.filePath("Plan.ZDZ");
    fenstermachen();
    f->FormShow();
    // Enough lines that the percentage changes while reading, on a layer of its own name.
    planteilnamen[1] = QStringLiteral("Grundriss");
    undoschritt();
    for (int i = 0; i < 400; ++i) {
        const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, i, 0, i + 1, 5, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
    }
    dialoge.datei(datei);
    ausloesen(*f, "Sichernunter1");
    ASSERT_TRUE(QFileInfo::exists(datei));
    ausloesen(*f, "Neu1"); // saved: no question
    ASSERT_NE(planteilnamen[1], QStringLiteral("Grundriss"));

    // Esc while reading asks; "Alles verwerfen" fails the read and keeps the new drawing.
    std::vector<int> prozente;
    auto *balken = f->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige"));
    ASSERT_NE(balken, nullptr);
    QObject::connect(balken, &QProgressBar::valueChanged, [&](int p) { prozente.push_back(p); });
    dialoge.form([](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("Button2"))->click(); });
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    const auto escsenden = QObject::connect(balken, &QProgressBar::valueChanged, f.get(), [&] {
        if (prozente.size() == 2)
            QApplication::sendEvent(f.get(), &esc);
    });
    EXPECT_FALSE(fensterdienste().zeichnungladen(datei));
    EXPECT_GT(prozente.size(), 2u);
    EXPECT_TRUE(linien().isEmpty());
    EXPECT_FALSE(balken->isVisible());

    // Read through: the gauge showed every percent the reader reported; the layer box shows the file's
    // layers, the drawing information its name.
    QObject::disconnect(escsenden);
    prozente.clear();
    std::vector<int> gemeldet;
    auto &dienste = zeichnungsdateidienste();
    const auto eingebaut = dienste.ladefortschritt;
    dienste.ladefortschritt = [&](int p) {
        gemeldet.push_back(p);
        return eingebaut(p);
    };
    EXPECT_TRUE(fensterdienste().zeichnungladen(datei));
    dienste.ladefortschritt = eingebaut;
    // (the redraw after the read shows its own progress on the gauge after these)
    ASSERT_GT(gemeldet.size(), 10u);
    ASSERT_GE(prozente.size(), gemeldet.size());
    EXPECT_EQ(std::vector<int>(prozente.begin(), prozente.begin() + std::ptrdiff_t(gemeldet.size())), gemeldet);
    EXPECT_EQ(linien().size(), 400);
    auto *ebenen = f->findChild<QComboBox *>(QStringLiteral("ComboBox5"));
    ASSERT_NE(ebenen, nullptr);
    EXPECT_EQ(ebenen->itemText(0), QStringLiteral("Grundriss"));
    EXPECT_EQ(projektdatenwert(kZeileDateiName), QStringLiteral("Plan.ZDZ"));
}

} // namespace

namespace {

TEST_F(Dateimenueprobe, ThePreviewKeepsTheSheetsProportionsAndShowsTheDrawingOnly)
{
    const QString datei = ordner.filePath("Quer.ZDZ");
    fenstermachen();
    f->FormShow();
    blattbreite = 420;
    blatthoehe = 210; // landscape: the sheet fills the upper half of the square preview
    undoschritt();
    // a thick black line along the sheet's top edge, and one along its bottom edge
    aktuellerstift = 0;
    for (const double y : {blattoben + 2.0, blattoben + 208.0}) {
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, blattlinks + 10, y, blattlinks + 410, y, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
    }
    dialoge.datei(datei);
    ausloesen(*f, "Sichernunter1");
    const std::optional<QImage> bild = TOpenPLADialog::vorschaubild(datei);
    ASSERT_TRUE(bild.has_value());
    ASSERT_EQ(bild->size(), QSize(168, 168));
    auto dunkel = [&](int y) {
        for (int x = 0; x < 168; ++x)
            if (qGray(bild->pixel(x, y)) < 128)
                return true;
        return false;
    };
    int oben = -1, unten = -1;
    for (int y = 0; y < 168; ++y)
        if (dunkel(y)) {
            if (oben < 0)
                oben = y;
            unten = y;
        }
    EXPECT_LE(oben, 2);
    EXPECT_NEAR(unten, 83, 2) << "the sheet's bottom edge lies at half the height";
    for (int y = 90; y < 168; ++y)
        EXPECT_FALSE(dunkel(y)) << y;
}

// The drawing named on the command line is read from disk while the window is built; the first
// activation opens the file as it is by then: the same file, one put in its place, or none.
TEST_F(Dateimenueprobe, TheCommandLinesDrawingOpensAsTheFileIsAtTheFirstActivation)
{
    const QString datei = ordner.filePath("Start.zdz");
    // saved before the program starts, an hour ago
    const auto schreiben = [&](double versatz) {
        neuezeichnung();
        undoschritt();
        for (int i = 0; i < 50; ++i) {
            const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, versatz + i, 0, versatz + i + 1, 5, 0);
            seterzeugungsschritt(p, aktuellerundoschritt);
        }
        const QStringList l = linien();
        EXPECT_TRUE(zeichnungsdateischreiben(datei));
        QFile d(datei);
        EXPECT_TRUE(d.open(QIODevice::ReadWrite) &&
                    d.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        geaendert = 0;
        neuezeichnung();
        return l;
    };
    const QStringList erste = schreiben(0);
    {
        fenstermachen({datei});
        f->FormShow();
        f->FormActivate();
        EXPECT_EQ(linien(), erste);
        EXPECT_EQ(f->windowTitle(), fenstertitel(datei));
        EXPECT_TRUE(dialoge.meldungen().isEmpty());
        EXPECT_FALSE(f->programmbeenden());
        f.reset();
    }
    {
        fenstermachen({datei});
        zdz::vorauslesenabwarten();
        // the same size and time, written over it by the program's own save
        const QStringList zweite = schreiben(100);
        ASSERT_NE(zweite, erste);
        f->FormShow();
        f->FormActivate();
        EXPECT_EQ(linien(), zweite);
        EXPECT_TRUE(dialoge.meldungen().isEmpty());
        f.reset();
    }
    {
        fenstermachen({datei});
        zdz::vorauslesenabwarten();
        ASSERT_TRUE(QFile::remove(datei));
        dialoge.knopf(zd::Knopf::Ok);
        f->FormShow();
        f->FormActivate();
        EXPECT_TRUE(linien().isEmpty());
        EXPECT_TRUE(f->programmbeenden());
        ASSERT_EQ(dialoge.meldungen().size(), 1);
        EXPECT_TRUE(dialoge.meldungen().first().startsWith("Eine angegebene Datei existiert nicht"));
        f.reset();
    }
}

} // namespace

namespace {

// Opening a drawing shows its pen widths in the pen list and turns the printer to its sheet.
TEST_F(Dateimenueprobe, OpeningShowsThePenWidthsAndMatchesThePrinterToTheSheet)
{
    const QString datei = ordner.filePath("Stifte.ZDZ");
    const zd::Wertesicherung sicherung(stiftbreiten[3], blattbreite, blatthoehe, druckerblatt, stiftfarbenverwenden);
    fenstermachen();
    f->FormShow();
    druckerblatt = 0;
    zeichnen();
    stiftbreiten[3] = 0.7;
    blattbreite = 420;
    blatthoehe = 297;
    dialoge.datei(datei);
    ausloesen(*f, "Sichernunter1");
    ASSERT_TRUE(QFileInfo::exists(datei));

    auto *stifte = f->findChild<QComboBox *>(QStringLiteral("ComboBox9"));
    ASSERT_NE(stifte, nullptr);
    stiftbreiten[3] = 0.35;
    blattbreite = 210;
    blatthoehe = 297;
    drucker().setPageOrientation(QPageLayout::Portrait);
    stiftlistenerneuern(f.get());
    stiftfarbenverwenden = 1;
    const QString alt = stifte->itemText(3);

    druckerblatt = 1; // the former sheet followed the printer: the read one keeps its size
    ausloesen(*f, "Datei11");
    EXPECT_EQ(stiftbreiten[3], 0.7);
    EXPECT_EQ(stifte->itemText(3), stifttext(3));
    EXPECT_NE(stifte->itemText(3), alt);
    EXPECT_EQ(stifte->currentIndex(), aktuellerstift);
    EXPECT_EQ(stiftfarbenverwenden, 0);
    EXPECT_EQ(blattbreite, 420);
    EXPECT_EQ(blatthoehe, 297);
    EXPECT_EQ(drucker().pageLayout().orientation(), QPageLayout::Landscape) << "the printer follows the wider sheet";
}

} // namespace

namespace {

TEST_F(Dateimenueprobe, ANewDrawingClearsTheReadouts)
{
    fenstermachen();
    f->show();
    f->FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const zd::Wertesicherung sicherung(koordinatenin);
    koordinatenin = 1;
    mausbewegungsperre = 0;
    anwendungaktiv = 1;
    QTest::mouseMove(f->zeichenflaeche(), {200, 200});
    QTest::mouseMove(f->zeichenflaeche(), {210, 220});
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->statusanzeige()->text().contains(QStringLiteral("X: ")); }));
    ausloesen(*f, "Neu1"); // nothing drawn: no question
    EXPECT_TRUE(f->statusanzeige()->text().trimmed().isEmpty()) << f->statusanzeige()->text().toStdString();
}

} // namespace

namespace {

// The open dialog of the file menu shows its type filters whole.
TEST_F(Dateimenueprobe, TheOpenDialogsTypeBoxShowsTheWholeFilter)
{
    fenstermachen();
    f->FormShow();
    int breite = 0, noetig = -1;
    dialoge.form([&](QDialog &d) {
        d.show();
        QApplication::processEvents();
        auto *typen = d.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(typen, nullptr);
        ASSERT_TRUE(typen->currentText().startsWith(QStringLiteral("Zendrix Zeichnungen (*.ZDZ)")));
        breite = typen->width();
        for (int i = 0; i < typen->count(); ++i)
            noetig = std::max(noetig, typen->fontMetrics().horizontalAdvance(typen->itemText(i)));
        d.reject();
    });
    ausloesen(*f, "ffnen1");
    EXPECT_GT(breite, noetig);
}

} // namespace
