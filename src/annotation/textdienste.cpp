#include "annotation/textdienste.h"

Textdienste &textdienste()
{
    static Textdienste d;
    return d;
}

void textdienstezuruecksetzen() { textdienste() = Textdienste{}; }
