// Every key of every settings group: written from known values, checked in the file by its
// section, spelling and encoding, then read back over other values and written again.
#include "einstellungstest.h"

#include "platform/inidatei.h"

namespace {

struct Werte {
    TProjektopt projekt;
    double breiten[256] = {};
    std::int32_t farben[256] = {};
    bool normstifte = false;
    std::uint8_t sichtbar[kSichtbarbuttonanzahl] = {};
    std::uint8_t fangen[kFangbuttonanzahl] = {};
    TVermassOpt vermassung;
    twerkzeugopt werkzeug;
    tzeichenhilfenopt zeichenhilfen;
    thilfslinienopt hilfslinien;
    std::uint8_t grau[4] = {};
    QString pfade[kStandardpfadanzahl];
    QString dateien[kLetztedateienanzahl];
    TSpeicherOptionen speichern;
    tfreihandopt freihand;
    tbildexportopt bildexport;
    timportformatopt importformat;
};

// Gives every value a setting that depends on s, so two seeds differ in every key.
void setzen(Werte &w, int s)
{
    const double q = 0.25 * s;
    const std::uint8_t ungerade = s & 1, gerade = (s + 1) & 1;
    w.projekt = {std::int16_t(400 + s), std::int16_t(280 + s), std::uint8_t(4 + s), QStringLiteral("u%1").arg(s),
                 0.5 + q, 50.0 + s};
    blattfix = ungerade;
    flaechenhintergrund = gerade;
    verlaeufehintergrund = ungerade;
    vieleckdefinition = s;
    gefuelltesvieleckdefinition = s + 1;

    for (int n = 0; n < 256; ++n) {
        w.breiten[n] = n + q;
        w.farben[n] = 1000 * s + n;
    }
    w.normstifte = s != 1;
    for (int i = 0; i < kSichtbarbuttonanzahl; ++i)
        w.sichtbar[i] = std::uint8_t((i + s) & 1);
    for (int i = 0; i < kFangbuttonanzahl; ++i)
        w.fangen[i] = std::uint8_t((i + s + 1) & 1);
    aktuellerstift = 10 + s;
    freihandstift = 20 + s;
    freihandglaettenlinie = ungerade;
    wandstift = 30 + s;
    wandstil = 40 + s;
    tuerstift = 50 + s;
    fensterstift = 60 + s;
    nischenstift = 70 + s;
    tuerstift2 = 80 + s;
    daemmungsfaktor = 1 + q;
    nischenstil = 90 + s;
    bruestungsstift = 100 + s;
    bruestungsstift2 = 110 + s;
    hinweisstift = 120 + s;
    hinweisstil = 130 + s;
    hinweispfeil = 140 + s;
    tuerstil = 150 + s;
    fensterstil = 160 + s;
    hintergrundfarbe = 123456 + s;
    hintergrund = ungerade;
    kreismittelpunkte = 2 + s;
    randsichtbar = ungerade;
    importdialogsichtbar = gerade;
    markergroesse = 3 + s;
    markertyp = 40 + s;
    hilfsmarkergroesse = 5 + s;
    hilfsmarkertyp = 20 + s;
    bildausschnittbeibehalten = ungerade;

    TVermassOpt &v = w.vermassung;
    v = {std::uint8_t(1 + s), ungerade, float(1.5 + q), std::uint8_t(5 + s), std::uint8_t(6 + s), std::int8_t(-s),
         float(2 + q), float(3 + q), float(1 + q), std::int8_t(7 + s), 30.0 + s, float(4 + q), float(2 + q),
         QStringLiteral("Font %1").arg(s), 255 * s, s == 1, s != 1, 12.0 + q, std::uint8_t(1 + s),
         std::uint8_t(2 + s), std::uint8_t(3 + s), QStringLiteral("+0,%1").arg(s), QStringLiteral("-0,%1").arg(s),
         8.0 + q, std::uint8_t(s), 5.0 + q};
    auchbeimmessen = ungerade;
    messtexthoehe = 16 + s;
    vortextflag = ungerade;
    nachtextflag = gerade;
    vortext = QStringLiteral("ca. %1").arg(s);
    nachtext = QStringLiteral("m² %1").arg(s);
    messfensterhoehe = 1000 + s;
    putzstaerke = 1.5 + q;

    w.werkzeug = {6 + q, 7 + q, s == 1, 65000 + s, s == 1};
    eigenschaftenuebernehmen = ungerade;

    tzeichenhilfenopt &z = w.zeichenhilfen;
    z = {std::uint8_t(1 + s), s != 1, s != 1, s != 1, s != 1, s == 1, s != 1, 10 + q, 11 + q, 30 + q, s == 1,
         s == 1, 20 + q, s == 1, s == 1, s == 1, s != 1, std::uint8_t(5 + s), s != 1, s == 1, s != 1,
         s != 1, s == 1, s != 1, s == 1, s != 1, s == 1, s != 1, s != 1, s == 1, 0, 0, s != 1};
    primaerfarbe = 777 + s;
    sekundaerfarbe = 888 + s;
    updatesautomatisch = gerade;

    standardfontname = QStringLiteral("Schrift%1").arg(s);
    standardtexthoehe = QStringLiteral("2,%1").arg(s);
    standardzeilenbreite = QStringLiteral("20%1").arg(s);
    standardzeilenabstand = QStringLiteral("11%1").arg(s);
    standardabsatzformat = QString::number(s);
    editorzoom = 6 + s;
    textfarbe = 4000 + s;
    textzweitfarbe = 5000 + s;
    katalogsichtbar = ungerade;
    gruppenmitnamen = gerade;
    umfangangeben = ungerade;
    putzabzug = gerade;
    hilfsliniendruck = ungerade;
    mauszoom = 1 + s;
    schutznichtzeichnen = ungerade;
    druckoption3 = gerade;

    w.hilfslinien = {5 + s, s != 1, 300 + s, 50 + q, 45 + q};
    hilfslinienabstandfeld = 2 + q;
    konstruktionsabstand = 3 + q;
    konstruktionswinkel = 40 + q;
    konstruktionsteiler = 60 + q;
    w.grau[0] = ungerade;
    w.grau[1] = gerade;
    w.grau[2] = ungerade;
    w.grau[3] = gerade;

    fadenkreuzfarbe = s;
    referenzpunktfarbe = s + 1;
    zeichenfarbmodus = s + 2;
    markierungsfarbmodus = s + 3;
    darstellungoptimiert = ungerade;
    clipboardexport = s + 1;
    objekttransferwahl = s;
    objekttransferanpassen = gerade;
    objekttransferkopieren = ungerade;

    for (int i = 0; i < kStandardpfadanzahl; ++i)
        w.pfade[i] = QStringLiteral("/p%1/ä%2").arg(s).arg(i);
    makroquellpfad = QStringLiteral("/rkq%1").arg(s);
    autostartmakro = QStringLiteral("auto%1.mak").arg(s);
    grafikimportfilter = 3 + s;
    for (int i = 0; i < kLetztedateienanzahl; ++i)
        w.dateien[i] = i == 5 ? QString() : QStringLiteral("/d/ö%1_%2.zdz").arg(i).arg(s);

    w.speichern = {s != 1, 60000 * s, s != 1, s == 1, 2 * s, 3 * s, s != 1, s != 1, s != 1, s == 1,
                   QStringLiteral("/auto%1").arg(s), s == 1};
    w.freihand = {10 + q, 3 + q, 8 + q, 3 + q, s == 1, s != 1};
    w.bildexport = {800 + s, 600 + s, std::uint8_t(1 + s), std::uint8_t(2 + s), std::uint8_t(3 + s),
                    std::uint8_t(4 + s), s == 1, std::uint8_t(5 + s)};
    w.importformat = {2 + s, 25.4 + q};

    for (int i = 0; i < 6; ++i) {
        mehrfachlinienstile[i] = std::uint8_t((i + s) & 1);
        mehrfachlinienabstaende[i] = 10 * i + q;
        mehrfachlinienstifte[i] = std::uint8_t(i + s);
        mehrfachlinienstilnr[i] = std::uint8_t(i + 2 * s);
        mehrfachlinienfarben[i] = 100 * i + s;
    }
    mehrfachlinienflag = ungerade;
}

void allesschreiben(Werte &w)
{
    ASSERT_TRUE(projektoptionenspeichern(w.projekt));
    ASSERT_TRUE(stiftbreitenspeichern(w.breiten, 255, w.normstifte, w.farben));
    ASSERT_TRUE(stiftespeichern(QStringLiteral("SichtbarButtons"), w.sichtbar, kSichtbarbuttonanzahl));
    ASSERT_TRUE(vermassungsoptionenspeichern(w.vermassung));
    ASSERT_TRUE(werkzeugeinstellungenspeichern(w.werkzeug));
    ASSERT_TRUE(zeichenhilfenspeichern(w.zeichenhilfen));
    ASSERT_TRUE(texteinstellungenspeichern(QStringLiteral("FangenButtons"), w.fangen, kFangbuttonanzahl));
    ASSERT_TRUE(hilfslinienspeichern(w.hilfslinien));
    ASSERT_TRUE(graueinstellungenspeichern(w.grau[0], w.grau[1], w.grau[2], w.grau[3]));
    ASSERT_TRUE(darstellungspeichern());
    ASSERT_TRUE(clipboardoptionenspeichern());
    ASSERT_TRUE(objekttransferspeichern());
    ASSERT_TRUE(standardpfadespeichern(w.pfade));
    ASSERT_TRUE(dateilistespeichern(w.dateien, kLetztedateienanzahl));
    ASSERT_TRUE(speicheroptionenspeichern(w.speichern));
    ASSERT_TRUE(freihandlinienspeichern(w.freihand));
    ASSERT_TRUE(mehrfachlinienspeichern());
    ASSERT_TRUE(bildexportoptionenspeichern(w.bildexport));
    ASSERT_TRUE(importformatspeichern(w.importformat));
    ASSERT_TRUE(undoschrittespeichern(50));
}

// Reads every group the way start-up does, copying the records into their program values
// where a writer takes them from there.
void allesLesen(Werte &w)
{
    ASSERT_TRUE(projektoptionenladen(w.projekt));
    ASSERT_TRUE(stifteladen(w.breiten, w.farben, w.normstifte));
    ASSERT_TRUE(sichtbarbuttonsladen(QStringLiteral("SichtbarButtons"), w.sichtbar, kSichtbarbuttonanzahl));
    ASSERT_TRUE(vermassungsoptionenladen(w.vermassung));
    ASSERT_TRUE(werkzeugeinstellungenladen(w.werkzeug));
    ASSERT_TRUE(zeichenhilfenladen(w.zeichenhilfen));
    primaerfarbe = w.zeichenhilfen.primaerfarbe;
    sekundaerfarbe = w.zeichenhilfen.sekundaerfarbe;
    ASSERT_TRUE(texteinstellungenladen(QStringLiteral("FangenButtons"), w.fangen, kFangbuttonanzahl));
    ASSERT_TRUE(hilfslinienladen(w.hilfslinien));
    ASSERT_TRUE(graueinstellungenladen(w.grau[0], w.grau[1], w.grau[2], w.grau[3]));
    ASSERT_TRUE(darstellungladen());
    ASSERT_TRUE(clipboardoptionenladen());
    ASSERT_TRUE(objekttransferladen());
    ASSERT_TRUE(standardpfadeladen(w.pfade));
    ASSERT_TRUE(dateilisteladen(w.dateien, kLetztedateienanzahl));
    ASSERT_TRUE(speicheroptionenladen(w.speichern));
    ASSERT_TRUE(freihandlinienladen(w.freihand));
    ASSERT_TRUE(mehrfachlinienladen());
    ASSERT_TRUE(bildexportoptionenladen(w.bildexport));
    ASSERT_TRUE(importformatladen(w.importformat));
}

struct Zeile {
    const char *abschnitt;
    const char *schluessel;
    const char *wert;
};

// The file as seed 1 writes it, with the decimal comma.
const Zeile kErwartet[] = {
    {"Projektoptionen", "varBlattformatBreite:", "401"},
    {"Projektoptionen", "varBlattformatHöhe:", "281"},
    {"Projektoptionen", "Einheit", "5"},
    {"Projektoptionen", "Einheitenname", "u1"},
    {"Projektoptionen", "Faktor", "0,75"},
    {"Projektoptionen", "Maßstab", "51"},
    {"Projektoptionen", "Blatt fix", "1"},
    {"Projektoptionen", "Flächen in Hintergrund", "0"},
    {"Projektoptionen", "Verläufe in Hintergrund", "1"},
    {"Projektoptionen", "Vieleck Definition", "1"},
    {"Projektoptionen", "Gefülltes Vieleck Definition", "2"},
    {"Stiftbreiten", "Normbreite", "0"},
    {"Stifte", "Zeichenstift", "11"},
    {"Stifte", "Freihandstift", "21"},
    {"Stifte", "Freihandglätten", "1"},
    {"Stifte", "Wandstift", "31"},
    {"Stifte", "Wandstil", "41"},
    {"Stifte", "Tuerstift", "51"},
    {"Stifte", "Fensterstift", "61"},
    {"Stifte", "Nischenstift", "71"},
    {"Stifte", "Daemmungstift", "81"},
    {"Daemmung", "Faktor", "1,25"},
    {"Stifte", "Nischenstil", "91"},
    {"Stifte", "Brüstungsstift", "101"},
    {"Stifte", "Türbogenstift", "111"},
    {"Stifte", "Hinweisstift", "121"},
    {"Stifte", "Hinweisstil", "131"},
    {"Stifte", "Hinweispfeil", "141"},
    {"Stifte", "Tuerstil", "151"},
    {"Stifte", "Fensterstil", "161"},
    {"Stifte", "Hintergrundfarbe", "123457"},
    {"Stifte", "Hintergrund", "1"},
    {"Kreise", "Mittelpunkte", "3"},
    {"Rand", "sichtbar", "1"},
    {"Importdialog", "sichtbar", "0"},
    {"Marker", "Groesse", "4"},
    {"Marker", "Typ", "41"},
    {"Hilfsmarker", "Groesse", "6"},
    {"Hilfsmarker", "Typ", "21"},
    {"Ansicht", "fest", "1"},
    {"Vermassung", "&architektengerechte Darstellung", "2"},
    {"Vermassung", "&Maßtext automatisch positionieren", "1"},
    {"Vermassung", "MaßlinienÜberstand:", "1,75"},
    {"Vermassung", "MaßlinienStift:", "6"},
    {"Vermassung", "MaßlinienHilfslinienstift", "7"},
    {"Vermassung", "Masslinienstil", "-1"},
    {"Vermassung", "MaßhilfslinienLänge:", "2,25"},
    {"Vermassung", "MaßhilfslinienÜberstand:", "3,25"},
    {"Vermassung", "MaßlinienbegrenzungenGröße:", "1,25"},
    {"Vermassung", "MaßlinienbegrenzungenStift:", "8"},
    {"Vermassung", "Symbollänge:", "31"},
    {"Vermassung", "Texthöhe:", "4,25"},
    {"Vermassung", "tth", "2,25"},
    {"Vermassung", "Font:", "Font 1"},
    {"Vermassung", "EditFarbe", "255"},
    {"Vermassung", "EditDrucken", "1"},
    {"Vermassung", "mastexthoeheabhaengig", "0"},
    {"Vermassung", "Masslinienabstand", "12,25"},
    {"Vermassung", "mtp", "2"},
    {"Vermassung", "flags", "3"},
    {"Vermassung", "tol", "4"},
    {"Vermassung", "tol1", "+0,1"},
    {"Vermassung", "tol2", "-0,1"},
    {"Vermassung", "mlabstand", "8,25"},
    {"Vermassung", "ende", "1"},
    {"Vermassung", "kotengroesse", "5,25"},
    {"Vermassung", "AuchbeimMessen", "1"},
    {"Vermassung", "messtexthoehe", "17"},
    {"Vermassung", "Vortextflag", "1"},
    {"Vermassung", "Nachtextflag", "0"},
    {"Vermassung", "Vortext", "ca. 1"},
    {"Vermassung", "Nachtext", "m² 1"},
    {"Vermassung", "Fensterhoehe", "1001"},
    {"Vermassung", "Umfang", "1"},
    {"Vermassung", "Putzan", "0"},
    {"Vermassung", "Putz", "1,75"},
    {"Werkzeugeinstellungen", "Abrundungsradius:", "6,25"},
    {"Werkzeugeinstellungen", "Fasenlänge:", "7,25"},
    {"Werkzeugeinstellungen", "Blinkmodus", "1"},
    {"Werkzeugeinstellungen", "Farbe", "65001"},
    {"Werkzeugeinstellungen", "Nuraktive", "1"},
    {"Werkzeugeinstellungen", "Übernehmen", "1"},
    {"Zeichenhilfen", "Koordinaten in", "2"},
    {"Zeichenhilfen", "Größenangaben", "0"},
    {"Zeichenhilfen", "Fadenkreuz", "0"},
    {"Zeichenhilfen", "Nullpunkt sichtbar", "0"},
    {"Zeichenhilfen", "Blattrand", "0"},
    {"Zeichenhilfen", "Heftrandlinks", "1"},
    {"Zeichenhilfen", "Layoutmodus", "0"},
    {"Zeichenhilfen", "Rasterabstand", "10,25"},
    {"Zeichenhilfen", "YRasterabstand", "11,25"},
    {"Zeichenhilfen", "Rasterwinkel", "30,25"},
    {"Zeichenhilfen", "RasterMasstabsabhaengig", "1"},
    {"Zeichenhilfen", "WinkelRaster", "1"},
    {"Zeichenhilfen", "Schrittweite", "20,25"},
    {"Zeichenhilfen", "ImmerBenutzen", "1"},
    {"Zeichenhilfen", "Orthogonal", "1"},
    {"Zeichenhilfen", "LaengenRaster", "1"},
    {"Zeichenhilfen", "Fangaktiv", "0"},
    {"Zeichenhilfen", "Fangradius", "6"},
    {"Zeichenhilfen", "Fangen_afap", "0"},
    {"Zeichenhilfen", "Fangen_sfap", "1"},
    {"Zeichenhilfen", "Fangen_sfsp", "0"},
    {"Zeichenhilfen", "a1", "0"},
    {"Zeichenhilfen", "a2", "1"},
    {"Zeichenhilfen", "a3", "0"},
    {"Zeichenhilfen", "a4", "1"},
    {"Zeichenhilfen", "a5", "0"},
    {"Zeichenhilfen", "a6", "1"},
    {"Zeichenhilfen", "EditierteVermassung", "0"},
    {"Zeichenhilfen", "Gruppen", "0"},
    {"Zeichenhilfen", "Projektdaten", "1"},
    {"Zeichenhilfen", "Primärfarbe", "778"},
    {"Zeichenhilfen", "Sekundärfarbe", "889"},
    {"Zeichenhilfen", "Refpoint", "0"},
    {"Updates", "automatisch", "0"},
    {"Texteinstellungen", "DefFontName", "Schrift1"},
    {"Texteinstellungen", "DefTextHeigth", "2,1"},
    {"Texteinstellungen", "Zeilenbreite", "201"},
    {"Texteinstellungen", "Zeilenabstand", "111"},
    {"Texteinstellungen", "Absatzformat", "1"},
    {"Texteinstellungen", "Editorzoom", "7"},
    {"Texteinstellungen", "Farbe1", "4001"},
    {"Texteinstellungen", "Farbe2", "5001"},
    {"Symbolkatalog", "zeigen", "1"},
    {"Gruppen", "mit Namen", "0"},
    {"Drucken", "Keine Hilfslinien", "1"},
    {"Drucken", "Keine Marker", "0"},
    {"Zoom", "Mausradfaktor", "2"},
    {"Schutz", "nicht zeichnen", "1"},
    {"Hilfslinien", "Art", "6"},
    {"Hilfslinien", "verschiebbar", "0"},
    {"Hilfslinien", "Farbe", "301"},
    {"Hilfslinien", "Teilung", "50,25"},
    {"Hilfslinien", "Winkel", "45,25"},
    {"Hilfslinien", "Abstand", "2,25"},
    {"Hilfslinien", "PAbstand", "3,25"},
    {"Hilfslinien", "kwinkel", "40,25"},
    {"Hilfslinien", "kteiler", "60,25"},
    {"Graueinstellungen", "Planteile", "1"},
    {"Graueinstellungen", "Folien", "0"},
    {"Graueinstellungen", "grauplanteildruck", "1"},
    {"Graueinstellungen", "graufoliedruck", "0"},
    {"Darstellung", "Fadenkreuz", "1"},
    {"Darstellung", "Referenzpunkt", "2"},
    {"Darstellung", "Objekte", "3"},
    {"Darstellung", "Markierung", "4"},
    {"Darstellung", "optimiert", "1"},
    {"Clipboard", "Clipboardexport", "2"},
    {"Ebene aktivieren", "Objekttransfer", "1"},
    {"Ebene aktivieren", "anpassen", "0"},
    {"Ebene aktivieren", "kopieren", "1"},
    {"Standardpfade", "Standard_Zeichnung", "/p1/ä0"},
    {"Standardpfade", "Standard_Import", "/p1/ä1"},
    {"Standardpfade", "Standard_Bitmaps", "/p1/ä2"},
    {"Standardpfade", "Standard_Symbole", "/p1/ä3"},
    {"Standardpfade", "Bibliothek_1", "/p1/ä4"},
    {"Standardpfade", "Bibliothek_5", "/p1/ä8"},
    {"Standardpfade", "Texturen", "/p1/ä9"},
    {"Standardpfade", "Texturen_1", "/p1/ä10"},
    {"Standardpfade", "Texturen_5", "/p1/ä14"},
    {"Standardpfade", "RKQ", "/rkq1"},
    {"Standardpfade", "Autostart", "auto1.mak"},
    {"Skalierungs-Maßstab oder Blattformat einstellen", "Importfilter", "4"},
    {"Skalierungs-Maßstab oder Blattformat einstellen", "Import-EinheitIndex", "3"},
    {"Skalierungs-Maßstab oder Blattformat einstellen", "Import-EinheitFaktor", "25,65"},
    {"Dateien", "Datei0", "/d/ö0_1.zdz"},
    {"Dateien", "Datei4", "/d/ö4_1.zdz"},
    {"Dateien", "Datei5", ""},
    {"Speichern", "Automatisch speichern", "0"},
    {"Speichern", "Alle", "60000"},
    {"Speichern", "Sicherheitskopie anlegen", "0"},
    {"Speichern", "Autosave loeschen", "1"},
    {"Speichern", "bei Programmende", "2"},
    {"Speichern", "DXFSplinemodus", "3"},
    {"Speichern", "DXFSchraffur", "0"},
    {"Speichern", "DXFHilfslinien", "0"},
    {"Speichern", "DXFunsichtbar", "0"},
    {"Speichern", "Autosaveverzeichnis", "1"},
    {"Speichern", "Autosavepfad", "/auto1"},
    {"Speichern", "Bogen360", "1"},
    {"FreihandLinien", "Überstand relativ", "10,25"},
    {"FreihandLinien", "Überstand absolut", "3,25"},
    {"FreihandLinien", "Auslenkung", "8,25"},
    {"FreihandLinien", "Faktor", "3,25"},
    {"FreihandLinien", "Relativer Überstand", "1"},
    {"FreihandLinien", "Beschleunigte Bildschirmdarstellung", "0"},
    {"Mehrfachlinien", "darstellen", "1;0;1;0;1;0;"},
    {"Mehrfachlinien", "Abstand", "0,25;10,25;20,25;30,25;40,25;50,25;"},
    {"Mehrfachlinien", "Stift", "1;2;3;4;5;6;"},
    {"Mehrfachlinien", "Stil", "2;3;4;5;6;7;"},
    {"Mehrfachlinien", "Farbe", "1;101;201;301;401;501;"},
    {"Mehrfachlinien", "Flag", "1"},
    {"BitmapSpeichern", "Breite", "801"},
    {"BitmapSpeichern", "Hoehe", "601"},
    {"BitmapSpeichern", "Aufloesung", "2"},
    {"BitmapSpeichern", "Format", "3"},
    {"BitmapSpeichern", "Farben", "4"},
    {"BitmapSpeichern", "Qualitaet", "5"},
    {"BitmapSpeichern", "AlsBlatt", "1"},
    {"BitmapSpeichern", "DPI", "6"},
    {"Undoschritte", "Anzahl", "50"},
};

// Every value of every section, keyed "section|key" in lower case.
QMap<QString, QString> inhalt(const QString &datei)
{
    const zd::IniDatei ini(datei);
    QMap<QString, QString> m;
    for (const QString &a : ini.readSections())
        for (const QString &k : ini.readSection(a))
            m.insert((a + QLatin1Char('|') + k).toLower(), ini.readString(a, k));
    return m;
}

} // namespace

TEST_F(Einstellungstest, JederSchluesselWirdGeschriebenUndZurueckgelesen)
{
    Werte w;
    setzen(w, 1);
    allesschreiben(w);
    ASSERT_TRUE(dialoge->meldungen().isEmpty());

    const zd::IniDatei ini(inidateiname());
    for (const Zeile &z : kErwartet)
        EXPECT_EQ(ini.readString(Q(z.abschnitt), Q(z.schluessel), QStringLiteral("<fehlt>")), Q(z.wert))
            << z.abschnitt << " / " << z.schluessel;
    for (int n = 0; n <= 255; ++n)
        EXPECT_EQ(ini.readString(Q("Stiftbreiten"), Q("StiftBreite") + QString::number(n)),
                  zahlalseinstellung(n + 0.25)) << n;
    for (int n = 0; n < 256; ++n)
        EXPECT_EQ(ini.readString(Q("Stiftbreiten"), Q("StiftFarbe") + QString::number(n), Q("<fehlt>")),
                  n < kStiftfarbenanzahl ? QString::number(1000 + n) : Q("<fehlt>")) << n;
    for (int i = 0; i < kSichtbarbuttonanzahl; ++i)
        EXPECT_EQ(ini.readString(Q("SichtbarButtons"), Q("Button%1").arg(i)), QString::number((i + 1) & 1));
    for (int i = 0; i < kFangbuttonanzahl; ++i)
        EXPECT_EQ(ini.readString(Q("FangenButtons"), Q("Button%1").arg(i)), QString::number(i & 1));

    // On disk: code page 1252, keys with umlauts, "&" and ":" byte for byte.
    const QByteArray roh = dateibytes();
    EXPECT_TRUE(roh.contains("\r\nMa\xDFlinien\xDC" "berstand:=1,75\r\n"));
    EXPECT_TRUE(roh.contains("\r\n&architektengerechte Darstellung=2\r\n"));
    EXPECT_TRUE(roh.contains("\r\nNachtext=m\xB2 1\r\n"));
    EXPECT_TRUE(roh.contains("[Skalierungs-Ma\xDFstab oder Blattformat einstellen]"));

    const auto erste = inhalt(inidateiname());

    // Other values everywhere, then read the file back and write it anew: every key must
    // come back as it was. The widths of pen 0 and of pens 25 to 255 are written, never read.
    setzen(w, 2);
    allesLesen(w);
    ASSERT_TRUE(QFile::remove(inidateiname()));
    allesschreiben(w);
    const auto zweite = inhalt(inidateiname());
    for (auto it = erste.begin(); it != erste.end(); ++it) {
        const QString k = it.key();
        if (k.startsWith(QLatin1String("stiftbreiten|stiftbreite"))) {
            const int n = k.mid(24).toInt();
            if (n == 0 || n >= kStiftfarbenanzahl)
                continue;
        }
        EXPECT_EQ(zweite.value(k, Q("<fehlt>")), it.value()) << qPrintable(k);
    }
}
