#pragma once
// Little-endian binary files read and written field by field, with the exact widths the
// stored formats use (also the 6-byte Real48 and length-prefixed cp1252 short strings).
// Stands in for reading records straight into structs: a short or damaged stream becomes an
// error state the caller checks, and no read goes past the end.
#include <QByteArray>
#include <QString>
#include <cstdint>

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

    std::int8_t int8();
    std::uint8_t uint8();
    std::int16_t int16();
    std::uint16_t uint16();
    std::int32_t int32();
    std::uint32_t uint32();
    std::int64_t int64();
    float float32();
    double float64();
    double real48();
    // One length byte, then that many cp1252 bytes. With kapazitaet >= 0 the field is a
    // fixed-size short string: 1 + kapazitaet bytes are consumed, and a length above the
    // capacity is damage.
    QString shortString(int kapazitaet = -1);
    // n raw bytes; fewer left is damage and gives an empty array.
    QByteArray bytes(qint64 n);
    bool bytes(char *ziel, qint64 n);

private:
    bool brauche(qint64 n);
    QByteArray m_daten;
    qint64 m_pos = 0;
    bool m_ok = true;
    QString m_fehler;
};

// Writes into memory or onto a device. A failed device write or a value the format cannot
// hold makes ok() false for good; callers check it before they call the file written.
class BinaerSchreiber {
public:
    BinaerSchreiber() = default;
    // Writes through to geraet (buffered; flush() or the destructor empties the buffer).
    explicit BinaerSchreiber(QIODevice *geraet);
    ~BinaerSchreiber();
    BinaerSchreiber(const BinaerSchreiber &) = delete;
    BinaerSchreiber &operator=(const BinaerSchreiber &) = delete;

    bool ok() const { return m_ok; }
    const QString &fehler() const { return m_fehler; }
    // What was written, when writing into memory.
    const QByteArray &daten() const;
    qint64 position() const { return m_geschrieben + m_laenge; }
    bool flush();
    // Room for n more bytes, so writing them grows nothing.
    void reservieren(qint64 n);

    void int8(std::int8_t v);
    void uint8(std::uint8_t v);
    void int16(std::int16_t v);
    void uint16(std::uint16_t v);
    void int32(std::int32_t v);
    void uint32(std::uint32_t v);
    void int64(std::int64_t v);
    void float32(float v);
    void float64(double v);
    // Values beyond the Real48 range (about 1.7e38) and non-finite ones are an error; values
    // below its smallest magnitude (about 2.9e-39) are written as 0.
    void real48(double v);
    // Text beyond 255 bytes (or the capacity) is cut; a fixed-size field is padded with zeros.
    void shortString(const QString &text, int kapazitaet = -1);
    void bytes(const QByteArray &b);
    void bytes(const char *p, qint64 n);

private:
    void fehlerMelden(const QString &text);
    void wachsen(qint64 n);
    QIODevice *m_geraet = nullptr;
    // Bytes 0..m_laenge of the buffer are written; the rest is room. m_zeiger is the buffer's
    // own storage while no copy shares it.
    mutable QByteArray m_puffer;
    mutable char *m_zeiger = nullptr;
    qint64 m_laenge = 0;
    qint64 m_geschrieben = 0;
    bool m_ok = true;
    QString m_fehler;
};

// Conversion of the 6-byte Real48 format on its own, for callers holding the bytes.
double real48AlsDouble(const unsigned char b[6]);
// False when v cannot be held (out of range or not finite); b is then all zeros.
bool doubleAlsReal48(double v, unsigned char b[6]);

} // namespace zd
