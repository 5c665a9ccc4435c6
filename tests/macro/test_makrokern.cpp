#include "makrotest.h"

#include "core/geometriezugriff.h"
#include "macro/makrocompiler.h"
#include "macro/makrofehler.h"
#include "macro/makrowerte.h"
#include "platform/uhr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using zdtest::Makrotest;

struct Fall {
    const char *quelle;
    QStringList stapel;
};

TEST_F(Makrotest, ProgramsLeaveTheirResultsOnTheStack)
{
    const Fall faelle[] = {
        {"3 4 SUB", {"-1"}},
        {"1 2 ADD", {"3"}},
        {"2,5 1.5 ADD", {"4"}},
        {"5 2 DIV", {"2,5"}},
        {"0.000001 1 MUL", {"1E-6"}},
        {"1000000000000000 1 MUL", {"1E15"}},
        {"100000000000000 1 MUL", {"1E14"}},
        {"-123456789012345 1 MUL", {"-1,23456789012345E14"}},
        {"99999999999999,99 1 MUL", {"1E14"}},
        {"12345678901234 1 MUL", {"12345678901234"}},
        {"abc 2 SUB", {"1"}},
        {"pi", {"3,14159265358979"}},
        {"3 { 1 }", {"1", "1", "1"}},
        {"0 { 1 }", {"1"}},
        {"1 { 1 }", {"1"}},
        {"0 IF 1 ELSE 2 ENDIF", {"2"}},
        {"-1 IF 1 ELSE 2 ENDIF", {"1"}},
        {"0 IF 0 IF 7 ENDIF 8 ELSE 9 ENDIF", {"9"}},
        {"0,0 IF 1 ENDIF", {"1"}},
        {"5 { 1 -1 EXIT }", {"1"}},
        {"2 { 1 0 EXIT }", {"1", "1"}},
        {"(abc def)", {"abc def"}},
        {"(a (b) c)", {"a (b) c"}},
        {"(abc)", {"(abc)"}},
        {"hello /x", {"hello", "/x"}},
        {"1 2 add", {"3"}},
        {"/x 5 DEF /x 7 DEF x X", {"7", "7"}},
        {"/i 3 DEF /a[i] 7 DEF a[3] a[i]", {"7", "7"}},
        {"1 2 ADD % sum\n3 ADD", {"6"}},
        {"1 teil# 2", {"1"}},
        {"(teil) CALL subroutine\nteil#\n5 subroutine RETURN", {"5", "teil", "no"}},
    };
    for (const Fall &f : faelle) {
        laufen(QString::fromUtf8(f.quelle));
        EXPECT_EQ(stapel(), f.stapel) << f.quelle;
    }
}

TEST_F(Makrotest, ErrorsStopTheRunWithTheirMessages)
{
    struct Fehlerfall {
        const char *quelle;
        const char *meldung;
        QStringList stapel;
    };
    const Fehlerfall faelle[] = {
        {"1 ADD 5", "Zuwenig Parameter für ADD", {"1"}},
        {"abc 2 ADD", "Unbekannter Fehler führte zum Abbruch bei ADD  abc   2  ", {"abc", "2"}},
        {"4 0 DIV", "Divison durch 0 bei DIV", {"4", "0"}},
        {"4 0,0 DIV", "Unbekannter Fehler führte zum Abbruch bei DIV  4   0,0  ", {"4", "0,0"}},
        {"x 2 MOVETO", "Unbekannter Fehler führte zum Abbruch bei MOVETO  x   2  ", {"x", "2"}},
        {"2,0 { 1 }", "Unbekannter Fehler führte zum Abbruch bei {  2,0     ", {"2,0"}},
        {"}", "Schleifende ohne Schleifenanfang", {}},
        {"1 EXIT", "EXIT nur innerhalb von Schleifen erlaubt", {"1"}},
        {"RETURN", "RETURN ohne CALL", {}},
        {"(teil) CALL", "Unterprogramm \"teil\" nicht gefunden in teil#", {}},
        {"/12 5 DEF", "Die Zahl 12 ist als Variablenname nicht zulässig.", {"/12", "5"}},
        {"(x.mak) INCLUDE", "Das eingebundene Makro x.mak konnte nicht gefunden werden.", {}},
    };
    for (const Fehlerfall &f : faelle) {
        dialoge.knopf(zd::Knopf::Ok);
        laufen(QString::fromUtf8(f.quelle));
        ASSERT_FALSE(dialoge.meldungen().isEmpty()) << f.quelle;
        EXPECT_EQ(dialoge.meldungen().back(), QString::fromUtf8(f.meldung)) << f.quelle;
        EXPECT_EQ(stapel(), f.stapel) << f.quelle;
        EXPECT_EQ(makroabbruch, 1);
        EXPECT_EQ(makrobeendet, 1);
    }
}

TEST_F(Makrotest, FileRunsShowTheShortMessage)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("a.mak"));
    ASSERT_TRUE(makrodateispeichern(pfad, {"1", "ADD", "#", "#"}));
    makromodell().programm = QStringList{"editor"};
    dialoge.knopf(zd::Knopf::Ok);
    makrodateistarten(pfad);
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: 1"));
    // The editor's list is back, stack and variables are empty.
    EXPECT_EQ(makromodell().programm, QStringList{"editor"});
    EXPECT_EQ(makromodell().stapelzaehler, 0u);
    EXPECT_EQ(makromodell().variablenzaehler, 0u);

    makrodateiname = pfad;
    EXPECT_EQ(rkfehlerkurztext(13, QStringLiteral("SIN")),
              QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: 13 bei SIN"));
    makrodateiletztername = QStringLiteral("d.txt");
    EXPECT_EQ(rkfehlerkurztext(29, QString()), QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: 29  d.txt"));
    EXPECT_EQ(rkfehlerkurztext(101, QStringLiteral("DEF")),
              QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: 101  DEF"));
    // Code 99 in a file run says nothing and lets the run go on; code 6 names the file.
    makroabbruch = 0;
    rkfehler(99, QStringLiteral("X"));
    EXPECT_EQ(makroabbruch, 0);
    dialoge.knopf(zd::Knopf::Ok);
    rkfehler(6, QStringLiteral("bild.bmp"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Es fehlt folgende Datei: bild.bmp"));
    makrodateiname.clear();
}

TEST_F(Makrotest, TheCompilerSplitsLinesIntoTokens)
{
    struct Zeile {
        const char *text;
        QStringList token;
    };
    const QString lit = QStringLiteral("$@\u00a7");
    const Zeile zeilen[] = {
        {"ADD % sum", {"ADD"}},
        {"% a comment", {}},
        {"%x", {}},
        {"1 %x 2", {"1"}},
        {"(Hello World) ALERT", {lit + "Hello World", "ALERT"}},
        {"(a (b) c) x", {lit + "a (b) c", "x"}},
        {"(abc)", {"(abc)"}},
        {"(open to the end", {lit + "open to the end"}},
        {"1\t2  3", {"1", "2", "3"}},
        {"%(x) 1", {}},
    };
    for (const Zeile &z : zeilen) {
        QStringList t;
        checkzeile(QString::fromUtf8(z.text), t);
        EXPECT_EQ(t, z.token) << z.text;
    }
    QStringList p;
    std::uint32_t n = 7;
    checksource(QString(), p, n);
    EXPECT_EQ(p, (QStringList{"#", "#"}));
    EXPECT_EQ(n, 0u);
    checksource(QStringLiteral("1 2\r\n\r\nADD"), p, n);
    EXPECT_EQ(p, (QStringList{"1", "2", "ADD", "#", "#"}));
    EXPECT_EQ(n, 3u);

    QVector<Makrofarbbereich> farben;
    QStringList t;
    checkzeile(QStringLiteral("(x) ADD % c"), t, &farben);
    ASSERT_EQ(farben.size(), 5);
    EXPECT_EQ(farben[0].art, Makrofarbbereich::Klammer);
    EXPECT_EQ(farben[1].art, Makrofarbbereich::Literal);
    EXPECT_EQ(farben[3].art, Makrofarbbereich::Befehl);
    EXPECT_EQ(farben[3].anfang, 4);
    EXPECT_EQ(farben[4].art, Makrofarbbereich::Kommentar);
    EXPECT_EQ(makrobefehlsworte().size(), 227);
}

TEST_F(Makrotest, MacroFilesRoundTripInCp1252AndIncludeAddsSubroutines)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("teil.mak"));
    ASSERT_TRUE(makrodateispeichern(pfad, {"#", "teil#", QStringLiteral("$@\u00a7Wandstärke"), "RETURN", "#", "#"}));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray roh = f.readAll();
    EXPECT_TRUE(roh.startsWith("#\r\nteil#\r\n$@\xa7Wandst\xe4rke\r\n"));
    QStringList geladen;
    ASSERT_TRUE(makrodateiladen(pfad, geladen));
    EXPECT_EQ(geladen.size(), 6);

    makroquellpfad = ordner.path() + QLatin1Char('/');
    laufen(QStringLiteral("(teil.mak) INCLUDE 1 (teil) CALL (teil) CALL 2"));
    EXPECT_EQ(stapel(), (QStringList{"1", QStringLiteral("Wandstärke"), QStringLiteral("Wandstärke"), "2"}));
    EXPECT_EQ(makromodell().subprocs, QStringList{"teil#"});

    ASSERT_TRUE(makrodateispeichern(ordner.filePath(QStringLiteral("n.txt")), {"1"}));
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("(n.txt) INCLUDE"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Die Datei ") + makroquellpfad + QStringLiteral("n.txt ist kein Makro"));
}

TEST_F(Makrotest, FreshRunsCreateTheSystemVariables)
{
    blattbreite = 420;
    blatthoehe = 297;
    massstab = 100;
    einheitenfaktor = 0.01;
    laufen(QStringLiteral("/neu 1 DEF"));
    const Makromodell &m = makromodell();
    EXPECT_EQ(m.variablen[0].name, QStringLiteral("workb"));
    EXPECT_EQ(m.variablen[0].wert, QStringLiteral("420"));
    EXPECT_EQ(m.variablen[43].name, QStringLiteral("subroutine"));
    EXPECT_EQ(m.variablen[110].name, QStringLiteral("hs_unterkante"));
    EXPECT_EQ(m.variablen[106].wert, QStringLiteral("Zeichnung passt nicht aufs Blatt"));
    EXPECT_EQ(m.variablen[111].name, QStringLiteral("neu"));
    EXPECT_EQ(m.variablen[11].name, QStringLiteral("maßstab"));
    EXPECT_EQ(m.variablenzaehler, 112u);
}

TEST_F(Makrotest, DefSwitchesTheUnitAndGrowsTheGrid)
{
    laufen(QStringLiteral("/einheit inch DEF einheit"));
    EXPECT_EQ(einheit, 5);
    EXPECT_DOUBLE_EQ(einheitenfaktor, 0.03937);
    EXPECT_EQ(einheitenname, QStringLiteral("in"));
    EXPECT_EQ(stapel(), QStringList{"inch"});
    laufen(QStringLiteral("/einheit furlong DEF einheit"));
    EXPECT_EQ(einheit, 5);
    EXPECT_EQ(stapel(), QStringList{"furlong"});
    laufen(QStringLiteral("/einheit MM DEF"));
    EXPECT_EQ(einheit, 1);

    // The table keeps its rows for the process: it starts at 200 and grows by 50 when two or
    // fewer are free, so only a table of the start size grows here.
    const std::size_t zeilen = makromodell().variablen.size();
    QString quelle;
    for (int i = 0; i < 88; ++i)
        quelle += QStringLiteral("/v%1 1 DEF\n").arg(i);
    laufen(quelle);
    EXPECT_EQ(makromodell().variablenzaehler, 199u);
    EXPECT_EQ(makromodell().variablen.size(), std::max<std::size_t>(zeilen, 250u));
    // Rows past five digits resolve through the name index.
    Makromodell &m = makromodell();
    for (int i = 0; i < 100000; ++i)
        m.variablesetzen(QStringLiteral("w%1").arg(i), QString::number(i));
    EXPECT_EQ(m.variablenwert(QStringLiteral("W99999")), QStringLiteral("99999"));
}

TEST_F(Makrotest, LinetoDrawsConnectedLinesInOneUndoStep)
{
    massstab = 100;
    einheitenfaktor = 0.01; // user cm at 1:100 = stored mm
    laufen(QStringLiteral("0 0 MOVETO 10 0 LINETO 10 10 LINETO"));
    ASSERT_EQ(objektanzahl, 2);
    double x1, y1, x2, y2;
    getlinie(1, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x2, 10);
    EXPECT_DOUBLE_EQ(y2, 0);
    getlinie(2, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 10);
    EXPECT_DOUBLE_EQ(y2, -10); // the user's y axis points up
    EXPECT_EQ(aktuellerundoschritt, 1);
    rueckgaengig();
    EXPECT_FALSE(objektvorhanden(erzeugungsschritte[1], aktuellerundoschritt));
    EXPECT_FALSE(objektvorhanden(erzeugungsschritte[2], aktuellerundoschritt));
}

TEST_F(Makrotest, TheDebugBalanceCheckWarnsAndStops)
{
    debugmodus = 1;
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("1 IF 2 3"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Fehler: unterschiedliche Anzahl IF und ENDIF"));
    EXPECT_EQ(stapel(), QStringList{"1"}); // the first token still runs
}

TEST_F(Makrotest, WindowEventsRunInsideLongLoops)
{
    int runden = 0;
    makrodienste().ereignisse = [&] {
        // The abort button pressed while the loop runs.
        if (++runden == 3)
            makroabbruch = 1;
    };
    laufen(QStringLiteral("-1 { }"));
    EXPECT_EQ(runden, 3);
    EXPECT_EQ(makrobeendet, 1);
}

// Tokens that take long still let the window's events run within the abort button's time, not
// only after the token count: here each pass moves the held clock on by 30 ms.
TEST_F(Makrotest, WindowEventsFollowTheClockWhenTokensTakeLong)
{
    static int durchlaeufe = 0;
    durchlaeufe = 0;
    zd::uhr::festhalten(1000);
    makrowortregistrieren("TIMER", [] {
        ++durchlaeufe;
        zd::uhr::vorstellen(30);
        makromodell().push(QStringLiteral("0"));
    });
    int runden = 0, beiersterrunde = 0;
    makrodienste().ereignisse = [&] {
        if (++runden == 1)
            beiersterrunde = durchlaeufe;
        if (runden == 3)
            makroabbruch = 1;
    };
    laufen(QStringLiteral("-1 { TIMER POP }"));
    zd::uhr::freigeben();
    makroworteregistrieren();
    EXPECT_EQ(runden, 3);
    // Three tokens a pass: the clock is read every 16 tokens, and 50 ms are two passes.
    EXPECT_GE(beiersterrunde, 2);
    EXPECT_LE(beiersterrunde, 2 + int(kMakrouhrtakt / 3) + 1);
    EXPECT_EQ(makrobeendet, 1);
}

} // namespace
