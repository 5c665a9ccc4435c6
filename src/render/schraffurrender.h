#pragma once
// Hatch patterns as the area fill uses them, and the hatch line generator.
#include <QString>
#include <cstdint>

#include "render/leinwand.h"

struct Schraffurfamilie {
    std::int32_t richtung = 0; // degrees
};

class TMBSchraffur {
public:
    explicit TMBSchraffur(int flag);
    // Loads the pattern of that name from its file in the hatch folder.
    void laden(const QString &name);

    QString name;
    std::uint8_t massstabflag = 0;
    Schraffurfamilie familien[6];
};

// Parallel lines of each active family, limited to the closed polygon in punktex/punktey.
void schraffurzeichnen(Leinwand &c, TMBSchraffur &muster, int links, int oben, int rechts,
                       int unten, int anzahl, std::int32_t farbe);
