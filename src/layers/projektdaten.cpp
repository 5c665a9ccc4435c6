#include "layers/projektdaten.h"

#include "core/globals.h"
#include "core/rounding.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"

QString projektdaten[kProjektdatenzeilen][3];
bool blattnamenichtexpandieren = false;
Projektdatenquellen projektdatenquellen;

namespace {

struct Zeile {
    const char *name;
    const char *bedeutung;
};

// UTF-8 source texts.
constexpr Zeile kZeilen[kProjektdatenzeilen] = {
    {"$BauhName", "Auftraggeber Name"},
    {"$BauhAnrede", "Auftraggeber Anrede"},
    {"$BauhAdresse1", "Auftraggeber Straße"},
    {"$BauhAdresse2", "Auftraggeber Ort"},
    {"$BauhAdresse3", "Auftraggeber Land"},
    {"$BauhZusatz1", "Auftraggeber Zusatz 1"},
    {"$BauhZusatz2", "Auftraggeber Zusatz 2"},
    {"$BauhZusatz3", "Auftraggeber Zusatz 3"},
    {"$BauhBem", "Auftraggeber Bemerkung"},
    {"$ProjName", "Projekt Name"},
    {"$ProjDatum", "Projekt Datum"},
    {"$ProjDateiName", "Projekt Dateiname"},
    {"$ProjAdresse1", "Projekt Straße"},
    {"$ProjAdresse2", "Projekt Ort"},
    {"$ProjAdresse3", "Projekt Land"},
    {"$ProjZusatz1", "Projekt Zusatz 1"},
    {"$ProjZusatz2", "Projekt Zusatz 2"},
    {"$ProjZusatz3", "Projekt Zusatz 3"},
    {"$ProjBem", "Projekt Bemerkung"},
    {"$ArchName", "Zeichner Name"},
    {"$ArchAnrede", "Zeichner Anrede"},
    {"$ArchAdresse1", "Zeichner Straße"},
    {"$ArchAdresse2", "Zeichner Ort"},
    {"$ArchAdresse3", "Zeichner Land"},
    {"$ArchZusatz1", "Zeichner Zusatz 1"},
    {"$ArchZusatz2", "Zeichner Zusatz 2"},
    {"$ArchZusatz3", "Zeichner Zusatz 3"},
    {"$ArchBem", "Zeichner Bemerkung"},
    {"$DateiName", "Dateiname"},
    {"$GeschossName", "Name der aktiven Ebene"},
    {"$MaszStab", "Maßstab der aktiven Ebene"},
    {"$FreiText", "Freitext"},
    {"$RKVersion", "RK+ Version"},
    {"$LetzteAenderungBenutzer", "Letzte Änderung Name"},
    {"$LetzteAenderungDatum", "Letzte Änderung Datum"},
    {"$ErsteAenderungName", "Erste Anderung Name"},
    {"$ErsteAenderungAnrede", "Erste Änderung Anrede"},
    {"$ErsteAenderungDatum", "Erste Änderung Datum"},
    {"$ZweiteAenderungName", "Zweite Änderung Name"},
    {"$ZweiteAenderungAnrede", "Zweite Änderung Anrede"},
    {"$ZweiteAenderungDatum", "Zweite Änderung Datum"},
    {"$DritteAenderungName", "Dritte Änderung Name"},
    {"$DritteAenderungAnrede", "Dritte Änderung Anrede"},
    {"$DritteAenderungDatum", "Dritte Änderung Datum"},
    {"$VierteAenderungName", "Vierte Änderung Name"},
    {"$VierteAenderungAnrede", "Vierte Änderung Anrede"},
    {"$VierteAenderungDatum", "Vierte Änderung Datum"},
    {"$LayerNr", "Ebenen Nr."},
    {"$SubLayerNr", "Unterebenen Nr."},
    {"$XKoor", "X-Koordinate"},
    {"$YKoor", "Y-Koordinate"},
    {"$Koor", "Koordinaten"},
    {"$Blattname", "Blattname"},
    {"$ZeiMaszstab", "Zeichnungsmaßstab"},
    {"$Sublayername", "Name der aktiven Unterebene"},
    {"$OLayername", "Name der Ebene"},
    {"$OSublayername", "Name der Unterebene"},
    {"$OLayerMaszStab", "Maßstab der Ebene"},
};

bool gueltig(int zeile) { return zeile >= 0 && zeile < kProjektdatenzeilen; }

QString massstabtext(double m) { return QStringLiteral("M 1:") + allgemeinezahltext(m); }

QString dateiohneordner(const QString &pfad)
{
    const int trenner = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(trenner + 1);
}

QStringList zeilenteilen(const QString &wert)
{
    QString text = wert;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

// A coordinate as the text variables show it: the decimals of the number format for new
// dimensions (the architectural format counts as 2), or whole number and fraction for the
// imperial units unless their decimal display is chosen.
QString koordinatentext(double wert)
{
    if (einheit >= 5 && einheit <= 8 && !dezimalenglisch)
        return bruchformatieren(zd::roundToInt64(wert * 10000.0));
    const int dezimalen = massdarstellung <= 3 ? massdarstellung : 2;
    QString text = zd::festformat(wert, dezimalen);
    const QChar trenner = zd::systemdezimaltrennzeichen();
    if (trenner != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), trenner);
    return text;
}

QString projektdatenkoordinaten(int zeile, double x, double y)
{
    double ax = 0, ay = 0;
    weltzuanzeige(x, y, ax, ay);
    const QString xtext = QStringLiteral("x ") + koordinatentext(ax);
    const QString ytext = QStringLiteral("y ") + koordinatentext(ay);
    if (zeile == kZeileXKoor)
        return xtext;
    if (zeile == kZeileYKoor)
        return ytext;
    return xtext + QStringLiteral("\r\n") + ytext;
}

} // namespace

void projektdateninit()
{
    for (int z = 0; z < kProjektdatenzeilen; ++z) {
        projektdaten[z][0] = QString::fromUtf8(kZeilen[z].name);
        projektdaten[z][2] = QString::fromUtf8(kZeilen[z].bedeutung);
    }
    projektdaten[kZeileRKVersion][1] = projektdatenquellen.makroversion();
}

void projektdatenclear()
{
    for (int z = 0; z <= kLetzteZeichnungszeile; ++z)
        projektdaten[z][1].clear();
}

QString projektdatenwert(int zeile) { return gueltig(zeile) ? projektdaten[zeile][1] : QString(); }

void projektdatensetzen(int zeile, const QString &wert)
{
    if (gueltig(zeile))
        projektdaten[zeile][1] = wert;
}

int projektdatenzeile(const QString &name)
{
    if (!name.startsWith(QLatin1Char('$')))
        return -1;
    for (int z = 0; z < kProjektdatenzeilen; ++z)
        if (name == QString::fromUtf8(kZeilen[z].name))
            return z;
    return -1;
}

QString projektdatentagesdatum()
{
    const QDate heute = projektdatenquellen.heute();
    // Built from its parts: the system's date format and separator play no part.
    return QStringLiteral("%1.%2.%3")
        .arg(heute.day(), 2, 10, QLatin1Char('0'))
        .arg(heute.month(), 2, 10, QLatin1Char('0'))
        .arg(heute.year(), 4, 10, QLatin1Char('0'));
}

QString projektdatenberechnen(int zeile, const Projektdatentext &text)
{
    const auto planteilname = [](int l) {
        return (l >= 1 && l <= kMaxPlanteile) ? planteilnamen[l] : QString();
    };
    const auto folienname = [](int l, int s) {
        return (l >= 1 && l <= kMaxPlanteile && s >= 1 && s <= kMaxFolien) ? foliennamen[l][s] : QString();
    };
    switch (zeile) {
    case kZeileDateiName:
        return dateiohneordner(projektdatenquellen.zeichnungsdateiname());
    case kZeileGeschossName:
        return planteilname(aktivesplanteil);
    case kZeileMaszStab:
        return massstabtext(planteilmassstab(aktivesplanteil));
    case kZeileLetzteAenderungDatum:
        return projektdatentagesdatum();
    case kZeileXKoor:
    case kZeileYKoor:
    case kZeileKoor:
        return projektdatenkoordinaten(zeile, text.x, text.y);
    case kZeileBlattname:
        return aktuellerblattname();
    case kZeileZeiMaszstab:
        return massstabtext(massstab);
    case kZeileSublayername:
        return folienname(aktivesplanteil, aktivefolie);
    case kZeileOLayername:
        return planteilname(text.planteil);
    case kZeileOSublayername:
        return folienname(text.planteil, text.folie);
    case kZeileOLayerMaszStab:
        return massstabtext(planteilmassstab(text.planteil));
    default:
        return projektdatenwert(zeile);
    }
}

QStringList projektdatenzeilen(const QStringList &zeilen, const Projektdatentext &text, bool werte)
{
    if (zeilen.isEmpty())
        return zeilen;
    const int zeile = projektdatenzeile(zeilen.first());
    if (zeile < 0)
        return zeilen;
    if (!werte) {
        if (zeile <= kLetzteZeichnungszeile)
            return {QLatin1Char('$') + QString::fromUtf8(kZeilen[zeile].bedeutung) + QLatin1Char('$')};
        return zeilen;
    }
    if (zeile == kZeileBlattname && blattnamenichtexpandieren)
        return zeilen;
    const QString wert = projektdatenberechnen(zeile, text);
    if (zeile == kZeileBauhBem || zeile == kZeileProjBem || zeile == kZeileArchBem || zeile == kZeileKoor)
        return zeilenteilen(wert);
    return {wert};
}
