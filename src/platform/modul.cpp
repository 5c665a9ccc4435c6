#include "platform/modul.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

namespace zd {

QFunctionPointer modulfunktion(const char *name, const char *symbol)
{
    QLibrary bibliothek(QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + QLatin1String(name));
    // Loaded once, it stays for the rest of the run.
    if (!bibliothek.load()) {
        qWarning("%s", qPrintable(bibliothek.errorString()));
        return nullptr;
    }
    const QFunctionPointer f = bibliothek.resolve(symbol);
    if (!f)
        qWarning("%s", qPrintable(bibliothek.errorString()));
    return f;
}

} // namespace zd
