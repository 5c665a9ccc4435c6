#include "layers/ebenenmanagermodell.h"

#include "core/globals.h"
#include "layers/ebenen.h"

namespace {

bool aktiv(int l) { return l == aktivesplanteil; }

// Whether an inactive layer is shown by the layer display mode.
bool planteilgezeigt(int l)
{
    if (aktiv(l))
        return true;
    return planteilanzeige == 1 || (planteilanzeige == 2 && planteilsichtbar[l] == 1);
}

Sichtglyphe wahlglyphe(bool an, QString *wahl)
{
    if (wahl)
        *wahl = an ? QStringLiteral("X") : QStringLiteral("-");
    return an ? Sichtglyphe::gewaehltgezeigt : Sichtglyphe::gewaehltverborgen;
}

} // namespace

std::vector<Ebenenmanagerzeile> ebenenmanagerzeilen()
{
    std::vector<Ebenenmanagerzeile> z;
    Ebenenmanagerzeile kopf;
    kopf[0] = QStringLiteral("Eb.");
    kopf[1] = QStringLiteral("aktiv");
    kopf[3] = QStringLiteral("Ue.");
    kopf[4] = QStringLiteral("aktiv");
    kopf[5] = QStringLiteral("Bezeichnung");
    kopf[6] = QStringLiteral("sichtbar");
    kopf[7] = QString::fromUtf8("geschützt");
    kopf[8] = QString::fromUtf8("Maßstab");
    z.push_back(kopf);
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        if (planteilnamen[l].isEmpty())
            continue;
        Ebenenmanagerzeile e;
        e[0] = e[9] = QString::number(l);
        e[5] = planteilnamen[l];
        e[10] = QStringLiteral("0");
        e[12] = QStringLiteral("...");
        if (aktiv(l))
            e[1] = QStringLiteral("X");
        if (planteilmassstaebe[l] != 0)
            e[8] = QStringLiteral("M 1:") + allgemeinezahltext(planteilmassstaebe[l]);
        sichtbarkeitsglyphe(l, 0, &e[11]);
        if (planteileingeklappt[l]) {
            e[2] = QStringLiteral("X");
            z.push_back(e);
            continue;
        }
        z.push_back(e);
        if (!folievorhanden(l, 2))
            continue; // a single sub-layer shows no rows of its own
        for (int s = 1; s <= kMaxFolien; ++s) {
            if (foliennamen[l][s].isEmpty())
                continue;
            Ebenenmanagerzeile u;
            u[3] = u[10] = QString::number(s);
            u[5] = foliennamen[l][s];
            u[9] = QString::number(l);
            u[12] = QStringLiteral("...");
            if ((aktiv(l) && s == aktivefolie) || s == aktuellefolie(l))
                u[4] = QStringLiteral("X");
            sichtbarkeitsglyphe(l, s, &u[11]);
            z.push_back(u);
        }
    }
    return z;
}

Sichtglyphe sichtbarkeitsglyphe(int l, int s, QString *wahl)
{
    if (wahl)
        wahl->clear();
    if (l < 1 || l > kMaxPlanteile || s < 0 || s > kMaxFolien)
        return Sichtglyphe::keine;
    if (allesichtbar)
        return Sichtglyphe::gezeigt;
    if (s == 0) {
        if (aktiv(l))
            return Sichtglyphe::gezeigt;
        switch (planteilanzeige) {
        case 0: return Sichtglyphe::verborgen;
        case 1: return Sichtglyphe::gezeigt;
        default: return wahlglyphe(planteilsichtbar[l] == 1, wahl);
        }
    }
    if (aktiv(l) && s == aktivefolie)
        return Sichtglyphe::gezeigt;
    if (!planteilgezeigt(l))
        return Sichtglyphe::verborgen;
    if (!aktiv(l) && s == aktuellefolie(l))
        return Sichtglyphe::gezeigt;
    switch (folienanzeige[l]) {
    case 0: return Sichtglyphe::verborgen;
    case 1: return Sichtglyphe::gezeigt;
    default: return wahlglyphe(foliensichtbar[l][s] == 1, wahl);
    }
}

Schutzglyphe schutzglyphe(int l, int s)
{
    if (l < 1 || l > kMaxPlanteile || s < 0 || s > kMaxFolien)
        return Schutzglyphe::keine;
    if (s == 0)
        return planteilgeschuetzt[l] ? Schutzglyphe::zu : Schutzglyphe::offen;
    if (planteilgeschuetzt[l])
        return Schutzglyphe::geerbt;
    return folienschutz[l][s] ? Schutzglyphe::zu : Schutzglyphe::offen;
}

void schutznormalisieren()
{
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        if (planteilgeschuetzt[l])
            planteilgeschuetzt[l] = 1;
        for (int s = 1; s <= kMaxFolien; ++s)
            if (folienschutz[l][s])
                folienschutz[l][s] = 1;
    }
}

Ebenenmanagerklick ebenenmanagerklick(const Ebenenmanagerzeile &z, int c)
{
    Ebenenmanagerklick k;
    bool ok1 = false, ok2 = false;
    const int l = z[9].toInt(&ok1);
    const int s = z[10].toInt(&ok2);
    if (!ok1 || !ok2 || l < 1 || l > kMaxPlanteile || s < 0 || s > kMaxFolien)
        return k; // the header
    const bool ebenenzeile = s == 0;
    switch (c) {
    case 2:
        if (ebenenzeile) {
            planteileingeklappt[l] = planteileingeklappt[l] ? 0 : 1;
            k.neuaufbauen = true;
        }
        break;
    case 6:
        if (!z[11].isEmpty()) {
            if (ebenenzeile)
                planteilsichtbar[l] = planteilsichtbar[l] == 1 ? 0 : 1;
            else
                foliensichtbar[l][s] = foliensichtbar[l][s] == 1 ? 0 : 1;
            k.neuaufbauen = k.neuzeichnen = true;
        }
        break;
    case 3:
    case 0:
    case 5:
        if (ebenenzeile && c == 3) {
            folienanzeige[l] = static_cast<std::uint8_t>((folienanzeige[l] + 1) % 3);
            k.neuaufbauen = k.neuzeichnen = true;
        } else if (ebenenzeile) {
            if (!aktiv(l))
                k.aktivieren = l;
        } else if (c != 0 && z[4].isEmpty()) {
            planteilfolien[l] = static_cast<std::uint8_t>(s);
            if (aktiv(l))
                k.folieaktivieren = s;
            else
                k.neuzeichnen = true;
            k.neuaufbauen = true;
        }
        break;
    case 7:
        if (ebenenzeile) {
            planteilgeschuetzt[l] = planteilgeschuetzt[l] ? 0 : 1;
            k.neuaufbauen = true;
        } else if (!planteilgeschuetzt[l]) {
            folienschutz[l][s] = folienschutz[l][s] ? 0 : 1;
            k.neuaufbauen = true;
        }
        break;
    case 12:
        k.bearbeiten = true;
        break;
    default:
        break;
    }
    return k;
}
