#pragma once
// The dialog "Eigenschaften für Mehrfachlinien": which of the base line and the five parallels
// the multiple line draws, their distances, line styles, pens and colours, stored as the
// standard and as named ".MLK" sets. The logic lives in tools/parallelinfos.h.
// Its services (`TParallelInfos::dienste`) are installed by app/mehrfachliniendialog.cpp.
#include "tools/parallelinfos.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TFSpinEdit;

struct Parallelinfosdienste {
    std::function<void(int)> hilfezeigen = [](int) {}; // shows a help context
};

class TParallelInfos : public QDialog {
    Q_OBJECT
public:
    // The style and pen boxes take their items from the main window's line-style and pen boxes.
    TParallelInfos(QWidget *parent, const QComboBox *linienstile, const QComboBox *stifte);

    void FormShow();
    void OKButtonClick();
    void StandardButtonClick();
    void HilfeButtonClick();
    void farbeClick(int i);
    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox1Change();
    void ComboBox1Click(const QString &name);
    void SpeicherbuttonClick();

    // The controls as the dialog shows them, and back.
    Parallelinfos werte() const;
    void eintragen(const Parallelinfos &d);

    QCheckBox *checkbox(int i) const { return m_an[std::size_t(i)]; }
    TFSpinEdit *abstandsfeld(int i) const { return m_feld[std::size_t(i)]; } // 1 .. 5
    QComboBox *art(int i) const { return m_art[std::size_t(i)]; }
    QComboBox *stiftdicke(int i) const { return m_stift[std::size_t(i)]; }
    QPushButton *farbfeld(int i) const { return m_farbe[std::size_t(i)]; }
    std::int32_t farbe(int i) const { return m_farbwert[std::size_t(i)]; }
    QRadioButton *basisknopf() const { return m_basis; }
    QRadioButton *nachbarknopf() const { return m_nachbar; }
    QComboBox *namenbox() const { return m_namen; }
    QPushButton *speicherknopf() const { return m_speichern; }

    inline static Parallelinfosdienste dienste;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void farbesetzen(int i, std::int32_t farbe);
    void abstaendezeigen(const Parallelinfos &d);

    std::array<QCheckBox *, 6> m_an{};
    std::array<TFSpinEdit *, 6> m_feld{};
    std::array<QLabel *, 6> m_einheit{};
    std::array<QComboBox *, 6> m_art{};
    std::array<QComboBox *, 6> m_stift{};
    std::array<QPushButton *, 6> m_farbe{};
    std::array<std::int32_t, 6> m_farbwert{};
    QRadioButton *m_basis = nullptr;
    QRadioButton *m_nachbar = nullptr;
    QComboBox *m_namen = nullptr;
    QPushButton *m_speichern = nullptr;
    QListWidget *m_dateien = nullptr;
    // The distance mode the fields are shown in, so that only a change converts them.
    bool m_nachbarabstaende = false;
};
