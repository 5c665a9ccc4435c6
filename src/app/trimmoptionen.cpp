#include "app/trimmoptionen.h"

#include "app/fenster.h"
#include "core/konstruktion.h"
#include "files/einstellungsgruppen.h"
#include "render/fspin.h"
#include "tools/trimmwerkzeuge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QToolBar>

namespace {

QPointer<QCheckBox> &negativ()
{
    static QPointer<QCheckBox> k;
    return k;
}

} // namespace

bool negativabrunden() { return negativ() && negativ()->isChecked(); }

void trimmoptionenerstellen(TFenster *f)
{
    QToolBar *t = zd::kind<QToolBar>(f, QStringLiteral("ToolBar9_werkzeug"));
    if (!t)
        return;
    auto *uebernehmen = new QCheckBox(QStringLiteral("Eigenschaften übernehmen"), t);
    uebernehmen->setObjectName(QStringLiteral("CheckBox15"));
    uebernehmen->setChecked(eigenschaftenuebernehmen == 1);
    QObject::connect(uebernehmen, &QCheckBox::toggled, f, [](bool an) { eigenschaftenuebernehmen = an ? 1 : 0; });
    auto *neg = new QCheckBox(QStringLiteral("Negativ abrunden"), t);
    neg->setObjectName(QStringLiteral("CheckBox30"));
    negativ() = neg;
    auto *loeschen = new QRadioButton(QStringLiteral("Löschen"), t);
    loeschen->setObjectName(QStringLiteral("RadioButton7"));
    auto *aendern = new QRadioButton(QStringLiteral("Ändern"), t);
    aendern->setObjectName(QStringLiteral("RadioButton8"));
    // A group of their own: the palette's tool buttons on the same bar are exclusive too.
    auto *gruppe = new QButtonGroup(t);
    gruppe->addButton(loeschen);
    gruppe->addButton(aendern);
    (teilstueckaendern ? aendern : loeschen)->setChecked(true);
    QObject::connect(aendern, &QRadioButton::toggled, f, [](bool an) { teilstueckaendern = an; });
    for (QWidget *w : std::initializer_list<QWidget *>{uebernehmen, neg, loeschen, aendern})
        t->addWidget(w)->setVisible(false);
    if (auto *teile = zd::kind<TFSpinEdit>(f, QStringLiteral("FSpinEdit10"))) {
        auto lesen = [teile] { teilstueckfeld = teile->GetValue(); };
        lesen();
        QObject::connect(teile, &QLineEdit::textChanged, f, lesen);
    }
}
