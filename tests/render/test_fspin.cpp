#include <gtest/gtest.h>

#include "core/zahlformat.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

struct FSpin : ::testing::Test {
    int toene = 0;
    int schritte = 0;
    std::function<void()> altton;
    TFSpinEdit spin;

    void SetUp() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        altton = TFSpinEdit::signalton;
        TFSpinEdit::signalton = [this] { ++toene; };
        spin.OnUpDownClick = [this](QObject *) { ++schritte; };
    }
    void TearDown() override
    {
        TFSpinEdit::signalton = altton;
        zd::systemdezimaltrennzeichenfestlegen(QChar());
    }
    void verlassen(TFSpinEdit &s)
    {
        QFocusEvent aus(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&s, &aus);
    }
};

TEST_F(FSpin, StepsByKeyAndArrowLeaveExpressionsToTheHandler)
{
    struct Fall {
        const char *text;
        bool auf;
        bool pfeil; // the arrow button instead of the cursor key
        const char *ergebnis;
    };
    const Fall faelle[] = {
        {"2,5", true, false, "3,50"},
        {"3,50", false, false, "2,50"},
        {"2,5", true, true, "3,50"},
        {"2*3", true, false, "2*3"},     // an expression stays for the handler
        {"2*3", false, true, "-1,00"},   // unreadable: MinValue - Increment
        {"-5", true, false, "-4,00"},
        {"1e-3", true, false, "1e-3"},   // a minus inside counts as an operator
        {"2.5", true, false, "3,50"},    // the wrong separator is repaired
        {"", true, false, "1,00"},       // empty reads as 0
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        spin.setText(QString::fromLatin1(f.text));
        schritte = 0;
        if (f.pfeil)
            (f.auf ? spin.aufknopf() : spin.abknopf())->click();
        else
            QTest::keyClick(&spin, f.auf ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(spin.text(), QString::fromLatin1(f.ergebnis));
        EXPECT_EQ(schritte, 1);
    }
    EXPECT_EQ(toene, 0);
}

TEST_F(FSpin, TheHandlerEvaluatesTheExpressionThroughTheValidator)
{
    spin.OnUpDownClick = [](QObject *s) { spineingabepruefen(static_cast<TFSpinEdit *>(s), 0, 0); };
    spin.setText(QStringLiteral("2*3"));
    spin.aufknopf()->click();
    EXPECT_EQ(spin.text(), QStringLiteral("6"));

    // bounds of the caller limit through the control's Value, with its decimals
    spin.OnUpDownClick = [](QObject *s) { spineingabepruefen(static_cast<TFSpinEdit *>(s), 0, 5); };
    spin.setText(QStringLiteral("(1+2)*4"));
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.text(), QStringLiteral("5,00"));
}

TEST_F(FSpin, LeavingLimitsOnlyAValueOutsideTheRange)
{
    spin.setMinValue(0);
    spin.setMaxValue(10);
    spin.setText(QStringLiteral("15"));
    verlassen(spin);
    EXPECT_EQ(spin.text(), QStringLiteral("10,00"));
    spin.setText(QStringLiteral("7"));
    verlassen(spin);
    EXPECT_EQ(spin.text(), QStringLiteral("7"));
    spin.setText(QStringLiteral("-3"));
    verlassen(spin);
    EXPECT_EQ(spin.text(), QStringLiteral("0,00"));
    spin.setText(QStringLiteral("10,5"));
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.text(), QStringLiteral("10,00"));

    // equal limits are no limits
    TFSpinEdit frei;
    frei.setMinValue(5);
    frei.setMaxValue(5);
    frei.setText(QStringLiteral("15"));
    verlassen(frei);
    EXPECT_EQ(frei.text(), QStringLiteral("15"));
    frei.SetValue(-20);
    EXPECT_EQ(frei.text(), QStringLiteral("-20,00"));
    // unreadable text answers MinValue
    frei.setText(QStringLiteral("abc"));
    EXPECT_EQ(frei.GetValue(), 5.0f);
}

TEST_F(FSpin, TheFilterDropsRefusedCharactersWithABeep)
{
    spin.setText(QString());
    QTest::keyClicks(&spin, QStringLiteral("A1 ^b,2"));
    EXPECT_EQ(spin.text(), QStringLiteral("1b,2"));
    EXPECT_EQ(toene, 3);

    toene = 0;
    spin.setEditorEnabled(false);
    spin.setText(QStringLiteral("4"));
    spin.end(false);
    QTest::keyClicks(&spin, QStringLiteral("7a"));
    QTest::keyClick(&spin, Qt::Key_Backspace);
    EXPECT_EQ(spin.text(), QStringLiteral("4"));
    EXPECT_EQ(toene, 3);
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.text(), QStringLiteral("5,00"));
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(&spin, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin.text(), QStringLiteral("5,00"));
}

TEST_F(FSpin, AReadOnlyFieldBeepsAndDoesNotStep)
{
    spin.setReadOnly(true);
    spin.setText(QStringLiteral("3"));
    QTest::keyClick(&spin, Qt::Key_Up);
    spin.abknopf()->click();
    EXPECT_EQ(spin.text(), QStringLiteral("3"));
    EXPECT_EQ(schritte, 0);
    EXPECT_EQ(toene, 2);
}

TEST_F(FSpin, EnterClicksTheDefaultButtonAndEscapeTheCancelButton)
{
    QDialog form;
    auto *feld = new TFSpinEdit(&form);
    auto *ok = new QPushButton(QStringLiteral("&OK"), &form);
    ok->setDefault(true);
    auto *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), &form);
    abbrechenknopfsetzen(abbrechen);
    QSignalSpy okgeklickt(ok, &QPushButton::clicked), abgeklickt(abbrechen, &QPushButton::clicked);
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(okgeklickt.count(), 1);
    EXPECT_EQ(abgeklickt.count(), 0);
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_EQ(abgeklickt.count(), 1);
    EXPECT_EQ(okgeklickt.count(), 1);

    // in the text editor Enter is only a refused character
    form.setObjectName(QStringLiteral("fTextEditor"));
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(okgeklickt.count(), 1);
    EXPECT_EQ(toene, 1);
    EXPECT_EQ(feld->text(), QStringLiteral("0"));
}

TEST(FSpinFormat, SevenSignificantDigitsWithFixedDecimals)
{
    struct Fall {
        float wert;
        int dezimalen;
        char trenner;
        const char *text;
    };
    const Fall faelle[] = {
        {2.5f, 2, ',', "2,50"},
        {2.5f, 2, '.', "2.50"},
        {0.1f, 2, ',', "0,10"},
        {-0.001f, 2, ',', "0,00"},
        {1234567.0f, 0, ',', "1234567"},
        {123456.789f, 2, ',', "123456,80"}, // seven significant digits, then zeros
        {123456789.0f, 2, ',', "1,234568E08"},
        {-12345678.0f, 1, '.', "-1.234568E07"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(f.trenner));
        EXPECT_EQ(fspinformat(f.wert, f.dezimalen), QString::fromLatin1(f.text));
    }
    EXPECT_TRUE(fspinformat(std::numeric_limits<float>::infinity(), 2).isEmpty());
    zd::systemdezimaltrennzeichenfestlegen(QChar());

    // a value that cannot be written leaves the text
    TFSpinEdit s;
    s.setText(QStringLiteral("8"));
    s.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s.text(), QStringLiteral("8"));
}

} // namespace
