// The integrity check and the emergency save, with the native writer installed.
#include "zdztest.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

class Notsicherung : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        leer();
        // what the main window installs (app/kernanbindung.cpp)
        integritaetsdienste().zeichnungschreiben = [](const QString &pfad) { return zeichnungsdateischreiben(pfad); };
        objektlistenhaken.notsicherung = [] { notsicherung(); };
        integritaetsdienste().eckpanel = [this](bool rot, const QString &hinweis) {
            panelrot = rot;
            panelhinweis = hinweis;
        };
        integritaetsdienste().hauptfensterschliessen = [this] { ++geschlossen; };
        integritaetsdienste().heimordner = [this] { return ordner.path(); };
        stoerunggemeldet = 0;
        beschaeftigt = 0;
        gespeichertflag = 0;
        speicherdateiname = ordner.path() + QStringLiteral("/plan.zdz");
    }
    void TearDown() override
    {
        notsicherungaktiv = 0;
        abbruchangefordert = 0;
    }
    std::int32_t linie(double x, std::int8_t schritt)
    {
        const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, x, 0, x + 1, 0, 0);
        seterzeugungsschritt(p, schritt);
        return p;
    }
    QString notdatei() const { return ordner.path() + QStringLiteral("/Notsicherung.zdz"); }

    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    bool panelrot = false;
    QString panelhinweis = QStringLiteral("unberührt");
    int geschlossen = 0;
};

TEST_F(Notsicherung, WritesOnceBesideTheDrawingWithoutPreviewAndClosesTheWindow)
{
    zeichnungsdateidienste().vorschau = [] {
        QImage i(168, 168, QImage::Format_RGB888);
        i.fill(Qt::white);
        return i;
    };
    linie(0, 1);
    geaendert = 1;
    dialoge.knopf(zd::Knopf::Ok);
    aktuellerundoschritt = 2;
    notsicherung();
    EXPECT_EQ(dialoge.meldungen(), QStringList{QStringLiteral("Schwerwiegender Systemfehler! Der Plan wird unter ") +
                                               notdatei() + QStringLiteral(" gespeichert und das Programm beendet!")});
    EXPECT_EQ(aktuellerundoschritt, 1);
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(speicherdateiname, notdatei());
    QFile f(notdatei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    // No preview: the closer follows the 24 pen widths at once.
    EXPECT_EQ(d.mid(17 + 8 * 24, 3), QByteArray("{|}"));
    f.close();

    // A second call shows and writes nothing, but still lowers the step.
    QFile::remove(notdatei());
    notsicherung();
    EXPECT_EQ(aktuellerundoschritt, 0);
    EXPECT_FALSE(QFile::exists(notdatei()));
    EXPECT_EQ(dialoge.meldungen().size(), 1);
}

TEST_F(Notsicherung, AtStepZeroEveryObjectIsWrittenAndADrawingNeverSavedGoesHome)
{
    speicherdateiname.clear();
    EXPECT_EQ(notsicherungsdateiname(), notdatei());
    linie(0, 0);
    linie(1, 5); // undone in an ordinary save
    linie(2, 1);
    aktuellerundoschritt = 1;
    // An ordinary save leaves out what is not present.
    const QByteArray normal = zeichnungsdateibytes(QStringLiteral("n.zdz"));
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(normal, QStringLiteral("n.zdz")));
    EXPECT_EQ(objektanzahl, 1);

    leer();
    speicherdateiname.clear();
    linie(0, 0);
    linie(1, 5);
    linie(2, 1);
    aktuellerundoschritt = 1; // the emergency save lowers it to 0
    dialoge.knopf(zd::Knopf::Ok);
    notsicherung();
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(notdatei()));
    EXPECT_EQ(objektanzahl, 3);
}

TEST_F(Notsicherung, ABrokenGroupStructureIsReportedOnceAndSaved)
{
    // An end before its begin: balanced counts, broken structure.
    seterzeugungsschritt(gruppenendeerzeugen(), 1);
    seterzeugungsschritt(gruppenanfangerzeugen(), 1);
    dialoge.knopf(zd::Knopf::Ok);
    datenstrukturpruefen();
    EXPECT_EQ(dialoge.meldungen(), QStringList{QStringLiteral("Die Gruppenstruktur der Zeichnung ist defekt! Die Zeichnung wird unter ") +
                                               notdatei() + QStringLiteral(" gespeichert und das Programm beendet")});
    EXPECT_TRUE(QFile::exists(notdatei()));
    EXPECT_EQ(stoerunggemeldet, 1);
    EXPECT_TRUE(panelrot);
    EXPECT_EQ(panelhinweis, QStringLiteral("Störung: Gruppenstruktur defekt"));
    EXPECT_EQ(geschlossen, 2); // by the emergency save and by the check
    EXPECT_EQ(pruefunglaeuft, 0);

    // Reported already: no box, the hint and the close again.
    geschlossen = 0;
    panelhinweis.clear();
    datenstrukturpruefen();
    EXPECT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(panelhinweis, QStringLiteral("Störung: Gruppenstruktur defekt"));
    EXPECT_EQ(geschlossen, 1);
}

// A line record that cannot be read is found wherever it stands in a long run of lines, and an
// unreadable object right behind such a run too; the same run whole, in a group, is sound (a
// group about the broken ones would be reported as broken as well: the check stops there).
TEST_F(Notsicherung, AnUnreadableEntryAmongManyLinesIsReported)
{
    const QString meldung = QStringLiteral("Schwerer Fehler in der Datenstruktur! Der Plan wird unter ") + notdatei() +
                            QStringLiteral(" gespeichert und das Programm beendet");
    constexpr std::int32_t kLinien = 300;
    struct Fall {
        const char *was;
        std::int32_t position;
        std::function<void(std::int32_t)> verderben;
    };
    const auto frei = [](std::int32_t p) { linienpool.freigeben(poolindizes[static_cast<std::size_t>(p)]); };
    const auto null = [](std::int32_t p) { poolindizes[static_cast<std::size_t>(p)] = 0; };
    const auto jenseits = [](std::int32_t p) { poolindizes[static_cast<std::size_t>(p)] = linienpool.kapazitaet() + 1; };
    const Fall faelle[] = {
        {"sound", 0, [](std::int32_t) {}},
        {"first line's slot freed", 1, frei},
        {"middle line's slot freed", 150, frei},
        {"last line's slot freed", kLinien + 1, frei},
        {"wall axis with slot 0", 64, [&](std::int32_t p) { setobjekttyp(p, otWandachse); null(p); }},
        {"slot beyond the pool", 65, jenseits},
        {"the arc behind the run freed", kLinien + 2,
         [](std::int32_t p) { bogenpool.freigeben(poolindizes[static_cast<std::size_t>(p)]); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        leer();
        stoerunggemeldet = 0;
        // No save of what cannot be read.
        notsicherungaktiv = 1;
        const bool gruppe = f.position == 0;
        seterzeugungsschritt(gruppe ? gruppenanfangerzeugen() : linie(-1, 1), 1);
        for (std::int32_t i = 0; i < kLinien; ++i)
            linie(i, 1);
        seterzeugungsschritt(bogenerzeugen(inzeichnung, 1, 1, 5, 5, 2, 2, 0, 360, 0, 0), 1);
        if (gruppe)
            seterzeugungsschritt(gruppenendeerzeugen(), 1);
        if (f.position > 0) {
            f.verderben(f.position);
            dialoge.knopf(zd::Knopf::Ok);
        }
        const qsizetype vorher = dialoge.meldungen().size();
        datenstrukturpruefen();
        const QStringList neu = dialoge.meldungen().mid(vorher);
        if (f.position > 0) {
            EXPECT_EQ(neu, QStringList{meldung});
            EXPECT_EQ(panelhinweis, QStringLiteral("Störung: schwerer Fehler in der Datenstruktur"));
        } else {
            EXPECT_TRUE(neu.isEmpty());
            EXPECT_EQ(stoerunggemeldet, 0);
        }
    }
}

TEST_F(Notsicherung, NothingToReportClearsTheFinding)
{
    struct Fall {
        const char *was;
        std::function<void()> vorbereiten;
    };
    const Fall faelle[] = {
        {"empty drawing", [] {}},
        {"file being read", [] {
             seterzeugungsschritt(gruppenendeerzeugen(), 1);
             gespeichertflag = 1;
         }},
        {"busy", [] {
             seterzeugungsschritt(gruppenendeerzeugen(), 1);
             beschaeftigt = 1;
         }},
        // hidden copies take part in the balance
        {"balanced with hidden members", [] {
             seterzeugungsschritt(gruppenanfangerzeugen(), 1);
             seterzeugungsschritt(gruppenendeerzeugen(), 7);
         }},
    };
    for (const Fall &f : faelle) {
        leer();
        gespeichertflag = 0;
        beschaeftigt = 0;
        f.vorbereiten();
        stoerunggemeldet = 1;
        panelhinweis = QStringLiteral("alt");
        datenstrukturpruefen();
        EXPECT_EQ(stoerunggemeldet, 0) << f.was;
        EXPECT_TRUE(panelhinweis.isEmpty()) << f.was;
        EXPECT_EQ(geschlossen, 0) << f.was;
    }
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    gespeichertflag = 0;
    beschaeftigt = 0;
}

TEST_F(Notsicherung, AFailedGrowthOfTheStoreEndsInTheEmergencySave)
{
    dialoge.knopf(zd::Knopf::Ok);
    objektlistenhaken.notsicherung();
    EXPECT_EQ(notsicherungaktiv, 1);
    EXPECT_TRUE(QFile::exists(notdatei()));
}

TEST_F(Notsicherung, ASaveThatCannotBeWrittenSaysSoAndLeavesTheOldFile)
{
    linie(0, 1);
    const QString ziel = ordner.path() + QStringLiteral("/fehlt/plan.zdz");
    dialoge.knopf(zd::Knopf::Ok);
    EXPECT_FALSE(zeichnungsdateischreiben(ziel));
    EXPECT_EQ(dialoge.meldungen(),
              QStringList{QStringLiteral("Das Erstellen der Datei ") + ziel + QStringLiteral(" ist fehlgeschlagen!")});
    EXPECT_EQ(gespeichertflag, 0);

    // A good save replaces the file whole and leaves no temporary file behind.
    const QString gut = ordner.path() + QStringLiteral("/plan.zdz");
    QFile alt(gut);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    ASSERT_TRUE(zeichnungsdateischreiben(gut));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.zdz")});
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(gut));
    EXPECT_EQ(objektanzahl, 1);
}

TEST_F(Notsicherung, ALargeSaveOnDiskHoldsExactlyTheBytesMadeInMemory)
{
    // Enough for many blocks and for several hand-overs to the disk on the way.
    for (int i = 0; i < 150000; ++i)
        linie(i * 0.25, 1);
    const QString ziel = ordner.path() + QStringLiteral("/gross.zdz");
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    ASSERT_TRUE(zeichnungsdateischreiben(ziel));
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray soll = zeichnungsdateibytes(ziel);
    ASSERT_GT(soll.size(), 4 << 20);
    EXPECT_TRUE(f.readAll() == soll);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("gross.zdz")});
}

} // namespace
