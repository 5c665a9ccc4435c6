#include <gtest/gtest.h>

#include "common/schraffurordner.h"

#include "common/leeresobjekt.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/zahlformat.h"
#include "edit/lebend.h"
#include "platform/registrierung.h"
#include "platform/testdialoge.h"
#include "render/fspin.h"
#include "styles/Tschraffur_dlg.h"
#include "styles/schraffurdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

class Schraffurdialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        zdtest::schraffurordnereinrichten(tmp);
        if (HasFatalFailure())
            return;
        schraffurbibliothek() = Schraffurbibliothek{};
        schraffurdialogdienste().standardindexlesen = [this] { return standard; };
        // what the main window installs (app/schraffuranbindung.cpp)
        attributhaken.schraffurdialog = [] {
            Schraffurdialogzustand z = schraffurbibliothek().kasten;
            z.mustername = schraffurdialogaktuell();
            z.musterda = !z.mustername.isEmpty();
            return z;
        };
        auswahlvorhanden = 0;
        zusatzinformationen = 0;
    }
    void TearDown() override
    {
        delete &schraffurdialog();
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    // A pattern file of the standard folder with one active line in family 1.
    static void muster(const QString &name, int richtung = 0)
    {
        TMBSchraffur m(1);
        m.neu(name);
        m.familien[0].richtung = richtung;
        m.familien[0].linien[0] = {1, 5.0, 0, 0};
        ASSERT_TRUE(m.speichern());
    }
    // The dialog shown modally through the scripted responder; `handeln` works it.
    // `danach` scripts what the dialog asks in turn.
    int zeigen(const std::function<void(Tschraffur_dlg &)> &handeln, const std::function<void()> &danach = {})
    {
        dialoge.form([&](QDialog &d) { handeln(static_cast<Tschraffur_dlg &>(d)); });
        if (danach)
            danach();
        return zd::formzeigen(schraffurdialog());
    }
    void namensform(const QString &name)
    {
        dialoge.form([name](QDialog &n) {
            n.findChild<QLineEdit *>(QStringLiteral("schraffurname_neu"))->setText(name);
            n.findChild<QPushButton *>(QStringLiteral("ok_button"))->click();
        });
    }
    QTemporaryDir tmp;
    zd::TestDialoge dialoge;
    int standard = 0;
};

TEST_F(Schraffurdialog, ListSortsNamesAndLoadsTheStoredDefault)
{
    muster(QStringLiteral("Ziegel"), 45);
    muster(QStringLiteral("beton"), 30);
    muster(QStringLiteral("Holz"), 60);
    standard = 2;
    musterlisteladen();
    EXPECT_EQ(schraffurdialognamen(), (QStringList{"beton", "Holz", "Ziegel"}));
    EXPECT_EQ(schraffurdialogindex(), 2);
    EXPECT_EQ(schraffurdialogaktuell(), QStringLiteral("Ziegel()12345678"));
    EXPECT_EQ(aktuellesmuster().familien[0].richtung, 45);
    // An index the list does not have selects nothing and loads nothing.
    standard = 7;
    musterlisteladen();
    EXPECT_EQ(schraffurdialogindex(), -1);
}

TEST_F(Schraffurdialog, NoPatternGivesNoName)
{
    musterlisteladen();
    EXPECT_TRUE(schraffurdialognamen().isEmpty());
    EXPECT_EQ(schraffurdialogaktuell(), QString());
}

TEST_F(Schraffurdialog, NewPatternIsCleanedSavedAndCancelOffersToDeleteIt)
{
    muster(QStringLiteral("Beton"));
    const QString datei = schraffurpfad + QStringLiteral("a_b()12345678.TSC");
    for (const bool loeschen : {false, true}) {
        const int r = zeigen([&](Tschraffur_dlg &d) {
            d.speichern_button->click();
            EXPECT_EQ(d.bezeichnung_combo->currentText(), QStringLiteral("a_b"));
            EXPECT_TRUE(QFile::exists(datei));
            TMBSchraffur neu(1);
            ASSERT_TRUE(neu.laden(QStringLiteral("a_b")));
            const int richtungen[6] = {0, 45, 90, 135, 30, 60};
            for (int f = 0; f < 6; ++f) {
                EXPECT_EQ(neu.familien[f].richtung, richtungen[f]);
                for (const auto &l : neu.familien[f].linien)
                    EXPECT_EQ(l.aktiv, 0);
            }
            d.abbrechen_button->click();
        }, [&] {
            namensform(QStringLiteral("a.b"));
            dialoge.knopf(loeschen ? zd::Knopf::Ja : zd::Knopf::Nein);
        });
        EXPECT_EQ(r, QDialog::Rejected);
        EXPECT_EQ(dialoge.meldungen().last(), QStringLiteral("Soll die aktuelle Schraffur wirklich gelöscht werden?"));
        EXPECT_EQ(QFile::exists(datei), !loeschen);
        QFile::remove(datei);
        musterlisteladen();
    }
}

TEST_F(Schraffurdialog, CopyKeepsTheFamiliesUnderTheNewName)
{
    muster(QStringLiteral("Beton"), 75);
    musterlisteladen();
    zeigen([](Tschraffur_dlg &d) {
        d.Button1->click();
        d.ok_button->click();
    }, [this] { namensform(QStringLiteral("Kopie")); });
    TMBSchraffur kopie(1);
    ASSERT_TRUE(kopie.laden(QStringLiteral("Kopie")));
    EXPECT_EQ(kopie.familien[0].richtung, 75);
    EXPECT_EQ(kopie.familien[0].linien[0].aktiv, 1);
    // OK confirmed it: nothing is offered for deletion later.
    EXPECT_FALSE(schraffurbibliothek().neueschraffur);
}

TEST_F(Schraffurdialog, ScaleSwitchMultipliesEveryDistance)
{
    muster(QStringLiteral("Beton"));
    musterlisteladen();
    zeigen([](Tschraffur_dlg &d) {
        d.CheckBox1->click();
        const TMBSchraffur &m = schraffurbibliothek().muster;
        EXPECT_EQ(m.masstab, 1);
        EXPECT_EQ(d.vorschau_group->title(), QStringLiteral(" Vorschau (1:100) "));
        for (const auto &f : m.familien)
            for (const auto &l : f.linien)
                EXPECT_DOUBLE_EQ(l.abstand, 500.0);
        EXPECT_EQ(d.abstand[0]->text(), QStringLiteral("500"));
        d.CheckBox1->click();
        EXPECT_DOUBLE_EQ(m.familien[3].linien[4].abstand, 5.0);
        EXPECT_EQ(d.vorschau_group->title(), QStringLiteral(" Vorschau (1:1) "));
        d.abbrechen_button->click();
    });
}

TEST_F(Schraffurdialog, TypedDistancesAreEvaluatedAndLimited)
{
    muster(QStringLiteral("Beton"));
    musterlisteladen();
    const struct { const char *text; double wert; } faelle[] = {{"2+3", 5}, {"2000", 1000}, {"-1", 0}, {"2,5", 2.5}};
    zeigen([&](Tschraffur_dlg &d) {
        for (const auto &c : faelle) {
            d.abstand[1]->setText(QString::fromUtf8(c.text));
            ASSERT_TRUE(d.musteruebernehmen(1));
            EXPECT_DOUBLE_EQ(schraffurbibliothek().muster.familien[0].linien[1].abstand, c.wert) << c.text;
        }
        d.abbrechen_button->click();
    });
}

TEST_F(Schraffurdialog, DirectionThatIsNoIntegerKeepsTheFamily)
{
    muster(QStringLiteral("Beton"), 30);
    musterlisteladen();
    zeigen([](Tschraffur_dlg &d) {
        d.richtung_combo->setEditText(QStringLiteral("3x"));
        d.Linie[1]->setChecked(true);
        d.ok_button->click();
        // The OK stopped: the dialog stays open and the family is as it was.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(schraffurbibliothek().muster.familien[0].richtung, 30);
        EXPECT_EQ(schraffurbibliothek().muster.familien[0].linien[1].aktiv, 0);
        d.abbrechen_button->click();
    }, [this] { dialoge.knopf(zd::Knopf::Ok); });
    EXPECT_EQ(dialoge.meldungen().value(0), QStringLiteral("'3x' ist kein gültiger Integerwert"));
}

TEST_F(Schraffurdialog, LineStyleListPositionsMapToTheArtByte)
{
    const struct { int position, art; } faelle[] = {{0, 0}, {30, 30}, {31, 70}, {79, 118}, {80, 40}, {81, 41}, {82, 119}};
    for (const auto &c : faelle) {
        EXPECT_EQ(Tschraffur_dlg::artvonposition(c.position), c.art) << c.position;
        EXPECT_EQ(Tschraffur_dlg::positionvonart(c.art), c.position) << c.art;
    }
}

TEST_F(Schraffurdialog, ReopeningSelectsThePatternAnInformationFormLoaded)
{
    muster(QStringLiteral("Beton"));
    muster(QStringLiteral("Holz"), 90);
    standard = 0;
    zeigen([](Tschraffur_dlg &d) {
        EXPECT_EQ(d.bezeichnung_combo->currentText(), QStringLiteral("Beton"));
        d.abbrechen_button->click();
    });
    // An information form previews an object's own hatch in the dialog's pattern.
    ASSERT_TRUE(aktuellesmuster().laden(QStringLiteral("Holz()12345678")));
    zeigen([](Tschraffur_dlg &d) {
        EXPECT_EQ(d.bezeichnung_combo->currentText(), QStringLiteral("Holz"));
        EXPECT_EQ(d.richtung_combo->currentText(), QStringLiteral("90"));
        d.abbrechen_button->click();
    });
}

TEST_F(Schraffurdialog, OkGivesTheSelectedAreasThePatternByTheBox)
{
    muster(QStringLiteral("Beton"));
    musterlisteladen();
    // grey: only areas with a hatch take the pattern; checked: all; unchecked: none keeps one.
    const struct { Qt::CheckState kasten; const char *ohne; const char *mit; } faelle[] = {
        {Qt::PartiallyChecked, "", "Beton()12345678"},
        {Qt::Checked, "Beton()12345678", "Beton()12345678"},
        {Qt::Unchecked, "", ""},
    };
    for (const auto &c : faelle) {
        kerninitialisieren();
        const std::int32_t ohne = zdtest::leeresobjekt(otPolygon), mit = zdtest::leeresobjekt(otPolygon);
        setschraffur(mit, QStringLiteral("Alt"));
        seterzeugungsschritt(ohne, 1);
        seterzeugungsschritt(mit, 1);
        aktuellerundoschritt = 1;
        setmarkiert(ohne, 1);
        setmarkiert(mit, 1);
        auswahlvorhanden = 1;
        zeigen([&](Tschraffur_dlg &d) {
            ASSERT_TRUE(d.CheckBox2->isVisible());
            EXPECT_EQ(d.CheckBox2->checkState(), Qt::PartiallyChecked);
            d.CheckBox2->setCheckState(c.kasten);
            d.ok_button->click();
            EXPECT_FALSE(d.CheckBox2->isVisible());
        });
        // The snapshot moved the two areas; their live copies keep the order.
        std::vector<std::int32_t> lebende;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (lebt(p) && objekttypen[p] == otPolygon)
                lebende.push_back(p);
        ASSERT_EQ(lebende.size(), 2u);
        QString a, b;
        getschraffur(lebende[0], a);
        getschraffur(lebende[1], b);
        EXPECT_EQ(a, QString::fromLatin1(c.ohne)) << int(c.kasten);
        EXPECT_EQ(b, QString::fromLatin1(c.mit)) << int(c.kasten);
    }
    auswahlvorhanden = 0;
}

TEST_F(Schraffurdialog, StandardPatternsCannotBeDeleted)
{
    muster(QStringLiteral("Windows-Standard 1"));
    musterlisteladen();
    zeigen([](Tschraffur_dlg &d) {
        d.loeschen_button->click();
        d.abbrechen_button->click();
    }, [this] { dialoge.knopf(zd::Knopf::Ok); });
    EXPECT_EQ(dialoge.meldungen(), QStringList{QStringLiteral("Standard-Schraffuren können nicht gelöscht werden")});
    EXPECT_TRUE(QFile::exists(schraffurpfad + QStringLiteral("Windows-Standard 1()12345678.TSC")));
}

TEST_F(Schraffurdialog, NewIdNeedsEightDigitsAndRenamesThePatterns)
{
    muster(QStringLiteral("Beton"));
    musterlisteladen();
    bool neustart = false;
    schraffurdialogdienste().neustarten = [&] { neustart = true; };
    zeigen([](Tschraffur_dlg &d) {
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("12345678"));
        EXPECT_TRUE(d.Edit1->isReadOnly());
        d.Button2->click();
        EXPECT_EQ(d.Button2->text(), QStringLiteral("OK (Erfordert Neustart)"));
        // seven and nine characters, and eight that are not all digits (the check asks for digits)
        for (const char *falsch : {"1234567", "123456789", "1234567a", "1234 567"}) {
            d.Edit1->setText(QString::fromLatin1(falsch));
            EXPECT_FALSE(d.Button2->isEnabled()) << falsch;
        }
        d.Edit1->setText(QStringLiteral("87654321"));
        ASSERT_TRUE(d.Button2->isEnabled());
        d.Button2->click();
        EXPECT_EQ(d.Button2->text(), QStringLiteral("Ändern"));
        d.abbrechen_button->click();
    });
    EXPECT_TRUE(neustart);
    EXPECT_EQ(schraffurnamenzusatz, QStringLiteral("87654321"));
    EXPECT_EQ(zd::Registrierung().readString(QStringLiteral("Zendrix\\Schraffur"), QStringLiteral("Kennzahl")),
              QStringLiteral("87654321"));
    EXPECT_EQ(QDir(schraffurpfad).entryList(QDir::Files), QStringList{QStringLiteral("Beton()87654321.TSC")});
}

TEST_F(Schraffurdialog, PreviewDrawsTheFamilyAndLeavesThePointBuffer)
{
    muster(QStringLiteral("Beton"));
    musterlisteladen();
    punktex[1] = 11;
    punktey[3] = 33;
    punktanzahl = 4;
    zeigen([](Tschraffur_dlg &d) {
        d.vorschau_paintbox->resize(200, 200);
        const QImage bild = d.vorschaubild();
        // One horizontal line every 5 mm at 0.2 mm per pixel.
        int schwarz = 0;
        for (int y = 1; y < 199; ++y)
            schwarz += qGray(bild.pixel(100, y)) < 128;
        EXPECT_GE(schwarz, 7);
        EXPECT_LE(schwarz, 8);
        // Without the line the preview stays white inside its frame.
        d.Linie[0]->click();
        const QImage leer = d.vorschaubild();
        EXPECT_EQ(qGray(leer.pixel(100, 25)), 255);
        d.abbrechen_button->click();
    });
    EXPECT_EQ(punktex[1], 11);
    EXPECT_EQ(punktey[3], 33);
    EXPECT_EQ(punktanzahl, 4);
}

TEST(Schraffurnamen, ListNamesAreShortenedFromFourteenCharacters)
{
    EXPECT_EQ(listenkurzname(QStringLiteral("Abcdefghijklmnopqrst")), QStringLiteral("Abcdef..pqrst"));
    EXPECT_EQ(listenkurzname(QStringLiteral("Abcdefghijklm")), QStringLiteral("Abcdefghijklm"));
    EXPECT_EQ(listenkurzname(QStringLiteral("Eichenholz_natur_hell")), QStringLiteral("Eichen.._hell"));
    EXPECT_EQ(schraffuranzeigename(QStringLiteral("a_b()12345678.TSC")), QStringLiteral("a_b"));
    EXPECT_EQ(ohnekennzahl(QStringLiteral("Holz()12345678")), QStringLiteral("Holz"));
}

} // namespace
