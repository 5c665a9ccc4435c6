#include "app/knopfbilder.h"

#include "core/hauptfensterzustand.h"
#include "platform/spaetbild.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

QString bilderordner(const QString &form = {})
{
    const QString ordner = programmpfad.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : programmpfad;
    return ordner + QStringLiteral("icons/") + (form.isEmpty() ? QString() : form + QLatin1Char('/'));
}

// Whether the picture file is there. Each folder is listed once a run: the start asks for a few
// hundred names, each otherwise a call into the file system.
bool bildda(const QString &pfad)
{
    static QHash<QString, QSet<QString>> ordner;
    const qsizetype schnitt = pfad.lastIndexOf(QLatin1Char('/')) + 1;
    const QString o = pfad.left(schnitt);
    auto it = ordner.constFind(o);
    if (it == ordner.constEnd()) {
        const QStringList namen = QDir(o).entryList(QDir::Files | QDir::Hidden);
        it = ordner.insert(o, QSet<QString>(namen.begin(), namen.end()));
    }
    return it->contains(pfad.mid(schnitt));
}

// vorzeichnen: the size the picture is drawn ahead at, if any.
QIcon bildvon(const QString &datei, bool schalter, const QSize &vorzeichnen = QSize())
{
    const QString aus = datei.chopped(4) + QStringLiteral("_aus.svg");
    // One picture for both states is read once: the pressed state takes the released one's file.
    if (!schalter || !bildda(aus))
        return zd::spaetbild(datei, QSize(), QIcon::Normal, QIcon::Off, vorzeichnen);
    QIcon icon = zd::spaetbild(datei, QSize(), QIcon::Normal, QIcon::On, vorzeichnen);
    icon.addFile(aus, QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

bool istschalter(const QAbstractButton *b)
{
    return b->isCheckable() && !b->autoExclusive() && !qobject_cast<const QRadioButton *>(b);
}

// The form whose picture folder a button looks in: empty for the main window's own folder.
QString bilderform(const QAbstractButton *b)
{
    return b->property("bilderform").toString();
}

void bildsetzen(QAbstractButton *b, const QSize &vorzeichnen = QSize())
{
    const QVariant nummer = b->property("bild");
    QString datei = knopfbilddatei(b->objectName(), nummer.isValid() ? nummer.toInt() : -1, bilderform(b));
    if (datei.isEmpty())
        return;
    b->setIcon(bildvon(datei, istschalter(b), vorzeichnen));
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

QString knopfbilddatei(const QString &name, int bild, const QString &form)
{
    if (name.isEmpty())
        return {};
    const QString ordner = bilderordner(form);
    if (bild >= 0) {
        const QString variante = ordner + name + QLatin1Char('_') + QString::number(bild) + QStringLiteral(".svg");
        if (bildda(variante))
            return variante;
    }
    const QString datei = ordner + name + QStringLiteral(".svg");
    return bildda(datei) ? datei : QString();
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

namespace {

void bildersetzen(QWidget *fenster, const QString &form)
{
    auto *wechsel = new Bildwechsel(fenster);
    for (QAbstractButton *b : fenster->findChildren<QAbstractButton *>()) {
        const QString datei = knopfbilddatei(b->objectName(), -1, form);
        if (datei.isEmpty() || knopfohnebild(b->objectName(), b->text()))
            continue;
        if (b->toolTip().isEmpty())
            b->setToolTip(b->text());
        b->setAccessibleName(b->toolTip().trimmed());
        if (!form.isEmpty())
            b->setProperty("bilderform", form);
        auto *t = qobject_cast<QToolButton *>(b);
        // a form's small speed buttons keep their size: the picture fits into them
        const int seite = !t ? 20 : form.isEmpty() ? 24 : std::clamp(std::min(t->width(), t->height()) - 4, 12, 24);
        // The main window's pictures are drawn ahead, at the size its first paint asks for.
        bildsetzen(b, form.isEmpty() ? QSize(seite, seite) : QSize());
        b->installEventFilter(wechsel);
        if (t)
            t->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIconSize(QSize(seite, seite));
    }
    for (QToolBar *leiste : fenster->findChildren<QToolBar *>()) {
        leiste->setIconSize(QSize(24, 24));
        for (QAction *a : leiste->actions()) {
            const QString datei = knopfbilddatei(a->objectName(), -1, form);
            if (datei.isEmpty())
                continue;
            if (a->toolTip().isEmpty())
                a->setToolTip(a->text());
            a->setIcon(bildvon(datei, a->isCheckable(), form.isEmpty() ? QSize(24, 24) : QSize()));
            if (auto *t = qobject_cast<QToolButton *>(leiste->widgetForAction(a))) {
                t->setToolButtonStyle(Qt::ToolButtonIconOnly);
                t->setAccessibleName(a->toolTip().trimmed());
            }
        }
    }
}

// A form gets the pictures of its own folder when it is first shown, whoever made it.
class Formbilder : public QObject {
public:
    Formbilder(QWidget *hauptfenster) : QObject(hauptfenster), m_hauptfenster(hauptfenster) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (w->isWindow() && w != m_hauptfenster && !w->objectName().isEmpty() && !w->property("formbilder").toBool()) {
            w->setProperty("formbilder", true);
            if (QFileInfo(bilderordner(w->objectName())).isDir())
                bildersetzen(w, w->objectName());
        }
        return false;
    }

private:
    QWidget *m_hauptfenster;
};

} // namespace

void knopfbildersetzen(QWidget *fenster)
{
    bildersetzen(fenster, {});
    zd::spaetbildervorzeichnen(3);
    QCoreApplication::instance()->installEventFilter(new Formbilder(fenster));
}
