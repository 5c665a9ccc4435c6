#include "styles/schraffurdateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/benutzerdaten.h"
#include "core/hauptfensterzustand.h"
#include "platform/dialoge.h"
#include "platform/inidatei.h"

namespace {

// A file of the program folder, its name compared without regard to case as on Windows.
QString programmdatei(const QString &name)
{
    const QDir ordner(datenordner());
    for (const QString &e : ordner.entryList(QDir::Files))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return ordner.filePath(e);
    return ordner.filePath(name);
}

QStringList musterdateien(const QDir &ordner)
{
    QStringList ergebnis;
    for (const QString &e : ordner.entryList(QDir::Files, QDir::Name))
        if (e.endsWith(QLatin1String(".TSC"), Qt::CaseInsensitive))
            ergebnis << e;
    return ergebnis;
}

// Cleans the file name; returns the name the file has afterwards (empty when it failed).
QString bereinigen(const QDir &ordner, const QString &datei)
{
    QString sauber = datei;
    clrschraffurbezeichnung(sauber);
    if (sauber == datei)
        return datei;
    if (!QFile::rename(ordner.filePath(datei), ordner.filePath(sauber)))
        return {};
    return sauber;
}

} // namespace

void schraffuren_init(TMBSchraffur &muster, const std::function<void()> &musterlisteladen)
{
    // 1. The old ini file, once, when the user agrees.
    const QString ini = programmdatei(QStringLiteral("Schraffur.ini"));
    if (QFileInfo(ini).isFile()
        && zd::frage(QStringLiteral("Soll die vorhanden Schraffur.ini konvertiert werden?"))) {
        QStringList namen;
        {
            const zd::IniDatei datei(ini, false);
            namen = datei.readSection(QStringLiteral("Schraffur-Namen"));
        }
        muster.setinidatei(ini);
        for (const QString &n : namen)
            if (muster.inilesen(n))
                muster.speichern();
        const QString alt = programmdatei(QStringLiteral("schraffur.old"));
        if (QFileInfo(alt).isFile())
            QFile::remove(alt);
        QFile::rename(ini, QDir(datenordner()).filePath(QStringLiteral("schraffur.old")));
    }

    // 2. The drawing folder: names cleaned.
    if (!schraffurdatei.isEmpty()) {
        const QDir ordner(schraffurdatei);
        for (const QString &datei : musterdateien(ordner))
            bereinigen(ordner, datei);
    }

    // 3. The standard folder: cleaned, given this installation's id, empty files removed.
    if (!schraffurpfad.isEmpty()) {
        const QDir ordner(schraffurpfad);
        for (const QString &roh : musterdateien(ordner)) {
            QString datei = bereinigen(ordner, roh);
            if (datei.isEmpty())
                continue;
            if (!datei.contains(schraffurnamenzusatz) && !datei.contains(QLatin1String("()"))) {
                const QString neu = datei.left(datei.size() - 4) + QLatin1String("()") + schraffurnamenzusatz
                                    + QLatin1String(".TSC");
                if (QFileInfo(ordner.filePath(neu)).isFile())
                    QFile::remove(ordner.filePath(neu));
                if (!QFile::rename(ordner.filePath(datei), ordner.filePath(neu)))
                    continue;
                datei = neu;
            }
            const QFileInfo info(ordner.filePath(datei));
            if (info.isFile() && info.size() < 10)
                QFile::remove(info.filePath());
        }
    }

    // 4. The dialog's list.
    if (musterlisteladen)
        musterlisteladen();
}
