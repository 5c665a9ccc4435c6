#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/zahlformat.h"
#include "platform/testdialoge.h"
#include "render/TDateneingabe.h"
#include "render/TEingabefenster.h"
#include "render/TPathDialog.h"
#include "render/Tschraffurfehler.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

struct Eingabedialoge : ::testing::Test {
    zd::TestDialoge dialoge;
    void SetUp() override { zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.')); }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
};

TEST_F(Eingabedialoge, ValueInputRoundsLimitsAndGivesZeroOnAnyCancel)
{
    enum Weg { Ok, Abbrechen, Schliessen };
    struct Fall {
        const char *text;
        double von, bis;
        Weg weg;
        double wert;
    };
    const Fall faelle[] = {
        {"12.34567", 0, 100, Ok, 12.3457},
        {"12,34567", 0, 100, Ok, 12.3457}, // the other separator is repaired
        {"2*(3+4)", 0, 100, Ok, 14},
        {"250", 0, 100, Ok, 100},
        {"50", 0, 0, Ok, 0},               // bounds 0 and 0 turn every input into 0
        {"7", 0, 100, Abbrechen, 0},
        {"7", 0, 100, Schliessen, 0},      // the close box cancels too
    };
    TEingabefenster *f = Eingabefenster();
    int cursor = 0;
    eingabefenstercursorhook = [&cursor] { ++cursor; };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.text);
        f->eingabewert = 99; // a value left from an earlier use
        f->suchwertvon = c.von;
        f->suchwertbis = c.bis;
        f->RadioButton1->show();
        mausbewegungsperre = 0;
        dialoge.form([&](QDialog &d) {
            EXPECT_EQ(&d, f);
            f->Edit1->setText(QString::fromLatin1(c.text));
            if (c.weg == Ok)
                f->Button1->click();
            else if (c.weg == Abbrechen)
                f->BitBtn2->click();
        });
        const int r = zd::formzeigen(*f);
        EXPECT_EQ(r, c.weg == Ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_DOUBLE_EQ(f->eingabewert, c.wert);
        EXPECT_FALSE(f->RadioButton1->isVisibleTo(f));
        EXPECT_EQ(mausbewegungsperre, 1);
    }
    EXPECT_EQ(cursor, int(std::size(faelle)));
    eingabefenstercursorhook = keincursorwechsel;
}

TEST_F(Eingabedialoge, DataInputKeepsTheAnswerWhenClosed)
{
    TDateneingabe *f = Dateneingabe();
    f->Frage->setText(QStringLiteral("Geben Sie einen Namen ein (maximal 200 Zeichen)"));
    f->Antwort->setMaxLength(200);
    f->Antwort->setText(QStringLiteral("alt"));
    dialoge.form([f](QDialog &) { f->Antwort->setText(QStringLiteral("Kombination 1")); });
    zd::formzeigen(*f);
    EXPECT_EQ(f->Antwort->text(), QStringLiteral("Kombination 1"));
    dialoge.form([f](QDialog &) { f->Button1->click(); });
    EXPECT_EQ(zd::formzeigen(*f), QDialog::Accepted);
    EXPECT_EQ(f->Antwort->text(), QStringLiteral("Kombination 1"));
    f->Antwort->setMaxLength(32767);
}

TEST_F(Eingabedialoge, MissingHatchesAreListedWithTheirCount)
{
    dialoge.form([](QDialog &d) {
        auto *f = static_cast<Tschraffurfehler *>(&d);
        EXPECT_EQ(f->namen(), (QStringList{"Ziegel", "Beton"}));
        EXPECT_EQ(f->Label1->text(), QStringLiteral("Zur fehlerfreien Darstellung dieser Zeichnung fehlen 2 Schraffurdefinitionen:"));
        QStringList zeilen;
        for (QLabel *l : f->findChildren<QLabel *>())
            zeilen << l->text();
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Schraffuren mit den entsprechenden Namen im Dialog \"Schraffuren.\"")));
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8("Sie können auch im Dialog \"Eigenschaften ersetzen\" die fehlenden")));
    });
    schraffurfehlerzeigen({"Ziegel", "Beton"});
    ASSERT_EQ(dialoge.fragen().size(), 1u);
    EXPECT_EQ(dialoge.fragen()[0].titel, QStringLiteral("Fehlende Schraffuren"));
    // the list stays for the property replacement dialog
    EXPECT_EQ(schraffurfehler()->namen().size(), 2);
}

struct Ordnerwahl : Eingabedialoge {
    QTemporaryDir wurzel;
    QString unter;
    void SetUp() override
    {
        Eingabedialoge::SetUp();
        QDir(wurzel.path()).mkdir("Texturen");
        unter = QDir(wurzel.path()).filePath("Texturen");
    }
    static QAbstractButton *okknopf(QDialog &d)
    {
        auto *k = d.findChild<QDialogButtonBox *>();
        for (QAbstractButton *b : k->buttons())
            if (k->buttonRole(b) == QDialogButtonBox::AcceptRole)
                return b;
        return nullptr;
    }
};

TEST_F(Ordnerwahl, OpensAtThePathAndReportsInitAndChoice)
{
    TPathDialog p;
    p.Title = QString::fromUtf8("Ordner für Texturen auswählen");
    p.Options = TPathOption::poReturnOnlyFsDirs | TPathOption::poStatusText;
    p.SetPathName(wurzel.path());
    p.SetEnableOk(false);
    int init = 0;
    QStringList wechsel;
    p.OnInit = [&](QObject *) { ++init; };
    p.OnSelChanged = [&](QObject *s) { wechsel << static_cast<TPathDialog *>(s)->PathName(); };
    dialoge.form([&](QDialog &d) {
        auto *b = static_cast<QFileDialog *>(&d);
        EXPECT_EQ(init, 1);
        EXPECT_EQ(QDir(b->directory()).canonicalPath(), QDir(wurzel.path()).canonicalPath());
        ASSERT_NE(okknopf(d), nullptr);
        EXPECT_FALSE(okknopf(d)->isEnabled());
        // the status line is there (the option) and follows a text written while open
        p.SetStatusText(QStringLiteral("Bitte wählen"));
        auto *status = d.findChild<QLabel *>(QStringLiteral("statustext"));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->text(), QStringLiteral("Bitte wählen"));
        p.SetEnableOk(true);
        EXPECT_TRUE(okknopf(d)->isEnabled());
        // the browser reports the user's pick
        emit b->currentChanged(unter);
        EXPECT_EQ(p.PathName(), unter);
        b->selectFile(unter);
        okknopf(d)->click();
    });
    EXPECT_TRUE(p.Browse());
    EXPECT_EQ(QDir(p.PathName()).canonicalPath(), QDir(unter).canonicalPath());
    EXPECT_EQ(p.browser(), nullptr);
    ASSERT_FALSE(wechsel.isEmpty());
    EXPECT_EQ(QDir(wechsel.last()).canonicalPath(), QDir(unter).canonicalPath());
}

TEST_F(Ordnerwahl, CancelLeavesThePath)
{
    TPathDialog p;
    p.Title = QStringLiteral("Ordner für Symbole");
    p.SetPathName(wurzel.path());
    p.OnSelChanged = [](QObject *) {};
    dialoge.form([&](QDialog &d) {
        EXPECT_TRUE(okknopf(d)->isEnabled()); // EnableOk starts true
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("statustext")), nullptr);
        emit static_cast<QFileDialog &>(d).currentChanged(unter);
        EXPECT_EQ(p.PathName(), unter);
    });
    EXPECT_FALSE(p.Browse());
    EXPECT_EQ(p.PathName(), wurzel.path());
    EXPECT_EQ(dialoge.fragen().back().titel, QStringLiteral("Ordner für Symbole"));
}

} // namespace
