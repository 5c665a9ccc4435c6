#include "core/meldungen.h"

#include "core/globals.h"
#include "core/zahlformat.h"

#include <QHash>

#include <algorithm>

namespace {

struct Ressource {
    int id;
    const char *text; // UTF-8 source, Windows ANSI on every boundary
};

constexpr Ressource kTexte[] = {
    {30043, "dx: "},
    {30044, "dy: "},
    {30045, "L: "},
    {30049, "x:"},
    {30050, "y:"},
    {30051, "D:"},
    {30052, "Phi:"},
    {30053, "d:"},
    {30054, "phi:"},
    {30055, "1.) Startpunkt"},
    {30056, "2.) Endpunkt"},
    {30057, "1.) Erster Eckpunkt"},
    {30058, "2.) Zweiter Eckpunkt"},
    {30059, "1.) Mittelpunkt"},
    {30060, "2.) Radius"},
    {30061, "r:"},
    {30062, "1.) Kreis wählen"},
    {30063, "1.) Linie wählen"},
    {30064, "2.) Punkt setzen"},
    {30068, "3.) Winkel"},
    {30069, "w1:"},
    {30070, "w2:"},
    {30071, "1.) Erster Punkt"},
    {30072, "2.) Zweiter Punkt"},
    {30073, "3.) Dritter Punkt"},
    {30074, "xr:"},
    {30075, "yr:"},
    {30076, "2.) Radien"},
    {30077, "1.) Ersten Kreis wählen"},
    {30078, "2.) Zweiten Kreis wählen"},
    {30079, "1.) Linie wählen"},
    {30080, "2.) Kreis wählen"},
    {30081, "1.) Erste Linie wählen"},
    {30082, "2.) Zweite Linie wählen"},
    {30083, "3. Stützpunkte setzen"},
    {30084, "2.) Stützpunkt"},
    {30085, "Selektieren"},
    {30086, "1.) Selektieren"},
    {30087, "2.) Verschieben"},
    {30088, "2.) Punkt Verschieben"},
    {30089, "Rasternullpunkt"},
    {30090, "Nullpunkt"},
    {30091, "Koordinatennullpunkt"},
    {30092, "Referenzpunkt"},
    {30093, "Funktion ausführen"},
    {60000, "Wollen Sie die aktuelle Zeichnung jetzt speichern?"},
    {60001, "Sollen die markierten Objekte auf die neu gewählte Unterebene verschoben werden?"},
    {60003, "Zendrix wird jetzt "},
    {60004, " Seiten drucken. Wollen Sie das wirklich?"},
    {60007, "Wollen Sie "},
    {60008, "die aktuelle Unterebene"},
    {60009, "die aktuelle Ebene"},
    {60010, " wirklich löschen?"},
    {60011, "Soll die aktuelle Schraffur wirklich gelöscht werden?"},
    {60023, "Die Zeichnung enthält Objekte, die vom mba-Format nicht unterstützt werden."},
    {60031, "Unterebene selektieren"},
    {60042, "Ebene "},
    {60043, "Unterebene "},
    {60044, "Stift"},
    {60045, "Haarlinie"},
    {60048, "Länge: "},
    {60049, "Winkel: "},
    {60050, "Breite: "},
    {60051, "Höhe: "},
    {60052, "Abstand: "},
    {60054, "Radius: "},
    {60055, "Anfangswinkel: "},
    {60056, "Endwinkel: "},
    {60057, " Objekte"},
    {60062, "Mehrfachkopie Rotation"},
    {60063, "Mehrfachkopie radial"},
    {60073, "  Mehrfachkopie Linear"},
    {60074, "  Mehrfachkopie Matrix"},
    {60075, "  Mehrfachkopie radial"},
    {60076, "  Mehrfachkopie Rotation"},
    {60077, "  Zeichnung öffnen... "},
    {60078, "  Zeichnung speichern... "},
    {60082, "  Importieren..."},
    {60083, "  Exportieren..."},
    {60084, " Bitmap umwandeln"},
    {60085, "Bild optimieren"},
    {60087, "Vektoren erzeugen"},
    {60090, "Konverter aktiv, bitte warten."},
    {60100, "Die gewählte Funktion kann bei parallel verlaufenden Linien nicht angewendet werden."},
    {60103, "Die gewählte Datei ist defekt und kann nicht verwendet werden."},
    {60104, "Die gewählte Austauschdatei ist fehlerhaft und kann nicht verwendet werden."},
    {60105, "Eine angegebene Datei existiert nicht oder ein Pfad ist fehlerhaft."},
    {60106, "Das Programm wird beendet!"},
    {64003, "Der Speicher reicht nicht zum Durchführen dieser Funktion. Bitte versuchen Sie es mit einer kleineren Bitmapgröße."},
    {64004, "Die gewählte Datei ist keine gültige Farbpalette."},
    {64005, "Die gewählte Datei ist kein gültiges Schriftfeld."},
};

QHash<int, QString> &geladen()
{
    static QHash<int, QString> texte;
    return texte;
}

} // namespace

QString textzeichnungspeichern;
QString planteilprefix;
QString folienprefix;
QString textstift;
QString textobjekte;

QString stringressource(int id)
{
    for (const Ressource &r : kTexte)
        if (r.id == id)
            return QString::fromUtf8(r.text);
    return QString();
}

void systemtexteladen()
{
    QHash<int, QString> &texte = geladen();
    texte.clear();
    for (const Ressource &r : kTexte)
        texte.insert(r.id, QString::fromUtf8(r.text));
    textzeichnungspeichern = texte.value(60000);
    planteilprefix = texte.value(60042);
    folienprefix = texte.value(60043);
    textstift = texte.value(60044);
    textobjekte = texte.value(60057);
}

const QString &systemtext(int id)
{
    static const QString leer;
    const QHash<int, QString> &texte = geladen();
    const auto it = texte.constFind(id);
    return it == texte.constEnd() ? leer : *it;
}

QString stifttext(int n)
{
    if (n <= 0)
        return systemtext(60045);
    return textstift + QLatin1Char(' ') + QString::number(n) + QStringLiteral("   ")
           + zd::allgemeinformat(stiftbreiten[std::min(n, 255)], zd::systemdezimaltrennzeichen()) + QStringLiteral(" mm");
}
