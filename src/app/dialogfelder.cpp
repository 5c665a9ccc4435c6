#include "app/dialogfelder.h"

#include "files/TSpeicherung.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QPalette>
#include <QWidget>

void feldschalten(QWidget *feld, bool an)
{
    feld->setEnabled(an);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(an ? QPalette::Base : QPalette::Button));
    feld->setPalette(p);
}

double feldzahl(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

QHBoxLayout *knopfzeile(QPushButton *&ok, QPushButton *&abbrechen, QPushButton *&hilfe, QWidget *eltern)
{
    ok = new QPushButton(QStringLiteral("&OK"), eltern);
    abbrechen = new QPushButton(QStringLiteral("A&bbrechen"), eltern);
    hilfe = new QPushButton(QStringLiteral("&Hilfe"), eltern);
    ok->setDefault(true);
    auto *l = new QHBoxLayout;
    l->addStretch();
    l->addWidget(ok);
    l->addWidget(abbrechen);
    l->addWidget(hilfe);
    return l;
}

QButtonGroup *radiogruppe(QGroupBox *box, const QStringList &eintraege)
{
    auto *g = new QButtonGroup(box);
    auto *l = new QVBoxLayout(box);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto *rb = new QRadioButton(eintraege[i], box);
        g->addButton(rb, i);
        l->addWidget(rb);
    }
    return g;
}

void radiowaehlen(QButtonGroup *g, int i)
{
    if (QAbstractButton *b = g->button(i))
        b->setChecked(true);
}

void dialoghilfe(int thema)
{
    hilfethemaoeffnen(thema);
}
