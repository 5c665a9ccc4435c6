#pragma once
// Points the registry and the settings file of a test at a temporary folder of its own.
#include "files/einstellungsdatei.h"
#include "platform/registrierung.h"

#include <QTemporaryDir>

namespace zdtest {

inline void einstellungenimordner(const QTemporaryDir &ordner)
{
    zd::Registrierung::setStandardDatei(ordner.filePath(QStringLiteral("registry.ini")));
    // One installation id for every test: the window's start names the hatch files beside the
    // test programs with it, so they are named once instead of once per test.
    zd::Registrierung().writeString(QStringLiteral("Zendrix\\Schraffur"), QStringLiteral("Kennzahl"), QStringLiteral("12345678"));
    inidateinamezuruecksetzen();
    einstellungsordner = ordner.path() + QStringLiteral("/");
    einstellungsordnergesetzt = true;
}

} // namespace zdtest
