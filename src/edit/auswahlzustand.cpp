#include "edit/auswahlzustand.h"

std::uint8_t fixierungdeaktiviert = 0;
std::uint8_t pfeilklickaktiv = 0;
QString letztergruppenname;
std::uint8_t hilfslinienausnehmen = 0;
std::uint8_t ebenenskalierungaktiv = 0;
std::uint8_t exportohneaktivierung = 0;

std::uint8_t referenzsuche = 0;
double trefferabstand = 0;
double suchzoomfaktor = 0;
std::uint8_t suchzoomaktiv = 0;

std::int32_t trefferliste[kTrefferlistengroesse + 1] = {};
std::uint16_t klickanzahl = 1;
std::uint16_t trefferlistenposition = 0;
std::int32_t letztesuchex = 0;
std::int32_t letztesuchey = 0;
std::int32_t treffergruppentiefe = 0;
std::uint8_t pfeilsuche = 0;
std::uint8_t einzelsuche = 0;
double masstextrahmenx[6] = {};
double masstextrahmeny[6] = {};
std::uint8_t ohneneuzeichnen = 0;

double rahmengrenzexmin = 1e9;
double rahmengrenzeymin = 1e9;
double rahmengrenzexmax = -1e9;
double rahmengrenzeymax = -1e9;
std::int32_t auswahlelementanzahl = 0;
std::int16_t auswahlgruppenanzahl = 0;
std::uint8_t fuellungausgewaehlt = 0;
std::uint8_t schraffurausgewaehlt = 0;
std::uint8_t verlaufausgewaehlt = 0;
std::uint8_t teilauswahlvorhanden = 0;
std::uint8_t bereichgross = 0;
std::uint8_t drehvorschaurahmen = 0;
std::uint8_t verschiebenwiederholen = 0;
std::uint8_t metafileausgewaehlt = 0;
std::uint8_t bereichsmodus = 0;
std::uint8_t vorschauzeitmessung = 0;
std::uint8_t gruppenbereichlaeuft = 0;

std::int32_t letztersicherungswerkzeug = -1;
std::uint8_t primaerfarbegewaehlt = 0;
std::uint8_t sekundaerfarbegewaehlt = 0;

double masstextpunktx = 0;
double masstextpunkty = 0;
double masstextankerx = 0;
double masstextankery = 0;

void auswahlzustandzuruecksetzen()
{
    fixierungdeaktiviert = 0;
    zeichenhilfea1 = 1;
    zeichenhilfea2 = 1;
    zeichenhilfea3 = 0;
    zeichenhilfea4 = 1;
    zeichenhilfea5 = 0;
    zeichenhilfea6 = 0;
    pfeilklickaktiv = 0;
    letztergruppenname.clear();
    hilfslinienausnehmen = 0;
    ebenenskalierungaktiv = 0;
    exportohneaktivierung = 0;
    referenzsuche = 0;
    trefferabstand = 0;
    suchzoomfaktor = 0;
    suchzoomaktiv = 0;
    klickanzahl = 1;
    trefferlistenposition = 0;
    letztesuchex = 0;
    letztesuchey = 0;
    treffergruppentiefe = 0;
    pfeilsuche = 0;
    einzelsuche = 0;
    ohneneuzeichnen = 0;
    bearbeitungsmodus = 0;
    rahmengrenzexmin = rahmengrenzeymin = 1e9;
    rahmengrenzexmax = rahmengrenzeymax = -1e9;
    auswahlelementanzahl = 0;
    auswahlgruppenanzahl = 0;
    fuellungausgewaehlt = schraffurausgewaehlt = verlaufausgewaehlt = 0;
    gruppeninfoaktiv = teilauswahlvorhanden = 0;
    bereichgross = drehvorschaurahmen = verschiebenwiederholen = 0;
    metafileausgewaehlt = bereichsmodus = vorschauzeitmessung = gruppenbereichlaeuft = 0;
    markierteanzahl = 0;
    letztersicherungswerkzeug = -1;
    primaerfarbegewaehlt = sekundaerfarbegewaehlt = 0;
}
