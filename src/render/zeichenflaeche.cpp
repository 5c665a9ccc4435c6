#include "render/zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

Zeichenflaeche *hauptzeichenflaeche = nullptr;

zd::Leinwand &zeichenpufferleinwand()
{
    static zd::Leinwand puffer(QSize(1, 1));
    return puffer;
}

Zeichenflaeche::Zeichenflaeche(QWidget *parent)
    : QWidget(parent), m_leinwand(QSize(1, 1))
{
    setObjectName(QStringLiteral("Zeichenflaeche"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_leinwand.fuellen(QRect(0, 0, 1, 1), 0xFFFFFF);
}

void Zeichenflaeche::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    m_leinwand.fertig();
    const QImage &bild = m_leinwand.bild();
    zd::bildinbaendern(p, e->rect().topLeft(), bild, e->rect());
    if (gemalt)
        gemalt();
}

void Zeichenflaeche::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const QSize neu = size().expandedTo(QSize(1, 1));
    // Smaller: its picture keeps the top left in place, as a copy would give it. Larger: the
    // white about it is written while the resize goes on, until the picture's next use.
    if (m_leinwand.bild().size() != neu && !m_leinwand.zuschneiden(neu))
        m_leinwand.setGroesseNebenher(neu);
    if (neuzeichnenangefordert)
        neuzeichnenangefordert();
}

void Zeichenflaeche::mousePressEvent(QMouseEvent *e)
{
    if (mausgedrueckt)
        mausgedrueckt(e);
}

void Zeichenflaeche::mouseMoveEvent(QMouseEvent *e)
{
    if (mausbewegt)
        mausbewegt(e);
}

void Zeichenflaeche::mouseReleaseEvent(QMouseEvent *e)
{
    if (mauslosgelassen)
        mauslosgelassen(e);
}

void Zeichenflaeche::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (doppelklick)
        doppelklick(e);
    else
        mousePressEvent(e);
}

void Zeichenflaeche::wheelEvent(QWheelEvent *e)
{
    if (mausrad)
        mausrad(e);
}
