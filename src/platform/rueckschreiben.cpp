#include "platform/rueckschreiben.h"

#include <QFileDevice>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef __linux__
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zd {

namespace {
constexpr qint64 kAnstossGrenze = 4 << 20;
// The first MiB go to the disk in smaller steps, as they come: until then it has nothing to
// do. No helper syncs them; a file that ends within them is synced once, at its commit.
constexpr qint64 kAnfangsschritt = 1 << 19;

#ifdef __linux__
// 0, or the errno of a sync the file's system could do and did not; a file that cannot be
// synced at all (a pipe) is no failure, as a safe save's own closing sync treats it.
int syncen(int fd)
{
    if (::fdatasync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}
#endif
} // namespace

struct Rueckschreiben::Helfer {
    explicit Helfer(int fd) : fd(fd), faden([this] { lauf(); }) {}
    ~Helfer() { beenden(); }

    void weitergegeben(qint64 bis)
    {
        {
            const std::lock_guard<std::mutex> sperre(m);
            gegeben = bis;
        }
        arbeit.notify_one();
    }
    // Waits for the sync under way; the errno of the first that failed, or 0.
    int beenden()
    {
        {
            const std::lock_guard<std::mutex> sperre(m);
            ende = true;
        }
        arbeit.notify_one();
        if (faden.joinable())
            faden.join();
        return fehler;
    }
    int anzahl()
    {
        const std::lock_guard<std::mutex> sperre(m);
        return syncs;
    }

private:
    void lauf()
    {
        std::unique_lock<std::mutex> sperre(m);
        for (;;) {
            arbeit.wait(sperre, [this] { return ende || gegeben > gesynct; });
            if (ende)
                return;
            gesynct = gegeben;
            sperre.unlock();
#ifdef __linux__
            const int e = syncen(fd);
#else
            const int e = 0;
#endif
            sperre.lock();
            ++syncs;
            if (e != 0 && fehler == 0)
                fehler = e;
        }
    }

    const int fd;
    std::mutex m;
    std::condition_variable arbeit;
    qint64 gegeben = 0, gesynct = 0;
    int syncs = 0;
    int fehler = 0;
    bool ende = false;
    std::thread faden; // last: started once the rest is set up
};

Rueckschreiben::Rueckschreiben(QIODevice *geraet)
    : m_datei(qobject_cast<QFileDevice *>(geraet)), m_start(geraet ? geraet->pos() : 0)
{
}

Rueckschreiben::~Rueckschreiben() = default;

void Rueckschreiben::geschrieben(qint64 n)
{
    m_geschrieben += n;
#ifdef __linux__
    const qint64 schritt = m_angestossen < kAnstossGrenze ? kAnfangsschritt : kAnstossGrenze;
    if (!m_datei || m_geschrieben - m_angestossen < schritt || m_datei->handle() < 0)
        return;
    ::sync_file_range(m_datei->handle(), m_start + m_angestossen, m_geschrieben - m_angestossen, SYNC_FILE_RANGE_WRITE);
    m_angestossen = m_geschrieben;
    if (m_geschrieben < kAnstossGrenze)
        return;
    if (!m_helfer) {
        try {
            m_helfer = std::make_unique<Helfer>(m_datei->handle());
        } catch (const std::system_error &) {
            m_ohnehelfer = true; // no thread to be had: sichern syncs it all here
            return;
        }
    }
    m_helfer->weitergegeben(m_angestossen);
#endif
}

bool Rueckschreiben::sichern(QString &fehler)
{
    if (!m_helfer && !m_ohnehelfer)
        return true;
    int e = m_helfer ? m_helfer->beenden() : 0;
    m_helfer.reset(); // a later call has nothing of this to wait for
    m_ohnehelfer = false;
    if (e == 0 && !m_datei->flush()) {
        fehler = m_datei->errorString();
        return false;
    }
#ifdef __linux__
    if (e == 0)
        e = syncen(m_datei->handle());
#endif
    if (e == 0)
        return true;
    fehler = QString::fromLocal8Bit(std::strerror(e));
    return false;
}

int Rueckschreiben::sicherungen() const { return m_helfer ? m_helfer->anzahl() : 0; }

} // namespace zd
