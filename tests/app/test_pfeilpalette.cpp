#include <gtest/gtest.h>

#include "common/fensterprobe.h"
#include "common/flaechenklicks.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/pfeilpalette.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/zeichenhilfen.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/wertesicherung.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "edit/reihenfolge.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/pfeil.h"
#include "render/ansichtzustand.h"
#include "render/fspin.h"
#include "files/einstellungsgruppen.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The edit palette and the object context menu in the real main window.
struct Pfeilpaletteprobe : zdtest::Fensterprobe {
    std::uint8_t vorigesplanteil = 0;

    void SetUp() override
    {
        fensteroeffnen({1400, 800}, false);
        knopf("Toolbutton158")->click();
        fangaktiv = 0;
        anwendungaktiv = 1; // the surface takes mouse events only in the active application
        vorigesplanteil = aktivesplanteil;
        aktivesplanteil = 1; // and only with an active layer
        beschaeftigt = 0;
        mausbewegungsperre = 0;
        auswahlvorhanden = 0;
        kopierenaktiv = 0;
        verschiebenaktiv = 0;
        planteilverschieben = 0;
        bereichsmodus = 0;
        objektposition = 0;
        duplizierenaktiv = 0;
        gespeichertflag = 0;
        linienanfang = 0;
        aktuellerstift = 1;
        aktuellerlinienstil = 1;
        werkzeug = wzPfeil;
        ersterschritt();
    }
    void TearDown() override
    {
        objektposition = 0;
        duplizierenaktiv = 0;
        f.reset();
        aktivesplanteil = vorigesplanteil;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    template <typename T = QToolButton> T *knopf(const char *name)
    {
        auto *b = f->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QAction *aktion(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Creates in an undo step of its own; selected when asked.
    std::int32_t neu(const std::function<std::int32_t()> &erzeugen, bool gewaehlt)
    {
        undoschritt();
        const std::int32_t p = erzeugen();
        seterzeugungsschritt(p, aktuellerundoschritt);
        if (gewaehlt) {
            setmarkiert(p, 1);
            auswahlvorhanden = 1;
        }
        return p;
    }
    std::int32_t linie(double x1, double y1, double x2, double y2, bool gewaehlt = true)
    {
        return neu([&] { return linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0); }, gewaehlt);
    }
    // A filled circle: filled objects carry the line style negated.
    std::int32_t flaeche(double mx, double my, std::uint8_t transparenz, bool gewaehlt = true)
    {
        const std::int16_t stil = aktuellerlinienstil;
        aktuellerlinienstil = std::int16_t(-stil);
        const auto zurueck = qScopeGuard([stil] { aktuellerlinienstil = stil; });
        return neu([&] {
            return bogenvollerzeugen(inzeichnung, 0, 0, mx, my, 30, 30, 0, 360, 0, 0, 0, 100, 0, QString(), 0,
                                     transparenz, 0);
        }, gewaehlt);
    }
    std::int32_t text(double x, double y)
    {
        textzeilen[1] = QStringLiteral("Notiz");
        textzeilenstile[1].clear();
        return neu([&] { return texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, x, y, 100, 10, 0, 0, 0, 0, 0, 0, 0, 100); },
                   false);
    }
    std::int32_t gruppe(const char *name)
    {
        undoschritt();
        gruppenname = QString::fromUtf8(name);
        const std::int32_t g = gruppenanfangerzeugen();
        seterzeugungsschritt(g, aktuellerundoschritt);
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, 400, 400, 600, 400, 0), aktuellerundoschritt);
        seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
        return g;
    }
    // The present objects in list order (an undo snapshot moves records to new positions).
    static std::vector<std::int32_t> lebende()
    {
        std::vector<std::int32_t> v;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (lebt(p))
                v.push_back(p);
        return v;
    }
    void undo() { aktion("Undo1")->trigger(); }
    // Shown on the edit palette: a tool bar shows its widgets through their actions.
    bool gezeigt(const char *name)
    {
        QWidget *w = knopf<QWidget>(name);
        auto *leiste = f->findChild<QToolBar *>(QStringLiteral("ToolBar_pfeil"));
        while (w && w->parentWidget() != leiste)
            w = w->parentWidget();
        for (QAction *a : leiste->actions())
            if (w && leiste->widgetForAction(a) == w)
                return leiste->isVisible() && a->isVisible();
        return false;
    }
};

struct Probeform : QDialog {
    explicit Probeform(std::function<void()> s) : sehen(std::move(s)) {}
    void showEvent(QShowEvent *) override
    {
        sehen();
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    std::function<void()> sehen;
};

} // namespace

// The style box's items stand for these line styles, and each style shows its own item.
TEST(Parameterlinienstil, ItemsAndStylesCorrespond)
{
    struct Fall {
        int index;
        std::int16_t stil;
    };
    for (const Fall c : {Fall{0, 1}, Fall{30, 31}, Fall{31, 71}, Fall{79, 119}, Fall{80, 41}, Fall{81, 42},
                         Fall{82, 120}, Fall{99, 137}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(parameterlinienstil(c.index), c.stil);
        EXPECT_EQ(parameterstilindex(c.stil), c.index);
    }
    // styles without an item
    for (std::int16_t s : {std::int16_t(0), std::int16_t(32), std::int16_t(40), std::int16_t(55), std::int16_t(70)})
        EXPECT_EQ(parameterstilindex(s), -1) << s;
}

// The pen box changes the selected lines only, guide lines keep theirs, the pen for new objects
// stays; undo brings the old pens back.
TEST_F(Pfeilpaletteprobe, PenBoxChangesTheSelectionOnly)
{
    aktuellerstift = 3;
    linie(10, 10, 100, 10);
    linie(10, 50, 100, 50, false);
    aktuellerlinienstil = 55; // a guide line
    linie(10, 90, 100, 90);
    aktuellerlinienstil = 1;
    bereichberechnen();
    auto *box = knopf<QComboBox>("ComboBox12");
    ASSERT_TRUE(gezeigt("ComboBox12")); // the selection shows the panel
    emit box->activated(7);
    const auto l = lebende();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(getstift(l[0]), 7);
    EXPECT_EQ(getstift(l[1]), 3);
    EXPECT_EQ(getstift(l[2]), 3);
    EXPECT_EQ(aktuellerstift, 3);
    EXPECT_EQ(werkzeug, wzPfeil);
    undo();
    for (std::int32_t p : lebende())
        EXPECT_EQ(getstift(p), 3);
}

// The style box gives the selected lines the style of the item, also a guide line while the
// information state (120) is current, since the setter runs under its own code.
TEST_F(Pfeilpaletteprobe, StyleBoxChangesTheSelectionOnly)
{
    struct Fall {
        int index;
        std::int16_t stil;
    };
    for (const Fall c : {Fall{80, 41}, Fall{81, 42}, Fall{82, 120}, Fall{31, 71}, Fall{4, 5}}) {
        SCOPED_TRACE(c.index);
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            seterzeugungsschritt(p, 0), setmarkiert(p, 0);
        auswahlvorhanden = 0;
        aktuellerlinienstil = 2;
        linie(10, 10, 100, 10);
        linie(10, 50, 100, 50, false);
        aktuellerlinienstil = 55;
        linie(10, 90, 100, 90);
        aktuellerlinienstil = 2;
        bereichberechnen();
        werkzeug = wzInformation;
        emit knopf<QComboBox>("ComboBox13")->activated(c.index);
        EXPECT_EQ(werkzeug, wzInformation);
        const auto l = lebende();
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(getlinienstil(l[0]), c.stil);
        EXPECT_EQ(getlinienstil(l[1]), 2);
        EXPECT_EQ(getlinienstil(l[2]), 55);
        EXPECT_EQ(aktuellerlinienstil, 2);
        werkzeug = wzPfeil;
    }
}

// "Neue Transparenz zuweisen" gives the selected areas the byte of the percentage; undo
// brings the old one back.
TEST_F(Pfeilpaletteprobe, TransparencyGoesToTheSelectedAreas)
{
    flaeche(100, 100, 0);
    flaeche(300, 100, 0, false);
    bereichberechnen();
    EXPECT_TRUE(gezeigt("Pfeiltransparenzpanel")); // a filled object is selected
    auto *feld = knopf<QSpinBox>("SpinEdit3");
    EXPECT_EQ(feld->value(), 0);
    feld->setValue(50);
    knopf("SpeedButton39")->click();
    auto l = lebende();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(gettransparenz(l[0]), 128);
    EXPECT_EQ(gettransparenz(l[1]), 0);
    feld->setValue(100);
    knopf("SpeedButton39")->click();
    l = lebende();
    EXPECT_EQ(gettransparenz(l[0]), 1);
    undo();
    l = lebende();
    EXPECT_EQ(gettransparenz(l[0]), 128);
}

// The selection shows the panels, a selection of lines only without the transparency panel;
// deselecting and the pixel fill hide them.
TEST_F(Pfeilpaletteprobe, PanelsFollowTheSelection)
{
    EXPECT_FALSE(gezeigt("Parameterpanel"));
    linie(10, 10, 100, 10);
    bereichberechnen();
    EXPECT_TRUE(gezeigt("Parameterpanel"));
    EXPECT_TRUE(gezeigt("CheckBox18"));
    EXPECT_FALSE(gezeigt("Pfeiltransparenzpanel"));
    EXPECT_EQ(knopf<QComboBox>("ComboBox12")->currentIndex(), -1);
    knopf("SpeedButton58")->click(); // pixel fill: deselects
    EXPECT_FALSE(gezeigt("Parameterpanel"));
    EXPECT_FALSE(gezeigt("CheckBox18"));
    EXPECT_TRUE(gezeigt("CheckBox16"));
}

// "Löschen" deletes the selection undoably, also from an open rotate panel, which it closes
// first; the Edit menu's item does the same.
TEST_F(Pfeilpaletteprobe, DeleteButtonAndMenuDeleteTheSelection)
{
    for (const char *wie : {"knopf", "menue", "drehpanel"}) {
        SCOPED_TRACE(wie);
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            seterzeugungsschritt(p, 0), setmarkiert(p, 0);
        auswahlvorhanden = 0;
        const std::int32_t weg = linie(10, 10, 100, 10);
        const std::int32_t bleibt = linie(10, 50, 100, 50, false);
        bereichberechnen();
        if (qstrcmp(wie, "drehpanel") == 0) {
            knopf("Toolbutton77")->click();
            ASSERT_EQ(werkzeug, wzDrehen);
        }
        if (qstrcmp(wie, "menue") == 0)
            aktion("MarkiertenBereich1")->trigger();
        else
            knopf("Toolbutton144")->click();
        EXPECT_FALSE(lebt(weg));
        EXPECT_TRUE(lebt(bleibt));
        EXPECT_EQ(werkzeug, wzPfeil);
        EXPECT_EQ(auswahlvorhanden, 0);
        undo();
        EXPECT_TRUE(lebt(weg));
        EXPECT_TRUE(lebt(bleibt));
    }
    EXPECT_EQ(aktion("MarkiertenBereich1")->shortcut(), QKeySequence(Qt::Key_Delete));
}

// In help mode the button only shows its topic.
TEST_F(Pfeilpaletteprobe, DeleteButtonInHelpModeDeletesNothing)
{
    const std::int32_t p = linie(10, 10, 100, 10);
    bereichberechnen();
    f->hilfeknopf()->click();
    knopf("Toolbutton144")->click();
    EXPECT_TRUE(lebt(p));
    EXPECT_EQ(f->letzteshilfethema(), 10209);
    EXPECT_TRUE(f->kontexthilfeaktiv());
}

// The context menu's "Löschen" removes the selection for good; undo brings it back through
// the snapshot, once.
TEST_F(Pfeilpaletteprobe, ContextDeleteRemovesAndUndoRestores)
{
    linie(10, 10, 100, 10);
    linie(10, 50, 100, 50, false);
    linie(10, 90, 100, 90);
    aktion("Lschen2")->trigger();
    ASSERT_EQ(lebende().size(), 1u);
    undo();
    EXPECT_EQ(lebende().size(), 3u);
}

// "Gruppen mit Namen" unchecked: the group button groups at once under the default name.
TEST_F(Pfeilpaletteprobe, GroupButtonHonoursGroupsWithNames)
{
    linie(10, 10, 100, 10);
    linie(10, 50, 100, 50);
    bereichberechnen();
    auto *namen = knopf<QCheckBox>("CheckBox18");
    EXPECT_TRUE(namen->isChecked());
    namen->setChecked(false);
    EXPECT_EQ(gruppenmitnamen, 0);
    knopf("Toolbutton136")->click();
    std::int32_t g = 0;
    for (std::int32_t p : lebende())
        if (getobjekttyp(p) == otGruppenanfang)
            g = p;
    ASSERT_GT(g, 0);
    EXPECT_EQ(getgruppenname(g), QStringLiteral("unbenannte Gruppe"));
    namen->setChecked(true);
}

// What the object context menu offers, by the picked object and the size of the selection.
TEST_F(Pfeilpaletteprobe, ContextMenuPreparationCases)
{
    QImage bild(8, 4, QImage::Format_RGB888);
    bild.fill(Qt::blue);
    const std::int32_t l = linie(10, 10, 100, 10, false);
    const std::int32_t t = text(200, 200);
    const std::int32_t wand = gruppe("Mauerlinien");
    const std::int32_t tuer = gruppe("Tür");
    const std::int32_t b = neu([&] { return bitmaperzeugen(inzeichnung, bild, 0, 300, 80, 300, 0, 340, 0); }, false);
    const std::int32_t m = neu([&] { return metafileerzeugen(inzeichnung, QByteArray("x"), 0, 400, 80, 400, 0, 440); }, false);

    struct Fall {
        const char *name;
        std::int32_t position;
        std::int32_t anzahl;
        std::uint8_t bereich;
        bool drehenvorher;
        bool info, text, zusatz, aufloesen;
        const char *aufloesentitel;
        bool bitmap, drehen, ohnekopie;
        const char *mittitel;
    };
    const Fall faelle[] = {
        {"nichts", 0, 0, 0, false, false, false, false, false, "Gruppe auflösen", false, true, false, "Spiegeln mit Kopie"},
        {"nichts, Bereich", 0, 0, 1, false, false, false, false, false, "Gruppe auflösen", false, false, false, "Spiegeln mit Kopie"},
        {"Linie", l, 1, 0, false, true, false, false, false, "Gruppe auflösen", false, true, true, "Spiegeln mit Kopie"},
        {"zwei Linien", l, 2, 0, true, false, false, false, true, "Gruppe auflösen", false, true, true, "Spiegeln mit Kopie"},
        {"Text allein", t, 1, 0, true, false, true, false, false, "Gruppe auflösen", false, true, true, "Position spiegeln mit Kopie"},
        {"Text mit anderem", t, 2, 0, true, false, false, false, true, "Gruppe auflösen", false, true, true, "Spiegeln mit Kopie"},
        {"Wand", wand, 1, 0, true, true, false, false, true, "Wand auflösen", false, true, true, "Spiegeln mit Kopie"},
        {"Wand mit anderem", wand, 2, 0, true, true, false, false, true, "Wand auflösen", false, true, true, "Spiegeln mit Kopie"},
        {"Tür mit anderem", tuer, 2, 0, true, true, false, true, true, "Gruppe auflösen", false, true, true, "Spiegeln mit Kopie"},
        {"Bitmap", b, 1, 0, true, true, false, false, false, "Gruppe auflösen", true, true, true, "Spiegeln mit Kopie"},
        {"Metafile", m, 1, 0, true, true, false, false, false, "Gruppe auflösen", false, false, false, "Spiegeln mit Kopie"},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        // the items start opposite to what the case expects where the preparation sets them
        for (const char *n : {"Information1", "Zusatzinformationen1", "Texteditieren1", "Bitmapexportieren1", "Gruppeauflsen2"}) {
            aktion(n)->setVisible(true);
            aktion(n)->setEnabled(true);
        }
        for (const char *n : {"Drehen3", "SpiegelnohneKopie1", "SpiegelnmitKopie1"})
            aktion(n)->setEnabled(c.drehenvorher);
        objektposition = c.position;
        auswahlelementanzahl = c.anzahl;
        bereichsmodus = c.bereich;
        kontextmenuvorbereiten();
        EXPECT_EQ(aktion("Information1")->isEnabled(), c.info);
        EXPECT_EQ(aktion("Texteditieren1")->isVisible(), c.text);
        EXPECT_EQ(aktion("N2")->isVisible(), c.text);
        EXPECT_EQ(aktion("Zusatzinformationen1")->isVisible(), c.zusatz);
        EXPECT_EQ(aktion("Gruppeauflsen2")->isEnabled(), c.aufloesen);
        EXPECT_EQ(aktion("Gruppeauflsen2")->text(), QString::fromUtf8(c.aufloesentitel));
        EXPECT_EQ(aktion("Bitmapexportieren1")->isVisible(), c.bitmap);
        EXPECT_EQ(aktion("Drehen3")->isEnabled(), c.drehen);
        EXPECT_EQ(aktion("SpiegelnmitKopie1")->isEnabled(), c.drehen);
        EXPECT_EQ(aktion("SpiegelnohneKopie1")->isEnabled(), c.ohnekopie);
        EXPECT_EQ(aktion("SpiegelnmitKopie1")->text(), QString::fromUtf8(c.mittitel));
    }
    bereichsmodus = 0;
    auswahlelementanzahl = 0;
}

// A right click on a line opens the prepared object menu; its "Information..." opens the
// line's information form.
TEST_F(Pfeilpaletteprobe, RightClickOpensThePreparedObjectMenu)
{
    QStringList geoeffnet;
    formfabriksetzen(QStringLiteral("linieninformation"),
                     [&] { return new Probeform([&] { geoeffnet << QStringLiteral("linieninformation"); }); });
    auto zx = [](double px) { return px * zoomfaktor + bildversatzx; };
    auto zy = [](double py) { return py * zoomfaktor + bildversatzy; };
    const std::int32_t p = linie(zx(100), zy(100), zx(300), zy(100), false);
    f->Figurzeichnen();
    QWidget *flaeche = f->zeichenflaeche();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(200, 100), flaeche->mapToGlobal(QPointF(200, 100)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    druck.setTimestamp(100000);
    QApplication::sendEvent(flaeche, &druck);
    zdtest::doppelklickabwarten(); // the arrow tool waits whether a double click follows
    auto *menue = f->findChild<QMenu *>(QStringLiteral("Kontextmenu"));
    EXPECT_EQ(objektposition, p);
    EXPECT_FALSE(f->findChild<QMenu *>(QStringLiteral("Kontextmenu2"))->isVisible());
    ASSERT_TRUE(menue->isVisible());
    EXPECT_TRUE(aktion("Information1")->isEnabled());
    EXPECT_FALSE(aktion("Texteditieren1")->isVisible());
    aktion("Information1")->trigger();
    menue->hide();
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(200, 100), flaeche->mapToGlobal(QPointF(200, 100)),
                    Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    los.setTimestamp(100010);
    QApplication::sendEvent(flaeche, &los);
    EXPECT_EQ(geoeffnet, QStringList{"linieninformation"});
    formfabriksetzen(QStringLiteral("linieninformation"), nullptr);
}

// "Information..." by the picked object: markers only with line starts 21..29, guide lines their
// own form, texts the editor, walls, comments and group ends nothing.
TEST_F(Pfeilpaletteprobe, InformationByObjectKind)
{
    QStringList geoeffnet;
    formfabriksetzen(QStringLiteral("linieninformation"), [&] {
        return new Probeform([&] { geoeffnet << (hilfsobjektinfo ? QStringLiteral("hilfslinie") : QStringLiteral("linie")); });
    });
    std::vector<std::int32_t> editiert;
    const zd::Wertesicherung dienste(pfeildienste());
    pfeildienste().texteditieren = [&](std::int32_t q) { editiert.push_back(q); };

    // the plain line creator leaves the line start alone
    auto mitanfang = [&](std::uint8_t anfang, double y) {
        linienanfang = anfang;
        const std::int32_t p = neu([y] { return linie3derzeugen(inzeichnung, 0, 10, y, 0, 100, y, 0); }, false);
        linienanfang = 0;
        return p;
    };
    const std::int32_t anfang30 = mitanfang(30, 10);
    const std::int32_t marker = mitanfang(25, 30);
    aktuellerlinienstil = 55;
    const std::int32_t hilfs = linie(10, 50, 100, 50, false);
    aktuellerlinienstil = 1;
    const std::int32_t wand = neu([] { return wandlinieerzeugen(inzeichnung, 0, 10, 70, 100, 70); }, false);
    const std::int32_t t = text(200, 200);
    textzeilen[1] = QStringLiteral("Notiz");
    const std::int32_t k = neu([] {
        return kommentarerzeugen(inzeichnung, QStringLiteral("Arial"), 1, 300, 300, 100, 10, 0, 0, 0, 0, 0, 0, 0, 100);
    }, false);
    const std::int32_t g = gruppe("Tür");
    const std::int32_t ende = g + 2;
    ASSERT_EQ(getobjekttyp(ende), otGruppenende);

    struct Fall {
        const char *name;
        std::int32_t position;
        QStringList formen;
        bool editor;
    };
    const Fall faelle[] = {
        {"Linienanfang 30", anfang30, {"linie"}, false},
        {"Marker", marker, {}, false},
        {"Hilfslinie", hilfs, {"hilfslinie"}, false},
        {"Wandlinie", wand, {}, false},
        {"Kommentar", k, {}, false},
        {"Gruppenende", ende, {}, false},
        {"nichts gepickt", 0, {}, false},
        {"Text", t, {}, true},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        geoeffnet.clear();
        editiert.clear();
        objektposition = c.position;
        aktion("Information1")->trigger();
        EXPECT_EQ(geoeffnet, c.formen);
        EXPECT_EQ(editiert, c.editor ? std::vector<std::int32_t>{c.position} : std::vector<std::int32_t>{});
    }
    // "Text editieren" opens the picked text
    editiert.clear();
    objektposition = t;
    aktion("Texteditieren1")->trigger();
    EXPECT_EQ(editiert, std::vector<std::int32_t>{t});
    EXPECT_EQ(textobjektposition, t);

    formfabriksetzen(QStringLiteral("linieninformation"), nullptr);
}

// "Löschen" of the menu that a right click on a line opened (the line is in point edit then)
// removes the line; undo brings it back.
TEST_F(Pfeilpaletteprobe, RightClickDeleteRemovesThePickedLine)
{
    auto zx = [](double px) { return px * zoomfaktor + bildversatzx; };
    auto zy = [](double py) { return py * zoomfaktor + bildversatzy; };
    const std::int32_t p = linie(zx(100), zy(100), zx(300), zy(100), false);
    const std::int32_t q = linie(zx(100), zy(200), zx(300), zy(200), false);
    f->Figurzeichnen();
    QWidget *flaeche = f->zeichenflaeche();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(200, 100), flaeche->mapToGlobal(QPointF(200, 100)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    druck.setTimestamp(100000);
    QApplication::sendEvent(flaeche, &druck);
    zdtest::doppelklickabwarten();
    auto *menue = f->findChild<QMenu *>(QStringLiteral("Kontextmenu"));
    ASSERT_TRUE(menue->isVisible());
    // the line shows on the surface until it is deleted
    auto dunkel = [&] {
        const QImage bild = flaeche->grab().toImage();
        for (int y = 98; y <= 102; ++y)
            if (qGray(bild.pixel(150, y)) < 128)
                return true;
        return false;
    };
    ASSERT_TRUE(dunkel());
    aktion("Lschen2")->trigger();
    menue->hide();
    const auto l = lebende();
    ASSERT_EQ(l.size(), 1u);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(l[0], x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(y1, zy(200)); // the other line stays
    EXPECT_FALSE(dunkel());
    undo();
    EXPECT_EQ(lebende().size(), 2u);
    EXPECT_TRUE(dunkel());
    (void)p, (void)q;
}

// The view switches: each flips its flag and its check mark; "Bildschirmrefresh" (F5) redraws
// the whole surface, not only a frame.
TEST_F(Pfeilpaletteprobe, ViewSwitchesFlipTheirFlags)
{
    const std::uint8_t kommentare = kommentaresichtbar;
    aktion("Kommentare1")->trigger();
    EXPECT_EQ(kommentaresichtbar, 1 - kommentare);
    EXPECT_EQ(aktion("Kommentare1")->isChecked(), kommentaresichtbar == 1);
    aktion("Kommentare1")->trigger();
    EXPECT_EQ(kommentaresichtbar, kommentare);

    bildschirmrefresh = 1;
    bereichsrefresh = 1;
    EXPECT_EQ(aktion("Bildschirmrefresh1")->shortcut(), QKeySequence(Qt::Key_F5));
    aktion("Bildschirmrefresh1")->trigger();
    EXPECT_EQ(bildschirmrefresh, 0);
    EXPECT_EQ(bereichsrefresh, 0);
}

// The reference point off and on again leaves the surface as it was.
TEST_F(Pfeilpaletteprobe, ReferencePointOffAndOnLeavesTheScreen)
{
    linie(10, 10, 100, 10, false);
    f->Figurzeichnen();
    QWidget *flaeche = f->zeichenflaeche();
    const QImage vorher = flaeche->grab().toImage();
    const std::uint8_t sichtbar = referenzpunktsichtbar;
    aktion("Referenzpunkt1")->trigger();
    EXPECT_EQ(referenzpunktsichtbar, 1 - sichtbar);
    EXPECT_EQ(aktion("Referenzpunkt1")->isChecked(), referenzpunktsichtbar == 1);
    aktion("Referenzpunkt1")->trigger();
    EXPECT_EQ(referenzpunktsichtbar, sichtbar);
    EXPECT_EQ(flaeche->grab().toImage(), vorher);
}

// The overview opens from the button and closes from the menu item; both show its state.
TEST_F(Pfeilpaletteprobe, OverviewOpensAndCloses)
{
    QPointer<QDialog> form;
    formfabriksetzen(QStringLiteral("uebersicht"), [&] {
        form = new QDialog;
        return form.data();
    });
    knopf("ToolButton143")->click();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(aktion("GesamterPlan1")->isChecked());
    EXPECT_TRUE(knopf("ToolButton143")->isChecked());
    aktion("GesamterPlan1")->trigger();
    EXPECT_FALSE(form && form->isVisible());
    EXPECT_FALSE(aktion("GesamterPlan1")->isChecked());
    EXPECT_FALSE(knopf("ToolButton143")->isChecked());
    aktion("GesamterPlan1")->trigger(); // F11 opens it again
    EXPECT_TRUE(form && form->isVisible());
    EXPECT_TRUE(aktion("GesamterPlan1")->isChecked());
    delete form.data();
    formfabriksetzen(QStringLiteral("uebersicht"), nullptr);
}

// Right mouse button on "Editierte Bemaßung": the chosen colour is kept, a cancel keeps the old one.
TEST_F(Pfeilpaletteprobe, EditedDimensionColourFromTheRightButton)
{
    masseditfarbe = 0x0000FF;
    dialoge.farbe(std::nullopt).farbe(std::optional<zd::Farbe>(0x00FF00));
    QToolButton *b = knopf("ToolButton34");
    const bool unten = b->isChecked();
    // a press without its release would leave the button held for the tests after this one
    QTest::mouseClick(b, Qt::RightButton);
    EXPECT_EQ(masseditfarbe, 0x0000FF);
    QTest::mouseClick(b, Qt::RightButton);
    EXPECT_EQ(masseditfarbe, 0x00FF00);
    EXPECT_EQ(b->isChecked(), unten); // the right button does not switch the display
    EXPECT_EQ(dialoge.offen(), 0);
}

// "Eigenschaften ersetzen..." shows the property-replacement dialog.
TEST_F(Pfeilpaletteprobe, PropertyReplacementDialogShows)
{
    bool gezeigt = false;
    formfabriksetzen(QStringLiteral("eigenschaftendialog"), [] { return new QDialog; });
    dialoge.form([&](QDialog &) { gezeigt = true; });
    linie(10, 10, 20, 20);
    bereichberechnen(); // the command follows a selection
    aktion("Eigenschaftenersetzen1")->trigger();
    EXPECT_TRUE(gezeigt);
    formfabriksetzen(QStringLiteral("eigenschaftendialog"), nullptr);
}

// "Anzahl:" above 1 greys the ratio field out; back at 1 it is enabled and its value is the ratio.
TEST_F(Pfeilpaletteprobe, CountAboveOneDisablesTheRatio)
{
    struct Fall {
        const char *anzahl, *verhaeltnis;
        double *teilung;
    };
    for (const Fall c : {Fall{"hlanzahl", "FSpinEdit2", &hilfslinienteilung}, Fall{"lanzahl", "FSpinEdit7", &teilungsvorgabe}}) {
        SCOPED_TRACE(c.anzahl);
        auto *anzahl = knopf<TFSpinEdit>(c.anzahl);
        auto *verhaeltnis = knopf<TFSpinEdit>(c.verhaeltnis);
        // the field's own state: its panel follows the running tool
        auto eigen = [](QWidget *w) { return w->isEnabledTo(w->parentWidget()); };
        verhaeltnis->SetValue(30);
        *c.teilung = 0;
        anzahl->setText(QStringLiteral("2"));
        EXPECT_FALSE(eigen(verhaeltnis));
        EXPECT_EQ(*c.teilung, 0);
        anzahl->setText(QStringLiteral("1"));
        EXPECT_TRUE(eigen(verhaeltnis));
        EXPECT_EQ(*c.teilung, 30);
    }
}

// "Kommentar einfügen" starts the comment tool without the annotation boxes and the
// insertion-point choice that the hint-text and repeat tools show.
TEST_F(Pfeilpaletteprobe, CommentToolHidesTheAnnotationControls)
{
    auto zeigt = [&](const char *name) {
        QWidget *w = knopf<QWidget>(name);
        if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
            for (QAction *a : t->actions())
                if (t->widgetForAction(a) == w)
                    return a->isVisible();
        return !w->isHidden();
    };
    knopf("Toolbutton162")->click();
    struct Fall {
        const char *vorher; // the text tool that shows the controls
        std::vector<const char *> steuerungen;
    };
    for (const Fall &c : {Fall{"ToolButton199", {"Panel25"}}, Fall{"textwiederholen", {"RadioButton9", "RadioButton10"}}}) {
        SCOPED_TRACE(c.vorher);
        knopf(c.vorher)->click();
        for (const char *n : c.steuerungen)
            ASSERT_TRUE(zeigt(n)) << n;
        knopf("Kommentar")->click();
        EXPECT_EQ(werkzeug, wzKommentar);
        EXPECT_EQ(werkzeugvorspeicher3, wzKommentar);
        for (const char *n : c.steuerungen)
            EXPECT_FALSE(zeigt(n)) << n;
    }
}

// F6 switches the crosshair and keeps the running tool; switched on it takes the cursor area,
// switched off over the surface it gives the system cursor back and stays on the surface.
TEST_F(Pfeilpaletteprobe, CrosshairShortcutKeepsTheToolAndTheCursorArea)
{
    const std::uint8_t kreuz = fadenkreuz;
    EXPECT_EQ(aktion("Fadenkreuz2")->shortcut(), QKeySequence(Qt::Key_F6));
    struct Fall {
        std::uint8_t vorher, leer;
        std::uint8_t nachher, leernachher;
        Qt::CursorShape zeiger;
    };
    for (const Fall c : {Fall{0, 0, 1, 1, Qt::BlankCursor}, Fall{1, 1, 0, 1, Qt::ArrowCursor}}) {
        SCOPED_TRACE(int(c.vorher));
        fadenkreuz = c.vorher;
        leerpanelaktiv = c.leer;
        f->zeichenflaeche()->setCursor(c.vorher ? Qt::BlankCursor : Qt::ArrowCursor);
        aktion("Fadenkreuz2")->trigger();
        EXPECT_EQ(fadenkreuz, c.nachher);
        EXPECT_EQ(leerpanelaktiv, c.leernachher);
        EXPECT_EQ(fadenkreuzumgeschaltet, 1);
        EXPECT_EQ(aktion("Fadenkreuz1")->isChecked(), c.nachher == 1);
        EXPECT_EQ(f->zeichenflaeche()->cursor().shape(), c.zeiger);
    }
    fadenkreuz = kreuz;
    leerpanelaktiv = 0;
    fadenkreuzumgeschaltet = 0;
}

// "Gruppe auflösen" of the palette dissolves the selected group; undo brings it back.
TEST_F(Pfeilpaletteprobe, UngroupButtonDissolvesTheSelectedGroup)
{
    const std::int32_t g = gruppe("Tür");
    for (std::int32_t p = g; p <= g + 2; ++p)
        setmarkiert(p, 1);
    auswahlvorhanden = 1;
    bereichberechnen();
    auto gruppen = [] {
        int n = 0;
        for (std::int32_t p : lebende())
            n += getobjekttyp(p) == otGruppenanfang;
        return n;
    };
    ASSERT_EQ(gruppen(), 1);
    knopf("Toolbutton137")->click();
    EXPECT_EQ(gruppen(), 0);
    EXPECT_EQ(lebende().size(), 1u); // the member stays
    EXPECT_EQ(werkzeug, wzPfeil);
    undo();
    EXPECT_EQ(gruppen(), 1);
}
