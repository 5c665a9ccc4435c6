#include "platform/altdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <thread>

#ifdef __unix__
#include <unistd.h>
#endif

namespace zd {

QString altdateibehalten(const QString &pfad)
{
#ifdef __unix__
    const QFileInfo info(pfad);
    if (!info.isFile() || info.isSymLink())
        return {};
    static std::atomic<unsigned> zaehler{0};
    const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                         QStringLiteral(".%1-%2.alt").arg(QCoreApplication::applicationPid()).arg(++zaehler);
    if (::link(QFile::encodeName(pfad).constData(), QFile::encodeName(name).constData()) != 0)
        return {};
    return name;
#else
    Q_UNUSED(pfad);
    return {};
#endif
}

void altdateiloslassen(const QString &name)
{
#ifdef __unix__
    if (name.isEmpty())
        return;
    std::thread([n = QFile::encodeName(name)] { ::unlink(n.constData()); }).detach();
#else
    Q_UNUSED(name);
#endif
}

} // namespace zd
