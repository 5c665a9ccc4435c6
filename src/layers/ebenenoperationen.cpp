#include "layers/ebenenoperationen.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/duplizieren.h"
#include "edit/ebenenverschieben.h"
#include "edit/entfernen.h"
#include "edit/skalieren.h"
#include "edit/waehlbarkeit.h"
#include "layers/ansichten.h"
#include "layers/ebenen.h"

#include <cstring>
#include <utility>
#include <vector>

Ebenenbefehlsanzeige ebenenbefehlsanzeige;
bool sichtbareebenenbefehleaktiv = true;

namespace {

bool lebendig(std::int32_t p)
{
    const int s = erzeugungsschritte[p];
    return s >= 1 && s <= aktuellerundoschritt;
}

void neuzeichnen()
{
    auswahlhaken.figurzeichnen();
}

void managerlesen()
{
    ebenenanzeige.ebenenmanagerlesen();
}

bool fragen(const QString &text)
{
    return ebenenbefehlsanzeige.frage(text);
}

bool etwasmarkiert()
{
    for (std::int32_t p = 1; p <= listenende; ++p)
        if (markierungen[p] == 1)
            return true;
    return false;
}

// Adds the entries that are not present at the current step (undone, removed, hidden copies)
// and lie on the layer (and, with folie > 0, on that sub-layer) to the selection, so that a
// deletion takes them too; a group marker goes with its partner.
void verborgeneeintraegemarkieren(int planteil, int folie)
{
    std::vector<std::int32_t> partner(static_cast<std::size_t>(listenende) + 1, 0);
    std::vector<std::int32_t> offen;
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (objekttypen[p] == otGruppenanfang) {
            offen.push_back(p);
        } else if (objekttypen[p] == otGruppenende && !offen.empty()) {
            partner[offen.back()] = p;
            offen.pop_back();
        }
    }
    const auto trifft = [&](std::int32_t p) {
        return getplanteil(p) == planteil && (folie == 0 || getfolie(p) == folie);
    };
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (lebendig(p) || objekttypen[p] == otGruppenende || !trifft(p))
            continue;
        markierungen[p] = 1;
        if (objekttypen[p] == otGruppenanfang && partner[p] != 0)
            markierungen[partner[p]] = 1;
    }
}

// Step 3 of both deletions: the selection leaves the list for good.
void markierteendgueltigentfernen()
{
    if (!etwasmarkiert())
        return;
    bereichberechnen();
    if (!folienimportaktiv) {
        if (altepositionx >= 0 || altepositiony >= 0) {
            ebenenbefehlsanzeige.fadenkreuzzeichnen(zd::roundToInt(altepositionx), zd::roundToInt(altepositiony));
            altepositionx = -1;
            altepositiony = -1;
        }
    }
    markierteentfernen();
}

void planteilslotleeren(int l)
{
    planteilnamen[l].clear();
    for (int s = 0; s <= kMaxFolien; ++s) {
        foliennamen[l][s].clear();
        foliensichtbar[l][s] = 0;
        folienschutz[l][s] = 0;
    }
    planteilfolien[l] = 0;
    planteilmassstaebe[l] = 0;
    planteilsichtbar[l] = 0;
    folienanzeige[l] = 0;
    planteilgeschuetzt[l] = 0;
    planteilmerkmal[l] = 0;
    planteileinheit[l] = 0;
    planteileingeklappt[l] = 0;
}

void planteileintraguebernehmen(int ziel, int quelle)
{
    planteilnamen[ziel] = planteilnamen[quelle];
    for (int s = 0; s <= kMaxFolien; ++s)
        foliennamen[ziel][s] = foliennamen[quelle][s];
    std::memcpy(foliensichtbar[ziel], foliensichtbar[quelle], sizeof foliensichtbar[ziel]);
    std::memcpy(folienschutz[ziel], folienschutz[quelle], sizeof folienschutz[ziel]);
    planteilfolien[ziel] = planteilfolien[quelle];
    planteilmassstaebe[ziel] = planteilmassstaebe[quelle];
    planteilsichtbar[ziel] = planteilsichtbar[quelle];
    folienanzeige[ziel] = folienanzeige[quelle];
    planteilgeschuetzt[ziel] = planteilgeschuetzt[quelle];
    planteilmerkmal[ziel] = planteilmerkmal[quelle];
    planteileinheit[ziel] = planteileinheit[quelle];
    planteileingeklappt[ziel] = planteileingeklappt[quelle];
}

void planteileintraegetauschen(int a, int b)
{
    std::swap(planteilnamen[a], planteilnamen[b]);
    for (int s = 0; s <= kMaxFolien; ++s) {
        std::swap(foliennamen[a][s], foliennamen[b][s]);
        std::swap(foliensichtbar[a][s], foliensichtbar[b][s]);
        std::swap(folienschutz[a][s], folienschutz[b][s]);
    }
    std::swap(planteilmassstaebe[a], planteilmassstaebe[b]);
    std::swap(planteilsichtbar[a], planteilsichtbar[b]);
    std::swap(planteilgeschuetzt[a], planteilgeschuetzt[b]);
    std::swap(planteilfolien[a], planteilfolien[b]);
    std::swap(folienanzeige[a], folienanzeige[b]);
    std::swap(planteilmerkmal[a], planteilmerkmal[b]);
    std::swap(planteileinheit[a], planteileinheit[b]);
    std::swap(planteileingeklappt[a], planteileingeklappt[b]);
}

// A view whose active layer (sub-layer) was deleted keeps the current one when shown; the
// numbers above the deleted one follow their layer (sub-layer).
void ansichtenaktiveebenenachfuehren(int planteil)
{
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        std::uint8_t &l = ansichten[n].aktivesplanteil;
        if (l == planteil)
            l = 0;
        else if (l > planteil)
            --l;
    }
}

void ansichtenaktivefolienachfuehren(int planteil, int folie)
{
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        tansichtdaten &a = ansichten[n];
        std::uint8_t &gemerkt = a.planteilfolien[planteil];
        if (gemerkt == folie)
            gemerkt = 0;
        else if (gemerkt > folie)
            --gemerkt;
        if (a.aktivesplanteil == planteil) {
            if (a.aktivefolie == folie)
                a.aktivefolie = 0;
            else if (a.aktivefolie > folie)
                --a.aktivefolie;
        }
    }
}

void auswahlverwerfen()
{
    if (verschiebenaktiv) {
        auswahlhaken.objektpunkteloeschen();
    } else {
        auswahlhaken.rahmenloeschen();
    }
    auswahlaufheben();
}

} // namespace

void Planteilaktivierenklick(int n)
{
    if (!planteilvorhanden(n))
        return;
    if (schutznichtzeichnen && (auswahlvorhanden || verschiebenaktiv) && planteilgeschuetzt[n] == 1) {
        auswahlaufheben();
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
    }
    Planteilaktivierungsantwort antwort;
    if (auswahlvorhanden || verschiebenaktiv) {
        antwort = ebenenbefehlsanzeige.aktivierungsdialog();
    } else {
        antwort.modus = 2;
    }
    objekttransfermodus = antwort.modus;
    if (objekttransfermodus == 3) {
        planteilauswahlaktualisieren();
    } else {
        const double s0 = planteilmassstab(aktivesplanteil);
        // The grid keeps its real size unless it follows the scale; its Y spacing is
        // converted like the X spacing so that a grid that is not square stays so.
        const double rasterx = rasterabstand * s0;
        const double rastery = yrasterabstand * s0;
        const int alt = aktivesplanteil;
        if (alt >= 1 && alt <= kMaxPlanteile)
            planteilfolien[alt] = aktivefolie;
        aktivesplanteil = static_cast<std::uint8_t>(n);
        aktivefolie = static_cast<std::uint8_t>(aktuellefolie(n));
        planteilauswahlaktualisieren();
        folienauswahlaktualisieren();
        if (objekttransfermodus == 0 || objekttransfermodus == 1) {
            undosicherung();
            const double ziel = planteilmassstab(n);
            if (antwort.duplizieren)
                markierteduplizieren();
            if (antwort.skalieren)
                aufebenenmassstabskalieren(ziel);
            aufaktiveebeneverschieben(objekttransfermodus);
        }
        folienauswahlaktualisieren();
        double s1 = planteilmassstaebe[n];
        if (s1 < 1e-7)
            s1 = massstab;
        if (!antwort.duplizieren && (verschiebenaktiv || auswahlvorhanden))
            auswahlverwerfen();
        bereichsrefresh = 0;
        if (!rastermassstabsabhaengig) {
            rasterabstand = rasterx / s1;
            yrasterabstand = rastery / s1;
        }
        // The walls of the layer left and of the layer entered are intersected again.
        std::memset(waendeplanteile, 0, sizeof waendeplanteile);
        if (alt >= 1 && alt <= kMaxPlanteile)
            waendeplanteile[alt] = 1;
        waendeplanteile[n] = 1;
        ebenenbefehlsanzeige.waendeverschneiden();
        if (!folienimportaktiv && !aktivierungohneneuzeichnen)
            neuzeichnen();
        if (s0 != s1) {
            const double f = s0 / s1;
            abrundungsradius *= f;
            fasenlaenge *= f;
            ebenenbefehlsanzeige.massstabgewechselt(s0, s1);
        }
    }
    fixstatus();
    ebenenbefehlsanzeige.anzeigeknoepfe();
    managerlesen();
}

void folieaktivierenKlick(int s)
{
    if (!folievorhanden(aktivesplanteil, s))
        return;
    aktivefolie = static_cast<std::uint8_t>(s);
    planteilfolien[aktivesplanteil] = static_cast<std::uint8_t>(s);
    folienauswahlaktualisieren();
    if (!exportohneaktivierung && (auswahlvorhanden || verschiebenaktiv)) {
        if (fragen(systemtext(60001))) {
            aufaktiveunterebeneverschieben();
        } else {
            auswahlverwerfen();
        }
    }
    if (!folienimportaktiv)
        neuzeichnen();
    fixstatus();
    managerlesen();
}

void NeuerPlanteil1Click()
{
    if (auswahlvorhanden) {
        auswahlaufheben();
        auswahlhaken.rahmenloeschen();
    }
    const int n = freierplanteil();
    if (n != 0) {
        ebenenbefehlsanzeige.neuerplanteildialog(n, planteilprefix + QString::number(n));
        geaendert = 1;
        std::memset(folienschutz[n], 0, sizeof folienschutz[n]);
    }
    managerlesen();
    fixstatus();
}

void NeueFolie1Click()
{
    const int s = freiefolie(aktivesplanteil);
    if (s != 0) {
        ebenenbefehlsanzeige.neuefoliedialog(s, folienprefix + QString::number(s));
        geaendert = 1;
    }
    fixstatus();
    managerlesen();
}

void AktuellenPlanteillschen1Click(bool frage)
{
    const int n = aktivesplanteil;
    if (!planteilvorhanden(n))
        return;
    if (frage && !fragen(systemtext(60007) + systemtext(60009) + systemtext(60010)))
        return;
    auswahlaufheben();
    ebenemarkieren(static_cast<std::uint8_t>(n), false);
    verborgeneeintraegemarkieren(n, 0);
    markierteendgueltigentfernen();
    ebenennummernaufruecken(static_cast<std::uint8_t>(n));
    ansichtenplanteilgeloescht(n);
    ansichtenaktiveebenenachfuehren(n);
    for (int j = n; j < kMaxPlanteile; ++j)
        planteileintraguebernehmen(j, j + 1);
    planteilslotleeren(kMaxPlanteile);
    if (planteilnamen[n].isEmpty())
        aktivesplanteil = static_cast<std::uint8_t>(n - 1);
    if (aktivesplanteil == 0) {
        // A drawing keeps one layer: the only one deleted leaves an empty layer 1.
        planteilnamen[1] = planteilprefix + QLatin1Char('1');
        foliennamen[1][1] = folienprefix + QLatin1Char('1');
        planteilfolien[1] = 1;
        aktivesplanteil = 1;
    }
    aktivefolie = static_cast<std::uint8_t>(aktuellefolie(aktivesplanteil));
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    if (!folienimportaktiv)
        neuzeichnen();
    geaendert = 1;
    fixstatus();
    managerlesen();
}

void AktuelleFolielschen1Click(bool frage)
{
    const int l = aktivesplanteil;
    const int s = aktivefolie;
    if (!folievorhanden(l, s))
        return;
    if (frage && !fragen(systemtext(60007) + systemtext(60008) + systemtext(60010)))
        return;
    unterebenemarkieren(static_cast<std::uint8_t>(s));
    verborgeneeintraegemarkieren(l, s);
    markierteendgueltigentfernen();
    folienschutz[l][s] = 0;
    unterebenennummernaufruecken(static_cast<std::uint8_t>(s));
    ansichtenfoliegeloescht(l, s);
    ansichtenaktivefolienachfuehren(l, s);
    for (int j = s; j < kMaxFolien; ++j) {
        foliennamen[l][j] = foliennamen[l][j + 1];
        foliensichtbar[l][j] = foliensichtbar[l][j + 1];
        folienschutz[l][j] = folienschutz[l][j + 1];
    }
    foliennamen[l][kMaxFolien].clear();
    foliensichtbar[l][kMaxFolien] = 0;
    folienschutz[l][kMaxFolien] = 0;
    if (foliennamen[l][s].isEmpty()) {
        aktivefolie = static_cast<std::uint8_t>(s - 1);
        if (aktivefolie != 0) {
            planteilfolien[l] = aktivefolie;
        } else {
            AktuellenPlanteillschen1Click(false);
            return;
        }
    }
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    if (!folienimportaktiv)
        neuzeichnen();
    geaendert = 1;
    fixstatus();
    managerlesen();
}

void ebenetauschen(int a, int b)
{
    if (a == b || !planteilvorhanden(a) || !planteilvorhanden(b))
        return;
    planteileintraegetauschen(a, b);
    if (aktivesplanteil == a)
        aktivesplanteil = static_cast<std::uint8_t>(b);
    else if (aktivesplanteil == b)
        aktivesplanteil = static_cast<std::uint8_t>(a);
    aktivefolie = static_cast<std::uint8_t>(aktuellefolie(aktivesplanteil));
    // Every entry, present or not, so that undo and redo bring objects back on their layer.
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (objekttypen[p] == otGruppenende)
            continue;
        const int l = getplanteil(p);
        if (l == a)
            setplanteil(p, static_cast<std::uint8_t>(b));
        else if (l == b)
            setplanteil(p, static_cast<std::uint8_t>(a));
    }
    ansichtenplanteiletauschen(a, b);
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    managerlesen();
}

void unterebenetauschen(int a, int b)
{
    const int l = aktivesplanteil;
    if (a == b || !folievorhanden(l, a) || !folievorhanden(l, b))
        return;
    std::swap(foliennamen[l][a], foliennamen[l][b]);
    std::swap(foliensichtbar[l][a], foliensichtbar[l][b]);
    std::swap(folienschutz[l][a], folienschutz[l][b]);
    if (aktivefolie == a)
        aktivefolie = static_cast<std::uint8_t>(b);
    else if (aktivefolie == b)
        aktivefolie = static_cast<std::uint8_t>(a);
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (objekttypen[p] == otGruppenende || getplanteil(p) != l)
            continue;
        const int s = getfolie(p);
        if (s == a)
            objektunterebenesetzen(p, static_cast<std::uint8_t>(b));
        else if (s == b)
            objektunterebenesetzen(p, static_cast<std::uint8_t>(a));
    }
    if (planteilfolien[l] == a)
        planteilfolien[l] = static_cast<std::uint8_t>(b);
    else if (planteilfolien[l] == b)
        planteilfolien[l] = static_cast<std::uint8_t>(a);
    ansichtenfolientauschen(l, a, b);
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    managerlesen();
}

namespace {

void ebeneverschiebenmodus(bool nurfolie)
{
    ebenenbefehlsanzeige.teilverschiebenaus();
    auswahlhaken.clr();
    altepositionx = -1;
    altepositiony = -1;
    auswahlaufheben();
    hilfslinienausnehmen = 1;
    if (nurfolie)
        unterebenemarkieren(aktivefolie);
    else
        ebenemarkieren(aktivesplanteil, false);
    hilfslinienausnehmen = 0;
    unterebeneverschieben = nurfolie ? 1 : 0;
    bereichberechnen();
    if (auswahlvorhanden) {
        rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
        rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
        rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
        rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
        bereichsrefresh = 1;
        bearbeitungsmodus = 1;
        auswahlhaken.bereichsfunktionenaktiv();
        neuzeichnen();
        auswahlhaken.rahmenzeichnen();
    }
    auswahlhaken.bereichsfunktioneninaktiv();
    auswahlhaken.pfeilaktiv();
    if (auswahlhaken.koordinatenpanelsichtbar())
        auswahlhaken.koordinatenpanelinit();
}

void anzeigegeaendert()
{
    neuzeichnen();
    ebenenbefehlsanzeige.anzeigeknoepfe();
    managerlesen();
}

} // namespace

void AktuellenPlanteilverschieben1Click() { ebeneverschiebenmodus(false); }

void N52Click() { ebeneverschiebenmodus(true); }

void NchsterPlanteil1Click()
{
    if (planteilvorhanden(aktivesplanteil + 1))
        Planteilaktivierenklick(aktivesplanteil + 1);
}

void VorherigerPlanteil1Click()
{
    if (aktivesplanteil > 1)
        Planteilaktivierenklick(aktivesplanteil - 1);
}

void planteilanzeigesetzen(int modus)
{
    if (modus < 0 || modus > 2)
        return;
    planteilanzeige = static_cast<std::int16_t>(modus);
    anzeigegeaendert();
}

void folienanzeigesetzen(int modus)
{
    if (modus < 0 || modus > 2 || aktivesplanteil < 1 || aktivesplanteil > kMaxPlanteile)
        return;
    folienanzeige[aktivesplanteil] = static_cast<std::uint8_t>(modus);
    anzeigegeaendert();
}

void Sichtbarkeitwechseln2Click() { planteilanzeigesetzen((planteilanzeige + 1) % 3); }

void Sichtbarkeitwechseln1Click()
{
    if (aktivesplanteil >= 1 && aktivesplanteil <= kMaxPlanteile)
        folienanzeigesetzen((folienanzeige[aktivesplanteil] + 1) % 3);
}

void AllesichtbarClick()
{
    allesichtbar = allesichtbar ? 0 : 1;
    sichtbareebenenbefehleaktiv = !allesichtbar;
    managerlesen();
    neuzeichnen();
}

void AllesZeigen1Click()
{
    if (objektanzahl == 0) {
        ebenenbefehlsanzeige.blatteinpassen();
        neuzeichnen();
    } else {
        ebenenbefehlsanzeige.planteileinpassen();
    }
}
