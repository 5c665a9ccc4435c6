// The bundles of the interaction layer, the tools and the modules in the real main window: once
// the window is built each entry the program serves is installed, one entry works through the
// window, and once the window is gone the bundle is back at its defaults.
#include <gtest/gtest.h>

#include "common/anbindungsprobe.h"

#include "app/fenster.h"
#include "app/dauerformen.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/erzeuger.h"
#include "core/undo.h"
#include "files/einstellungsgruppen.h"
#include "interaction/pfeil.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "core/wertesicherung.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "core/zeichenhilfen.h"
#include "interaction/fangen.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "macro/makrointerpreter.h"
#include "modules/leausdruck.h"
#include "platform/inidatei.h"
#include "render/zeichenflaeche.h"
#include "tools/TParallelInfos.h"
#include "tools/Tfreihand_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

struct Interaktionsanbindungen : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 900}, false);
        mausbewegungsperre = 0; // unlocked by the window's timer, which no test waits for
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    QToolButton *knopf(const char *name)
    {
        QToolButton *b = f->findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QWidget *flaeche() { return f->zeichenflaeche(); }
    // A present line between two surface pixels, in an undo step of its own.
    std::int32_t linie(QPoint a, QPoint b)
    {
        undoschritt();
        linieerzeugen(inzeichnung, 0, 0, a.x() * zoomfaktor + bildversatzx, a.y() * zoomfaktor + bildversatzy,
                      b.x() * zoomfaktor + bildversatzx, b.y() * zoomfaktor + bildversatzy, 0);
        seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
        return objektanzahl;
    }
    // A mouse event on the surface, each later than the last, so no two make a double click.
    void maus(QEvent::Type typ, QPoint p)
    {
        zeit += 1000;
        const Qt::MouseButtons gehalten = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(typ, p, flaeche()->mapToGlobal(p), Qt::LeftButton, gehalten, Qt::NoModifier);
        e.setTimestamp(zeit);
        QApplication::sendEvent(flaeche(), &e);
    }
    void ziehen(QPoint von, QPoint nach)
    {
        maus(QEvent::MouseButtonPress, von);
        maus(QEvent::MouseMove, (von + nach) / 2);
        maus(QEvent::MouseMove, nach);
        maus(QEvent::MouseButtonRelease, nach);
    }
    std::uint64_t zeit = 1000000;
};

#define K(e) ZD_EINTRAG(Koordinatenpaneldienste, e)
const std::initializer_list<zdtest::Eintrag<Koordinatenpaneldienste>> kKoordinatenpaneldienste = {
    K(kontexthilfeaktiv), K(hilfezeigen), K(kontexthilfebeenden), K(shortcutsaus), K(shortcutsein),
    K(formresize), K(werkzeugknopf), K(dreipunktbogenvorschau)};
#undef K

// flaecheaufbildschirm, bildschirm, rahmenloeschen, objektpunkteloeschen, objektpunkteberechnen and
// pfeilgummiband2 are served by their defaults, which reach the surface and the overlays themselves.
#define O(e) ZD_EINTRAG(Oberflaechendienste, e)
const std::initializer_list<zdtest::Eintrag<Oberflaechendienste>> kOberflaechendienste = {
    O(timer6), O(pantimer), O(eingabenuebernehmen), O(setdummyfocus), O(dummyhatfokus), O(fortschrittsichtbar),
    O(hscrollposition), O(vscrollposition), O(hscrollsetzen), O(vscrollsetzen), O(flaechenbreite), O(flaechenhoehe),
    O(cursorsetzen), O(kontextmenue), O(editierpalette), O(zoomfensterknopflosen), O(neuzeichnen), O(autosave),
    O(hilfemodus), O(wartecursor), O(statustext), O(kontextmenuvorbereiten), O(koordinaten),
    O(koordinatenpanelsichtbar), O(koordinatenpanelinit), O(koordinatenpanelok), O(datenstrukturpruefen),
    O(optionsteuerungen), O(klassenanzeigen), O(freihandflaechenattribute), O(symbolablegen), O(makrofortsetzen),
    O(makroeditoroffen), O(feldzuruecksetzen), O(transformabbrechen), O(trimmobjekte), O(timer5), O(timer5an),
    O(alleszeigen), O(naechsteebene), O(vorigeebene)};
#undef O

// fedickenbereiche and febettungsbereiche wait for the FE dialog.
const std::initializer_list<zdtest::Eintrag<Fanghaken>> kFanghaken = {ZD_EINTRAG(Fanghaken, mausposition)};

#define P(e) ZD_EINTRAG(Pfeildienste, e)
const std::initializer_list<zdtest::Eintrag<Pfeildienste>> kPfeildienste = {
    P(doppeltegenauigkeit), P(drehungabbrechen), P(einzelelementfunktionenaktiv), P(einzelelementfunktioneninaktiv),
    P(blattverschoben), P(blattnichtverschieben), P(informationsformerzeugen), P(informationsformzeigen),
    P(texteditieren), P(textattributeuebernehmen), P(pipettezeigen), P(kommentarautornummer)};
#undef P

const std::initializer_list<zdtest::Eintrag<Druckvariablen>> kDruckvariablen = {
    ZD_EINTRAG(Druckvariablen, lesen), ZD_EINTRAG(Druckvariablen, schreiben)};

} // namespace

TEST_F(Interaktionsanbindungen, Oberflaechendienste)
{
    zdtest::eintraegepruefen(oberflaechendienste(), true, kOberflaechendienste);
    // a cursor key on the surface scrolls the window's scroll bar
    knopf("Toolbutton9")->click();
    flaeche()->setFocus();
    QScrollBar *h = f->hscrollbar();
    h->setRange(0, 100000);
    h->setValue(5000);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(flaeche(), &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(flaeche(), &los);
    EXPECT_GT(h->value(), 5000);
    f.reset();
    zdtest::eintraegepruefen(oberflaechendienste(), false, kOberflaechendienste);
}

TEST_F(Interaktionsanbindungen, Koordinatenpaneldienste)
{
    zdtest::eintraegepruefen(koordinatenpaneldienste(), true, kKoordinatenpaneldienste);
    // "Numerische Eingabe " shows the panel, and the panel presses the button
    QToolButton *b = knopf("ToolButton83");
    ASSERT_NE(b, nullptr);
    ASSERT_FALSE(koordinatenpanelsichtbar());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(koordinatenpanelsichtbar());
    EXPECT_TRUE(b->isChecked());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(koordinatenpanelsichtbar());
    EXPECT_FALSE(b->isChecked());
    f.reset();
    zdtest::eintraegepruefen(koordinatenpaneldienste(), false, kKoordinatenpaneldienste);
}

TEST_F(Interaktionsanbindungen, Fanghaken)
{
    zdtest::eintraegepruefen(fanghaken, true, kFanghaken);
    // A press on the surface starts the snap search from where the mouse is.
    const zd::Wertesicherung sicherung(fangaktiv, fangendpunkte);
    fangaktiv = 1;
    fangendpunkte = 1;
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton); // the line palette
    QTest::mouseClick(knopf("ToolButton119"), Qt::LeftButton);
    QCursor::setPos(flaeche()->mapToGlobal(QPoint(103, 102)));
    ASSERT_NE(QCursor::pos(), QPoint());
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(103, 102));
    EXPECT_EQ(QPoint(fangstartmausx, fangstartmausy), QCursor::pos());
    f.reset();
    zdtest::eintraegepruefen(fanghaken, false, kFanghaken);
}

TEST_F(Interaktionsanbindungen, Pfeildienste)
{
    zdtest::eintraegepruefen(pfeildienste(), true, kPfeildienste);
    // "Eigenschaften übertragen" shows the full pipette once it has picked the properties up
    linie({100, 100}, {300, 100});
    f->Figurzeichnen();
    QToolButton *pipette = knopf("SpeedButton45");
    ASSERT_NE(pipette, nullptr);
    pipette->click();
    ASSERT_EQ(werkzeug, 140);
    EXPECT_EQ(pipette->property("bild").toInt(), 0);
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(pipette->property("bild").toInt(), 1);
    QTest::keyClick(f->focusWidget() ? f->focusWidget() : f.get(), Qt::Key_Escape);
    EXPECT_EQ(pipette->property("bild").toInt(), 0);
    f.reset();
    zdtest::eintraegepruefen(pfeildienste(), false, kPfeildienste);
}

// A sheet dragged by its border in layout mode moves the drawing under it; the named views and
// the other sheets go with the drawing, and "Blatt nicht verschieben" keeps the sheet where it is.
TEST_F(Interaktionsanbindungen, DraggedSheetTakesTheViewsAndOtherSheetsAlong)
{
    const zd::Wertesicherung sicherung(layoutmodus, blattfix, blattanzahl, aktuellesblatt, blattrechtecke[2],
                                       ansichtsnamen[1], ansichten[1], fangaktiv);
    fangaktiv = 0;
    if (layoutmodus != 1)
        f->Layoutansicht1Click();
    ASSERT_EQ(layoutmodus, 1);
    blattanzahl = 2;
    aktuellesblatt = 1;
    blattrechtecke[2] = {500, 400, 297, 210};
    ansichtsnamen[1] = QStringLiteral("Eingang");
    ansichten[1].bildversatzx = 1000;
    ansichten[1].bildversatzy = 2000;
    knopf("Toolbutton9")->click();
    ASSERT_EQ(werkzeug, 100);
    auto *fix = f->findChild<QCheckBox *>(QStringLiteral("CheckBox11"));
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->text(), QStringLiteral("Blatt nicht verschieben"));
    ASSERT_FALSE(fix->isChecked());
    const QPoint kante(int((blattlinks - bildversatzx) / zoomfaktor), int((blattoben - bildversatzy) / zoomfaktor) + 20);
    const QPoint weg(30, 20);

    fix->click();
    ziehen(kante, kante + weg);
    EXPECT_EQ(ansichten[1].bildversatzx, 1000);
    EXPECT_EQ(blattrechtecke[2].links, 500);

    fix->click();
    ziehen(kante, kante + weg);
    const int dx = int(std::lround(weg.x() * zoomfaktor)), dy = int(std::lround(weg.y() * zoomfaktor));
    EXPECT_EQ(ansichten[1].bildversatzx, 1000 - dx);
    EXPECT_EQ(ansichten[1].bildversatzy, 2000 - dy);
    EXPECT_EQ(blattrechtecke[2].links, 500 - dx);
    EXPECT_EQ(blattrechtecke[2].oben, 400 - dy);
}

// The box starts from "Blatt fix" and the exit stores it there.
TEST_F(Interaktionsanbindungen, SheetFixedBoxSurvivesAnExitAndANewStart)
{
    const zd::Wertesicherung sicherung(blattfix, einstellungenschreiben, geaendert);
    auto box = [this] { return f->findChild<QCheckBox *>(QStringLiteral("CheckBox11")); };
    ASSERT_NE(box(), nullptr);
    ASSERT_FALSE(box()->isChecked());
    box()->click();
    geaendert = 0;
    einstellungenschreiben = 1;
    ASSERT_TRUE(f->FormCloseQuery());
    f.reset();
    EXPECT_EQ(zd::IniDatei(inidateiname()).readString(QStringLiteral("Projektoptionen"), QStringLiteral("Blatt fix")),
              QStringLiteral("1"));
    blattfix = 0;
    fenstermachen();
    EXPECT_TRUE(box()->isChecked());
    EXPECT_EQ(blattfix, 1);
}

TEST_F(Interaktionsanbindungen, Druckvariablen)
{
    zdtest::eintraegepruefen(druckvariablen(), true, kDruckvariablen);
    // the printout's rows are the macro table's
    QStringList v = makrodateivariablen();
    const QStringList vorher = v;
    ASSERT_GT(v.size(), kTsGedruckt - 49);
    v[kTsPostext - 49] = QStringLiteral("Decke über EG");
    makrodateivariablensetzen(v);
    EXPECT_EQ(druckvariablen().lesen(kTsPostext), QStringLiteral("Decke über EG"));
    druckvariablen().schreiben(kTsGedruckt, QStringLiteral("1"));
    EXPECT_EQ(makrodateivariablen().value(kTsGedruckt - 49), QStringLiteral("1"));
    makrodateivariablensetzen(vorher);
    f.reset();
    zdtest::eintraegepruefen(druckvariablen(), false, kDruckvariablen);
}

TEST_F(Interaktionsanbindungen, HelpOfTheToolDialogs)
{
    EXPECT_TRUE(zdtest::installiert(Tfreihand_form::dienste.hilfezeigen, Freihandformdienste{}.hilfezeigen));
    EXPECT_TRUE(zdtest::installiert(TParallelInfos::dienste.hilfezeigen, Parallelinfosdienste{}.hilfezeigen));
    // each dialog's "Hilfe" shows its topic through the window
    dauerformenerzeugen(f.get()); // as the program's start does after the window
    auto *freihand = qobject_cast<Tfreihand_form *>(dauerform(QStringLiteral("Tfreihand_form")));
    ASSERT_NE(freihand, nullptr);
    freihand->BitBtn3->click();
    EXPECT_EQ(f->letzteshilfethema(), 511);
    ASSERT_TRUE(formerzeugen(QStringLiteral("parallelinfos")));
    auto *parallel = f->findChild<TParallelInfos *>();
    ASSERT_NE(parallel, nullptr);
    auto *hilfe = parallel->findChild<QPushButton *>(QStringLiteral("HilfeButton"));
    ASSERT_NE(hilfe, nullptr);
    hilfe->click();
    EXPECT_EQ(f->letzteshilfethema(), 542);
    f.reset();
    EXPECT_FALSE(zdtest::installiert(Tfreihand_form::dienste.hilfezeigen, Freihandformdienste{}.hilfezeigen));
    EXPECT_FALSE(zdtest::installiert(TParallelInfos::dienste.hilfezeigen, Parallelinfosdienste{}.hilfezeigen));
}

// Space steps the line tool's variant: the tool takes the new code through its button, and the
// radio group and the button's picture follow.
TEST_F(Interaktionsanbindungen, SpaceStepsTheVariantThroughTheToolButton)
{
    for (const Variantengruppe &g : variantengruppen())
        EXPECT_TRUE(zdtest::installiert(g.klick, Variantengruppe{}.klick)) << g.name.toStdString();
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton); // the line palette
    QTest::mouseClick(knopf("ToolButton119"), Qt::LeftButton);
    auto *achsen = f->findChild<QRadioButton *>(QStringLiteral("RadioGroup12_1"));
    ASSERT_NE(achsen, nullptr);
    achsen->click();
    ASSERT_EQ(werkzeug, wzLinieachsen);
    flaeche()->setFocus();
    QTest::keyClick(flaeche(), Qt::Key_Space);
    EXPECT_EQ(werkzeug, wzLiniemittelpunkt);
    auto *mitte = f->findChild<QRadioButton *>(QStringLiteral("RadioGroup12_2"));
    ASSERT_NE(mitte, nullptr);
    EXPECT_TRUE(mitte->isChecked());
    EXPECT_EQ(knopf("ToolButton119")->property("bild").toInt(), 28);
    // past the last item the group wraps to the first
    QTest::keyClick(flaeche(), Qt::Key_Space);
    EXPECT_EQ(werkzeug, wzLinie);
    f.reset();
    for (const Variantengruppe &g : variantengruppen())
        EXPECT_FALSE(zdtest::installiert(g.klick, Variantengruppe{}.klick)) << g.name.toStdString();
}
