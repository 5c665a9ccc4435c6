#include <gtest/gtest.h>

#include "app/startlogik.h"
#include "core/meldungen.h"

#include <QSet>

using namespace startlogik;

TEST(Registrierung, WhenThisProgramWritesItsEntry)
{
    struct Fall { Registrierung r; bool existiert; bool schreiben; };
    const Fall faelle[] = {
        {{"", "", ""}, false, true},                              // nothing stored
        {{kEigeneArt, "14.04", ""}, false, true},                 // no file
        {{kEigeneArt, "14.04", "/x/zendrix"}, false, true},       // file gone
        {{kEigeneArt, "14.03", "/x/zendrix"}, true, true},        // older version
        {{kEigeneArt, "14,03", "/x/zendrix"}, true, true},        // comma separator
        {{kAndereArt, "14.04", "/x/other"}, true, true},          // other program, same version
        {{kAndereArt, "15.00", "/x/other"}, true, false},         // higher version stays
        {{kEigeneArt, "14.04", "/x/zendrix"}, true, false},       // our own, same version
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(registrierungschreiben(f.r, f.existiert), f.schreiben) << f.r.typ.toStdString() << " " << f.r.version.toStdString();
}

TEST(Installationsnummer, KeptOrDrawnAnew)
{
    const auto bleibt = installationsnummerpruefen(QStringLiteral("12345678"), 5);
    EXPECT_FALSE(bleibt.neu);
    EXPECT_EQ(bleibt.text, QStringLiteral("12345678"));

    // Only exactly eight digits stay: the number becomes part of file names.
    for (const char *alt : {"999999", "100000000", "987654321", "1234567", "-1234567", " 1234567", "1234567.", "abc",
                            "../../x1", ""}) {
        const auto neu = installationsnummerpruefen(QString::fromLatin1(alt), 88888887u);
        EXPECT_TRUE(neu.neu) << alt;
        EXPECT_EQ(neu.text, QStringLiteral("98888887")) << alt; // 10000000 + 88888887, the largest draw
    }
    const auto klein = installationsnummerpruefen(QStringLiteral("999999"), 88888888u); // wraps to 0
    EXPECT_EQ(klein.text, QStringLiteral("10000000"));
}

TEST(Update, DueWhenTheStoredDayIsNotToday)
{
    const QDate heute(2026, 12, 27);
    EXPECT_FALSE(updatefaellig("2026", "12", "27", heute));
    EXPECT_TRUE(updatefaellig("2026", "12", "26", heute));
    EXPECT_TRUE(updatefaellig("0", "0", "0", heute));
    EXPECT_FALSE(updatefaellig("x", "12", "27", heute));
}

TEST(Update, MessageByFreeAndPaidVersion)
{
    const QString frage = QStringLiteral("Möchten Sie die Supportseite besuchen?");
    const QString frei = QStringLiteral("Es steht ein kostenloses Update auf Version 14.05 zum Download bereit.");
    const QString bezahlt = QStringLiteral("Sie können ein kostenpflichtiges Upgrade auf Version 15 erwerben.");
    const QString u = QStringLiteral("\n\r\n\r");
    EXPECT_EQ(updatemeldung("xxA40:14050 AXA:14050"), frei + u + frage);
    EXPECT_EQ(updatemeldung("A40=14040\nAXA=15000"), bezahlt + u + frage);
    EXPECT_EQ(updatemeldung("A40=14050 AXA=15000"), frei + u + bezahlt + u + frage);
    EXPECT_TRUE(updatemeldung("A40=14030 AXA=14030").isEmpty());
    EXPECT_TRUE(updatemeldung("AXA=15000").isEmpty());          // no free marker
    EXPECT_TRUE(updatemeldung("A40=1x050 AXA=15000").isEmpty()); // not a number
    // a damaged paid number reads as our own version
    EXPECT_EQ(updatemeldung("A40=14050 AXA=15x00"), QString());
    EXPECT_TRUE(updatemeldung("A40=14040 AXA=1a000").isEmpty());
}

namespace {
struct Platte {
    QSet<QString> dateien, ordner;
    Kommando lies(const QStringList &args) const
    {
        return kommandozeileauswerten(
            args, [&](const QString &p) { return dateien.contains(p); },
            [&](const QString &p) { return ordner.contains(p); });
    }
};
} // namespace

TEST(Kommandozeile, Grammar)
{
    Platte p;
    p.dateien = {"/d/plan.zdz", "/d/notiz.txt", "/d/vorlage.zdz", "/d/kopf.INI", "/d/a.mba", "/d/alt.BAK"};
    p.ordner = {"/d"};
    const QString prog = "/opt/zendrix";
    struct Fall { QStringList args; Kommando::Art art; QString datei; };
    const Fall faelle[] = {
        {{prog}, Kommando::Nichts, ""},
        {{prog, "RESET"}, Kommando::Zuletzt, ""},
        {{prog, "reset"}, Kommando::FehlerBeenden, "reset"},
        {{prog, "-I", "/d"}, Kommando::Nichts, ""},
        {{prog, "-s", "1", "2", "3"}, Kommando::Nichts, ""},
        {{prog, "/d/plan.zdz"}, Kommando::Oeffnen, "/d/plan.zdz"},
        {{prog, "/d/alt.BAK"}, Kommando::Oeffnen, "/d/alt.BAK"},
        {{prog, "/d/notiz.txt"}, Kommando::Nichts, ""},
        {{prog, "/d/kopf.INI"}, Kommando::Schriftfeld, "/d/kopf.INI"},
        {{prog, "/d/a.mba"}, Kommando::MBAImport, "/d/a.mba"},
        {{prog, "/d/fehlt.zdz"}, Kommando::FehlerBeenden, "/d/fehlt.zdz"},
        {{prog, "-A", "/d/plan.zdz", "/d/vorlage.zdz"}, Kommando::Oeffnen, "/d/plan.zdz"},
        {{prog, "-a", "/d/neu.zdz", "/d/vorlage.zdz"}, Kommando::VorlageOeffnen, "/d/neu.zdz"},
        {{prog, "-a", "/x/neu.zdz", "/d/vorlage.zdz"}, Kommando::FehlerBeenden, ""},
        {{prog, "-a", "/d/neu.zdz", "/d/keine.zdz"}, Kommando::FehlerBeenden, ""},
    };
    for (const Fall &f : faelle) {
        const Kommando k = p.lies(f.args);
        EXPECT_EQ(k.art, f.art) << f.args.join(' ').toStdString();
        EXPECT_EQ(k.datei, f.datei) << f.args.join(' ').toStdString();
    }
    EXPECT_EQ(p.lies({prog, "-a", "/d/neu.zdz", "/d/vorlage.zdz"}).vorlage, QStringLiteral("/d/vorlage.zdz"));
}

TEST(Kommandozeile, ErrorTextsAndArgumentSearch)
{
    systemtexteladen();
    Kommando pfad;
    pfad.art = Kommando::FehlerBeenden;
    pfad.datei = "/d/fehlt.zdz";
    pfad.pfadzeigen = true;
    EXPECT_EQ(kommandofehlertext(pfad),
              QStringLiteral("Eine angegebene Datei existiert nicht oder ein Pfad ist fehlerhaft.\rDas Programm wird beendet!\r/d/fehlt.zdz\r\r"));
    pfad.pfadzeigen = false;
    EXPECT_EQ(kommandofehlertext(pfad),
              QStringLiteral("Eine angegebene Datei existiert nicht oder ein Pfad ist fehlerhaft.\rDas Programm wird beendet!"));
    const QStringList args{"/opt/zendrix", "-S", "-s", "1"};
    EXPECT_EQ(istinkommandozeile(args, "-s"), 2);
    EXPECT_EQ(istinkommandozeile(args, "-x"), -1);
}

TEST(Fenstergrenzen, KeptOnTheScreen)
{
    const Fenstergrenzen g = fenstergrenzenbegrenzen({-8, -3, 3000, 2000}, 1920, 1080, 40);
    EXPECT_EQ(g.left, 0);
    EXPECT_EQ(g.top, 0);
    EXPECT_EQ(g.width, 1920);
    EXPECT_EQ(g.height, 1040);
    const Fenstergrenzen h = fenstergrenzenbegrenzen({10, 20, 800, 600}, 1920, 1080, 40);
    EXPECT_EQ(h.left, 10);
    EXPECT_EQ(h.width, 800);
    EXPECT_EQ(h.height, 600);
}

TEST(Autosave, IntervalModifiedAndPendingPoint)
{
    Autosavezustand z;
    z.autosavezeit = 1000;
    z.geaendert = true;
    z.jetzt = 1000 + 9 * 60000;
    EXPECT_FALSE(autosavefaellig(z));
    z.jetzt = 1000 + 600000;
    EXPECT_FALSE(autosavefaellig(z)); // the interval must be exceeded
    z.jetzt = 1000 + 600001;
    EXPECT_TRUE(autosavefaellig(z));
    z.ersterpunkt = false;
    EXPECT_FALSE(autosavefaellig(z));
    z.ersterpunkt = true;
    z.geaendert = false;
    EXPECT_FALSE(autosavefaellig(z));
    z.geaendert = true;
    z.automatisch = false;
    EXPECT_FALSE(autosavefaellig(z));
    z.automatisch = true;
    z.dateiziehen = true;
    EXPECT_FALSE(autosavefaellig(z));
}
