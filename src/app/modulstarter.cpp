#include "app/modulstarter.h"

#include <QToolBar>
#include <QToolButton>

#include "app/fenster.h"
#include "macro/makrointerpreter.h"
#include "modules/leausdruck.h"
#include "modules/modulstart.h"

void druckvariablenanbinden(TFenster *)
{
    // The load-catchment printout reads its partner texts from the macro table's rows 49..108.
    druckvariablen().lesen = [](int zeile) { return makrodateivariablen().value(zeile - 49); };
    druckvariablen().schreiben = [](int zeile, const QString &wert) {
        QStringList v = makrodateivariablen();
        if (zeile >= 49 && zeile - 49 < v.size()) {
            v[zeile - 49] = wert;
            makrodateivariablensetzen(v);
        }
    };
}

void modulstartererstellen(TFenster *f)
{
    auto *ing = zd::kind<QToolBar>(f, QStringLiteral("Ing1panel"));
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
