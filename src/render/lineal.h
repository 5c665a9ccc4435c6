#pragma once
// The two edge rulers: ticks and labels in the drawing's unit at the drawing's scale, counted
// from the user's origin.
#include "platform/leinwand.h"

#include <QWidget>

// The ruler steps for the current unit, scale and zoom (writes linealschritt and the others)
// and the value one labelled step stands for.
long double linealschritteberechnen();

// Draws the top ruler (oben) or the left ruler. versatz is the surface's client origin minus the
// ruler's, along the ruler.
void linealzeichnen(zd::Leinwand &c, int breite, int hoehe, bool oben, int versatz);

// Label text of a ruler value.
QString linealbeschriftung(long double v, long double q, bool oben);

// A ruler control; it paints itself from the current view.
class Lineal : public QWidget {
    Q_OBJECT
public:
    Lineal(bool oben, QWidget *parent = nullptr);
    // The surface whose position the ruler follows.
    void setFlaeche(QWidget *flaeche) { m_flaeche = flaeche; }
    zd::Leinwand &leinwand() { return m_leinwand; }
    void neuzeichnen();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_oben;
    QWidget *m_flaeche = nullptr;
    zd::Leinwand m_leinwand;
};
