#pragma once
// Symbol, mask, parts-list and dimension-profile words. They drive the forms of the symbol and
// dimension-style subsystems through the services below, which those subsystems install.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct Makrosymboldienste {
    // Appends the symbol file's objects to the drawing and selects them; the file's scale goes
    // to importmassstab. False when nothing was loaded.
    std::function<bool(const QString &datei, double &importmassstab)> symbolladen;
    // The symbol information form: the input masks offered, a mask written from its labels,
    // a mask assigned to a symbol (only the assignment is written), the ten labels and values
    // of a symbol, and the values written back.
    std::function<QStringList()> eingabemasken;
    std::function<bool(const QString &name, const QStringList &beschriftungen)> maskespeichern;
    std::function<bool(const QString &symbol, int maske)> symbolmaskesetzen;
    std::function<bool(const QString &symbol, QStringList &beschriftungen, QStringList &werte)> symbolinfolesen;
    std::function<bool(const QString &symbol, const QStringList &werte)> symbolinfoschreiben;
    // The parts-list form: its modes, a mode chosen (the form closed), and the list built for a
    // mode (row 0 the column headers).
    std::function<QStringList()> stuecklistenmodi;
    std::function<void(int modus)> stuecklistenmoduswaehlen;
    std::function<QVector<QStringList>(int modus)> stuecklisteerzeugen;
    // The dimension-style form loads the profile file and confirms it.
    std::function<bool(const QString &datei)> bemassungsprofilladen;
};

Makrosymboldienste &makrosymboldienste();
void makrosymboldienstezuruecksetzen();

// `TMakroeditor.GetAllFiles`: every file matching ordner + muster, then the same in every
// subfolder, depth first (folders whose name starts with "." are skipped).
QStringList GetAllFiles(const QString &ordner, const QString &muster);

void makrosymbolworteregistrieren();
