#include "exchange/austausch.h"

#include "core/globals.h"
#include "exchange/dxf.h"
#include "files/zdzdatei.h"
#include "platform/dialoge.h"

#include <QFile>
#include <QFileInfo>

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

bool cadimportieren(const QString &pfad)
{
    const Dxfergebnis r = dxfeinlesen(pfad, dxfneueebenen != 0);
    if (!r.fehler.isEmpty())
        fehler(r.fehler);
    if (r.ok && !r.hinweis.isEmpty())
        zd::meldung(r.hinweis, zd::Symbol::Info);
    return r.ok;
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
