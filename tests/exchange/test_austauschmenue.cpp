#include <gtest/gtest.h>

#include "common/einstellungsordner.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "exchange/Tdxfoptionen.h"
#include "exchange/Timportformat.h"
#include "exchange/austausch.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"
#include "layers/ebenen.h"
#include "platform/testdialoge.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// The real main window with its menus; the dialogs answer from a script.
struct Austauschmenue : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    Fensterdienste gesichert;
    std::unique_ptr<TFenster> f;

    void SetUp() override
    {
        systemtexteladen();
        gesichert = fensterdienste();
        zdtest::einstellungenimordner(ordner);
        f = std::make_unique<TFenster>(QStringList{"/opt/zendrix"});
        f->resize(1200, 900);
        f->show();
        QApplication::processEvents();
        neuezeichnung();
        dxfneueebenen = 1;
    }
    void TearDown() override
    {
        f.reset();
        fensterdienste() = gesichert;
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
                                           "0\nENDSEC\n0\nEOF\n");
    planteilfolien[2] = 0; // as a layer never used before
    dialoge.datei(pfad);
    // the import-format dialog: ten times larger
    dialoge.form([](QDialog &d) {
        auto &i = static_cast<Timportformat &>(d);
        i.ComboBox1->setCurrentIndex(1);
        i.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    befehl("DXFDWG1")->trigger();
    ASSERT_EQ(objektanzahl, 2);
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
    dialoge.knopf(zd::Knopf::Ok);
    befehl("Mbaexport")->trigger();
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
