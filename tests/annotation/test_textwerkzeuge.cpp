#include <gtest/gtest.h>

#include "common/flaechenklicks.h"

#include "common/fensterprobe.h"

#include "annotation/TTextEigenschaften.h"
#include "annotation/TfTextEditor.h"
#include "annotation/textwerkzeuge.h"
#include "annotation/textzeilen.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/formverwaltung.h"
#include "app/textanbindung.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "core/zeichnungstabellen.h"
#include "edit/nachbarzustand.h"
#include "edit/skalieren.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/farbe.h"
#include "platform/shell.h"
#include "render/TDateneingabe.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

#include "core/zahlformat.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

constexpr double kZoom = 0.1, kVersatzX = 100.0, kVersatzY = 50.0;

TfTextEditor &editor(QDialog &d)
{
    auto *e = qobject_cast<TfTextEditor *>(&d);
    if (!e)
        throw std::runtime_error("not the text editor");
    return *e;
}

// Types the lines into the editor's field (a new line per entry) and confirms.
std::function<void(QDialog &)> tippen(QStringList zeilen, std::function<void(TfTextEditor &)> vorher = {})
{
    return [zeilen, vorher](QDialog &d) {
        TfTextEditor &e = editor(d);
        if (vorher)
            vorher(e);
        for (int i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                QTest::keyClick(e.RichEdit1, Qt::Key_Return);
            QTest::keyClicks(e.RichEdit1, zeilen[i]);
        }
        e.BitBtn1->click();
    };
}

struct Textwerkzeuge : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 900});
        anwendungaktiv = 1;
        beschaeftigt = 0;
        neu();
    }
    void neu()
    {
        leerezeichnung(kZoom, kVersatzX, kVersatzY);
        textfarbe = 0x0000FF;
        textzweitfarbe = 0x00FF00;
        letztertextwinkel = 0;
        standardabsatzformat = QStringLiteral("4");
        standardzeilenabstand = QStringLiteral("100");
        standardzeilenbreite = QStringLiteral("150");
        textzeilenabstand = 100;
        text3drichtung = 0;
        textverlaufsart = 0;
        einheitenfaktor = 0.001;
        einheit = 3;
        einheitenname = QStringLiteral("m");
        massdarstellung = 2;
        massstab = 100;
        planteilmassstaebe[1] = 0;
        nullpunktx = nullpunkty = 0;
        for (auto &z : kommentarautoren)
            for (QString &s : z)
                s.clear();
        mausbewegungsperre = 0;
    }
    void TearDown() override
    {
        f.reset();
        werkzeug = wzKein;
        aktivesplanteil = 0;
        EXPECT_EQ(dialoge.offen(), 0);
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    QWidget *flaeche() { return f->zeichenflaeche(); }
    void starten(std::uint16_t code)
    {
        werkzeug = code;
        startparameter();
    }
    // the main window's timer lifts the mouse lock a modal editor leaves behind
    void klick(QPoint p, Qt::MouseButton k = Qt::LeftButton)
    {
        mausbewegungsperre = 0;
        anwendungaktiv = 1;
        Fensterprobe::klick(p, k);
    }
    void abwarten() { zdtest::doppelklickabwarten(); }
    void doppelklick(QPoint p)
    {
        mausbewegungsperre = 0;
        anwendungaktiv = 1;
        zdtest::doppelklick(flaeche(), p, 2000000);
        QApplication::processEvents();
    }
    static double sx(double x) { return x * kZoom + kVersatzX; }
    static double sy(double y) { return y * kZoom + kVersatzY; }
    struct Text {
        double x, y;
        QStringList zeilen, stile;
        QString font;
        float hoehe, breite, winkel;
        std::uint8_t ausrichtung, s1, s2, s3, abstand;
    };
    // the object of the type in the drawing now (undo snapshots keep copies)
    static std::int32_t lebend(std::uint8_t typ)
    {
        for (std::int32_t q = objektanzahl; q >= 1; --q)
            if (objektvorhanden(erzeugungsschritte[q], aktuellerundoschritt) && getobjekttyp(q) == typ)
                return q;
        return 0;
    }
    static Text text(std::int32_t p)
    {
        Text t{};
        std::uint8_t n = 0;
        gettext(p, t.x, t.y, n);
        for (int i = 1; i <= n; ++i) {
            t.zeilen << textzeilen[i];
            t.stile << textzeilenstile[i];
        }
        gettextattribute(p, t.font, t.hoehe, t.breite, t.winkel, t.ausrichtung, t.s1, t.s2, t.s3, t.abstand);
        return t;
    }
    // a one-line text placed by the flowing-text tool at the surface point
    std::int32_t fliesstext(QPoint p, const QString &zeile)
    {
        starten(wzFliesstext);
        dialoge.form(tippen({zeile}));
        klick(p);
        return objektanzahl;
    }
};

TEST_F(Textwerkzeuge, FlowingTextIsTypedInTheEditorAndPlacedAtTheClickInOneUndoStep)
{
    const std::int8_t schritt = aktuellerundoschritt;
    starten(wzFliesstext);
    dialoge.form(tippen({QStringLiteral("Erste Zeile"), QStringLiteral("Zweite")}, [](TfTextEditor &e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Texteditor"));
        EXPECT_FALSE(e.spbWordWrap->isChecked()); // "Absatzformat" 4 opens unwrapped
        QTest::keyClick(e.RichEdit1, Qt::Key_B, Qt::ControlModifier); // no effect: the button decides
    }));
    klick({300, 200});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(getobjekttyp(1), otText);
    const Text t = text(1);
    EXPECT_EQ(t.zeilen, (QStringList{QStringLiteral("Erste Zeile"), QStringLiteral("Zweite")}));
    EXPECT_EQ(t.stile[0], QString(11, QLatin1Char('0')));
    EXPECT_NEAR(t.x, sx(300), 1e-9);
    EXPECT_NEAR(t.y, sy(200), 1e-9);
    EXPECT_FLOAT_EQ(t.hoehe, 3.5f);
    EXPECT_EQ(t.ausrichtung, 4);
    textfontname = t.font;
    textschrifthoehe = std::uint16_t(std::lround(3.5 * 1.38 * 10));
    textwinkelzehntel = 0;
    const int breiteste = std::max(zeilenbreitemessen(QStringLiteral("Erste Zeile"), QString(11, '0')),
                                   zeilenbreitemessen(QStringLiteral("Zweite"), QString(6, '0')));
    EXPECT_NEAR(t.breite, breiteste / 10.0, 1e-4);
    EXPECT_EQ(getanzeigefarbe(1), 0x0000FF);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    EXPECT_EQ(erzeugungsschritte[1], aktuellerundoschritt);
    rueckgaengig();
    EXPECT_FALSE(objektvorhanden(erzeugungsschritte[1], aktuellerundoschritt));

    // cancel and an empty text create nothing
    dialoge.form([](QDialog &d) { editor(d).BitBtn2->click(); });
    klick({320, 220});
    dialoge.form(tippen({}));
    klick({340, 240});
    EXPECT_EQ(objektanzahl, 1);
}

// Nothing copied yet in the session: Ctrl+V, Shift+Insert and the paste button take nothing
// (they ended the program), and what is copied later is taken.
TEST_F(Textwerkzeuge, TheEditorsPasteWithAnEmptyClipboardTakesNothing)
{
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    starten(wzFliesstext);
    dialoge.form(tippen({QStringLiteral("Raum")}, [](TfTextEditor &e) {
        QTest::keyClick(e.RichEdit1, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e.RichEdit1, Qt::Key_Insert, Qt::ShiftModifier);
        e.spbPaste->click();
        EXPECT_EQ(e.RichEdit1->toPlainText(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("Flur "));
        e.spbPaste->click();
    }));
    klick({300, 200});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(text(1).zeilen, QStringList{QStringLiteral("Flur Raum")});
}

TEST_F(Textwerkzeuge, DirectionOfTurnedTextsAndTheStyleOfTypedRuns)
{
    struct Fall {
        std::uint16_t code;
        float winkel;
    };
    // point 2 lies 300 degrees from point 1 (down and to the right)
    const QPoint a{300, 300};
    const QPoint b{300 + 100, 300 + int(std::lround(100 * std::tan(60 * M_PI / 180)))};
    for (const Fall &c : {Fall{wzFliesstextoben, 300}, Fall{wzFliesstextlinks, 30}}) {
        neu();
        starten(c.code);
        dialoge.form(tippen({QStringLiteral("ab")}, [](TfTextEditor &e) {
            e.spbBold->click();
            QTest::keyClicks(e.RichEdit1, QStringLiteral("F"));
            e.spbBold->click();
            e.Spbhoch->click();
            QTest::keyClicks(e.RichEdit1, QStringLiteral("h"));
            e.Spbhoch->click();
        }));
        klick(a);
        EXPECT_EQ(eingabeschritt2, 1);
        klick(b);
        ASSERT_EQ(objektanzahl, 1) << c.code;
        const Text t = text(1);
        EXPECT_NEAR(t.winkel, c.winkel, 0.6) << c.code;
        EXPECT_EQ(t.zeilen.value(0), QStringLiteral("Fhab")) << c.code;
        EXPECT_EQ(t.stile.value(0), QStringLiteral("1W00")) << c.code;
        EXPECT_EQ(letztertextwinkel, 0) << c.code;
        EXPECT_EQ(eingabeschritt1, 1);
    }
}

TEST_F(Textwerkzeuge, RepeatedTextMovesUpByItsHeightUnlessTheInsertionPointIsAtTheTop)
{
    fliesstext({300, 300}, QStringLiteral("Wiederholt"));
    ASSERT_EQ(objektanzahl, 1);
    auto *oben = f->findChild<QRadioButton *>(QStringLiteral("RadioButton9"));
    auto *unten = f->findChild<QRadioButton *>(QStringLiteral("RadioButton10"));
    ASSERT_TRUE(oben && unten);
    starten(wzTextwiederholen);
    oben->setChecked(true);
    klick({400, 500});
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_NEAR(text(2).y, sy(500), 1e-9);
    EXPECT_EQ(text(2).zeilen, QStringList{QStringLiteral("Wiederholt")});
    unten->setChecked(true);
    klick({400, 500});
    ASSERT_EQ(objektanzahl, 3);
    // 3.5 mm × 1.38 at 0.1 mm per pixel: 48.3 pixels up
    EXPECT_NEAR(text(3).y, sy(500 - 48.3), 1e-6);
    EXPECT_NEAR(text(3).x, sx(400), 1e-9);
}

TEST_F(Textwerkzeuge, NotesHaveALeaderAndAShoulderAndTheirTextEndsAtPointThreeOnTheRight)
{
    hinweisstift = 3;
    hinweisstil = 2;
    hinweispfeil = 5;
    struct Fall {
        const char *name;
        QPoint p3;
        bool rechts;
    };
    for (const Fall &c : {Fall{"right", {500, 200}, true}, Fall{"left", {100, 200}, false}}) {
        neu();
        const std::int8_t schritt = aktuellerundoschritt;
        starten(wzHinweistext);
        dialoge.form(tippen({QStringLiteral("Hinweis")}));
        klick({200, 400});
        klick({300, 200});
        klick(c.p3);
        ASSERT_EQ(objektanzahl, 3) << c.name;
        EXPECT_EQ(aktuellerundoschritt, schritt + 1) << c.name;
        const Text t = text(1);
        const double breite = t.breite; // mm = tenths / 10
        const double x = c.rechts ? c.p3.x() - breite / kZoom : c.p3.x();
        EXPECT_NEAR(t.x, sx(x), 1e-4) << c.name;
        EXPECT_NEAR(t.y, sy(200 - 3.5 * 1.1 * 1.38 / kZoom), 1e-6) << c.name;
        double x1, y1, x2, y2;
        getlinie(2, x1, y1, x2, y2);
        EXPECT_NEAR(x1, sx(200), 1e-9);
        EXPECT_NEAR(y2, sy(200), 1e-9);
        EXPECT_EQ(objektlinienanfang, 5);
        EXPECT_EQ(getstift(2), 3);
        EXPECT_EQ(getlinienstil(2), 2);
        getlinie(3, x1, y1, x2, y2);
        EXPECT_NEAR(x2, sx(c.p3.x()), 1e-9);
        EXPECT_NEAR(y2, sy(200), 1e-9);
        for (std::int32_t p = 1; p <= 3; ++p)
            EXPECT_EQ(erzeugungsschritte[p], aktuellerundoschritt) << c.name;
    }
}

TEST_F(Textwerkzeuge, NoteWithCoordinatesStartsWithTheCoordinatesOfPointOne)
{
    starten(wzHinweistextkoordinaten);
    dialoge.form([](QDialog &d) { editor(d).BitBtn1->click(); });
    // x = (200 × 0.1 + 100) × 100 × 0.001 = 12; y = -(300 × 0.1 + 50) × 0.1 = -8
    klick({200, 300});
    klick({300, 200});
    klick({500, 200});
    ASSERT_EQ(objektanzahl, 3);
    EXPECT_EQ(text(1).zeilen, (QStringList{QStringLiteral("X: 12.00 m"), QStringLiteral("Y: -8.00 m")}));
    // the first line sits on the shoulder
    EXPECT_NEAR(text(1).y, sy(200 - 3.5 * 1.1 * 1.38 / kZoom), 1e-6);

    // no "-0" for a value that rounds to nothing
    bildversatzx = -200 * kZoom - 0.00000001;
    koordinatentexte(200, 300);
    EXPECT_EQ(hinweistextx, QStringLiteral("X: 0.00 m"));
}

TEST_F(Textwerkzeuge, CommentsTakeTheAuthorRowHeaderAndBackground)
{
    const QString ich = zd::shell::benutzername();
    kommentarautoren[1][0] = QStringLiteral("jemand");
    kommentarautoren[1][1] = QStringLiteral("JE");
    kommentarautoren[1][2] = QStringLiteral("12345");
    kommentaresichtbar = 0;
    starten(wzKommentar);
    dialoge.form([](QDialog &d) {
        auto *f = qobject_cast<TDateneingabe *>(&d);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Kürzel für Kommentare"));
        f->Antwort->setText(QStringLiteral("AB"));
        f->Button1->click();
    });
    dialoge.form(tippen({QStringLiteral("Bitte pruefen")}, [](TfTextEditor &e) {
        EXPECT_EQ(e.windowTitle(), QString::fromUtf8("Kommentar einfügen"));
        EXPECT_FALSE(e.Panel2->isVisible());
        EXPECT_FALSE(e.spbhintergrund->isVisible());
        EXPECT_EQ(e.RichEdit1->textCursor().blockNumber(), 1);
    }));
    klick({300, 300});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(getobjekttyp(1), otKommentar);
    EXPECT_EQ(kommentaresichtbar, 1);
    const Text t = text(1);
    ASSERT_EQ(t.zeilen.size(), 2);
    EXPECT_TRUE(t.zeilen[0].startsWith(QStringLiteral("AB "))) << t.zeilen[0].toStdString();
    EXPECT_EQ(t.zeilen[1], QStringLiteral("Bitte pruefen"));
    EXPECT_EQ(t.s3, 2); // the author row
    EXPECT_EQ(t.abstand, 100);
    EXPECT_EQ(stilcode(t.stile[1].at(0)) & 16, 16);
    std::int32_t f1 = 0, f2 = 0;
    getzweifarben(1, f1, f2);
    EXPECT_EQ(f1, autorfarbe(2));
    EXPECT_EQ(f2, std::int32_t(zd::rgbFarbe(255, 255, 224)));
    EXPECT_EQ(kommentarautoren[2][0], ich);
    EXPECT_EQ(kommentarautoren[2][1], QStringLiteral("AB"));
    EXPECT_EQ(textfarbe, 0x0000FF); // restored
    EXPECT_EQ(fTextEditor()->windowTitle(), QStringLiteral("Texteditor"));

    // a known author is not asked again; rows 10 to 20 share one colour
    EXPECT_EQ(autorfarbe(10), autorfarbe(20));
    EXPECT_EQ(autorfarbe(10), std::int32_t(zd::rgbFarbe(255, 128, 128)));
    dialoge.form([](QDialog &d) { editor(d).BitBtn2->click(); });
    klick({300, 500});
    EXPECT_EQ(objektanzahl, 1); // cancel creates no comment
}

TEST_F(Textwerkzeuge, BackgroundToolSwitchesTheBackgroundOfTheTextUnderTheCursor)
{
    fliesstext({300, 300}, QStringLiteral("Hintergrund"));
    ASSERT_EQ(objektanzahl, 1);
    starten(wzTexthinterlegt);
    klick({310, 300 + 5});
    const Text t = text(lebend(otText));
    ASSERT_EQ(t.zeilen.size(), 1);
    for (QChar c : t.stile[0])
        EXPECT_EQ(stilcode(c) & 16, 16);
    std::int32_t f1 = 0, f2 = 0;
    getzweifarben(objektanzahl, f1, f2);
    EXPECT_EQ(f2, 0x00FF00);
    rueckgaengig();
    const Text vorher = text(lebend(otText));
    EXPECT_EQ(vorher.stile[0], QString(11, QLatin1Char('0')));
}

TEST_F(Textwerkzeuge, DoubleClickEditsTheTextAndEmptyingItDeletesItUndoably)
{
    const std::int32_t p = fliesstext({300, 300}, QStringLiteral("Alt"));
    ASSERT_EQ(p, 1);
    werkzeug = wzPfeil;
    ersterschritt();
    // a colour change in the editor changes the text, not the colour of new texts
    dialoge.form([](QDialog &d) {
        TfTextEditor &e = editor(d);
        EXPECT_EQ(e.RichEdit1->toPlainText(), QStringLiteral("Alt"));
        e.primaerfarbe->click();
        QTest::keyClick(e.RichEdit1, Qt::Key_End);
        QTest::keyClicks(e.RichEdit1, QStringLiteral("e"));
        e.BitBtn1->click();
    });
    dialoge.farbe(std::optional<zd::Farbe>(0x00AA00));
    doppelklick({305, 305});
    std::int32_t lebend = 0;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (objektvorhanden(erzeugungsschritte[q], aktuellerundoschritt))
            lebend = q;
    ASSERT_NE(lebend, 0);
    EXPECT_EQ(text(lebend).zeilen, QStringList{QStringLiteral("Alte")});
    std::int32_t f1 = 0, f2 = 0;
    getzweifarben(lebend, f1, f2);
    EXPECT_EQ(f1, 0x00AA00);
    EXPECT_EQ(textfarbe, 0x0000FF);
    EXPECT_EQ(werkzeug, wzPfeil);

    dialoge.form([](QDialog &d) {
        TfTextEditor &e = editor(d);
        e.RichEdit1->selectAll();
        QTest::keyClick(e.RichEdit1, Qt::Key_Delete);
        e.BitBtn1->click();
    });
    abwarten();
    doppelklick({305, 305});
    bool da = false;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        da = da || (objektvorhanden(erzeugungsschritte[q], aktuellerundoschritt) && getobjekttyp(q) == otText);
    EXPECT_FALSE(da);
    rueckgaengig();
    da = false;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        da = da || (objektvorhanden(erzeugungsschritte[q], aktuellerundoschritt) && getobjekttyp(q) == otText);
    EXPECT_TRUE(da);
}

TEST_F(Textwerkzeuge, EditingACommentKeepsItsAuthorRowAndCaption)
{
    kommentarautoren[3][0] = zd::shell::benutzername();
    kommentarautoren[3][1] = QStringLiteral("XY");
    kommentarautoren[3][2] = QString::number(autorfarbe(3));
    starten(wzKommentar);
    dialoge.form(tippen({QStringLiteral("Notiz")}));
    klick({300, 300});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(text(1).s3, 3);
    werkzeug = wzPfeil;
    ersterschritt();
    dialoge.form([](QDialog &d) {
        TfTextEditor &e = editor(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Kommentar bearbeiten"));
        QTest::keyClick(e.RichEdit1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(e.RichEdit1, QStringLiteral("!"));
        e.BitBtn1->click();
    });
    doppelklick({305, 305});
    std::int32_t lebend = 0;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (objektvorhanden(erzeugungsschritte[q], aktuellerundoschritt))
            lebend = q;
    ASSERT_NE(lebend, 0);
    EXPECT_EQ(text(lebend).zeilen.value(1), QStringLiteral("Notiz!"));
    EXPECT_EQ(text(lebend).s3, 3);
    EXPECT_EQ(fTextEditor()->windowTitle(), QStringLiteral("Texteditor"));
}

TEST_F(Textwerkzeuge, TextsAreRewrappedWhenScaledUnequally)
{
    standardabsatzformat = QStringLiteral("0");
    starten(wzFliesstext);
    dialoge.form(tippen({QStringLiteral("eins zwei drei vier")}, [](TfTextEditor &e) {
        EXPECT_TRUE(e.spbWordWrap->isChecked());
        e.setZeilenbreite(200);
    }));
    klick({300, 300});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(text(1).zeilen.size(), 1);
    setmarkiert(1, 1);
    markierteskalieren(0.1, 1.0);
    EXPECT_GT(text(1).zeilen.size(), 1);
    EXPECT_EQ(text(1).zeilen.join(QString()), QStringLiteral("eins zwei drei vier"));
}

TEST_F(Textwerkzeuge, TextPropertiesChangeOnlyTheTouchedStylesOfSelectedTexts)
{
    undoschritt();
    textzeilen[1] = QStringLiteral("abc");
    textzeilenstile[1] = QStringLiteral("1E0"); // bold, 14 = italic|underline|strike, plain
    const std::int32_t t = texterzeugen(QStringLiteral("Arial"), 1, 100, 100, 10, 3.5f, 0, 4, 0, 0, 0, 0, 0, 100);
    seterzeugungsschritt(t, aktuellerundoschritt);
    textzeilenstile[1] = QStringLiteral("000");
    const std::int32_t k = kommentarerzeugen(QStringLiteral("Arial"), 1, 200, 200, 10, 3.5f, 0, 4, 0, 0, 0, 0, 1, 100);
    seterzeugungsschritt(k, aktuellerundoschritt);
    ASSERT_TRUE(formerzeugen(QStringLiteral("texteigenschaften")));

    // a comment alone is not changed at all
    setmarkiert(k, 1);
    auto *d = qobject_cast<TTextEigenschaften *>(formslot());
    ASSERT_TRUE(d);
    dialoge.form([](QDialog &dd) {
        auto &e = static_cast<TTextEigenschaften &>(dd);
        e.CheckBox2->click();
        e.SpinEdit1->setValue(150);
        e.OKButton->click();
    });
    zd::formzeigen(*d);
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (objektvorhanden(erzeugungsschritte[q], aktuellerundoschritt) && getobjekttyp(q) == otKommentar) {
            EXPECT_EQ(text(q).stile[0], QStringLiteral("000"));
            EXPECT_EQ(text(q).abstand, 100);
        }

    // "Fett" clicked twice removes bold; raised after lowered leaves only raised
    setmarkiert(lebend(otText), 1);
    dialoge.form([](QDialog &dd) {
        auto &e = static_cast<TTextEigenschaften &>(dd);
        e.CheckBox2->click();
        e.CheckBox2->click();
        EXPECT_EQ(e.CheckBox2->checkState(), Qt::Unchecked);
        e.CheckBox6->click();
        e.CheckBox5->click();
        EXPECT_EQ(e.CheckBox6->checkState(), Qt::Unchecked);
        e.OKButton->click();
    });
    ASSERT_TRUE(formerzeugen(QStringLiteral("texteigenschaften")));
    zd::formzeigen(*qobject_cast<QDialog *>(formslot()));
    const std::int32_t p = lebend(otText);
    // 1 → 32; 14 → 46 ("e" is 46 + 55 = 101); 0 → 32
    EXPECT_EQ(text(p).stile[0], QString(QChar(32 + 55)) + QChar(46 + 55) + QChar(32 + 55));
    EXPECT_FLOAT_EQ(text(p).hoehe, 3.5f);

    // "Übertragen" then "Abbrechen": the text is back as before
    const QString vorher = text(p).stile[0];
    setmarkiert(p, 1);
    dialoge.form([](QDialog &dd) {
        auto &e = static_cast<TTextEigenschaften &>(dd);
        e.CheckBox7->click();
        e.Texthoehe->setEditText(QStringLiteral("7"));
        e.Button1->click();
        e.BitBtn2->click();
    });
    ASSERT_TRUE(formerzeugen(QStringLiteral("texteigenschaften")));
    zd::formzeigen(*qobject_cast<QDialog *>(formslot()));
    EXPECT_EQ(text(lebend(otText)).stile[0], vorher);
    EXPECT_FLOAT_EQ(text(lebend(otText)).hoehe, 3.5f);
}

} // namespace

// OK gives the main window's height box the editor's size text as the user sees it, whatever
// separator the system uses for numbers.
TEST_F(Textwerkzeuge, TheMainWindowsHeightBoxTakesTheEditorsSizeTextAsItStands)
{
    auto *hoehe = f->findChild<QComboBox *>(QStringLiteral("TexthoeheCL"));
    ASSERT_NE(hoehe, nullptr);
    const QChar vorher = zd::systemdezimaltrennzeichen();
    for (const QChar trenner : {QLatin1Char('.'), QLatin1Char(',')}) {
        zd::systemdezimaltrennzeichenfestlegen(trenner);
        for (const char *groesse : {"3,5", "4,5", "7"}) {
            hoehe->setEditText(QStringLiteral("3,5"));
            starten(wzFliesstext);
            dialoge.form(tippen({QStringLiteral("Text")}, [groesse](TfTextEditor &e) {
                e.cbFontSize->setEditText(QString::fromLatin1(groesse));
            }));
            klick({300, 200});
            EXPECT_EQ(hoehe->currentText(), QString::fromLatin1(groesse)) << "separator " << trenner.toLatin1();
        }
    }
    zd::systemdezimaltrennzeichenfestlegen(vorher);
}
