#include "platform/shell.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <pwd.h>
#include <unistd.h>

namespace zd::shell {
namespace {

std::function<bool(const QUrl &)> &hook()
{
    static std::function<bool(const QUrl &)> h;
    return h;
}

} // namespace

bool starten(const QString &programm, const QStringList &argumente, const QString &arbeitsordner)
{
    return QProcess::startDetached(programm, argumente, arbeitsordner);
}

Ergebnis ausfuehrenUndWarten(const QString &programm, const QStringList &argumente, const QString &arbeitsordner, int warteMs)
{
    Ergebnis e;
    QProcess p;
    if (!arbeitsordner.isEmpty())
        p.setWorkingDirectory(arbeitsordner);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programm, argumente);
    if (!p.waitForStarted())
        return e;
    e.gestartet = true;
    QElapsedTimer uhr;
    uhr.start();
    while (!p.waitForFinished(20)) {
        if (p.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
        if (warteMs >= 0 && uhr.elapsed() >= warteMs) {
            p.kill();
            p.waitForFinished(1000);
            return e;
        }
    }
    e.beendet = true;
    e.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return e;
}

QString programmFinden(const QString &ordner, const QString &name)
{
    QString basis = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (basis.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        basis.chop(4);
    const QDir d(ordner);
    const QString teil = QFileInfo(basis).path();
    const QString datei = QFileInfo(basis).fileName();
    const QDir in(teil == QLatin1String(".") ? d.path() : d.filePath(teil));
    for (const QFileInfo &f : in.entryInfoList(QDir::Files)) {
        const QString n = f.fileName();
        if (n.compare(datei, Qt::CaseInsensitive) == 0 || n.compare(datei + QLatin1String(".exe"), Qt::CaseInsensitive) == 0)
            return f.absoluteFilePath();
    }
    return {};
}

bool oeffnen(const QUrl &url)
{
    if (hook())
        return hook()(url);
    return QDesktopServices::openUrl(url);
}

bool dokumentOeffnen(const QString &pfad) { return oeffnen(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath())); }

void setOeffnenHook(std::function<bool(const QUrl &)> h) { hook() = std::move(h); }

QString benutzername()
{
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    for (const char *var : {"USER", "LOGNAME"})
        if (const QString v = qEnvironmentVariable(var); !v.isEmpty())
            return v;
    return {};
}

QPoint cursorPosition() { return QCursor::pos(); }
void setCursorPosition(QPoint p) { QCursor::setPos(p); }

} // namespace zd::shell
