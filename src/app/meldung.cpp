#include "app/meldung.h"

#include "core/hauptfensterzustand.h"
#include "platform/dialoge.h"
#include "platform/registrierung.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>

namespace meldung {
namespace {

Antwort antwort(zd::Knopf k)
{
    switch (k) {
    case zd::Knopf::Ja: return Antwort::Ja;
    case zd::Knopf::Nein: return Antwort::Nein;
    case zd::Knopf::Abbrechen: return Antwort::Abbrechen;
    case zd::Knopf::Hilfe: return Antwort::Hilfe;
    case zd::Knopf::Ok: break;
    }
    return Antwort::Ok;
}

QString schluessel(const QString &key, const QString &abschnitt)
{
    return key + QLatin1Char('\\') + abschnitt;
}

} // namespace

void fehler(const QString &text) { zd::meldung(text, zd::Symbol::Fehler, zd::Knoepfe::Ok); }
void information(const QString &text) { zd::meldung(text, zd::Symbol::Info, zd::Knoepfe::Ok); }

Antwort frageJaNein(const QString &text)
{
    return antwort(zd::meldung(text, zd::Symbol::Info, zd::Knoepfe::JaNein));
}

Antwort frageJaNeinAbbrechenHilfe(const QString &text)
{
    return antwort(zd::meldung(text, zd::Symbol::Frage, zd::Knoepfe::JaNeinAbbrechen, true));
}

QString registrylesen(const QString &key, const QString &abschnitt, const QString &name, const QString &vorgabe)
{
    return zd::Registrierung().readString(schluessel(key, abschnitt), name, vorgabe);
}

void registryschreiben(const QString &key, const QString &abschnitt, const QString &name, const QString &wert)
{
    zd::Registrierung().writeString(schluessel(key, abschnitt), name, wert);
}

void registryschreiben(const QString &key, const QString &abschnitt, const QList<std::pair<QString, QString>> &werte)
{
    zd::Registrierung().writeStrings(schluessel(key, abschnitt), werte);
}

bool registrybool(const QString &key, const QString &abschnitt, const QString &name, bool vorgabe)
{
    return zd::Registrierung().readBool(schluessel(key, abschnitt), name, vorgabe);
}

void registryschreibenbool(const QString &key, const QString &abschnitt, const QString &name, bool wert)
{
    zd::Registrierung().writeBool(schluessel(key, abschnitt), name, wert);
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
        zd::shell::dokumentOeffnen(ziel);
}

} // namespace meldung
