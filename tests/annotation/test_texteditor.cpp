#include <gtest/gtest.h>

#include "annotation/TfTextEditor.h"
#include "annotation/rtf.h"
#include "annotation/textformat.h"
#include "annotation/textzeilen.h"
#include "core/textzugriff.h"
#include "edit/nachbarzustand.h"
#include "files/einstellungsgruppen.h"
#include "platform/farbe.h"
#include "platform/testdialoge.h"
#include "common/plattevoll.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QFont>
#include <QTextCursor>
#include <QTest>
#include <QToolButton>

namespace {

struct Editor : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    TfTextEditor e;
    QString (*althook)(int, int) = nullptr;

    void SetUp() override
    {
        althook = projektdatenhook;
        // rows 0..46 reopen as placeholders, the later ones (coordinates) do not
        projektdatenhook = [](int zeile, int spalte) -> QString {
            if (zeile == 0)
                return spalte == 0 ? QStringLiteral("$ProjName") : QStringLiteral("Projektname");
            if (zeile == 50)
                return spalte == 0 ? QStringLiteral("$XKoor") : QStringLiteral("X-Koordinate");
            return spalte == 0 ? QStringLiteral("$V%1").arg(zeile) : QStringLiteral("Wert %1").arg(zeile);
        };
        textausrichtung = 4;
        textverlaufsart = 0;
        text3drichtung = 0;
        textfarbe = 0;
    }
    void TearDown() override
    {
        projektdatenhook = althook;
        EXPECT_EQ(dialoge.offen(), 0);
    }
    void laden(const QStringList &zeilen, const QStringList &stile)
    {
        e.clear();
        for (int i = 0; i < zeilen.size(); ++i) {
            e.SetLine(i, zeilen[i]);
            e.SetStyle(i, stile.value(i));
        }
    }
    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString p = ordner.filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return p;
    }
};

TEST_F(Editor, StyledLinesSurviveTheFieldAndAFileOfTheirOwn)
{
    // plain, bold, raised, lowered, background, italic + underline + strikeout
    const QStringList zeilen{QStringLiteral("a b c d e f"), QStringLiteral("zweite")};
    const QStringList stile{QStringLiteral("00101W0w0GEx").left(11), QStringLiteral("000000")};
    laden(zeilen, stile);
    dialoge.form([](QDialog &d) { static_cast<TfTextEditor &>(d).BitBtn1->click(); });
    ASSERT_EQ(zd::formzeigen(e), QDialog::Accepted);
    EXPECT_EQ(e.LineCount(), 2);
    EXPECT_EQ(e.Line(0), zeilen[0]);
    EXPECT_EQ(e.Style(0), stile[0]);

    // written as rich text and read back, the formatting is the same
    QTextDocument doc;
    textformat::indokument(doc, zeilen, stile, QColor(0, 0, 0));
    QTextDocument zurueck;
    ASSERT_TRUE(rtf::lesen(rtf::schreiben(doc), zurueck));
    QStringList z, s;
    textformat::ausdokument(zurueck, z, s);
    EXPECT_EQ(z, zeilen);
    EXPECT_EQ(s, stile);
}

// Saved as plain or rich text, the lines open again as they were; a save on a full disk is
// reported and leaves the file it was to replace.
TEST_F(Editor, ASavedFileOpensAgainAndAFailedSaveKeepsTheOldFile)
{
    const QStringList zeilen{QString::fromUtf8("Küche € 12"), QStringLiteral("zweite")};
    const QStringList stile{QStringLiteral("0000000000"), QStringLiteral("000000")};
    for (const char *name : {"text.txt", "text.rtf"}) {
        const QString pfad = datei(QString::fromLatin1(name), "alt");
        const auto inhalt = [&] {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        laden(zeilen, stile);
        const qsizetype vorher = dialoge.meldungen().size();
        QStringList meldungen;
        QByteArray nachfehler;
        dialoge.form([&](QDialog &d) {
            auto &t = static_cast<TfTextEditor &>(d);
            {
                const zdtest::Plattevoll voll;
                t.spbSaveClick();
            }
            meldungen = dialoge.meldungen().mid(vorher);
            nachfehler = inhalt();
            t.spbSaveClick();
            t.RichEdit1->clear();
            t.spbOpenClick();
            t.BitBtn1->click();
        });
        dialoge.datei(pfad).knopf(zd::Knopf::Ok).datei(pfad).datei(pfad);
        ASSERT_EQ(zd::formzeigen(e), QDialog::Accepted) << name;
        EXPECT_EQ(meldungen, QStringList{QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden.")}) << name;
        EXPECT_EQ(nachfehler, QByteArray("alt")) << name;
        EXPECT_NE(inhalt(), QByteArray("alt")) << name;
        EXPECT_EQ(e.LineCount(), 2) << name;
        EXPECT_EQ(e.Line(0), zeilen[0]) << name;
        EXPECT_EQ(e.Line(1), zeilen[1]) << name;
    }
}

TEST_F(Editor, AnEmptyTextStartsInTheDefaultStyleAndFontsShowInTheirOwnFace)
{
    e.clear();
    e.setTextStyle(9); // bold, and strikeout for an empty text
    bool gezeigt = false;
    dialoge.form([&](QDialog &d) {
        auto &t = static_cast<TfTextEditor &>(d);
        gezeigt = true;
        EXPECT_TRUE(t.spbBold->isChecked());
        EXPECT_TRUE(t.spbstrikeout->isChecked());
        EXPECT_FALSE(t.spbItalic->isChecked());
        EXPECT_FALSE(t.spbUnderline->isChecked());
        QTest::keyClicks(t.RichEdit1, QStringLiteral("ab"));
        QTextCursor c(t.RichEdit1->document());
        c.movePosition(QTextCursor::End);
        EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
        EXPECT_TRUE(c.charFormat().fontStrikeOut());
        EXPECT_EQ(t.TextStyle(), 1);
        ASSERT_GT(t.cbFontName->count(), 0);
        for (int i : {0, int(t.cbFontName->count()) - 1}) {
            const QFont f = t.cbFontName->itemData(i, Qt::FontRole).value<QFont>();
            EXPECT_EQ(f.family(), t.cbFontName->itemText(i));
            EXPECT_EQ(f.pointSize(), 8);
        }
        t.BitBtn1->click();
    });
    zd::formzeigen(e);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(e.Line(0), QStringLiteral("ab"));
}

TEST_F(Editor, BackgroundOnSilverTextIsShownRedAndStillStoresItsBit)
{
    QTextDocument doc;
    textformat::indokument(doc, {QStringLiteral("ab")}, {QStringLiteral("G0")}, textformat::kSilber);
    const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
    EXPECT_EQ(f.background().color(), textformat::kRot);
    QStringList z, s;
    textformat::ausdokument(doc, z, s);
    EXPECT_EQ(s.value(0), QStringLiteral("G0"));
}

TEST_F(Editor, AHandMadeRichTextFileLoadsWithItsFormattingAndWithoutTabs)
{
    const QString p = datei(QStringLiteral("hand.RTF"),
                            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red192\\green192\\blue192;}\r\n"
                            "{\\*\\generator Hand;}\\pard\\qc Norm{\\b fett}\\tab{\\i\\ul ku}\\par\r\n"
                            "{\\super h}{\\sub t}{\\highlight1 g}\\'e4\\u8364?\\par\r\n}");
    EXPECT_TRUE(e.LoadFromFile(p));
    QStringList z, s;
    textformat::ausdokument(*e.RichEdit1->document(), z, s);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0], QStringLiteral("Normfettku"));
    EXPECT_EQ(s[0], QStringLiteral("0000111166"));
    EXPECT_EQ(z[1], QString::fromUtf8("htgä€"));
    EXPECT_EQ(s[1], QStringLiteral("WwG00"));
    EXPECT_TRUE(e.RichEdit1->document()->begin().blockFormat().alignment() & Qt::AlignHCenter);
    // not rich text: the document stays as it was
    QTextDocument d;
    d.setPlainText(QStringLiteral("bleibt"));
    EXPECT_FALSE(rtf::lesen("kein rtf", d));
    EXPECT_EQ(d.toPlainText(), QStringLiteral("bleibt"));
}

TEST_F(Editor, FontNumbersOfAnyRangeNameTheirFonts)
{
    // A file may number its fonts as it likes, below zero and in the billions too.
    for (const char *nummer : {"-1", "2147483647", "31505"}) {
        SCOPED_TRACE(nummer);
        const QByteArray n(nummer);
        QTextDocument d;
        ASSERT_TRUE(rtf::lesen("{\\rtf1{\\fonttbl{\\f" + n + " Courier New;}{\\f1 Arial;}}{\\f" + n + " Schrift}}", d));
        EXPECT_EQ(d.toPlainText(), QStringLiteral("Schrift"));
        EXPECT_EQ(d.begin().begin().fragment().charFormat().fontFamilies().toStringList(),
                  QStringList{QStringLiteral("Courier New")});
    }
    // and the editor loads such a file
    EXPECT_TRUE(e.LoadFromFile(datei(QStringLiteral("nummer.rtf"), "{\\rtf1{\\fonttbl{\\f-3 Arial;}}{\\f-3 Zeile}}")));
    EXPECT_EQ(e.RichEdit1->document()->toPlainText(), QStringLiteral("Zeile"));
}

TEST_F(Editor, AFileOfMoreThan255LinesIsCutWithAMessage)
{
    QByteArray t;
    for (int i = 1; i <= 300; ++i)
        t += "Zeile " + QByteArray::number(i) + "\r\n";
    const QString p = datei(QStringLiteral("lang.txt"), t);
    dialoge.knopf(zd::Knopf::Ok);
    e.LoadFromFile(p);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0], QString::fromUtf8("Achtung: Es werden nur bis zu 255 Zeilen unterstützt."));
    const QTextDocument *doc = e.RichEdit1->document();
    EXPECT_EQ(doc->blockCount(), 255);
    EXPECT_EQ(doc->lastBlock().text(), QStringLiteral("Zeile 255"));

    // typing a line 256 removes it at once
    QTextCursor c(e.RichEdit1->document());
    c.movePosition(QTextCursor::End);
    e.RichEdit1->setTextCursor(c);
    e.RichEdit1->textCursor().insertText(QStringLiteral("\nZeile 256"));
    EXPECT_EQ(doc->blockCount(), 255);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("255"));
}

// A line longer than the drawing keeps of a line goes on in the next one, wrapped or not, with
// its styles; the words stay whole where a blank lets the line end. Where that would pass the
// 255 lines, the rest is left with the editor's message.
TEST_F(Editor, ALineLongerThanADrawingKeepsGoesOnInTheNext)
{
    QString woerter, stil;
    for (int i = 0; i < 100; ++i)
        woerter += QStringLiteral("Wort%1 ").arg(i, 2, 10, QLatin1Char('0'));
    for (qsizetype i = 0; i < woerter.size(); ++i)
        stil += i % 3 ? QLatin1Char('0') : QLatin1Char('1');
    const QString wort(300, QLatin1Char('x'));
    struct Fall {
        bool umbruch;
        QString zeile, stil;
    };
    for (const Fall &f : {Fall{false, woerter, stil}, Fall{true, woerter + wort, stil + QString(300, QLatin1Char('0'))}}) {
        laden({f.zeile}, {f.stil});
        dialoge.form([&f](QDialog &d) {
            auto &t = static_cast<TfTextEditor &>(d);
            t.spbWordWrap->setChecked(f.umbruch);
            t.SpinEdit3->setValue(999); // wide: the 255 characters end the lines, not the width
            t.TextHoehe = 1;
            t.BitBtn1->click();
        });
        ASSERT_EQ(zd::formzeigen(e), QDialog::Accepted);
        QString z, s;
        for (int i = 0; i < e.LineCount(); ++i) {
            EXPECT_LE(e.Line(i).size(), 255) << i;
            EXPECT_EQ(e.Style(i).size(), e.Line(i).size()) << i;
            z += e.Line(i);
            s += e.Style(i);
        }
        EXPECT_GT(e.LineCount(), 2) << f.umbruch;
        EXPECT_TRUE(e.Line(0).endsWith(QLatin1Char(' ')));
        EXPECT_EQ(z, f.zeile);
        EXPECT_EQ(s, f.stil);
    }

    QStringList voll(254, QStringLiteral("a"));
    voll << woerter;
    laden(voll, {});
    dialoge.form([](QDialog &d) { static_cast<TfTextEditor &>(d).BitBtn1->click(); });
    dialoge.knopf(zd::Knopf::Ok);
    ASSERT_EQ(zd::formzeigen(e), QDialog::Accepted);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0], QString::fromUtf8("Achtung: Es werden nur bis zu 255 Zeilen unterstützt."));
    EXPECT_EQ(e.LineCount(), 255);
    EXPECT_TRUE(woerter.startsWith(e.Line(254)));
}

TEST_F(Editor, PlaceholdersReopenOnlyForTheFirst47Variables)
{
    struct Fall {
        QString zeile;
        bool platzhalter;
    };
    for (const Fall &c : {Fall{QStringLiteral("$ProjName"), true}, Fall{QStringLiteral("$XKoor"), false}}) {
        laden({c.zeile}, {QString(c.zeile.size(), QLatin1Char('0'))});
        dialoge.form([c](QDialog &d) {
            auto &e = static_cast<TfTextEditor &>(d);
            EXPECT_EQ(e.RadioButton2->isChecked(), c.platzhalter) << c.zeile.toStdString();
            if (c.platzhalter) {
                EXPECT_EQ(e.ComboBox1->currentIndex(), 0);
                EXPECT_EQ(e.RichEdit1->toPlainText(), QStringLiteral("$Projektname$"));
                EXPECT_TRUE(e.RichEdit1->isReadOnly());
            }
            e.BitBtn1->click();
        });
        zd::formzeigen(e);
        EXPECT_EQ(e.Line(0), c.zeile);
    }
}

TEST_F(Editor, GradientAnd3DChoicesDecodeAndEncodeTheirCodes)
{
    textverlaufsart = 102;
    laden({QStringLiteral("x")}, {QStringLiteral("0")});
    dialoge.form([](QDialog &d) {
        auto &e = static_cast<TfTextEditor &>(d);
        EXPECT_TRUE(e.RadioButton17->isChecked());
        EXPECT_TRUE(e.RadioButton14->isChecked());
        e.BitBtn1->click();
    });
    zd::formzeigen(e);
    EXPECT_EQ(textverlaufsart, 102);

    // a 3D direction, then "Horizontal": the 3D choice goes back to "ohne"
    textverlaufsart = 0;
    text3drichtung = 3;
    dialoge.form([](QDialog &d) {
        auto &e = static_cast<TfTextEditor &>(d);
        EXPECT_TRUE(e.RadioButton6->isChecked());
        EXPECT_FALSE(e.RadioButton13->isEnabled());
        e.RadioButton7->click();
        e.RadioButton13->click();
        EXPECT_TRUE(e.RadioButton7->isChecked());
        e.BitBtn1->click();
    });
    zd::formzeigen(e);
    EXPECT_EQ(text3drichtung, 0);
    EXPECT_EQ(textverlaufsart, 1);
}

} // namespace
