#pragma once
// The overview: the whole sheet, the whole plane or a fixed square of it at a small zoom, with
// the main view's frame and the sheets; a right drag inside the frame moves the main view, any
// other drag zooms the main view to the rectangle drawn.
#include <QDialog>
#include <QPoint>
#include <QRectF>

#include <cstdint>
#include <memory>

namespace zd {
class Leinwand;
}

class QButtonGroup;
class QCheckBox;
class QPainter;
class QRadioButton;
class TFenster;

/// the overview's zoom in plane millimetres per pixel, set by every repaint
extern double uebersichtzoom;
/// plane coordinates shown at the overview's top-left pixel
extern double uebersichtversatzx, uebersichtversatzy;

// The zoom that fits an extent of w × h millimetres into a box of breite × hoehe pixels, and
// the box's new size (the other side follows the extent's proportions).
struct Uebersichtmass {
    double zoom = 1;
    int breite = 0, hoehe = 0;
};
Uebersichtmass uebersichtmass(double w, double h, int breite, int hoehe);

// The overview rulers' steps in pixels and the label increment of a major step, for real
// lengths (plane millimetres times the scale) in the drawing unit.
struct Linealschritte {
    double klein = 0, mittel = 0, gross = 0, p = 0;
};
Linealschritte uebersichtlinealschritte(double zoom, double massstab, int einheit, double einheitenfaktor,
                                        bool dezimalenglisch);

// A major tick's label: metric units in the general format, imperial ones rounded to three
// decimals or, without the decimal display, as whole number and fraction.
QString uebersichtlinealtext(double wert, int einheit, bool dezimalenglisch);

class TUebersicht : public QDialog {
    Q_OBJECT
public:
    explicit TUebersicht(QWidget *parent = nullptr);
    ~TUebersicht() override;

    QButtonGroup *modus; // 0 sheet, 1 plane, 2 5x5 m, 3 2x2 m, 4 1x1 m
    QCheckBox *CheckBox1; // "Blätter darstellen"
    QWidget *PaintBox1;

    // Extent and origin of the chosen mode.
    QRectF ausschnitt() const;
    // The main view's frame in overview pixels.
    QRectF sichtrahmen() const;
    // Sizes the window to the extent's proportions and repaints.
    void anpassen();
    void PaintBox1Paint(QPainter &p);
    // One ruler: the top one (oben) or the left one, onto a widget of its own size.
    void linealzeichnen(QPainter &p, bool oben, int laenge);
    QWidget *linealoben, *lineallinks;
    void PaintBox1MouseDown(QPoint pos, Qt::MouseButtons knoepfe);
    void PaintBox1MouseMove(QPoint pos);
    void PaintBox1MouseUp(QPoint pos);
    // Draws one object into the overview's picture (the main window's single-object drawing
    // calls it while the overview is open).
    void objektzeichnen(std::int32_t position);
    void FormActivate();
    void FormDeactivate();
    void FormKeyDown(Qt::KeyboardModifiers umschalt);

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    enum class Ziehen { Nichts, Rahmen, Zoom };
    Ziehen m_ziehen = Ziehen::Nichts;
    QPoint m_druck;
    QPoint m_letzter{-1, -1};
    QRectF m_rahmen;
    bool m_anpassen = false;
    bool m_geradegezeigt = false;
    // The last full picture; single objects are added to it until the next full repaint.
    std::unique_ptr<zd::Leinwand> m_bild;
    bool m_nurbild = false;
    void geschlossen();
};

// Installs the factory of "uebersicht".
void uebersichtanbinden(TFenster *f);
// Draws one object into the overview when it is open.
void uebersichtobjektzeichnen(std::int32_t position);
