#pragma once
// The per-user settings file: where it lives, how a settings group reads and writes its keys,
// and how values are spelt in it. Every group opens the file by name, moves its keys and
// closes it again within the call.
#include "core/zahlentext.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

namespace zd {
class IniDatei;
}

// ---- Location ----

// Full path of the per-user settings file; never empty. The "-i" folder of the command line
// is looked up on the first call and kept for the run.
QString inidateiname();

// The folder of "-i" as the command line gives it (the last "-i" wins, "-i" at the end gives
// an empty folder); nothing when there is no "-i".
std::optional<QString> einstellungsordnerausargumenten(const QStringList &argumente);

// The settings file for a program file, a user name (may be empty) and a "-i" folder.
// Without a folder the file lies beside the program, or, when the program's folder cannot be
// written, under the same name in ausweichordner (which then ends with "/").
QString inidateinamebilden(const QString &programmdatei, const QString &benutzer,
                           const std::optional<QString> &ordner, bool programmordnerbeschreibbar,
                           const QString &ausweichordner);

// The "-i" folder in force; the main window's first activation stores it again.
extern QString einstellungsordner;
extern bool einstellungsordnergesetzt;
// Scans the command line again on the next call (for a program restart within tests).
void inidateinamezuruecksetzen();

// ---- Values ----

// A strict integer or a number whose text does not convert raises Konvertierungsfehler
// (core/zahlentext.h): the group's reading routine stops at that key and the keys after it
// keep their values.

// The shortest decimal form of v with the system's separator (zd::systemdezimaltrennzeichen).
QString zahlalseinstellung(double v);

enum class Wertart {
    Text,           // the text itself
    Schalter,       // "1"/"0"; any non-zero integer is on, a non-integer the default
    Ganzzahl,       // decimal; a missing or non-integer value gives the default
    GanzzahlStreng, // decimal; a non-integer is a conversion error
    Zahl,           // number with the system's separator; a non-number is a conversion error
    Farbe           // decimal RGB value, read leniently
};

using Wertziel = std::variant<QString *, bool *, std::uint8_t *, std::int8_t *, std::int16_t *,
                              std::uint16_t *, std::int32_t *, std::int64_t *, float *, double *>;

// One key of a settings group: where it lives, how it is spelt and which value it carries.
struct Einstellung {
    QString abschnitt;
    QString schluessel;
    Wertart art;
    QString vorgabe;                 // default as the file would spell it ("1" for a switch on)
    Wertziel ziel;
    std::optional<double> ersatz {}; // value taken when the text does not convert
    bool leeralsvorgabe = false;     // an empty text reads as the default
    bool farbe = false;              // written as RGB, a window-system colour resolved first
    std::function<void()> danach {}; // runs after the key is read
};

// Reads the keys in order; raises Konvertierungsfehler at the first strict key that does not
// convert (the keys read before it keep their new values).
void tabellelesen(const zd::IniDatei &ini, std::span<const Einstellung> tabelle);
// Writes the keys in order and stops at the first write that fails; false then.
bool tabelleschreiben(zd::IniDatei &ini, std::span<const Einstellung> tabelle);
// One key, for the groups that write a value that has no reading key.
bool eintragschreiben(zd::IniDatei &ini, const Einstellung &e);

// ---- Access pattern of every group ----

// Opens the settings file, runs lesen and closes it; false when there is no file name.
bool einstellungsgruppelesen(const std::function<void(const zd::IniDatei &)> &lesen);
// Opens the settings file, runs schreiben and closes it. False when there is no file name or a
// write failed; a failed write is also shown to the user in a warning box.
bool einstellungsgruppeschreiben(const std::function<bool(zd::IniDatei &)> &schreiben);

// "Die Einstellungen konnten nicht in die Datei ... geschrieben werden."
QString einstellungsfehlertext(const QString &dateiname);
