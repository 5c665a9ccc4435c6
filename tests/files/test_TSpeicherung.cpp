// The save-options dialog and the autosave switch.
#include "einstellungstest.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "files/TSpeicherung.h"
#include "core/wertesicherung.h"
#include "platform/inidatei.h"
#include "platform/uhr.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class Speicherungtest : public Einstellungstest {
protected:
    void SetUp() override
    {
        Einstellungstest::SetUp();
        automatischspeichern = 1;
        autosaveintervall = 600000;
        sicherheitskopie = 1;
        autosaveaktiviert = 0;
        speichernbeiprogrammende = 1;
        autosaveverzeichnisaktiv = 0;
        autosavepfad.clear();
        zeichnungspfad = QStringLiteral("/home/anna/Zeichnungen/");
        mausbewegungsperre = 0;
        zd::uhr::festhalten(5000);
    }
    QString gespeichert(const char *schluessel)
    {
        return zd::IniDatei(inidateiname()).readString(QStringLiteral("Speichern"), Q(schluessel), Q("<fehlt>"));
    }
};

} // namespace

TEST_F(Speicherungtest, ZeigtDieProgrammwerte)
{
    speichernbeiprogrammende = 2;
    sicherheitskopie = 0;
    autosaveaktiviert = 1;
    TSpeicherung d;
    d.FormShow();
    EXPECT_EQ(d.radioGroup1ItemIndex(), 2);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.edit1->isEnabled());
    EXPECT_EQ(d.edit1->text(), QStringLiteral("10"));
    EXPECT_FALSE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.CheckBox3->isChecked());
    // the folder part off: the drawing folder is shown, field and button are disabled
    EXPECT_EQ(d.Edit2->text(), zeichnungspfad);
    EXPECT_FALSE(d.Edit2->isEnabled());
    EXPECT_FALSE(d.SpeedButton1->isEnabled());

    QTest::mouseClick(d.CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(d.edit1->isEnabled());
}

TEST_F(Speicherungtest, IntervallWirdAufEinBisSechzigMinutenBegrenzt)
{
    struct Fall {
        const char *eingabe;
        const char *angezeigt;
        std::int32_t intervall;
    };
    const Fall faelle[] = {
        {"0,5", "1", 60000},
        {"90", "60", 3600000},
        {"2,5", "2,5", 150000},
        {"1.5", "1,5", 90000},
        {"2*3", "6", 360000},
        {"kaum", "1", 60000},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.eingabe);
        TSpeicherung d;
        d.FormShow();
        d.edit1->setText(Q(f.eingabe));
        d.Edit1Exit();
        EXPECT_EQ(d.edit1->text(), Q(f.angezeigt));
        d.Button1Click();
        EXPECT_EQ(autosaveintervall, f.intervall);
        EXPECT_EQ(gespeichert("Alle"), QString::number(f.intervall));
    }
}

TEST_F(Speicherungtest, OkSchreibtDieOptionenSofort)
{
    dxfsplinemodus = 2;
    bogen360 = 1;
    TSpeicherung d;
    d.FormShow();
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton); // "aktiv" off
    QTest::mouseClick(d.CheckBox2, Qt::LeftButton); // no backup
    d.setRadioGroup1ItemIndex(0);
    zd::uhr::festhalten(9000);
    QTest::mouseClick(d.Button1, Qt::LeftButton);

    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(automatischspeichern, 0);
    EXPECT_EQ(sicherheitskopie, 0);
    EXPECT_EQ(speichernbeiprogrammende, 0);
    EXPECT_EQ(autosavezeit, 9000);
    EXPECT_EQ(mausbewegungsperre, 1);
    EXPECT_EQ(gespeichert("Automatisch speichern"), Q("0"));
    EXPECT_EQ(gespeichert("Sicherheitskopie anlegen"), Q("0"));
    EXPECT_EQ(gespeichert("bei Programmende"), Q("0"));
    EXPECT_EQ(gespeichert("DXFSplinemodus"), Q("2"));
    EXPECT_EQ(gespeichert("Bogen360"), Q("1"));

    // starting a new drawing re-reads the switch: autosave stays off
    automatischspeichern = 1;
    zd::uhr::festhalten(12000);
    autosavestarten();
    EXPECT_EQ(automatischspeichern, 0);
    EXPECT_EQ(autosaveintervall, 600000);
    EXPECT_EQ(autosavezeit, 12000);
}

TEST_F(Speicherungtest, AbbrechenAendertNichts)
{
    TSpeicherung d;
    d.FormShow();
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton);
    d.edit1->setText(QStringLiteral("30"));
    QTest::mouseClick(d.Button2, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(automatischspeichern, 1);
    EXPECT_EQ(autosaveintervall, 600000);
    EXPECT_EQ(mausbewegungsperre, 1);
    EXPECT_EQ(gespeichert("Alle"), Q("<fehlt>"));
}

TEST_F(Speicherungtest, AbweichendesVerzeichnis)
{
    TSpeicherung d;
    d.FormShow();
    // no folder yet: the drawing folder becomes the autosave folder
    QTest::mouseClick(d.CheckBox5, Qt::LeftButton);
    EXPECT_EQ(autosavepfad, zeichnungspfad);
    EXPECT_EQ(d.Edit2->text(), zeichnungspfad);
    EXPECT_TRUE(d.SpeedButton1->isEnabled());

    dialoge->ordner(QStringLiteral("/daten/auto/"));
    QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(dialoge->fragen().size(), 1u);
    EXPECT_EQ(dialoge->fragen().at(0).text, QString::fromUtf8("Verzeichnis für automatisches  Speichern"));
    EXPECT_EQ(autosavepfad, QStringLiteral("/daten/auto/"));
    EXPECT_EQ(d.Edit2->text(), autosavepfad);

    // a cancelled choice changes nothing; an empty confirmed one empties the folder
    dialoge->ordner(std::nullopt).ordner(QString());
    d.SpeedButton1Click();
    EXPECT_EQ(autosavepfad, QStringLiteral("/daten/auto/"));
    d.SpeedButton1Click();
    EXPECT_TRUE(autosavepfad.isEmpty());

    // the folder choice holds even when the dialog is cancelled
    dialoge->ordner(QStringLiteral("/bleibt/"));
    d.SpeedButton1Click();
    d.Button2Click();
    EXPECT_EQ(autosavepfad, QStringLiteral("/bleibt/"));
    EXPECT_EQ(autosaveverzeichnisaktiv, 0);
}

TEST_F(Speicherungtest, LangerOrdnerWirdGekuerztUndAlsHinweisGezeigt)
{
    TSpeicherung d;
    const QString lang = QStringLiteral("/home/anna/Projekte/2026/Buerohaus/Autosave/x/"); // 47 characters
    ASSERT_GE(lang.size(), 39);
    d.Edit2->setText(lang);
    EXPECT_EQ(d.Edit2->text(), lang.left(3) + QStringLiteral("...") + lang.right(31));
    EXPECT_EQ(d.Edit2->toolTip(), lang);
    EXPECT_TRUE(d.edit2HinweisAktiv());

    const QString kurz = QStringLiteral("/home/anna/auto/");
    d.Edit2->setText(kurz);
    EXPECT_EQ(d.Edit2->text(), kurz);
    EXPECT_FALSE(d.edit2HinweisAktiv());
}

TEST_F(Speicherungtest, HilfeOeffnetIhrThema)
{
    int thema = 0;
    const zd::Wertesicherung gesichert(hilfethemaoeffnen);
    hilfethemaoeffnen = [&](int t) { thema = t; };
    TSpeicherung d;
    QTest::mouseClick(d.Button3, Qt::LeftButton);
    EXPECT_EQ(thema, 529);
}
