// The macro compiler: any source compiles, and the compiled program saved and loaded again
// is the same.
#include "umgebung.h"

#include "macro/makrocompiler.h"
#include "platform/cp1252.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QString quelle = zd::cp1252ToString(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    QStringList programm;
    std::uint32_t laenge = 0;
    checksource(quelle, programm, laenge);
    const QString pfad = fuzz::ordner() + QStringLiteral("p.mak");
    if (!makrodateispeichern(pfad, programm))
        return 0;
    QStringList wieder;
    fuzz::pruefen(makrodateiladen(pfad, wieder), "the saved program is refused");
    fuzz::pruefen(wieder == programm, "the program read back differs");
    return 0;
}
