#pragma once
#include <QChar>
#include <QString>

#include <functional>

// Fills the executor's word table with every group of words; the program and the tests call it
// once before the first run.
void makroworteregistrieren();

// The groups.
void makrosteuerworteregistrieren();
void makrorunfileregistrieren();
void makrotextdateiworteregistrieren();
void makroabfragenregistrieren();
void makrorechenworteregistrieren();
void makrozeichenworteregistrieren();
void makroebenenworteregistrieren();
void makrotextworteregistrieren();
void makrodialogworteregistrieren();
// The macro's run-time dialog exists / is destroyed.
bool makrodialogvorhanden();
void makrodialogfreigeben();
// A box shown while a live dialog is open: the dialog gives up staying on top until it closes.
struct Livedialogunten {
    Livedialogunten();
    ~Livedialogunten();
    Livedialogunten(const Livedialogunten &) = delete;
    Livedialogunten &operator=(const Livedialogunten &) = delete;
};
// The style character of makrotextstil: "0" to "9", then "A" for 10 and so on.
QChar aktivstilchar();

// The number of the dialog element the last word created, by that word (upper case), or -1
// when the word creates no element. A link within the macro module, set when the run-time
// dialogs' words register; until then no word creates an element.
extern std::function<int(const QString &)> dialogelementzaehler;
