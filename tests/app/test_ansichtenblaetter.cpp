// Views, layers and sheets as the real main window shows them around opening a drawing.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/TEbenenmanager.h"
#include "app/TProjektmanager.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/meldung.h"
#include "app/projektoptionen.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "render/zeichenflaeche.h"
#include "tools/linienwerkzeuge.h"
#include "core/integritaet.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "output/TAnsichtendrucken.h"
#include "output/druckzustand.h"
#include "platform/testdialoge.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <memory>

namespace {

struct Ansichtenblaetter : zdtest::Fensterprobe {
    void SetUp() override
    {
        geaendert = 0;
        speicherdateiname.clear();
        for (auto &e : letztedateien)
            e.clear();
        fensteroeffnen({1200, 800}); // the long-lived forms, as the program's start makes them
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    void ausloesen(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    static void linie(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    static void ansicht(int n, const char *name)
    {
        ansichtsnamen[n] = QString::fromUtf8(name);
        ansichtspeichern(n);
    }
    QStringList reiter() const
    {
        QStringList r;
        auto *t = f->findChild<QTabBar *>(QStringLiteral("ansichtencontrol"));
        for (int i = 0; t && i < t->count(); ++i)
            r << t->tabText(i);
        return r;
    }
    bool reitersichtbar() const
    {
        auto *t = f->findChild<QTabBar *>(QStringLiteral("ansichtencontrol"));
        return t && t->isVisible();
    }
    bool ansichtendruckenfrei()
    {
        QMenu *datei = f->hauptmenue(QStringLiteral("Datei1"));
        emit datei->aboutToShow();
        return f->aktion(QStringLiteral("Ansichtendrucken1"))->isEnabled();
    }
    static QStringList managerebenen(const TEbenenmanager &m)
    {
        QStringList l;
        for (const Ebenenmanagerzeile &z : m.zeilen())
            l << z[5];
        return l;
    }
};

} // namespace

TEST_F(Ansichtenblaetter, OpeningShowsTheViewsInTabsManagerAndPrintMenu)
{
    const QString datei = ordner.filePath(QStringLiteral("Plan.zdz"));
    linie(100, 100, 200, 100);
    planteilnamen[2] = QStringLiteral("Decken");
    foliennamen[2][1] = QStringLiteral("Unterebene 1");
    ebenenanzeigeaktualisieren();
    ansicht(1, "Erdgeschoss");
    ansicht(2, "Schnitt A");
    geaendert = 1;
    dialoge.datei(datei);
    ausloesen("Sichernunter1");
    ASSERT_EQ(geaendert, 0);

    auto *views = qobject_cast<TProjektmanager *>(dauerform(QStringLiteral("TProjektmanager")));
    auto *layers = qobject_cast<TEbenenmanager *>(dauerform(QStringLiteral("TEbenenmanager")));
    ASSERT_TRUE(views && layers);
    views->show();
    layers->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(layers));

    ausloesen("Neu1");
    EXPECT_FALSE(managerebenen(*layers).join('|').contains(QStringLiteral("Decken")))
        << managerebenen(*layers).join('|').toStdString();
    EXPECT_FALSE(reitersichtbar());

    ausloesen("Datei11");
    EXPECT_EQ(reiter(), QStringList({"Freie Ansicht", "Erdgeschoss", "Schnitt A"}));
    EXPECT_TRUE(reitersichtbar());
    EXPECT_EQ(views->Edit[1]->text(), QStringLiteral("Erdgeschoss"));
    EXPECT_EQ(views->Edit[2]->text(), QStringLiteral("Schnitt A"));
    EXPECT_TRUE(ansichtendruckenfrei());
    EXPECT_TRUE(managerebenen(*layers).join('|').contains(QStringLiteral("Decken")))
        << managerebenen(*layers).join('|').toStdString();
}

// A view shown (also for printing) activates its layer: with nothing selected and no move
// pending that asks nothing, also right after drawing.
TEST_F(Ansichtenblaetter, ShowingAViewAfterDrawingAsksNothing)
{
    fangaktiv = 0;
    anwendungaktiv = 1;
    mausbewegungsperre = 0;
    beschaeftigt = 0;
    QWidget *flaeche = f->zeichenflaeche();
    for (int art : {0, 1, 2}) { // lines, polyline, group
        erzeugenals = std::uint8_t(art);
        f->findChild<QToolButton *>(QStringLiteral("Toolbutton161"))->click(); // the line palette
        f->findChild<QToolButton *>(QStringLiteral("ToolButton125"))->click();
        ASSERT_EQ(werkzeug, wzRechteck);
        for (QPoint p : {QPoint(200, 200 + 20 * art), QPoint(400, 300 + 20 * art)}) {
            QTest::mouseMove(flaeche, p);
            QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, p);
        }
    }
    ASSERT_GE(objektanzahl, 4);
    const std::int32_t n = objektanzahl;
    ansicht(1, "Grundriss");
    ansichtzeigen(1);
    EXPECT_TRUE(dialoge.fragen().empty());
    drucker().setOutputFileName(ordner.filePath(QStringLiteral("a.pdf")));
    angepasstdrucken = 1;
    ansichtendrucken({1});
    EXPECT_TRUE(dialoge.fragen().empty());
    EXPECT_EQ(objektanzahl, n);
}

// The menu "Blätter" and the sheet panel as a user meets them: made, switched and deleted
// through the window's own controls.
TEST_F(Ansichtenblaetter, SheetPanelAndMenuFollowTheSheets)
{
    auto *menue = f->findChild<QMenu *>(QStringLiteral("Bltter1"));
    auto *panel = f->findChild<QWidget *>(QStringLiteral("Blattpanel"));
    auto *zurueck = f->findChild<QToolButton *>(QStringLiteral("SpeedButton63"));
    auto *vor = f->findChild<QToolButton *>(QStringLiteral("SpeedButton64"));
    auto *nummer = f->findChild<QLineEdit *>(QStringLiteral("Edit2"));
    auto *anzahl = f->findChild<QLabel *>(QStringLiteral("Label74"));
    ASSERT_TRUE(menue && panel && zurueck && vor && nummer && anzahl);
    EXPECT_FALSE(zurueck->icon().isNull());
    EXPECT_EQ(vor->toolTip(), QStringLiteral("Blatt vor"));
    // The menu works only on the sheet.
    if (layoutmodus == 1)
        ausloesen("Layoutansicht1");
    EXPECT_FALSE(menue->menuAction()->isEnabled());
    ausloesen("Layoutansicht1");
    EXPECT_TRUE(menue->menuAction()->isEnabled());
    EXPECT_FALSE(panel->isVisible()) << "one sheet";
    EXPECT_FALSE(f->aktion(QStringLiteral("AktuellesBlattlschen1"))->isEnabled());

    linie(blattlinks + 10, blattoben + 10, blattlinks + 100, blattoben + 50);
    double x1, y1, x2, y2;
    getlinie(objektanzahl, x1, y1, x2, y2);
    for (int k = 0; k < 2; ++k) {
        dialoge.form([](QDialog &d) { static_cast<TProjektoptionen &>(d).Button1->click(); }); // OK
        ausloesen("NeuesBlatt1");
    }
    ASSERT_EQ(blattanzahl, 3);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(anzahl->text(), QStringLiteral("/ 3"));
    EXPECT_EQ(nummer->text(), QStringLiteral("3"));
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_FALSE(vor->isEnabled());
    EXPECT_TRUE(f->aktion(QStringLiteral("Blatt3"))->isVisible());
    EXPECT_TRUE(f->aktion(QStringLiteral("Blatt3"))->isChecked());
    EXPECT_FALSE(f->aktion(QStringLiteral("Blatt4"))->isVisible());

    QTest::mouseClick(zurueck, Qt::LeftButton);
    EXPECT_EQ(aktuellesblatt, 2);
    EXPECT_EQ(nummer->text(), QStringLiteral("2"));
    EXPECT_TRUE(vor->isEnabled());
    nummer->setFocus();
    nummer->selectAll();
    QTest::keyClicks(nummer, QStringLiteral("1"));
    EXPECT_EQ(aktuellesblatt, 1);
    EXPECT_FALSE(zurueck->isEnabled());
    f->aktion(QStringLiteral("Blatt3"))->trigger();
    EXPECT_EQ(aktuellesblatt, 3);
    EXPECT_TRUE(f->aktion(QStringLiteral("Blatt3"))->isChecked());
    EXPECT_FALSE(f->aktion(QStringLiteral("Blatt1"))->isChecked());

    ausloesen("AktuellesBlattlschen1");
    EXPECT_EQ(blattanzahl, 2);
    EXPECT_EQ(aktuellesblatt, 2);
    EXPECT_EQ(anzahl->text(), QStringLiteral("/ 2"));
    EXPECT_FALSE(f->aktion(QStringLiteral("Blatt3"))->isVisible());
    ausloesen("AktuellesBlattlschen1");
    EXPECT_EQ(blattanzahl, 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(f->aktion(QStringLiteral("AktuellesBlattlschen1"))->isEnabled());
    // Sheets only come and go: the drawing stays where it was.
    double a1, b1, a2, b2;
    getlinie(objektanzahl, a1, b1, a2, b2);
    EXPECT_EQ(QRectF(QPointF(a1, b1), QPointF(a2, b2)), QRectF(QPointF(x1, y1), QPointF(x2, y2)));
}

// The layer and sub-layer boxes show the layer's own scale, protection in colour and long
// names narrow, in boxes wide enough to read them.
TEST_F(Ansichtenblaetter, LayerBoxesShowScaleProtectionAndLongNames)
{
    massstab = 100;
    planteilnamen[1] = QStringLiteral("Grundriss");
    planteilnamen[2] = QStringLiteral("Decke");
    planteilnamen[3] = QStringLiteral("Bewehrung der Decke über dem Erdgeschoss");
    planteilmassstaebe[1] = 100; // the drawing's scale: no suffix
    planteilmassstaebe[2] = 50;
    planteilgeschuetzt[3] = 1;
    foliennamen[3][1] = QStringLiteral("Untere Lage");
    foliennamen[3][2] = QStringLiteral("Obere Lage");
    folienschutz[3][2] = 1;
    aktivesplanteil = 3;
    aktivefolie = 1;
    ebenenanzeigeaktualisieren();
    auto *ebenen = f->findChild<QComboBox *>(QStringLiteral("ComboBox5"));
    auto *folien = f->findChild<QComboBox *>(QStringLiteral("ComboBox8"));
    ASSERT_TRUE(ebenen && folien);
    EXPECT_EQ(ebenen->width(), 225);
    EXPECT_EQ(folien->width(), 225);
    ASSERT_EQ(ebenen->count(), 3);
    EXPECT_EQ(ebenen->itemText(0), QStringLiteral("Grundriss"));
    EXPECT_EQ(ebenen->itemText(1), QStringLiteral("Decke   [M 1:50]"));
    auto farbe = [](QComboBox *c, int i) { return c->itemData(i, Qt::ForegroundRole).value<QBrush>().color(); };
    EXPECT_EQ(farbe(ebenen, 0), QColor(0, 0, 0));
    EXPECT_EQ(farbe(ebenen, 2), QColor(255, 0, 0));
    EXPECT_EQ(ebenen->itemData(2, Qt::FontRole).value<QFont>().family(), QStringLiteral("Arial Narrow"));
    EXPECT_EQ(ebenen->palette().color(QPalette::ButtonText), QColor(255, 0, 0)) << "the current, protected layer";
    ASSERT_EQ(folien->count(), 2);
    EXPECT_EQ(farbe(folien, 0), QColor(255, 128, 0)) << "orange: only its layer is protected";
    EXPECT_EQ(farbe(folien, 1), QColor(255, 0, 0));
}

// The user's round: a plan with three layers, two sheets at different places and four views is
// saved, reopened, printed view by view through "Ansichten drucken...", saved and reopened
// again; every object, sheet, view and the zero point stay where they were.
TEST_F(Ansichtenblaetter, APlanPrintedViewByViewStaysWhereItWas)
{
    const QString datei = ordner.filePath(QStringLiteral("Haus.zdz"));
    planteilnamen[2] = QStringLiteral("Decke");
    foliennamen[2][1] = QStringLiteral("Unterebene 1");
    planteilnamen[3] = QStringLiteral("Bemaßung");
    foliennamen[3][1] = QStringLiteral("Unterebene 1");
    ebenenanzeigeaktualisieren();
    blattanzahl = 2;
    aktuellesblatt = 1;
    blattrechtecke[1] = {blattlinks, blattoben, blattbreite, blatthoehe};
    blattrechtecke[2] = {blattlinks + 500, blattoben, blattbreite, blatthoehe};
    blattnamen[1] = QStringLiteral("Blatt 2");
    blattmenueeintraege[1].sichtbar = blattmenueeintraege[0].sichtbar = true;
    for (int l = 1; l <= 3; ++l) {
        aktivesplanteil = std::uint8_t(l);
        linie(blattlinks + 10 * l, blattoben + 20, blattlinks + 100, blattoben + 30 * l);
        linie(blattrechtecke[2].links + 10 * l, blattoben + 20, blattrechtecke[2].links + 90, blattoben + 40);
    }
    aktivesplanteil = 1;
    const char *namen[4] = {"Blatt zwei", "Erdgeschoss", "Decke", "Detail"};
    for (int n = 1; n <= 4; ++n) {
        bildversatzx = blattlinks - 10 * n;
        bildversatzy = blattoben - 5 * n;
        ansicht(n, namen[n - 1]);
    }
    // the first view shows the second sheet, the last one the current sheet
    ansichten[1].aktuellesblatt = 2;
    ansichten[1].bildversatzx = blattrechtecke[2].links - 40;
    geaendert = 1;
    dialoge.datei(datei);
    ausloesen("Sichernunter1");

    struct Stand {
        QStringList linien;
        std::vector<std::int32_t> blaetter, ansichten;
        double nx, ny;
        int blatt;
        bool operator==(const Stand &) const = default;
    };
    auto stand = [] {
        Stand s;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otLinie && objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt)) {
                double x1, y1, x2, y2;
                getlinie(p, x1, y1, x2, y2);
                s.linien << QStringLiteral("%1 %2 %3 %4 %5").arg(getplanteil(p)).arg(x1).arg(y1).arg(x2).arg(y2);
            }
        for (int k = 1; k <= blattanzahl; ++k)
            s.blaetter.insert(s.blaetter.end(), {blattrechtecke[k].links, blattrechtecke[k].oben});
        for (int n = 1; n <= 4; ++n)
            s.ansichten.insert(s.ansichten.end(), {ansichten[n].bildversatzx, ansichten[n].bildversatzy,
                                                   ansichten[n].aktuellesblatt});
        s.nx = nullpunktx;
        s.ny = nullpunkty;
        s.blatt = aktuellesblatt;
        return s;
    };
    ausloesen("Neu1");
    ausloesen("Datei11");
    const Stand geoeffnet = stand();
    ASSERT_EQ(geoeffnet.linien.size(), 6);
    ASSERT_EQ(blattanzahl, 2);

    drucker().setOutputFileName(ordner.filePath(QStringLiteral("Haus.pdf")));
    angepasstdrucken = 1;
    dialoge.form([](QDialog &d) {
        auto &form = static_cast<TAnsichtendrucken &>(d);
        for (int i = 0; i < form.CheckListBox2->count(); ++i)
            form.CheckListBox2->item(i)->setCheckState(Qt::Checked);
        form.Button25->click();
    });
    ASSERT_TRUE(ansichtendruckenfrei()); // the file menu opens
    ausloesen("Ansichtendrucken1");
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QStringLiteral("Haus.pdf"))));
    EXPECT_TRUE(stand() == geoeffnet);

    geaendert = 1;
    ausloesen("Sichern1");
    ausloesen("Neu1");
    ausloesen("Datei11");
    EXPECT_TRUE(stand() == geoeffnet);
    EXPECT_EQ(stand().linien, geoeffnet.linien);
}

// The views manager opens on the screen: its design bounds suit a wide screen only, and bounds
// stored on another screen may lie beyond this one.
TEST_F(Ansichtenblaetter, TheViewsManagerOpensOnTheScreen)
{
    auto *views = qobject_cast<TProjektmanager *>(dauerform(QStringLiteral("TProjektmanager")));
    ASSERT_NE(views, nullptr);
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(frei.width(), 1529 + 357) << "the test needs a screen narrower than the design's";
    struct Fall {
        const char *links, *oben;
    };
    for (const Fall &c : {Fall{nullptr, nullptr}, Fall{"5000", "-300"}, Fall{"-900", "40"}}) {
        if (c.links) {
            meldung::registryschreiben(QStringLiteral("Zendrix"), QStringLiteral("projektmanager"), QStringLiteral("Left"),
                                       QString::fromLatin1(c.links));
            meldung::registryschreiben(QStringLiteral("Zendrix"), QStringLiteral("projektmanager"), QStringLiteral("Top"),
                                       QString::fromLatin1(c.oben));
        }
        ausloesen("Ansichtmerken1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(views)) << (c.links ? c.links : "design");
        const QRect g = views->geometry();
        EXPECT_GE(g.left(), frei.left()) << (c.links ? c.links : "design");
        EXPECT_LE(g.right(), frei.right()) << (c.links ? c.links : "design");
        EXPECT_GE(g.top(), frei.top()) << (c.links ? c.links : "design");
        EXPECT_EQ(g.width(), 357) << "moved, not resized";
        ausloesen("Ansichtmerken1");
        ASSERT_TRUE(QTest::qWaitFor([views] { return !views->isVisible(); }));
    }
}

// Names with gaps (from a file or a macro): each entry of the layer and sub-layer boxes stands
// for its own layer, both when it is chosen and when it is shown as the active one.
TEST_F(Ansichtenblaetter, LayerBoxesWithGapsInTheNamesChooseTheNamedLayer)
{
    planteilnamen[1] = QStringLiteral("Grundriss");
    planteilnamen[2].clear();
    planteilnamen[3] = QStringLiteral("Decke");
    planteilnamen[5] = QStringLiteral("Dach");
    foliennamen[3][1] = QStringLiteral("Untere Lage");
    foliennamen[3][2].clear();
    foliennamen[3][4] = QStringLiteral("Obere Lage");
    aktivesplanteil = 5;
    aktivefolie = 1;
    foliennamen[5][1] = QStringLiteral("Unterebene 1");
    ebenenanzeigeaktualisieren();
    auto *ebenen = f->findChild<QComboBox *>(QStringLiteral("ComboBox5"));
    auto *folien = f->findChild<QComboBox *>(QStringLiteral("ComboBox8"));
    ASSERT_TRUE(ebenen && folien);
    EXPECT_EQ(ebenen->currentText(), QStringLiteral("Dach"));

    ebenen->setCurrentIndex(ebenen->findText(QStringLiteral("Decke")));
    EXPECT_EQ(aktivesplanteil, 3);
    EXPECT_EQ(ebenen->currentText(), QStringLiteral("Decke"));
    folien->setCurrentIndex(folien->findText(QStringLiteral("Obere Lage")));
    EXPECT_EQ(aktivefolie, 4);
    EXPECT_EQ(folien->currentText(), QStringLiteral("Obere Lage"));
}
