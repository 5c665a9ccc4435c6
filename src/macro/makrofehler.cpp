#include "macro/makrofehler.h"

#include "core/globals.h"
#include "macro/makrodienste.h"
#include "macro/makrozustand.h"
#include "platform/dialoge.h"

namespace {

const QString q = QStringLiteral("\"");

QString kurz(std::uint8_t code)
{
    return QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: ") + QString::number(code);
}

} // namespace

QString rkfehlertext(std::uint8_t code, const QString &n)
{
    switch (code) {
    case 1: return QStringLiteral("Zuwenig Parameter für ") + n;
    case 2: return QStringLiteral("Unterprogramm ") + q + n + q + QStringLiteral(" nicht gefunden");
    case 3: return QStringLiteral("RETURN ohne CALL");
    case 4: return QStringLiteral("ENDGROUP ohne GROUP");
    case 5: return QStringLiteral("Ungültiger Parameter bei ") + n;
    case 6: return QStringLiteral("Es fehlt folgende Datei: ") + n;
    case 7: return n + QStringLiteral(" innerhalb von Dialogdefintionen nicht erlaubt");
    case 8: return n + QStringLiteral(" außerhalb von Dialogdefintionen nicht erlaubt");
    case 9: return QStringLiteral("Divison durch 0 bei ") + n;
    case 10: return n + QStringLiteral(" nur innerhalb von Schleifen erlaubt");
    case 11: return QStringLiteral("Schleifende ohne Schleifenanfang");
    case 12: return n + QStringLiteral(" ohne IF");
    case 13: return QStringLiteral("Schwerer Fehler bei ") + n;
    case 14: return QStringLiteral("Datenmaske ") + n + QStringLiteral(" nicht vorhanden");
    case 15: return QStringLiteral("Die Stückliste ") + q + n + q + QStringLiteral(" kann nicht erzeugt werden");
    case 16: return QStringLiteral("Es wurde noch keine Stückliste erzeugt.");
    case 17:
        return QStringLiteral("Der Eintrag ") + q + n + q
               + QStringLiteral(" ist in der aktuellen Stückliste nicht vorhanden");
    case 18: return QStringLiteral("Zugriffsfehler auf die Stückliste bei ") + n + QStringLiteral(".");
    case 19: return QStringLiteral("Die gewählte Stückliste enthält keine Einträge");
    case 20: return QStringLiteral("Das Symbol ") + n + QStringLiteral(" konnte nicht gefunden werden.");
    case 21: return QStringLiteral("Unerlaubter rekursiver Aufruf von ") + n + QStringLiteral(".");
    case 22: return QStringLiteral("Die aufgerufene Datei ") + n + QStringLiteral(" konnte nicht gestartet werden.");
    case 23: return QStringLiteral("Das eingebundene Makro ") + n + QStringLiteral(" konnte nicht gefunden werden.");
    case 24: return QStringLiteral("Die Datei ") + n + QStringLiteral(" ist kein Makro");
    case 25:
        return QStringLiteral("Die maximale Anzahl von Ebenen ist bereits erreicht, eine neue Ebene kann nicht "
                              "angelegt werden.");
    case 26:
        return QStringLiteral("Die maximale Anzahl von Unterebenen ist bereits erreicht, eine neue Unterebene kann "
                              "nicht angelegt werden.");
    case 27: return QStringLiteral("Es ist bereits eine Datei zum Speichern geöffnet.");
    case 28: return QStringLiteral("Es ist bereits eine Datei zum Laden geöffnet.");
    case 29: return QStringLiteral("Es ist keine Datei zum Laden geöffnet.");
    case 30: return QStringLiteral("Es ist keine Datei zum Speichern geöffnet.");
    case 31: return QStringLiteral("Das Bemaßungsprofil ") + n + QStringLiteral(" konnte nicht gefunden werden.");
    case 32: return QStringLiteral("Endframe ohne Beginframe.");
    case 33: return QStringLiteral("Endpanel ohne Beginpanel.");
    case 34: return QStringLiteral("Verschachtelte Frames oder Panels sind nicht möglich.");
    case 35: return n + QStringLiteral(" zwischen SHOWLIVEDIALOG und ENDDIALOG nicht erlaubt.");
    case 36: return QStringLiteral("Alias ") + n + QStringLiteral(" ist nicht definiert.");
    case 37: return QStringLiteral("Die Zahl ") + n + QStringLiteral(" ist als Variablenname nicht zulässig.");
    case 38:
        return QStringLiteral("Die Zahl ") + n
               + QStringLiteral(" ist als Aliasname nicht zulässig. Eventuell wurde ein Alias doppelt verwendet.");
    case 97:
        return QStringLiteral("Unbekannter Fehler führte zum Abbruch bei ") + n + QStringLiteral("  ")
               + fehleroperand1 + QStringLiteral("   ") + fehleroperand2 + QStringLiteral("  ");
    case 98: return QStringLiteral("Unbekannter Fehler führte zum Abbruch bei ") + n;
    case 99: return QStringLiteral("Unbekannter Fehler bei ") + n;
    default:
        if (code > 100)
            return kurz(code) + QStringLiteral("  ") + n;
        return kurz(code);
    }
}

QString rkfehlerkurztext(std::uint8_t code, const QString &name)
{
    if (code >= 27 && code <= 30)
        return kurz(code) + QStringLiteral("  ") + makrodateiletztername;
    if (code == 13)
        return kurz(code) + QStringLiteral(" bei ") + name;
    if (code > 100)
        return kurz(code) + QStringLiteral("  ") + name;
    return kurz(code);
}

void rkfehler(std::uint8_t code, const QString &name)
{
    const bool dateilauf = !makrodateiname.isEmpty();
    if (code == 99 && dateilauf)
        return;
    QString text;
    if (dateilauf && code != 6) {
        text = rkfehlerkurztext(code, name);
    } else {
        Makromodell &m = makromodell();
        m.ausgewaehlt = programmzeiger;
        text = rkfehlertext(code, name);
        const QString sub = m.unterprogrammnamen.value(0);
        if (!sub.isEmpty())
            text += QStringLiteral(" in ") + sub + QStringLiteral("#");
        if (makrodienste().laufzeitdialogvorhanden())
            makrodienste().laufzeitdialogfreigeben();
    }
    zd::meldung(text, zd::Symbol::Fehler);
    makroabbruch = 1;
    makroeingabe = 0;
}
