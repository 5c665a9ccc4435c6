// The expression parser: any text ends in a result or a reported error, with variables looked
// up through its event.
#include "umgebung.h"

#include "core/mathparser.h"
#include "platform/cp1252.h"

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
    p.Parse();
    return 0;
}
