#include "render/textvorlauf.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/elemente.h"
#include "core/geometriezugriff.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "render/bemassungrender.h"
#include "render/boegen.h"
#include "render/fenstertests.h"

using zd::roundToInt;

namespace {

// A far text starts at the edge of the int range: the steps along it stay at the edge.
QPoint versetzt(QPoint a, int x, int y)
{
    return {zd::clampToInt(std::int64_t{a.x()} + x), zd::clampToInt(std::int64_t{a.y()} + y)};
}

// A layer or sub-layer of 0 counts as the first; a pen's sign only marks it.
std::uint8_t ebenevon(std::uint8_t e) { return e == 0 ? 1 : e; }
std::uint8_t stiftbetrag(std::uint8_t stift)
{
    return static_cast<std::uint8_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(stift))));
}

// The points of most outlines fit on the stack.
constexpr int kPunkte = 64;

template <class Daten>
void formfelder(const Daten &d, Formfelder &z)
{
    z.ebene = ebenevon(d.planteil);
    z.folie = ebenevon(d.folie);
    z.stift = stiftbetrag(d.stift);
    z.zweifarbig = d.zweifarbig;
    z.farbe = d.farbe;
    z.randfarbe = d.randfarbe;
}

std::int64_t g_ab = Textvorlauf::kAb;
std::int32_t g_block = Textvorlauf::kBlock;
std::int64_t g_vorsprung = Textvorlauf::kVorsprung;

// At most this many helpers: the walk itself sets the pixels, and the machine is shared.
constexpr unsigned kHelfer = 4;

// Kept across renders, so each shapes its texts once: helper k uses the k-th, one at a time.
Textmesser &helfermesser(unsigned k)
{
    static std::unique_ptr<Textmesser> messer[kHelfer];
    if (!messer[k])
        messer[k] = std::make_unique<Textmesser>(true);
    return *messer[k];
}

} // namespace

Textmesser::Textmesser(bool eigen)
    : m_messer(eigen ? std::make_unique<zd::textmetrik::Breitenmesser>() : nullptr)
{
}

int Textmesser::breite(const QString &font, std::uint8_t stil, const QString &stueck)
{
    // Texts made alike share their face name's characters: most need no comparison.
    const bool gleich = font.constData() == m_font.constData() && font.size() == m_font.size();
    if (!m_fontgueltig || (!gleich && font != m_font)) {
        m_font = font;
        for (auto &s : m_schriften)
            s.reset();
        m_fontgueltig = true;
    }
    std::optional<zd::Schrift> &s = m_schriften[stil];
    if (!s) {
        const int h = (stil & (32 | 64)) ? roundToInt(0.75 * 20) : 20;
        s = zd::Schrift{};
        s->name = font.isEmpty() ? QStringLiteral("Arial") : font.left(31);
        s->hoehe = -h;
        s->fett = (stil & 1) != 0;
        s->gewicht = s->fett ? 700 : 400;
        s->kursiv = (stil & 2) != 0;
        s->unterstrichen = (stil & 4) != 0;
        s->durchgestrichen = (stil & 8) != 0;
    }
    return m_messer ? m_messer->breite(*s, stueck) : zd::textmetrik::breite(*s, stueck);
}

const double *Textmesser::winkel(float w)
{
    if (!m_winkelgueltig || std::memcmp(&m_winkel, &w, sizeof(float)) != 0) {
        m_winkel = w;
        winkelwerte(w, m_winkelwerte[0], m_winkelwerte[1]);
        winkelwerte(w + 90.0f, m_winkelwerte[2], m_winkelwerte[3]);
        m_winkelgueltig = true;
    }
    return m_winkelwerte;
}

void textzuegefinden(const Textansicht &a, const Tfliestextdaten &d, Textmesser &m, Textzuege &z,
                     std::vector<QPoint> &striche)
{
    z = Textzuege{};
    z.ebene = ebenevon(d.planteil);
    z.folie = ebenevon(d.folie);
    z.farben[0] = d.textfarbe;
    z.farben[1] = d.zweitfarbe;
    z.anfang = static_cast<std::uint32_t>(striche.size() / 2);
    if (d.stilbyte1 != 0 || d.stilbyte2 != 0 || d.ausrichtung == 1 || d.ausrichtung == 2)
        return;
    const double e = 1.38 * (d.texthoehe / a.zoom);
    if (e > 6.0)
        return;
    const int n = d.zeilenanzahl;
    if (n >= 1 && d.zeilen[1].startsWith(QLatin1Char('$')))
        return;
    for (int L = 1; L <= n; ++L)
        if (d.zeilen[static_cast<std::size_t>(L)].contains(QLatin1Char('\r')))
            return;
    z.schlank = true;

    const double *w = m.winkel(d.winkel);
    const double ca = w[0], sa = w[1], dy = w[2], dx = w[3];
    double ex[5], ey[5];
    textrahmenvon(d, d.breite, ca, sa, dy, dx, ex[1], ey[1], ex[2], ey[2], ex[3], ey[3], ex[4], ey[4]);
    for (int k = 1; k <= 4; ++k) {
        ex[k] = a.px(ex[k]);
        ey[k] = a.py(ey[k]);
    }
    if (!polygonsichtbar(a.links, a.oben, a.rechts, a.unten, ex, ey, 4))
        return;
    z.sichtbar = true;

    const QPoint P(roundToInt(a.px(d.x)), roundToInt(a.py(d.y)));
    const int abstand = d.zeilenabstand == 0 ? 100 : d.zeilenabstand;
    for (int L = 1; L <= n; ++L) {
        const QString &zeile = d.zeilen[static_cast<std::size_t>(L)];
        if (zeile.isEmpty())
            continue;
        const QString &stile = d.stile[static_cast<std::size_t>(L)];
        const double vorschub = (L - 1) * 1.1 * e / 100.0 * abstand;
        QPoint C = versetzt(P, roundToInt(sa * vorschub), roundToInt(ca * vorschub));
        const auto lauf = [&](const QString &stueck, std::uint8_t stil) {
            const int b = m.breite(d.fontname, stil, stueck);
            const QPoint ende = versetzt(C, roundToInt(b / 20.0 * e * dx), roundToInt(b / 20.0 * e * dy));
            if (C != ende) {
                striche.push_back(C);
                striche.push_back(ende);
                ++z.anzahl;
            }
            C = ende;
        };
        const qsizetype l = zeile.size();
        std::uint8_t stil = stile.isEmpty() ? 0 : stilcode(stile.at(0));
        qsizetype anfang = 0;
        for (qsizetype k = 1; k < l; ++k) {
            // Most lines keep one style: a character like the one before keeps the run.
            if (k < stile.size() && stile.at(k) == stile.at(k - 1))
                continue;
            const std::uint8_t s = k < stile.size() ? stilcode(stile.at(k)) : 0;
            if (s == stil)
                continue;
            lauf(zeile.mid(anfang, k - anfang), stil);
            anfang = k;
            stil = s;
        }
        if (anfang == 0)
            lauf(zeile, stil);
        else
            lauf(zeile.mid(anfang), stil);
    }
}

void masszuegefinden(const Textansicht &a, const tmessdaten &d, Masszuege &z, std::vector<Massstrich> &striche)
{
    z = Masszuege{};
    z.ebene = ebenevon(d.planteil);
    z.folie = ebenevon(d.folie);
    z.stift = stiftbetrag(d.masslinienstift);
    z.begrenzungsstift = d.begrenzungsstift;
    z.farbe = d.farbe;
    z.anfang = static_cast<std::uint32_t>(striche.size());
    // The manual text position as getbemassung and the general path turn it into pixels.
    double p5x = d.x5, p5y = d.y5;
    if (p5x != 0.0 || p5y != 0.0) {
        p5x -= a.vx;
        p5y -= a.vy;
    }
    const bool mitp5 = p5x / a.zoom != 0.0 || p5y / a.zoom != 0.0;
    z.schlicht = zd::bemassung::schlicht(d, a.zoom, mitp5);
    if (!z.schlicht)
        return;
    const double x1 = a.px(d.x1), y1 = a.py(d.y1), x2 = a.px(d.x2), y2 = a.py(d.y2);
    const double x3 = a.px(d.x3), y3 = a.py(d.y3);
    z.sichtbar = liniesichtbar(a.links, a.oben, a.rechts, a.unten, x1, y1, x2, y2)
                 || liniesichtbar(a.links, a.oben, a.rechts, a.unten, x3, y3, x3, y3);
    if (!z.sichtbar)
        return;
    zd::bemassung::Schlichtestriche s;
    zd::bemassung::schlichtestriche(d, a.zoom, x1, y1, x2, y2, x3, y3, a.px(d.x4), a.py(d.y4), s);
    for (int k = 0; k < s.anzahl; ++k) {
        const auto &st = s.striche[k];
        if (st.von != st.bis) {
            striche.push_back({st.von, st.bis, st.begrenzung});
            ++z.anzahl;
        }
    }
    z.ortgesetzt = s.ortgesetzt;
    z.ort = s.ort;
}

void bogenzuegefinden(const Textansicht &a, const tbogendaten &d, Bogenzuege &z, std::vector<int> &ecken)
{
    z = Bogenzuege{};
    formfelder(d, z);
    z.anfang = static_cast<std::uint32_t>(ecken.size());
    // A broken arc is parked by its getter, which writes the record: the general path's.
    if (d.linienstil != 1 || bogenkaputt(d))
        return;
    z.schlicht = true;
    z.cx = a.px(d.mittex);
    z.cy = a.py(d.mittey);
    z.rx = d.radiusx / a.zoom;
    z.ry = d.radiusy / a.zoom;
    z.start = d.startwinkel;
    z.ende = d.endwinkel;
    z.achse = d.drehung;
    z.sichtbar = kreissichtbar(a.links, a.oben, a.rechts, a.unten, z.cx, z.cy, z.rx, z.ry);
    if (!z.sichtbar)
        return;
    Bogensehnen s;
    z.klein = kleinebogensehnen(z.cx, z.cy, z.rx, z.ry, z.start, z.ende, z.achse, s);
    if (!z.klein)
        return;
    ecken.insert(ecken.end(), s.x, s.x + s.n);
    ecken.insert(ecken.end(), s.y, s.y + s.n);
    z.anzahl = static_cast<std::uint32_t>(s.n);
    z.kette = zd::Direktlinien::mass(s.x, s.y, s.n);
}

void polygonzuegefinden(const Textansicht &a, const Tpolygondaten &d, Polygonzuege &z, std::vector<int> &punkte)
{
    z = Polygonzuege{};
    formfelder(d, z);
    z.anfang = static_cast<std::uint32_t>(punkte.size());
    const int n = d.punktanzahl;
    if (d.linienstil != 1 || d.linienanfang != 0 || d.linienende != 0 || (z.stift >= 101 && z.stift <= 199)
        || n > punktpuffergroesse - 2 || d.x.size() <= std::size_t(n) || d.y.size() <= std::size_t(n))
        return;
    z.schlicht = true;
    double x[kPunkte + 1], y[kPunkte + 1];
    std::vector<double> vx, vy;
    double *px = x, *py = y;
    if (n > kPunkte) {
        vx.resize(static_cast<std::size_t>(n) + 1);
        vy.resize(static_cast<std::size_t>(n) + 1);
        px = vx.data();
        py = vy.data();
    }
    for (int k = 1; k <= n; ++k) {
        px[k] = a.px(d.x[static_cast<std::size_t>(k)]);
        py[k] = a.py(d.y[static_cast<std::size_t>(k)]);
    }
    z.sichtbar = polygonsichtbar(a.links, a.oben, a.rechts, a.unten, px, py, n);
    if (!z.sichtbar)
        return;
    z.ohneanker = ohneankerkanten(px, n);
    if (n == 0)
        return;
    // Rounded on the stack and appended once: rounded into the list, grown for every point, cut
    // back and the y moved up behind the x, the helper waited on the list's memory.
    int sx[kPunkte], sy[kPunkte];
    std::vector<int> vix, viy;
    int *ix = sx, *iy = sy;
    if (n > kPunkte) {
        vix.resize(static_cast<std::size_t>(n));
        viy.resize(static_cast<std::size_t>(n));
        ix = vix.data();
        iy = viy.data();
    }
    int j = 0;
    ix[0] = roundToInt(px[1]);
    iy[0] = roundToInt(py[1]);
    for (int k = 2; k <= n; ++k) {
        const int x = roundToInt(px[k]), y = roundToInt(py[k]);
        if (x != ix[j] || y != iy[j]) {
            ++j;
            ix[j] = x;
            iy[j] = y;
        }
    }
    const int anzahl = j + 1;
    // The y close up behind the x.
    punkte.insert(punkte.end(), ix, ix + anzahl);
    punkte.insert(punkte.end(), iy, iy + anzahl);
    z.anzahl = static_cast<std::uint32_t>(anzahl);
    z.kette = zd::Direktlinien::mass(ix, iy, anzahl);
}

bool Textvorlauf::lohnt(std::int64_t positionen) { return positionen >= g_ab; }

void Textvorlauf::einstellen(std::int64_t ab, std::int32_t block, std::int64_t vorsprung)
{
    g_ab = ab;
    g_block = std::max(1, block);
    g_vorsprung = std::max<std::int64_t>(1, vorsprung);
}

Textvorlauf::Textvorlauf(const Textansicht &a, const std::vector<std::int32_t> *liste, std::int32_t erster,
                         std::int32_t ende, std::int32_t ab)
    : m_ansicht(a), m_liste(liste), m_erster(erster),
      m_anzahl(liste ? liste->size() : static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{ende} - erster + 1))),
      m_blockgroesse(static_cast<std::size_t>(g_block)), m_bloecke((m_anzahl + m_blockgroesse - 1) / m_blockgroesse),
      m_block(std::make_unique<Block[]>(m_bloecke)),
      m_vorsprung(g_vorsprung)
{
    // Blocks behind the asking text are never asked for.
    const std::size_t k = liste ? static_cast<std::size_t>(std::lower_bound(liste->begin(), liste->end(), ab) - liste->begin())
                                : static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{ab} - erster));
    m_aktuell = std::min(blockvon(k), m_bloecke);
    m_naechster.store(m_aktuell);
    m_walkblock.store(m_aktuell);
    m_frei = m_aktuell;
    const unsigned n = std::min<unsigned>(kHelfer, std::max(1u, std::thread::hardware_concurrency()) - 1);
    for (unsigned h = 0; h < n && h + 1 < m_bloecke - m_aktuell; ++h) {
        Textmesser *m = &helfermesser(h);
        try {
            m_helfer.emplace_back([this, m] { helfen(m); });
        } catch (const std::system_error &) {
            // The asking thread finds what no helper takes.
            break;
        }
    }
}

Textvorlauf::~Textvorlauf()
{
    m_halt.store(true);
    for (std::thread &t : m_helfer)
        t.join();
}

std::int32_t Textvorlauf::stelle(std::size_t k) const
{
    return m_liste ? (*m_liste)[k] : static_cast<std::int32_t>(m_erster + static_cast<std::int64_t>(k));
}

void Textvorlauf::helfen(Textmesser *m)
{
    while (!m_halt.load(std::memory_order_relaxed)) {
        const std::size_t b = m_naechster.fetch_add(1);
        if (b >= m_bloecke)
            return;
        while (m_gehalten.load(std::memory_order_relaxed) >= m_vorsprung
               && b >= m_walkblock.load(std::memory_order_relaxed)) {
            if (m_halt.load(std::memory_order_relaxed))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A block the walk has left is asked no more; one it has taken for itself is its own.
        const bool verlassen = b < m_walkblock.load(std::memory_order_relaxed);
        int offen = 0;
        if (m_block[b].stand.compare_exchange_strong(offen, verlassen ? 4 : 1, std::memory_order_acquire) && !verlassen)
            bearbeiten(b, *m);
    }
}

void Textvorlauf::bearbeiten(std::size_t b, Textmesser &m)
{
    Block &k = m_block[b];
    int stand = 2;
    try {
        {
            const std::lock_guard sperre(m_vorratsperre);
            if (!m_vorrat.empty()) {
                static_cast<Inhalt &>(k) = std::move(m_vorrat.back());
                m_vorrat.pop_back();
            }
        }
        const std::size_t bis = std::min(m_anzahl, (b + 1) * m_blockgroesse);
        for (std::size_t j = b * m_blockgroesse; j < bis; ++j) {
            const std::int32_t i = stelle(j);
            if (i < 1 || static_cast<std::size_t>(i) >= objekttypen.size()
                || static_cast<std::size_t>(i) >= poolindizes.size() || i > listenende)
                continue;
            const std::uint8_t typ = objekttypen[static_cast<std::size_t>(i)];
            const std::int32_t slot = poolindizes[static_cast<std::size_t>(i)];
            if (typ == otText || typ == otKommentar) {
                const Tfliestextdaten *d = textpool.holen(slot);
                if (!d)
                    continue;
                k.texte.stellen.push_back(i);
                k.texte.zuege.emplace_back();
                textzuegefinden(m_ansicht, *d, m, k.texte.zuege.back(), k.texte.striche);
            } else if (typ == otBemassung) {
                const tmessdaten *d = bemassungspool.holen(slot);
                if (!d)
                    continue;
                k.masse.stellen.push_back(i);
                k.masse.zuege.emplace_back();
                masszuegefinden(m_ansicht, *d, k.masse.zuege.back(), k.masse.striche);
            } else if (typ == otBogen) {
                const tbogendaten *d = bogenpool.holen(slot);
                if (!d)
                    continue;
                k.boegen.stellen.push_back(i);
                k.boegen.zuege.emplace_back();
                bogenzuegefinden(m_ansicht, *d, k.boegen.zuege.back(), k.boegen.striche);
            } else if (typ == otPolygon) {
                const Tpolygondaten *d = polygonpool.holen(slot);
                if (!d)
                    continue;
                k.polygone.stellen.push_back(i);
                k.polygone.zuege.emplace_back();
                polygonzuegefinden(m_ansicht, *d, k.polygone.zuege.back(), k.polygone.striche);
            }
        }
    } catch (...) {
        stand = 3;
    }
    // Counted before the walk can give it back.
    if (!k.leer())
        m_gehalten.fetch_add(1, std::memory_order_relaxed);
    k.stand.store(stand, std::memory_order_release);
    k.stand.notify_all();
}

void Textvorlauf::ueberlassen(std::int32_t i)
{
    if ((m_bereit && i < m_grenze) || blocksuchen(i) || m_aktuell >= m_bloecke)
        return;
    std::atomic<int> &stand = m_block[m_aktuell].stand;
    int s = 0;
    if (stand.compare_exchange_strong(s, 4, std::memory_order_acquire))
        return;
    // A helper at it reads the records until it is done: a block's work, the rare case.
    while (s == 1) {
        stand.wait(1, std::memory_order_acquire);
        s = stand.load(std::memory_order_acquire);
    }
}

bool Textvorlauf::blocksuchen(std::int32_t i)
{
    // The walk goes forward: the block of i is this one or one after it.
    const std::size_t vorher = m_aktuell;
    while (m_aktuell + 1 < m_bloecke && stelle((m_aktuell + 1) * m_blockgroesse) <= i) {
        ++m_aktuell;
        m_zeiger[0] = m_zeiger[1] = m_zeiger[2] = m_zeiger[3] = 0;
        m_bereit = false;
    }
    if (m_aktuell != vorher) {
        m_walkblock.store(m_aktuell, std::memory_order_relaxed);
        zurueckgeben(m_aktuell);
    }
    if (m_aktuell >= m_bloecke)
        return false;
    if (!m_bereit) {
        // Until its helper is done with the block (or where none took it) the walk finds its
        // texts and dimensions itself: it never waits.
        if (m_block[m_aktuell].stand.load(std::memory_order_acquire) != 2)
            return false;
        m_bereit = true;
        m_grenze = m_aktuell + 1 < m_bloecke ? stelle((m_aktuell + 1) * m_blockgroesse)
                                              : std::numeric_limits<std::int32_t>::max();
    }
    return true;
}

namespace {
template <class A>
void artleeren(A &a)
{
    a.stellen.clear();
    a.zuege.clear();
    a.striche.clear();
}
} // namespace

void Textvorlauf::leeren(Inhalt &k)
{
    artleeren(k.texte);
    artleeren(k.masse);
    artleeren(k.boegen);
    artleeren(k.polygone);
}

void Textvorlauf::zurueckgeben(std::size_t bis)
{
    // A block a helper is still at stays its until a later call.
    for (std::size_t b = m_frei; b < bis; ++b) {
        Block &k = m_block[b];
        const int stand = k.stand.load(std::memory_order_acquire);
        if (k.zurueck || stand == 0 || stand == 1)
            continue;
        if (!k.leer())
            m_gehalten.fetch_sub(1, std::memory_order_relaxed);
        // Every object found puts its position in its kind's list.
        if (k.texte.stellen.capacity() != 0 || k.masse.stellen.capacity() != 0 || k.boegen.stellen.capacity() != 0
            || k.polygone.stellen.capacity() != 0) {
            leeren(k);
            const std::lock_guard sperre(m_vorratsperre);
            m_vorrat.push_back(std::move(static_cast<Inhalt &>(k)));
        }
        static_cast<Inhalt &>(k) = Inhalt{};
        k.zurueck = true;
    }
    while (m_frei < bis && m_block[m_frei].zurueck)
        ++m_frei;
}

namespace {
constexpr std::size_t kVoraus = 8;
}

template <class Zuege, class Strich>
const Zuege *Textvorlauf::spaeter(Art<Zuege, Strich> Inhalt::*art, std::size_t zeiger) const
{
    if (!m_bereit || m_aktuell >= m_bloecke)
        return nullptr;
    const Art<Zuege, Strich> &k = m_block[m_aktuell].*art;
    const std::size_t j = zeiger + kVoraus;
    return j < k.stellen.size() ? &k.zuege[j] : nullptr;
}

const Textzuege *Textvorlauf::voraus(const QPoint *&striche) const
{
    const Textzuege *z = spaeter(&Block::texte, m_zeiger[0]);
    if (z)
        striche = m_block[m_aktuell].texte.striche.data() + 2 * std::size_t{z->anfang};
    return z;
}

const Masszuege *Textvorlauf::massvoraus(const Massstrich *&striche) const
{
    const Masszuege *z = spaeter(&Block::masse, m_zeiger[1]);
    if (z)
        striche = m_block[m_aktuell].masse.striche.data() + z->anfang;
    return z;
}

const Bogenzuege *Textvorlauf::bogenvoraus(const int *&ecken) const
{
    const Bogenzuege *z = spaeter(&Block::boegen, m_zeiger[2]);
    if (z)
        ecken = m_block[m_aktuell].boegen.striche.data() + z->anfang;
    return z;
}

const Polygonzuege *Textvorlauf::polygonvoraus(const int *&punkte) const
{
    const Polygonzuege *z = spaeter(&Block::polygone, m_zeiger[3]);
    if (z)
        punkte = m_block[m_aktuell].polygone.striche.data() + z->anfang;
    return z;
}
