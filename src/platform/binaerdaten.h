#pragma once
// Little-endian binary files read and written field by field, with the exact widths the
// stored formats use (also the 6-byte Real48 and length-prefixed cp1252 short strings).
// Stands in for reading records straight into structs: a short or damaged stream becomes an
// error state the caller checks, and no read goes past the end.
#include <QByteArray>
#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

class QIODevice;

namespace zd {

// Reads from bytes held in memory. After the first failed read ok() stays false, every
// further read gives 0 / empty and the position stays where the failure was found.
class BinaerLeser {
public:
    explicit BinaerLeser(QByteArray daten);
    // Reads the whole file; a missing or unreadable file gives a reader that is not ok().
    static BinaerLeser ausDatei(const QString &pfad);

    bool ok() const { return m_ok; }
    const QString &fehler() const { return m_fehler; }
    // Marks the stream as damaged (for checks the caller makes on values read).
    void fehlerMelden(const QString &text);

    qint64 position() const { return m_pos; }
    qint64 groesse() const { return m_daten.size(); }
    qint64 rest() const { return m_daten.size() - m_pos; }
    bool amEnde() const { return m_pos >= m_daten.size(); }
    // False (and not ok()) when pos lies outside 0..groesse().
    bool springen(qint64 pos);
    bool ueberspringen(qint64 n);

    // Inline: a drawing file is read a few bytes at a time, millions of times.
    std::int8_t int8() { return feld<std::int8_t>(); }
    std::uint8_t uint8() { return feld<std::uint8_t>(); }
    std::int16_t int16() { return feld<std::int16_t>(); }
    std::uint16_t uint16() { return feld<std::uint16_t>(); }
    std::int32_t int32() { return feld<std::int32_t>(); }
    std::uint32_t uint32() { return feld<std::uint32_t>(); }
    std::int64_t int64() { return feld<std::int64_t>(); }
    float float32() { return std::bit_cast<float>(feld<std::uint32_t>()); }
    double float64() { return std::bit_cast<double>(feld<std::uint64_t>()); }
    double real48();
    // One length byte, then that many cp1252 bytes. With kapazitaet >= 0 the field is a
    // fixed-size short string: 1 + kapazitaet bytes are consumed, and a length above the
    // capacity is damage.
    QString shortString(int kapazitaet = -1);
    // n raw bytes; fewer left is damage and gives an empty array.
    QByteArray bytes(qint64 n);
    bool bytes(char *ziel, qint64 n)
    {
        if (!brauche(n))
            return false;
        std::memcpy(ziel, m_daten.constData() + m_pos, static_cast<std::size_t>(n));
        m_pos += n;
        return true;
    }

    // The next n bytes, for a caller that decodes a record of fixed size itself, and the
    // position moved past them; null, with nothing changed, when fewer are left or the stream
    // failed.
    const char *roh(qint64 n)
    {
        if (!m_ok || n < 0 || n > m_daten.size() - m_pos)
            return nullptr;
        const char *p = m_daten.constData() + m_pos;
        m_pos += n;
        return p;
    }
    // The value at p as float64() reads it.
    static double float64aus(const char *p) { return std::bit_cast<double>(wert<std::uint64_t>(p)); }

private:
    template <typename T> T feld()
    {
        if (!brauche(sizeof(T)))
            return 0;
        const char *p = m_daten.constData() + m_pos;
        m_pos += sizeof(T);
        return wert<T>(p);
    }
    template <typename T> static T wert(const char *p)
    {
        T v;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, p, sizeof(T));
        } else {
            using U = std::make_unsigned_t<T>;
            U u = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i)
                u |= U(static_cast<unsigned char>(p[i])) << (8 * i);
            v = static_cast<T>(u);
        }
        return v;
    }
    // Inline for the common case; a short or failed stream takes the call that reports it.
    bool brauche(qint64 n) { return m_ok && n >= 0 && n <= m_daten.size() - m_pos ? true : fehlend(n); }
    bool fehlend(qint64 n);
    QByteArray m_daten;
    qint64 m_pos = 0;
    bool m_ok = true;
    QString m_fehler;
};

// Writes into memory or onto a device. A failed device write or a value the format cannot
// hold makes ok() false for good; callers check it before they call the file written.
// Onto a file, full blocks go to a thread of their own that writes them while the next is
// filled, and every few megabytes are handed to the disk at once, so the sync that closes a
// safe save has little left to wait for.
class BinaerSchreiber {
public:
    BinaerSchreiber();
    // Writes through to geraet in blocks (flush() or the destructor writes the last one).
    explicit BinaerSchreiber(QIODevice *geraet);
    ~BinaerSchreiber();
    BinaerSchreiber(const BinaerSchreiber &) = delete;
    BinaerSchreiber &operator=(const BinaerSchreiber &) = delete;

    bool ok() const { return m_ok; }
    // No value so far that the format cannot hold (a failed device write does not count).
    bool werteok() const { return m_werteok; }
    const QString &fehler() const { return m_fehler; }
    // What was written, when writing into memory.
    const QByteArray &daten() const;
    qint64 position() const { return m_geschrieben + m_laenge; }
    // Writes what is left and waits until every block is on the device.
    bool flush();
    // Room for n more bytes, so writing them grows nothing (in memory).
    void reservieren(qint64 n);

    void int8(std::int8_t v) { feld(v); }
    void uint8(std::uint8_t v) { feld(v); }
    void int16(std::int16_t v) { feld(v); }
    void uint16(std::uint16_t v) { feld(v); }
    void int32(std::int32_t v) { feld(v); }
    void uint32(std::uint32_t v) { feld(v); }
    void int64(std::int64_t v) { feld(v); }
    void float32(float v) { feld(std::bit_cast<std::uint32_t>(v)); }
    void float64(double v) { feld(std::bit_cast<std::uint64_t>(v)); }
    // Several of the fields above in a row, with one test for room instead of one each.
    template <typename... T> void felder(T... v)
    {
        char p[(sizeof(T) + ...)];
        char *q = p;
        ((q = ablegen(q, v)), ...);
        bytes(p, sizeof p);
    }
    // Values beyond the Real48 range (about 1.7e38) and non-finite ones are an error; values
    // below its smallest magnitude (about 2.9e-39) are written as 0.
    void real48(double v);
    // Text beyond 255 bytes (or the capacity) is cut; a fixed-size field is padded with zeros.
    void shortString(const QString &text, int kapazitaet = -1);
    void bytes(const QByteArray &b);
    // Inline: a drawing file is written a few bytes at a time, millions of times.
    void bytes(const char *p, qint64 n)
    {
        if (m_laenge + n <= m_raum) {
            std::memcpy(m_zeiger + m_laenge, p, static_cast<std::size_t>(n));
            m_laenge += n;
            return;
        }
        bytesOhneRaum(p, n);
    }

private:
    // v little-endian at q; returns the byte after it.
    template <typename T> static char *ablegen(char *q, T v)
    {
        if constexpr (std::is_same_v<T, float>) {
            return ablegen(q, std::bit_cast<std::uint32_t>(v));
        } else if constexpr (std::is_same_v<T, double>) {
            return ablegen(q, std::bit_cast<std::uint64_t>(v));
        } else if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(q, &v, sizeof(T));
            return q + sizeof(T);
        } else {
            using U = std::make_unsigned_t<T>;
            for (std::size_t i = 0; i < sizeof(T); ++i)
                q[i] = static_cast<char>((static_cast<U>(v) >> (8 * i)) & 0xFF);
            return q + sizeof(T);
        }
    }
    template <typename T> void feld(T v)
    {
        char p[sizeof(T)];
        ablegen(p, v);
        bytes(p, sizeof(T));
    }
    void bytesOhneRaum(const char *p, qint64 n);
    void fehlerMelden(const QString &text);
    void abgeben();
    void wachsen(qint64 n);
    struct Ausgabe;
    QIODevice *m_geraet = nullptr;
    std::unique_ptr<Ausgabe> m_ausgabe; // of a device writer
    // Bytes 0..m_laenge of the buffer are written; up to m_raum is room. m_zeiger is the
    // buffer's own storage while no copy shares it (m_raum is 0 otherwise).
    mutable QByteArray m_puffer;
    mutable char *m_zeiger = nullptr;
    mutable qint64 m_raum = 0;
    qint64 m_laenge = 0;
    qint64 m_geschrieben = 0;
    bool m_ok = true;
    bool m_werteok = true;
    QString m_fehler;
};

// Conversion of the 6-byte Real48 format on its own, for callers holding the bytes.
double real48AlsDouble(const unsigned char b[6]);
// False when v cannot be held (out of range or not finite); b is then all zeros.
bool doubleAlsReal48(double v, unsigned char b[6]);

} // namespace zd
