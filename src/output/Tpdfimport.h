#pragma once
// "PDF-Datei importieren": one page of a PDF file at a chosen resolution, rendered for the
// picture import; and the 72-dpi first-page preview of the picture open dialog.
#include <QDialog>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// A PDF file opened for its pages, through the program's PDF library (libzdpdf.so), which is
// loaded at the first opening.
class Pdfdokument {
public:
    // Null when the file is no PDF that can be opened unlocked, or the library is not there.
    static std::unique_ptr<Pdfdokument> laden(const QString &pfad);
    ~Pdfdokument();
    Pdfdokument(const Pdfdokument &) = delete;
    Pdfdokument &operator=(const Pdfdokument &) = delete;
    int seitenzahl() const;
    // The page (0-based) at dpi, the resolution carried in the picture; null on failure.
    QImage seite(int seite, int dpi) const;

private:
    explicit Pdfdokument(void *d) : m_d(d) {}
    void *m_d;
};

/// the PDF file to show (set by the picture import)
extern QString pdfimportdatei;
extern std::int32_t pdfimportaufloesung, pdfimportseite, pdfimportseitenzahl;

// Page 1 of the file at 72 dpi; null when it cannot be rendered.
QImage ladevorschau(const QString &pfad);

class Tpdfimport : public QDialog {
    Q_OBJECT
public:
    explicit Tpdfimport(QWidget *parent = nullptr);
    ~Tpdfimport() override;

    QLabel *Image1;
    QToolButton *SpeedButton1; // "Seite zurück"
    QToolButton *SpeedButton2; // "Seite vor"
    QLabel *Label1, *Label2, *Label3, *Label4;
    QGroupBox *RadioGroup1;
    QButtonGroup *RadioGroup1Items;
    QPushButton *Button1;

    // The page picture shown (what the import takes).
    const QImage &seitenbild() const { return m_bild; }

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void RadioGroup1Click();
    void Button1Click();
    void FormClose();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void done(int r) override;

private:
    bool rendern();
    // At 25 dpi when the page cannot be rendered at the chosen resolution.
    void rendernsonst25();
    void groessenzeigen();
    // Label2: the page shown, " von " and the page count.
    void seitezeigen();
    std::unique_ptr<Pdfdokument> m_dokument;
    QImage m_bild;
};
