#include "output/pdfschreiber.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

Pdfschreiber::Pdfschreiber(const QString &datei) : m_datei(datei) {}

Pdfschreiber::~Pdfschreiber()
{
    if (m_maler && m_maler->isActive())
        m_maler->end();
}

bool Pdfschreiber::seitebeginnen(int w, int h, int dpi)
{
    if (w <= 0 || h <= 0 || dpi <= 0 || m_fehler)
        return false;
    const QPageSize groesse(QSizeF(w * 25.4 / dpi, h * 25.4 / dpi), QPageSize::Millimeter, QString(),
                            QPageSize::ExactMatch);
    if (!m_schreiber) {
        m_schreiber = std::make_unique<QPdfWriter>(m_datei);
        m_schreiber->setCreator(QStringLiteral("Zendrix"));
        m_schreiber->setPageLayout(QPageLayout(groesse, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        m_schreiber->setResolution(dpi);
        m_maler = std::make_unique<QPainter>();
        if (!m_maler->begin(m_schreiber.get())) {
            m_fehler = true;
            return false;
        }
    } else {
        m_schreiber->setPageLayout(QPageLayout(groesse, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!m_schreiber->newPage()) {
            m_fehler = true;
            return false;
        }
    }
    // The document keeps the first page's resolution; a page of another one is addressed in
    // its own pixels through the painter's scale.
    m_maler->resetTransform();
    const double skala = double(m_schreiber->resolution()) / dpi;
    if (skala != 1.0)
        m_maler->scale(skala, skala);
    ++m_seiten;
    return true;
}

bool Pdfschreiber::bildzeichnen(int x, int y, int w, int h, const QImage &bild)
{
    if (!m_maler || !m_maler->isActive() || bild.isNull())
        return false;
    // The strips go in Flate-compressed, never as JPEG, so lines stay sharp.
    m_maler->setRenderHint(QPainter::LosslessImageRendering, true);
    m_maler->drawImage(QRect(x, y, w, h), bild);
    return true;
}

QPainter *Pdfschreiber::maler()
{
    return m_maler && m_maler->isActive() ? m_maler.get() : nullptr;
}

void Pdfschreiber::seitebeenden() {}

bool Pdfschreiber::beenden()
{
    if (!m_maler)
        return false;
    const bool ok = m_maler->end() && !m_fehler;
    m_maler.reset();
    m_schreiber.reset();
    return ok;
}
