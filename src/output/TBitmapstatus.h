#pragma once
// The progress window of the long bitmap operations: a progress bar, the vectoriser's vector
// count, and "A&bbrechen", which asks before it sets the cancel request.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TBitmapstatus : public QDialog {
    Q_OBJECT
public:
    explicit TBitmapstatus(QWidget *parent = nullptr);

    QProgressBar *anzeige;
    QLabel *Label1, *Label2, *Label3;
    QPushButton *BitBtn1; // "A&bbrechen"
    QPushButton *BitBtn2; // "&Ja"
    QPushButton *BitBtn3; // "&Nein"

    // Opens it compact with the caption, "A&bbrechen" enabled.
    void oeffnen(const QString &titel);
    void kompakt();
    // The progress; lets window messages run.
    void fortschritt(int prozent);

    void FormShow();
    void FormClose();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void schliessen();
};

// The long-lived progress window (the main block's, or one of its own without it).
TBitmapstatus &bitmapstatus();
void bitmapstatussetzen(TBitmapstatus *s);
