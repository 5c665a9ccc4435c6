#pragma once
// The PDF writer the export drives page by page: pages of a pixel size and resolution,
// pictures drawn at pixel positions (each reporting success), and vector lines on the page.
#include <QImage>
#include <QString>

#include <memory>

class QPainter;
class QPdfWriter;

class Pdfschreiber {
public:
    explicit Pdfschreiber(const QString &datei);
    ~Pdfschreiber();
    Pdfschreiber(const Pdfschreiber &) = delete;
    Pdfschreiber &operator=(const Pdfschreiber &) = delete;

    // A new page of w × h pixels at dpi; false when the file cannot be written.
    bool seitebeginnen(int w, int h, int dpi);
    // The picture at (x, y) drawn w × h pixels large; false when the page did not take it.
    bool bildzeichnen(int x, int y, int w, int h, const QImage &bild);
    // The page canvas for vector lines (page pixels); null outside a page.
    QPainter *maler();
    void seitebeenden();
    // Writes the file; false when it could not be written.
    bool beenden();
    int seiten() const { return m_seiten; }

private:
    QString m_datei;
    std::unique_ptr<QPdfWriter> m_schreiber;
    std::unique_ptr<QPainter> m_maler;
    int m_seiten = 0;
    bool m_fehler = false;
};
