// The PDF library's part of the picture import, in a library of its own (libzdpdf.so).
#include <poppler-qt6.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <memory>


extern "C" {

Q_DECL_EXPORT void *zdpdfladen(const QString &pfad)
{
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(pfad);
    if (!d || d->isLocked())
        return nullptr;
    d->setRenderHint(Poppler::Document::Antialiasing, true);
    d->setRenderHint(Poppler::Document::TextAntialiasing, true);
    return d.release();
}

Q_DECL_EXPORT void zdpdffreigeben(void *d) { delete static_cast<Poppler::Document *>(d); }

Q_DECL_EXPORT int zdpdfseitenzahl(void *d) { return static_cast<Poppler::Document *>(d)->numPages(); }

Q_DECL_EXPORT void zdpdfseite(void *dokument, int seite, int dpi, QImage &bild)
{
    Poppler::Document &d = *static_cast<Poppler::Document *>(dokument);
    bild = QImage();
    if (seite < 0 || seite >= d.numPages() || dpi <= 0)
        return;
    std::unique_ptr<Poppler::Page> p = d.page(seite);
    if (!p)
        return;
    const QSizeF s = p->pageSizeF();
    // A page the drawing could keep but never decode again to show it is not rendered: the
    // store reads its pictures under the image library's allocation limit, 4 bytes a pixel.
    const double grenze = QImageReader::allocationLimit() * 1048576.0;
    if (grenze > 0 && 4 * (s.width() / 72 * dpi) * (s.height() / 72 * dpi) > grenze)
        return;
    QImage b = p->renderToImage(dpi, dpi);
    if (b.isNull())
        return;
    b = b.convertToFormat(QImage::Format_RGB888);
    const int ppm = qRound(dpi * 39.370079);
    b.setDotsPerMeterX(ppm);
    b.setDotsPerMeterY(ppm);
    bild = b;
}

} // extern "C"
