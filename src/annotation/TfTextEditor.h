#pragma once
// The flowing-text editor: the modal form in which texts, note texts and comments are typed and
// formatted. It holds the stored form of the text (lines and per-character style strings) and
// converts it to the field's formatting when shown and back on OK. It lives for the whole run,
// so its last confirmed text can be placed again.
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QTextCharFormat;
class QToolButton;

/// 1 when the editor was left with "Abbrechen"
extern std::uint8_t textabgebrochen;
/// the placeholder row chosen when the editor last closed
extern int letzterplatzhalter;
/// display size factor of the field
extern double editorzoomfaktor;

class TfTextEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfTextEditor(QWidget *parent = nullptr);

    // ---- the stored text ----
    QString Line(int i) const;
    QString Style(int i) const;
    void SetLine(int i, const QString &t);
    void SetStyle(int i, const QString &t);
    void clear();
    int LineCount() const { return int(m_zeilen.size()); }
    bool LoadFromFile(const QString &datei);

    // ---- properties ----
    float TextHoehe = 3.5f;
    void setTextHoehe(double h);
    QString TextName = QStringLiteral("Arial");
    std::int32_t TextFarbe = 0;
    int TextSizeFaktor = 4;
    int MaxLines = 255;
    bool Busy = false;
    bool Connected = false;
    std::uint8_t alignment = 0;
    // The selection's style, bold 1 + italic 2 + underline 4.
    int TextStyle() const;
    // Sets the selection's style from the value (1..7) and keeps the value as the style an empty
    // text starts with (8..15 add strikeout there).
    void setTextStyle(int stil);
    // 4 when word wrap is off, else the alignment 0, 1, 2; writing sets the alignment only.
    std::uint8_t TextFormat() const;
    void setTextFormat(int v);
    bool wortumbruch() const;
    int drehwinkel() const;
    void setDrehwinkel(double a);
    int zeilenbreite() const;
    void setZeilenbreite(int mm);
    int zeilenabstand() const;
    void setZeilenabstand(int prozent);
    // The sub-layer chosen in EbenenBox, 1-based.
    int unterebene() const;
    // Comment mode: the option panel, the text/placeholder choice and the background button
    // hidden (restored by false).
    void kommentarmodus(bool an, const QString &titel);

    // ---- controls (names of the form) ----
    QTextEdit *RichEdit1 = nullptr;
    QToolButton *spbNew, *spbOpen, *spbSave, *spbCut, *spbCopy, *spbPaste, *spbUndo;
    QComboBox *cbFontName, *cbFontSize;
    QToolButton *spbBold, *spbItalic, *spbUnderline, *spbstrikeout, *Spbhoch, *Spbtief, *spbhintergrund;
    QToolButton *spbWordWrap, *spbAlignLeft, *spbAlignMiddle, *spbAlignRight;
    QSpinBox *textwinkel, *SpinEdit1, *SpinEdit2, *SpinEdit3;
    QLabel *Label3dTiefe, *LabelZeilenbreite;
    QGroupBox *GroupBox1, *GroupBox2;
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton8,
        *RadioButton9, *RadioButton10, *RadioButton11;
    QRadioButton *RadioButton12, *RadioButton13, *RadioButton14, *RadioButton15, *RadioButton16, *RadioButton17;
    QWidget *Verlaufspanel;
    QPushButton *primaerfarbe, *sekundaerfarbe, *SpeedButton3;
    QRadioButton *RadioButton1, *RadioButton2;
    QComboBox *ComboBox1, *ComboBox2, *EbenenBox;
    QWidget *Panel2, *Panel4;
    QPushButton *BitBtn1, *BitBtn2, *Button2;

    void BitBtn1Click();
    void BitBtn2Click();
    void FormShow();
    // The special character of a button hint ("Gradzeichen einfügen", ...) replaces the selection.
    void sonderzeicheneinfuegen(const QString &hinweis);
    void spbOpenClick();
    void spbSaveClick();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QStringList m_zeilen, m_stile;
    QString m_letztegroesse = QStringLiteral("3,5");
    int m_fontgroesse = 0;
    std::int32_t m_primaer = 0, m_sekundaer = 0;
    std::uint8_t m_kommentar = 0;
    int m_standardstil = 0; // the style an empty text starts with

    void initialisieren();
    void textladen();
    void textzurueckschreiben();
    void stiltasten();
    void ausrichtungsetzen(std::uint8_t a);
    void groesseanwenden();
    void darstellungsgroesse();
    void layouten();
    void zeilenbegrenzen();
    void dreidgewaehlt();
    void verlaufgewaehlt();
    void platzhaltermodus(bool an);
    void farbpanelsetzen(QPushButton *b, std::int32_t farbe);
    void ganzertext(const std::function<void(QTextCharFormat &)> &aendern);
    std::uint8_t dreidrichtung() const;
    std::uint8_t verlaufscode() const;
};

// The form of the whole run: the one the main block registered, else one created on first use.
TfTextEditor *fTextEditor();
void setTextEditor(TfTextEditor *form);
