#pragma once
// Memory of megabytes on huge pages, for the store's pools and the spatial index. A fresh
// process then takes one page fault per 2 MB instead of one per 4 KB; on this platform a small
// fault costs several times the writing of its page, and a million lines touch 100 MB.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace zd {

inline constexpr std::size_t kGrossseite = std::size_t(2) << 20;

// Room for bytes, starting on a huge page and rounded up to whole ones; std::bad_alloc when
// there is none. The pages are not touched.
void *grossanlegen(std::size_t bytes);
void grossfreigeben(void *p) noexcept;
// Asks for huge pages where the bytes from p on cover whole ones that are not touched yet (the
// room a vector reserved beyond its entries).
void grossseitenraten(void *p, std::size_t bytes) noexcept;

// An allocator on huge pages from one page's size on. resize(n) leaves new entries of a plain
// type unset (resize(n, v) sets them): most are written before they are read, and setting them
// first would touch every page twice.
template <class T>
struct Grossspeicher {
    using value_type = T;

    Grossspeicher() = default;
    template <class U>
    Grossspeicher(const Grossspeicher<U> &) noexcept
    {
    }
    static bool gross(std::size_t n) { return n >= kGrossseite / sizeof(T); }
    T *allocate(std::size_t n)
    {
        if (n > (std::size_t(-1) - kGrossseite) / sizeof(T))
            throw std::bad_alloc();
        if (!gross(n))
            return static_cast<T *>(::operator new(n * sizeof(T)));
        return static_cast<T *>(grossanlegen(n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t n) noexcept
    {
        if (gross(n))
            grossfreigeben(p);
        else
            ::operator delete(p);
    }
    template <class U>
    void construct(U *p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... A>
    void construct(U *p, A &&...a)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
    template <class U>
    bool operator==(const Grossspeicher<U> &) const noexcept
    {
        return true;
    }
};

template <class T>
using Grossfeld = std::vector<T, Grossspeicher<T>>;

} // namespace zd
