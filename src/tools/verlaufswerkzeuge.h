#pragma once
// The gradient tools: two-colour gradient areas (linear, rectangular, polygonal, spline,
// circular, radial, n corners, over two polygons) from clicks or chains of clicks.
#include <QObject>

#include <cstdint>

// ---- Controls of the gradient panel the engine reads ----
/// "Ecken:" (`FSpinEdit19`) of tool 406
extern double verlaufeckenfeld;
/// `TrackBar3`: transparency in steps of 5 percent, 0 .. 20
extern int verlaufstransparenzstufe;
// The colour model and the counter-clockwise colour circle are verlaufsrichtung and
// farbkreisgegenuhrzeigersinn (core/palettenwerte.h); `SpeedButton72` is verlaeufehintergrund.

void verlaufklick1(QObject *sender, std::int32_t X, std::int32_t Y);
void verlaufklick2(QObject *sender, std::int32_t X, std::int32_t Y);
void verlaufklick3(QObject *sender, std::int32_t X, std::int32_t Y);
void verlaufklick4(QObject *sender, std::int32_t X, std::int32_t Y);
void verlaufbewegen1(QObject *sender, std::int32_t X, std::int32_t Y);
void verlaufbewegen2(QObject *sender, std::int32_t X, std::int32_t Y);
void verlaufbewegen3(QObject *sender, std::int32_t X, std::int32_t Y);
void verlaufbewegen4(QObject *sender, std::int32_t X, std::int32_t Y);
void verlaufgummiband1();
void verlaufgummiband2();
void verlaufgummiband3();
void verlaufgummiband4();
void verlaufabbruch();
void verlaufgummibandloeschen();

// Registers the handlers in the dispatch table (start-up).
void verlaufswerkzeugeeinsetzen();
