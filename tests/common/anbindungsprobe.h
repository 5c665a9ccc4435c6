#pragma once
// Whether the entries of a bundle of upward calls hold something else than the defaults their
// declaration gives them: every lambda has a type of its own, so an installed body differs.
#include <gtest/gtest.h>

#include "common/einstellungsordner.h"

#include "app/fenster.h"
#include "core/meldungen.h"
#include "platform/testdialoge.h"

#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>

namespace zdtest {

// The real main window, with its settings in a folder of its own and scripted dialogs; a test
// destroys it early with f.reset() to see what its going leaves behind.
struct Fensterprobe : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    std::unique_ptr<TFenster> f;

    void SetUp() override
    {
        systemtexteladen();
        einstellungenimordner(ordner);
        f = std::make_unique<TFenster>(QStringList{"/opt/zendrix"});
    }
    void TearDown() override { f.reset(); }
};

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
