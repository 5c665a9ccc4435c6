#include "platform/schriftkonfiguration.h"

#include <dlfcn.h>
#include <system_error>
#include <thread>

namespace zd {

void schriftkonfigurationvorladen()
{
    // Qt's font database loads it through the same call when it first lists the fonts; the
    // library makes one configuration whichever thread comes first.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
    try {
        std::thread(init).detach();
    } catch (const std::system_error &) {
        // without a thread Qt loads it when it needs it, as always
    }
}

} // namespace zd
