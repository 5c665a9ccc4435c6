#pragma once
// While one lives, the process writes no file beyond a size limit, as on a disk that is full:
// a write past it fails (the signal it raises is ignored), which a test run as root cannot reach
// through a write-protected folder.
#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace zdtest {

class Plattevoll {
public:
    explicit Plattevoll(std::int64_t grenze = 0) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_vorher);
        rlimit eng = m_vorher;
        eng.rlim_cur = static_cast<rlim_t>(grenze);
        setrlimit(RLIMIT_FSIZE, &eng);
    }
    ~Plattevoll()
    {
        setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
    }
    Plattevoll(const Plattevoll &) = delete;
    Plattevoll &operator=(const Plattevoll &) = delete;

private:
    rlimit m_vorher{};
    void (*m_signal)(int);
};

} // namespace zdtest
