#include <gtest/gtest.h>

#include "core/wertesicherung.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace {

std::uint8_t stift = 3;
double faktor = 0.001;
QString name = QStringLiteral("A");

void ausleihen(bool werfen)
{
    const zd::Wertesicherung werte(stift, faktor, name);
    stift = 7;
    faktor = 1;
    name = QStringLiteral("B");
    if (werfen)
        throw std::runtime_error("abgebrochen");
}

} // namespace

TEST(Wertesicherung, PutsEveryValueBackOnReturnAndOnAnException)
{
    for (const bool werfen : {false, true}) {
        if (werfen)
            EXPECT_THROW(ausleihen(true), std::runtime_error);
        else
            ausleihen(false);
        EXPECT_EQ(stift, 3) << werfen;
        EXPECT_DOUBLE_EQ(faktor, 0.001) << werfen;
        EXPECT_EQ(name, QStringLiteral("A")) << werfen;
    }
}
