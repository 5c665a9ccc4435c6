#pragma once
// What the renderer reads of the main window, its dialogs and the module dialogs; installed by
// app/darstellungsanbindung.cpp. There is no main window in this layer: until the window
// installs its canvases and answers, every canvas is unknown (null) and every answer the neutral
// one.
#include <QDate>
#include <QImage>
#include <QString>
#include <functional>

#include "render/leinwand.h"

struct Renderkontext {
    // Canvases the renderer tells apart by identity.
    Leinwand *zeichenpuffer = nullptr;      // back buffer
    Leinwand *zeichenflaeche = nullptr;     // drawing surface
    Leinwand *drucker = nullptr;            // printer page
    Leinwand *vorschauimage = nullptr;      // drawing preview picture
    Leinwand *symbolimage = nullptr;        // symbol preview picture
    Leinwand *pmultiimage1 = nullptr;       // export picture
    Leinwand *uebersichtpuffer = nullptr;   // overview buffer
    Leinwand *exportmetafile = nullptr;     // WMF export
    Leinwand *schraffurvorschau = nullptr;  // hatch dialog's pattern preview (shown 1:1)
    Leinwand *schraffurlistbox = nullptr;   // main window's hatch list
    Leinwand *bitmapinformation = nullptr;  // picture preview of the bitmap information dialog

    // Surface size (the arc shortcut and the closing frame read it).
    std::function<int()> flaechenbreite = [] { return 0; };
    std::function<int()> flaechenhoehe = [] { return 0; };

    // Progress bar and status panel of the main window.
    std::function<void(bool)> fortschrittsichtbar = [](bool) {};
    std::function<void(int)> fortschrittsetzen = [](int) {};
    std::function<void()> statusleeren = [] {};

    // Dialog states.
    std::function<bool()> fedialogsichtbar = [] { return false; };
    std::function<bool()> fedickenbereiche = [] { return false; };   // "Dickenbereiche" chosen
    std::function<bool()> febettungsbereiche = [] { return false; }; // "Bettungsbereiche" chosen
    std::function<bool()> fkankerlinien = [] { return false; };     // FK dialog visible and ticked
    std::function<bool()> ankerlinienanzeigen = [] { return false; }; // main window "Ankerlinien anzeigen"
    std::function<bool()> hilfslinienaufebenen = [] { return false; }; // "Hilfslinien auf Ebenen"

    // Freehand options (dialog "Freihandlinien").
    std::function<double()> auslenkungsfaktor = [] { return 3.0; };
    std::function<double()> auslenkungen = [] { return 10.0; };
    std::function<bool()> ueberstandrelativ = [] { return false; };
    std::function<double()> ueberstand = [] { return 5.0; };

    // Texture pictures, numbered from 1; a null image when there is none.
    std::function<QImage(int)> textur = [](int) { return QImage(); };

    // Waits while window messages are processed.
    std::function<void(int)> pause = [](int) {};

    // Short status and error texts of the main window's hint label.
    std::function<void(const QString &)> hinweistext = [](const QString &) {};

    // What text placeholders show beyond the drawing-information table: the current
    // drawing's file path, the current sheet's name (empty: "Blatt " and its number), whether
    // the sheet placeholder stays as typed, today's date, and whether the command "Umwandeln
    // in Graustufen" is enabled (pictures then keep their selection colours).
    std::function<QString()> zeichnungsdatei = [] { return QString(); };
    std::function<QString()> blattname = [] { return QString(); };
    std::function<bool()> blattplatzhalteraus = [] { return false; };
    std::function<QDate()> heute = [] { return QDate::currentDate(); };
    std::function<bool()> graustufenumwandeln = [] { return false; };
};

Renderkontext &renderkontext();

inline bool istbildschirm(const Leinwand *c)
{
    const Renderkontext &k = renderkontext();
    return c && (c == k.zeichenpuffer || c == k.zeichenflaeche);
}
