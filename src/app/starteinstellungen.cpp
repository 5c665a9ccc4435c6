// Start-up settings of the main window: the settings groups read into the current values, the
// numbered initialisation blocks, and the groups written back by the clean-up at exit.
#include "annotation/masstexte.h"
#include "app/fenster.h"
#include "app/bearbeitungsdienste.h"

#include "app/fensterdienste.h"
#include "app/meldung.h"
#include "app/starteinstellungen.h"
#include "app/stiftdialog.h"
#include "render/statusanzeige.h"
#include "core/benutzerdaten.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/zahlentext.h"
#include "core/textzugriff.h"
#include "core/zeichenhilfen.h"
#include "core/erzeuger.h"
#include "core/zeichnungstabellen.h"
#include "edit/skalieren.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "platform/inidatei.h"
#include "core/integritaet.h"
#include "files/zdzdatei.h"
#include "render/objektrenderer.h"
#include "render/renderzustand.h"
#include "styles/linienmuster.h"
#include "app/formverwaltung.h"
#include "files/TSpeicherung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

QString letztedateienstart[kLetztedateienanzahl];

const std::int64_t texthoehenliste[8] = {18000, 25000, 35000, 50000, 70000, 100000, 140000, 200000};
const std::int64_t standardtexthoehewert = 35000;


namespace {

const QString kArchitektur = QStringLiteral("Architektur");

// The sheet position in the drawing plane, the origin and the reference point.
void blattposition()
{
    blattlinks = zd::roundToInt(flaechenbreite / 2.0 - blattbreite / 2.0);
    blattoben = zd::roundToInt(flaechenhoehe / 2.0 - blatthoehe / 2.0);
    nullpunktx = blattlinks + 20;
    nullpunkty = blattoben + blatthoehe - 20;
    referenzpunktx = nullpunktx;
    referenzpunkty = nullpunkty;
}

void vermassungsoptionenuebernehmen(const TVermassOpt &v)
{
    massdarstellung = v.massdarstellung;
    masslinienueberstand = v.masslinienueberstand;
    masslinienstift = v.masslinienstift;
    masshilfslinienstift = v.masshilfslinienstift;
    masslinienstil = std::uint8_t(v.masslinienstil);
    masshilfslinienlaenge = v.masshilfslinienlaenge;
    masshilfslinienueberstand = v.masshilfslinienueberstand;
    massbegrenzungsgroesse = v.massbegrenzungsgroesse;
    massbegrenzungsstift = std::uint8_t(v.massbegrenzungsstift);
    masstexthoehe = v.masstexthoehe;
    toleranztexthoehe = v.toleranztexthoehe;
    masseditfarbe = v.editfarbe;
    masseditdrucken = v.editdrucken;
    masslinienabstand = v.masslinienabstand;
    masstextposition = v.masstextposition;
    const std::uint8_t f = v.masstextflags;
    masseinheitanzeigen = f & 1;
    dezimalenglisch = (f >> 1) & 1;
    zeichenradius = (f >> 2) & 1;
    zeichendurchmesserd = (f >> 3) & 1;
    zeichendurchmesser = (f >> 4) & 1;
    gradzeichen = (f >> 5) & 1;
    zeichenm = (f >> 6) & 1;
    massgefuellt = (f >> 7) & 1;
    toleranzplusminus = v.toleranzflags & 1;
    toleranznichthoch = (v.toleranzflags >> 1) & 1;
    zeichentilde = (v.toleranzflags >> 2) & 1;
    toleranzoben = v.toleranzoben;
    toleranzunten = v.toleranzunten;
    masslinienende = v.masslinienende;
    kotengroesse = v.kotengroesse;
    masstextautomatisch = v.masstextautomatisch;
    winkelsymbolgroesse = v.symbollaenge;
    massfont = v.fontname.isEmpty() ? QStringLiteral("Arial") : v.fontname;
    masstexthoeheabhaengig = v.texthoeheabhaengig ? 1 : 0;
}

void zeichenhilfenuebernehmen(const tzeichenhilfenopt &z)
{
    koordinatenin = z.koordinatenin;
    groessenangaben = z.groessenangaben;
    fadenkreuz = z.fadenkreuz;
    referenzpunktsichtbar = z.referenzpunktsichtbar;
    nullpunktsichtbar = z.nullpunktsichtbar;
    blattrand = z.blattrand;
    heftrandlinks = z.heftrandlinks;
    layoutmodus = z.layoutmodus;
    rasterabstand = z.rasterabstand;
    yrasterabstand = z.yrasterabstand;
    rasterwinkel = z.rasterwinkel;
    rastermassstabsabhaengig = z.rastermassstabsabhaengig;
    winkelraster = z.winkelraster;
    schrittweite = z.schrittweite;
    immerbenutzen = z.immerbenutzen;
    orthogonal = z.orthogonal;
    laengenraster = z.laengenraster;
    fangaktiv = z.fangaktiv;
    fangradiusbasis = z.fangradius;
    fangenafap = z.fangenafap;
    fangensfap = z.fangensfap;
    fangensfsp = z.fangensfsp;
    zeichenhilfea1 = z.a1;
    zeichenhilfea2 = z.a2;
    zeichenhilfea3 = z.a3;
    zeichenhilfea4 = z.a4;
    zeichenhilfea5 = z.a5;
    zeichenhilfea6 = z.a6;
    editiertevermassung = z.editiertevermassung;
    gruppenmodus = z.gruppenmodus;
    projektdatenanzeigen = z.projektdatenanzeigen;
    primaerfarbe = z.primaerfarbe;
    sekundaerfarbe = z.sekundaerfarbe;
}

tzeichenhilfenopt zeichenhilfenholen()
{
    tzeichenhilfenopt z;
    z.koordinatenin = koordinatenin;
    z.groessenangaben = groessenangaben;
    z.fadenkreuz = fadenkreuz;
    z.referenzpunktsichtbar = referenzpunktsichtbar;
    z.nullpunktsichtbar = nullpunktsichtbar;
    z.blattrand = blattrand;
    z.heftrandlinks = heftrandlinks;
    z.layoutmodus = layoutmodus;
    z.rasterabstand = rasterabstand;
    z.yrasterabstand = yrasterabstand;
    z.rasterwinkel = rasterwinkel;
    z.rastermassstabsabhaengig = rastermassstabsabhaengig;
    z.winkelraster = winkelraster;
    z.schrittweite = schrittweite;
    z.immerbenutzen = immerbenutzen;
    z.orthogonal = false; // always off at the next start
    z.laengenraster = laengenraster;
    z.fangaktiv = fangaktiv;
    z.fangradius = fangradiusbasis;
    z.fangenafap = fangenafap;
    z.fangensfap = fangensfap;
    z.fangensfsp = fangensfsp;
    z.a1 = zeichenhilfea1;
    z.a2 = zeichenhilfea2;
    z.a3 = zeichenhilfea3;
    z.a4 = zeichenhilfea4;
    z.a5 = zeichenhilfea5;
    z.a6 = zeichenhilfea6;
    z.editiertevermassung = editiertevermassung;
    z.gruppenmodus = gruppenmodus;
    z.projektdatenanzeigen = projektdatenanzeigen;
    z.primaerfarbe = primaerfarbe;
    z.sekundaerfarbe = sekundaerfarbe;
    return z;
}

} // namespace

void letztedateienfiltern(const QString *liste, QString *ergebnis, int anzahl,
                          const std::function<bool(const QString &)> &existiert)
{
    int n = 0;
    for (int i = 0; i < anzahl; ++i)
        if (!liste[i].isEmpty() && existiert(liste[i]))
            ergebnis[n++] = liste[i];
    for (; n < anzahl; ++n)
        ergebnis[n].clear();
}

void TFenster::einstellungenladen()
{
    // The symbol and texture folders the start found are the defaults of their keys.
    QString pfade[kStandardpfadanzahl];
    standardpfadeholen(pfade);
    if (standardpfadeladen(pfade))
        standardpfadesetzen(pfade);

    TVermassOpt v;
    if (vermassungsoptionenladen(v))
        vermassungsoptionenuebernehmen(v);

    einheit = 3;
    einheitenname = QStringLiteral("m");
    einheitenfaktor = 0.001;
    massparameter1 = 0.35;
    massparameter2 = 0.35;
    objektmasstexthoehe = 3.5;
    massparameter3 = 2.0;
    massparameter4 = 0.0;
    objektmassgefuellt = 0;
    objektmassbegrenzungsgroesse = 2.5;

    dateilisteladen(letztedateien, kLetztedateienanzahl);
    clipboardoptionenladen();
    darstellungladen();
    letztedateienfiltern(letztedateien, letztedateienstart, kLetztedateienanzahl,
                         [](const QString &p) { return QFileInfo::exists(p); });

    bool normstifte = true;
    stifteladen(stiftbreiten, stiftfarben, normstifte);
    stiftfarbenverwenden = normstifte ? 1 : 0;

    tzeichenhilfenopt z;
    if (zeichenhilfenladen(z))
        zeichenhilfenuebernehmen(z);
    drehwinkel = 0.0f;
    trimmenmodus = 0;
    kreisbogenmodus = 0;
    eckenmodus = 0;
    bogenmodus = 0;

    twerkzeugopt w;
    if (werkzeugeinstellungenladen(w)) {
        abrundungsradius = w.abrundungsradius;
        fasenlaenge = w.fasenlaenge;
        blinkmodus = w.blinkmodus;
        blinkfarbe = w.blinkfarbe;
    }

    polygonewaehlbar = 1;

    blattposition();

    thilfslinienopt h;
    if (hilfslinienladen(h)) {
        hilfslinienart = h.art;
        hilfslinienverschiebbar = h.verschiebbar;
        hilfslinienfarbe = h.farbe;
        hilfslinienteilung = h.teilung;
        hilfslinienwinkel = h.winkel;
    }
    teilungsvorgabe = 50;
    winkelvorgabe = 45;

    mehrfachlinienladen();
    blinkphase = 0;

    architektureinstellungenladen();
}

void architektureinstellungenladen()
{
    const QString datei = inidateiname();
    if (datei.isEmpty())
        return;
    zd::IniDatei ini(datei);
    wanddicke = textalszahl(ini.readString(kArchitektur, QStringLiteral("Wand"), QStringLiteral("36.5"))) * 10;
    tuerbreite = textalszahl(ini.readString(kArchitektur, QString::fromUtf8("Tür"), QStringLiteral("101"))) * 10;
    fensterbreite = textalszahl(ini.readString(kArchitektur, QStringLiteral("Fenster"), QStringLiteral("126"))) * 10;
    wandschraffiert = ini.readBool(kArchitektur, QStringLiteral("Schraffur"), true);
}

void TFenster::architektureinstellungenspeichern()
{
    const QString datei = inidateiname();
    if (datei.isEmpty())
        return;
    zd::IniDatei ini(datei);
    bool ok = ini.writeString(kArchitektur, QStringLiteral("Wand"), zahlalseinstellung(wanddicke / 10));
    ok = ini.writeString(kArchitektur, QString::fromUtf8("Tür"), zahlalseinstellung(tuerbreite / 10)) && ok;
    ok = ini.writeString(kArchitektur, QStringLiteral("Fenster"), zahlalseinstellung(fensterbreite / 10)) && ok;
    ok = ini.writeBool(kArchitektur, QStringLiteral("Schraffur"), wandschraffiert) && ok;
    if (!ok)
        meldung::fehler(QStringLiteral("Die Einstellungsdatei konnte nicht geschrieben werden: ") + datei);
}

void TFenster::initialisieren()
{
    auto block = [this](int n, const std::function<void()> &f) { schritt(n, "Initialisierungsfehler ", f); };
    dateiziehen = 0;
    block(1, [this] {
        InitFangenButtons();
        InitSichtbarButtons();
    });

    kerninitialisieren();
    bearbeitungsdiensteanbinden();
    formfabriksetzen(QStringLiteral("speicherung"), [] { return new TSpeicherung(Fenster); });
    block(3, [] { linienstiletabelleladen(datenordner()); });

    TProjektopt p;
    bool gelesen = false;
    try {
        gelesen = projektoptionenladen(p);
        if (gelesen) {
            blattbreite = p.blattbreite;
            blatthoehe = p.blatthoehe;
            einheit = p.einheit;
            einheitenname = p.einheitenname;
            einheitenfaktor = p.einheitenfaktor;
            massstab = p.massstab;
        }
    } catch (...) {
    }
    if (!gelesen && inidateiname().isEmpty()) {
        meldung::fehler(stringressource(3003));
        m_beenden = true;
    }
    if (massstab == 0)
        massstab = 100;
    if (blattbreite == 0)
        blattbreite = 297;
    if (blatthoehe == 0)
        blatthoehe = 210;
    if (einheitenfaktor == 0) {
        einheit = 3;
        einheitenname = QStringLiteral("m");
        einheitenfaktor = 0.001;
    }
    // The readouts show the unit's decimals before the coordinate panel first opens.
    anzeigedezimalensetzen();
    try {
        TSpeicherOptionen s;
        if (speicheroptionenladen(s)) {
            automatischspeichern = s.automatischspeichern;
            autosaveintervall = s.autosaveintervall;
            sicherheitskopie = s.sicherheitskopie;
            autosaveaktiviert = s.autosaveloeschen;
            speichernbeiprogrammende = std::uint8_t(s.beiprogrammende);
            autosaveverzeichnisaktiv = s.autosaveverzeichnis;
            autosavepfad = s.autosavepfad;
            bogen360 = s.bogen360;
            dxfsplinemodus = std::uint8_t(s.dxfsplinemodus);
            dxfschraffur = s.dxfschraffur ? 1 : 0;
            dxfhilfslinien = s.dxfhilfslinien ? 1 : 0;
            dxfunsichtbar = s.dxfunsichtbar ? 1 : 0;
        }
    } catch (...) {
    }
    flaechenbreite = 10000;
    flaechenhoehe = 10000;
    block(4, [] {
        graueinstellungenladen(graueplanteile, grauefolien, grauplanteildruck, graufoliedruck);
        blattposition();
        zoomfaktor = 1.0;
    });
    block(5, [this] { menuehakensetzen(); });
}

void TFenster::Aufraeumen()
{
    if (!einstellungenschreiben)
        return;
    temporaeredateienloeschen(QCoreApplication::applicationFilePath());
    sichtbarbuttonsspeichern();
    QString liste[kLetztedateienanzahl];
    for (int i = 0; i < kLetztedateienanzahl; ++i)
        liste[i] = letztedateien[i];
    dateilistespeichern(liste, kLetztedateienanzahl);
    zeichenhilfenspeichern(zeichenhilfenholen());
    QString pfade[kStandardpfadanzahl];
    standardpfadeholen(pfade);
    standardpfadespeichern(pfade);
    graueinstellungenspeichern(graueplanteile, grauefolien, grauplanteildruck, graufoliedruck);
    undoschrittespeichern(undotiefe);
    architektureinstellungenspeichern();
    fensterdienste().einstellungenspeichern();
}
