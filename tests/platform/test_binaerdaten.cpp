#include <gtest/gtest.h>

#include "platform/binaerdaten.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

using zd::BinaerLeser;
using zd::BinaerSchreiber;

namespace {
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }
} // namespace

TEST(Binaerdaten, EveryWidthIsLittleEndianAndRoundTrips)
{
    BinaerSchreiber s;
    s.int8(-2);
    s.uint8(0xAB);
    s.int16(-2);
    s.uint16(0x1234);
    s.int32(0x01020304);
    s.uint32(0xFFFFFFFEu);
    s.int64(std::numeric_limits<std::int64_t>::min());
    s.float32(1.0f);
    s.float64(-2.0);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.daten(), hex("fe" "ab" "feff" "3412" "04030201" "feffffff" "0000000000000080"
                             "0000803f" "00000000000000c0"));
    BinaerLeser l(s.daten());
    EXPECT_EQ(l.int8(), -2);
    EXPECT_EQ(l.uint8(), 0xAB);
    EXPECT_EQ(l.int16(), -2);
    EXPECT_EQ(l.uint16(), 0x1234);
    EXPECT_EQ(l.int32(), 0x01020304);
    EXPECT_EQ(l.uint32(), 0xFFFFFFFEu);
    EXPECT_EQ(l.int64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(l.float32(), 1.0f);
    EXPECT_EQ(l.float64(), -2.0);
    EXPECT_TRUE(l.ok());
    EXPECT_TRUE(l.amEnde());

    BinaerSchreiber zusammen;
    zusammen.felder(std::int8_t{-2}, std::uint8_t{0xAB}, std::int16_t{-2}, std::uint16_t{0x1234},
                    std::int32_t{0x01020304}, std::uint32_t{0xFFFFFFFEu},
                    std::numeric_limits<std::int64_t>::min(), 1.0f, -2.0);
    EXPECT_EQ(zusammen.daten(), s.daten()) << "fields in a row are the fields one by one";
}

TEST(Binaerdaten, Real48MatchesTheStoredLayout)
{
    const struct { double wert; const char *bytes; } faelle[] = {
        {0.0, "000000000000"}, {1.0, "810000000000"}, {-1.0, "810000000080"},
        {0.5, "800000000000"}, {2.5, "820000000020"}, {-10.0, "8400000000a0"}, {0.15625, "7e0000000020"},
    };
    for (const auto &f : faelle) {
        BinaerSchreiber s;
        s.real48(f.wert);
        EXPECT_EQ(s.daten(), hex(f.bytes)) << f.wert;
        BinaerLeser l(hex(f.bytes));
        EXPECT_EQ(l.real48(), f.wert) << f.bytes;
    }
    // Exponent 0 is zero whatever the mantissa holds.
    EXPECT_EQ(BinaerLeser(hex("00ffffffffff")).real48(), 0.0);
    for (double v : {0.1, -123.456, 1e30, 3.0e-38, 1.0 / 3.0}) {
        BinaerSchreiber s;
        s.real48(v);
        const double zurueck = BinaerLeser(s.daten()).real48();
        EXPECT_LE(std::fabs(zurueck - v), std::fabs(v) * std::ldexp(1.0, -40)) << v;
    }
}

TEST(Binaerdaten, Real48OutOfRangeIsAnErrorNotAWrongNumber)
{
    for (double v : {1e39, -1e39, std::numeric_limits<double>::infinity(), std::nan("")}) {
        BinaerSchreiber s;
        s.real48(v);
        EXPECT_FALSE(s.ok()) << v;
    }
    BinaerSchreiber klein;
    klein.real48(1e-45);
    EXPECT_TRUE(klein.ok());
    EXPECT_EQ(klein.daten(), hex("000000000000"));
}

TEST(Binaerdaten, ShortStringsCarryALengthByteAndCp1252)
{
    BinaerSchreiber s;
    s.shortString(QString::fromUtf8("Maß"));
    s.shortString("ab", 5);
    s.shortString(QString(300, QLatin1Char('x')));
    EXPECT_EQ(s.daten().left(3 + 1 + 6), hex("034d61df" "026162000000"));
    EXPECT_EQ(s.daten().size(), 4 + 6 + 256);
    BinaerLeser l(s.daten());
    EXPECT_EQ(l.shortString(), QString::fromUtf8("Maß"));
    EXPECT_EQ(l.shortString(5), "ab");
    EXPECT_EQ(l.shortString(), QString(255, QLatin1Char('x')));
    EXPECT_TRUE(l.ok());
    EXPECT_TRUE(l.amEnde());
}

TEST(Binaerdaten, AShortOrDamagedStreamIsAStickyErrorThatNeverReadsPastTheEnd)
{
    const struct { const char *name; QByteArray daten; std::function<void(BinaerLeser &)> lesen; } faelle[] = {
        {"int32 aus 3 Bytes", hex("010203"), [](BinaerLeser &l) { EXPECT_EQ(l.int32(), 0); }},
        {"double aus 7 Bytes", hex("01020304050607"), [](BinaerLeser &l) { EXPECT_EQ(l.float64(), 0.0); }},
        {"real48 aus 5 Bytes", hex("8100000000"), [](BinaerLeser &l) { EXPECT_EQ(l.real48(), 0.0); }},
        {"Länge über dem Rest", hex("0a414243"), [](BinaerLeser &l) { EXPECT_EQ(l.shortString(), ""); }},
        {"Länge über der Kapazität", hex("07414243000000"),
         [](BinaerLeser &l) { EXPECT_EQ(l.shortString(3), ""); }},
        {"Block über dem Rest", hex("0102"), [](BinaerLeser &l) { EXPECT_TRUE(l.bytes(3).isEmpty()); }},
        {"Sprung hinter das Ende", hex("0102"), [](BinaerLeser &l) { EXPECT_FALSE(l.springen(3)); }},
        {"negativer Block", hex("0102"), [](BinaerLeser &l) { EXPECT_TRUE(l.bytes(-1).isEmpty()); }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        BinaerLeser l(f.daten);
        f.lesen(l);
        EXPECT_FALSE(l.ok());
        EXPECT_FALSE(l.fehler().isEmpty());
        EXPECT_EQ(l.position(), 0);
        // Whatever is left is not read once the stream is known to be damaged.
        EXPECT_EQ(l.uint8(), 0);
        EXPECT_EQ(l.position(), 0);
    }
}

TEST(Binaerdaten, WritingToAFailingDeviceIsReported)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("x.bin"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile nurLesen(pfad);
    ASSERT_TRUE(nurLesen.open(QIODevice::ReadOnly));
    BinaerSchreiber s(&nurLesen);
    s.int32(1);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.ok());
    // The device's failure is not the values': they go on counting, for the caller's tally.
    EXPECT_TRUE(s.werteok());
    s.bytes(QByteArray(100000, 'x'));
    EXPECT_EQ(s.position(), 100004);
    EXPECT_FALSE(s.fehler().isEmpty());

    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    {
        BinaerSchreiber gut(&f);
        for (int i = 0; i < 40000; ++i)
            gut.int32(i);
        ASSERT_TRUE(gut.flush());
        EXPECT_EQ(gut.position(), 160000);
    }
    f.close();
    BinaerLeser l = BinaerLeser::ausDatei(pfad);
    ASSERT_EQ(l.groesse(), 160000);
    ASSERT_TRUE(l.springen(4 * 39999));
    EXPECT_EQ(l.int32(), 39999);
    EXPECT_FALSE(BinaerLeser::ausDatei(dir.filePath(QStringLiteral("fehlt.bin"))).ok());
}

// A file device that fails in the middle of a long stream, while blocks are still being
// written behind the writer: the failure reaches flush(), and the counting goes on.
TEST(Binaerdaten, AWriteFailingBehindTheWriterIsReportedAtTheEnd)
{
    QFile voll(QStringLiteral("/dev/full"));
    if (!voll.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full here";
    BinaerSchreiber s(&voll);
    const QByteArray block(300000, 'x');
    for (int i = 0; i < 20; ++i)
        s.bytes(block);
    s.int32(7);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.werteok());
    EXPECT_TRUE(s.fehler().startsWith(QStringLiteral("Schreibfehler: "))) << s.fehler().toStdString();
    EXPECT_EQ(s.position(), 20 * 300000 + 4);
    s.int32(8);
    EXPECT_FALSE(s.flush()) << "stays failed";
    EXPECT_EQ(s.position(), 20 * 300000 + 8);
}
