// Entries the main window installs for what a module's or a tool's dialog holds: they answer
// from the dialog while it is open, through the real window and its starters, and are back at
// their defaults once the window is gone.
#include <gtest/gtest.h>

#include "common/anbindungsprobe.h"
#include "common/leeresobjekt.h"

#include "app/dauerformen.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/objektliste.h"
#include "core/wertesicherung.h"
#include "core/zahlentext.h"
#include "core/zeichnungstabellen.h"
#include "modules/FKUnit.h"
#include "modules/moduldialog.h"
#include "render/fspin.h"
#include "render/rendercontext.h"
#include "render/zeichenflaeche.h"
#include "tools/Tfreihand_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace {

struct Dialoganbindungen : zdtest::Fensterprobe {
    void SetUp() override
    {
        zdtest::Fensterprobe::SetUp();
        f->resize(1200, 900);
        f->show();
        QApplication::processEvents();
    }
};

bool modulflaecheinstalliert()
{
    return zdtest::installiert(modulzeichenflaeche, decltype(modulzeichenflaeche)(keinmodulfenster));
}

} // namespace

// The FK dialog's paint box, unit and anchor-line box reach the guide lines, the number texts
// and the renderer only while the dialog shows.
TEST_F(Dialoganbindungen, TheModuleDialogServesItsSurfaceWhileItShows)
{
    EXPECT_TRUE(modulflaecheinstalliert());
    EXPECT_TRUE(zdtest::installiert(fkeinheitenwahl, &ersteeinheit));
    EXPECT_TRUE(zdtest::installiert(renderkontext().fkankerlinien, Renderkontext{}.fkankerlinien));
    std::int32_t b = 0, h = 0;
    EXPECT_FALSE(modulzeichenflaeche(Modulfenster::FK, b, h)) << "no dialog open yet";

    kerninitialisieren();
    const std::int32_t p = zdtest::leeresobjekt(otLinie);
    tliniendaten &linie = linienpool[poolindizes[p]];
    linie.linienstil = 60; // endless guide line
    bool gezeigt = false;
    QSize flaeche, umfang;
    int einheitcm = -1, einheitm = -1;
    bool anker = false, ohneanker = true;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TFKDialog &>(form);
        std::int32_t fb = 0, fh = 0;
        gezeigt = modulzeichenflaeche(Modulfenster::FK, fb, fh);
        flaeche = QSize(fb, fh);
        umfang = d.PaintBox1->size();
        // a horizontal guide line inside the paint box spans exactly its width
        linie.x1 = blattlinks;
        linie.x2 = blattlinks + 1;
        linie.y1 = linie.y2 = blattoben + 10 * zoomfaktor;
        double x1 = linie.x1, y1 = linie.y1, x2 = linie.x2, y2 = linie.y2;
        hilfslinieausdehnen(p, x1, y1, x2, y2);
        EXPECT_NEAR(std::abs(x2 - x1), fb * zoomfaktor, 1e-6);
        d.cm->click();
        einheitcm = fkeinheitenwahl();
        d.m->click();
        einheitm = fkeinheitenwahl();
        d.CheckBox2->setChecked(false);
        ohneanker = renderkontext().fkankerlinien();
        d.CheckBox2->setChecked(true);
        anker = renderkontext().fkankerlinien();
        d.close();
    });
    f->findChild<QToolButton *>(QStringLiteral("SpeedButton112"))->click();
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(flaeche, umfang);
    EXPECT_FALSE(flaeche.isEmpty());
    EXPECT_EQ(einheitcm, 0);
    EXPECT_EQ(einheitm, 1);
    EXPECT_FALSE(ohneanker);
    EXPECT_TRUE(anker);
    // closed: nothing shows, and the ticked box no longer draws anchor lines
    EXPECT_FALSE(modulzeichenflaeche(Modulfenster::FK, b, h));
    EXPECT_FALSE(renderkontext().fkankerlinien());

    f.reset();
    EXPECT_FALSE(modulflaecheinstalliert());
    EXPECT_FALSE(zdtest::installiert(fkeinheitenwahl, &ersteeinheit));
    EXPECT_FALSE(zdtest::installiert(renderkontext().fkankerlinien, Renderkontext{}.fkankerlinien));
}

// What the freehand form confirms is what the renderer draws freehand lines with; a relative
// overhang of 0 is read as 1.
TEST_F(Dialoganbindungen, TheFreehandFormsValuesReachTheRenderer)
{
    const zd::Wertesicherung werte(freihandfaktor, freihandauslenkungen, freihandueberstand, freihandueberstandart,
                                   beschleunigteanzeige);
    dauerformenerzeugen(f.get()); // as the program's start does after the window
    dialoge.form([](QDialog &form) {
        auto &d = static_cast<Tfreihand_form &>(form);
        d.ausl_val->setText(QStringLiteral("20"));
        d.faktor_val->setText(QStringLiteral("4"));
        d.relativknopf->setChecked(true);
        d.ueb_val->setText(QStringLiteral("0"));
        d.BitBtn1->click();
    });
    f->aktion(QStringLiteral("Freihandlinien1"))->trigger();
    const Renderkontext &k = renderkontext();
    EXPECT_DOUBLE_EQ(k.auslenkungen(), 20);
    EXPECT_DOUBLE_EQ(k.auslenkungsfaktor(), 4);
    EXPECT_TRUE(k.ueberstandrelativ());
    EXPECT_DOUBLE_EQ(k.ueberstand(), 1);

    f.reset();
    EXPECT_DOUBLE_EQ(renderkontext().auslenkungen(), Renderkontext{}.auslenkungen());
    EXPECT_DOUBLE_EQ(renderkontext().auslenkungsfaktor(), Renderkontext{}.auslenkungsfaktor());
    EXPECT_FALSE(renderkontext().ueberstandrelativ());
}
