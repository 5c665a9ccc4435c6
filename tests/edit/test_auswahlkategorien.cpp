#include "auswahltest.h"

#include "edit/auswahlkategorien.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

#include <vector>

using zdtest::Auswahltest;

namespace {

class Auswahlumkehr : public Auswahltest {
protected:
    std::vector<int> marken() const
    {
        std::vector<int> m;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            m.push_back(getmarkiert(p));
        return m;
    }
};

} // namespace

TEST_F(Auswahlumkehr, FlipsSingleObjectsAndWholeGroups)
{
    const std::int32_t a = linieneu(0, 0, 10, 0);
    linieneu(0, 10, 10, 10);
    gruppenanfangneu();
    const std::int32_t c = linieneu(0, 20, 10, 20);
    linieneu(0, 30, 10, 30);
    gruppenendeneu();
    // A partly selected group flips byte by byte, the markers with it.
    setmarkiert(a, 1);
    setmarkiert(c, 1);
    auswahlumkehren();
    EXPECT_EQ(marken(), (std::vector<int>{0, 1, 1, 0, 1, 1}));
    EXPECT_EQ(auswahlvorhanden, 1);
    auswahlumkehren();
    EXPECT_EQ(marken(), (std::vector<int>{1, 0, 0, 1, 0, 0}));
}

TEST_F(Auswahlumkehr, LeavesWhatCannotBeSelected)
{
    const std::int32_t fest = linieneu(0, 0, 10, 0);
    sperrmarken[fest] = 1;                       // fixed
    const std::int32_t spaeter = linieneu(0, 10, 10, 10);
    erzeugungsschritte[spaeter] = 2;             // undone: not present
    auswahlvorhanden = 0;
    auswahlumkehren();
    EXPECT_EQ(marken(), (std::vector<int>{0, 0}));
    EXPECT_EQ(auswahlvorhanden, 0);

    // Members of a group whose begin cannot be picked flip one by one.
    const std::int32_t anfang = gruppenanfangneu();
    const std::int32_t m1 = linieneu(0, 20, 10, 20);
    const std::int32_t m2 = linieneu(0, 30, 10, 30);
    sperrmarken[m2] = 1;
    const std::int32_t ende = gruppenendeneu();
    sperrmarken[anfang] = 1;
    auswahlumkehren();
    EXPECT_EQ(getmarkiert(m1), 1);
    EXPECT_EQ(getmarkiert(m2), 0);
    EXPECT_EQ(getmarkiert(anfang), 0);
    EXPECT_EQ(getmarkiert(ende), 0);
}

TEST_F(Auswahlumkehr, AnEmptyDrawingChangesNothing)
{
    auswahlvorhanden = 0;
    auswahlumkehren();
    EXPECT_EQ(auswahlvorhanden, 0);
}

namespace {

class Kategorien : public Auswahlumkehr {
protected:
    void SetUp() override
    {
        Auswahlumkehr::SetUp();
        suchvergleich = Suchvergleich::Gleich;
        zeichenhilfea1 = 1;
        zeichenhilfea2 = 1;
        zeichenhilfea3 = 0;
        zeichenhilfea5 = 0;
    }
    static std::int32_t kreisneu(double r, std::int16_t stil = 1) { return bogenneu(0, 0, r, r, 0, 360, stil); }
};

} // namespace

TEST_F(Kategorien, MembersOfGroupsAreTakenOneByOneAndMarkersNever)
{
    const std::int32_t g = gruppenanfangneu();
    linieneu(0, 0, 10, 0);
    const std::int32_t k = kreisneu(5);
    const std::int32_t e = gruppenendeneu();
    const std::int32_t hilfe = linieneu(0, 10, 10, 10, 52);
    const std::int32_t hilfsbogen = kreisneu(3, 55);
    kategoriemarkieren(Kategorie::Kreise);
    EXPECT_EQ(marken(), (std::vector<int>{0, 0, 1, 0, 0, 1})) << "construction arcs are arcs too";
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(getmarkiert(g) + getmarkiert(e), 0);

    kategoriemarkieren(Kategorie::Linien);
    EXPECT_EQ(marken(), (std::vector<int>{0, 1, 0, 0, 0, 0})) << "construction lines are no lines";
    kategoriemarkieren(Kategorie::Hilfslinien);
    EXPECT_EQ(getmarkiert(hilfe), 1);
    EXPECT_EQ(getmarkiert(hilfsbogen), 1);

    // keep-only asks neither the test nor the presence, and drops every marker
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        setmarkiert(p, 1);
    sperrmarken[k] = 1;
    nurkategoriebehalten(Kategorie::Kreise);
    EXPECT_EQ(marken(), (std::vector<int>{0, 0, 1, 0, 0, 0})) << "the fixed circle stays, the construction arc goes";
}

TEST_F(Kategorien, HiddenOrUndoneObjectsAreNotSelected)
{
    const std::int32_t a = linieneu(0, 0, 10, 0);
    const std::int32_t weg = linieneu(0, 5, 10, 5);
    erzeugungsschritte[weg] = 2;
    const std::int32_t andere = linieneu(0, 9, 10, 9, 1, 1, 2);
    folienanzeige[1] = 2;   // sub-layer 2 shown by its own switch, which is off
    kategoriemarkieren(Kategorie::Linien);
    EXPECT_EQ(getmarkiert(a), 1);
    EXPECT_EQ(getmarkiert(weg), 0);
    EXPECT_EQ(getmarkiert(andere), 0) << "hidden sub-layer";
    liniensichtbar = 0;
    kategoriemarkieren(Kategorie::Linien);
    EXPECT_EQ(auswahlvorhanden, 0);
}

TEST_F(Kategorien, ScopeSwitchFiveWidensOnlyUnderTheSelectionCode)
{
    zeichenhilfea2 = 0;   // only the active sub-layer
    folienanzeige[1] = 1;
    const std::int32_t hier = linieneu(0, 0, 10, 0);
    const std::int32_t dort = linieneu(0, 5, 10, 5, 1, 1, 2);
    kategoriemarkieren(Kategorie::Linien);
    EXPECT_EQ(getmarkiert(dort), 0);
    zeichenhilfea5 = 1;
    kategoriemarkieren(Kategorie::Linien);
    EXPECT_EQ(getmarkiert(dort), 0) << "the switch counts only while the selection code runs";
    werkzeug = wzAuswahlnacheigenschaft;
    kategoriemarkieren(Kategorie::Linien);
    EXPECT_EQ(getmarkiert(hier) + getmarkiert(dort), 2);
}

TEST_F(Kategorien, HatchesAreFilledForSelectionButNotForRemoval)
{
    const std::int32_t offen = polygonneu({{0, 0}, {10, 0}, {10, 10}}, 1);
    polygon(offen).schraffur = QStringLiteral("ANSI31");
    const std::int32_t voll = polygonneu({{0, 0}, {10, 0}, {10, 10}}, -1);
    polygon(voll).schraffur = QStringLiteral("ANSI31");
    const std::int32_t flaeche = polygonneu({{0, 0}, {10, 0}, {10, 10}}, -1);
    kategoriemarkieren(Kategorie::Schraffuren);
    EXPECT_EQ(marken(), (std::vector<int>{0, 1, 0}));
    kategoriemarkieren(Kategorie::Flaechen);
    EXPECT_EQ(marken(), (std::vector<int>{0, 0, 1}));
    for (std::int32_t p : {offen, voll, flaeche})
        setmarkiert(p, 1);
    kategorieabwaehlen(Kategorie::Schraffuren);
    EXPECT_EQ(marken(), (std::vector<int>{0, 0, 1})) << "an unfilled polygon with a hatch name goes too";
}

TEST_F(Kategorien, AreasOfWallsAreLeftOutUntilTheFirstGroupEnd)
{
    gruppenanfangneu(QStringLiteral("Mauerlinien"));
    polygonneu({{0, 0}, {10, 0}, {10, 10}}, -1);
    gruppenanfangneu();
    polygonneu({{0, 0}, {10, 0}, {10, 10}}, -1);
    gruppenendeneu();
    const std::int32_t danach = polygonneu({{0, 0}, {10, 0}, {10, 10}}, -1);
    gruppenendeneu();
    kategoriemarkieren(Kategorie::Flaechen);
    EXPECT_EQ(marken(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(getmarkiert(danach), 1);
}

TEST_F(Kategorien, LevelMarksFreehandAndTransparencies)
{
    const std::int32_t mass = massneu(1, {0, 0, 10, 0, 0, 5, 10, 5});
    const std::int32_t kote12 = massneu(12, {0, 0, 10, 0, 0, 5, 10, 5});
    const std::int32_t kote13 = massneu(13, {0, 0, 10, 0, 0, 5, 10, 5});
    const std::int32_t frei = polygonneu({{0, 0}, {10, 0}, {10, 10}});
    polygon(frei).hintergrundfarbe = 223 | (123 << 8) | (8 << 16);
    const std::int32_t klar = polygonneu({{0, 0}, {10, 0}, {10, 10}}, -1);
    polygon(klar).transparenz = 40;
    kategoriemarkieren(Kategorie::Hoehenkoten);
    EXPECT_EQ(getmarkiert(mass), 0);
    EXPECT_EQ(getmarkiert(kote12) + getmarkiert(kote13), 2);
    kategoriemarkieren(Kategorie::Bemassungen);
    EXPECT_EQ(getmarkiert(mass) + getmarkiert(kote12) + getmarkiert(kote13), 3);
    kategoriemarkieren(Kategorie::Freihandobjekte);
    EXPECT_EQ(marken(), (std::vector<int>{0, 0, 0, 1, 0}));
    kategoriemarkieren(Kategorie::Transparenzen);
    EXPECT_EQ(marken(), (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(Kategorien, AngleSearchFindsBothDirections)
{
    const std::int32_t runter = linieneu(0, 0, 0, 10);   // y down: 270 degrees
    const std::int32_t hoch = linieneu(0, 10, 0, 0);     // 90 degrees
    const std::int32_t schraeg = linieneu(0, 0, 10, 10);
    suchwinkel = 270;   // "-90" as the command hands it on
    nachwinkelmarkieren();
    EXPECT_EQ(getmarkiert(runter) + getmarkiert(hoch), 2);
    EXPECT_EQ(getmarkiert(schraeg), 0);
}

TEST_F(Kategorien, LengthAndDiameterAtTheActiveLayersScale)
{
    massstab = 50;
    einheitenfaktor = 0.001;
    const std::int32_t l50 = linieneu(0, 0, 50, 0);
    const std::int32_t l40 = linieneu(0, 0, 40, 0);
    const std::int32_t l60 = linieneu(0, 0, 0, 60, 1, 2);
    zeichenhilfea3 = 1;
    planteilsichtbar[2] = 1;
    suchlaenge = 2.5;
    struct Fall { Suchvergleich v; std::vector<int> erwartet; };
    for (const Fall& f : {Fall{Suchvergleich::Gleich, {1, 0, 0}}, Fall{Suchvergleich::Kleiner, {0, 1, 0}},
                          Fall{Suchvergleich::Groesser, {0, 0, 1}}}) {
        suchvergleich = f.v;
        nachlaengemarkieren();
        EXPECT_EQ(marken(), f.erwartet) << int(f.v);
    }
    // the active layer's own scale, for lines of every layer
    planteilmassstaebe[1] = 100;
    suchvergleich = Suchvergleich::Gleich;
    suchlaenge = 6;
    nachlaengemarkieren();
    EXPECT_EQ(getmarkiert(l60), 1);
    EXPECT_EQ(getmarkiert(l50) + getmarkiert(l40), 0);

    zeichnungloeschen();
    kerninitialisieren();
    aktuellerundoschritt = 1;
    const std::int32_t kreis = kreisneu(10);
    const std::int32_t ellipse = bogenneu(0, 0, 10, 5, 0, 360);
    const std::int32_t bogen = bogenneu(0, 0, 10, 10, 0, 90);
    suchdurchmesser = 2;   // 20 mm at 1:100 in metres
    nachdurchmessermarkieren();
    EXPECT_EQ(getmarkiert(kreis) + getmarkiert(bogen), 2);
    EXPECT_EQ(getmarkiert(ellipse), 0);
}

TEST_F(Kategorien, FontSizeIsComparedExactly)
{
    const std::int32_t t = neu(otText);
    text(t).texthoehe = 3.3f;
    text(t).fontname = QStringLiteral("Sans");
    const std::int32_t kommentar = neu(otKommentar);
    suchschriftgroesse = 3.3;   // the single-precision size differs in the last digits
    nachschriftgroessemarkieren();
    EXPECT_EQ(getmarkiert(t), 0);
    suchschriftgroesse = double(3.3f);
    nachschriftgroessemarkieren();
    EXPECT_EQ(getmarkiert(t), 1);
    suchschriftart = QStringLiteral("sans");
    nachschriftartmarkieren();
    EXPECT_EQ(getmarkiert(t), 0) << "font names compare with case";
    suchschriftart = QStringLiteral("Sans");
    nachschriftartmarkieren();
    EXPECT_EQ(getmarkiert(t), 1);
    EXPECT_EQ(getmarkiert(kommentar), 0);
}
