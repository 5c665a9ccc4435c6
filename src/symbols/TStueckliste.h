#pragma once
// "Stückliste": the parts list window. Not modal; lives for the whole run and changes nothing
// in the drawing. The table shows the drawing as it was at the last filling.
#include "symbols/stueckliste.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QMenuBar;
class QStatusBar;
class QTableWidget;
class QWidget;

class TStueckliste : public QDialog {
    Q_OBJECT
public:
    explicit TStueckliste(QWidget *parent = nullptr);

    // Builds the mode list, selects stuecklistenmodus and fills the table.
    void FormShow();
    // Applies the selected mode's headers, column widths and filling.
    void ComboBox1Change();
    void stuecklistefuellen();
    void FormResize();
    // "&Speichern...": the save dialog with the HTML and CSV filters.
    void Speichern1Click();
    // Shows the window (restored and in front) in mode n, or mode 0 when there is none.
    void moduszeigen(int n);
    // The current table, as the macro words read it.
    const Stuecklistenraster &raster() const { return m_raster; }

    QComboBox *modi() const { return m_modi; }
    QCheckBox *nursichtbar() const { return m_nursichtbar; }
    QTableWidget *tabelle() const { return m_tabelle; }
    QStatusBar *statusleiste() const { return m_status; }
    int spaltenzahl() const { return m_spaltenzahl; }

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void tabellezeigen();

    QMenuBar *m_menue = nullptr;
    QWidget *m_optionen = nullptr;
    QComboBox *m_modi = nullptr;
    QCheckBox *m_nursichtbar = nullptr;
    QTableWidget *m_tabelle = nullptr;
    QStatusBar *m_status = nullptr;
    QStringList m_kopf;
    Stuecklistenraster m_raster;
    int m_spaltenzahl = 2;
    bool m_zeigt = false; // inside FormShow: the activation fills nothing of its own
};
