#include "platform/uhr.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>

namespace zd::uhr {
namespace {

std::atomic<bool> g_fest{false};
std::atomic<std::int64_t> g_festeZeit{0};

const QElapsedTimer &start()
{
    static const QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

} // namespace

std::int64_t jetztMs()
{
    if (g_fest)
        return g_festeZeit;
    return start().elapsed();
}

void warten(int ms)
{
    if (g_fest) {
        QCoreApplication::processEvents();
        vorstellen(ms);
        return;
    }
    const std::int64_t anfang = jetztMs();
    do
        QCoreApplication::processEvents();
    while (jetztMs() - anfang < ms);
}

void festhalten(std::int64_t ms)
{
    g_festeZeit = ms;
    g_fest = true;
}

void vorstellen(std::int64_t ms)
{
    if (!g_fest)
        festhalten(jetztMs());
    g_festeZeit += ms;
}

void freigeben() { g_fest = false; }

} // namespace zd::uhr
