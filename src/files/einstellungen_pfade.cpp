// Settings groups of the folders, recent files, save options, tool and export settings, and
// the line-style library beside the program.
#include "files/einstellungsgruppen.h"
#include "files/einstellungstabellen.h"

#include "core/listenhilfen.h"
#include "core/rounding.h"
#include "platform/dialoge.h"
#include "platform/inidatei.h"
#include "platform/uhr.h"
#include "render/linienstiltabelle.h"
#include "styles/linienmuster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

using W = Wertart;

namespace {

const QString kImportformat = Q("Skalierungs-Maßstab oder Blattformat einstellen");
const char *const kPfadschluessel[kStandardpfadanzahl] = {
    "Standard_Zeichnung", "Standard_Import", "Standard_Bitmaps", "Standard_Symbole", "Bibliothek_1",
    "Bibliothek_2",       "Bibliothek_3",    "Bibliothek_4",     "Bibliothek_5",     "Texturen",
    "Texturen_1",         "Texturen_2",      "Texturen_3",       "Texturen_4",       "Texturen_5"};

std::vector<Einstellung> pfadtabelle(QString *pfade)
{
    const QString S = Q("Standardpfade");
    const QString aktuell = QDir::currentPath();
    std::vector<Einstellung> t;
    for (int i = 0; i < kStandardpfadanzahl; ++i) {
        QString vorgabe;
        if (i == 0)
            vorgabe = aktuell + Q("/Zeichnungen/");
        else if (i == 1 || i == 2)
            vorgabe = aktuell;
        else if (i == 3 || i == 9)
            vorgabe = pfade[i]; // the folder start-up already found
        t.push_back(einst(S, kPfadschluessel[i], W::Text, vorgabe, &pfade[i]));
    }
    t.push_back(einst(S, "RKQ", W::Text, QString(), &makroquellpfad));
    t.push_back(einst(S, "Autostart", W::Text, QString(), &autostartmakro));
    return t;
}

std::vector<Einstellung> speichertabelle(TSpeicherOptionen &r)
{
    const QString S = Q("Speichern");
    return {
        einst(S, "Automatisch speichern", W::Schalter, Q("1"), &r.automatischspeichern),
        einst(S, "Alle", W::GanzzahlStreng, Q("600000"), &r.autosaveintervall),
        einst(S, "Sicherheitskopie anlegen", W::Schalter, Q("1"), &r.sicherheitskopie),
        einst(S, "Autosave loeschen", W::Schalter, Q("0"), &r.autosaveloeschen),
        einst(S, "bei Programmende", W::GanzzahlStreng, Q("1"), &r.beiprogrammende),
        einst(S, "DXFSplinemodus", W::GanzzahlStreng, Q("1"), &r.dxfsplinemodus),
        einst(S, "DXFSchraffur", W::Schalter, Q("1"), &r.dxfschraffur),
        einst(S, "DXFHilfslinien", W::Schalter, Q("1"), &r.dxfhilfslinien),
        einst(S, "DXFunsichtbar", W::Schalter, Q("1"), &r.dxfunsichtbar),
        einst(S, "Autosaveverzeichnis", W::Schalter, Q("0"), &r.autosaveverzeichnis),
        einst(S, "Autosavepfad", W::Text, QString(), &r.autosavepfad),
        einst(S, "Bogen360", W::Schalter, Q("0"), &r.bogen360),
    };
}

std::vector<Einstellung> freihandtabelle(tfreihandopt &r)
{
    const QString F = Q("FreihandLinien");
    return {
        einst(F, "Überstand relativ", W::Zahl, Q("10"), &r.ueberstandrelativ),
        einst(F, "Überstand absolut", W::Zahl, Q("3"), &r.ueberstandabsolut),
        einst(F, "Auslenkung", W::Zahl, Q("8"), &r.auslenkung),
        einst(F, "Faktor", W::Zahl, Q("3"), &r.faktor),
        einst(F, "Relativer Überstand", W::Schalter, Q("0"), &r.relativerueberstand),
        einst(F, "Beschleunigte Bildschirmdarstellung", W::Schalter, Q("1"), &r.beschleunigt),
    };
}

std::vector<Einstellung> bildexporttabelle(tbildexportopt &r)
{
    const QString B = Q("BitmapSpeichern");
    return {
        einst(B, "Breite", W::Ganzzahl, Q("640"), &r.breite),
        einst(B, "Hoehe", W::Ganzzahl, Q("480"), &r.hoehe),
        einst(B, "Aufloesung", W::Ganzzahl, Q("4"), &r.aufloesung),
        einst(B, "Format", W::Ganzzahl, Q("0"), &r.format),
        einst(B, "Farben", W::Ganzzahl, Q("0"), &r.farben),
        einst(B, "Qualitaet", W::Ganzzahl, Q("0"), &r.qualitaet),
        einst(B, "AlsBlatt", W::Schalter, Q("0"), &r.alsblatt),
        einst(B, "DPI", W::Ganzzahl, Q("0"), &r.dpi),
    };
}

std::vector<Einstellung> importformattabelle(timportformatopt &r)
{
    return {
        einst(kImportformat, "Import-EinheitIndex", W::Ganzzahl, Q("0"), &r.einheitindex),
        einst(kImportformat, "Import-EinheitFaktor", W::Zahl, Q("1000"), &r.einheitfaktor),
    };
}

const QString kMehrfachlinien = Q("Mehrfachlinien");

} // namespace

// ---- Standard folders ----

void standardpfadeholen(QString *p)
{
    QString *const werte[kStandardpfadanzahl] = {&zeichnungspfad, &importpfad, &bitmappfad, &symbolpfad,
                                                 &bibliothek1,    &bibliothek2, &bibliothek3, &bibliothek4,
                                                 &bibliothek5,    &texturenpfad, &texturen1, &texturen2,
                                                 &texturen3,      &texturen4,   &texturen5};
    for (int i = 0; i < kStandardpfadanzahl; ++i)
        p[i] = *werte[i];
}

void standardpfadesetzen(const QString *p)
{
    QString *const werte[kStandardpfadanzahl] = {&zeichnungspfad, &importpfad, &bitmappfad, &symbolpfad,
                                                 &bibliothek1,    &bibliothek2, &bibliothek3, &bibliothek4,
                                                 &bibliothek5,    &texturenpfad, &texturen1, &texturen2,
                                                 &texturen3,      &texturen4,   &texturen5};
    for (int i = 0; i < kStandardpfadanzahl; ++i)
        *werte[i] = p[i];
}

bool standardpfadeladen(QString *pfade)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        tabellelesen(ini, pfadtabelle(pfade));
        autostartmakroentfernenaktiv = autostartmakro.isEmpty() ? 0 : 1;
    });
}

bool standardpfadespeichern(const QString *pfade)
{
    QString kopie[kStandardpfadanzahl];
    std::copy(pfade, pfade + kStandardpfadanzahl, kopie);
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        auto t = pfadtabelle(kopie);
        t.push_back(einst(kImportformat, "Importfilter", W::Ganzzahl, Q("1"), &grafikimportfilter));
        return tabelleschreiben(ini, t);
    });
}

// ---- Recent files ----

namespace {
std::vector<Einstellung> dateitabelle(QString *liste, int anzahl)
{
    std::vector<Einstellung> t;
    for (int i = 0; i < anzahl; ++i)
        t.push_back(Einstellung{Q("Dateien"), Q("Datei") + QString::number(i), W::Text, QString(), &liste[i]});
    return t;
}
} // namespace

bool dateilisteladen(QString *liste, int anzahl)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) { tabellelesen(ini, dateitabelle(liste, anzahl)); });
}

bool dateilistespeichern(const QString *liste, int anzahl)
{
    std::vector<QString> kopie(liste, liste + anzahl);
    return einstellungsgruppeschreiben(
        [&](zd::IniDatei &ini) { return tabelleschreiben(ini, dateitabelle(kopie.data(), anzahl)); });
}

// ---- Save options ----

bool speicheroptionenladen(TSpeicherOptionen &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        tabellelesen(ini, speichertabelle(r));
        if (ini.readBool(Q("PLA-Export"), Q("aktiv"), false))
            planexportsichtbar = 1;
        const QString D = Q("Drucken");
        std::vector<Einstellung> t{
            einst(D, "Funktion", W::GanzzahlStreng, Q("0"), &druckmethode),
            einst(D, "Segmente", W::GanzzahlStreng, Q("1"), &drucksegmente),
            einst(D, "Texturgrenze", W::Schalter, Q("1"), &texturgrenze),
            einst(D, "Keine Hilfslinien", W::Schalter, Q("0"), &hilfsliniendruck),
            einst(D, "PDFoptimieren", W::Schalter, Q("0"), &pdfoptimieren),
        };
        t[1].danach = [] {
            if (drucksegmente > 2)
                drucksegmente = 1;
            // The stretch switches of the print settings always start off.
            druckstretch0 = 0;
            druckstretch1 = 0;
        };
        tabellelesen(ini, t);
    });
}

bool speicheroptionenspeichern(const TSpeicherOptionen &r)
{
    TSpeicherOptionen kopie = r;
    return einstellungsgruppeschreiben(
        [&](zd::IniDatei &ini) { return tabelleschreiben(ini, speichertabelle(kopie)); });
}

// ---- Freehand lines, picture export, import scale, undo depth ----

bool freihandlinienladen(tfreihandopt &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) { tabellelesen(ini, freihandtabelle(r)); });
}

bool freihandlinienspeichern(const tfreihandopt &r)
{
    tfreihandopt kopie = r;
    return einstellungsgruppeschreiben(
        [&](zd::IniDatei &ini) { return tabelleschreiben(ini, freihandtabelle(kopie)); });
}

bool bildexportoptionenladen(tbildexportopt &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) { tabellelesen(ini, bildexporttabelle(r)); });
}

bool bildexportoptionenspeichern(const tbildexportopt &r)
{
    tbildexportopt kopie = r;
    return einstellungsgruppeschreiben(
        [&](zd::IniDatei &ini) { return tabelleschreiben(ini, bildexporttabelle(kopie)); });
}

bool importformatladen(timportformatopt &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        try {
            tabellelesen(ini, importformattabelle(r));
        } catch (const Konvertierungsfehler &) {
            r.einheitindex = 0;
            r.einheitfaktor = 1000;
        }
        grafikimportfilter = ini.readInteger(kImportformat, Q("Importfilter"), 1);
    });
}

bool importformatspeichern(const timportformatopt &r)
{
    timportformatopt kopie = r;
    return einstellungsgruppeschreiben(
        [&](zd::IniDatei &ini) { return tabelleschreiben(ini, importformattabelle(kopie)); });
}

bool undoschrittespeichern(int tiefe)
{
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        return eintragschreiben(ini, einst(Q("Undoschritte"), "Anzahl", W::Ganzzahl, QString(), &tiefe));
    });
}

// ---- Multi-lines ----

bool mehrfachlinienladen()
{
    return einstellungsgruppelesen([](const zd::IniDatei &ini) {
        const QString M = kMehrfachlinien;
        bool darstellen[6];
        std::copy(mehrfachlinienstile, mehrfachlinienstile + 6, darstellen);
        try {
            textzuboolfeld(ini.readString(M, Q("darstellen"), Q("1;1;1;1;1;1;")), darstellen);
        } catch (const Konvertierungsfehler &) {
            std::copy(darstellen, darstellen + 6, mehrfachlinienstile);
            throw;
        }
        std::copy(darstellen, darstellen + 6, mehrfachlinienstile);
        textzufloatfeld(ini.readString(M, Q("Abstand"), Q("0;50;100;150,200;250;300;")), mehrfachlinienabstaende);
        textzubytefeld(ini.readString(M, Q("Stift"), Q("1;1;1;1;1;1;")), mehrfachlinienstifte);
        textzubytefeld(ini.readString(M, Q("Stil"), Q("1;1;2;3;4;5;")), mehrfachlinienstilnr);
        textzuintfeld(ini.readString(M, Q("Farbe"), Q("0;0;0;0;0;0;")), mehrfachlinienfarben);
        mehrfachlinienflag = ini.readBool(M, Q("Flag"), false) ? 1 : 0;
    });
}

bool mehrfachlinienspeichern()
{
    return einstellungsgruppeschreiben([](zd::IniDatei &ini) {
        const QString M = kMehrfachlinien;
        bool darstellen[6];
        for (int i = 0; i < 6; ++i)
            darstellen[i] = mehrfachlinienstile[i] != 0;
        QString t[5];
        boolfeldzutext(t[0], darstellen, 6);
        floatfeldzutext(t[1], mehrfachlinienabstaende, 6);
        bytefeldzutext(t[2], mehrfachlinienstifte, 6);
        bytefeldzutext(t[3], mehrfachlinienstilnr, 6);
        intfeldzutext(t[4], mehrfachlinienfarben, 6);
        return ini.writeString(M, Q("darstellen"), t[0]) && ini.writeString(M, Q("Abstand"), t[1])
            && ini.writeString(M, Q("Stift"), t[2]) && ini.writeString(M, Q("Stil"), t[3])
            && ini.writeString(M, Q("Farbe"), t[4]) && ini.writeString(M, Q("Flag"), mehrfachlinienflag ? Q("1") : Q("0"));
    });
}

// ---- Line-style library ----

bool linienbibliothekladen()
{
    const QString ordner = programmpfad.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : programmpfad;
    const QString datei = ordner + Q("Linien.ini");
    if (!QFileInfo::exists(datei)) {
        linienbibliothekvorhanden = 0;
        return false;
    }
    linienbibliothekvorhanden = 1;
    const zd::IniDatei ini(datei);
    if (ini.readString(Q("Linien"), Q("Version"), Q("keine Version")) != Q("1.03"))
        return false;
    const QStringList namen = ini.readSection(Q("Namen"));
    if (namen.size() > kBenutzerlinienstilanzahl)
        return true;
    for (int i = 1; i <= namen.size(); ++i) {
        const QString &name = namen.at(i - 1);
        linienstildateinamen[i] = name;
        const QString abstand = ini.readString(name, Q("Abstand"), Q("2,00;3,00;4,00;5,00;6,00;7,00;"));
        double werte[6] = {0, 0, 0, 0, 0, 0};
        textzufloatfeld(abstand, werte);
        double laengen[6];
        double summe = 0;
        for (int k = 0; k < 6; ++k) {
            laengen[k] = zd::roundHalfEven(werte[k]);
            summe += laengen[k];
        }
        zd::linienstil::setzedash(i + 11, summe, 6, laengen, 6);
        linienstilstifte[i] = static_cast<std::uint8_t>(textalsganzzahl(ini.readString(name, Q("DXF"), Q("0"))));
    }
    return true;
}

// ---- Autosave switch ----

void autosavestarten()
{
    TSpeicherOptionen r;
    bool gelesen = false;
    try {
        gelesen = speicheroptionenladen(r);
    } catch (const Konvertierungsfehler &) {
        // A damaged "Alle" keeps the switch and interval in force; only the clock restarts.
        autosavezeit = std::abs(zd::uhr::jetztMs());
        return;
    }
    if (!gelesen) {
        zd::fehlermeldung(Q("Ein interner Fehler ist aufgetreten: INI-Datei-Name nicht gesetzt!"));
        einstellungsdienste().programmbeenden();
        return;
    }
    automatischspeichern = r.automatischspeichern ? 1 : 0;
    autosaveintervall = r.autosaveintervall;
    autosavezeit = std::abs(zd::uhr::jetztMs());
}
