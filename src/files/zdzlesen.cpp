// The reader of the native drawing file. A file is read twice: first without touching
// anything, to learn whether it is a drawing at all and whether its group structure holds;
// only then is the drawing emptied (when opening) and the file read into it. So a file that
// is refused or fails leaves everything in memory as it was.
#include "files/zdzdatei.h"
#include "files/objektkoerper.h"
#include "files/vorauslesen.h"
#include "files/zdzintern.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/grossspeicher.h"
#include "core/hauptfensterzustand.h"
#include "core/konstruktion.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "core/werkzeugcodes.h"
#include "core/zahlentext.h"
#include "core/undo.h"
#include "core/zeichenhilfen.h"
#include "core/zeichnungstabellen.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "edit/verschieben.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/projektdaten.h"
#include "platform/binaerdaten.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "render/linienstiltabelle.h"
#include "render/renderzustand.h"
#include "styles/linienmuster.h"
#include "styles/schraffurdialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

std::uint8_t ladefehler = 0;
std::uint8_t ladenabgebrochen = 0;
std::uint8_t ladenuebersprungen = 0;
std::uint8_t ladenunvollstaendig = 0;
std::uint8_t einfuegenaktiv = 0;
std::uint8_t ladenimfehlerfallabbrechen = 0;
bool zdzfeldweiselesen = false;

namespace {

const char *const kennungen[] = {"Wexora", "wExora", "wX1.01", "wX1.02", "QX1.00", "ZEI.01"};
enum Kennung { kWexora, kwExora, kwX101, kwX102, kQX100, kZEI01 };

int kennungvon(const QByteArray &kopf)
{
    if (kopf.size() < 9 || static_cast<unsigned char>(kopf[0]) != 6)
        return -1;
    const QByteArray k = kopf.mid(1, 6);
    for (int i = 0; i < 6; ++i)
        if (k == kennungen[i])
            return i;
    return -1;
}

void fehlermeldung(const QString &text)
{
    zd::Meldung m;
    m.text = text;
    m.symbol = zd::Symbol::Fehler;
    zd::dialoge().meldung(m);
}

// A line end a file may hold. The bounds hold for the stored coordinates, so a file reads the
// same at every zoom.
bool linieimbereich(double x, double y) { return x > -1e8 && x < 1e8 && y > -1e7 && y < 1e7; }

// What the dry pass learns and the applying pass needs.
struct Vorpruefung {
    bool kennungok = false;
    std::int32_t gruppenzaehler = 0;
    // Records that make a line, and objects of every kind (group ends too): what the store
    // reserves before the applying pass.
    std::int64_t linien = 0;
    std::int64_t objekte = 0;
};

class Leser {
public:
    Leser(const QByteArray &daten, const QString &dateiname, bool anwenden)
        : l(daten), A(anwenden), name(dateiname)
    {
        a11 = QFileInfo(dateiname).suffix().compare(QLatin1String("A11"), Qt::CaseInsensitive) == 0;
        einfuegen = einfuegenaktiv == 1;
    }
    Vorpruefung lesen();

    // State of a reading.
    zd::BinaerLeser l;
    bool A;
    QString name;
    bool a11 = false;
    bool einfuegen = false;
    int kennung = -1;
    int v = 0;
    bool plan = false;
    bool closers = false;
    bool schaden = false;
    bool kotengroessegelesen = false;
    double kotengroesseeinstellung = 4.0;
    qint64 satzbeginn = 0;
    std::int32_t gruppenzaehler = 0;
    int tiefe = 0;
    std::vector<std::int32_t> gruppenanfaenge;
    std::uint8_t sperre = 0;
    std::uint8_t linienanfang = 0, linienende = 0, polyanfang = 0, polyende = 0;
    float schraffurwinkel = 0;
    std::int16_t texturwinkel = 0;
    std::int32_t textzweitfarbe = 0;
    std::uint8_t textstil[4] = {};
    QString vorsatz, nachsatz;
    std::uint8_t kotenbezugsmerker = 0;
    std::int32_t masshintergrundfarbe = 16777215;
    std::int32_t letztesbitmap = 0;
    int ansichtszaehler = 0;
    bool hatchlisteneu = false;
    int planteilversatz = 0;
    std::uint8_t stiftzuordnung[zdz::penanzahl + 1] = {};
    bool stiftproblem = false;
    std::int32_t zweitfarbe = 16777215;
    std::uint8_t zweifarbig = 0;
    bool endeerreicht = false;
    bool abgebrochenbeischaden = false;
    std::uint8_t blockplanteil = 1, blockfolie = 1;
    QSet<QString> schraffurnamenbekannt;
    // The dimension values as the unit block left them; given back at the end.
    struct {
        std::uint8_t ende, textpos, darst, bstift;
        QString font;
        float th, mlu, mhu, mhl, bg;
    } massvorgaben{};
    int gezeigt = -1;

private:
    bool closerlesen();
    void pruefecloser() { if (closers && !closerlesen()) schaden = true; }
    void bisclosersuchen(qint64 ab);
    void kopf();
    void freihand();
    void ebenen();
    void einheiten();
    bool satz(std::uint8_t t);
    static void zaehlen(std::uint8_t t, Vorpruefung &e);
    void nachobjekt(std::int32_t p);
    void stilkorrektur();
    void ansicht(bool voll);
    void linie(std::uint8_t t);
    // Line ends and stamp of a line just made (none for p <= 0).
    void linieangelegt(std::int32_t p);
    // With the tag of a plain line read: that line and the plain lines right behind it, whole
    // with their closers, while their tags lie in von..bis - 1 (where the percentage shown stays),
    // each made as linie() makes it, most of them together. False, with nothing read, when the
    // line at hand is not whole.
    bool linienlauf(qint64 von, qint64 bis);
    std::vector<Linienkoordinaten> lauf;
    void bogen(bool flaeche);
    void polygon(bool flaeche, bool spline);
    void bezier(bool flaeche);
    void verlauf();
    void bemassung(bool alt);
    void text(std::uint8_t t);
    void bild(std::uint8_t t);
    void metafile(bool aufrecht);
    void eingebettetedatei(const QString &ordner, const QString &dateiname, std::uint32_t groesse);
    // texturbyte holds the texture scale.
    using Flaeche = zdz::Flaechenkoerper;
    Flaeche flaechenende(bool flaeche);
    // What a polygon or Bézier curve gets of the area fields read; without an area record only
    // the transparency and the hatch angle.
    zdz::Fuellstempel stempel(const Flaeche &f, bool flaeche, const QString &schraffur,
                              std::int16_t tn, std::int32_t rand) const
    {
        zdz::Fuellstempel s;
        s.randfarbe = rand;
        s.schraffur = flaeche ? schraffur : QString();
        s.schraffurdrehung = schraffurwinkel;
        s.mitrand = flaeche ? f.mitrand : 0;
        s.texturnummer = flaeche ? tn : 0;
        s.texturmassstab = flaeche ? f.texturbyte : 0;
        s.texturdrehung = flaeche ? texturwinkel : 0;
        s.transparenz = f.transparenz;
        return s;
    }
    QString schraffurname(QString n);
    void altefuellung(QString &schraffur);
    bool punktelesen(std::uint16_t n);
};

bool Leser::closerlesen()
{
    char c[3];
    return l.bytes(c, 3) && std::memcmp(c, zdz::closer, 3) == 0;
}

void Leser::bisclosersuchen(qint64 ab)
{
    l.springen(std::min(ab, l.groesse()));
    while (l.rest() >= 3) {
        const qint64 p = l.position();
        char b[3];
        l.bytes(b, 3);
        if (std::memcmp(b, zdz::closer, 3) == 0)
            return;
        l.springen(p + 1);
    }
    l.springen(l.groesse());
}

void Leser::kopf()
{
    l.bytes(9);
    if (kennung >= kwX102)
        v = l.uint16();
    if (kennung == kQX100 && v == 2) {
        v = 1;
        plan = true;
    }
    closers = kennung == kQX100 || kennung == kZEI01;
    if (kennung != kWexora) {
        const std::uint8_t lm = l.uint8();
        if (A && !einfuegen)
            layoutmodus = lm;
    }
    const std::uint16_t bb = l.uint16();
    const std::uint16_t bh = l.uint16();
    if (A) {
        if (!einfuegen) {
            const bool anders = blattbreite != bb || blatthoehe != bh;
            blattbreite = bb;
            blatthoehe = bh;
            if (anders)
                zeichnungsdateidienste().blattgeaendert();
            blattlinks = static_cast<std::int32_t>(std::nearbyint(flaechenbreite / 2.0 - blattbreite / 2.0));
            blattoben = static_cast<std::int32_t>(std::nearbyint(flaechenhoehe / 2.0 - blatthoehe / 2.0));
            nullpunktx = blattlinks + 20;
            nullpunkty = blattoben + blatthoehe - 20;
            referenzpunktx = nullpunktx;
            referenzpunkty = nullpunkty;
        }
        bildversatzx = 0;
        bildversatzy = 0;
    }
    const int n = l.uint8();
    for (int i = 1; i <= n; ++i) {
        double b = l.float64();
        if (i > zdz::penanzahl)
            continue;
        if (!(b >= 0.0 && b <= 10.0)) {
            b = 1.0;
            stiftproblem = true;
        }
        if (!A)
            continue;
        if (einfuegen)
            stiftbreitezuordnen(b, stiftzuordnung[i]);
        else
            stiftbreiten[i] = b;
    }
    if (A && !einfuegen)
        zeichnungsdateidienste().stiftbreitengelesen();
    if (kennung == kWexora || kennung == kQX100 || kennung == kZEI01) {
        const qint64 p = l.position();
        if (!closerlesen()) {
            l.springen(p);
            const std::uint32_t g = l.uint32();
            l.ueberspringen(g);
            l.bytes(3);
        }
    }
}

void Leser::freihand()
{
    if (v == 0)
        return;
    if (v <= 2) {
        for (int i = 0; i < 12; ++i)
            l.int32();
        l.uint8();
    }
    const std::uint8_t art = l.uint8();
    const std::int32_t faktor = l.int32();
    const std::int32_t ausl = l.int32();
    const double ueb = l.float64();
    const std::uint8_t beschl = l.uint8();
    if (A && l.ok()) {
        freihandueberstandart = art == 1 ? 1 : 0;
        freihandfaktor = faktor;
        freihandauslenkungen = ausl;
        freihandueberstand = ueb;
        beschleunigteanzeige = beschl;
    }
    if (v <= 2) {
        for (int s = 1; s <= 31; ++s) {
            l.float64();
            l.float64();
            if (A) {
                linienstilfaktoren[2 * s - 2] = 1.0;
                linienstilfaktoren[2 * s - 1] = 1.0;
            }
            for (int i = 0; i < 6; ++i) {
                const double d = l.float64();
                if (A && l.ok() && d >= 0.001 && d <= 99)
                    linienstilabstaende[12 * (s - 1) + i] = d;
            }
        }
        if (closers)
            l.bytes(3);
        for (int i = 1; i <= 20; ++i) {
            const QString n = l.shortString();
            if (A && l.ok())
                linienstildateinamen[i] = n;
        }
    }
    if (closers)
        l.bytes(3);
}

void Leser::ebenen()
{
    const std::uint8_t anzeige = l.uint8();
    if (A && !einfuegen) {
        for (int p = 1; p <= kMaxPlanteile; ++p) {
            planteilnamen[p].clear();
            for (int f = 1; f <= kMaxFolien; ++f)
                foliennamen[p][f].clear();
        }
        planteilanzeige = anzeige;
    }
    int nr = 0;
    for (;;) {
        const QString pn = l.shortString();
        if (!l.ok() || pn.isEmpty())
            break;
        ++nr;
        const std::uint8_t sichtbar = l.uint8();
        double mst = l.float64();
        const std::uint8_t fa = l.uint8();
        const std::uint8_t pf = l.uint8();
        if (mst != 0 && !(mst >= 1e-6 && mst <= 1e12))
            mst = 0;
        const int ziel = nr + planteilversatz;
        const bool nehmen = A && nr <= kMaxPlanteile && ziel <= kMaxPlanteile;
        if (nehmen) {
            planteilnamen[ziel] = pn;
            planteilsichtbar[ziel] = sichtbar;
            planteilmassstaebe[ziel] = mst;
            folienanzeige[ziel] = fa;
            planteilfolien[ziel] = pf;
            for (int f = 1; f <= kMaxFolien; ++f)
                foliennamen[ziel][f].clear();
        }
        int fn = 0;
        for (;;) {
            QString f = l.shortString();
            if (!l.ok() || f.isEmpty())
                break;
            ++fn;
            const std::uint8_t fs = l.uint8();
            if (f == QLatin1String("LE-Bewehrungspunkte"))
                f = QStringLiteral("LE-Lager");
            if (nehmen && fn <= kMaxFolien) {
                foliennamen[ziel][fn] = f;
                foliensichtbar[ziel][fn] = fs;
            }
        }
    }
    int ap = l.uint8();
    int af = l.uint8();
    if (A && l.ok()) {
        ap = std::min(ap + planteilversatz, kMaxPlanteile);
        if (ap < 1 || planteilnamen[ap].isEmpty())
            ap = 1;
        if (af < 1 || af > kMaxFolien || foliennamen[ap][af].isEmpty())
            af = 1;
        aktivesplanteil = static_cast<std::uint8_t>(ap);
        aktivefolie = static_cast<std::uint8_t>(af);
    }
    if (closers)
        l.bytes(3);
}

void Leser::einheiten()
{
    if (v == 1 || v == 2)
        for (int i = 0; i < 18; ++i)
            l.int32();
    const std::uint8_t e = l.uint8();
    const double faktor = l.float64();
    const std::uint8_t tpm = l.uint8(), tnh = l.uint8(), tilde = l.uint8();
    double mst = l.float64();
    l.uint8();
    l.uint8();
    const std::uint8_t mea = l.uint8(), dez = l.uint8(), rad = l.uint8(), dmd = l.uint8(),
                       dm = l.uint8(), grad = l.uint8();
    if (!(mst >= 0.0001 && mst <= 1e11))
        mst = 100;
    if (A && l.ok()) {
        static const char *const namen[] = {"mm", "cm", "m", "km", "in", "ft", "yd", "mls"};
        if (!einfuegen) {
            einheit = e;
            // A factor that is no usable number would make every typed coordinate infinite.
            einheitenfaktor = std::isfinite(faktor) && faktor != 0 ? faktor : einheitenfaktorvoncode(e);
            if (e >= 1 && e <= 8)
                einheitenname = QString::fromLatin1(namen[e - 1]);
            if (einheitenfaktor == 0) {
                einheit = 3;
                einheitenname = QStringLiteral("m");
                einheitenfaktor = 0.001;
            }
            massstab = mst;
        } else if (mst != massstab) {
            for (int p = planteilversatz + 1; p <= kMaxPlanteile; ++p)
                if (planteilmassstaebe[p] == 0)
                    planteilmassstaebe[p] = mst;
        }
        toleranzplusminus = tpm;
        toleranznichthoch = tnh;
        zeichentilde = tilde;
        masseinheitanzeigen = mea;
        dezimalenglisch = dez;
        zeichenradius = rad;
        zeichendurchmesserd = dmd;
        zeichendurchmesser = dm;
        gradzeichen = grad;
    }
    if (kennung >= kwX101) {
        const std::uint8_t bst = l.uint8();
        const float mlu = l.float32(), mhl = l.float32(), mhu = l.float32(), mbg = l.float32();
        const double wsg = l.float64();
        const std::uint8_t mls = l.uint8();
        const float mth = l.float32();
        const QString font = l.shortString();
        if (A && l.ok()) {
            massbegrenzungsstift = bst;
            masslinienueberstand = mlu;
            masshilfslinienlaenge = mhl;
            masshilfslinienueberstand = mhu;
            massbegrenzungsgroesse = mbg;
            winkelsymbolgroesse = wsg;
            masslinienstift = mls;
            masstexthoehe = mth;
            if (!font.isEmpty())
                massfont = font;
        }
        if (v >= 8) {
            const std::uint8_t wm = l.uint8();
            if (A && l.ok())
                waagerechtemasszahl = wm;
        }
    }
    if (closers)
        l.bytes(3);
}

void Leser::stilkorrektur()
{
    std::int16_t &s = aktuellerlinienstil;
    if (v < 6) {
        if (s >= 12 && s <= 32)
            s = static_cast<std::int16_t>(s + 59);
        else if (s >= -32 && s <= -12)
            s = static_cast<std::int16_t>(s - 59);
    }
    if (v < 9 && s == 99) {
        s = 127;
        return;
    }
    if (v < 9 && !plan && s > 90)
        s = static_cast<std::int16_t>(s - 100);
}

// Stamp and lock of an object this reading created.
void Leser::nachobjekt(std::int32_t p)
{
    if (p <= 0)
        return;
    zdz::objektstempeln(p);
    setgesperrt(p, sperre);
}

QString Leser::schraffurname(QString n)
{
    if (n.isEmpty())
        return n;
    schraffurbezeichnungbereinigen(n);
    if (!n.contains(QStringLiteral("()")))
        n += QStringLiteral("()") + schraffurnamenzusatz;
    return n;
}

// Files before version 9 kept fills in the line style: -99..-1 carries no hatch, and a style
// below -100 is 100 too low for this one object (the caller restores the style).
void Leser::altefuellung(QString &schraffur)
{
    if (v >= 9 || plan)
        return;
    if (aktuellerlinienstil >= -99 && aktuellerlinienstil <= -1)
        schraffur.clear();
    else if (aktuellerlinienstil < -100)
        aktuellerlinienstil = static_cast<std::int16_t>(aktuellerlinienstil + 100);
}

Leser::Flaeche Leser::flaechenende(bool flaeche)
{
    return zdz::flaechelesen(l, flaeche, kennung == kZEI01, v > 3 || plan);
}

bool Leser::punktelesen(std::uint16_t n)
{
    if (n > punktpuffergroesse) {
        schaden = true;
        return false;
    }
    return zdz::punktelesen(l, n, A);
}

void Leser::linie(std::uint8_t t)
{
    const bool hoehen = t == '3';
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    // Most records of a drawing: decoded in one piece. Where fewer bytes are left, field by
    // field like every other record, so the reading ends where the file does.
    if (const char *d = hoehen || zdzfeldweiselesen ? nullptr : l.roh(closers ? 35 : 32)) {
        x1 = zd::BinaerLeser::float64aus(d);
        y1 = zd::BinaerLeser::float64aus(d + 8);
        x2 = zd::BinaerLeser::float64aus(d + 16);
        y2 = zd::BinaerLeser::float64aus(d + 24);
        if (closers && std::memcmp(d + 32, zdz::closer, 3) != 0)
            schaden = true;
    } else {
        x1 = l.float64();
        y1 = l.float64();
        z1 = hoehen ? l.float64() : 0.0;
        x2 = l.float64();
        y2 = l.float64();
        z2 = hoehen ? l.float64() : 0.0;
        pruefecloser();
    }
    if (!A || schaden || !l.ok())
        return;
    if (!linieimbereich(x1, y1) || !linieimbereich(x2, y2))
        return;
    linieangelegt(hoehen ? linie3derzeugen(inzeichnung, primaerfarbe, x1, y1, z1, x2, y2, z2)
                         : zdz::linieanlegen(t, x1, y1, x2, y2, primaerfarbe, zweitfarbe, zweifarbig));
}

void Leser::linieangelegt(std::int32_t p)
{
    if (p <= 0)
        return;
    // A new record has no line ends: most lines need not be looked up again.
    if (linienanfang != 0 || linienende != 0 || zdzfeldweiselesen) {
        tliniendaten &r = linienpool[poolindizes[static_cast<std::size_t>(p)]];
        r.linienanfang = linienanfang;
        r.linienende = linienende;
    }
    nachobjekt(p);
}

bool Leser::linienlauf(qint64 von, qint64 bis)
{
    constexpr qint64 kKoerper = 35; // the four coordinates and the closer
    constexpr std::size_t kHoechstens = 4096;
    const qint64 ende = l.groesse();
    qint64 pos = l.position();
    const char *d = l.roh(0);
    const auto ganz = [&](const char *k, qint64 bei) {
        return ende - bei >= kKoerper && std::memcmp(k + 32, zdz::closer, 3) == 0;
    };
    if (!d || !ganz(d, pos))
        return false;
    lauf.clear();
    for (;;) {
        const Linienkoordinaten w{zd::BinaerLeser::float64aus(d), zd::BinaerLeser::float64aus(d + 8),
                            zd::BinaerLeser::float64aus(d + 16), zd::BinaerLeser::float64aus(d + 24)};
        if (linieimbereich(w.x1, w.y1) && linieimbereich(w.x2, w.y2))
            lauf.push_back(w);
        satzbeginn = pos;
        pos += kKoerper;
        d += kKoerper;
        // The next record joins while it is a whole plain line whose tag lies where the loop
        // would not work the percentage out again.
        if (pos < von || pos >= bis || lauf.size() >= kHoechstens || ende - pos < 1 + kKoerper || *d != 'L' ||
            !ganz(d + 1, pos + 1))
            break;
        ++pos;
        ++d;
    }
    l.springen(pos);
    schaden = false;
    for (std::size_t i = 0; i < lauf.size();) {
        i += linienfolgeanlegen(lauf.data() + i, lauf.size() - i, primaerfarbe, zweitfarbe, zweifarbig,
                                linienanfang, linienende, sperre);
        if (i < lauf.size()) {
            const Linienkoordinaten &w = lauf[i++];
            linieangelegt(zdz::linieanlegen('L', w.x1, w.y1, w.x2, w.y2, primaerfarbe, zweitfarbe, zweifarbig));
        }
    }
    return true;
}

void Leser::bogen(bool flaeche)
{
    const zdz::Bogenkoerper b = zdz::bogenlesen(l);
    const Flaeche f = flaechenende(flaeche);
    pruefecloser();
    if (!std::isfinite(b.start) || !std::isfinite(b.ende) || !std::isfinite(b.drehung))
        schaden = true;
    if (!A || schaden || !l.ok())
        return;
    const std::int32_t rand = (!flaeche || zweifarbig) ? zweitfarbe : f.randfarbe;
    const std::int16_t tn = static_cast<std::int16_t>(f.texturnummer > texturanzahl ? 0 : f.texturnummer);
    const std::int16_t stil = aktuellerlinienstil;
    QString schraffur = schraffurname(f.schraffur);
    if (flaeche)
        altefuellung(schraffur);
    const std::int32_t p = zdz::bogenanlegen(b, primaerfarbe, f.mitrand, rand, tn, f.texturbyte,
                                             texturwinkel, schraffur, schraffurwinkel,
                                             f.transparenz, zweifarbig);
    aktuellerlinienstil = stil;
    nachobjekt(p);
}

void Leser::polygon(bool flaeche, bool spline)
{
    const std::uint16_t n = l.uint16();
    if (!punktelesen(n))
        return;
    const Flaeche f = flaechenende(flaeche);
    std::uint8_t art = 0;
    if (spline && v >= 7)
        art = l.uint8();
    pruefecloser();
    if (!A || schaden || !l.ok())
        return;
    const std::int16_t tn = static_cast<std::int16_t>(f.texturnummer > texturanzahl ? 0 : f.texturnummer);
    QString schraffur = schraffurname(f.schraffur);
    const std::int16_t stil = aktuellerlinienstil;
    if (flaeche)
        altefuellung(schraffur);
    std::int32_t p = 0;
    punktanzahl = n;
    if (spline) {
        // Counted as the creator keeps them, without the repeated last points. Two points are
        // read as well: the store holds splines of two (a curve of two control points, a tool's
        // or macro's short one), drawn as their straight line, and their save must come back.
        if (splineeigenepunkte(punktex, punktey, n) < 2) {
            aktuellerlinienstil = stil;
            return;
        }
        const std::int32_t rand = zweifarbig ? zweitfarbe : flaeche ? f.randfarbe : 0;
        p = splinevollerzeugen(inzeichnung, primaerfarbe, art, flaeche ? f.mitrand : 0, rand,
                               flaeche ? tn : 0, flaeche ? f.texturbyte : 0,
                               flaeche ? texturwinkel : std::int16_t(0), flaeche ? schraffur : QString(),
                               schraffurwinkel, f.transparenz, zweifarbig);
        if (p > 0) {
            Tpolygondaten &r = polygonpool[poolindizes[static_cast<std::size_t>(p)]];
            r.texturnummer = flaeche ? tn : 0;
            r.texturmassstab = flaeche ? f.texturbyte : 0;
        }
    } else {
        p = polygonerzeugen(inzeichnung, primaerfarbe, zweifarbig);
        if (p > 0) {
            Tpolygondaten &r = polygonpool[poolindizes[static_cast<std::size_t>(p)]];
            zdz::fuellungstempeln(r, stempel(f, flaeche, schraffur, tn,
                                             zweifarbig ? zweitfarbe : flaeche ? f.randfarbe : 0));
            r.linienanfang = polyanfang;
            r.linienende = polyende;
        }
    }
    aktuellerlinienstil = stil;
    nachobjekt(p);
}

void Leser::bezier(bool flaeche)
{
    double k[8];
    for (double &d : k)
        d = l.float64();
    const Flaeche f = flaechenende(flaeche);
    pruefecloser();
    if (!A || schaden || !l.ok())
        return;
    const std::int16_t stil = aktuellerlinienstil;
    QString schraffur = flaeche ? schraffurname(f.schraffur) : QString();
    if (flaeche)
        altefuellung(schraffur);
    const std::int32_t p = beziererzeugen(inzeichnung, primaerfarbe, zweitfarbe, k[0], k[1], k[2],
                                          k[3], k[4], k[5], k[6], k[7], zweifarbig);
    aktuellerlinienstil = stil;
    if (p > 0) {
        const std::int16_t tn = static_cast<std::int16_t>(f.texturnummer > texturanzahl ? 0 : f.texturnummer);
        // A two-colour curve keeps its second colour also without area attributes.
        zdz::fuellungstempeln(bezierpool[poolindizes[static_cast<std::size_t>(p)]],
                              stempel(f, flaeche, schraffur, tn,
                                      flaeche ? f.randfarbe : zweifarbig ? zweitfarbe : 0));
    }
    nachobjekt(p);
}

void Leser::verlauf()
{
    const zdz::Verlaufskopf k = zdz::verlaufskopflesen(l);
    if (!punktelesen(k.n))
        return;
    std::uint8_t transparenz = 0;
    if (v >= 4)
        transparenz = l.uint8();
    pruefecloser();
    if (!A || schaden || !l.ok())
        return;
    nachobjekt(zdz::verlaufanlegen(k, transparenz));
}

void Leser::bemassung(bool alt)
{
    double pk[8];
    for (double &d : pk)
        d = l.float64();
    const std::uint8_t art = l.uint8();
    const double y5 = l.float64(), x5 = l.float64();
    tmessdaten m;
    zdz::massfelderlesen(l, m);
    QString tolo, tolu;
    float tth = 0;
    std::uint8_t o[10] = {};
    std::uint8_t kn = 0, ausbl = 0, dart = 0;
    if (!alt) {
        tolo = l.shortString();
        tolu = l.shortString();
        tth = l.float32();
        for (std::uint8_t &b : o)
            b = l.uint8();
        if (v >= 8) {
            kn = l.uint8();
            ausbl = l.uint8();
            dart = l.uint8();
        }
    }
    pruefecloser();
    if (!A || schaden || !l.ok())
        return;
    masseingabetext = m.masstext;
    masslinienende = m.begrenzungsart;
    masstextposition = m.textposition;
    massfont = m.fontname;
    masstexthoehe = m.texthoehe;
    massdarstellung = m.zahlformat;
    massbegrenzungsgroesse = m.begrenzungsgroesse;
    massbegrenzungsstift = m.begrenzungsstift;
    masslinienueberstand = m.masslinienueberstand;
    masshilfslinienueberstand = m.hilfslinienueberstand;
    masshilfslinienlaenge = m.hilfslinienlaenge;
    if (!alt) {
        toleranzoben = tolo;
        toleranzunten = tolu;
        toleranztexthoehe = tth;
        massgefuellt = o[0];
        zeichenradius = o[1];
        zeichendurchmesserd = o[2];
        zeichendurchmesser = o[3];
        masseinheitanzeigen = o[4];
        gradzeichen = o[5];
        toleranzplusminus = o[6];
        toleranznichthoch = o[7];
        zeichentilde = o[8];
        dezimalenglisch = o[9];
        keinenullen = kn;
        bemassungautomatik = ausbl;
        massdarstellungsart = dart;
    }
    const bool kote = art == 12 || art == 13;
    kotendarstellung = (!kote && massdarstellungsart == 1 && art == 2) ? 1 : 0;
    const std::int32_t p = bemassungerzeugen(inzeichnung, art, primaerfarbe, pk[0], pk[1], pk[2],
                                             pk[3], pk[4], pk[5], pk[6], pk[7], x5, y5);
    if (p > 0) {
        tmessdaten &r = bemassungspool[poolindizes[static_cast<std::size_t>(p)]];
        r.vortext = vorsatz;
        r.nachtext = nachsatz;
        r.texthintergrundfarbe = masshintergrundfarbe;
        r.hilfslinienlaenge = m.hilfslinienlaenge;
        if (kote)
            r.bezugnichtaddieren = kotenbezugsmerker;
    }
    vorsatz.clear();
    nachsatz.clear();
    nachobjekt(p);
}

void Leser::text(std::uint8_t t)
{
    zdz::Textkoerper k = zdz::textlesen(l, t == 'T', false);
    if (t != 'T' && v <= 4 && k.layout == 0)
        k.layout = 4;
    pruefecloser();
    if (!A || schaden || !l.ok())
        return;
    nachobjekt(zdz::textanlegen(k, t == 'o', primaerfarbe, textzweitfarbe, textstil, false));
}

void Leser::bild(std::uint8_t t)
{
    const bool sechs = t == zdz::tagOe || t == zdz::tagoe;
    double k[6];
    zdz::eckenlesen(l, !sechs, k);
    QByteArray png;
    QImage roh;
    std::uint8_t transparent = 0;
    bool pixelflaeche = false;
    bool neu = t == 'I' || t == zdz::tagOe;
    if (neu && !closers) {
        // Old form: the name of a PNG file beside the drawing.
        const QString datei = l.shortString();
        if (closers)
            pruefecloser();
        if (!A || !l.ok())
            return;
        if (!zdz::einfachername(datei))
            return;
        const QString pfad = QFileInfo(name).absolutePath() + QLatin1Char('/') + datei;
        QFile f(pfad);
        if (!f.exists() || f.size() > 256 * 1024 * 1024 || !f.open(QIODevice::ReadOnly))
            return;
        png = f.readAll();
    } else if (neu) {
        const std::uint32_t g = l.uint32();
        if (g > l.rest()) {
            schaden = true;
            return;
        }
        png = l.bytes(g);
        if (v >= 3)
            transparent = l.uint8();
        pruefecloser();
        if (v >= 6) {
            pixelflaeche = l.uint8() == 1;
            pruefecloser();
        }
    } else {
        const std::uint16_t bw = l.uint16(), bh = l.uint16();
        const qint64 groesse = qint64(bw) * bh * 3;
        if (groesse > l.rest()) {
            schaden = true;
            return;
        }
        const QByteArray pixel = l.bytes(groesse);
        pruefecloser();
        // Rows without padding, unlike the symbol file's.
        if (A && l.ok() && !schaden && bw > 0 && bh > 0)
            roh = zdz::bildauspixeln(pixel, bw, bh, qint64(bw) * 3);
    }
    if (!A || schaden || !l.ok())
        return;
    makrobitmapmodus = pixelflaeche ? 1 : 0;
    std::int32_t p = 0;
    if (!roh.isNull())
        p = bitmaperzeugen(inzeichnung, roh, k[0], k[1], k[2], k[3], k[4], k[5], transparent);
    else if (!png.isEmpty() || neu)
        p = bitmapausstromerzeugen(inzeichnung, png, k[0], k[1], k[2], k[3], k[4], k[5], transparent);
    makrobitmapmodus = 0;
    if (p > 0)
        letztesbitmap = p;
    nachobjekt(p);
}

void Leser::metafile(bool aufrecht)
{
    double k[6];
    zdz::eckenlesen(l, aufrecht, k);
    const std::uint32_t g = l.uint32();
    if (g > l.rest()) {
        schaden = true;
        return;
    }
    const QByteArray daten = l.bytes(g);
    pruefecloser();
    if (!A || schaden || !l.ok())
        return;
    // The bytes stay in memory; no side file is written. The picture joins the step the
    // reading opened: a step of its own would let one undo take away the rest of the file.
    nachobjekt(metafileerzeugen(inzeichnung, daten, k[0], k[1], k[2], k[3], k[4], k[5]));
}

// A file embedded in the drawing goes into the folder only as a plain name that does not exist
// there yet, and only up to a size.
void Leser::eingebettetedatei(const QString &ordner, const QString &dateiname, std::uint32_t groesse)
{
    if (groesse > l.rest()) {
        schaden = true;
        return;
    }
    const QByteArray d = l.bytes(groesse);
    pruefecloser();
    if (!A || schaden || !l.ok() || groesse == 0 || groesse > zdz::eingebettetgrenze ||
        ordner.isEmpty() || !zdz::einfachername(dateiname))
        return;
    QDir().mkpath(ordner);
    const QString pfad = QDir(ordner).filePath(dateiname);
    QFile f(pfad);
    if (f.exists() || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return;
    // A file the disk did not take whole goes again, so the next reading writes it.
    if (f.write(d) != d.size())
        f.remove();
}

void Leser::ansicht(bool voll)
{
    const QString n = l.shortString();
    const std::uint32_t g = l.uint32();
    if (g != zdz::kompaktansichtgroesse && g != static_cast<std::uint32_t>(kAnsichtsdatengroesse)) {
        schaden = true;
        return;
    }
    const QByteArray d = l.bytes(g);
    pruefecloser();
    (void)voll;
    if (!A || schaden || !l.ok() || einfuegen)
        return;
    if (ansichtszaehler >= kMaxAnsichten)
        return;
    const int nr = ++ansichtszaehler;
    if (!n.isEmpty())
        ansichtsnamen[nr] = n;
    QByteArray bytes = ansichtbytes(ansichten[nr]);
    if (g == static_cast<std::uint32_t>(kAnsichtsdatengroesse)) {
        bytes = d;
    } else {
        zdz::kompaktansichtuebernehmen(d, bytes);
        bytes[63283] = 1;
    }
    ansichtausbytes(bytes, ansichten[nr]);
    if (ansichten[nr].zoomfaktor == 0)
        ansichtsnamen[nr].clear();
    if (ansichten[nr].aktuellesblatt >= 1)
        aktuellesblatt = ansichten[nr].aktuellesblatt;
}

bool Leser::satz(std::uint8_t t)
{
    satzbeginn = l.position();
    schaden = false;
    const bool anwendbar = !einfuegen;
    switch (t) {
    case '{':
        l.ueberspringen(2);
        return true;
    case 'Z':
        endeerreicht = true;
        return true;
    case 'N': {
        const std::uint8_t b = l.uint8();
        if (b == 0 || b == 1)
            sperre = b;
        else
            l.springen(l.position() - 1);
        return true;
    }
    case 'C': {
        const std::int32_t c = l.int32();
        if (A && l.ok())
            primaerfarbe = c;
        return true;
    }
    case '-': {
        const std::int32_t c = l.int32();
        const std::uint8_t f = l.uint8();
        if (closers)
            l.bytes(3);
        if (l.ok()) {
            zweitfarbe = c;
            zweifarbig = f;
        }
        return true;
    }
    case 'H': {
        int p = l.uint8();
        if (A && l.ok()) {
            // An exported file stores its one layer as 0, which is its first layer.
            if (einfuegen)
                p = std::min(std::max(p, 1) + planteilversatz, kMaxPlanteile);
            if (p < 1 || p > kMaxPlanteile || planteilnamen[p].isEmpty())
                p = 1;
            aktivesplanteil = static_cast<std::uint8_t>(p);
        }
        return true;
    }
    case 'E': {
        int f = l.uint8();
        if (A && l.ok()) {
            if (f < 1 || f > kMaxFolien || foliennamen[aktivesplanteil][f].isEmpty())
                f = 1;
            aktivefolie = static_cast<std::uint8_t>(f);
        }
        return true;
    }
    case 'P': {
        std::uint8_t s = l.uint8();
        if (A && l.ok()) {
            if (einfuegen && s >= 1 && s <= zdz::penanzahl)
                s = stiftzuordnung[s];
            aktuellerstift = s;
        }
        return true;
    }
    case 'S':
    case 's': {
        const std::int16_t s = t == 'S' ? l.int8() : l.int16();
        if (A && l.ok()) {
            aktuellerlinienstil = s;
            stilkorrektur();
        }
        return true;
    }
    case 'm':
        l.uint8();
        return true;
    case 'q':
    case '9': {
        const std::uint8_t a = l.uint8(), e = l.uint8();
        if (t == 'q') {
            linienanfang = a;
            linienende = e;
        } else {
            polyanfang = a;
            polyende = e;
        }
        return true;
    }
    case '%': {
        const std::int32_t c = l.int32();
        const std::uint8_t f = l.uint8();
        if (A && l.ok()) {
            hintergrundfarbe = c;
            hintergrund = f;
        }
        return true;
    }
    case 'w':
        schraffurwinkel = l.float32();
        return true;
    case 'y':
        texturwinkel = l.int16();
        return true;
    case 'd': {
        const std::int32_t c = l.int32();
        std::uint8_t s[4];
        for (std::uint8_t &b : s)
            b = l.uint8();
        pruefecloser();
        if (!schaden && l.ok()) {
            textzweitfarbe = c;
            std::copy(s, s + 4, textstil);
        }
        return true;
    }
    case '#': {
        const std::int32_t c = l.int32();
        if (!closerlesen())
            schaden = true;
        if (!schaden)
            masshintergrundfarbe = c;
        return true;
    }
    case '8':
        kotenbezugsmerker = l.uint8();
        return true;
    case '7': {
        const std::uint8_t s = l.uint8();
        if (A && l.ok())
            masslinienstil = s;
        return true;
    }
    case '6': {
        const double bezug = l.float64();
        const std::uint8_t stil = l.uint8();
        const qint64 p = l.position();
        double breite = l.float64();
        if (!(breite >= 0.01 && breite <= 100)) {
            breite = 4.0;
            l.springen(p);
        }
        if (A && l.ok()) {
            kotenbezug = bezug;
            masstextstil = stil;
            kotengroesse = breite;
        }
        return true;
    }
    case zdz::tague:
        vorsatz = l.shortString();
        nachsatz = l.shortString();
        return true;
    case zdz::tagae: {
        const std::uint8_t b = l.uint8();
        pruefecloser();
        if (A && !schaden && l.ok())
            zeichenm = b;
        return true;
    }
    case zdz::tagAe: {
        const std::uint8_t b = l.uint8();
        if (A && l.ok())
            platzmangelrechts = b;
        return true;
    }
    case 'l': {
        const std::uint8_t a = l.uint8(), b = l.uint8();
        pruefecloser();
        if (A && !schaden && l.ok()) {
            masslinienstift = a;
            masshilfslinienstift = b;
        }
        return true;
    }
    case '&': {
        const std::int32_t c = l.int32();
        const std::uint8_t h = l.uint8();
        const double k = l.float64();
        pruefecloser();
        if (A && !schaden && l.ok()) {
            masseditfarbe = c;
            heftrandlinks = h;
            kotengroesse = k;
            kotengroesseeinstellung = k;
            kotengroessegelesen = true;
        }
        return true;
    }
    case '4':
    case 'Q':
        if (!anwendbar)
            return false;
        ansicht(t == '4');
        return true;
    case '5': {
        const std::uint8_t b = l.uint8();
        pruefecloser();
        if (A && !schaden && l.ok() && ansichtszaehler >= 1 && !einfuegen)
            ansichten[ansichtszaehler].linienstilesichtbar = b;
        return true;
    }
    case 'u': {
        if (!anwendbar)
            return false;
        const std::int32_t n = l.int32();
        if (n < 0 || n > 100000) {
            schaden = true;
            return true;
        }
        std::vector<std::pair<QString, Blattrechteck>> b;
        for (std::int32_t k = 0; k < n && l.ok(); ++k) {
            const QString name = l.shortString();
            Blattrechteck r;
            r.links = l.int32();
            r.oben = l.int32();
            r.breite = l.int32();
            r.hoehe = l.int32();
            b.emplace_back(name, r);
        }
        const std::int32_t akt = l.int32();
        pruefecloser();
        if (!A || schaden || !l.ok())
            return true;
        blattanzahl = std::min<std::int32_t>(n, kMaxBlaetter);
        for (int k = 1; k <= kMaxBlaetter; ++k) {
            blattmenueeintraege[k - 1] = {};
            if (k <= blattanzahl) {
                blattnamen[k - 1] = b[static_cast<std::size_t>(k - 1)].first;
                blattrechtecke[k] = b[static_cast<std::size_t>(k - 1)].second;
                blattmenueeintraege[k - 1].beschriftung =
                    blattmenuetext(blattnamen[k - 1], blattrechtecke[k].breite, blattrechtecke[k].hoehe);
                blattmenueeintraege[k - 1].sichtbar = blattanzahl > 1;
            } else {
                blattnamen[k - 1].clear();
                blattrechtecke[k] = {};
            }
        }
        aktuellesblatt = akt <= 0 ? 1 : std::min(akt, std::max(blattanzahl, 1));
        if (aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter)
            blattmenueeintraege[aktuellesblatt - 1].haken = true;
        blattbefehleaktiv = blattanzahl > 1;
        return true;
    }
    case 'p': {
        if (!anwendbar)
            return false;
        const int n = (kennung == kZEI01 && v >= 2) ? 47 : 35;
        QStringList werte;
        for (int r = 0; r < n && l.ok(); ++r) {
            const std::uint16_t len = l.uint16();
            werte << zd::cp1252ToString(l.bytes(len));
        }
        pruefecloser();
        if (A && !schaden && l.ok())
            for (int r = 0; r < n; ++r)
                projektdaten[r][1] = werte[r];
        return true;
    }
    case 'U':
    case 'r': {
        const int g = t == 'U' ? 64 : 250;
        const QByteArray d = l.bytes(qint64(g) * (g + 1));
        pruefecloser();
        if (!A || schaden || !l.ok())
            return true;
        for (int pl = 1; pl <= g; ++pl) {
            const int ziel = pl + (einfuegen ? planteilversatz : 0);
            if (ziel > g)
                continue;
            const char *q = d.constData() + qint64(pl - 1) * (g + 1);
            planteilgeschuetzt[ziel] = static_cast<std::uint8_t>(q[0]);
            for (int f = 1; f <= g; ++f)
                folienschutz[ziel][f] = static_cast<std::uint8_t>(q[f]);
        }
        return true;
    }
    case 'c': {
        const int n = l.uint8();
        std::int32_t farben[256] = {};
        for (int i = 0; i < n; ++i)
            farben[i] = l.int32();
        pruefecloser();
        if (A && !schaden && l.ok() && n <= 45)
            for (int i = 0; i < n; ++i)
                flaechenfarben[i + 1] = farben[i];
        return true;
    }
    case 'X':
    case 'x': {
        QString n = l.shortString();
        const std::uint32_t g = l.uint32();
        if (g > l.rest()) {
            schaden = true;
            return true;
        }
        const QByteArray d = l.bytes(g);
        pruefecloser();
        if (!A || schaden || !l.ok())
            return true;
        QImage bild;
        bild.loadFromData(d, t == 'x' ? "JPEG" : "PNG");
        if (t == 'X')
            n = zdz::pngname(n);
        bildtexturnamen << n;
        texturbilder << bild;
        ++texturanzahl;
        return true;
    }
    case '=': {
        QString n = l.shortString();
        const std::uint32_t g = l.uint32();
        if (!l.ok())
            return true;
        if (A) {
            schraffurbezeichnungbereinigen(n);
            if (!n.contains(QStringLiteral("()")))
                n += QStringLiteral("()") + schraffurnamenzusatz;
            if (!schraffurnamenbekannt.contains(n)) {
                schraffurnamenbekannt.insert(n);
                bildschraffurnamen << n;
            }
            hatchlisteneu = true;
        }
        if (g == 0 || g >= 32000) {
            bisclosersuchen(l.position());
            return true;
        }
        const QFileInfo ziel(zdz::schraffurdateiname(n));
        eingebettetedatei(ziel.path(), ziel.fileName(), g);
        return true;
    }
    case 'n': {
        if (!anwendbar)
            return false;
        const double a = l.float64(), b = l.float64(), c = l.float64(), d = l.float64();
        const float rw = l.float32(), dw = l.float32();
        pruefecloser();
        if (A && !schaden && l.ok()) {
            nullpunktx = a;
            nullpunkty = b;
            referenzpunktx = c;
            referenzpunkty = d;
            rasterwinkel = rw;
            drehwinkel = dw;
        }
        return true;
    }
    case 'g': {
        struct G {
            QString name;
            std::uint8_t art;
            float abstand;
            std::uint8_t codes[12];
        } g[20];
        for (G &e : g) {
            e.name = l.shortString();
            e.art = l.uint8();
            e.abstand = l.float32();
            for (std::uint8_t &c : e.codes)
                c = l.uint8();
        }
        pruefecloser();
        if (!A || schaden || !l.ok())
            return true;
        for (int k = 1; k <= 20; ++k) {
            const G &e = g[k - 1];
            if (!e.name.isEmpty())
                linienstilnamen[k] = e.name;
            linienstilmuster[k - 1] = e.art;
            linienstilabstand[k - 1] = e.abstand;
            for (int i = 1; i <= 12; ++i)
                zd::linienstil::setzebenutzercode(k + 11, i, e.codes[i - 1]);
        }
        return true;
    }
    case 'h': {
        struct H {
            QString name;
            double w[14];
        } h[20];
        for (H &e : h) {
            e.name = l.shortString();
            for (double &d : e.w)
                d = l.float64();
        }
        std::uint8_t stifte[20] = {};
        if (v >= 11)
            for (std::uint8_t &s : stifte)
                s = l.uint8();
        pruefecloser();
        if (!A || schaden || !l.ok())
            return true;
        for (int k = 1; k <= 20; ++k) {
            const int r = 11 + k;
            const H &e = h[k - 1];
            if (!e.name.isEmpty())
                linienstilnamen[20 + k] = e.name;
            linienstilfaktoren[2 * r - 2] = e.w[0];
            linienstilfaktoren[2 * r - 1] = e.w[1];
            for (int i = 0; i < 12; ++i)
                linienstilabstaende[12 * (r - 1) + i] = e.w[2 + i];
            if (v >= 11)
                linienstilstifte[k] = stifte[k - 1];
        }
        return true;
    }
    case '0': {
        double a[10], b[10];
        for (double &d : a)
            d = l.float64();
        for (double &d : b)
            d = l.float64();
        const std::int16_t z1 = l.int16();
        const std::uint16_t z2 = l.uint16();
        const double tol = l.float64(), wert = l.float64();
        pruefecloser();
        if (A && !schaden && l.ok()) {
            std::copy(a, a + 10, feknotenwert);
            std::copy(b, b + 10, fewerte2);
            fezustand = z1;
            fezustand2 = z2;
            fetoleranz = tol;
            fewert = wert;
        }
        return true;
    }
    case '>': {
        l.uint8();
        double b[99];
        for (double &d : b)
            d = l.float64();
        pruefecloser();
        if (A && !schaden && l.ok() && !einfuegen)
            std::copy(b, b + 99, stiftbreiten + 101);
        return true;
    }
    case zdz::tagPar: {
        double b[5];
        for (double &d : b)
            d = l.float64();
        pruefecloser();
        if (A && !schaden && l.ok())
            std::copy(b, b + 5, bqeingabewerte + 1);
        return true;
    }
    case '<':
    case '+': {
        const QByteArray d = l.bytes(255);
        pruefecloser();
        if (A && !schaden && l.ok())
            for (int i = 1; i <= 250; ++i)
                (t == '<' ? planteileingeklappt : planteilmerkmal)[i] = static_cast<std::uint8_t>(d[i - 1]);
        return true;
    }
    case ']': {
        const double a = l.float64(), b = l.float64(), c = l.float64();
        pruefecloser();
        if (A && !schaden && l.ok()) {
            lewert3 = a;
            lewert1 = b;
            lewert2 = c;
        }
        return true;
    }
    case '[': {
        QStringList v;
        for (int i = 0; i < 60; ++i)
            v << l.shortString();
        pruefecloser();
        if (A && !schaden && l.ok()) {
            const QStringList vorgaben = makrovariablenvorgaben();
            for (int i = 0; i < 60; ++i)
                if (v[i].isEmpty())
                    v[i] = vorgaben[i];
            zeichnungsdateidienste().makrovariablensetzen(v);
        }
        return true;
    }
    case '1': {
        const QByteArray d = l.bytes(250);
        pruefecloser();
        // Pasted layers follow the drawing's own, whose units stay.
        if (A && !schaden && l.ok())
            for (int i = 1; i + planteilversatz <= kMaxPlanteile; ++i)
                planteileinheit[i + planteilversatz] = static_cast<std::uint8_t>(d[i - 1]);
        return true;
    }
    case '2': {
        QString z[20][3];
        for (auto &reihe : z)
            for (QString &s : reihe)
                s = l.shortString();
        pruefecloser();
        if (A && !schaden && l.ok())
            for (int r = 1; r <= 20; ++r)
                for (int c = 0; c < 3; ++c)
                    kommentarautoren[r][c] = z[r - 1][c];
        return true;
    }
    case 'L':
    case '3':
    case 'W':
    case 'O':
    case 'R':
        linie(t);
        return true;
    case 'B':
    case 'b':
        bogen(t == 'b');
        return true;
    case 'F':
    case 'f':
        polygon(t == 'f', false);
        return true;
    case 'A':
    case 'a':
        polygon(t == 'a', true);
        return true;
    case 'K':
    case 'k':
        bezier(t == 'k');
        return true;
    case 'V':
        verlauf();
        return true;
    case 'e':
    case 'M':
        bemassung(t == 'M');
        return true;
    case 'D':
    case 'o':
    case 'T':
        text(t);
        return true;
    case 'G': {
        if (a11)
            return false;
        const double x1 = l.float64(), y1 = l.float64(), x2 = l.float64(), y2 = l.float64();
        const QString n = l.shortString();
        pruefecloser();
        if (schaden || !l.ok())
            return true;
        ++gruppenzaehler;
        ++tiefe;
        if (!A)
            return true;
        const std::int32_t p = zdz::gruppeanlegen(x1, y1, x2, y2, n);
        gruppenanfaenge.push_back(p);
        nachobjekt(p);
        return true;
    }
    case 'Y': {
        if (a11 || tiefe <= 0)
            return false;
        pruefecloser();
        if (schaden || !l.ok()) {
            gruppenzaehler = 0;
            return true;
        }
        --gruppenzaehler;
        --tiefe;
        if (!A)
            return true;
        const std::int32_t p = gruppenendeerzeugen();
        nachobjekt(p);
        if (!gruppenanfaenge.empty()) {
            // The outermost group measures all nested ones in one pass.
            if (gruppenanfaenge.size() == 1 && gruppenanfaenge.back() > 0)
                gruppenbereicheberechnen(gruppenanfaenge.back());
            gruppenanfaenge.pop_back();
        }
        return true;
    }
    case 't':
    case 'v': {
        const QString n = l.shortString();
        const std::uint32_t g = l.uint32();
        if (!l.ok())
            return true;
        const QString datei = t == 't' ? n + QStringLiteral(".ini") : n;
        eingebettetedatei(symbolname, datei, g);
        return true;
    }
    case 'I':
    case 'i':
    case zdz::tagOe:
    case zdz::tagoe:
        bild(t);
        return true;
    case zdz::tagUe: {
        const std::uint32_t g = l.uint32();
        if (g > l.rest()) {
            schaden = true;
            return true;
        }
        const QByteArray d = l.bytes(g);
        pruefecloser();
        if (A && !schaden && l.ok() && letztesbitmap > 0 && letztesbitmap <= objektanzahl) {
            const std::uint8_t typ = getobjekttyp(letztesbitmap);
            if (typ == otBitmap || typ == otPixelflaeche) {
                tbitmapdaten &r = bitmappool[poolindizes[static_cast<std::size_t>(letztesbitmap)]];
                r.maske = d;
                r.maskevorhanden = 1;
                r.transparenterhintergrund = 1;
            }
        }
        return true;
    }
    case 'J':
    case 'j':
        metafile(t == 'J');
        return true;
    default:
        schaden = true;
        return true;
    }
}

void Leser::zaehlen(std::uint8_t t, Vorpruefung &e)
{
    switch (t) {
    case 'L':
    case '3':
    case 'W':
    case 'O':
    case 'R':
        ++e.linien;
        ++e.objekte;
        break;
    case 'B': case 'b': case 'F': case 'f': case 'A': case 'a': case 'K': case 'k': case 'V':
    case 'e': case 'M': case 'D': case 'o': case 'T': case 'G': case 'Y': case 'I': case 'i':
    case 'J': case 'j': case zdz::tagOe: case zdz::tagoe:
        ++e.objekte;
        break;
    default:
        break;
    }
}

Vorpruefung Leser::lesen()
{
    Vorpruefung e;
    kennung = kennungvon(l.bytes(9));
    l.springen(0);
    if (kennung < 0)
        return e;
    e.kennungok = true;
    if (A)
        for (const QString &n : std::as_const(bildschraffurnamen))
            schraffurnamenbekannt.insert(n);
    if (A && einfuegen) {
        planteilversatz = 0;
        while (planteilversatz < kMaxPlanteile && !planteilnamen[planteilversatz + 1].isEmpty())
            ++planteilversatz;
    }
    kopf();
    freihand();
    ebenen();
    einheiten();
    blockplanteil = aktivesplanteil;
    massvorgaben = {masslinienende, masstextposition, massdarstellung, massbegrenzungsstift, massfont,
                    masstexthoehe, masslinienueberstand, masshilfslinienueberstand,
                    masshilfslinienlaenge, massbegrenzungsgroesse};
    blockfolie = aktivefolie;
    if (A) {
        if (einfuegen) {
            aktivesplanteil = static_cast<std::uint8_t>(std::min(planteilversatz + 1, kMaxPlanteile));
        } else {
            aktuellerundoschritt = 0;
            undohoechsterschritt = 0;
        }
        undoschritt();
        ladenuebersprungen = 0;
        ladenabgebrochen = 0;
    }
    // Positions where the percentage is sure to be the one worked out last, two bytes inside
    // where it could round either way: most records need no division.
    qint64 gleichab = 0, gleichbis = 0;
    while (!l.amEnde() && l.ok()) {
        if (A && l.groesse() > 0 && (zdzfeldweiselesen || l.position() < gleichab || l.position() >= gleichbis)) {
            const double groesse = static_cast<double>(l.groesse());
            const int p = static_cast<int>(std::nearbyint(100.0 * l.position() / groesse));
            gleichab = static_cast<qint64>(std::ceil((p - 0.5) * groesse / 100.0)) + 2;
            gleichbis = static_cast<qint64>(std::floor((p + 0.5) * groesse / 100.0)) - 2;
            if (p != gezeigt && !ladenuebersprungen && !ladenabgebrochen) {
                gezeigt = p;
                const int antwort = zeichnungsdateidienste().ladefortschritt(p);
                if (antwort == 1)
                    ladenuebersprungen = 1;
                else if (antwort == 2)
                    ladenabgebrochen = 1;
            }
        }
        if ((ladenuebersprungen || ladenabgebrochen) && tiefe <= 0)
            break;
        const std::uint8_t t = l.uint8();
        if (!l.ok())
            break;
        if (!A)
            zaehlen(t, e);
        // In the dry pass an intact plain line tells nothing but its length.
        if (!A && closers && !zdzfeldweiselesen && (t == 'L' || t == 'W' || t == 'O' || t == 'R')) {
            const qint64 p = l.position();
            if (const char *d = l.roh(35); d && std::memcmp(d + 32, zdz::closer, 3) == 0)
                continue;
            l.springen(p);
        }
        if (A && t == 'L' && closers && !zdzfeldweiselesen &&
            linienlauf(gleichab, gleichbis))
            continue;
        const bool angewandt = satz(t);
        if (!angewandt) {
            bisclosersuchen(l.position());
            continue;
        }
        if (!l.ok())
            break; // cut off inside a record: reading ends there
        if (schaden) {
            if (ladenimfehlerfallabbrechen) {
                abgebrochenbeischaden = true;
                break;
            }
            bisclosersuchen(satzbeginn);
            continue;
        }
        if (endeerreicht)
            break;
    }
    if (A && endeerreicht && !einfuegen && l.rest() > 0) {
        const QString drucker = l.shortString();
        if (l.ok() && !drucker.isEmpty())
            zeichnungsdateidienste().druckerwaehlen(drucker);
    }
    e.gruppenzaehler = gruppenzaehler;
    return e;
}

// Removes the entries from..objektanzahl that a cancelled reading created; the kept tail moves
// down behind the rest.
void objekteentfernen(std::int32_t von)
{
    const std::int32_t n = objektanzahl - von + 1;
    if (n <= 0)
        return;
    for (std::int32_t p = von; p <= objektanzahl; ++p)
        objektdatenfreigeben(p);
    auto schieben = [&](auto &v) {
        for (std::int32_t p = objektanzahl + 1; p <= listenende; ++p)
            v[static_cast<std::size_t>(p - n)] = v[static_cast<std::size_t>(p)];
    };
    positionsfelder(schieben);
    listenende -= n;
    objektanzahl = von - 1;
    freipositionenleeren(listenende + 1, listenende + n);
}

} // namespace

// No layer list shows a layer or sub-layer without a name. Only which pairs occur matters, so
// a large drawing is walked in parts side by side.
void zdz::ebenenbenennen(std::int32_t von)
{
    using Paare = std::bitset<256 * 256>;
    const auto sammeln = [](std::int32_t a, std::int32_t b, Paare &paare) {
        for (std::int32_t p = a; p <= b; ++p)
            paare.set(std::size_t{getplanteil(p)} * 256 + getfolie(p));
    };
    Paare paare;
    constexpr std::int32_t kTeilgroesse = 1 << 15;
    const std::int32_t anzahl = std::max(objektanzahl - von + 1, 0);
    const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    const unsigned teile = zdzfeldweiselesen ? 1u : std::clamp<unsigned>(anzahl / kTeilgroesse, 1u, faeden);
    if (teile > 1) {
        std::vector<Paare> teilpaare(teile);
        std::vector<std::thread> faeden;
        const std::int32_t schritt = anzahl / static_cast<std::int32_t>(teile);
        const auto grenze = [&](unsigned t) {
            return t == teile ? objektanzahl + 1 : von + static_cast<std::int32_t>(t) * schritt;
        };
        try {
            for (unsigned t = 1; t < teile; ++t)
                faeden.emplace_back(sammeln, grenze(t), grenze(t + 1) - 1, std::ref(teilpaare[t]));
        } catch (const std::system_error &) {
            // without a thread its part is walked here
        }
        sammeln(von, grenze(1) - 1, teilpaare[0]);
        for (unsigned t = static_cast<unsigned>(faeden.size()) + 1; t < teile; ++t)
            sammeln(grenze(t), grenze(t + 1) - 1, teilpaare[t]);
        for (std::thread &f : faeden)
            f.join();
        for (const Paare &t : teilpaare)
            paare |= t;
    } else {
        sammeln(von, objektanzahl, paare);
    }
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        const auto zeile = std::size_t(l) * 256;
        bool benutzt = false;
        for (int s = 0; s < 256 && !benutzt; ++s)
            benutzt = paare.test(zeile + std::size_t(s));
        if (!benutzt)
            continue;
        if (planteilnamen[l].isEmpty()) {
            planteilnamen[l] = planteilprefix + QString::number(l);
            planteilfolien[l] = 1;
        }
        for (int s = 1; s <= kMaxFolien; ++s)
            if (paare.test(zeile + std::size_t(s)) && foliennamen[l][s].isEmpty())
                foliennamen[l][s] = folienprefix + QString::number(s);
    }
}

bool zeichnungskennungbekannt(const QByteArray &kopf) { return kennungvon(kopf) >= 0; }

bool zeichnungsdateilesen(const QByteArray &daten, const QString &dateiname)
{
    ladefehler = 0;
    ladenabgebrochen = 0;
    ladenuebersprungen = 0;
    ladenunvollstaendig = 0;
    // Dry pass: nothing is changed.
    Leser probe(daten, dateiname, false);
    const Vorpruefung vp = probe.lesen();
    if (!vp.kennungok) {
        fehlermeldung(QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!"));
        ladefehler = 1;
        ladenabgebrochen = 1;
        return false;
    }
    if (vp.gruppenzaehler < 0) {
        fehlermeldung(QStringLiteral("Es sind defekte Gruppen enthalten!\rAnzahl: ") +
                      QString::number(vp.gruppenzaehler));
        ladefehler = 1;
        ladenabgebrochen = 1;
        return false;
    }

    const bool einfuegen = einfuegenaktiv == 1;
    if (!einfuegen) {
        zeichnungloeschen();
        undoruecksetzen();
        ansichtenzuruecksetzen();
        blaetterzuruecksetzen();
        projektdatenclear();
        texturenleeren();
        bildschraffurnamen.clear();
        for (auto &z : planteileinheit)
            z = 0;
    }
    const std::int32_t startanzahl = objektanzahl;
    // The store's room for what the file holds, its pages faulted in beside the reading.
    std::vector<zd::Speicherfolge> platz;
    for (const zd::Speicherbereich &b : objektlistereservieren(vp.objekte))
        platz.push_back({b});
    platz.push_back(linienpool.reservieren(vp.linien));
    std::optional<zd::Vorbeleger> vorbeleger(std::in_place, std::move(platz));

    // Values reading changes and gives back at the end.
    const std::uint8_t k_keinenullen = keinenullen, k_automatik = bemassungautomatik,
                       k_darstellungsart = massdarstellungsart, k_masslinienstil = masslinienstil,
                       k_masstextstil = masstextstil, k_hintergrund = hintergrund,
                       k_stift = aktuellerstift;
    const double k_kotenbezug = kotenbezug, k_kotengroesse = kotengroesse;
    const std::int32_t k_hintergrundfarbe = hintergrundfarbe, k_farbe = primaerfarbe;
    const std::int16_t k_stil = aktuellerlinienstil;
    const std::int32_t k_bildversatzx = bildversatzx, k_bildversatzy = bildversatzy;
    const std::uint16_t k_werkzeug = werkzeug;
    const std::uint8_t k_kotendarstellung = kotendarstellung;

    masstextstil = 0;
    hintergrund = 0;
    hintergrundfarbe = 0;
    masslinienstil = 0;
    kotengroesse = 4.0;
    werkzeug = wzKein;
    gespeichertflag = 1;
    mbaimportaktiv = 1;
    zeichnungsdateidienste().fortschritt(QStringLiteral("  Zeichnung öffnen... "), 0);

    Leser leser(daten, dateiname, true);
    leser.lesen();
    vorbeleger.reset();

    // Data that end before "Z" are a part of the drawing: the user is told, so that a save
    // does not put that part in place of the file.
    if (!leser.endeerreicht && !leser.abgebrochenbeischaden && !ladenuebersprungen && !ladenabgebrochen) {
        ladenunvollstaendig = 1;
        fehlermeldung(QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!"));
    }

    if (leser.stiftproblem)
        fehlermeldung(QStringLiteral("Es gab Probleme beim Laden der Stiftbreiten.\r"
                                     "Bitte Überprüfen Sie diese unter Optionen/Stiftbreiten."));
    if (ladenabgebrochen) {
        objekteentfernen(startanzahl + 1);
        ladefehler = 1;
    } else if (leser.gruppenzaehler > 0 && !ladenuebersprungen) {
        fehlermeldung(QStringLiteral("Es sind defekte Gruppen enthalten!\rAnzahl: ") +
                      QString::number(leser.gruppenzaehler));
        fehlermeldung(QStringLiteral("Es wird versucht, die Zeichnung zu reparieren!"));
    }
    if (!ladenabgebrochen) {
        // Close every group still open, also after "Alles Folgende verwerfen".
        while (!leser.gruppenanfaenge.empty()) {
            const std::int32_t p = gruppenendeerzeugen();
            if (p > 0) {
                seterzeugungsschritt(p, aktuellerundoschritt);
                setloeschschritt(p, 0);
            }
            if (leser.gruppenanfaenge.size() == 1 && leser.gruppenanfaenge.back() > 0)
                gruppenbereicheberechnen(leser.gruppenanfaenge.back());
            leser.gruppenanfaenge.pop_back();
        }
    }

    // Files before the plan-file and current identifiers keep objects relative to the sheet.
    if (!ladenabgebrochen && leser.kennung < kQX100 && leser.kennung >= 0) {
        for (std::int32_t p = startanzahl + 1; p <= objektanzahl; ++p)
            setmarkiert(p, 1);
        markierteverschieben(blattlinks, blattoben);
        for (std::int32_t p = startanzahl + 1; p <= objektanzahl; ++p)
            setmarkiert(p, 0);
        // The shift moved the groups' extents too, also the start values of an empty group:
        // measured again, they are what a save and reopen gives. A spline whose last two
        // points the shift made one loses the repeated points, as its creator does on reopen.
        int tiefe = 0;
        for (std::int32_t p = startanzahl + 1; p <= objektanzahl; ++p) {
            const std::uint8_t typ = getobjekttyp(p);
            if (typ == otGruppenanfang && tiefe++ == 0) {
                gruppenbereicheberechnen(p);
            } else if (typ == otGruppenende && tiefe > 0) {
                --tiefe;
            } else if (typ == otSpline) {
                Tpolygondaten &r = polygonpool[poolindizes[static_cast<std::size_t>(p)]];
                if (std::size_t{r.punktanzahl} < r.x.size())
                    r.punktanzahl = splineeigenepunkte(r.x.data(), r.y.data(), r.punktanzahl);
                // Left with a single point it would not be read back: it is not read now.
                if (r.punktanzahl < 2) {
                    seterzeugungsschritt(p, 0);
                    setloeschschritt(p, 0);
                }
            }
        }
    }

    if (!ladenabgebrochen)
        zdz::ebenenbenennen(startanzahl + 1);
    aktivesplanteil = leser.blockplanteil;
    aktivefolie = leser.blockfolie;
    primaerfarbe = k_farbe;
    aktuellerlinienstil = k_stil;
    aktuellerstift = k_stift;
    // Dimension records set the value for the next dimension only.
    kotengroesse = leser.kotengroessegelesen ? leser.kotengroesseeinstellung : k_kotengroesse;
    if (leser.kennung >= 0) {
        const auto &m = leser.massvorgaben;
        masslinienende = m.ende;
        masstextposition = m.textpos;
        massfont = m.font;
        masstexthoehe = m.th;
        massdarstellung = m.darst;
        masslinienueberstand = m.mlu;
        masshilfslinienueberstand = m.mhu;
        masshilfslinienlaenge = m.mhl;
        massbegrenzungsgroesse = m.bg;
        massbegrenzungsstift = m.bstift;
    }
    masslinienstil = k_masslinienstil;
    hintergrundfarbe = k_hintergrundfarbe;
    hintergrund = k_hintergrund;
    keinenullen = k_keinenullen;
    bemassungautomatik = k_automatik;
    massdarstellungsart = k_darstellungsart;
    kotenbezug = k_kotenbezug;
    masstextstil = k_masstextstil;
    werkzeug = k_werkzeug;
    kotendarstellung = k_kotendarstellung;
    if (einfuegen) {
        bildversatzx = k_bildversatzx;
        bildversatzy = k_bildversatzy;
    }
    if (aktuellesblatt == 0)
        aktuellesblatt = 1;
    auswahlvorhanden = 0;
    mbaimportaktiv = 0;
    gespeichertflag = 0;
    zeichnungsdateidienste().fortschritt(QString(), 0);

    // Hatch names that no object carries leave the list; missing hatch files are reported.
    QStringList fehlend;
    QStringList bleiben;
    QSet<QString> benutzt;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const std::uint8_t typ = getobjekttyp(p);
        if (typ == otBogen || typ == otPolygon || typ == otSpline || typ == otBezier) {
            QString s;
            getschraffur(p, s);
            benutzt.insert(s);
        }
    }
    for (const QString &n : bildschraffurnamen) {
        if (n.isEmpty() || !benutzt.contains(n))
            continue;
        QString name = n;
        if (!QFile::exists(zdz::schraffurdateiname(name))) {
            if (name.contains(QStringLiteral("()")) && !name.contains(schraffurnamenzusatz)) {
                const QString anders = name.left(name.size() - 10) + QStringLiteral("()") + schraffurnamenzusatz;
                if (QFile::exists(zdz::schraffurdateiname(anders)))
                    name = anders;
                else
                    fehlend << (name.contains(QStringLiteral("()")) ? name.left(name.size() - 10) : name);
            } else {
                fehlend << (name.contains(QStringLiteral("()")) ? name.left(name.size() - 10) : name);
            }
        }
        bleiben << name;
    }
    bildschraffurnamen = bleiben;
    // The hatch dialog lists its library again and loads its default pattern.
    musterlisteladen();
    if (!fehlend.isEmpty())
        zeichnungsdateidienste().schraffurenfehlen(fehlend);
    if (!einfuegen)
        ansichtenneuzeigen();
    zeichnungsdateidienste().tabellengeaendert();
    if (ladenabgebrochen)
        ladefehler = 1;
    // The first picture need not wait for the index: it takes the drawing in after that.
    else if (!einfuegen)
        raumindexgelesen();
    return ladefehler == 0;
}

bool zeichnungsdateilesen(const QString &dateiname)
{
    const auto abgelehnt = [](const QString &text) {
        fehlermeldung(text);
        ladefehler = 1;
        ladenabgebrochen = 1;
        return false;
    };
    const QFileInfo info(dateiname);
    const QString angezeigt = QDir::toNativeSeparators(dateiname);
    if (!info.exists())
        return abgelehnt(QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!"));
    // A file that cannot be read is no damaged drawing: the user is told why.
    if (info.isDir())
        return abgelehnt(QStringLiteral("\"%1\" ist ein Ordner und keine Zeichnung.").arg(angezeigt));
    // Far larger than any drawing (a sparse or foreign file): refused before it is read.
    if (info.size() > zdz::dateigrenze)
        return abgelehnt(QStringLiteral("Die Datei \"%1\" ist mit %2 MB zu groß für eine Zeichnung.")
                             .arg(angezeigt)
                             .arg(info.size() / (1024 * 1024)));
    // The start may have read the file already, beside building the window.
    if (const std::optional<QByteArray> vorher = zdz::vorausgelesen(dateiname))
        return zeichnungsdateilesen(*vorher, dateiname);
    QFile f(dateiname);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return abgelehnt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                             .arg(angezeigt, f.errorString()));
    // Read in place into memory taken for the whole file at once, with large pages asked for
    // before the first byte lands there; a file that changed size meanwhile is read to its end.
    QByteArray daten(std::clamp<qint64>(f.size(), 0, zdz::dateigrenze), Qt::Uninitialized);
    zd::grossseitenraten(daten.data(), static_cast<std::size_t>(daten.size()));
    qint64 gelesen = 0;
    while (gelesen < daten.size()) {
        const qint64 n = f.read(daten.data() + gelesen, daten.size() - gelesen);
        if (n <= 0)
            break;
        gelesen += n;
    }
    daten.truncate(gelesen);
    if (f.error() == QFileDevice::NoError) {
        const QByteArray rest = f.readAll();
        if (!rest.isEmpty())
            daten += rest;
    }
    if (f.error() != QFileDevice::NoError)
        return abgelehnt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                             .arg(angezeigt, f.errorString()));
    return zeichnungsdateilesen(daten, dateiname);
}
