#pragma once
// What the benches that write a PDF share: the share of a page's pixels that are not white,
// rendered at a low resolution, which tells a page of the drawing from an empty one.
#include <QImage>
#include <QString>

#include <poppler-qt6.h>

#include <memory>

inline double pdfbedeckt(const QString &pdf)
{
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(pdf);
    if (!d || d->numPages() < 1)
        return 0;
    const std::unique_ptr<Poppler::Page> seite = d->page(0);
    const QImage bild = seite ? seite->renderToImage(12, 12) : QImage();
    if (bild.isNull())
        return 0;
    // the frame is drawn as vector lines: only the inside of the sheet counts
    qint64 dunkel = 0, alle = 0;
    for (int y = bild.height() / 8; y < bild.height() * 7 / 8; ++y)
        for (int x = bild.width() / 8; x < bild.width() * 7 / 8; ++x, ++alle)
            if (qGray(bild.pixel(x, y)) < 200)
                ++dunkel;
    return alle > 0 ? double(dunkel) / double(alle) : 0;
}
