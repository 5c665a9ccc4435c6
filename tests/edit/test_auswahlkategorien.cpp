#include "auswahltest.h"

#include "edit/auswahlkategorien.h"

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
