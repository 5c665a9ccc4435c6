#include "styles/schraffurdialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "core/hauptfensterzustand.h"
#include "render/renderzustand.h"

Schraffurdialogdienste &schraffurdialogdienste()
{
    static Schraffurdialogdienste d;
    return d;
}

Schraffurbibliothek &schraffurbibliothek()
{
    static Schraffurbibliothek b;
    return b;
}

TMBSchraffur &aktuellesmuster()
{
    Schraffurbibliothek &b = schraffurbibliothek();
    b.ausgegeben = true;
    return b.muster;
}

namespace {

// "()", the eight digits and ".TSC".
constexpr int kZusatzlaenge = 14;

QStringList musterdateien(const QString &ordner)
{
    if (ordner.isEmpty())
        return {};
    return QDir(ordner).entryList({QStringLiteral("*.tsc")}, QDir::Files, QDir::Name);
}

} // namespace

QString schraffuranzeigename(const QString &datei)
{
    return datei.size() > kZusatzlaenge ? datei.left(datei.size() - kZusatzlaenge) : QString();
}

QString listenkurzname(const QString &name)
{
    return name.size() >= 14 ? name.left(6) + QLatin1String("..") + name.right(5) : name;
}

QString ohnekennzahl(const QString &name)
{
    return name.contains(QLatin1String("()")) ? name.left(std::max<qsizetype>(0, name.size() - 10)) : name;
}

bool musterladen(const QString &angezeigt)
{
    if (angezeigt.isEmpty())
        return false;
    return schraffurbibliothek().muster.laden(angezeigt + QLatin1String("()") + schraffurnamenzusatz);
}

void musterlisteladen()
{
    Schraffurbibliothek &b = schraffurbibliothek();
    QStringList namen;
    for (const QString &datei : musterdateien(schraffurpfad)) {
        // A file without the id's tail gets it at the next start; it has no list name.
        const QString n = schraffuranzeigename(datei);
        if (!n.isEmpty())
            namen << n;
    }
    std::stable_sort(namen.begin(), namen.end(),
                     [](const QString &a, const QString &c) { return a.compare(c, Qt::CaseInsensitive) < 0; });
    b.namen = namen;
    b.gewaehlt = namen.isEmpty() ? -1 : 0;
    b.standardindex = schraffurdialogdienste().standardindexlesen();
    // An index the list does not have selects nothing, as the list box does.
    b.gewaehlt = b.standardindex >= 0 && b.standardindex < namen.size() ? b.standardindex : -1;
    if (b.gewaehlt >= 0)
        musterladen(namen[b.gewaehlt]);
    b.ausgegeben = true;
    // The folder was read again: a pattern the areas drew before may have changed, or be
    // found now where it was missing.
    schraffurneuladen = 1;
}

QStringList schraffurdialognamen() { return schraffurbibliothek().namen; }

int schraffurdialogindex() { return schraffurbibliothek().gewaehlt; }

QString schraffurdialogaktuell()
{
    const TMBSchraffur &m = aktuellesmuster();
    return m.name == QLatin1String("<Keine Angaben>") ? QString() : m.name;
}

bool kennzahlgueltig(const QString &id)
{
    static const QRegularExpression acht(QStringLiteral("^[0-9]{8}$"));
    return acht.match(id).hasMatch();
}

void kennzahlumbenennen(const QString &neu)
{
    if (!kennzahlgueltig(neu) || schraffurpfad.isEmpty())
        return;
    const QDir ordner(schraffurpfad);
    for (const QString &datei : musterdateien(schraffurpfad)) {
        if (!datei.contains(QLatin1String("()")) || datei.size() < 12)
            continue;
        const QString ziel = datei.left(datei.size() - 12) + neu + QLatin1String(".TSC");
        if (ziel == datei)
            continue;
        if (QFileInfo(ordner.filePath(ziel)).isFile())
            QFile::remove(ordner.filePath(ziel));
        QFile::rename(ordner.filePath(datei), ordner.filePath(ziel));
    }
}
