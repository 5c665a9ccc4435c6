#pragma once
// The main window's drawing surface: a widget that shows its own image, so XOR rubber bands
// drawn into it show at once and tests can read the pixels back; and the back buffer that a
// buffered redraw draws into before one copy to the surface.
#include "platform/leinwand.h"

#include <QWidget>
#include <functional>

class Zeichenflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Zeichenflaeche(QWidget *parent = nullptr);

    // The canvas of the displayed image, always as large as the widget.
    zd::Leinwand &leinwand() { return m_leinwand; }
    // Shows what was drawn into the canvas.
    void zeigen() { update(); }

    // Mouse and paint events go to whoever installs these (the tool dispatch, the repaint).
    std::function<void(QMouseEvent *)> mausgedrueckt;
    std::function<void(QMouseEvent *)> mausbewegt;
    std::function<void(QMouseEvent *)> mauslosgelassen;
    std::function<void(QMouseEvent *)> doppelklick;
    std::function<void(QWheelEvent *)> mausrad;
    std::function<void()> neuzeichnenangefordert; // the surface was exposed or resized
    std::function<void()> gemalt;                 // after each paint

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    zd::Leinwand m_leinwand;
};

// The surface of the main window (null until the window exists) and the back buffer.
extern Zeichenflaeche *hauptzeichenflaeche;
zd::Leinwand &zeichenpufferleinwand();
