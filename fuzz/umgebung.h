#pragma once
// What every fuzz target shares: an offscreen application, a folder of its own for the files
// a reader or writer touches, a dialog service that answers every message with OK and every
// question with No, and the check that ends the run when a round trip loses something.
#include "platform/dialoge.h"
#include "platform/testdialoge.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

class Stumm : public zd::TestDialoge {
public:
    Stumm() : zd::TestDialoge(false) { zd::setDialoge(this); }
    zd::Knopf meldung(const zd::Meldung &m) override
    {
        return m.knoepfe == zd::Knoepfe::Ok || m.knoepfe == zd::Knoepfe::OkAbbrechen ? zd::Knopf::Ok
                                                                                      : zd::Knopf::Nein;
    }
    std::optional<QString> eingabe(const QString &, const QString &, const QString &) override { return std::nullopt; }
};

inline QString ordner()
{
    static QTemporaryDir d;
    return d.path() + QLatin1Char('/');
}

inline void starten()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: at exit Qt's own globals may be gone before a static application, and
    // its post routines would read them.
    static QApplication *app = new QApplication(argc, argv);
    (void)app;
    static Stumm stumm;
}

inline void schreiben(const QString &pfad, const QByteArray &daten)
{
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(daten);
}

inline QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A lost or changed object on a round trip is a finding like a crash.
inline void pruefen(bool gut, const char *was)
{
    if (gut)
        return;
    std::fprintf(stderr, "round trip differs: %s\n", was);
    std::abort();
}

// Where a target writes the seeds its own writer makes (ZD_SAAT names a folder).
inline void saat(const char *name, const QByteArray &daten)
{
    const char *o = std::getenv("ZD_SAAT");
    if (o && *o)
        schreiben(QString::fromLocal8Bit(o) + QLatin1Char('/') + QLatin1String(name), daten);
}

} // namespace fuzz
