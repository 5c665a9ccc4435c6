#pragma once
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace zdtest {

// Folder of the small files that show faults (tests/fixtures).
inline QString fixturePath(const QString &name)
{
    const char *dir = std::getenv("ZD_FIXTURES");
    return QString::fromLocal8Bit(dir ? dir : "tests/fixtures") + QLatin1Char('/') + name;
}

} // namespace zdtest
