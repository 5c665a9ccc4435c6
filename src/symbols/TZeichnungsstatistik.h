#pragma once
// "Zeichnungsstatistik": the drawing's objects counted by kind, apart for those present at the
// current undo step and those only the undo store keeps. Changes nothing.
#include <QDialog>

#include <array>

class QTableWidget;

inline constexpr int kStatistikzeilen = 13;
struct Zeichnungsstatistik {
    // per category (rows 1 to 13 in their order): in the drawing, in the undo/redo store
    std::array<std::array<int, 2>, kStatistikzeilen> anzahl{};
};
// The category names in row order.
const char *statistikkategorie(int zeile);
Zeichnungsstatistik zeichnungsstatistikzaehlen();

class TZeichnungsstatistik : public QDialog {
    Q_OBJECT
public:
    explicit TZeichnungsstatistik(QWidget *parent = nullptr);
    // Counts and writes the table.
    void FormShow();
    QTableWidget *anzeige() const { return m_anzeige; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QTableWidget *m_anzeige = nullptr;
};
