#pragma once
// The construction engine: perpendiculars, lines at an angle, parallels (through a point or at a
// fixed distance), the parallelogram on a line, division lines, angle bisectors, tangents,
// tangential arcs and concentric arcs, as lines or as guide objects; and the selection of a run
// of connected lines (207).
#include <QObject>

#include <cstdint>

// ---- Fields of the construction and guide-line panels the engine reads ----
// "Abstand zur Referenzlinie:" of the construction panel (208, 213) and of the guide-line panel
// (807, 812), in the user's unit (0 asks for the distance), are konstruktionsabstand and
// hilfslinienabstandfeld (files/einstellungsgruppen.h).
/// "Anzahl:" of the construction panel (210) and of the guide-line panel (806)
extern double lanzahl, hlanzahl;

void konstruktionklick1(QObject *sender, std::int32_t X, std::int32_t Y);
void konstruktionklick2(QObject *sender, std::int32_t X, std::int32_t Y);
void konstruktionklick3(QObject *sender, std::int32_t X, std::int32_t Y);
void konstruktionklick4(QObject *sender, std::int32_t X, std::int32_t Y);
void konstruktionbewegen1(QObject *sender, std::int32_t X, std::int32_t Y);
void konstruktionbewegen2(QObject *sender, std::int32_t X, std::int32_t Y);
void konstruktionbewegen3(QObject *sender, std::int32_t X, std::int32_t Y);
void konstruktionbewegen4(QObject *sender, std::int32_t X, std::int32_t Y);
void konstruktiongummiband1();
void konstruktiongummiband2();
void konstruktiongummiband3();
void konstruktiongummiband4();
void konstruktionabbruch();
void konstruktiongummibandloeschen();

// Registers the handlers in the dispatch table (start-up).
void konstruktionswerkzeugeeinsetzen();
