// The macro runner: any source is compiled and run against an empty drawing, with a step
// limit (the run is aborted after so many rounds of window events, as the abort button does)
// and without the words that reach files, programs or modal windows. It only has to finish
// in bounded time and memory.
#include "umgebung.h"

#include "files/zdztest.h"

#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "files/einstellungsgruppen.h"
#include "macro/makrodienste.h"
#include "macro/makrolauf.h"
#include "macro/makroworte.h"
#include "macro/makrozustand.h"
#include "platform/cp1252.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Rounds of events the interpreter asks for (one every few thousand words) before the abort.
constexpr int kRunden = 64;
int runden = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    makroworteregistrieren();
    makrodienste().pause = [](int) {};
    makrodienste().ereignisse = [] {
        if (++runden >= kRunden)
            makroabbruch = 1;
    };
    // Sources of the drawing, loop, text and turning words.
    fuzz::saat("plan.txt", "0 0 MOVETO 100 0 LINETO 100 50 LINETO 0 50 LINETO CLOSEPATH\n"
                           "10 10 MOVETO 5 CIRCLE 20 20 40 30 BOX 30 ROTATE 0 0 10 10 FBOX");
    fuzz::saat("schleife.txt", "/i 0 DEF 1000 { i 1 ADD /i EXCH DEF i 2 MOD 0 EQ IF i 0 MOVETO i 10 LINETO ENDIF }");
    fuzz::saat("text.txt", "(Arial) 12 SETFONT 0 0 MOVETO (Hallo) SHOW (ab) (cd) STRADD LENGTH 45 TEXTROTATE");
    fuzz::saat("winkel.txt", "1e20 ROTATE -3e12 ROTATE 10 0 MOVETO 0 10 -10 0 SECTION 0 0 MOVETO 10 10 RING");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    static const QSet<QString> gesperrt = {
        QStringLiteral("FILEOPEN"), QStringLiteral("FILEREAD"), QStringLiteral("FILEWRITE"),
        QStringLiteral("FILECLOSE"), QStringLiteral("RUNFILE"), QStringLiteral("INCLUDE"),
        QStringLiteral("LOADSYM"), QStringLiteral("CREATEMASK"), QStringLiteral("SETMASK"),
        QStringLiteral("CREATESYMLIST"), QStringLiteral("GETLISTINFO"), QStringLiteral("SETSYMMASK"),
        QStringLiteral("SETSYMINFO"), QStringLiteral("GETSYMINFO"), QStringLiteral("SETMASPROFILE"),
        QStringLiteral("PICTURE"), QStringLiteral("IMAGE"), QStringLiteral("IMAGEBUTTON"),
        QStringLiteral("IMAGELISTBOX"), QStringLiteral("ENDDIALOG"), QStringLiteral("SHOWLIVEDIALOG"),
        QStringLiteral("TIMER")};
    const QString quelle = zd::cp1252ToString(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    QStringList teile = quelle.split(QRegularExpression(QStringLiteral("(\\s+)")));
    for (QString &t : teile)
        if (gesperrt.contains(t.toUpper()))
            t = QStringLiteral("POP");
    zdztest::leer();
    aktivesplanteil = 1;
    aktivefolie = 1;
    werkzeug = wzKein;
    makrodateiname.clear();
    makroquellpfad.clear();
    makrolaeuft = 0;
    makrobeendet = 1;
    debugmodus = 0;
    runden = 0;
    makroquelltext = teile.join(QLatin1Char(' '));
    makroausfuehren(Makrostarter::Editorknopf);
    werkzeug = wzKein;
    makroabfrageaktiv = 0;
    return 0;
}
