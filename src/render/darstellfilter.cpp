#include "render/darstellfilter.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "render/fenstertests.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

namespace {

bool isthilfslinie(std::int32_t p)
{
    const std::int16_t s = getlinienstil(p);
    return s >= 50 && s <= 69;
}

bool gueltigeebene(int l) { return l >= 1 && l <= 250; }

bool modulfolie(const QString &n)
{
    if (fedialogsichtbar) {
        static const char *const immer[] = {"FE-Platte", "FE-Aussparungen", "FE-Linienlager",
                                            "FE-Punktlager", "FE-Netz", "FE-Lastpunkte"};
        for (const char *s : immer)
            if (n == QLatin1String(s))
                return true;
    }
    return false;
}

// Symbols, details and drawing parts kept as groups are hidden by their name. A drawing's
// groups mostly share a few names, so the last name's verdict is kept: no upper-case copy of
// every group's name.
bool versteckendername(const QString &name)
{
    thread_local QString letzter;
    thread_local bool urteil = false, gueltig = false;
    if (!gueltig || name != letzter) {
        const QString n = name.toUpper();
        urteil = n.contains(QLatin1String("SYM")) || n.contains(QLatin1String("SY2"))
                 || n.contains(QLatin1String("ZDS")) || n.contains(QLatin1String("DET"));
        letzter = name;
        gueltig = true;
    }
    return urteil;
}

} // namespace

// A position whose pool index leads to no record (a damaged file) is skipped, never read.
bool objektsatzvorhanden(std::int32_t i)
{
    if (i < 1 || static_cast<std::size_t>(i) >= objekttypen.size() || static_cast<std::size_t>(i) >= poolindizes.size())
        return false;
    const std::int32_t slot = poolindizes[static_cast<std::size_t>(i)];
    switch (getobjekttyp(i)) {
    case otLinie: case otWandachse: case otWandlinie: return linienpool.holen(slot) != nullptr;
    case otBogen: return bogenpool.holen(slot) != nullptr;
    case otPolygon: case otSpline: case otVerlauf: return polygonpool.holen(slot) != nullptr;
    case otBezier: return bezierpool.holen(slot) != nullptr;
    case otBemassung: return bemassungspool.holen(slot) != nullptr;
    case otGruppenanfang: return gruppenpool.holen(slot) != nullptr;
    case otBitmap: case otPixelflaeche: return bitmappool.holen(slot) != nullptr;
    case otText: case otKommentar: return textpool.holen(slot) != nullptr;
    case otMetafile: return metafilepool.holen(slot) != nullptr;
    default: return true;
    }
}

bool objektdarstellbar(std::int32_t i, const Leinwand *canvas, std::uint8_t &planteil)
{
    if (i < 1 || i > listenende || !objektsatzvorhanden(i))
        return false;
    const Renderkontext &k = renderkontext();
    const std::int8_t schritt = geterzeugungsschritt(i);
    if (schritt <= 0 || schritt > aktuellerundoschritt)
        return false;
    const bool markiert = getmarkiert(i) == 1;
    if (makroeingabe == 1 && markiert)
        return false;
    if ((canvas && canvas == k.symbolimage) || exportvorbereitet == 1)
        return markiert;
    if (canvas && (canvas == k.drucker || canvas == k.pmultiimage1) && auswahldrucken == 1)
        return markiert;
    if (metafileexport == 1 && (folienexport == 1 || systemexport == 1)) {
        planteil = getplanteil(i);
        if (systemexport == 1)
            return planteil == aktivesplanteil;
        objektfolie = getfolie(i);
        return planteil == aktivesplanteil && objektfolie == aktivefolie;
    }

    const std::uint8_t typ = getobjekttyp(i);
    bool r = false;
    if (typ == otGruppenanfang) {
        ++gruppentiefe;
        if (gruppentiefe == 1) {
            double x1, y1, x2, y2;
            getgruppe(i, x1, y1, x2, y2);
            const double z = bildaufbauzoom != 0 ? bildaufbauzoom : 1.0;
            const bool sichtbar = liniesichtbar(0, 0, bildaufbaubreite, bildaufbauhoehe,
                                                (x1 - bildversatzx) / z, (y1 - bildversatzy) / z,
                                                (x2 - bildversatzx) / z, (y2 - bildversatzy) / z);
            if (!sichtbar && canvas && canvas == k.zeichenpuffer) {
                gruppesichtbar = 0;
            } else if (gruppenmodus == 1) {
                gruppesichtbar = 1;
            } else {
                gruppesichtbar = versteckendername(getgruppenname(i)) ? 0 : 1;
            }
        }
    } else if (typ == otGruppenende) {
        --gruppentiefe;
    }

    if (gruppentiefe != 0 && gruppesichtbar != 1) {
        r = false;
    } else {
        const std::uint8_t l = getplanteil(i);
        planteil = l;
        const bool modul = l == feplanteil ? fedialogsichtbar != 0 : false;
        r = l == aktivesplanteil || allesichtbar == 1 || (isthilfslinie(i) && !k.hilfslinienaufebenen())
            || modul || (l == hlplanteil && (hlmodulaktiv == 1 || dsmodulaktiv == 1))
            || (l == akplanteil && akmodulaktiv == 1) || (l == dqplanteil && dqmodulaktiv == 1)
            || (l == swplanteil && swmodulaktiv == 1) || (l == fkplanteil && fkmodulaktiv == 1)
            || (l == bqplanteil && bqmodulaktiv == 1) || (l == leplanteil && lemodulaktiv == 1)
            || planteilanzeige == 1 || (planteilanzeige == 2 && gueltigeebene(l) && planteilsichtbar[l] == 1);

        const std::uint8_t f = getfolie(i);
        objektfolie = f;
        if (r) {
            const bool folieok = !gueltigeebene(l) ? false
                                 : f == planteilfolien[l] || allesichtbar == 1 || isthilfslinie(i)
                                       || folienanzeige[l] == 1
                                       || (folienanzeige[l] == 2 && gueltigeebene(f) && foliensichtbar[l][f] == 1);
            r = folieok;
        }
        if (typ == otKommentar)
            r = canvas && canvas == k.zeichenpuffer && metafileexport == 0 && folienexport == 0
                && systemexport == 0;

        // A reference: the redraw asks this for every object.
        static const QString keinname;
        const QString &n = gueltigeebene(l) && gueltigeebene(f) ? foliennamen[l][f] : keinname;
        if (modulfolie(n))
            r = true;
        if (fedialogsichtbar) {
            if (n == QLatin1String("FE-Dickenbereiche"))
                r = k.fedickenbereiche();
            else if (n == QLatin1String("FE-Bettungsbereiche"))
                r = k.febettungsbereiche();
        }
        const auto eine = [&](std::initializer_list<const char *> namen) {
            for (const char *s : namen)
                if (n == QString::fromUtf8(s))
                    r = true;
        };
        if (hlmodulaktiv == 1)
            eine({"HL-Grundriss", "HL-Waende"});
        if (dsmodulaktiv == 1)
            eine({"DS-Platte", "DS-Waende"});
        if (swmodulaktiv == 1)
            eine({"SW-Stäbe", "SW-Auflager"});
        if (bqmodulaktiv == 1)
            eine({"BQ-Querschnitt", "BQ-Bewehrungspunkte"});
        if (lemodulaktiv == 1)
            eine({"LE-Platte", "LE-Lager", "LE-Aussparungen", "LE-Lasteinzug"});

        if (r) {
            if (typ == otBemassung && bemassungensichtbar == 0)
                r = false;
            else if ((typ == otSpline || typ == otBezier) && polygonewaehlbar == 0)
                r = false;
            else if ((typ == otBitmap || typ == otMetafile) && bitmapssichtbar == 0)
                r = false;
            else if (typ == otVerlauf && farbverlaeufesichtbar == 0)
                r = false;
            else if (typ == otPixelflaeche && flaechensichtbar == 0)
                r = false;
            else if (typ == otKommentar && kommentaresichtbar == 0)
                r = false;
            else if (typ == otText && beschriftungensichtbar == 0)
                r = false;
            if (r && (typ == otLinie || typ == otBogen)) {
                const std::int16_t s = getlinienstil(i);
                objektlinienstil = s;
                if (s >= 50 && s < 70) {
                    if (hilfsliniensichtbar == 0 || (ansichtendruck == 1 && hilfsliniendruck == 1))
                        r = false;
                } else {
                    const bool marker = istmarkerpunkt(i);
                    if (liniensichtbar == 0 && !marker)
                        r = false;
                    else if (markerpunktesichtbar == 0 && marker)
                        r = false;
                    else if (ansichtendruck == 1 && druckoption3 == 1 && marker)
                        r = false;
                }
            }
            if (typ == otBogen || typ == otBezier || typ == otSpline || typ == otPolygon) {
                const std::int16_t s = getlinienstil(i);
                objektlinienstil = s;
                if (s < 0) {
                    QString schraffur;
                    getschraffur(i, schraffur);
                    getschraffurdrehung(i, objektschraffurdrehung);
                    const bool rand = getmitrand(i) == 1;
                    r = true;
                    const bool randzeigt = randsichtbar == 1 && rand;
                    if (schraffur.isEmpty() && flaechensichtbar == 0 && !randzeigt)
                        r = false;
                    if (!schraffur.isEmpty() && schraffurensichtbar == 0 && !randzeigt)
                        r = false;
                } else if (s > 0 && r) {
                    if (liniensichtbar == 0)
                        r = false;
                }
            }
        }
    }
    if (auswahlvorhanden == 1 && markiert)
        r = true;
    return r;
}
