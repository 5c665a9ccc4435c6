#include "modules/bsUnit.h"

#include <QFile>
#include <cmath>

#include "annotation/masstexte.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "core/wertesicherung.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "edit/verschieben.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "layers/ebenen.h"
#include "modules/modulhilfen.h"
#include "platform/dialoge.h"
#include "platform/textmetrik.h"
#include "render/ansichtzustand.h"

Binderwerte bswerte;

double strtoreal(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char(','))) {
        if (t.isEmpty())
            return 0;
        return textalszahl(t);
    }
    return textalszahl(t);
}

namespace {

QString feld(const QString &zeile, int k)
{
    return zeile.section(QLatin1Char(','), k - 1, k - 1);
}

QString rest(const QString &zeile, int nachkomma)
{
    return zeile.section(QLatin1Char(','), nachkomma, -1);
}

bool flagge(const QString &t)
{
    const QString u = t.trimmed().toUpper();
    return !(u == QStringLiteral("#FALSE#") || u == QStringLiteral("FALSE"));
}

constexpr double kGrad = M_PI / 180.0;

} // namespace

bool d15lesen(const QStringList &zeilen, Binderwerte &w, QString &fehler)
{
    Binderwerte n = w;
    int i = 0, gelesen = 0;
    auto zeile = [&](int nr) {
        gelesen = nr;
        return nr >= 1 && nr <= zeilen.size() ? zeilen[nr - 1] : QString();
    };
    try {
        n.stuetzweite = strtoreal(zeile(6));
        n.auflagerlinks = strtoreal(zeile(7));
        n.auflagerrechts = strtoreal(zeile(10));
        const QString z13 = zeile(13);
        n.bindertyp = textalsganzzahl(feld(z13, 1).trimmed());
        n.radius = strtoreal(feld(z13, 2));
        n.hoeheha = strtoreal(feld(z13, 3));
        n.hoehehap = strtoreal(feld(z13, 4));
        n.alphao = strtoreal(feld(z13, 5));
        n.alphau = strtoreal(feld(z13, 6));
        n.binderbreite = strtoreal(feld(z13, 7));
        n.lwa = strtoreal(feld(z13, 8));
        n.binderabstand = strtoreal(rest(z13, 10));
        n.firstausrunden = textalsganzzahl(feld(zeile(39), 1).trimmed());
        n.lamellendicke = strtoreal(feld(zeile(40), 4));
        // A count whose rows would end past the file's last line is a damaged file, whatever
        // its size (and the line index in 64 bits cannot overflow).
        const auto hinterdemende = [&](std::int64_t z) {
            if (z > zeilen.size())
                throw Konvertierungsfehler(QString::number(z));
        };
        const int m = std::max(0, textalsganzzahl(zeile(41).trimmed()));
        hinterdemende(41 + std::int64_t{m} * 11 + 1);
        i = 41 + m * 11 + 1;
        const int nn = std::max(0, textalsganzzahl(zeile(i).trimmed()));
        hinterdemende(std::int64_t{i} + nn + 105 + 1);
        i += nn + 105 + 1;
        n.kragarmlinks = strtoreal(feld(zeile(i), 1));
        n.kragarmrechts = strtoreal(feld(zeile(i), 2));
        i += 4;
        // A file that ends before its flag line is cut off, not a beam without flags.
        gelesen = i;
        hinterdemende(i);
        const QString f = zeile(i);
        n.waagerechttext = feld(f, 1);
        n.kragarmwaagerecht = flagge(feld(f, 1));
        n.hkrlinks = strtoreal(feld(f, 2));
        n.hkrrechts = strtoreal(feld(f, 3));
        n.firstkeillose = flagge(feld(f, 4));
        n.kragarmhoehe = flagge(rest(f, 7));
    } catch (const Konvertierungsfehler &) {
        fehler = QStringLiteral("Die Datei enthält in Zeile %1 keinen gültigen Wert; es wurde nichts übernommen.")
                     .arg(gelesen);
        return false;
    }
    w = n;
    return true;
}

namespace {

struct Bein {
    QPointF start, fuehrung;
};
Bein bein(QPointF s, double grad, bool nachrechts, bool steigend)
{
    const double dx = std::cos(grad * kGrad) * 1000 * (nachrechts ? 1 : -1);
    const double dy = std::sin(grad * kGrad) * 1000 * (steigend ? 1 : -1);
    return {s, s + QPointF(dx, dy)};
}

bool scheitel(const Bein &a, const Bein &b, QPointF &p)
{
    double x = 0, y = 0;
    const bool ok = schnittpunkt(a.start.x(), a.start.y(), a.fuehrung.x(), a.fuehrung.y(), b.start.x(), b.start.y(),
                                 b.fuehrung.x(), b.fuehrung.y(), x, y);
    if (!ok || !std::isfinite(x) || !std::isfinite(y))
        return false;
    // Parallel legs: the construction's (0, 0) for "no intersection".
    if (x == 0 && y == 0)
        return false;
    p = QPointF(x, y);
    return true;
}

struct Ausrundung {
    QPointF t1, t2, m, c;
};
// The arc of radius r touching both legs on the side they come from, about their apex.
Ausrundung abrunden(double r, QPointF apex, QPointF s1, QPointF s2)
{
    auto norm = [](QPointF v) { return v / std::hypot(v.x(), v.y()); };
    const QPointF u1 = norm(s1 - apex), u2 = norm(s2 - apex);
    const double cos2 = std::clamp(u1.x() * u2.x() + u1.y() * u2.y(), -1.0, 1.0);
    const double phi = std::acos(cos2) / 2;
    const double t = r * std::cos(phi) / std::sin(phi);
    const QPointF b = norm(u1 + u2);
    return {apex + u1 * t, apex + u2 * t, apex + b * (r / std::sin(phi) - r), apex + b * (r / std::sin(phi))};
}

// The angle of T seen from C, by the beam type's rule.
double winkel(QPointF t, QPointF c, int typ)
{
    if (t == c)
        return 0;
    const double dx = std::abs(t.x() - c.x()), dy = std::abs(t.y() - c.y());
    const double g = dx == 0 ? 90 : std::atan(dy / dx) / kGrad;
    if (typ == 4)
        return t.x() > c.x() ? g : 180 - g;
    if (typ == 6)
        return t.x() < c.x() ? 180 + g : 360 - g;
    if (t.y() == c.y() && t.x() < c.x())
        return 180;
    return g;
}

void bogenpunkte(std::vector<QPointF> &p, QPointF c, double r, float w1, float w2)
{
    const float schritt = w2 >= w1 ? 1.0f : -1.0f;
    for (float w = w1; schritt > 0 ? w <= w2 : w >= w2; w += schritt)
        p.emplace_back(c.x() + r * cosinusgrad(w), c.y() + r * sinusgrad(w));
}

} // namespace

bool binderkonstruieren(const Binderwerte &w, Binderzeichnung &z)
{
    const int typ = w.bindertyp;
    if (typ < 1 || typ > 6)
        return false;
    z = {};
    const double L = w.stuetzweite * 1000, Kl = w.kragarmlinks * 1000, Kr = w.kragarmrechts * 1000;
    const double R = w.radius * 1000, ha = w.hoeheha * 10, hap = w.hoehehap * 10;
    const double Al = w.auflagerlinks * 10, Ar = w.auflagerrechts * 10, hKl = w.hkrlinks * 10, hKr = w.hkrrechts * 10;
    const double lwa = w.lwa * 10, ao = w.alphao, au = w.alphau;
    const bool H = w.kragarmhoehe, W = w.kragarmwaagerecht;
    const double a = Al / 2 >= Kl ? Al / 2 : Kl, b = Ar / 2 >= Kr ? Ar / 2 : Kr;
    const double xl = -L / 2 - a, xr = L / 2 + b, xsl = -L / 2 - Al / 2, xsr = L / 2 + Ar / 2;
    const char fall = H ? (W ? 'A' : 'B') : 'C';
    auto &u = z.umriss;
    using P = QPointF;

    double N = ha, K = ha;
    // Heights of the top edge at the end faces.
    if (typ == 3 && hap != ha) {
        N = hap + (ha - hap) * xl / (-L / 2);
        K = hap + (ha - hap) * xr / (L / 2);
    } else if (typ == 5 && hap != ha) {
        N = (ha + hap) / 2 + (hap - ha) * xl / L;
        K = (ha + hap) / 2 + (hap - ha) * xr / L;
    } else if (typ == 2 || typ == 4) {
        N = ha + (xl + L / 2) * std::tan(ao * kGrad);
        K = ha + (L / 2 - xr) * std::tan(ao * kGrad);
    }
    double Bl = -(xsl - xl) * std::tan(au * kGrad), Br = -(xr - xsr) * std::tan(au * kGrad);
    if (typ == 6) {
        Bl = -Bl;
        Br = -Br;
    }
    if ((typ == 2 || typ == 4) && W)
        Bl = Br = 0;

    if (typ == 1 || typ == 3 || typ == 5) {
        const bool first = typ == 3;
        if (fall == 'A')
            u = {P(xsl, 0), P(xsl, N - hKl), P(xl, N - hKl), P(xl, N)};
        else if (fall == 'B')
            u = {P(xsl, 0), P(xl, N - hKl), P(xl, N)};
        else
            u = {P(xl, 0), P(xl, N)};
        if (first)
            u.push_back(P(0, hap));
        if (fall == 'A')
            u.insert(u.end(), {P(xr, K), P(xr, K - hKr), P(xsr, K - hKr), P(xsr, 0)});
        else if (fall == 'B')
            u.insert(u.end(), {P(xr, K), P(xr, K - hKr), P(xsr, 0)});
        else
            u.insert(u.end(), {P(xr, K), P(xr, 0)});
    }

    P Q, V, Rt, St, Mu, Cu, Mo, Co, Tl, Tr, Pf(0, ha);
    bool unten = false, oben = false;
    if (typ == 2 || typ == 4 || typ == 6) {
        if (typ == 6) {
            Q = P(-L / 2 + Al / 2, 0);
            V = P(L / 2 - Ar / 2, 0);
            if (Ar > Al)
                Q.setX(-V.x());
            else if (Ar < Al)
                V.setX(-Q.x());
        } else {
            Q = P(xsl + lwa, 0);
            V = P(xsr - lwa, 0);
        }
        const bool steigt = typ != 6;
        const Bein bl = bein(Q, au, true, steigt), br = bein(V, au, false, steigt);
        Rt = Q;
        St = V;
        P apex;
        const bool gekreuzt = typ == 2 && bl.fuehrung.x() > br.fuehrung.x();
        if (!gekreuzt && scheitel(bl, br, apex)) {
            const Ausrundung f = abrunden(typ == 2 ? R - hap / 2 : R, apex, Q, V);
            Rt = f.t1;
            St = f.t2;
            Mu = f.m;
            Cu = f.c;
            unten = true;
        }
    }
    if (typ == 2) {
        const Bein ol = bein(P(-L / 2, ha), ao, true, true), orr = bein(P(L / 2, ha), ao, false, true);
        Tl = P(-L / 2, ha);
        Tr = P(L / 2, ha);
        P apex;
        if (!(ol.fuehrung.x() > orr.fuehrung.x()) && scheitel(ol, orr, apex)) {
            const Ausrundung f = abrunden(R + hap / 2, apex, Tl, Tr);
            Tl = f.t1;
            Tr = f.t2;
            Mo = f.m;
            Co = f.c;
            oben = true;
        }
        u = {Rt, Q, P(xsl, 0)};
        if (fall == 'A')
            u.insert(u.end(), {P(xsl, N - hKl), P(xl, N - hKl), P(xl, N)});
        else if (fall == 'B')
            u.insert(u.end(), {P(xl, N - hKl), P(xl, N)});
        else
            u.insert(u.end(), {P(xl, Bl), P(xl, N)});
        u.push_back(Tl);
        if (oben)
            bogenpunkte(u, Co, R + hap / 2, float(180 - winkel(Tl, Co, 2)), float(winkel(Tr, Co, 2)));
        u.push_back(Tr);
        if (fall == 'A')
            u.insert(u.end(), {P(xr, K), P(xr, K - hKr), P(xsr, K - hKr)});
        else if (fall == 'B')
            u.insert(u.end(), {P(xr, K), P(xr, K - hKr)});
        else
            u.insert(u.end(), {P(xr, K), P(xr, Br)});
        u.insert(u.end(), {P(xsr, 0), V, St});
        if (unten)
            bogenpunkte(u, Cu, R - hap / 2, float(winkel(St, Cu, 2)), float(180 - winkel(Rt, Cu, 2)));
        if (oben)
            z.boegen.push_back({Co, R + hap / 2, std::min(180 - winkel(Tl, Co, 2), winkel(Tr, Co, 2)),
                                std::max(180 - winkel(Tl, Co, 2), winkel(Tr, Co, 2))});
        if (unten)
            z.boegen.push_back({Cu, R - hap / 2, std::min(winkel(St, Cu, 2), 180 - winkel(Rt, Cu, 2)),
                                std::max(winkel(St, Cu, 2), 180 - winkel(Rt, Cu, 2))});
    } else if (typ == 4) {
        P apex;
        if (scheitel(bein(P(-L / 2, ha), ao, true, true), bein(P(L / 2, ha), ao, false, true), apex))
            Pf = apex;
        u = {Rt, Q, P(xsl, 0)};
        if (fall == 'A')
            u.insert(u.end(), {P(xsl, N - hKl), P(xl, N - hKl), P(xl, N), Pf, P(xr, K), P(xr, K - hKr), P(xsr, K - hKr)});
        else if (fall == 'B')
            u.insert(u.end(), {P(xl, N - hKl), P(xl, N), Pf, P(xr, K), P(xr, K - hKr)});
        else
            u.insert(u.end(), {P(xl, Bl), P(xl, N), Pf, P(xr, K), P(xr, Br)});
        u.insert(u.end(), {P(xsr, 0), V, St});
        if (unten) {
            const double ws = winkel(St, Cu, 4), wr = winkel(Rt, Cu, 4);
            bogenpunkte(u, Cu, R, float(ws), float(wr));
            z.boegen.push_back({Cu, R, std::min(ws, wr), std::max(ws, wr)});
        }
    } else if (typ == 6) {
        u = {Rt, Q, P(xsl, 0)};
        if (fall == 'A')
            u.insert(u.end(), {P(xsl, ha - hKl), P(xl, ha - hKl), P(xl, ha), P(xr, ha), P(xr, ha - hKr), P(xsr, ha - hKr)});
        else if (fall == 'B')
            u.insert(u.end(), {P(xl, ha - hKl), P(xl, ha), P(xr, ha), P(xr, ha - hKr)});
        else
            u.insert(u.end(), {P(xl, Bl), P(xl, ha), P(xr, ha), P(xr, Br)});
        u.insert(u.end(), {P(xsr, 0), V, St});
        if (unten) {
            const double ws = winkel(St, Cu, 6), wr = winkel(Rt, Cu, 6);
            bogenpunkte(u, Cu, R, float(ws), float(wr));
            z.boegen.push_back({Cu, R, std::min(ws, wr), std::max(ws, wr)});
        }
    }

    z.lagerlinks = {P(xsl, 0), P(xsl, -1000), P(-L / 2 + Al / 2, -1000), P(-L / 2 + Al / 2, 0)};
    z.lagerrechts = {P(L / 2 - Ar / 2, 0), P(L / 2 - Ar / 2, -1000), P(xsr, -1000), P(xsr, 0)};

    const bool gekruemmt = typ == 2 || typ == 4 || typ == 6;
    const double gesamt = gekruemmt ? -4500 : -3500, lager = gekruemmt ? -3500 : -2500, kurve = -2500;
    z.xl = xl;
    z.gesamtreihe = gesamt;
    auto waagerecht = [&](double x1, double x2, double r) {
        z.masse.push_back({P(x1, r), P(x2, r), P(x1, 0), P(x2, 0)});
    };
    auto senkrecht = [&](double d, double y1, double y2) {
        z.masse.push_back({P(d, y1), P(d, y2), P(-L / 2, y1), P(-L / 2, y2)});
    };
    waagerecht(xl, xr, gesamt);
    if (Kl > 0)
        waagerecht(-L / 2 - Kl, xsl, lager);
    waagerecht(xsl, -L / 2 + Al / 2, lager);
    waagerecht(-L / 2 + Al / 2, L / 2 - Ar / 2, lager);
    waagerecht(L / 2 - Ar / 2, xsr, lager);
    if (Kr > 0)
        waagerecht(xsr, L / 2 + Kr, lager);
    if (gekruemmt) {
        waagerecht(xsl, Q.x(), kurve);
        waagerecht(Q.x(), Rt.x(), kurve);
        waagerecht(Rt.x(), St.x(), kurve);
        waagerecht(St.x(), V.x(), kurve);
        waagerecht(V.x(), xsr, kurve);
    }
    senkrecht(xl - 1500, 0, ha);
    auto endhoehe = [&](double NN, double hK, double B, double &von, double &bis) {
        if (typ == 1) {
            von = ha - hK;
            bis = ha;
        } else if (typ == 2 || typ == 4) {
            von = H ? NN - hK : B;
            bis = NN;
        } else if (typ == 3 || typ == 5) {
            von = NN;
            bis = H ? NN - hK : 0;
        } else {
            von = H ? ha - hK : B;
            bis = ha;
        }
    };
    double von, bis;
    if (Kl > 0 && (typ >= 2 || H)) {
        endhoehe(N, hKl, Bl, von, bis);
        senkrecht(xl - 2500, von, bis);
    }
    if (typ == 1)
        senkrecht(xr + 1500, 0, ha);
    else if (typ == 3 || typ == 5)
        senkrecht(xr + 1500, 0, hap);
    else if (typ == 2)
        senkrecht(xr + 1500, Mo.y(), Mu.y());
    else if (typ == 4)
        senkrecht(xr + 1500, Pf.y(), Mu.y());
    else
        senkrecht(xr + 1500, ha, Mu.y());
    if (Kr > 0 && (typ >= 2 || H)) {
        endhoehe(K, hKr, Br, von, bis);
        senkrecht(xr + 2500, von, bis);
    }
    return true;
}

TBSimport::TBSimport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BSimport"));
}

bool TBSimport::Button1Click()
{
    zd::DateiAnfrage a;
    a.filter = QStringLiteral("Dateien von Brettschichtholzbinder (*.d15)|*.d15");
    auto antwort = zd::dialoge().dateiOeffnen(a);
    if (!antwort || !QFile::exists(antwort->datei()))
        return true;
    QStringList zeilen;
    if (!partnerdateilesen(antwort->datei(), zeilen))
        return false;
    QString fehler;
    if (!d15lesen(zeilen, bswerte, fehler)) {
        zd::fehlermeldung(fehler);
        return false;
    }
    return true;
}

int TBSimport::Button2Click()
{
    Binderzeichnung z;
    if (!binderkonstruieren(bswerte, z))
        return 0;
    const std::int16_t altstil = aktuellerlinienstil;
    const std::uint8_t altstift = aktuellerstift, altrand = randmodus;
    auswahlaufheben();
    const double s = aktivermassstab();
    auto ort = [s](QPointF p) { return QPointF(nullpunktx + p.x() / s, nullpunkty - p.y() / s); };
    int anzahl = 0;
    auto stempeln = [&anzahl](std::int32_t p) {
        if (p <= 0)
            return;
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
        ++anzahl;
    };
    auto flaeche = [&](const std::vector<QPointF> &pkt, std::int32_t farbe) {
        const std::size_t n = std::min<std::size_t>(pkt.size(), 32767);
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF q = ort(pkt[i]);
            punktex[i + 1] = q.x();
            punktey[i + 1] = q.y();
        }
        punktanzahl = std::uint16_t(n);
        const std::int32_t p = polygonerzeugen(inzeichnung, farbe, 0);
        if (p > 0) {
            setmitrand(p, 1);
            setrandfarbe(p, 0);
            settransparenz(p, 0);
            settextur(p, 0, 0, 0);
        }
        stempeln(p);
        return p;
    };
    undoschritt();
    aktuellerlinienstil = -1;
    randmodus = 1;
    std::uint8_t stift = 0;
    stiftbreitezuordnen(0.35, stift);
    aktuellerstift = stift;
    const std::int32_t umriss = flaeche(z.umriss, zd::rgbFarbe(250, 204, 113));
    if (umriss > 0) {
        const std::uint16_t n = polygonholen(umriss);
        const double a = polygonflaeche(umriss, n);
        this->flaeche = a / einheitenfaktor / einheitenfaktor / 1000000;
        volumen = this->flaeche * bswerte.binderbreite / 100;
    }
    flaeche(z.lagerlinks, zd::rgbFarbe(182, 192, 192));
    undoschritt();
    flaeche(z.lagerrechts, zd::rgbFarbe(182, 192, 192));
    aktuellerlinienstil = 1;
    for (const Binderbogen &b : z.boegen) {
        const QPointF m = ort(b.mitte);
        const std::int32_t p = bogenerzeugen(inzeichnung, 0, 0, m.x(), m.y(), b.radius / s, b.radius / s, float(b.von),
                                             float(b.bis), 0, 0);
        if (p > 0) {
            setmitrand(p, 1);
            setrandfarbe(p, 0);
            settransparenz(p, 0);
            settextur(p, 0, 0, 0);
        }
        stempeln(p);
    }
    platzmangelrechts = 1;
    undoschritt();
    // A new dimension takes the typed-in text; the last dimension drawn or read leaves one
    // behind, and the beam's dimensions would all show it instead of their lengths.
    masseingabetext.clear();
    const std::int32_t textfarbe = 0;
    {
        // The beam's dimensions show their measured lengths: a text the last dimension read or
        // edited left behind must not become their given value.
        const zd::Wertesicherung eingabe(masseingabetext);
        masseingabetext.clear();
        for (const Bindermass &m : z.masse) {
            if (m.d1 == m.d2)
                continue;
            const QPointF d1 = ort(m.d1), d2 = ort(m.d2), e1 = ort(m.e1), e2 = ort(m.e2);
            // The dimension line's ends first, then the measured points.
            const std::int32_t p = bemassungerzeugen(inzeichnung, 1, textfarbe3, d1.x(), d1.y(), d2.x(), d2.y(), e1.x(),
                                                     e1.y(), e2.x(), e2.y(), 0, 0);
            if (p > 0) {
                setbemassungstexte(p, vortext, nachtext, vortextflag, nachtextflag);
                setbemassunghintergrundfarbe(p, masshintergrundfarbe);
            }
            stempeln(p);
        }
    }
    const QChar trenner = zd::systemdezimaltrennzeichen();
    const QString zeilen[2] = {
        QStringLiteral("O: ") + zd::allgemeinformat(zd::roundHalfEven(this->flaeche * 100) / 100, trenner) +
            QStringLiteral(" m²"),
        QStringLiteral("V: ") + zd::allgemeinformat(zd::roundHalfEven(volumen * 1000) / 1000, trenner) +
            QStringLiteral(" m³")};
    for (int k = 0; k < 2; ++k) {
        textzeilen[1] = zeilen[k];
        textzeilenstile[1] = QStringLiteral("0");
        zd::Schrift sch;
        sch.name = massfont;
        sch.hoehe = -std::max(1, zd::roundToInt(masstexthoehe * 1.57 / zoomfaktor));
        const double breite = zd::textmetrik::breite(sch, zeilen[k] + QStringLiteral("1")) * zoomfaktor;
        const QPointF o = ort(QPointF(z.xl, z.gesamtreihe - 400 * (k + 1)));
        stempeln(texterzeugen(inzeichnung, massfont, 1, o.x(), o.y(), float(breite), masstexthoehe, 0, 4, textfarbe, 0,
                              0, 0, 0, 100));
    }
    bereichberechnen();
    markierteverschieben(blattlinks - bereichxmin + 10, blattoben - bereichymin + 10);
    bereichberechnen();
    aktuellerlinienstil = altstil;
    aktuellerstift = altstift;
    randmodus = altrand;
    figurdienste().vollbild();
    figurdienste().rahmenzeichnen();
    symbolgeladen = 0;
    pfeilaktiv();
    return anzahl;
}

TBSimport &BSimport()
{
    static TBSimport *f = nullptr;
    if (!f)
        f = new TBSimport;
    return *f;
}
