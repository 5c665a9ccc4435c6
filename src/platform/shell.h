#pragma once
// Shell services in place of the window system's: starting programs (always with an
// argument list, never through a shell command line), opening documents and addresses with
// the desktop's program for them, the user name and the mouse cursor.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace zd::shell {

// Starts programm and returns at once; false when it could not be started.
bool starten(const QString &programm, const QStringList &argumente, const QString &arbeitsordner = {});

struct Ergebnis {
    bool gestartet = false;
    bool beendet = false; // false when the wait ran out
    int exitCode = -1;
};
// Starts programm and waits for its end while the program keeps handling events;
// warteMs < 0 waits without limit. A program still running when the wait runs out is ended.
Ergebnis ausfuehrenUndWarten(const QString &programm, const QStringList &argumente,
                             const QString &arbeitsordner = {}, int warteMs = -1);

// "x.exe" beside the program: the path of "x" or "x.exe" (any case) in ordner, or empty.
QString programmFinden(const QString &ordner, const QString &name);

// Opens a file or address with the desktop's program for it.
bool oeffnen(const QUrl &url);
bool dokumentOeffnen(const QString &pfad);
// Tests see what would be opened instead (nullptr restores the desktop).
void setOeffnenHook(std::function<bool(const QUrl &)> hook);

// The login name of the user running the program.
QString benutzername();

QPoint cursorPosition();
void setCursorPosition(QPoint p);

} // namespace zd::shell
