// The metafile player (WMF and EMF) on a small canvas: it has no writer, so it only has to
// finish in bounded time and memory.
#include "umgebung.h"

#include "platform/leinwand.h"
#include "render/bildrender.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    Leinwand c(QSize(64, 48));
    metafileabspielen(c, QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)),
                      QRect(0, 0, 64, 48));
    return 0;
}
