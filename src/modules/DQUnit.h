#pragma once
// The input dialog of the thin-walled cross-sections: plates drawn one by one or chained,
// listed in a table and written as the partner's ".c13" file. A plate is a line on
// "DQ-System"/"DQ-Bleche" whose pen (101..199) carries the thickness as its width.
#include <QStringList>
#include <vector>

#include "modules/Tavrikdaten.h"
#include "modules/moduldialog.h"

/// colour of new plates (RGB(64, 64, 64) at form creation)
extern std::int32_t dqfarbe;

// One row of the plate table as it shows.
struct Blechzeile {
    QString xa, ya, xe, ye, dicke;
};

// The lines of a ".c13" file. verschieben: move the smallest node to the offsets (versatzx,
// versatzy; an offset that cannot be read is not applied). False with a message text when
// the nodes exceed the writer's 1000.
bool c13zeilen(const std::vector<Blechzeile> &bleche, bool verschieben, const QString &versatzx,
               const QString &versatzy, const Projektangaben &p, QStringList &zeilen, QString &fehler);

// The pen 101..199 that carries thickness t: the first with that width, else the first
// with width 0 (which then takes t). 0 when every such pen carries another thickness.
int blechstift(double t);

class TDQDialog : public TModuldialog {
public:
    explicit TDQDialog(QWidget *parent = nullptr);

    QToolButton *SpeedButton6;   // "Bleche definieren"
    QToolButton *SpeedButton17;  // "verbundfene Bleche definieren"
    QLineEdit *Edit1;            // thickness
    QTableWidget *wtabelle;

    void systemlesen() override;
    void tabellenkoepfe() override;
    void tabellenleeren() override;
    void PaintBox1MouseDown(Qt::MouseButton knopf, int X, int Y) override;
    void gummifigur(double x, double y) override { gummilinie(x, y); }
    void SpeedButton7Click() override;
    void SpeedButton25Click() override;
    void Button1Click() override;
    void Edit1Exit();

    std::vector<Blechzeile> tabellenzeilen() const;

private:
    void zeileanfuegen(const QStringList &zellen);
    void gummilinie(double x, double y);
};

TDQDialog &DQDialog();
