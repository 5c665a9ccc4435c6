// The open dialog's look into a drawing or plan file without loading it: the preview bitmap
// of its header and its drawing information. It has no writer, so it only has to finish in
// bounded time and memory.
#include "umgebung.h"

#include "files/TOpenPLADialog.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QString pfad = fuzz::ordner() + (groesse % 2 ? QStringLiteral("f.PLA") : QStringLiteral("f.zdz"));
    fuzz::schreiben(pfad, QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    TOpenPLADialog::vorschaubild(pfad);
    TOpenPLADialog::zeichnungsinformationen(pfad);
    return 0;
}
