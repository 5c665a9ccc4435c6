// The live values of the coordinate-entry panel: what the user would type to reach the cursor.
#include "interaction/koordinateneingabe.h"

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlentext.h"
#include "render/renderzustand.h"
#include "render/statusanzeige.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>
#include <initializer_list>

namespace {

bool ist(std::uint16_t code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (code == c)
            return true;
    return false;
}

QString kurz(const QString &s) { return s.left(20); }

QString laengentext(double v)
{
    if (einheit < 5 || objektdezimalenglisch == 1)
        return kurz(QString::number(v, 'f', objektmassdarstellung));
    return kurz(bruchformatieren(zd::roundToInt64(v * 10000)));
}

QString winkeltext(double w) { return kurz(QString::number(w, 'f', objektmassdarstellung)); }

bool bogenwerkzeug(std::uint16_t c)
{
    return ist(c, {wzKreisbogen, wzEllipsenbogen, wzKreisbogenuhrzeigersinn, wzEllipsenbogenuhrzeigersinn,
                   wzFlaechenkreisbogen, wzFlaechenellipsenbogen});
}

} // namespace

void koordinatenpanelwerte()
{
    Koordinatenpanel *panel = koordinatenpanel();
    if (!panel)
        return;
    Koordinatenpanel &k = *panel;
    anzeigedezimalensetzen();
    const double s = einheitenfaktor * aktivermassstab();
    const double z = zoomfaktor;
    const std::uint16_t w = werkzeug;
    const int phase = eingabeschritt1 ? 1 : eingabeschritt2 ? 2 : eingabeschritt3 ? 3 : eingabeschritt4 ? 4 : eingabeschritt5 ? 5 : 0;

    double px = 0, py = 0;
    bool relativ = false, polar = false;
    if (w >= wzMessenvon && w <= wzMessenbis) {
        messpunkt(phase, px, py);
    } else if (phase == 1) {
        px = punkt1x; py = punkt1y;
        relativ = k.CheckBox1->isChecked(); polar = k.CheckBox3->isChecked();
    } else if (phase == 2) {
        px = punkt2x; py = punkt2y;
        relativ = k.CheckBox4->isChecked(); polar = k.CheckBox5->isChecked();
    } else if (phase == 3) {
        px = punkt3x; py = punkt3y;
        relativ = k.CheckBox6->isChecked(); polar = k.CheckBox7->isChecked();
    } else if (phase == 4) {
        px = punkt4x; py = punkt4y;
    }

    if (phase == 2 && ist(w, {wzKreis, wzKreisbogen, wzKreisbogenuhrzeigersinn, wzVollkreis, wzFlaechenkreisbogen,
                              wzKonzentrisch, wzKreisverlauf, wzHilfskreis})) {
        koordinatetextx = laengentext(w == wzKonzentrisch ? laenge * s : laenge * z * s);
    } else if (phase == 3 && bogenwerkzeug(w)) {
        koordinatetextx = winkeltext(startwinkel);
        koordinatetexty.clear();
    } else if (phase == 4 && bogenwerkzeug(w)) {
        koordinatetextx = winkeltext(startwinkel);
        koordinatetexty = winkeltext(endwinkel > 360 ? endwinkel - 360 : endwinkel);
    } else if (phase == 2 && ist(w, {wzRechteck, wzFlaechenrechteck}) && relativ && drehwinkel != 0) {
        koordinatetextx = laengentext(std::hypot(punkt3x - punkt2x, punkt3y - punkt2y) * z * s);
        koordinatetexty = laengentext(std::hypot(punkt4x - punkt2x, punkt4y - punkt2y) * z * s);
    } else if (phase == 2 &&
               ist(w, {wzEllipse, wzEllipsenbogen, wzEllipsenbogenuhrzeigersinn, wzFlaechenellipse,
                       wzFlaechenellipsenbogen})) {
        koordinatetextx = laengentext(radiusx * z * s);
        koordinatetexty = laengentext(radiusy * z * s);
    } else if (phase == 2 && ist(w, {wzLot, wzParallele, wzHilfslinieparallel})) {
        const double fx = (schnittpunktx - bildversatzx) / z, fy = (schnittpunkty - bildversatzy) / z;
        koordinatetextx = laengentext(std::hypot(punkt2x - fx, punkt2y - fy) * z * s);
    } else if (polar) {
        const double qx = px + bildversatzx / z, qy = py + bildversatzy / z;
        const double bx = relativ ? drehpunktx : nullpunktx / z;
        const double by = relativ ? drehpunkty : nullpunkty / z;
        // Measured on the screen, then from the turned x axis: the angle the typed polar form
        // adds the coordinate-system angle to.
        float winkel = 0;
        winkelberechnen(bx, by, qx, qy, winkel);
        winkel = static_cast<float>(std::fmod(static_cast<double>(winkel) - drehwinkel + 720.0, 360.0));
        koordinatetextx = laengentext(std::hypot(qx - bx, qy - by) * z * s);
        koordinatetexty = winkeltext(winkel);
    } else {
        double dx = px * z + bildversatzx, dy = py * z + bildversatzy;
        const double cx = relativ ? drehpunktx * z : nullpunktx;
        const double cy = relativ ? drehpunkty * z : nullpunkty;
        if (drehwinkel != 0) {
            const float phi = -drehwinkel;
            const double ex = dx - cx, ey = dy - cy;
            dx = cx + ex * cosinusgrad(phi) + ey * sinusgrad(phi);
            dy = cy - ex * sinusgrad(phi) + ey * cosinusgrad(phi);
        }
        koordinatetextx = laengentext((dx - cx) * s);
        koordinatetexty = laengentext(-(dy - cy) * s);
    }

    auto fuellen = [](QLineEdit *x, QLineEdit *y) {
        if (!x->hasFocus() && !y->hasFocus()) {
            x->setText(koordinatetextx);
            y->setText(koordinatetexty);
        }
    };
    if (phase == 1) {
        fuellen(k.x1eingabe, k.y1eingabe);
    } else if (phase == 2) {
        fuellen(k.x2eingabe, k.y2eingabe);
    } else if (phase >= 3) {
        if (bogenwerkzeug(w)) {
            if (phase == 3 && !k.x3eingabe->hasFocus())
                k.x3eingabe->setText(koordinatetextx);
            if (phase == 4 && !k.y3eingabe->hasFocus())
                k.y3eingabe->setText(koordinatetexty);
        } else {
            fuellen(k.x3eingabe, k.y3eingabe);
        }
    }
}
