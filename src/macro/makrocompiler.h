#pragma once
// The macro compiler: source lines to the token list, and the plain macro file (one token a
// line) that holds a compiled list.
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// The command words in sorted order (227).
const QStringList &makrobefehlsworte();
// Whether the upper-case text is a command word (also UNDO and TAVRIKEDIT).
bool istmakrobefehl(const QString &grossertext);

// The colouring of one source line: command words bold, comments silver, literals blue
// between bold parentheses.
struct Makrofarbbereich {
    enum Art { Befehl, Kommentar, Literal, Klammer };
    int anfang = 0;
    int laenge = 0;
    Art art = Befehl;
};

// Splits one source line into its tokens (literals as "$@§" + text) and, when `farben` is
// given, the ranges to colour.
void checkzeile(const QString &zeile, QStringList &token, QVector<Makrofarbbereich> *farben = nullptr);

// Compiles a source into a token list ending with two "#"; `laenge` counts the tokens without
// the two "#".
void checksource(const QString &quelle, QStringList &programm, std::uint32_t &laenge);

// A plain macro file: code page 1252, one token a line, CR LF. false when it cannot be read or
// written.
bool makrodateiladen(const QString &pfad, QStringList &programm);
bool makrodateispeichern(const QString &pfad, const QStringList &programm);
