#include "layers/ebenen.h"

#include "core/globals.h"
#include "core/meldungen.h"
#include "core/zahlformat.h"
#include "layers/projektdaten.h"

#include <algorithm>
#include <cmath>
#include <cstring>

std::uint8_t planteilmerkmal[251];
std::uint8_t planteileingeklappt[251];

std::uint8_t objekttransfermodus = 0;
std::uint8_t aktivierungohneneuzeichnen = 0;
std::uint8_t unterebeneverschieben = 0;

Ebenenauswahl planteilauswahl;
Ebenenauswahl folienauswahl;
QString massstabpaneltext;
bool unterebenensteuerungsichtbar = false;
Ebenenanzeige ebenenanzeige;

namespace {

bool imbereich(int wert, int hoechstens) { return wert >= 1 && wert <= hoechstens; }

} // namespace

bool planteilvorhanden(int planteil)
{
    return imbereich(planteil, kMaxPlanteile) && !planteilnamen[planteil].isEmpty();
}

bool folievorhanden(int planteil, int folie)
{
    return imbereich(planteil, kMaxPlanteile) && imbereich(folie, kMaxFolien)
        && !foliennamen[planteil][folie].isEmpty();
}

int planteilanzahl()
{
    int n = 0;
    while (n < kMaxPlanteile && !planteilnamen[n + 1].isEmpty())
        ++n;
    return n;
}

int folienanzahl(int planteil)
{
    if (!imbereich(planteil, kMaxPlanteile))
        return 0;
    int n = 0;
    while (n < kMaxFolien && !foliennamen[planteil][n + 1].isEmpty())
        ++n;
    return n;
}

int freierplanteil()
{
    for (int l = 1; l <= kMaxPlanteile; ++l)
        if (planteilnamen[l].isEmpty())
            return l;
    return 0;
}

int freiefolie(int planteil)
{
    if (!imbereich(planteil, kMaxPlanteile))
        return 0;
    for (int s = 1; s <= kMaxFolien; ++s)
        if (foliennamen[planteil][s].isEmpty())
            return s;
    return 0;
}

double planteilmassstab(int planteil)
{
    if (!imbereich(planteil, kMaxPlanteile) || planteilmassstaebe[planteil] == 0)
        return massstab;
    return planteilmassstaebe[planteil];
}

int aktuellefolie(int planteil)
{
    if (!imbereich(planteil, kMaxPlanteile) || planteilfolien[planteil] == 0)
        return 1;
    return planteilfolien[planteil];
}

bool planteildarstellbar(int planteil, bool hilfslinie, bool hilfslinienaufebenen)
{
    if (planteil == aktivesplanteil || allesichtbar || (hilfslinie && !hilfslinienaufebenen)
        || planteilanzeige == 1)
        return true;
    return planteilanzeige == 2 && imbereich(planteil, kMaxPlanteile)
        && planteilsichtbar[planteil] == 1;
}

bool foliedarstellbar(int planteil, int folie, bool hilfslinie)
{
    if (allesichtbar || hilfslinie)
        return true;
    if (!imbereich(planteil, kMaxPlanteile))
        return false;
    if (folie == aktuellefolie(planteil) || folienanzeige[planteil] == 1)
        return true;
    return folienanzeige[planteil] == 2 && imbereich(folie, kMaxFolien)
        && foliensichtbar[planteil][folie] == 1;
}

bool ebenedarstellbar(int planteil, int folie, bool hilfslinie, bool hilfslinienaufebenen)
{
    return planteildarstellbar(planteil, hilfslinie, hilfslinienaufebenen)
        && foliedarstellbar(planteil, folie, hilfslinie);
}

bool planteilgrau(int planteil, bool drucker)
{
    if (!graueplanteile || (drucker && !grauplanteildruck))
        return false;
    return planteil != aktivesplanteil;
}

bool foliegrau(int planteil, int folie, bool drucker)
{
    if (!grauefolien || (drucker && !graufoliedruck))
        return false;
    return folie != aktuellefolie(planteil);
}

bool ebenegeschuetzt(int planteil, int folie)
{
    if (!imbereich(planteil, kMaxPlanteile))
        return false;
    if (planteilgeschuetzt[planteil] == 1)
        return true;
    return imbereich(folie, kMaxFolien) && folienschutz[planteil][folie] == 1;
}

Ebeneneinheit ebeneneinheitlesen(std::uint8_t wert)
{
    Ebeneneinheit e;
    e.einheit = wert & 0x0F;
    if (e.einheit > 8)
        e.einheit = 0;
    if (wert & 0x40)
        e.dezimalen = 3;
    else if (wert & 0x20)
        e.dezimalen = 2;
    else if (wert & 0x10)
        e.dezimalen = 1;
    e.anzeigen = (wert & 0x80) != 0;
    return e;
}

std::uint8_t ebeneneinheitschreiben(const Ebeneneinheit &e)
{
    if (e.einheit < 1 || e.einheit > 8)
        return 0;
    std::uint8_t wert = static_cast<std::uint8_t>(e.einheit);
    static constexpr std::uint8_t kDezimalen[] = {0x00, 0x10, 0x20, 0x40};
    if (e.dezimalen >= 1 && e.dezimalen <= 3)
        wert |= kDezimalen[e.dezimalen];
    if (e.anzeigen)
        wert |= 0x80;
    return wert;
}

QString ebeneneinheitname(int einheit)
{
    static const char *const kNamen[] = {"", "mm", "cm", "m", "km", "Inch", "Yard", "Feet", "Miles"};
    return imbereich(einheit, 8) ? QString::fromLatin1(kNamen[einheit]) : QString();
}

int ebeneneinheitzuzeichnungseinheit(int einheit)
{
    if (einheit == 6)
        return 7;
    if (einheit == 7)
        return 6;
    return imbereich(einheit, 8) ? einheit : 0;
}

int zeichnungseinheitzuebeneneinheit(int einheit)
{
    // The two tables differ only by the exchange of 6 and 7.
    return ebeneneinheitzuzeichnungseinheit(einheit);
}

void ebenenneuanlegen()
{
    for (int l = 0; l <= kMaxPlanteile; ++l) {
        planteilnamen[l].clear();
        for (int s = 0; s <= kMaxFolien; ++s)
            foliennamen[l][s].clear();
        planteilfolien[l] = 0;
    }
    std::memset(planteilgeschuetzt, 0, sizeof planteilgeschuetzt);
    std::memset(planteileinheit, 0, sizeof planteileinheit);
    std::memset(planteilmerkmal, 0, sizeof planteilmerkmal);
    std::memset(folienschutz, 0, sizeof folienschutz);
    planteilnamen[1] = planteilprefix + QLatin1Char('1');
    foliennamen[1][1] = folienprefix + QLatin1Char('1');
    planteilmassstaebe[1] = 0;
    planteilfolien[1] = 1;
    aktivesplanteil = 1;
    aktivefolie = 1;
}

QString allgemeinezahltext(double wert)
{
    return zd::allgemeinformat(wert, zd::systemdezimaltrennzeichen());
}

QString planteileintragtext(int planteil)
{
    if (!imbereich(planteil, kMaxPlanteile))
        return {};
    QString text = planteilnamen[planteil];
    const double m = planteilmassstaebe[planteil];
    if (m != 0 && m != massstab)
        text += QStringLiteral("   [M 1:") + allgemeinezahltext(m) + QLatin1Char(']');
    return text;
}

QColor planteileintragfarbe(int planteil)
{
    if (imbereich(planteil, kMaxPlanteile) && planteilgeschuetzt[planteil] == 1)
        return QColor(255, 0, 0);
    return QColor(0, 0, 0);
}

QColor folieneintragfarbe(int folie)
{
    if (imbereich(aktivesplanteil, kMaxPlanteile) && imbereich(folie, kMaxFolien)
        && folienschutz[aktivesplanteil][folie] == 1)
        return QColor(255, 0, 0);
    if (imbereich(aktivesplanteil, kMaxPlanteile) && planteilgeschuetzt[aktivesplanteil] == 1)
        return QColor(255, 128, 0);
    return QColor(0, 0, 0);
}

QString eintragschriftname(const QString &name)
{
    return name.size() > 30 ? QStringLiteral("Arial Narrow") : QStringLiteral("MS Sans Serif");
}

Ebenenbefehle ebenenbefehlezustand()
{
    Ebenenbefehle b;
    if (imbereich(aktivesplanteil, kMaxPlanteile) && planteilgeschuetzt[aktivesplanteil] == 1) {
        b.planteilbefehle = false;
        b.folienbefehle = false;
    } else {
        b.folienbefehle = !(imbereich(aktivesplanteil, kMaxPlanteile)
                            && imbereich(aktivefolie, kMaxFolien)
                            && folienschutz[aktivesplanteil][aktivefolie] == 1);
    }
    return b;
}

bool planteilloeschbar()
{
    return planteilvorhanden(2)
        && !(imbereich(aktivesplanteil, kMaxPlanteile) && planteilgeschuetzt[aktivesplanteil] == 1);
}

bool folieloeschbar()
{
    const bool zweite = planteilvorhanden(2) || folievorhanden(aktivesplanteil, 2);
    const bool geschuetzt = imbereich(aktivesplanteil, kMaxPlanteile)
        && imbereich(aktivefolie, kMaxFolien) && folienschutz[aktivesplanteil][aktivefolie] == 1;
    return zweite && !geschuetzt;
}

namespace {

void ebenennummernindieprojektdaten()
{
    projektdatensetzen(kZeileLayerNr, QString::number(aktivesplanteil));
    projektdatensetzen(kZeileSubLayerNr, QString::number(aktivefolie));
}

} // namespace

int Ebenenauswahl::eintrag(int n) const
{
    const auto i = std::find(nummern.begin(), nummern.end(), n);
    return i == nummern.end() ? -1 : int(i - nummern.begin());
}

void planteilauswahlaktualisieren()
{
    planteilauswahl = {};
    if (aktivesplanteil != 0) {
        for (int l = 1; l <= kMaxPlanteile; ++l)
            if (!planteilnamen[l].isEmpty()) {
                planteilauswahl.eintraege << planteilnamen[l];
                planteilauswahl.nummern.push_back(l);
            }
        planteilauswahl.index = planteilauswahl.eintrag(aktivesplanteil);
        massstabpaneltext = QStringLiteral("M 1:") + allgemeinezahltext(planteilmassstab(aktivesplanteil));
    }
    QString datei = ebenenanzeige.oeffnendateiname();
    const int trenner = std::max(datei.lastIndexOf(QLatin1Char('/')), datei.lastIndexOf(QLatin1Char('\\')));
    projektdatensetzen(kZeileDateiName, datei.mid(trenner + 1));
    projektdatensetzen(kZeileMaszStab, massstabpaneltext);
    projektdatensetzen(kZeileGeschossName,
                       imbereich(aktivesplanteil, kMaxPlanteile) ? planteilnamen[aktivesplanteil] : QString());
    ebenennummernindieprojektdaten();
    ebenenanzeige.planteilauswahlgeaendert();
}

void folienauswahlaktualisieren()
{
    folienauswahl = {};
    if (aktivesplanteil != 0 && aktivefolie != 0 && imbereich(aktivesplanteil, kMaxPlanteile)) {
        for (int s = 1; s <= kMaxFolien; ++s)
            if (!foliennamen[aktivesplanteil][s].isEmpty()) {
                folienauswahl.eintraege << foliennamen[aktivesplanteil][s];
                folienauswahl.nummern.push_back(s);
            }
        folienauswahl.index = folienauswahl.eintrag(aktivefolie);
    }
    unterebenensteuerungsichtbar = folievorhanden(aktivesplanteil, 2);
    ebenennummernindieprojektdaten();
    ebenenanzeige.folienauswahlgeaendert();
}

void fixstatus()
{
    ebenenanzeige.befehlezustand(ebenenbefehlezustand());
}

void ebenenanzeigeaktualisieren()
{
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    fixstatus();
    ebenenanzeige.ebenenmanagerlesen();
}
