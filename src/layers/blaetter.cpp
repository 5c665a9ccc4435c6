#include "layers/blaetter.h"

#include "core/globals.h"
#include "core/rounding.h"
#include "layers/ansichten.h"
#include "layers/zeichnungverschieben.h"

QString blattnamen[kMaxBlaetter];
Blattrechteck blattrechtecke[kMaxBlaetter + 1];
std::uint8_t blattoptionenmodus = 0;
Blattmenueeintrag blattmenueeintraege[kMaxBlaetter];
Blattpanelzustand blattpanel;
bool blattbefehleaktiv = false;
Blattanzeige blattanzeige;

namespace {

bool istblatt(int k) { return k >= 1 && k <= blattanzahl && k <= kMaxBlaetter; }

void panelaktualisieren()
{
    blattpanel.nummer = QString::number(aktuellesblatt);
    blattpanel.anzahl = QStringLiteral("/ ") + QString::number(blattanzahl);
    blattpanel.sichtbar = blattanzahl >= 2;
    blattpanel.zurueck = aktuellesblatt >= 2;
    blattpanel.vor = aktuellesblatt < blattanzahl;
}

void steuerungmelden()
{
    blattanzeige.steuerungaktualisieren();
}

void hakensetzen()
{
    for (int k = 1; k <= kMaxBlaetter; ++k)
        blattmenueeintraege[k - 1].haken = (k == aktuellesblatt);
}

void neuzeichnen()
{
    blattanzeige.figurzeichnen();
}

} // namespace

QString blattmenuetext(const QString &name, int breite, int hoehe)
{
    return name + QStringLiteral("     ") + QString::number(breite) + QStringLiteral(" * ")
        + QString::number(hoehe);
}

QString blattstatustext()
{
    const QString name = (aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter)
        ? blattnamen[aktuellesblatt - 1]
        : QString();
    return name + QStringLiteral("  ") + QString::number(blattbreite) + QLatin1Char('*')
        + QString::number(blatthoehe) + QStringLiteral(" mm");
}

QString aktuellerblattname()
{
    if (aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter && !blattnamen[aktuellesblatt - 1].isEmpty())
        return blattnamen[aktuellesblatt - 1];
    return QStringLiteral("Blatt ") + QString::number(aktuellesblatt);
}

std::int32_t blattzentriertlinks(std::int32_t breite)
{
    return zd::roundToInt(flaechenbreite / 2.0 - breite / 2.0);
}

std::int32_t blattzentriertoben(std::int32_t hoehe)
{
    return zd::roundToInt(flaechenhoehe / 2.0 - hoehe / 2.0);
}

void setblatt()
{
    if (aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter) {
        blattrechtecke[aktuellesblatt] = {blattlinks, blattoben, blattbreite, blatthoehe};
        blattmenueeintraege[aktuellesblatt - 1].beschriftung =
            blattmenuetext(blattnamen[aktuellesblatt - 1], blattbreite, blatthoehe);
    }
    panelaktualisieren();
    steuerungmelden();
}

void getblatt()
{
    if (aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter) {
        const Blattrechteck &r = blattrechtecke[aktuellesblatt];
        blattlinks = r.links;
        blattoben = r.oben;
        blattbreite = r.breite;
        blatthoehe = r.hoehe;
    }
    panelaktualisieren();
    steuerungmelden();
}

bool blattwechseln(int k, std::int32_t &dx, std::int32_t &dy)
{
    dx = 0;
    dy = 0;
    if (!istblatt(k))
        return false;
    aktuellesblatt = k;
    hakensetzen();
    getblatt();
    const std::int32_t l0 = blattzentriertlinks(blattbreite);
    const std::int32_t t0 = blattzentriertoben(blatthoehe);
    if (blattlinks == l0 && blattoben == t0)
        return true;
    dx = blattlinks - l0;
    dy = blattoben - t0;
    zeichnungverschieben(-dx, -dy);
    nullpunktx -= dx;
    referenzpunktx -= dx;
    nullpunkty -= dy;
    referenzpunkty -= dy;
    ansichtenverschieben(dx, dy);
    for (int j = 1; j <= blattanzahl && j <= kMaxBlaetter; ++j) {
        blattrechtecke[j].links -= dx;
        blattrechtecke[j].oben -= dy;
    }
    blattlinks = blattrechtecke[aktuellesblatt].links;
    blattoben = blattrechtecke[aktuellesblatt].oben;
    return true;
}

void blattaktivierenClick(int k)
{
    std::int32_t dx = 0, dy = 0;
    blattwechseln(k, dx, dy);
    bereichsrefresh = 0;
    neuzeichnen();
}

void blaetterzuruecksetzen()
{
    blattanzahl = 1;
    aktuellesblatt = 1;
    for (auto &e : blattmenueeintraege)
        e = {};
    blattnamen[0] = QStringLiteral("Blatt 1");
    blattmenueeintraege[0].beschriftung = blattmenuetext(blattnamen[0], blattbreite, blatthoehe);
    blattmenueeintraege[0].haken = true;
    blattbefehleaktiv = false;
    panelaktualisieren();
    steuerungmelden();
}

void neuesblattuebernehmen(const QString &name)
{
    if (blattanzahl < kMaxBlaetter) {
        ++blattanzahl;
        blattnamen[blattanzahl - 1] = name;
        blattmenueeintraege[blattanzahl - 1].beschriftung = blattmenuetext(name, blattbreite, blatthoehe);
        blattmenueeintraege[blattanzahl - 1].sichtbar = true;
        if (blattanzahl == 2)
            blattmenueeintraege[0].sichtbar = true;
        aktuellesblatt = blattanzahl;
    }
    hakensetzen();
    setblatt();
    blattbefehleaktiv = true;
    steuerungmelden();
}

void aktuellesblattuebernehmen(const QString &name)
{
    if (aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter)
        blattnamen[aktuellesblatt - 1] = name;
    setblatt();
    blattanzeige.statustext(blattstatustext());
}

void NeuesBlatt1Click()
{
    blattoptionenmodus = 1;
    QString name = QStringLiteral("Blatt ") + QString::number(blattanzahl + 1);
    if (blattanzeige.blattdialog(name))
        neuesblattuebernehmen(name);
    blattoptionenmodus = 0;
    neuzeichnen();
}

void AktuellesBlattbearbeiten1Click()
{
    blattoptionenmodus = 1;
    QString name = (aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter) ? blattnamen[aktuellesblatt - 1]
                                                                          : QString();
    if (blattanzeige.blattdialog(name))
        aktuellesblattuebernehmen(name);
    blattoptionenmodus = 0;
}

void AktuellesBlattlschen1Click()
{
    // The only sheet stays: a drawing always has one.
    if (blattanzahl < 2 || !istblatt(aktuellesblatt))
        return;
    if (ansichtverwendetblatt(aktuellesblatt)) {
        const bool ja = blattanzeige.frage
            && blattanzeige.frage(QStringLiteral("Das Blatt wird in einer Ansicht verwendet, trotzdem löschen?"));
        if (!ja)
            return;
    }
    ansichtenblattgeloescht(aktuellesblatt);
    for (int k = aktuellesblatt; k <= kMaxBlaetter - 1; ++k) {
        blattmenueeintraege[k - 1].beschriftung = blattmenueeintraege[k].beschriftung;
        blattmenueeintraege[k - 1].sichtbar = !blattmenueeintraege[k].beschriftung.isEmpty()
            && blattmenueeintraege[k].sichtbar;
        blattnamen[k - 1] = blattnamen[k];
        blattrechtecke[k] = blattrechtecke[k + 1];
    }
    --blattanzahl;
    blattmenueeintraege[kMaxBlaetter - 1] = {};
    blattnamen[kMaxBlaetter - 1].clear();
    blattrechtecke[kMaxBlaetter] = {};
    if (aktuellesblatt > blattanzahl)
        aktuellesblatt = blattanzahl;
    hakensetzen();
    if (aktuellesblatt == 1 && blattanzahl < 2) {
        blattbefehleaktiv = false;
        blattmenueeintraege[0].sichtbar = false;
    }
    blattaktivierenClick(aktuellesblatt);
}

void SpeedButton63Click()
{
    if (aktuellesblatt >= 2) {
        blattaktivierenClick(aktuellesblatt - 1);
        blattanzeige.gesamtesblatt();
    }
}

void SpeedButton64Click()
{
    if (aktuellesblatt < blattanzahl) {
        blattaktivierenClick(aktuellesblatt + 1);
        blattanzeige.gesamtesblatt();
    }
}

void Edit2Change(const QString &text)
{
    if (!text.isEmpty() && text != QLatin1String(" ")) {
        bool ok = false;
        const int wert = text.trimmed().toInt(&ok);
        if (ok) {
            const int n = wert & 0xFF;
            if (n != aktuellesblatt && n >= 1 && n <= blattanzahl) {
                blattaktivierenClick(n);
                blattanzeige.gesamtesblatt();
            }
        }
    }
    blattpanel.zurueck = aktuellesblatt >= 2;
    blattpanel.vor = aktuellesblatt < blattanzahl;
    steuerungmelden();
}

void Edit2Exit()
{
    panelaktualisieren();
    steuerungmelden();
}
