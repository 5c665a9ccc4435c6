#include "platform/tempordner.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>

namespace zd {

QString privaterTempOrdner()
{
    // QTemporaryDir creates the folder with owner-only permissions.
    static const std::unique_ptr<QTemporaryDir> ordner =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zendrix-XXXXXX"));
    return ordner->isValid() ? ordner->path() : QString();
}

QString tempDateiPfad(const QString &name)
{
    const QString ordner = privaterTempOrdner();
    return ordner.isEmpty() ? QString() : ordner + QLatin1Char('/') + name;
}

QString neueTempDatei(const QString &endung)
{
    const QString ordner = privaterTempOrdner();
    if (ordner.isEmpty())
        return {};
    QTemporaryFile f(ordner + QStringLiteral("/zd-XXXXXX") + endung);
    f.setAutoRemove(false);
    if (!f.open())
        return {};
    return f.fileName();
}

} // namespace zd
