#include "core/geometriezugriff.h"

#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"

#include <algorithm>
#include <cmath>

QString objektname;
double modulpunktex[32769];
double modulpunktey[32769];

namespace {

inline tliniendaten& linie(std::int32_t p) { return linienpool[poolindizes[p]]; }
inline tbogendaten& bogen(std::int32_t p) { return bogenpool[poolindizes[p]]; }
inline Tbezierdaten& bezier(std::int32_t p) { return bezierpool[poolindizes[p]]; }
inline Tpolygondaten& polygon(std::int32_t p) { return polygonpool[poolindizes[p]]; }
inline tmessdaten& mass(std::int32_t p) { return bemassungspool[poolindizes[p]]; }
inline tgruppendaten& gruppe(std::int32_t p) { return gruppenpool[poolindizes[p]]; }

// A stored height outside the plausible range is noise from old files.
inline double hoehelesen(double z)
{
    const double a = std::fabs(z);
    if (!(a >= 1e-5) || a > 1e8)
        return 0.0;
    return z;
}

// The buffers hold 32768 points; a record with more (the count field allows 65535) gives
// its first 32768 rather than writing past them.
std::uint16_t punktekopieren(const Tpolygondaten& d, double* zielx, double* ziely)
{
    const std::uint16_t n = d.punktanzahl > punktpuffergroesse
        ? static_cast<std::uint16_t>(punktpuffergroesse)
        : d.punktanzahl;
    for (int i = 1; i <= n; ++i) {
        zielx[i] = d.x[i];
        ziely[i] = d.y[i];
    }
    return n;
}

} // namespace

void bogenwinkelnormalisieren(float& s, float& e)
{
    if (s == e) {
        s = 0.0f;
        e = 360.0f;
        return;
    }
    if (!std::isfinite(s) || !std::isfinite(e))
        return;
    // Whole turns in one step (fmod is exact): a damaged angle of 1e30 degrees must not loop,
    // and huge angles are reduced one by one, so their difference keeps its degrees.
    double a = s, b = e;
    const double roh = b - a;
    if (std::fabs(a) >= 1e6 || std::fabs(b) >= 1e6) {
        a = std::fmod(a, 360.0);
        b = std::fmod(b, 360.0);
    }
    double spanne = b - a;
    if (roh < 0.0) {
        spanne = std::fmod(spanne, 360.0);
        if (spanne < 0.0)
            spanne += 360.0;
    } else if (roh > 360.0) {
        spanne = std::fmod(spanne, 360.0);
        if (spanne <= 0.0)
            spanne += 360.0;
    } else if (spanne < 0.0) {
        spanne += 360.0;
    }
    if (a >= 360.0)
        a = std::fmod(a, 360.0);
    s = static_cast<float>(a);
    e = static_cast<float>(a + spanne);
}

void getlinie(std::int32_t p, double& x1, double& y1, double& x2, double& y2)
{
    if (objekttypen[p] == otPolygon) {
        const Tpolygondaten& d = polygon(p);
        const int k = polygonpunktnummer;
        x1 = d.x[k];
        y1 = d.y[k];
        x2 = d.x[k + 1];
        y2 = d.y[k + 1];
        return;
    }
    const tliniendaten& d = linie(p);
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    objektlinienanfang = d.linienanfang;
    objektlinienende = d.linienende;
}

void getlinie3d(std::int32_t p, double& x1, double& y1, double& z1, double& x2, double& y2,
                double& z2)
{
    const tliniendaten& d = linie(p);
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    z1 = hoehelesen(d.z1());
    z2 = hoehelesen(d.z2());
    if (!std::isfinite(d.z1()) || !std::isfinite(d.z2())) {
        z1 = 0.0;
        z2 = 0.0;
    }
    objektlinienanfang = d.linienanfang;
    objektlinienende = d.linienende;
}

void setlinie(std::int32_t p, double x1, double y1, double x2, double y2)
{
    ++geometriestand;
    tliniendaten& d = linie(p);
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    raumindexlinie(p);
}

void setlinienhoehen(std::int32_t p, double z1, double z2)
{
    tliniendaten& d = linie(p);
    d.sethoehen(z1, z2);
}

void setlinienenden(std::int32_t p, std::uint8_t anfang, std::uint8_t ende)
{
    switch (objekttypen[p]) {
    case otLinie: {
        tliniendaten& d = linie(p);
        d.linienanfang = anfang;
        d.linienende = ende;
        raumindexlinie(p);
        break;
    }
    case otPolygon: {
        Tpolygondaten& d = polygon(p);
        d.linienanfang = anfang;
        d.linienende = ende;
        break;
    }
    default:
        break;
    }
}

bool bogenkaputt(const tbogendaten& d)
{
    return std::isnan(d.mittex) || std::isnan(d.mittey) || std::isnan(d.radiusx)
        || std::isnan(d.radiusy) || std::isnan(d.startwinkel) || std::isnan(d.endwinkel)
        || std::isnan(d.drehung);
}

void getbogen(std::int32_t p, double& mittex, double& mittey, double& radiusx, double& radiusy,
              float& startwinkel, float& endwinkel, float& drehung)
{
    tbogendaten& d = bogen(p);
    if (bogenkaputt(d)) {
        // Park the broken arc far outside the sheet as a unit circle.
        d.mittex = -5000000.0;
        d.mittey = -5000000.0;
        d.radiusx = 1.0;
        d.radiusy = 1.0;
        d.startwinkel = 0.0f;
        d.endwinkel = 360.0f;
        d.drehung = 0.0f;
    }
    mittex = d.mittex;
    mittey = d.mittey;
    radiusx = d.radiusx;
    radiusy = d.radiusy;
    startwinkel = d.startwinkel;
    endwinkel = d.endwinkel;
    drehung = d.drehung;
}

float getbogendrehung(std::int32_t p) { return bogen(p).drehung; }

void setbogen(std::int32_t p, double mittex, double mittey, double radiusx, double radiusy,
              float startwinkel, float endwinkel, float drehung)
{
    raumindexobjekt(p);
    tbogendaten& d = bogen(p);
    bogenwinkelnormalisieren(startwinkel, endwinkel);
    d.mittex = mittex;
    d.mittey = mittey;
    d.radiusx = std::fabs(radiusx);
    d.radiusy = std::fabs(radiusy);
    d.startwinkel = startwinkel;
    d.endwinkel = endwinkel;
    d.drehung = drehung;
}

void setbogenwinkel(std::int32_t p, float startwinkel, float endwinkel, float drehung)
{
    tbogendaten& d = bogen(p);
    d.startwinkel = startwinkel;
    d.endwinkel = endwinkel;
    d.drehung = drehung;
}

void getbezier(std::int32_t p, double& x1, double& y1, double& x2, double& y2, double& x3,
               double& y3, double& x4, double& y4)
{
    const Tbezierdaten& d = bezier(p);
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    x3 = d.x3;
    y3 = d.y3;
    x4 = d.x4;
    y4 = d.y4;
}

void setbezier(std::int32_t p, double x1, double y1, double x2, double y2, double x3, double y3,
               double x4, double y4)
{
    raumindexobjekt(p);
    Tbezierdaten& d = bezier(p);
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.x3 = x3;
    d.y3 = y3;
    d.x4 = x4;
    d.y4 = y4;
}

void setbemassungspunkte(std::int32_t p, double x1, double y1, double x2, double y2, double x3,
                         double y3, double x4, double y4)
{
    tmessdaten& d = mass(p);
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.x3 = x3;
    d.y3 = y3;
    d.x4 = x4;
    d.y4 = y4;
}

void getgruppe(std::int32_t p, double& xmin, double& ymin, double& xmax, double& ymax)
{
    const tgruppendaten& d = gruppe(p);
    xmin = d.xmin;
    ymin = d.ymin;
    xmax = d.xmax;
    ymax = d.ymax;
    objektname = d.name;
}

QString getgruppenname(std::int32_t p) { return gruppe(p).name; }

void setgruppenname(std::int32_t p, const QString& name) { gruppe(p).name = name; }

std::uint16_t polygonholen(std::int32_t p)
{
    if (poolindizes[p] == 0)
        return 0;
    const Tpolygondaten& d = polygon(p);
    schraffurflag = d.hintergrund;
    schraffurfarbe = d.hintergrundfarbe;
    objektlinienanfang = d.linienanfang;
    objektlinienende = d.linienende;
    return punktekopieren(d, punktex, punktey);
}

std::uint16_t polygonpunkteholen(std::int32_t p)
{
    const Tpolygondaten& d = polygon(p);
    objektfarbe = d.farbe;
    return punktekopieren(d, punktex, punktey);
}

std::uint16_t polygonholen2(std::int32_t p)
{
    const Tpolygondaten& d = polygon(p);
    objektfarbe = d.farbe;
    return punktekopieren(d, modulpunktex, modulpunktey);
}

void polygonersetzen(std::int32_t p, std::uint16_t anzahl)
{
    raumindexobjekt(p);
    if (poolindizes[p] == 0)
        return;
    if (anzahl > punktpuffergroesse)
        anzahl = static_cast<std::uint16_t>(punktpuffergroesse);
    Tpolygondaten& d = polygon(p);
    d.x.assign(punktex, punktex + anzahl + 1);
    d.y.assign(punktey, punktey + anzahl + 1);
    d.x[0] = 0.0;
    d.y[0] = 0.0;
    d.punktanzahl = anzahl;
}

std::uint16_t getpolygonteilung(std::int32_t p) { return polygon(p).punktanzahl2; }

void getsplineart(std::int32_t p, std::uint8_t& art)
{
    if (objekttypen[p] == otSpline)
        art = polygon(p).splineart;
}

void setsplineart(std::int32_t p, std::uint8_t art)
{
    if (objekttypen[p] == otSpline && polygon(p).splineart != art) {
        polygon(p).splineart = art;
        raumindexobjekt(p);
    }
}

bool punktinpolygon(std::int32_t anzahl, double x, double y)
{
    if (anzahl <= 0)
        return false;
    if (anzahl > punktpuffergroesse)
        anzahl = punktpuffergroesse;
    bool innen = false;
    int j = anzahl;
    for (int i = 1; i <= anzahl; ++i) {
        const double xi = punktex[i], yi = punktey[i];
        const double xj = punktex[j], yj = punktey[j];
        if (std::fabs(xi - x) < 0.1 && std::fabs(yi - y) < 0.1)
            return true;
        if (((yi <= y && y < yj) || (yj <= y && y < yi)) && yj != yi
            && x < xi + (xj - xi) * (y - yi) / (yj - yi))
            innen = !innen;
        j = i;
    }
    return innen;
}
