// The settings codec: every value of every section, written into a new file, reads back the
// same.
#include "umgebung.h"

#include "platform/inidatei.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    fuzz::saat("einstellungen.ini", "; Kopf\r\n[Zoom]\r\nMausradfaktor = 3\r\nName=\"a b\"\r\n[Leer]\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QString ein = fuzz::ordner() + QStringLiteral("ein.ini");
    const QString aus = fuzz::ordner() + QStringLiteral("aus.ini");
    fuzz::schreiben(ein, QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    QFile::remove(aus);
    const zd::IniDatei gelesen(ein);
    {
        zd::IniDatei neu(aus, false);
        for (const QString &s : gelesen.readSections())
            for (const QString &k : gelesen.readSection(s))
                neu.writeString(s, k, gelesen.readString(s, k));
        neu.speichern();
    }
    const zd::IniDatei wieder(aus);
    for (const QString &s : gelesen.readSections()) {
        if (s.trimmed().isEmpty())
            continue;
        for (const QString &k : gelesen.readSection(s))
            if (!k.trimmed().isEmpty())
                fuzz::pruefen(wieder.readString(s, k) == gelesen.readString(s, k), "a settings value");
    }
    return 0;
}
