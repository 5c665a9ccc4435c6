#include "layers/ansichten.h"

#include "core/globals.h"
#include "core/rounding.h"
#include "core/objektliste.h"
#include "edit/nachbarzustand.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"

#include <cstring>
#include <utility>

tansichtdaten ansichten[kMaxAnsichten + 1];
QString ansichtsnamen[kMaxAnsichten + 1];
std::uint8_t ansichtwirdgezeigt = 0;
std::uint8_t ansichtenmanagergezeigt = 0;
std::uint8_t ansichtendruckaktiv = 0;
Ansichtsreiter ansichtsreiter;
Ansichtenanzeige ansichtenanzeige;

namespace {

// Byte positions in the stored record.
constexpr int kPosZoom = 8;
constexpr int kPosSchalter = 16;
constexpr int kPosPlanteilsichtbar = 26;   // + L
constexpr int kPosFoliensichtbar = 26;     // + 250 L + S
constexpr int kPosPlanteilanzeige = 62777;
constexpr int kPosFolienanzeige = 62777;   // + L
constexpr int kPosPlanteilfolien = 63027;  // + L
constexpr int kPosAktivefolie = 63278;

bool gueltigeansicht(int n) { return n >= 0 && n <= kMaxAnsichten; }

void int32schreiben(char *ziel, std::int32_t wert)
{
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i)
        ziel[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::int32_t int32lesen(const char *quelle)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(quelle[i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

void doubleschreiben(char *ziel, double wert)
{
    std::uint64_t u = 0;
    std::memcpy(&u, &wert, sizeof u);
    for (int i = 0; i < 8; ++i)
        ziel[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

double doublelesen(const char *quelle)
{
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<std::uint64_t>(static_cast<unsigned char>(quelle[i])) << (8 * i);
    double wert = 0;
    std::memcpy(&wert, &u, sizeof wert);
    return wert;
}

// The eleven switches at positions 16..26, in their order.
std::uint8_t *schalterfeld(tansichtdaten &a, int i)
{
    std::uint8_t *felder[] = {&a.flaechensichtbar, &a.schraffurensichtbar, &a.beschriftungensichtbar,
                              &a.bemassungensichtbar, &a.bitmapssichtbar, &a.farbverlaeufesichtbar,
                              &a.blattrand, &a.stiftbreitenanzeigen, &a.hilfsliniensichtbar,
                              &a.editiertevermassung, &a.projektdatenanzeigen};
    return felder[i];
}

std::uint8_t *programmschalter(int i)
{
    std::uint8_t *felder[] = {&flaechensichtbar, &schraffurensichtbar, &beschriftungensichtbar,
                              &bemassungensichtbar, &bitmapssichtbar, &farbverlaeufesichtbar,
                              &blattrand, &stiftbreitenanzeigen, &hilfsliniensichtbar,
                              &editiertevermassung, &projektdatenanzeigen};
    return felder[i];
}

void reitermelden()
{
    ansichtenanzeige.reitergeaendert();
}

void layout()
{
    ansichtenanzeige.fensterlayout();
}

// Applies a defined view; the caller runs the closing steps.
void ansichtanwenden(int n)
{
    const tansichtdaten &a = ansichten[n];
    ansichtsreiter.index = ansichtsreiterindex(n);
    reitermelden();
    if (!bildausschnittbeibehalten)
        zoomfaktor = a.zoomfaktor;
    tansichtdaten &schalter = ansichten[n];
    for (int i = 0; i < 11; ++i)
        *programmschalter(i) = *schalterfeld(schalter, i);
    heftrandlinks = a.heftrandlinks;
    markerpunktesichtbar = a.markerpunktesichtbar;
    linienstilesichtbar = a.linienstilesichtbar;
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        planteilsichtbar[l] = a.planteilsichtbar[l];
        for (int s = 1; s <= kMaxFolien; ++s)
            foliensichtbar[l][s] = a.foliensichtbar[l][s];
        if (folievorhanden(l, a.planteilfolien[l]))
            planteilfolien[l] = a.planteilfolien[l];
        folienanzeige[l] = a.folienanzeige[l];
    }
    planteilanzeige = a.planteilanzeige;
    if (planteilvorhanden(a.aktivesplanteil)) {
        aktivesplanteil = a.aktivesplanteil;
        planteilauswahl.index = planteilauswahl.eintrag(aktivesplanteil);
        Planteilaktivierenklick(aktivesplanteil);
        if (folievorhanden(aktivesplanteil, a.aktivefolie))
            aktivefolie = a.aktivefolie;
    }
    std::int32_t dx = 0, dy = 0;
    // A sheet number that names no sheet (a damaged file) leaves the sheet as it is.
    if (blattanzahl > 1 && a.aktuellesblatt != aktuellesblatt && a.aktuellesblatt >= 1
        && a.aktuellesblatt <= blattanzahl)
        blattwechseln(a.aktuellesblatt, dx, dy);
    if (!bildausschnittbeibehalten) {
        bildversatzx = a.bildversatzx;
        bildversatzy = a.bildversatzy;
    } else {
        bildversatzx -= dx;
        bildversatzy -= dy;
        ansichtenanzeige.scrollbarsaktualisieren();
    }
    ansichtenanzeige.schalteraktualisieren();
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
}

} // namespace

QByteArray ansichtbytes(const tansichtdaten &a)
{
    QByteArray b(kAnsichtsdatengroesse, '\0');
    char *d = b.data();
    int32schreiben(d, a.bildversatzx);
    int32schreiben(d + 4, a.bildversatzy);
    doubleschreiben(d + kPosZoom, a.zoomfaktor);
    tansichtdaten kopie = a;
    for (int i = 0; i < 11; ++i)
        d[kPosSchalter + i] = static_cast<char>(*schalterfeld(kopie, i));
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        d[kPosPlanteilsichtbar + l] = static_cast<char>(a.planteilsichtbar[l]);
        for (int s = 1; s <= kMaxFolien; ++s)
            d[kPosFoliensichtbar + 250 * l + s] = static_cast<char>(a.foliensichtbar[l][s]);
        d[kPosFolienanzeige + l] = static_cast<char>(a.folienanzeige[l]);
        d[kPosPlanteilfolien + l] = static_cast<char>(a.planteilfolien[l]);
    }
    d[kPosPlanteilanzeige] = static_cast<char>(a.planteilanzeige);
    d[kPosAktivefolie] = static_cast<char>(a.aktivefolie);
    d[kPosAktivefolie + 1] = static_cast<char>(a.aktivesplanteil);
    d[kPosAktivefolie + 2] = static_cast<char>(a.aktuellesblatt);
    d[kPosAktivefolie + 3] = static_cast<char>(a.heftrandlinks);
    d[kPosAktivefolie + 4] = static_cast<char>(a.markerpunktesichtbar);
    d[kPosAktivefolie + 5] = static_cast<char>(a.linienstilesichtbar);
    return b;
}

bool ansichtausbytes(const QByteArray &bytes, tansichtdaten &a)
{
    if (bytes.size() != kAnsichtsdatengroesse)
        return false;
    const char *d = bytes.constData();
    const auto byte = [d](int pos) { return static_cast<std::uint8_t>(d[pos]); };
    a.bildversatzx = int32lesen(d);
    a.bildversatzy = int32lesen(d + 4);
    a.zoomfaktor = doublelesen(d + kPosZoom);
    for (int i = 0; i < 11; ++i)
        *schalterfeld(a, i) = byte(kPosSchalter + i);
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        a.planteilsichtbar[l] = byte(kPosPlanteilsichtbar + l);
        for (int s = 1; s <= kMaxFolien; ++s)
            a.foliensichtbar[l][s] = byte(kPosFoliensichtbar + 250 * l + s);
        a.folienanzeige[l] = byte(kPosFolienanzeige + l);
        a.planteilfolien[l] = byte(kPosPlanteilfolien + l);
    }
    a.planteilanzeige = byte(kPosPlanteilanzeige);
    a.aktivefolie = byte(kPosAktivefolie);
    a.aktivesplanteil = byte(kPosAktivefolie + 1);
    a.aktuellesblatt = byte(kPosAktivefolie + 2);
    a.heftrandlinks = byte(kPosAktivefolie + 3);
    a.markerpunktesichtbar = byte(kPosAktivefolie + 4);
    a.linienstilesichtbar = byte(kPosAktivefolie + 5);
    return true;
}

bool ansichtbenannt(int n) { return n >= 1 && n <= kMaxAnsichten && !ansichtsnamen[n].isEmpty(); }

bool ansichtdefiniert(int n)
{
    return gueltigeansicht(n) && !ansichtsnamen[n].isEmpty() && ansichten[n].zoomfaktor != 0;
}

int ansichtsreiterindex(int n)
{
    if (n < 1 || n > kMaxAnsichten)
        return 0;
    int leer = 0;
    for (int j = 1; j <= n; ++j)
        if (ansichtsnamen[j].isEmpty())
            ++leer;
    return n - leer;
}

void ansichtspeichern(int n)
{
    if (!gueltigeansicht(n))
        return;
    ansichtsnamen[0] = QStringLiteral("Originalansicht");
    tansichtdaten &a = ansichten[n];
    a.bildversatzx = bildversatzx;
    a.bildversatzy = bildversatzy;
    a.zoomfaktor = zoomfaktor;
    for (int i = 0; i < 11; ++i)
        *schalterfeld(a, i) = *programmschalter(i);
    a.markerpunktesichtbar = markerpunktesichtbar;
    a.linienstilesichtbar = linienstilesichtbar;
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        const bool planteil = planteilvorhanden(l);
        a.planteilsichtbar[l] = planteil ? planteilsichtbar[l] : 0;
        for (int s = 1; s <= kMaxFolien; ++s)
            a.foliensichtbar[l][s] = folievorhanden(l, s) ? foliensichtbar[l][s] : 0;
        a.planteilfolien[l] = planteilfolien[l];
        a.folienanzeige[l] = planteil ? folienanzeige[l] : 0;
    }
    a.planteilanzeige = static_cast<std::uint8_t>(planteilanzeige & 0xFF);
    a.aktivefolie = aktivefolie;
    a.aktivesplanteil = aktivesplanteil;
    a.aktuellesblatt = static_cast<std::uint8_t>(aktuellesblatt == 0 ? 1 : (aktuellesblatt & 0xFF));
    a.heftrandlinks = heftrandlinks;
}

void ansichtzeigen(int n)
{
    ansichtwirdgezeigt = 1;
    if (ansichtdefiniert(n)) {
        try {
            ansichtanwenden(n);
        } catch (...) {
            // What was applied stays; the closing steps still run.
        }
    }
    if (aktivesplanteil >= 1 && aktivesplanteil <= kMaxPlanteile)
        planteilfolien[aktivesplanteil] = aktivefolie;
    ansichtwirdgezeigt = 0;
    if (ansichtendruckaktiv != 1)
        ansichtenanzeige.figurzeichnen();
    ebenenanzeige.ebenenmanagerlesen();
    ansichtenanzeige.scrollbarsaktualisieren();
    if (n >= 1 && n <= kMaxAnsichten && ansichtenanzeige.managersichtbar())
        ansichtenanzeige.managerzeilewaehlen(n);
}

void ansichtloeschen(int n)
{
    if (!gueltigeansicht(n))
        return;
    ansichtsnamen[n].clear();
    ansichten[n].zoomfaktor = 0;
}

void ansichtenzuruecksetzen()
{
    for (int n = 1; n <= kMaxAnsichten; ++n)
        ansichtloeschen(n);
    ansichtenneuzeigen();
}

void ansichtenneuzeigen()
{
    if (ansichtenmanagergezeigt == 1 && ansichtenanzeige.managersichtbar())
        ansichtenanzeige.managerrefresh();
    ansichtsreiteraufbauen();
}

void ansichtsreiteraufbauen()
{
    ansichtsreiter.reiter = {QStringLiteral("Freie Ansicht")};
    ansichtsreiter.index = 0;
    if (!ansichtsreiter.panelsichtbar) {
        ansichtsreiter.druckenaktiv = false;
        layout();
    }
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        if (ansichtsnamen[n].isEmpty())
            continue;
        ansichtsreiter.reiter << ansichtsnamen[n];
        if (!ansichtsreiter.panelsichtbar) {
            ansichtsreiter.panelsichtbar = true;
            ansichtsreiter.druckenaktiv = true;
            layout();
        }
    }
    if (ansichtsreiter.reiter.size() < 2) {
        layout();
        ansichtsreiter.druckenaktiv = false;
    } else {
        ansichtsreiter.druckenaktiv = true;
    }
    reitermelden();
}

void tauschen(int a, int b)
{
    if (!gueltigeansicht(a) || !gueltigeansicht(b))
        return;
    ansichten[0] = ansichten[a];
    ansichtsnamen[0] = ansichtsnamen[a];
    ansichten[a] = ansichten[b];
    ansichtsnamen[a] = ansichtsnamen[b];
    ansichten[b] = ansichten[0];
    ansichtsnamen[b] = ansichtsnamen[0];
}

void ansichtenplanteilgeloescht(int planteil)
{
    if (planteil < 1 || planteil > kMaxPlanteile)
        return;
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        tansichtdaten &a = ansichten[n];
        for (int j = planteil; j < kMaxPlanteile; ++j) {
            a.planteilsichtbar[j] = a.planteilsichtbar[j + 1];
            std::memcpy(a.foliensichtbar[j], a.foliensichtbar[j + 1], sizeof a.foliensichtbar[j]);
            a.planteilfolien[j] = a.planteilfolien[j + 1];
            a.folienanzeige[j] = a.folienanzeige[j + 1];
        }
        a.planteilsichtbar[kMaxPlanteile] = 0;
        std::memset(a.foliensichtbar[kMaxPlanteile], 0, sizeof a.foliensichtbar[kMaxPlanteile]);
        a.planteilfolien[kMaxPlanteile] = 0;
        a.folienanzeige[kMaxPlanteile] = 0;
    }
}

void ansichtenfoliegeloescht(int planteil, int folie)
{
    if (planteil < 1 || planteil > kMaxPlanteile || folie < 1 || folie > kMaxFolien)
        return;
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        std::uint8_t *sichtbar = ansichten[n].foliensichtbar[planteil];
        for (int j = folie; j < kMaxFolien; ++j)
            sichtbar[j] = sichtbar[j + 1];
        sichtbar[kMaxFolien] = 0;
    }
}

void ansichtenplanteiletauschen(int pa, int pb)
{
    if (pa < 1 || pa > kMaxPlanteile || pb < 1 || pb > kMaxPlanteile)
        return;
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        tansichtdaten &a = ansichten[n];
        std::swap(a.planteilsichtbar[pa], a.planteilsichtbar[pb]);
        for (int s = 1; s <= kMaxFolien; ++s)
            std::swap(a.foliensichtbar[pa][s], a.foliensichtbar[pb][s]);
        std::swap(a.planteilfolien[pa], a.planteilfolien[pb]);
        std::swap(a.folienanzeige[pa], a.folienanzeige[pb]);
        if (a.aktivesplanteil == pa)
            a.aktivesplanteil = static_cast<std::uint8_t>(pb);
        else if (a.aktivesplanteil == pb)
            a.aktivesplanteil = static_cast<std::uint8_t>(pa);
    }
}

void ansichtenfolientauschen(int planteil, int fa, int fb)
{
    if (planteil < 1 || planteil > kMaxPlanteile || fa < 1 || fa > kMaxFolien || fb < 1 || fb > kMaxFolien)
        return;
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        tansichtdaten &a = ansichten[n];
        std::swap(a.foliensichtbar[planteil][fa], a.foliensichtbar[planteil][fb]);
        int neu = 0;
        if (a.planteilfolien[planteil] == fb)
            neu = fa;
        else if (a.planteilfolien[planteil] == fa)
            neu = fb;
        if (neu != 0) {
            a.planteilfolien[planteil] = static_cast<std::uint8_t>(neu);
            if (a.aktivesplanteil == planteil)
                a.aktivefolie = static_cast<std::uint8_t>(neu);
        }
    }
}

void ansichtenverschieben(std::int32_t dx, std::int32_t dy)
{
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        if (ansichtsnamen[n].isEmpty())
            continue;
        ansichten[n].bildversatzx -= dx;
        ansichten[n].bildversatzy -= dy;
    }
}

bool ansichtverwendetblatt(int blatt)
{
    // a cleared view keeps its sheet number, but uses no sheet
    for (int n = 1; n <= kMaxAnsichten; ++n)
        if (ansichtdefiniert(n) && ansichten[n].aktuellesblatt == blatt)
            return true;
    return false;
}

void ansichtenblattgeloescht(int blatt)
{
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        std::uint8_t &b = ansichten[n].aktuellesblatt;
        if (b == blatt)
            b = 1;
        else if (b > blatt)
            --b;
    }
}
