#include "app/meldung.h"

#include "core/hauptfensterzustand.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace meldung {

std::function<Antwort(const QString &text)> antwortgeber;

namespace {

std::unique_ptr<QSettings> &registryzeiger()
{
    static std::unique_ptr<QSettings> s;
    return s;
}

QSettings &registry()
{
    auto &s = registryzeiger();
    if (!s)
        s = std::make_unique<QSettings>(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                            + QStringLiteral("/registry.ini"),
                                        QSettings::IniFormat);
    return *s;
}

QString pfad(const QString &key, const QString &abschnitt, const QString &name)
{
    // QSettings groups by "/", so the parts keep their own names, ")" included.
    return key + QLatin1Char('/') + abschnitt + QLatin1Char('/') + name.toLower();
}

Antwort box(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons knoepfe)
{
    if (antwortgeber)
        return antwortgeber(text);
    QMessageBox b(icon, QStringLiteral("Zendrix"), text, knoepfe);
    switch (b.exec()) {
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    case QMessageBox::Cancel: return Antwort::Abbrechen;
    case QMessageBox::Help: return Antwort::Hilfe;
    default: return Antwort::Ok;
    }
}

} // namespace

void fehler(const QString &text) { box(QMessageBox::Critical, text, QMessageBox::Ok); }
void information(const QString &text) { box(QMessageBox::Information, text, QMessageBox::Ok); }
Antwort frageJaNein(const QString &text) { return box(QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No); }
Antwort frageJaNeinAbbrechenHilfe(const QString &text)
{
    return box(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Help);
}

QString registrylesen(const QString &key, const QString &abschnitt, const QString &name, const QString &vorgabe)
{
    return registry().value(pfad(key, abschnitt, name), vorgabe).toString();
}

void registryschreiben(const QString &key, const QString &abschnitt, const QString &name, const QString &wert)
{
    registry().setValue(pfad(key, abschnitt, name), wert);
}

bool registrybool(const QString &key, const QString &abschnitt, const QString &name, bool vorgabe)
{
    const QString t = registrylesen(key, abschnitt, name, vorgabe ? QStringLiteral("1") : QStringLiteral("0"));
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? v != 0 : t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void registryschreibenbool(const QString &key, const QString &abschnitt, const QString &name, bool wert)
{
    registryschreiben(key, abschnitt, name, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

void registrydateisetzen(const QString &pfad)
{
    registryzeiger() = std::make_unique<QSettings>(pfad, QSettings::IniFormat);
}

QStringList suchordner()
{
    return {QDir::homePath(), QStringLiteral("/opt")};
}

void hilfethema(int thema)
{
    const QString seite = programmpfad + QStringLiteral("help/") + QString::number(thema) + QStringLiteral(".html");
    const QString index = programmpfad + QStringLiteral("help/index.html");
    const QString ziel = QFileInfo::exists(seite) ? seite : index;
    if (QFileInfo::exists(ziel))
        QDesktopServices::openUrl(QUrl::fromLocalFile(ziel));
}

} // namespace meldung
