#pragma once
// Faulting in the pages of memory about to be filled, on a thread of its own: a reading that
// fills a hundred megabytes in a fresh process spends much of its time in page faults, which
// this takes off its way.
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace zd {

// A stretch of memory the caller owns and is about to fill.
struct Speicherbereich {
    void *anfang = nullptr;
    std::size_t groesse = 0;
};
// Stretches the caller fills one after the other (the blocks of a pool).
using Speicherfolge = std::vector<Speicherbereich>;

// Faults the pages of each sequence in, from its start, while the caller goes on and fills
// them; all sequences advance alike, as a reading fills its pool and the list's arrays side by
// side. Contents are never touched, so the caller may write there at any time. Ends, early if
// need be, when destroyed; the memory must live until then. Does nothing for a few megabytes
// or where the system cannot fault pages in on request.
class Vorbeleger {
public:
    explicit Vorbeleger(std::vector<Speicherfolge> folgen);
    ~Vorbeleger();
    Vorbeleger(const Vorbeleger &) = delete;
    Vorbeleger &operator=(const Vorbeleger &) = delete;

private:
    void lauf();
    std::vector<Speicherfolge> m_folgen;
    std::atomic<bool> m_ende{false};
    std::thread m_faden;
};

} // namespace zd
