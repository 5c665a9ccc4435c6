#include "core/integritaet.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "platform/dialoge.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

std::uint8_t pruefunglaeuft = 0;
std::uint8_t stoerunggemeldet = 0;
QString speicherdateiname;

QString heimordnervorgabe() { return QDir::homePath(); }

Integritaetsdienste &integritaetsdienste()
{
    static Integritaetsdienste d;
    return d;
}

namespace {

void warnung(const QString &text)
{
    zd::Meldung m;
    m.text = text;
    m.symbol = zd::Symbol::Warnung;
    zd::dialoge().meldung(m);
}

void eckpanel(bool rot, const QString &hinweis)
{
    integritaetsdienste().eckpanel(rot, hinweis);
}

QString eckhinweis;

// A list entry whose record is gone: the reading of the list fails there.
bool eintraglesbar(std::int32_t p)
{
    const std::uint8_t typ = objekttypen[static_cast<std::size_t>(p)];
    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
    switch (typ) {
    case otLinie:
    case otWandachse:
    case otWandlinie: return linienpool.holen(s) != nullptr;
    case otBogen: return bogenpool.holen(s) != nullptr;
    case otPolygon:
    case otSpline:
    case otVerlauf: return polygonpool.holen(s) != nullptr;
    case otBezier: return bezierpool.holen(s) != nullptr;
    case otBemassung: return bemassungspool.holen(s) != nullptr;
    case otGruppenanfang: return gruppenpool.holen(s) != nullptr;
    case otGruppenende: return true;
    case otBitmap:
    case otPixelflaeche: return bitmappool.holen(s) != nullptr;
    case otText:
    case otKommentar: return textpool.holen(s) != nullptr;
    case otMetafile: return metafilepool.holen(s) != nullptr;
    default: return false;
    }
}

} // namespace

QString notsicherungsdateiname()
{
    QString ordner;
    if (!speicherdateiname.isEmpty()) {
        const QFileInfo info(speicherdateiname);
        if (speicherdateiname.contains(QLatin1Char('/')))
            ordner = info.path() + QLatin1Char('/');
    }
    if (ordner.isEmpty()) {
        // A bare name would land in whatever folder the program was started from.
        ordner = integritaetsdienste().heimordner();
        if (!ordner.endsWith(QLatin1Char('/')))
            ordner += QLatin1Char('/');
    }
    return ordner + QStringLiteral("Notsicherung.zdz");
}

void datenstrukturpruefen()
{
    pruefunglaeuft = 1;
    const QString datei = notsicherungsdateiname();
    bool befund = false;
    if (beschaeftigt == 0 && gespeichertflag == 0 && objektanzahl > 0) {
        std::int32_t tiefe = 0;
        bool defekt = false;
        bool lesefehler = false;
        const std::int32_t ende = std::min(objektanzahl, listenkapazitaet);
        for (std::int32_t p = 1; p <= ende; ++p) {
            // A run of line records is tested against its pool's bits in one go; it holds no
            // group marker to count.
            std::int32_t q = p;
            while (q <= ende && imlinienpool(objekttypen[static_cast<std::size_t>(q)]))
                ++q;
            if (q > p) {
                if (!linienpool.allebelegt(poolindizes.data() + p, static_cast<std::size_t>(q - p))) {
                    lesefehler = true;
                    break;
                }
                p = q - 1;
                continue;
            }
            if (!eintraglesbar(p)) {
                lesefehler = true;
                break;
            }
            const std::uint8_t typ = objekttypen[static_cast<std::size_t>(p)];
            if (typ == otGruppenanfang)
                ++tiefe;
            else if (typ == otGruppenende && --tiefe < 0)
                defekt = true;
        }
        if (tiefe != 0)
            defekt = true;
        if (lesefehler) {
            befund = true;
            if (!stoerunggemeldet)
                warnung(QStringLiteral("Schwerer Fehler in der Datenstruktur! Der Plan wird unter ") +
                        datei + QStringLiteral(" gespeichert und das Programm beendet"));
            eckhinweis = QStringLiteral("Störung: schwerer Fehler in der Datenstruktur");
            stoerunggemeldet = 1;
            notsicherung();
        }
        if (defekt) {
            befund = true;
            if (!stoerunggemeldet)
                warnung(QStringLiteral("Die Gruppenstruktur der Zeichnung ist defekt! Die Zeichnung wird unter ") +
                        datei + QStringLiteral(" gespeichert und das Programm beendet"));
            eckhinweis = QStringLiteral("Störung: Gruppenstruktur defekt");
            stoerunggemeldet = 1;
            notsicherung();
            integritaetsdienste().hauptfensterschliessen();
        }
    }
    if (!befund)
        stoerunggemeldet = 0;
    if (stoerunggemeldet) {
        eckpanel(true, eckhinweis);
    } else {
        eckhinweis.clear();
        eckpanel(false, QString());
    }
    pruefunglaeuft = 0;
}

void notsicherung()
{
    aktuellerundoschritt = static_cast<std::int8_t>(aktuellerundoschritt - 1);
    if (notsicherungaktiv)
        return;
    notsicherungaktiv = 1;
    abbruchangefordert = 1;
    const QString datei = notsicherungsdateiname();
    if (!stoerunggemeldet)
        warnung(QStringLiteral("Schwerwiegender Systemfehler! Der Plan wird unter ") + datei +
                QStringLiteral(" gespeichert und das Programm beendet!"));
    speicherdateiname = datei;
    integritaetsdienste().zeichnungschreiben(datei);
    geaendert = 0;
    abbruchangefordert = 1;
    integritaetsdienste().hauptfensterschliessen();
}
