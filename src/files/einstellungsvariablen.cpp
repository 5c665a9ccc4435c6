// Definitions of the program values the settings groups fill.
#include "files/einstellungsgruppen.h"

#include <QPrinterInfo>

std::uint8_t automatischspeichern;
std::int32_t autosaveintervall;
std::uint8_t sicherheitskopie;
std::uint8_t autosaveaktiviert;
std::uint8_t speichernbeiprogrammende;
std::uint8_t autosaveverzeichnisaktiv;
QString autosavepfad;
QString zeichnungspfad;
QString importpfad;
QString bitmappfad;
QString bibliothek1, bibliothek2, bibliothek3, bibliothek4, bibliothek5;
QString texturen1, texturen2, texturen3, texturen4, texturen5;
QString makroquellpfad;
QString autostartmakro;
QString letztedateien[kLetztedateienanzahl];
std::uint8_t updatesautomatisch;
double schrittweite;
std::uint8_t immerbenutzen;
std::uint8_t orthogonal;
std::uint8_t laengenraster;
std::int32_t sekundaerfarbe;
std::uint8_t wandstift, tuerstift, fensterstift, nischenstift;
std::uint8_t tuerstift2;
double daemmungsfaktor;
std::uint8_t nischenstil, wandstil, tuerstil, fensterstil;
std::uint8_t bruestungsstift;
std::uint8_t bruestungsstift2;
std::uint8_t hinweisstil, hinweisstift, hinweispfeil;
std::uint8_t auchbeimmessen;
double messfensterhoehe;
std::int32_t messtexthoehe;
std::uint8_t vortextflag, nachtextflag;
QString vortext, nachtext;
std::int32_t editorzoom;
std::int32_t textfarbe, textzweitfarbe;
std::uint8_t freihandstift;
std::uint8_t blinkmodus;
std::int32_t hilfslinienart;
std::int32_t hilfslinienfarbe;
double hilfslinienteilung;
double hilfslinienwinkel;
double winkelvorgabe;
double teilungsvorgabe;
std::uint8_t mehrfachlinienstile[6];
double mehrfachlinienabstaende[6];
std::uint8_t mehrfachlinienstifte[6];
std::uint8_t mehrfachlinienstilnr[6];
std::int32_t mehrfachlinienfarben[6];
std::uint8_t mehrfachlinienflag;
std::uint8_t mauszoom;
std::int32_t druckmethode;
std::uint8_t pdfoptimieren;
std::uint8_t druckstretch0, druckstretch1;
QString aktuellerdrucker;
std::uint8_t dxfschraffur = 1, dxfhilfslinien = 1, dxfunsichtbar = 1; // on until the settings say otherwise
std::uint8_t bogen360;
std::int32_t grafikimportfilter;
std::uint8_t linienbibliothekvorhanden;
std::int32_t objekttransferwahl;
std::uint8_t objekttransferanpassen;
std::uint8_t objekttransferkopieren;
std::uint8_t blattfix;
std::uint8_t flaechenhintergrund;
std::uint8_t verlaeufehintergrund;
std::int32_t vieleckdefinition;
std::int32_t gefuelltesvieleckdefinition;
std::uint8_t freihandglaettenlinie;
std::uint8_t freihandglaettenflaeche;
QString breitenfaktortext;
std::int32_t markergroesse;
std::int32_t markertyp;
std::int32_t hilfsmarkergroesse;
std::int32_t hilfsmarkertyp;
std::uint8_t eigenschaftenuebernehmen;
double putzstaerke;
std::uint8_t umfangangeben;
std::uint8_t putzabzug;
QString standardfontname, standardtexthoehe, standardzeilenbreite, standardzeilenabstand, standardabsatzformat;
std::uint8_t katalogsichtbar;
double hilfslinienabstandfeld;
double konstruktionsabstand;
double konstruktionswinkel;
double konstruktionsteiler;
std::uint8_t autostartmakroentfernenaktiv;
std::uint8_t planexportsichtbar;

QStringList systemdrucker() { return QPrinterInfo::availablePrinterNames(); }

Einstellungsdienste &einstellungsdienste()
{
    static Einstellungsdienste d;
    return d;
}
