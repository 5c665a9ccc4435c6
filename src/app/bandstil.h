#pragma once
// The window's tool bars drawn on the painting thread itself.
#include <QProxyStyle>

class QWidget;

// Qt's raster engine hands a fill of 96 spans or more to its helper threads in pieces and waits
// for them; the tool bars' backgrounds made most of those hand-overs when the window is first
// painted (158 of 276 at the start with a drawing), and on a busy machine each one waits for a
// helper to be scheduled. Drawn in bands of rows under a clip, a bar gets the same pixels on the
// painting thread.
class Bandstil : public QProxyStyle
{
public:
    void drawControl(ControlElement e, const QStyleOption *o, QPainter *p, const QWidget *w = nullptr) const override;
};

// Gives the tool bars below `fenster` that have no style of their own a Bandstil, which it owns.
void bandstilsetzen(QWidget *fenster);
