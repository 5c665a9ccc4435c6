#pragma once
// The input dialog of plane frames: bars (lines on "SW-System"/"SW-Stäbe") and point
// supports (zero-length lines on "SW-Auflager" whose line-end code is the kind), bars split
// at T-junctions, and the partner's ".a01" file.
#include <QStringList>
#include <vector>

#include "modules/Tavrikdaten.h"
#include "modules/moduldialog.h"

class QSlider;

/// colour of the plane frame (RGB(64, 64, 64) at form creation)
extern std::int32_t swfarbe;

// A bar as the bar table shows it, and a support as the writer collects it.
struct Stabzeile {
    QString xa, za, xe, ze;
};
struct Auflagerzeile {
    QString x, z;
    int art = 0; // 1..6
};

// The lines of an ".a01" file; false with a message text beyond 1000 nodes.
bool a01zeilen(const std::vector<Stabzeile> &staebe, const std::vector<Auflagerzeile> &lager, bool verschieben,
               const QString &versatzx, const QString &versatzz, const Projektangaben &p, QStringList &zeilen,
               QString &fehler);

class TSWDialog : public TModuldialog {
public:
    explicit TSWDialog(QWidget *parent = nullptr);

    QToolButton *SpeedButton17;      // "Stab"
    QToolButton *lagerknoepfe[6];    // SpeedButton30 .. SpeedButton35
    QSlider *TrackBar1;              // "Größe der Auflager"
    QTableWidget *wtabelle;

    void systemlesen() override;
    void tabellenkoepfe() override;
    void tabellenleeren() override;
    void PaintBox1MouseDown(Qt::MouseButton knopf, int X, int Y) override;
    void gummifigur(double x, double y) override { gummilinie(x, y); }
    void abbrechen() override;
    void SpeedButton7Click() override;
    void SpeedButton25Click() override;
    void Button1Click() override;
    void sucheschnittpunkte();
    void refreshtabelle();

    std::vector<Stabzeile> tabellenzeilen() const;
    std::vector<Auflagerzeile> auflager() const;

private:
    void lagerzeigen(bool sichtbar);
    void gummilinie(double x, double y);
};

TSWDialog &SWDialog();
