#pragma once
// The text tools of the text palette (codes 500, 502 to 508): flowing texts, texts turned to a
// direction, notes with a leader, a background behind a text, the repeated text, notes with the
// coordinates of their point and comments; the comment author table; editing a placed text.
#include <QString>
#include <cstdint>

/// the two coordinate lines of a note with coordinates (code 507)
extern QString hinweistextx, hinweistexty;

void textpunkt1(double x, double y);
void textpunkt2(double x, double y);
void textpunkt3(double x, double y);
void textmausbewegen1(double x, double y);
void textmausbewegen2(double x, double y);
void textmausbewegen3(double x, double y);
void textabbruch();
void textclr();
// The two coordinate texts of a surface point into hinweistextx/hinweistexty.
void koordinatentexte(double x, double y);

// The author row of the current user: the last row with the user's name, else the first free
// row, which takes the user's name, initials (asked) and the row's colour. 0 when all 20 rows
// belong to others. Sets kommentarbenutzer, kommentarkuerzel, kommentarautor and, with a row,
// textfarbe.
std::uint8_t kommentarautorfinden();
// The colour (Windows value) a new author row gets.
std::int32_t autorfarbe(int zeile);

// Reopens the text or comment at textobjektposition in the editor and writes the result back
// in one undo step (an emptied text is deleted undoably).
void texteditieren();

// Installs the tool row of the dispatch and the arrow tool's text services.
void textwerkzeugeeinsetzen();
