#include "styles/stiftmakros.h"

#include "platform/binaerdaten.h"
#include "platform/dateiersatz.h"


tstiftmakro stiftmakros[kStiftmakros + 1];
std::int32_t schnellzugrifflinks = 0, schnellzugriffoben = 0, schnellzugriffbreite = 0, schnellzugriffhoehe = 0;

namespace {
const QString kKennung = QStringLiteral("SM14");
constexpr int kKennungkapazitaet = 202;
}

QByteArray stiftmakrobytes(const tstiftmakro &m)
{
    zd::BinaerSchreiber w;
    w.uint8(m.stift);
    w.uint8(m.linienstil);
    w.uint16(0);
    w.int32(m.linienfarbe);
    w.int32(m.fuellfarbe);
    w.uint8(m.anfangsauswahl);
    w.uint8(m.endeauswahl);
    w.uint8(m.endengroesse);
    w.uint8(m.belegt);
    w.uint8(m.zweifarbig);
    w.shortString(m.kennung, kKennungkapazitaet);
    return w.daten();
}

void stiftmakroausbytes(const QByteArray &b, tstiftmakro &m)
{
    // A shorter record only overwrites its first bytes, as the file's reader always did.
    QByteArray voll = stiftmakrobytes(m);
    voll.replace(0, std::min<qsizetype>(b.size(), kStiftmakrolaenge), b.left(kStiftmakrolaenge));
    zd::BinaerLeser l(voll);
    m.stift = l.uint8();
    m.linienstil = l.uint8();
    l.ueberspringen(2);
    m.linienfarbe = l.int32();
    m.fuellfarbe = l.int32();
    m.anfangsauswahl = l.uint8();
    m.endeauswahl = l.uint8();
    m.endengroesse = l.uint8();
    m.belegt = l.uint8();
    m.zweifarbig = l.uint8();
    const qint64 textstart = l.position();
    m.kennung = l.shortString(kKennungkapazitaet);
    if (!l.ok()) {
        // A length byte beyond the field: what the field holds.
        zd::BinaerLeser t(QByteArray(1, char(kKennungkapazitaet)) + voll.mid(textstart + 1));
        m.kennung = t.shortString(kKennungkapazitaet);
    }
}

bool stiftmakrosschreiben(const QString &datei)
{
    zd::BinaerSchreiber w;
    w.shortString(kKennung, 7);
    for (int n = 1; n <= kStiftmakros; ++n) {
        w.int32(kStiftmakrolaenge);
        w.bytes(stiftmakrobytes(stiftmakros[n]));
    }
    w.int32(schnellzugrifflinks);
    w.int32(schnellzugriffoben);
    w.int32(schnellzugriffbreite);
    w.int32(schnellzugriffhoehe);
    return w.ok() && zd::dateiersetzen(datei, w.daten());
}

bool stiftmakroslesen(const QString &datei)
{
    for (int n = 1; n <= 16; ++n)
        stiftmakros[n].belegt = 0;
    schnellzugriffoben = 0;
    zd::BinaerLeser l = zd::BinaerLeser::ausDatei(datei);
    if (!l.ok() || l.shortString(7) != kKennung || !l.ok())
        return false;
    for (int n = 1; n <= kStiftmakros; ++n) {
        const std::int32_t laenge = l.int32();
        if (!l.ok() || laenge < 0 || laenge > kStiftmakrolaenge || laenge > l.rest())
            return true;
        stiftmakroausbytes(l.bytes(laenge), stiftmakros[n]);
    }
    const std::int32_t links = l.int32(), oben = l.int32(), breite = l.int32(), hoehe = l.int32();
    if (l.ok()) {
        schnellzugrifflinks = links;
        schnellzugriffoben = oben;
        schnellzugriffbreite = breite;
        schnellzugriffhoehe = hoehe;
    }
    return true;
}
