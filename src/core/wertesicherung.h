#pragma once
// Borrowing program-wide values for a scope: the guard keeps the values its places hold and
// puts them back when the scope ends, also on an early return or an exception. A routine that
// lends out a value sets it after taking the guard.
#include <tuple>

namespace zd {

template <typename... T>
class Wertesicherung {
public:
    explicit Wertesicherung(T &...orte) : m_orte(orte...), m_alt(orte...) {}
    ~Wertesicherung() { m_orte = m_alt; }
    Wertesicherung(const Wertesicherung &) = delete;
    Wertesicherung &operator=(const Wertesicherung &) = delete;

private:
    std::tuple<T &...> m_orte;
    std::tuple<T...> m_alt;
};

} // namespace zd
