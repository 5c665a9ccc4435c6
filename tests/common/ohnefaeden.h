#pragma once
// While one lives, no new thread of the process can start: the default stack of a new thread
// is made larger than any memory, so its start fails as it does when the system's limits on
// threads or memory are reached (which the tests, run as root, cannot reach otherwise).
#include <pthread.h>

#include <cstddef>
#include <system_error>
#include <thread>

namespace zdtest {

class Ohnefaeden {
public:
    Ohnefaeden()
    {
        pthread_getattr_default_np(&m_vorher);
        pthread_attr_t a;
        pthread_attr_init(&a);
        pthread_attr_setstacksize(&a, std::size_t{1} << 44);
        pthread_setattr_default_np(&a);
        pthread_attr_destroy(&a);
    }
    ~Ohnefaeden()
    {
        pthread_setattr_default_np(&m_vorher);
        pthread_attr_destroy(&m_vorher);
    }
    Ohnefaeden(const Ohnefaeden &) = delete;
    Ohnefaeden &operator=(const Ohnefaeden &) = delete;

    // Whether a thread's start fails now, as it should.
    static bool wirksam()
    {
        try {
            std::thread([] {}).join();
            return false;
        } catch (const std::system_error &) {
            return true;
        }
    }

private:
    pthread_attr_t m_vorher;
};

} // namespace zdtest
