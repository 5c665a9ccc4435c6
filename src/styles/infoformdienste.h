#pragma once
// What the group, bitmap, marker and gradient information forms reach above this folder, each
// entry left empty does nothing; and the focus hooks their fields share.
#include <QString>
#include <QWidget>

#include <functional>

struct Infoformdienste {
    std::function<void(int thema)> hilfezeigen;
    // the main window's delete command on the selection
    std::function<void()> loeschen;
    // the full redraw of the drawing surface
    std::function<void()> neuzeichnen;
    // the symbol information of the named group, modally
    std::function<void(const QString &gruppenname)> symbolinformationzeigen;
    // the running tool of the surface is abandoned
    std::function<void()> toolboxcursor;
    // the second drawing colour, which the gradient preview shows while its dialog is open
    std::function<void(std::int32_t farbe)> sekundaerfarbesetzen;
};
Infoformdienste &infoformdienste();

// Runs `tun` when the widget gains (beimbetreten) or loses (beimverlassen) the focus.
void beimbetreten(QWidget *w, std::function<void()> tun);
void beimverlassen(QWidget *w, std::function<void()> tun);
