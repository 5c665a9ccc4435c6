#pragma once
// The PDF writer the export drives page by page: pages of a pixel size and resolution,
// pictures placed at pixel positions (each reporting success), and vector lines on the page.
// Each picture goes into the file as it comes, compressed row by row in pieces on several
// threads, so no copy of it is held;
// the file is written under a temporary name beside the target and takes the target's name
// only when the document is complete.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QSaveFile;

class Pdfschreiber {
public:
    explicit Pdfschreiber(const QString &datei);
    ~Pdfschreiber();
    Pdfschreiber(const Pdfschreiber &) = delete;
    Pdfschreiber &operator=(const Pdfschreiber &) = delete;

    // A new page of w × h pixels at dpi (an open page is ended first); false when the file
    // cannot be written.
    bool seitebeginnen(int w, int h, int dpi);
    // The picture at (x, y) drawn w × h pixels large; false when the page did not take it.
    bool bildzeichnen(int x, int y, int w, int h, const QImage &bild);
    // A line of the page canvas in page pixels, breite pixels wide with square ends.
    void linie(QPoint a, QPoint b, int breite);
    void seitebeenden();
    // Completes the file; false when it could not be written (then no file is left).
    bool beenden();
    int seiten() const { return m_seiten; }

private:
    int neuesobjekt();
    void objektbeginnen(int nummer);
    bool ausgeben(const char *daten, std::int64_t laenge);
    bool ausgeben(const QByteArray &text) { return ausgeben(text.constData(), text.size()); }
    bool leeren();
    bool bildstrom(const QImage &bild);

    QString m_ziel;
    std::unique_ptr<QSaveFile> m_datei;
    QByteArray m_puffer;
    std::int64_t m_position = 0;
    std::vector<std::int64_t> m_versatz; // by object number; 0 while not written
    std::vector<int> m_seitenobjekte;
    // the open page
    bool m_seiteoffen = false;
    double m_breitept = 0, m_hoehept = 0;
    int m_dpi = 0;
    QByteArray m_inhalt;
    std::vector<int> m_bilder;
    int m_seiten = 0;
    bool m_fehler = false;
};
