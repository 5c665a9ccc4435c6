#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "core/elemente.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "exchange/Tdxfoptionen.h"
#include "exchange/Timportformat.h"
#include "exchange/austausch.h"
#include "core/integritaet.h"
#include "files/TOpenPLADialog.h"
#include "files/dateibefehle.h"
#include "files/zdzdatei.h"
#include "files/einstellungsgruppen.h"
#include "layers/ebenen.h"
#include "platform/testdialoge.h"
#include "render/bildrender.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The real main window with its menus; the dialogs answer from a script.
struct Austauschmenue : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 900}, false);
        if (HasFatalFailure())
            return;
        QApplication::processEvents();
        neuezeichnung();
        dxfneueebenen = 1;
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    QAction *befehl(const char *name)
    {
        QAction *a = f->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QString datei(const char *name, const QByteArray &inhalt)
    {
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        QFile d(pfad);
        d.open(QIODevice::WriteOnly);
        d.write(inhalt);
        return pfad;
    }
};

TEST_F(Austauschmenue, TheCadImportPutsTheFileOnNewLayersAtTheSheetsLowerLeftCorner)
{
    const QString pfad = datei("plan.dxf", "0\nSECTION\n2\nENTITIES\n"
                                           "0\nLINE\n8\nGrundriss\n10\n0\n20\n0\n11\n4\n21\n3\n"
                                           "0\nLINE\n8\nGrundriss\n10\n4\n20\n3\n11\n8\n21\n0\n"
                                           "0\nIMAGE\n8\nGrundriss\n"
                                           "0\nENDSEC\n0\nEOF\n");
    planteilfolien[2] = 0; // as a layer never used before
    dialoge.datei(pfad);
    // the import-format dialog: ten times larger; what was left is named only after it
    std::size_t meldungenimdialog = 99;
    dialoge.form([&](QDialog &d) {
        meldungenimdialog = dialoge.meldungen().size();
        auto &i = static_cast<Timportformat &>(d);
        i.ComboBox1->setCurrentIndex(1);
        i.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    dialoge.knopf(zd::Knopf::Ok);
    befehl("DXFDWG1")->trigger();
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_EQ(meldungenimdialog, 0u);
    ASSERT_EQ(dialoge.meldungen().size(), 1u);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QStringLiteral("1 × IMAGE"))) << dialoge.meldungen()[0].toStdString();
    EXPECT_EQ(planteilnamen[2], QStringLiteral("Grundriss"));
    EXPECT_EQ(aktivesplanteil, 2);
    const tliniendaten &a = linienpool[poolindizes[1]];
    const tliniendaten &b = linienpool[poolindizes[2]];
    // lower left corner on the sheet's; 8 units wide become 80 × the import's own scale
    EXPECT_NEAR(std::min(a.x1, a.x2), blattlinks, 1e-6);
    EXPECT_NEAR(std::max(a.y1, a.y2), blattoben + blatthoehe, 1e-6);
    EXPECT_NEAR((b.x2 - a.x1) / (a.x2 - a.x1), 2.0, 1e-9);
    timportformatopt r;
    importformatladen(r);
    EXPECT_EQ(r.einheitindex, 1);
    EXPECT_EQ(auswahlvorhanden, 0);
    EXPECT_EQ(geaendert, 1);
    // and it shows: the surface is dark along the first line (grid dots alone are not)
    f->Figurzeichnen();
    const QImage bild = f->zeichenflaeche()->grab().toImage();
    int getroffen = 0;
    for (int k = 1; k <= 10; ++k) {
        const double x = a.x1 + (a.x2 - a.x1) * k / 11, y = a.y1 + (a.y2 - a.y1) * k / 11;
        const int px = int(std::lround((x - bildversatzx) / zoomfaktor)), py = int(std::lround((y - bildversatzy) / zoomfaktor));
        bool dunkel = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                dunkel = dunkel || (bild.valid(px + dx, py + dy) && qGray(bild.pixel(px + dx, py + dy)) < 128);
        getroffen += dunkel ? 1 : 0;
    }
    EXPECT_GE(getroffen, 9);
}

// Undone and imported again: the list ends where it ended before, and the import is still
// scaled by the dialog and put on the sheet.
TEST_F(Austauschmenue, AnImportAfterItsUndoIsPlacedAgain)
{
    const QString pfad = datei("linie.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n-50\n20\n-50\n11\n-40\n21\n-45\n"
                                            "0\nENDSEC\n0\nEOF\n");
    for (int mal = 0; mal < 2; ++mal) {
        dialoge.datei(pfad);
        bool gefragt = false;
        dialoge.form([&](QDialog &d) {
            gefragt = true;
            d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        befehl("DXFDWG1")->trigger();
        EXPECT_TRUE(gefragt) << mal;
        const tliniendaten &l = linienpool[poolindizes[std::size_t(objektanzahl)]];
        EXPECT_NEAR(std::min(l.x1, l.x2), blattlinks, 1e-6) << mal;
        EXPECT_NEAR(std::max(l.y1, l.y2), blattoben + blatthoehe, 1e-6) << mal;
        if (mal == 0)
            befehl("Undo1")->trigger();
    }
}

// Merged onto the active layer, the import goes onto the sheet alone: the lines already on that
// layer and on the named layers after it stay where they were.
TEST_F(Austauschmenue, AnImportOntoTheActiveLayerMovesOnlyWhatItMade)
{
    dxfneueebenen = 0;
    planteilnamen[2] = QStringLiteral("Schnitt");
    aktivesplanteil = 1;
    undoschritt();
    const std::int32_t hier = linieerzeugen(0, 0, 100, 100, 300, 200, 0);
    aktivesplanteil = 2;
    const std::int32_t danach = linieerzeugen(0, 0, 150, 120, 250, 220, 0);
    aktivesplanteil = 1;
    for (std::int32_t i : {hier, danach}) {
        seterzeugungsschritt(i, aktuellerundoschritt);
        setloeschschritt(i, 0);
    }
    auto punkte = [](std::int32_t i) {
        const tliniendaten &l = linienpool[poolindizes[std::size_t(i)]];
        return std::vector<double>({l.x1, l.y1, l.x2, l.y2});
    };
    const std::vector<double> hiervorher = punkte(hier), danachvorher = punkte(danach);
    const QString pfad = datei("linie.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n-50\n20\n-50\n11\n-40\n21\n-45\n"
                                            "0\nENDSEC\n0\nEOF\n");
    dialoge.datei(pfad);
    dialoge.form([](QDialog &d) { d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click(); });
    befehl("DXFDWG1")->trigger();
    ASSERT_EQ(objektanzahl, 3);
    EXPECT_EQ(punkte(hier), hiervorher) << "the active layer's own line stays";
    EXPECT_EQ(punkte(danach), danachvorher) << "so does the line on the named layer after it";
    const tliniendaten &neu = linienpool[poolindizes[3]];
    EXPECT_EQ(getplanteil(3), 1);
    EXPECT_NEAR(std::min(neu.x1, neu.x2), blattlinks, 1e-6);
    EXPECT_NEAR(std::max(neu.y1, neu.y2), blattoben + blatthoehe, 1e-6);
    EXPECT_EQ(auswahlvorhanden, 0);
}

TEST_F(Austauschmenue, ALargeImportShowsTheGaugeAndEscTakesEverythingBack)
{
    QByteArray inhalt = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 100000; ++i)
        inhalt += "0\nLINE\n8\nGrundriss\n10\n" + QByteArray::number(i) + "\n20\n0\n11\n" + QByteArray::number(i + 1)
                  + "\n21\n3.5\n";
    inhalt += "0\nENDSEC\n0\nEOF\n";
    ASSERT_GT(inhalt.size(), 4 * 1024 * 1024);
    const QString pfad = datei("gross.dxf", inhalt);
    auto *balken = f->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige"));
    ASSERT_NE(balken, nullptr);
    std::vector<int> prozente;
    QObject::connect(balken, &QProgressBar::valueChanged, [&](int p) { prozente.push_back(p); });
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    const auto escsenden = QObject::connect(balken, &QProgressBar::valueChanged, f.get(), [&] {
        if (prozente.size() == 3)
            QApplication::sendEvent(f.get(), &esc);
    });
    // Esc asks as it does while a drawing is read; "Alles verwerfen" leaves the drawing as it was
    dialoge.datei(pfad);
    dialoge.form([](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("Button2"))->click(); });
    dialoge.knopf(zd::Knopf::Ok);
    befehl("DXFDWG1")->trigger();
    EXPECT_GE(prozente.size(), 3u);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_TRUE(planteilnamen[2].isEmpty());
    EXPECT_FALSE(balken->isVisible());
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QStringLiteral("abgebrochen")));
    // without Esc the gauge runs to its end and every line arrives
    QObject::disconnect(escsenden);
    prozente.clear();
    dialoge.datei(pfad);
    dialoge.form([](QDialog &d) { d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click(); });
    befehl("DXFDWG1")->trigger();
    EXPECT_EQ(objektanzahl, 100000);
    ASSERT_FALSE(prozente.empty());
    // The hidden gauge goes back to 0; what follows is a redraw's, which may come while the
    // import's format dialog waits (on a busy machine a timer is due by then).
    const auto ende = std::adjacent_find(prozente.begin(), prozente.end(), [](int a, int b) { return a > 0 && b == 0; });
    if (ende != prozente.end())
        prozente.erase(ende + 1, prozente.end());
    ASSERT_FALSE(prozente.empty());
    EXPECT_GE(prozente.back(), 90) << ::testing::PrintToString(prozente);
    EXPECT_TRUE(std::is_sorted(prozente.begin(), prozente.end())) << ::testing::PrintToString(prozente);
    EXPECT_FALSE(balken->isVisible());
}

TEST_F(Austauschmenue, ATitleBlockOrMbaFileOnTheCommandLineIsRefusedWithItsMessage)
{
    f.reset();
    for (const char *name : {"kopf.INI", "alt.mba"}) {
        const QString pfad = datei(name, "[Kopf]\r\nName=1\r\n");
        const int vorher = int(dialoge.meldungen().size());
        dialoge.knopf(zd::Knopf::Ok);
        fenstermachen({pfad});
        f->show();
        f->FormActivate();
        QApplication::processEvents();
        ASSERT_EQ(int(dialoge.meldungen().size()), vorher + 1) << name;
        EXPECT_TRUE(dialoge.meldungen().back().contains(QStringLiteral("nicht unterstützt"))) << name;
        EXPECT_EQ(objektanzahl, 0) << name;
        f.reset();
    }
}

TEST_F(Austauschmenue, ADwgFileIsRefusedAndADamagedDxfChangesNothing)
{
    dialoge.datei(datei("alt.dwg", QByteArray("AC1018\0\0", 8)));
    dialoge.knopf(zd::Knopf::Ok);
    befehl("DXFDWG1")->trigger();
    dialoge.datei(datei("kaputt.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n0\n"));
    dialoge.knopf(zd::Knopf::Ok);
    befehl("DXFDWG1")->trigger();
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_TRUE(planteilnamen[2].isEmpty());
    ASSERT_EQ(dialoge.meldungen().size(), 2);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QStringLiteral("DWG")));
    EXPECT_TRUE(dialoge.meldungen()[1].contains(QStringLiteral("unvollständig")));
}

TEST_F(Austauschmenue, TheDxfExportWritesTheDrawingAndTheOptionsDecideWhat)
{
    undoschritt();
    for (std::int16_t stil : {std::int16_t(1), std::int16_t(55)}) {
        aktuellerlinienstil = stil;
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, 4900, 5000, 4950, 5000, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    aktuellerlinienstil = 1;
    // the options: no guide lines
    dialoge.form([](QDialog &d) {
        auto &o = static_cast<Tdxfoptionen &>(d);
        o.Hilfslinien->setChecked(false);
        o.AktiveEbene->setChecked(true);
        o.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    befehl("DXFDWGImport1")->trigger();
    EXPECT_EQ(dxfhilfslinien, 0);
    EXPECT_EQ(dxfneueebenen, 0);
    const QString ziel = ordner.filePath(QStringLiteral("aus"));
    dialoge.datei(ziel);
    befehl("DXF2")->trigger();
    QFile d(QFile::exists(ziel + QStringLiteral(".dxf")) ? ziel + QStringLiteral(".dxf") : ziel + QStringLiteral(".DXF"));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QByteArray inhalt = d.readAll();
    EXPECT_EQ(inhalt.count("\nLINE\n"), 1);
    EXPECT_EQ(geaendert, 1); // the export leaves the modified flag as it was
}

TEST_F(Austauschmenue, FormatsWithoutAKnownLayoutSaySo)
{
    dialoge.datei(ordner.filePath(QStringLiteral("plan")), 3);
    dialoge.knopf(zd::Knopf::Ok);
    befehl("Mbaexport")->trigger();
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("plan.MBA"))));
    undoschritt();
    const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, 4900, 5000, 4950, 5000, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    dialoge.knopf(zd::Knopf::Ok);
    EXPECT_FALSE(zeichnungladen(datei("alt.pvg", "PVG")));
    EXPECT_EQ(objektanzahl, 1); // the drawing stays
    ASSERT_EQ(dialoge.meldungen().size(), 2);
    for (const QString &m : dialoge.meldungen())
        EXPECT_TRUE(m.contains(QStringLiteral("nicht unterstützt"))) << m.toStdString();
}

} // namespace

namespace {

std::uint32_t le32(const QByteArray &d, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(d.constData() + at);
}

TEST_F(Austauschmenue, TheExportWritesADrawingCopyAndKeepsTheDrawingsNameAndFlag)
{
    undoschritt();
    const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, 4900, 5000, 4950, 5000, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    speicherdateiname = ordner.filePath(QStringLiteral("eigen.zdz"));
    geaendert = 1;
    dialoge.datei(ordner.filePath(QStringLiteral("Kopie.txt")), 4);
    befehl("DXF2")->trigger();
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("Kopie.ZDZ"))));
    EXPECT_EQ(speicherdateiname, ordner.filePath(QStringLiteral("eigen.zdz")));
    EXPECT_EQ(geaendert, 1);
    EXPECT_TRUE(pfadegleich(letztedateien[0], ordner.filePath(QStringLiteral("Kopie.ZDZ"))));
    // the DXF filter with the name Haus.txt writes Haus.DXF; Haus.dxf stays
    dialoge.datei(ordner.filePath(QStringLiteral("Haus.txt")), 1);
    befehl("DXF2")->trigger();
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("Haus.DXF"))));
    dialoge.datei(ordner.filePath(QStringLiteral("Haus.dxf")), 1);
    befehl("DXF2")->trigger();
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("Haus.dxf"))));
}

// An A4 portrait sheet: 21000 × 29700 units of 0.01 mm, the longer side 32000 logical units,
// the viewport 588 × 832; the drawing's line is a polyline record.
TEST_F(Austauschmenue, TheMetafileExportRecordsTheSheet)
{
    blattbreite = 210;
    blatthoehe = 297;
    undoschritt();
    const std::int32_t p = linieerzeugen(inzeichnung, 0x0000FF, 0, blattlinks + 10, blattoben + 10, blattlinks + 100, blattoben + 150, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    dialoge.datei(ordner.filePath(QStringLiteral("Blatt")), 2);
    befehl("WMF3")->trigger();
    QFile f(ordner.filePath(QStringLiteral("Blatt.WMF")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    ASSERT_GE(d.size(), 108);
    EXPECT_EQ(le32(d, 0), 1u);                 // header
    EXPECT_EQ(le32(d, 40), 0x464D4520u);        // " EMF"
    EXPECT_EQ(le32(d, 48), std::uint32_t(d.size()));
    EXPECT_EQ(le32(d, 24 + 8), 21000u);         // frame right, 0.01 mm
    EXPECT_EQ(le32(d, 24 + 12), 29700u);
    bool fenster = false, sicht = false, linie = false, eof = false;
    std::uint32_t saetze = 0;
    for (qsizetype at = 0; at + 8 <= d.size();) {
        const std::uint32_t typ = le32(d, at), groesse = le32(d, at + 4);
        ASSERT_GE(groesse, 8u);
        ++saetze;
        if (typ == 9)
            fenster = le32(d, at + 8) == 22626 && le32(d, at + 12) == 32000;
        if (typ == 11)
            sicht = le32(d, at + 8) == 588 && le32(d, at + 12) == 832;
        if (typ == 4)
            linie = true;
        if (typ == 14)
            eof = at + groesse == d.size();
        at += groesse;
    }
    EXPECT_EQ(saetze, le32(d, 52));
    EXPECT_TRUE(fenster);
    EXPECT_TRUE(sicht);
    EXPECT_TRUE(linie);
    EXPECT_TRUE(eof);
    // the program's own metafile player reads it back and draws the line
    Leinwand c(QSize(210, 297));
    EXPECT_TRUE(metafileabspielen(c, d, QRect(0, 0, 210, 297)));
    int dunkel = 0;
    const QImage &b = c.bild();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            dunkel += qGray(b.pixel(x, y)) < 200 ? 1 : 0;
    EXPECT_GT(dunkel, 50);
}

TEST_F(Austauschmenue, NewTitleBlockLayers)
{
    auto antwort = [this](const QString &text) {
        dialoge.form([text](QDialog &d) {
            d.findChild<QLineEdit *>()->setText(text);
            d.accept();
        });
    };
    antwort(QString());
    befehl("NeuesSchriftfeld1")->trigger();
    antwort(QString());
    befehl("NeuesSchriftfeld1")->trigger();
    EXPECT_EQ(planteilnamen[2], QStringLiteral("Neues Schriftfeld"));
    EXPECT_EQ(planteilnamen[3], QStringLiteral("Neues Schriftfeld"));
    EXPECT_EQ(aktivesplanteil, 3);
    EXPECT_EQ(planteilmerkmal[3], 1);
    EXPECT_EQ(planteilmassstaebe[3], massstab);
    for (int l = 4; l <= kMaxPlanteile; ++l)
        planteilnamen[l] = QStringLiteral("E%1").arg(l);
    antwort(QStringLiteral("Plankopf"));
    befehl("NeuesSchriftfeld1")->trigger();
    EXPECT_EQ(aktivesplanteil, 3); // all 250 named: nothing happens
}

TEST_F(Austauschmenue, ADrawingIsImportedIntoTheOpenOne)
{
    undoschritt();
    std::int32_t p = linieerzeugen(inzeichnung, 0, 0, 4900, 5000, 4950, 5000, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    const QString andere = ordner.filePath(QStringLiteral("andere.zdz"));
    ASSERT_TRUE(zeichnungsdateischreiben(andere));
    speicherdateiname = ordner.filePath(QStringLiteral("eigen.zdz"));
    dialoge.form([&](QDialog &d) {
        auto &o = dynamic_cast<TOpenPLADialog &>(d);
        o.selectFile(andere);
        static_cast<QDialog &>(o).accept();
    });
    befehl("ZendrixZeichnungen1")->trigger();
    EXPECT_EQ(objektanzahl, 2);
    EXPECT_EQ(speicherdateiname, ordner.filePath(QStringLiteral("eigen.zdz")));
    EXPECT_EQ(geaendert, 1);
}

} // namespace
