#include <gtest/gtest.h>

#include "common/plattevoll.h"
#include "platform/inidatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using zd::IniDatei;

namespace {

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString &pfad, const QByteArray &daten)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

class IniTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pfad = dir.filePath(QStringLiteral("einstellungen.ini"));
};

} // namespace

TEST_F(IniTest, ReadsEitherLineEndBlanksQuotesAndComments)
{
    schreiben(pfad, "; Kommentar=1\r\n[Zoom]\r\nMausradfaktor = 3 \n  Name=\"  mit Rand  \"\r\n"
                    "Leer=\nDoppelt=erster\nDoppelt=zweiter\nohne Gleichheitszeichen\r\n"
                    "[ Drucken ]\nStretch0='x'");
    IniDatei ini(pfad);
    EXPECT_EQ(ini.readString("zoom", "MAUSRADFAKTOR"), "3");
    EXPECT_EQ(ini.readString("Zoom", "Name"), "  mit Rand  ");
    EXPECT_EQ(ini.readString("Zoom", "Leer", "vorgabe"), "");
    EXPECT_EQ(ini.readString("Zoom", "Doppelt"), "erster");
    EXPECT_EQ(ini.readString("Zoom", "Fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(ini.readString("Drucken", "stretch0"), "x");
    EXPECT_FALSE(ini.valueExists("Zoom", "ohne Gleichheitszeichen"));
    EXPECT_FALSE(ini.valueExists("Zoom", "; Kommentar"));
    EXPECT_EQ(ini.readSections(), QStringList({"Zoom", "Drucken"}));
    EXPECT_EQ(ini.readSection("ZOOM"), QStringList({"Mausradfaktor", "Name", "Leer", "Doppelt", "Doppelt"}));
}

TEST_F(IniTest, KeysWithUmlautsAndPunctuationAreStoredAsCp1252AndFoundInAnyCase)
{
    const QString schluessel = QString::fromUtf8("Größe & Maß: (x)");
    {
        IniDatei ini(pfad);
        ASSERT_TRUE(ini.writeString(QString::fromUtf8("Schrift-Größen"), schluessel, QString::fromUtf8("Ä€")));
    }
    EXPECT_EQ(lesen(pfad), QByteArray("[Schrift-Gr\xF6\xDF" "en]\r\nGr\xF6\xDF" "e & Ma\xDF: (x)=\xC4\x80\r\n"));
    IniDatei ini(pfad);
    EXPECT_EQ(ini.readString(QString::fromUtf8("SCHRIFT-GRÖSSEN"), QString::fromUtf8("größe & maß: (X)")), "");
    EXPECT_EQ(ini.readString(QString::fromUtf8("schrift-grÖßen"), QString::fromUtf8("GRÖßE & MAß: (X)")),
              QString::fromUtf8("Ä€"));
    EXPECT_EQ(ini.readSection(QString::fromUtf8("Schrift-Größen")), QStringList({schluessel}));
}

TEST_F(IniTest, WritingKeepsUntouchedLinesAndPutsNewKeysAtTheEndOfTheirSection)
{
    schreiben(pfad, "; von Hand\n[A]\nEins = 1\nZwei=2\n\n[B]\nDrei=3\n");
    IniDatei ini(pfad);
    ASSERT_TRUE(ini.writeString("a", "EINS", "eins"));
    ASSERT_TRUE(ini.writeInteger("A", "Vier", 4));
    ASSERT_TRUE(ini.writeString("C", "Fünf", "5"));
    EXPECT_EQ(lesen(pfad), QByteArray("; von Hand\r\n[A]\r\nEins=eins\r\nZwei=2\r\nVier=4\r\n\r\n"
                                      "[B]\r\nDrei=3\r\n[C]\r\nF\xFCnf=5\r\n"));
}

TEST_F(IniTest, IntegersAcceptDecimalAndHexAndFallBackOnAnythingElse)
{
    const struct { const char *text; int erwartet; } faelle[] = {
        {"12", 12}, {" -7 ", -7}, {"+8", 8}, {"$1F", 31}, {"0x10", 16}, {"$FFFFFFFF", -1},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", 99}, {"1.5", 99}, {"abc", 99}, {"", 99}, {"12a", 99}, {"$", 99}, {"-", 99},
    };
    IniDatei ini(pfad);
    for (const auto &f : faelle) {
        ASSERT_TRUE(ini.writeString("Z", "k", f.text));
        EXPECT_EQ(ini.readInteger("Z", "k", 99), f.erwartet) << f.text;
    }
    EXPECT_EQ(ini.readInteger("Z", "fehlt", -5), -5);
}

TEST_F(IniTest, BooleansReadAnyNonZeroIntegerAsTrueAndWriteTheAskedForm)
{
    const struct { const char *text; bool vorgabe; bool erwartet; } faelle[] = {
        {"-1", false, true}, {"1", false, true}, {"5", false, true}, {"0", true, false},
        {"True", false, false}, {"True", true, true}, {"", true, true},
    };
    IniDatei ini(pfad);
    for (const auto &f : faelle) {
        ASSERT_TRUE(ini.writeString("B", "k", f.text));
        EXPECT_EQ(ini.readBool("B", "k", f.vorgabe), f.erwartet) << f.text;
    }
    ASSERT_TRUE(ini.writeBool("B", "eins", true));
    ASSERT_TRUE(ini.writeBool("B", "minus", true, zd::WahrForm::MinusEins));
    ASSERT_TRUE(ini.writeBool("B", "aus", false, zd::WahrForm::MinusEins));
    EXPECT_EQ(ini.readString("B", "eins"), "1");
    EXPECT_EQ(ini.readString("B", "minus"), "-1");
    EXPECT_EQ(ini.readString("B", "aus"), "0");
}

TEST_F(IniTest, FloatsReadEitherSeparatorAndWriteTextThatReadsBackExactly)
{
    const struct { const char *text; double erwartet; } lesefaelle[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {"-0,25", -0.25}, {"1E-5", 1e-5}, {"2,5e3", 2500.0},
        {"abc", 7.0}, {"", 7.0}, {"inf", 7.0}, {"nan", 7.0}, {"1.2,3", 7.0}, {"1,2,3", 7.0},
    };
    IniDatei ini(pfad);
    for (const auto &f : lesefaelle) {
        ASSERT_TRUE(ini.writeString("F", "k", f.text));
        EXPECT_EQ(ini.readFloat("F", "k", 7.0), f.erwartet) << f.text;
    }
    const struct { double wert; const char *text; } schreibfaelle[] = {
        {1.5, "1.5"}, {1e-5, "1E-5"}, {1.5e20, "1.5E20"}, {-3.0, "-3"}, {0.0, "0"},
    };
    for (const auto &f : schreibfaelle)
        EXPECT_EQ(IniDatei::floatAlsText(f.wert), f.text);
    EXPECT_EQ(IniDatei::floatAlsText(2.75, QLatin1Char(',')), "2,75");
    for (double v : {0.1 + 0.2, double(0.1f), 1.0 / 3.0, 123456.789e-30}) {
        ASSERT_TRUE(ini.writeFloat("F", "r", v));
        EXPECT_EQ(IniDatei(pfad).readFloat("F", "r", 0.0), v);
    }
    ini.setDezimaltrenner(QLatin1Char(','));
    ASSERT_TRUE(ini.writeFloat("F", "komma", 0.5));
    EXPECT_EQ(ini.readString("F", "komma"), "0,5");
}

TEST_F(IniTest, EraseSectionDeleteKeyAndSectionValues)
{
    schreiben(pfad, "[A]\nx=1\ny=\"2\"\nx=3\n[B]\nz=4\n[a]\nw=5\n");
    IniDatei ini(pfad);
    EXPECT_EQ(ini.readSectionValues("A"), QStringList({"x=1", "y=2", "x=1"}));
    ASSERT_TRUE(ini.deleteKey("A", "X"));
    EXPECT_FALSE(ini.valueExists("A", "x"));
    EXPECT_TRUE(ini.valueExists("A", "y"));
    ASSERT_TRUE(ini.eraseSection("a"));
    EXPECT_FALSE(ini.sectionExists("A"));
    EXPECT_TRUE(ini.sectionExists("b"));
    EXPECT_EQ(lesen(pfad), QByteArray("[B]\r\nz=4\r\n"));
    EXPECT_EQ(IniDatei(pfad).readString("A", "w", "weg"), "weg");
}

TEST_F(IniTest, LineBreaksInValuesCannotStartANewSection)
{
    IniDatei ini(pfad);
    ASSERT_TRUE(ini.writeString("A", "k", "a\r\n[B]\nx=1"));
    IniDatei neu(pfad);
    EXPECT_FALSE(neu.sectionExists("B"));
    EXPECT_EQ(neu.readString("A", "k"), "a  [B] x=1");
}

TEST_F(IniTest, AValueReadsTheSameAfterItWasWrittenBack)
{
    // Bare CRs, blanks inside quotes, quotes inside quotes.
    for (const QByteArray &wert : {QByteArray("\rabc"), QByteArray("a\rb"), QByteArray("\r\r"),
                                   QByteArray("\"  a  \""), QByteArray("\"\"x\"\""), QByteArray("'\"y\"'")}) {
        schreiben(pfad, "[A]\r\nk=" + wert + "\r\n");
        const QString erst = IniDatei(pfad).readString("A", "k");
        ASSERT_TRUE(IniDatei(pfad).writeString("A", "k", erst));
        EXPECT_EQ(IniDatei(pfad).readString("A", "k"), erst) << wert.toHex().constData();
    }
    // A key with a bare CR is found under the name it is written with.
    schreiben(pfad, "[A]\r\nk\rx=1\r\n");
    ASSERT_TRUE(IniDatei(pfad).writeString("A", "k\rx", "2"));
    EXPECT_EQ(IniDatei(pfad).readString("A", "k\rx"), "2");
    EXPECT_EQ(IniDatei(pfad).readSection("A").size(), 1);
}

TEST_F(IniTest, AKeyBehindNoBreakSpacesIsWrittenBackAsAKeyNotAsASectionOrComment)
{
    for (const QByteArray &zeile : {QByteArray("\xa0\xa0[Zoo = 3"), QByteArray("\xa0;x = 4")}) {
        schreiben(pfad, "[Zoom]\r\n" + zeile + "\r\n");
        const IniDatei gelesen(pfad);
        ASSERT_EQ(gelesen.readSection("Zoom").size(), 1) << zeile.constData();
        const QString k = gelesen.readSection("Zoom").front();
        const QString aus = dir.filePath(QStringLiteral("aus.ini"));
        QFile::remove(aus);
        {
            IniDatei neu(aus, false);
            ASSERT_TRUE(neu.writeString("Zoom", k, gelesen.readString("Zoom", k)));
            neu.speichern();
        }
        const IniDatei wieder(aus);
        EXPECT_EQ(wieder.readSections(), QStringList{"Zoom"});
        EXPECT_EQ(wieder.readString("Zoom", k), gelesen.readString("Zoom", k)) << zeile.constData();
    }
    // A CR before "[" or ";" reads as the blank the writer makes of it: such a line is no key,
    // so nothing is read that could not be written back.
    for (const QByteArray &zeile : {QByteArray("\r[Zoo = 3"), QByteArray(" \r;x = 4"), QByteArray("\r\r[y=5")}) {
        schreiben(pfad, "[Zoom]\r\nk=1\r\n" + zeile + "\r\n");
        const IniDatei gelesen(pfad);
        EXPECT_EQ(gelesen.readSection("Zoom"), QStringList{"k"}) << zeile.toHex().constData();
        EXPECT_EQ(gelesen.readString("Zoom", "[Zoo", "weg"), "weg");
        // Writing the file back keeps the line as it stood.
        {
            IniDatei ini(pfad);
            ASSERT_TRUE(ini.writeString("Zoom", "k", "2"));
        }
        EXPECT_TRUE(lesen(pfad).contains(zeile)) << zeile.toHex().constData();
    }
    // Such a key cannot be written from a name either.
    IniDatei ini(pfad);
    EXPECT_FALSE(ini.writeString("A", " [B", "1"));
    EXPECT_FALSE(ini.writeString("A", ";c", "1"));
    EXPECT_FALSE(ini.writeString("A", "\r[d", "1"));
    EXPECT_FALSE(ini.sectionExists("A")) << "a refused write makes no section";
}

TEST_F(IniTest, AFailedWriteIsReportedAndLeavesTheMemoryReadable)
{
    IniDatei ini(dir.filePath(QStringLiteral("fehlt/einstellungen.ini")));
    EXPECT_FALSE(ini.schreibfehler());
    EXPECT_FALSE(ini.writeString("A", "k", "v"));
    EXPECT_TRUE(ini.schreibfehler());
    EXPECT_FALSE(ini.writeBool("A", "b", true));
    EXPECT_EQ(ini.readString("A", "k"), "v");
    EXPECT_FALSE(ini.writeString("", "k", "v"));
}

// On a full disk the settings as they were stay on it, and the write is reported.
TEST_F(IniTest, AWriteOnAFullDiskKeepsTheOldFile)
{
    schreiben(pfad, "[A]\r\nk=alt\r\n");
    IniDatei ini(pfad);
    bool ok = true;
    {
        const zdtest::Plattevoll voll;
        ok = ini.writeString("A", "k", "neu");
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ini.schreibfehler());
    EXPECT_EQ(lesen(pfad), QByteArray("[A]\r\nk=alt\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("einstellungen.ini")});
}

TEST_F(IniTest, CollectedWritesReachTheDiskOnSaveOrWhenTheFileIsClosed)
{
    {
        IniDatei ini(pfad, false);
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(ini.writeInteger("Buttons", QStringLiteral("Button%1").arg(i), i));
        EXPECT_FALSE(QFile::exists(pfad));
        ASSERT_TRUE(ini.speichern());
        EXPECT_EQ(IniDatei(pfad).readInteger("buttons", "button299", -1), 299);
        ASSERT_TRUE(ini.writeString("Zoom", "Mausradfaktor", "3"));
    }
    EXPECT_EQ(IniDatei(pfad).readString("Zoom", "Mausradfaktor"), "3");

    IniDatei kaputt(dir.filePath(QStringLiteral("fehlt/x.ini")), false);
    EXPECT_TRUE(kaputt.writeString("A", "k", "v"));
    EXPECT_FALSE(kaputt.speichern());
    EXPECT_TRUE(kaputt.schreibfehler());
}
