#pragma once
// Symbol, mask, parts-list and dimension-profile words. They drive the forms of the symbol and
// dimension-style subsystems through the services below, installed by app/symbolanbindung.cpp
// (`makrosymboldiensteanbinden`); the defaults load, read and write nothing.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct Makrosymboldienste {
    // Appends the symbol file's objects to the drawing and selects them; the file's scale goes
    // to importmassstab. False when nothing was loaded.
    std::function<bool(const QString &datei, double &importmassstab)> symbolladen = [](const QString &, double &) {
        return false;
    };
    // The symbol information form: the input masks offered, a mask written from its labels,
    // a mask assigned to a symbol (only the assignment is written), the ten labels and values
    // of a symbol, and the values written back.
    std::function<QStringList()> eingabemasken = [] { return QStringList(); };
    std::function<bool(const QString &name, const QStringList &beschriftungen)> maskespeichern =
        [](const QString &, const QStringList &) { return false; };
    std::function<bool(const QString &symbol, int maske)> symbolmaskesetzen = [](const QString &, int) { return false; };
    std::function<bool(const QString &symbol, QStringList &beschriftungen, QStringList &werte)> symbolinfolesen =
        [](const QString &, QStringList &, QStringList &) { return false; };
    std::function<bool(const QString &symbol, const QStringList &werte)> symbolinfoschreiben =
        [](const QString &, const QStringList &) { return false; };
    // The parts-list form: its modes, a mode chosen (the form closed), and the list built for a
    // mode (row 0 the column headers).
    std::function<QStringList()> stuecklistenmodi = [] {
        return QStringList{QStringLiteral("Alle Symbole"), QStringLiteral("Alle benannten Gruppen")};
    };
    std::function<void(int modus)> stuecklistenmoduswaehlen = [](int) {};
    std::function<QVector<QStringList>(int modus)> stuecklisteerzeugen = [](int) { return QVector<QStringList>(); };
    // The dimension-style form loads the profile file and confirms it.
    std::function<bool(const QString &datei)> bemassungsprofilladen = [](const QString &) { return false; };
};

Makrosymboldienste &makrosymboldienste();
void makrosymboldienstezuruecksetzen();

// `TMakroeditor.GetAllFiles`: every file matching ordner + muster, then the same in every
// subfolder, depth first (folders whose name starts with "." are skipped).
QStringList GetAllFiles(const QString &ordner, const QString &muster);

void makrosymbolworteregistrieren();
