#include "files/einstellungsdatei.h"
#include "files/einstellungstabellen.h"

#include "core/attributzugriff.h"
#include "core/zahlformat.h"
#include "platform/dialoge.h"
#include "platform/inidatei.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

QString einstellungsordner;
bool einstellungsordnergesetzt = false;

namespace {

bool argumentegelesen = false;

QString ausweichordner()
{
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return basis.isEmpty() ? QString() : basis + QStringLiteral("/Zendrix/");
}

} // namespace

std::optional<QString> einstellungsordnerausargumenten(const QStringList &argumente)
{
    std::optional<QString> ordner;
    for (int i = 1; i < argumente.size(); ++i)
        if (argumente.at(i).toLower() == QLatin1String("-i"))
            ordner = argumente.value(i + 1);
    return ordner;
}

QString inidateinamebilden(const QString &programmdatei, const QString &benutzer,
                           const std::optional<QString> &ordner, bool programmordnerbeschreibbar,
                           const QString &ausweichordner)
{
    QString pfad = programmdatei;
    if (pfad.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        pfad.chop(4);
    pfad += benutzer.isEmpty() ? QStringLiteral(".ini") : QLatin1Char('_') + benutzer + QStringLiteral(".ini");
    const QString dateiname = pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1);
    // The folder is taken as given: a folder without a trailing "/" joins the file name directly.
    if (ordner)
        return *ordner + dateiname;
    if (!programmordnerbeschreibbar && !ausweichordner.isEmpty())
        return ausweichordner + dateiname;
    return pfad;
}

void inidateinamezuruecksetzen()
{
    argumentegelesen = false;
    einstellungsordnergesetzt = false;
    einstellungsordner.clear();
}

QString inidateiname()
{
    if (!argumentegelesen) {
        argumentegelesen = true;
        if (const auto ordner = einstellungsordnerausargumenten(QCoreApplication::arguments())) {
            einstellungsordner = *ordner;
            einstellungsordnergesetzt = true;
        }
    }
    const QString programm = QCoreApplication::applicationFilePath();
    std::optional<QString> ordner;
    if (einstellungsordnergesetzt)
        ordner = einstellungsordner;
    const QString nebenprogramm = inidateinamebilden(programm, zd::shell::benutzername(), std::nullopt, true, {});
    const QFileInfo datei(nebenprogramm);
    const bool beschreibbar = datei.exists() ? datei.isWritable() : QFileInfo(datei.absolutePath()).isWritable();
    const QString ausweich = beschreibbar ? QString() : ausweichordner();
    const QString name = inidateinamebilden(programm, zd::shell::benutzername(), ordner, beschreibbar, ausweich);
    if (!ordner && !beschreibbar && !ausweich.isEmpty())
        QDir().mkpath(ausweich);
    return name;
}

// ---- Values ----

QString zahlalseinstellung(double v)
{
    // Fifteen digits round the largest numbers up past the range, which the reader refuses,
    // stopping its group at that key: they are written as the largest that reads back.
    constexpr double kGroesste = 1.79769313486231e308;
    if (std::fabs(v) > kGroesste && std::isfinite(v))
        v = std::copysign(kGroesste, v);
    return zd::allgemeinformat(v, zd::systemdezimaltrennzeichen());
}

namespace {

template <typename T>
void zuweisen(const Wertziel &ziel, T wert)
{
    std::visit(
        [&](auto *p) {
            using Z = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<Z, QString>) {
                if constexpr (std::is_same_v<T, QString>)
                    *p = wert;
            } else if constexpr (!std::is_same_v<T, QString>) {
                *p = static_cast<Z>(wert);
            }
        },
        ziel);
}

QString alstext(const Einstellung &e)
{
    return std::visit(
        [&](auto *p) -> QString {
            using Z = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<Z, QString>)
                return *p;
            else if constexpr (std::is_same_v<Z, bool>)
                return *p ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_floating_point_v<Z>)
                return e.art == Wertart::Zahl ? zahlalseinstellung(static_cast<double>(*p))
                                              : QString::number(static_cast<qint64>(*p));
            else if (e.art == Wertart::Schalter)
                return *p != 0 ? QStringLiteral("1") : QStringLiteral("0");
            else if (e.art == Wertart::Zahl)
                return zahlalseinstellung(static_cast<double>(*p));
            else if ((e.art == Wertart::Farbe || e.farbe) )
                return QString::number(attributhaken.systemfarbe(static_cast<std::int32_t>(*p)));
            else
                return QString::number(static_cast<qint64>(*p));
        },
        e.ziel);
}

void lesen(const zd::IniDatei &ini, const Einstellung &e)
{
    switch (e.art) {
    case Wertart::Text: {
        QString t = ini.readString(e.abschnitt, e.schluessel, e.vorgabe);
        if (t.isEmpty() && e.leeralsvorgabe)
            t = e.vorgabe;
        zuweisen(e.ziel, t);
        break;
    }
    case Wertart::Schalter:
        zuweisen(e.ziel, ini.readBool(e.abschnitt, e.schluessel, e.vorgabe.toInt() != 0) ? 1 : 0);
        break;
    case Wertart::Ganzzahl:
    case Wertart::Farbe:
        zuweisen(e.ziel, ini.readInteger(e.abschnitt, e.schluessel, e.vorgabe.toInt()));
        break;
    case Wertart::GanzzahlStreng: {
        const QString t = ini.readString(e.abschnitt, e.schluessel, e.vorgabe);
        try {
            zuweisen(e.ziel, textalsganzzahl(t));
        } catch (const Konvertierungsfehler &) {
            if (!e.ersatz)
                throw;
            zuweisen(e.ziel, static_cast<int>(*e.ersatz));
        }
        break;
    }
    case Wertart::Zahl: {
        const QString t = ini.readString(e.abschnitt, e.schluessel, e.vorgabe);
        try {
            zuweisen(e.ziel, zahltextlesen(t));
        } catch (const Konvertierungsfehler &) {
            if (!e.ersatz)
                throw;
            zuweisen(e.ziel, *e.ersatz);
        }
        break;
    }
    }
    if (e.danach)
        e.danach();
}

} // namespace

void tabellelesen(const zd::IniDatei &ini, std::span<const Einstellung> tabelle)
{
    for (const Einstellung &e : tabelle)
        lesen(ini, e);
}

bool eintragschreiben(zd::IniDatei &ini, const Einstellung &e)
{
    return ini.writeString(e.abschnitt, e.schluessel, alstext(e));
}

bool tabelleschreiben(zd::IniDatei &ini, std::span<const Einstellung> tabelle)
{
    for (const Einstellung &e : tabelle)
        if (!eintragschreiben(ini, e))
            return false;
    return true;
}

// ---- Access pattern ----

bool einstellungsgruppelesen(const std::function<void(const zd::IniDatei &)> &lesenfn)
{
    const QString name = inidateiname();
    if (name.isEmpty())
        return false;
    const zd::IniDatei ini(name);
    lesenfn(ini);
    return true;
}

bool einstellungsgruppeschreiben(const std::function<bool(zd::IniDatei &)> &schreibenfn)
{
    const QString name = inidateiname();
    if (name.isEmpty())
        return false;
    // The group's keys collect in memory and reach the disk in one replacement of the file, so
    // a kill in between leaves the old group or the new one, never a mixture.
    zd::IniDatei ini(name, false);
    ini.setDezimaltrenner(zd::systemdezimaltrennzeichen());
    // A file that exists but cannot be read is not written over with this group's keys alone.
    if (ini.gelesen() && schreibenfn(ini) && ini.speichern())
        return true;
    zd::meldung(einstellungsfehlertext(name), zd::Symbol::Warnung);
    return false;
}

QString einstellungsfehlertext(const QString &dateiname)
{
    return QStringLiteral("Die Einstellungen konnten nicht in die Datei \"%1\" geschrieben werden. "
                          "Die Änderungen gelten nur bis zum Programmende.")
        .arg(QDir::toNativeSeparators(dateiname));
}


std::vector<Einstellung> einstellungenauswahl(const std::vector<Einstellung> &tabelle,
                                              const std::vector<std::pair<QString, QString>> &namen)
{
    std::vector<Einstellung> auswahl;
    for (const auto &[abschnitt, schluessel] : namen)
        for (const Einstellung &e : tabelle)
            if (e.abschnitt.compare(abschnitt, Qt::CaseInsensitive) == 0
                && e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0) {
                auswahl.push_back(e);
                break;
            }
    return auswahl;
}
