#include "platform/bildformate.h"

#include <QCoreApplication>
#include <QImageReader>

#include <system_error>
#include <thread>

namespace zd {

void bildformatevorladen()
{
    static std::thread *faden = nullptr;
    if (faden || !QCoreApplication::instance())
        return;
    try {
        // Listing the formats asks every plugin for its abilities, which loads it; the loader
        // keeps them for the rest of the run, whichever thread asked first.
        faden = new std::thread([] { QImageReader::supportedImageFormats(); });
    } catch (const std::system_error &) {
        return;
    }
    qAddPostRoutine([] {
        faden->join();
        delete faden;
        faden = nullptr;
    });
}

} // namespace zd
