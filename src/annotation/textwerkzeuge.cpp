#include "annotation/textwerkzeuge.h"

#include "annotation/TfTextEditor.h"
#include "annotation/textdienste.h"
#include "annotation/textzeilen.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "core/geometriezugriff.h"
#include "edit/auswahlaufheben.h"
#include "edit/ebenenverschieben.h"
#include "edit/nachbarzustand.h"
#include "edit/suchroutinen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/dialoge.h"
#include "platform/farbe.h"
#include "platform/shell.h"
#include "platform/textmetrik.h"
#include "render/TDateneingabe.h"
#include "render/overlays.h"
#include "render/renderzustand.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

QString hinweistextx, hinweistexty;

namespace {

Oberflaechendienste &d() { return oberflaechendienste(); }
zd::Leinwand *lw() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }
int r(double v) { return zd::roundToInt(v); }

void zeigen()
{
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->zeigen();
}

void neuzeichnen()
{
    d().neuzeichnen();
}

bool vorschauda() { return altepositionx >= 0 || altepositiony >= 0; }

// The snapshot keeps a copy of the selection; the live object is the selected one afterwards.
std::int32_t nachsicherung(std::int32_t p)
{
    setmarkiert(p, 1);
    undosicherung();
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (getmarkiert(q) == 1)
            return q;
    return p;
}

void invertierstift()
{
    if (zd::Leinwand *c = lw()) {
        c->setStiftModus(zd::StiftModus::Not);
        c->setPinselStil(zd::PinselStil::Clear);
        c->setStiftBreite(1);
    }
}

void kopierstift()
{
    if (zd::Leinwand *c = lw())
        c->setStiftModus(zd::StiftModus::Copy);
}

void strecke(double x1, double y1, double x2, double y2)
{
    if (zd::Leinwand *c = lw()) {
        c->moveTo(r(x1), r(y1));
        c->lineTo(r(x2), r(y2));
    }
}

// The sample text is drawn opaquely; only the back buffer takes it away again.
void pufferzeigen()
{
    if (zd::Leinwand *c = lw()) {
        zd::Leinwand &p = zeichenpufferleinwand();
        c->bitBlt(0, 0, c->breite(), c->hoehe(), p, 0, 0);
    }
}

void beispieltext(double x, double y, float winkel, const QString &text)
{
    zd::Leinwand *c = lw();
    if (!c)
        return;
    zd::Schrift s;
    s.name = QStringLiteral("Verdana");
    s.hoehe = -12;
    s.winkel = r(winkel * 10);
    s.farbe = zd::rgbFarbe(255, 255, 255);
    const zd::Schrift vorher = c->schrift();
    const zd::StiftModus modus = c->stift().modus;
    c->setSchrift(s);
    c->setStiftModus(zd::StiftModus::Copy);
    c->textOut(r(x), r(y), text);
    c->setSchrift(vorher);
    c->setStiftModus(modus);
}

int beispielbreite(const QString &text)
{
    zd::Schrift s;
    s.name = QStringLiteral("Verdana");
    s.hoehe = -12;
    return zd::textmetrik::breite(s, text);
}

void fadenkreuzloeschen()
{
    if (vorschauda())
        fadenkreuzzeichnen(r(altepositionx), r(altepositiony));
}

float richtung()
{
    float a = 0;
    winkelberechnen(punkt1x, punkt1y, punkt2x, punkt2y, a);
    if (werkzeug == wzFliesstextlinks)
        a += 90;
    if (a > 360)
        a -= 360;
    return a;
}

void gummibandloeschen2()
{
    if (!vorschauda())
        return;
    fadenkreuzzeichnen(r(altepositionx), r(altepositiony));
    strecke(punkt1x, punkt1y, altepositionx, altepositiony);
    if (werkzeug == wzFliesstextoben || werkzeug == wzFliesstextlinks)
        pufferzeigen();
    zeigen();
}

void gummibandloeschen3()
{
    if (!vorschauda())
        return;
    fadenkreuzzeichnen(r(altepositionx), r(altepositiony));
    strecke(punkt1x, punkt1y, punkt2x, punkt2y);
    strecke(punkt2x, punkt2y, altepositionx, punkt2y);
    pufferzeigen();
    zeigen();
}

double texthoehefeld()
{
    const QString t = textdienste().texthoehe();
    double h = 0;
    if (!zd::textzudouble(t.trimmed(), QLatin1Char(','), h) && !zd::textzudouble(t.trimmed(), QLatin1Char('.'), h))
        h = 3.5;
    return zd::roundHalfEven(h * 100) / 100;
}

int ganzzahl(const QString &t, int vorgabe)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : vorgabe;
}

// Fills the editor for a new text and shows it; true when it was confirmed.
bool editorzeigen(TfTextEditor &e, float winkel, bool leeren = true)
{
    e.setDrehwinkel(winkel);
    e.TextName = textdienste().schriftname();
    e.setTextHoehe(texthoehefeld());
    e.setZeilenbreite(std::clamp(ganzzahl(standardzeilenbreite, 150), 1, 999));
    e.setZeilenabstand(std::clamp(ganzzahl(standardzeilenabstand, 100), 0, 300));
    textausrichtung = std::uint8_t(ganzzahl(standardabsatzformat, 4));
    if (leeren)
        e.clear();
    e.EbenenBox->setVisible(false);
    textabgebrochen = 0;
    const int ergebnis = zd::formzeigen(e);
    e.EbenenBox->setVisible(true);
    mausbewegungsperre = 1;
    return ergebnis == QDialog::Accepted && textabgebrochen == 0;
}

// The editor's result into the current attributes and the buffers; false for an empty text.
bool uebernehmen(TfTextEditor &e, bool immergemessen, float &winkel)
{
    if (e.LineCount() == 0)
        return false;
    textfontname = e.TextName;
    textschrifthoehe = std::uint16_t(zd::roundToInt(e.TextHoehe * 1.38 * 10));
    textausrichtung = e.TextFormat();
    // the size box's own text, so the main window's box keeps the separator the user sees
    textdienste().texthoehesetzen(e.cbFontSize->currentText());
    textdienste().schriftnamesetzen(textfontname);
    standardzeilenbreite = QString::number(e.zeilenbreite());
    standardzeilenabstand = QString::number(e.zeilenabstand());
    textzeilenanzahl = std::uint8_t(std::min(e.LineCount(), kMaxTextzeilen));
    for (int i = 1; i <= textzeilenanzahl; ++i) {
        textzeilen[i] = e.Line(i - 1);
        textzeilenstile[i] = e.Style(i - 1);
    }
    textwinkelzehntel = 0;
    if (e.wortumbruch() && !immergemessen) {
        zahlenwert = e.zeilenbreite() * 10;
    } else {
        zahlenwert = 0;
        for (int i = 1; i <= textzeilenanzahl; ++i)
            zahlenwert = std::max(zahlenwert, std::int32_t(zeilenbreitemessen(textzeilen[i], textzeilenstile[i])));
        if (!immergemessen)
            textausrichtung = 4;
    }
    standardabsatzformat = QString::number(textausrichtung);
    winkel = float(e.drehwinkel());
    return true;
}

void stempeln(std::int32_t vorher)
{
    for (std::int32_t p = vorher + 1; p <= objektanzahl; ++p) {
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
}

std::int32_t textanlegen(float winkel)
{
    undoschritt();
    const std::int32_t vorher = objektanzahl;
    texterzeugen(textfontname, textzeilenanzahl, punkt1x, punkt1y, float(zahlenwert / 10.0),
                 fTextEditor()->TextHoehe, winkel, textausrichtung, textfarbe, textzweitfarbe, textverlaufsart,
                 text3drichtung, text3dtiefe, textzeilenabstand);
    stempeln(vorher);
    neuzeichnen();
    return objektanzahl != vorher ? objektanzahl : 0;
}

void fliesstext()
{
    TfTextEditor &e = *fTextEditor();
    if (!editorzeigen(e, letztertextwinkel))
        return;
    float winkel = 0;
    if (!uebernehmen(e, false, winkel))
        return;
    letztertextwinkel = winkel;
    textanlegen(winkel);
}

void textwiederholen()
{
    TfTextEditor &e = *fTextEditor();
    float winkel = 0;
    if (!uebernehmen(e, false, winkel))
        return;
    letztertextwinkel = winkel;
    const bool oben = textdienste().einfuegepunktoben();
    if (!oben) {
        const double h = e.TextHoehe;
        const double s = e.zeilenabstand();
        const double dist = h * 1.38 * s / 100 * (1 + 1.1 * (textzeilenanzahl - 1)) / zoomfaktor;
        punkt1x -= sinusgrad(winkel) * dist;
        punkt1y -= cosinusgrad(winkel) * dist;
    }
    textanlegen(winkel);
}

void kommentar()
{
    TfTextEditor &e = *fTextEditor();
    const std::int32_t farbevorher = textfarbe;
    e.kommentarmodus(true, QStringLiteral("Kommentar einfügen"));
    try {
        if (kommentaresichtbar == 0) {
            kommentaresichtbar = 1;
            textdienste().kommentaremenue();
            neuzeichnen();
        }
        kommentarautorfinden();
        e.setDrehwinkel(letztertextwinkel);
        e.clear();
        const QLocale l = QLocale::system();
        const QDateTime jetzt = QDateTime::currentDateTime();
        e.SetLine(0, kommentarkuerzel + QLatin1Char(' ') + l.toString(jetzt.date(), QLocale::ShortFormat)
                         + QStringLiteral("  ") + l.toString(jetzt.time(), QLocale::ShortFormat));
        e.SetStyle(0, QString(36, QLatin1Char('0')));
        e.SetLine(1, QString());
        e.SetStyle(1, QString());
        const bool ok = editorzeigen(e, letztertextwinkel, false);
        float winkel = 0;
        if (ok && uebernehmen(e, false, winkel)) {
            letztertextwinkel = winkel;
            undoschritt();
            const std::int32_t vorher = objektanzahl;
            kommentarerzeugen(textfontname, textzeilenanzahl, punkt1x, punkt1y, float(zahlenwert / 10.0), e.TextHoehe,
                              winkel, textausrichtung, textfarbe, 0, 0, 0, kommentarautor, 100);
            if (objektanzahl != vorher)
                texthintergrundsetzen(objektanzahl, 1, std::int32_t(zd::rgbFarbe(255, 255, 224)));
            stempeln(vorher);
            neuzeichnen();
        }
    } catch (...) {
    }
    e.kommentarmodus(false, QStringLiteral("Texteditor"));
    textfarbe = farbevorher;
}

void texthinterlegen(double x, double y)
{
    std::int32_t p = 0;
    textsuchen(r(x), r(y), 0, p);
    if (p > 0) {
        p = nachsicherung(p);
        setmarkiert(p, 0);
        texthintergrundsetzen(p, 1, textzweitfarbe);
        objektzeichnen(p, false);
        return;
    }
    keinemarkierungsfarbe = 0;
    bemassungsuchen(r(x), r(y), 0, p);
    if (p > 0) {
        p = nachsicherung(p);
        setmarkiert(p, 0);
        double x1, y1, x2, y2, x3, y3, x4, y4;
        std::uint8_t art = 0;
        getbemassung(p, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, art);
        if (objektmasstextstil < 16)
            setbemassungschriftstil(p, std::uint8_t(objektmasstextstil + 16));
        objektzeichnen(p, false);
    }
}

void hinweis()
{
    TfTextEditor &e = *fTextEditor();
    e.setDrehwinkel(0);
    e.clear();
    if (werkzeug == wzHinweistextkoordinaten) {
        textzeilen[1] = hinweistextx;
        textzeilen[2] = hinweistexty;
        textzeilenstile[1] = QString(hinweistextx.size(), QLatin1Char('0'));
        textzeilenstile[2] = QString(hinweistexty.size(), QLatin1Char('0'));
        textzeilenanzahl = 2;
        for (int i = 0; i < 2; ++i) {
            e.SetLine(i, textzeilen[i + 1]);
            e.SetStyle(i, textzeilenstile[i + 1]);
        }
    }
    if (!editorzeigen(e, 0, false))
        return;
    float winkel = 0;
    if (!uebernehmen(e, true, winkel))
        return;
    const double z = zoomfaktor;
    const double h = e.TextHoehe;
    const double s = e.zeilenabstand();
    const int n = textzeilenanzahl;
    const double tx = punkt3x > punkt2x ? punkt3x - zahlenwert / 10.0 / z : punkt3x;
    double ty = punkt2y - h * 1.1 * 1.38 / z;
    if (werkzeug == wzHinweistext)
        ty -= h * (n - 1) * 1.38 * s / 100 / z;
    undoschritt();
    const std::int32_t vorher = objektanzahl;
    texterzeugen(textfontname, textzeilenanzahl, tx, ty, float(zahlenwert / 10.0), e.TextHoehe, 0, 4, textfarbe,
                 textzweitfarbe, textverlaufsart, text3drichtung, text3dtiefe, textzeilenabstand);
    const std::uint8_t stift = aktuellerstift;
    const std::int16_t stil = aktuellerlinienstil;
    aktuellerstift = hinweisstift;
    aktuellerlinienstil = hinweisstil;
    const std::int32_t vorlinie = objektanzahl;
    linieerzeugen(textfarbe, textzweitfarbe, punkt1x, punkt1y, punkt2x, punkt2y, 0);
    if (objektanzahl != vorlinie)
        setlinienenden(objektanzahl, hinweispfeil, 0);
    linieerzeugen(textfarbe, textzweitfarbe, punkt2x, punkt2y, punkt3x, punkt2y, 0);
    aktuellerstift = stift;
    aktuellerlinienstil = stil;
    stempeln(vorher);
    for (std::int32_t p = vorher + 1; p <= objektanzahl; ++p)
        objektzeichnen(p, false);
}

} // namespace

// ---- Comment authors ----

std::int32_t autorfarbe(int zeile)
{
    static constexpr int k[9][3] = {{224, 16, 64}, {64, 224, 16}, {16, 64, 224}, {192, 80, 16}, {16, 192, 80},
                                    {80, 16, 192}, {164, 164, 32}, {32, 164, 164}, {164, 32, 192}};
    if (zeile >= 1 && zeile <= 9)
        return std::int32_t(zd::rgbFarbe(k[zeile - 1][0], k[zeile - 1][1], k[zeile - 1][2]));
    return std::int32_t(zd::rgbFarbe(255, 128, 128));
}

std::uint8_t kommentarautorfinden()
{
    kommentarkuerzel.clear();
    kommentarbenutzer = zd::shell::benutzername();
    kommentarautor = 0;
    for (int z = 1; z <= 20; ++z)
        if (kommentarautoren[z][0] == kommentarbenutzer) {
            kommentarkuerzel = kommentarautoren[z][1];
            bool ok = false;
            const std::int32_t f = kommentarautoren[z][2].toInt(&ok);
            if (ok)
                textfarbe = f;
            kommentarautor = std::uint8_t(z);
        }
    if (kommentarautor != 0)
        return kommentarautor;
    for (int z = 1; z <= 20; ++z) {
        if (!kommentarautoren[z][0].isEmpty())
            continue;
        kommentarautoren[z][0] = kommentarbenutzer;
        TDateneingabe *f = Dateneingabe();
        f->setWindowTitle(QString::fromUtf8("Kürzel für Kommentare"));
        f->Frage->setText(QStringLiteral("Bitte geben sie ihr Kürzel für Kommentare ein"));
        f->Antwort->clear();
        zd::formzeigen(*f);
        kommentarkuerzel = f->Antwort->text();
        kommentarautor = std::uint8_t(z);
        textfarbe = autorfarbe(z);
        kommentarautoren[z][1] = kommentarkuerzel;
        kommentarautoren[z][2] = QString::number(textfarbe);
        return kommentarautor;
    }
    return 0;
}

// ---- Handlers ----

void textpunkt1(double x, double y)
{
    fadenkreuzloeschen();
    fangpunktsuchen(r(x), r(y), punkt1x, punkt1y);
    altepositionx = altepositiony = -1;
    try {
        switch (werkzeug) {
        case wzFliesstext: fliesstext(); break;
        case wzTexthinterlegt: texthinterlegen(x, y); break;
        case wzTextwiederholen: textwiederholen(); break;
        case wzKommentar: kommentar(); break;
        case wzFliesstextoben: case wzFliesstextlinks: case wzHinweistext: case wzHinweistextkoordinaten:
            eingabeschritt1 = 0;
            eingabeschritt2 = 1;
            break;
        default: break;
        }
    } catch (...) {
    }
    invertierstift();
}

void textpunkt2(double x, double y)
{
    gummibandloeschen2();
    eingabeschritt2 = 0;
    eingabeschritt3 = 1;
    kopierstift();
    if (werkzeug != wzFliesstextoben && werkzeug != wzFliesstextlinks) {
        altepositionx = altepositiony = -1;
        invertierstift();
        return;
    }
    eingabeschritt3 = 0;
    eingabeschritt1 = 1;
    fangpunktsuchen(r(x), r(y), punkt2x, punkt2y);
    altepositionx = altepositiony = -1;
    try {
        const float a = richtung();
        TfTextEditor &e = *fTextEditor();
        if (editorzeigen(e, a)) {
            float winkel = 0;
            if (uebernehmen(e, false, winkel))
                textanlegen(winkel);
        }
    } catch (...) {
    }
    invertierstift();
}

void textpunkt3(double x, double y)
{
    gummibandloeschen3();
    eingabeschritt1 = 1;
    eingabeschritt2 = eingabeschritt3 = 0;
    kopierstift();
    fangpunktsuchen(r(x), r(y), punkt3x, punkt3y);
    altepositionx = altepositiony = -1;
    try {
        hinweis();
    } catch (...) {
    }
    invertierstift();
}

void textmausbewegen1(double x, double y)
{
    d().koordinaten();
    if (!koordinateneingabeaktiv)
        fangpunktsuchen(r(x), r(y), punkt1x, punkt1y);
    fadenkreuzloeschen();
    if (!leerpanelaktiv)
        cursorclip(true);
    const QPoint c = fangmausposition();
    const QRect f = d().flaecheaufbildschirm();
    if (f.isValid()
        && (c.x() <= f.left() || c.y() <= f.top() || c.x() >= f.left() + f.width() - 1
            || c.y() >= f.top() + f.height() - 1)) {
        altepositionx = altepositiony = -1;
        cursorclip(false);
        zeigen();
        return;
    }
    fadenkreuzzeichnen(r(punkt1x), r(punkt1y));
    altepositionx = r(punkt1x);
    altepositiony = r(punkt1y);
    zeigen();
}

void textmausbewegen2(double x, double y)
{
    fangpunktsuchen(r(x), r(y), punkt2x, punkt2y);
    gummibandloeschen2();
    d().koordinaten();
    fadenkreuzzeichnen(r(punkt2x), r(punkt2y));
    altepositionx = punkt2x;
    altepositiony = punkt2y;
    if (werkzeug == wzFliesstextoben || werkzeug == wzFliesstextlinks)
        beispieltext(punkt1x, punkt1y, richtung(), QStringLiteral("Beispieltext"));
    strecke(punkt1x, punkt1y, punkt2x, punkt2y);
    zeigen();
}

void textmausbewegen3(double x, double y)
{
    fangpunktsuchen(r(x), r(y), punkt3x, punkt3y);
    gummibandloeschen3();
    d().koordinaten();
    fadenkreuzzeichnen(r(punkt3x), r(punkt3y));
    altepositionx = punkt3x;
    altepositiony = punkt3y;
    const bool rechts = punkt3x > punkt2x;
    if (werkzeug == wzHinweistext) {
        const double bx = rechts ? punkt3x - beispielbreite(QStringLiteral("Beispieltext")) : punkt3x;
        beispieltext(bx, punkt2y - 15, 0, QStringLiteral("Beispieltext"));
    } else {
        koordinatentexte(punkt1x, punkt1y);
        const int b = std::max(beispielbreite(hinweistextx), beispielbreite(hinweistexty));
        const double bx = rechts ? punkt3x - b : punkt3x;
        beispieltext(bx, punkt2y - 15, 0, hinweistextx);
        beispieltext(bx, punkt2y + 2, 0, hinweistexty);
    }
    strecke(punkt1x, punkt1y, punkt2x, punkt2y);
    strecke(punkt2x, punkt2y, punkt3x, punkt2y);
    zeigen();
}

void textabbruch()
{
    if (eingabeschritt2 == 1)
        gummibandloeschen2();
    else if (eingabeschritt3 == 1)
        gummibandloeschen3();
    eingabeschritt1 = 1;
    eingabeschritt2 = eingabeschritt3 = 0;
    altepositionx = altepositiony = -1;
    // No switch to the arrow tool here: the tool start runs this abort too, so the text tool
    // would end the moment it is chosen.
}

void textclr()
{
    if (eingabeschritt1 == 1)
        fadenkreuzloeschen();
    else if (eingabeschritt2 == 1)
        gummibandloeschen2();
    else if (eingabeschritt3 == 1)
        gummibandloeschen3();
    altepositionx = altepositiony = -1;
}

void koordinatentexte(double px, double py)
{
    const double ebenenmassstab =
        aktivesplanteil >= 1 && aktivesplanteil <= 250 ? planteilmassstaebe[aktivesplanteil] : 0;
    const double m = ebenenmassstab != 0 ? ebenenmassstab : massstab;
    int stellen = massdarstellung > 3 ? 2 : massdarstellung;
    objektmassdarstellung = std::uint8_t(stellen);
    double x = px * zoomfaktor + bildversatzx;
    double y = py * zoomfaktor + bildversatzy;
    if (drehwinkel != 0) {
        const double dx = x - nullpunktx, dy = y - nullpunkty;
        const double c = cosinusgrad(float(-drehwinkel)), s = sinusgrad(float(-drehwinkel));
        x = nullpunktx + dx * c + dy * s;
        y = nullpunkty - dx * s + dy * c;
    }
    x = (x - nullpunktx) * m * einheitenfaktor;
    y = -((y - nullpunkty) * m * einheitenfaktor);
    // no "-0" for a value that rounds to nothing
    const auto wert = [stellen](double v) {
        if (std::fabs(v) < 1e-5)
            v = std::fabs(v);
        QString t;
        if (einheit < 5 || objektdezimalenglisch == 1) {
            t = QString::number(v, 'f', stellen);
            const QString null = QString::number(0.0, 'f', stellen);
            if (t == QLatin1Char('-') + null)
                t = null;
        } else {
            t = bruchformatieren(std::int64_t(std::llround(v * 10000)));
        }
        return t;
    };
    const QString xt = wert(x), yt = wert(y);
    koordinatetextx = xt.left(20);
    koordinatetexty = yt.left(20);
    hinweistextx = QStringLiteral("X: ") + xt + QLatin1Char(' ') + einheitenname;
    hinweistexty = QStringLiteral("Y: ") + yt + QLatin1Char(' ') + einheitenname;
}

// ---- Editing a placed text ----

void texteditieren()
{
    const std::int32_t p = textobjektposition;
    if (p <= 0 || p > objektanzahl)
        return;
    const std::int32_t f1 = textfarbe, f2 = textzweitfarbe;
    const std::uint8_t tiefe = text3dtiefe, richtung3d = text3drichtung, verlauf = textverlaufsart,
                       abstand = textzeilenabstand;
    for (int i = 1; i <= 255; ++i) {
        textzeilen[i].clear();
        textzeilenstile[i].clear();
    }
    QString font;
    float hoehe = 0, breite = 0, winkel = 0;
    std::uint8_t ausrichtung = 0;
    gettextattribute(p, font, hoehe, breite, winkel, ausrichtung, textverlaufsart, text3drichtung, text3dtiefe,
                     textzeilenabstand);
    textausrichtung = ausrichtung;
    const std::uint8_t autorzeile = text3dtiefe;
    double x = 0, y = 0;
    std::uint8_t n = 0;
    gettext(p, x, y, n);
    getzweifarben(p, textfarbe, textzweitfarbe);
    const bool kommentar = getobjekttyp(p) == otKommentar;

    textschrifthoehe = std::uint16_t(zd::roundToInt(hoehe * 1.38 / zoomfaktor));
    textwinkelzehntel = std::uint16_t(zd::roundToInt(winkel * 10));
    eingabeschritt1 = 1;
    eingabeschritt2 = eingabeschritt3 = 0;
    werkzeug = wzFliesstext;
    fadenkreuzloeschen();
    altepositionx = altepositiony = -1;

    TfTextEditor &e = *fTextEditor();
    e.TextName = font;
    e.setTextHoehe(hoehe);
    e.setTextFormat(ausrichtung);
    e.TextFarbe = textfarbe;
    e.setDrehwinkel(winkel);
    e.clear();
    for (int i = 1; i <= n; ++i) {
        e.SetLine(i - 1, textzeilen[i]);
        e.SetStyle(i - 1, textzeilenstile[i]);
    }
    e.setZeilenbreite(ausrichtung == 4 ? std::clamp(ganzzahl(standardzeilenbreite, 150), 1, 999)
                                       : std::clamp(zd::roundToInt(breite), 1, 999));
    if (kommentar)
        e.kommentarmodus(true, QStringLiteral("Kommentar bearbeiten"));
    e.EbenenBox->setVisible(!kommentar);
    textabgebrochen = 0;
    const int ergebnis = zd::formzeigen(e);
    if (kommentar)
        e.kommentarmodus(false, QStringLiteral("Texteditor"));
    e.EbenenBox->setVisible(true);
    mausbewegungsperre = 1;
    eingabeschritt1 = 1;
    werkzeug = wzPfeil;

    if (ergebnis == QDialog::Accepted && textabgebrochen == 0) {
        if (e.LineCount() == 0 || (e.LineCount() == 1 && e.Line(0).isEmpty())) {
            setmarkiert(p, 1);
            auswahlloeschenundo();
            auswahlstillaufheben();
        } else {
            const std::int32_t ziel = nachsicherung(p);
            textfontname = e.TextName;
            textschrifthoehe = std::uint16_t(zd::roundToInt(e.TextHoehe * 1.38 * 10));
            textausrichtung = e.TextFormat();
            const float neuwinkel = float(e.drehwinkel());
            textzeilenanzahl = std::uint8_t(std::min(e.LineCount(), kMaxTextzeilen));
            for (int i = 1; i <= textzeilenanzahl; ++i) {
                textzeilen[i] = e.Line(i - 1);
                textzeilenstile[i] = e.Style(i - 1);
            }
            textwinkelzehntel = 0;
            if (e.wortumbruch()) {
                zahlenwert = e.zeilenbreite() * 10;
            } else {
                zahlenwert = 0;
                for (int i = 1; i <= textzeilenanzahl; ++i)
                    zahlenwert = std::max(zahlenwert, std::int32_t(zeilenbreitemessen(textzeilen[i], textzeilenstile[i])));
            }
            textersetzen(ziel, textfontname, x / zoomfaktor, y / zoomfaktor, float(zahlenwert / 10.0), e.TextHoehe,
                         neuwinkel, textzeilenanzahl, textausrichtung, textfarbe, textzweitfarbe, textverlaufsart,
                         text3drichtung, kommentar ? autorzeile : text3dtiefe,
                         textzeilenabstand);
            if (!kommentar) {
                aktivefolie = std::uint8_t(e.unterebene());
                // the snapshot above holds the former state
                const std::uint8_t z = zusatzinformationen;
                zusatzinformationen = 1;
                aufaktiveunterebeneverschieben();
                zusatzinformationen = z;
            }
            auswahlstillaufheben();
        }
    }
    neuzeichnen();
    textfarbe = f1;
    textzweitfarbe = f2;
    text3dtiefe = tiefe;
    text3drichtung = richtung3d;
    textverlaufsart = verlauf;
    textzeilenabstand = abstand;
    // The editor is closed: left set, the mark would keep every later clear of a tool's
    // rubber band and input locks from running.
    textobjektposition = 0;
}

// ---- Installation ----

namespace {

void einsetzen(Werkzeugmodul &m)
{
    m.klick[0] = [](QObject *, double x, double y) { textpunkt1(x, y); };
    m.klick[1] = [](QObject *, double x, double y) { textpunkt2(x, y); };
    m.klick[2] = [](QObject *, double x, double y) { textpunkt3(x, y); };
    m.bewegen[0] = [](QObject *, double x, double y) { textmausbewegen1(x, y); };
    m.bewegen[1] = [](QObject *, double x, double y) { textmausbewegen2(x, y); };
    m.bewegen[2] = [](QObject *, double x, double y) { textmausbewegen3(x, y); };
    m.abbruch = textabbruch;
    m.rechtsabbruch = nullptr;
    m.gummibandloeschen = textclr;
}

} // namespace

void textwerkzeugeeinsetzen()
{
    moduleinsetzersetzen(Modul::text, einsetzen);
}
