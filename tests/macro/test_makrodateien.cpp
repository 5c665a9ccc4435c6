#include "makrotest.h"

#include "core/wertesicherung.h"
#include "macro/makrorunfile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using zdtest::Makrotest;

struct Dateien : Makrotest {
    QTemporaryDir ordner;
    zd::Wertesicherung<decltype(makrooeffnenhook)> oeffnen{makrooeffnenhook};
    void SetUp() override
    {
        Makrotest::SetUp();
        makroquellpfad = ordner.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        Makrotest::TearDown();
    }
    QByteArray lesen(const char *name)
    {
        QFile f(ordner.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Dateien, TextFilesAreWrittenWithCrLfAndReadSkippingEmptyLines)
{
    laufen(QStringLiteral("aus.txt () 1 FILEOPEN a FILEWRITE () FILEWRITE (  b) FILEWRITE Größe FILEWRITE 1 FILECLOSE"));
    EXPECT_EQ(stapel(), QStringList{makroquellpfad + QStringLiteral("aus.txt")});
    EXPECT_EQ(lesen("aus.txt"), QByteArray("a\r\n\r\n  b\r\nGr\xf6\xdf" "e\r\n"));

    laufen(QStringLiteral("aus.txt () 0 FILEOPEN POP FILEREAD FILEREAD FILEREAD FILEREAD FILEREAD 0 FILECLOSE"));
    EXPECT_EQ(stapel(), (QStringList{"a", "b", QStringLiteral("Größe"), "EOF", "EOF"}));
}

TEST_F(Dateien, FileErrorsAndAMissingFile)
{
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("fehlt.txt () 0 FILEOPEN 5"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Datei ") + makroquellpfad + QStringLiteral("fehlt.txt nicht gefunden"));
    EXPECT_EQ(stapel(), (QStringList{"Error", "5"})); // the run goes on

    struct Fehler {
        const char *quelle;
        const char *meldung;
    };
    for (const Fehler &f : {
             Fehler{"x () 1 FILEOPEN POP y () 1 FILEOPEN", "Es ist bereits eine Datei zum Speichern geöffnet."},
             Fehler{"FILEREAD", "Es ist keine Datei zum Laden geöffnet."},
             Fehler{"a FILEWRITE", "Es ist keine Datei zum Speichern geöffnet."},
             Fehler{"x () 1 FILEOPEN POP x () 0 FILEOPEN POP 1 FILECLOSE 0 FILECLOSE 0 FILECLOSE",
                    "Es ist keine Datei zum Laden geöffnet."},
             Fehler{"FILECLOSE", "Zuwenig Parameter für FILECLOSE"},
         }) {
        dialoge.knopf(zd::Knopf::Ok);
        laufen(QString::fromUtf8(f.quelle));
        EXPECT_EQ(dialoge.meldungen().back(), QString::fromUtf8(f.meldung)) << f.quelle;
    }
    // The end of every run closes the files, so the next run can open its own.
    laufen(QStringLiteral("x () 1 FILEOPEN"));
    EXPECT_EQ(stapel(), QStringList{makroquellpfad + QStringLiteral("x")});
    // With a title the dialog chooses; cancelling pushes nothing.
    dialoge.datei(std::nullopt);
    laufen(QStringLiteral("x.txt Titel 0 FILEOPEN"));
    EXPECT_TRUE(stapel().isEmpty());
    ASSERT_FALSE(dialoge.fragen().empty());
    EXPECT_EQ(dialoge.fragen().back().datei.filter, QStringLiteral(".txt-Dateien|*.txt"));
}

TEST_F(Dateien, RunfileOpensWithoutAShellAndWaitsForPrograms)
{
    QStringList geoeffnet;
    makrooeffnenhook = [&](const QString &datei, const QStringList &argumente) {
        geoeffnet << datei << argumente;
        return datei.startsWith(makroquellpfad);
    };
    // Not found as given, then found in the macro folder; the parameters become arguments.
    laufen(QStringLiteral("plan.pdf (-a \"b c\"; rm x) 0 RUNFILE"));
    EXPECT_EQ(geoeffnet, (QStringList{"plan.pdf", "-a", "b c;", "rm", "x", makroquellpfad + "plan.pdf", "-a", "b c;",
                                      "rm", "x"}));
    makrooeffnenhook = [](const QString &, const QStringList &) { return false; };
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("nichts.exe () 0 RUNFILE"));
    EXPECT_EQ(dialoge.meldungen().back(),
              QStringLiteral("Die aufgerufene Datei ") + makroquellpfad + QStringLiteral("nichts.exe konnte nicht gestartet werden."));

    EXPECT_EQ(ExecuteAndWait(QStringLiteral("/nicht/da"), QString()), 254);
    EXPECT_EQ(ExecuteAndWait(QStringLiteral("true"), QStringLiteral(" ")), 1);
    laufen(QStringLiteral("true () 1 RUNFILE 7"));
    EXPECT_EQ(stapel(), QStringList{"7"});
}

} // namespace
