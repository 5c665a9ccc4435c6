#include "core/werkzeugereignisse.h"


double hilfspunkt4x = 0, hilfspunkt4y = 0;
double hilfspunkt5x = 0, hilfspunkt5y = 0;

std::uint8_t alttaste = 0;
std::uint8_t tastegedrueckt = 0;
std::uint8_t mausradwarten = 0;
std::uint8_t griffwechsel = 0;

std::uint8_t fangsperre = 0;
std::uint8_t freihandaufnahme = 0;
std::int32_t panstartx = 0, panstarty = 0, panletztex = 0, panletztey = 0, panx = 0, pany = 0;
std::uint8_t messenaktiv = 0;
std::uint8_t duplizierenaktiv = 0;
std::uint8_t uebersichtklick = 0;

std::uint8_t gruppenmarkergesperrt = 0;
std::uint8_t eingabesperre1 = 0, eingabesperre2 = 0, eingabesperre3 = 0, eingabesperre4 = 0, eingabesperre5 = 0;
std::uint8_t feldeingabeaktiv = 0;
std::uint8_t koordinateneingabeaktiv = 0;
QString symboldateiname;

std::uint8_t abbruchlaeuft = 0;
std::uint8_t auswahlbehalten = 0;
std::uint8_t punkteditbehalten = 0;
std::uint8_t blinkstopp = 0;
std::uint8_t fadenkreuzumgeschaltet = 0;
std::uint8_t pfeilaktiviert = 0;
std::int32_t flaechenlinks = 0, flaechenoben = 0, flaechenrechts = 0, flaechenunten = 0;

std::uint8_t mehrfachpolygon = 0;
std::uint8_t mehrfachpolygonaktiv = 0;
std::uint8_t linienspline = 0;
std::uint8_t flaechenspline = 0;
std::uint8_t messenzweipunkte = 0;
std::uint8_t messenpunktgerade = 0;
std::uint8_t messenhoehenangabe = 0;
std::uint8_t masskettehorizontal = 0;
std::uint8_t masskettevertikal = 0;
std::uint8_t flaechenbemassung = 0;
std::uint8_t texturmodus = 0;
std::uint8_t nischenmodus = 0;
std::uint8_t tuerlinks = 0;
std::uint8_t koordinateneingabeflag1 = 0;
std::uint8_t koordinateneingabeflag2 = 0;
std::uint8_t rasterwinkelmitdrehen = 0;

std::uint8_t kettenmassaktiv = 0;

std::uint8_t makromausabfrage = 0;
std::int32_t makrorueckgabe = 0;
std::uint8_t makrobogenabfrage = 0;
std::uint8_t makrosymbolabfrage = 0;
std::int32_t makroobjekt = 0;
std::uint8_t makroloeschen = 0;

void ersterschritt()
{
    eingabeschritt1 = 1;
    eingabeschritt2 = eingabeschritt3 = eingabeschritt4 = eingabeschritt5 = 0;
}

void werkzeugzustandzuruecksetzen()
{
    ersterschritt();
    hilfspunkt4x = hilfspunkt4y = hilfspunkt5x = hilfspunkt5y = 0;
    alttaste = tastegedrueckt = mausradwarten = griffwechsel = 0;
    fangsperre = freihandaufnahme = 0;
    panstartx = panstarty = panletztex = panletztey = panx = pany = 0;
    messenaktiv = duplizierenaktiv = uebersichtklick = gruppenmarkergesperrt = 0;
    eingabesperre1 = eingabesperre2 = eingabesperre3 = eingabesperre4 = eingabesperre5 = 0;
    feldeingabeaktiv = koordinateneingabeaktiv = 0;
    symboldateiname.clear();
    abbruchlaeuft = auswahlbehalten = punkteditbehalten = blinkstopp = fadenkreuzumgeschaltet = pfeilaktiviert = 0;
    flaechenlinks = flaechenoben = flaechenrechts = flaechenunten = 0;
    mehrfachpolygon = mehrfachpolygonaktiv = linienspline = flaechenspline = 0;
    messenzweipunkte = messenpunktgerade = messenhoehenangabe = 0;
    masskettehorizontal = masskettevertikal = flaechenbemassung = texturmodus = 0;
    nischenmodus = tuerlinks = koordinateneingabeflag1 = koordinateneingabeflag2 = rasterwinkelmitdrehen = 0;
    kettenmassaktiv = 0;
    makromausabfrage = makrobogenabfrage = makrosymbolabfrage = makroloeschen = 0;
    makrorueckgabe = makroobjekt = 0;
}
