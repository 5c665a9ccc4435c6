#include "exchange/austausch.h"

#include "core/globals.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "edit/waehlbarkeit.h"
#include "exchange/dxf.h"
#include "layers/ebenen.h"
#include "files/zdzdatei.h"
#include "platform/dialoge.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

int planteilversatz = 0;
double importfaktor = 0;
std::uint8_t dxfneueebenen = 1;

namespace {

void fehler(const QString &text)
{
    zd::meldung(text, zd::Symbol::Fehler);
}

} // namespace

QString formatnichtunterstuetzt(const QString &format)
{
    return QStringLiteral("Das Format %1 wird von diesem Programm nicht unterstützt.").arg(format);
}

bool checkdwgversion(const QString &pfad)
{
    QFile f(pfad);
    QByteArray kopf;
    if (f.open(QIODevice::ReadOnly))
        kopf = f.read(6);
    // DWG files begin with their version mark "AC10.."; DXF files are text
    if (kopf.startsWith("AC10") || QFileInfo(pfad).suffix().compare(QLatin1String("dwg"), Qt::CaseInsensitive) == 0) {
        fehler(QStringLiteral("DWG-Dateien können nicht importiert werden. Bitte speichern Sie die Zeichnung im "
                              "DXF-Format."));
        return false;
    }
    return true;
}

bool cadimportieren(const QString &pfad, QString *hinweis)
{
    const Dxfergebnis r = dxfeinlesen(pfad, dxfneueebenen != 0);
    if (!r.fehler.isEmpty())
        fehler(r.fehler);
    if (r.ok && !r.hinweis.isEmpty()) {
        if (hinweis)
            *hinweis = r.hinweis;
        else
            zd::meldung(r.hinweis, zd::Symbol::Info);
    }
    return r.ok && r.objekte > 0;
}

void importmarkieren()
{
    aktivesplanteil = std::uint8_t(std::clamp(planteilversatz, 1, kMaxPlanteile));
    for (int l = aktivesplanteil; l <= kMaxPlanteile && !planteilnamen[l].isEmpty(); ++l)
        ebenemarkieren(std::uint8_t(l), false);
    // Merged onto the active layer, the import shares its layers with the drawing: only what the
    // import's own step made goes onto the sheet, the drawing already there stays where it is.
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (getmarkiert(i) && erzeugungsschritte[std::size_t(i)] != aktuellerundoschritt)
            setmarkiert(i, 0);
    // the exact extents take the lines as the selection's read them
    Bereichvorlauf linien;
    bereichberechnenmitlinien(linien);
    bereichgenauberechnen(linien);
    auswahlvorhanden = 1;
}

void importaufsblatt(double faktor)
{
    if (faktor != 0 && faktor != 1) {
        markierteskalieren(faktor, faktor);
        bereichgenauberechnen();
    }
    // lifting the selection works out its extents again for the redraw, with the lines as moved
    Bereichvorlauf linien;
    markierteverschieben(blattlinks - bereichxmin, blattoben + blatthoehe - bereichymax, linien);
    auswahlaufheben(linien);
    geaendert = 1;
}

bool austauschdateilesen(const QString &pfad)
{
    fehler(formatnichtunterstuetzt(QFileInfo(pfad).suffix().toUpper()));
    // refused, not damaged: the open command keeps the drawing as it was
    ladefehler = 1;
    ladenabgebrochen = 1;
    return false;
}

bool mbaschreiben(const QString &)
{
    fehler(formatnichtunterstuetzt(QStringLiteral("MBA")));
    return false;
}

bool pvgexportieren(const QString &)
{
    fehler(formatnichtunterstuetzt(QStringLiteral("PVG")));
    return false;
}

bool schriftfeldimportieren(const QString &)
{
    fehler(formatnichtunterstuetzt(QStringLiteral("der Schriftfelder")));
    return false;
}

bool schriftfeldexportieren(const QString &)
{
    fehler(formatnichtunterstuetzt(QStringLiteral("der Schriftfelder")));
    return false;
}

bool mbafolienimportieren()
{
    fehler(formatnichtunterstuetzt(QStringLiteral("MBA")));
    return false;
}

bool designsymboleinlesen(const QString &)
{
    fehler(formatnichtunterstuetzt(QStringLiteral("DESIGN SYMBOL")));
    return false;
}

bool dxfexportieren(const QString &ziel)
{
    const std::uint8_t vorher = dwgexportaktiv;
    dwgexportaktiv = 1;
    const Dxfergebnis r = dxfschreiben(ziel);
    dwgexportaktiv = vorher;
    if (!r.ok)
        fehler(r.fehler);
    return r.ok;
}
