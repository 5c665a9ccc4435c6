#include "exchange/dxfgemeinsam.h"

#include "platform/textmetrik.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

namespace zd::dxf {

int linienstilvon(const std::string &linientyp)
{
    std::string n = linientyp;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (n.rfind("ZD_STIL", 0) == 0) {
        const int s = std::atoi(n.c_str() + 7);
        return s >= 2 && s <= 9 ? s : 1;
    }
    if (n.find("DASHDOT") != std::string::npos || n.find("CENTER") != std::string::npos)
        return 4;
    if (n.find("DOT") != std::string::npos)
        return 3;
    if (n.find("DASH") != std::string::npos || n.find("HIDDEN") != std::string::npos)
        return 2;
    return 1;
}

std::string linientypvon(int stil)
{
    if (stil >= 2 && stil <= 9)
        return "ZD_STIL" + std::to_string(stil);
    return "CONTINUOUS";
}

int linienstaerkevon(double breitemm)
{
    static const int erlaubt[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    const double ziel = breitemm * 100;
    int beste = 0;
    for (int w : erlaubt)
        if (std::fabs(w - ziel) < std::fabs(beste - ziel))
            beste = w;
    return beste;
}

namespace {

struct Zellmasse {
    double aufstieg, abstieg;
};

// By the family a face is drawn with: a file names few faces, and the writer's threads may ask.
Zellmasse zellmasse(const QString &schrift)
{
    thread_local QString letzte;
    thread_local Zellmasse letztemasse{0, 0};
    if (letztemasse.aufstieg > 0 && schrift == letzte)
        return letztemasse; // most texts of a file share one face
    static std::mutex schutz;
    static std::map<QString, Zellmasse> bekannt;
    const QString familie = zd::textmetrik::familieFuer(schrift);
    const std::lock_guard<std::mutex> sperre(schutz);
    auto it = bekannt.find(familie);
    if (it == bekannt.end()) {
        zd::Schrift s;
        s.name = schrift;
        s.hoehe = -1000;
        it = bekannt.emplace(familie, Zellmasse{zd::textmetrik::ascent(s) / 1000.0 * 1.38,
                                                zd::textmetrik::descent(s) / 1000.0 * 1.38}).first;
    }
    letzte = schrift;
    letztemasse = it->second;
    return letztemasse;
}

} // namespace

double textaufstieg(const QString &schrift) { return zellmasse(schrift).aufstieg; }
double textabstieg(const QString &schrift) { return zellmasse(schrift).abstieg; }
double textoberkante(double h, const QString &schrift) { return textaufstieg(schrift) * h - h; }

double zeilenbreite(const QString &zeile, const QString &schrift)
{
    zd::Schrift s;
    s.name = schrift;
    s.hoehe = -1000;
    return zd::textmetrik::breite(s, zeile) / 1000.0 * 1.38;
}

void textecke(double ax, double ay, double links, double oben, double winkel, double &x, double &y)
{
    const double c = std::cos(winkel * M_PI / 180.0), s = std::sin(winkel * M_PI / 180.0);
    x = ax + links * c - oben * s;
    y = ay + links * s + oben * c;
}

double gehaltenebreite(double b, double f) { return double(float(b * f)) / f; }

void bulgepunkte(double x1, double y1, double x2, double y2, double bulge, std::vector<double> &xs,
                 std::vector<double> &ys)
{
    if (bulge == 0 || !std::isfinite(bulge))
        return;
    const double theta = 4 * std::atan(bulge);
    const double sehne = std::hypot(x2 - x1, y2 - y1);
    if (sehne == 0)
        return;
    const double r = sehne / (2 * std::sin(std::fabs(theta) / 2));
    const double mxs = (x1 + x2) / 2, mys = (y1 + y2) / 2;
    const double abst = std::sqrt(std::max(0.0, r * r - sehne * sehne / 4));
    const double dirx = (x2 - x1) / sehne, diry = (y2 - y1) / sehne;
    const double seite = (std::fabs(theta) > M_PI ? -1 : 1) * (theta > 0 ? 1 : -1);
    const double cx = mxs - diry * abst * seite, cy = mys + dirx * abst * seite;
    const double start = std::atan2(y1 - cy, x1 - cx);
    const int schritte = std::clamp(int(std::fabs(theta) * 180 / M_PI / 10), 1, 36);
    for (int k = 1; k < schritte; ++k) {
        const double a = start + theta * k / schritte;
        xs.push_back(cx + r * std::cos(a));
        ys.push_back(cy + r * std::sin(a));
    }
}

int verlaufsumriss(int art, int n, int teilung)
{
    int u = 0;
    switch (art) {
    case 1: u = 4; break;
    case 2: u = n >= 8 ? 4 : 0; break;
    case 3: case 4: case 5: u = n - 1; break;
    case 6: u = n == 72 || n == 242 ? n / 2 : 0; break; // two rings of 36 or 121
    case 7: u = teilung + 2 <= n ? teilung : 0; break;
    default: break;
    }
    return u >= 3 && u <= n ? u : 0;
}

std::vector<std::vector<std::pair<double, double>>> flaechenringe(std::vector<std::pair<double, double>> p)
{
    if (p.empty())
        return {};
    if (p.front() != p.back())
        p.push_back(p.front());
    std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> kanten;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        kanten.insert({p[i], p[i + 1]});
    std::vector<std::vector<std::pair<double, double>>> ringe;
    std::vector<std::pair<double, double>> ring;
    auto abschliessen = [&] {
        if (ring.size() > 1 && ring.front() == ring.back())
            ring.pop_back();
        if (ring.size() >= 3)
            ringe.push_back(std::move(ring));
        ring.clear();
    };
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] == p[i + 1])
            continue;
        if (kanten.count({p[i + 1], p[i]})) {
            abschliessen();
            continue;
        }
        if (ring.empty())
            ring.push_back(p[i]);
        ring.push_back(p[i + 1]);
        if (ring.size() > 2 && ring.back() == ring.front())
            abschliessen();
    }
    abschliessen();
    return ringe;
}

} // namespace zd::dxf
