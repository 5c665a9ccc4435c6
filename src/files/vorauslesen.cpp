#include "files/vorauslesen.h"
#include "files/zdzintern.h"

#include "core/grossspeicher.h"

#include <QFile>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zdz {
namespace {

// What the thread leaves; read only after it was joined.
struct Ergebnis {
    std::optional<QByteArray> daten;
    struct stat stand {};
    timespec beginn{};
};

struct Vorauslesung {
    QString pfad;
    std::unique_ptr<Ergebnis> ergebnis;
    std::thread faden;

    void beenden()
    {
        if (faden.joinable())
            faden.join();
    }
    void leeren()
    {
        beenden();
        pfad.clear();
        ergebnis.reset();
    }
    ~Vorauslesung() { beenden(); }
};

Vorauslesung &vorauslesung()
{
    static Vorauslesung v;
    return v;
}

bool gleichezeit(const timespec &a, const timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool frueher(const timespec &a, const timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool gleicherstand(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           gleichezeit(a.st_mtim, b.st_mtim) && gleichezeit(a.st_ctim, b.st_ctim);
}

// The whole file or nothing: a file that changed while it was read is left to the read that
// opens it.
void lesen(const QByteArray &name, Ergebnis &e)
{
    // The clock file times are taken from, so a change in this tick is not taken for older.
    clock_gettime(CLOCK_REALTIME_COARSE, &e.beginn);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat vor {};
    if (fstat(fd, &vor) == 0 && S_ISREG(vor.st_mode) && vor.st_size > 0 && vor.st_size <= dateigrenze) {
        QByteArray d(static_cast<qsizetype>(vor.st_size), Qt::Uninitialized);
        zd::grossseitenraten(d.data(), static_cast<std::size_t>(d.size()));
        qsizetype gelesen = 0;
        while (gelesen < d.size()) {
            const ssize_t n = ::read(fd, d.data() + gelesen, static_cast<std::size_t>(d.size() - gelesen));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            gelesen += n;
        }
        char mehr = 0;
        struct stat nach {};
        if (gelesen == d.size() && ::read(fd, &mehr, 1) == 0 && fstat(fd, &nach) == 0 && gleicherstand(vor, nach)) {
            e.daten = std::move(d);
            e.stand = nach;
        }
    }
    ::close(fd);
}

} // namespace

void vorauslesen(const QString &pfad)
{
    Vorauslesung &v = vorauslesung();
    v.leeren();
    if (pfad.isEmpty())
        return;
    auto e = std::make_unique<Ergebnis>();
    try {
        v.faden = std::thread(lesen, QFile::encodeName(pfad), std::ref(*e));
    } catch (const std::system_error &) {
        return; // no thread: the open reads as always
    }
    v.pfad = pfad;
    v.ergebnis = std::move(e);
}

std::optional<QByteArray> vorausgelesen(const QString &pfad)
{
    Vorauslesung &v = vorauslesung();
    if (!v.ergebnis || v.pfad != pfad)
        return std::nullopt;
    v.beenden();
    const std::unique_ptr<Ergebnis> e = std::move(v.ergebnis);
    v.leeren();
    struct stat jetzt {};
    if (!e->daten || ::stat(QFile::encodeName(pfad).constData(), &jetzt) != 0 || !gleicherstand(jetzt, e->stand) ||
        !frueher(jetzt.st_mtim, e->beginn))
        return std::nullopt;
    return std::move(e->daten);
}

void vorauslesenabwarten() { vorauslesung().beenden(); }

void vorauslesenverwerfen() { vorauslesung().leeren(); }

} // namespace zdz
