#pragma once
// RUNFILE: opening a file with the desktop's program for it, or starting a program and waiting
// for it. Never through a shell: the parameters become an argument list.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// `TMakroeditor.ExecuteAndWait`: 254 not found, 253 no program for it, 255 another start
// failure; 1 after the program ended, 0 when the wait was abandoned (Esc sets makroabbruch).
std::uint8_t ExecuteAndWait(const QString &programm, const QString &parameter);
// The parameter text split into arguments as a command line would split it (quotes group).
QStringList makroargumente(const QString &parameter);
// Opens through the desktop: that is its default, which the program keeps (no installer);
// tests see the request instead.
extern std::function<bool(const QString &datei, const QStringList &argumente)> makrooeffnenhook;
