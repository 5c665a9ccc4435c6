#include "macro/makrozustand.h"
#include "core/werkzeugcodes.h"

#include <chrono>

std::uint8_t makroabbruch = 0;
QString makrodateiname;
QString makrodateiletztername;
QString makroparameter;
QString fehleroperand1, fehleroperand2;
std::uint8_t makrobeendet = 1;
std::uint8_t makrolaeuft = 0;
std::uint32_t programmzeiger = 0;
QString aktuellerbefehl;
QString letzterbefehl;
double makropunktx = 0, makropunkty = 0;
double makropfadanfangx = 0, makropfadanfangy = 0;
std::uint8_t makroundoschrittoffen = 0;
std::uint8_t makroobjektemarkieren = 0;
std::int32_t makrozweitfarbe = 0;
std::uint8_t makrozweifarbig = 0;
std::uint8_t makroabfrageaktiv = 0;
std::uint16_t werkzeugvorabfrage = wzKein;
std::uint8_t debugmodus = 0;
std::int8_t makropunktart = 0, makropunktgroesse = 0;
std::int32_t makroflaechenfarbe = 0;

namespace {
constexpr std::uint32_t kStapelzeilen = 500;
constexpr std::uint32_t kVariablenzeilen = 200;
} // namespace

Makromodell &makromodell()
{
    static Makromodell m = [] {
        Makromodell n;
        n.stack.resize(kStapelzeilen);
        n.variablen.resize(kVariablenzeilen);
        return n;
    }();
    return m;
}

void Makromodell::push(const QString &wert)
{
    // The design's 500 rows are a display size; a deeper stack grows instead of overrunning.
    if (stapelzaehler >= stack.size())
        stack.resize(stack.size() + kStapelzeilen);
    stack[stapelzaehler++] = wert;
}

void Makromodell::ergebnis(std::uint32_t n, const QString &wert)
{
    const std::uint32_t erster = stapelzaehler - n;
    stack[erster] = wert;
    for (std::uint32_t i = erster + 1; i < stapelzaehler; ++i)
        stack[i].clear();
    stapelzaehler = erster + 1;
}

void Makromodell::pop(std::uint32_t n)
{
    for (std::uint32_t i = 0; i < n && stapelzaehler > 0; ++i)
        stack[--stapelzaehler].clear();
}

void Makromodell::stackleeren()
{
    for (std::uint32_t i = 0; i <= stapelzaehler && i < stack.size(); ++i)
        stack[i].clear();
    stapelzaehler = 0;
}

std::int64_t Makromodell::variablenzeile(const QString &kleinername) const
{
    const auto it = variablenindex.constFind(kleinername);
    return it == variablenindex.constEnd() ? -1 : std::int64_t(*it);
}

std::uint32_t Makromodell::variablesetzen(const QString &name, const QString &wert)
{
    const QString klein = name.toLower();
    const std::int64_t z = variablenzeile(klein);
    if (z >= 0) {
        variablen[std::size_t(z)] = {klein, wert};
        return std::uint32_t(z);
    }
    const std::uint32_t zeile = variablenzaehler;
    if (zeile >= variablen.size())
        variablen.resize(zeile + 50);
    variablen[zeile] = {klein, wert};
    variablenindex.insert(klein, zeile);
    ++variablenzaehler;
    if (variablen.size() - variablenzaehler < 2)
        variablen.resize(variablen.size() + 50);
    return zeile;
}

QString Makromodell::variablenwert(const QString &name) const
{
    const std::int64_t z = variablenzeile(name.toLower());
    return z < 0 ? QString() : variablen[std::size_t(z)].wert;
}

void Makromodell::variablenleeren()
{
    for (std::uint32_t i = 0; i <= variablenzaehler && i < variablen.size(); ++i)
        variablen[i] = {};
    variablenzaehler = 0;
    variablenindex.clear();
}

QString makroschriftart = QStringLiteral("Arial");
double makrotexthoehe = 3.5;
double makrotextwinkel = 0;
std::int32_t makrotextstil = 0;
std::int32_t makrostrichart = 1;
std::uint8_t makromitrand = 0;
QString makroschraffur;
std::uint8_t makrotransparenz = 0;
std::int32_t makrorandfarbe = 0;
std::int32_t dialogfarbe = 0;
std::uint8_t makrostuecklisteerzeugt = 0;
std::int32_t spinnachkomma = 3;
double spinschritt = 1.0;

std::uint8_t makroeditoroffen = 0;

std::mt19937 &makrozufall()
{
    static std::mt19937 z;
    return z;
}

void makrozufallsaat()
{
    makrozufall().seed(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}
std::uint8_t makrodialoglive = 0;
