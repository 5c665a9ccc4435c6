#include <gtest/gtest.h>

#include "common/schraffurordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/hauptfensterzustand.h"
#include "core/zahlformat.h"
#include "platform/testdialoge.h"
#include "styles/schraffurdateien.h"

namespace {

class Schraffurstart : public ::testing::Test {
protected:
    void SetUp() override
    {
        zdtest::schraffurordnereinrichten(tmp);
        if (HasFatalFailure())
            return;
    }
    void TearDown() override { zd::systemdezimaltrennzeichenfestlegen(QChar()); }
    static void schreiben(const QString &pfad, const QByteArray &inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QStringList dateien(const QString &ordner)
    {
        return QDir(ordner).entryList(QDir::Files, QDir::Name);
    }
    QTemporaryDir tmp;
    const QByteArray muster = QByteArray("0\r\n0;45;90;135;30;30;\r\n").repeated(1) + QByteArray(200, ' ');
};

TEST_F(Schraffurstart, FileNamesAreCleanedAndGetTheId)
{
    zd::TestDialoge dlg;
    schreiben(schraffurpfad + QStringLiteral("Beton.TSC"), muster);
    schreiben(schraffurpfad + QStringLiteral("a.b()12345678.TSC"), muster);
    schreiben(schraffurpfad + QStringLiteral("Leer()12345678.TSC"), "0\r\n");
    schreiben(schraffurdatei + QStringLiteral("x.y()87654321.TSC"), muster);
    bool geladen = false;
    TMBSchraffur m(1);
    schraffuren_init(m, [&] { geladen = true; });
    EXPECT_EQ(dateien(schraffurpfad), (QStringList{QStringLiteral("Beton()12345678.TSC"), QStringLiteral("a_b()12345678.TSC")}));
    EXPECT_EQ(dateien(schraffurdatei), QStringList{QStringLiteral("x_y()87654321.TSC")});
    EXPECT_TRUE(geladen);
    // No old ini file: nothing asked.
    EXPECT_TRUE(dlg.fragen().empty());
}

TEST_F(Schraffurstart, OldIniIsConvertedWhenTheUserAgrees)
{
    const QByteArray ini = "[Schraffur-Namen]\r\nZiegel=1\r\n[Ziegel]\r\nMasstab=1\r\nRichtung=15;45;90;135;30;60;\r\n"
                           "Aktiv1=1;0;0;0;0;\r\nAbstand1=2,50;5,00;5,00;5,00;5,00;\r\n";
    schreiben(programmpfad + QStringLiteral("Schraffur.ini"), ini);
    {
        zd::TestDialoge dlg;
        dlg.knopf(zd::Knopf::Nein);
        TMBSchraffur m(1);
        schraffuren_init(m);
        ASSERT_EQ(dlg.meldungen(), QStringList{QStringLiteral("Soll die vorhanden Schraffur.ini konvertiert werden?")});
        EXPECT_TRUE(QFile::exists(programmpfad + QStringLiteral("Schraffur.ini")));
        EXPECT_TRUE(dateien(schraffurpfad).isEmpty());
    }
    schreiben(programmpfad + QStringLiteral("schraffur.old"), "alt");
    zd::TestDialoge dlg;
    dlg.knopf(zd::Knopf::Ja);
    TMBSchraffur m(1);
    schraffuren_init(m);
    EXPECT_FALSE(QFile::exists(programmpfad + QStringLiteral("Schraffur.ini")));
    QFile alt(programmpfad + QStringLiteral("schraffur.old"));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), ini);
    ASSERT_EQ(dateien(schraffurpfad), QStringList{QStringLiteral("Ziegel()12345678.TSC")});
    TMBSchraffur l(1);
    ASSERT_TRUE(l.laden(QStringLiteral("Ziegel")));
    EXPECT_EQ(l.masstab, 1);
    EXPECT_EQ(l.familien[0].richtung, 15);
    EXPECT_DOUBLE_EQ(l.familien[0].linien[0].abstand, 2.5);
}

} // namespace
