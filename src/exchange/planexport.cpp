#include "exchange/austausch.h"

#include "files/zdzdatei.h"

bool plaexportieren(const QString &ziel)
{
    return planschreiben(ziel);
}
