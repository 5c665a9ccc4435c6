#pragma once
// The main window's short way to the message, registry and help services of the platform.
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace meldung {

enum class Antwort { Ja, Nein, Abbrechen, Hilfe, Ok };

void fehler(const QString &text);                    // error box, OK
void information(const QString &text);               // information box, OK
Antwort frageJaNein(const QString &text);            // information box, Yes and No
Antwort frageJaNeinAbbrechenHilfe(const QString &text); // confirmation, Yes/No/Cancel/Help

// Values below the current user's root: key, section, name.
QString registrylesen(const QString &key, const QString &abschnitt, const QString &name, const QString &vorgabe);
void registryschreiben(const QString &key, const QString &abschnitt, const QString &name, const QString &wert);
// Several names of one section, stored together.
void registryschreiben(const QString &key, const QString &abschnitt, const QList<std::pair<QString, QString>> &werte);
bool registrybool(const QString &key, const QString &abschnitt, const QString &name, bool vorgabe);
void registryschreibenbool(const QString &key, const QString &abschnitt, const QString &name, bool wert);

// Folders searched where the program looked on drives C:, D: and E:.
QStringList suchordner();

// Opens the help page of a context id.
void hilfethema(int thema);

} // namespace meldung
