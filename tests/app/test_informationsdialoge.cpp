#include <gtest/gtest.h>

#include "common/flaechenklicks.h"

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "core/zahlentext.h"
#include "edit/auswahlzustand.h"
#include "edit/nachbarzustand.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/pfeil.h"
#include "render/ansichtzustand.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "core/zeichnungstabellen.h"
#include "render/zeichenflaeche.h"
#include "styles/TBezierinformation.h"
#include "styles/TBogeninformation.h"
#include "styles/TLinieninformation.h"
#include "styles/TPolygoninformation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <array>
#include <cmath>
#include <numbers>
#include <functional>

namespace {

// The information forms opened as a user does: a double click with the arrow tool on the
// object in the real main window.
struct Infoprobe : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({900, 700}, false);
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
        // shown unit = stored unit, y up, origin at the stored origin
        einheitenfaktor = 1;
        massstab = 1;
        planteilmassstaebe[aktivesplanteil] = 0;
        nullpunktx = nullpunkty = 0;
        drehwinkel = 0;
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    QWidget *flaeche() { return f->zeichenflaeche(); }
    static double zx(double px) { return px * zoomfaktor + bildversatzx; }
    static double zy(double py) { return py * zoomfaktor + bildversatzy; }
    std::int32_t linie(double x1, double y1, double x2, double y2, std::int16_t stil = 1)
    {
        undoschritt();
        const std::int16_t vorher = aktuellerlinienstil;
        aktuellerlinienstil = stil;
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, zx(x1), zy(y1), zx(x2), zy(y2), 0);
        aktuellerlinienstil = vorher;
        seterzeugungsschritt(p, aktuellerundoschritt);
        return objektanzahl;
    }
    void doppelklick(QPoint p) { zdtest::doppelklick(flaeche(), p); }
    // A circle of radius r pixels about the surface pixel (px, py).
    std::int32_t kreis(double px, double py, double r)
    {
        undoschritt();
        const std::int32_t p = bogenerzeugen(inzeichnung, 0, 0, zx(px), zy(py), r * zoomfaktor, r * zoomfaktor, 0, 360, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return objektanzahl;
    }
    std::int32_t lebenderbogen()
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otBogen && da(p))
                return p;
        return 0;
    }
    struct Bogen {
        double mx, my, rx, ry;
        float a, e, d;
    };
    static Bogen bogen(std::int32_t p)
    {
        Bogen b{};
        getbogen(p, b.mx, b.my, b.rx, b.ry, b.a, b.e, b.d);
        return b;
    }
    void bogenform(QPoint p, std::function<void(TBogeninformation &)> handeln)
    {
        bool gezeigt = false;
        dialoge.form([&](QDialog &d) {
            auto *b = qobject_cast<TBogeninformation *>(&d);
            ASSERT_NE(b, nullptr);
            gezeigt = true;
            handeln(*b);
        });
        doppelklick(p);
        EXPECT_TRUE(gezeigt);
    }
    static void modus(TFlaecheninformation &d, int art)
    {
        d.ComboBox1->setCurrentIndex(art);
        d.ComboBox1Change();
    }
    bool da(std::int32_t p) { return objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt); }
    std::vector<std::int32_t> lebendelinien()
    {
        std::vector<std::int32_t> l;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otLinie && da(p))
                l.push_back(p);
        return l;
    }
    struct Punkte {
        double x1, y1, x2, y2;
    };
    static Punkte punkte(std::int32_t p)
    {
        Punkte q{};
        getlinie(p, q.x1, q.y1, q.x2, q.y2);
        return q;
    }
    void undo() { f->aktion(QStringLiteral("Undo1"))->trigger(); }
    // Opens the line form at the surface pixel and hands it to `handeln`.
    void linienform(QPoint p, std::function<void(TLinieninformation &)> handeln)
    {
        bool gezeigt = false;
        dialoge.form([&](QDialog &d) {
            auto *l = qobject_cast<TLinieninformation *>(&d);
            ASSERT_NE(l, nullptr);
            gezeigt = true;
            handeln(*l);
        });
        doppelklick(p);
        EXPECT_TRUE(gezeigt);
    }
    static double zahl(const QLineEdit *e) { return zahltextlesen(e->text()); }
    // The field loses the focus (the form is not the active window offscreen).
    static void verlassen(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(Infoprobe, LineFormShowsTheLineAndOkIsOneUndoStep)
{
    linie(100, 400, 300, 400);
    const std::int32_t p = lebendelinien().front();
    const Punkte alt = punkte(p);
    const std::int32_t schritt = aktuellerundoschritt;
    const int stift = getstift(p), aktuell = aktuellerstift;
    const int neuerstift = stift == 5 ? 6 : 5;
    linienform({200, 400}, [&](TLinieninformation &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Linieninformation"));
        // shown y points up
        EXPECT_NEAR(zahl(d.x1), alt.x1, 1e-5);
        EXPECT_NEAR(zahl(d.y1), -alt.y1, 1e-5);
        EXPECT_NEAR(zahl(d.x2), alt.x2, 1e-5);
        EXPECT_NEAR(zahl(d.y2), -alt.y2, 1e-5);
        EXPECT_NEAR(zahl(d.laenge), std::hypot(alt.x2 - alt.x1, alt.y2 - alt.y1), 1e-3);
        EXPECT_NEAR(zahl(d.winkel), 0, 1e-9);
        EXPECT_FALSE(d.z1->isVisible()); // no heights
        EXPECT_EQ(d.StiftBox->currentIndex(), stift);
        d.x2->setText(QStringLiteral("12,5"));
        d.y2->setText(QStringLiteral("-40"));
        d.StiftBox->setCurrentIndex(neuerstift);
        d.BitBtn1->click();
    });
    ASSERT_EQ(lebendelinien().size(), 1u);
    const std::int32_t neu = lebendelinien().front();
    const Punkte n = punkte(neu);
    EXPECT_NEAR(n.x1, alt.x1, 1e-5);
    EXPECT_NEAR(n.y1, alt.y1, 1e-5);
    EXPECT_DOUBLE_EQ(n.x2, 12.5);
    EXPECT_DOUBLE_EQ(n.y2, 40);
    EXPECT_EQ(getstift(neu), neuerstift);
    EXPECT_EQ(aktuellerstift, aktuell); // the current pen is given back
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);

    undo();
    ASSERT_EQ(lebendelinien().size(), 1u);
    const std::int32_t zurueck = lebendelinien().front();
    EXPECT_DOUBLE_EQ(punkte(zurueck).x2, alt.x2);
    EXPECT_DOUBLE_EQ(punkte(zurueck).y2, alt.y2);
    EXPECT_EQ(getstift(zurueck), stift);
}

TEST_F(Infoprobe, SwappingTheEndsOfA3dLineSwapsItsHeightsToo)
{
    // swapped once the heights go with their points; swapped back they stay
    for (const int tausche : {1, 2}) {
        SCOPED_TRACE(tausche);
        const int y = 200 * tausche;
        const std::int32_t p = linie(100, y, 300, y);
        setlinienhoehen(p, 2.5, 7);
        const Punkte alt = punkte(p);
        linienform({200, y}, [&](TLinieninformation &d) {
            EXPECT_TRUE(d.z1->isVisible());
            for (int i = 0; i < tausche; ++i)
                d.SpeedButton1->click();
            d.BitBtn1->click();
        });
        // the live line of this row, whichever record holds it
        const auto hoehen = [&](double &xa, double &za, double &zb) {
            double ya = 0, xb = 0, yb = 0;
            for (const std::int32_t l : lebendelinien()) {
                getlinie3d(l, xa, ya, za, xb, yb, zb);
                if (std::fabs(ya - alt.y1) < 1e-5)
                    return true;
            }
            return false;
        };
        double x1 = 0, z1 = 0, z2 = 0;
        ASSERT_TRUE(hoehen(x1, z1, z2));
        const bool getauscht = tausche == 1;
        EXPECT_NEAR(x1, getauscht ? alt.x2 : alt.x1, 1e-5);
        EXPECT_DOUBLE_EQ(z1, getauscht ? 7 : 2.5);
        EXPECT_DOUBLE_EQ(z2, getauscht ? 2.5 : 7);
        undo();
        ASSERT_TRUE(hoehen(x1, z1, z2));
        EXPECT_NEAR(x1, alt.x1, 1e-5);
        EXPECT_DOUBLE_EQ(z1, 2.5);
        EXPECT_DOUBLE_EQ(z2, 7);
    }
}

TEST_F(Infoprobe, CancelAndTheCloseBoxChangeNothing)
{
    linie(100, 400, 300, 400);
    const Punkte alt = punkte(lebendelinien().front());
    const std::int32_t schritt = aktuellerundoschritt;
    for (int weg = 0; weg < 2; ++weg) {
        linienform({200, 400}, [&](TLinieninformation &d) {
            d.x2->setText(QStringLiteral("1"));
            if (weg == 0)
                d.BitBtn2->click();
            else
                d.close();
        });
        ASSERT_EQ(lebendelinien().size(), 1u);
        EXPECT_DOUBLE_EQ(punkte(lebendelinien().front()).x2, alt.x2);
        EXPECT_EQ(aktuellerundoschritt, schritt);
    }
}

TEST_F(Infoprobe, LineEndCodesSplitIntoSizeAndSymbols)
{
    linie(100, 400, 300, 400);
    setlinienenden(lebendelinien().front(), 101, 99);
    linienform({200, 400}, [&](TLinieninformation &d) {
        EXPECT_EQ(d.TrackBar1->value(), 1);
        EXPECT_EQ(d.ComboBox1->currentIndex(), 5);
        EXPECT_EQ(d.ComboBox2->currentIndex(), 3);
        d.BitBtn1->click();
    });
    double a = 0, b = 0, c = 0, e = 0;
    getlinie(lebendelinien().front(), a, b, c, e);
    EXPECT_EQ(objektlinienanfang, 101);
    EXPECT_EQ(objektlinienende, 99);

    linienform({200, 400}, [&](TLinieninformation &d) {
        d.TrackBar1->setValue(-2);
        d.ComboBox2->setCurrentIndex(7);
        d.BitBtn1->click();
    });
    getlinie(lebendelinien().front(), a, b, c, e);
    EXPECT_EQ(objektlinienanfang, 32 + 5);
    EXPECT_EQ(objektlinienende, 32 + 7);
}

TEST_F(Infoprobe, TypedAngleMovesTheEndOrTurnsTheScope)
{
    linie(100, 400, 300, 400);
    linie(100, 200, 200, 200);
    const std::vector<std::int32_t> l = lebendelinien();
    const Punkte a = punkte(l[0]), b = punkte(l[1]);
    const double lang = a.x2 - a.x1;

    // the line alone: leaving the angle field puts the end point on the new direction
    linienform({200, 400}, [&](TLinieninformation &d) {
        d.winkel->setText(QStringLiteral("90"));
        verlassen(d.winkel);
        EXPECT_NEAR(zahl(d.x2), a.x1, 1e-4);
        EXPECT_NEAR(zahl(d.y2), -a.y1 + lang, 1e-3);
        d.BitBtn1->click();
    });
    const Punkte n = punkte(lebendelinien()[0]);
    EXPECT_NEAR(n.x2, a.x1, 1e-3);
    EXPECT_NEAR(n.y2, a.y1 - lang, 1e-3); // up on the screen
    EXPECT_DOUBLE_EQ(punkte(lebendelinien()[1]).x2, b.x2);

    // the whole drawing turns about the typed first point; two undo steps bring it back
    undo();
    linienform({200, 400}, [&](TLinieninformation &d) {
        d.bereichwaehlen(2);
        d.winkel->setText(QStringLiteral("180"));
        verlassen(d.winkel);
        d.BitBtn1->click();
    });
    const std::vector<std::int32_t> gedreht = lebendelinien();
    ASSERT_EQ(gedreht.size(), 2u);
    std::vector<Punkte> q;
    for (std::int32_t p : gedreht)
        q.push_back(punkte(p));
    // the other line turned half round about (a.x1, a.y1)
    const bool gefunden = std::any_of(q.begin(), q.end(), [&](const Punkte &r) {
        return std::fabs(r.x1 - (2 * a.x1 - b.x1)) < 1e-3 && std::fabs(r.y1 - (2 * a.y1 - b.y1)) < 1e-3 &&
               std::fabs(r.x2 - (2 * a.x1 - b.x2)) < 1e-3;
    });
    EXPECT_TRUE(gefunden);
    undo();
    undo();
    const std::vector<std::int32_t> zurueck = lebendelinien();
    ASSERT_EQ(zurueck.size(), 2u);
    std::vector<double> xs;
    for (std::int32_t p : zurueck)
        xs.push_back(punkte(p).x2);
    EXPECT_TRUE(std::find(xs.begin(), xs.end(), b.x2) != xs.end());
    EXPECT_TRUE(std::find(xs.begin(), xs.end(), a.x2) != xs.end());
}

TEST_F(Infoprobe, OkWithoutChangesKeepsTheLineStyle)
{
    int y = 60;
    for (const std::int16_t stil : {1, 31, 41, 42, 75, 119, 130}) {
        linie(100, y, 300, y, stil);
        linienform({200, y}, [&](TLinieninformation &d) {
            EXPECT_GE(d.LinienStilBox->currentIndex(), 0) << stil;
            d.BitBtn1->click();
        });
        EXPECT_EQ(getlinienstil(lebendelinien().back()), stil);
        y += 40;
    }
}

TEST_F(Infoprobe, CoordinateThatIsNoNumberStopsOkWithAMessage)
{
    linie(100, 400, 300, 400);
    const Punkte alt = punkte(lebendelinien().front());
    const int stift = getstift(lebendelinien().front());
    linienform({200, 400}, [&](TLinieninformation &d) {
        dialoge.knopf(zd::Knopf::Ok);
        d.StiftBox->setCurrentIndex(stift == 7 ? 8 : 7);
        d.x2->setText(QStringLiteral("2+3"));
        d.BitBtn1->click();
        EXPECT_FALSE(d.isVisible()); // the form closes all the same
    });
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QStringLiteral("2+3")));
    // the points stay; what was applied before is one undo step
    const std::int32_t p = lebendelinien().front();
    EXPECT_DOUBLE_EQ(punkte(p).x2, alt.x2);
    EXPECT_NE(getstift(p), stift);
    undo();
    EXPECT_EQ(getstift(lebendelinien().front()), stift);
}

TEST_F(Infoprobe, SwatchTakesTheConfirmedColourAndOkAppliesIt)
{
    linie(100, 400, 300, 400);
    const zd::Farbe rot = zd::rgbFarbe(255, 0, 0);
    linienform({200, 400}, [&](TLinieninformation &d) {
        dialoge.farbe(std::nullopt); // cancelled: the swatch stays
        const std::int32_t vorher = d.Shape1->farbe();
        QTest::mouseClick(d.Shape1, Qt::LeftButton);
        EXPECT_EQ(d.Shape1->farbe(), vorher);
        dialoge.farbe(std::optional<zd::Farbe>(rot));
        QTest::mouseClick(d.Shape1, Qt::LeftButton, {}, {}, QApplication::doubleClickInterval() + 50);
        EXPECT_EQ(d.Shape1->farbe(), std::int32_t(rot));
        d.BitBtn1->click();
    });
    EXPECT_EQ(getanzeigefarbe(lebendelinien().front()), std::int32_t(rot));
}

TEST_F(Infoprobe, DeleteButtonDeletesTheLineAsOneStep)
{
    linie(100, 400, 300, 400);
    linienform({200, 400}, [&](TLinieninformation &d) { d.SpeedButton2->click(); });
    EXPECT_TRUE(lebendelinien().empty());
    undo();
    EXPECT_EQ(lebendelinien().size(), 1u);
}

TEST_F(Infoprobe, AuxiliaryLineChoosesSegmentOrInfiniteStyle)
{
    linie(100, 400, 300, 400, 53);
    linienform({200, 400}, [&](TLinieninformation &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Hilfslinieninformation"));
        EXPECT_TRUE(d.RadioButton1->isChecked());
        EXPECT_FALSE(d.StiftBox->isVisible());
        EXPECT_EQ(d.LinienStilBox->currentIndex(), 2);
        d.RadioButton2->setChecked(true);
        d.BitBtn1->click();
    });
    EXPECT_EQ(getlinienstil(lebendelinien().front()), 63);
}

TEST_F(Infoprobe, ArcFormShowsTheMeasuresOfTheTypedShape)
{
    kreis(300, 300, 40);
    einheitenname = QStringLiteral("m");
    bogenform({340, 300}, [&](TBogeninformation &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Bogeninformation"));
        EXPECT_EQ(d.fuellart(), fuUngefuellt);
        EXPECT_NEAR(zahl(d.xr), 40 * zoomfaktor, 1e-5);
        EXPECT_NEAR(zahl(d.w2), 360, 1e-9);
        const struct {
            const char *a, *b, *w1, *w2;
            int art;
            const char *flaeche, *umfang, *bogen; // nullptr: hidden
        } faelle[] = {
            {"2", "2", "0", "360", fuUngefuellt, "12.566 m²", "12.566 m", nullptr},
            {"4", "2", "0", "360", fuEinfarbig, "25.133 m²", "19.377 m", nullptr},
            {"2", "2", "0", "90", fuUngefuellt, nullptr, nullptr, "3.142 m"},
            {"2", "2", "0", "90", fuEinfarbig, "3.142 m²", "7.142 m", "3.142 m"},
            {"4", "2", "0", "90", fuEinfarbig, nullptr, nullptr, nullptr},
        };
        for (const auto &f : faelle) {
            modus(d, f.art);
            d.xr->setText(QString::fromLatin1(f.a));
            d.yr->setText(QString::fromLatin1(f.b));
            d.w1->setText(QString::fromLatin1(f.w1));
            d.w2->setText(QString::fromLatin1(f.w2));
            d.bogenmasse_berechnen();
            const std::pair<QLabel *, const char *> werte[] = {{d.Label6, f.flaeche}, {d.Label7, f.umfang}, {d.Label17, f.bogen}};
            for (const auto &[label, soll] : werte) {
                EXPECT_EQ(label->isVisibleTo(&d), soll != nullptr) << f.a << " " << f.w2 << " " << label->objectName().toStdString();
                if (soll) {
                    EXPECT_EQ(label->text().replace(QLatin1Char(','), QLatin1Char('.')), QString::fromUtf8(soll));
                }
            }
        }
        d.BitBtn2->click();
    });
}

TEST_F(Infoprobe, ArcOkWritesRadiiAnglesAndFillAsOneStep)
{
    kreis(300, 300, 40);
    const Bogen alt = bogen(lebenderbogen());
    const std::int32_t schritt = aktuellerundoschritt;
    bogenform({340, 300}, [&](TBogeninformation &d) {
        // the proportion is kept: YR follows XR
        d.xr->setText(allgemeintext(2 * alt.rx));
        verlassen(d.xr);
        EXPECT_NEAR(zahl(d.yr), 2 * alt.ry, 1e-4);
        d.w1->setText(QStringLiteral("10"));
        d.w2->setText(QStringLiteral("100"));
        modus(d, fuTransparent);
        d.SpinEdit1->setValue(50);
        d.BitBtn1->click();
    });
    const std::int32_t p = lebenderbogen();
    const Bogen n = bogen(p);
    EXPECT_NEAR(n.rx, 2 * alt.rx, 1e-4);
    EXPECT_NEAR(n.ry, 2 * alt.ry, 1e-4);
    EXPECT_NEAR(n.mx, alt.mx, 1e-4);
    EXPECT_FLOAT_EQ(n.a, 10);
    EXPECT_FLOAT_EQ(n.e, 100);
    EXPECT_LT(getlinienstil(p), 0); // filled
    EXPECT_EQ(gettransparenz(p), 128);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);

    // a stored 128 shows 50 % again; back to unfilled clears the transparency
    const double mitte = 55 * std::numbers::pi / 180; // inside the filled sector, now 80 pixels out
    const QPoint aufbogen(300 + int(std::lround(60 * std::cos(mitte))), 300 - int(std::lround(60 * std::sin(mitte))));
    bogenform(aufbogen, [&](TBogeninformation &d) {
        EXPECT_EQ(d.fuellart(), fuTransparent);
        EXPECT_EQ(d.SpinEdit1->value(), 50);
        // the main window's transparency field shows the same
        QWidget *panel = f->findChild<QWidget *>(QStringLiteral("Pfeiltransparenzpanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->findChild<QSpinBox *>(QStringLiteral("SpinEdit3"))->value(), 50);
        d.BitBtn2->click();
    });
    undo();
    const std::int32_t z = lebenderbogen();
    EXPECT_NEAR(bogen(z).rx, alt.rx, 1e-9);
    EXPECT_GT(getlinienstil(z), 0);
    EXPECT_EQ(gettransparenz(z), 0);
}

TEST_F(Infoprobe, AuxiliaryArcKeepsItsFillAndTakesAGuideStyle)
{
    const std::int16_t vorher = aktuellerlinienstil;
    aktuellerlinienstil = 52;
    const std::int32_t k = kreis(300, 300, 40);
    aktuellerlinienstil = vorher;
    settextur(k, 2, 50, 90);
    bogenform({340, 300}, [&](TBogeninformation &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Hilfsbogeninformation"));
        EXPECT_FALSE(d.ComboBox1->isVisibleTo(&d));
        EXPECT_FALSE(d.StiftBox->isVisibleTo(&d));
        EXPECT_EQ(d.LinienStilBox->currentIndex(), 1);
        d.LinienStilBox->setCurrentIndex(3);
        d.BitBtn1->click();
    });
    const std::int32_t p = lebenderbogen();
    EXPECT_EQ(getlinienstil(p), 54);
    std::int16_t nummer = 0;
    std::uint8_t massstab = 0;
    std::int16_t drehung = 0;
    gettextur(p, nummer, massstab, drehung);
    EXPECT_EQ(nummer, 2); // the fill of an auxiliary arc is left alone
}

TEST_F(Infoprobe, ArcFormEqualAnglesAndSwatchesAndTextures)
{
    kreis(300, 300, 40);
    bogenform({340, 300}, [&](TBogeninformation &d) {
        dialoge.knopf(zd::Knopf::Ok);
        d.w1->setText(QStringLiteral("45"));
        d.w2->setText(QStringLiteral("45"));
        verlassen(d.w2);
        EXPECT_EQ(zahl(d.w1), 0);
        EXPECT_EQ(zahl(d.w2), 360);

        // an unfilled arc with the (hidden) border box checked trades its colours on filling
        d.Shape1->setFarbe(0x0000FF);
        d.Shape2->setFarbe(0xFF0000);
        d.RandInfo->setChecked(true);
        modus(d, fuEinfarbig);
        EXPECT_EQ(d.Shape1->farbe(), 0xFF0000);
        EXPECT_EQ(d.Shape2->farbe(), 0x0000FF);
        modus(d, fuUngefuellt);
        EXPECT_EQ(d.Shape1->farbe(), 0x0000FF);

        // no textures loaded: a texture fill cannot be confirmed
        texturanzahl = 0;
        modus(d, fuTextur);
        EXPECT_FALSE(d.BitBtn1->isEnabled());
        const std::pair<const char *, int> drehungen[] = {{"100", 90}, {"135", 180}, {"45", 0}, {"-100", -90}};
        for (const auto &[text, soll] : drehungen) {
            d.Spinedit3->setText(QString::fromLatin1(text));
            EXPECT_EQ(d.texturdrehung, soll) << text;
        }
        d.BitBtn2->click();
    });
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith(QStringLiteral("Die Werte für die Winkel sind identisch!")));
}

TEST_F(Infoprobe, BezierFormKeepsAndMovesItsFourPoints)
{
    undoschritt();
    const std::int32_t neu =
        beziererzeugen(inzeichnung, 0, 0, zx(100), zy(300), zx(150), zy(200), zx(250), zy(200), zx(300), zy(300), 0);
    seterzeugungsschritt(neu, aktuellerundoschritt);
    auto punkte = [this] {
        std::array<double, 8> q{};
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otBezier && da(p))
                getbezier(p, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]);
        return q;
    };
    auto bezierform = [&](std::function<void(TBezierinformation &)> handeln) {
        bool gezeigt = false;
        dialoge.form([&](QDialog &d) {
            auto *b = qobject_cast<TBezierinformation *>(&d);
            ASSERT_NE(b, nullptr);
            gezeigt = true;
            handeln(*b);
        });
        doppelklick({200, 201}); // on the curve as drawn, near its flat middle
        EXPECT_TRUE(gezeigt);
    };
    const std::array<double, 8> alt = punkte();
    bezierform([&](TBezierinformation &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Bezierinformation"));
        // first end, its control point, the other control point, second end
        const std::pair<TFSpinEdit *, int> felder[] = {{d.xm, 0}, {d.xr, 2}, {d.w1, 4}, {d.dw, 6}};
        for (const auto &[feld, i] : felder)
            EXPECT_NEAR(zahl(feld), alt[i], 1e-5) << feld->objectName().toStdString();
        EXPECT_NEAR(zahl(d.y2), -alt[7], 1e-5);
        d.BitBtn1->click();
    });
    const std::array<double, 8> gleich = punkte();
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(gleich[i], alt[i], 1e-5) << i;

    // a point beyond the plane is held to the bound when its field is left
    bezierform([&](TBezierinformation &d) {
        d.dw->setText(QStringLiteral("99999999"));
        verlassen(d.dw);
        EXPECT_NEAR(zahl(d.dw), 10000, 1e-3);
        d.dw->setText(allgemeintext(alt[6] + 10));
        modus(d, fuEinfarbig);
        d.BitBtn1->click();
    });
    std::int32_t kurve = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otBezier && da(p))
            kurve = p;
    EXPECT_NEAR(punkte()[6], alt[6] + 10, 1e-4);
    EXPECT_LT(getlinienstil(kurve), 0);
    undo();
    EXPECT_DOUBLE_EQ(punkte()[6], gleich[6]); // as the first OK left it
}

TEST_F(Infoprobe, HatchedBezierOpensWithItsHatchAndSolidFillDropsIt)
{
    undoschritt();
    const std::int32_t neu =
        beziererzeugen(inzeichnung, 0, 0, zx(100), zy(300), zx(150), zy(200), zx(250), zy(200), zx(300), zy(300), 0);
    seterzeugungsschritt(neu, aktuellerundoschritt);
    auto kurve = [this] {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otBezier && da(p))
                return p;
        return 0;
    };
    auto bezierform = [&](QPoint wo, std::function<void(TBezierinformation &)> handeln) {
        bool gezeigt = false;
        dialoge.form([&](QDialog &d) {
            auto *b = qobject_cast<TBezierinformation *>(&d);
            ASSERT_NE(b, nullptr);
            gezeigt = true;
            handeln(*b);
        });
        doppelklick(wo);
        EXPECT_TRUE(gezeigt);
    };
    bezierform({200, 201}, [&](TBezierinformation &d) {
        modus(d, fuEinfarbig);
        d.BitBtn1->click();
    });
    setschraffur(kurve(), QStringLiteral("Beton"));
    setschraffurdrehung(kurve(), 30);
    bezierform({200, 250}, [&](TBezierinformation &d) { // inside the filled curve
        EXPECT_EQ(d.fuellart(), fuSchraffur);
        EXPECT_EQ(zahl(d.SpinEdit2), 30);
        modus(d, fuEinfarbig);
        d.BitBtn1->click();
    });
    QString schraffur;
    getschraffur(kurve(), schraffur);
    EXPECT_TRUE(schraffur.isEmpty());
    EXPECT_LT(getlinienstil(kurve()), 0);
}

// A square of side 10 (shown unit "m") whose lower left corner lies at surface pixel (300, 300),
// open (four vertices) or as a spline.
struct Polygonprobe : Infoprobe {
    double x0 = 0, y0 = 0;
    std::int32_t quadrat(bool spline = false)
    {
        einheitenname = QStringLiteral("m");
        x0 = zx(300);
        y0 = zy(300);
        const double px[] = {0, 10, 10, 0}, py[] = {0, 0, -10, -10};
        for (int i = 0; i < 4; ++i) {
            punktex[i + 1] = x0 + px[i];
            punktey[i + 1] = y0 + py[i];
        }
        punktanzahl = 4;
        undoschritt();
        const std::int32_t p = spline ? splineerzeugen(inzeichnung, 0, 0) : polygonerzeugen(inzeichnung, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return objektanzahl;
    }
    std::int32_t lebend(std::uint8_t typ)
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == typ && da(p))
                return p;
        return 0;
    }
    std::vector<std::pair<double, double>> ecken(std::int32_t p)
    {
        std::vector<std::pair<double, double>> e;
        const int n = polygonholen(p);
        for (int i = 1; i <= n; ++i)
            e.emplace_back(punktex[i] - x0, punktey[i] - y0);
        return e;
    }
    // On the lower side, or inside for a filled one.
    void polygonform(std::function<void(TPolygoninformation &)> handeln, bool innen = false)
    {
        bool gezeigt = false;
        dialoge.form([&](QDialog &d) {
            auto *b = qobject_cast<TPolygoninformation *>(&d);
            ASSERT_NE(b, nullptr);
            gezeigt = true;
            handeln(*b);
        });
        doppelklick({300 + int(5 / zoomfaktor), innen ? 300 - int(5 / zoomfaktor) : 300});
        EXPECT_TRUE(gezeigt);
    }
    static QString text(const QLabel *l) { return l->text().replace(QLatin1Char(','), QLatin1Char('.')); }
};

TEST_F(Polygonprobe, MeasuresFillingClosesAndScalingIsAStepOfItsOwn)
{
    quadrat();
    polygonform([&](TPolygoninformation &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Polygoninformation"));
        EXPECT_EQ(d.xytabelle->item(1, 1)->text().toDouble() - d.xytabelle->item(0, 1)->text().toDouble(), 10);
        EXPECT_FALSE(d.Label2->isVisibleTo(&d));
        EXPECT_EQ(text(d.Label6), QStringLiteral("30 m"));
        EXPECT_EQ(d.Label5->text(), QStringLiteral("Länge:"));
        modus(d, fuEinfarbig);
        EXPECT_EQ(text(d.Label2), QStringLiteral("100 m²"));
        EXPECT_EQ(text(d.Label6), QStringLiteral("40 m"));
        d.BitBtn1->click();
    });
    std::int32_t p = lebend(otPolygon);
    ASSERT_EQ(ecken(p).size(), 5u); // closed by a copy of the first vertex
    EXPECT_LT(getlinienstil(p), 0);

    // already closed: the count stays; a target area of 400 doubles it about the origin
    const std::int32_t vorher = aktuellerundoschritt;
    polygonform([&](TPolygoninformation &d) {
        EXPECT_EQ(d.fuellart(), fuEinfarbig);
        EXPECT_FALSE(d.RadioGroup1->isEnabled());
        d.FSpinEdit1->setText(QStringLiteral("400"));
        EXPECT_TRUE(d.RadioGroup1->isEnabled());
        d.bereichwaehlen(0);
        d.BitBtn1->click();
    }, true);
    EXPECT_EQ(aktuellerundoschritt, vorher + 2);
    p = lebend(otPolygon);
    ASSERT_EQ(ecken(p).size(), 5u);
    polygonholen(p);
    EXPECT_NEAR(punktex[2] - punktex[1], 20, 1e-9);
    EXPECT_NEAR(punktex[1], 2 * x0, 1e-4); // up to the shown five decimals, doubled
    undo();
    polygonholen(lebend(otPolygon));
    EXPECT_NEAR(punktex[2] - punktex[1], 10, 1e-9);
}

TEST_F(Polygonprobe, OneEditedCellMovesOneVertex)
{
    quadrat();
    const auto alt = ecken(lebend(otPolygon));
    polygonform([&](TPolygoninformation &d) {
        d.xytabelle->item(2, 1)->setText(allgemeintext(x0 + 15));
        d.xytabelle->item(3, 2)->setText(QStringLiteral("keine Zahl")); // keeps its vertex
        d.BitBtn1->click();
    });
    const auto neu = ecken(lebend(otPolygon));
    ASSERT_EQ(neu.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(neu[i].first, i == 2 ? 15 : alt[i].first, 1e-4) << i;
        EXPECT_NEAR(neu[i].second, alt[i].second, 1e-4) << i;
    }
    undo();
    EXPECT_NEAR(ecken(lebend(otPolygon))[2].first, 10, 1e-9);
}

TEST_F(Polygonprobe, ExplodingGivesLinesWithTheEndSymbolsAndUndoBringsThePolylineBack)
{
    const std::int32_t p = quadrat();
    setlinienenden(p, 3, 5);
    polygonform([&](TPolygoninformation &d) {
        EXPECT_EQ(d.ComboBox2->currentIndex(), 3);
        EXPECT_EQ(d.ComboBox3->currentIndex(), 5);
        ASSERT_TRUE(d.CheckBox1->isVisibleTo(&d));
        d.CheckBox1->setChecked(true);
        d.BitBtn1->click();
    });
    EXPECT_EQ(lebend(otPolygon), 0);
    std::vector<std::pair<int, int>> enden;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (getobjekttyp(q) == otLinie && da(q)) {
            double a = 0, b = 0, c = 0, e = 0;
            getlinie(q, a, b, c, e);
            enden.emplace_back(objektlinienanfang, objektlinienende);
        }
    const std::vector<std::pair<int, int>> soll = {{3, 0}, {0, 0}, {0, 5}};
    EXPECT_EQ(enden, soll);
    undo();
    EXPECT_NE(lebend(otPolygon), 0);
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        EXPECT_FALSE(getobjekttyp(q) == otLinie && da(q)) << q;
}

TEST_F(Polygonprobe, SplineShowsNeitherEndsNorExplodingNorTargetArea)
{
    quadrat(true);
    polygonform([&](TPolygoninformation &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Splineinformation"));
        EXPECT_FALSE(d.ComboBox2->isVisibleTo(&d));
        EXPECT_FALSE(d.CheckBox1->isVisibleTo(&d));
        EXPECT_FALSE(d.FSpinEdit1->isVisibleTo(&d));
        EXPECT_TRUE(d.RadioButton1->isVisibleTo(&d));
        d.RadioButton2->setChecked(true);
        d.BitBtn1->click();
    });
    std::uint8_t art = 0;
    getsplineart(lebend(otSpline), art);
    EXPECT_EQ(art, 1);
}

} // namespace

TEST(Informationslisten, TransparencyPercentAndByte)
{
    EXPECT_EQ(transparenzbyte(50), 128);
    EXPECT_EQ(transparenzbyte(100), 1);
    EXPECT_EQ(transparenzbyte(0), 0);
    EXPECT_EQ(transparenzprozent(128), 50);
    EXPECT_EQ(transparenzprozent(1), 100);
}

TEST(Informationslisten, LineStylePositionsMapBothWays)
{
    const struct {
        int position, code;
    } faelle[] = {{0, 1}, {30, 31}, {31, 71}, {79, 119}, {80, 41}, {81, 42}, {82, 120}, {99, 137}};
    for (const auto &f : faelle) {
        EXPECT_EQ(linienstilvonposition(f.position), f.code) << f.position;
        EXPECT_EQ(linienstilposition(f.code), f.position) << f.code;
    }
    EXPECT_EQ(linienstilposition(0), -1);
    EXPECT_EQ(linienstilposition(-5), -1);
    EXPECT_EQ(hilfslinienstilposition(51), 0);
    EXPECT_EQ(hilfslinienstilposition(55), 4);
    EXPECT_EQ(hilfslinienstilposition(61), 0);
    EXPECT_EQ(hilfslinienstilposition(65), 4);
}

TEST(Informationslisten, LineEndCodesDecodeAndEncode)
{
    const struct {
        int anfang, ende, groesse, symbolanfang, symbolende;
    } faelle[] = {{101, 99, 1, 5, 3}, {3, 7, 0, 3, 7}, {35, 40, -2, 3, 8}, {64, 70, -1, 0, 6}, {130, 128, 2, 2, 0}};
    for (const auto &f : faelle) {
        const Linienenden l = linienendenzerlegen(f.anfang, f.ende);
        EXPECT_EQ(l.groesse, f.groesse) << f.anfang;
        EXPECT_EQ(l.anfang, f.symbolanfang) << f.anfang;
        EXPECT_EQ(l.ende, f.symbolende) << f.anfang;
        EXPECT_EQ(linienendencode(l.anfang, l.groesse), f.anfang);
        EXPECT_EQ(linienendencode(l.ende, l.groesse), f.ende);
    }
}

TEST(Informationslisten, ModuleThicknessPicksTheFirstMatchingOrFreeWallPen)
{
    double alt[256];
    std::copy(std::begin(stiftbreiten), std::end(stiftbreiten), alt);
    for (int s = 101; s <= 199; ++s)
        stiftbreiten[s] = 1000 + s; // all taken, none 240
    stiftbreiten[120] = 240;
    stiftbreiten[110] = 0;
    EXPECT_EQ(TLinieninformation::wandstiftfuer(240), 110); // the free pen comes first
    EXPECT_EQ(stiftbreiten[110], 240);
    EXPECT_EQ(TLinieninformation::wandstiftfuer(240), 110);
    stiftbreiten[110] = 250;
    EXPECT_EQ(TLinieninformation::wandstiftfuer(240), 120);
    EXPECT_EQ(TLinieninformation::wandstiftfuer(999), -1);
    std::copy(std::begin(alt), std::end(alt), stiftbreiten);
}
