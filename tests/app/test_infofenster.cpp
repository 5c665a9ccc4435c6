// The information window's configuration commands, scanning, the bitmap export of the object
// menu and the export of the active layer or sub-layer, in the running main window.
#include "../files/zdztest.h"
#include "common/fensterprobe.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/infofenster.h"
#include "core/bitmapobjekte.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"

#include <QAction>
#include <QCheckBox>
#include <QImageReader>
#include <QPushButton>
#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreiben(const QString &pfad, const QByteArray &d)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(d);
}

struct Infofenster : zdtest::Fensterprobe {
    std::uint8_t schreibenvorher = 0;

    void SetUp() override
    {
        schreibenvorher = einstellungenschreiben;
        fensteroeffnen({800, 600}, true, false);
        zdztest::leer();
        undoschritt();
    }
    void TearDown() override
    {
        f.reset();
        einstellungenschreiben = schreibenvorher;
        qunsetenv("SANE_CONFIG_DIR");
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    Tinfo *info() { return qobject_cast<Tinfo *>(dauerform(QStringLiteral("Tinfo"))); }
    std::int32_t bild(int w, int h)
    {
        QImage b(w, h, QImage::Format_RGB888);
        b.fill(qRgb(200, 10, 30));
        const std::int32_t p = bitmaperzeugen(inzeichnung, b, 10, 10, 10 + w, 10, 10, 10 + h, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        return p;
    }
    int anzahl(std::uint8_t typ)
    {
        int n = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == typ && objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
                ++n;
        return n;
    }
};

TEST_F(Infofenster, KonfigurationSichernWiederherstellenGrundeinstellung)
{
    Tinfo *i = info();
    ASSERT_NE(i, nullptr);
    int neustarts = 0;
    i->neustart = [&neustarts] { ++neustarts; };
    const QString ini = inidateiname(), sicherung = Tinfo::sicherungsdatei(ini);
    ASSERT_TRUE(sicherung.endsWith(QStringLiteral(".DAT")));
    EXPECT_EQ(sicherung.size(), ini.size());
    QFile::remove(ini);

    // "&Info..." shows the window through the dialog service; no backup: restore is off.
    bool aus = false;
    dialoge.form([&aus](QDialog &d) {
        aus = !static_cast<Tinfo &>(d).wiederherstellenknopf()->isEnabled();
        d.accept();
    });
    f->aktion(QStringLiteral("Info1"))->trigger();
    EXPECT_TRUE(aus);

    dialoge.knopf(zd::Knopf::Ok);
    i->Button3Click();
    EXPECT_EQ(dialoge.meldungen().value(0), QStringLiteral("Sicherung der Konfiguration gescheitert."));
    EXPECT_FALSE(QFileInfo::exists(sicherung));

    schreiben(ini, "[Updates]\r\nautomatisch=1\r\n");
    dialoge.knopf(zd::Knopf::Ok);
    i->Button3Click();
    EXPECT_EQ(dialoge.meldungen().value(1), QStringLiteral("Konfiguration erfolgreiche gesichert."));
    EXPECT_TRUE(i->wiederherstellenknopf()->isEnabled());
    EXPECT_EQ(inhalt(sicherung), QByteArray("[Updates]\r\nautomatisch=1\r\n"));

    // Cancel changes nothing; OK puts the backup back, keeps this run's settings unwritten and
    // restarts.
    schreiben(ini, "[Updates]\r\nautomatisch=0\r\n");
    dialoge.knopf(zd::Knopf::Abbrechen);
    i->Button4Click();
    EXPECT_EQ(inhalt(ini), QByteArray("[Updates]\r\nautomatisch=0\r\n"));
    EXPECT_EQ(neustarts, 0);
    dialoge.knopf(zd::Knopf::Ok);
    einstellungenschreiben = 1;
    i->Button4Click();
    EXPECT_EQ(inhalt(ini), QByteArray("[Updates]\r\nautomatisch=1\r\n"));
    EXPECT_EQ(einstellungenschreiben, 0);
    EXPECT_EQ(neustarts, 1);

    dialoge.knopf(zd::Knopf::Abbrechen);
    i->Button5Click();
    EXPECT_TRUE(QFileInfo::exists(ini));
    dialoge.knopf(zd::Knopf::Ok);
    i->Button5Click();
    EXPECT_FALSE(QFileInfo::exists(ini));
    EXPECT_EQ(neustarts, 2);

    // A settings file that cannot be replaced is reported and nothing restarts.
    QFile::remove(sicherung);
    ASSERT_TRUE(QDir().mkpath(ini)); // the file's place is taken by a folder
    schreiben(sicherung, "[x]\r\n");
    dialoge.knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok);
    i->Button4Click();
    EXPECT_TRUE(dialoge.meldungen().back().startsWith(QStringLiteral("Die Konfiguration konnte nicht")));
    dialoge.knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok);
    i->Button5Click();
    EXPECT_TRUE(dialoge.meldungen().back().startsWith(QStringLiteral("Die Einstellungsdatei konnte nicht")));
    EXPECT_EQ(neustarts, 2);
    QDir(ini).removeRecursively();
}

TEST_F(Infofenster, UpdateschalterUndUpdatetext)
{
    Tinfo *i = info();
    ASSERT_NE(i, nullptr);
    updatesautomatisch = 0;
    i->FormShow();
    i->updatesknopf()->setChecked(true);
    i->Button1Click();
    EXPECT_EQ(updatesautomatisch, 1);

    QStringList gefragt;
    f->updateladen = [&gefragt](const QString &url) {
        gefragt << url;
        return gefragt.size() == 1 ? QStringLiteral("neu") : QString();
    };
    i->ladeupdatedaten();
    EXPECT_TRUE(gefragt.isEmpty()) << "no address in the settings: nothing is asked";
    schreiben(inidateiname(), "[Updates]\r\nAdresse=https://example.org/u.txt\r\n");
    i->ladeupdatedaten();
    i->ladeupdatedaten();
    ASSERT_EQ(gefragt.size(), 2);
    EXPECT_TRUE(gefragt[0].startsWith(QStringLiteral("https://example.org/u.txt?timestamp=")));
    EXPECT_EQ(gefragt[0].size(), QStringLiteral("https://example.org/u.txt?timestamp=").size() + 17);
    EXPECT_EQ(i->updatetext(), QStringLiteral("neu")) << "a failed download keeps the old text";
}

// SANE's test scanner, chosen through a configuration folder of the test's own.
TEST_F(Infofenster, ScannenMitUndOhneScanner)
{
    // SANE takes its configuration folder from the environment once per process, so a second
    // run of this test must find the same folder.
    static QTemporaryDir sane;
    const QDir konf(sane.path());
    schreiben(konf.filePath(QStringLiteral("dll.conf")), "");
    QFile::remove(konf.filePath(QStringLiteral("test.conf")));
    qputenv("SANE_CONFIG_DIR", sane.path().toLocal8Bit());
    dialoge.knopf(zd::Knopf::Ok);
    f->aktion(QStringLiteral("Scannen1"))->trigger();
    EXPECT_EQ(dialoge.meldungen().value(0), QStringLiteral("Es wurde kein Scanner gefunden."));
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(anzahl(otBitmap), 0);

    schreiben(konf.filePath(QStringLiteral("dll.conf")), "test\n");
    schreiben(konf.filePath(QStringLiteral("test.conf")), "");
    // SANE's test backend keeps its reader thread's buffer; held loaded, the leak check can name
    // it (scripts/lecks.supp) after SANE has let the backend go.
    static void *const testbackend = dlopen("/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
    (void)testbackend;
    const std::int8_t schritt = aktuellerundoschritt;
    f->aktion(QStringLiteral("Scannen1"))->trigger();
    ASSERT_EQ(anzahl(otBitmap), 1);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    EXPECT_TRUE(f->isEnabled());
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t t = 0;
    QImage b;
    getbitmap(objektanzahl, b, x1, y1, x2, y2, x3, y3, t);
    EXPECT_GT(b.width(), 0);
    EXPECT_NEAR(x1, blattlinks, 1e-6) << "on the sheet's top-left corner";
    EXPECT_NEAR(y1, blattoben, 1e-6);

    EXPECT_FALSE(scanbildeinfuegen(f.get(), QImage(40000, 1, QImage::Format_RGB888)));
    EXPECT_EQ(anzahl(otBitmap), 1);
}

TEST_F(Infofenster, BitmapExportierenNurAlsJpegOderBmp)
{
    const std::int32_t linie = linieerzeugen(inzeichnung, 1, 0, 0, 0, 5, 5, 0);
    seterzeugungsschritt(linie, aktuellerundoschritt);
    const std::int32_t p = bild(7, 5);
    objektposition = linie;
    f->aktion(QStringLiteral("Bitmapexportieren1"))->trigger(); // a line: nothing is asked

    objektposition = p;
    const QString jpg = ordner.filePath(QStringLiteral("bild.jpg")), bmp = ordner.filePath(QStringLiteral("bild.BMP"));
    dialoge.datei(jpg);
    f->aktion(QStringLiteral("Bitmapexportieren1"))->trigger();
    EXPECT_EQ(dialoge.fragen().back().datei.titel, QStringLiteral("Als Bild oder fürs Web speichern"));
    QImageReader r(jpg);
    EXPECT_EQ(r.format(), QByteArray("jpeg"));
    EXPECT_EQ(r.read().size(), QSize(7, 5));
    dialoge.datei(bmp);
    f->aktion(QStringLiteral("Bitmapexportieren1"))->trigger();
    EXPECT_EQ(dialoge.fragen().back().datei.dateiname, QStringLiteral("bild"));
    EXPECT_EQ(inhalt(bmp).left(2), QByteArray("BM"));
    EXPECT_EQ(QImage(bmp).pixel(3, 2), qRgb(200, 10, 30));

    const QString png = ordner.filePath(QStringLiteral("bild.png"));
    dialoge.datei(png).knopf(zd::Knopf::Ok);
    f->aktion(QStringLiteral("Bitmapexportieren1"))->trigger();
    EXPECT_FALSE(QFileInfo::exists(png));
    EXPECT_EQ(dialoge.meldungen().size(), 1);
}

TEST_F(Infofenster, AktuelleEbeneUndUnterebeneExportieren)
{
    const std::uint8_t eigene = aktivesplanteil, andere = std::uint8_t(eigene == 1 ? 2 : 1);
    const std::uint8_t folie = aktivefolie, anderefolie = std::uint8_t(folie == 1 ? 2 : 1);
    auto linie = [folie](std::uint8_t planteil, std::uint8_t unterebene) {
        aktivefolie = unterebene; // new objects go to the active sub-layer
        const std::int32_t p = linieerzeugen(inzeichnung, 1, 0, 0, 0, 5, 5, 0);
        aktivefolie = folie;
        seterzeugungsschritt(p, aktuellerundoschritt);
        setplanteil(p, planteil);
        ASSERT_EQ(getfolie(p), unterebene);
    };
    linie(eigene, folie);
    linie(eigene, anderefolie);
    linie(andere, folie);
    geaendert = 0;
    const QString ebene = ordner.filePath(QStringLiteral("ebene.zdz")), unter = ordner.filePath(QStringLiteral("unter.zdz"));
    dialoge.datei(ebene, 4);
    f->aktion(QStringLiteral("AktuellenPlanteilspeichern1"))->trigger();
    EXPECT_EQ(dialoge.fragen().back().datei.titel, QStringLiteral("Aktuelle Ebene exportieren"));
    dialoge.datei(unter, 4);
    f->aktion(QStringLiteral("AktuelleFoliespeichern1"))->trigger();
    EXPECT_EQ(dialoge.fragen().back().datei.titel, QStringLiteral("Aktuelle Unterebene exportieren"));
    EXPECT_EQ(systemexport, 0);
    EXPECT_EQ(folienexport, 0);
    EXPECT_EQ(anzahl(otLinie), 3) << "the drawing on the screen stays";
    EXPECT_EQ(geaendert, 0);

    for (const auto &[datei, erwartet] : {std::pair{ebene, 2}, std::pair{unter, 1}}) {
        zdztest::leer();
        ASSERT_TRUE(zeichnungsdateilesen(datei)) << datei.toStdString();
        EXPECT_EQ(anzahl(otLinie), erwartet) << datei.toStdString();
    }
}

} // namespace
