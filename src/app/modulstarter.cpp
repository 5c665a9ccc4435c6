#include "app/modulstarter.h"

#include <QToolBar>
#include <QToolButton>

#include "app/fenster.h"
#include "modules/modulstart.h"

void modulstartererstellen(TFenster *f)
{
    auto *ing = f->findChild<QToolBar *>(QStringLiteral("Ing1panel"));
    if (!ing)
        return;
    for (const Modulstarter &s : kModulstarter) {
        auto *b = new QToolButton(ing);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setToolTip(QString::fromUtf8(s.hinweis));
        b->setText(QString::fromLatin1(s.text));
        QObject::connect(b, &QToolButton::clicked, f, [klick = s.klick] { klick(); });
        ing->addWidget(b);
    }
}
