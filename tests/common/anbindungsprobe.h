#pragma once
// Whether the entries of a bundle of upward calls hold something else than the defaults their
// declaration gives them: every lambda has a type of its own, so an installed body differs.
// The window they are judged in is zdtest::Fensterprobe.
#include "common/fensterprobe.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace zdtest {

template <typename F>
bool installiert(const std::function<F> &eintrag, const std::function<F> &vorgabe)
{
    return eintrag && eintrag.target_type() != vorgabe.target_type();
}

// A plain function pointer entry: installed when it points elsewhere than its default.
template <typename R, typename... A>
bool installiert(R (*eintrag)(A...), R (*vorgabe)(A...))
{
    return eintrag != vorgabe;
}

template <typename B> struct Eintrag {
    const char *name;
    bool (*installiert)(const B &ist, const B &vorgabe);
};

// Each named entry of `ist` installed (an) or back at its default (!an).
template <typename B>
void eintraegepruefen(const B &ist, bool an, std::initializer_list<Eintrag<B>> eintraege)
{
    const B vorgabe{};
    for (const Eintrag<B> &e : eintraege)
        EXPECT_EQ(e.installiert(ist, vorgabe), an) << e.name;
}

} // namespace zdtest

#define ZD_EINTRAG(B, e) \
    zdtest::Eintrag<B> { #e, [](const B &ist, const B &v) { return zdtest::installiert(ist.e, v.e); } }
