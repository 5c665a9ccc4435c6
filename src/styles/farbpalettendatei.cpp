#include "styles/farbpalettendatei.h"

#include "platform/binaerdaten.h"
#include "platform/dateiersatz.h"


namespace {
const QString kKennung = QStringLiteral("QXPAL");
}

bool farbpaletteschreiben(const QString &datei, const std::int32_t farben[kPalettenfarben + 1])
{
    zd::BinaerSchreiber w;
    w.shortString(kKennung, 7);
    w.uint8(kPalettenfarben);
    for (int i = 1; i <= kPalettenfarben; ++i)
        w.int32(farben[i]);
    return w.ok() && zd::dateiersetzen(datei, w.daten());
}

Palettenlesen farbpalettelesen(const QString &datei, std::int32_t farben[kPalettenfarben + 1])
{
    zd::BinaerLeser l = zd::BinaerLeser::ausDatei(datei);
    if (!l.ok())
        return Palettenlesen::Unlesbar;
    // The header field holds a short string of at most 7 characters; its filler is ignored.
    const QString kennung = l.shortString(7);
    if (!l.ok() || kennung != kKennung)
        return Palettenlesen::KeinePalette;
    const int anzahl = std::min<int>(l.uint8(), kPalettenfarben);
    std::int32_t neu[kPalettenfarben + 1];
    for (int i = 1; i <= anzahl; ++i)
        neu[i] = l.int32();
    if (!l.ok())
        return Palettenlesen::Unlesbar;
    for (int i = 1; i <= anzahl; ++i)
        farben[i] = neu[i];
    return Palettenlesen::Gelesen;
}
