#pragma once
// The layer manager: a tool window listing every layer and, unfolded below it, its sub-layers.
// Clicks change the layer tables and the grid is rebuilt from them (lesedaten); the layer
// operations call lesedaten too while the window is shown.
#include "layers/ebenenmanagermodell.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;
class TFenster;

class TEbenenmanager : public QDialog {
    Q_OBJECT
public:
    explicit TEbenenmanager(QWidget *parent = nullptr);

    QWidget *Panel1;           // the button bar
    QTableWidget *StringGrid1;
    std::array<QToolButton *, 14> SpeedButton{}; // [1..13], 7 unused
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QLabel *Label3;

    void lesedaten();
    // A click into cell (r, c) of the grid.
    void zelleklicken(int r, int c);
    void Button4Click();
    // The rows as the grid shows them.
    const std::vector<Ebenenmanagerzeile> &zeilen() const { return m_zeilen; }
    bool reduziert() const;

    // Paints one cell; the grid's delegate calls it.
    void zellezeichnen(class QPainter &p, const QRect &r, int zeile, int spalte) const;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void anzeigeknopf(int modus);
    void grauknopf(bool planteile);
    void allefalten(bool ein);
    void tauschen(bool folien, int richtung);
    void bearbeiten(int l, int s);
    void layout(bool vonknopf4);
    int randbreite() const;
    void boundsschreiben();

    std::vector<Ebenenmanagerzeile> m_zeilen;
    std::array<QPixmap, 4> m_sicht;  // shown, hidden, selected-shown, selected-hidden
    std::array<QPixmap, 3> m_schutz; // open, closed, inherited
    std::array<QPixmap, 3> m_modus;  // current only, all, selected
    std::array<QPixmap, 2> m_falte;  // folded, unfolded
    bool m_layoutlaeuft = false;
};

// The manager reads the layers again, only while it is shown.
void ebenenmanagerlesen();

// Installs the menu item "&Ebenenmanager..." and the visibility restored at start.
void ebenenmanageranbinden(TFenster *f);
