#include "macro/makrodienste.h"

#include "core/undo.h"
#include "macro/makroworte.h"

#include <QCoreApplication>
#include <QElapsedTimer>

void makroereignisse(int ms)
{
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents();
    while (t.elapsed() < ms);
}

void makroundo() { ::rueckgaengig(); }
bool makrolaufzeitdialogvorhanden() { return makrodialogvorhanden(); }
void makrolaufzeitdialogfreigeben() { makrodialogfreigeben(); }

Makrodienste &makrodienste()
{
    static Makrodienste d;
    return d;
}

void makrodienstezuruecksetzen() { makrodienste() = Makrodienste{}; }
