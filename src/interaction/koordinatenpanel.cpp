// The form of the coordinate-entry panel: three rows of two fields with their relative and
// polar boxes, OK and Cancel.
#include "interaction/koordinateneingabe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
Koordinatenpanel *g_panel = nullptr;

// The glyphs of the two bitmap buttons: a green tick for OK, a red cross for Cancel.
QIcon knopfbild(bool ok)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ok ? QColor(0, 128, 0) : QColor(192, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (ok) {
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    } else {
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    return QIcon(bild);
}
}

Koordinatenpanel *koordinatenpanel() { return g_panel; }

Koordinatenpanel::Koordinatenpanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Koordinateneingabe"));
    setFixedHeight(74);
    setFocusPolicy(Qt::TabFocus);
    QGroupBox **gruppen[3] = {&GroupBox1, &GroupBox2, &GroupBox3};
    QLineEdit **xfelder[3] = {&x1eingabe, &x2eingabe, &x3eingabe};
    QLineEdit **yfelder[3] = {&y1eingabe, &y2eingabe, &y3eingabe};
    QLabel **xlabels[3] = {&Label17, &Label19, &Label21};
    QLabel **ylabels[3] = {&Label18, &Label20, &Label22};
    QLabel **notizen[3] = {&Label3, &Label4, &Label23};
    QCheckBox **relativ[3] = {&CheckBox1, &CheckBox4, &CheckBox6};
    QCheckBox **polar[3] = {&CheckBox3, &CheckBox5, &CheckBox7};
    const char *titel[3] = {"1.) Erster Punkt", "2.) Zweiter Punkt", "3.) Dritter Punkt"};
    const char *relativtext[3] = {"&relativ", "r&elativ", "re&lativ"};
    const char *polartext[3] = {"&polar", "p&olar", "pol&ar"};
    const char *xtext[3] = {"x1:", "x2:", "x3:"};
    const char *ytext[3] = {"y1:", "y2:", "y3:"};
    const int links[3] = {4, 168, 332};
    for (int i = 0; i < 3; ++i) {
        QGroupBox *g = new QGroupBox(QString::fromUtf8(titel[i]), this);
        g->setGeometry(links[i], 2, 159, 65);
        *gruppen[i] = g;
        auto *lx = new QLabel(QString::fromLatin1(xtext[i]), g);
        lx->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lx->setGeometry(2, 16, 28, 20);
        *xlabels[i] = lx;
        auto *ly = new QLabel(QString::fromLatin1(ytext[i]), g);
        ly->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ly->setGeometry(2, 40, 28, 20);
        *ylabels[i] = ly;
        auto *fx = new QLineEdit(QStringLiteral("0"), g);
        fx->setGeometry(32, 16, 60, 20);
        *xfelder[i] = fx;
        auto *fy = new QLineEdit(QStringLiteral("0"), g);
        fy->setGeometry(32, 40, 60, 20);
        *yfelder[i] = fy;
        auto *n = new QLabel(QStringLiteral("Eingabe nur mit der Maus"), g);
        n->setGeometry(4, 16, 150, 20);
        n->hide();
        *notizen[i] = n;
        auto *r = new QCheckBox(QString::fromLatin1(relativtext[i]), g);
        r->setFocusPolicy(Qt::NoFocus);
        r->setGeometry(96, 16, 62, 20);
        r->setChecked(true);
        *relativ[i] = r;
        auto *p = new QCheckBox(QString::fromLatin1(polartext[i]), g);
        p->setFocusPolicy(Qt::NoFocus);
        p->setGeometry(96, 40, 62, 20);
        *polar[i] = p;
    }
    Button2 = new QToolButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setText(QStringLiteral("OK"));
    Button2->setIcon(knopfbild(true));
    Button2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Button2->setToolTip(QStringLiteral("OK"));
    Button2->setGeometry(496, 8, 25, 25);
    BitBtn2 = new QToolButton(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setText(QStringLiteral("Abbrechen"));
    BitBtn2->setIcon(knopfbild(false));
    BitBtn2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    BitBtn2->setToolTip(QStringLiteral("Abbrechen"));
    BitBtn2->setGeometry(496, 38, 25, 25);
    hide();
    g_panel = this;
}

Koordinatenpanel::~Koordinatenpanel()
{
    if (g_panel == this)
        g_panel = nullptr;
}
