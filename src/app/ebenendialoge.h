#pragma once
// The small modal dialogs of the layer and sub-layer tables: new and edit layer, new and edit
// sub-layer, the layers (sub-layers) shown, and the question what follows a layer activation.
// They read and write the tables of layers/ebenen.h and nothing of their own.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TFSpinEdit;
class TFenster;

class Tplanteilneu : public QDialog {
    Q_OBJECT
public:
    explicit Tplanteilneu(QWidget *parent = nullptr);

    QLineEdit *Edit1;
    QGroupBox *GroupBox2; // "Maßstab"
    QRadioButton *RadioButton[12]; // 1:1 .. 1:1000, "beliebiger Maßstab"
    TFSpinEdit *edit2;
    QCheckBox *CheckBox1; // "Zeichnungsmaßstab"
    QGroupBox *GroupBox3; // "Unterebenen"
    QLineEdit *folienfeld[8]; // Edit3 .. Edit10
    QCheckBox *folienbox[8];  // [1..7]: CheckBox2 .. CheckBox7, CheckBox9; [0] unused
    QCheckBox *CheckBox8;     // "Zeichnungseinheit"
    QGroupBox *RadioGroup1;   // "Ebeneneinheit"
    QButtonGroup *einheiten;
    QGroupBox *RadioGroup2;   // "Nachkommastellen"
    QButtonGroup *dezimalen;
    QCheckBox *CheckBox10;    // "Einheit anzeigen"
    QPushButton *Button1, *Button2, *Button3;

    virtual void FormShow();
    virtual void Button1Click();
    virtual void Button3Click();
    void CheckBox1Click();
    void MassstabClick();
    void Edit2Exit();
    void FolienboxClick(int k);
    void CheckBox8Click();

    // The radio button's scale, or the number field's for "beliebiger Maßstab".
    double gewaehltermassstab() const;

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
    void massstabwaehlen(double s, bool nullbeliebig);
    void einheitzeigen(std::uint8_t byte);
    std::uint8_t einheitbyte() const;
    void zahlfeldschalten();
};

class Tplanteilneu1 : public Tplanteilneu {
    Q_OBJECT
public:
    explicit Tplanteilneu1(QWidget *parent = nullptr);
    QCheckBox *CheckBox11; // "Objekte dieser Ebene schützen"
    void FormShow() override;
    void Button1Click() override;
    void Button3Click() override;
    // The old scale the OK step rescales from.
    double importmassstab = 0;
};

class Tfolieneu : public QDialog {
    Q_OBJECT
public:
    explicit Tfolieneu(QWidget *parent = nullptr);
    QLineEdit *Edit1;
    QPushButton *Button1, *Button2, *Button3;
    virtual void FormShow();
    virtual void Button1Click();
    virtual void Button3Click();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
};

class Tfolieneu1 : public Tfolieneu {
    Q_OBJECT
public:
    explicit Tfolieneu1(QWidget *parent = nullptr);
    QCheckBox *CheckBox1; // "Unterebene vor Bearbeitung schützen"
    void FormShow() override;
    void Button1Click() override;
    void Button3Click() override;
};

class TPlanteile : public QDialog {
    Q_OBJECT
public:
    explicit TPlanteile(QWidget *parent = nullptr);
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QListWidget *ListBox1;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *Button1, *Button2, *Button3;
    virtual void FormShow();
    virtual void Button1Click();
    virtual void Button3Click();
    void modusClick();
    void CheckBox1Click();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
};

class TFolien : public TPlanteile {
    Q_OBJECT
public:
    explicit TFolien(QWidget *parent = nullptr);
    void FormShow() override;
    void Button1Click() override;
    void Button3Click() override;
};

class TPlanteilaktivieren : public QDialog {
    Q_OBJECT
public:
    explicit TPlanteilaktivieren(QWidget *parent = nullptr);
    QGroupBox *RadioGroup1;
    QButtonGroup *transfer;
    QCheckBox *CheckBox1; // "Objekte auf neuen Ebenenmaßstab skalieren"
    QCheckBox *CheckBox2; // "Objekte duplizieren und nur die Duplikate übertragen"
    QPushButton *Button1, *Button2, *Button3;
    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
};

// Installs the factories of the on-demand dialogs.
void ebenendialogeanbinden(TFenster *f);

// The question what follows a layer activation; a bare window asks through a passing form.
struct Planteilaktivierungsantwort;
Planteilaktivierungsantwort planteilaktivierungfragen(TFenster *f);
// The new-layer and new-sub-layer dialogs preset with the name.
void neuerplanteilzeigen(const QString &name);
void neuefoliezeigen(const QString &name);
// The edit dialogs of the active layer and sub-layer, and the layers (sub-layers) shown.
void ebenebearbeitenzeigen();
void unterebenebearbeitenzeigen();
void sichtbareebenenzeigen();
void sichtbareunterebenenzeigen();
