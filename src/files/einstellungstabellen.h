#pragma once
// Key tables that several settings groups share.
#include "files/einstellungsdatei.h"

#include <vector>

// "Button0", "Button1", ... of a tool-button section; vorgabe is the state of a missing key.
std::vector<Einstellung> knopftabelle(const QString &abschnitt, std::uint8_t *knoepfe, int anzahl, bool vorgabe);
// The five panel keys of "Projektoptionen" that the text settings write at exit.
std::vector<Einstellung> projektfenstereinstellungen();
// The measuring keys of "Vermassung": "AuchbeimMessen", "Fensterhoehe", "messtexthoehe",
// "Vortextflag", "Nachtextflag", "Vortext", "Nachtext", "Putz".
std::vector<Einstellung> messtabelle();
