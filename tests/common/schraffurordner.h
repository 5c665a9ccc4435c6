#pragma once
// The program folder of a test in `ordner`, with the standard and the drawing hatch folders the
// start makes beside the program, and the installation id the hatch file names carry.
#include "core/hauptfensterzustand.h"
#include "core/zahlformat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace zdtest {

inline void schraffurordnereinrichten(const QTemporaryDir &ordner)
{
    ASSERT_TRUE(ordner.isValid());
    programmpfad = ordner.path() + QLatin1Char('/');
    QDir(ordner.path()).mkpath(QStringLiteral("Schraffuren/Standard"));
    QDir(ordner.path()).mkpath(QStringLiteral("Schraffuren/Zeichnung"));
    schraffurpfad = programmpfad + QStringLiteral("Schraffuren/Standard/");
    schraffurdatei = programmpfad + QStringLiteral("Schraffuren/Zeichnung/");
    schraffurnamenzusatz = QStringLiteral("12345678");
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
}

} // namespace zdtest
