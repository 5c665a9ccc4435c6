#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/TLadenabbruch.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/hauptbefehle.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "files/einstellungsdatei.h"
#include "files/zdzdatei.h"
#include "layers/blaetter.h"
#include "platform/registrierung.h"
#include "platform/testdialoge.h"
#include "render/TDateneingabe.h"
#include "render/TEingabefenster.h"
#include "render/Tschraffurfehler.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

struct Hauptbefehle : zdtest::Fensterprobe {
    QStringList gerufen;

    void SetUp() override
    {
        fensteroeffnen({800, 600}, true, false);
        Hauptbefehlsdienste &d = hauptbefehlsdienste();
        d.ebenebearbeiten = [this] { gerufen << "ebene"; };
        d.projektoptionen = [this] { gerufen << "optionen"; };
        d.sichtbareebenen = [this] { gerufen << "ebenen"; };
        d.sichtbareunterebenen = [this] { gerufen << "unterebenen"; };
        blattanzeige.blattdialog = [this](QString &) { gerufen << "blatt"; return false; };
    }
    void TearDown() override
    {
        f.reset();
        for (const char *n : {"fangendialog", "rasterdialog", "vermassung"})
            formfabriksetzen(QString::fromLatin1(n), nullptr);
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    QAction *aktion(const char *n) { return f->aktion(QString::fromLatin1(n)); }
    template <typename T = QWidget> T *teil(const char *n) { return f->findChild<T *>(QString::fromLatin1(n)); }
    void hilfemodus() { f->hilfeknopf()->setChecked(true); }
    // A line in an undo step of its own.
    std::int32_t linieimneuenschritt()
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, 10, 0, 10, 1, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
    bool da(std::int32_t p) { return objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt); }
};

// A settings form whose OK or Cancel the test picks.
QDialog *einstellungsform(const char *titel)
{
    auto *d = new QDialog;
    d->setWindowTitle(QString::fromLatin1(titel));
    auto *ok = new QPushButton(QStringLiteral("OK"), d);
    ok->setObjectName(QStringLiteral("ok"));
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    return d;
}

} // namespace

TEST_F(Hauptbefehle, UndoAndRedoFromTheMenuWithTheirHelpTopics)
{
    const std::int32_t p = linieimneuenschritt();
    ASSERT_TRUE(da(p));
    EXPECT_TRUE(aktion("Undo1")->isEnabled());

    hilfemodus();
    aktion("Undo1")->trigger();
    EXPECT_EQ(f->letzteshilfethema(), 10201);
    EXPECT_FALSE(f->kontexthilfeaktiv());
    EXPECT_TRUE(da(p)); // nothing undone

    aktion("Undo1")->trigger();
    EXPECT_FALSE(da(p));
    EXPECT_TRUE(aktion("Redo1")->isEnabled());

    hilfemodus();
    aktion("Redo1")->trigger();
    EXPECT_EQ(f->letzteshilfethema(), 10202);
    EXPECT_FALSE(da(p));
    aktion("Redo1")->trigger();
    EXPECT_TRUE(da(p));
    EXPECT_FALSE(aktion("Redo1")->isEnabled());
}

TEST_F(Hauptbefehle, SettingsLaunchersShowTheirFormOrOnlyTheirTopic)
{
    struct Fall {
        const char *aktion, *form, *titel;
        int thema;
    };
    const Fall faelle[] = {
        {"Fangen2", "fangendialog", "Fangen", 507},
        {"Raster2", "rasterdialog", "Rastereinstellungen", 527},
        {"Vermaung2", "vermassung", "Bemaßung", 534},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.aktion);
        const char *titel = c.titel;
        formfabriksetzen(QString::fromLatin1(c.form), [titel] { return einstellungsform(titel); });
        const size_t vorher = dialoge.fragen().size();
        hilfemodus();
        aktion(c.aktion)->trigger();
        EXPECT_EQ(f->letzteshilfethema(), c.thema);
        EXPECT_FALSE(f->kontexthilfeaktiv());
        EXPECT_EQ(dialoge.fragen().size(), vorher); // no form in help mode

        dialoge.form();
        aktion(c.aktion)->trigger();
        ASSERT_EQ(dialoge.fragen().size(), vorher + 1);
        EXPECT_EQ(dialoge.fragen().back().art, zd::TestDialoge::Art::Form);
        if (std::string(c.form) == "vermassung")
            EXPECT_EQ(dialoge.fragen().back().titel, QString::fromUtf8("Bemaßungseinstellungen"));
        else
            EXPECT_EQ(dialoge.fragen().back().titel, QString::fromUtf8(c.titel));
    }
}

TEST_F(Hauptbefehle, DimensionSettingsRedrawOnlyAfterOk)
{
    formfabriksetzen(QStringLiteral("vermassung"), [] { return einstellungsform("Bemaßung"); });
    int vorbereitet = 0;
    hauptbefehlsdienste().bemassungsvorgaben = [&vorbereitet](QWidget *) { ++vorbereitet; };
    einstellungenschreiben = 0; // every full redraw sets it
    dialoge.form();
    f->Vermaung2Click();
    EXPECT_EQ(einstellungenschreiben, 0);
    dialoge.form([](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("ok"))->click(); });
    f->Vermaung2Click();
    EXPECT_EQ(einstellungenschreiben, 1);
    EXPECT_EQ(vorbereitet, 2);
}

TEST_F(Hauptbefehle, RightClickOnTheAngleGridOpensTheGridSettings)
{
    formfabriksetzen(QStringLiteral("rasterdialog"), [] { return einstellungsform("Rastereinstellungen"); });
    auto *knopf = teil<QToolButton>("ToolButton185");
    ASSERT_NE(knopf, nullptr);
    f->show();
    winkelraster = 0;
    dialoge.form();
    QTest::mouseClick(knopf, Qt::RightButton);
    EXPECT_EQ(winkelraster, 0);
    ASSERT_EQ(dialoge.fragen().size(), 1u);
    EXPECT_EQ(dialoge.fragen()[0].titel, QStringLiteral("Rastereinstellungen"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(winkelraster, 1);
    EXPECT_EQ(dialoge.fragen().size(), 1u);
}

TEST_F(Hauptbefehle, RightClickOnLayerVisibilityButtonsOpensTheirDialogs)
{
    f->show();
    // the buttons come from the layer palette, after the window
    const char *namen[] = {"SpeedButton74", "SpeedButton76", "SpeedButton77", "SpeedButton79"};
    for (const char *n : namen) {
        auto *b = new QToolButton(f->statusBar());
        b->setObjectName(QString::fromLatin1(n));
        b->show();
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(b, Qt::RightButton);
    }
    EXPECT_EQ(gerufen, (QStringList{"ebenen", "ebenen", "unterebenen", "unterebenen"}));
}

TEST_F(Hauptbefehle, ScalePanelOpensTheLayerOrTheDrawingOptions)
{
    f->show();
    auto *panel = teil<QLabel>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->toolTip(), QString::fromUtf8("Aktueller Maßstab"));
    aktivesplanteil = 2;
    planteilmassstaebe[2] = 0;
    QTest::mouseClick(panel, Qt::LeftButton);
    planteilmassstaebe[2] = 50;
    QTest::mouseClick(panel, Qt::LeftButton);
    planteilmassstaebe[1] = 0;
    QTest::mouseClick(panel, Qt::RightButton); // only the left button clicks
    planteilmassstaebe[2] = 0;
    aktivesplanteil = 1;
    QTest::mouseClick(f->blattpanel(), Qt::LeftButton);
    EXPECT_EQ(gerufen, (QStringList{"optionen", "ebene", "blatt"}));
}

TEST_F(Hauptbefehle, StatusLineRestTextAndTimer)
{
    f->show();
    QLabel *status = f->statusanzeige();
    // A move to where the pointer already is sends nothing: an earlier test may have left it
    // there, so it starts from elsewhere.
    QTest::mouseMove(status, QPoint(9, 9));
    status->setText(QStringLiteral("Linie: Anfangspunkt"));
    panelmauswarten = 0;
    auto *gauge = f->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige"));
    ASSERT_NE(gauge, nullptr);
    gauge->show();
    QTest::mouseMove(status, QPoint(5, 5));
    EXPECT_EQ(status->text(), QStringLiteral("Linie: Anfangspunkt")); // the gauge's text stays
    EXPECT_EQ(panelmauswarten, 1);
    gauge->hide();
    f->StatuszeileMouseMove();
    EXPECT_EQ(status->text(), QString::fromUtf8(kStatusruhetext));
    auto *timer6 = teil<QTimer>("Timer6");
    ASSERT_NE(timer6, nullptr);
    EXPECT_TRUE(timer6->isActive());
    int status6 = 0;
    hauptbefehlsdienste().befehlsstatus = [&status6] { ++status6; };
    ASSERT_TRUE(QTest::qWaitFor([&status6] { return status6 >= 1; }, 5000));
    EXPECT_EQ(panelmauswarten, 0);
    timer6->stop();
}

TEST_F(Hauptbefehle, ViewsManagerTogglesWithItsCheckMark)
{
    QWidget *manager = dauerform(QStringLiteral("TProjektmanager"));
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->isVisible());
    QAction *a = aktion("Ansichtmerken1");
    EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F4));
    a->trigger();
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(a->isChecked());
    hilfemodus();
    a->trigger();
    EXPECT_EQ(f->letzteshilfethema(), 525);
    EXPECT_TRUE(manager->isVisible());
    a->trigger();
    EXPECT_FALSE(manager->isVisible());
    EXPECT_FALSE(a->isChecked());
}

TEST_F(Hauptbefehle, LeavingTheCoordinateEntryForgetsARememberedPosition)
{
    altepositionx = -1;
    altepositiony = -1;
    rahmengezeichnet = 0;
    f->KoordinateneingabeExit();
    EXPECT_EQ(altepositionx, -1);
    altepositionx = 12;
    altepositiony = -1;
    f->KoordinateneingabeExit();
    EXPECT_EQ(altepositionx, -1);
    EXPECT_EQ(altepositiony, -1);
}

TEST_F(Hauptbefehle, LoadCancelQuestionAnswersAsItsButtons)
{
    struct Fall {
        const char *knopf; // nullptr: the close box
        int antwort;
    };
    const Fall faelle[] = {{"Button1", 1}, {"Button2", 2}, {"Button3", 0}, {nullptr, 0}};
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.knopf ? c.knopf : "close box");
        const char *n = c.knopf;
        dialoge.form([n](QDialog &d) {
            if (n)
                d.findChild<QPushButton *>(QString::fromLatin1(n))->click();
        });
        EXPECT_EQ(ladenabbruchfragen(), c.antwort);
        EXPECT_EQ(dialoge.fragen().back().titel, QString::fromUtf8("Zeichnung öffnen abbrechen?"));
    }
    dialoge.form([](QDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("Button4"))->click();
        EXPECT_TRUE(d.isVisible()); // help keeps the question open
        d.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
    });
    EXPECT_EQ(ladenabbruchfragen(), 0);
    EXPECT_EQ(f->letzteshilfethema(), 25600);
}

TEST_F(Hauptbefehle, TheReaderShowsMissingHatchesThroughTheMainWindow)
{
    ASSERT_TRUE(zeichnungsdateidienste().schraffurenfehlen);
    dialoge.form();
    zeichnungsdateidienste().schraffurenfehlen({"Kies"});
    ASSERT_EQ(dialoge.fragen().size(), 1u);
    EXPECT_EQ(dialoge.fragen()[0].titel, QStringLiteral("Fehlende Schraffuren"));
}

TEST_F(Hauptbefehle, PromptsAreTheMainBlocksFormsWhileTheWindowLives)
{
    EXPECT_EQ(Eingabefenster(), dauerform(QStringLiteral("TEingabefenster")));
    EXPECT_EQ(Dateneingabe(), dauerform(QStringLiteral("TDateneingabe")));
    EXPECT_EQ(schraffurfehler(), dauerform(QStringLiteral("Tschraffurfehler")));
    f.reset();
    // gone with the window: nothing dangles, the prompts still work on their own
    EXPECT_EQ(dauerform(QStringLiteral("TEingabefenster")), nullptr);
    TEingabefenster *e = Eingabefenster();
    ASSERT_NE(e, nullptr);
    e->suchwertvon = 0;
    e->suchwertbis = 10;
    dialoge.form([e](QDialog &) {
        e->Edit1->setText(QStringLiteral("4"));
        e->Button1->click();
    });
    zd::formzeigen(*e);
    EXPECT_DOUBLE_EQ(e->eingabewert, 4);
}
