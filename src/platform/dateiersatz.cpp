#include "platform/dateiersatz.h"

#include <QSaveFile>

namespace zd {

bool dateiersetzen(const QString &pfad, const QByteArray &daten, QString *fehler, bool direktnotfalls)
{
    QSaveFile f(pfad);
    f.setDirectWriteFallback(direktnotfalls);
    const bool ok = f.open(kErsatzmodus) && f.write(daten) == daten.size() && f.commit();
    if (!ok && fehler)
        *fehler = f.errorString();
    return ok;
}

} // namespace zd
