// Settings groups of the drawing defaults, the pens, the dimension style and the tools.
#include "files/einstellungsgruppen.h"
#include "files/einstellungstabellen.h"

#include "platform/inidatei.h"

using W = Wertart;

namespace {

const QString kProjekt = Q("Projektoptionen");
const QString kStiftbreiten = Q("Stiftbreiten");
const QString kStifte = Q("Stifte");
const QString kVermassung = Q("Vermassung");
const QString kWerkzeug = Q("Werkzeugeinstellungen");

std::vector<Einstellung> projekttabelle(TProjektopt &r)
{
    std::vector<Einstellung> t{
        einst(kProjekt, "varBlattformatBreite:", W::GanzzahlStreng, Q("390"), &r.blattbreite),
        einst(kProjekt, "varBlattformatHöhe:", W::GanzzahlStreng, Q("270"), &r.blatthoehe),
        einst(kProjekt, "Einheit", W::GanzzahlStreng, Q("3"), &r.einheit),
        einst(kProjekt, "Einheitenname", W::Text, Q("m"), &r.einheitenname),
        einst(kProjekt, "Faktor", W::Zahl, Q("0.001"), &r.einheitenfaktor),
        einst(kProjekt, "Maßstab", W::Zahl, Q("100"), &r.massstab),
    };
    t[3].danach = [&r] {
        if (r.einheit >= 9 && r.einheit <= 127) {
            r.einheit = 3;
            r.einheitenname = Q("m");
        }
    };
    return t;
}

// The keys of the main window's panels kept in "Projektoptionen"; the text settings write them.
std::vector<Einstellung> projektfenstertabelle()
{
    return {
        einst(kProjekt, "Blatt fix", W::Schalter, Q("0"), &blattfix),
        einst(kProjekt, "Flächen in Hintergrund", W::Schalter, Q("0"), &flaechenhintergrund),
        einst(kProjekt, "Verläufe in Hintergrund", W::Schalter, Q("0"), &verlaeufehintergrund),
        einst(kProjekt, "Vieleck Definition", W::GanzzahlStreng, Q("0"), &vieleckdefinition),
        einst(kProjekt, "Vieleck Definition", W::GanzzahlStreng, Q("0"), &vieleckdefinition),
        einst(kProjekt, "Gefülltes Vieleck Definition", W::GanzzahlStreng, Q("0"), &gefuelltesvieleckdefinition),
    };
}

void druckerwaehlen(const QString &name)
{
    if (name.isEmpty())
        return;
    const QString vorher = aktuellerdrucker;
    try {
        for (const QString &drucker : einstellungsdienste().installiertedrucker())
            if (drucker == name)
                aktuellerdrucker = drucker;
    } catch (...) {
        aktuellerdrucker = vorher;
    }
}

// Pen assignments and display switches after the pen table, in reading order.
std::vector<Einstellung> stiftetabelle()
{
    const QString D = Q("Daemmung");
    std::vector<Einstellung> t{
        einst(kStifte, "Zeichenstift", W::Ganzzahl, Q("3"), &aktuellerstift),
        einst(kStifte, "Wandstift", W::Ganzzahl, Q("3"), &wandstift),
        einst(kStifte, "Tuerstift", W::Ganzzahl, Q("3"), &tuerstift),
        einst(kStifte, "Fensterstift", W::Ganzzahl, Q("3"), &fensterstift),
        einst(kStifte, "Freihandstift", W::Ganzzahl, Q("5"), &freihandstift),
        einst(kStifte, "Freihandglätten", W::Schalter, Q("0"), &freihandglaettenlinie),
        einst(kStifte, "Nischenstift", W::Ganzzahl, Q("3"), &nischenstift),
        einst(kStifte, "Daemmungstift", W::Ganzzahl, Q("3"), &tuerstift2),
        einst(D, "Faktor", W::Zahl, Q("1"), &daemmungsfaktor),
        einst(kStifte, "Nischenstil", W::Ganzzahl, Q("1"), &nischenstil),
        einst(kStifte, "Wandstil", W::Ganzzahl, Q("1"), &wandstil),
        einst(kStifte, "Brüstungsstift", W::Ganzzahl, Q("3"), &bruestungsstift),
        einst(kStifte, "Türbogenstift", W::Ganzzahl, Q("0"), &bruestungsstift2),
        einst(kStifte, "Hinweisstil", W::Ganzzahl, Q("0"), &hinweisstil),
        einst(kStifte, "Hinweisstift", W::Ganzzahl, Q("3"), &hinweisstift),
        einst(kStifte, "Hinweispfeil", W::Ganzzahl, Q("4"), &hinweispfeil),
        einst(kStifte, "Wandstil", W::Ganzzahl, Q("1"), &wandstil),
        einst(kStifte, "Nischenstil", W::Ganzzahl, Q("1"), &nischenstil),
        einst(kStifte, "Tuerstil", W::Ganzzahl, Q("1"), &tuerstil),
        einst(kStifte, "Fensterstil", W::Ganzzahl, Q("1"), &fensterstil),
        einst(kStifte, "Hintergrundfarbe", W::Farbe, Q("16776960"), &hintergrundfarbe),
        einst(kStifte, "Hintergrund", W::Schalter, Q("0"), &hintergrund),
        einst(Q("Kreise"), "Mittelpunkte", W::Ganzzahl, Q("0"), &kreismittelpunkte),
        einst(Q("Rand"), "sichtbar", W::Schalter, Q("0"), &randsichtbar),
        einst(Q("Importdialog"), "sichtbar", W::Schalter, Q("1"), &importdialogsichtbar),
        einst(Q("Marker"), "Groesse", W::Ganzzahl, Q("0"), &markergroesse),
        einst(Q("Marker"), "Typ", W::Ganzzahl, Q("31"), &markertyp),
        einst(Q("Hilfsmarker"), "Groesse", W::Ganzzahl, Q("0"), &hilfsmarkergroesse),
        einst(Q("Hilfsmarker"), "Typ", W::Ganzzahl, Q("13"), &hilfsmarkertyp),
        einst(Q("Ansicht"), "fest", W::Schalter, Q("0"), &bildausschnittbeibehalten),
    };
    for (Einstellung &e : t) {
        if (e.schluessel == Q("Freihandglätten"))
            e.danach = [] { freihandglaettenflaeche = freihandglaettenlinie; };
        else if (e.abschnitt == D)
            e.danach = [] { breitenfaktortext = zahlalseinstellung(daemmungsfaktor); };
        else if (e.abschnitt == Q("Marker") && e.schluessel == Q("Typ"))
            e.danach = [] { einstellungsdienste().markergroessegeaendert(); };
        else if (e.abschnitt == Q("Hilfsmarker") && e.schluessel == Q("Typ"))
            e.danach = [] { einstellungsdienste().hilfsmarkergroessegeaendert(); };
    }
    return t;
}

const double kNormbreiten[8] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
const std::int32_t kNormfarben[9] = {8421504, 33023, 0, 65535, 255, 16711680, 16711935, 16776960, 65280};

std::vector<Einstellung> vermassungstabelle(TVermassOpt &r)
{
    const QString V = kVermassung;
    std::vector<Einstellung> t{
        einst(V, "&architektengerechte Darstellung", W::GanzzahlStreng, Q("4"), &r.massdarstellung),
        einst(V, "&Maßtext automatisch positionieren", W::GanzzahlStreng, Q("0"), &r.masstextautomatisch),
        einst(V, "MaßlinienÜberstand:", W::Zahl, Q("1,5"), &r.masslinienueberstand),
        einst(V, "MaßlinienStift:", W::GanzzahlStreng, Q("3"), &r.masslinienstift),
        einst(V, "MaßlinienHilfslinienstift", W::GanzzahlStreng, Q("3"), &r.masshilfslinienstift),
        einst(V, "Masslinienstil", W::GanzzahlStreng, Q("1"), &r.masslinienstil),
        einst(V, "MaßhilfslinienLänge:", W::Zahl, Q("2,5"), &r.masshilfslinienlaenge),
        einst(V, "MaßhilfslinienÜberstand:", W::Zahl, Q("2,5"), &r.masshilfslinienueberstand),
        einst(V, "MaßlinienbegrenzungenGröße:", W::Zahl, Q("1,414"), &r.massbegrenzungsgroesse),
        einst(V, "MaßlinienbegrenzungenStift:", W::GanzzahlStreng, Q("3"), &r.massbegrenzungsstift),
        einst(V, "Symbollänge:", W::Zahl, Q("20"), &r.symbollaenge),
        einst(V, "Texthöhe:", W::Zahl, Q("3.5"), &r.masstexthoehe),
        einst(V, "tth", W::Zahl, Q("2.5"), &r.toleranztexthoehe),
        einst(V, "Font:", W::Text, Q("Arial"), &r.fontname),
        einst(V, "EditFarbe", W::GanzzahlStreng, Q("16711871"), &r.editfarbe),
        einst(V, "EditDrucken", W::Schalter, Q("0"), &r.editdrucken),
        einst(V, "mastexthoeheabhaengig", W::Schalter, Q("0"), &r.texthoeheabhaengig),
        einst(V, "Masslinienabstand", W::Zahl, Q("10"), &r.masslinienabstand),
        einst(V, "mtp", W::GanzzahlStreng, Q("0"), &r.masstextposition),
        einst(V, "flags", W::GanzzahlStreng, Q("0"), &r.masstextflags),
        einst(V, "tol", W::GanzzahlStreng, Q("0"), &r.toleranzflags),
        einst(V, "tol1", W::Text, QString(), &r.toleranzoben),
        einst(V, "tol2", W::Text, QString(), &r.toleranzunten),
        einst(V, "mlabstand", W::Zahl, Q("10"), &r.zweitlinienabstand),
        einst(V, "ende", W::GanzzahlStreng, Q("0"), &r.masslinienende),
        einst(V, "kotengroesse", W::Zahl, Q("4"), &r.kotengroesse),
    };
    t[14].farbe = true; // "EditFarbe"
    t[17].ersatz = 10.0;
    return t;
}

std::vector<Einstellung> werkzeugtabelle(twerkzeugopt &r)
{
    const QString T = kWerkzeug;
    return {
        einst(T, "Abrundungsradius:", W::Zahl, Q("5"), &r.abrundungsradius),
        einst(T, "Fasenlänge:", W::Zahl, Q("5"), &r.fasenlaenge),
        einst(T, "Blinkmodus", W::Schalter, Q("0"), &r.blinkmodus),
        einst(T, "Farbe", W::Farbe, Q("65280"), &r.blinkfarbe),
        einst(T, "Nuraktive", W::Schalter, Q("0"), &r.nuraktiveebene),
        einst(T, "Übernehmen", W::Schalter, Q("0"), &eigenschaftenuebernehmen),
    };
}

} // namespace

std::vector<Einstellung> messtabelle()
{
    const QString V = kVermassung;
    return {
        einst(V, "AuchbeimMessen", W::Schalter, Q("0"), &auchbeimmessen),
        einst(V, "Fensterhoehe", W::Zahl, Q("1000"), &messfensterhoehe),
        einst(V, "messtexthoehe", W::GanzzahlStreng, Q("16"), &messtexthoehe),
        einst(V, "Vortextflag", W::Schalter, Q("0"), &vortextflag),
        einst(V, "Nachtextflag", W::Schalter, Q("0"), &nachtextflag),
        einst(V, "Vortext", W::Text, QString(), &vortext),
        einst(V, "Nachtext", W::Text, QString(), &nachtext),
        einst(V, "Putz", W::Zahl, Q("5"), &putzstaerke),
    };
}

// The button-state keys "Button0", "Button1", ... of a tool-button section.
std::vector<Einstellung> knopftabelle(const QString &abschnitt, std::uint8_t *knoepfe, int anzahl, bool vorgabe)
{
    std::vector<Einstellung> t;
    for (int i = 0; i < anzahl; ++i)
        t.push_back(Einstellung{abschnitt, Q("Button") + QString::number(i), W::Schalter,
                                vorgabe ? Q("1") : Q("0"), &knoepfe[i]});
    return t;
}

// ---- Drawing options ----

bool projektoptionenladen(TProjektopt &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        tabellelesen(ini, projekttabelle(r));
        druckerwaehlen(ini.readString(Q("Druckereinstellungen"), Q("Aktiver Drucker)")));
        tabellelesen(ini, projektfenstertabelle());
    });
}

bool projektoptionenspeichern(const TProjektopt &r)
{
    TProjektopt kopie = r;
    return einstellungsgruppeschreiben(
        [&](zd::IniDatei &ini) { return tabelleschreiben(ini, projekttabelle(kopie)); });
}

std::vector<Einstellung> projektfenstereinstellungen()
{
    auto t = projektfenstertabelle();
    t.erase(t.begin() + 4); // "Vieleck Definition" is read twice but written once
    return t;
}

// ---- Pens ----

bool stifteladen(double *breiten, std::int32_t *farben, bool &normstifte)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        std::vector<Einstellung> t{einst(kStiftbreiten, "Normbreite", W::Schalter, Q("1"), &normstifte)};
        breiten[0] = 0;
        for (int n = 1; n <= 8; ++n)
            t.push_back(Einstellung{kStiftbreiten, Q("StiftBreite") + QString::number(n), W::Zahl,
                                    zahlalseinstellung(kNormbreiten[n - 1]), &breiten[n]});
        for (int n = 0; n <= 8; ++n)
            t.push_back(Einstellung{kStiftbreiten, Q("StiftFarbe") + QString::number(n), W::Farbe,
                                    QString::number(kNormfarben[n]), &farben[n]});
        for (int n = 9; n < kStiftfarbenanzahl; ++n) {
            t.push_back(Einstellung{kStiftbreiten, Q("StiftBreite") + QString::number(n), W::Zahl, Q("1.0"),
                                    &breiten[n]});
            t.push_back(Einstellung{kStiftbreiten, Q("StiftFarbe") + QString::number(n), W::GanzzahlStreng,
                                    Q("8421504"), &farben[n]});
        }
        tabellelesen(ini, t);
        tabellelesen(ini, stiftetabelle());
    });
}

bool stiftbreitenspeichern(const double *breiten, int hoechsterindex, bool normstifte, const std::int32_t *farben)
{
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        bool norm = normstifte;
        std::vector<Einstellung> t{einst(kStiftbreiten, "Normbreite", W::Schalter, Q("1"), &norm)};
        std::vector<double> b(breiten, breiten + hoechsterindex + 1);
        std::vector<std::int32_t> f(farben, farben + kStiftfarbenanzahl);
        for (int n = 0; n <= hoechsterindex; ++n) {
            t.push_back(Einstellung{kStiftbreiten, Q("StiftBreite") + QString::number(n), W::Zahl, {}, &b[n]});
            if (n < kStiftfarbenanzahl)
                t.push_back(Einstellung{kStiftbreiten, Q("StiftFarbe") + QString::number(n), W::Farbe, {}, &f[n]});
        }
        return tabelleschreiben(ini, t);
    });
}

bool stiftespeichern(const QString &abschnitt, const std::uint8_t *knoepfe, int anzahl)
{
    std::vector<std::uint8_t> zustaende(knoepfe, knoepfe + anzahl);
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        if (!tabelleschreiben(ini, knopftabelle(abschnitt, zustaende.data(), anzahl, true)))
            return false;
        const QString S = kStifte;
        const auto t = einstellungenauswahl(
            stiftetabelle(),
            {{S, Q("Zeichenstift")}, {S, Q("Freihandstift")}, {S, Q("Freihandglätten")}, {S, Q("Wandstift")},
             {S, Q("Wandstil")}, {S, Q("Tuerstift")}, {S, Q("Fensterstift")}, {S, Q("Nischenstift")},
             {S, Q("Daemmungstift")}, {Q("Daemmung"), Q("Faktor")}, {S, Q("Nischenstil")},
             {S, Q("Brüstungsstift")}, {S, Q("Türbogenstift")}, {S, Q("Hinweisstift")}, {S, Q("Hinweisstil")},
             {S, Q("Hinweispfeil")}, {S, Q("Wandstil")}, {S, Q("Nischenstil")}, {S, Q("Tuerstil")},
             {S, Q("Fensterstil")}, {S, Q("Hintergrundfarbe")}, {S, Q("Hintergrund")},
             {Q("Kreise"), Q("Mittelpunkte")}, {Q("Rand"), Q("sichtbar")}, {Q("Importdialog"), Q("sichtbar")},
             {Q("Marker"), Q("Groesse")}, {Q("Marker"), Q("Typ")}, {Q("Hilfsmarker"), Q("Groesse")},
             {Q("Hilfsmarker"), Q("Typ")}, {Q("Ansicht"), Q("fest")}});
        return tabelleschreiben(ini, t);
    });
}

// ---- Dimension style ----

bool vermassungsoptionenladen(TVermassOpt &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        auto t = vermassungstabelle(r);
        const auto m = messtabelle();
        t.insert(t.begin() + 17, m[0]);            // "AuchbeimMessen" after "mastexthoeheabhaengig"
        t.insert(t.end(), m.begin() + 1, m.end()); // the measuring keys after "kotengroesse"
        tabellelesen(ini, t);
    });
}

bool vermassungsoptionenspeichern(const TVermassOpt &r)
{
    TVermassOpt kopie = r;
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        auto t = vermassungstabelle(kopie);
        const auto m = messtabelle();
        for (int i : {0, 2, 3, 4, 5, 6})
            t.push_back(m[i]);
        return tabelleschreiben(ini, t);
    });
}

// ---- Tools ----

bool werkzeugeinstellungenladen(twerkzeugopt &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) { tabellelesen(ini, werkzeugtabelle(r)); });
}

bool werkzeugeinstellungenspeichern(const twerkzeugopt &r)
{
    twerkzeugopt kopie = r;
    return einstellungsgruppeschreiben(
        [&](zd::IniDatei &ini) { return tabelleschreiben(ini, werkzeugtabelle(kopie)); });
}
