#include "architekturtest.h"

#include "app/stiftdialog.h"
#include "architecture/architekturpanel.h"
#include "core/hauptfensterzustand.h"
#include "core/wertesicherung.h"
#include "core/zahlformat.h"
#include "macro/makrocompiler.h"
#include "macro/makrozustand.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>

using namespace archtest;

namespace {

struct Architekturpanel : Fenster {
    // Shown on the palette (its action), also where the narrow offscreen screen moves the
    // control into the palette's overflow.
    bool gezeigt(const char *name)
    {
        QWidget *w = palette()->findChild<QWidget *>(QString::fromLatin1(name));
        for (QAction *a : palette()->actions())
            if (palette()->widgetForAction(a) == w)
                return a->isVisible();
        return false;
    }
    QStringList eintraege(const char *name)
    {
        QStringList r;
        auto *c = palette()->findChild<QComboBox *>(QString::fromLatin1(name));
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
};

TEST_F(Architekturpanel, ThePresetsShowInTheDisplayUnitAndTheThicknessStaysInMillimetres)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    wanddicke = 240;
    werkzeugwaehlen("ToolButton135");
    EXPECT_EQ(eintraege("ComboBox14").mid(0, 3), (QStringList{"0,365", "0,3", "0,24"}));
    EXPECT_EQ(palette()->findChild<QComboBox *>(QStringLiteral("ComboBox14"))->currentText(), QStringLiteral("0,24"));
    EXPECT_EQ(palette()->findChild<QComboBox *>(QStringLiteral("ComboBox17"))->toolTip(),
              QStringLiteral("Femnsterbreite in m"));
    // The drawing options change the unit to millimetres; the palette shows again.
    einheitenfaktor = 1;
    einheitenname = QStringLiteral("mm");
    werkzeugwaehlen("ToolButton135");
    EXPECT_EQ(eintraege("ComboBox14"), (QStringList{"365", "300", "240", "200", "175", "115", "100"}));
    EXPECT_EQ(palette()->findChild<QComboBox *>(QStringLiteral("ComboBox14"))->currentText(), QStringLiteral("240"));
    EXPECT_DOUBLE_EQ(wanddicke, 240);
    EXPECT_EQ(palette()->findChild<QComboBox *>(QStringLiteral("ComboBox14"))->toolTip(),
              QString::fromUtf8("Wandstärke in mm"));
    zd::systemdezimaltrennzeichenfestlegen(QChar());
}

TEST_F(Architekturpanel, EachToolShowsItsOwnControls)
{
    struct Fall {
        const char *knopf;
        std::vector<const char *> gezeigt;
        const char *stifthinweis;
    };
    const Fall faelle[] = {
        {"ToolButton135",
         {"ComboBox14", "ComboBox15", "RadioButton5", "RadioButton6", "RadioGroup1", "Richtmas", "ComboBox18",
          "CheckBox23", "HFpanel"},
         "Zeichenstift für Mauerlinien"},
        {"ToolButton145",
         {"ComboBox14", "ComboBox15", "RadioButton5", "RadioButton6", "RadioGroup1", "ComboBox18", "CheckBox23",
          "HFpanel"},
         "Zeichenstift für Mauerlinien"},
        {"ToolButton168", {"ComboBox15", "ComboBox17", "ComboBox18", "ComboBox19"}, "Zeichenstift für Fensterlinien"},
        {"ToolButton153", {"ComboBox15", "ComboBox16", "ComboBox18", "ComboBox19"}, "Zeichenstift für Türlinien"},
        {"ToolButton148", {"ComboBox18"}, nullptr},
        {"ToolButton147", {"ComboBox15", "ComboBox18"}, "Zeichenstift für Nischenlinien"},
        {"ToolButton210", {"ComboBox15", "ComboBox22"}, "Zeichenstift für Dämmung"},
    };
    const char *alle[] = {"ComboBox14", "ComboBox15", "ComboBox16", "ComboBox17", "RadioButton5",
                          "RadioButton6", "RadioGroup1", "ComboBox18", "ComboBox19", "Richtmas",
                          "CheckBox23", "HFpanel", "ComboBox22"};
    for (const Fall &c : faelle) {
        werkzeugwaehlen(c.knopf);
        for (const char *n : alle) {
            const bool soll = std::find_if(c.gezeigt.begin(), c.gezeigt.end(),
                                           [n](const char *g) { return qstrcmp(g, n) == 0; }) != c.gezeigt.end();
            EXPECT_EQ(gezeigt(n), soll) << c.knopf << " " << n;
        }
        if (c.stifthinweis) {
            EXPECT_EQ(palette()->findChild<QComboBox *>(QStringLiteral("ComboBox15"))->toolTip(),
                      QString::fromUtf8(c.stifthinweis))
                << c.knopf;
        }
    }
    // The pen box gives the pen of the tool chosen now.
    werkzeugwaehlen("ToolButton168");
    auto *stift = palette()->findChild<QComboBox *>(QStringLiteral("ComboBox15"));
    stift->setCurrentIndex(7);
    emit stift->activated(7);
    EXPECT_EQ(fensterstift, 7);
    EXPECT_NE(wandstift, 7);
}

TEST_F(Architekturpanel, ThePenBoxesListThePensAsTheOtherPenListsDo)
{
    const QStringList stifte = [] {
        QStringList l;
        for (int n = 0; n <= 24; ++n)
            l << stifttext(n);
        return l;
    }();
    ASSERT_EQ(stifte[0], QStringLiteral("Haarlinie"));
    ASSERT_TRUE(stifte[3].startsWith(QStringLiteral("Stift 3   "))) << stifte[3].toStdString();
    werkzeugwaehlen("ToolButton168");
    EXPECT_EQ(eintraege("ComboBox15"), stifte);
    EXPECT_EQ(eintraege("ComboBox19"), stifte);
    EXPECT_EQ(palette()->findChild<QComboBox *>(QStringLiteral("ComboBox19"))->currentIndex(), bruestungsstift);
    // The pen dialog's rewrite keeps the tool's pens selected.
    aktuellerstift = 1;
    fensterstift = 5;
    werkzeugwaehlen("ToolButton168");
    const zd::Wertesicherung breite(stiftbreiten[5]);
    stiftbreiten[5] = 0.6;
    stiftlistenerneuern(f.get());
    auto *stift = palette()->findChild<QComboBox *>(QStringLiteral("ComboBox15"));
    EXPECT_EQ(stift->currentIndex(), 5);
    EXPECT_EQ(stift->itemText(5), stifttext(5));
}

TEST_F(Architekturpanel, FilledWallsHaveNoBackgroundChoiceHatchedOnesShowTheHatchPanel)
{
    werkzeugwaehlen("ToolButton135");
    auto *hintergrund = palette()->findChild<QCheckBox *>(QStringLiteral("CheckBox23"));
    palette()->findChild<QRadioButton *>(QStringLiteral("RadioButton5"))->click();
    EXPECT_FALSE(hintergrund->isEnabled());
    EXPECT_FALSE(wandschraffiert);
    EXPECT_TRUE(kind("Schraffurpanel")->isHidden());
    palette()->findChild<QRadioButton *>(QStringLiteral("RadioButton6"))->click();
    EXPECT_TRUE(hintergrund->isEnabled());
    EXPECT_TRUE(wandschraffiert);
    EXPECT_FALSE(kind("Schraffurpanel")->isHidden());
    // Another tool than the walls takes the hatch panel away.
    werkzeugwaehlen("ToolButton168");
    EXPECT_TRUE(kind("Schraffurpanel")->isHidden());
    hintergrund = palette()->findChild<QCheckBox *>(QStringLiteral("CheckBox23"));
    werkzeugwaehlen("ToolButton135");
    hintergrund->click();
    EXPECT_EQ(hintergrund->isChecked() ? 1 : 0, int(::hintergrund));
}

TEST_F(Architekturpanel, TheStyleBoxMapsItsEntriesToStyleCodesBothWays)
{
    struct Fall {
        int index, code;
    };
    const Fall faelle[] = {{0, 1}, {30, 31}, {31, 71}, {79, 119}, {80, 41}, {81, 42}, {82, 120}, {86, 124}};
    for (const Fall &c : faelle) {
        EXPECT_EQ(archstilcode(c.index), c.code) << c.index;
        EXPECT_EQ(archstilindex(c.code), c.index) << c.code;
    }
    // Codes the box does not list select no entry (not a neighbour's).
    for (int code : {32, 40, 43, 70})
        EXPECT_EQ(archstilindex(code), -1) << code;
    werkzeugwaehlen("ToolButton168");
    auto *stil = palette()->findChild<QComboBox *>(QStringLiteral("ComboBox18"));
    stil->setCurrentIndex(81);
    emit stil->activated(81);
    EXPECT_EQ(fensterstil, 42);
}

TEST_F(Architekturpanel, AnEngineeringButtonRunsItsToolMacroWithoutTheMacroPanel)
{
    werkzeugpfad = ordner.path() + QStringLiteral("/");
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Werkzeuge")));
    QStringList programm;
    std::uint32_t n = 0;
    checksource(QStringLiteral("0 0 MOVETO 10 10 LINETO"), programm, n);
    ASSERT_TRUE(makrodateispeichern(ordner.filePath(QStringLiteral("Werkzeuge/Daemmung.mak")), programm));
    QTest::mouseClick(kind<QToolButton>("SpeedButton96"), Qt::LeftButton);
    QApplication::processEvents();
    auto *knopf = kind<QToolBar>("Ing1panel")->findChild<QToolButton *>(QStringLiteral("SpeedButton104"));
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->toolTip(), QString::fromUtf8("Dämmung"));
    knopf->click();
    EXPECT_EQ(objektanzahl, 1) << "the macro drew its line";
    EXPECT_EQ(makroquellpfad, ordner.path() + QStringLiteral("/Werkzeuge/"));
    EXPECT_EQ(makrolaeuft, 0);
    werkzeugpfad.clear();
}

} // namespace
