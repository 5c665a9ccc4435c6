#include "modules/Tavrikinfo.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/dialoge.h"

TTavrikinfo::TTavrikinfo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tavrikinfo"));
    setWindowTitle(QStringLiteral("Tavrikinfo"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(8, 8);
    Image1->installEventFilter(this);
    Button1 = new QPushButton(QStringLiteral("Zurück"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(465, 313);
}

bool TTavrikinfo::eventFilter(QObject *o, QEvent *e)
{
    if (o == Image1 && e->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TTavrikinfo::bildzeigen(const QString &titel, const QImage &bild, int breite, int hoehe)
{
    setWindowTitle(titel);
    Image1->setPixmap(QPixmap::fromImage(bild.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    Image1->resize(breite, hoehe);
    const int w = breite + 16;
    const int h = hoehe + Button1->height() + 24;
    setFixedSize(w, h);
    Button1->move(w / 2 - Button1->width() / 2, Image1->y() + hoehe + 8);
    zd::formzeigen(*this);
}

TTavrikinfo &Tavrikinfo()
{
    static TTavrikinfo *f = nullptr;
    if (!f)
        f = new TTavrikinfo;
    return *f;
}

QImage querschnitteingabebild()
{
    QImage bild(412, 503, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF aussen{{336, 40}, {76, 40}, {76, 330}, {336, 330}};
    const QPolygonF loch{{156, 110}, {156, 260}, {256, 260}, {256, 110}};
    p.setBrush(QColor(255, 255, 192));
    p.setPen(QPen(Qt::black, 2));
    p.drawPolygon(aussen);
    p.setBrush(Qt::white);
    p.drawPolygon(loch);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(76, 40), QPointF(156, 110));
    p.setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    p.setPen(Qt::black);
    const struct { QPointF p; const char *t; } nummern[] = {
        {{340, 36}, "1/11"}, {{40, 36}, "2/8"}, {{160, 106}, "3/7"}, {{160, 278}, "4"},
        {{260, 278}, "5"},   {{260, 106}, "6"},  {{40, 346}, "9"},    {{340, 346}, "10"}};
    for (const auto &n : nummern)
        p.drawText(n.p, QString::fromLatin1(n.t));
    p.setFont(QFont(QStringLiteral("Arial"), 10));
    p.drawText(QRectF(20, 380, 372, 110), Qt::TextWordWrap,
               QStringLiteral("Positive Flächen gegen den Uhrzeigersinn, Abzugsflächen im Uhrzeigersinn eingeben. "
                              "Den Anfangspunkt immer auch als Endpunkt wieder setzen."));
    return bild;
}
