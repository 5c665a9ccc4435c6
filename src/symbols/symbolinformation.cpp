#include "symbols/symbolinformation.h"

#include "core/hauptfensterzustand.h"
#include "files/zdzintern.h"
#include "platform/inidatei.h"

#include <QDir>
#include <QFileInfo>

QString gruppendateiname;
std::uint8_t nurmaskespeichern = 0;

namespace {

const QString kMaskenabschnitt = QStringLiteral("Eingabemaske");
const char *const kAlteschluessel[5] = {"N", "B", "M", "G", "P"};
const char *const kStandardbeschriftungen[5] = {"Bezeichnung", "Beschreibung", "Material", "Gewicht", "Preis"};

QString l(int k) { return QStringLiteral("l") + QString::number(k + 1); }
QString e(int k) { return QStringLiteral("e") + QString::number(k + 1); }

// One component, short enough for the file system with the longest suffix added to it.
bool dateinamentauglich(const QString &name)
{
    return zdz::einfachername(name) && name.toUtf8().size() <= 240;
}

QString ordner() { return symbolname; }

Symbolinfo lesen(const QString &schluessel, bool dialog)
{
    Symbolinfo s;
    const QString pfad = symbolinfopfad(schluessel);
    const zd::IniDatei ini(pfad.isEmpty() ? QString() : pfad, false);
    for (int k = 0; k < 10; ++k) {
        const QString alt = k < 5 ? ini.readString(schluessel, QString::fromLatin1(kAlteschluessel[k])) : QString();
        s.werte[size_t(k)] = ini.readString(schluessel, e(k), alt);
        const QString vorgabe = dialog && k < 5 ? QString::fromUtf8(kStandardbeschriftungen[k]) : QString();
        s.beschriftungen[size_t(k)] = ini.readString(schluessel, l(k), vorgabe);
    }
    s.maske = ini.readString(schluessel, QStringLiteral("Mask"), dialog ? QStringLiteral("Standard") : QString());
    return s;
}

} // namespace

QString symbolschluessel(const QString &name)
{
    // Names from other systems may carry either separator.
    const qsizetype schnitt = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString teil = name.mid(schnitt + 1);
    return dateinamentauglich(teil) ? teil : QString();
}

QString symbolinfopfad(const QString &schluessel)
{
    if (schluessel.isEmpty() || !dateinamentauglich(schluessel) || ordner().isEmpty())
        return {};
    return QDir(ordner()).filePath(schluessel + QStringLiteral(".ini"));
}

QStringList eingabemasken()
{
    QStringList namen;
    if (ordner().isEmpty())
        return namen;
    const QDir d(ordner());
    // The files came from a system that ignores case; "Mask_x.ini" is a mask too.
    for (const QString &f : d.entryList({QStringLiteral("*")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (f.size() < 9 || !f.startsWith(QLatin1String("MASK_"), Qt::CaseInsensitive) ||
            !f.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            continue;
        namen << f.mid(5, f.size() - 9);
    }
    return namen;
}

QString maskenpfad(const QString &maske)
{
    const QString datei = QStringLiteral("MASK_") + maske + QStringLiteral(".ini");
    if (maske.isEmpty() || !dateinamentauglich(datei) || ordner().isEmpty())
        return {};
    const QDir d(ordner());
    for (const QString &f : d.entryList({QStringLiteral("*.ini")}, QDir::Files))
        if (f.compare(datei, Qt::CaseInsensitive) == 0)
            return d.filePath(f);
    return d.filePath(datei);
}

Zehnfelder maskelesen(const QString &maske)
{
    Zehnfelder b;
    const QString pfad = maskenpfad(maske);
    if (pfad.isEmpty())
        return b;
    const zd::IniDatei ini(pfad, false);
    for (int k = 0; k < 10; ++k)
        b[size_t(k)] = ini.readString(kMaskenabschnitt, l(k));
    return b;
}

bool maskeschreiben(const QString &maske, const Zehnfelder &beschriftungen)
{
    const QString pfad = maskenpfad(maske);
    if (pfad.isEmpty() || !QDir().mkpath(ordner()))
        return false;
    zd::IniDatei ini(pfad, false);
    for (int k = 0; k < 10; ++k)
        ini.writeString(kMaskenabschnitt, l(k), beschriftungen[size_t(k)]);
    return ini.speichern();
}

Symbolinfo symbolinfolesen(const QString &schluessel) { return lesen(schluessel, true); }

Symbolinfo symbolinfostueckliste(const QString &schluessel) { return lesen(schluessel, false); }

bool symbolinfoschreiben(const QString &schluessel, const Symbolinfo &info, bool nurmaske)
{
    const QString pfad = symbolinfopfad(schluessel);
    if (pfad.isEmpty() || !QDir().mkpath(ordner()))
        return false;
    zd::IniDatei ini(pfad, false);
    if (!ini.gelesen())
        return false;
    for (int k = 0; k < 10; ++k)
        ini.writeString(schluessel, l(k), info.beschriftungen[size_t(k)]);
    if (!nurmaske)
        for (int k = 0; k < 10; ++k)
            ini.writeString(schluessel, e(k), info.werte[size_t(k)]);
    ini.writeString(schluessel, QStringLiteral("Mask"), info.maske);
    return ini.speichern();
}

std::optional<QUrl> webadresse(const QString &wert)
{
    const QUrl u(wert.trimmed(), QUrl::StrictMode);
    const QString schema = u.scheme().toLower();
    if (!u.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) || u.host().isEmpty())
        return std::nullopt;
    return u;
}

bool webknopfsichtbar(const QString &wert) { return wert.toUpper().startsWith(QLatin1String("HTTP")); }

bool symbolwerteschreiben(const QString &symbol, const Zehnfelder &werte)
{
    const QString schluessel = symbolschluessel(symbol);
    Symbolinfo s = symbolinfolesen(schluessel);
    s.werte = werte;
    if (!eingabemasken().contains(s.maske))
        s.maske.clear();
    return symbolinfoschreiben(schluessel, s, false);
}

bool symbolmaskezuweisen(const QString &symbol, const QString &maske)
{
    const QString schluessel = symbolschluessel(symbol);
    Symbolinfo s = symbolinfolesen(schluessel);
    s.beschriftungen = maskelesen(maske);
    s.maske = maske;
    return symbolinfoschreiben(schluessel, s, true);
}
