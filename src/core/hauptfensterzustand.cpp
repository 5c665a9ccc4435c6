#include "core/hauptfensterzustand.h"

#include "core/globals.h"
#include "core/werkzeugcodes.h"

#include <QFile>
#include <QFileInfo>

QString programmpfad;
QString dwgkonverterpfad;
bool dwgexportverfuegbar = false;
QString symbolname;
QString werkzeugpfad;
bool partnerprogrammgefunden = false;
QString mehrfachlinienpfad;
QString schraffurpfad;
QString schraffurdatei;
QString texturenpfad;
QString symbolpfad;
QString symbolwurzel;
QString benutzermenuedatei;
QString menueergaenzungsdatei;
QString stiftmakrodatei;
QString standardbemassungsprofil;
QString linienmusterdatei;
QString hilfedatei;

QString temppfad;
QString tempclipdatei;
QString tempqxclipdatei;
QString tempzeichnungdatei;
QString temppngdatei;
QString tempbmpdatei;

QString schraffurnamenzusatz;

std::int32_t gespeicherteswerkzeug = wzLinie;
std::int32_t werkzeugvorspeicher6 = wzFlaechenpolygon;
std::int32_t werkzeugvorspeicher4 = wzLot;
std::int32_t letzteswerkzeug = wzTrimmen;
std::int32_t vorigeswerkzeug = wzStreckemessen;
std::int32_t nullpunktwerkzeug = wzUrsprung;
std::int32_t werkzeugvorspeicher = wzLinearverlauf;
std::int32_t werkzeugvorspeicher2 = wzBitmapeinpassen;
std::int32_t werkzeugvorspeicher3 = wzFliesstext;
std::int32_t werkzeugvorspeicher5 = wzWand;
std::int32_t werkzeugvorspeicher7 = wzHilfslinie;

std::int64_t pruefzeit = 0;
std::int64_t autosavezeit = 0;
std::uint8_t anwendungaktiv = 0;
std::int32_t hilfekontext = 0;
bool updatefaelligflag = false;
std::uint8_t druckerblatt = 0;
bool importdialogsichtbar = true;

void hauptfensterzustandzuruecksetzen()
{
    gespeicherteswerkzeug = wzLinie;
    werkzeugvorspeicher6 = wzFlaechenpolygon;
    werkzeugvorspeicher4 = wzLot;
    letzteswerkzeug = wzTrimmen;
    vorigeswerkzeug = wzStreckemessen;
    nullpunktwerkzeug = wzUrsprung;
    werkzeugvorspeicher = wzLinearverlauf;
    werkzeugvorspeicher2 = wzBitmapeinpassen;
    werkzeugvorspeicher3 = wzFliesstext;
    werkzeugvorspeicher5 = wzWand;
    werkzeugvorspeicher7 = wzHilfslinie;
    anwendungaktiv = 0;
    hilfekontext = 0;
    updatefaelligflag = false;
    druckerblatt = 0;
    importdialogsichtbar = true;
}

std::int64_t dateigroesse(const QString &pfad)
{
    const QFileInfo info(pfad);
    return info.exists() && !info.isDir() ? info.size() : -1;
}

void ebenennamenloeschen()
{
    for (QString &n : planteilnamen)
        n.clear();
    for (auto &zeile : foliennamen)
        for (QString &n : zeile)
            n.clear();
}

void temporaeredateienloeschen(const QString &programmdatei)
{
    const QFileInfo info(programmdatei);
    const QString ohneendung = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (const QString &d : {programmdatei + QStringLiteral(".bkp"), ohneendung + QStringLiteral("_1.png")})
        if (QFileInfo::exists(d))
            QFile::remove(d);
}
