// Macro runs in the real main window: the file commands of the menu, the point wait on the
// drawing surface, the resume, the abort button and the auto-start macro.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"
#include "common/plattevoll.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/formverwaltung.h"
#include "annotation/TVermassung.h"
#include "annotation/bemassungsprofil.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlformat.h"
#include "core/zeichenhilfen.h"
#include "files/einstellungsgruppen.h"
#include "files/zdzdatei.h"
#include "symbols/symbolinformation.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugtabelle.h"
#include "macro/makrocompiler.h"
#include "macro/TMakroeditor.h"
#include "macro/benutzermenues.h"
#include "macro/makrolauf.h"
#include "macro/makrozustand.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

struct Makrofenster : zdtest::Fensterprobe {
    void SetUp() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        geaendert = 0;
        auswahlvorhanden = 0;
        // The forms only once the window shows.
        fensteroeffnen({1200, 900}, false);
        dauerformenerzeugen(f.get());
        QApplication::processEvents();
        anwendungaktiv = 1;
        beschaeftigt = 0;
        mausbewegungsperre = 0;
        neu();
        makrodateiname.clear();
        makrolaeuft = 0;
        makrobeendet = 1;
        makroquellpfad = ordner.path() + QLatin1Char('/');
    }
    void neu()
    {
        leerezeichnung(1);
        undoruecksetzen();
        nullpunktx = nullpunkty = 0;
        einheitenfaktor = 1;
        massstab = 1;
        planteilmassstaebe[1] = 0;
        werkzeug = wzPfeil;
    }
    void TearDown() override
    {
        f.reset();
        werkzeug = wzKein;
        aktivesplanteil = 0;
        autostartmakro.clear();
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        EXPECT_EQ(dialoge.offen(), 0);
    }

    Zeichenflaeche *flaeche() { return f->zeichenflaeche(); }
    // The resume runs from a 100 ms timer.
    static bool warten(const std::function<bool()> &bedingung) { return QTest::qWaitFor(bedingung, 10000); }
    QString datei(const char *name, const QString &quelle)
    {
        QStringList p;
        std::uint32_t n = 0;
        checksource(quelle, p, n);
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(makrodateispeichern(pfad, p));
        return pfad;
    }
    static QStringList stapel()
    {
        QStringList s;
        for (std::uint32_t i = 0; i < makromodell().stapelzaehler; ++i)
            s << makromodell().stack[i];
        return s;
    }
    QString zaehler(const char *name) { return f->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    // What "Verfügbare Undoschritte" shows for the drawing as it stands.
    static QString undozaehler()
    {
        return QString::number(undohoechsterschritt > 1 ? aktuellerundoschritt - 1 : aktuellerundoschritt);
    }
    bool makroleistesichtbar()
    {
        auto *l = f->findChild<QToolBar *>(QStringLiteral("Makroleiste"));
        return l && l->isVisible();
    }
};

TEST_F(Makrofenster, AMacroFileFromTheMenuWaitsForAClickAndDrawsToIt)
{
    const QString pfad = datei("punkt.mak", QStringLiteral("0 0 MOVETO GETCURSOR cursorx cursory LINETO"));
    dialoge.datei(pfad);
    QAction *a = f->aktion(QStringLiteral("Makroausfhren1"));
    ASSERT_TRUE(a);
    const int oben = flaeche()->mapTo(f.get(), QPoint(0, 0)).y();
    const QString vorher = undozaehler();
    ASSERT_TRUE(warten([&] { return zaehler("Undoanzeige") == vorher; }));
    a->trigger();
    EXPECT_EQ(werkzeug, wzMakropunkt);
    EXPECT_TRUE(makroleistesichtbar());
    // The macro panel takes the palettes' row: the surface keeps its place.
    QApplication::processEvents();
    EXPECT_EQ(flaeche()->mapTo(f.get(), QPoint(0, 0)).y(), oben);
    EXPECT_FALSE(f->hauptmenue(QStringLiteral("Datei1"))->menuAction()->isEnabled());
    EXPECT_FALSE(f->hauptmenue(QStringLiteral("Bltter1"))->menuAction()->isEnabled());
    klick({300, 200});
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    ASSERT_EQ(objektanzahl, 1);
    double x1, y1, x2, y2;
    getlinie(1, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 0);
    EXPECT_DOUBLE_EQ(x2, 300);
    EXPECT_DOUBLE_EQ(y2, 200);
    EXPECT_EQ(werkzeug, wzPfeil); // the tool before the query is back
    EXPECT_FALSE(makroleistesichtbar());
    EXPECT_TRUE(f->hauptmenue(QStringLiteral("Datei1"))->menuAction()->isEnabled());
    // A file run leaves no stack and no variables behind.
    EXPECT_EQ(makromodell().stapelzaehler, 0u);
    // The counters show the macro's step while the mouse stays on the surface.
    const QString nachher = undozaehler();
    EXPECT_NE(nachher, vorher);
    QTest::mouseMove(flaeche(), {310, 205});
    EXPECT_TRUE(warten([&] { return zaehler("Undoanzeige") == nachher && zaehler("Redoanzeige") == "0"; }));
}

TEST_F(Makrofenster, LineQueriesAnswerAClickOnALineAndACancel)
{
    undoschritt();
    const std::int32_t p = linieerzeugen(inzeichnung, 0x0000FF, 0, 100, 100, 400, 100, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    f->Figurzeichnen();

    makroquelltext = QStringLiteral("GETLINE linex1 liney1 linex2 mousebutton");
    makroausfuehren(Makrostarter::Editorknopf);
    EXPECT_EQ(werkzeug, wzMakropunkt);
    EXPECT_EQ(makromausabfrage, 1);
    klick({250, 101});
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    EXPECT_EQ(stapel(), (QStringList{QString::number(p), "100", "-100", "400", "1"}));

    makroausfuehren(Makrostarter::Editorknopf);
    EXPECT_EQ(werkzeug, wzMakropunkt);
    QTest::keyClick(flaeche(), Qt::Key_Escape);
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    EXPECT_EQ(stapel(), (QStringList{"0", "0", "0", "0", "2"}));

    // The right button cancels as Esc does.
    makroquelltext = QStringLiteral("GETCURSOR mousebutton");
    makroausfuehren(Makrostarter::Editorknopf);
    klick({250, 300}, Qt::RightButton);
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    EXPECT_EQ(stapel(), QStringList{"2"});
}

TEST_F(Makrofenster, MovesymbolPlacesTheGroupAtTheClickAndGetsymbolNamesIt)
{
    // Mode 4 puts the largest x and y of the group's extents on the click.
    makroquelltext = QStringLiteral("Tisch.DET BEGINGROUP 100 -100 MOVETO 150 -100 LINETO 150 -120 LINETO ENDGROUP "
                                    "Tisch.DET 0 4 0 MOVESYMBOL GETSYMBOL GETSYMBOL");
    makroausfuehren(Makrostarter::Editorknopf);
    ASSERT_EQ(werkzeug, wzMakropunkt);
    EXPECT_EQ(makroeingabe, 1);
    klick({400, 300});
    ASSERT_TRUE(warten([] { return werkzeug == wzMakropunkt && makroabfrageaktiv && makrosymbolabfrage; }));
    double xmax = -1e9, ymax = -1e9;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otLinie) {
            double x1, y1, x2, y2;
            getlinie(p, x1, y1, x2, y2);
            xmax = std::max({xmax, x1, x2});
            ymax = std::max({ymax, y1, y2});
        }
    EXPECT_DOUBLE_EQ(xmax, 400);
    EXPECT_DOUBLE_EQ(ymax, 300);
    // The first GETSYMBOL picks the moved group, the second one empty space.
    klick({375, 280});
    ASSERT_TRUE(warten([] { return werkzeug == wzMakropunkt && makroabfrageaktiv &&
                           makromodell().stapelzaehler == 1; }));
    klick({900, 700});
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    EXPECT_EQ(stapel(), (QStringList{"Tisch", "nosymbol"}));
}

TEST_F(Makrofenster, TheAbortButtonEndsAWaitAndAnEndlessLoop)
{
    makroquelltext = QStringLiteral("GETCURSOR 1 2 3");
    makroausfuehren(Makrostarter::Editorknopf);
    ASSERT_EQ(werkzeug, wzMakropunkt);
    auto *abbruch = f->findChild<QPushButton *>(QStringLiteral("MakroAbbruchbutton"));
    ASSERT_TRUE(abbruch);
    ASSERT_TRUE(abbruch->isVisible());
    QTest::mouseClick(abbruch, Qt::LeftButton);
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    // One token runs after the abort.
    EXPECT_EQ(stapel(), QStringList{"1"});
    EXPECT_EQ(werkzeug, wzPfeil);

    makroquelltext = QStringLiteral("-1 { } 5");
    // The button's own click, repeated once the loop runs: a click while the run is still being
    // set up is reset by its start, and one between the start and the loop ends the run after
    // the token before the loop, which leaves its count on the stack.
    QTimer drueckt;
    drueckt.setInterval(50);
    QObject::connect(&drueckt, &QTimer::timeout, abbruch, [abbruch] {
        if (makromodell().schleifentiefe > 0)
            abbruch->click();
    });
    drueckt.start();
    makroausfuehren(Makrostarter::Editorknopf);
    drueckt.stop();
    EXPECT_EQ(makrobeendet, 1);
    EXPECT_EQ(makroabbruch, 1);
    EXPECT_TRUE(stapel().isEmpty());
    EXPECT_FALSE(makroleistesichtbar());
}

TEST_F(Makrofenster, TheEditorRunsItsSourceAndShowsTheModelAfterAPointWait)
{
    f->aktion(QStringLiteral("Editor1"))->trigger();
    auto *e = dynamic_cast<TMakroeditor *>(dauerform(QStringLiteral("TMakroeditor")));
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->isVisible());
    auto *neu = e->findChild<QToolButton *>(QStringLiteral("spbNew"));
    auto *lauf = e->findChild<QPushButton *>(QStringLiteral("Button1"));
    ASSERT_TRUE(neu && lauf);
    EXPECT_FALSE(lauf->isEnabled()); // no source yet
    QTest::mouseClick(neu, Qt::LeftButton);
    e->quelltext()->setPlainText(QStringLiteral("% a room\n0 0 MOVETO 10 0 LINETO\nGETCURSOR cursorx"));
    QTest::mouseClick(lauf, Qt::LeftButton);
    // The editor is closed while the macro waits for the point.
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(werkzeug, wzMakropunkt);
    klick({300, 200});
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(stapel(), QStringList{"300"});
    auto *stack = e->findChild<QListWidget *>(QStringLiteral("Stack"));
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->item(0)->text(), QStringLiteral("300"));

    // Saving keeps the previous version as .RKB; a macro file holds the token list.
    const QString rkq = ordner.filePath(QStringLiteral("raum.rkq"));
    dialoge.datei(rkq);
    e->spbSaveClick();
    EXPECT_EQ(e->slottitel(1), QStringLiteral("raum.rkq"));
    dialoge.datei(rkq);
    e->spbSaveClick();
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QStringLiteral("raum.RKB"))));
    dialoge.datei(ordner.filePath(QStringLiteral("raum.mak")), 2);
    e->spbSaveClick();
    QStringList token;
    ASSERT_TRUE(makrodateiladen(ordner.filePath(QStringLiteral("raum.mak")), token));
    EXPECT_EQ(token.front(), QStringLiteral("0"));
    EXPECT_EQ(token.back(), QStringLiteral("#"));

    // Ten slots disable "Neu"; closing slot 2 of four moves 3 and 4 down.
    while (e->quelltextanzahl() < 4)
        e->spbNewClick();
    e->slotwechseln(3);
    e->quelltext()->setPlainText(QStringLiteral("drei"));
    e->slotwechseln(2);
    e->spbcloseClick();
    EXPECT_EQ(e->quelltextanzahl(), 3);
    e->slotwechseln(2);
    EXPECT_EQ(e->quelltext()->toPlainText(), QStringLiteral("drei"));
    while (e->quelltextanzahl() < TMakroeditor::kSlots)
        e->spbNewClick();
    EXPECT_FALSE(neu->isEnabled());
    e->spbcloseClick();
    EXPECT_TRUE(neu->isEnabled());
    EXPECT_EQ(TMakroeditor::hilfekontext(QStringLiteral("CHECKAREA")), 20220);
    EXPECT_EQ(TMakroeditor::hilfekontext(QStringLiteral("ADD")), 20006);
    e->hide();
}

// A source saved over its file on a full disk: the failure is reported, the file keeps its old
// text, and the next save that succeeds keeps that text as the backup.
TEST_F(Makrofenster, ASourceSaveThatFailsKeepsTheOldFile)
{
    const QString rkq = ordner.filePath(QStringLiteral("wand.rkq"));
    {
        QFile alt(rkq);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("% alt\r\n");
    }
    const auto inhalt = [](const QString &pfad) {
        QFile d(pfad);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("(fehlt)");
    };
    f->aktion(QStringLiteral("Editor1"))->trigger();
    auto *e = dynamic_cast<TMakroeditor *>(dauerform(QStringLiteral("TMakroeditor")));
    ASSERT_TRUE(e);
    e->spbNewClick();
    e->quelltext()->setPlainText(QStringLiteral("% neu\n0 0 MOVETO"));
    const QString titel = e->slottitel(e->quelltextanzahl());
    dialoge.datei(rkq);
    dialoge.knopf(zd::Knopf::Ok);
    {
        const zdtest::Plattevoll voll;
        e->spbSaveClick();
    }
    EXPECT_EQ(dialoge.meldungen(), QStringList{QStringLiteral("Die Datei ") + rkq + QStringLiteral(" kann nicht geschrieben werden.")});
    EXPECT_EQ(inhalt(rkq), QByteArray("% alt\r\n"));
    EXPECT_EQ(e->slottitel(e->quelltextanzahl()), titel);
    dialoge.datei(rkq);
    e->spbSaveClick();
    EXPECT_EQ(inhalt(rkq), QByteArray("% neu\r\n0 0 MOVETO"));
    EXPECT_EQ(inhalt(ordner.filePath(QStringLiteral("wand.RKB"))), QByteArray("% alt\r\n"));
    e->hide();
}

TEST_F(Makrofenster, AUserMenuRunsItsMacro)
{
    const QString pfad = datei("linie.mak", QStringLiteral("0 0 MOVETO 5 5 LINETO"));
    dialoge.text(QStringLiteral("Wände"));
    f->aktion(QStringLiteral("NeuesMenerstellen1"))->trigger();
    QMenu *menue = f->menuBar()->findChild<QMenu *>(QStringLiteral("M11"));
    ASSERT_TRUE(menue);
    EXPECT_EQ(menue->title(), QStringLiteral("Wände"));
    dialoge.text(QStringLiteral("Standard"));
    f->aktion(QStringLiteral("NeueGruppeerstellen1"))->trigger();
    menue = f->menuBar()->findChild<QMenu *>(QStringLiteral("M11"));
    ASSERT_TRUE(menue);
    QMenu *gruppe = nullptr;
    for (QAction *a : menue->actions())
        if (a->menu() && a->text() == QStringLiteral("Standard"))
            gruppe = a->menu();
    ASSERT_TRUE(gruppe);
    dialoge.text(QStringLiteral("Linie")).datei(pfad);
    gruppe->actions().value(0)->trigger(); // "Makro hinzufügen..."
    menue = f->menuBar()->findChild<QMenu *>(QStringLiteral("M11"));
    QAction *makro = nullptr;
    for (QAction *a : menue->actions())
        if (a->menu())
            for (QAction *b : a->menu()->actions())
                if (b->text() == QStringLiteral("Linie"))
                    makro = b;
    ASSERT_TRUE(makro);
    makro->trigger();
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_TRUE(benutzermenues().geaendert);

    // While a macro waits for a point the user menu is off like the other menus.
    const auto menueaktion = [this] { return f->menuBar()->findChild<QMenu *>(QStringLiteral("M11"))->menuAction(); };
    makroquelltext = QStringLiteral("GETCURSOR");
    makroausfuehren(Makrostarter::Editorknopf);
    EXPECT_FALSE(menueaktion()->isEnabled());
    klick({300, 200});
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    EXPECT_TRUE(menueaktion()->isEnabled());
    benutzermenues().geaendert = false; // nothing to write beside the program
}

TEST_F(Makrofenster, TheAutoStartMacroRunsAfterANewDrawing)
{
    const QString pfad = datei("auto.mak", QStringLiteral("0 0 MOVETO 10 10 LINETO"));
    dialoge.datei(pfad);
    f->aktion(QStringLiteral("AutostartMakros1"))->trigger();
    EXPECT_EQ(autostartmakro, pfad);
    QAction *neuaktion = f->aktion(QStringLiteral("Neu1"));
    ASSERT_TRUE(neuaktion);
    neuaktion->trigger();
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(makrobeendet, 1);

    // "Autostart Makro entfernen" asks first.
    QAction *entfernen = f->aktion(QStringLiteral("Autostartmakroentfernen1"));
    ASSERT_TRUE(entfernen);
    dialoge.knopf(zd::Knopf::Ja);
    entfernen->trigger();
    EXPECT_TRUE(autostartmakro.isEmpty());
    EXPECT_FALSE(entfernen->isEnabled());
}

} // namespace

namespace {

TEST_F(Makrofenster, SetmasprofileMakesTheProfileTheDimensionStyle)
{
    Vermassungsfelder p = felderausvorgaben();
    const int vorher = p.linienende;
    p.linienende = (std::max(vorher, 0) + 1) % 4;
    ASSERT_TRUE(profilspeichern(ordner.filePath(QStringLiteral("Probe.ZDB")), p));
    makroquelltext = QStringLiteral("Probe SETMASPROFILE fertig");
    makroausfuehren(Makrostarter::Editorknopf);
    EXPECT_EQ(stapel(), QStringList{"fertig"});
    EXPECT_EQ(felderausvorgaben().linienende, p.linienende);
    EXPECT_EQ(makroprofilaktiv, 0);
    // The form did its work out of sight and is not left on the screen.
    auto *v = qobject_cast<TVermassung *>(formslot());
    EXPECT_TRUE(!v || !v->isVisible());

    dialoge.knopf(zd::Knopf::Ok);
    makroquelltext = QStringLiteral("Fehlt SETMASPROFILE");
    makroausfuehren(Makrostarter::Editorknopf);
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Das Bemaßungsprofil Fehlt.ZDB konnte nicht gefunden werden."));
}

TEST_F(Makrofenster, TheEditorsClipboardSecondWindowAndVariableSearch)
{
    f->aktion(QStringLiteral("Editor1"))->trigger();
    auto *e = dynamic_cast<TMakroeditor *>(dauerform(QStringLiteral("TMakroeditor")));
    ASSERT_TRUE(e);
    e->spbNewClick();
    QPlainTextEdit *q = e->quelltext();
    const auto knopf = [e](const char *name) { return e->findChild<QToolButton *>(QString::fromLatin1(name)); };
    q->setFocus();
    QTest::keyClicks(q, QStringLiteral("1 2 ADD"));
    EXPECT_FALSE(knopf("spbCopy")->isEnabled()); // nothing selected
    EXPECT_TRUE(knopf("spbUndo")->isEnabled());
    q->selectAll();
    EXPECT_TRUE(knopf("spbCut")->isEnabled());
    QTest::mouseClick(knopf("spbCut"), Qt::LeftButton);
    EXPECT_EQ(q->toPlainText(), QString());
    EXPECT_TRUE(knopf("spbPaste")->isEnabled());
    QTest::mouseClick(knopf("spbPaste"), Qt::LeftButton);
    QTest::mouseClick(knopf("spbPaste"), Qt::LeftButton);
    EXPECT_EQ(q->toPlainText(), QStringLiteral("1 2 ADD1 2 ADD"));
    QTest::mouseClick(knopf("spbUndo"), Qt::LeftButton);
    EXPECT_EQ(q->toPlainText(), QStringLiteral("1 2 ADD"));

    // The second window keeps a copy; its search finds there.
    auto *zweites = e->findChild<QPlainTextEdit *>(QStringLiteral("Memo4"));
    QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Button12")), Qt::LeftButton);
    ASSERT_TRUE(zweites->isVisible());
    q->setPlainText(QStringLiteral("/wert 5 DEF\n(T) 100 100 BEGINDIALOG a 1 1 LABEL b 1 1 CHECKBOX OK 1 50 BUTTON"));
    EXPECT_EQ(zweites->toPlainText(), QStringLiteral("1 2 ADD"));
    e->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("add"));
    QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Button14")), Qt::LeftButton);
    EXPECT_EQ(zweites->textCursor().selectedText(), QStringLiteral("ADD"));
    QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Button13")), Qt::LeftButton);
    EXPECT_FALSE(zweites->isVisible());

    // After a run the debug panel counts the dialog's elements and finds a variable.
    e->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Makrodialog") && w->isVisible())
                w->close();
    });
    schliesser.start(5);
    e->Button1Click();
    ASSERT_TRUE(warten([] { return makrobeendet == 1; }));
    EXPECT_TRUE(e->findChild<QLabel *>(QStringLiteral("Dialogzaehler"))->text().startsWith(
        QStringLiteral("Anzahl Labels: 1 von 1000\nAnzahl Radiobuttons: 0 von 200\nAnzahl Checkboxen: 1 von 100")));
    e->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("WERT"));
    QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Button9")), Qt::LeftButton);
    auto *v = e->findChild<QTableWidget *>(QStringLiteral("Variablen"));
    ASSERT_TRUE(v->currentItem());
    EXPECT_EQ(v->item(v->currentRow(), 0)->text(), QStringLiteral("wert"));
    e->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(false);
    e->hide();
}

// Nothing copied yet in the session: a paste into the source or the second window takes nothing
// (it ended the program).
TEST_F(Makrofenster, ThePasteWithAnEmptyClipboardTakesNothing)
{
    f->aktion(QStringLiteral("Editor1"))->trigger();
    auto *e = dynamic_cast<TMakroeditor *>(dauerform(QStringLiteral("TMakroeditor")));
    ASSERT_TRUE(e);
    e->spbNewClick();
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    for (QPlainTextEdit *q : {e->quelltext(), e->findChild<QPlainTextEdit *>(QStringLiteral("Memo4"))}) {
        ASSERT_TRUE(q);
        q->setPlainText(QStringLiteral("1 2 ADD"));
        q->setFocus();
        QTest::keyClick(q, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(q, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(q->toPlainText(), QStringLiteral("1 2 ADD"));
    }
    QTest::mouseClick(e->findChild<QToolButton *>(QStringLiteral("spbPaste")), Qt::LeftButton);
    EXPECT_EQ(e->quelltext()->toPlainText(), QStringLiteral("1 2 ADD"));
    e->hide();
}

// On a 1280-pixel screen the editor fits with every caption whole, the second window and the
// debug panel shown too.
TEST_F(Makrofenster, TheEditorFitsA1280PixelScreenWithEveryCaptionWhole)
{
    f->aktion(QStringLiteral("Editor1"))->trigger();
    auto *e = dynamic_cast<TMakroeditor *>(dauerform(QStringLiteral("TMakroeditor")));
    ASSERT_TRUE(e);
    e->spbNewClick();
    for (bool voll : {false, true}) {
        if (voll) {
            QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Button12")), Qt::LeftButton);
            e->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
        }
        EXPECT_LE(e->minimumSizeHint().width(), 1280) << voll;
        e->resize(1280, 700);
        QApplication::processEvents();
        ASSERT_LE(e->width(), 1280);
        for (QAbstractButton *b : e->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(e) || b->text().isEmpty())
                continue;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_TRUE(e->rect().contains(QRect(b->mapTo(e, QPoint(0, 0)), b->size()))) << b->text().toStdString();
        }
    }
    QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Button13")), Qt::LeftButton);
    e->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(false);
    e->hide();
}

TEST_F(Makrofenster, ALoadCatchmentDrawingCarriesThePresetMacroVariables)
{
    makroquelltext = QStringLiteral("/hs_projektname (Haus 7) DEF /hs_schriftgroesse1 () DEF");
    makroausfuehren(Makrostarter::Editorknopf);
    const QString a11 = ordner.filePath(QStringLiteral("plan.A11")), zdz = ordner.filePath(QStringLiteral("plan.zdz"));
    ASSERT_TRUE(zeichnungsdateischreiben(a11));
    ASSERT_TRUE(zeichnungsdateischreiben(zdz));
    makromodell().variablenleeren();
    ASSERT_TRUE(zeichnungsdateilesen(zdz));
    EXPECT_EQ(makromodell().variablenzaehler, 0u); // a plain drawing brings no macro variables
    ASSERT_TRUE(zeichnungsdateilesen(a11));
    ASSERT_GT(makromodell().variablenzaehler, 108u);
    EXPECT_EQ(makromodell().variablen[49].name, QStringLiteral("hs_projektname"));
    EXPECT_EQ(makromodell().variablen[49].wert, QStringLiteral("Haus 7"));
    EXPECT_EQ(makromodell().variablen[57].wert, QStringLiteral("3")); // empty in the file: its default
}

TEST_F(Makrofenster, MaskSymbolInformationAndPartsListWordsReachTheSymbolForms)
{
    const QString vorher = symbolname;
    symbolname = ordner.path() + QStringLiteral("/Symbolinformationen/");
    QDir().mkpath(symbolname);
    makroquelltext = QStringLiteral(
        "TUER BEGINGROUP 0 0 MOVETO 5 5 LINETO ENDGROUP TUER BEGINGROUP 9 0 MOVETO 15 5 LINETO ENDGROUP "
        "(Preis) (Hersteller) Fenster 2 CREATEMASK TUER Fenster SETSYMMASK TUER Hersteller (Holz AG) SETSYMINFO "
        "TUER Hersteller GETSYMINFO TUER Farbe GETSYMINFO Fenster SETMASK (Alle benannten Gruppen) CREATESYMLIST "
        "Anzahl 1 GETLISTINFO SYMBOLNAME 1 GETLISTINFO");
    makroausfuehren(Makrostarter::Editorknopf);
    EXPECT_TRUE(QFileInfo::exists(symbolname + QStringLiteral("MASK_Fenster.ini")));
    EXPECT_EQ(maskelesen(QStringLiteral("Fenster"))[0], QStringLiteral("Hersteller"));
    EXPECT_EQ(stapel(), (QStringList{"Holz AG", "-", "1", "1", "2", "TUER"}));

    dialoge.knopf(zd::Knopf::Ok);
    makroquelltext = QStringLiteral("TUER Unbekannt SETSYMMASK");
    makroausfuehren(Makrostarter::Editorknopf);
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Datenmaske Unbekannt nicht vorhanden"));
    symbolname = vorher;
}

} // namespace
