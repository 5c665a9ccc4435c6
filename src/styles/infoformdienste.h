#pragma once
// What the group, bitmap, marker and gradient information forms reach above this folder beyond
// the shared information-form hooks; installed by app/infoformenanbindung.cpp.
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

struct Infoformdienste {
    // the symbol information of the named group, modally
    std::function<void(const QString &gruppenname)> symbolinformationzeigen = [](const QString &) {};
    // the running tool of the surface is abandoned
    std::function<void()> toolboxcursor = [] {};
    // the second drawing colour, which the gradient preview shows while its dialog is open
    std::function<void(std::int32_t farbe)> sekundaerfarbesetzen = [](std::int32_t) {};
    std::function<std::int32_t()> sekundaerfarbe = [] { return 0; };
};
Infoformdienste &infoformdienste();

// Runs `tun` when the widget gains the focus.
void beimbetreten(QWidget *w, std::function<void()> tun);
