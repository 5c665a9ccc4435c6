#include "macro/makrorunfile.h"

#include "files/einstellungsgruppen.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makrozustand.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QUrl>

namespace {

bool istadresse(const QString &name)
{
    const QUrl u(name);
    return u.isValid() && u.scheme().size() > 1 && !u.isLocalFile();
}

// A local file must exist; a program is started with its arguments.
bool desktopoeffnen(const QString &datei, const QStringList &argumente)
{
    if (istadresse(datei))
        return zd::shell::oeffnen(QUrl(datei));
    const QFileInfo info(datei);
    if (!info.exists())
        return false;
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), argumente);
    return zd::shell::oeffnen(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace

std::function<bool(const QString &, const QStringList &)> makrooeffnenhook = desktopoeffnen;

namespace {

// Notes Esc pressed while the application is active.
class Escwaechter : public QObject
{
public:
    bool gedrueckt = false;
    Escwaechter() { QCoreApplication::instance()->installEventFilter(this); }
    ~Escwaechter() override { QCoreApplication::instance()->removeEventFilter(this); }
    Escwaechter(const Escwaechter &) = delete;
    Escwaechter &operator=(const Escwaechter &) = delete;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape
            && QGuiApplication::applicationState() == Qt::ApplicationActive)
            gedrueckt = true;
        return QObject::eventFilter(o, e);
    }
};

// Mode "0": by association.
bool oeffnen(const QString &datei, const QStringList &argumente) { return makrooeffnenhook(datei, argumente); }

QString lokal(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

void wort_runfile()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(3, QStringLiteral("RUNFILE")))
        return;
    const QString datei = lokal(m.oben(3));
    const QString parameter = m.oben(2);
    const QString modus = m.oben(1);
    m.pop(3);
    if (modus != QLatin1String("0")) {
        ExecuteAndWait(datei, parameter);
        return;
    }
    const QStringList argumente = parameter == QLatin1String(" ") ? QStringList() : makroargumente(parameter);
    if (oeffnen(datei, argumente))
        return;
    const QString zweiter = makroquellpfad + datei;
    if (!oeffnen(zweiter, argumente))
        rkfehler(22, zweiter);
}

} // namespace

QStringList makroargumente(const QString &parameter)
{
    if (parameter.trimmed().isEmpty())
        return {};
    return QProcess::splitCommand(parameter);
}

std::uint8_t ExecuteAndWait(const QString &programm, const QString &parameter)
{
    QFileInfo info(programm);
    if (!info.exists() && makroquellpfad.size() > 0 && QFileInfo(makroquellpfad + programm).exists())
        info = QFileInfo(makroquellpfad + programm);
    QProcess prozess;
    prozess.setProgram(info.exists() ? info.absoluteFilePath() : programm);
    prozess.setArguments(makroargumente(parameter));
    prozess.start();
    if (!prozess.waitForStarted(5000)) {
        if (prozess.error() == QProcess::FailedToStart && !info.exists())
            return 254;
        if (info.exists() && !info.isExecutable())
            return 253;
        return 255;
    }
    Escwaechter esc;
    while (prozess.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (esc.gedrueckt) {
            makroabbruch = 1;
            prozess.kill();
            prozess.waitForFinished(1000);
            return 0;
        }
        prozess.waitForFinished(20);
    }
    return 1;
}

void makrorunfileregistrieren()
{
    makrowortregistrieren("RUNFILE", wort_runfile);
}
