#pragma once
// The user macro menus: up to five menus of groups of macro files, kept in "standard.zdm" and
// merged once from "standard.tme". A model of its own; the main window builds its menus from it.
#include <QDateTime>
#include <QString>
#include <QVector>

#include <cstdint>

struct Benutzermakro {
    QString titel;
    QString pfad;
};
struct Benutzergruppe {
    QString titel;
    QVector<Benutzermakro> makros;
};
struct Benutzermenue {
    QString titel;
    bool markiert = false; // "Dieses Menü entfernen": left out when written
    QVector<Benutzergruppe> gruppen;
};

inline constexpr int kBenutzermenues = 5;
inline constexpr int kBenutzereintraege = 50;

struct Benutzermenuestruktur {
    QVector<Benutzermenue> menues; // 0 .. 5 in use
    bool geaendert = false;
};

Benutzermenuestruktur &benutzermenues();

// The reader: "ZDM" and five menu blocks; paths without ":" and not absolute are taken below
// the program folder; macros whose file is gone are dropped.
bool benutzermenuesladen(Benutzermenuestruktur &s, const QString &datei, const QString &programmordner);
// The writer: only when changed; the old file becomes ".ZDMBAK". False when writing failed.
bool benutzermenuesspeichern(Benutzermenuestruktur &s, const QString &datei);
// The merge of "standard.tme"; the file is renamed to day month year_hour_minute.tme and the
// structure written at once. False when there was nothing to merge.
bool benutzermenuesergaenzen(Benutzermenuestruktur &s, const QString &ergaenzung, const QString &datei,
                             const QString &programmordner, const QDateTime &jetzt);
// The name the merge file gets ("25122024_9_5.tme").
QString ergaenzungsname(const QDateTime &jetzt);
