#include "platform/binaerdaten.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace zd {
namespace {

template <typename T> T ausLittleEndian(const char *p)
{
    using U = std::make_unsigned_t<T>;
    U v = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= U(static_cast<unsigned char>(p[i])) << (8 * i);
    return static_cast<T>(v);
}

template <typename T> void alsLittleEndian(T wert, char *p)
{
    using U = std::make_unsigned_t<T>;
    const U v = static_cast<U>(wert);
    for (size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

constexpr qint64 kPufferGrenze = 1 << 16;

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

bool BinaerLeser::brauche(qint64 n)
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

#define ZD_LESEN(Name, Typ)                                                                         \
    Typ BinaerLeser::Name()                                                                         \
    {                                                                                               \
        if (!brauche(sizeof(Typ)))                                                                  \
            return 0;                                                                               \
        const Typ v = ausLittleEndian<Typ>(m_daten.constData() + m_pos);                            \
        m_pos += sizeof(Typ);                                                                       \
        return v;                                                                                   \
    }
ZD_LESEN(int8, std::int8_t)
ZD_LESEN(uint8, std::uint8_t)
ZD_LESEN(int16, std::int16_t)
ZD_LESEN(uint16, std::uint16_t)
ZD_LESEN(int32, std::int32_t)
ZD_LESEN(uint32, std::uint32_t)
ZD_LESEN(int64, std::int64_t)
#undef ZD_LESEN

float BinaerLeser::float32() { return std::bit_cast<float>(uint32()); }

double BinaerLeser::float64() { return std::bit_cast<double>(static_cast<std::uint64_t>(int64())); }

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

bool BinaerLeser::bytes(char *ziel, qint64 n)
{
    if (!brauche(n))
        return false;
    std::memcpy(ziel, m_daten.constData() + m_pos, size_t(n));
    m_pos += n;
    return true;
}

// ---- BinaerSchreiber

BinaerSchreiber::BinaerSchreiber(QIODevice *geraet) : m_geraet(geraet) {}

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
}

bool BinaerSchreiber::flush()
{
    if (!m_geraet || m_laenge == 0)
        return m_ok;
    if (m_ok && m_geraet->write(m_puffer.constData(), m_laenge) != m_laenge)
        fehlerMelden(QStringLiteral("Schreibfehler: ") + m_geraet->errorString());
    m_geschrieben += m_laenge;
    m_laenge = 0;
    return m_ok;
}

const QByteArray &BinaerSchreiber::daten() const
{
    m_puffer.truncate(m_laenge);
    // The caller may keep a copy that shares the storage: the next write detaches first.
    m_zeiger = nullptr;
    return m_puffer;
}

void BinaerSchreiber::reservieren(qint64 n)
{
    if (m_laenge + n > m_puffer.size())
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
}

void BinaerSchreiber::bytes(const char *p, qint64 n)
{
    if (!m_zeiger || m_laenge + n > m_puffer.size()) {
        if (m_laenge + n > m_puffer.size())
            wachsen(n);
        else
            m_zeiger = m_puffer.data();
    }
    std::memcpy(m_zeiger + m_laenge, p, static_cast<std::size_t>(n));
    m_laenge += n;
    if (m_geraet && m_laenge >= kPufferGrenze)
        flush();
}

void BinaerSchreiber::bytes(const QByteArray &b) { bytes(b.constData(), b.size()); }

#define ZD_SCHREIBEN(Name, Typ)                                                                     \
    void BinaerSchreiber::Name(Typ v)                                                               \
    {                                                                                               \
        char p[sizeof(Typ)];                                                                        \
        alsLittleEndian<Typ>(v, p);                                                                 \
        bytes(p, sizeof(Typ));                                                                      \
    }
ZD_SCHREIBEN(int8, std::int8_t)
ZD_SCHREIBEN(uint8, std::uint8_t)
ZD_SCHREIBEN(int16, std::int16_t)
ZD_SCHREIBEN(uint16, std::uint16_t)
ZD_SCHREIBEN(int32, std::int32_t)
ZD_SCHREIBEN(uint32, std::uint32_t)
ZD_SCHREIBEN(int64, std::int64_t)
#undef ZD_SCHREIBEN

void BinaerSchreiber::float32(float v) { uint32(std::bit_cast<std::uint32_t>(v)); }

void BinaerSchreiber::float64(double v) { int64(std::bit_cast<std::int64_t>(v)); }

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
