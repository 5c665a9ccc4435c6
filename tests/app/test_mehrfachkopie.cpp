#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "common/einstellungsordner.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/mehrfachkopie.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlformat.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "interaction/flaechenereignisse.h"
#include "platform/testdialoge.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The multiple copies through their dialogs in the real main window.
struct Mehrfachkopie : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 800});
        if (HasFatalFailure())
            return;
        auswahlvorhanden = 0;
        verschiebenaktiv = kopierenaktiv = 0;
        gespeichertflag = 0;
        werkzeug = wzPfeil;
        aktivesplanteil = 1;
        planteilmassstaebe[1] = 0;
        massstab = 100;
        einheitenfaktor = 0.001;
        einheitenname = QStringLiteral("m");
        drehwinkel = 0;
        nullpunktx = nullpunkty = 1000;
        aktuellerlinienstil = 1;
    }
    void TearDown() override
    {
        f.reset();
        drehwinkel = 0;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    // One selected line in a step of its own.
    void quelle(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
        bereichberechnen();
    }
    // The present lines as (x1, y1, x2, y2), in list order.
    std::vector<std::vector<double>> linien() const
    {
        std::vector<std::vector<double>> r;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otLinie && lebt(p)) {
                double a, b, c, d;
                getlinie(p, a, b, c, d);
                r.push_back({a, b, c, d});
            }
        return r;
    }
    static QString zahl(double v) { return zd::allgemeinformat(v, zd::systemdezimaltrennzeichen()); }
    // Fills the named fields and confirms (or cancels) the next dialog.
    void antworten(std::vector<std::pair<const char *, double>> felder, bool ok = true,
                   std::function<void(QDialog &)> mehr = {})
    {
        dialoge.form([felder, ok, mehr](QDialog &d) {
            for (const auto &[name, wert] : felder)
                d.findChild<TFSpinEdit *>(QString::fromLatin1(name))->setText(zahl(wert));
            if (mehr)
                mehr(d);
            d.findChild<QPushButton *>(QString::fromLatin1(ok ? "BitBtn1" : "BitBtn2"))->click();
        });
    }
    void ausloesen(const char *name) { f->aktion(QString::fromLatin1(name))->trigger(); }
};

} // namespace

TEST_F(Mehrfachkopie, LinearCopiesOneMetreApartAtOneToHundred)
{
    quelle(100, 100, 100, 110);
    const std::int8_t schritt = aktuellerundoschritt;
    antworten({{"edit1", 3}, {"edit2", 1}, {"edit3", 0}});
    ausloesen("Linear1");
    const auto l = linien();
    ASSERT_EQ(l.size(), 4u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(l[std::size_t(k)][0], 100 + 10 * k) << k;
        EXPECT_DOUBLE_EQ(l[std::size_t(k)][1], 100) << k;
    }
    EXPECT_EQ(getmarkiert(1), 1) << "the sources stay selected";
    EXPECT_EQ(aktuellerundoschritt, schritt + 1) << "one undo step";
    // the dialog offers the last values; cancel copies nothing
    QString vorgabe;
    dialoge.form([&vorgabe](QDialog &d) {
        vorgabe = d.findChild<TFSpinEdit *>(QStringLiteral("edit2"))->text();
        d.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    });
    ausloesen("Linear1");
    EXPECT_EQ(vorgabe, zahl(1));
    EXPECT_EQ(linien().size(), 4u);
}

TEST_F(Mehrfachkopie, LinearFollowsTheTurnedAxesAndEscCancelsARunningCopy)
{
    drehwinkel = 90;
    quelle(100, 100, 100, 110);
    antworten({{"edit1", 1}, {"edit2", 1}, {"edit3", 0}});
    ausloesen("Linear1");
    auto l = linien();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(l[1][0], 100, 1e-9);
    EXPECT_NEAR(l[1][1], 90, 1e-9) << "x along the turned axis: up on the screen";
    drehwinkel = 0;

    // Esc pressed while the copy runs: the loop stops after the copy it was making
    const std::size_t vorher = linien().size();
    dialoge.form([this](QDialog &d) {
        d.findChild<TFSpinEdit *>(QStringLiteral("edit1"))->setText(QStringLiteral("50"));
        d.findChild<TFSpinEdit *>(QStringLiteral("edit2"))->setText(QStringLiteral("1"));
        d.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        QApplication::postEvent(f.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    ausloesen("Linear1");
    EXPECT_EQ(linien().size(), vorher + 1);
    EXPECT_EQ(abbruchangefordert, 1);
}

TEST_F(Mehrfachkopie, MatrixWithOneCountZeroAndCancelAfterwards)
{
    quelle(100, 100, 100, 110);
    antworten({{"edit1", 0}, {"edit2", 1}, {"edit3", 3}, {"edit4", 1}});
    ausloesen("Matrix1");
    auto l = linien();
    ASSERT_EQ(l.size(), 4u) << "three rows above the source";
    for (int k = 1; k <= 3; ++k)
        EXPECT_DOUBLE_EQ(l[std::size_t(k)][1], 100 - 10 * k) << "y up: " << k;
    antworten({}, false);
    ausloesen("Matrix1");
    EXPECT_EQ(linien().size(), 4u) << "cancel makes no further copies";
}

TEST_F(Mehrfachkopie, RadialFullCircleAndRotationAboutTheZeroPoint)
{
    quelle(1100, 995, 1100, 1005);   // centre 100 mm right of the zero point
    auto umden = [](int punkt, bool voll) {
        return [punkt, voll](QDialog &d) {
            d.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(voll);
            d.findChild<QRadioButton *>(QStringLiteral("RadioGroup1_%1").arg(punkt))->setChecked(true);
        };
    };
    antworten({{"edit1", 3}, {"edit2", 0}}, true, umden(2, true));
    ausloesen("Radial1");
    EXPECT_FLOAT_EQ(radialwinkel, 90);
    EXPECT_EQ(werkzeug, wzPfeil);
    auto l = linien();
    ASSERT_EQ(l.size(), 4u);
    const double erwartet[4][2] = {{1100, 1000}, {1000, 900}, {900, 1000}, {1000, 1100}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR((l[k][0] + l[k][2]) / 2, erwartet[k][0], 1e-6) << k;
        EXPECT_NEAR((l[k][1] + l[k][3]) / 2, erwartet[k][1], 1e-6) << k;
        EXPECT_NEAR(l[k][3] - l[k][1], 10, 1e-6) << "shifted, not turned: " << k;
    }

    // a count beyond 1000 copies nothing and opens no undo step
    const std::int8_t schritt = aktuellerundoschritt;
    antworten({{"edit1", 1001}, {"edit2", 30}}, true, umden(2, false));
    ausloesen("Radial1");
    EXPECT_EQ(linien().size(), 4u);
    EXPECT_EQ(aktuellerundoschritt, schritt);

    // rotation by 45 twice: turned by 45 and by 90 about the zero point
    ausloesen("Alles1");
    ausloesen("Auswahlaufheben1");
    setmarkiert(1, 1);
    auswahlvorhanden = 1;
    bereichberechnen();
    antworten({{"edit1", 2}, {"edit2", -315}}, true, umden(2, false));
    ausloesen("Rotieren2");
    EXPECT_FLOAT_EQ(radialwinkel, 45) << "-315 is raised into 0 .. 360";
    l = linien();
    ASSERT_EQ(l.size(), 6u);
    const double s = std::sqrt(0.5);
    // (1100, 995) turned by 45 counter-clockwise on the screen about (1000, 1000)
    EXPECT_NEAR(l[4][0], 1000 + 100 * s - 5 * s, 1e-6);
    EXPECT_NEAR(l[4][1], 1000 - 100 * s - 5 * s, 1e-6);
    EXPECT_NEAR(l[5][0], 995, 1e-6);
    EXPECT_NEAR(l[5][1], 900, 1e-6);
}

// After a confirmed copy the dialogs keep its count: Esc (also in a number field) and the close
// box must not make it again.
TEST_F(Mehrfachkopie, EscAndTheCloseBoxCancelLikeAbbrechen)
{
    quelle(1100, 995, 1100, 1005);
    const struct { const char *befehl; std::vector<std::pair<const char *, double>> felder; } befehle[] = {
        {"Linear1", {{"edit1", 2}, {"edit2", 1}, {"edit3", 0}}},
        {"Radial1", {{"edit1", 2}, {"edit2", 30}}},
        {"Rotieren2", {{"edit1", 2}, {"edit2", 30}}},
    };
    const struct { const char *name; std::function<void(QDialog &)> schliessen; } wege[] = {
        {"Esc", [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"Esc im Feld", [](QDialog &d) {
             auto *e = d.findChild<TFSpinEdit *>(QStringLiteral("edit1"));
             e->setFocus();
             QTest::keyClick(e, Qt::Key_Escape);
         }},
        {"Schließfeld", [](QDialog &d) { d.close(); }},
    };
    for (const auto &b : befehle) {
        antworten(b.felder);
        ausloesen(b.befehl);
        const std::size_t nachok = linien().size();
        const std::int8_t schritt = aktuellerundoschritt;
        for (const auto &w : wege) {
            bool offen = false;
            dialoge.form([&](QDialog &d) {
                w.schliessen(d);
                offen = d.isVisible();
            });
            ausloesen(b.befehl);
            EXPECT_FALSE(offen) << b.befehl << " " << w.name;
            EXPECT_EQ(linien().size(), nachok) << b.befehl << " " << w.name;
            EXPECT_EQ(aktuellerundoschritt, schritt) << b.befehl << " " << w.name;
        }
    }
}
