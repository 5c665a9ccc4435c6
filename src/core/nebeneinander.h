#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zd {

// The threads the machine offers, at least one and at most hoechstens.
inline unsigned faedenbis(unsigned hoechstens)
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, hoechstens);
}

// Runs arbeit(t) for every t in 0..teile-1 on up to faeden threads, the caller among them; an
// exception in any part is thrown here once all have ended.
template <class F>
void nebeneinander(std::size_t teile, unsigned faeden, const F &arbeit)
{
    std::atomic<std::size_t> naechstes{0};
    std::exception_ptr fehler;
    std::mutex schutz;
    const auto lauf = [&] {
        for (std::size_t t; (t = naechstes.fetch_add(1, std::memory_order_relaxed)) < teile;) {
            try {
                arbeit(t);
            } catch (...) {
                const std::lock_guard<std::mutex> l(schutz);
                if (!fehler)
                    fehler = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helfer;
    try {
        const std::size_t n = std::min<std::size_t>(faeden, teile);
        helfer.reserve(n);
        for (std::size_t i = 1; i < n; ++i)
            helfer.emplace_back(lauf);
    } catch (const std::exception &) {
        // Fewer helpers: the parts left are done here.
    }
    lauf();
    for (std::thread &h : helfer)
        h.join();
    if (fehler)
        std::rethrow_exception(fehler);
}

} // namespace zd
