#include "core/spineingabe.h"

#include <algorithm>

double spineingabepruefentext(const QString &text, double unten, double oben)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = t.trimmed().toDouble(&ok);
    if (!ok)
        v = 0;
    if (unten != 0 || oben != 0)
        v = std::clamp(v, unten, oben);
    return v;
}
