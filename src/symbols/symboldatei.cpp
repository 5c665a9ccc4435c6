// Reader and writer of symbol files. Every size and count is checked against the bytes that are
// left before anything is taken, so a damaged file ends the reading where the damage begins;
// what was read before stays, in the one undo step of the reading.
#include "symbols/symboldatei.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/zeichnungstabellen.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "edit/reihenfolge.h"
#include "files/objektkoerper.h"
#include "files/zdzintern.h"
#include "platform/binaerdaten.h"
#include "platform/dateiersatz.h"
#include "render/objektrenderer.h"
#include "render/rendercontext.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

double importmassstab = 100.0;
std::uint8_t symbolmassstabanpassen = 0;

namespace {

using zd::BinaerLeser;
using zd::BinaerSchreiber;

// Own tags, oldest first; their index is the version the records below test.
const char *const eigenekennungen[] = {
    "ZendrixSymbol", "Zendrix300Sym", "Zendrix400Sym", "Zendrix450Sym",
    "Zendrix500Sym", "Zendrix550Sym", "Zendrix600Sym", "Zendrix650Sym",
    "Zendrix800Sym", "Zendrix850Sym", "Zendrix900Sym", "ZendrixXIVSym"};
enum Version { v300 = 1, v400 = 2, v450 = 3, v500 = 4, v550 = 5, v600 = 6, v650 = 7, v800 = 8,
               v850 = 9, v900 = 10, vXIV = 11 };
constexpr int kFremd = -1;       // foreign, no preview block
constexpr int kFremdVorschau = -2; // foreign with a preview block
constexpr int kUnbekannt = -3;

constexpr std::uint8_t tagOe = zdz::tagOe;
constexpr std::uint8_t tagUe = zdz::tagUe;
constexpr std::uint8_t tagae = zdz::tagae;

int kennungvon(const QByteArray &kopf, const QString &dateiname)
{
    const int g = symbolkopfgroesse(dateiname);
    if (g == 0 || kopf.size() < g)
        return kUnbekannt;
    const int n = static_cast<unsigned char>(kopf[0]);
    if (n + 1 > g)
        return kUnbekannt;
    const QByteArray tag = kopf.mid(1, n);
    for (int i = 0; i < 12; ++i)
        if (tag == eigenekennungen[i])
            return i;
    if (tag == "Wexora Detail")
        return kFremd;
    if (tag == "qudrex Detail")
        return kFremdVorschau;
    if (tag == "PLD97 2D SYMBOL" && g == 16)
        return kFremd;
    return kUnbekannt;
}

// The values of 'd' stay for later files, as they always have.
std::int32_t textgrundfarbe = 0;
std::uint8_t textstilbytes[4] = {};

// Complex-pattern block of the file last read that had one.
std::int8_t dateimuster[20][12] = {};

class Leser {
public:
    Leser(const QByteArray &daten, int kennung, Bereichvorlauf *gelesen) : l(daten), k(kennung), m_gelesen(gelesen) {}
    void lesen(Symbolladeergebnis &e);

private:
    BinaerLeser l;
    int k;
    Bereichvorlauf *m_gelesen;
    std::uint8_t stiftkarte[zdz::penanzahl + 1] = {};
    int stiftzahl = 0;
    int stilkarte[21] = {};
    std::vector<int> texturkarte; // file texture number - 1 -> drawing texture index (0-based)
    int offenegruppen = 0;
    std::int32_t letztesbitmap = 0;
    float schraffurwinkel = 0;
    std::int16_t texturmass = 0;
    std::int32_t zweitfarbe = 0;
    std::uint8_t zweifarbig = 0;
    std::uint8_t linienanfang = 0, linienende = 0, polyanfang = 0, polyende = 0;
    std::uint8_t bemassungsstift = 0, hilfslinienstift = 0, zeichenM = 0;
    bool beschaedigt = false;

    bool eigen() const { return k >= 0; }
    bool ab(int v) const { return k >= v; }
    std::uint8_t texturmassstab() const
    {
        return static_cast<std::uint8_t>(std::clamp<int>(texturmass, 0, 255));
    }
    // What a polygon, spline or Bézier curve gets of the area fields read.
    zdz::Fuellstempel stempel(const zdz::Flaechenkoerper &f, std::int32_t rand, bool mitflaeche) const
    {
        zdz::Fuellstempel s;
        s.randfarbe = rand;
        s.schraffur = f.schraffur;
        s.schraffurdrehung = mitflaeche ? schraffurwinkel : 0;
        s.mitrand = f.mitrand;
        s.texturnummer = texturindex(f.texturnummer);
        s.texturdrehung = f.texturbyte;
        s.texturmassstab = texturmassstab();
        s.transparenz = f.transparenz;
        return s;
    }
    // A count of items of the given size that the bytes left can hold.
    bool passt(qint64 anzahl, qint64 groesse)
    {
        if (anzahl < 0 || anzahl * groesse > l.rest()) {
            beschaedigt = true;
            return false;
        }
        return true;
    }
    bool punkte(std::uint16_t n);
    using Flaeche = zdz::Flaechenkoerper;
    void fuellungnachtragen(Flaeche &f);
    std::int16_t texturindex(std::uint16_t n) const;
    void linienstileabgleichen();
    void stil(std::int16_t s);
    void nachobjekt(std::int32_t p);
    // What a line just made from a record of tag t takes besides its record (none for p <= 0).
    void linieangelegt(std::int32_t p, std::uint8_t t);
    // The same for n plain lines made together from l at positions erste on.
    void linienfolgeangelegt(std::int32_t erste, const Linienkoordinaten *l, std::size_t n);
    // The plain line record at hand and those right behind it, whole and finite, each made as
    // satz makes it, most of them together; false, with nothing read, when the one at hand is not.
    bool linienlauf();
    std::vector<Linienkoordinaten> lauf;
    bool satz(std::uint8_t t);
    std::int64_t linienvoraus(qint64 &ende);
    void polygon(bool mitflaeche, bool spline);
    void bogen(bool mitflaeche);
    void bezier(bool mitflaeche);
    void verlauf();
    void bemassung();
    void text(bool alt);
    void bild(bool sechs);
    void metafile(bool sechs);
    void textur(bool png);
};

void Leser::nachobjekt(std::int32_t p)
{
    if (p <= 0)
        return;
    zdz::objektstempeln(p);
    setmarkiert(p, 1);
}

void Leser::linieangelegt(std::int32_t p, std::uint8_t t)
{
    if (p <= 0)
        return;
    // The record looked up once: the pool's slot arithmetic divides.
    tliniendaten &r = linienpool[poolindizes[static_cast<std::size_t>(p)]];
    if (t == 'L') {
        r.linienanfang = linienanfang;
        r.linienende = linienende;
    }
    nachobjekt(p);
    // What the extents take of a selected line of no guide style: its stored points.
    if (m_gelesen && t != 'O' && kopierenaktiv == 0 && r.linienstil >= -69 && r.linienstil < 50)
        m_gelesen->dazu(p, r.x1, r.y1, r.x2, r.y2);
}

void Leser::linienfolgeangelegt(std::int32_t erste, const Linienkoordinaten *l, std::size_t n)
{
    if (n == 0)
        return;
    // The together-made lines hold the reading's line ends, its stamps and one style already.
    const auto von = markierungen.begin() + erste;
    std::fill(von, von + static_cast<std::ptrdiff_t>(n), std::uint8_t{1});
    undosicherungswerkzeug = -1;
    const std::int16_t stil = linienpool[poolindizes[static_cast<std::size_t>(erste)]].linienstil;
    if (!m_gelesen || kopierenaktiv != 0 || stil < -69 || stil >= 50)
        return;
    for (std::size_t j = 0; j < n; ++j)
        m_gelesen->dazu(erste + static_cast<std::int32_t>(j), l[j].x1, l[j].y1, l[j].x2, l[j].y2);
}

bool Leser::linienlauf()
{
    constexpr qint64 kSatz = 32;
    constexpr std::size_t kHoechstens = 4096;
    const qint64 von = l.position(), rest = l.rest();
    const char *d = l.roh(0);
    if (!d)
        return false;
    lauf.clear();
    qint64 ende = 0;
    for (qint64 i = 0; rest - i >= kSatz;) {
        const Linienkoordinaten w{BinaerLeser::float64aus(d + i), BinaerLeser::float64aus(d + i + 8),
                                  BinaerLeser::float64aus(d + i + 16), BinaerLeser::float64aus(d + i + 24)};
        if (!std::isfinite(w.x1) || !std::isfinite(w.y1) || !std::isfinite(w.x2) || !std::isfinite(w.y2))
            break;
        lauf.push_back(w);
        ende = i + kSatz;
        if (lauf.size() >= kHoechstens || rest - ende < 1 + kSatz || d[ende] != 'L')
            break;
        i = ende + 1;
    }
    if (lauf.empty())
        return false;
    l.springen(von + ende);
    for (std::size_t k = 0; k < lauf.size();) {
        // The together-made lines take lock 0, the one-by-one way leaves what the position holds.
        const auto erste = static_cast<std::size_t>(objektanzahl) + 1;
        const std::size_t platz = sperrmarken.size() > erste ? sperrmarken.size() - erste : 0;
        const auto anfang = sperrmarken.begin() + static_cast<std::ptrdiff_t>(std::min(erste, sperrmarken.size()));
        const std::size_t frei = static_cast<std::size_t>(
            std::find_if(anfang, anfang + static_cast<std::ptrdiff_t>(std::min(platz, lauf.size() - k)),
                         [](std::uint8_t v) { return v != 0; }) - anfang);
        const std::size_t n =
            linienfolgeanlegen(lauf.data() + k, frei, primaerfarbe, zweitfarbe, zweifarbig, linienanfang, linienende, 0);
        linienfolgeangelegt(static_cast<std::int32_t>(erste), lauf.data() + k, n);
        k += n;
        if (k < lauf.size()) {
            const Linienkoordinaten &w = lauf[k++];
            linieangelegt(zdz::linieanlegen('L', w.x1, w.y1, w.x2, w.y2, primaerfarbe, zweitfarbe, zweifarbig), 'L');
        }
    }
    return true;
}

bool Leser::punkte(std::uint16_t n)
{
    if (n > punktpuffergroesse) {
        beschaedigt = true;
        return false;
    }
    if (!passt(n, 16) || !zdz::punktelesen(l, n))
        return false;
    for (std::uint16_t i = 1; i <= n; ++i)
        if (!std::isfinite(punktex[i]) || !std::isfinite(punktey[i]))
            beschaedigt = true;
    return l.ok() && !beschaedigt;
}

// Files from before the transparency byte carried it as the hatch name "Alpha<n>".
void Leser::fuellungnachtragen(Flaeche &f)
{
    if (f.schraffur.startsWith(QLatin1String("Alpha"))) {
        bool ok = false;
        const int w = f.schraffur.mid(5).toInt(&ok);
        f.transparenz = ok ? static_cast<std::uint8_t>(w) : 0;
        f.schraffur.clear();
    }
}

std::int16_t Leser::texturindex(std::uint16_t n) const
{
    if (n == 0 || n > texturkarte.size() || texturkarte[n - 1] < 0)
        return 0;
    return static_cast<std::int16_t>(texturkarte[n - 1] + 1);
}

void Leser::linienstileabgleichen()
{
    auto d = [](int kk, int m) { return linienstilcodes[12 * (kk - 1) + m]; };
    for (int j = 1; j <= 20; ++j) {
        stilkarte[j] = 0;
        for (int kk = 1; kk <= 20 && !stilkarte[j]; ++kk)
            if (std::memcmp(dateimuster[j - 1], &linienstilcodes[12 * (kk - 1)], 12) == 0)
                stilkarte[j] = kk;
    }
    for (int j = 1; j <= 20; ++j) {
        if (stilkarte[j])
            continue;
        bool gefunden = false;
        for (int kk = 1; kk <= 20; ++kk)
            for (int t = 1; t <= 11; ++t) {
                bool gleich = true;
                for (int m = 0; m < 12 && gleich; ++m)
                    gleich = dateimuster[j - 1][m] == d(kk, (m + t) % 12);
                if (gleich) {
                    stilkarte[j] = kk;
                    gefunden = true;
                }
            }
        if (gefunden)
            break;
    }
    for (int j = 1; j <= 20; ++j) {
        if (stilkarte[j])
            continue;
        int zf[256] = {};
        for (int m = 0; m < 12; ++m)
            ++zf[static_cast<std::uint8_t>(dateimuster[j - 1][m])];
        int bester = 0, beste = 0;
        for (int kk = 1; kk <= 20; ++kk) {
            int zd[256] = {};
            for (int m = 0; m < 12; ++m)
                ++zd[static_cast<std::uint8_t>(d(kk, m))];
            int wert = 0;
            for (int b = 0; b < 256; ++b)
                if (zf[b] && zd[b])
                    wert += zf[b] == zd[b] ? 3 : 1;
            if (wert > beste) {
                beste = wert;
                bester = kk;
            }
        }
        stilkarte[j] = bester;
    }
}

void Leser::stil(std::int16_t s)
{
    if (s >= 12 && s <= 32) {
        if (ab(v400)) {
            // Style 32 lies beyond the block; it keeps the circle chain as an unmatched one.
            const int r = s <= 31 ? stilkarte[s - 11] : 0;
            s = static_cast<std::int16_t>(r + 11);
        } else {
            s = static_cast<std::int16_t>(s + 59);
        }
    }
    aktuellerlinienstil = s;
}

void Leser::polygon(bool mitflaeche, bool spline)
{
    const std::uint16_t n = l.uint16();
    if (!punkte(n))
        return;
    Flaeche f = zdz::flaechelesen(l, mitflaeche, eigen(), false);
    if (mitflaeche && k == v650) {
        l.int32();
        l.uint8();
    }
    if (eigen())
        f.transparenz = l.uint8();
    std::int32_t hf = 0;
    std::uint8_t hflag = 0;
    if (ab(v800)) {
        hf = l.int32();
        hflag = l.uint8();
    }
    std::uint8_t art = 0;
    if (spline && ab(v450))
        art = l.uint8();
    if (!l.ok())
        return;
    fuellungnachtragen(f);
    const std::int32_t rand = zweifarbig ? zweitfarbe : mitflaeche ? f.randfarbe : 0;
    const std::int32_t alth = hintergrundfarbe;
    const std::uint8_t altf = hintergrund;
    hintergrundfarbe = hf;
    hintergrund = hflag;
    punktanzahl = n;
    std::int32_t p = spline ? splineerzeugen(inzeichnung, primaerfarbe, zweifarbig)
                            : polygonerzeugen(inzeichnung, primaerfarbe, zweifarbig);
    hintergrundfarbe = alth;
    hintergrund = altf;
    if (p > 0 && (objekttypen[static_cast<std::size_t>(p)] == otPolygon ||
                  objekttypen[static_cast<std::size_t>(p)] == otSpline)) {
        Tpolygondaten &r = polygonpool[poolindizes[static_cast<std::size_t>(p)]];
        zdz::fuellungstempeln(r, stempel(f, rand, mitflaeche));
        r.hintergrundfarbe = hf;
        r.hintergrund = hflag;
        if (spline) {
            r.splineart = art;
        } else {
            r.linienanfang = polyanfang;
            r.linienende = polyende;
        }
    }
    nachobjekt(p);
}

void Leser::bogen(bool mitflaeche)
{
    const zdz::Bogenkoerper b = zdz::bogenlesen(l);
    Flaeche f = zdz::flaechelesen(l, mitflaeche, eigen(), eigen());
    if (!l.ok())
        return;
    if (!std::isfinite(b.mx) || !std::isfinite(b.my) || !std::isfinite(b.rx) ||
        !std::isfinite(b.ry) || !std::isfinite(b.start) || !std::isfinite(b.ende) ||
        !std::isfinite(b.drehung)) {
        beschaedigt = true;
        return;
    }
    fuellungnachtragen(f);
    const std::int32_t rand = !mitflaeche || zweifarbig ? zweitfarbe : f.randfarbe;
    nachobjekt(zdz::bogenanlegen(b, primaerfarbe, f.mitrand, rand, texturindex(f.texturnummer),
                                 texturmassstab(), f.texturbyte, f.schraffur, schraffurwinkel,
                                 f.transparenz, zweifarbig));
}

void Leser::bezier(bool mitflaeche)
{
    // The record holds start, end, first handle, second handle.
    double a[8];
    for (double &v : a)
        v = l.float64();
    Flaeche f = zdz::flaechelesen(l, mitflaeche, eigen(), eigen());
    if (!l.ok())
        return;
    fuellungnachtragen(f);
    const std::int32_t p = beziererzeugen(inzeichnung, primaerfarbe, zweitfarbe, a[0], a[1], a[4],
                                          a[5], a[6], a[7], a[2], a[3], zweifarbig);
    // A two-colour curve keeps its second colour also without area attributes.
    if (p > 0)
        zdz::fuellungstempeln(bezierpool[poolindizes[static_cast<std::size_t>(p)]],
                              stempel(f, mitflaeche ? f.randfarbe : zweifarbig ? zweitfarbe : 0, mitflaeche));
    nachobjekt(p);
}

void Leser::verlauf()
{
    const zdz::Verlaufskopf v = zdz::verlaufskopflesen(l);
    if (!l.ok() || !punkte(v.n))
        return;
    const std::uint8_t transparenz = eigen() ? l.uint8() : 0;
    if (!l.ok() || (v.zweiteilig() && v.n2 > v.n)) {
        beschaedigt = beschaedigt || l.ok();
        return;
    }
    nachobjekt(zdz::verlaufanlegen(v, transparenz));
}

// The record's values go into the new dimension itself, so the user's dimension defaults stay
// as they were.
void Leser::bemassung()
{
    double pt[8];
    for (double &v : pt)
        v = l.float64();
    tmessdaten m;
    m.art = l.uint8();
    m.x5 = l.float64();
    m.y5 = l.float64();
    zdz::massfelderlesen(l, m);
    if (ab(v500)) {
        m.keinenullen = l.uint8();
        m.masslinieausblenden = l.uint8();
        m.darstellungsart = l.uint8();
    }
    if (ab(v450)) {
        m.vortext = l.shortString();
        m.nachtext = l.shortString();
    }
    if (ab(v600)) {
        m.kotenbezug = l.float64();
        m.textstil = l.uint8();
        m.toleranzoben = l.shortString();
        m.toleranzunten = l.shortString();
    }
    if (ab(v650))
        m.kotengroesse = l.float64();
    m.masslinienstil = ab(v800) ? l.uint8() : 1;
    if (ab(v850))
        m.bezugnichtaddieren = l.uint8();
    if (!l.ok())
        return;
    for (double v : pt)
        if (!std::isfinite(v)) {
            beschaedigt = true;
            return;
        }
    const std::int32_t p = bemassungerzeugen(inzeichnung, m.art, primaerfarbe, pt[0], pt[1], pt[2],
                                             pt[3], pt[4], pt[5], pt[6], pt[7], m.x5, m.y5);
    if (p > 0 && objekttypen[static_cast<std::size_t>(p)] == otBemassung) {
        tmessdaten &r = bemassungspool[poolindizes[static_cast<std::size_t>(p)]];
        r.masstext = m.masstext;
        r.begrenzungsart = m.begrenzungsart;
        r.textposition = m.textposition;
        r.fontname = m.fontname;
        r.texthoehe = m.texthoehe;
        r.zahlformat = m.zahlformat;
        r.begrenzungsgroesse = m.begrenzungsgroesse;
        r.begrenzungsstift = m.begrenzungsstift;
        r.masslinienueberstand = m.masslinienueberstand;
        r.hilfslinienueberstand = m.hilfslinienueberstand;
        r.hilfslinienlaenge = m.hilfslinienlaenge;
        r.keinenullen = m.keinenullen;
        r.masslinieausblenden = m.masslinieausblenden;
        r.darstellungsart = m.darstellungsart;
        r.vortext = m.vortext;
        r.nachtext = m.nachtext;
        r.kotenbezug = m.kotenbezug;
        r.textstil = m.textstil;
        r.toleranzoben = m.toleranzoben;
        r.toleranzunten = m.toleranzunten;
        r.kotengroesse = m.kotengroesse;
        r.masslinienstil = m.masslinienstil;
        r.bezugnichtaddieren = m.bezugnichtaddieren;
        r.masslinienstift = bemassungsstift;
        r.hilfslinienstift = hilfslinienstift;
        r.optionen[3] = zeichenM;
        // The record holds no background colour: the dimension settings' one.
        r.texthintergrundfarbe = masshintergrundfarbe;
    }
    nachobjekt(p);
}

void Leser::text(bool alt)
{
    const zdz::Textkoerper t = zdz::textlesen(l, alt, true);
    if (!l.ok() || t.zeilen.empty())
        return;
    // The line buffers belong to whoever was editing; they get back what they held.
    static constexpr std::uint8_t ohnestil[4] = {};
    nachobjekt(zdz::textanlegen(t, false, primaerfarbe, alt ? 0 : textgrundfarbe,
                                alt ? ohnestil : textstilbytes, true));
}

// Pixels as the format keeps them: rows laid out as in a 24-bit bitmap's memory (padded to
// four bytes) and the block cut at w × h × 3 bytes.
qint64 zeilenbreite(int w) { return (qint64(w) * 3 + 3) / 4 * 4; }

QByteArray pixelausbild(const QImage &bild)
{
    const QImage b = bild.convertToFormat(kBitmapformat);
    const int w = b.width(), h = b.height();
    const qint64 zb = zeilenbreite(w);
    QByteArray voll(zb * h, '\0');
    for (int z = 0; z < h; ++z) {
        const uchar *q = b.constScanLine(z);
        char *ziel = voll.data() + qint64(h - 1 - z) * zb;
        for (int s = 0; s < w; ++s) {
            ziel[3 * s] = static_cast<char>(q[3 * s + 2]);
            ziel[3 * s + 1] = static_cast<char>(q[3 * s + 1]);
            ziel[3 * s + 2] = static_cast<char>(q[3 * s]);
        }
    }
    voll.truncate(qint64(w) * h * 3);
    return voll;
}

void Leser::bild(bool sechs)
{
    double e[6];
    zdz::eckenlesen(l, !sechs, e);
    const std::uint16_t w = l.uint16(), h = l.uint16();
    if (!l.ok() || !passt(qint64(w) * h, 3))
        return;
    const QByteArray pixel = l.bytes(qint64(w) * h * 3);
    const std::uint8_t transparent = eigen() ? l.uint8() : 0;
    const bool pixelflaeche = ab(v400) && l.uint8() == 1;
    if (!l.ok() || w == 0 || h == 0)
        return;
    makrobitmapmodus = pixelflaeche ? 1 : 0;
    const std::int32_t p = bitmaperzeugen(inzeichnung, zdz::bildauspixeln(pixel, w, h, zeilenbreite(w)), e[0], e[1], e[2],
                                          e[3], e[4], e[5], transparent);
    makrobitmapmodus = 0;
    if (p > 0)
        letztesbitmap = p;
    nachobjekt(p);
}

void Leser::metafile(bool sechs)
{
    double e[6];
    zdz::eckenlesen(l, !sechs, e);
    const std::int32_t s = l.int32();
    if (!l.ok() || !passt(s, 1))
        return;
    const QByteArray daten = l.bytes(s);
    if (!l.ok())
        return;
    nachobjekt(metafileerzeugen(inzeichnung, daten, e[0], e[1], e[2], e[3], e[4], e[5]));
}

void Leser::textur(bool png)
{
    QString name = l.shortString();
    const std::int32_t s = l.int32();
    if (!l.ok() || !passt(s, 1))
        return;
    const QByteArray daten = l.bytes(s);
    if (!l.ok())
        return;
    const QImage bild = QImage::fromData(daten, png ? "PNG" : "JPEG");
    // The name joins the drawing's texture list: one plain file name, never a path.
    name = QFileInfo(name.replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (png)
        name = zdz::pngname(name);
    if (bild.isNull() || bild.width() < 8 || bild.width() > 1024 || !zdz::einfachername(name)) {
        texturkarte.push_back(-1);
        return;
    }
    const int gefunden = static_cast<int>(bildtexturnamen.lastIndexOf(name));
    if (gefunden >= 0) {
        texturkarte.push_back(gefunden);
        return;
    }
    bildtexturnamen.append(name);
    texturbilder.append(bild);
    texturkarte.push_back(texturanzahl);
    ++texturanzahl;
}

bool Leser::satz(std::uint8_t t)
{
    switch (t) {
    case 'Z':
        return false;
    case 'C':
        primaerfarbe = l.int32();
        break;
    case '-':
        zweitfarbe = l.int32();
        zweifarbig = l.uint8();
        break;
    case 'P': {
        std::uint8_t s = l.uint8();
        if (s >= 1 && s <= zdz::penanzahl && s <= stiftzahl)
            s = stiftkarte[s];
        aktuellerstift = s;
        break;
    }
    case 'S':
        stil(ab(v450) ? l.int16() : std::int16_t(l.int8()));
        break;
    case 'q':
        linienanfang = l.uint8();
        linienende = l.uint8();
        break;
    case '9':
        polyanfang = l.uint8();
        polyende = l.uint8();
        break;
    case 'w':
        schraffurwinkel = l.float32();
        if (!std::isfinite(schraffurwinkel))
            schraffurwinkel = 0;
        break;
    case 'y':
        texturmass = l.int16();
        break;
    case 'l':
        bemassungsstift = l.uint8();
        hilfslinienstift = l.uint8();
        break;
    case tagae:
        zeichenM = l.uint8();
        break;
    case 'd': {
        const std::int32_t f = l.int32();
        std::uint8_t b[4];
        for (std::uint8_t &v : b)
            v = l.uint8();
        if (l.ok()) {
            textgrundfarbe = f;
            std::memcpy(textstilbytes, b, 4);
        }
        break;
    }
    case 'L':
    case 'R':
    case 'W':
    case 'O': {
        if (t == 'L' && linienlauf())
            break;
        // Most records of a large paste: decoded in one piece where the bytes are there.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (const char *d = l.roh(32)) {
            x1 = BinaerLeser::float64aus(d);
            y1 = BinaerLeser::float64aus(d + 8);
            x2 = BinaerLeser::float64aus(d + 16);
            y2 = BinaerLeser::float64aus(d + 24);
        } else {
            x1 = l.float64();
            y1 = l.float64();
            x2 = l.float64();
            y2 = l.float64();
        }
        if (!l.ok())
            break;
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
            beschaedigt = true;
            break;
        }
        linieangelegt(zdz::linieanlegen(t, x1, y1, x2, y2, primaerfarbe, zweitfarbe, zweifarbig), t);
        break;
    }
    case 'K':
    case 'k':
        bezier(t == 'k');
        break;
    case 'F':
    case 'f':
        polygon(t == 'f', false);
        break;
    case 'A':
    case 'a':
        polygon(t == 'a', true);
        break;
    case 'B':
    case 'b':
        bogen(t == 'b');
        break;
    case 'V':
        verlauf();
        break;
    case 'M':
        bemassung();
        break;
    case 'D':
    case 'T':
        text(t == 'T');
        break;
    case 'G': {
        const double x1 = l.float64(), y1 = l.float64(), x2 = l.float64(), y2 = l.float64();
        const QString n = l.shortString();
        if (!l.ok())
            break;
        ++offenegruppen;
        nachobjekt(zdz::gruppeanlegen(x1, y1, x2, y2, n));
        break;
    }
    case 'Y':
        if (offenegruppen > 0) {
            --offenegruppen;
            const std::int32_t p = gruppenendeerzeugen();
            nachobjekt(p);
            if (p > 0)
                gruppenbereichnachtragen(p);
        }
        break;
    case 'J':
    case 'j':
        metafile(t == 'j');
        break;
    case 'I':
    case tagOe:
        bild(t == tagOe);
        break;
    case tagUe: {
        const std::int32_t s = l.int32();
        if (!l.ok() || !passt(s, 1))
            break;
        const QByteArray daten = l.bytes(s);
        if (l.ok() && letztesbitmap > 0) {
            const QImage maske = QImage::fromData(daten, "BMP");
            if (!maske.isNull())
                setbitmapmaske(letztesbitmap, maske);
        }
        break;
    }
    case 'X':
    case 'x':
        textur(t == 'X');
        break;
    default:
        break; // no tag: the "{|}" separators and anything unknown
    }
    return true;
}

// The line records ahead up to the first record that is neither one nor a state the lines take
// (colour, pen, style, ends), counted by their tags as satz reads them, and in ende the
// position where that run ends: the room a large paste reserves before it reads them.
std::int64_t Leser::linienvoraus(qint64 &ende)
{
    const qint64 von = l.position(), n = l.rest();
    const char *d = l.roh(n);
    l.springen(von);
    std::int64_t linien = 0;
    qint64 i = 0;
    while (d && i < n) {
        qint64 laenge = 0;
        switch (static_cast<std::uint8_t>(d[i])) {
        case 'L':
        case 'R':
        case 'W':
        case 'O': laenge = 32; break;
        case 'C': laenge = 4; break;
        case '-': laenge = 5; break;
        case 'P':
        case tagae: laenge = 1; break;
        case 'S': laenge = ab(v450) ? 2 : 1; break;
        case 'q':
        case '9':
        case 'y':
        case 'l': laenge = 2; break;
        case 'w': laenge = 4; break;
        case 'd': laenge = 8; break;
        case 'Z': case 'K': case 'k': case 'F': case 'f': case 'A': case 'a': case 'B': case 'b': case 'V':
        case 'M': case 'D': case 'T': case 'G': case 'Y': case 'J': case 'j': case 'I': case tagOe: case tagUe:
        case 'X': case 'x': d = nullptr; continue;
        default: break; // read as a tag of no record
        }
        if (i + 1 + laenge > n)
            break;
        linien += laenge == 32;
        i += 1 + laenge;
    }
    ende = von + i;
    return linien;
}

void Leser::lesen(Symbolladeergebnis &e)
{
    if (k >= 0 || k == kFremdVorschau) {
        const std::int32_t n = l.int32();
        if (l.ok() && passt(n, 1))
            l.ueberspringen(n);
        l.uint8();
    }
    const int c = l.uint8();
    stiftzahl = std::min(c, zdz::penanzahl);
    if (passt(c, 8)) {
        for (int i = 1; i <= c; ++i) {
            const double b = l.float64();
            if (i <= zdz::penanzahl)
                stiftbreitezuordnen(std::isfinite(b) ? b : 0.0, stiftkarte[i]);
        }
    }
    if (ab(v400) && passt(240, 1))
        l.bytes(reinterpret_cast<char *>(dateimuster), 240);
    linienstileabgleichen();
    const double m = l.float64();
    importmassstab = (m == 0 || !std::isfinite(m) || m < 0) ? 100.0 : m;
    // A paste of many lines the list has no room for yet: the room of its leading lines is
    // made at once and faulted in beside the reading, as a drawing's is. Within that run only
    // they make entries, so nothing there moves the room; the faulting ends with the run.
    std::optional<zd::Vorbeleger> vorbeleger;
    qint64 laufende = 0;
    if (const std::int64_t hoechstens = l.rest() / 33;
        hoechstens >= listenschritt && std::int64_t{listenende} + hoechstens >= listenkapazitaet) {
        if (const std::int64_t linien = linienvoraus(laufende); linien >= listenschritt) {
            std::vector<zd::Speicherfolge> platz;
            for (const zd::Speicherbereich &b : objektlistereservieren(linien))
                platz.push_back({b});
            platz.push_back(linienpool.reservieren(linien));
            vorbeleger.emplace(std::move(platz));
            if (m_gelesen)
                m_gelesen->positionen.reserve(static_cast<std::size_t>(linien));
        }
    }
    while (l.ok() && !l.amEnde() && !beschaedigt) {
        if (vorbeleger && l.position() >= laufende)
            vorbeleger.reset();
        const std::int32_t vorher = objektanzahl;
        if (!satz(l.uint8()))
            break;
        if (objektanzahl > vorher)
            e.neueobjekte += objektanzahl - vorher;
    }
    vorbeleger.reset();
    if (!l.ok())
        beschaedigt = true;
    while (offenegruppen > 0)
        satz('Y');
    e.beschaedigt = beschaedigt;
}

} // namespace

int symbolkopfgroesse(const QString &dateiname)
{
    const QString s = QFileInfo(dateiname).suffix().toUpper();
    if (s == QLatin1String("ZDS") || s == QLatin1String("DET") || s == QLatin1String("TMP") ||
        s == QLatin1String("SY1"))
        return 14;
    if (s == QLatin1String("SY2"))
        return 16;
    return 0;
}

bool symbolkennungbekannt(const QByteArray &kopf, const QString &dateiname)
{
    return kennungvon(kopf, dateiname) != kUnbekannt;
}

QImage symbolvorschau(const QByteArray &daten, const QString &dateiname)
{
    const int k = kennungvon(daten, dateiname);
    if (k < 0 && k != kFremdVorschau)
        return {};
    BinaerLeser l(daten);
    l.ueberspringen(symbolkopfgroesse(dateiname));
    const std::int32_t n = l.int32();
    if (!l.ok() || n <= 0 || n > l.rest())
        return {};
    return QImage::fromData(l.bytes(n), "BMP");
}

Symbolladeergebnis symbolladen(const QByteArray &daten, const QString &dateiname, Bereichvorlauf *gelesen)
{
    if (gelesen)
        gelesen->leeren();
    Symbolladeergebnis e;
    const int k = kennungvon(daten, dateiname);
    // Saved here, given back below: the records set these while they are read.
    const std::int32_t farbe = primaerfarbe;
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift;
    const std::int32_t hf = hintergrundfarbe;
    const std::uint8_t hg = hintergrund;
    hintergrundfarbe = 0;
    hintergrund = 0;
    auswahlaufheben();
    // A grabbed dimension text is let go as well: objektposition becomes the symbol's first
    // object, and a dimension there would have the placing move shift only its text.
    keinemarkierungsfarbe = 0;
    gespeichertflag = 1;
    mbaimportaktiv = 1;
    const std::int32_t vx = bildversatzx, vy = bildversatzy;
    bildversatzx = 0;
    bildversatzy = 0;
    const std::int32_t vorher = objektanzahl;
    if (k == kUnbekannt) {
        e.ergebnis = Symbolergebnis::falschesformat;
    } else {
        undoschritt();
        // read in place: a copy of a large clipboard's bytes costs as much as reading them
        const qsizetype kopf = std::min<qsizetype>(symbolkopfgroesse(dateiname), daten.size());
        Leser(QByteArray::fromRawData(daten.constData() + kopf, daten.size() - kopf), k, gelesen).lesen(e);
        e.ergebnis = Symbolergebnis::gelesen;
        symbolgeladen = 1;
        objektposition = objektanzahl > vorher ? vorher + 1 : 0;
    }
    bildversatzx = vx;
    bildversatzy = vy;
    mbaimportaktiv = 0;
    primaerfarbe = farbe;
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
    hintergrundfarbe = hf;
    hintergrund = hg;
    gespeichertflag = 0;
    return e;
}

Symbolladeergebnis symbolladen(const QString &pfad)
{
    QFile f(pfad);
    if (symbolkopfgroesse(pfad) == 0) {
        Symbolladeergebnis e;
        e.ergebnis = Symbolergebnis::falschesformat;
        return e;
    }
    if (!f.open(QIODevice::ReadOnly) || f.size() > zdz::dateigrenze)
        return {};
    return symbolladen(f.readAll(), pfad);
}

namespace {

class Schreiber {
public:
    QByteArray schreiben();

private:
    BinaerSchreiber w;
    zdz::Koerperschreiber k{w};
    double ox = 0, oy = 0;
    std::int32_t farbe = -1;
    std::int32_t zweit = 0;
    std::uint8_t zweifarbig = 0;
    std::uint8_t stift = 127;
    std::int16_t stil = 127;
    std::uint8_t la = 0, le = 0, pa = 0, pe = 0;
    float winkel = 0;
    std::int16_t tmass = 0;
    bool xiv = false;
    QStringList texturen; // names of the pictures already in this file

    void zustand(std::int32_t f, std::int32_t z, std::uint8_t zf, std::uint8_t s, std::int16_t st);
    void punkt(double x, double y) { k.punkt(x, y); }
    std::uint16_t textur(std::int16_t n);
    // Hatch name, border and texture of an area; the record follows.
    void flaechenkopf(std::int16_t tn, std::uint8_t mass, std::uint16_t &dateitextur);
    // The area fields with the file's texture number, then the transparency.
    template <typename R>
    void flaechenende(bool flaeche, const R &r, std::uint16_t tn)
    {
        k.flaeche(flaeche, r.schraffur, r.mitrand, r.randfarbe, true, tn,
                  static_cast<std::uint8_t>(r.texturdrehung), r.transparenz);
    }
    void objekt(std::int32_t p);
    void bild(std::int32_t p, bool pixelflaeche);
    void metafile(std::int32_t p);
};

void Schreiber::zustand(std::int32_t f, std::int32_t z, std::uint8_t zf, std::uint8_t s, std::int16_t st)
{
    if (f != farbe) {
        w.uint8('C');
        w.int32(f);
        farbe = f;
    }
    if (xiv && (z != zweit || zf != zweifarbig)) {
        w.uint8('-');
        w.int32(z);
        w.uint8(zf);
        zweit = z;
        zweifarbig = zf;
    }
    if (s != stift) {
        w.uint8('P');
        w.uint8(s);
        stift = s;
    }
    if (st != stil) {
        w.uint8('S');
        w.int16(st);
        stil = st;
    }
}

// The texture's number in this file; its picture is written before its first use.
std::uint16_t Schreiber::textur(std::int16_t n)
{
    if (n <= 0 || n > texturanzahl || n > bildtexturnamen.size())
        return 0;
    const QString name = bildtexturnamen[n - 1];
    const qsizetype i = texturen.indexOf(name);
    if (i >= 0)
        return static_cast<std::uint16_t>(i + 1);
    const QImage bild = n <= texturbilder.size() ? texturbilder[n - 1] : QImage();
    if (bild.isNull())
        return 0;
    texturen.append(name);
    k.texturbild(QFileInfo(name).fileName(), bild);
    return static_cast<std::uint16_t>(texturen.size());
}

void Schreiber::flaechenkopf(std::int16_t tn, std::uint8_t mass,
                             std::uint16_t &dateitextur)
{
    dateitextur = textur(tn);
    if (dateitextur && mass != tmass) {
        w.uint8('y');
        w.int16(mass);
        w.bytes(zdz::closer, 3);
        tmass = mass;
    }
}

void Schreiber::objekt(std::int32_t p)
{
    const std::uint8_t typ = objekttypen[static_cast<std::size_t>(p)];
    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
    auto drehung = [this](float d) {
        if (d != winkel) {
            w.uint8('w');
            w.float32(d);
            winkel = d;
        }
    };
    switch (typ) {
    case otLinie:
    case otWandachse:
    case otWandlinie: {
        const tliniendaten &r = linienpool[s];
        zustand(r.farbe, r.zweitfarbe(), r.zweifarbig, r.stift, r.linienstil);
        if (typ == otLinie && (r.linienanfang != la || r.linienende != le)) {
            w.uint8('q');
            w.uint8(r.linienanfang);
            w.uint8(r.linienende);
            la = r.linienanfang;
            le = r.linienende;
        }
        k.linie(typ == otWandlinie ? 'W' : typ == otWandachse ? 'O' : 'L', r);
        break;
    }
    case otBogen: {
        const tbogendaten &r = bogenpool[s];
        zustand(r.farbe, r.randfarbe, r.zweifarbig, r.stift, r.linienstil);
        const bool gefuellt = r.linienstil <= 0;
        const bool flaeche = gefuellt && (!r.schraffur.isEmpty() || r.mitrand || r.randfarbe || r.texturnummer);
        std::uint16_t tn = 0;
        if (flaeche) {
            flaechenkopf(r.texturnummer, r.texturmassstab, tn);
            if (!r.schraffur.isEmpty())
                drehung(r.schraffurdrehung);
        }
        w.uint8(flaeche ? 'b' : 'B');
        k.bogen(r);
        flaechenende(flaeche, r, tn);
        break;
    }
    case otPolygon:
    case otSpline: {
        const Tpolygondaten &r = polygonpool[s];
        zustand(r.farbe, r.randfarbe, r.zweifarbig, r.stift, r.linienstil);
        const bool polygon = typ == otPolygon;
        const bool flaeche = (polygon || r.linienstil <= 0) &&
                             (!r.schraffur.isEmpty() || r.mitrand || (r.randfarbe && !r.zweifarbig) || r.texturnummer);
        std::uint16_t tn = 0;
        if (flaeche) {
            flaechenkopf(r.texturnummer, r.texturmassstab, tn);
            if (!r.schraffur.isEmpty())
                drehung(r.schraffurdrehung);
        }
        if (polygon && (r.linienanfang != pa || r.linienende != pe)) {
            w.uint8('9');
            w.uint8(r.linienanfang);
            w.uint8(r.linienende);
            pa = r.linienanfang;
            pe = r.linienende;
        }
        w.uint8(polygon ? (flaeche ? 'f' : 'F') : (flaeche ? 'a' : 'A'));
        k.punkte(r);
        flaechenende(flaeche, r, tn);
        w.int32(r.hintergrundfarbe);
        w.uint8(r.hintergrund);
        if (!polygon)
            w.uint8(r.splineart);
        break;
    }
    case otBezier: {
        const Tbezierdaten &r = bezierpool[s];
        zustand(r.farbe, r.randfarbe, r.zweifarbig, r.stift, r.linienstil);
        const bool flaeche = r.linienstil <= 0 && (!r.schraffur.isEmpty() || r.mitrand || r.randfarbe || r.texturnummer);
        std::uint16_t tn = 0;
        if (flaeche) {
            flaechenkopf(r.texturnummer, r.texturmassstab, tn);
            if (!r.schraffur.isEmpty())
                drehung(r.schraffurdrehung);
        }
        w.uint8(flaeche ? 'k' : 'K');
        punkt(r.x1, r.y1);
        punkt(r.x4, r.y4);
        punkt(r.x2, r.y2);
        punkt(r.x3, r.y3);
        flaechenende(flaeche, r, tn);
        break;
    }
    case otVerlauf: {
        const Tpolygondaten &r = polygonpool[s];
        zustand(r.farbe, zweit, zweifarbig, stift, stil);
        w.uint8('V');
        k.verlauf(r);
        w.uint8(r.transparenz);
        break;
    }
    case otBemassung: {
        const tmessdaten &r = bemassungspool[s];
        zustand(r.farbe, zweit, zweifarbig, stift, stil);
        w.uint8(tagae);
        w.uint8(r.optionen[3]);
        w.uint8('l');
        w.uint8(r.masslinienstift);
        w.uint8(r.hilfslinienstift);
        w.uint8('M');
        punkt(r.x1, r.y1);
        punkt(r.x2, r.y2);
        punkt(r.x3, r.y3);
        if (r.art == 10) {
            w.float64(r.x4);
            w.float64(r.y4);
        } else {
            punkt(r.x4, r.y4);
        }
        w.uint8(r.art);
        if (r.x5 == 0 && r.y5 == 0) {
            w.float64(0);
            w.float64(0);
        } else {
            punkt(r.x5, r.y5);
        }
        k.massfelder(r);
        w.uint8(r.keinenullen);
        w.uint8(r.masslinieausblenden);
        w.uint8(r.darstellungsart);
        w.shortString(r.vortext);
        w.shortString(r.nachtext);
        w.float64(r.kotenbezug);
        w.uint8(r.textstil);
        w.shortString(r.toleranzoben);
        w.shortString(r.toleranzunten);
        w.float64(r.kotengroesse);
        w.uint8(r.masslinienstil);
        w.uint8(r.bezugnichtaddieren);
        break;
    }
    case otText: {
        const Tfliestextdaten &r = textpool[s];
        zustand(r.textfarbe, zweit, zweifarbig, stift, stil);
        k.text('D', r, true);
        break;
    }
    case otGruppenanfang:
        k.gruppe(gruppenpool[s]);
        break;
    case otGruppenende:
        w.uint8('Y');
        break;
    case otBitmap:
    case otPixelflaeche:
        bild(p, typ == otPixelflaeche);
        break;
    case otMetafile:
        metafile(p);
        break;
    default:
        break; // comments and everything else travel no further than this drawing
    }
}

// The short form only when the corners are exactly axis-parallel: the reader rebuilds the
// other two coordinates from the first corner, so a rounded test would move them.
bool aufrecht(double x1, double y1, double y2, double x3)
{
    return y1 == y2 && x1 == x3;
}

void Schreiber::bild(std::int32_t p, bool pixelflaeche)
{
    QImage b;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t transparent = 0;
    getbitmap(p, b, x1, y1, x2, y2, x3, y3, transparent);
    if (b.isNull() || b.width() > 65535 || b.height() > 65535)
        return;
    const bool kurz = aufrecht(x1, y1, y2, x3);
    w.uint8(kurz ? 'I' : tagOe);
    k.ecken(kurz, x1, y1, x2, y2, x3, y3);
    w.uint16(static_cast<std::uint16_t>(b.width()));
    w.uint16(static_cast<std::uint16_t>(b.height()));
    const QByteArray pixel = pixelausbild(b);
    w.bytes(pixel.constData(), pixel.size());
    w.uint8(transparent);
    w.uint8(pixelflaeche ? 1 : 0);
    if (hatbitmapmaske(p)) {
        const QImage maske = bitmapmaskeladen(p);
        if (!maske.isNull()) {
            QByteArray daten;
            QBuffer puffer(&daten);
            puffer.open(QIODevice::WriteOnly);
            maske.save(&puffer, "BMP");
            w.bytes(zdz::closer, 3);
            w.uint8(tagUe);
            k.eingebettet(daten);
        }
    }
}

void Schreiber::metafile(std::int32_t p)
{
    QByteArray daten;
    double x1, y1, x2, y2, x3, y3;
    getmetafile(p, daten, x1, y1, x2, y2, x3, y3);
    const bool kurz = aufrecht(x1, y1, y2, x3);
    w.uint8(kurz ? 'J' : 'j');
    k.ecken(kurz, x1, y1, x2, y2, x3, y3);
    k.eingebettet(daten);
}

// The 64 × 64 preview: the selection drawn at an offset of fractions of a unit, so the drawing
// itself is never scaled for it, onto the canvas's own picture, where thin lines are set
// straight into it. As the symbol picture the renderer draws the selected objects alone.
QByteArray vorschaubmp(double xmin, double ymin, double breite, double hoehe)
{
    const double groesser = std::max(breite, hoehe) > 0 ? std::max(breite, hoehe) : 1.0;
    // 56 pixels for the larger side, one pixel of margin.
    const double zoom = groesser / 56.0;
    zd::Leinwand c(QSize(64, 64), zd::Pixelformat::Bit24);
    Renderkontext &k = renderkontext();
    zd::Leinwand *const vorher = k.symbolimage;
    k.symbolimage = &c;
    const std::uint8_t kaf = keineauswahlfarbe;
    keineauswahlfarbe = 1;
    zeichnungzeichnenfein(c, 1, objektanzahl, xmin - zoom, ymin - zoom, 64, 64, -64, -64, 128, 128, zoom, massstab);
    keineauswahlfarbe = kaf;
    k.symbolimage = vorher;
    const QImage bild = c.bild().convertToFormat(QImage::Format_RGB888);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return daten;
}

QByteArray Schreiber::schreiben()
{
    xiv = istzweifarbigauswahl();
    const char *tag = xiv ? "ZendrixXIVSym" : "Zendrix900Sym";
    w.uint8(13);
    w.bytes(tag, 13);
    bereichberechnen();
    ox = bereichxmin;
    oy = bereichymin;
    if (!std::isfinite(ox) || !std::isfinite(oy) || ox > 1e300 || oy > 1e300) {
        ox = 0;
        oy = 0;
    }
    k.ursprung(ox, oy);
    const double breite = std::max(0.0, bereichxmax - bereichxmin);
    const double hoehe = std::max(0.0, bereichymax - bereichymin);
    const QByteArray vorschau = vorschaubmp(ox, oy, breite == 0 && hoehe == 0 ? 1.0 : breite,
                                            breite == 0 && hoehe == 0 ? 1.0 : hoehe);
    w.int32(static_cast<std::int32_t>(vorschau.size()));
    w.bytes(vorschau.constData(), vorschau.size());
    w.uint8(bereichsmodus ? 2 : 0);
    w.uint8(zdz::penanzahl);
    for (int i = 1; i <= zdz::penanzahl; ++i)
        w.float64(stiftbreiten[i]);
    w.bytes(reinterpret_cast<const char *>(linienstilcodes), 240);
    const double m = planteilmassstaebe[aktivesplanteil];
    w.float64(m != 0 ? m : massstab);
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getmarkiert(p) && lebt(p))
            objekt(p);
    w.uint8('Z');
    return w.daten();
}

} // namespace

QByteArray symbolbytes() { return Schreiber().schreiben(); }

bool symbolspeichern(const QString &ziel)
{
    gespeichertflag = 1;
    gruppenname = QFileInfo(ziel).fileName().toUpper();
    if (exportvorbereitet != 1) {
        undosicherung();
        markiertegruppieren();
    }
    const QByteArray daten = symbolbytes();
    const bool ok = zd::dateiersetzen(ziel, daten);
    gespeichertflag = 0;
    return ok;
}
