#include "annotation/textdienste.h"

#include "files/einstellungsgruppen.h"

QString vorgabeschriftname() { return standardfontname; }
QString vorgabetexthoehe() { return standardtexthoehe; }

Textdienste &textdienste()
{
    static Textdienste d;
    return d;
}

void textdienstezuruecksetzen() { textdienste() = Textdienste{}; }
