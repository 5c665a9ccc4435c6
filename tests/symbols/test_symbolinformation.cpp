// Symbol information files, input masks and the symbol information form.
#include "core/hauptfensterzustand.h"
#include "platform/inidatei.h"
#include "platform/shell.h"
#include "platform/testdialoge.h"
#include "symbols/TSymbolinfo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class Symbolinformation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        vorher = symbolname;
        symbolname = ordner.path() + QStringLiteral("/Symbolinformationen/");
        QDir().mkpath(symbolname);
        nurmaskespeichern = 0;
    }
    void TearDown() override
    {
        symbolname = vorher;
        nurmaskespeichern = 0;
        gruppendateiname.clear();
    }
    void schreiben(const QString &datei, const QByteArray &inhalt)
    {
        QFile f(symbolname + datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QString lesen(const QString &datei, const QString &abschnitt, const QString &schluessel)
    {
        return zd::IniDatei(symbolname + datei).readString(abschnitt, schluessel, QStringLiteral("<fehlt>"));
    }
    QTemporaryDir ordner;
    QString vorher;
};

TEST_F(Symbolinformation, SchluesselIstEinDateinameImOrdner)
{
    const struct {
        const char *name, *schluessel;
    } faelle[] = {
        {"/home/a/Symbole/TUER.ZDS", "TUER.ZDS"},
        {"TUER.ZDS", "TUER.ZDS"},
        {"C:\\Symbole\\Fenster.zds", "Fenster.zds"},
        {"..", ""},
        {"Symbole/..", ""},
        {"", ""},
        {"C:TUER.ZDS", ""},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(symbolschluessel(QString::fromUtf8(f.name)), QString::fromUtf8(f.schluessel)) << f.name;
    EXPECT_TRUE(symbolinfopfad(QString()).isEmpty());
    EXPECT_EQ(symbolinfopfad(QStringLiteral("TUER.ZDS")), symbolname + QStringLiteral("TUER.ZDS.ini"));
    EXPECT_TRUE(maskenpfad(QStringLiteral("../../x")).isEmpty());
}

TEST_F(Symbolinformation, OhneDateiStandardbeschriftungenUndLeereMaske)
{
    TSymbolinfo d;
    gruppendateiname = ordner.path() + QStringLiteral("/TUER.ZDS");
    d.FormShow();
    const char *erwartet[5] = {"Bezeichnung", "Beschreibung", "Material", "Gewicht", "Preis"};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(d.beschriftung(k)->text(), k < 5 ? QString::fromUtf8(erwartet[k]) : QString()) << k;
        EXPECT_TRUE(d.wert(k)->text().isEmpty());
        EXPECT_EQ(d.wert(k)->isHidden(), k >= 5) << k;
    }
    // No mask file "Standard": nothing chosen, and OK stores the empty name.
    EXPECT_EQ(d.masken()->currentIndex(), -1);
    d.wert(0)->setText(QStringLiteral("Tür 1"));
    EXPECT_TRUE(d.Button1Click());
    EXPECT_EQ(lesen(QStringLiteral("TUER.ZDS.ini"), QStringLiteral("TUER.ZDS"), QStringLiteral("Mask")), QString());
    EXPECT_EQ(lesen(QStringLiteral("TUER.ZDS.ini"), QStringLiteral("TUER.ZDS"), QStringLiteral("e1")), QStringLiteral("Tür 1"));
    EXPECT_EQ(lesen(QStringLiteral("TUER.ZDS.ini"), QStringLiteral("TUER.ZDS"), QStringLiteral("l4")), QStringLiteral("Gewicht"));

    // The catalogue's full path and the group's bare name reach the same file.
    gruppendateiname = QStringLiteral("TUER.ZDS");
    d.FormShow();
    EXPECT_EQ(d.wert(0)->text(), QStringLiteral("Tür 1"));
}

TEST_F(Symbolinformation, AlteSchluesselWerdenZuWertenUndBleiben)
{
    schreiben(QStringLiteral("Tisch.ZDS.ini"), "[Tisch.ZDS]\r\nN=Tisch\r\nB=rund\r\nMask=Moebel\r\n");
    schreiben(QStringLiteral("MASK_Moebel.ini"), "[Eingabemaske]\r\nl1=Name\r\nl3=Holz\r\n");
    schreiben(QStringLiteral("Mask_Aaa.ini"), "[Eingabemaske]\r\nl1=A\r\n");
    TSymbolinfo d;
    gruppendateiname = QStringLiteral("Tisch.ZDS");
    d.FormShow();
    ASSERT_EQ(d.masken()->count(), 2);
    EXPECT_EQ(d.masken()->itemText(0), QStringLiteral("Aaa"));
    // The stored mask is chosen, but the labels stay those of the symbol's file.
    EXPECT_EQ(d.masken()->currentText(), QStringLiteral("Moebel"));
    EXPECT_EQ(d.beschriftung(0)->text(), QStringLiteral("Bezeichnung"));
    EXPECT_EQ(d.wert(0)->text(), QStringLiteral("Tisch"));
    EXPECT_EQ(d.wert(1)->text(), QStringLiteral("rund"));
    ASSERT_TRUE(d.Button1Click());
    const QString datei = QStringLiteral("Tisch.ZDS.ini"), ab = QStringLiteral("Tisch.ZDS");
    EXPECT_EQ(lesen(datei, ab, QStringLiteral("e1")), QStringLiteral("Tisch"));
    EXPECT_EQ(lesen(datei, ab, QStringLiteral("e2")), QStringLiteral("rund"));
    EXPECT_EQ(lesen(datei, ab, QStringLiteral("N")), QStringLiteral("Tisch"));
    EXPECT_EQ(lesen(datei, ab, QStringLiteral("Mask")), QStringLiteral("Moebel"));

    // Choosing the mask loads its labels; a value field shows for each label.
    d.FormShow();
    d.ComboBox3Change();
    EXPECT_EQ(d.beschriftung(0)->text(), QStringLiteral("Name"));
    EXPECT_TRUE(d.beschriftung(1)->text().isEmpty());
    EXPECT_FALSE(d.wert(0)->isHidden());
    EXPECT_TRUE(d.wert(1)->isHidden());
    EXPECT_FALSE(d.wert(2)->isHidden());
    EXPECT_EQ(d.wert(1)->text(), QStringLiteral("rund")) << "values stay";
}

TEST_F(Symbolinformation, MaskeBearbeitenUndSpeichern)
{
    schreiben(QStringLiteral("MASK_Zeta.ini"), "[Eingabemaske]\r\nl1=Z\r\n");
    TSymbolinfo d;
    gruppendateiname = QStringLiteral("Bank.ZDS");
    d.show();
    d.Button3Click();
    EXPECT_FALSE(d.okknopf()->isEnabled());
    EXPECT_FALSE(d.abbrechenknopf()->isEnabled());
    EXPECT_FALSE(d.maskespeichernknopf()->isEnabled()) << "no mask name yet";
    d.reject();
    EXPECT_TRUE(d.isVisible()) << "mask editing is left only by saving the mask";
    d.beschriftungsfeld(0)->setText(QStringLiteral("Typ"));
    d.beschriftungsfeld(6)->setText(QStringLiteral("Lieferant"));
    d.beschriftungsfeld(1)->clear();
    EXPECT_TRUE(d.wert(1)->isHidden());
    d.maskenname()->setText(QStringLiteral("Bank"));
    EXPECT_TRUE(d.maskespeichernknopf()->isEnabled());
    d.Button5Click();
    EXPECT_TRUE(d.okknopf()->isEnabled());
    EXPECT_EQ(lesen(QStringLiteral("MASK_Bank.ini"), QStringLiteral("Eingabemaske"), QStringLiteral("l7")),
              QStringLiteral("Lieferant"));
    // A new name goes to the end of the list until the form is shown again.
    ASSERT_EQ(d.masken()->count(), 2);
    EXPECT_EQ(d.masken()->itemText(1), QStringLiteral("Bank"));
    EXPECT_EQ(d.masken()->currentIndex(), 1);
    EXPECT_EQ(d.beschriftung(6)->text(), QStringLiteral("Lieferant"));
    EXPECT_FALSE(d.wert(6)->isHidden());
    d.reject();
    EXPECT_FALSE(d.isVisible());
    d.FormShow();
    EXPECT_EQ(d.masken()->itemText(0), QStringLiteral("Bank"));
}

TEST_F(Symbolinformation, NurMaskeSpeichernBehaeltDieWerte)
{
    schreiben(QStringLiteral("Rohr.ZDS.ini"), "[Rohr.ZDS]\r\ne1=DN 100\r\nMask=Standard\r\n");
    schreiben(QStringLiteral("MASK_Leitung.ini"), "[Eingabemaske]\r\nl1=Nennweite\r\nl2=Medium\r\n");
    ASSERT_TRUE(symbolmaskezuweisen(QStringLiteral("/x/Rohr.ZDS"), QStringLiteral("Leitung")));
    const Symbolinfo s = symbolinfolesen(QStringLiteral("Rohr.ZDS"));
    EXPECT_EQ(s.maske, QStringLiteral("Leitung"));
    EXPECT_EQ(s.beschriftungen[1], QStringLiteral("Medium"));
    EXPECT_EQ(s.werte[0], QStringLiteral("DN 100"));

    // The form's OK under the flag: labels and mask name change, the values on disk stay.
    TSymbolinfo d;
    gruppendateiname = QStringLiteral("Rohr.ZDS");
    d.FormShow();
    d.wert(0)->setText(QStringLiteral("DN 200"));
    nurmaskespeichern = 1;
    ASSERT_TRUE(d.Button1Click());
    EXPECT_EQ(symbolinfolesen(QStringLiteral("Rohr.ZDS")).werte[0], QStringLiteral("DN 100"));
}

TEST_F(Symbolinformation, SchreibfehlerWirdGemeldetUndDasFormularBleibt)
{
    zd::TestDialoge dialoge;
    dialoge.knopf(zd::Knopf::Ok);
    // The folder's place is taken by a file: nothing can be written below it.
    QFile sperre(ordner.filePath(QStringLiteral("gesperrt")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    symbolname = sperre.fileName() + QStringLiteral("/");
    TSymbolinfo d;
    gruppendateiname = QStringLiteral("TUER.ZDS");
    d.FormShow();
    d.show();
    EXPECT_FALSE(d.Button1Click());
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith(QStringLiteral("Die Symbolinformationen konnten nicht")));

    // An unusable name is refused the same way rather than written somewhere else.
    symbolname = ordner.path() + QStringLiteral("/");
    dialoge.knopf(zd::Knopf::Ok);
    gruppendateiname = QStringLiteral("..");
    d.FormShow();
    EXPECT_FALSE(d.Button1Click());
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*.ini")}, QDir::Files).size(), 0);
    d.hide();
}

TEST_F(Symbolinformation, WebknopfOeffnetNurHttpAdressen)
{
    const struct {
        const char *wert;
        bool knopf, oeffnet;
    } faelle[] = {
        {"http://example.org/tuer", true, true},
        {"HtTpS://example.org", true, true},
        {"  http://example.org", false, true},
        {"HTTPx.exe", true, false},
        {"http://", true, false},
        {"https:///etc/passwd", true, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
    };
    std::vector<QUrl> geoeffnet;
    zd::shell::setOeffnenHook([&](const QUrl &u) {
        geoeffnet.push_back(u);
        return true;
    });
    zd::TestDialoge dialoge;
    TSymbolinfo d;
    gruppendateiname = QStringLiteral("X.ZDS");
    d.FormShow();
    for (const auto &f : faelle) {
        const QString w = QString::fromUtf8(f.wert);
        d.wert(0)->setText(w);
        EXPECT_EQ(!d.webknopf(0)->isHidden(), f.knopf) << f.wert;
        EXPECT_EQ(webadresse(w).has_value(), f.oeffnet) << f.wert;
        geoeffnet.clear();
        if (!f.oeffnet)
            dialoge.knopf(zd::Knopf::Ok);
        d.webseiteaufrufen(0);
        EXPECT_EQ(geoeffnet.size(), f.oeffnet ? 1u : 0u) << f.wert;
    }
    EXPECT_EQ(dialoge.offen(), 0);
    zd::shell::setOeffnenHook(nullptr);
}

} // namespace
