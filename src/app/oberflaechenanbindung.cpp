#include "app/oberflaechenanbindung.h"

#include "app/fenster.h"
#include "interaction/fangen.h"

#include <QCursor>

void fanghakenanbinden(TFenster *)
{
    fanghaken.mausposition = [] { return QCursor::pos(); };
}
