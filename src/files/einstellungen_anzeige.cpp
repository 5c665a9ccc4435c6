// Settings groups of the drawing aids, the tool-button states, the text and display settings.
#include "files/einstellungsgruppen.h"
#include "files/einstellungstabellen.h"

#include "platform/inidatei.h"

using W = Wertart;

namespace {

const QString kZeichenhilfen = Q("Zeichenhilfen");
const QString kHilfslinien = Q("Hilfslinien");

// primaer and sekundaer: where the two colours are read from or written from.
std::vector<Einstellung> zeichenhilfentabelle(tzeichenhilfenopt &r, std::int32_t *primaer, std::int32_t *sekundaer)
{
    const QString Z = kZeichenhilfen;
    return {
        einst(Z, "Koordinaten in", W::GanzzahlStreng, Q("1"), &r.koordinatenin),
        einst(Z, "Größenangaben", W::Schalter, Q("1"), &r.groessenangaben),
        einst(Z, "Fadenkreuz", W::Schalter, Q("1"), &r.fadenkreuz),
        einst(Z, "Refpoint", W::Schalter, Q("1"), &r.referenzpunktsichtbar),
        einst(Z, "Nullpunkt sichtbar", W::Schalter, Q("1"), &r.nullpunktsichtbar),
        einst(Z, "Blattrand", W::Schalter, Q("1"), &r.blattrand),
        einst(Z, "Heftrandlinks", W::Schalter, Q("0"), &r.heftrandlinks),
        einst(Z, "Layoutmodus", W::Schalter, Q("1"), &r.layoutmodus),
        einst(Z, "Rasterabstand", W::Zahl, Q("10"), &r.rasterabstand),
        einst(Z, "YRasterabstand", W::Zahl, Q("10"), &r.yrasterabstand),
        einst(Z, "Rasterwinkel", W::Zahl, Q("0"), &r.rasterwinkel),
        einst(Z, "RasterMasstabsabhaengig", W::Schalter, Q("0"), &r.rastermassstabsabhaengig),
        einst(Z, "WinkelRaster", W::Schalter, Q("0"), &r.winkelraster),
        einst(Z, "Schrittweite", W::Zahl, Q("15"), &r.schrittweite),
        einst(Z, "ImmerBenutzen", W::Schalter, Q("0"), &r.immerbenutzen),
        einst(Z, "Orthogonal", W::Schalter, Q("0"), &r.orthogonal),
        einst(Z, "LaengenRaster", W::Schalter, Q("0"), &r.laengenraster),
        einst(Z, "Fangaktiv", W::Schalter, Q("1"), &r.fangaktiv),
        einst(Z, "Fangradius", W::GanzzahlStreng, Q("5"), &r.fangradius),
        einst(Z, "Fangen_afap", W::Schalter, Q("1"), &r.fangenafap),
        einst(Z, "Fangen_sfap", W::Schalter, Q("1"), &r.fangensfap),
        einst(Z, "Fangen_sfsp", W::Schalter, Q("1"), &r.fangensfsp),
        einst(Z, "a1", W::Schalter, Q("1"), &r.a1),
        einst(Z, "a2", W::Schalter, Q("1"), &r.a2),
        einst(Z, "a3", W::Schalter, Q("0"), &r.a3),
        einst(Z, "a4", W::Schalter, Q("1"), &r.a4),
        einst(Z, "a5", W::Schalter, Q("0"), &r.a5),
        einst(Z, "a6", W::Schalter, Q("0"), &r.a6),
        einst(Z, "EditierteVermassung", W::Schalter, Q("1"), &r.editiertevermassung),
        einst(Z, "Gruppen", W::Schalter, Q("1"), &r.gruppenmodus),
        einst(Z, "Projektdaten", W::Schalter, Q("0"), &r.projektdatenanzeigen),
        einst(Z, "Primärfarbe", W::Farbe, Q("0"), primaer),
        einst(Z, "Sekundärfarbe", W::Farbe, Q("16581375"), sekundaer),
        einst(Q("Updates"), "automatisch", W::Schalter, Q("1"), &updatesautomatisch),
    };
}

std::vector<Einstellung> texttabelle()
{
    const QString T = Q("Texteinstellungen");
    auto text = [&](const char *k, const char *v, QString *z) {
        Einstellung e = einst(T, k, W::Text, Q(v), z);
        e.leeralsvorgabe = true;
        return e;
    };
    return {
        text("DefFontName", "Arial", &standardfontname),
        text("DefTextHeigth", "3,5", &standardtexthoehe),
        text("Zeilenbreite", "150", &standardzeilenbreite),
        text("Zeilenabstand", "100", &standardzeilenabstand),
        text("Absatzformat", "4", &standardabsatzformat),
    };
}

std::vector<Einstellung> farbtabelle()
{
    const QString T = Q("Texteinstellungen");
    return {einst(T, "Farbe1", W::GanzzahlStreng, Q("0"), &textfarbe),
            einst(T, "Farbe2", W::GanzzahlStreng, Q("0"), &textzweitfarbe)};
}

Einstellung editorzoomeinstellung()
{
    Einstellung e = einst(Q("Texteinstellungen"), "Editorzoom", W::GanzzahlStreng, Q("5"), &editorzoom);
    e.ersatz = 5;
    return e;
}

const QString kVermassung = Q("Vermassung");

std::vector<Einstellung> hilfslinientabelle(thilfslinienopt &r)
{
    const QString H = kHilfslinien;
    std::vector<Einstellung> t{
        einst(H, "Art", W::Ganzzahl, Q("5"), &r.art),
        einst(H, "verschiebbar", W::Schalter, Q("1"), &r.verschiebbar),
        einst(H, "Farbe", W::GanzzahlStreng, Q("0"), &r.farbe),
        einst(H, "Teilung", W::Zahl, Q("50.0"), &r.teilung),
        einst(H, "Winkel", W::Zahl, Q("45.0"), &r.winkel),
    };
    t[2].farbe = true;
    return t;
}

std::vector<Einstellung> konstruktionstabelle()
{
    const QString H = kHilfslinien;
    return {
        einst(H, "Abstand", W::Zahl, Q("1.0"), &hilfslinienabstandfeld),
        einst(H, "PAbstand", W::Zahl, Q("1.0"), &konstruktionsabstand),
        einst(H, "kwinkel", W::Zahl, Q("45"), &konstruktionswinkel),
        einst(H, "kteiler", W::Zahl, Q("50"), &konstruktionsteiler),
    };
}

std::vector<Einstellung> grautabelle(std::uint8_t &planteile, std::uint8_t &folien, std::uint8_t &planteildruck,
                                     std::uint8_t &foliedruck)
{
    const QString G = Q("Graueinstellungen");
    return {
        einst(G, "Planteile", W::Schalter, Q("0"), &planteile),
        einst(G, "Folien", W::Schalter, Q("0"), &folien),
        einst(G, "grauplanteildruck", W::Schalter, Q("0"), &planteildruck),
        einst(G, "graufoliedruck", W::Schalter, Q("0"), &foliedruck),
    };
}

std::vector<Einstellung> darstellungstabelle()
{
    const QString D = Q("Darstellung");
    return {
        einst(D, "Fadenkreuz", W::Ganzzahl, Q("0"), &fadenkreuzfarbe),
        einst(D, "Referenzpunkt", W::Ganzzahl, Q("0"), &referenzpunktfarbe),
        einst(D, "Objekte", W::Ganzzahl, Q("2"), &zeichenfarbmodus),
        einst(D, "Markierung", W::Ganzzahl, Q("3"), &markierungsfarbmodus),
        einst(D, "optimiert", W::Schalter, Q("0"), &darstellungoptimiert),
    };
}

std::vector<Einstellung> objekttransfertabelle()
{
    const QString E = Q("Ebene aktivieren");
    return {
        einst(E, "Objekttransfer", W::Ganzzahl, Q("0"), &objekttransferwahl),
        einst(E, "anpassen", W::Schalter, Q("1"), &objekttransferanpassen),
        einst(E, "kopieren", W::Schalter, Q("1"), &objekttransferkopieren),
    };
}

} // namespace

// ---- Drawing aids ----

bool zeichenhilfenladen(tzeichenhilfenopt &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        tabellelesen(ini, zeichenhilfentabelle(r, &r.primaerfarbe, &r.sekundaerfarbe));
    });
}

bool zeichenhilfenspeichern(const tzeichenhilfenopt &r)
{
    tzeichenhilfenopt kopie = r;
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        return tabelleschreiben(ini, zeichenhilfentabelle(kopie, &primaerfarbe, &sekundaerfarbe));
    });
}

// ---- Snap buttons with the text settings, visibility buttons ----

bool texteinstellungenladen(const QString &abschnitt, std::uint8_t *knoepfe, int anzahl)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        tabellelesen(ini, knopftabelle(abschnitt, knoepfe, anzahl, false));
        tabellelesen(ini, texttabelle());
        const Einstellung zoom = editorzoomeinstellung();
        tabellelesen(ini, {&zoom, 1});
        try {
            tabellelesen(ini, farbtabelle());
        } catch (const Konvertierungsfehler &) {
            textfarbe = 0;
            textzweitfarbe = 0;
        }
        std::uint8_t zeigen = 0;
        const QString V = kVermassung;
        std::vector<Einstellung> t{
            einst(V, "Umfang", W::Schalter, Q("0"), &umfangangeben),
            einst(V, "Putzan", W::Schalter, Q("0"), &putzabzug),
            einst(V, "Putz", W::Zahl, Q("2"), &putzstaerke),
            einst(Q("Symbolkatalog"), "zeigen", W::Schalter, Q("0"), &zeigen),
            einst(Q("Gruppen"), "mit Namen", W::Schalter, Q("1"), &gruppenmitnamen),
            einst(Q("Drucken"), "Keine Hilfslinien", W::Schalter, Q("0"), &hilfsliniendruck),
            einst(Q("Drucken"), "Keine Marker", W::Schalter, Q("0"), &druckoption3),
            einst(Q("Zoom"), "Mausradfaktor", W::GanzzahlStreng, Q("3"), &mauszoom),
            einst(Q("Schutz"), "nicht zeichnen", W::Schalter, Q("0"), &schutznichtzeichnen),
        };
        // The catalogue command toggles the panel, so it starts from the opposite state and
        // its own effects (width, check mark, refresh) take place.
        t[3].danach = [&zeigen] {
            katalogsichtbar = zeigen ? 0 : 1;
            einstellungsdienste().katalogbefehl();
        };
        tabellelesen(ini, t);
    });
}

bool texteinstellungenspeichern(const QString &abschnitt, const std::uint8_t *knoepfe, int anzahl)
{
    std::vector<std::uint8_t> zustaende(knoepfe, knoepfe + anzahl);
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        std::vector<Einstellung> t = knopftabelle(abschnitt, zustaende.data(), anzahl, false);
        for (const auto &liste : {texttabelle(), std::vector<Einstellung>{editorzoomeinstellung()}, farbtabelle()})
            t.insert(t.end(), liste.begin(), liste.end());
        const QString V = kVermassung;
        const std::vector<Einstellung> rest{
            einst(Q("Symbolkatalog"), "zeigen", W::Schalter, Q("0"), &katalogsichtbar),
            einst(Q("Gruppen"), "mit Namen", W::Schalter, Q("1"), &gruppenmitnamen),
            einst(V, "Fensterhoehe", W::Zahl, Q("1000"), &messfensterhoehe),
            einst(V, "Umfang", W::Schalter, Q("0"), &umfangangeben),
            einst(V, "Putzan", W::Schalter, Q("0"), &putzabzug),
            einst(V, "Putz", W::Zahl, Q("2"), &putzstaerke),
            einst(Q("Drucken"), "Keine Hilfslinien", W::Schalter, Q("0"), &hilfsliniendruck),
            einst(Q("Zoom"), "Mausradfaktor", W::GanzzahlStreng, Q("3"), &mauszoom),
            einst(Q("Schutz"), "nicht zeichnen", W::Schalter, Q("0"), &schutznichtzeichnen),
            einst(Q("Drucken"), "Keine Marker", W::Schalter, Q("0"), &druckoption3),
        };
        t.insert(t.end(), rest.begin(), rest.end());
        const auto projekt = projektfenstereinstellungen();
        t.insert(t.end(), projekt.begin(), projekt.end());
        return tabelleschreiben(ini, t);
    });
}

bool sichtbarbuttonsladen(const QString &abschnitt, std::uint8_t *knoepfe, int anzahl)
{
    return einstellungsgruppelesen(
        [&](const zd::IniDatei &ini) { tabellelesen(ini, knopftabelle(abschnitt, knoepfe, anzahl, true)); });
}

// ---- Guide lines and grey display ----

bool hilfslinienladen(thilfslinienopt &r)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) { tabellelesen(ini, hilfslinientabelle(r)); });
}

bool hilfslinienspeichern(const thilfslinienopt &r)
{
    thilfslinienopt kopie = r;
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        auto t = hilfslinientabelle(kopie);
        const auto k = konstruktionstabelle();
        t.insert(t.end(), k.begin(), k.end());
        return tabelleschreiben(ini, t);
    });
}

bool graueinstellungenladen(std::uint8_t &planteile, std::uint8_t &folien, std::uint8_t &planteildruck,
                            std::uint8_t &foliedruck)
{
    return einstellungsgruppelesen([&](const zd::IniDatei &ini) {
        tabellelesen(ini, grautabelle(planteile, folien, planteildruck, foliedruck));
        tabellelesen(ini, konstruktionstabelle());
    });
}

bool graueinstellungenspeichern(std::uint8_t planteile, std::uint8_t folien, std::uint8_t planteildruck,
                                std::uint8_t foliedruck)
{
    return einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        return tabelleschreiben(ini, grautabelle(planteile, folien, planteildruck, foliedruck));
    });
}

// ---- Display colours, clipboard, layer activation ----

bool darstellungladen()
{
    return einstellungsgruppelesen([](const zd::IniDatei &ini) { tabellelesen(ini, darstellungstabelle()); });
}

bool darstellungspeichern()
{
    return einstellungsgruppeschreiben(
        [](zd::IniDatei &ini) { return tabelleschreiben(ini, darstellungstabelle()); });
}

bool clipboardoptionenladen()
{
    return einstellungsgruppelesen([](const zd::IniDatei &ini) {
        const Einstellung e = einst(Q("Clipboard"), "Clipboardexport", W::Ganzzahl, Q("0"), &clipboardexport);
        tabellelesen(ini, {&e, 1});
    });
}

bool clipboardoptionenspeichern()
{
    return einstellungsgruppeschreiben([](zd::IniDatei &ini) {
        return eintragschreiben(ini, einst(Q("Clipboard"), "Clipboardexport", W::Ganzzahl, Q("0"), &clipboardexport));
    });
}

bool objekttransferladen()
{
    return einstellungsgruppelesen([](const zd::IniDatei &ini) { tabellelesen(ini, objekttransfertabelle()); });
}

bool objekttransferspeichern()
{
    return einstellungsgruppeschreiben(
        [](zd::IniDatei &ini) { return tabelleschreiben(ini, objekttransfertabelle()); });
}
