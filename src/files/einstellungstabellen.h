#pragma once
// Key tables that several settings groups share.
#include "files/einstellungsdatei.h"

#include <vector>

// Short forms for the group tables.
inline QString Q(const char *utf8) { return QString::fromUtf8(utf8); }
inline Einstellung einst(const QString &abschnitt, const char *schluessel, Wertart art, const QString &vorgabe,
                         Wertziel ziel)
{
    return Einstellung{abschnitt, Q(schluessel), art, vorgabe, ziel};
}
// The entries of tabelle whose keys are named, in the order named (for writers whose order
// differs from the reading order); a name may appear twice.
std::vector<Einstellung> einstellungenauswahl(const std::vector<Einstellung> &tabelle,
                                              const std::vector<std::pair<QString, QString>> &namen);

// "Button0", "Button1", ... of a tool-button section; vorgabe is the state of a missing key.
std::vector<Einstellung> knopftabelle(const QString &abschnitt, std::uint8_t *knoepfe, int anzahl, bool vorgabe);
// The five panel keys of "Projektoptionen" that the text settings write at exit.
std::vector<Einstellung> projektfenstereinstellungen();
// The measuring keys of "Vermassung": "AuchbeimMessen", "Fensterhoehe", "messtexthoehe",
// "Vortextflag", "Nachtextflag", "Vortext", "Nachtext", "Putz".
std::vector<Einstellung> messtabelle();
