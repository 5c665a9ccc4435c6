// The expression parser: any text ends in a result, a reported error or the overflow its
// callers catch, with variables looked up through its event.
#include "umgebung.h"

#include "core/mathparser.h"
#include "platform/cp1252.h"

#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    TMathParser p;
    p.OnGetVar = [](TMathParser *, const QString &name, long double &wert, bool &gefunden) {
        gefunden = name.size() == 1;
        wert = name.isEmpty() ? 0 : name.front().unicode();
    };
    p.ParseString = zd::cp1252ToString(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    try {
        p.Parse();
    } catch (const std::overflow_error &) {
        // an overflow of the extended range, which the callers take as a failed input
    }
    return 0;
}
