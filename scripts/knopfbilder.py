#!/usr/bin/env python3
"""Draws the button pictures of the main window into data/icons/.

One style for all: line art on a 24 x 24 grid, one stroke width, dark for what is there
already, one accent colour for what the tool creates, grey dashes for helpers and for what a
tool takes away. Toggles get a second, muted picture for the released state ("<name>_aus.svg").
Run it after changing a picture; the SVG files are committed.
"""
import math
import os
import re
import sys

DUNKEL = "#263238"
AKZENT = "#1565c0"
HELL = "#90caf9"
GRAU = "#90a4ae"
PAPIER = "#ffffff"
BREITE = 1.5


def _farbe(c):
    return {"k": DUNKEL, "a": AKZENT, "g": GRAU, "h": HELL, "w": PAPIER}.get(c, c)


def _strich(c="k", gestrichelt=False, breite=BREITE):
    s = f'stroke="{_farbe(c)}" stroke-width="{breite}" stroke-linecap="round" stroke-linejoin="round"'
    if gestrichelt or c == "g":
        s += ' stroke-dasharray="2,2"'
    return s


def _fuell(f):
    return f'fill="{_farbe(f)}"' if f else 'fill="none"'


def L(x1, y1, x2, y2, c="a", d=False, w=BREITE):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {_strich(c, d, w)}/>'


def C(cx, cy, r, c="a", f=None, d=False):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {_fuell(f)} {_strich(c, d)}/>'


def E(cx, cy, rx, ry, c="a", f=None, d=False):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {_fuell(f)} {_strich(c, d)}/>'


def R(x, y, w, h, c="a", f=None, d=False):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" {_fuell(f)} {_strich(c, d)}/>'


def P(pts, c="a", f=None, zu=False, d=False):
    s = " ".join(f"{x:g},{y:g}" for x, y in pts)
    tag = "polygon" if zu or f else "polyline"
    return f'<{tag} points="{s}" {_fuell(f)} {_strich(c, d)}/>'


def D(pfad, c="a", f=None, d=False, regel=None):
    r = f' fill-rule="{regel}"' if regel else ""
    return f'<path d="{pfad}" {_fuell(f)}{r} {_strich(c, d)}/>'


def _pt(cx, cy, r, a):
    t = math.radians(a)
    return cx + r * math.cos(t), cy - r * math.sin(t)


def bogenpfad(cx, cy, r, a1, a2, ry=None):
    """An arc counter-clockwise (y up on screen) from a1 to a2 degrees."""
    ry = r if ry is None else ry
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy - ry * math.sin(math.radians(a1))
    x2, y2 = cx + r * math.cos(math.radians(a2)), cy - ry * math.sin(math.radians(a2))
    gross = 1 if ((a2 - a1) % 360) > 180 else 0
    return f"M{x1:.2f},{y1:.2f} A{r},{ry} 0 {gross} 0 {x2:.2f},{y2:.2f}"


def B(cx, cy, r, a1, a2, c="a", d=False, ry=None):
    return D(bogenpfad(cx, cy, r, a1, a2, ry), c, d=d)


def torte(cx, cy, r, a1, a2, c="a", f="h", ry=None):
    return D(f"M{cx},{cy} L" + bogenpfad(cx, cy, r, a1, a2, ry)[1:] + " Z", c, f)


def pkt(x, y, c="k"):
    return f'<rect x="{x - 1.5}" y="{y - 1.5}" width="3" height="3" fill="{_farbe(c)}"/>'


def kreuz(x, y, s=2, c="k"):
    return L(x - s, y - s, x + s, y + s, c, w=1.2) + L(x - s, y + s, x + s, y - s, c, w=1.2)


def pfeilspitze(x, y, winkel, c="a", g=3.2):
    """A filled arrow head with its tip at (x, y) pointing in direction winkel (degrees, y up)."""
    t = math.radians(winkel)
    dx, dy = math.cos(t), -math.sin(t)
    bx, by = x - dx * g, y - dy * g
    nx, ny = -dy * g * 0.45, dx * g * 0.45
    return f'<polygon points="{x:.2f},{y:.2f} {bx + nx:.2f},{by + ny:.2f} {bx - nx:.2f},{by - ny:.2f}" fill="{_farbe(c)}"/>'


def pfeil(x1, y1, x2, y2, c="a", beide=False):
    w = math.degrees(math.atan2(-(y2 - y1), x2 - x1))
    s = L(x1, y1, x2, y2, c, w=1.2) + pfeilspitze(x2, y2, w, c)
    if beide:
        s += pfeilspitze(x1, y1, w + 180, c)
    return s


def mass(x1, y1, x2, y2, c="a", hilfs=4):
    """A dimension between two points, horizontal or vertical, with extension lines."""
    s = ""
    if y1 == y2:
        s += L(x1, y1 - 2, x1, y1 + hilfs, "k", w=1) + L(x2, y2 - 2, x2, y2 + hilfs, "k", w=1)
    elif x1 == x2:
        s += L(x1 - hilfs, y1, x1 + 2, y1, "k", w=1) + L(x2 - hilfs, y2, x2 + 2, y2, "k", w=1)
    return s + pfeil(x1, y1, x2, y2, c, beide=True)


def text(x, y, t, g=9, c="a", fett=True, anker="middle"):
    w = ' font-weight="bold"' if fett else ""
    return (f'<text x="{x}" y="{y}" font-family="Liberation Sans, Arial, sans-serif" font-size="{g}"{w} '
            f'text-anchor="{anker}" fill="{_farbe(c)}">{t}</text>')


def textzeilen(x, y, n=3, breite=12, c="k", abstand=3.5):
    return "".join(L(x, y + i * abstand, x + (breite if i < n - 1 else breite * 0.6), y + i * abstand, c, w=1.2)
                   for i in range(n))


def schraffur(x, y, w, h, c="a", abstand=3):
    """Diagonal hatch lines clipped to a rectangle by hand (the SVG subset has no clip paths)."""
    s = ""
    k = -h
    while k < w:
        # line y = x - k in local coordinates, clipped to the rectangle
        ax, ay = max(k, 0), max(k, 0) - k
        bx, by = min(k + h, w), min(k + h, w) - k
        if bx > ax:
            s += L(x + ax, y + h - ay, x + bx, y + h - by, c, w=0.8)
        k += abstand
    return s


def stern(cx, cy, ra, ri, n=5):
    pts = []
    for i in range(2 * n):
        r = ra if i % 2 == 0 else ri
        pts.append(_pt(cx, cy, r, 90 + i * 180 / n))
    return pts


def vieleck(cx, cy, r, n=6, start=90):
    return [_pt(cx, cy, r, start + i * 360 / n) for i in range(n)]


def lupe(x=10, y=10, r=6):
    return C(x, y, r, "k") + L(x + r * 0.7, y + r * 0.7, x + r + 5, y + r + 5, "k", w=2.5)


def zeiger(x=6, y=3, c="k"):
    return P([(x, y), (x, y + 15), (x + 4, y + 11.5), (x + 7, y + 17), (x + 9, y + 16), (x + 6.2, y + 10.5), (x + 11, y + 10.5)], c, "w", zu=True)


def bild(x=3, y=5, w=18, h=14, c="k"):
    return (R(x, y, w, h, c, "w") + P([(x + 1, y + h - 1), (x + w * 0.38, y + h * 0.42), (x + w * 0.6, y + h * 0.72),
                                       (x + w * 0.75, y + h * 0.55), (x + w - 1, y + h - 1)], "a", "h", zu=True)
            + C(x + w * 0.75, y + h * 0.3, 1.6, "a", "a"))


def drehpfeil(cx=12, cy=12, r=7, a1=30, a2=300, c="a"):
    x2, y2 = _pt(cx, cy, r, a2)
    return B(cx, cy, r, a1, a2, c) + pfeilspitze(x2, y2, a2 + 90, c)


def wand(x1, y, x2, d=6, c="a"):
    return R(x1, y, x2 - x1, d, c, "h")


def verlauf(id_, x1, y1, x2, y2, art="linear"):
    if art == "linear":
        return (f'<defs><linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" gradientUnits="userSpaceOnUse">'
                f'<stop offset="0" stop-color="{PAPIER}"/><stop offset="1" stop-color="{AKZENT}"/></linearGradient></defs>')
    return (f'<defs><radialGradient id="{id_}" cx="{x1}" cy="{y1}" r="{x2}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{PAPIER}"/><stop offset="1" stop-color="{AKZENT}"/></radialGradient></defs>')


def rechteckverlauf(x, y, w, h, n=4):
    s = ""
    for i in range(n):
        t = i / n
        farbe = _misch(AKZENT, PAPIER, t)
        e = i * min(w, h) / (2 * n)
        s += f'<rect x="{x + e:.2f}" y="{y + e:.2f}" width="{w - 2 * e:.2f}" height="{h - 2 * e:.2f}" fill="{farbe}"/>'
    return s + R(x, y, w, h, "k")


def vieleckverlauf(cx, cy, r, n_ecken, stufen=4, start=90):
    s = ""
    for i in range(stufen):
        t = i / stufen
        pts = vieleck(cx, cy, r * (1 - t), n_ecken, start)
        s += P(pts, _misch(AKZENT, PAPIER, t), _misch(AKZENT, PAPIER, t), zu=True)
    return s + P(vieleck(cx, cy, r, n_ecken, start), "k", zu=True)


def _misch(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


# ---------------------------------------------------------------------------------------------
# The pictures, by the button's object name. "<name>_<n>" is the picture of the family button
# while its image index is n.
BILDER = {}


def bild_(name, *teile):
    BILDER[name] = "".join(teile)


# Line palette
linie = L(4, 19, 20, 5) + pkt(4, 19) + pkt(20, 5)
bild_("ToolButton119", linie)
bild_("ToolButton119_0", linie)
bild_("ToolButton119_21", L(4, 19, 20, 5) + pkt(4, 19) + L(4, 19, 14, 19, "g") + B(4, 19, 7, 0, 41, "k"))
bild_("ToolButton119_28", L(4, 19, 20, 5) + pkt(12, 12) + pkt(20, 5))
bild_("ToolButton20", L(3, 16, 17, 4) + L(5, 19, 20, 6) + L(7, 21.5, 21, 9.5, "a"))
polyzug = [(3, 19), (8, 7), (14, 15), (21, 5)]
bild_("ToolButton122", P(polyzug), *[pkt(x, y) for x, y in polyzug])
bild_("ToolButton49", P([(3, 18), (8, 6), (14, 14), (21, 4)]), P([(3, 22), (8.5, 10), (14.5, 18), (21, 9)]))
bild_("ToolButton49_17", P([(3, 18), (8, 6), (14, 14), (21, 4)]), P([(3, 22), (8.5, 10), (14.5, 18), (21, 9)]))
bild_("ToolButton49_18", P([(3, 19), (9, 4), (21, 8), (17, 20)], zu=True), P([(6, 17), (10, 7.5), (18, 10), (15.5, 17.5)], zu=True))
bild_("ToolButton125", R(4, 6, 16, 12), pkt(4, 18), pkt(20, 6))
bild_("ToolButton125_2", R(4, 6, 16, 12), pkt(4, 18), pkt(20, 6))
bild_("ToolButton125_29", R(4, 6, 16, 12), pkt(12, 12), pkt(20, 6))
bild_("ToolButton28", C(12, 12, 8), pkt(12, 12), L(12, 12, 17.7, 6.3, "g"))
bild_("ToolButton28_3", C(12, 12, 8), pkt(12, 12), L(12, 12, 17.7, 6.3, "g"))
bild_("ToolButton28_4", C(12, 12, 8), L(4, 12, 20, 12, "g"), pkt(4, 12), pkt(20, 12))
bild_("ToolButton28_5", C(12, 12, 8), pkt(4.4, 9.5), pkt(16, 19), pkt(17.6, 6.3))
bild_("ToolButton28_40", C(12, 12, 8), pkt(12, 12), L(12, 12, 20, 12, "k", w=1), text(16, 10.5, "r", 6, "k"))
bogen = B(12, 14, 8, 0, 150)
bild_("ToolButton33", bogen, pkt(12, 14), pkt(20, 14), pkt(5.1, 10))
bild_("ToolButton33_8", bogen, pkt(12, 14), pkt(20, 14), pfeilspitze(5.1, 10, 240))
bild_("ToolButton33_9", B(12, 10, 8, 210, 360), pkt(12, 10), pkt(5.1, 14), pfeilspitze(20, 10, 90))
bild_("ToolButton33_10", bogen, pkt(20, 14), pkt(12, 6), pkt(5.1, 10))
bild_("ToolButton52", E(12, 12, 9, 5.5), pkt(12, 12))
bild_("ToolButton52_6", E(12, 12, 9, 5.5), pkt(12, 12))
bild_("ToolButton52_7", E(12, 12, 9, 5.5), R(3, 6.5, 18, 11, "g"), pkt(3, 6.5), pkt(21, 17.5))
ellbogen = B(12, 14, 9, 0, 160, ry=6)
bild_("ToolButton81", ellbogen, pkt(12, 14))
bild_("ToolButton81_11", ellbogen, pkt(12, 14), pfeilspitze(3.6, 12, 250))
bild_("ToolButton81_12", B(12, 10, 9, 200, 360, ry=6), pkt(12, 10), pfeilspitze(21, 10, 90))
bild_("ToolButton82", D("M3,19 C6,3 17,3 21,18"), L(3, 19, 6, 3, "g"), L(21, 18, 17, 3, "g"), pkt(3, 19), pkt(21, 18), C(6, 3, 1.3, "k"), C(17, 3, 1.3, "k"))
spline = D("M3,18 C6,6 10,6 12,12 S18,18 21,6")
bild_("ToolButton85", spline, P([(3, 18), (7, 5), (16, 19), (21, 6)], "g"), pkt(7, 5), pkt(16, 19))
bild_("ToolButton85_14", spline, P([(3, 18), (7, 5), (16, 19), (21, 6)], "g"), pkt(7, 5), pkt(16, 19))
bild_("ToolButton85_19", spline, pkt(3, 18), pkt(12, 12), pkt(21, 6))
sechseck = vieleck(12, 12, 8.5)
bild_("ToolButton48", P(sechseck, zu=True), pkt(12, 12))
bild_("ToolButton48_13", C(12, 12, 9, "g"), P(vieleck(12, 12, 9), zu=True))
bild_("ToolButton48_22", P(vieleck(12, 12, 9), zu=True), C(12, 12, 7.8, "g"))
bild_("ToolButton48_23", P(vieleck(12, 12, 9, start=0), zu=True), L(12, 4.2, 12, 19.8, "g"), pfeilspitze(12, 4.5, 90, "k", 2.4), pfeilspitze(12, 19.5, 270, "k", 2.4))
bild_("ToolButton204", L(12, 3, 12, 21), L(3, 12, 21, 12), pkt(12, 12))
bild_("ToolButton204_24", L(12, 3, 12, 21), L(3, 12, 21, 12), pkt(12, 12))
bild_("ToolButton204_30", R(4, 4, 16, 16, "g"), L(12, 4, 12, 20), L(4, 12, 20, 12), pkt(4, 20), pkt(20, 4))
bild_("ToolButton205", P([(3, 18), (8, 6), (21, 6), (16, 18)], zu=True))
bild_("ToolButton206", P([(8, 5), (16, 5), (21, 19), (3, 19)], zu=True), E(12, 5, 4, 1.2, "a"), L(12, 3, 12, 21, "g"))
bild_("ToolButton207", P(stern(12, 12.5, 9.5, 4), zu=True))
bild_("ToolButton37", C(12, 12, 5, "a"), L(12, 3, 12, 21, "a", w=1.2), L(3, 12, 21, 12, "a", w=1.2))
bild_("ToolButton184", D("M3,16 C5,8 8,20 11,12 S15,4 17,11 S20,18 21,9"))

# Area palette
bild_("ToolButton62", P([(3, 17), (7, 5), (15, 8), (21, 4), (19, 19), (10, 15)], "a", "h"))
bild_("ToolButton63", R(4, 6, 16, 12, "a", "h"), pkt(4, 18), pkt(20, 6))
bild_("ToolButton63_1", R(4, 6, 16, 12, "a", "h"), pkt(4, 18), pkt(20, 6))
bild_("ToolButton63_20", R(4, 6, 16, 12, "a", "h"), pkt(12, 12), pkt(20, 6))
bild_("ToolButton64", C(12, 12, 8, "a", "h"), pkt(12, 12))
bild_("ToolButton64_3", C(12, 12, 8, "a", "h"), pkt(12, 12))
bild_("ToolButton64_21", C(12, 12, 8, "a", "h"), L(4, 12, 20, 12, "g"), pkt(4, 12), pkt(20, 12))
bild_("ToolButton64_4", C(12, 12, 8, "a", "h"), pkt(4.4, 9.5), pkt(16, 19), pkt(17.6, 6.3))
bild_("ToolButton64_25", C(12, 12, 8, "a", "h"), pkt(12, 12), L(12, 12, 20, 12, "k", w=1))
bild_("ToolButton65", torte(12, 16, 9, 0, 135), pkt(12, 16))
bild_("ToolButton65_5", torte(12, 16, 9, 0, 135), pkt(12, 16), pfeilspitze(5.6, 9.6, 225))
bild_("ToolButton65_22", torte(12, 8, 9, 225, 360), pkt(12, 8), pfeilspitze(21, 8, 90))
bild_("ToolButton65_6", torte(12, 16, 9, 0, 135), pkt(21, 16), pkt(12, 7), pkt(5.6, 9.6))
bild_("ToolButton68", E(12, 12, 9, 5.5, "a", "h"), pkt(12, 12))
bild_("ToolButton68_8", E(12, 12, 9, 5.5, "a", "h"), pkt(12, 12))
bild_("ToolButton68_23", E(12, 12, 9, 5.5, "a", "h"), R(3, 6.5, 18, 11, "g"))
bild_("ToolButton79", torte(12, 15, 9, 0, 160, ry=7), pkt(12, 15))
bild_("ToolButton79_9", torte(12, 15, 9, 0, 160, ry=7), pkt(12, 15))
bild_("ToolButton79_24", torte(12, 9, 9, 200, 360, ry=7), pkt(12, 9))
bild_("ToolButton113", D("M3,12 A9,9 0 1 0 21,12 A9,9 0 1 0 3,12 Z M7.5,12 A4.5,4.5 0 1 1 16.5,12 A4.5,4.5 0 1 1 7.5,12 Z", "a", "h", regel="evenodd"))
bild_("ToolButton115", D("M2.6,14.6 A10,10 0 0 1 21.4,14.6 L16.7,16.3 A5,5 0 0 0 7.3,16.3 Z", "a", "h"))
bild_("ToolButton126", D("M4,18 C4,4 20,4 20,14 C20,20 10,22 4,18 Z", "a", "h"))
bild_("ToolButton127", D("M3,14 C3,6 10,3 14,7 S22,12 19,18 S6,22 3,14 Z", "a", "h"), pkt(14, 7), pkt(19, 18))
bild_("ToolButton127_13", D("M3,14 C3,6 10,3 14,7 S22,12 19,18 S6,22 3,14 Z", "a", "h"), P([(3, 5), (21, 8), (16, 22)], "g", zu=True))
bild_("ToolButton127_14", D("M3,14 C3,6 10,3 14,7 S22,12 19,18 S6,22 3,14 Z", "a", "h"), pkt(3, 14), pkt(14, 7), pkt(19, 18))
bild_("ToolButton112", P(vieleck(12, 12, 9), "a", "h"))
bild_("ToolButton112_2", C(12, 12, 9, "g"), P(vieleck(12, 12, 9), "a", "h"))
bild_("ToolButton112_15", P(vieleck(12, 12, 9), "a", "h"), C(12, 12, 7.8, "g"))
bild_("ToolButton112_16", P(vieleck(12, 12, 9, start=0), "a", "h"), L(12, 4.2, 12, 19.8, "g"))
segment = D("M" + bogenpfad(12, 16, 9, 20, 160)[1:] + " Z", "a", "h")
bild_("ToolButton114", segment, pkt(3.5, 12.9), pkt(12, 7), pkt(20.5, 12.9))
bild_("ToolButton31", P(stern(12, 12.5, 9.5, 4), "a", "h"))
bild_("ToolButton29", P([(3, 18), (8, 6), (21, 6), (16, 18)], "a", "h"))
bild_("ToolButton30", P([(8, 5), (16, 5), (21, 19), (3, 19)], "a", "h"))
bild_("ToolButton212", D("M4,15 C3,7 9,9 10,5 S18,4 19,10 S21,19 14,18 S5,21 4,15 Z", "a", "h"))
vordergrund = R(3, 3, 12, 12, "k", "w") + R(9, 9, 12, 12, "a", "h")
for n in ("SpeedButton62", "SpeedButton72"):
    bild_(n, vordergrund)

# Guide lines
bild_("ToolButton39", L(2, 12, 22, 12, "a", True), pkt(12, 12))
bild_("ToolButton38", L(12, 2, 12, 22, "a", True), pkt(12, 12))
bild_("ToolButton40", L(3, 21, 21, 3, "a", True), pkt(8, 16), pkt(16, 8))
bild_("ToolButton43", L(3, 18, 21, 18, "k"), L(12, 3, 12, 18, "a", True), P([(12, 15), (15, 15), (15, 18)], "k", w=None) if False else P([(12, 14.5), (15.5, 14.5), (15.5, 18)], "k"))
bild_("ToolButton51", L(3, 19, 21, 19, "k"), L(5, 19, 19, 4, "a", True), B(5, 19, 8, 0, 47, "k"))
bild_("ToolButton41", L(3, 18, 21, 8, "k"), L(3, 12, 21, 2, "a", True))
bild_("ToolButton78", L(3, 6, 21, 6, "k"), L(3, 18, 21, 18, "k"), L(2, 12, 22, 12, "a", True))
bild_("ToolButton42", L(3, 19, 21, 19, "k"), L(2, 8, 22, 8, "a", True), pfeil(17, 19, 17, 8, "k", True))
bild_("ToolButton179", L(4, 20, 21, 20, "k"), L(4, 20, 14, 3, "k"), L(4, 20, 21, 10.5, "a", True))
bild_("ToolButton180", C(12, 12, 8, "a", d=True), pkt(12, 12))
bild_("ToolButton181", C(12, 12, 5, "k"), C(12, 12, 9, "a", d=True), pkt(12, 12))
bild_("ToolButton182", C(12, 12, 4.5, "k"), C(12, 12, 9.5, "a", d=True), pfeil(16.5, 12, 21.5, 12, "k", True))
bild_("ToolButton66", L(12, 2, 12, 22, "a", True), L(2, 12, 22, 12, "a", True), pkt(12, 12))
bild_("ToolButton67", C(12, 12, 5, "a", d=True), L(12, 4, 12, 20, "a", True), L(4, 12, 20, 12, "a", True))

# Construction
bild_("ToolButton53", L(3, 18, 21, 18, "k"), pkt(12, 4), L(12, 4, 12, 18, "a"), P([(12, 14.5), (15.5, 14.5), (15.5, 18)], "k"))
bild_("ToolButton54", L(3, 19, 21, 11, "k"), L(3, 12, 21, 4, "a"))
bild_("ToolButton57", C(14, 14, 6, "k"), pkt(3, 4), L(3, 4, 21.5, 10.8, "a"))
bild_("ToolButton58", C(7, 15, 4.5, "k"), C(17, 13, 3.5, "k"), L(3.3, 10.8, 21, 9.5, "a"))
bild_("ToolButton56", L(3, 19, 15, 19, "k"), P([(15, 19), (21, 7), (9, 7), (3, 19)], "a"))
bild_("ToolButton59", C(6, 17, 3.5, "k"), C(18, 17, 3.5, "k"), B(12, 17, 9.5, 0, 180))
bild_("ToolButton61", C(12, 12, 4.5, "k"), C(12, 12, 9), pkt(12, 12))
bild_("ToolButton55", L(3, 19, 21, 19, "k"), L(3, 9, 21, 9), pfeil(16, 19, 16, 9, "k", True))
bild_("ToolButton121", L(3, 19, 21, 19, "k"), L(5, 19, 18, 5), B(5, 19, 8, 0, 47, "k"))
bild_("ToolButton120", L(3, 5, 21, 5, "k"), L(3, 19, 21, 19, "k"), L(3, 12, 21, 12))
bild_("ToolButton116", L(4, 20, 21, 20, "k"), L(4, 20, 14, 3, "k"), L(4, 20, 21, 10.5))
bild_("ToolButton183", B(12, 18, 5, 0, 180, "k"), B(12, 18, 10, 0, 180), pfeil(12, 13, 12, 8, "k", True))
bild_("ToolButton60", B(12, 12, 8, 200, 340, "a", True), B(12, 12, 8, -20, 200, "k"), pkt(12, 12))

# Trimming, filleting, chamfering, dividing
bild_("ToolButton88", L(3, 8, 14, 8, "k"), L(14, 8, 21, 8, "g"), L(14, 3, 14, 21, "k"), L(3, 8, 14, 8, "a"))
bild_("ToolButton89", L(14, 8, 21, 8, "g"), L(14, 8, 14, 3, "g"), L(3, 8, 14, 8, "a"), L(14, 8, 14, 21, "a"))
bild_("ToolButton172", L(16, 3, 16, 21, "k"), *[L(3, y, 16, y, "a") + L(16, y, 21, y, "g") for y in (6, 12, 18)])
for n, t1, t2 in (("ToolButton95", False, False), ("ToolButton96", True, False), ("ToolButton97", True, True)):
    s = L(13, 18, 21, 18, "k") + L(6, 3, 6, 11, "k")
    s += L(6, 18, 13, 18, "g" if t1 else "k") + L(6, 11, 6, 18, "g" if t2 else "k")
    bild_(n, s, B(13, 11, 7, 180, 270))
for n, t1, t2 in (("ToolButton90", False, False), ("ToolButton93", True, False), ("ToolButton94", True, True)):
    s = L(12, 18, 21, 18, "k") + L(6, 3, 6, 12, "k")
    s += L(6, 18, 12, 18, "g" if t1 else "k") + L(6, 12, 6, 18, "g" if t2 else "k")
    bild_(n, s, L(6, 12, 12, 18))
bild_("ToolButton128", C(15, 12, 6, "k"), L(2, 12, 9, 12, "a"), L(9, 12, 15, 12, "g"))
bild_("ToolButton129", C(8, 12, 6, "k"), B(16, 12, 6, 300, 60, "g") if False else B(16, 12, 6, -60, 60, "g"), B(16, 12, 6, 60, 300, "a"))
bild_("ToolButton130", B(8, 12, 6, 60, 300, "a"), B(8, 12, 6, -60, 60, "g"), B(16, 12, 6, 120, 240, "g"), B(16, 12, 6, 240, 480, "a"))
bild_("ToolButton5", L(3, 15, 21, 15, "k"), B(12, 12, 7, -25.4, 205.4, "a"), B(12, 12, 7, 205.4, 334.6, "g"))
bild_("ToolButton132", L(3, 12, 21, 12, "a"), *[pkt(x, 12) for x in (3, 7.5, 12, 16.5, 21)])
bild_("ToolButton131", L(3, 12, 8, 12, "k"), L(8, 12, 16, 12, "a", w=2.5), L(16, 12, 21, 12, "k"), pkt(8, 12), pkt(16, 12))
bild_("ToolButton133", C(12, 12, 8, "k"), B(12, 12, 8, 20, 110, "a") .replace('stroke-width="1.5"', 'stroke-width="2.5"'), pkt(19.5, 9.3), pkt(9.3, 4.5))
bild_("ToolButton173", D("M15,3 C10,9 20,15 15,21", "k"), L(2, 12, 15.2, 12, "a"), L(15.2, 12, 21, 12, "g"))
bild_("ToolButton211", D("M3,4 L21,4 L21,20 L3,20 Z M8,9 L16,9 L16,15 L8,15 Z", "k", "h", regel="evenodd"), R(8, 9, 8, 6, "a"))
bild_("Flaechefuellen", R(4, 5, 16, 14, "k", "h"), L(4, 5, 20, 5, "k"), L(20, 5, 20, 19, "k"), L(20, 19, 4, 19, "k"), L(4, 19, 4, 5, "k"), D("M8,9 L16,15", "a"))
bild_("Fuellungentfernen", R(4, 5, 16, 14, "k"), R(8, 9, 8, 6, "g", "h"))

# Dimensions and measuring
bild_("ToolButton92", mass(4, 12, 20, 12), L(4, 20, 20, 20, "k"))
bild_("ToolButton196", L(4, 10, 4, 17, "k", w=1), L(20, 10, 20, 17, "k", w=1), L(9, 11, 15, 11, "a", w=2), L(4, 20, 20, 20, "k"))
bild_("ToolButton186", mass(4, 12, 20, 12), L(9, 7, 15, 7, "a", w=2), L(9, 17, 15, 17, "a", w=2))
bild_("ToolButton187", pkt(4, 19), pkt(20, 5), pfeil(5.5, 17.7, 18.5, 6.3, "a", True))
bild_("ToolButton188", L(3, 20, 21, 20, "k"), pkt(12, 5), pfeil(12, 6.5, 12, 20, "a", True))
bild_("ToolButton102", C(12, 12, 8, "k"), pfeil(6.3, 17.7, 17.7, 6.3, "a", True))
bild_("ToolButton101", C(12, 12, 8, "k"), pkt(12, 12), pfeil(12, 12, 17.7, 6.3, "a"))
bild_("ToolButton69", B(12, 18, 6, 0, 180, "k"), B(12, 18, 10, 10, 170, "a"), pfeilspitze(21.8, 16.3, 100), pfeilspitze(2.2, 16.3, 80))
bild_("ToolButton70", pfeil(14, 12, 3, 19, "a"), L(14, 12, 21, 12, "a", w=1.2), L(15, 9, 21, 9, "k", w=1.5))
bild_("ToolButton71", C(9, 15, 6, "k"), pfeil(19, 5, 13.2, 10.8), text(19, 14, "R", 7))
bild_("ToolButton80", C(9, 15, 6, "k"), pfeil(19, 5, 13.2, 10.8), C(19, 12.5, 2.5, "a"), L(16.5, 15.5, 21.5, 9.5, "a", w=1))
bild_("ToolButton103", L(4, 19, 21, 19, "k"), L(4, 19, 16, 5, "k"), B(4, 19, 9, 0, 50, "a"), C(10, 16, 1, "a", "a"))
bild_("ToolButton98", L(3, 19, 21, 19, "k"), *[L(x, 9, x, 16, "k", w=1) for x in (3, 9, 15, 21)], pfeil(3, 12, 9, 12, "a", True), pfeil(9, 12, 15, 12, "a", True), pfeil(15, 12, 21, 12, "a", True))
bild_("ToolButton99", L(19, 3, 19, 21, "k"), *[L(9, y, 16, y, "k", w=1) for y in (3, 9, 15, 21)], pfeil(12, 3, 12, 9, "a", True), pfeil(12, 9, 12, 15, "a", True), pfeil(12, 15, 12, 21, "a", True))
bild_("ToolButton100", pfeil(3, 20, 9, 14, "a", True), pfeil(9, 14, 15, 8, "a", True), pfeil(15, 8, 21, 2, "a", True), *[pkt(x, y) for x, y in ((3, 20), (9, 14), (15, 8), (21, 2))])
bild_("ToolButton32", L(3, 21, 21, 21, "k"), L(3, 6, 3, 21, "k", w=1), pfeil(3, 16, 11, 16, "a", True), pfeil(3, 11, 16, 11, "a", True), pfeil(3, 6, 21, 6, "a", True), L(11, 14, 11, 21, "k", w=1), L(16, 9, 16, 21, "k", w=1))
bild_("ToolButton156", P([(3, 20), (3, 6), (13, 4), (21, 10), (21, 20)], "k", zu=True), text(12, 16, "m²", 8))
bild_("ToolButton190", P([(3, 20), (3, 6), (13, 4), (21, 10), (21, 20)], "a", "h", zu=True), *[pkt(x, y) for x, y in ((3, 20), (3, 6), (13, 4), (21, 10), (21, 20))])
bild_("ToolButton170", L(3, 18, 21, 18, "k"), P([(12, 18), (7.5, 11), (16.5, 11)], "a", "a"), L(12, 11, 21, 11, "a", w=1))
bild_("ToolButton171", L(3, 18, 21, 18, "k"), P([(12, 18), (7.5, 11), (16.5, 11)], "a", zu=True), L(12, 11, 21, 11, "a", w=1))
bild_("ToolButton198", pfeil(3, 7, 12, 7, "a", True), pfeil(12, 7, 21, 7, "a", True), L(12, 11, 12, 21, "a", w=2), L(7, 16, 17, 16, "a", w=2))
bild_("ToolButton201", *[L(x, 12, x, 21, "k") for x in (4, 7, 15, 18)], L(2, 17, 22, 17, "g"), pfeil(4, 7, 7, 7, "a", True), pfeil(7, 7, 15, 7, "a", True), pfeil(15, 7, 18, 7, "a", True))
bild_("ToolButton202", L(3, 21, 21, 9, "k"), pfeil(4, 13, 10, 9, "a", True), pfeil(10, 9, 16, 5, "a", True), L(4, 13, 7, 17.7, "k", w=1), L(10, 9, 13, 13.7, "k", w=1), L(16, 5, 19, 9.7, "k", w=1))
bild_("ToolButton203", L(4, 19, 21, 19, "k"), L(4, 19, 16, 5, "k"), B(4, 19, 12, 3, 47, "a"), pfeilspitze(16, 18.3, 270), pfeilspitze(11.9, 10.2, 135))

# Texts
bild_("ToolButton27", text(7, 12, "A", 11), textzeilen(12, 5, 2, 9), textzeilen(3, 16, 2, 18))
bild_("ToolButton192", pkt(12, 4), textzeilen(4, 8, 4, 16, "a"))
bild_("ToolButton193", pkt(3, 12), textzeilen(6, 7, 4, 15, "a"))
bild_("ToolButton199", pfeil(11, 12, 3, 20), textzeilen(11, 5, 3, 10, "a"))
bild_("ToolButton123", R(3, 5, 18, 14, "k", "h"), textzeilen(6, 9, 3, 12, "k"))
bild_("textwiederholen", text(8, 13, "A", 11), drehpfeil(16, 15, 5, 60, 330))
bild_("ToolButton208", pfeil(12, 12, 3, 20), text(17, 10, "x,y", 7.5))
bild_("Kommentar", D("M3,4 L21,4 L21,16 L11,16 L6,21 L7,16 L3,16 Z", "a", "h"), textzeilen(6, 8, 2, 12, "k", 4))

# Architecture
bild_("ToolButton135", wand(3, 9, 21))
bild_("ToolButton145", P([(3, 5), (15, 5), (15, 21), (21, 21), (21, 5) if False else (21, 21)], "a"), D("M3,5 L21,5 L21,21 L15,21 L15,11 L3,11 Z", "a", "h"))
bild_("ToolButton147", D("M2,8 L9,8 L9,11 L15,11 L15,8 L22,8 L22,16 L2,16 Z", "a", "h"))
bild_("ToolButton148", D("M2,8 L11,8 L11,12 L13,12 L13,8 L22,8 L22,16 L2,16 Z", "a", "h"))
bild_("ToolButton153", R(1, 15, 5, 5, "k", "h"), R(18, 15, 5, 5, "k", "h"), L(18, 15, 18, 3, "a"), B(18, 15, 12, 90, 180, "a", True))
bild_("ToolButton157", R(1, 15, 5, 5, "k", "h"), R(18, 15, 5, 5, "k", "h"), L(6, 15, 6, 3, "a"), B(6, 15, 12, 0, 90, "a", True))
bild_("ToolButton168", R(1, 8, 5, 8, "k", "h"), R(18, 8, 5, 8, "k", "h"), L(6, 9.5, 18, 9.5, "a", w=1), L(6, 12, 18, 12, "a", w=1), L(6, 14.5, 18, 14.5, "a", w=1))
bild_("ToolButton210", L(2, 6, 22, 6, "k"), L(2, 18, 22, 18, "k"), D("M2,12 " + " ".join(f"A3,6 0 0 {i % 2} {2 + 4 * (i + 1)},12" for i in range(5)), "a"))

# Origin and coordinate system
achsen = L(5, 19, 20, 19, "k") + L(5, 19, 5, 4, "k") + pfeilspitze(21, 19, 0, "k") + pfeilspitze(5, 3, 90, "k")
rasterpunkte = "".join(f'<rect x="{x - 0.6}" y="{y - 0.6}" width="1.2" height="1.2" fill="{GRAU}"/>' for x in (9, 13, 17) for y in (7, 11, 15))
bild_("ToolButton105", achsen, C(5, 19, 2.5, "a"))
bild_("ToolButton106", rasterpunkte, C(9, 15, 2.5, "a"))
bild_("ToolButton108", achsen, rasterpunkte, C(5, 19, 2.5, "a"))
bild_("ToolButton109", C(12, 12, 5, "a"), L(12, 3, 12, 21, "a", w=1.2), L(3, 12, 21, 12, "a", w=1.2))
bild_("ToolButton107", L(5, 19, 19, 11, "k"), L(5, 19, 13, 5, "k"), pfeilspitze(19.5, 10.7, 30, "k"), pfeilspitze(13.3, 4.5, 120, "k"), drehpfeil(5, 19, 9, 0, 25, "a"))
bild_("ToolButton111", L(5, 19, 19, 11, "k"), L(5, 19, 13, 5, "k"), rasterpunkte, drehpfeil(5, 19, 9, 0, 25, "a"))

# Zoom
bild_("ToolButton7", R(3, 3, 12, 10, "a", d=True), lupe(14, 14, 4.5))
bild_("ToolButton87", R(3, 3, 14, 12, "a", d=True), kreuz(10, 9, 2, "a"), lupe(15, 15, 4))
bild_("ToolButton91", lupe(), L(7, 10, 13, 10, "a", w=2), L(10, 7, 10, 13, "a", w=2))
bild_("ToolButton104", lupe(), L(7, 10, 13, 10, "a", w=2))
for n in ("ToolButton189", "Toolbutton9"):
    bild_(n, zeiger())
# partial moving: the pointer turns red
bild_("Toolbutton9_1", zeiger(c="#c62828"))

# Editing palette
polyrahmen = P([(3, 8), (11, 3), (21, 7), (19, 20), (6, 19)], "a", zu=True, d=True)
bild_("SpeedButton44", polyrahmen, zeiger(9, 7))
bild_("SpeedButton57", polyrahmen, L(15, 9, 15, 17, "a", w=2), L(11, 13, 19, 13, "a", w=2))
bild_("SpeedButton45", L(3, 20, 11, 20, "k", w=2.5), L(13, 20, 21, 20, "a", w=2.5), D("M14,3 L18,7 L10,15 L7,16 L8,13 Z", "k", "w"), L(15, 6, 18, 3, "k", w=2.5))
# the pipette holding the taken colour
bild_("SpeedButton45_1", L(3, 20, 11, 20, "k", w=2.5), L(13, 20, 21, 20, "a", w=2.5), D("M14,3 L18,7 L10,15 L7,16 L8,13 Z", "k", "a"), L(15, 6, 18, 3, "k", w=2.5))
bild_("SpeedButton58", D("M4,11 L11,4 L18,11 L11,18 Z", "k", "w"), D("M4,11 L18,11 L11,18 Z", "a", "h"), D("M19,14 C21,17 21,19 19,19 C17,19 17,17 19,14 Z", "a", "a"))
bild_("SpeedButton61", L(3, 20, 21, 14, "k"), L(5, 12, 19, 3, "g"), L(4, 10, 20, 4.7, "a"), drehpfeil(12, 8, 6, 200, 250))
bild_("Toolbutton77", R(8, 8, 8, 8, "k"), drehpfeil(12, 12, 8.5, 40, 320))
bild_("Toolbutton36", pfeil(12, 12, 12, 3), pfeil(12, 12, 12, 21), pfeil(12, 12, 3, 12), pfeil(12, 12, 21, 12))
bild_("Toolbutton72", R(3, 13, 8, 8, "k"), R(3, 3, 18, 18, "a", d=True), pfeil(9, 15, 18, 6))
bild_("Toolbutton146", L(12, 2, 12, 22, "g"), P([(10, 5), (10, 19), (3, 19)], "k", zu=True), P([(14, 5), (14, 19), (21, 19)], "a", zu=True))
bild_("Toolbutton136", R(2, 2, 20, 20, "a", d=True), R(5, 5, 7, 7, "k"), C(15.5, 15.5, 3.5, "k"))
bild_("Toolbutton137", R(3, 3, 7, 7, "k"), C(17, 17, 3.5, "k"), L(14, 3, 21, 3, "g"), L(21, 3, 21, 10, "g"), L(3, 14, 3, 21, "g"), L(3, 21, 10, 21, "g"))
bild_("toolbutton124", R(3, 9, 11, 11, "k", "w"), R(10, 4, 11, 11, "a", "h"), pfeil(6, 7, 6, 1.5, "k"))
bild_("Toolbutton134", R(10, 4, 11, 11, "a", "h"), R(3, 9, 11, 11, "k", "w"), pfeil(18, 17, 18, 22.5, "k"))
bild_("Toolbutton144", L(5, 5, 19, 19, "k", w=2.5), L(19, 5, 5, 19, "k", w=2.5))
haken = P([(4, 13), (10, 19), (20, 5)], "a").replace('stroke-width="1.5"', 'stroke-width="2.5"')
kreuzx = L(6, 6, 18, 18, "k", w=2.5) + L(18, 6, 6, 18, "k", w=2.5)
for n in ("SpeedButton23", "SpeedButton25", "SpeedButton27", "SpeedButton29", "SpeedButton39"):
    bild_(n, haken)
for n in ("SpeedButton24", "SpeedButton26", "SpeedButton28", "SpeedButton30"):
    bild_(n, kreuzx)
for n in ("SpeedButton73", "SpeedButton93", "SpeedButton94"):
    bild_(n, drehpfeil(12, 12, 7, 90, 400), pkt(12, 12, "k"))
bild_("SpeedButton31", R(3, 9, 9, 12, "k"), R(3, 3, 18, 18, "a", d=True), L(3, 21, 21, 3, "g"))

# Symbol catalogue
bild_("SpeedButton32", P([(2, 7), (9, 7), (11, 9), (21, 9), (21, 19), (2, 19)], "k", zu=True), R(6, 12, 5, 4, "a"))
bild_("SpeedButton40", R(4, 10, 9, 9, "k"), drehpfeil(12, 12, 8, 200, 350))
bild_("SpeedButton41", R(11, 10, 9, 9, "k"), B(12, 12, 8, 190, 340), pfeilspitze(*_pt(12, 12, 8, 190), 190 - 90))
bild_("SpeedButton42", L(12, 2, 12, 22, "g"), P([(10, 6), (10, 18), (3, 18)], "k", zu=True), P([(14, 6), (14, 18), (21, 18)], "a", zu=True))
bild_("SpeedButton43", L(2, 12, 22, 12, "g"), P([(6, 10), (18, 10), (18, 3)], "k", zu=True), P([(6, 14), (18, 14), (18, 21)], "a", zu=True))
for n, (x, y) in {"SpeedButton52": (12, 12), "SpeedButton53": (4, 4), "SpeedButton54": (20, 4),
                  "SpeedButton55": (20, 20), "SpeedButton56": (4, 20)}.items():
    bild_(n, R(4, 4, 16, 16, "k"), C(x, y, 2.5, "a", "a"))
bild_("SpeedButton60", R(6, 3, 12, 14, "k"), L(4, 13, 20, 21, "a", w=2.5), L(20, 13, 4, 21, "a", w=2.5))

# Palette selectors
bild_("Toolbutton161", L(3, 20, 13, 6), C(15, 14, 6, "a"))
bild_("Toolbutton163", P([(3, 17), (7, 5), (15, 8), (21, 4), (19, 19), (10, 15)], "a", "h"))
bild_("Toolbutton160", L(2, 9, 22, 9, "a", True), L(9, 2, 9, 22, "a", True), L(3, 21, 21, 3, "a", True))
bild_("Toolbutton165", L(3, 18, 21, 18, "k"), L(12, 3, 12, 18, "a"), P([(12, 14.5), (15.5, 14.5), (15.5, 18)], "k"), C(12, 3, 1.2, "k", "k"))
bild_("Toolbutton166", B(13, 11, 7, 180, 270), L(3, 18, 13, 18, "k"), L(6, 11, 6, 3, "k"), L(13, 18, 21, 18, "g"), L(6, 11, 6, 18, "g"))
bild_("Toolbutton167", mass(4, 10, 20, 10), L(4, 18, 20, 18, "k"))
bild_("Toolbutton162", text(12, 19, "A", 18))
bild_("Toolbutton164", verlauf("v", 3, 0, 21, 0), '<rect x="3" y="5" width="18" height="14" fill="url(#v)"/>', R(3, 5, 18, 14, "k"))
bild_("Toolbutton35", bild())
bild_("Toolbutton76", R(1, 9, 6, 6, "a", "h"), R(17, 9, 6, 6, "a", "h"), L(17, 9, 17, 1, "k"), B(17, 9, 8, 90, 180, "k", True))
bild_("Toolbutton159", achsen, C(5, 19, 2.5, "a"))
bild_("Toolbutton23", lupe(), L(7, 10, 13, 10, "a", w=2), L(10, 7, 10, 13, "a", w=2))
bild_("Toolbutton158", zeiger())
bild_("SpeedButton96", L(2, 9, 22, 9, "k", w=2.5), P([(5, 10), (2, 16), (8, 16)], "a", zu=True), P([(19, 10), (16, 16), (22, 16)], "a", zu=True), L(15, 19, 23, 19, "a", w=1), *[pfeil(x, 2, x, 7.5, "k") for x in (7, 12, 17)])
bild_("SpeedButton92", D("M5,19 L8,12 L16,4 L20,8 L12,16 Z", "k", "w"), L(8, 12, 12, 16, "k"), R(14, 15, 7, 6, "a", "a"))
# Engineering palette: the tool macros
for _n, _nr in ((97, "1"), (98, "2"), (99, "3"), (100, "4")):
    bild_(f"SpeedButton{_n}", C(12, 12, 8, "k", "w"), text(12, 15.5, _nr, 9, "a"))
bild_("SpeedButton101", L(3, 12, 21, 12, "k", True), P([(3, 12), (3, 5)], "a"), pfeilspitze(3, 5, 90), P([(21, 12), (21, 19)], "a"), pfeilspitze(21, 19, 270))
bild_("SpeedButton102", L(3, 18, 21, 18, "k"), P([(12, 18), (8, 11), (16, 11)], "a", zu=True), L(12, 11, 12, 4, "a"))
bild_("SpeedButton103", R(3, 7, 18, 10, "k", "w"), textzeilen(6, 10.5, 2, 12, "a"))
bild_("SpeedButton104", L(2, 6, 22, 6, "k"), L(2, 18, 22, 18, "k"), D("M2,12 " + " ".join(f"A3,6 0 0 {i % 2} {2 + 4 * (i + 1)},12" for i in range(5)), "a"))
bild_("SpeedButton105", L(7, 3, 7, 21, "k", True), L(17, 3, 17, 21, "k", True), L(3, 8, 21, 8, "k", True), C(7, 19, 2.5, "a", "w"), C(17, 19, 2.5, "a", "w"))
# Launchers of the analysis modules: the module's system in small, its short name below.
bild_("SpeedButton106", R(3, 3, 18, 12, "k"), *[L(3 + 6 * k, 3, 3 + 6 * k, 15, "g") for k in (1, 2)], L(3, 9, 21, 9, "g"), text(12, 22, "FE", g=7))
bild_("SpeedButton107", P([(3, 3), (21, 3), (21, 15), (3, 15)], "k", zu=True), pfeil(12, 9, 20, 9, "a"), text(12, 22, "HL", g=7))
bild_("SpeedButton108", R(3, 4, 18, 10, "k", "h"), L(3, 14, 21, 4, "a"), text(12, 22, "DS", g=7))
bild_("SpeedButton109", R(6, 3, 12, 12, "k"), R(9, 6, 6, 6, "a"), text(12, 22, "AK", g=7))
bild_("SpeedButton110", P([(4, 3), (20, 3)], "a"), P([(12, 3), (12, 15)], "a"), P([(4, 15), (20, 15)], "a"), text(12, 22, "DQ", g=7))
bild_("SpeedButton111", P([(3, 15), (8, 4), (16, 4), (21, 15)], "a"), L(3, 15, 21, 15, "g"), text(12, 22, "SW", g=7))
bild_("SpeedButton112", P([(4, 4), (20, 4), (20, 15), (4, 15)], "a", "h", zu=True), R(9, 7, 6, 5, "k", "w"), text(12, 22, "FK", g=7))
bild_("SpeedButton113", P([(5, 3), (19, 3), (19, 15), (5, 15)], "k", "h", zu=True), *[C(x, 12, 1, "a", "a") for x in (8, 12, 16)], text(12, 22, "BQ", g=7))
bild_("SpeedButton114", R(3, 3, 18, 12, "k"), C(12, 9, 1.5, "a", "a"), P([(7, 3), (12, 9), (17, 3)], "g"), P([(7, 15), (12, 9), (17, 15)], "g"), text(12, 22, "LE", g=7))
bild_("SpeedButton115", P([(3, 14), (12, 5), (21, 14)], "a", "h", zu=True), L(3, 14, 21, 14, "k"), text(12, 22, "BS", g=7))

# Snap modes
bild_("ToolButton24", L(3, 19, 17, 7, "k"), R(14, 4, 6, 6, "a"))
bild_("ToolButton25", L(3, 19, 21, 5, "k"), P([(12, 8.5), (8.5, 14.5), (15.5, 14.5)], "a", zu=True))
bild_("ToolButton26", C(12, 14, 7, "k"), P([(12, 3.5), (15, 7), (12, 10.5), (9, 7)], "a", zu=True))
bild_("ToolButton44", L(3, 19, 21, 5, "k"), L(3, 5, 21, 19, "k"), kreuz(12, 12, 3, "a"))
bild_("ToolButton45", C(14, 13, 7, "k"), L(2, 8, 22, 8, "k"), kreuz(8.6, 8, 2.5, "a"))
bild_("ToolButton46", C(9, 13, 6, "k"), C(16, 13, 6, "k"), kreuz(12.5, 8.1, 2.5, "a"))
bild_("ToolButton47", L(3, 19, 21, 5, "k"), C(10.7, 13, 2.5, "a"), L(10.7, 13, 8, 5, "g"))
bild_("ToolButton194", P([(4, 4), (20, 6), (17, 20), (3, 16)], "k", zu=True), L(2, 11, 22, 11, "k"), kreuz(3.7, 11, 2.2, "a"), kreuz(18.9, 11, 2.2, "a"))
bild_("ToolButton195", P([(3, 3), (14, 3), (14, 14), (3, 14)], "k", zu=True), P([(9, 9), (21, 9), (21, 21), (9, 21)], "k", zu=True), kreuz(14, 9, 2.2, "a"), kreuz(9, 14, 2.2, "a"))

# Display switches
bild_("ToolButton10", L(3, 3, 21, 3, "k"), L(3, 3, 3, 21, "k"), *[L(x, 3, x, 6 if x % 6 else 8, "k", w=1) for x in range(6, 22, 3)], *[L(3, y, 6 if y % 6 else 8, y, "k", w=1) for y in range(6, 22, 3)])
bild_("ToolButton11", *[f'<rect x="{x - 0.9}" y="{y - 0.9}" width="1.8" height="1.8" fill="{AKZENT}"/>' for x in range(4, 22, 4) for y in range(4, 22, 4)])
bild_("ToolButton185", *[L(4, 20, *_pt(4, 20, 17, a), "a", w=1) for a in (0, 22.5, 45, 67.5, 90)], B(4, 20, 10, 0, 90, "g"))
bild_("ToolButton17", mass(4, 10, 20, 10), L(4, 18, 20, 18, "k"))
bild_("ToolButton18", bild())
bild_("ToolButton14", P([(3, 17), (7, 5), (15, 8), (21, 4), (19, 19), (10, 15)], "a", "h"))
bild_("ToolButton12", L(2, 9, 22, 9, "a", True), L(9, 2, 9, 22, "a", True), L(3, 21, 21, 3, "a", True))
bild_("ToolButton15", schraffur(4, 4, 16, 16), R(4, 4, 16, 16, "k"))
bild_("ToolButton16", text(12, 19, "A", 18))
# Colour exchange beside the two current colours
bild_("SpeedButton3", R(3, 3, 11, 11, "k", "a"), R(10, 10, 11, 11, "k", "h"), pfeil(16, 4, 20, 8), pfeil(8, 20, 4, 16))
# Texture panel: the folder of the texture library
bild_("SpeedButton4", D("M2,6 L9,6 L11,8 L22,8 L22,20 L2,20 Z", "k", "h"), bild(7, 11, 11, 7))
bild_("ToolButton178", R(3, 4, 18, 16, "k"), L(3, 9.3, 21, 9.3, "a", w=1), L(3, 14.6, 21, 14.6, "a", w=1), L(9, 4, 9, 9.3, "a", w=1), L(15, 4, 15, 9.3, "a", w=1), L(6, 9.3, 6, 14.6, "a", w=1), L(12, 9.3, 12, 14.6, "a", w=1), L(18, 9.3, 18, 14.6, "a", w=1), L(9, 14.6, 9, 20, "a", w=1), L(15, 14.6, 15, 20, "a", w=1))
bild_("ToolButton152", verlauf("v", 3, 0, 21, 0), '<rect x="3" y="5" width="18" height="14" fill="url(#v)"/>', R(3, 5, 18, 14, "k"))
bild_("ToolButton209", L(3, 6, 21, 6, "a"), L(3, 12, 21, 12, "a", True), D("M3,18 L8,18 M10,18 L11,18 M13,18 L18,18 M20,18 L21,18", "a"))
bild_("ToolButton19", L(3, 5, 21, 5, "a", w=0.8), L(3, 11, 21, 11, "a", w=2), L(3, 18, 21, 18, "a", w=3.5))
bild_("ToolButton84", R(4, 4, 16, 16, "k"), C(12, 12, 5, "a"), L(4, 4, 20, 20, "a", w=1), L(20, 4, 4, 20, "a", w=1))
bild_("ToolButton34", mass(4, 14, 20, 14), D("M13,3 L17,7 L11,13 L8,13.5 L8.5,10.5 Z", "k", "w"))
bild_("ToolButton73", C(7, 8, 3, "a"), L(7, 4, 7, 12, "a", w=1), L(3, 8, 11, 8, "a", w=1), C(16, 16, 3, "a"), L(16, 12, 16, 20, "a", w=1), L(12, 16, 20, 16, "a", w=1))
bild_("ToolButton143", R(2, 4, 20, 16, "k"), R(8, 8, 8, 6, "a", "h"))
bild_("ToolButton8", R(5, 4, 14, 16, "k", "w"), pfeil(12, 12, 3, 3, "a"), pfeil(12, 12, 21, 21, "a"), pfeil(12, 12, 21, 3, "a"), pfeil(12, 12, 3, 21, "a"))

# Gradients
bild_("ToolButton86", verlauf("v", 3, 0, 21, 0), '<rect x="3" y="5" width="18" height="14" fill="url(#v)"/>', R(3, 5, 18, 14, "k"))
bild_("ToolButton149", verlauf("v", 12, 12, 9, 0, "radial"), '<circle cx="12" cy="12" r="9" fill="url(#v)"/>', C(12, 12, 9, "k"))
bild_("ToolButton150", verlauf("v", 12, 12, 12, 0, "radial"), '<rect x="3" y="4" width="18" height="16" fill="url(#v)"/>', R(3, 4, 18, 16, "k"))
bild_("ToolButton117", rechteckverlauf(3, 4, 18, 16))
bild_("ToolButton141", vieleckverlauf(12, 12, 9.5, 5))
bild_("ToolButton151", verlauf("v", 12, 12, 10, 0, "radial"), D("M3,14 C3,6 10,3 14,7 S22,12 19,18 S6,22 3,14 Z", "k", "url(#v)"))
bild_("ToolButton197", P([(3, 4), (9, 4), (9, 20), (3, 20)], "k", "w", zu=True), verlauf("v", 9, 0, 21, 0), '<polygon points="9,4 21,8 21,16 9,20" fill="url(#v)"/>', P([(9, 4), (21, 8), (21, 16), (9, 20)], "k", zu=True))
bild_("ToolButton13", vieleckverlauf(12, 12, 9.5, 6))

# Bitmaps
bild_("ToolButton154", R(2, 2, 20, 20, "a", d=True), bild(6, 7, 12, 10), pfeil(4, 4, 6.5, 6.5, "a"), pfeil(20, 20, 17.5, 17.5, "a"))
bild_("ToolButton155", bild(3, 5, 18, 14), L(6, 2, 6, 16, "a"), L(3, 16, 18, 16, "a"), L(18, 16, 18, 22, "a"), L(6, 8, 22, 8, "a"))
bild_("ToolButton200", bild(3, 5, 18, 14), P([(6, 8), (17, 6), (19, 16), (9, 17)], "a", zu=True, d=True))
bild_("ToolButton191", bild(3, 5, 18, 14), C(12, 12, 6, "a", d=True))
bild_("ToolButton176", bild(5, 7, 14, 11), drehpfeil(12, 12, 10, 30, 150))
bild_("ToolButton174", bild(3, 6, 18, 12), L(12, 2, 12, 22, "g"), pfeil(8, 21, 3, 21, "a"), pfeil(16, 21, 21, 21, "a"))
bild_("ToolButton175", bild(6, 3, 12, 18), L(2, 12, 22, 12, "g"), pfeil(21, 8, 21, 3, "a"), pfeil(21, 16, 21, 21, "a"))
bild_("ToolButton177", bild(3, 5, 18, 14), R(7, 8, 9, 7, "k", GRAU))

# File and input buttons
bild_("ToolButton1", D("M5,2 L14,2 L19,7 L19,22 L5,22 Z", "k", "w"), P([(14, 2), (14, 7), (19, 7)], "k"), L(9, 15, 15, 15, "a", w=2), L(12, 12, 12, 18, "a", w=2))
bild_("ToolButton2", D("M2,6 L9,6 L11,8 L20,8 L20,11", "k"), D("M2,6 L2,20 L19,20 L22,11 L5,11 L2,20", "k", "h"))
bild_("ToolButton3", D("M3,3 L18,3 L21,6 L21,21 L3,21 Z", "k", "w"), R(7, 3, 9, 6, "k"), R(6, 13, 12, 8, "a", "h"))
bild_("KnopfAusschneiden1", C(7, 18, 3, "k"), C(17, 18, 3, "k"), L(9, 15.5, 17, 3, "a"), L(15, 15.5, 7, 3, "a"))
bild_("KnopfKopieren1", R(3, 3, 12, 14, "k", "w"), R(9, 7, 12, 14, "a", "w"))
bild_("KnopfEinfgen1", R(4, 4, 16, 18, "k", "w"), R(8, 2, 8, 4, "k", "h"), R(9, 10, 10, 10, "a", "w"))
bild_("ToolButton50", zeiger(3, 3), text(17, 18, "?", 14))
bild_("ToolButton83", *[R(3 + 6.5 * i, 4 + 6 * j, 5, 4.5, "k") for i in range(3) for j in range(3)], R(9.5, 10, 5, 4.5, "a", "h"))
bild_("SpeedButton95", R(3, 3, 18, 18, "a", d=True), R(8, 12, 8, 7, "k", "w"), B(12, 12, 2.5, 0, 180, "k"))

# Undo and redo: a turning arrow back, and the same mirrored forward.
bild_("ToolButton21", drehpfeil(12, 14, 7, 0, 160), L(5, 14, 19, 14, "g"))
bild_("ToolButton22", '<g transform="matrix(-1 0 0 1 24 0)">' + BILDER["ToolButton21"] + "</g>")

# Layer row: a stack of layers; the sub-layer buttons show the pictures of the layer buttons.
def ebene(y, c="k", f="w", d=False):
    return P([(3, y + 4), (12, y), (21, y + 4), (12, y + 8)], c, f, zu=True, d=d)


bild_("SpeedButton74", ebene(12, "g", None), ebene(8, "g", None), ebene(4, "a", "h"))
bild_("SpeedButton75", ebene(12, "a", "h"), ebene(8, "a", "h"), ebene(4, "a", "h"))
bild_("SpeedButton76", ebene(12, "a", "h"), ebene(8, "g", None), ebene(4, "a", "h"))
bild_("SpeedButton46", ebene(8), R(1.5, 5.5, 21, 14, "a", d=True))
bild_("SpeedButton47", ebene(10), pfeil(12, 9, 12, 2, "a"))
bild_("SpeedButton48", ebene(10), kreuz(12, 6, 3.5, "a"))
# Selection scope: the pointer over the active sub-layer, the visible sub-layers, every layer.
bild_("SpeedButton82", ebene(12, "g", None), ebene(8, "g", None), ebene(4, "a", "h"), zeiger(13, 9))
bild_("SpeedButton83", ebene(12, "g", None), ebene(8, "a", "h"), ebene(4, "a", "h"), zeiger(13, 9))
bild_("SpeedButton84", ebene(12, "a", "h"), ebene(8, "a", "h"), ebene(4, "a", "h"), zeiger(13, 9))
for ebenenknopf, folienknopf in (("74", "77"), ("75", "78"), ("76", "79"), ("46", "49"), ("47", "50"), ("48", "51")):
    BILDER["SpeedButton" + folienknopf] = BILDER["SpeedButton" + ebenenknopf]

# The variant buttons show the picture their item gives the family button.
VARIANTEN = {
    "RadioGroup12": ("ToolButton119", [0, 21, 28]), "RadioGroup3": ("ToolButton48", [13, 22, 23]),
    "RadioGroup5": ("ToolButton28", [3, 4, 5, 40]), "RadioGroup6": ("ToolButton33", [8, 9, 10]),
    "RadioGroup7": ("ToolButton81", [11, 12]), "RadioGroup8": ("ToolButton52", [6, 7]),
    "RadioGroup9": ("ToolButton85", [14, 19]), "RadioGroup10": ("ToolButton49", [17, 18]),
    "RadioGroup11": ("ToolButton125", [2, 29]), "RadioGroup19": ("ToolButton204", [24, 30]),
    "RadioGroup4": ("ToolButton112", [2, 15, 16]), "RadioGroup13": ("ToolButton63", [1, 20]),
    "RadioGroup14": ("ToolButton64", [3, 21, 4, 25]), "RadioGroup15": ("ToolButton65", [5, 22, 6]),
    "RadioGroup16": ("ToolButton68", [8, 23]), "RadioGroup17": ("ToolButton79", [9, 24]),
    "RadioGroup18": ("ToolButton127", [13, 14]),
}
for gruppe, (knopf, bilder) in VARIANTEN.items():
    for i, n in enumerate(bilder):
        BILDER[f"{gruppe}_{i}"] = BILDER[f"{knopf}_{n}"]
bild_("RadioGroup20_0", C(12, 12, 8, "a", d=True), pkt(12, 12))
bild_("RadioGroup20_1", C(12, 12, 8, "a", d=True), L(4, 12, 20, 12, "g"), pkt(4, 12), pkt(20, 12))
bild_("RadioGroup20_2", C(12, 12, 8, "a", d=True), pkt(4.4, 9.5), pkt(16, 19), pkt(17.6, 6.3))
bild_("RadioGroup21_0", L(12, 2, 12, 22, "a", True), L(2, 12, 22, 12, "a", True), pkt(12, 12))
bild_("RadioGroup21_1", R(4, 4, 16, 16, "g"), L(12, 4, 12, 20, "a", True), L(4, 12, 20, 12, "a", True), pkt(4, 20), pkt(20, 4))

# Toggles: a second, muted picture for the released state.
# Colour palette: load and store a palette file
_swatches = R(3, 3, 7, 7, "a", "a") + R(10, 3, 7, 7, "k", "w") + R(3, 10, 7, 7, "k", "w") + R(10, 10, 7, 7, "a", "a")
bild_("SpeedButton1", _swatches, pfeil(20, 2, 20, 21, "k"))
bild_("SpeedButton2", _swatches, pfeil(20, 21, 20, 2, "k"))

# Pictures of a form's own buttons go into a folder named after the form: their names repeat
# the main window's.
# Dimension style dialog, "Löschen": the picked dimension goes.
bild_("Vermassung/SpeedButton2", mass(3, 6, 21, 6, "k"), L(7, 11, 17, 21, "a", w=2.5), L(17, 11, 7, 21, "a", w=2.5))

# Views manager: a view is a framed part of the drawing.
def ansicht(f="w"):
    return R(2.5, 3.5, 15, 11, "k", f) + L(5, 11, 9, 7, "k", w=1) + L(9, 7, 14, 12, "k", w=1)


bild_("Projektmanager/SpeedButton1", ansicht(), L(19, 13, 19, 22, "a", w=2), L(14.5, 17.5, 23.5, 17.5, "a", w=2))
bild_("Projektmanager/SpeedButton2", ansicht("h"), zeiger(13, 11))
bild_("Projektmanager/SpeedButton3", ansicht(), text(17, 22, "ab", g=8))
bild_("Projektmanager/SpeedButton4", ansicht(), L(14, 13, 21, 20, "a", w=2.5), L(21, 13, 14, 20, "a", w=2.5))
bild_("Projektmanager/SpeedButton5", textzeilen(3, 8, 4, 9), pfeil(18, 21, 18, 4))
bild_("Projektmanager/SpeedButton6", textzeilen(3, 8, 4, 9), pfeil(18, 3, 18, 20))
bild_("Projektmanager/SpeedButton9", textzeilen(3, 8, 4, 9), L(14, 2.5, 22, 2.5, "a", w=2), pfeil(18, 21, 18, 5))
bild_("Projektmanager/SpeedButton10", textzeilen(3, 8, 4, 9), L(14, 21.5, 22, 21.5, "a", w=2), pfeil(18, 3, 18, 19))
BILDER["Projektmanager/SpeedButton8"] = BILDER["SpeedButton95"]
bild_("Projektmanager/SpeedButton7", C(12, 12, 9, "k"), text(12, 16.5, "?", g=13))

# Sheet panel: a sheet of paper with a dog-ear, the arrow to the sheet before or after it.
def blatt():
    return P([(7, 2.5), (17, 2.5), (20.5, 6), (20.5, 21.5), (7, 21.5)], "k", "w", zu=True) + P([(17, 2.5), (17, 6), (20.5, 6)], "k")


bild_("SpeedButton63", blatt(), pfeil(16, 13, 2.5, 13))
bild_("SpeedButton64", blatt(), pfeil(3, 13, 16.5, 13))


SCHALTER = {
    "ToolButton24", "ToolButton25", "ToolButton26", "ToolButton44", "ToolButton45", "ToolButton46",
    "ToolButton47", "ToolButton194", "ToolButton195",
    "ToolButton10", "ToolButton11", "ToolButton185", "ToolButton17", "ToolButton18", "ToolButton14",
    "ToolButton12", "ToolButton15", "ToolButton16", "ToolButton178", "ToolButton152", "ToolButton209",
    "ToolButton19", "ToolButton84", "ToolButton34", "ToolButton73", "ToolButton143",
    "SpeedButton62", "SpeedButton72", "SpeedButton31", "ToolButton50", "ToolButton83", "SpeedButton95",
    "SpeedButton74", "SpeedButton75", "SpeedButton76", "SpeedButton77", "SpeedButton78", "SpeedButton79",
    "SpeedButton82", "SpeedButton83", "SpeedButton84", "Projektmanager/SpeedButton8",
}


def gedaempft(svg):
    def grau(m):
        h = m.group(1)
        r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
        y = round(0.3 * r + 0.59 * g + 0.11 * b)
        y = round(y + (255 - y) * 0.45)
        return f"#{y:02x}{y:02x}{y:02x}"
    return re.sub(r"#([0-9a-fA-F]{6})", grau, svg)


def svg(inhalt):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="24" height="24" '
            f'viewBox="0 0 24 24">{inhalt}</svg>\n')


def main():
    ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "icons")
    if len(sys.argv) > 1:
        ziel = sys.argv[1]
    os.makedirs(ziel, exist_ok=True)
    for wurzel, _, dateien in os.walk(ziel):
        for f in dateien:
            if f.endswith(".svg"):
                os.remove(os.path.join(wurzel, f))
    for name, inhalt in BILDER.items():
        os.makedirs(os.path.dirname(os.path.join(ziel, name)), exist_ok=True)
        with open(os.path.join(ziel, name + ".svg"), "w", encoding="utf-8") as d:
            d.write(svg(inhalt))
        if name in SCHALTER:
            with open(os.path.join(ziel, name + "_aus.svg"), "w", encoding="utf-8") as d:
                d.write(svg(gedaempft(inhalt)))
    print(f"{len(BILDER)} pictures in {os.path.normpath(ziel)}")


if __name__ == "__main__":
    main()
