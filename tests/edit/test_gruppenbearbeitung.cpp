#include "auswahltest.h"
#include "zeichnungsbild.h"

#include "core/erzeuger.h"
#include "core/objektliste.h"
#include "edit/TGruppendialog.h"
#include "edit/Tgruppenauswahl.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/reihenfolge.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QPushButton>

using zdtest::Auswahltest;
using zdtest::zeichnungsbild;

namespace {

class Gruppen : public Auswahltest {
protected:
    void SetUp() override
    {
        Auswahltest::SetUp();
        undohoechsterschritt = 1;
        untergruppenaufloesen = 0;
        nureinegruppemarkieren = 0;
        makroeingabe = 0;
        makrogruppieren = 0;
    }
    // A group with one line, returning its begin.
    std::int32_t gruppe1(const QString& name, double y = 10)
    {
        const std::int32_t g = gruppenanfangneu(name);
        linieneu(10, y, 20, y);
        gruppenendeneu();
        return g;
    }
    static std::vector<std::int32_t> markierte()
    {
        std::vector<std::int32_t> v;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (markierungen[p] == 1)
                v.push_back(p);
        return v;
    }
    using V = std::vector<std::int32_t>;
};

} // namespace

TEST_F(Gruppen, ByNameTrimmedAndCaseSensitive)
{
    const std::int32_t w1 = gruppe1(QStringLiteral("  Mauerlinien "));
    gruppe1(QStringLiteral("mauerlinien"));
    const std::int32_t w3 = gruppe1(QStringLiteral("Mauerlinien"));
    gruppenachnamemarkieren(QStringLiteral("Mauerlinien"));
    EXPECT_EQ(markierte(), (V{w1, w1 + 1, w1 + 2, w3, w3 + 1, w3 + 2}));
    nureinegruppemarkieren = 1;
    gruppenachnamemarkieren(QStringLiteral("Mauerlinien"));
    EXPECT_EQ(markierte(), (V{w3, w3 + 1, w3 + 2})) << "only the last of equal groups";
}

TEST_F(Gruppen, OnlyTopLevelGroupsCount)
{
    const std::int32_t aussen = gruppenanfangneu(QStringLiteral("unbenannte Gruppe"));
    const std::int32_t wand = gruppe1(QStringLiteral("Mauerlinien"));
    const std::int32_t ende = gruppenendeneu();
    gruppenachnamemarkieren(QStringLiteral("Mauerlinien"));
    EXPECT_TRUE(markierte().empty());
    for (std::int32_t p = aussen; p <= ende; ++p)
        markierungen[p] = 1;
    gruppenachnameabwaehlen(QStringLiteral("Mauerlinien"));
    EXPECT_EQ(markierte().size(), 5u) << "a nested wall group is not deselected";
    gruppenachnamebehalten(QStringLiteral("Mauerlinien"));
    EXPECT_EQ(markierte(), (V{wand, wand + 1, wand + 2}))
        << "the unnamed group's markers are deselected, the wall group kept";
}

TEST_F(Gruppen, Symbols)
{
    const std::int32_t s = gruppe1(QStringLiteral("Tisch.SYM"));
    gruppe1(QStringLiteral("SYMMETRIE"));
    symbolemarkieren();
    EXPECT_EQ(markierte(), (V{s, s + 1, s + 2}));
    EXPECT_EQ(auswahlvorhanden, 1);
    symboleabwaehlen();
    EXPECT_TRUE(markierte().empty());
    gruppenmodus = 0;
    symbolemarkieren();
    EXPECT_TRUE(markierte().empty()) << "symbols hidden select nothing";
    EXPECT_EQ(auswahlvorhanden, 0);
}

TEST_F(Gruppen, LastObject)
{
    const std::int32_t g = gruppe1(QStringLiteral("a"));
    letzteselementmarkieren();
    EXPECT_EQ(markierte(), (V{g, g + 1, g + 2}));
    const std::int32_t l = linieneu(0, 0, 1, 1);
    letzteselementmarkieren();
    EXPECT_EQ(markierte(), (V{l}));
}

TEST_F(Gruppen, UngroupOuterOrAllLevels)
{
    struct Fall {
        std::uint8_t alle;
        std::vector<std::uint8_t> typen;
    };
    const Fall faelle[] = {{0, {8, 12, 11, 1, 9, 1}}, {1, {1, 1, 1}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.alle));
        SetUp();
        gruppenanfangneu(QStringLiteral("aussen"));
        gruppenanfangneu(QStringLiteral("innen"));
        neu(otWandlinie);
        neu(otWandachse);
        linieneu(0, 0, 1, 0);
        gruppenendeneu();
        linieneu(0, 1, 1, 1);
        gruppenendeneu();
        linieneu(5, 5, 6, 5); // not selected, outside
        for (std::int32_t p = 1; p <= 8; ++p)
            markierungen[p] = 1;
        auswahlvorhanden = 1;
        untergruppenaufloesen = f.alle;
        gruppenaufloesen();
        std::vector<std::uint8_t> typen;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            typen.push_back(objekttypen[p]);
        auto erwartet = f.typen;
        erwartet.push_back(1);
        EXPECT_EQ(typen, erwartet);
        EXPECT_EQ(listenende, objektanzahl);
        EXPECT_TRUE(markierte().empty());
    }
}

TEST_F(Gruppen, UngroupStopsAtALoadCatchmentGroup)
{
    const std::int32_t a = gruppe1(QStringLiteral("a"));
    gruppe1(QStringLiteral("Lasteinzugsfläche 1"));
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 1;
    auswahlvorhanden = 1;
    gruppenaufloesen();
    ASSERT_EQ(objektanzahl, 4);
    EXPECT_EQ(objekttypen[a], otLinie);
    EXPECT_EQ(objekttypen[2], otGruppenanfang);
    EXPECT_EQ(markierte().size(), 4u) << "the selection stays";
}

TEST_F(Gruppen, BringToFrontAndBackKeepTheOrder)
{
    std::int32_t p[6];
    for (int i = 0; i < 6; ++i)
        p[i] = linieneu(i, 0, i, 1);
    for (int i : {1, 3, 4})
        markierungen[p[i]] = 1;
    auto reihe = [] {
        std::vector<double> v;
        for (std::int32_t k = 1; k <= objektanzahl; ++k)
            v.push_back(linienpool[poolindizes[k]].x1);
        return v;
    };
    nachvornebringen();
    EXPECT_EQ(reihe(), (std::vector<double>{0, 2, 5, 1, 3, 4}));
    EXPECT_EQ(markierte(), (V{4, 5, 6}));
    nachhintenbringen();
    EXPECT_EQ(reihe(), (std::vector<double>{1, 3, 4, 0, 2, 5}));
    EXPECT_EQ(markierte(), (V{1, 2, 3}));
}

TEST_F(Gruppen, GroupingTwiceNestsAndUndoRestores)
{
    linieneu(0, 0, 1, 0);
    const std::int32_t b = linieneu(0, 1, 1, 1);
    linieneu(0, 2, 1, 2);
    const std::int32_t d = linieneu(0, 3, 1, 3);
    const auto vorher = zeichnungsbild();
    markierungen[b] = markierungen[d] = 1;
    gruppenname = QStringLiteral("erste");
    auto lebende = [] {
        std::vector<std::int32_t> v;
        for (std::int32_t k = 1; k <= listenende; ++k)
            if (objektvorhanden(erzeugungsschritte[k], aktuellerundoschritt))
                v.push_back(k);
        return v;
    };
    gruppierenundaufraeumen();
    const auto jetzt = lebende();
    ASSERT_EQ(jetzt.size(), 6u);
    const std::uint8_t typen[] = {1, 1, 8, 1, 1, 9};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(objekttypen[jetzt[k]], typen[k]) << k;
    EXPECT_EQ(gruppenpool[poolindizes[jetzt[2]]].name, QStringLiteral("erste"));
    EXPECT_EQ(gruppenpool[poolindizes[jetzt[2]]].ymax, 3);
    EXPECT_EQ(linienpool[poolindizes[jetzt[3]]].y1, 1) << "the members keep their order";
    rueckgaengig();
    EXPECT_EQ(zeichnungsbild(), vorher) << "undo gives back the ungrouped order";
    wiederherstellen();
    // Group the group and one more line: the first group nests inside.
    for (std::int32_t k = 1; k <= objektanzahl; ++k)
        markierungen[k] = 0;
    undosicherung();
    for (std::int32_t k = 1; k <= objektanzahl; ++k)
        if (objektvorhanden(erzeugungsschritte[k], aktuellerundoschritt) &&
            (objekttypen[k] == otGruppenanfang || objekttypen[k] == otGruppenende ||
             linienpool[poolindizes[k]].y1 >= 1))
            markierungen[k] = 1;
    auto lebendetypen = [] {
        std::vector<int> v;
        for (std::int32_t k = 1; k <= listenende; ++k)
            if (objektvorhanden(erzeugungsschritte[k], aktuellerundoschritt))
                v.push_back(objekttypen[k]);
        return v;
    };
    markiertegruppieren();
    EXPECT_EQ(lebendetypen(), (std::vector<int>{1, 8, 1, 8, 1, 1, 9, 9}));
    untergruppenaufloesen = 0;
    auswahlvorhanden = 1;
    gruppenaufloesen();
    EXPECT_EQ(lebendetypen(), (std::vector<int>{1, 1, 8, 1, 1, 9})) << "only the outer markers";
}

TEST_F(Gruppen, GroupingWithNothingSelectedDoesNothing)
{
    linieneu(0, 0, 1, 0);
    markiertegruppieren();
    EXPECT_EQ(objektanzahl, 1);
}

TEST_F(Gruppen, PartlySelectedGroupsAreAskedAbout)
{
    gruppe1(QStringLiteral("a"));
    markierungen[2] = 1; // the member alone
    int gefragt = 0;
    ordnungshaken.frage = [&](const QString& text) {
        ++gefragt;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Ihre Auswahl enthält Gruppen")));
        return false;
    };
    const auto vorher = zeichnungsbild();
    nachvornebringenbefehl();
    ordnungshaken = Ordnungshaken{};
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(zeichnungsbild(), vorher) << "No leaves everything unchanged";
}

TEST_F(Gruppen, NameDialogRefusesTheWallNames)
{
    TGruppendialog d;
    for (const char* n : {"Tür", "Wand", "Mauerdurchbruch"}) {
        d.Edit1->setText(QString::fromUtf8(n));
        EXPECT_FALSE(d.OKButton->isEnabled()) << n;
    }
    d.Edit1->setText(QStringLiteral("tür"));
    EXPECT_TRUE(d.OKButton->isEnabled());
    const std::int32_t l = linieneu(0, 0, 1, 0);
    markierungen[l] = 1;
    d.okklick();
    EXPECT_EQ(gruppendialogabbruch, 0);
    EXPECT_EQ(gruppenname, QStringLiteral("tür"));
    bool gruppiert = false;
    for (std::int32_t k = 1; k <= listenende; ++k)
        gruppiert = gruppiert || (objekttypen[k] == otGruppenanfang &&
                                  gruppenpool[poolindizes[k]].name == QStringLiteral("tür"));
    EXPECT_TRUE(gruppiert);
    TGruppendialog abbruch;
    abbruch.abbrechenklick();
    EXPECT_EQ(gruppendialogabbruch, 1);
}

TEST_F(Gruppen, SelectionListNamesEachTopLevelGroupOnce)
{
    gruppe1(QStringLiteral("Mauerlinien"));
    gruppe1(QStringLiteral("Fenster"));
    gruppe1(QStringLiteral("Mauerlinien"));
    gruppe1(QString());
    gruppenanfangneu(QStringLiteral("aussen"));
    gruppe1(QStringLiteral("innen"));
    gruppenendeneu();
    EXPECT_EQ(Tgruppenauswahl::gruppennamen(),
              (QStringList{QStringLiteral("Wand"), QStringLiteral("Fenster"),
                           QStringLiteral("aussen")}));
}

TEST_F(Gruppen, GroupCommandMapsWandBackToTheWallGroups)
{
    gruppe1(QStringLiteral("Fenster"));
    const std::int32_t w1 = gruppe1(QStringLiteral("Mauerlinien"));
    const std::int32_t w2 = gruppe1(QStringLiteral("Mauerlinien"));
    // The dialog as the user leaves it: "Wand" chosen, only one of equal groups.
    ordnungshaken.gruppenauswahldialog = [] {
        Tgruppenauswahl d;
        d.fuellen();
        const auto treffer = d.Liste->findItems(QStringLiteral("Wand"), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        d.Liste->setCurrentItem(treffer.front());
        QTest::mouseClick(d.NurEine, Qt::LeftButton);
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
    };
    gruppenachnamebefehl();
    ordnungshaken = Ordnungshaken{};
    EXPECT_EQ(gewaehltegruppe, QStringLiteral("Wand"));
    EXPECT_EQ(markierte(), (V{w2, w2 + 1, w2 + 2}));
    EXPECT_EQ(markierungen[w1], 0);
    EXPECT_EQ(nureinegruppemarkieren, 0) << "cleared after use";
}

TEST_F(Gruppen, GroupSelectionCancelChoosesNothing)
{
    gruppe1(QStringLiteral("Fenster"));
    Tgruppenauswahl d;
    d.fuellen();
    d.Liste->setCurrentRow(0);
    gewaehltegruppe = QStringLiteral("alt");
    QTest::mouseClick(d.Abbrechen, Qt::LeftButton);
    EXPECT_TRUE(gewaehltegruppe.isEmpty());
}
