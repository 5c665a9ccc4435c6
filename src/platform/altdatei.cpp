#include "platform/altdatei.h"

#include <QFile>
#include <thread>

#ifdef __unix__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zd {

int altdateibehalten(const QString &pfad)
{
#ifdef __unix__
    // A path handle needs no right to read the file and keeps it from being freed.
#ifdef O_PATH
    constexpr int art = O_PATH;
#else
    constexpr int art = O_RDONLY;
#endif
    const int halt = ::open(QFile::encodeName(pfad).constData(), art | O_NOFOLLOW | O_CLOEXEC);
    if (halt < 0)
        return -1;
    struct stat st {};
    if (::fstat(halt, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(halt);
        return -1;
    }
    return halt;
#else
    Q_UNUSED(pfad);
    return -1;
#endif
}

void altdateiloslassen(int halt)
{
#ifdef __unix__
    if (halt < 0)
        return;
    // The last close of a file without a name frees its blocks, on the closing thread.
    try {
        std::thread([halt] { ::close(halt); }).detach();
    } catch (const std::system_error &) {
        ::close(halt);
    }
#else
    Q_UNUSED(halt);
#endif
}

} // namespace zd
