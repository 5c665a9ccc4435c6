#pragma once
// Points the registry and the settings file of a test at a temporary folder of its own.
#include "files/einstellungsdatei.h"
#include "platform/registrierung.h"

#include <QTemporaryDir>

namespace zdtest {

inline void einstellungenimordner(const QTemporaryDir &ordner)
{
    zd::Registrierung::setStandardDatei(ordner.filePath(QStringLiteral("registry.ini")));
    inidateinamezuruecksetzen();
    einstellungsordner = ordner.path() + QStringLiteral("/");
    einstellungsordnergesetzt = true;
}

} // namespace zdtest
