#include "exchange/dxf.h"

#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/textzugriff.h"
#include "exchange/dxfaufzeichnung.h"
#include "exchange/dxfgemeinsam.h"
#include "exchange/dxftext.h"
#include "exchange/dxfzerleger.h"
#include "core/attributzugriff.h"
#include "files/einstellungsgruppen.h"
#include "layers/ebenen.h"
#include "render/schraffurrender.h"
#include "platform/altdatei.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"
#include "platform/rueckschreiben.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <array>
#include <cstring>
#include <cmath>
#include <limits>
#include <string_view>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace zd::dxf;

// The v nearest schaetzung whose image under bild (not decreasing) is ziel; where no v has that
// image, the one whose image lies nearest.
template <typename F> double urbild(double schaetzung, double ziel, const F &bild)
{
    const double b = bild(schaetzung);
    if (b == ziel || !std::isfinite(b) || !std::isfinite(ziel))
        return schaetzung;
    // from the guess towards ziel until the image reaches it: nah short of it, fern at or past it
    const bool auf = b < ziel;
    const auto vorher = [&](double v) { return auf ? bild(v) < ziel : bild(v) > ziel; };
    const double anfang = std::max(std::fabs(schaetzung), 1.0) * 1e-16;
    double nah = schaetzung, fern = schaetzung, schritt = anfang;
    for (int i = 0; i < 64 && vorher(fern); ++i, schritt *= 2) {
        nah = fern;
        fern = auf ? schaetzung + schritt : schaetzung - schritt;
    }
    if (vorher(fern))
        return schaetzung;
    while (std::nextafter(nah, fern) != fern) {
        const double mitte = nah + (fern - nah) / 2;
        if (mitte == nah || mitte == fern)
            break;
        (vorher(mitte) ? nah : fern) = mitte;
    }
    return std::fabs(bild(fern) - ziel) <= std::fabs(ziel - bild(nah)) ? fern : nah;
}

// The value the import reads back as ziel (bild: its reading), sought about schaetzung(ziel);
// where none reads back as ziel, the one sought for the number the nearest reads back as, so
// that the drawing read back, which holds that number, is written with the same value.
template <typename S, typename F> double rueckwert(double ziel, const S &schaetzung, const F &bild)
{
    const double v = urbild(schaetzung(ziel), ziel, bild), b = bild(v);
    return b == ziel || !std::isfinite(b) ? v : urbild(schaetzung(b), b, bild);
}

// Stored coordinates to DXF millimetres (y up) at the layer's scale. The import reads them back
// as origin + value × (1 / s) and a length as value / s; where that rounding would not give
// the stored number back, the value moves by its last places to the nearest one that does, so
// that a drawing read back writes the same file again.
// Nearly every number reads back at once: only the others are sought, out of line.
struct Abbildung {
    double s = 1, f = 1; // f = 1 / s, as the import multiplies
    double x(double X) const
    {
        const double v = (X - nullpunktx) * s;
        return nullpunktx + v * f == X ? v : gesuchtx(X);
    }
    double y(double Y) const
    {
        const double v = (nullpunkty - Y) * s;
        return nullpunkty - v * f == Y ? v : gesuchty(Y);
    }
    double l(double L) const
    {
        const double v = L * s;
        return v / s == L ? v : gesuchtl(L);
    }

private:
    [[gnu::noinline]] double gesuchtx(double X) const
    {
        return rueckwert(
            X, [&](double z) { return (z - nullpunktx) * s; }, [&](double u) { return nullpunktx + u * f; });
    }
    [[gnu::noinline]] double gesuchty(double Y) const
    {
        // read back as -Y, which grows with the value
        return rueckwert(
            -Y, [&](double z) { return (nullpunkty + z) * s; }, [&](double u) { return -(nullpunkty - u * f); });
    }
    [[gnu::noinline]] double gesuchtl(double L) const
    {
        return rueckwert(
            L, [&](double z) { return z * s; }, [&](double u) { return u / s; });
    }
};

Abbildung abbildung(std::uint8_t planteil)
{
    const std::uint8_t l = planteil == 0 ? 1 : planteil;
    const double s = planteilmassstaebe[l] != 0 ? planteilmassstaebe[l] : (massstab != 0 ? massstab : 1.0);
    return Abbildung{s, 1.0 / s};
}

std::string ebenenname(std::uint8_t planteil)
{
    const std::uint8_t l = planteil == 0 ? 1 : planteil;
    QString n = planteilnamen[l].isEmpty() ? QStringLiteral("Ebene %1").arg(l) : planteilnamen[l];
    // characters DXF does not allow in layer names
    for (QChar &c : n)
        if (QStringLiteral("<>/\\\":;?*|=`").contains(c))
            c = QLatin1Char('_');
    const QByteArray b = dxfwert(n, false, false);
    return std::string(b.constData(), std::size_t(b.size()));
}

// Window-system colour (red low) to the 24-bit DXF colour (red high).
int farbe24(std::int32_t c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The index colour nearest to a window-system colour, for readers without true colours.
int naechsteindexfarbe(std::int32_t c)
{
    int beste = 7;
    long abstand = -1;
    for (int i = 1; i <= 255; ++i) {
        const std::int32_t f = indexfarbe(i);
        const long dr = (f & 0xFF) - (c & 0xFF), dg = ((f >> 8) & 0xFF) - ((c >> 8) & 0xFF), db = ((f >> 16) & 0xFF) - ((c >> 16) & 0xFF);
        const long d = dr * dr + dg * dg + db * db;
        if (abstand < 0 || d < abstand)
            beste = i, abstand = d;
    }
    return beste;
}

// The attributes of one object; layer names are converted once per writing.
struct Attributquelle {
    std::array<std::string, 251> namen;
    std::array<bool, 251> bekanntschon{};
    std::array<std::string, 10> typen;
    Attributquelle()
    {
        for (int s = 1; s <= 9; ++s)
            typen[std::size_t(s)] = linientypvon(s);
        typen[0] = linientypvon(1);
    }
    DL_Attributes operator()(std::uint8_t planteil, std::int32_t farbe, std::uint8_t stift, int stil)
    {
        if (!bekanntschon[planteil]) {
            namen[planteil] = ebenenname(planteil);
            bekanntschon[planteil] = true;
        }
        return bekannt(planteil, farbe, stift, stil);
    }
    // The same for a layer whose name is already converted (threads may ask at once).
    DL_Attributes bekannt(std::uint8_t planteil, std::int32_t farbe, std::uint8_t stift, int stil) const
    {
        const std::string &typ = stil >= 1 && stil <= 9 ? typen[std::size_t(stil)] : typen[0];
        // 256: the nearest index colour is left to the reader; the true colour decides
        return DL_Attributes(namen[planteil], 256, farbe24(farbe), stift == 0 ? 0 : linienstaerkevon(stiftbreiten[stift]), typ);
    }
};

// The group pairs as text: codes right-aligned in three places as DXF writers set them,
// numbers in their shortest exact form, so a read gives the same double.
void codeanhaengen(std::string &t, int gc)
{
    if (gc >= 0 && gc < 10)
        t += "  ";
    else if (gc >= 10 && gc < 100)
        t += ' ';
    char b[16];
    const auto r = std::to_chars(b, b + sizeof b, gc);
    t.append(b, std::size_t(r.ptr - b));
    t += '\n';
}

void ganzanhaengen(std::string &t, int v)
{
    char b[16];
    const auto r = std::to_chars(b, b + sizeof b, v);
    t.append(b, std::size_t(r.ptr - b));
    t += '\n';
}

// The values as lines written through a pointer, which has room for them; each gives the end.
constexpr std::size_t kZahlraum = 32;
char *zahl(char *z, double v)
{
    char *e = std::to_chars(z, z + 28, v).ptr;
    if (std::find_if(z, e, [](char c) { return c == '.' || c == 'e' || c == 'n'; }) == e) {
        *e++ = '.';
        *e++ = '0';
    }
    *e++ = '\n';
    return e;
}

char *hex(char *z, unsigned long v)
{
    char b[2 * sizeof v];
    int n = 0;
    do {
        b[n++] = "0123456789ABCDEF"[v & 15];
        v >>= 4;
    } while (v != 0);
    while (n > 0)
        *z++ = b[--n];
    *z++ = '\n';
    return z;
}

template <std::size_t N> char *wort(char *z, const char (&s)[N])
{
    std::memcpy(z, s, N - 1);
    return z + N - 1;
}

void zahlanhaengen(std::string &t, double v)
{
    char b[kZahlraum];
    t.append(b, std::size_t(zahl(b, v) - b));
}

void hexanhaengen(std::string &t, unsigned long v)
{
    char b[kZahlraum];
    t.append(b, std::size_t(hex(b, v) - b));
}

// Text written through a pointer into a block that grows, kept for the next use.
struct Textblock {
    std::unique_ptr<char[]> daten;
    std::size_t raum = 0, laenge = 0;
    // Room for n more bytes at the end.
    char *platz(std::size_t n)
    {
        if (laenge + n > raum) {
            const std::size_t neu = std::max(2 * raum, laenge + n);
            auto d = std::make_unique_for_overwrite<char[]>(neu);
            if (laenge > 0)
                std::memcpy(d.get(), daten.get(), laenge);
            daten = std::move(d);
            raum = neu;
        }
        return daten.get() + laenge;
    }
    void bis(const char *ende) { laenge = std::size_t(ende - daten.get()); }
};

// dxflib's entity and table layouts, with the group pairs collected in memory: its own file
// writer formats every number through printf and a stream, which takes seconds for a large
// drawing.
class Puffer : public DL_WriterA {
public:
    // The text goes out to the device in blocks, so a large drawing needs no copy of it in memory.
    explicit Puffer(QIODevice *datei) : DL_WriterA("/dev/null", DL_Codes::AC1015), datei(datei), rueck(datei)
    {
        text.reserve(1 << 20);
    }
    bool leeren() const
    {
        ausgeben(text.data(), text.size());
        text.clear();
        return ok;
    }
    // Text made elsewhere, after what is written.
    void anhaengen(const char *t, std::size_t n) const
    {
        leeren();
        ausgeben(t, n);
    }
    // The handles of n entities written elsewhere: the first of them.
    unsigned long handlesnehmen(unsigned long n) const
    {
        const unsigned long h = m_handle;
        m_handle += n;
        return h;
    }
    void dxfReal(int gc, double value) const override
    {
        code(gc);
        zahlanhaengen(text, value);
    }
    void dxfInt(int gc, int value) const override
    {
        code(gc);
        ganzanhaengen(text, value);
    }
    void dxfHex(int gc, int value) const override
    {
        code(gc);
        hexanhaengen(text, unsigned(value));
    }
    void dxfString(int gc, const char *value) const override
    {
        code(gc);
        text += value ? value : "";
        text += '\n';
    }
    void dxfString(int gc, const std::string &value) const override
    {
        code(gc);
        text += value;
        text += '\n';
    }
    // Everything written on the disk, before the file is committed; false with the reason.
    bool sichern(QString &fehler)
    {
        if (!leeren()) {
            fehler = datei->errorString();
            return false;
        }
        return rueck.sichern(fehler);
    }
    mutable std::string text;
    mutable bool ok = true;

private:
    QIODevice *datei;
    // The disk writes back while the rest is made, so the closing sync waits for the last part.
    mutable zd::Rueckschreiben rueck;
    void ausgeben(const char *t, std::size_t n) const
    {
        ok = ok && datei->write(t, qint64(n)) == qint64(n);
        if (ok)
            rueck.geschrieben(qint64(n));
    }
    void code(int gc) const
    {
        if (text.size() > (1u << 20))
            leeren();
        codeanhaengen(text, gc);
    }
};

class Schreiber {
public:
    // bilderbasis: the target's path without extension; pictures are written beside it as
    // <name>_<n>.png (none for text in memory: the pictures are left out).
    explicit Schreiber(Puffer &w, QString bilderbasis = {}) : bilderbasis(std::move(bilderbasis)), w(w) {}
    // The pictures the DXF refers to, after it was written: false with the reason.
    bool bilderschreiben(QString &fehler) const
    {
        for (const Bild &b : bilder) {
            QString grund;
            if (!zd::dateiersetzen(b.pfad, b.daten, &grund)) {
                fehler = QStringLiteral("%1: %2").arg(b.pfad, grund);
                return false;
            }
        }
        return true;
    }

    void schreiben()
    {
        // what is written, asked once, in parts side by side: a large drawing is mostly lines
        const std::int32_t anzahl = std::max(objektanzahl, 0);
        const std::int32_t teile = std::clamp<std::int32_t>(anzahl / 65536, 1, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        std::vector<Bestand> bestand(static_cast<std::size_t>(teile));
        {
            std::vector<std::thread> faeden;
            const auto teil = [&](std::int32_t k) {
                return std::pair<std::int64_t, std::int64_t>(1 + std::int64_t(anzahl) * k / teile,
                                                             1 + std::int64_t(anzahl) * (k + 1) / teile);
            };
            std::int32_t gestartet = 1;
            try {
                for (; gestartet < teile; ++gestartet)
                    faeden.emplace_back(bestandsuchen, teil(gestartet).first, teil(gestartet).second,
                                        std::ref(bestand[std::size_t(gestartet)]));
            } catch (const std::system_error &) {
                // No thread to be had: the parts not handed out are found here.
            }
            bestandsuchen(1, teil(0).second, bestand[0]);
            for (std::int32_t k = gestartet; k < teile; ++k)
                bestandsuchen(teil(k).first, teil(k).second, bestand[std::size_t(k)]);
            for (std::thread &f : faeden)
                f.join();
        }
        std::array<bool, 256> belegt{};
        for (const Bestand &b : bestand) {
            for (std::size_t l = 0; l < belegt.size(); ++l)
                belegt[l] = belegt[l] || b.belegt[l];
            verlaeufe = verlaeufe || b.verlaeufe;
        }
        std::vector<std::uint8_t> ebenen;
        for (int l = 0; l < 256; ++l)
            if (belegt[std::size_t(l)])
                ebenen.push_back(std::uint8_t(l));
        dxf.writeHeader(w);
        // gradient hatches came with AC1018; files without them stay at the version more readers know
        if (verlaeufe) {
            const std::size_t v = w.text.find("\nAC1015\n");
            if (v != std::string::npos)
                w.text.replace(v + 1, 6, "AC1018");
        }
        w.dxfString(9, "$INSUNITS");
        w.dxfInt(70, 4);
        w.dxfString(9, "$DWGCODEPAGE");
        w.dxfString(3, "ANSI_1252");
        w.sectionEnd();

        w.sectionTables();
        dxf.writeVPort(w);
        w.tableLinetypes(11);
        dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        for (int s = 2; s <= 9; ++s) {
            double muster[2] = {2.0 * s, -1.0 * s};
            dxf.writeLinetype(w, DL_LinetypeData(linientypvon(s), "", 0, 2, 3.0 * s, muster));
        }
        w.tableEnd();
        // layer "0" is in every DXF file; a drawing's layer of that name is the same entry
        // (off when every layer of that name is left out of the chosen layers)
        // frozen, rather than off, when every layer of the name came frozen from a DXF file
        std::map<std::string, bool> aus, gefroren;
        for (std::uint8_t l : ebenen) {
            const auto [it, neu] = aus.try_emplace(ebenenname(l), true);
            it->second = it->second && abgewaehlt(l);
            const auto [g, gneu] = gefroren.try_emplace(ebenenname(l), true);
            g->second = g->second && abgewaehlt(l) && planteilsichtbar[l] == 2;
        }
        const auto schichtschreiben = [&](const std::string &name) {
            const bool frost = gefroren.contains(name) && gefroren[name];
            const bool ab = aus.contains(name) && aus[name];
            dxf.writeLayer(w, DL_LayerData(name, frost ? 1 : 0, ab && !frost), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
        };
        w.tableLayers(int(aus.size() + !aus.contains("0")));
        schichtschreiben("0");
        std::set<std::string> namen{"0"};
        for (std::uint8_t l : ebenen)
            if (namen.insert(ebenenname(l)).second)
                schichtschreiben(ebenenname(l));
        w.tableEnd();
        w.tableStyle(1);
        dxf.writeStyle(w, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
        w.tableEnd();
        dxf.writeView(w);
        dxf.writeUcs(w);
        w.tableAppid(verlaeufe ? 2 : 1);
        dxf.writeAppid(w, "ACAD");
        if (verlaeufe)
            dxf.writeAppid(w, kVerlaufsanwendung);
        w.tableEnd();
        dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
        // every dimension's geometry is a block of its own, as the drawing shows it
        for (const Bestand &b : bestand)
            for (std::int32_t p : b.masse)
                masse.push_back({p, dxffigurenvon(p)});
        dxf.writeBlockRecord(w);
        for (std::size_t k = 0; k < masse.size(); ++k)
            dxf.writeBlockRecord(w, masseblock(k));
        w.tableEnd();
        w.sectionEnd();

        w.sectionBlocks();
        dxf.writeBlock(w, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(w, "*Model_Space");
        dxf.writeBlock(w, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(w, "*Paper_Space");
        dxf.writeBlock(w, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(w, "*Paper_Space0");
        for (std::size_t k = 0; k < masse.size(); ++k) {
            dxf.writeBlock(w, DL_BlockData(masseblock(k), 1, 0.0, 0.0, 0.0));
            masszeichnen(masse[k]);
            dxf.writeEndBlock(w, masseblock(k));
        }
        w.sectionEnd();

        w.sectionEntities();
        // the layers' names known before threads read them
        for (std::uint8_t l : ebenen)
            attribute(l, 0, 0, 1);
        std::vector<std::int32_t> linien;
        for (const Bestand &b : bestand)
            for (std::int32_t p : b.objekte) {
                const std::uint8_t t = objekttypen[std::size_t(p)];
                if (t == otLinie || t == otWandlinie) {
                    linien.push_back(p);
                    if (linien.size() >= kLinienstapel)
                        linienschreiben(linien);
                    continue;
                }
                linienschreiben(linien);
                ausstehendeslinienschreiben();
                objekt(p);
            }
        linienschreiben(linien);
        ausstehendeslinienschreiben();
        bloeckeloslassen();
        w.sectionEnd();
        w.leeren(); // the objects alone in memory: a few kB
        dxf.writeObjects(w);
        const unsigned long bilderbuch = bilder.empty() ? 0 : w.handlesnehmen(1);
        const std::string wurzel = besitzersetzen(bilderbuch);
        if (bilderbuch != 0) {
            w.dxfString(0, "DICTIONARY");
            w.dxfHex(5, int(bilderbuch));
            w.dxfString(330, wurzel);
            w.dxfString(100, "AcDbDictionary");
            w.dxfInt(281, 1);
            for (const Bild &b : bilder) {
                const QByteArray name = dxfwert(QFileInfo(b.name).completeBaseName(), false, false);
                w.dxfString(3, std::string(name.constData(), std::size_t(name.size())));
                w.dxfHex(350, int(b.handle));
            }
        }
        for (const Bild &b : bilder)
            bilddefinition(b, bilderbuch);
        dxf.writeObjectsEnd(w);
        w.dxfEOF();
    }

private:
    // dxflib writes its objects without their owners (330), which stricter readers refuse or
    // repair: each one's owner is the dictionary that names it, the root's (the first) is 0.
    // bilderbuch: a dictionary of the pictures' definitions the root names besides, 0 for
    // none. Gives the root's handle.
    std::string besitzersetzen(unsigned long bilderbuch)
    {
        const std::string alt = std::move(w.text);
        w.text.clear();
        struct Paar {
            int code;
            std::string_view wert;
            std::string_view zeilen; // both lines as written
        };
        std::vector<Paar> paare;
        for (std::size_t i = 0; i < alt.size();) {
            const std::size_t a = alt.find('\n', i), b = a == std::string::npos ? a : alt.find('\n', a + 1);
            if (b == std::string::npos)
                break;
            int code = -1;
            const std::string_view c(alt.data() + i, a - i);
            const std::size_t z = c.find_first_not_of(' ');
            if (z != std::string_view::npos)
                std::from_chars(c.data() + z, c.data() + c.size(), code);
            paare.push_back({code, std::string_view(alt.data() + a + 1, b - a - 1), std::string_view(alt.data() + i, b + 1 - i)});
            i = b + 1;
        }
        std::map<std::string_view, std::string_view> besitzer;
        std::string_view typ, handle;
        for (const Paar &p : paare) {
            if (p.code == 0)
                typ = p.wert, handle = {};
            else if (p.code == 5)
                handle = p.wert;
            else if ((p.code == 350 || p.code == 360) && (typ == "DICTIONARY" || typ == "ACDBDICTIONARYWDFLT"))
                besitzer.try_emplace(p.wert, handle);
        }
        std::string wurzelhandle;
        bool wurzel = false, erstes = true;
        for (const Paar &p : paare) {
            if (p.code == 0 && wurzel && bilderbuch != 0) {
                w.dxfString(3, "ACAD_IMAGE_DICT");
                w.dxfHex(350, int(bilderbuch));
            }
            if (p.code == 0)
                wurzel = false;
            w.text += p.zeilen;
            if (p.code != 5)
                continue;
            const auto it = besitzer.find(p.wert);
            if (erstes) {
                wurzel = true;
                wurzelhandle = std::string(p.wert);
                w.dxfString(330, "0");
            } else if (it != besitzer.end()) {
                w.dxfString(330, std::string(it->second));
            }
            erstes = false;
        }
        return wurzelhandle;
    }
    // The objects written of the positions [von, bis) in their order, the dimensions among
    // them, the layers they lie on, and whether a gradient hatch is among them.
    struct Bestand {
        std::vector<std::int32_t> objekte, masse;
        std::array<bool, 256> belegt{};
        bool verlaeufe = false;
    };
    // Present, and allowed by the export options: guide lines and hidden layers only when
    // they are asked for. A line's record is read once for its layer and style: this walk
    // comes before the first byte of the file.
    static void bestandsuchen(std::int64_t von, std::int64_t bis, Bestand &aus)
    {
        Bestand b; // its own, not beside the other threads' in memory
        b.objekte.reserve(std::size_t(bis - von));
        std::array<bool, 256> zugelassen{};
        for (std::size_t l = 0; l < zugelassen.size(); ++l)
            zugelassen[l] = dxfunsichtbar != 0 || gezeigt(l);
        const bool hilfslinien = dxfhilfslinien != 0;
        const std::int8_t schritt = aktuellerundoschritt;
        for (std::int32_t p = std::int32_t(von); p < bis; ++p) {
            if (!objektvorhanden(erzeugungsschritte[std::size_t(p)], schritt))
                continue;
            const std::uint8_t t = objekttypen[std::size_t(p)];
            std::uint8_t l;
            int stil;
            if (t == otLinie || t == otWandlinie) {
                const tliniendaten &d = linienpool[poolindizes[std::size_t(p)]];
                l = d.planteil;
                stil = d.linienstil;
            } else {
                if (t == otGruppenanfang || t == otGruppenende || t == otWandachse)
                    continue;
                l = ebenevon(p);
                stil = stilvon(p);
            }
            if (!zugelassen[l] || (stil >= 50 && stil <= 69 && !hilfslinien))
                continue;
            b.objekte.push_back(p);
            if (t == otBemassung)
                b.masse.push_back(p);
            b.belegt[l] = true;
            b.verlaeufe = b.verlaeufe || (t == otVerlauf && dxfschraffur != 0 && verlaufsumrissvon(p) > 0);
        }
        aus = std::move(b);
    }
    // Shown in the window by the layer display mode (a hidden layer goes out only when asked
    // for).
    static bool gezeigt(std::size_t l)
    {
        return planteilanzeige == 1 || l == aktivesplanteil
               || (planteilanzeige == 2 && l < std::size(planteilsichtbar) && planteilsichtbar[l] == 1);
    }
    // Hidden by the user's choice of layers, which goes out as off. The display of the active
    // layer alone is a way of working, not a choice about the others: they go out on.
    static bool abgewaehlt(std::size_t l) { return planteilanzeige == 2 && !gezeigt(l); }
    static int stilvon(std::int32_t p)
    {
        const std::int32_t s = poolindizes[std::size_t(p)];
        switch (objekttypen[std::size_t(p)]) {
        case otLinie:
        case otWandlinie: return linienpool[s].linienstil;
        case otBogen: return bogenpool[s].linienstil;
        case otPolygon:
        case otSpline: return polygonpool[s].linienstil;
        case otBezier: return bezierpool[s].linienstil;
        default: return 1;
        }
    }
    static std::uint8_t ebenevon(std::int32_t p)
    {
        const std::int32_t s = poolindizes[std::size_t(p)];
        switch (objekttypen[std::size_t(p)]) {
        case otLinie:
        case otWandlinie: return linienpool[s].planteil;
        case otBogen: return bogenpool[s].planteil;
        case otPolygon:
        case otSpline:
        case otVerlauf: return polygonpool[s].planteil;
        case otBezier: return bezierpool[s].planteil;
        case otBemassung: return bemassungspool[s].planteil;
        case otBitmap: return bitmappool[s].planteil;
        case otText:
        case otKommentar: return textpool[s].planteil;
        default: return 1;
        }
    }

    void objekt(std::int32_t p)
    {
        const std::int32_t s = poolindizes[std::size_t(p)];
        switch (objekttypen[std::size_t(p)]) {
        case otLinie:
        case otWandlinie: {
            std::vector<std::int32_t> eine{p};
            linienschreiben(eine);
            ausstehendeslinienschreiben();
            break;
        }
        case otBogen: bogen(bogenpool[s]); break;
        case otPolygon: polygon(polygonpool[s], false); break;
        case otVerlauf: verlauf(p, polygonpool[s]); break;
        case otSpline: polygon(polygonpool[s], true); break;
        case otBezier: bezier(bezierpool[s]); break;
        case otText:
        case otKommentar: text(textpool[s]); break;
        case otBemassung: bemassung(p); break;
        case otBitmap: bild(p); break;
        default: break; // metafiles and pixel areas have no entity here
        }
    }

    // Lines are most of a drawing: runs of them are laid out as dxflib lays out a line (less the
    // pairs linienkopf leaves out), in parts on several threads, each line with the handle it
    // would have had; a run is laid out while the one before is written, part after part as
    // they are done, and written before anything after it; the writer lays out the parts no
    // thread has taken when it comes to them. A short run is laid out at once.
    static constexpr std::size_t kLinienstapel = 1 << 17;
    static constexpr std::size_t kTeil = 4096;
    static constexpr std::size_t kKleinerteil = 1024, kKleineteile = 8;
    struct Teil {
        std::size_t von = 0, bis = 0;
        Textblock text;
        bool fertig = false; // under the run's lock
    };
    struct Lauf {
        std::vector<std::int32_t> linien;
        unsigned long erster = 0;
        std::vector<Teil> teile;
        std::atomic<std::size_t> naechster{0};
        std::mutex sperre;
        std::condition_variable fertig;
        std::vector<std::thread> faeden;
    };
    std::unique_ptr<Lauf> unterwegs;
    bool laufbegonnen = false;
    std::vector<Textblock> frei; // blocks written out, for the next parts

    // A large drawing's blocks are tens of MB; giving them back takes milliseconds, which the
    // save spends beside the closing sync instead of after it.
    void bloeckeloslassen()
    {
        if (frei.empty())
            return;
        try {
            std::thread([b = std::move(frei)] {}).detach();
        } catch (const std::system_error &) {
            // given back here, as the thread's state is undone
        }
        frei.clear();
    }
    Textblock block()
    {
        if (frei.empty())
            return {};
        Textblock b = std::move(frei.back());
        frei.pop_back();
        b.laenge = 0;
        return b;
    }
    void linienschreiben(std::vector<std::int32_t> &linien)
    {
        if (linien.empty())
            return;
        const std::size_t n = linien.size();
        const unsigned long erster = w.handlesnehmen(n);
        if (n <= kTeil) {
            ausstehendeslinienschreiben();
            Textblock t = block();
            linienlegen(linien, 0, n, erster, t);
            w.anhaengen(t.daten.get(), t.laenge);
            frei.push_back(std::move(t));
            linien.clear();
            return;
        }
        // the file's first run begins with smaller parts: the first of them is what the disk
        // waits for
        std::vector<std::size_t> grenzen{0};
        if (!laufbegonnen && n >= 2 * kKleineteile * kKleinerteil)
            for (std::size_t k = 0; k < kKleineteile; ++k)
                grenzen.push_back(grenzen.back() + kKleinerteil);
        const std::size_t anfang = grenzen.back(), uebrige = (n - anfang + kTeil - 1) / kTeil;
        for (std::size_t k = 1; k <= uebrige; ++k)
            grenzen.push_back(anfang + (n - anfang) * k / uebrige);
        const std::size_t teile = grenzen.size() - 1;
        auto lauf = std::make_unique<Lauf>();
        lauf->linien.swap(linien);
        lauf->erster = erster;
        lauf->teile = std::vector<Teil>(teile);
        for (std::size_t k = 0; k < teile; ++k) {
            Teil &t = lauf->teile[k];
            t.von = grenzen[k];
            t.bis = grenzen[k + 1];
            t.text = block();
        }
        const std::size_t faeden = std::min<std::size_t>(teile, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        Lauf *l = lauf.get();
        const auto arbeiten = [this, l] {
            while (teillegen(*l)) {
            }
        };
        try {
            for (std::size_t k = 0; k < faeden; ++k)
                lauf->faeden.emplace_back(arbeiten);
        } catch (const std::system_error &) {
            // One thread takes every part that is left; with none the parts are laid out as
            // they are written.
        }
        ausstehendeslinienschreiben();
        unterwegs = std::move(lauf);
        // the first is written at once, not after the next is found and started: until then
        // the disk has nothing to do
        if (!laufbegonnen) {
            laufbegonnen = true;
            ausstehendeslinienschreiben();
        }
    }
    // Lays out the next part no thread has taken; false when there is none.
    bool teillegen(Lauf &l) const
    {
        const std::size_t i = l.naechster.fetch_add(1);
        if (i >= l.teile.size())
            return false;
        Teil &t = l.teile[i];
        linienlegen(l.linien, t.von, t.bis, l.erster, t.text);
        {
            const std::lock_guard<std::mutex> g(l.sperre);
            t.fertig = true;
        }
        l.fertig.notify_one();
        return true;
    }
    void ausstehendeslinienschreiben()
    {
        if (!unterwegs)
            return;
        for (Teil &t : unterwegs->teile) {
            // parts not yet taken are laid out here rather than waited for: the threads may
            // not have started yet, and the disk waits for the first of them
            for (;;) {
                {
                    const std::lock_guard<std::mutex> g(unterwegs->sperre);
                    if (t.fertig)
                        break;
                }
                if (!teillegen(*unterwegs)) {
                    std::unique_lock<std::mutex> g(unterwegs->sperre);
                    unterwegs->fertig.wait(g, [&t] { return t.fertig; });
                    break;
                }
            }
            w.anhaengen(t.text.daten.get(), t.text.laenge);
            frei.push_back(std::move(t.text));
        }
        for (std::thread &f : unterwegs->faeden)
            f.join();
        unterwegs.reset();
    }
    void linienlegen(const std::vector<std::int32_t> &linien, std::size_t von, std::size_t bis, unsigned long erster,
                     Textblock &ziel) const
    {
        Textblock t = std::move(ziel); // its own, not beside the other threads' parts in memory
        std::uint64_t schluessel = ~std::uint64_t(0);
        std::string kopf;
        t.platz((bis - von) * 200);
        for (std::size_t i = von; i < bis; ++i) {
            const tliniendaten &d = linienpool[poolindizes[std::size_t(linien[i])]];
            const std::uint64_t s = (std::uint64_t(std::uint32_t(d.farbe)) << 32) | (std::uint64_t(d.planteil) << 24)
                                    | (std::uint64_t(d.stift) << 16) | std::uint16_t(d.linienstil);
            if (s != schluessel) {
                schluessel = s;
                kopf = linienkopf(d);
            }
            const Abbildung a = abbildung(d.planteil);
            char *z = t.platz(kopf.size() + 64 + 4 * kZahlraum);
            z = wort(z, "  0\nLINE\n  5\n");
            z = hex(z, erster + i);
            std::memcpy(z, kopf.data(), kopf.size());
            z += kopf.size();
            z = zahl(wort(z, " 10\n"), a.x(d.x1));
            z = zahl(wort(z, " 20\n"), a.y(d.y1));
            z = zahl(wort(z, " 11\n"), a.x(d.x2));
            z = zahl(wort(z, " 21\n"), a.y(d.y2));
            t.bis(z);
        }
        ziel = std::move(t);
    }
    // A line's pairs between its handle and its points. A pair that would only say what the
    // format takes when it is missing (colour by layer, linetype scale 1) is left out, as are
    // the heights of 0 after the points: lines are most of a large file.
    std::string linienkopf(const tliniendaten &d) const
    {
        const DL_Attributes at = attribute.bekannt(d.planteil, d.farbe, d.stift, d.linienstil);
        std::string t = "100\nAcDbEntity\n  8\n" + at.getLayer() + "\n";
        if (at.getColor() != 256) {
            t += " 62\n";
            ganzanhaengen(t, at.getColor());
        }
        t += "420\n";
        ganzanhaengen(t, at.getColor24());
        t += "370\n";
        ganzanhaengen(t, at.getWidth());
        if (at.getLinetypeScale() != 1.0) {
            t += " 48\n";
            zahlanhaengen(t, at.getLinetypeScale());
        }
        t += "  6\n" + at.getLinetype() + "\n100\nAcDbLine\n";
        return t;
    }

    void bogen(const tbogendaten &d)
    {
        const Abbildung a = abbildung(d.planteil);
        const DL_Attributes at = attribute(d.planteil, d.farbe, d.stift, d.linienstil);
        const bool voll = d.endwinkel - d.startwinkel >= 360.0f;
        const double cx = a.x(d.mittex), cy = a.y(d.mittey);
        if (d.radiusx == d.radiusy) {
            const double r = a.l(d.radiusx);
            if (voll)
                dxf.writeCircle(w, DL_CircleData(cx, cy, 0, r), at);
            else
                dxf.writeArc(w, DL_ArcData(cx, cy, 0, r, double(d.startwinkel) + d.drehung, double(d.endwinkel) + d.drehung), at);
            return;
        }
        // the major axis is the longer one; DXF gives the minor as a ratio
        double rx = a.l(d.radiusx), ry = a.l(d.radiusy), drehung = d.drehung;
        double gross = d.radiusx, klein = d.radiusy;
        double t1 = d.startwinkel, t2 = d.endwinkel;
        if (ry > rx) {
            std::swap(rx, ry);
            std::swap(gross, klein);
            drehung += 90;
            t1 -= 90;
            t2 -= 90;
        }
        const double w0 = drehung * M_PI / 180.0, c = std::cos(w0), s = std::sin(w0);
        // The import takes the radii back as the length of the major axis and of its turn by the
        // ratio: both move by their last places until those lengths give the stored radii.
        rx = rueckwert(
            gross, [&](double z) { return a.l(z); }, [&](double u) { return std::hypot(u * c, u * s) / a.s; });
        const double ux = rx * c, uy = rx * s;
        const double q = rueckwert(
            klein, [&](double z) { return a.l(z) / rx; }, [&](double v) { return std::hypot(-uy * v, ux * v) / a.s; });
        dxf.writeEllipse(w, DL_EllipseData(cx, cy, 0, ux, uy, 0, q,
                                           voll ? 0.0 : t1 * M_PI / 180.0, voll ? 2 * M_PI : t2 * M_PI / 180.0),
                         at);
    }

    void polygon(const Tpolygondaten &d, bool spline)
    {
        const Abbildung a = abbildung(d.planteil);
        int n = d.punktanzahl;
        if (n < 2 || int(d.x.size()) <= n)
            return;
        const DL_Attributes at = attribute(d.planteil, d.farbe, d.stift, d.linienstil);
        if (spline && d.splineart == 1) {
            // a curve through its points: the file's fit points, which another program runs
            // its own curve through, as the import reads them
            dxf.writeSpline(w, DL_SplineData(3, 0, 0, n, 8), at);
            for (int i = 1; i <= n; ++i)
                dxf.writeFitPoint(w, DL_FitPointData(a.x(d.x[std::size_t(i)]), a.y(d.y[std::size_t(i)]), 0));
            return;
        }
        if (spline) {
            std::vector<double> xs, ys;
            for (int i = 1; i <= n; ++i)
                xs.push_back(a.x(d.x[std::size_t(i)])), ys.push_back(a.y(d.y[std::size_t(i)]));
            kurve(xs, ys, at);
            return;
        }
        bool zu = d.x[1] == d.x[std::size_t(n)] && d.y[1] == d.y[std::size_t(n)] && n > 2;
        if (d.linienstil <= 0 && dxfschraffur != 0) {
            schraffur(d, d.schraffur.trimmed().isEmpty());
            return;
        }
        if (d.linienstil <= 0 && n > 3) {
            // an area without its fill: each ring of the outline closed on its own, without
            // the edges that join a hole to it
            const auto ringe = ringevon(d, n);
            if (ringe.size() > 1) {
                for (const auto &ring : ringe) {
                    dxf.writePolyline(w, DL_PolylineData(int(ring.size()), 0, 0, 1), at);
                    for (const auto &[x, y] : ring)
                        dxf.writeVertex(w, DL_VertexData(a.x(x), a.y(y), 0, 0));
                    dxf.writePolylineEnd(w);
                }
                return;
            }
        }
        if (zu || d.linienstil <= 0) {
            if (zu)
                --n;
            zu = true;
        }
        dxf.writePolyline(w, DL_PolylineData(n, 0, 0, zu ? 1 : 0), at);
        for (int i = 1; i <= n; ++i)
            dxf.writeVertex(w, DL_VertexData(a.x(d.x[std::size_t(i)]), a.y(d.y[std::size_t(i)]), 0, 0));
        dxf.writePolylineEnd(w);
    }

    struct Bild {
        unsigned long handle; // of its IMAGEDEF
        QString pfad, name;
        QByteArray daten;
        int breite, hoehe;
    };
    QString bilderbasis;
    std::vector<Bild> bilder;

    // A picture as IMAGE on its parallelogram (top left, top right, bottom left), its pixels in
    // a PNG file beside the DXF.
    void bild(std::int32_t p)
    {
        if (bilderbasis.isEmpty())
            return;
        const tbitmapdaten &d = bitmappool[poolindizes[std::size_t(p)]];
        QImage b;
        if (!b.loadFromData(d.bild) || b.width() <= 0 || b.height() <= 0)
            return;
        const Abbildung a = abbildung(d.planteil);
        Bild eintrag{w.handlesnehmen(1), bilderbasis + QStringLiteral("_%1.png").arg(bilder.size() + 1), {}, d.bild,
                     b.width(), b.height()};
        eintrag.name = QFileInfo(eintrag.pfad).fileName();
        if (!d.bild.startsWith("\x89PNG")) {
            QBuffer puffer(&eintrag.daten);
            puffer.open(QIODevice::WriteOnly);
            b.save(&puffer, "PNG");
        }
        const double ux = (a.x(d.x2) - a.x(d.x1)) / b.width(), uy = (a.y(d.y2) - a.y(d.y1)) / b.width();
        const double vx = (a.x(d.x1) - a.x(d.x3)) / b.height(), vy = (a.y(d.y1) - a.y(d.y3)) / b.height();
        const DL_Attributes at = attribute(d.planteil, 0, 0, 1);
        w.dxfString(0, "IMAGE");
        w.handle();
        w.dxfString(100, "AcDbEntity");
        w.dxfString(8, at.getLayer());
        w.dxfString(100, "AcDbRasterImage");
        w.dxfInt(90, 0);
        w.dxfReal(10, a.x(d.x3));
        w.dxfReal(20, a.y(d.y3));
        w.dxfReal(30, 0.0);
        w.dxfReal(11, ux);
        w.dxfReal(21, uy);
        w.dxfReal(31, 0.0);
        w.dxfReal(12, vx);
        w.dxfReal(22, vy);
        w.dxfReal(32, 0.0);
        w.dxfReal(13, double(b.width()));
        w.dxfReal(23, double(b.height()));
        w.dxfHex(340, int(eintrag.handle));
        w.dxfInt(70, 7); // shown, also when not aligned with the screen, clipped to its frame
        w.dxfInt(280, 0);
        w.dxfInt(281, 50);
        w.dxfInt(282, 50);
        w.dxfInt(283, 0);
        w.dxfInt(71, 1);
        w.dxfInt(91, 2);
        w.dxfReal(14, -0.5);
        w.dxfReal(24, -0.5);
        w.dxfReal(14, b.width() - 0.5);
        w.dxfReal(24, b.height() - 0.5);
        bilder.push_back(std::move(eintrag));
    }
    void bilddefinition(const Bild &b, unsigned long buch)
    {
        w.dxfString(0, "IMAGEDEF");
        w.dxfHex(5, int(b.handle));
        w.dxfHex(330, int(buch));
        w.dxfString(100, "AcDbRasterImageDef");
        w.dxfInt(90, 0);
        const QByteArray name = dxfwert(b.name, false, false);
        w.dxfString(1, std::string(name.constData(), std::size_t(name.size())));
        w.dxfReal(10, double(b.breite));
        w.dxfReal(20, double(b.hoehe));
        w.dxfReal(11, 1.0);
        w.dxfReal(21, 1.0);
        w.dxfInt(280, 1);
        w.dxfInt(281, 0);
    }

    struct Mass {
        std::int32_t p;
        std::vector<Dxffigur> figuren;
    };
    std::vector<Mass> masse;
    std::size_t naechstesmass = 0;
    static std::string masseblock(std::size_t k) { return "*D" + std::to_string(k + 1); }

    // The entities of a dimension's block: its strokes, filled areas and texts.
    void masszeichnen(const Mass &m)
    {
        const tmessdaten &d = bemassungspool[poolindizes[std::size_t(m.p)]];
        const Abbildung a = abbildung(d.planteil);
        for (const Dxffigur &f : m.figuren) {
            const DL_Attributes at = attribute(d.planteil, f.farbe, 0, 1);
            if (f.art == Dxffigur::Text) {
                const QByteArray t = dxfwert(f.text, false, false);
                // the renderer's em is 1.38 times a text's height
                dxf.writeText(w, DL_TextData(a.x(f.punkte[0].x()), a.y(f.punkte[0].y()), 0, 0, 0, 0, a.l(f.hoehe / 1.38), 1, 0,
                                             0, 0, std::string(t.constData(), std::size_t(t.size())), "Standard", f.winkel * M_PI / 180.0),
                              at);
            } else if (f.art == Dxffigur::Flaeche) {
                std::vector<std::vector<std::pair<double, double>>> ring(1);
                for (const QPointF &q : f.punkte)
                    if (ring[0].empty() || ring[0].back() != std::pair{a.x(q.x()), a.y(q.y())})
                        ring[0].emplace_back(a.x(q.x()), a.y(q.y()));
                if (ring[0].size() > 1 && ring[0].front() == ring[0].back())
                    ring[0].pop_back();
                if (ring[0].size() >= 3)
                    hatchschreiben(at, ring, "SOLID", nullptr);
            } else if (f.punkte.size() >= 2) {
                dxf.writePolyline(w, DL_PolylineData(int(f.punkte.size()), 0, 0, 0), at);
                for (const QPointF &q : f.punkte)
                    dxf.writeVertex(w, DL_VertexData(a.x(q.x()), a.y(q.y()), 0, 0));
                dxf.writePolylineEnd(w);
            }
        }
    }

    // A dimension: its measured points and the block of its geometry.
    void bemassung(std::int32_t p)
    {
        if (naechstesmass >= masse.size() || masse[naechstesmass].p != p)
            return;
        const std::size_t k = naechstesmass++;
        const tmessdaten &d = bemassungspool[poolindizes[std::size_t(p)]];
        const Abbildung a = abbildung(d.planteil);
        const DL_Attributes at = attribute(d.planteil, d.farbe, 0, 1);
        w.dxfString(0, "DIMENSION");
        w.handle();
        w.dxfString(100, "AcDbEntity");
        w.dxfString(8, at.getLayer());
        w.dxfInt(62, at.getColor());
        w.dxfInt(420, at.getColor24());
        w.dxfString(100, "AcDbDimension");
        w.dxfString(2, masseblock(k));
        w.dxfReal(10, a.x(d.x3));
        w.dxfReal(20, a.y(d.y3));
        w.dxfReal(30, 0.0);
        w.dxfReal(11, a.x(d.x3));
        w.dxfReal(21, a.y(d.y3));
        w.dxfReal(31, 0.0);
        w.dxfInt(70, 32 | 1); // aligned, its block used by it alone
        w.dxfString(3, "Standard");
        w.dxfString(100, "AcDbAlignedDimension");
        w.dxfReal(13, a.x(d.x1));
        w.dxfReal(23, a.y(d.y1));
        w.dxfReal(33, 0.0);
        w.dxfReal(14, a.x(d.x2));
        w.dxfReal(24, a.y(d.y2));
        w.dxfReal(34, 0.0);
    }

    // A gradient area as a gradient HATCH of its outline: a linear one along its first edge,
    // the others (outline towards centre or inner outline) as a sphere, which fades from the
    // first colour at the outline to the second inside. Our own points follow as extended
    // data, so the import gives back the very gradient. Without hatches: its outline.
    static int verlaufsumrissvon(std::int32_t p)
    {
        std::uint8_t art = 0, hls = 0, gegen = 0;
        getverlaufsart(p, art, hls, gegen);
        const Tpolygondaten &d = polygonpool[poolindizes[std::size_t(p)]];
        return verlaufsumriss(art, std::min<int>(d.punktanzahl, int(d.x.size()) - 1), d.punktanzahl2);
    }
    void verlauf(std::int32_t p, const Tpolygondaten &d)
    {
        std::uint8_t art = 0, hls = 0, gegen = 0;
        getverlaufsart(p, art, hls, gegen);
        const int n = std::min<int>(d.punktanzahl, int(d.x.size()) - 1);
        const int umriss = verlaufsumrissvon(p);
        if (umriss == 0) {
            // no outline of its kind: the area it covers in its first colour
            if (dxfschraffur != 0)
                schraffur(d, true);
            return;
        }
        const Abbildung a = abbildung(d.planteil);
        const DL_Attributes at = attribute(d.planteil, d.farbe, d.stift, 1);
        std::vector<std::vector<std::pair<double, double>>> ring(1);
        for (int i = 1; i <= umriss; ++i)
            ring[0].emplace_back(a.x(d.x[std::size_t(i)]), a.y(d.y[std::size_t(i)]));
        if (dxfschraffur == 0) {
            dxf.writePolyline(w, DL_PolylineData(umriss, 0, 0, 1), at);
            for (const auto &[x, y] : ring[0])
                dxf.writeVertex(w, DL_VertexData(x, y, 0, 0));
            dxf.writePolylineEnd(w);
            return;
        }
        hatchschreiben(at, ring, "SOLID", nullptr);
        double winkel = 0;
        if (art == 1) {
            winkel = std::atan2(ring[0][1].second - ring[0][0].second, ring[0][1].first - ring[0][0].first);
            if (winkel < 0)
                winkel += 2 * M_PI;
        }
        w.dxfInt(450, 1);
        w.dxfInt(451, 0);
        w.dxfReal(460, winkel);
        w.dxfReal(461, 0.0);
        w.dxfInt(452, 0);
        w.dxfReal(462, 1.0);
        w.dxfInt(453, 2);
        const std::int32_t farben[2] = {d.farbe, d.zweitfarbe};
        for (int k = 0; k < 2; ++k) {
            w.dxfReal(463, double(k));
            w.dxfInt(63, naechsteindexfarbe(farben[k]));
            w.dxfInt(421, farbe24(farben[k]));
        }
        w.dxfString(470, art == 1 ? "LINEAR" : "SPHERICAL");
        w.dxfString(1001, kVerlaufsanwendung);
        w.dxfInt(1070, d.verlaufsart);
        w.dxfInt(1070, art == 7 ? d.punktanzahl2 : 0);
        for (int i = 1; i <= n; ++i) {
            w.dxfReal(1011, a.x(d.x[std::size_t(i)]));
            w.dxfReal(1021, a.y(d.y[std::size_t(i)]));
            w.dxfReal(1031, 0.0);
        }
    }

    struct Musterzeile {
        double winkel, bx, by, ox, oy;
        std::vector<double> striche;
    };
    // A filled or hatched area as HATCH: one boundary path for each ring of its outline (the
    // edges run there and back that join a hole to the outline are left out), the pattern's
    // families as pattern lines.
    void schraffur(const Tpolygondaten &d, bool voll)
    {
        const Abbildung a = abbildung(d.planteil);
        const int n = std::min<int>(d.punktanzahl, int(d.x.size()) - 1);
        if (n < 3)
            return;
        std::vector<std::vector<std::pair<double, double>>> ringe = ringevon(d, n);
        if (ringe.empty())
            return;
        std::vector<Musterzeile> muster;
        if (!voll) {
            muster = musterzeilen(d, a);
            voll = muster.empty(); // a pattern without lines fills
        }
        for (auto &ring : ringe)
            for (auto &[x, y] : ring)
                x = a.x(x), y = a.y(y);
        const QByteArray name = voll ? QByteArray("SOLID") : dxfwert(d.schraffur.trimmed(), false, false);
        hatchschreiben(attribute(d.planteil, d.farbe, d.stift, 1), ringe, name, voll ? nullptr : &muster);
    }

    // A HATCH of rings in DXF coordinates, solid without pattern lines.
    void hatchschreiben(const DL_Attributes &at, const std::vector<std::vector<std::pair<double, double>>> &ringe,
                        const QByteArray &name, const std::vector<Musterzeile> *muster)
    {
        const bool voll = !muster;
        w.dxfString(0, "HATCH");
        w.handle();
        w.dxfString(100, "AcDbEntity");
        w.dxfString(8, at.getLayer());
        w.dxfInt(62, at.getColor());
        w.dxfInt(420, at.getColor24());
        w.dxfString(100, "AcDbHatch");
        w.dxfReal(10, 0.0);
        w.dxfReal(20, 0.0);
        w.dxfReal(30, 0.0);
        w.dxfReal(210, 0.0);
        w.dxfReal(220, 0.0);
        w.dxfReal(230, 1.0);
        w.dxfString(2, std::string(name.constData(), std::size_t(name.size())));
        w.dxfInt(70, voll ? 1 : 0);
        w.dxfInt(71, 0);
        w.dxfInt(91, int(ringe.size()));
        for (std::size_t k = 0; k < ringe.size(); ++k) {
            w.dxfInt(92, k == 0 ? 3 : 2); // polyline paths, the first the outer one
            w.dxfInt(72, 0);
            w.dxfInt(73, 1);
            w.dxfInt(93, int(ringe[k].size()));
            for (const auto &[x, y] : ringe[k]) {
                w.dxfReal(10, x);
                w.dxfReal(20, y);
            }
            w.dxfInt(97, 0);
        }
        w.dxfInt(75, 0);
        w.dxfInt(76, 1);
        if (!voll) {
            w.dxfReal(52, 0.0);
            w.dxfReal(41, 1.0);
            w.dxfInt(77, 0);
            w.dxfInt(78, int(muster->size()));
            for (const Musterzeile &m : *muster) {
                w.dxfReal(53, m.winkel);
                w.dxfReal(43, m.bx);
                w.dxfReal(44, m.by);
                w.dxfReal(45, m.ox);
                w.dxfReal(46, m.oy);
                w.dxfInt(79, int(m.striche.size()));
                for (double s : m.striche)
                    w.dxfReal(49, s);
            }
        }
        w.dxfInt(98, 0);
    }

    // The rings of an area's outline, without its closing points.
    static std::vector<std::vector<std::pair<double, double>>> ringevon(const Tpolygondaten &d, int n)
    {
        std::vector<std::pair<double, double>> p;
        for (int i = 1; i <= n; ++i)
            p.emplace_back(d.x[std::size_t(i)], d.y[std::size_t(i)]);
        return flaechenringe(std::move(p));
    }

    // The pattern lines of an area's hatch pattern in DXF lengths: every active line of a
    // family repeats with the family's period.
    static std::vector<Musterzeile> musterzeilen(const Tpolygondaten &d, const Abbildung &a)
    {
        std::vector<Musterzeile> aus;
        TMBSchraffur muster;
        if (!muster.laden(d.schraffur.trimmed()))
            return aus;
        const double laenge = muster.masstab == 1 ? 1.0 : a.l(1.0); // real lengths, or on the paper
        for (const Schraffurfamilie &f : muster.familien) {
            double periode = 0;
            for (const Schraffurlinie &l : f.linien)
                if (l.aktiv != 0)
                    periode += l.abstand;
            if (!(periode > 0))
                continue;
            const double w = (f.richtung + d.schraffurdrehung) * M_PI / 180.0;
            const double nx = -std::sin(w), ny = std::cos(w);
            double r = 0;
            for (const Schraffurlinie &l : f.linien) {
                if (l.aktiv != 1)
                    continue;
                r += l.abstand;
                Musterzeile z{f.richtung + double(d.schraffurdrehung), nx * r * laenge, ny * r * laenge,
                              nx * periode * laenge, ny * periode * laenge, {}};
                const double s = a.l(1.5); // 1.5 mm on the paper
                switch (l.art) {
                case 0: break;
                case 2: z.striche = {0, -s}; break;
                case 3: z.striche = {2 * s, -s, 0, -s}; break;
                default: z.striche = {2 * s, -s}; break;
                }
                aus.push_back(std::move(z));
            }
        }
        return aus;
    }

    void bezier(const Tbezierdaten &d)
    {
        const Abbildung a = abbildung(d.planteil);
        kurve({a.x(d.x1), a.x(d.x2), a.x(d.x3), a.x(d.x4)}, {a.y(d.y1), a.y(d.y2), a.y(d.y3), a.y(d.y4)},
              attribute(d.planteil, d.farbe, d.stift, d.linienstil));
    }

    // A curve over its points as our splines and Bézier curves draw it: of degree 2 over
    // evenly spaced knots, clamped at both ends, with its last point doubled.
    void kurve(std::vector<double> xs, std::vector<double> ys, const DL_Attributes &at)
    {
        xs.push_back(xs.back());
        ys.push_back(ys.back());
        const int n = int(xs.size()), grad = 2, knoten = n + grad + 1;
        dxf.writeSpline(w, DL_SplineData(grad, knoten, n, 0, 8), at);
        for (int k = 0; k < knoten; ++k) {
            const double t = k <= grad ? 0.0 : (k >= n ? 1.0 : double(k - grad) / (n - grad));
            dxf.writeKnot(w, DL_KnotData(t));
        }
        for (int i = 0; i < n; ++i)
            dxf.writeControlPoint(w, DL_ControlPointData(xs[std::size_t(i)], ys[std::size_t(i)], 0, 1.0));
    }

    // A text as MTEXT: its anchor where the file's top of the capitals and alignment put the
    // drawing's text box (the import's placement reversed), its styles as inline codes.
    void text(const Tfliestextdaten &d)
    {
        const Abbildung a = abbildung(d.planteil);
        // a face other than the import's own goes out around the whole text, as other programs
        // write one; a name a code could not hold stays out
        const QString schrift = d.fontname.isEmpty() ? grundschrift() : d.fontname;
        const bool eigen = schrift != grundschrift() && std::all_of(schrift.begin(), schrift.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7F && !QStringView(u";|\\{}^").contains(c);
        });
        const QByteArray gesicht = dxfwert(eigen ? schrift : grundschrift(), false, true);
        QByteArray inhalt;
        for (int i = 1; i <= d.zeilenanzahl; ++i) {
            if (i > 1)
                inhalt += "\\P";
            inhalt += mtextzeile(d.zeilen[i], d.stile[i], gesicht);
        }
        if (eigen)
            inhalt = "{\\f" + gesicht + "|b0|i0;" + inhalt + "}";
        const int anker = d.ausrichtung == 1 ? 2 : (d.ausrichtung == 2 ? 3 : 1);
        const double h = a.l(d.texthoehe), kasten = a.l(d.breite);
        const double anteil = d.ausrichtung == 1 ? 0.5 : (d.ausrichtung == 2 ? 1.0 : 0.0);
        const double oben = textoberkante(h, eigen ? schrift : grundschrift());
        const double w = d.winkel * M_PI / 180.0, c = std::cos(w), s = std::sin(w);
        double x = a.x(d.x) + anteil * kasten * c + oben * s, y = a.y(d.y) + anteil * kasten * s - oben * c;
        // A box no wider than the lines goes without a frame width: the lines are ours, and
        // another program's font a little wider than our measure would break them again.
        double zeilen = 0;
        for (int i = 1; i <= d.zeilenanzahl; ++i)
            zeilen = std::max(zeilen, zeilenbreite(d.zeilen[i], eigen ? schrift : grundschrift()));
        const bool gerahmt = d.breite > zeilen * d.texthoehe * (1 + 1e-6);
        const double rahmen = gerahmt ? kasten : 0.0;
        // The import's way from the anchor to the stored corner rounds: the anchor moves by its
        // last places to the nearest one that way takes to this text's corner (to the corner its
        // own box gives, where the import measures a box other than the drawing's), so that a
        // text read back and written again stands still and is written the same.
        const double f = a.f; // stored units to a millimetre of the file, as the import reads them
        const double breite = gerahmt ? kasten : gehaltenebreite(zeilen * h, f);
        const double links = -anteil * breite, grad = w / (2.0 * M_PI) * 360.0; // the angle as written
        if (std::isfinite(x) && std::isfinite(y) && std::isfinite(grad) && f > 0) {
            const auto ecke = [&](double ax, double ay) {
                double ex, ey;
                textecke(ax, ay, links, oben, grad, ex, ey);
                return std::pair{nullpunktx + ex * f, nullpunkty - ey * f};
            };
            const bool eigenebreite = float(breite * f) == d.breite;
            const auto [zx, zy] = eigenebreite ? std::pair{d.x, d.y} : ecke(x, y);
            // sought from where a corner and the box put the anchor, as the text read back has them
            x = rueckwert(
                zx, [&](double z) { return a.x(z) + anteil * breite * c + oben * s; },
                [&](double v) { return ecke(v, y).first; });
            y = rueckwert(
                -zy, [&](double z) { return a.y(-z) + anteil * breite * s - oben * c; },
                [&](double v) { return -ecke(x, v).second; });
        }
        const double abstand = (d.zeilenabstand == 0 ? 100 : d.zeilenabstand) / 100.0;
        dxf.writeMText(w_, DL_MTextData(x, y, 0, 0, 0, 0, h, rahmen, anker, 1, 1, abstand,
                                        std::string(inhalt.constData(), std::size_t(inhalt.size())), "Standard", w),
                       attribute(d.planteil, d.textfarbe, 0, 1));
    }

    // One line of a text with its style characters as MTEXT codes, run by run; raised and
    // lowered runs as the stacks other programs show as superscript and subscript (x^ and ^x),
    // unless a character of the run would end or split the stack.
    static QByteArray mtextzeile(const QString &zeile, const QString &stile, const QByteArray &gesicht)
    {
        constexpr int kMaske = 15 | kHochgestellt | kTiefgestellt;
        QByteArray aus;
        qsizetype i = 0;
        while (i < zeile.size()) {
            const int stil = i < stile.size() ? stilcode(stile[i]) & kMaske : 0;
            qsizetype j = i + 1;
            while (j < zeile.size() && (j < stile.size() ? stilcode(stile[j]) & kMaske : 0) == stil)
                ++j;
            const QString roh = zeile.mid(i, j - i);
            const QByteArray lauf = dxfwert(roh, false, true);
            if (stil == 0) {
                aus += lauf;
            } else {
                aus += '{';
                if (stil & (kFett | kKursiv))
                    aus += "\\f" + gesicht + "|b" + ((stil & kFett) ? "1" : "0") + "|i" + ((stil & kKursiv) ? "1" : "0") + ";";
                if (stil & kUnterstrichen)
                    aus += "\\L";
                if (stil & kDurchgestrichen)
                    aus += "\\K";
                const bool stapelbar = !roh.trimmed().isEmpty() && std::none_of(roh.begin(), roh.end(), [](QChar c) {
                    return QStringView(u"^/#;\\{}").contains(c);
                });
                if ((stil & (kHochgestellt | kTiefgestellt)) && stapelbar)
                    aus += (stil & kHochgestellt) ? "\\S" + lauf + "^ ;" : "\\S^ " + lauf + ";";
                else
                    aus += lauf;
                aus += '}';
            }
            i = j;
        }
        return aus;
    }

    Puffer &w;
    DL_WriterA &w_ = w;
    bool verlaeufe = false; // the drawing has gradients, written as gradient hatches
public:
    ~Schreiber() { ausstehendeslinienschreiben(); }
private:
    DL_Dxf dxf;
    Attributquelle attribute;
};

// Made as the file is, in blocks into the array: no second copy of a large drawing's text.
QByteArray dxfimspeicher()
{
    QByteArray aus;
    aus.reserve(qsizetype(std::max(objektanzahl, 0)) * 200 + (1 << 20)); // a line takes about 170 bytes
    QBuffer geraet(&aus);
    geraet.open(QIODevice::WriteOnly);
    Puffer w(&geraet);
    Schreiber(w).schreiben();
    w.leeren();
    return aus;
}

// Written beside the target under no name of its own and put in its place when complete, so
// an interrupted export leaves neither a half file nor a hidden one; a new file gets the mode
// the umask gives, a replaced one keeps its mode.
bool indateischreiben(const QString &pfad, QString &fehler)
{
    QSaveFile f(pfad);
    if (!f.open(zd::kErsatzmodus)) {
        fehler = f.errorString();
        return false;
    }
    Puffer w(&f);
    const QFileInfo info(pfad);
    Schreiber s(w, info.absolutePath() + QLatin1Char('/') + info.completeBaseName());
    s.schreiben();
    if (!w.sichern(fehler) || f.size() == 0) {
        if (fehler.isEmpty())
            fehler = f.errorString();
        f.cancelWriting();
        return false;
    }
    // the old file's blocks are freed in the background, not while the new one takes its name
    const int alt = zd::altdateibehalten(pfad);
    const bool ok = f.commit();
    zd::altdateiloslassen(alt);
    if (!ok) {
        fehler = f.errorString();
        return false;
    }
    return s.bilderschreiben(fehler);
}

} // namespace

QByteArray dxfbytes() { return dxfimspeicher(); }

Dxfergebnis dxfschreiben(const QString &ziel)
{
    Dxfergebnis r;
    QString fehler;
    if (!indateischreiben(ziel, fehler)) {
        r.fehler = fehler.isEmpty() ? QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(ziel)
                                    : QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(ziel, fehler);
        return r;
    }
    r.ok = true;
    return r;
}
