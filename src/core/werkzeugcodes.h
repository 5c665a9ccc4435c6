#pragma once
// Names of the values of the tool code `werkzeug` (core/globals.h) and of the palettes' remembered
// tools. The families own ranges; interaction/werkzeugtabelle.cpp routes each range to its engine.
#include <cstdint>

inline constexpr std::uint16_t wzKein = 0;

// ---- Line figures 1..56 (line palette; the area palette's codes are interleaved) ----
inline constexpr std::uint16_t wzLinie = 1;
inline constexpr std::uint16_t wzKreis = 2;
inline constexpr std::uint16_t wzRechteck = 3;
inline constexpr std::uint16_t wzEllipse = 4;
inline constexpr std::uint16_t wzKreisbogen = 5;
inline constexpr std::uint16_t wzEllipsenbogen = 6;
inline constexpr std::uint16_t wzLinieachsen = 7;
inline constexpr std::uint16_t wzPolygonzug = 8;
inline constexpr std::uint16_t wzBezier = 10;
inline constexpr std::uint16_t wzKreisbogenuhrzeigersinn = 11;
inline constexpr std::uint16_t wzEllipsenbogenuhrzeigersinn = 12;
inline constexpr std::uint16_t wzKreisbogendreipunkte = 14;
inline constexpr std::uint16_t wzKreisdreipunkte = 15;
inline constexpr std::uint16_t wzSpline = 25;
inline constexpr std::uint16_t wzKreisdurchmesser = 26;
inline constexpr std::uint16_t wzEllipserechteck = 28;
inline constexpr std::uint16_t wzEllipseachse = 29;
inline constexpr std::uint16_t wzVieleck = 36;
inline constexpr std::uint16_t wzFreihandlinie = 40;
inline constexpr std::uint16_t wzLiniemittelpunkt = 42;
inline constexpr std::uint16_t wzLinienkreuz = 43;
inline constexpr std::uint16_t wzParallelogramm = 44;
inline constexpr std::uint16_t wzKonus = 45;
inline constexpr std::uint16_t wzStern = 46;
inline constexpr std::uint16_t wzRechteckmittelpunkt = 47;
inline constexpr std::uint16_t wzLinienkreuzdiagonale = 53;
inline constexpr std::uint16_t wzMarkerpunkt = 54;
inline constexpr std::uint16_t wzKreisradius = 55;

// ---- Area figures (area palette) ----
inline constexpr std::uint16_t wzFlaechenpolygon = 9;
inline constexpr std::uint16_t wzFlaechenrechteck = 16;
inline constexpr std::uint16_t wzVollkreis = 17;
inline constexpr std::uint16_t wzFlaechenellipse = 18;
inline constexpr std::uint16_t wzFlaechenkreisbogen = 19;
inline constexpr std::uint16_t wzFlaechenkreisbogenuhrzeigersinn = 20;
inline constexpr std::uint16_t wzFlaechenellipsenbogen = 21;
inline constexpr std::uint16_t wzFlaechenellipsenbogenuhrzeigersinn = 22;
inline constexpr std::uint16_t wzRing = 23;
inline constexpr std::uint16_t wzRingsegment = 24;
inline constexpr std::uint16_t wzVollkreisdreipunkte = 30;
inline constexpr std::uint16_t wzFlaechenkreisbogendreipunkte = 31;
inline constexpr std::uint16_t wzFlaechenellipserechteck = 32;
/// area counterpart of wzEllipseachse; only the readouts know it
inline constexpr std::uint16_t wzFlaechenellipseachse = 33;
inline constexpr std::uint16_t wzFlaechenbezier = 34;
inline constexpr std::uint16_t wzFlaechenspline = 35;
inline constexpr std::uint16_t wzFlaechenvieleck = 37;
inline constexpr std::uint16_t wzKreissegment = 38;
inline constexpr std::uint16_t wzFreihandflaeche = 41;
inline constexpr std::uint16_t wzFlaechenstern = 48;
inline constexpr std::uint16_t wzFlaechenparallelogramm = 49;
inline constexpr std::uint16_t wzFlaechenkonus = 50;
inline constexpr std::uint16_t wzFlaechenrechteckmittelpunkt = 51;
inline constexpr std::uint16_t wzVollkreisdurchmesser = 52;
inline constexpr std::uint16_t wzVollkreisradius = 56;

/// a macro waits for a point on the drawing surface
inline constexpr std::uint16_t wzMakropunkt = 39;

// ---- Arrow tool 100..143 and its drag sub-codes ----
inline constexpr std::uint16_t wzPfeil = 100;
inline constexpr std::uint16_t wzZoom = 107;
// Scaling by one of the eight handles of the selection frame.
inline constexpr std::uint16_t wzSkalierenuntenlinks = 110;
inline constexpr std::uint16_t wzSkalierenobenlinks = 111;
inline constexpr std::uint16_t wzSkalierenuntenrechts = 112;
inline constexpr std::uint16_t wzSkalierenobenrechts = 114;
inline constexpr std::uint16_t wzSkalierenobenmitte = 115;
inline constexpr std::uint16_t wzSkalierenuntenmitte = 116;
inline constexpr std::uint16_t wzSkalierenlinksmitte = 117;
inline constexpr std::uint16_t wzSkalierenrechtsmitte = 118;
/// the selection hangs at the cursor: an Alt drag, a dropped symbol, pasted objects
inline constexpr std::uint16_t wzAuswahlverschieben = 119;
/// transient: an arrow double click, or a dropped fill being applied
inline constexpr std::uint16_t wzInformation = 120;
inline constexpr std::uint16_t wzFarbewaehlen = 130;
inline constexpr std::uint16_t wzEigenschaftwaehlen = 131;
inline constexpr std::uint16_t wzUrsprung = 132;
inline constexpr std::uint16_t wzLoeschenperklick = 133;
inline constexpr std::uint16_t wzReferenzpunkt = 134;
inline constexpr std::uint16_t wzKoordinatensystemdrehen = 135;
inline constexpr std::uint16_t wzPolygonauswahl = 139;
inline constexpr std::uint16_t wzEigenschaftenuebertragen = 140;
inline constexpr std::uint16_t wzPixelfuellen = 141;
inline constexpr std::uint16_t wzParalleldrehen = 142;
/// while a selection by type or property runs
inline constexpr std::uint16_t wzAuswahlnacheigenschaft = 143;

// ---- Trimming, filleting, dividing 101..106, 121..129, 137, 144 (tool palette) ----
inline constexpr std::uint16_t wzTrimmen = 101;
inline constexpr std::uint16_t wzAbrunden = 102;
inline constexpr std::uint16_t wzBefasen = 103;
inline constexpr std::uint16_t wzLinieankreistrimmen = 104;
inline constexpr std::uint16_t wzKreisetrimmen = 105;
inline constexpr std::uint16_t wzKreisanlinietrimmen = 106;
inline constexpr std::uint16_t wzFuellen = 121;
inline constexpr std::uint16_t wzFuellungentfernen = 122;
inline constexpr std::uint16_t wzTeilen = 123;
inline constexpr std::uint16_t wzVollkreiserweitern = 125;
inline constexpr std::uint16_t wzTeilstueck = 126;
inline constexpr std::uint16_t wzKreisausschnitt = 127;
inline constexpr std::uint16_t wzLinieankurvetrimmen = 137;
inline constexpr std::uint16_t wzLochschneiden = 144;

// ---- Constructions 200..213 ----
inline constexpr std::uint16_t wzLot = 200;
inline constexpr std::uint16_t wzParallele = 201;
inline constexpr std::uint16_t wzTangentekreis = 202;
inline constexpr std::uint16_t wzTangentezweikreise = 203;
inline constexpr std::uint16_t wzParallelogrammerweitern = 204;
inline constexpr std::uint16_t wzTangentialbogen = 205;
inline constexpr std::uint16_t wzKonzentrisch = 206;
inline constexpr std::uint16_t wzLinienzug = 207;
inline constexpr std::uint16_t wzParalleleabstand = 208;
inline constexpr std::uint16_t wzWinkel = 209;
inline constexpr std::uint16_t wzMittigelinie = 210;
/// second step of wzMittigelinie: the common length of the lines
inline constexpr std::uint16_t wzMittigelinielaenge = 211;
inline constexpr std::uint16_t wzWinkelhalbierende = 212;
inline constexpr std::uint16_t wzKonzentrischabstand = 213;

// ---- Measuring and dimensioning 300..319 (dimension palette) ----
inline constexpr std::uint16_t wzLiniebemassen = 300;
inline constexpr std::uint16_t wzStreckemessen = 301;
inline constexpr std::uint16_t wzHorizontalbemassung = 302;
inline constexpr std::uint16_t wzVertikalbemassung = 303;
inline constexpr std::uint16_t wzDurchmesserbemassung = 304;
inline constexpr std::uint16_t wzRadiusbemassung = 305;
inline constexpr std::uint16_t wzBogenlaenge = 306;
inline constexpr std::uint16_t wzMasspfeillaenge = 307;
inline constexpr std::uint16_t wzMasspfeilradius = 308;
inline constexpr std::uint16_t wzMasspfeildurchmesser = 309;
inline constexpr std::uint16_t wzWinkelbemassung = 310;
inline constexpr std::uint16_t wzMasskette = 311;
inline constexpr std::uint16_t wzMehrfachbemassung = 312;
inline constexpr std::uint16_t wzFlaechenbemassung = 313;
inline constexpr std::uint16_t wzHoehefertig = 314;
inline constexpr std::uint16_t wzHoeherohbau = 315;
inline constexpr std::uint16_t wzMasseaddieren = 316;
inline constexpr std::uint16_t wzMasskettenautomatik = 317;
inline constexpr std::uint16_t wzMasskettesenkrecht = 318;
inline constexpr std::uint16_t wzWinkelbogenbemassung = 319;
/// the family's reserved range, as the readouts and the snap constraints test it
inline constexpr std::uint16_t wzMessenvon = 300;
inline constexpr std::uint16_t wzMessenbis = 399;

// ---- Gradients 400..407 ----
inline constexpr std::uint16_t wzLinearverlauf = 400;
inline constexpr std::uint16_t wzRechteckverlauf = 401;
inline constexpr std::uint16_t wzPolygonverlauf = 402;
inline constexpr std::uint16_t wzSplineverlauf = 403;
inline constexpr std::uint16_t wzKreisverlauf = 404;
inline constexpr std::uint16_t wzRadialverlauf = 405;
inline constexpr std::uint16_t wzVieleckverlauf = 406;
inline constexpr std::uint16_t wzZweipolygonverlauf = 407;

// ---- Bitmap tools 450..457 ----
inline constexpr std::uint16_t wzBitmapeinpassen = 450;
inline constexpr std::uint16_t wzBitmapbeschneiden = 451;
inline constexpr std::uint16_t wzBitmaphorizontalspiegeln = 452;
inline constexpr std::uint16_t wzBitmapvertikalspiegeln = 453;
inline constexpr std::uint16_t wzBitmapdrehen = 454;
inline constexpr std::uint16_t wzBitmapmaskieren = 455;
inline constexpr std::uint16_t wzBitmappolygonalbeschneiden = 456;
inline constexpr std::uint16_t wzBitmaprundbeschneiden = 457;

// ---- Texts 500..508 ----
inline constexpr std::uint16_t wzFliesstext = 500;
inline constexpr std::uint16_t wzFliesstextoben = 502;
inline constexpr std::uint16_t wzFliesstextlinks = 503;
inline constexpr std::uint16_t wzHinweistext = 504;
inline constexpr std::uint16_t wzTexthinterlegt = 505;
inline constexpr std::uint16_t wzTextwiederholen = 506;
inline constexpr std::uint16_t wzHinweistextkoordinaten = 507;
inline constexpr std::uint16_t wzKommentar = 508;

// ---- Transforms of the selection 600..610 (edit palette and menus) ----
inline constexpr std::uint16_t wzDrehen = 600;
inline constexpr std::uint16_t wzSpiegelnohnekopie = 601;
inline constexpr std::uint16_t wzSpiegelnmitkopie = 602;
inline constexpr std::uint16_t wzRadialkopie = 604;
inline constexpr std::uint16_t wzRotationskopie = 605;
/// a grip point of the single edited object is dragged
inline constexpr std::uint16_t wzGriffziehen = 606;
inline constexpr std::uint16_t wzVerschieben = 608;
inline constexpr std::uint16_t wzSkalieren = 609;
inline constexpr std::uint16_t wzSpiegeln = 610;

// ---- Architecture 700..706; the family reserves up to 750 ----
inline constexpr std::uint16_t wzArchitekturvon = 700;
/// length and width of a wall rectangle; only the readouts know it
inline constexpr std::uint16_t wzWandrechteck = 700;
inline constexpr std::uint16_t wzWand = 701;
inline constexpr std::uint16_t wzWandzug = 702;
inline constexpr std::uint16_t wzWandnische = 703;
inline constexpr std::uint16_t wzTuer = 704;
inline constexpr std::uint16_t wzFenster = 705;
inline constexpr std::uint16_t wzDaemmung = 706;
inline constexpr std::uint16_t wzArchitekturbis = 750;

// ---- Guide lines 800..817 ----
inline constexpr std::uint16_t wzHilfsliniehorizontal = 800;
inline constexpr std::uint16_t wzHilfslinievertikal = 801;
inline constexpr std::uint16_t wzHilfslinie = 802;
inline constexpr std::uint16_t wzHilfsliniesenkrecht = 803;
inline constexpr std::uint16_t wzHilfsliniewinklig = 804;
inline constexpr std::uint16_t wzHilfslinieparallel = 805;
inline constexpr std::uint16_t wzHilfsliniemittig = 806;
inline constexpr std::uint16_t wzHilfslinieparallelabstand = 807;
/// second step of wzHilfsliniemittig: the common length of the lines
inline constexpr std::uint16_t wzHilfsliniemittiglaenge = 808;
inline constexpr std::uint16_t wzHilfsliniewinkelhalbierende = 809;
inline constexpr std::uint16_t wzHilfskreis = 810;
inline constexpr std::uint16_t wzHilfsliniekonzentrisch = 811;
inline constexpr std::uint16_t wzHilfsliniekonzentrischabstand = 812;
inline constexpr std::uint16_t wzHilfskreisdurchmesser = 813;
inline constexpr std::uint16_t wzHilfskreisdreipunkte = 814;
inline constexpr std::uint16_t wzHilfslinienkreuz = 815;
inline constexpr std::uint16_t wzHilfslinienkreuzdiagonale = 816;
inline constexpr std::uint16_t wzHilfsmarker = 817;

// ---- Transient codes while an attribute is applied to the selection ----
inline constexpr std::uint16_t wzFarbeanwenden = 901;
inline constexpr std::uint16_t wzStiftanwenden = 902;
