#include "core/hauptfensterzustand.h"

#include "core/globals.h"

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

std::int32_t gespeicherteswerkzeug = 1;
std::int32_t werkzeugvorspeicher6 = 9;
std::int32_t werkzeugvorspeicher4 = 200;
std::int32_t letzteswerkzeug = 101;
std::int32_t vorigeswerkzeug = 301;
std::int32_t nullpunktwerkzeug = 132;
std::int32_t werkzeugvorspeicher = 400;
std::int32_t werkzeugvorspeicher2 = 450;
std::int32_t werkzeugvorspeicher3 = 500;
std::int32_t werkzeugvorspeicher5 = 701;
std::int32_t werkzeugvorspeicher7 = 802;

std::int64_t pruefzeit = 0;
std::int64_t autosavezeit = 0;
std::uint8_t anwendungaktiv = 0;
std::int32_t hilfekontext = 0;
bool updatefaelligflag = false;
std::uint8_t druckerblatt = 0;
bool importdialogsichtbar = true;

void hauptfensterzustandzuruecksetzen()
{
    gespeicherteswerkzeug = 1;
    werkzeugvorspeicher6 = 9;
    werkzeugvorspeicher4 = 200;
    letzteswerkzeug = 101;
    vorigeswerkzeug = 301;
    nullpunktwerkzeug = 132;
    werkzeugvorspeicher = 400;
    werkzeugvorspeicher2 = 450;
    werkzeugvorspeicher3 = 500;
    werkzeugvorspeicher5 = 701;
    werkzeugvorspeicher7 = 802;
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
