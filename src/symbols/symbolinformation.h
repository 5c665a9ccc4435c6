#pragma once
// Attribute values of symbols and the input masks that label them. Both live as small ini
// files in the symbol-information folder (`symbolname`): "<key>.ini" with one section named by
// the key, and "MASK_<name>.ini" with the section "Eingabemaske". The symbol information form,
// the parts list and the macro words all go through these routines.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <cstdint>
#include <optional>

/// the symbol (file path or group name) the symbol information form opens
extern QString gruppendateiname;
/// while 1, storing keeps the values and writes only the labels and the mask name
extern std::uint8_t nurmaskespeichern;

using Zehnfelder = std::array<QString, 10>;

struct Symbolinfo {
    Zehnfelder beschriftungen; // labels "l1" .. "l10"
    Zehnfelder werte;          // values "e1" .. "e10"
    QString maske;             // "Mask"
};

// The key of a symbol: the file-name part of a path or group name, extension kept. Empty when
// the name cannot stand as one file name inside the folder (a drawing may carry any name).
QString symbolschluessel(const QString &name);
// The information file of a key, or empty for an unusable key.
QString symbolinfopfad(const QString &schluessel);

// The masks of the folder, by name ("MASK_" and ".ini" dropped), alphabetically.
QStringList eingabemasken();
// The file of a mask (an existing one in any case of "MASK_"/".ini", else the upper-case
// prefix); empty when the name cannot stand in a file name.
QString maskenpfad(const QString &maske);
// The ten labels of a mask; all empty when the file is missing.
Zehnfelder maskelesen(const QString &maske);
// Writes the mask file (an existing mask of that name is replaced); false when it failed.
bool maskeschreiben(const QString &maske, const Zehnfelder &beschriftungen);

// A symbol's information as the form shows it: the five standard labels, the older keys
// "N", "B", "M", "G", "P" behind the first five values, and the mask "Standard" when absent.
Symbolinfo symbolinfolesen(const QString &schluessel);
// The values and the mask as the parts list reads them: the mask is empty when absent.
Symbolinfo symbolinfostueckliste(const QString &schluessel);
// Writes labels, mask name and (unless nurmaske) values; false when the file could not be
// written, in which case it keeps what it held.
bool symbolinfoschreiben(const QString &schluessel, const Symbolinfo &info, bool nurmaske);

// The address a value's "Webseite aufrufen" button may open: only http and https with a host.
std::optional<QUrl> webadresse(const QString &wert);
// Whether the value gets that button at all (it begins with "HTTP" in any case).
bool webknopfsichtbar(const QString &wert);

// What the form's OK stores for a symbol shown and confirmed unchanged but for the values: the
// stored labels, the given values, and the mask name only when that mask exists.
bool symbolwerteschreiben(const QString &symbol, const Zehnfelder &werte);
// A mask assigned to a symbol: its labels and its name are stored, the values stay.
bool symbolmaskezuweisen(const QString &symbol, const QString &maske);
