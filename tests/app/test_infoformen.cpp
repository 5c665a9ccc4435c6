#include <gtest/gtest.h>

#include "common/flaechenklicks.h"

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/werkzeugcodes.h"
#include "core/zahlentext.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "core/zeichnungstabellen.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "layers/ebenen.h"
#include "interaction/objektinformation.h"
#include "platform/testdialoge.h"
#include "render/ansichtzustand.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"
#include "styles/TBitmapinformation.h"
#include "styles/TGruppeninformation.h"
#include "styles/TMarkerpunkte.h"
#include "styles/TVerlaufinformation.h"
#include "core/palettenwerte.h"
#include <QRadioButton>
#include <QSpinBox>
#include "app/dauerformen.h"
#include "edit/auswahlattribute.h"
#include <QAction>
#include <QSlider>
#include <QToolButton>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// The information forms opened by the arrow tool's double click in the real main window.
struct Infoformprobe : zdtest::Fensterprobe {
    struct {
        double faktor, massstab, nx, ny;
        QString name;
    } alt;

    void SetUp() override
    {
        Fensterprobe::SetUp();
        fensteroeffnen({900, 700}, false);
        if (HasFatalFailure())
            return;
        fangaktiv = 0;
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        kopierenaktiv = 0;
        objektposition = 0;
        duplizierenaktiv = 0;
        uebersichtklick = 0;
        gespeichertflag = 0;
        feldeingabeaktiv = 0;
        werkzeug = wzPfeil;
        ersterschritt();
        // one display unit is one stored unit, from the plane's origin
        alt = {einheitenfaktor, massstab, nullpunktx, nullpunkty, einheitenname};
        einheitenfaktor = 1;
        massstab = 1;
        planteilmassstaebe[aktivesplanteil] = 0;
        nullpunktx = nullpunkty = 0;
        drehwinkel = 0;
    }
    void TearDown() override
    {
        einheitenfaktor = alt.faktor;
        massstab = alt.massstab;
        nullpunktx = alt.nx;
        nullpunkty = alt.ny;
        einheitenname = alt.name;
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    QWidget *flaeche() { return f->zeichenflaeche(); }
    static double zx(double px) { return px * zoomfaktor + bildversatzx; }
    static double zy(double py) { return py * zoomfaktor + bildversatzy; }
    void doppelklick(QPoint p) { zdtest::doppelklick(flaeche(), p); }
    bool da(std::int32_t p) { return objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt); }
    // The live object of a type (the undo snapshot keeps hidden copies of the old one).
    std::int32_t lebend(std::uint8_t typ)
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == typ && da(p))
                return p;
        return 0;
    }
    // A field typed into as a user does, then left for the OK button.
    static void tippen(QDialog &d, QLineEdit *feld, const QString &text, QWidget *danach)
    {
        QApplication::setActiveWindow(&d);
        feld->setFocus();
        ASSERT_TRUE(feld->hasFocus());
        feld->selectAll();
        QTest::keyClicks(feld, text);
        danach->setFocus();
    }

    // A group of an L of two lines: 200 wide, 100 high on the surface.
    std::int32_t gruppe(const QString &name = QString(), bool mittext = false)
    {
        undoschritt();
        gruppenname = name;
        const std::int32_t g = gruppenanfangerzeugen();
        seterzeugungsschritt(g, aktuellerundoschritt);
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, zx(100), zy(300), zx(300), zy(300), 0),
                             aktuellerundoschritt);
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, zx(100), zy(200), zx(100), zy(300), 0),
                             aktuellerundoschritt);
        if (mittext) {
            textzeilen[1] = QStringLiteral("Notiz");
            seterzeugungsschritt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, zx(150), zy(250), 100,
                                              float(10 * zoomfaktor), 0, 0, 0, 0, 0, 0, 0, 100),
                                 aktuellerundoschritt);
        }
        seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
        return g;
    }
    struct Rechteck {
        double x1, y1, x2, y2;
    };
    Rechteck gruppenbereich()
    {
        const std::int32_t g = lebend(otGruppenanfang);
        gruppenbereichberechnen(g);
        Rechteck r{};
        getgruppe(g, r.x1, r.y1, r.x2, r.y2);
        return r;
    }
};

QString zahl(double v) { return QString::number(v, 'f', 6); }

TGruppeninformation &gruppenform(QDialog &d)
{
    auto *g = qobject_cast<TGruppeninformation *>(&d);
    if (!g)
        throw std::runtime_error("no group information");
    return *g;
}

// OK without an edit leaves the drawing and the undo history as they were.
TEST_F(Infoformprobe, GroupOkWithoutEditChangesNothing)
{
    gruppe(QStringLiteral("Tisch"));
    const Rechteck vorher = gruppenbereich();
    const std::int8_t schritt = aktuellerundoschritt;
    const std::int32_t anzahl = objektanzahl;
    QString titel, name, x, breite, hoehe;
    dialoge.form([&](QDialog &d) {
        TGruppeninformation &g = gruppenform(d);
        titel = d.windowTitle();
        name = g.name()->text();
        x = g.x1()->text();
        breite = g.breite()->text();
        hoehe = g.hoehe()->text();
        QTest::mouseClick(g.okknopf(), Qt::LeftButton);
    });
    doppelklick({200, 300});
    EXPECT_EQ(dialoge.offen(), 0);
    EXPECT_EQ(titel, "Gruppeninformation");
    EXPECT_EQ(name, "Tisch");
    EXPECT_NEAR(textalszahl(x), zx(100), 1e-5); // five decimals
    EXPECT_NEAR(textalszahl(breite), 200 * zoomfaktor, 1e-3); // shown with three
    EXPECT_NEAR(textalszahl(hoehe), 100 * zoomfaktor, 1e-3);
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_EQ(objektanzahl, anzahl);
    const Rechteck nachher = gruppenbereich();
    EXPECT_DOUBLE_EQ(nachher.x1, vorher.x1);
    EXPECT_DOUBLE_EQ(nachher.y2, vorher.y2);
}

// The edits of size and position: what the group's extents become, and undo brings them back.
TEST_F(Infoformprobe, GroupSizeAndPositionEdits)
{
    struct Fall {
        const char *was;
        bool proportionen;
        std::function<void(QDialog &, TGruppeninformation &, double W, double H)> tun;
        double fx, fy, dx, dy; // expected: factors of width and height, move of the first corner
    };
    const Fall faelle[] = {
        {"doubled width keeps the proportion", true,
         [](QDialog &d, TGruppeninformation &g, double W, double H) {
             tippen(d, g.breite(), zahl(2 * W), g.okknopf());
             EXPECT_NEAR(textalszahl(g.hoehe()->text()), 2 * H, 1e-3);
         },
         2, 2, 0, 0},
        {"height entered last scales by the height", true,
         [](QDialog &d, TGruppeninformation &g, double, double H) {
             tippen(d, g.hoehe(), zahl(3 * H), g.okknopf());
         },
         3, 3, 0, 0},
        {"only X moves", true,
         [](QDialog &d, TGruppeninformation &g, double, double) {
             tippen(d, g.x1(), zahl(textalszahl(g.x1()->text()) + 50), g.okknopf());
         },
         1, 1, 50, 0},
        {"free proportions scale each side", false,
         [](QDialog &d, TGruppeninformation &g, double W, double H) {
             tippen(d, g.breite(), zahl(W / 2), g.hoehe());
             tippen(d, g.hoehe(), zahl(H * 4), g.okknopf());
         },
         0.5, 4, 0, 0},
        {"a width of 0 keeps the size, the move happens", true,
         [](QDialog &d, TGruppeninformation &g, double, double) {
             g.proportionen()->setChecked(false);
             tippen(d, g.breite(), QStringLiteral("0"), g.hoehe());
             tippen(d, g.y1(), zahl(textalszahl(g.y1()->text()) - 20), g.okknopf());
         },
         1, 1, 0, 20},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        gruppe();
        const Rechteck v = gruppenbereich();
        const double W = v.x2 - v.x1, H = v.y2 - v.y1;
        const std::int8_t schritt = aktuellerundoschritt;
        dialoge.form([&](QDialog &d) {
            TGruppeninformation &g = gruppenform(d);
            g.proportionen()->setChecked(c.proportionen);
            c.tun(d, g, W, H);
            QTest::mouseClick(g.okknopf(), Qt::LeftButton);
        });
        doppelklick({200, 300});
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(aktuellerundoschritt, schritt + 1);
        const Rechteck n = gruppenbereich();
        EXPECT_NEAR(n.x2 - n.x1, W * c.fx, 2e-3); // the size fields keep three decimals
        EXPECT_NEAR(n.y2 - n.y1, H * c.fy, 2e-3);
        // the corner lands on the shown position, as far as the single-precision fields hold it
        EXPECT_NEAR(n.x1, v.x1 + c.dx, 1e-3);
        EXPECT_NEAR(n.y1, v.y1 + c.dy, 1e-3); // display y points up
        rueckgaengig();
        const Rechteck u = gruppenbereich();
        EXPECT_NEAR(u.x1, v.x1, 1e-9);
        EXPECT_NEAR(u.x2, v.x2, 1e-9);
        EXPECT_NEAR(u.y2, v.y2, 1e-9);
    }
}

// Names that are shown but not written back, and the load-catchment mode.
TEST_F(Infoformprobe, GroupNamesThatAreNotWrittenBack)
{
    struct Fall {
        const char *name;
        const char *gezeigt;
        const char *titel;
        bool zusatzsichtbar;
    };
    const Fall faelle[] = {
        {"Mauerlinien", "Wand", "Gruppeninformation", true},
        {"Lasteinzugsfläche 2", "Lasteinzugsfläche 2", "Information zu Lasteinzugsfläche", false},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        gruppe(QString::fromUtf8(c.name));
        QString gezeigt, titel, flaeche;
        bool nurlesen = false, zusatz = true, flaechesichtbar = false;
        dialoge.form([&](QDialog &d) {
            TGruppeninformation &g = gruppenform(d);
            gezeigt = g.name()->text();
            titel = d.windowTitle();
            nurlesen = g.name()->isReadOnly();
            zusatz = g.zusatzknopf()->isVisible();
            flaechesichtbar = g.flaechetext()->isVisible();
            tippen(d, g.x1(), zahl(textalszahl(g.x1()->text()) + 10), g.okknopf());
            QTest::mouseClick(g.okknopf(), Qt::LeftButton);
        });
        doppelklick({200, 300});
        EXPECT_EQ(gezeigt, QString::fromUtf8(c.gezeigt));
        EXPECT_EQ(titel, QString::fromUtf8(c.titel));
        EXPECT_TRUE(nurlesen);
        EXPECT_EQ(zusatz, c.zusatzsichtbar);
        EXPECT_EQ(flaechesichtbar, !c.zusatzsichtbar);
        EXPECT_EQ(getgruppenname(lebend(otGruppenanfang)), QString::fromUtf8(c.name));
    }
}

// A group holding a text keeps its proportions while the text-in-selection flag is set; the
// arrow tool's opener recomputes the group's extents first, which clears it.
TEST_F(Infoformprobe, GroupWithTextAndTheProportionBox)
{
    gruppe(QString(), true);
    bool an = false, frei = false;
    dialoge.form([&](QDialog &d) {
        TGruppeninformation &g = gruppenform(d);
        an = g.proportionen()->isChecked();
        frei = g.proportionen()->isEnabled();
    });
    doppelklick({200, 300});
    ASSERT_EQ(dialoge.offen(), 0);
    EXPECT_TRUE(an);
    EXPECT_TRUE(frei);

    TGruppeninformation g(f.get());
    g.proportionen()->setChecked(false);
    gruppeninfoaktiv = 1;
    g.FormShow();
    EXPECT_TRUE(g.proportionen()->isChecked());
    EXPECT_FALSE(g.proportionen()->isEnabled());
    gruppeninfoaktiv = 0;
}

} // namespace

namespace {

TBitmapinformation &bildform(QDialog &d)
{
    auto *b = qobject_cast<TBitmapinformation *>(&d);
    if (!b)
        throw std::runtime_error("no bitmap information");
    return *b;
}

double feldwert(TBitmapinformation &b, const char *name) { return textalszahl(b.feld(name)->text()); }

struct Ecken {
    double x[3], y[3];
};

Ecken bildecken(std::int32_t p)
{
    Ecken e{};
    getbitmapeckpunkte(p, e.x[0], e.y[0], e.x[1], e.y[1], e.x[2], e.y[2]);
    return e;
}

// An 8 × 4 picture from the surface pixel (100, 300), 200 pixels wide; P3 is shifted by
// `scherung` pixels to the right.
std::int32_t bild(double zoom, double vx, double vy, double scherung = 0)
{
    QImage b(8, 4, QImage::Format_RGB888);
    b.fill(Qt::blue);
    undoschritt();
    const auto zx = [&](double px) { return px * zoom + vx; };
    const auto zy = [&](double py) { return py * zoom + vy; };
    const std::int32_t p =
        bitmaperzeugen(inzeichnung, b, zx(100), zy(300), zx(300), zy(300), zx(100 + scherung), zy(400), 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    return p;
}

} // namespace

// Opening: an unrotated rectangle keeps its proportions with the derived fields locked; a
// sheared placement opens free.
TEST_F(Infoformprobe, BitmapOpensWithItsPlacement)
{
    for (const double scherung : {0.0, 40.0}) {
        SCOPED_TRACE(scherung);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        bild(zoomfaktor, bildversatzx, bildversatzy, scherung);
        QString titel, aufloesung;
        bool an = false, x2frei = true, w2frei = true, transparenz = false;
        double w1 = -1, w2 = -1, breite = 0;
        dialoge.form([&](QDialog &d) {
            TBitmapinformation &b = bildform(d);
            titel = d.windowTitle();
            aufloesung = b.aufloesung()->text();
            an = b.proportionenbox()->isChecked();
            x2frei = b.feld("x2")->isEnabled();
            w2frei = b.feld("winkel2")->isEnabled();
            transparenz = b.transparenzbox()->isVisible();
            w1 = feldwert(b, "winkel1");
            w2 = feldwert(b, "winkel2");
            breite = feldwert(b, "breite");
        });
        doppelklick({150, 320});
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(titel, "Bitmapinformation");
        EXPECT_EQ(aufloesung, "Auflösung: 8*4 Pixel");
        EXPECT_EQ(an, scherung == 0);
        EXPECT_EQ(x2frei, scherung != 0);
        EXPECT_EQ(w2frei, scherung != 0);
        EXPECT_TRUE(transparenz);
        EXPECT_NEAR(w1, 0, 1e-9);
        if (scherung == 0) {
            EXPECT_NEAR(w2, 270, 1e-9);
        }
        EXPECT_NEAR(breite, 200 * zoomfaktor, 1e-3);
    }
}

// With the proportions kept, a new edge angle turns the rectangle and a new width scales it;
// OK stores the corners, undo brings the old ones back.
TEST_F(Infoformprobe, BitmapTurnAndResizeWithProportions)
{
    struct Fall {
        const char *was;
        std::function<void(QDialog &, TBitmapinformation &)> tun;
        double winkel, breitefaktor;
    };
    const Fall faelle[] = {
        {"angle 30",
         [](QDialog &d, TBitmapinformation &b) {
             tippen(d, b.feld("winkel1"), QStringLiteral("30"), b.okknopf());
             EXPECT_NEAR(feldwert(b, "winkel2"), 300, 1e-9);
         },
         30, 1},
        {"width 1.5 times",
         [](QDialog &, TBitmapinformation &b) {
             const double w = feldwert(b, "breite");
             const double y2 = feldwert(b, "y2");
             b.feld("breite")->setFocus();
             b.feld("breite")->selectAll();
             QTest::keyClicks(b.feld("breite"), zahl(1.5 * w));
             EXPECT_NEAR(feldwert(b, "x2"), feldwert(b, "x1") + 1.5 * w, 1e-3); // at once
             EXPECT_NEAR(feldwert(b, "y2"), y2, 1e-3);
             b.okknopf()->setFocus();
             EXPECT_NEAR(feldwert(b, "hoehe"), 1.5 * w / 2, 1e-3); // the picture is 8 by 4
         },
         0, 1.5},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        bild(zoomfaktor, bildversatzx, bildversatzy);
        const Ecken v = bildecken(lebend(otBitmap));
        const double W = std::hypot(v.x[1] - v.x[0], v.y[1] - v.y[0]);
        const std::int8_t schritt = aktuellerundoschritt;
        dialoge.form([&](QDialog &d) {
            TBitmapinformation &b = bildform(d);
            QApplication::setActiveWindow(&d);
            c.tun(d, b);
            QTest::mouseClick(b.okknopf(), Qt::LeftButton);
        });
        doppelklick({150, 320});
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(aktuellerundoschritt, schritt + 1);
        const Ecken n = bildecken(lebend(otBitmap));
        const double a = c.winkel * M_PI / 180;
        const double b = W * c.breitefaktor, h = b / 2;
        // stored y points down: P2 at +angle, P3 a right angle clockwise on the screen
        EXPECT_NEAR(n.x[0], v.x[0], 1e-3);
        EXPECT_NEAR(n.y[0], v.y[0], 1e-3);
        EXPECT_NEAR(n.x[1], v.x[0] + b * std::cos(a), 2e-3);
        EXPECT_NEAR(n.y[1], v.y[0] - b * std::sin(a), 2e-3);
        EXPECT_NEAR(n.x[2], v.x[0] + h * std::sin(a), 2e-3);
        EXPECT_NEAR(n.y[2], v.y[0] + h * std::cos(a), 2e-3);
        rueckgaengig();
        const Ecken u = bildecken(lebend(otBitmap));
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(u.x[i], v.x[i]);
            EXPECT_DOUBLE_EQ(u.y[i], v.y[i]);
        }
    }
}

// OK is one undo step that writes the transparency option and makes the chosen sub-layer the
// active one.
TEST_F(Infoformprobe, BitmapOkWritesTransparencyAndSubLayer)
{
    foliennamen[aktivesplanteil][2] = QStringLiteral("Zwei");
    foliennamen[aktivesplanteil][3] = QStringLiteral("Drei");
    aktivefolie = 3;
    const std::int32_t p = bild(zoomfaktor, bildversatzx, bildversatzy);
    ASSERT_EQ(getfolie(p), 3);
    folienanzeige[aktivesplanteil] = 1; // all sub-layers shown, so the double click finds it
    folienauswahlaktualisieren();
    const std::int8_t schritt = aktuellerundoschritt;
    int gezeigt = -1;
    dialoge.form([&](QDialog &d) {
        TBitmapinformation &b = bildform(d);
        gezeigt = b.ebenenbox()->currentIndex();
        b.ebenenbox()->setCurrentIndex(1);
        b.transparenzbox()->click();
        QTest::mouseClick(b.okknopf(), Qt::LeftButton);
    });
    doppelklick({150, 320});
    ASSERT_EQ(dialoge.offen(), 0);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    EXPECT_EQ(aktivefolie, 2);
    const std::int32_t q = lebend(otBitmap);
    EXPECT_EQ(getfolie(q), 2);
    QImage b;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    std::uint8_t transparent = 0;
    getbitmap(q, b, x1, y1, x2, y2, x3, y3, transparent);
    EXPECT_EQ(transparent, 1);
    foliennamen[aktivesplanteil][2].clear();
    foliennamen[aktivesplanteil][3].clear();
    folienanzeige[aktivesplanteil] = 0;
    aktivefolie = 1;
}

// The filled-area estimate of a pixel-fill area of 100 × 50 display units; a black
// bottom-left pixel makes the white part the filled one.
TEST_F(Infoformprobe, PixelFillAreaEstimate)
{
    einheitenname = QStringLiteral("m");
    struct Fall {
        int schwarzspalten; // of 10, from the left; the rest white
        QRgb farbe;
        const char *text;
    };
    const Fall faelle[] = {
        {5, qRgb(200, 0, 0), "Fläche (geschätzt): ca. 2500 m²"},
        {3, qRgb(0, 0, 0), "Fläche (geschätzt): ca. 3500 m²"},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.text);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        QImage b(10, 10, QImage::Format_RGB888);
        b.fill(Qt::white);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < c.schwarzspalten; ++x)
                b.setPixel(x, y, c.farbe);
        undoschritt();
        makrobitmapmodus = 1;
        const std::int32_t p =
            bitmaperzeugen(inzeichnung, b, zx(100), zy(300), zx(100) + 100, zy(300), zx(100), zy(300) + 50, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        ASSERT_EQ(getobjekttyp(p), otPixelflaeche);
        QString titel, text;
        bool transparenz = true;
        dialoge.form([&](QDialog &d) {
            TBitmapinformation &f = bildform(d);
            titel = d.windowTitle();
            text = f.flaechetext()->isVisible() ? f.flaechetext()->text() : QString();
            transparenz = f.transparenzbox()->isVisible();
        });
        objektposition = p;
        objektinformationzeigen(p);
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(titel, QString::fromUtf8("Flächenfüllungsinformation"));
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_FALSE(transparenz);
    }
}

// A metafile has no transparency option and no area line.
TEST_F(Infoformprobe, MetafileShowsNeitherTransparencyNorArea)
{
    undoschritt();
    const std::int32_t p =
        metafileerzeugen(inzeichnung, QByteArray("kein Metafile"), zx(100), zy(300), zx(300), zy(300), zx(100), zy(400));
    seterzeugungsschritt(p, aktuellerundoschritt);
    QString titel, aufloesung = QStringLiteral("?");
    bool transparenz = true, flaeche = true;
    dialoge.form([&](QDialog &d) {
        TBitmapinformation &b = bildform(d);
        titel = d.windowTitle();
        aufloesung = b.aufloesung()->text();
        transparenz = b.transparenzbox()->isVisible();
        flaeche = b.flaechetext()->isVisible();
    });
    objektinformationzeigen(p);
    ASSERT_EQ(dialoge.offen(), 0);
    EXPECT_EQ(titel, "Metafileinformation");
    EXPECT_TRUE(aufloesung.isEmpty());
    EXPECT_FALSE(transparenz);
    EXPECT_FALSE(flaeche);
}

namespace {

struct Marker {
    double x, y;
    std::uint8_t anfang, ende, stift;
    std::int32_t farbe;
};

// The live line objects, in list order, with their codes.
std::vector<Marker> markerliste(const std::function<bool(std::int32_t)> &da)
{
    std::vector<Marker> m;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (getobjekttyp(p) != otLinie || !da(p))
            continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        getlinie(p, x1, y1, x2, y2);
        m.push_back({x1, y1, objektlinienanfang, objektlinienende, getstift(p), getzeichenfarbe(p)});
    }
    return m;
}

TMarkerpunkte &markerform(QDialog &d)
{
    auto *m = qobject_cast<TMarkerpunkte *>(&d);
    if (!m)
        throw std::runtime_error("no marker form");
    return *m;
}

} // namespace

struct Markerprobe : Infoformprobe {
    void SetUp() override
    {
        Infoformprobe::SetUp();
        dauerformenerzeugen(f.get());
    }
    // A marker (or support) of kind `art` and size code `groesse` at the surface pixel.
    std::int32_t marker(double px, double py, std::uint8_t groesse, std::uint8_t art, std::int16_t stil = 1,
                        std::uint8_t stift = 2)
    {
        undoschritt();
        const std::int16_t altstil = aktuellerlinienstil;
        const std::uint8_t altstift = aktuellerstift;
        aktuellerlinienstil = stil;
        aktuellerstift = stift;
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, zx(px), zy(py), zx(px), zy(py), 0);
        aktuellerlinienstil = altstil;
        aktuellerstift = altstift;
        seterzeugungsschritt(p, aktuellerundoschritt);
        setlinienenden(p, groesse, art);
        return p;
    }
    std::vector<Marker> marker() { return markerliste([this](std::int32_t p) { return da(p); }); }
};

// The information of one marker: what it shows, and what OK writes as one undo step.
TEST_F(Markerprobe, OneMarkerShowsAndWritesItsValues)
{
    struct Fall {
        const char *was;
        std::uint8_t groesse, art;
        std::int16_t stil;
        const char *titel;
        bool stiftsichtbar;
        std::function<void(QDialog &, TMarkerpunkte &)> tun;
        std::uint8_t anfang, ende, stift;
        bool neuefarbe;
        double dx;
    };
    const Fall faelle[] = {
        {"size +2 down to -2, pen 7", 25, 23, 1, "Markerinformation", true,
         [](QDialog &, TMarkerpunkte &m) {
             EXPECT_EQ(m.TrackBar1->value(), 2);
             EXPECT_TRUE(m.symbolknopf(23)->isChecked());
             EXPECT_TRUE(m.symbolknopf(21)->isVisible());
             EXPECT_FALSE(m.symbolknopf(30)->isVisible());
             m.TrackBar1->setValue(-2);
             m.StiftBox->setCurrentIndex(7);
         },
         21, 23, 7, false, 0},
        {"released symbol and a new colour", 23, 27, 1, "Markerinformation", true,
         [](QDialog &, TMarkerpunkte &m) {
             m.symbolknopf(27)->click();
             QTest::mouseClick(m.Shape1, Qt::LeftButton);
         },
         23, 0, 2, true, 0},
        {"a support moves", 24, 32, 1, "Auflagerinformation", true,
         [](QDialog &d, TMarkerpunkte &m) {
             EXPECT_FALSE(m.symbolknopf(21)->isVisible());
             EXPECT_TRUE(m.symbolknopf(32)->isVisible());
             EXPECT_EQ(m.symbolknopf(32)->toolTip(), "Lager, in X-Richtung fest, drehbar");
             tippen(d, m.x1, zahl(textalszahl(m.x1->text()) + 10), m.BitBtn1);
         },
         24, 32, 2, false, 10},
        {"a guide marker keeps its pen and takes a colour", 22, 25, 51, "Hilfsmarkerinformation", false,
         [](QDialog &, TMarkerpunkte &m) {
             m.StiftBox->setCurrentIndex(9);
             QTest::mouseClick(m.Shape1, Qt::LeftButton);
         },
         22, 25, 2, true, 0},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        marker(200, 200, c.groesse, c.art, c.stil);
        const std::vector<Marker> vorher = marker();
        const std::int8_t schritt = aktuellerundoschritt;
        QString titel;
        bool stiftsichtbar = !c.stiftsichtbar;
        dialoge.form([&](QDialog &d) {
            TMarkerpunkte &m = markerform(d);
            QApplication::setActiveWindow(&d);
            titel = d.windowTitle();
            stiftsichtbar = m.StiftBox->isVisible();
            c.tun(d, m);
            QTest::mouseClick(m.BitBtn1, Qt::LeftButton);
        });
        if (c.neuefarbe)
            dialoge.farbe(std::optional<zd::Farbe>(0x0000FF));
        doppelklick({200, 200});
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(titel, QString::fromUtf8(c.titel));
        EXPECT_EQ(stiftsichtbar, c.stiftsichtbar);
        EXPECT_EQ(undoaktiv, 1); // the main window offers the step back
        EXPECT_EQ(aktuellerundoschritt, schritt + 1);
        const std::vector<Marker> n = marker();
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(n[0].anfang, c.anfang);
        EXPECT_EQ(n[0].ende, c.ende);
        EXPECT_EQ(n[0].stift, c.stift);
        EXPECT_EQ(n[0].farbe, c.neuefarbe ? 0x0000FF : vorher[0].farbe);
        EXPECT_NEAR(n[0].x, vorher[0].x + c.dx, 1e-3);
        EXPECT_NEAR(n[0].y, vorher[0].y, 1e-3);
        rueckgaengig();
        const std::vector<Marker> u = marker();
        ASSERT_EQ(u.size(), 1u);
        EXPECT_EQ(u[0].anfang, vorher[0].anfang);
        EXPECT_EQ(u[0].ende, vorher[0].ende);
        EXPECT_EQ(u[0].stift, vorher[0].stift);
    }
}

// "Markerpunkte..." on the selection: only what was chosen changes, only on markers.
TEST_F(Markerprobe, SelectionModeChangesWhatWasChosen)
{
    struct Fall {
        const char *was;
        std::function<void(QDialog &, TMarkerpunkte &)> tun;
        bool farbe;      // a colour is picked
        bool schritt;    // an undo step is taken
        std::uint8_t anfang[3], ende[3], stift[2];
    };
    // the drawing: a marker (size 0, kind 22), a guide marker (size +1, kind 24), a plain line
    const Fall faelle[] = {
        {"nothing chosen", [](QDialog &, TMarkerpunkte &) {}, false, false, {23, 24, 0}, {22, 24, 0}, {2, 2}},
        {"only the size, once the bar is entered",
         [](QDialog &d, TMarkerpunkte &m) {
             EXPECT_FALSE(m.schiebersichtbar());
             QApplication::setActiveWindow(&d);
             m.TrackBar1->setFocus();
             m.TrackBar1->setValue(-1);
         },
         false, true, {22, 22, 0}, {22, 24, 0}, {2, 2}},
        {"only the symbol: a size not entered counts not",
         [](QDialog &, TMarkerpunkte &m) {
             m.TrackBar1->setValue(2);
             m.symbolknopf(28)->click();
         },
         false, true, {23, 24, 0}, {28, 28, 0}, {2, 2}},
        {"colour and pen: the guide marker keeps its pen",
         [](QDialog &, TMarkerpunkte &m) {
             EXPECT_EQ(m.StiftBox->currentIndex(), -1);
             EXPECT_FALSE(m.GroupBox1->isVisible());
             m.StiftBox->setCurrentIndex(5);
             QTest::mouseClick(m.Shape1, Qt::LeftButton);
         },
         true, true, {23, 24, 0}, {22, 24, 0}, {5, 2}},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        marker(200, 200, 23, 22);
        marker(300, 200, 24, 24, 51);
        undoschritt();
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, zx(100), zy(300), zx(300), zy(300), 0),
                             aktuellerundoschritt);
        const std::int32_t ebene = objektanzahl;
        for (std::int32_t p = 1; p <= ebene; ++p)
            setmarkiert(p, 1);
        auswahlvorhanden = 1;
        bereichberechnen(); // "Mar&kerpunkte..." follows a selection
        const std::vector<Marker> vorher = marker();
        const std::int8_t schritt = aktuellerundoschritt;
        dialoge.form([&](QDialog &d) {
            TMarkerpunkte &m = markerform(d);
            EXPECT_EQ(d.windowTitle(), "Markerpunkte");
            c.tun(d, m);
            QTest::mouseClick(m.BitBtn1, Qt::LeftButton);
        });
        if (c.farbe)
            dialoge.farbe(std::optional<zd::Farbe>(0x00FF00));
        f->aktion(QStringLiteral("Marker1"))->trigger();
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(aktuellerundoschritt, schritt + (c.schritt ? 1 : 0));
        const std::vector<Marker> n = marker();
        ASSERT_EQ(n.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(n[i].anfang, c.anfang[i]);
            EXPECT_EQ(n[i].ende, c.ende[i]);
            // the plain line keeps everything
            EXPECT_EQ(n[i].stift, i < 2 ? c.stift[i] : vorher[i].stift);
            EXPECT_EQ(n[i].farbe, c.farbe && i < 2 ? 0x00FF00 : vorher[i].farbe);
        }
        EXPECT_EQ(hilfslinienfaerben, 0);
    }
}

namespace {

TVerlaufinformation &verlaufform(QDialog &d)
{
    auto *v = qobject_cast<TVerlaufinformation *>(&d);
    if (!v)
        throw std::runtime_error("no gradient form");
    return *v;
}

} // namespace

struct Verlaufprobe : Markerprobe {
    // A square gradient area of kind 3 between the surface pixels (100, 100) and (300, 300).
    std::int32_t verlauf(std::uint8_t hls = 0, std::uint8_t gegen = 0)
    {
        const double ecken[4][2] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
        for (int i = 0; i < 4; ++i) {
            punktex[i + 1] = zx(ecken[i][0]);
            punktey[i + 1] = zy(ecken[i][1]);
        }
        punktanzahl = 4;
        undoschritt();
        const std::int32_t p = verlaufserzeugen(inzeichnung, 3, 0x0000FF, 0xFF0000, hls, gegen);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
    std::uint8_t artbyte()
    {
        std::uint8_t art = 0, a = 0, b = 0;
        getverlaufsart(lebend(otVerlauf), art, a, b);
        return std::uint8_t(art + (a == 1 ? 50 + (b == 1 ? 100 : 0) : 0));
    }
};

// Transparency percent to byte and back, and the colour model to the kind byte; each OK is one
// undo step.
TEST_F(Verlaufprobe, TransparencyAndColourModelRoundTrip)
{
    struct Fall {
        int prozent;
        std::uint8_t byte;
        bool hls, gegen;
        std::uint8_t art;
    };
    const Fall faelle[] = {
        {0, 0, false, false, 3},
        {50, 128, true, true, 153},
        {100, 1, true, false, 53},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.prozent);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        verlauf(1, 1); // opens in HLS, counter-clockwise
        const std::int8_t schritt = aktuellerundoschritt;
        dialoge.form([&](QDialog &d) {
            TVerlaufinformation &v = verlaufform(d);
            EXPECT_EQ(d.windowTitle(), "Verlaufinformation");
            EXPECT_TRUE(v.vHLS->isChecked());
            EXPECT_TRUE(v.CheckBox9->isChecked());
            EXPECT_EQ(v.SpinEdit1->value(), 3);
            v.SpinEdit2->setValue(c.prozent);
            // the check box stays checked when RGB is chosen: RGB ignores it
            if (!c.gegen && c.hls)
                v.CheckBox9->click();
            if (!c.hls)
                v.vRGB->click();
            QTest::mouseClick(v.BitBtn1, Qt::LeftButton);
        });
        int gezeigt = -1;
        dialoge.form([&](QDialog &d) { gezeigt = verlaufform(d).SpinEdit2->value(); });
        doppelklick({200, 200});
        EXPECT_EQ(aktuellerundoschritt, schritt + 1);
        EXPECT_EQ(gettransparenz(lebend(otVerlauf)), c.byte);
        EXPECT_EQ(artbyte(), c.art);
        doppelklick({200, 200});
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(gezeigt, c.prozent);
        EXPECT_EQ(verlaufsrichtung, 0); // given back after each showing
        EXPECT_EQ(farbkreisgegenuhrzeigersinn, 0);
        rueckgaengig();
        EXPECT_EQ(artbyte(), 153);
        EXPECT_EQ(gettransparenz(lebend(otVerlauf)), 0);
    }
}

// New colours: OK stores them, Cancel leaves the object and the drawing colours alone.
TEST_F(Verlaufprobe, ColoursOnOkOnlyAndTheCurrentColoursStay)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        geaendert = 0;
        f->Neu1Click();
        ersterschritt();
        verlauf();
        primaerfarbe = 0x123456;
        sekundaerfarbe = 0x654321;
        const std::int8_t schritt = aktuellerundoschritt;
        std::int32_t waehrend = 0;
        dialoge.form([&](QDialog &d) {
            TVerlaufinformation &v = verlaufform(d);
            EXPECT_EQ(v.Shape1->farbe(), 0x0000FF);
            EXPECT_EQ(v.Shape2->farbe(), 0xFF0000);
            QTest::mouseClick(v.Shape1, Qt::LeftButton);
            QTest::mouseClick(v.Shape2, Qt::LeftButton);
            waehrend = sekundaerfarbe;
            QTest::mouseClick(ok ? v.BitBtn1 : v.BitBtn2, Qt::LeftButton);
        });
        dialoge.farbe(std::optional<zd::Farbe>(0x00AA00));
        dialoge.farbe(std::optional<zd::Farbe>(0x0000AA));
        doppelklick({200, 200});
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(waehrend, 0x0000AA); // the preview's end colour while open
        std::int32_t a = 0, b = 0;
        getzweifarben(lebend(otVerlauf), a, b);
        EXPECT_EQ(a, ok ? 0x00AA00 : 0x0000FF);
        EXPECT_EQ(b, ok ? 0x0000AA : 0xFF0000);
        EXPECT_EQ(aktuellerundoschritt, schritt + (ok ? 1 : 0));
        EXPECT_EQ(primaerfarbe, 0x123456);
        EXPECT_EQ(sekundaerfarbe, 0x654321);
    }
}

// Moving the area to another sub-layer leaves the active sub-layer as it was; with a gap in
// the sub-layer names (from a file or a macro) the entry still names its own sub-layer.
TEST_F(Verlaufprobe, SubLayerChangeKeepsTheActiveSubLayer)
{
    for (int ziel : {2, 3}) {
        kerninitialisieren();
        undoruecksetzen();
        ersterschritt();
        foliennamen[aktivesplanteil][ziel] = QStringLiteral("Ziel");
        aktivefolie = 1;
        folienauswahlaktualisieren();
        verlauf();
        dialoge.form([&](QDialog &d) {
            TVerlaufinformation &v = verlaufform(d);
            EXPECT_EQ(v.EbenenBox->currentIndex(), 0);
            v.EbenenBox->setCurrentIndex(v.EbenenBox->findText(QStringLiteral("Ziel")));
            QTest::mouseClick(v.BitBtn1, Qt::LeftButton);
        });
        doppelklick({200, 200});
        ASSERT_EQ(dialoge.offen(), 0);
        EXPECT_EQ(getfolie(lebend(otVerlauf)), ziel);
        EXPECT_EQ(aktivefolie, 1);
        foliennamen[aktivesplanteil][ziel].clear();
    }
}

// A load-catchment group shows the summed area of its polygons; a polygon after its end does
// not count.
TEST_F(Infoformprobe, LoadCatchmentGroupShowsItsPolygonArea)
{
    einheitenname = QStringLiteral("m");
    auto quadrat = [](double px, double py, double seite) {
        const double ecken[4][2] = {{0, 0}, {seite, 0}, {seite, seite}, {0, seite}};
        for (int i = 0; i < 4; ++i) {
            punktex[i + 1] = zx(px) + ecken[i][0];
            punktey[i + 1] = zy(py) + ecken[i][1];
        }
        punktanzahl = 4;
        seterzeugungsschritt(polygonerzeugen(inzeichnung, 0, 0), aktuellerundoschritt);
    };
    undoschritt();
    gruppenname = QString::fromUtf8("Lasteinzugsfläche 1");
    const std::int32_t g = gruppenanfangerzeugen();
    seterzeugungsschritt(g, aktuellerundoschritt);
    quadrat(100, 100, 10);
    quadrat(300, 100, 20);
    seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
    quadrat(500, 100, 30);
    QString text;
    dialoge.form([&](QDialog &d) { text = gruppenform(d).flaechetext()->text(); });
    objektposition = g;
    objektinformationzeigen(g);
    ASSERT_EQ(dialoge.offen(), 0);
    EXPECT_EQ(text, QString::fromUtf8("Fläche: 500 m²"));
}

