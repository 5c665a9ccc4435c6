#include "macro/makrozustand.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "macro/makrowerte.h"

#include <charconv>
#include <chrono>
#include <cmath>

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

void Makrostapel::resize(std::size_t n)
{
    m_text.resize(n);
    m_art.resize(n, text);
    m_zahl.resize(n, 0);
    m_trenner.resize(n);
}

void Makrostapel::setzenzahl(std::size_t i, double w)
{
    // A number whose shortest text has at most 15 digits reads back as itself from the
    // 15-digit format; any other is written now, and keeps what its text reads as.
    const double ganz = std::trunc(w);
    bool kurz = ganz == w && std::fabs(w) < 1e15;
    if (!kurz) {
        char puffer[32];
        const auto r = std::to_chars(puffer, puffer + sizeof puffer, w, std::chars_format::scientific);
        int ziffern = 0;
        for (const char *c = puffer; c != r.ptr && *c != 'e'; ++c)
            ziffern += *c >= '0' && *c <= '9';
        kurz = r.ec == std::errc() && ziffern <= 15;
    }
    if (!kurz) {
        const QString t = makrozahltext(w);
        double gelesen = 0;
        if (makrozahllesen(t, gelesen))
            setzen(i, t, gelesen);
        else
            setzen(i, t);
        return;
    }
    m_zahl[i] = w;
    m_trenner[i] = zd::systemdezimaltrennzeichen();
    m_art[i] = nurzahl;
}

void Makrostapel::textschreiben(std::size_t i) const
{
    m_text[i] = makrozahltext(m_zahl[i], m_trenner[i]);
    m_art[i] = mitzahl;
}

bool Makrostapel::zahllesen(std::size_t i, double &wert) const
{
    if (!makrozahllesen(m_text[i], wert))
        return false;
    m_zahl[i] = wert;
    m_art[i] = mitzahl;
    return true;
}

void Makromodell::push(const QString &wert)
{
    // The design's 500 rows are a display size; a deeper stack grows instead of overrunning.
    if (stapelzaehler >= stack.size())
        stack.resize(stack.size() + kStapelzeilen);
    stack.setzen(stapelzaehler++, wert);
}

void Makromodell::push(const QString &wert, double w)
{
    if (stapelzaehler >= stack.size())
        stack.resize(stack.size() + kStapelzeilen);
    stack.setzen(stapelzaehler++, wert, w);
}

void Makromodell::ergebnis(std::uint32_t n, const QString &wert)
{
    const std::uint32_t erster = stapelzaehler - n;
    stack.setzen(erster, wert);
    for (std::uint32_t i = erster + 1; i < stapelzaehler; ++i)
        stack.leeren(i);
    stapelzaehler = erster + 1;
}

void Makromodell::ergebniszahl(std::uint32_t n, double wert)
{
    const std::uint32_t erster = stapelzaehler - n;
    stack.setzenzahl(erster, wert);
    for (std::uint32_t i = erster + 1; i < stapelzaehler; ++i)
        stack.leeren(i);
    stapelzaehler = erster + 1;
}

void Makromodell::pop(std::uint32_t n)
{
    for (std::uint32_t i = 0; i < n && stapelzaehler > 0; ++i)
        stack.leeren(--stapelzaehler);
}

void Makromodell::stackleeren()
{
    for (std::uint32_t i = 0; i <= stapelzaehler && i < stack.size(); ++i)
        stack.leeren(i);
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
    ++variablenstand;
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
    ++variablenstand;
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
