// The symbol file reader and its preview, then the symbol writer (which draws the preview
// anew): what it read, written and read into an empty drawing, holds as many objects of
// each type.
#include "umgebung.h"
#include "objekttypen.h"

#include "files/zdztest.h"
#include "files/zufallszeichnung.h"
#include "symbols/symboldatei.h"

using namespace zdztest;

namespace {

void stempeln(std::int32_t p)
{
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    setmarkiert(p, 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    symbolname = fuzz::ordner() + QStringLiteral("symbole/");
    QDir().mkpath(symbolname);
    // The writer's own file of a line, an arc, a text and a dimension.
    leer();
    undoschritt();
    stempeln(linieerzeugen(inzeichnung, 1, 0, 0, 0, 40, 30, 0));
    stempeln(bogenerzeugen(inzeichnung, 0, 0, 20, 20, 10, 10, 0, 270, 0, 0));
    stempeln(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, 5, 5, 20, 3.5f, 0, 4, 0, 0, 0, 0, 0, 100));
    stempeln(bemassungerzeugen(inzeichnung, 1, 0, 0, 40, 40, 40, 0, 45, 40, 45, 0, 0));
    auswahlvorhanden = 1;
    fuzz::saat("eigen.zds", symbolbytes());
    // Symbols of every kind a symbol keeps, in groups.
    if (std::getenv("ZD_SAAT"))
        for (std::uint32_t z = 1; z <= 6; ++z) {
            leer();
            zufallstexturen();
            Zufallszeichnung zeichnung(z);
            zeichnung.wiesymbol = true;
            zeichnung.ebenen();
            aktivesplanteil = 1;
            aktivefolie = 1;
            undoschritt();
            zeichnung.objekte(40);
            for (std::int32_t p = 1; p <= objektanzahl; ++p)
                setmarkiert(p, 1);
            auswahlvorhanden = 1;
            fuzz::saat(qPrintable(QStringLiteral("zufall%1.zds").arg(z)), symbolbytes());
        }
    leer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QByteArray datei(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    // The extension chooses the header: 16 bytes for ".SY2", else 14.
    const QString name = groesse % 2 ? QStringLiteral("f.sy2") : QStringLiteral("f.zds");
    symbolvorschau(datei, name);
    leer();
    const Symbolladeergebnis e = symbolladen(datei, name);
    if (e.ergebnis != Symbolergebnis::gelesen || e.beschaedigt)
        return 0;
    const auto anzahl = fuzz::typen();
    const QByteArray geschrieben = symbolbytes();
    symbolvorschau(geschrieben, QStringLiteral("r.zds"));
    leer();
    fuzz::pruefen(symbolladen(geschrieben, QStringLiteral("r.zds")).ergebnis == Symbolergebnis::gelesen,
                  "the written symbol file is refused");
    fuzz::pruefen(fuzz::typen() == anzahl, "an object was lost or added on write and read");
    return 0;
}
