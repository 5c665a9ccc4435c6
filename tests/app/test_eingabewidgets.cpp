#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "app/eingabewidgets.h"
#include "core/zahlformat.h"

namespace {

class Eingabewidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&fenster);
        feld = new QLineEdit(&fenster);
        box = new QComboBox(&fenster);
        box->setEditable(true);
        anderes = new QLineEdit(&fenster);
        layout->addWidget(feld);
        layout->addWidget(box);
        layout->addWidget(anderes);
        fenster.show();
        anderes->setFocus();
    }
    void TearDown() override { zd::systemdezimaltrennzeichenfestlegen(QChar()); }
    static void trenner(char c) { zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(c)); }

    QWidget fenster;
    QLineEdit *feld = nullptr;
    QComboBox *box = nullptr;
    QLineEdit *anderes = nullptr;
};

// Records what the check does to a spin edit.
struct Spinattrappe {
    QString inhalt;
    bool fokus = false;
    int werte = 0;
    float wert = -1;
    QString text() const { return inhalt; }
    void setText(const QString &t) { inhalt = t; }
    void setFocus() { fokus = true; }
    void setValue(float v)
    {
        wert = v;
        ++werte;
        inhalt = QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    }
};

} // namespace

TEST_F(Eingabewidgets, PlainEditUnderBothSeparators)
{
    trenner(',');
    feld->setText("2,5*2");
    eingabepruefen(feld, 0, 100);
    EXPECT_EQ(feld->text(), QStringLiteral("5"));
    feld->setText(".5");
    eingabepruefen(feld, 0, 100);
    EXPECT_EQ(feld->text(), QStringLiteral("0,5"));
    EXPECT_EQ(fenster.focusWidget(), anderes);
    feld->setText("-");
    eingabepruefen(feld, 0, 100);
    EXPECT_EQ(feld->text(), QStringLiteral("0"));
    EXPECT_EQ(fenster.focusWidget(), feld); // the user stays in the field
    trenner('.');
    feld->setText("2,5");
    eingabepruefen(feld, 0, 100);
    EXPECT_EQ(feld->text(), QStringLiteral("2.5"));
}

TEST_F(Eingabewidgets, ComboBox)
{
    trenner(',');
    box->setEditText("1.5");
    comboeingabepruefen(box, 0.5, 25);
    EXPECT_EQ(box->currentText(), QStringLiteral("1,5"));
    EXPECT_EQ(fenster.focusWidget(), anderes);
    box->setEditText("2*3");
    comboeingabepruefen(box, 0.5, 25);
    EXPECT_EQ(box->currentText(), QStringLiteral("0,5"));
    EXPECT_EQ(fenster.focusWidget(), box);
}

TEST_F(Eingabewidgets, SpinEdit)
{
    trenner(',');
    Spinattrappe s;
    s.inhalt = "3*4";
    spineingabepruefen(&s, 0, 0);
    EXPECT_EQ(s.inhalt, QStringLiteral("12"));
    EXPECT_EQ(s.werte, 0);
    s.inhalt = "400";
    spineingabepruefen(&s, -360, 360);
    EXPECT_EQ(s.wert, 360);
    EXPECT_EQ(s.inhalt, QStringLiteral("360,00"));
    EXPECT_FALSE(s.fokus);
    s.inhalt = "-";
    spineingabepruefen(&s, 0, 100);
    EXPECT_EQ(s.wert, 0);
    EXPECT_EQ(s.inhalt, QStringLiteral("0,00"));
    EXPECT_TRUE(s.fokus);
}
