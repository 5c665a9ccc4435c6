#pragma once
// Large files written through a safe save: the disk starts writing back what a file has been
// given while more is being made, and a helper thread syncs what it was handed, so the closing
// sync waits for the last part only.
#include <QString>
#include <QtGlobal>

#include <memory>

class QIODevice;
class QFileDevice;

namespace zd {

// Follows one file while it is written. Every few MiB the kernel is told to write back what
// came since, and from then on a thread of its own syncs what was handed on, one sync after
// the other: a disk that keeps its own cache would otherwise take the whole file at the closing
// sync. Does nothing for a device that is no file, or where there is no such call.
class Rueckschreiben {
public:
    // The bytes from the device's position on.
    explicit Rueckschreiben(QIODevice *geraet);
    ~Rueckschreiben(); // waits for the sync under way
    Rueckschreiben(const Rueckschreiben &) = delete;
    Rueckschreiben &operator=(const Rueckschreiben &) = delete;

    // n more bytes were written through the device (from one thread at a time).
    void geschrieben(qint64 n);
    // After the last write, before the file is committed: once the helper has synced, every
    // byte is synced here and a failure the disk reported, which the closing sync of a safe
    // save would no longer see, gives false with its text. True at once when nothing was
    // handed on; where no helper could start, the sync is made here.
    bool sichern(QString &fehler);
    // Syncs the helper made (for the tests).
    int sicherungen() const;

private:
    struct Helfer;
    QFileDevice *m_datei = nullptr;
    qint64 m_start = 0;
    qint64 m_geschrieben = 0;
    qint64 m_angestossen = 0; // bytes handed to the disk
    std::unique_ptr<Helfer> m_helfer;
    bool m_ohnehelfer = false; // handed to the disk, but no helper could start
};

} // namespace zd
