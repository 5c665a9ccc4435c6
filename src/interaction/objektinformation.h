#pragma once
// The information of one object: a routine per kind reads it into the information values
// (core/objektinfowerte.h) and shows its information form modally; texts and comments go to
// the text editor instead. Each acts on objektposition (texts: textobjektposition).
#include <QObject>
#include <cstdint>

void linieninfozeigen(QObject *sender);
void hilfslinieninfozeigen(QObject *sender);
void markerinfozeigen(QObject *sender);
void bogeninfozeigen(QObject *sender);
void hilfsbogeninfozeigen(QObject *sender);
void bezierinfozeigen(QObject *sender);
void polygoninfozeigen(QObject *sender);
void verlaufinfozeigen(QObject *sender);
void bemassunginfozeigen(QObject *sender);
void gruppeninfozeigen(QObject *sender);
void bitmapinfozeigen(QObject *sender);
void metafileinfozeigen(QObject *sender);
void fliesstextbearbeiten(QObject *sender);
void kommentarbearbeiten(QObject *sender);

// Opens the information of the object at position, chosen by its type and line style as the
// double click does; other kinds open nothing.
void objektinformationzeigen(std::int32_t position);
