#include "interaction/werkzeugtabelle.h"
#include "interaction/pfeil.h"

#include "core/eingabezustand.h"
#include "core/globals.h"

#include <cstdlib>
#include <cstring>

Codemenge::Codemenge(const char *text)
{
    const char *p = text;
    while (*p) {
        while (*p == ' ' || *p == ',')
            ++p;
        if (!*p)
            break;
        char *ende = nullptr;
        const long von = std::strtol(p, &ende, 10);
        long bis = von;
        p = ende;
        if (*p == '-')
            bis = std::strtol(p + 1, &ende, 10), p = ende;
        for (long c = von; c <= bis && c < kGroesse; ++c)
            if (c >= 0)
                m_bits.set(static_cast<std::size_t>(c));
    }
}

Codemenge Codemenge::ohne(const char *text) const
{
    Codemenge r = *this;
    r.m_bits &= ~Codemenge(text).m_bits;
    return r;
}

Codemenge Codemenge::operator&(const Codemenge &o) const
{
    Codemenge r = *this;
    r.m_bits &= o.m_bits;
    return r;
}

namespace {

std::array<Werkzeugmodul, kModulanzahl> g_module;
std::array<std::int8_t, Codemenge::kGroesse> g_modulvoncode;
bool g_eingerichtet = false;
std::array<Moduleinsetzer, kModulanzahl> g_einsetzer{};

struct Zeile {
    Modul modul;
    const char *praefix;
    const char *codes;
    // nullptr = all codes of the engine, "" = none, otherwise the set; a leading '!' = all but.
    const char *klick[5];
    const char *bewegen[5];
    const char *rechts, *abbruch, *loeschen;
};

// "as click phase n" in the move columns is written out.
const Zeile kZeilen[] = {
    {Modul::linien, "linien", "1-8, 10-12, 14-15, 25-26, 28-29, 36, 39, 42-47, 53-55, 135, 800-802, 810, 813-817",
     {nullptr, "!39, 54, 55, 817", "5-6, 10-12, 14-15, 29, 44-46, 814", "5-6, 10-12", ""},
     {nullptr, "!39, 54, 55, 817", "5-6, 10-12, 14-15, 29, 44-46, 814", "5-6, 10-12", ""},
     "!54, 817", "!39, 54, 55, 817", "!39"},
    {Modul::flaechen, "flaechen", "9, 16-24, 30-35, 37-38, 48-52, 56",
     {nullptr, "!56", "19-24, 30-31, 33-34, 38, 48-50", "19-22, 24, 34", ""},
     {nullptr, "!56", "19-24, 30-31, 33-34, 38, 48-50", "19-22, 24, 34", ""},
     nullptr, "!56", nullptr},
    {Modul::pfeil, "pfeil", "100, 107-108, 110-112, 114-120, 130-134, 139-142, 600-602, 604-606",
     {"100, 107-108, 120, 130-134, 139-142, 600-602, 604-605", "107, 110-112, 114-119, 139-140, 142, 600-602, 606", "", "", ""},
     {"100, 107-108, 120, 130-134, 139-142, 600-602, 604-605", "100, 107, 110-112, 114-119, 139-140, 142, 601-602, 606", "", "", ""},
     "!120, 600", "!132, 133, 134", "100, 107, 110-112, 114-119, 132, 139-142, 600-602, 604-606"},
    {Modul::werkzeug, "werkzeug", "101-106, 121-129, 137, 144",
     {nullptr, "101-106, 126-129, 137, 144", "", "", ""},
     {nullptr, "101-106, 126-129, 137, 144", "", "", ""},
     nullptr, nullptr, nullptr},
    {Modul::konstruktion, "konstruktion", "200-213, 803-809, 811-812",
     {nullptr, nullptr, "212, 805, 807, 809", "212, 809", ""},
     {nullptr, "!207", "212, 805, 807, 809", "212, 809", ""},
     nullptr, "!205", nullptr},
    {Modul::messen, "messen", "300-319",
     {nullptr, nullptr, "300-303, 306-319", "311-312", nullptr},
     {nullptr, nullptr, "301-303, 306-312, 314-315, 317-319", "311-312", nullptr},
     nullptr, "316", nullptr},
    {Modul::verlauf, "verlauf", "400-407",
     {nullptr, nullptr, "400-403, 405, 407", "401, 405", ""},
     {nullptr, nullptr, nullptr, nullptr, ""},
     nullptr, nullptr, nullptr},
    {Modul::bitmap, "bitmap", "450-457",
     {nullptr, nullptr, "450", "450", ""},
     {nullptr, nullptr, "450", "450", ""},
     nullptr, nullptr, ""},
    {Modul::text, "text", "500, 502-508",
     {nullptr, "502-504, 507", "504, 507", "", ""},
     {nullptr, "502-504, 507", "504, 507", "", ""},
     nullptr, nullptr, nullptr},
    {Modul::wand, "wand", "700-706",
     {nullptr, nullptr, "706", "", ""},
     {nullptr, nullptr, "706", "", ""},
     nullptr, "", nullptr},
};

Codemenge menge(const Codemenge &alle, const char *text)
{
    if (!text)
        return alle;
    if (*text == '!')
        return alle.ohne(text + 1);
    return alle & Codemenge(text);
}

void einrichten()
{
    g_modulvoncode.fill(-1);
    for (const Zeile &z : kZeilen) {
        Werkzeugmodul &m = g_module[static_cast<std::size_t>(z.modul)];
        m = Werkzeugmodul{};
        m.praefix = z.praefix;
        m.codes = Codemenge(z.codes);
        for (int i = 0; i < 5; ++i) {
            m.klickcodes[static_cast<std::size_t>(i)] = menge(m.codes, z.klick[i]);
            m.bewegencodes[static_cast<std::size_t>(i)] = menge(m.codes, z.bewegen[i]);
        }
        m.rechtsabbruchcodes = menge(m.codes, z.rechts);
        m.abbruchcodes = menge(m.codes, z.abbruch);
        m.loeschcodes = menge(m.codes, z.loeschen);
        wartendehandlereinsetzen(m);
        if (z.modul == Modul::pfeil)
            pfeilhandlereinsetzen(m);
        if (Moduleinsetzer e = g_einsetzer[static_cast<std::size_t>(z.modul)])
            e(m);
        for (int c = 0; c < Codemenge::kGroesse; ++c)
            if (m.codes.enthaelt(static_cast<std::uint16_t>(c)))
                g_modulvoncode[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(z.modul);
    }
    g_eingerichtet = true;
}

} // namespace

void moduleinsetzersetzen(Modul m, Moduleinsetzer einsetzer)
{
    g_einsetzer[static_cast<std::size_t>(m)] = einsetzer;
    if (g_eingerichtet && einsetzer)
        einsetzer(g_module[static_cast<std::size_t>(m)]);
}

void werkzeugtabellezuruecksetzen()
{
    einrichten();
}

Werkzeugmodul &werkzeugmodul(Modul m)
{
    if (!g_eingerichtet)
        einrichten();
    return g_module[static_cast<std::size_t>(m)];
}

Werkzeugmodul *modulfuercode(std::uint16_t code)
{
    if (!g_eingerichtet)
        einrichten();
    if (code >= Codemenge::kGroesse || g_modulvoncode[code] < 0)
        return nullptr;
    return &g_module[static_cast<std::size_t>(g_modulvoncode[code])];
}

int aktuellephase()
{
    const std::uint8_t schritte[5] = {eingabeschritt1, eingabeschritt2, eingabeschritt3, eingabeschritt4, eingabeschritt5};
    for (int i = 0; i < 5; ++i)
        if (schritte[i] == 1)
            return i + 1;
    return 0;
}

bool werkzeugklick(int phase, QObject *sender, double x, double y)
{
    Werkzeugmodul *m = modulfuercode(werkzeug);
    if (!m || phase < 1 || phase > 5)
        return false;
    const auto i = static_cast<std::size_t>(phase - 1);
    if (!m->klickcodes[i].enthaelt(werkzeug) || !m->klick[i])
        return false;
    m->klick[i](sender, x, y);
    return true;
}

bool werkzeugbewegen(int phase, QObject *sender, double x, double y)
{
    Werkzeugmodul *m = modulfuercode(werkzeug);
    if (!m || phase < 1 || phase > 5)
        return false;
    const auto i = static_cast<std::size_t>(phase - 1);
    if (!m->bewegencodes[i].enthaelt(werkzeug) || !m->bewegen[i])
        return false;
    m->bewegen[i](sender, x, y);
    return true;
}

bool werkzeugrechtsabbruch()
{
    Werkzeugmodul *m = modulfuercode(werkzeug);
    if (!m || !m->rechtsabbruchcodes.enthaelt(werkzeug))
        return false;
    const Handler &h = m->rechtsabbruch ? m->rechtsabbruch : m->abbruch;
    if (!h)
        return false;
    h();
    return true;
}

bool werkzeugabbruch()
{
    Werkzeugmodul *m = modulfuercode(werkzeug);
    if (!m || !m->abbruchcodes.enthaelt(werkzeug) || !m->abbruch)
        return false;
    m->abbruch();
    return true;
}

bool werkzeuggummibandloeschen()
{
    Werkzeugmodul *m = modulfuercode(werkzeug);
    if (!m || !m->loeschcodes.enthaelt(werkzeug) || !m->gummibandloeschen)
        return false;
    m->gummibandloeschen();
    return true;
}
