#include "app/knopfbilder.h"

#include "core/hauptfensterzustand.h"
#include "platform/spaetbild.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

namespace {

QString bilderordner()
{
    const QString ordner = programmpfad.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : programmpfad;
    return ordner + QStringLiteral("icons/");
}

QIcon bildvon(const QString &datei, bool schalter)
{
    const QString aus = datei.chopped(4) + QStringLiteral("_aus.svg");
    // One picture for both states is read once: the pressed state takes the released one's file.
    if (!schalter || !QFileInfo::exists(aus))
        return zd::spaetbild(datei, QSize(), QIcon::Normal, QIcon::Off);
    QIcon icon = zd::spaetbild(datei, QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(aus, QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

bool istschalter(const QAbstractButton *b)
{
    return b->isCheckable() && !b->autoExclusive() && !qobject_cast<const QRadioButton *>(b);
}

void bildsetzen(QAbstractButton *b)
{
    const QVariant nummer = b->property("bild");
    QString datei = knopfbilddatei(b->objectName(), nummer.isValid() ? nummer.toInt() : -1);
    if (datei.isEmpty())
        return;
    b->setIcon(bildvon(datei, istschalter(b)));
}

// A family button's picture follows its image index.
class Bildwechsel : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName() == "bild")
            if (auto *b = qobject_cast<QAbstractButton *>(o))
                bildsetzen(b);
        return false;
    }
};

} // namespace

QString knopfbilddatei(const QString &name, int bild)
{
    if (name.isEmpty())
        return {};
    const QString ordner = bilderordner();
    if (bild >= 0) {
        const QString variante = ordner + name + QLatin1Char('_') + QString::number(bild) + QStringLiteral(".svg");
        if (QFileInfo::exists(variante))
            return variante;
    }
    const QString datei = ordner + name + QStringLiteral(".svg");
    return QFileInfo::exists(datei) ? datei : QString();
}

bool knopfohnebild(const QString &name, const QString &text)
{
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9]+$"));
    if (name.startsWith(QLatin1String("qt_")) || name == QLatin1String("ab") || name == QLatin1String("auf"))
        return true;
    if (name == QLatin1String("hfpanel2") || name == QLatin1String("hlfarbenpanel"))
        return true;
    return zahl.match(text.trimmed()).hasMatch() && knopfbilddatei(name).isEmpty();
}

void knopfbildersetzen(QWidget *fenster)
{
    auto *wechsel = new Bildwechsel(fenster);
    for (QAbstractButton *b : fenster->findChildren<QAbstractButton *>()) {
        const QString datei = knopfbilddatei(b->objectName());
        if (datei.isEmpty() || knopfohnebild(b->objectName(), b->text()))
            continue;
        if (b->toolTip().isEmpty())
            b->setToolTip(b->text());
        b->setAccessibleName(b->toolTip().trimmed());
        bildsetzen(b);
        b->installEventFilter(wechsel);
        if (auto *t = qobject_cast<QToolButton *>(b)) {
            t->setToolButtonStyle(Qt::ToolButtonIconOnly);
            t->setIconSize(QSize(24, 24));
        } else {
            b->setIconSize(QSize(20, 20));
        }
    }
    for (QToolBar *leiste : fenster->findChildren<QToolBar *>()) {
        leiste->setIconSize(QSize(24, 24));
        for (QAction *a : leiste->actions()) {
            const QString datei = knopfbilddatei(a->objectName());
            if (datei.isEmpty())
                continue;
            if (a->toolTip().isEmpty())
                a->setToolTip(a->text());
            a->setIcon(bildvon(datei, a->isCheckable()));
            if (auto *t = qobject_cast<QToolButton *>(leiste->widgetForAction(a))) {
                t->setToolButtonStyle(Qt::ToolButtonIconOnly);
                t->setAccessibleName(a->toolTip().trimmed());
            }
        }
    }
}
