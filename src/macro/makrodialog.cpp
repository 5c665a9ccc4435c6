// The macro's run-time dialog: BEGINDIALOG, the containers, the element words, the waiting
// and the live end, the result variables, and the event handlers the elements share.
#include "macro/makrodialogzustand.h"

#include "files/einstellungsgruppen.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makroworte.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "platform/dialoge.h"
#include "platform/shell.h"
#include "render/fspin.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

std::uint8_t dialogframeoffen = 0;
std::uint8_t dialogpaneloffen = 0;
std::uint8_t dialogpanelimframe = 0;
QString dialogletzteart;
std::uint8_t listboxmeldung = 0;

namespace {

Makromodell &m() { return makromodell(); }

Makrodialog dialog;

const char *const kArtnamen[] = {"label",      "button",   "paintbox",   "livebutton", "frame",     "panel",
                                 "radiobutton", "edit",    "spinedit",   "stringgrid", "tavrikedit", "checkbox",
                                 "image",      "",         "combobox",   "listbox",    "radiogroup"};
static_assert(std::size(kArtnamen) == std::size_t(Elementart::anzahl));

// The module's focus texts: every edit-like element writes them on its way in and out.
QString eintrittstext, austrittstext;

void tabellenleeren()
{
    for (auto &t : dialog.tabellen)
        t.assign(1, nullptr);
}

void freigeben()
{
    if (dialog.form)
        delete dialog.form.data();
    dialog.form = nullptr;
    if (!dialog.tabellen[0].empty())
        dialog.tabellen[0][0] = nullptr;
    makroeditoroffen = 0;
}

QFont makrolaufschrift(QColor *farbe = nullptr)
{
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    if (farbe)
        *farbe = Qt::black;
    return f;
}

void schriftfarbe(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rolle, c);
    w->setPalette(p);
}

void hintergrund(QWidget *w, std::int32_t farbe)
{
    QPalette p = w->palette();
    const QColor c(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void schriftregel(QWidget *w, QWidget *container)
{
    // An explicit font stops the element following its container's.
    w->setFont(makrolaeuft ? makrolaufschrift() : container->font());
    schriftfarbe(w, Qt::black);
}

int textbreite(const QString &text)
{
    return QFontMetrics(dialog.form ? dialog.form->font() : QApplication::font()).horizontalAdvance(text);
}

// ---- the event handlers of the elements

void ergebnis(const QString &name, const QString &wert) { m().variablesetzen(name, wert); }

QString spintext(const TFSpinEdit *s) { return makrozahltext(double(s->GetValue())); }

void naechstesfeld(QWidget *w)
{
    // What the form does on the message for the next dialog control.
    if (QWidget *n = w->nextInFocusChain(); n && n != w) {
        while (n != w && !(n->focusPolicy() & Qt::TabFocus && n->isVisible() && n->isEnabled()))
            n = n->nextInFocusChain();
        n->setFocus(Qt::TabFocusReason);
    }
}

void tavrikEdit1Exit(TtavrikEdit *e)
{
    austrittstext = e->text();
    elementgeaendertsetzen(e, austrittstext != eintrittstext ? 1 : 0);
    QString t;
    if (!formatiereZahl(makrozahltext(tavrikwert(e)), e->nachkomma, t))
        return;
    e->setText(t);
}

bool tavrikzeichen(QChar c)
{
    return c == QChar(8) || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('.')
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

class Elementereignisse : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *ev) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            return false;
        const bool tavrik = dynamic_cast<TtavrikEdit *>(w) != nullptr;
        auto *spin = qobject_cast<TFSpinEdit *>(w);
        switch (ev->type()) {
        case QEvent::FocusIn:
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QListWidget *>(w)) {
                elementtagsetzen(w, 1);
            } else if (spin) {
                eintrittstext = spintext(spin);
                elementgeaendertsetzen(w, 0);
            } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
                eintrittstext = e->text();
                elementgeaendertsetzen(w, 0);
            }
            break;
        case QEvent::FocusOut:
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QListWidget *>(w)) {
                elementtagsetzen(w, 0);
            } else if (tavrik) {
                tavrikEdit1Exit(static_cast<TtavrikEdit *>(w));
            } else if (spin) {
                austrittstext = spintext(spin);
                elementgeaendertsetzen(w, austrittstext != eintrittstext ? 1 : 0);
            } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
                austrittstext = e->text();
                elementgeaendertsetzen(w, austrittstext != eintrittstext ? 1 : 0);
            }
            break;
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(ev);
            if (spin)
                break; // spin edits have no key-down handler
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                naechstesfeld(w);
                return true;
            }
            if (tavrik && !k->text().isEmpty() && k->text().at(0).isPrint() && !tavrikzeichen(k->text().at(0)))
                return true;
            break;
        }
        case QEvent::MouseButtonRelease:
            if (qobject_cast<QLabel *>(w) && w->property("zdbildknopf").toBool())
                rkbuttonClick(w);
            break;
        default:
            break;
        }
        return false;
    }
};

Elementereignisse &ereignisse()
{
    static auto *e = new Elementereignisse;
    return *e;
}

// Grid cells centred (1) or right-aligned (2 and more), outside the fixed rows and columns.
class Gitterzellen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        auto *g = qobject_cast<QTableWidget *>(parent());
        const int tag = g ? elementtag(g) : 0;
        const int fs = g ? g->property("zdfestespalten").toInt() : 0, fz = g ? g->property("zdfestezeilen").toInt() : 0;
        if (tag <= 0 || i.column() < fs || i.row() < fz) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        p->fillRect(o.rect, o.palette.base());
        const QRect r = o.rect.adjusted(2, 0, -2, 0);
        p->setPen(o.palette.color(QPalette::Text));
        p->drawText(r, Qt::TextSingleLine | Qt::AlignVCenter | (tag == 1 ? Qt::AlignHCenter : Qt::AlignRight),
                    i.data().toString());
    }
};

// Picture list items: the picture of the macro folder 6 pixels in, never the text.
class Bildlistenzeilen : public QStyledItemDelegate {
public:
    Bildlistenzeilen(int hoehe, QObject *p) : QStyledItemDelegate(p), m_hoehe(hoehe) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const bool gewaehlt = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, gewaehlt ? o.palette.color(QPalette::Highlight) : o.palette.color(QPalette::Button));
        const QString text = i.data().toString();
        const QString pfad = makroquellpfad + text;
        if (!text.isEmpty() && QFileInfo::exists(pfad))
            p->drawPixmap(o.rect.topLeft() + QPoint(6, 6), QPixmap(pfad));
    }
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &) const override
    {
        return QSize(o.rect.width(), m_hoehe);
    }

private:
    int m_hoehe;
};

void bildlisteklick(QListWidget *l)
{
    l->viewport()->update();
    const int tag = elementtag(l);
    if (tag != 0 && !makrodialoglive) {
        listboxmeldung = std::uint8_t(tag);
        rkbuttonClick(l);
    }
}

// ---- the words

void wort_begindialog()
{
    if (!makrooperanden(3, QStringLiteral("BEGINDIALOG")))
        return;
    if (dialog.form) {
        freigeben();
        makrodialoglive = 0;
        rkfehler(7, QStringLiteral("BEGINDIALOG"));
        return;
    }
    const QString titel = m().oben(3);
    const std::int32_t b = makroganzzahl(m().oben(2)), h = makroganzzahl(m().oben(1));
    makrodialoglive = 0;
    makroeditoroffen = 1;
    dialogletzteart.clear();
    m().pop(3);
    tabellenleeren();
    dialog.hilfebutton = nullptr;
    dialog.hilfedatei.clear();
    listboxmeldung = 0;
    // Containers of a dialog ended while they were open are gone; their flags must not reach
    // into this one.
    dialogframeoffen = dialogpaneloffen = dialogpanelimframe = 0;
    auto *f = new QDialog;
    f->setObjectName(QStringLiteral("Makrodialog"));
    f->setWindowTitle(titel);
    f->setFixedSize(b, h);
    QFont schrift = f->font();
    schrift.setPixelSize(12);
    f->setFont(makrolaeuft ? makrolaufschrift() : schrift);
    hintergrund(f, dialogfarbe);
    dialog.form = f;
    dialog.tabellen[0][0] = f;
}

void wort_beginframe()
{
    if (!dialogelementpruefen(5, "BEGINFRAME"))
        return;
    if (dialogframeoffen) {
        rkfehler(34, QStringLiteral("BEGINFRAME"));
        return;
    }
    const QString titel = m().oben(5);
    const int x = makroganzzahl(m().oben(4)), y = makroganzzahl(m().oben(3)), b = makroganzzahl(m().oben(2)),
              h = makroganzzahl(m().oben(1));
    m().pop(5);
    QWidget *eltern = dialogpaneloffen && dialog.letztes(Elementart::panel) ? dialog.letztes(Elementart::panel)
                                                                               : dialog.form.data();
    auto *g = new QGroupBox(titel, eltern);
    g->setGeometry(x, y, b, h);
    hintergrund(g, dialogfarbe);
    if (makrolaeuft) {
        g->setFont(makrolaufschrift());
        schriftfarbe(g, Qt::blue);
    }
    g->show();
    dialogelementeintragen(Elementart::frame, g);
    dialogframeoffen = 1;
}

void wort_endframe()
{
    if (!dialog.form) {
        rkfehler(8, QStringLiteral("ENDFRAME"));
        return;
    }
    if (makrodialoglive) {
        rkfehler(35, QStringLiteral("ENDFRAME"));
        return;
    }
    if (!dialogframeoffen) {
        rkfehler(32, QStringLiteral("ENDFRAME"));
        return;
    }
    dialogframeoffen = 0;
}

void wort_beginpanel()
{
    if (!dialogelementpruefen(4, "BEGINPANEL"))
        return;
    if (dialogpaneloffen) {
        rkfehler(34, QStringLiteral("BEGINPANEL"));
        return;
    }
    const int x = makroganzzahl(m().oben(4)), y = makroganzzahl(m().oben(3)), b = makroganzzahl(m().oben(2)),
              h = makroganzzahl(m().oben(1));
    m().pop(4);
    QWidget *eltern = dialog.form;
    if (dialogframeoffen && dialog.letztes(Elementart::frame)) {
        eltern = dialog.letztes(Elementart::frame);
        dialogpanelimframe = 1;
        dialogframeoffen = 0;
    } else {
        dialogpanelimframe = 0;
    }
    auto *p = new QFrame(eltern);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    p->setGeometry(x, y, b, h);
    p->show();
    dialogelementeintragen(Elementart::panel, p);
    dialogpaneloffen = 1;
}

void wort_endpanel()
{
    if (!dialog.form) {
        rkfehler(8, QStringLiteral("ENDPANEL"));
        return;
    }
    if (!dialogpaneloffen) {
        rkfehler(33, QStringLiteral("ENDPANEL"));
        return;
    }
    if (makrodialoglive) {
        rkfehler(35, QStringLiteral("ENDPANEL"));
        return;
    }
    if (dialogpanelimframe) {
        dialogframeoffen = 1;
        dialogpanelimframe = 0;
    }
    dialogpaneloffen = 0;
}

void wort_label()
{
    if (!dialogelementpruefen(3, "LABEL"))
        return;
    QWidget *c = dialogcontainer();
    auto *l = new QLabel(m().oben(3), c);
    const int x = makroganzzahl(m().oben(2)), y = makroganzzahl(m().oben(1));
    m().pop(3);
    dialogelementeintragen(Elementart::label, l);
    dialogelementplatzieren(l, c, x, y);
    l->adjustSize();
}

void wort_button()
{
    if (!dialogelementpruefen(3, "BUTTON"))
        return;
    QWidget *c = dialogcontainer();
    auto *k = new QPushButton(m().oben(3), c);
    const int x = makroganzzahl(m().oben(2)), y = makroganzzahl(m().oben(1));
    m().pop(3);
    k->setAutoDefault(false);
    dialogelementeintragen(Elementart::button, k);
    dialogelementplatzieren(k, c, x, y);
    k->resize(std::max(75, k->sizeHint().width()), 25);
    QObject::connect(k, &QPushButton::clicked, k, [k] { rkbuttonClick(k); });
}

void wort_helpbutton()
{
    if (!dialogelementpruefen(3, "HELPBUTTON"))
        return;
    QWidget *c = dialogcontainer();
    dialog.hilfedatei = m().oben(3);
    auto *k = new QPushButton(QStringLiteral("&Hilfe"), c);
    const int x = makroganzzahl(m().oben(2)), y = makroganzzahl(m().oben(1));
    m().pop(3);
    k->setAutoDefault(false);
    dialogelementplatzieren(k, c, x, y);
    k->resize(std::max(75, k->sizeHint().width()), 25);
    dialog.hilfebutton = k;
    // An earlier help button opens the newest file: the name is read at the click.
    QObject::connect(k, &QPushButton::clicked, k,
                     [] { zd::shell::dokumentOeffnen(makroquellpfad + dialog.hilfedatei); });
    // The help button takes a number but is no result button.
    dialog.tabellen[std::size_t(Elementart::button)].emplace_back(nullptr);
}

void wort_livebutton()
{
    if (!dialogelementpruefen(8, "LIVEBUTTON"))
        return;
    QWidget *c = dialogcontainer();
    const QString titel = m().oben(8), glyphe = m().oben(7);
    const int x = makroganzzahl(m().oben(6)), y = makroganzzahl(m().oben(5)), b = makroganzzahl(m().oben(4)),
              h = makroganzzahl(m().oben(3)), gruppe = makroganzzahl(m().oben(2)), flach = makroganzzahl(m().oben(1));
    m().pop(8);
    auto *k = new QToolButton(c);
    k->setText(titel);
    k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    k->setAutoRaise(flach != 0);
    k->setProperty("zdgruppe", gruppe);
    k->setCheckable(gruppe > 0);
    dialogelementeintragen(Elementart::livebutton, k);
    dialogelementplatzieren(k, c, x, y);
    k->resize(b, h);
    if (gruppe > 0)
        QObject::connect(k, &QToolButton::toggled, k, [k, gruppe](bool an) {
            if (!an || !k->parentWidget())
                return;
            for (auto *n : k->parentWidget()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
                if (n != k && n->property("zdgruppe").toInt() == gruppe)
                    n->setChecked(false);
        });
    if (!glyphe.isEmpty()) {
        QPixmap bild;
        if (makrobildladen(glyphe, bild, true))
            k->setIcon(bild);
    }
}

void wort_radiobutton()
{
    if (!dialogelementpruefen(3, "RADIOBUTTON"))
        return;
    QWidget *c = dialogcontainer();
    dialogletzteart = QStringLiteral("radiobutton");
    auto *r = new QRadioButton(m().oben(3), c);
    const int x = makroganzzahl(m().oben(2)), y = makroganzzahl(m().oben(1));
    m().pop(3);
    const std::int64_t n = dialogelementeintragen(Elementart::radiobutton, r);
    hintergrund(r, dialogfarbe);
    dialogelementplatzieren(r, c, x, y);
    r->resize(textbreite(r->text()) + 20, r->sizeHint().height());
    r->setChecked(n == 1);
}

void wort_checkbox()
{
    if (!dialogelementpruefen(3, "CHECKBOX"))
        return;
    QWidget *c = dialogcontainer();
    dialogletzteart = QStringLiteral("checkbox");
    auto *k = new QCheckBox(m().oben(3), c);
    const int x = makroganzzahl(m().oben(2)), y = makroganzzahl(m().oben(1));
    m().pop(3);
    dialogelementeintragen(Elementart::checkbox, k);
    hintergrund(k, dialogfarbe);
    dialogelementplatzieren(k, c, x, y);
    k->resize(textbreite(k->text()) + 20, k->sizeHint().height());
}

void edit(const char *wort, bool mittext)
{
    const std::uint32_t n = mittext ? 4 : 3;
    if (!dialogelementpruefen(n, wort))
        return;
    QWidget *c = dialogcontainer();
    if (!mittext)
        dialogletzteart = QStringLiteral("edit");
    auto *e = new QLineEdit(c);
    const int b = makroganzzahl(m().oben(n)), x = makroganzzahl(m().oben(n - 1)), y = makroganzzahl(m().oben(n - 2));
    if (mittext)
        e->setText(m().oben(1));
    m().pop(n);
    dialogelementeintragen(Elementart::edit, e);
    dialogelementplatzieren(e, c, x, y);
    e->resize(b, e->sizeHint().height());
    elementgeaendertsetzen(e, 0);
    e->installEventFilter(&ereignisse());
}

void wort_edit() { edit("EDIT", false); }
void wort_defaultedit() { edit("DEFAULTEDIT", true); }

void wort_setspinedit()
{
    if (!makrooperanden(2, QStringLiteral("SETSPINEDIT")))
        return;
    spinnachkomma = makroganzzahl(m().oben(2));
    spinschritt = makrozahl(m().oben(1));
    m().pop(2);
}

void wort_spinedit()
{
    if (!dialogelementpruefen(6, "SPINEDIT"))
        return;
    QWidget *c = dialogcontainer();
    dialogletzteart = QStringLiteral("spinedit");
    const int b = makroganzzahl(m().oben(6)), x = makroganzzahl(m().oben(5)), y = makroganzzahl(m().oben(4));
    const double wert = makrozahl(m().oben(3)), min = makrozahl(m().oben(2)), max = makrozahl(m().oben(1));
    m().pop(6);
    auto *s = new TFSpinEdit(c);
    s->setMinValue(float(min));
    s->setMaxValue(float(max));
    s->setPrecision(std::clamp(spinnachkomma, 0, 255));
    s->setIncrement(float(spinschritt));
    s->SetValue(float(wert));
    dialogelementeintragen(Elementart::spinedit, s);
    dialogelementplatzieren(s, c, x, y);
    s->resize(b, s->sizeHint().height());
    elementgeaendertsetzen(s, 0);
    s->installEventFilter(&ereignisse());
}

void tavrikschritt(int code, const std::function<void()> &schritt)
{
    try {
        schritt();
    } catch (const Makrowertfehler &) {
        zd::meldung(QStringLiteral("Fehlercode %1").arg(code), zd::Symbol::Info);
    } catch (const std::exception &) {
        zd::meldung(QStringLiteral("Fehlercode %1").arg(code), zd::Symbol::Info);
    }
}

void wort_tavrikedit()
{
    if (!dialogelementpruefen(7, "TAVRIKEDIT"))
        return;
    QString op[7];
    TtavrikEdit *e = nullptr;
    QWidget *c = dialogcontainer();
    int nachkomma = 2;
    tavrikschritt(110, [&] {
        dialogletzteart = QStringLiteral("tavrikedit");
        for (int i = 0; i < 7; ++i)
            op[i] = m().oben(std::uint32_t(7 - i));
        m().pop(7);
    });
    tavrikschritt(111, [&] {
        e = new TtavrikEdit(c);
        dialogelementeintragen(Elementart::tavrikedit, e);
    });
    if (!e)
        return;
    tavrikschritt(115, [&] {
        e->min = makrozahl(op[4]);
        e->max = makrozahl(op[5]);
        nachkomma = std::min(int(std::uint8_t(makroganzzahl(op[6]) & 0xFF)), 3);
    });
    e->nachkomma = std::uint8_t(nachkomma);
    QString text;
    if (!formatiereZahl(op[3], nachkomma, text))
        text = QStringLiteral("1");
    tavrikschritt(117, [&] {
        e->setText(text);
        e->resize(makroganzzahl(op[0]), 30);
    });
    tavrikschritt(118, [&] {
        e->move(makroganzzahl(op[1]), makroganzzahl(op[2]));
        elementgeaendertsetzen(e, 0);
        e->installEventFilter(&ereignisse());
        e->show();
    });
    schriftregel(e, c);
    e->setAlignment(Qt::AlignCenter);
}

void wort_stringgrid()
{
    if (!dialogelementpruefen(9, "STRINGGRID"))
        return;
    QWidget *c = dialogcontainer();
    dialogletzteart = QStringLiteral("stringgrid");
    int v[9];
    for (int i = 0; i < 9; ++i)
        v[i] = makroganzzahl(m().oben(std::uint32_t(9 - i)));
    m().pop(9);
    auto *g = new QTableWidget(std::max(v[5], 0), std::max(v[4], 0), c);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setProperty("zdfestespalten", v[6]);
    g->setProperty("zdfestezeilen", v[7]);
    elementtagsetzen(g, v[8]);
    g->setItemDelegate(new Gitterzellen(g));
    for (int r = 0; r < g->rowCount(); ++r)
        for (int s = 0; s < g->columnCount(); ++s) {
            auto *i = new QTableWidgetItem;
            if (r < v[7] || s < v[6]) {
                i->setBackground(g->palette().button());
                i->setFlags(Qt::ItemIsEnabled);
            }
            g->setItem(r, s, i);
        }
    dialogelementeintragen(Elementart::stringgrid, g);
    dialogelementplatzieren(g, c, v[2], v[3]);
    g->resize(v[0], v[1]);
    g->installEventFilter(&ereignisse());
}

// Takes n items from the top: the value nearest the fixed operands is the first.
QStringList eintraegenehmen(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i) {
        l << m().oben(1);
        m().pop(1);
    }
    return l;
}

// The item count on top and whether the items lie below the fixed operands.
bool listenpruefen(std::uint32_t fest, const char *wort, int &n)
{
    if (!dialogelementpruefen(fest, wort))
        return false;
    n = makroganzzahl(m().oben(1));
    if (n >= 0 && m().stapelzaehler < fest + std::uint32_t(n)) {
        rkfehler(1, QString::fromLatin1(wort));
        return false;
    }
    return true;
}

void wort_combobox()
{
    int n = 0;
    if (!listenpruefen(4, "COMBOBOX", n))
        return;
    QWidget *c = dialogcontainer();
    dialogletzteart = QStringLiteral("combobox");
    const int b = makroganzzahl(m().oben(4)), x = makroganzzahl(m().oben(3)), y = makroganzzahl(m().oben(2));
    m().pop(4);
    auto *k = new QComboBox(c);
    k->setEditable(false);
    dialogelementeintragen(Elementart::combobox, k);
    dialogelementplatzieren(k, c, x, y);
    k->resize(b, k->sizeHint().height());
    k->addItems(eintraegenehmen(n));
    k->setCurrentIndex(k->count() ? 0 : -1);
    elementtagsetzen(k, 0);
    k->installEventFilter(&ereignisse());
    QObject::connect(k, qOverload<int>(&QComboBox::activated), k, [k](int) { elementtagsetzen(k, 0); });
}

QListWidget *liste(QWidget *c, int b, int h, int x, int y, const QStringList &eintraege)
{
    auto *l = new QListWidget(c);
    dialogelementeintragen(Elementart::listbox, l);
    dialogelementplatzieren(l, c, x, y);
    l->resize(b, h);
    l->addItems(eintraege);
    if (l->count())
        l->setCurrentRow(0);
    return l;
}

void wort_listbox()
{
    int n = 0;
    if (!listenpruefen(5, "LISTBOX", n))
        return;
    QWidget *c = dialogcontainer();
    dialogletzteart = QStringLiteral("listbox");
    const int b = makroganzzahl(m().oben(5)), h = makroganzzahl(m().oben(4)), x = makroganzzahl(m().oben(3)),
              y = makroganzzahl(m().oben(2));
    m().pop(5);
    QListWidget *l = liste(c, b, h, x, y, eintraegenehmen(n));
    elementtagsetzen(l, 0);
    l->installEventFilter(&ereignisse());
    QObject::connect(l, &QListWidget::itemClicked, l, [l] { elementtagsetzen(l, 0); });
}

void wort_imagelistbox()
{
    int n = 0;
    if (!listenpruefen(7, "IMAGELISTBOX", n))
        return;
    QWidget *c = dialogcontainer();
    dialogletzteart = QStringLiteral("listbox");
    const int b = makroganzzahl(m().oben(7)), h = makroganzzahl(m().oben(6)), x = makroganzzahl(m().oben(5)),
              y = makroganzzahl(m().oben(4)), zeile = makroganzzahl(m().oben(3)), meldung = makroganzzahl(m().oben(2));
    m().pop(7);
    QListWidget *l = liste(c, b, h, x, y, eintraegenehmen(n));
    l->setFont(c->font());
    schriftfarbe(l, Qt::black);
    l->setUniformItemSizes(true);
    l->setItemDelegate(new Bildlistenzeilen(zeile, l));
    elementtagsetzen(l, meldung);
    QObject::connect(l, &QListWidget::itemClicked, l, [l] { bildlisteklick(l); });
}

// A radio group: its buttons in one exclusive group, the index is the checked button's id.
class Radiogruppe : public QGroupBox {
public:
    Radiogruppe(const QString &titel, QWidget *eltern) : QGroupBox(titel, eltern), knoepfe(this)
    {
        new QVBoxLayout(this);
    }
    void eintragen(const QStringList &l)
    {
        for (const QString &t : l) {
            auto *r = new QRadioButton(t, this);
            knoepfe.addButton(r, int(knoepfe.buttons().size()));
            layout()->addWidget(r);
        }
    }
    int index() const { return knoepfe.checkedId(); }
    void setIndex(int i)
    {
        if (QAbstractButton *b = knoepfe.button(i))
            b->setChecked(true);
        else if (i < 0 && knoepfe.checkedButton()) {
            knoepfe.setExclusive(false);
            knoepfe.checkedButton()->setChecked(false);
            knoepfe.setExclusive(true);
        } else if (i >= 0)
            throw Makrowertfehler{QStringLiteral("Index")};
    }
    QButtonGroup knoepfe;
};

void wort_radiogroup()
{
    int n = 0;
    if (!listenpruefen(6, "RADIOGROUP", n))
        return;
    QWidget *c = dialogcontainer();
    dialogletzteart = QStringLiteral("radiogroup");
    QString titel = m().oben(6);
    if (titel == QLatin1String("()"))
        titel.clear();
    const int b = makroganzzahl(m().oben(5)), h = makroganzzahl(m().oben(4)), x = makroganzzahl(m().oben(3)),
              y = makroganzzahl(m().oben(2));
    m().pop(6);
    auto *g = new Radiogruppe(titel, c);
    dialogelementeintragen(Elementart::radiogroup, g);
    dialogelementplatzieren(g, c, x, y);
    g->resize(b, h);
    g->eintragen(eintraegenehmen(n));
    g->setIndex(n > 0 ? 0 : -1);
}

void bild(const char *wort, bool knopf)
{
    if (!dialogelementpruefen(6, wort))
        return;
    QWidget *c = dialogcontainer();
    const QString datei = m().oben(6);
    const int x = makroganzzahl(m().oben(5)), y = makroganzzahl(m().oben(4)), b = makroganzzahl(m().oben(3)),
              h = makroganzzahl(m().oben(2)), modus = makroganzzahl(m().oben(1));
    m().pop(6);
    auto *l = new QLabel(c);
    dialogelementeintragen(knopf ? Elementart::imagebutton : Elementart::image, l);
    l->setGeometry(x, y, b, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const bool gestreckt = knopf ? modus == 1 : (modus == 1 || modus == 3);
    l->setScaledContents(gestreckt);
    l->setProperty("zdtransparent", !knopf && (modus == 2 || modus == 3));
    if (knopf) {
        l->setProperty("zdbildknopf", true);
        l->installEventFilter(&ereignisse());
    }
    l->show();
    QPixmap p;
    if (makrobildladen(datei, p, true)) {
        if (l->property("zdtransparent").toBool()) {
            // The colour of the bottom left pixel shows through, as the image controls do it.
            const QImage i = p.toImage();
            p.setMask(QBitmap::fromImage(i.createMaskFromColor(i.pixel(0, i.height() - 1), Qt::MaskInColor)));
        }
        l->setPixmap(p);
    }
}

void wort_image() { bild("IMAGE", false); }
void wort_imagebutton() { bild("IMAGEBUTTON", true); }

void ergebnisseanfang()
{
    ergebnis(QStringLiteral("rkbutton"), QStringLiteral("0"));
    ergebnis(QStringLiteral("rkimagebutton"), QStringLiteral("0"));
    ergebnis(QStringLiteral("rkradiobutton"), QStringLiteral("0"));
}

void zeigen()
{
    dialog.form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.form->show();
}

void wort_enddialog()
{
    if (!dialog.form) {
        rkfehler(8, QStringLiteral("ENDDIALOG"));
        return;
    }
    ergebnisseanfang();
    zeigen();
    // The abort button ends the wait as well, so the run never hangs on a dialog.
    while (dialog.form && dialog.form->isVisible() && !makroabbruch)
        makrodienste().pause(1);
    freigeben();
}

void wort_showlivedialog()
{
    if (!dialog.form) {
        rkfehler(8, QStringLiteral("SHOWLIVEDIALOG"));
        return;
    }
    makrodialoglive = 1;
    ergebnisseanfang();
    zeigen();
    makrodienste().pause(1);
    Makromodell &mm = m();
    ++mm.schleifentiefe;
    if (mm.schleifenstapel.size() <= mm.schleifentiefe)
        mm.schleifenstapel.resize(mm.schleifentiefe + 1);
    mm.schleifenstapel[mm.schleifentiefe] = {programmzeiger, 1, 0};
}

void wort_endlivedialog()
{
    if (!dialog.form) {
        rkfehler(8, QStringLiteral("ENDLIVEDIALOG"));
        return;
    }
    // Live mode holds through the wait, so a picture list clicked now only selects.
    makrodienste().pause(1);
    Makromodell &mm = m();
    if (!dialog.form || !dialog.form->isVisible() || makroabbruch) {
        makrodialoglive = 0;
        if (mm.schleifentiefe > 0)
            --mm.schleifentiefe;
        freigeben();
        return;
    }
    // The loop body runs again: SHOWLIVEDIALOG set this record, and the token loop steps past it.
    if (mm.schleifentiefe > 0)
        programmzeiger = mm.schleifenstapel[mm.schleifentiefe].start;
}

int elementnummer(const QString &wort)
{
    static const struct {
        const char *wort;
        Elementart art;
    } zuordnung[] = {
        {"LIVEBUTTON", Elementart::livebutton}, {"LABEL", Elementart::label},
        {"CHECKBOX", Elementart::checkbox},     {"STRINGGRID", Elementart::stringgrid},
        {"BUTTON", Elementart::button},         {"PAINTBOX", Elementart::paintbox},
        {"BEGINFRAME", Elementart::frame},      {"BEGINPANEL", Elementart::panel},
        {"RADIOBUTTON", Elementart::radiobutton}, {"EDIT", Elementart::edit},
        {"DEFAULTEDIT", Elementart::edit},      {"SPINEDIT", Elementart::spinedit},
        {"TAVRIKEDIT", Elementart::tavrikedit}, {"IMAGE", Elementart::image},
        {"IMAGEBUTTON", Elementart::imagebutton}, {"LISTBOX", Elementart::listbox},
        {"IMAGELISTBOX", Elementart::listbox},  {"COMBOBOX", Elementart::combobox},
        {"RADIOGROUP", Elementart::radiogroup},
    };
    for (const auto &z : zuordnung)
        if (wort == QLatin1String(z.wort))
            return int(dialog.anzahl(z.art));
    return -1;
}

} // namespace

// ---- shared with the value and paint words

Makrodialog &makrodialog() { return dialog; }

QWidget *Makrodialog::element(Elementart art, std::int64_t n) const
{
    const auto &t = tabellen[std::size_t(art)];
    if (n < 0 || n >= std::int64_t(t.size()) || (n == 0 && art != Elementart::label))
        return nullptr;
    return t[std::size_t(n)].data();
}

bool elementartlesen(const QString &kleinername, Elementart &art)
{
    if (kleinername.isEmpty())
        return false;
    for (std::size_t i = 0; i < std::size(kArtnamen); ++i)
        if (kleinername == QLatin1String(kArtnamen[i])) {
            art = Elementart(i);
            return true;
        }
    return false;
}

bool formatiereZahl(const QString &text, int nachkomma, QString &ergebnis)
{
    // makrozahllesen takes "." and "," alike, which is the normalisation the edit needs.
    QString t = text.isEmpty() ? QStringLiteral("0") : text;
    if (t.startsWith(QLatin1Char(',')) || t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    double v = 0;
    if (!makrozahllesen(t, v))
        return false;
    if (nachkomma < 0 || nachkomma > 3) {
        ergebnis.clear();
        return true;
    }
    ergebnis = QString::number(v, 'f', nachkomma);
    if (ergebnis.toDouble() == 0)
        ergebnis = QString::number(0.0, 'f', nachkomma); // no "-0,00"
    ergebnis.replace(QLatin1Char('.'), QLatin1Char(','));
    return true;
}

int elementgeaendert(const QWidget *w) { return w->property("zdgeaendert").toInt(); }
void elementgeaendertsetzen(QWidget *w, int wert) { w->setProperty("zdgeaendert", wert); }
int elementtag(const QWidget *w) { return w->property("zdtag").toInt(); }
void elementtagsetzen(QWidget *w, int wert) { w->setProperty("zdtag", wert); }

double tavrikwert(const TtavrikEdit *e)
{
    double v = 0;
    QString t = e->text();
    if (t.startsWith(QLatin1Char(',')) || t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    if (!makrozahllesen(t, v))
        v = 0;
    if (!(v >= e->min))
        v = e->min;
    if (v > e->max)
        v = e->max;
    return v;
}

bool dialogelementpruefen(std::uint32_t n, const char *wort)
{
    if (!makrooperanden(n, QString::fromLatin1(wort)))
        return false;
    if (!dialog.form) {
        rkfehler(8, QString::fromLatin1(wort));
        return false;
    }
    if (makrodialoglive) {
        rkfehler(35, QString::fromLatin1(wort));
        return false;
    }
    return true;
}

QWidget *dialogcontainer()
{
    if (dialogframeoffen)
        if (QWidget *f = dialog.letztes(Elementart::frame))
            return f;
    if (dialogpaneloffen)
        if (QWidget *p = dialog.letztes(Elementart::panel))
            return p;
    return dialog.form;
}

std::int64_t dialogelementeintragen(Elementart art, QWidget *w)
{
    auto &t = dialog.tabellen[std::size_t(art)];
    t.emplace_back(w);
    return std::int64_t(t.size()) - 1;
}

void dialogelementplatzieren(QWidget *w, QWidget *container, int x, int y)
{
    w->move(x, y);
    schriftregel(w, container);
    w->show();
}

void rkbuttonClick(QObject *sender)
{
    const auto nummer = [sender](Elementart art) {
        const auto &t = dialog.tabellen[std::size_t(art)];
        for (std::size_t i = 1; i < t.size(); ++i)
            if (t[i] && t[i].data() == sender)
                return int(i);
        return 0;
    };
    ergebnis(QStringLiteral("rkbutton"),
             QString::number(listboxmeldung != 0 ? int(listboxmeldung) : nummer(Elementart::button)));
    ergebnis(QStringLiteral("rkimagebutton"), QString::number(nummer(Elementart::imagebutton)));
    const auto alle = [](Elementart art, const auto &schreiben) {
        const auto &t = dialog.tabellen[std::size_t(art)];
        for (std::size_t i = 1; i < t.size(); ++i)
            if (t[i])
                schreiben(int(i), t[i].data());
    };
    if (dialog.anzahl(Elementart::radiobutton) > 0) {
        int gewaehlt = 0;
        alle(Elementart::radiobutton, [&](int i, QWidget *w) {
            if (static_cast<QRadioButton *>(w)->isChecked())
                gewaehlt = i;
        });
        ergebnis(QStringLiteral("rkradiobutton"), QString::number(gewaehlt));
    }
    alle(Elementart::edit, [](int i, QWidget *w) {
        ergebnis(QStringLiteral("rkedit%1").arg(i), static_cast<QLineEdit *>(w)->text());
    });
    alle(Elementart::spinedit, [](int i, QWidget *w) {
        ergebnis(QStringLiteral("rkspinedit%1").arg(i), spintext(static_cast<TFSpinEdit *>(w)));
    });
    alle(Elementart::checkbox, [](int i, QWidget *w) {
        ergebnis(QStringLiteral("rkcheck%1").arg(i), makrobool(static_cast<QCheckBox *>(w)->isChecked()));
    });
    alle(Elementart::combobox, [](int i, QWidget *w) {
        ergebnis(QStringLiteral("rkcombobox%1").arg(i), QString::number(static_cast<QComboBox *>(w)->currentIndex() + 1));
    });
    alle(Elementart::listbox, [](int i, QWidget *w) {
        ergebnis(QStringLiteral("rklistbox%1").arg(i), QString::number(static_cast<QListWidget *>(w)->currentRow() + 1));
    });
    alle(Elementart::radiogroup, [](int i, QWidget *w) {
        ergebnis(QStringLiteral("rkradiogroup%1").arg(i), QString::number(static_cast<Radiogruppe *>(w)->index() + 1));
    });
    if (dialog.form)
        dialog.form->hide();
}

bool makrobildladen(const QString &datei, QPixmap &bild, bool meldungbeifehlen)
{
    const QString pfad = makroquellpfad + datei;
    if (!QFileInfo::exists(pfad) || !bild.load(pfad)) {
        if (meldungbeifehlen)
            rkfehler(6, pfad);
        return false;
    }
    return true;
}

// The radio group's index for the value words.
int radiogruppenindex(QWidget *w) { return static_cast<Radiogruppe *>(w)->index(); }
void radiogruppenindexsetzen(QWidget *w, int i) { static_cast<Radiogruppe *>(w)->setIndex(i); }

namespace {
void vordergrund(bool an)
{
    if (!makrodialoglive || !dialog.form)
        return;
    const bool sichtbar = dialog.form->isVisible();
    dialog.form->setWindowFlag(Qt::WindowStaysOnTopHint, an);
    // Changing the flag hides the window.
    if (sichtbar)
        dialog.form->show();
}
} // namespace

Livedialogunten::Livedialogunten() { vordergrund(false); }
Livedialogunten::~Livedialogunten() { vordergrund(true); }

bool makrodialogvorhanden() { return !dialog.form.isNull(); }
void makrodialogfreigeben() { freigeben(); }

void makrodialogworteregistrieren()
{
    if (dialog.tabellen[0].empty())
        tabellenleeren();
    dialogelementzaehler = elementnummer;
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"BEGINDIALOG", wort_begindialog},   {"BEGINFRAME", wort_beginframe},   {"ENDFRAME", wort_endframe},
        {"BEGINPANEL", wort_beginpanel},     {"ENDPANEL", wort_endpanel},       {"LABEL", wort_label},
        {"BUTTON", wort_button},             {"HELPBUTTON", wort_helpbutton},   {"LIVEBUTTON", wort_livebutton},
        {"RADIOBUTTON", wort_radiobutton},   {"CHECKBOX", wort_checkbox},       {"EDIT", wort_edit},
        {"DEFAULTEDIT", wort_defaultedit},   {"SETSPINEDIT", wort_setspinedit}, {"SPINEDIT", wort_spinedit},
        {"TAVRIKEDIT", wort_tavrikedit},     {"STRINGGRID", wort_stringgrid},   {"COMBOBOX", wort_combobox},
        {"LISTBOX", wort_listbox},           {"IMAGELISTBOX", wort_imagelistbox}, {"RADIOGROUP", wort_radiogroup},
        {"IMAGE", wort_image},               {"IMAGEBUTTON", wort_imagebutton}, {"ENDDIALOG", wort_enddialog},
        {"SHOWLIVEDIALOG", wort_showlivedialog}, {"ENDLIVEDIALOG", wort_endlivedialog},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
    makrodialogwerteregistrieren();
    makromalworteregistrieren();
}
