// The structural modules' input files: the beam module's ".d15" (and the beam it describes
// constructed) and the load-catchment module's FE input ".S15", chosen by the input's length.
// Neither has a writer of its own here, so they only have to finish in bounded time and memory,
// and a refused file leaves the values as they were.
#include "umgebung.h"

#include "modules/bsUnit.h"
#include "modules/lelogik.h"
#include "platform/cp1252.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QString text = zd::cp1252ToString(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    QString fehler;
    if (groesse % 2) {
        FeSystem s;
        s.lx = 7;
        if (!feeingabelesen(zeilen, s, fehler))
            fuzz::pruefen(s.lx == 7 && s.lager.empty(), "a refused input file changed the system");
        return 0;
    }
    Binderwerte w;
    w.stuetzweite = 7;
    if (!d15lesen(zeilen, w, fehler)) {
        fuzz::pruefen(w.stuetzweite == 7, "a refused beam file changed the values");
        return 0;
    }
    Binderzeichnung z;
    binderkonstruieren(w, z);
    return 0;
}
