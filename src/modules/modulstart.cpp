#include "modules/modulstart.h"

#include <exception>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "layers/ebenen.h"
#include "modules/DQUnit.h"
#include "modules/LEUnit.h"
#include "modules/bsUnit.h"
#include "modules/bqunit.h"
#include "modules/FKUnit.h"
#include "modules/SWUnit.h"
#include "platform/dialoge.h"
#include "render/ansichtzustand.h"

std::uint8_t fefolie = 0, hlfolie = 0, akfolie = 0, dqfolie = 0, swfolie = 0, fkfolie = 0, bqfolie = 0, lefolie = 0;

namespace {

void vollbild()
{
    figurdienste().vollbild();
}

// The layer and sub-layer saved before the dialog, found again after it.
void ebenezurueck(std::uint8_t planteil, std::uint8_t folie, const QString &planteilname, const QString &folienname)
{
    int a = planteil;
    if (a < 1 || a > kMaxPlanteile || planteilnamen[a] != planteilname) {
        a = 0;
        for (int l = 1; l <= kMaxPlanteile && !a; ++l)
            if (!planteilname.isEmpty() && planteilnamen[l] == planteilname)
                a = l;
        for (int l = 1; l <= kMaxPlanteile && !a; ++l)
            if (!planteilnamen[l].isEmpty())
                a = l;
        if (!a)
            a = 1;
    }
    int f = folie;
    if (f < 1 || f > kMaxFolien || foliennamen[a][f] != folienname) {
        f = 0;
        for (int u = 1; u <= kMaxFolien && !f; ++u)
            if (!folienname.isEmpty() && foliennamen[a][u] == folienname)
                f = u;
        for (int u = 1; u <= kMaxFolien && !f; ++u)
            if (!foliennamen[a][u].isEmpty())
                f = u;
        if (!f)
            f = 1;
    }
    aktivesplanteil = std::uint8_t(a);
    aktivefolie = std::uint8_t(f);
}

void nichtverfuegbar(const char *name)
{
    zd::meldung(QStringLiteral("Der Dialog \"%1\" ist in dieser Version nicht verfügbar.").arg(QString::fromUtf8(name)),
                zd::Symbol::Info);
}

} // namespace

void moduldialogstarten(QDialog &dialog, std::uint8_t *flagge, std::uint8_t &planteilvor, std::uint8_t &folievor,
                        bool fehlerschlucken)
{
    const std::uint16_t altwerkzeug = werkzeug;
    werkzeug = wzLinie;
    const std::int32_t altx = bildversatzx, alty = bildversatzy;
    const double altzoom = zoomfaktor;
    planteilvor = aktivesplanteil;
    folievor = aktivefolie;
    const QString planteilname = planteilnamen[aktivesplanteil];
    const QString folienname = foliennamen[aktivesplanteil][aktivefolie];
    if (flagge)
        *flagge = 1;
    QString fehler;
    bool fehlgeschlagen = false;
    try {
        zd::formzeigen(dialog);
    } catch (const std::exception &e) {
        fehlgeschlagen = true;
        fehler = QString::fromUtf8(e.what());
    } catch (...) {
        fehlgeschlagen = true;
    }
    if (flagge)
        *flagge = 0;
    bildversatzx = altx;
    bildversatzy = alty;
    zoomfaktor = altzoom;
    vollbild();
    ebenezurueck(planteilvor, folievor, planteilname, folienname);
    planteilvor = 0;
    folievor = 0;
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    vollbild();
    werkzeug = altwerkzeug;
    if (fehlgeschlagen && !fehlerschlucken)
        zd::fehlermeldung(fehler.isEmpty() ? QStringLiteral("Ein Fehler ist aufgetreten.") : fehler);
}

void SpeedButton106Click() { nichtverfuegbar("FE-Eingabe"); }
void SpeedButton107Click() { nichtverfuegbar("Grundrisseingabe H-Last-Programm"); }
void SpeedButton108Click() { nichtverfuegbar("Grundrisseingabe Deckenscheibe-Holz"); }
void SpeedButton109Click() { nichtverfuegbar("Dateneingabe Aussteifungskern"); }

void SpeedButton110Click()
{
    moduldialogstarten(DQDialog(), &dqmodulaktiv, dqplanteil, dqfolie, true);
}

void SpeedButton111Click()
{
    moduldialogstarten(SWDialog(), &swmodulaktiv, swplanteil, swfolie, true);
}
void SpeedButton112Click()
{
    moduldialogstarten(FKDialog(), &fkmodulaktiv, fkplanteil, fkfolie, false);
}
void SpeedButton113Click()
{
    moduldialogstarten(BQDialog(), &bqmodulaktiv, bqplanteil, bqfolie, false);
}
void SpeedButton114Click()
{
    moduldialogstarten(LEDialog(), &lemodulaktiv, leplanteil, lefolie, false);
}
void SpeedButton115Click()
{
    try {
        if (BSimport().Button1Click())
            BSimport().Button2Click();
    } catch (const std::exception &e) {
        zd::fehlermeldung(QString::fromUtf8(e.what()));
    }
}

const Modulstarter kModulstarter[10] = {
    {"SpeedButton106", "FE-Eingabe", "FE", SpeedButton106Click},
    {"SpeedButton107", "Grundrisseingabe H-Last-Programm", "HL", SpeedButton107Click},
    {"SpeedButton108", "Grundrisseingabe Deckenscheibe-Holz", "DS", SpeedButton108Click},
    {"SpeedButton109", "Dateneingabe Aussteifungskern", "AK", SpeedButton109Click},
    {"SpeedButton110", "Dateneingabe dünnwandige Querschnitte", "DQ", SpeedButton110Click},
    {"SpeedButton111", "Dateneingabe Stabwerk", "SW", SpeedButton111Click},
    {"SpeedButton112", "Dateneingabe Flächenkennwerte", "FK", SpeedButton112Click},
    {"SpeedButton113", "Dateneingabe polygonale Betonquerschnitte", "BQ", SpeedButton113Click},
    {"SpeedButton114", "Lasteinzugsflächen berechnen", "LE", SpeedButton114Click},
    {"SpeedButton115", "Import von Brettschichtholzbindern", "BS", SpeedButton115Click},
};
