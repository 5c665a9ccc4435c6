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
// there is none. The pages are not touched. Freed with the same count of bytes.
void *grossanlegen(std::size_t bytes);
void grossfreigeben(void *p, std::size_t bytes) noexcept;
// Asks for huge pages where the bytes from p on cover whole ones that are not touched yet (the
// room a vector reserved beyond its entries).
void grossseitenraten(void *p, std::size_t bytes) noexcept;
// Asks for small pages from the huge page that holds `ab` to `bis`, in room grossanlegen made:
// a fill that ends at `ab` then holds no huge page it uses a part of.
void kleinseitenab(void *ab, void *bis) noexcept;

// The construction of the allocators below: resize(n) leaves new entries of a plain type unset
// (resize(n, v) sets them).
struct Ohnevorbelegung {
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
};

// An allocator on huge pages from one page's size on. New entries are left unset: most are
// written before they are read, and setting them first would touch every page twice.
template <class T>
struct Grossspeicher : Ohnevorbelegung {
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
            grossfreigeben(p, n * sizeof(T));
        else
            ::operator delete(p);
    }
    template <class U>
    bool operator==(const Grossspeicher<U> &) const noexcept
    {
        return true;
    }
};

template <class T>
using Grossfeld = std::vector<T, Grossspeicher<T>>;

// Room whose bytes read as zero; from 64 KB on it is mapped fresh from the system, so its pages
// hold no memory until something is written there (reading them costs none either).
void *nullanlegen(std::size_t bytes);
void nullfreigeben(void *p, std::size_t bytes) noexcept;
inline constexpr std::size_t kNullabbild = std::size_t(64) << 10;

// An allocator for arrays that stay zero for most entries (marks by list position): new entries
// are left as the room has them, which is zero where the room is new. Entries a shrink left
// behind keep their values: growing again over them must clear them (nullen).
template <class T>
struct Nullspeicher : Ohnevorbelegung {
    static_assert(std::is_trivially_copyable_v<T>);
    using value_type = T;

    Nullspeicher() = default;
    template <class U>
    Nullspeicher(const Nullspeicher<U> &) noexcept
    {
    }
    T *allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T *>(nullanlegen(n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t n) noexcept { nullfreigeben(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Nullspeicher<U> &) const noexcept
    {
        return true;
    }
};

template <class T>
using Nullfeld = std::vector<T, Nullspeicher<T>>;

// Sets entries von..bis - 1 to zero, writing only the pages that hold something else, so
// pages never written stay without memory.
void nullbytes(void *anfang, std::size_t bytes) noexcept;
template <class T>
void nullen(Nullfeld<T> &v, std::size_t von, std::size_t bis) noexcept
{
    if (bis > von)
        nullbytes(v.data() + von, (bis - von) * sizeof(T));
}

// Copies the bytes page by page, leaving out the pages that are zero: the target must read zero.
void nullkopieren(void *ziel, const void *quelle, std::size_t bytes) noexcept;
// Room for n entries, keeping them. Where the array moves, only what is not zero is copied, so
// the pages of the new room that only zeros would fill stay without memory.
template <class T>
void nullreservieren(Nullfeld<T> &v, std::size_t n)
{
    if (n <= v.capacity())
        return;
    Nullfeld<T> neu;
    neu.reserve(n);
    neu.resize(v.size());
    nullkopieren(neu.data(), v.data(), v.size() * sizeof(T));
    v.swap(neu);
}

// Gives the pages of the heap's free room back to the system when it holds more than `ab`
// bytes, and says whether it did. The heap keeps what a large edit's steps freed for reuse,
// resident, and raises its threshold for mapping large blocks apart after each big free, so
// without this the program grows by the buffers of its largest edit so far.
bool freiesabgeben(std::size_t ab) noexcept;

} // namespace zd
