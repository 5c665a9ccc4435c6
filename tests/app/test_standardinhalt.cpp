// The standard content shipped beside the program: every file reads through the program's own
// reader without a message and holds what its name promises.
#include <gtest/gtest.h>

#include "annotation/bemassungsprofil.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/wertesicherung.h"
#include "core/zahlformat.h"
#include "platform/testdialoge.h"
#include "styles/farbpalettendatei.h"
#include "styles/linienmuster.h"
#include "styles/schraffurdateien.h"
#include "styles/stiftmakros.h"
#include "styles/texturen.h"
#include "symbols/symboldatei.h"
#include "symbols/symbolinformation.h"
#include "tools/parallelinfos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The content as shipped: the copy beside the test programs is also the program folder of the
// main-window tests, whose start gives the hatch files their ids.
QString daten(const QString &pfad = {}) { return QStringLiteral(ZD_DATENORDNER "/") + pfad; }

QStringList dateien(const QString &ordner, const QString &maske)
{
    QStringList d;
    QDirIterator it(daten(ordner), {maske}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        d << it.next();
    d.sort();
    return d;
}

class Standardinhalt : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(QLatin1Char('\n')).toStdString();
        zd::systemdezimaltrennzeichenfestlegen(QChar());
    }
    // The folders the tests point elsewhere come back for the tests after them.
    zd::Wertesicherung<QString, QString, QString, QString, QString, QString, double> ordner{
        programmpfad, schraffurpfad, schraffurdatei, schraffurnamenzusatz, mehrfachlinienpfad, symbolname, einheitenfaktor};
    zd::TestDialoge dialoge;
};

// The first start gives the shipped patterns this installation's id, and then each loads by
// its name, on a system with either decimal separator.
TEST_F(Standardinhalt, SchraffurenLadenNachDemErstenStartUnterIhremNamen)
{
    const QStringList geliefert = dateien(QStringLiteral("Schraffuren/Standard"), QStringLiteral("*.TSC"));
    ASSERT_GE(geliefert.size(), 20);
    EXPECT_TRUE(dateien(QStringLiteral("Schraffuren/Zeichnung"), QStringLiteral("*.TSC")).isEmpty());
    for (const QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
        zd::systemdezimaltrennzeichenfestlegen(trenner);
        QTemporaryDir tmp;
        QDir(tmp.path()).mkpath(QStringLiteral("Standard"));
        QDir(tmp.path()).mkpath(QStringLiteral("Zeichnung"));
        schraffurpfad = tmp.path() + QStringLiteral("/Standard/");
        schraffurdatei = tmp.path() + QStringLiteral("/Zeichnung/");
        programmpfad = tmp.path() + QLatin1Char('/');
        schraffurnamenzusatz = QStringLiteral("12345678");
        for (const QString &f : geliefert)
            ASSERT_TRUE(QFile::copy(f, schraffurpfad + QFileInfo(f).fileName()));
        TMBSchraffur start(1);
        schraffuren_init(start);
        for (const QString &f : geliefert) {
            const QString name = QFileInfo(f).completeBaseName();
            EXPECT_FALSE(name.contains(QLatin1String("()"))) << name.toStdString();
            TMBSchraffur m(1);
            ASSERT_TRUE(m.laden(name)) << name.toStdString();
            int linien = 0;
            for (const auto &fam : m.familien)
                for (const auto &l : fam.linien)
                    if (l.aktiv) {
                        ++linien;
                        EXPECT_GT(l.abstand, 0.3) << name.toStdString();
                        EXPECT_LE(l.art, 8) << name.toStdString(); // the built-in dash styles
                    }
            EXPECT_GT(linien, 0) << name.toStdString();
        }
        TMBSchraffur m(1);
        ASSERT_TRUE(m.laden(QStringLiteral("Mauerwerk")));
        EXPECT_EQ(m.familien[0].richtung, 45);
        EXPECT_DOUBLE_EQ(m.familien[0].linien[0].abstand, 1.5);
    }
}

TEST_F(Standardinhalt, MehrfachlinienLesenBisZurLetztenZeile)
{
    mehrfachlinienpfad = daten(QStringLiteral("Mehrfachlinien/"));
    einheitenfaktor = 0.001;
    Parallelinfos d;
    parallelinfoszeigen(d);
    for (const char *name : {"Mauerwerk 11,5 cm", "Mauerwerk 17,5 cm", "Mauerwerk 24 cm", "Mauerwerk 30 cm",
                             "Mauerwerk 36,5 cm", "Mauerwerk 24 cm verputzt", "Trockenbauwand 10 cm",
                             "Außenwand gedämmt 32 cm"})
        EXPECT_TRUE(d.namen.contains(QString::fromUtf8(name))) << name;
    struct Fall {
        const char *name;
        int linien;
        double aussen; // the last line, metres from the base line
    };
    for (const Fall &f : {Fall{"Mauerwerk 36,5 cm", 2, 0.365}, Fall{"Mauerwerk 24 cm verputzt", 4, 0.27},
                          Fall{"Trockenbauwand 10 cm", 4, 0.10}, Fall{"Außenwand gedämmt 32 cm", 5, 0.32}}) {
        Parallelinfos s;
        s.farbe.fill(-5); // so the reading of the last line shows
        parallelinfosladen(s, QString::fromUtf8(f.name));
        EXPECT_EQ(std::count(s.an.begin(), s.an.end(), true), f.linien) << f.name;
        EXPECT_DOUBLE_EQ(s.feld[std::size_t(f.linien - 1)], f.aussen) << f.name;
        EXPECT_FALSE(s.nachbar);
        EXPECT_EQ(s.farbe[5], 0) << f.name;
    }
}

TEST_F(Standardinhalt, LinienStifteProfilUndPaletteLesenGanz)
{
    EXPECT_TRUE(linienmusterdateilesen(daten(QStringLiteral("standard.tlm")), true));

    bool sichtbar[kLinienstillistenlaenge];
    ASSERT_TRUE(liniensichtbarkeitlesen(daten(QStringLiteral("Linien1.dat")), sichtbar));
    EXPECT_TRUE(sichtbar[positionvonlinienstil(1)]);
    EXPECT_EQ(std::count(std::begin(sichtbar), std::end(sichtbar), true), kLinienstillistenlaenge);

    ASSERT_TRUE(stiftmakroslesen(daten(QStringLiteral("standard.tsm"))));
    EXPECT_EQ(stiftmakros[1].belegt, 1);
    EXPECT_EQ(stiftmakros[1].stift, 4); // walls: 0.5 mm
    EXPECT_EQ(linienstilanposition(stiftmakros[3].linienstil), 7); // axes: dash-dot
    EXPECT_EQ(stiftmakros[8].belegt, 1);
    EXPECT_EQ(stiftmakros[9].belegt, 0);

    QFile p(daten(QStringLiteral("standard.zdb")));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    QStringList zeilen = QString::fromLatin1(p.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.takeLast(), QString());
    Vermassungsfelder f;
    EXPECT_EQ(profillesen(zeilen, f, {QStringLiteral("Arial")}), 57);
    EXPECT_EQ(f.format, 4); // metres with the millimetres raised
    EXPECT_EQ(f.linienende, 1);
    EXPECT_EQ(f.font, QStringLiteral("Arial"));

    std::int32_t farben[kPalettenfarben + 1] = {};
    farben[kPalettenfarben] = 7;
    EXPECT_EQ(farbpalettelesen(daten(QStringLiteral("Farbpaletten/Bauplan.ZDP")), farben), Palettenlesen::Gelesen);
    EXPECT_EQ(farben[kPalettenfarben], 0x00FFC8C8);

    ASSERT_TRUE(texturbibliothekladen(daten(QStringLiteral("Texturen/"))));
    EXPECT_EQ(texturbibliothek().size(), 4);
}

// Each symbol reads whole at the scale it was drawn for, has a preview for the catalogue and
// its information under the mask "Standard".
TEST_F(Standardinhalt, SymboleMitVorschauUndInformation)
{
    symbolname = daten(QStringLiteral("Symbolinformationen/"));
    EXPECT_TRUE(eingabemasken().contains(QStringLiteral("Standard")));
    const QStringList symbole = dateien(QStringLiteral("Symbole"), QStringLiteral("*.ZDS"));
    EXPECT_GE(symbole.size(), 50);
    for (const char *ordner : {"Architektur/Bad", "Architektur/Küche", "Architektur/Möbel", "Architektur/Treppen",
                               "Plan", "Tragwerk"})
        EXPECT_GE(dateien(QStringLiteral("Symbole/") + QString::fromUtf8(ordner), QStringLiteral("*.ZDS")).size(), 4) << ordner;
    EXPECT_TRUE(QFile::exists(daten(QStringLiteral("Symbole/Architektur/Bad/Waschtisch 60.ZDS"))));
    {
        // The preview shows the filled half of the view mark, not only its outline.
        QFile f(daten(QStringLiteral("Symbole/Plan/Ansichtsmarke.ZDS")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QImage v = symbolvorschau(f.readAll(), f.fileName());
        int dunkel = 0;
        for (int y = 0; y < v.height(); ++y)
            for (int x = 0; x < v.width(); ++x)
                dunkel += qGray(v.pixel(x, y)) < 100;
        EXPECT_GT(dunkel, v.width() * v.height() / 6);
    }
    for (const QString &s : symbole) {
        zeichnungloeschen();
        kerninitialisieren();
        undoruecksetzen();
        importmassstab = 0;
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(symbolvorschau(bytes, s).isNull()) << s.toStdString();
        const Symbolladeergebnis r = symbolladen(s);
        EXPECT_EQ(r.ergebnis, Symbolergebnis::gelesen) << s.toStdString();
        EXPECT_FALSE(r.beschaedigt) << s.toStdString();
        EXPECT_GT(r.neueobjekte, 1) << s.toStdString();
        EXPECT_DOUBLE_EQ(importmassstab, 100.0);
        const Symbolinfo info = symbolinfostueckliste(symbolschluessel(s));
        EXPECT_EQ(info.maske, QStringLiteral("Standard")) << s.toStdString();
        EXPECT_EQ(info.werte[0], QFileInfo(s).completeBaseName());
        EXPECT_FALSE(info.werte[1].isEmpty());
    }
}

} // namespace
