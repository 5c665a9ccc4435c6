#include "ebenentest.h"
#include "layers/TProjektdaten.h"
#include "layers/projektdaten.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace ebenentest;

namespace {

class Dialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        zeichnungneu();
        projektdatenquellen.heute = [] { return QDate(2026, 5, 4); };
        TProjektdaten::init();
        for (int z = 0; z < kProjektdatenzeilen; ++z)
            projektdatensetzen(z, QString());
    }
    // One showing: fill, let the test edit, press OK.
    template <typename F>
    void oeffnen(F bearbeiten, bool ok = true)
    {
        TProjektdaten d;
        d.FormShow();
        bearbeiten(d);
        if (ok)
            QTest::mouseClick(d.okknopf(), Qt::LeftButton);
        else
            QTest::mouseClick(d.abbrechenknopf(), Qt::LeftButton);
    }
    static QLineEdit *edit(TProjektdaten &d, int zeile) { return qobject_cast<QLineEdit *>(d.feld(zeile)); }
};

TEST_F(Dialog, FelderAusDerTabelle)
{
    projektdatensetzen(kZeileProjName, QStringLiteral("Haus"));
    projektdatensetzen(kZeileProjDatum, QStringLiteral("01.01.2026"));
    projektdatensetzen(kZeileBauhBem, QStringLiteral("a\r\nb"));
    TProjektdaten d;
    d.FormShow();
    EXPECT_EQ(d.feldtext(kZeileProjName), QStringLiteral("Haus"));
    EXPECT_EQ(d.anzeige(kZeileProjDatum)->text(), QStringLiteral("01.01.2026"));
    EXPECT_EQ(d.feldtext(kZeileBauhBem), QStringLiteral("a\r\nb"));
    EXPECT_EQ(projektdatenwert(kZeileLetzteAenderungDatum), QStringLiteral("04.05.2026"));
    EXPECT_EQ(d.feld(kZeileDateiName), nullptr);
    EXPECT_NE(qobject_cast<QComboBox *>(d.feld(kZeileBauhAnrede)), nullptr);
}

TEST_F(Dialog, ZeichnernameWirdGesperrt)
{
    oeffnen([](TProjektdaten &d) { edit(d, kZeileArchName)->setText(QStringLiteral("Meier")); });
    EXPECT_EQ(projektdatenwert(kZeileArchName), QStringLiteral("Meier"));
    TProjektdaten d;
    d.FormShow();
    EXPECT_FALSE(d.feld(kZeileArchName)->isEnabled());
    EXPECT_TRUE(d.feld(kZeileArchName)->font().bold());
    EXPECT_TRUE(d.feld(kZeileProjName)->isEnabled());
}

TEST_F(Dialog, AenderungenNurEineProOeffnung)
{
    for (int k = 0; k < 4; ++k) {
        oeffnen([k](TProjektdaten &d) {
            for (int g = 0; g < 4; ++g)
                EXPECT_EQ(!d.aenderungsgruppe(g)->isHidden(), g <= k) << k << g;
            edit(d, kZeileErsteAenderungName + 3 * k)->setText(QStringLiteral("N%1").arg(k));
        });
        EXPECT_EQ(projektdatenwert(kZeileErsteAenderungName + 3 * k), QStringLiteral("N%1").arg(k));
        EXPECT_EQ(projektdatenwert(kZeileErsteAenderungName + 3 * k + 2), QStringLiteral("04.05.2026"));
    }
    TProjektdaten d;
    d.FormShow();
    for (int g = 0; g < 4; ++g)
        EXPECT_FALSE(d.feld(kZeileErsteAenderungName + 3 * g)->isEnabled()) << g;
}

TEST_F(Dialog, AbbrechenSpeichertNichts)
{
    oeffnen([](TProjektdaten &d) { edit(d, kZeileBauhName)->setText(QStringLiteral("Schulz")); }, false);
    EXPECT_TRUE(projektdatenwert(kZeileBauhName).isEmpty());
    EXPECT_EQ(projektdatenwert(kZeileLetzteAenderungDatum), QStringLiteral("04.05.2026"));
}

TEST_F(Dialog, OkLaesstDieSystemzeilenStehen)
{
    projektdatensetzen(kZeileFreiText, QStringLiteral("aus dem Makro"));
    projektdatensetzen(kZeileDateiName, QStringLiteral("plan.zdz"));
    projektdatensetzen(kZeileProjDatum, QStringLiteral("02.02.2026"));
    oeffnen([](TProjektdaten &) {});
    EXPECT_EQ(projektdatenwert(kZeileFreiText), QStringLiteral("aus dem Makro"));
    EXPECT_EQ(projektdatenwert(kZeileDateiName), QStringLiteral("plan.zdz"));
    EXPECT_EQ(projektdatenwert(kZeileProjDatum), QStringLiteral("02.02.2026"));
}

TEST_F(Dialog, UnberuehrteAnredeBleibtLeer)
{
    // The dialog of the last drawing still shows "Herr"; a new drawing's empty salutation
    // must not inherit it by a plain OK.
    TProjektdaten d;
    d.feldtextsetzen(kZeileBauhAnrede, QStringLiteral("Herr"));
    d.FormShow();
    QTest::mouseClick(d.okknopf(), Qt::LeftButton);
    EXPECT_TRUE(projektdatenwert(kZeileBauhAnrede).isEmpty());
    d.FormShow();
    d.feldtextsetzen(kZeileBauhAnrede, QStringLiteral("Firma"));
    QTest::mouseClick(d.okknopf(), Qt::LeftButton);
    EXPECT_EQ(projektdatenwert(kZeileBauhAnrede), QStringLiteral("Firma"));
}

TEST_F(Dialog, OkZeichnetNeuWennDiePlatzhalterGezeigtWerden)
{
    int neu = 0;
    projektdatendialoghaken.figurzeichnen = [&] { ++neu; };
    projektdatenanzeigen = 0;
    oeffnen([](TProjektdaten &) {});
    EXPECT_EQ(neu, 0);
    projektdatenanzeigen = 1;
    oeffnen([](TProjektdaten &) {});
    EXPECT_EQ(neu, 1);
    projektdatenanzeigen = 0;
    projektdatendialoghaken = {};
}

} // namespace
