#include "platform/binaerdaten.h"

#include "platform/cp1252.h"
#include "platform/rueckschreiben.h"

#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>


namespace zd {
namespace {

constexpr qint64 kPufferGrenze = 1 << 20;

} // namespace

double real48AlsDouble(const unsigned char b[6])
{
    if (b[0] == 0)
        return 0.0;
    std::uint64_t bruch = b[5] & 0x7F;
    for (int i = 4; i >= 1; --i)
        bruch = (bruch << 8) | b[i];
    const double m = 1.0 + std::ldexp(double(bruch), -39);
    const double v = std::ldexp(m, int(b[0]) - 129);
    return (b[5] & 0x80) ? -v : v;
}

bool doubleAlsReal48(double v, unsigned char b[6])
{
    std::memset(b, 0, 6);
    if (!std::isfinite(v))
        return false;
    if (v == 0.0)
        return true;
    int exp = 0;
    const double m = std::frexp(std::fabs(v), &exp); // |v| = m * 2^exp, m in [0.5, 1)
    int e = exp + 128;
    double bruch = std::nearbyint((2.0 * m - 1.0) * 549755813888.0); // 2^39, halves to even
    if (bruch >= 549755813888.0) {
        bruch = 0;
        ++e;
    }
    if (e > 255)
        return false;
    if (e < 1)
        return true; // below the smallest magnitude: zero
    auto f = static_cast<std::uint64_t>(bruch);
    b[0] = static_cast<unsigned char>(e);
    for (int i = 1; i <= 4; ++i) {
        b[i] = static_cast<unsigned char>(f & 0xFF);
        f >>= 8;
    }
    b[5] = static_cast<unsigned char>((f & 0x7F) | (v < 0 ? 0x80 : 0));
    return true;
}

// ---- BinaerLeser

BinaerLeser::BinaerLeser(QByteArray daten) : m_daten(std::move(daten)) {}

BinaerLeser BinaerLeser::ausDatei(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        BinaerLeser l{QByteArray()};
        l.fehlerMelden(QStringLiteral("Datei kann nicht gelesen werden: ") + pfad);
        return l;
    }
    return BinaerLeser(f.readAll());
}

void BinaerLeser::fehlerMelden(const QString &text)
{
    if (m_ok)
        m_fehler = text;
    m_ok = false;
}

bool BinaerLeser::fehlend(qint64 n)
{
    if (!m_ok)
        return false;
    if (n < 0 || n > rest()) {
        fehlerMelden(QStringLiteral("Unerwartetes Dateiende bei Position %1").arg(m_pos));
        return false;
    }
    return true;
}

bool BinaerLeser::springen(qint64 pos)
{
    if (!m_ok)
        return false;
    if (pos < 0 || pos > m_daten.size()) {
        fehlerMelden(QStringLiteral("Position %1 liegt außerhalb der Datei").arg(pos));
        return false;
    }
    m_pos = pos;
    return true;
}

bool BinaerLeser::ueberspringen(qint64 n)
{
    if (!brauche(n))
        return false;
    m_pos += n;
    return true;
}

double BinaerLeser::real48()
{
    unsigned char b[6];
    if (!bytes(reinterpret_cast<char *>(b), 6))
        return 0.0;
    return real48AlsDouble(b);
}

QString BinaerLeser::shortString(int kapazitaet)
{
    const qint64 start = m_pos;
    const int laenge = uint8();
    if (!m_ok)
        return {};
    if (kapazitaet >= 0 && laenge > kapazitaet) {
        m_pos = start;
        fehlerMelden(QStringLiteral("Zeichenkette zu lang bei Position %1").arg(start));
        return {};
    }
    if (!brauche(kapazitaet >= 0 ? kapazitaet : laenge)) {
        m_pos = start;
        return {};
    }
    const QString s = cp1252ToString(m_daten.constData() + m_pos, laenge);
    m_pos += kapazitaet >= 0 ? kapazitaet : laenge;
    return s;
}

QByteArray BinaerLeser::bytes(qint64 n)
{
    if (!brauche(n))
        return {};
    QByteArray b = m_daten.mid(m_pos, n);
    m_pos += n;
    return b;
}

// ---- BinaerSchreiber

// The device side of a writer: blocks written in order, by a thread of its own onto a file
// (the first full block starts it; after warten() the rest goes at once), else at once. After
// a failed write the rest is dropped.
struct BinaerSchreiber::Ausgabe {
    explicit Ausgabe(QIODevice *g) : geraet(g), rueck(g) {}
    ~Ausgabe() { warten(); }

    // Hands block (its first n bytes) on and gives an empty one of the same size back.
    QByteArray schreiben(QByteArray block, qint64 n)
    {
        if (!faden.joinable()) {
            auto *datei = qobject_cast<QFileDevice *>(geraet);
            if (ende || !datei || datei->handle() < 0) {
                roh(block, n);
                return block;
            }
            try {
                faden = std::thread([this] { lauf(); });
            } catch (const std::system_error &) {
                // No thread to be had: this one writes the rest.
                ende = true;
                roh(block, n);
                return block;
            }
        }
        const qint64 groesse = block.size();
        std::unique_lock<std::mutex> sperre(m);
        // A few blocks ahead at most: a slow disk holds the writer up instead of the memory.
        platz.wait(sperre, [this] { return voll.size() < kBloeckeunterwegs; });
        voll.emplace_back(std::move(block), n);
        arbeit.notify_one();
        if (!frei.empty()) {
            QByteArray b = std::move(frei.back());
            frei.pop_back();
            return b;
        }
        sperre.unlock();
        return QByteArray(groesse, Qt::Uninitialized);
    }

    // Every block on the device; false after a failed write, with its text in text.
    bool warten()
    {
        {
            const std::lock_guard<std::mutex> sperre(m);
            ende = true;
        }
        if (faden.joinable()) {
            arbeit.notify_one();
            faden.join();
        }
        QString grund;
        if (!fehler && !rueck.sichern(grund)) {
            fehler = true;
            text = QStringLiteral("Schreibfehler: ") + grund;
        }
        return !fehler;
    }

    bool fehler = false; // read by the caller only after warten()
    QString text;

private:
    void lauf()
    {
        std::unique_lock<std::mutex> sperre(m);
        for (;;) {
            arbeit.wait(sperre, [this] { return ende || !voll.empty(); });
            if (voll.empty())
                return;
            auto [block, n] = std::move(voll.front());
            voll.pop_front();
            sperre.unlock();
            roh(block, n);
            sperre.lock();
            frei.push_back(std::move(block));
            platz.notify_one();
        }
    }

    void roh(const QByteArray &block, qint64 n)
    {
        if (!fehler && geraet->write(block.constData(), n) != n) {
            fehler = true;
            text = QStringLiteral("Schreibfehler: ") + geraet->errorString();
        }
        if (!fehler)
            rueck.geschrieben(n);
    }

    static constexpr std::size_t kBloeckeunterwegs = 8;
    QIODevice *geraet;
    Rueckschreiben rueck; // the disk takes the first blocks while the rest is made
    std::thread faden;
    std::mutex m;
    std::condition_variable arbeit, platz;
    std::deque<std::pair<QByteArray, qint64>> voll;
    std::vector<QByteArray> frei;
    bool ende = false;
};

BinaerSchreiber::BinaerSchreiber() = default;

BinaerSchreiber::BinaerSchreiber(QIODevice *geraet)
    : m_geraet(geraet), m_ausgabe(geraet ? std::make_unique<Ausgabe>(geraet) : nullptr)
{
}

BinaerSchreiber::~BinaerSchreiber()
{
    if (m_geraet)
        flush();
}

void BinaerSchreiber::fehlerMelden(const QString &text)
{
    if (m_ok)
        m_fehler = text;
    m_ok = false;
    m_werteok = false;
}

void BinaerSchreiber::abgeben()
{
    if (m_laenge == 0)
        return;
    m_puffer = m_ausgabe->schreiben(std::move(m_puffer), m_laenge);
    m_zeiger = m_puffer.data();
    m_raum = m_puffer.size();
    m_geschrieben += m_laenge;
    m_laenge = 0;
}

bool BinaerSchreiber::flush()
{
    if (!m_geraet)
        return m_ok;
    abgeben();
    if (!m_ausgabe->warten() && m_ok) {
        m_fehler = m_ausgabe->text;
        m_ok = false;
    }
    return m_ok;
}

const QByteArray &BinaerSchreiber::daten() const
{
    m_puffer.truncate(m_laenge);
    // The caller may keep a copy that shares the storage: the next write detaches first.
    m_zeiger = nullptr;
    m_raum = 0;
    return m_puffer;
}

void BinaerSchreiber::reservieren(qint64 n)
{
    if (!m_geraet && m_laenge + n > m_puffer.size())
        wachsen(n);
}

void BinaerSchreiber::wachsen(qint64 n)
{
    const qint64 bedarf = m_laenge + n;
    qint64 neu = std::max<qint64>(m_puffer.size(), 4096);
    while (neu < bedarf)
        neu *= 2;
    m_puffer.resize(neu);
    m_zeiger = m_puffer.data();
    m_raum = m_puffer.size();
}

void BinaerSchreiber::bytesOhneRaum(const char *p, qint64 n)
{
    if (m_geraet) {
        // Block by block onto the device.
        if (m_puffer.size() < kPufferGrenze) {
            m_puffer.resize(kPufferGrenze);
            m_zeiger = m_puffer.data();
            m_raum = kPufferGrenze;
        }
        while (n > 0) {
            if (m_laenge == m_raum)
                abgeben();
            const qint64 k = std::min(n, m_raum - m_laenge);
            std::memcpy(m_zeiger + m_laenge, p, static_cast<std::size_t>(k));
            m_laenge += k;
            p += k;
            n -= k;
        }
        return;
    }
    if (m_laenge + n > m_puffer.size()) {
        wachsen(n);
    } else {
        m_zeiger = m_puffer.data();
        m_raum = m_puffer.size();
    }
    std::memcpy(m_zeiger + m_laenge, p, static_cast<std::size_t>(n));
    m_laenge += n;
}

void BinaerSchreiber::bytes(const QByteArray &b) { bytes(b.constData(), b.size()); }

void BinaerSchreiber::real48(double v)
{
    unsigned char b[6];
    if (!doubleAlsReal48(v, b))
        fehlerMelden(QStringLiteral("Zahl %1 passt nicht in das Real48-Format").arg(v));
    bytes(reinterpret_cast<const char *>(b), 6);
}

void BinaerSchreiber::shortString(const QString &text, int kapazitaet)
{
    const int grenze = kapazitaet >= 0 && kapazitaet < 255 ? kapazitaet : 255;
    QByteArray b = stringToCp1252(text).left(grenze);
    uint8(static_cast<std::uint8_t>(b.size()));
    if (kapazitaet >= 0)
        b.append(QByteArray(grenze - b.size(), '\0'));
    bytes(b);
}

} // namespace zd
