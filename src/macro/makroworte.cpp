#include "macro/makroworte.h"

#include "macro/makrosymbolworte.h"

void makroworteregistrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    makrosteuerworteregistrieren();
    makrorunfileregistrieren();
    makrotextdateiworteregistrieren();
    makroabfragenregistrieren();
    makrorechenworteregistrieren();
    makrozeichenworteregistrieren();
    makroebenenworteregistrieren();
    makrotextworteregistrieren();
    makrosymbolworteregistrieren();
    makrodialogworteregistrieren();
}
