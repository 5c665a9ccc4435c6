#include "interaction/varianten.h"

#include "core/eingabezustand.h"
#include "core/globals.h"
#include "core/werkzeugcodes.h"
#include "files/einstellungsgruppen.h"

#include <algorithm>

QString sichtbarepalette;
int markersymbol = 31;
int hilfsmarkersymbol = 13;

namespace {

std::vector<Variantengruppe> standard()
{
    struct G { const char *name, *palette; int eintraege; };
    const G gruppen[] = {
        {"RadioGroup12", "Linienpanel", 3},      {"RadioGroup19", "Linienpanel", 2},
        {"RadioGroup10", "Linienpanel", 2},      {"RadioGroup11", "Linienpanel", 2},
        {"RadioGroup3", "Linienpanel", 3},       {"RadioGroup5", "Linienpanel", 4},
        {"RadioGroup20", "Hilfslinienpanel", 3}, {"RadioGroup21", "Hilfslinienpanel", 2},
        {"RadioGroup6", "Linienpanel", 3},       {"RadioGroup8", "Linienpanel", 2},
        {"RadioGroup7", "Linienpanel", 2},       {"RadioGroup9", "Linienpanel", 2},
        {"RadioGroup13", "Flaechen1panel", 2},   {"RadioGroup4", "Flaechen1panel", 3},
        {"RadioGroup14", "Flaechen1panel", 4},   {"RadioGroup15", "Flaechen1panel", 3},
        {"RadioGroup16", "Flaechen1panel", 2},   {"RadioGroup17", "Flaechen1panel", 2},
        {"RadioGroup18", "Flaechen1panel", 2},
    };
    std::vector<Variantengruppe> v;
    for (const G &g : gruppen) {
        Variantengruppe r;
        r.name = QString::fromLatin1(g.name);
        r.palette = QString::fromLatin1(g.palette);
        r.eintraege = g.eintraege;
        v.push_back(r);
    }
    return v;
}

// An index equal to wrap - 1 becomes 0, any other steps by one up to the group's last item.
void schritt(Variantengruppe &g, int umlauf)
{
    if (g.index == umlauf - 1)
        g.index = 0;
    else
        g.index = std::min(g.index + 1, g.eintraege - 1);
}

void bogenschritt(Variantengruppe &g)
{
    if (!eingabeschritt3 && !eingabeschritt4)
        schritt(g, 3);
    else if (eingabeschritt4 && g.index <= 1)
        g.index = 1 - g.index;
}

} // namespace

std::vector<Variantengruppe> &variantengruppen()
{
    static std::vector<Variantengruppe> g = standard();
    return g;
}

Variantengruppe *variantengruppe(const QString &name)
{
    for (Variantengruppe &g : variantengruppen())
        if (g.name == name)
            return &g;
    return nullptr;
}

int variantenindex(const QString &name)
{
    const Variantengruppe *g = variantengruppe(name);
    return g ? g->index : -1;
}

void variantenzuruecksetzen()
{
    variantengruppen() = standard();
    sichtbarepalette.clear();
    markersymbol = 31;
    hilfsmarkersymbol = 13;
}

void variantenweiterschalten()
{
    // Tested in this order, each independently of the others.
    struct Regel { const char *gruppe; int umlauf; int bedingung; };
    enum { keine, marker, hilfsmarker, ohnedritten, bogen };
    const Regel regeln[] = {
        {"RadioGroup12", 3, keine},        {nullptr, 0, marker},           {nullptr, 0, hilfsmarker},
        {"RadioGroup19", 2, keine},        {"RadioGroup10", 2, keine},     {"RadioGroup11", 2, keine},
        {"RadioGroup3", 3, keine},         {"RadioGroup5", 3, ohnedritten}, {"RadioGroup20", 3, ohnedritten},
        {"RadioGroup21", 2, ohnedritten},  {"RadioGroup6", 0, bogen},      {"RadioGroup8", 2, keine},
        {"RadioGroup7", 2, keine},         {"RadioGroup9", 2, keine},      {"RadioGroup13", 2, keine},
        {"RadioGroup4", 3, keine},         {"RadioGroup14", 3, ohnedritten}, {"RadioGroup15", 0, bogen},
        {"RadioGroup16", 2, keine},        {"RadioGroup17", 2, keine},     {"RadioGroup18", 2, keine},
    };
    for (const Regel &r : regeln) {
        if (r.bedingung == marker || r.bedingung == hilfsmarker) {
            const bool m = r.bedingung == marker;
            const QString palette = m ? QStringLiteral("Linienpanel") : QStringLiteral("Hilfslinienpanel");
            if (werkzeug != (m ? wzMarkerpunkt : wzHilfsmarker) || sichtbarepalette != palette)
                continue;
            int &symbol = m ? markersymbol : hilfsmarkersymbol;
            symbol += 1;
            if (m && symbol == 40)
                symbol = 31;
            if (!m && symbol == 22)
                symbol = 13;
            (m ? markertyp : hilfsmarkertyp) = symbol; // what the settings keep and the tool draws
            continue;
        }
        Variantengruppe *g = variantengruppe(QString::fromLatin1(r.gruppe));
        if (!g || !g->sichtbar || g->palette != sichtbarepalette)
            continue;
        if (r.bedingung == ohnedritten && eingabeschritt3)
            continue;
        if (r.bedingung == bogen)
            bogenschritt(*g);
        else
            schritt(*g, r.umlauf);
        g->klick();
    }
}
