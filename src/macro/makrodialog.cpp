// The macro's waiting run-time dialog: BEGINDIALOG, the label, button, help button, check box
// and edit elements, ENDDIALOG and the result variables written by a button.
#include "files/einstellungsgruppen.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makroworte.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "platform/shell.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <vector>

namespace {

Makromodell &m() { return makromodell(); }

struct Dialogzustand {
    QPointer<QDialog> form;
    std::vector<QPointer<QLabel>> labels;
    std::vector<QPointer<QPushButton>> buttons; // a help button has an empty entry
    std::vector<QPointer<QCheckBox>> checkboxen;
    std::vector<QPointer<QLineEdit>> edits;
    QString hilfedatei;
};

Dialogzustand dialog;

void freigeben()
{
    if (dialog.form)
        delete dialog.form.data();
    dialog = {};
    makroeditoroffen = 0;
}

// The shared checks of the element words; false when the word must not go on.
bool elementpruefen(std::uint32_t n, const char *wort)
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

template <typename T> void platzieren(T *w, const QString &x, const QString &y)
{
    w->move(makroganzzahl(x), makroganzzahl(y));
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
    w->show();
}

void ergebnis(const QString &name, const QString &wert) { m().variablesetzen(name, wert); }

void rkbuttonClick(QPushButton *sender)
{
    int nummer = 0;
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i)
        if (dialog.buttons[i] && dialog.buttons[i] == sender)
            nummer = int(i) + 1;
    ergebnis(QStringLiteral("rkbutton"), QString::number(nummer));
    ergebnis(QStringLiteral("rkimagebutton"), QStringLiteral("0"));
    for (std::size_t i = 0; i < dialog.edits.size(); ++i)
        ergebnis(QStringLiteral("rkedit%1").arg(i + 1), dialog.edits[i] ? dialog.edits[i]->text() : QString());
    for (std::size_t i = 0; i < dialog.checkboxen.size(); ++i)
        ergebnis(QStringLiteral("rkcheck%1").arg(i + 1),
                 makrobool(dialog.checkboxen[i] && dialog.checkboxen[i]->isChecked()));
    if (dialog.form)
        dialog.form->hide();
}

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
    m().pop(3);
    dialog = {};
    auto *f = new QDialog;
    f->setObjectName(QStringLiteral("Makrodialog"));
    f->setWindowTitle(titel);
    f->setFixedSize(b, h);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(dialogfarbe & 0xFF, (dialogfarbe >> 8) & 0xFF, (dialogfarbe >> 16) & 0xFF));
    f->setPalette(p);
    dialog.form = f;
    makroeditoroffen = 1;
}

void wort_label()
{
    if (!elementpruefen(3, "LABEL"))
        return;
    auto *l = new QLabel(m().oben(3), dialog.form);
    platzieren(l, m().oben(2), m().oben(1));
    l->adjustSize();
    m().pop(3);
    dialog.labels.emplace_back(l);
}

void wort_button()
{
    if (!elementpruefen(3, "BUTTON"))
        return;
    auto *k = new QPushButton(m().oben(3), dialog.form);
    platzieren(k, m().oben(2), m().oben(1));
    m().pop(3);
    QObject::connect(k, &QPushButton::clicked, k, [k] { rkbuttonClick(k); });
    dialog.buttons.emplace_back(k);
}

void wort_helpbutton()
{
    if (!elementpruefen(3, "HELPBUTTON"))
        return;
    dialog.hilfedatei = m().oben(3);
    auto *k = new QPushButton(QStringLiteral("&Hilfe"), dialog.form);
    platzieren(k, m().oben(2), m().oben(1));
    m().pop(3);
    const QString datei = makroquellpfad + dialog.hilfedatei;
    QObject::connect(k, &QPushButton::clicked, k, [datei] { zd::shell::dokumentOeffnen(datei); });
    // The help button takes a number but is no result button.
    dialog.buttons.emplace_back(nullptr);
}

void wort_checkbox()
{
    if (!elementpruefen(3, "CHECKBOX"))
        return;
    auto *c = new QCheckBox(m().oben(3), dialog.form);
    platzieren(c, m().oben(2), m().oben(1));
    c->adjustSize();
    m().pop(3);
    dialog.checkboxen.emplace_back(c);
}

void edit(const char *wort, bool mittext)
{
    const std::uint32_t n = mittext ? 4 : 3;
    if (!elementpruefen(n, wort))
        return;
    auto *e = new QLineEdit(dialog.form);
    e->setFixedWidth(makroganzzahl(m().oben(n)));
    platzieren(e, m().oben(n - 1), m().oben(n - 2));
    if (mittext)
        e->setText(m().oben(1));
    m().pop(n);
    dialog.edits.emplace_back(e);
}

void wort_edit() { edit("EDIT", false); }
void wort_defaultedit() { edit("DEFAULTEDIT", true); }

void wort_enddialog()
{
    if (!dialog.form) {
        rkfehler(8, QStringLiteral("ENDDIALOG"));
        return;
    }
    ergebnis(QStringLiteral("rkbutton"), QStringLiteral("0"));
    ergebnis(QStringLiteral("rkimagebutton"), QStringLiteral("0"));
    ergebnis(QStringLiteral("rkradiobutton"), QStringLiteral("0"));
    dialog.form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.form->show();
    // The abort button ends the wait as well, so the run never hangs on a dialog.
    while (dialog.form && dialog.form->isVisible() && !makroabbruch)
        makrodienste().pause(1);
    freigeben();
}

} // namespace

bool makrodialogvorhanden() { return !dialog.form.isNull(); }
void makrodialogfreigeben() { freigeben(); }

void makrodialogworteregistrieren()
{
    dialogelementzaehler = [](const QString &wort) -> int {
        if (wort == QLatin1String("LABEL"))
            return int(dialog.labels.size());
        if (wort == QLatin1String("BUTTON"))
            return int(dialog.buttons.size());
        if (wort == QLatin1String("CHECKBOX"))
            return int(dialog.checkboxen.size());
        if (wort == QLatin1String("EDIT") || wort == QLatin1String("DEFAULTEDIT"))
            return int(dialog.edits.size());
        return -1;
    };
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"BEGINDIALOG", wort_begindialog}, {"LABEL", wort_label},       {"BUTTON", wort_button},
        {"HELPBUTTON", wort_helpbutton},   {"CHECKBOX", wort_checkbox}, {"EDIT", wort_edit},
        {"DEFAULTEDIT", wort_defaultedit}, {"ENDDIALOG", wort_enddialog},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
}
