// The hatch pattern file: a pattern read, saved and read again saves the same file.
#include "umgebung.h"

#include "core/hauptfensterzustand.h"
#include "core/zeichenhilfen.h"
#include "render/schraffurrender.h"

namespace {
const QString kEin = QStringLiteral("ein()0042");
const QString kEins = QStringLiteral("eins()0042");
const QString kZwei = QStringLiteral("zwei()0042");
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    schraffurpfad = fuzz::ordner();
    schraffurdatei = schraffurpfad;
    TMBSchraffur m;
    m.neu(QStringLiteral("saat()0042"));
    m.familien[0].richtung = 45;
    m.speichern();
    fuzz::saat("saat.TSC", fuzz::lesen(TMBSchraffur::dateifuer(m.name, TMBSchraffur::Zweck::Laden)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    fuzz::schreiben(TMBSchraffur::dateifuer(kEin, TMBSchraffur::Zweck::Speichern),
                    QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    TMBSchraffur m;
    if (!m.laden(kEin))
        return 0;
    m.name = kEins;
    fuzz::pruefen(m.speichern(), "the pattern is not saved");
    TMBSchraffur n;
    fuzz::pruefen(n.laden(kEins), "the saved pattern is refused");
    n.name = kZwei;
    n.speichern();
    fuzz::pruefen(fuzz::lesen(TMBSchraffur::dateifuer(kEins, TMBSchraffur::Zweck::Laden)) ==
                      fuzz::lesen(TMBSchraffur::dateifuer(kZwei, TMBSchraffur::Zweck::Laden)),
                  "the pattern read back differs");
    return 0;
}
