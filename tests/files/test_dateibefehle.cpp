#include <gtest/gtest.h>

#include "layers/projektdaten.h"

#include "zdztest.h"
#include "common/gestempeltetaste.h"
#include "common/plattevoll.h"

#include "files/TOpenPLADialog.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"
#include "render/ansicht.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include "platform/tastensperre.h"
#include "platform/uhr.h"
#include "platform/dialoge.h"
#include <QTimer>
#include <QTest>
#include <QMouseEvent>
#include <QMessageBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QFileDialog>
#include <QAbstractButton>
#include <QApplication>

using namespace zdztest;

namespace {

void linien(int anzahl)
{
    undoschritt();
    for (int i = 0; i < anzahl; ++i) {
        const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, 100 + i, 200, 300, 400 + i, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    geaendert = 1;
}

int vorhandene()
{
    int n = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        n += objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt) ? 1 : 0;
    return n;
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Dateibefehle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        leer();
        dateibefehlsdienste().titel = [this](const QString &t) { titel = t; };
        for (auto &e : letztedateien)
            e.clear();
        speicherdateiname.clear();
        oeffnendateiname.clear();
        autosavedatei.clear();
        autosavedatei2.clear();
        sichernaktiv = 0;
        autosavemodus = 0;
        speichernabgebrochen = 0;
        sicherheitskopie = 1;
        autosaveaktiviert = 0;
        autosaveverzeichnisaktiv = 0;
        autosavepfad.clear();
        gespeichertflag = 0;
        exportvorbereitet = 0;
    }
    void TearDown() override
    {
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    QString pfad(const QString &name) const { return QDir(ordner.path()).filePath(name); }
    // A saved drawing of n lines under the name; the drawing stays open and unmodified.
    QString gespeichert(const QString &name, int n)
    {
        linien(n);
        speicherdateiname = pfad(name);
        EXPECT_TRUE(zeichnungsichern());
        return speicherdateiname;
    }

    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    QString titel;
};

} // namespace

TEST(Dateinamen, ExtensionsProposalsAndCopies)
{
    struct Fall { const char *ein, *zdz, *vorschlag; };
    const Fall faelle[] = {
        {"/p/Pläne/Haus.txt", "/p/Pläne/Haus.ZDZ", "/p/Pläne/Haus.zdz"},
        {"/p/Pläne/Haus", "/p/Pläne/Haus.ZDZ", "/p/Pläne/Haus.zdz"},
        {"/p/Pläne/Haus.zdz", "/p/Pläne/Haus.zdz", "/p/Pläne/Haus.zdz"},
        {"/p/Pläne/Haus.jpeg", "/p/Pläne/Haus.ZDZ", "/p/Pläne/Haus.zdz"},
        // a dot in a folder is no extension
        {"/p/Proj.2020/Haus.ZDZ", "/p/Proj.2020/Haus.ZDZ", "/p/Proj.2020/Haus.zdz"},
        {"/p/Proj.2020/Haus", "/p/Proj.2020/Haus.ZDZ", "/p/Proj.2020/Haus.zdz"},
        // no name, or one the file lists would hide: a visible name
        {"", "Zeichnung.ZDZ", "Zeichnung.zdz"},
        {"/p/.zdz", "/p/Zeichnung.zdz", "/p/Zeichnung.zdz"},
        {"/p/.Haus", "/p/Zeichnung.ZDZ", "/p/Zeichnung.zdz"},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(zdzendung(QString::fromUtf8(f.ein)), QString::fromUtf8(f.zdz)) << f.ein;
        EXPECT_EQ(speichernuntervorschlag(QString::fromUtf8(f.ein)), QString::fromUtf8(f.vorschlag)) << f.ein;
    }
    EXPECT_EQ(autosavename("/a/Haus.ZDZ", {}), QStringLiteral("/a/Haus_autosave.ZDZ"));
    EXPECT_EQ(autosavename("/a/Haus.ZDZ", "/d/Sich"), QStringLiteral("/d/Sich/Haus_autosave.ZDZ"));
    EXPECT_EQ(sicherungsname("/a/Haus_autosave.ZDZ"), QStringLiteral("/a/Haus_autosave.BAK"));
    EXPECT_EQ(fenstertitel({}), QStringLiteral("Zendrix 14.0 - <Neue Zeichnung>"));
    EXPECT_EQ(fenstertitel("/a/Haus.ZDZ"), QStringLiteral("Zendrix 14.0 - /a/Haus.ZDZ"));
}

TEST(Letztedateien, MatchMovesToTopFoldingOnlyAToZ)
{
    const QStringList start{"/e1", "/e2", "C:/a/haus.zdz", "/e4", "/e5", "/e6"};
    struct Fall { QString pfad; QStringList start, erwartet; };
    const Fall faelle[] = {
        {"C:/A/Haus.ZDZ", start, {"C:/A/Haus.ZDZ", "/e1", "/e2", "/e4", "/e5", "/e6"}},
        {"/E1", start, start}, // entry 1 keeps its letter case
        {"/e6", start, {"/e6", "/e1", "/e2", "C:/a/haus.zdz", "/e4", "/e5"}},
        {"/neu", start, {"/neu", "/e1", "/e2", "C:/a/haus.zdz", "/e4", "/e5"}},
        {"/e2", start, {"/e2", "/e1", "C:/a/haus.zdz", "/e4", "/e5", "/e6"}},
        {"/x", {"", "", "", "", "", ""}, {"/x", "", "", "", "", ""}},
    };
    for (const Fall &f : faelle) {
        QString l[6];
        for (int i = 0; i < 6; ++i)
            l[i] = f.start[i];
        letztedateieintragen(l, 6, f.pfad);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(l[i], f.erwartet[i]) << f.pfad.toStdString() << " entry " << i;
    }
    EXPECT_FALSE(pfadegleich(QString::fromUtf8("C:/Pläne/Haus.ZDZ"), QString::fromUtf8("C:/PLÄNE/Haus.ZDZ")));
    EXPECT_TRUE(pfadegleich("C:/Plaene/Haus.ZDZ", "C:/PLAENE/haus.zdz"));
}

TEST_F(Dateibefehle, SavedDrawingReopensWithTheSameObjects)
{
    linien(3);
    const QStringList vorher = objekte();
    speicherdateiname = pfad("Haus.txt");
    ASSERT_TRUE(zeichnungsichern());
    const QString datei = pfad("Haus.ZDZ");
    EXPECT_TRUE(QFileInfo::exists(datei));
    EXPECT_EQ(speicherdateiname, datei);
    EXPECT_EQ(letztedateien[0], datei);
    EXPECT_EQ(titel, fenstertitel(datei));
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(sichernaktiv, 1);

    neuezeichnung();
    EXPECT_EQ(vorhandene(), 0);
    EXPECT_EQ(titel, fenstertitel({}));
    EXPECT_EQ(sichernaktiv, 0);
    EXPECT_TRUE(speicherdateiname.isEmpty());
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Ebene 1"));
    EXPECT_EQ(foliennamen[1][1], QStringLiteral("Unterebene 1"));
    EXPECT_EQ(nullpunktx, blattlinks + 20);
    EXPECT_EQ(nullpunkty, blattoben + blatthoehe - 20);

    ASSERT_TRUE(zeichnungladen(datei));
    EXPECT_EQ(sv(objekte()), sv(vorher));
    EXPECT_EQ(sichernaktiv, 1);
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(titel, fenstertitel(datei));
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join('\n').toStdString();
}

TEST_F(Dateibefehle, BackupKeepsTheFormerFileOnlyWhenSwitchedOn)
{
    const QString datei = gespeichert("Haus.ZDZ", 1);
    const QByteArray erste = inhalt(datei);
    QFile alt(pfad("Haus.BAK"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("older backup");
    alt.close();
    linien(2);
    ASSERT_TRUE(zeichnungsichern());
    EXPECT_EQ(inhalt(pfad("Haus.BAK")), erste);
    EXPECT_NE(inhalt(datei), erste);

    sicherheitskopie = 0;
    QFile::remove(pfad("Haus.BAK"));
    linien(1);
    ASSERT_TRUE(zeichnungsichern());
    EXPECT_FALSE(QFileInfo::exists(pfad("Haus.BAK")));
}

TEST_F(Dateibefehle, ABackupThatCannotBeCopiedLeavesTheOldBackup)
{
    const QString datei = gespeichert("Haus.ZDZ", 1);
    const QString bak = pfad("Haus.BAK");
    QFile alt(bak);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("older backup");
    alt.close();
    // A folder cannot be copied: the old backup is neither deleted nor cut.
    QDir().mkpath(pfad("Ordner.ZDZ"));
    EXPECT_FALSE(sicherungskopieschreiben(pfad("Ordner.ZDZ"), bak));
    EXPECT_EQ(inhalt(bak), QByteArray("older backup"));
    EXPECT_TRUE(sicherungskopieschreiben(datei, bak));
    EXPECT_EQ(inhalt(bak), inhalt(datei));
    // Nothing of the copy is left beside it.
    QStringList namen = QDir(QFileInfo(bak).path()).entryList(QDir::Files);
    namen.sort();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Haus.BAK"), QStringLiteral("Haus.ZDZ")}));
}

// A save on a full disk is reported as failed and leaves the drawing's file and its backup as
// they were, the drawing still modified.
TEST_F(Dateibefehle, ASaveOnAFullDiskKeepsTheFileAndItsBackup)
{
    const QString datei = gespeichert("Haus.ZDZ", 1);
    const QByteArray erste = inhalt(datei);
    linien(2);
    ASSERT_TRUE(zeichnungsichern());
    const QByteArray zweite = inhalt(datei);
    linien(3);
    dialoge.knopf(zd::Knopf::Ok);
    bool ok = true;
    {
        const zdtest::Plattevoll voll;
        ok = zeichnungsichern();
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(dialoge.meldungen(), QStringList{QStringLiteral("Das Erstellen der Datei ") + datei + QStringLiteral(" ist fehlgeschlagen!")});
    EXPECT_EQ(geaendert, 1);
    EXPECT_EQ(inhalt(datei), zweite);
    EXPECT_EQ(inhalt(pfad("Haus.BAK")), erste);
    QStringList namen = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
    namen.sort();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Haus.BAK"), QStringLiteral("Haus.ZDZ")}));
}

TEST_F(Dateibefehle, AutosaveWritesTheCopyAndKeepsTheDrawingsName)
{
    const QString datei = gespeichert("Haus.ZDZ", 1);
    const QByteArray original = inhalt(datei);
    QDir(ordner.path()).mkdir("Sich");
    struct Fall { bool ordneran; QString ziel; };
    const Fall faelle[] = {{false, pfad("Haus_autosave.ZDZ")}, {true, pfad("Sich/Haus_autosave.ZDZ")}};
    for (const Fall &f : faelle) {
        autosaveverzeichnisaktiv = f.ordneran;
        autosavepfad = pfad("Sich");
        linien(1);
        letztedateien[0] = "/anderes.zdz";
        autosavemodus = 1;
        ASSERT_TRUE(zeichnungsichern());
        autosavemodus = 0;
        EXPECT_TRUE(QFileInfo::exists(f.ziel)) << f.ziel.toStdString();
        EXPECT_EQ(autosavedatei, f.ziel);
        EXPECT_EQ(speicherdateiname, datei);
        EXPECT_EQ(titel, fenstertitel(datei));
        EXPECT_EQ(letztedateien[0], datei);
        EXPECT_EQ(inhalt(datei), original);
    }
    // The second copy in the same place keeps the first as its backup.
    autosaveverzeichnisaktiv = 0;
    autosavemodus = 1;
    ASSERT_TRUE(zeichnungsichern());
    autosavemodus = 0;
    EXPECT_EQ(autosavedatei2, pfad("Haus_autosave.BAK"));
    EXPECT_TRUE(QFileInfo::exists(autosavedatei2));

    autosaveaktiviert = 1;
    autosavekopienloeschen();
    EXPECT_FALSE(QFileInfo::exists(pfad("Haus_autosave.ZDZ")));
    EXPECT_FALSE(QFileInfo::exists(pfad("Haus_autosave.BAK")));
}

TEST_F(Dateibefehle, FailedSaveChangesNothing)
{
    const QString datei = gespeichert("Haus.ZDZ", 1);
    sichernaktiv = 0; // as after opening a backup
    linien(1);
    letztedateien[0] = "/zuletzt.zdz";
    dialoge.datei(pfad("fehlt/Neu.ZDZ")).knopf(zd::Knopf::Ok);
    EXPECT_FALSE(sichernunterbefehl());
    EXPECT_FALSE(dialoge.meldungen().isEmpty()); // the writer reported it
    EXPECT_EQ(geaendert, 1);
    EXPECT_EQ(sichernaktiv, 0);
    EXPECT_EQ(letztedateien[0], QStringLiteral("/zuletzt.zdz"));
    EXPECT_EQ(speicherdateiname, datei);
    EXPECT_EQ(titel, fenstertitel(datei));
}

TEST_F(Dateibefehle, SaveAsProposesTheNameWithoutExtensionAndCancelSetsTheFlag)
{
    QDir(ordner.path()).mkdir("Proj.2020");
    gespeichert("Proj.2020/Haus.ZDZ", 1);
    dialoge.datei(std::nullopt);
    EXPECT_FALSE(zeichnungsichernunter());
    EXPECT_EQ(speichernabgebrochen, 1);
    ASSERT_EQ(dialoge.fragen().size(), 1u);
    EXPECT_EQ(dialoge.fragen()[0].datei.dateiname, pfad("Proj.2020/Haus.zdz"));
    EXPECT_EQ(dialoge.fragen()[0].datei.titel, QStringLiteral("Zeichnung speichern"));

    autosavemodus = 1;
    dialoge.datei(pfad("Neu.zdz"));
    ASSERT_TRUE(zeichnungsichernunter());
    EXPECT_EQ(dialoge.fragen()[1].datei.titel, QStringLiteral("Automatisches Speichern..."));
    EXPECT_EQ(autosavemodus, 0); // the drawing itself was saved
    EXPECT_TRUE(QFileInfo::exists(pfad("Neu.zdz")));
    EXPECT_FALSE(QFileInfo::exists(pfad("Neu_autosave.ZDZ")));
}

TEST_F(Dateibefehle, SaveAsAsksAboutTheNameItWritesAndNotOnlyTheOneTyped)
{
    linien(1);
    struct Fall {
        const char *getippt, *geschrieben;
    };
    // A hidden name is made visible, another extension becomes ".ZDZ".
    for (const Fall &f : {Fall{".geheim.zdz", "Zeichnung.geheim.zdz"}, Fall{"Haus.txt", "Haus.ZDZ"}}) {
        SCOPED_TRACE(f.getippt);
        const QString ziel = pfad(QString::fromLatin1(f.geschrieben));
        QFile alt(ziel);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        dialoge.datei(pfad(QString::fromLatin1(f.getippt))).knopf(zd::Knopf::Nein);
        EXPECT_FALSE(zeichnungsichernunter());
        EXPECT_EQ(speichernabgebrochen, 1);
        EXPECT_EQ(dialoge.meldungen().last(),
                  QString::fromLatin1(f.geschrieben) + QStringLiteral(" existiert bereits.\nSoll sie überschrieben werden?"));
        EXPECT_EQ(inhalt(ziel), QByteArray("alt"));
        speichernabgebrochen = 0;
        dialoge.datei(pfad(QString::fromLatin1(f.getippt))).knopf(zd::Knopf::Ja);
        EXPECT_TRUE(zeichnungsichernunter());
        EXPECT_NE(inhalt(ziel), QByteArray("alt"));
        EXPECT_EQ(speicherdateiname, ziel);
        EXPECT_FALSE(QFileInfo::exists(pfad(QString::fromLatin1(f.getippt))));
    }
    // Nothing there: no question.
    const std::size_t gefragt = dialoge.fragen().size();
    dialoge.datei(pfad(QStringLiteral(".neu.zdz")));
    EXPECT_TRUE(zeichnungsichernunter());
    EXPECT_EQ(dialoge.fragen().size(), gefragt + 1);
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("Zeichnung.neu.zdz"))));
}

namespace {


template <typename T> T *modal()
{
    T *w = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (w = qobject_cast<T *>(QApplication::activeModalWidget())) != nullptr; }));
    if (w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    return w;
}

} // namespace

// The stamps of the window system's clock run 4000 ms behind the program's; the autosave's
// dialog shows at stamp 1200, its overwrite question at 1500.
TEST_F(Dateibefehle, KeysTypedBeforeTheAutosaveDialogOrItsQuestionShowedAreDropped)
{
    const QString plan = gespeichert("Plan.zdz", 2);
    const QByteArray vorher = inhalt(plan);
    zd::QtDialoge qt;
    zd::setDialoge(&qt);
    zd::eingabezeitenbeobachten();
    {
        // Enough events that what earlier tests' events said about the stamps is forgotten.
        QWidget fenster;
        zd::uhr::festhalten(5000);
        for (int i = 0; i < 64; ++i) {
            QMouseEvent e(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            e.setTimestamp(1000);
            QApplication::sendEvent(&fenster, &e);
        }
    }
    bool frageblieb = false, dialogblieb = false;
    QString namevorher, namenachher;
    QTimer::singleShot(0, [&] {
        QFileDialog *d = modal<QFileDialog>();
        if (!d)
            return;
        auto *zeile = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QWidget *feld = zeile ? static_cast<QWidget *>(zeile) : d;
        namevorher = zeile ? zeile->text() : QString();
        zdtest::gestempeltetaste(feld, Qt::Key_9, QStringLiteral("9"), 1100);
        zdtest::gestempeltetaste(feld, Qt::Key_Return, QStringLiteral("\r"), 1150);
        dialogblieb = d->isVisible();
        namenachher = zeile ? zeile->text() : QString();
        // The user's own Enter asks about the existing file; Tab and Enter typed before the
        // question showed do not answer it.
        QTimer::singleShot(0, [&] {
            QMessageBox *frage = modal<QMessageBox>();
            if (!frage)
                return;
            zdtest::gestempeltetaste(frage, Qt::Key_Tab, QStringLiteral("\t"), 1400);
            zdtest::gestempeltetaste(frage, Qt::Key_Return, QStringLiteral("\r"), 1450);
            frageblieb = frage->isVisible();
            frage->button(QMessageBox::No)->click();
        });
        zd::uhr::festhalten(5500);
        zdtest::gestempeltetaste(feld, Qt::Key_Return, QStringLiteral("\r"), 1300);
        d->reject();
    });
    zd::uhr::festhalten(5200);
    autosavemodus = 1;
    EXPECT_FALSE(zeichnungsichernunter());
    autosavemodus = 0;
    zd::uhr::freigeben();
    zd::setDialoge(&dialoge);
    EXPECT_TRUE(dialogblieb);
    EXPECT_EQ(namenachher, namevorher);
    EXPECT_TRUE(frageblieb);
    EXPECT_EQ(inhalt(plan), vorher);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Plan.zdz"});
}

TEST_F(Dateibefehle, CancelOrCancelledSaveOpensNothingAndKeepsTheAutosaveCopies)
{
    const QString anderes = gespeichert("Anderes.ZDZ", 2);
    struct Fall { const char *name; bool ja; bool letzte; };
    const Fall faelle[] = {
        {"cancel, open command", false, false},
        {"yes, save-as cancelled, open command", true, false},
        {"cancel, recent entry", false, true},
        {"yes, save-as cancelled, recent entry", true, true},
    };
    for (const Fall &f : faelle) {
        neuezeichnung();
        linien(1);
        autosaveaktiviert = 1;
        autosavedatei = pfad("Neu_autosave.ZDZ");
        QFile kopie(autosavedatei);
        ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
        kopie.close();
        letztedateien[0] = anderes;
        if (f.ja)
            dialoge.knopf(zd::Knopf::Ja).datei(std::nullopt);
        else
            dialoge.knopf(zd::Knopf::Abbrechen);
        if (f.letzte)
            letztedateibefehl(0);
        else
            oeffnenbefehl();
        EXPECT_EQ(vorhandene(), 1) << f.name;
        EXPECT_EQ(geaendert, 1) << f.name;
        EXPECT_TRUE(speicherdateiname.isEmpty()) << f.name;
        EXPECT_TRUE(QFileInfo::exists(autosavedatei)) << f.name;
    }
    EXPECT_EQ(dialoge.offen(), 0);
}

TEST_F(Dateibefehle, OpenAnswersNoOpensAndDeletesTheOldAutosaveCopy)
{
    const QString anderes = gespeichert("Anderes.ZDZ", 2);
    neuezeichnung();
    linien(1);
    autosaveaktiviert = 1;
    autosavedatei = pfad("Neu_autosave.ZDZ");
    QFile kopie(autosavedatei);
    ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
    kopie.close();
    dialoge.knopf(zd::Knopf::Nein).datei(anderes, 1);
    oeffnenbefehl();
    EXPECT_EQ(vorhandene(), 2);
    EXPECT_EQ(speicherdateiname, anderes);
    EXPECT_EQ(zeichnungspfad, QFileInfo(anderes).absolutePath() + '/');
    EXPECT_FALSE(QFileInfo::exists(autosavedatei));
    EXPECT_EQ(dialoge.fragen()[0].meldung.text, QString::fromUtf8(kSpeicherfrage));
}

TEST_F(Dateibefehle, NewDrawingKeepsTheDrawingAfterACancelledSaveAs)
{
    linien(2);
    dialoge.knopf(zd::Knopf::Ja).datei(std::nullopt);
    neubefehl();
    EXPECT_EQ(vorhandene(), 2);
    EXPECT_EQ(geaendert, 1);
    EXPECT_DOUBLE_EQ(kotengroesse, 5.0);

    dialoge.knopf(zd::Knopf::Nein);
    drehpunktx = 400; // the reference cross of the last click
    drehpunkty = 300;
    neubefehl();
    EXPECT_EQ(vorhandene(), 0);
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(projektdatenwert(kZeileProjDatum), projektdatentagesdatum());
    // the new drawing's cross stands on its reference point, as at start
    EXPECT_DOUBLE_EQ(drehpunktx, referenzpunktx / zoomfaktor);
    EXPECT_DOUBLE_EQ(drehpunkty, referenzpunkty / zoomfaktor);
}

TEST_F(Dateibefehle, BackupFileOpensWithThePlainSaveDisabled)
{
    const QString datei = gespeichert("Haus.ZDZ", 1);
    linien(1);
    ASSERT_TRUE(zeichnungsichern());
    neuezeichnung();
    struct Fall { bool dialog; };
    for (const Fall f : {Fall{false}, Fall{true}}) {
        sichernaktiv = 1;
        if (f.dialog) {
            dialoge.datei(pfad("Haus.BAK"), 5);
            ASSERT_TRUE(zeichnungoeffnen());
        } else {
            ASSERT_TRUE(zeichnungladen(pfad("Haus.BAK")));
        }
        EXPECT_EQ(vorhandene(), 1);
        EXPECT_EQ(sichernaktiv, 0);
        EXPECT_EQ(speicherdateiname, pfad("Haus.BAK"));
    }
    // The save on the user's behalf goes through save as.
    linien(1);
    dialoge.datei(std::nullopt);
    EXPECT_FALSE(sichernimauftrag());
    EXPECT_EQ(dialoge.fragen().back().art, zd::TestDialoge::Art::Speichern);
    Q_UNUSED(datei);
}

TEST_F(Dateibefehle, FilesThatFailToOpen)
{
    const QString gut = gespeichert("Gut.ZDZ", 2);
    const QString kaputt = pfad("Kaputt.ZDZ");
    QFile k(kaputt);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("no drawing here at all");
    k.close();
    const QString fremd = pfad("Bild.png");
    QFile::copy(kaputt, fremd);

    // By path, a refused file leaves the drawing, its name and its information as they were.
    projektdatensetzen(kZeileProjName, QStringLiteral("Wohnhaus"));
    dialoge.knopf(zd::Knopf::Ok);
    EXPECT_FALSE(zeichnungladen(kaputt));
    EXPECT_EQ(dialoge.meldungen().last(), QString::fromUtf8(kKeineZeichnung));
    EXPECT_EQ(projektdatenwert(kZeileProjName), QStringLiteral("Wohnhaus"));
    EXPECT_EQ(vorhandene(), 2);
    EXPECT_EQ(speicherdateiname, gut);
    EXPECT_EQ(sichernaktiv, 1);
    EXPECT_EQ(letztedateien[0], gut);

    // Through the dialog the drawing is replaced by a new empty one.
    struct Fall { QString datei; int meldungen; };
    for (const Fall &f : {Fall{kaputt, 1}, Fall{fremd, 1}}) {
        ASSERT_TRUE(zeichnungladen(gut));
        const qsizetype vorher = dialoge.meldungen().size();
        dialoge.datei(f.datei);
        for (int i = 0; i < f.meldungen; ++i)
            dialoge.knopf(zd::Knopf::Ok);
        EXPECT_FALSE(zeichnungoeffnen());
        EXPECT_EQ(dialoge.meldungen().size(), vorher + f.meldungen);
        EXPECT_EQ(dialoge.meldungen().last(), QString::fromUtf8(kKeineZeichnung));
        EXPECT_EQ(vorhandene(), 0);
        EXPECT_TRUE(speicherdateiname.isEmpty());
        EXPECT_EQ(titel, fenstertitel({}));
        EXPECT_EQ(letztedateien[0], gut);
        EXPECT_EQ(geaendert, 0);
    }
}

TEST_F(Dateibefehle, AbandonedReadNeverLeavesTheOldNameOnAnEmptiedDrawing)
{
    const QString zweite = gespeichert("Zweite.ZDZ", 3);
    neuezeichnung();
    const QString erste = gespeichert("Erste.ZDZ", 2);
    const QByteArray ersteinhalt = inhalt(erste);
    QFile::copy(zweite, pfad("Zweite.BAK"));
    // The user chooses "Alles verwerfen" while the file is read.
    for (const QString &datei : {zweite, pfad("Zweite.BAK")}) {
        ASSERT_TRUE(zeichnungladen(erste));
        zeichnungsdateidienste().ladefortschritt = [](int) { return 2; };
        EXPECT_FALSE(zeichnungladen(datei));
        zeichnungsdateidienste().ladefortschritt = Zeichnungsdateidienste{}.ladefortschritt;
        EXPECT_EQ(vorhandene(), 0) << datei.toStdString();
        EXPECT_TRUE(speicherdateiname.isEmpty()) << datei.toStdString();
        EXPECT_EQ(sichernaktiv, 0);
        linien(1);
        dialoge.datei(std::nullopt);
        sichernimauftrag();
        EXPECT_EQ(inhalt(erste), ersteinhalt);
    }
}

TEST_F(Dateibefehle, ACutShortDrawingOpensUntitledAndItsFileStaysAsItWas)
{
    const QByteArray ganz = inhalt(gespeichert("Ganz.ZDZ", 6));
    const QString kurz = pfad("Kurz.ZDZ");
    QFile k(kurz);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write(ganz.left(ganz.size() - 20)); // into the last line
    k.close();
    const QString defekt = QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!");
    // By path (the recent files, the command line) and through the open dialog.
    for (const bool mitdialog : {false, true}) {
        SCOPED_TRACE(mitdialog);
        neuezeichnung();
        if (mitdialog) {
            dialoge.datei(kurz).knopf(zd::Knopf::Ok);
            EXPECT_TRUE(zeichnungoeffnen());
        } else {
            dialoge.knopf(zd::Knopf::Ok);
            EXPECT_TRUE(zeichnungladen(kurz));
        }
        EXPECT_EQ(dialoge.meldungen().last(), defekt);
        EXPECT_EQ(vorhandene(), 5);
        EXPECT_TRUE(speicherdateiname.isEmpty());
        EXPECT_EQ(titel, fenstertitel({}));
        EXPECT_EQ(sichernaktiv, 0);
        EXPECT_EQ(geaendert, 1);
        // "Speichern" asks for a name; cancelled, the file on disk is untouched.
        const std::size_t gefragt = dialoge.fragen().size();
        dialoge.datei(std::nullopt);
        EXPECT_FALSE(sichernimauftrag());
        ASSERT_EQ(dialoge.fragen().size(), gefragt + 1);
        EXPECT_EQ(dialoge.fragen().back().art, zd::TestDialoge::Art::Speichern);
        EXPECT_EQ(inhalt(kurz), ganz.left(ganz.size() - 20));
    }
    // The whole file opens under its name.
    EXPECT_TRUE(zeichnungladen(pfad("Ganz.ZDZ")));
    EXPECT_EQ(speicherdateiname, pfad("Ganz.ZDZ"));
    EXPECT_EQ(sichernaktiv, 1);
}

TEST_F(Dateibefehle, AnyFileCommandWaitsWhileAFileIsBeingWritten)
{
    const QString datei = gespeichert("Haus.ZDZ", 1);
    linien(1);
    letztedateien[0] = datei;
    gespeichertflag = 1;
    oeffnenbefehl();
    letztedateibefehl(0);
    EXPECT_FALSE(sichernbefehl());
    EXPECT_FALSE(sichernunterbefehl());
    gespeichertflag = 0;
    EXPECT_TRUE(dialoge.fragen().empty());
    EXPECT_EQ(vorhandene(), 2);
    EXPECT_EQ(geaendert, 1);
}

TEST_F(Dateibefehle, PreviewAndDrawingInformationComeFromTheFile)
{
    zeichnungsdateidienste().vorschau = [] {
        QImage i(168, 168, QImage::Format_RGB888);
        i.fill(Qt::red);
        return i;
    };
    projektdatenclear();
    projektdatensetzen(0, QStringLiteral("Bauherr Muster"));
    projektdatensetzen(9, QStringLiteral("$Verweis"));
    projektdatensetzen(30, QString::fromUtf8("1:50"));
    const QString mit = gespeichert("Mit.ZDZ", 1);
    const auto bild = TOpenPLADialog::vorschaubild(mit);
    ASSERT_TRUE(bild.has_value());
    EXPECT_EQ(bild->size(), QSize(168, 168));
    EXPECT_EQ(bild->pixelColor(80, 80), QColor(Qt::red));
    EXPECT_EQ(TOpenPLADialog::zeichnungsinformationen(mit),
              (QStringList{"Name des Auftraggebers: Bauherr Muster", QString::fromUtf8("Maßstab: 1:50")}));

    // Without a preview (the emergency copy), with a preview cut short, an old header, or an
    // extension the dialog does not preview.
    notsicherungaktiv = 1;
    const QString ohne = gespeichert("Ohne.ZDZ", 1);
    notsicherungaktiv = 0;
    QByteArray kurz = inhalt(mit);
    kurz.truncate(17 + 24 * 8 + 4 + 100);
    QByteArray alt = inhalt(mit);
    alt.replace(1, 6, "wX1.02");
    const QList<std::pair<QString, QByteArray>> dateien{
        {pfad("Kurz.ZDZ"), kurz}, {pfad("Alt.ZDZ"), alt}, {pfad("Mit.txt"), inhalt(mit)}};
    for (const auto &[name, daten] : dateien) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }
    EXPECT_FALSE(TOpenPLADialog::vorschaubild(ohne).has_value());
    for (const auto &d : dateien)
        EXPECT_FALSE(TOpenPLADialog::vorschaubild(d.first).has_value()) << d.first.toStdString();
    EXPECT_TRUE(TOpenPLADialog::zeichnungsinformationen(pfad("Alt.ZDZ")).isEmpty());

    TOpenPLADialog dialog;
    dialog.DoSelectionChange(mit);
    EXPECT_FALSE(dialog.Image->isHidden());
    dialog.DoSelectionChange(ordner.path()); // a folder changes nothing
    EXPECT_FALSE(dialog.Image->isHidden());
    dialog.DoSelectionChange(ohne);
    EXPECT_TRUE(dialog.Image->isHidden());
    EXPECT_EQ(dialog.PanelCaption->text(), QStringLiteral("Kein Vorschaubild"));
    dialog.DoSelectionChange(pfad("Alt.ZDZ"));
    dialoge.knopf(zd::Knopf::Ok);
    dialog.zeichnungsinformationenzeigen();
    EXPECT_EQ(dialoge.meldungen().last(), QString::fromUtf8("Diese Datei enthält keine Zeichnungsinformationen!"));
}

// Opening fits the sheet and draws once: the fit itself leaves the redraw to the open, and a
// fit afterwards redraws as before.
TEST_F(Dateibefehle, OpeningDrawsOnceAfterFittingTheSheet)
{
    const QString datei = gespeichert("Haus.ZDZ", 3);
    neuezeichnung();
    Ansichtdienste &a = ansichtdienste();
    const Ansichtdienste gesichert = a;
    int ansicht = 0, fertig = 0;
    a.neuzeichnen = [&] { ++ansicht; };
    dateibefehlsdienste().figurzeichnen = [&] { ++fertig; };
    zoomfaktor = 123;
    ASSERT_TRUE(zeichnungladen(datei));
    EXPECT_NE(zoomfaktor, 123) << "the sheet is fitted";
    EXPECT_EQ(ansicht, 0);
    EXPECT_EQ(fertig, 1);
    blatteinpassen();
    EXPECT_EQ(ansicht, 1);
    a = gesichert;
}
