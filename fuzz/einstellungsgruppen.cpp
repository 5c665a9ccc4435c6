// The settings groups on a damaged settings file: every group read from it, written into a new
// file and read from that again writes the same file (a value the writer spells so that its
// reader stops there would cost the keys after it at the next start).
#include "umgebung.h"

#include "files/einstellungsgruppen.h"

#include <QFile>

#include <array>

namespace {

// Every group read into fresh records and, on schreiben, written: a reading stopped by a value
// that does not convert keeps what was read before, as the program's start does.
void gruppen(bool schreiben)
{
    const auto versuch = [](const auto &f) {
        try {
            f();
        } catch (const Konvertierungsfehler &) {
        }
    };
    TProjektopt projekt;
    std::array<double, 256> breiten{};
    std::array<std::int32_t, 25> farben{};
    bool normstifte = false;
    TVermassOpt vermassung;
    twerkzeugopt werkzeuge;
    tzeichenhilfenopt hilfen;
    std::array<std::uint8_t, 12> knoepfe{};
    thilfslinienopt hilfslinien;
    std::uint8_t grau[4] = {};
    std::array<QString, 15> pfade;
    std::array<QString, 9> liste;
    TSpeicherOptionen speichern;
    tfreihandopt freihand;
    tbildexportopt bildexport;
    timportformatopt import;
    versuch([&] { projektoptionenladen(projekt); });
    versuch([&] { stifteladen(breiten.data(), farben.data(), normstifte); });
    versuch([&] { vermassungsoptionenladen(vermassung); });
    versuch([&] { werkzeugeinstellungenladen(werkzeuge); });
    versuch([&] { zeichenhilfenladen(hilfen); });
    versuch([&] { texteinstellungenladen(QStringLiteral("Fangen"), knoepfe.data(), int(knoepfe.size())); });
    versuch([&] { hilfslinienladen(hilfslinien); });
    versuch([&] { graueinstellungenladen(grau[0], grau[1], grau[2], grau[3]); });
    versuch([&] { darstellungladen(); });
    versuch([&] { clipboardoptionenladen(); });
    versuch([&] { objekttransferladen(); });
    versuch([&] { standardpfadeladen(pfade.data()); });
    versuch([&] { dateilisteladen(liste.data(), int(liste.size())); });
    versuch([&] { speicheroptionenladen(speichern); });
    versuch([&] { freihandlinienladen(freihand); });
    versuch([&] { mehrfachlinienladen(); });
    versuch([&] { bildexportoptionenladen(bildexport); });
    versuch([&] { importformatladen(import); });
    if (!schreiben)
        return;
    QFile::remove(inidateiname());
    projektoptionenspeichern(projekt);
    stiftbreitenspeichern(breiten.data(), int(breiten.size()) - 1, normstifte, farben.data());
    vermassungsoptionenspeichern(vermassung);
    werkzeugeinstellungenspeichern(werkzeuge);
    zeichenhilfenspeichern(hilfen);
    texteinstellungenspeichern(QStringLiteral("Fangen"), knoepfe.data(), int(knoepfe.size()));
    hilfslinienspeichern(hilfslinien);
    graueinstellungenspeichern(grau[0], grau[1], grau[2], grau[3]);
    darstellungspeichern();
    clipboardoptionenspeichern();
    objekttransferspeichern();
    standardpfadespeichern(pfade.data());
    dateilistespeichern(liste.data(), int(liste.size()));
    speicheroptionenspeichern(speichern);
    freihandlinienspeichern(freihand);
    mehrfachlinienspeichern();
    bildexportoptionenspeichern(bildexport);
    importformatspeichern(import);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    inidateiname(); // the command line is read once; the folder set here holds from then on
    einstellungsordner = fuzz::ordner();
    einstellungsordnergesetzt = true;
    QFile::remove(inidateiname());
    gruppen(true);
    fuzz::saat("einstellungen.ini", fuzz::lesen(inidateiname()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    fuzz::schreiben(inidateiname(), QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    gruppen(true);
    const QByteArray eins = fuzz::lesen(inidateiname());
    gruppen(true);
    const QByteArray zwei = fuzz::lesen(inidateiname());
    if (eins != zwei) {
        const QList<QByteArray> a = eins.split('\n'), b = zwei.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                std::fprintf(stderr, "line %lld: %s / %s\n", static_cast<long long>(i), a.value(i).constData(),
                             b.value(i).constData());
                break;
            }
    }
    fuzz::pruefen(eins == zwei, "the settings read back differ");
    return 0;
}
