#pragma once
// The line-style dialog "Linienstile": the 20 simple and 20 complex user patterns, their
// pattern files, and which line styles the main window's choosers offer. It lives for the
// whole run; its pictures of the styles also serve the choosers.
#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFSpinEdit;
class TFenster;

class Tlinien_form : public QDialog {
    Q_OBJECT
public:
    explicit Tlinien_form(QWidget *parent = nullptr);

    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QComboBox *ComboBox1;           // simple patterns
    TFSpinEdit *abstand[13] = {};   // 1..12
    QComboBox *ComboBox2;           // DXF type: pictures of styles 1..9
    QPushButton *Button5;           // rename simple
    QComboBox *namen;               // complex patterns
    QCheckBox *CheckBox[121] = {};  // 10 (i - 1) + j: element j of section i
    QRadioButton *RadioButton1, *RadioButton2;
    TFSpinEdit *FSpinEdit1;
    QPushButton *rename_btn;
    QLabel *LinienVorschau;
    QListWidget *CheckListBox1;
    QPushButton *ok_button, *Button2, *Button3, *AlsStandard_Btn, *Button1, *Button4, *Button6;

    void FormShow();
    void RenderLines();
    void linienbildzeichnen(int n);
    void setzemuster();
    void checkboxstatus();
    void abstaendeanzeigen(int k);
    void abstaendeuebernehmen(int k);
    void elementgeklickt(int abschnitt, int element);
    // Sender: the OK button (true) also writes "Linien1.dat".
    void ok_buttonClick(bool vomknopf);
    void Button6Click();
    void Laden();
    void Speichern();
    void AlsStandard();
    void umbenennen();
    // The codes of the checked positions, in list order (the hidden list of codes).
    QStringList sichtbarecodes() const;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void done(int r) override;

private:
    struct Sicherung {
        QString namen[41];
        std::uint8_t codes[21][13];
        double faktoren[21][2];
        double laengen[21][13];
        std::uint8_t muster[20];
        float abstand[20];
        std::uint8_t stifte[21];
    } m_sicherung{};
    void sichern();
    void zuruecksetzen();
    int komplex() const;
    int einfach() const;
    bool m_perknopf = false;
    bool m_sperre = false; // the dialog sets check boxes itself
    QStringList m_codes;
};

// The picture of a style in the size of a chooser entry.
QPixmap linienstilpixmap(int code);
// The same as the icon of a chooser entry, drawn when it is first shown, under the pattern tables
// and drawing switches of when it was made.
QIcon linienstilbild(int code);
// For comparisons: every picture is drawn anew and at once instead of taken from those kept.
extern bool linienbilderneuzeichnen;
// The main window's style choosers take the checked positions of sichtbar (all 87 when
// nullptr), each drawn as its picture; with erstenwaehlen the first becomes the current style,
// otherwise the current style stays chosen where it is listed.
void linienstilboxenfuellen(TFenster *f, const bool *sichtbar, bool erstenwaehlen);
// The visibility read at the first activation: the dialog's list and the choosers take it.
void liniensichtbarkeitanwenden(TFenster *f, const bool *sichtbar);

void liniendialoganbinden(TFenster *f);
// The line-style table's calls up: the library "Linien.ini" and the dialog's pictures.
void linienmusterhakenanbinden(TFenster *f);
