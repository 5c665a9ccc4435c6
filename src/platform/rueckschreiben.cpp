#include "platform/rueckschreiben.h"

#include <QFileDevice>

#ifdef __linux__
#include <fcntl.h>
#endif

namespace zd {

namespace {
constexpr qint64 kAnstossGrenze = 4 << 20;
}

bool rueckschreibenanstossen(QIODevice *geraet, qint64 von, qint64 n)
{
#ifdef __linux__
    auto *datei = qobject_cast<QFileDevice *>(geraet);
    if (!datei || n < kAnstossGrenze || datei->handle() < 0)
        return false;
    ::sync_file_range(datei->handle(), von, n, SYNC_FILE_RANGE_WRITE);
    return true;
#else
    Q_UNUSED(geraet);
    Q_UNUSED(von);
    Q_UNUSED(n);
    return false;
#endif
}

} // namespace zd
