#include "app/dialogfelder.h"

#include <QApplication>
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
