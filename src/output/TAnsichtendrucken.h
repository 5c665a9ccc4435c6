#pragma once
// "Ansichten drucken": prints the ticked named views, each as one print job of the view's
// sheet with the view's visibility settings.
#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

// The list line of a view: name, "Blatt " and its sheet (0 shows 1), the sheet's size.
QString ansichtszeile(int n);
// The list line of a sheet: name and size.
QString blattzeile(int k);
// Fills a checkable list with the named views 1..60 (the view number in Qt::UserRole).
void ansichtslistefuellen(QListWidget *liste);
// The numbers of the ticked lines (Qt::UserRole).
std::vector<int> angekreuzt(QListWidget *liste);

// Prints the views, in order; a failure ends the loop, and the view state is always restored.
void ansichtendrucken(const std::vector<int> &ansichten);

// The printer setup: the setup dialog, the sheet matching, the redraw in layout mode and the
// printer's name in the settings file.
void druckereinrichten();

class TAnsichtendrucken : public QDialog {
    Q_OBJECT
public:
    explicit TAnsichtendrucken(QWidget *parent = nullptr);

    QListWidget *CheckListBox2;
    QPushButton *Button25;
    QPushButton *Button26;
    QPushButton *Button28;
    QPushButton *Button1;

    void FormShow();
    void Button1Click();
    void Button25Click();
    void Button28Click();

protected:
    void showEvent(QShowEvent *e) override;
};
