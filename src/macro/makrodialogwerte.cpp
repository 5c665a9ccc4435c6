// The property, value and grid words of the macro's run-time dialog.
#include "macro/makrodialogzustand.h"

#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "render/fspin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <optional>

namespace {

Makromodell &m() { return makromodell(); }

using A = Elementart;

// Raised while acting on an element: the word reports error 99.
struct Elementfehler {};

template <typename T> T *als(QWidget *w)
{
    auto *t = qobject_cast<T *>(w);
    if (!t)
        throw Elementfehler{};
    return t;
}
TtavrikEdit *alstavrik(QWidget *w)
{
    auto *t = dynamic_cast<TtavrikEdit *>(w);
    if (!t)
        throw Elementfehler{};
    return t;
}

std::int32_t ganz(const QString &t)
{
    std::int32_t v = 0;
    if (!makroganzzahllesen(t, v))
        throw Elementfehler{};
    return v;
}
double zahl(const QString &t)
{
    double v = 0;
    if (!makrozahllesen(t, v))
        throw Elementfehler{};
    return v;
}

// What a word does to its operands after error 99.
enum class Bei99 { lassen, entfernen };

// The element an addressing word acts on: kind and number read, the element looked up.
struct Ziel {
    Elementart art{};
    bool bekannt = false; // a kind the word might accept
    QWidget *w = nullptr;
    QWidget *noetig() const
    {
        if (!w)
            throw Elementfehler{};
        return w;
    }
};

// The common steps of the element-addressing words. handeln returns the result (nullopt when
// the word leaves none) or throws Elementfehler; a kind the word does not accept is told by
// `abgelehnt` (the result it leaves then).
template <typename F>
void elementwort(std::uint32_t n, const char *wort, bool dialognoetig, Bei99 bei99, std::optional<QString> abgelehnt,
                 F handeln)
{
    const QString name = QString::fromLatin1(wort);
    if (!makrooperanden(n, name))
        return;
    if (dialognoetig && !makrodialog().form) {
        rkfehler(8, name);
        return;
    }
    Ziel z;
    z.bekannt = elementartlesen(m().oben(n).toLower(), z.art);
    std::int32_t nummer = 0;
    if (!makroganzzahllesen(m().oben(n - 1), nummer)) {
        rkfehler(36, m().oben(n - 1) + QStringLiteral(" bei ") + name);
        return;
    }
    if (z.bekannt)
        z.w = makrodialog().element(z.art, nummer);
    std::optional<QString> ergebnis = abgelehnt;
    try {
        if (z.bekannt) {
            bool angenommen = true;
            const std::optional<QString> e = handeln(z, angenommen);
            if (angenommen)
                ergebnis = e;
        }
    } catch (const Elementfehler &) {
        rkfehler(99, name);
        if (bei99 == Bei99::entfernen)
            m().pop(n);
        return;
    }
    if (ergebnis)
        m().ergebnis(n, *ergebnis);
    else
        m().pop(n);
}

bool ist(A a, std::initializer_list<A> l) { return std::find(l.begin(), l.end(), a) != l.end(); }

void farbesetzen(QWidget *w, QPalette::ColorRole rolle, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(rolle, c);
    if (rolle != QPalette::Window) {
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
    }
    w->setPalette(p);
}

void wort_setelementcolor()
{
    elementwort(5, "SETELEMENTCOLOR", true, Bei99::lassen, std::nullopt, [](const Ziel &z, bool &an) {
        if (ist(z.art, {A::image, A::paintbox})) {
            an = false;
            return std::optional<QString>{};
        }
        const QColor c(ganz(m().oben(3)) & 0xFF, ganz(m().oben(2)) & 0xFF, ganz(m().oben(1)) & 0xFF);
        QWidget *w = z.noetig();
        if (z.art == A::panel) {
            farbesetzen(w, QPalette::Window, c);
            w->setAutoFillBackground(true);
        } else {
            farbesetzen(w, QPalette::WindowText, c);
        }
        return std::optional<QString>{};
    });
}

void wort_sethint()
{
    elementwort(3, "SETHINT", true, Bei99::lassen, std::nullopt, [](const Ziel &z, bool &an) {
        if (z.art == A::paintbox) {
            an = false;
            return std::optional<QString>{};
        }
        z.noetig()->setToolTip(m().oben(1));
        return std::optional<QString>{};
    });
}

void wort_setelementfont()
{
    elementwort(5, "SETELEMENTFONT", true, Bei99::entfernen, std::nullopt, [](const Ziel &z, bool &an) {
        if (ist(z.art, {A::panel, A::spinedit, A::image, A::paintbox})) {
            an = false;
            return std::optional<QString>{};
        }
        QWidget *w = z.noetig();
        QFont f = w->font();
        const QString name = m().oben(3), groesse = m().oben(2), stil = m().oben(1);
        const QLatin1String aus("-1");
        if (name != aus)
            f.setFamily(name);
        if (groesse != aus)
            f.setPointSize(std::max(1, ganz(groesse)));
        if (stil != aus) {
            const std::int32_t s = ganz(stil);
            if (s >= 0 && s <= 7) {
                f.setBold(s & 1);
                f.setItalic(s & 2);
                f.setUnderline(s & 4);
            }
        }
        w->setFont(f);
        return std::optional<QString>{};
    });
}

void wort_setelementvisible()
{
    elementwort(3, "SETELEMENTVISIBLE", true, Bei99::entfernen, std::nullopt, [](const Ziel &z, bool &) {
        z.noetig()->setVisible(m().oben(1) != QLatin1String("0"));
        return std::optional<QString>{};
    });
}

void wort_setelementenabled()
{
    elementwort(3, "SETELEMENTENABLED", true, Bei99::entfernen, std::nullopt, [](const Ziel &z, bool &an) {
        if (z.art == A::paintbox) {
            an = false;
            return std::optional<QString>{};
        }
        z.noetig()->setEnabled(m().oben(1) != QLatin1String("0"));
        return std::optional<QString>{};
    });
}

QString tavrikformat(const TtavrikEdit *e, const QString &wert)
{
    QString t;
    if (!formatiereZahl(wert, e->nachkomma, t))
        throw Elementfehler{};
    return t;
}

void indexsetzen(Elementart art, QWidget *w, const QString &wert)
{
    const int i = ganz(wert) - 1;
    switch (art) {
    case A::combobox: als<QComboBox>(w)->setCurrentIndex(i); break;
    case A::listbox: {
        auto *l = als<QListWidget>(w);
        l->setCurrentRow(i);
        l->viewport()->update();
        break;
    }
    default:
        try {
            radiogruppenindexsetzen(w, i);
        } catch (const Makrowertfehler &) {
            throw Elementfehler{};
        }
    }
}

// The value of SETVALUE and SETDEFAULT for the kinds both know; false for a kind they do not.
bool wertsetzen(Elementart art, QWidget *w, const QString &wert)
{
    switch (art) {
    case A::checkbox: als<QCheckBox>(w)->setChecked(wert != QLatin1String("0")); return true;
    case A::edit: als<QLineEdit>(w)->setText(wert); return true;
    case A::spinedit: als<TFSpinEdit>(w)->SetValue(float(zahl(wert))); return true;
    case A::tavrikedit: {
        auto *e = alstavrik(w);
        e->setText(tavrikformat(e, wert));
        return true;
    }
    case A::combobox:
    case A::listbox:
    case A::radiogroup: indexsetzen(art, w, wert); return true;
    default: return false;
    }
}

void wort_setvalue()
{
    elementwort(3, "SETVALUE", false, Bei99::entfernen, std::nullopt, [](const Ziel &z, bool &an) {
        const QString wert = m().oben(1);
        switch (z.art) {
        case A::label:
            if (auto *l = qobject_cast<QLabel *>(z.noetig())) {
                l->setText(wert);
                l->adjustSize();
            } else {
                z.w->setWindowTitle(wert);
            }
            break;
        case A::livebutton: als<QToolButton>(z.noetig())->setChecked(wert != QLatin1String("0")); break;
        case A::radiobutton: als<QRadioButton>(z.noetig())->setChecked(wert != QLatin1String("0")); break;
        case A::image: {
            QPixmap p;
            if (makrobildladen(wert, p, false))
                als<QLabel>(z.noetig())->setPixmap(p);
            break;
        }
        default:
            if (!ist(z.art, {A::checkbox, A::edit, A::spinedit, A::tavrikedit, A::combobox, A::listbox, A::radiogroup}))
                an = false;
            else
                wertsetzen(z.art, z.noetig(), wert);
        }
        return std::optional<QString>{};
    });
}

void wort_getvalue()
{
    elementwort(2, "GETVALUE", true, Bei99::lassen, QString(), [](const Ziel &z, bool &an) -> std::optional<QString> {
        switch (z.art) {
        case A::livebutton: return QString::number(als<QToolButton>(z.noetig())->isChecked() ? 1 : 0);
        case A::radiobutton: return QString::number(als<QRadioButton>(z.noetig())->isChecked() ? 1 : 0);
        case A::checkbox: return QString::number(als<QCheckBox>(z.noetig())->isChecked() ? 1 : 0);
        case A::edit: {
            auto *e = als<QLineEdit>(z.noetig());
            elementgeaendertsetzen(e, 0);
            return e->text();
        }
        case A::spinedit: {
            auto *s = als<TFSpinEdit>(z.noetig());
            elementgeaendertsetzen(s, 0);
            return makrozahltext(double(s->GetValue()));
        }
        case A::tavrikedit: {
            auto *e = alstavrik(z.noetig());
            elementgeaendertsetzen(e, 0);
            return makrozahltext(tavrikwert(e));
        }
        case A::combobox: return QString::number(als<QComboBox>(z.noetig())->currentIndex() + 1);
        case A::listbox: return QString::number(als<QListWidget>(z.noetig())->currentRow() + 1);
        case A::radiogroup: return QString::number(radiogruppenindex(als<QGroupBox>(z.noetig())) + 1);
        default: an = false; return std::nullopt;
        }
    });
}

void wort_ischanged()
{
    elementwort(2, "ISCHANGED", true, Bei99::lassen, QStringLiteral("0"), [](const Ziel &z, bool &an) -> std::optional<QString> {
        if (!ist(z.art, {A::edit, A::spinedit, A::tavrikedit})) {
            an = false;
            return std::nullopt;
        }
        return QString::number(elementgeaendert(z.noetig()) == 1 ? 1 : 0);
    });
}

void wort_isfocused()
{
    elementwort(2, "ISFOCUSED", true, Bei99::lassen, QStringLiteral("0"), [](const Ziel &z, bool &an) -> std::optional<QString> {
        if (ist(z.art, {A::edit, A::spinedit, A::tavrikedit}))
            return QString::number(z.noetig()->hasFocus() ? 1 : 0);
        if (ist(z.art, {A::combobox, A::listbox}))
            return QString::number(elementtag(z.noetig()) == 1 ? 1 : 0);
        an = false;
        return std::nullopt;
    });
}

void wort_setdefault()
{
    if (!makrooperanden(1, QStringLiteral("SETDEFAULT")))
        return;
    Makrodialog &d = makrodialog();
    if (!d.form) {
        rkfehler(8, QStringLiteral("SETDEFAULT"));
        return;
    }
    if (makrodialoglive) {
        rkfehler(35, QStringLiteral("SETDEFAULT"));
        return;
    }
    const QString wert = m().oben(1);
    Elementart art{};
    try {
        if (dialogletzteart == QLatin1String("radiobutton")) {
            // The number names the radio button, not the last one created.
            auto *r = als<QRadioButton>(d.element(A::radiobutton, ganz(wert)));
            r->setChecked(true);
        } else if (elementartlesen(dialogletzteart, art) && art != A::stringgrid) {
            QWidget *w = d.letztes(art);
            if (!w)
                throw Elementfehler{};
            wertsetzen(art, w, wert);
        }
    } catch (const Elementfehler &) {
        rkfehler(99, QStringLiteral("SETDEFAULT"));
    }
    m().pop(1);
}

// ---- grid words

template <typename F> void gitterwort(std::uint32_t n, const char *wort, bool mitergebnis, F handeln)
{
    const QString name = QString::fromLatin1(wort);
    if (!makrooperanden(n, name))
        return;
    std::int32_t nummer = 0;
    if (!makroganzzahllesen(m().oben(n), nummer)) {
        rkfehler(36, m().oben(n) + QStringLiteral(" bei ") + name);
        return;
    }
    QString ergebnis;
    try {
        auto *g = qobject_cast<QTableWidget *>(makrodialog().element(A::stringgrid, nummer));
        if (!g)
            throw Elementfehler{};
        ergebnis = handeln(*g);
    } catch (const Elementfehler &) {
        rkfehler(99, name);
        ergebnis.clear();
    }
    if (mitergebnis)
        m().ergebnis(n, ergebnis);
    else
        m().pop(n);
}

QTableWidgetItem &zelle(QTableWidget &g, const QString &spalte, const QString &zeile)
{
    const int s = ganz(spalte) - 1, z = ganz(zeile) - 1;
    if (s < 0 || z < 0 || s >= g.columnCount() || z >= g.rowCount())
        throw Elementfehler{};
    if (!g.item(z, s))
        g.setItem(z, s, new QTableWidgetItem);
    return *g.item(z, s);
}

void wort_setcolwidth()
{
    gitterwort(3, "SETCOLWIDTH", false, [](QTableWidget &g) {
        const int s = ganz(m().oben(2)) - 1;
        if (s < 0 || s >= g.columnCount())
            throw Elementfehler{};
        g.setColumnWidth(s, ganz(m().oben(1)));
        return QString();
    });
}
void wort_setcell()
{
    gitterwort(4, "SETCELL", false, [](QTableWidget &g) {
        zelle(g, m().oben(3), m().oben(2)).setText(m().oben(1));
        return QString();
    });
}
void wort_getcell()
{
    gitterwort(3, "GETCELL", true, [](QTableWidget &g) { return zelle(g, m().oben(2), m().oben(1)).text(); });
}
void wort_gridclear()
{
    gitterwort(1, "GRIDCLEAR", false, [](QTableWidget &g) {
        for (int z = 0; z < g.rowCount(); ++z)
            for (int s = 0; s < g.columnCount(); ++s)
                if (g.item(z, s))
                    g.item(z, s)->setText(QString());
        return QString();
    });
}
void wort_griddim()
{
    gitterwort(3, "GRIDDIM", false, [](QTableWidget &g) {
        const int s = ganz(m().oben(2)), z = ganz(m().oben(1));
        if (s < 0 || z < 0)
            throw Elementfehler{};
        g.setColumnCount(s);
        g.setRowCount(z);
        return QString();
    });
}

} // namespace

void makrodialogwerteregistrieren()
{
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"SETDEFAULT", wort_setdefault},         {"SETELEMENTCOLOR", wort_setelementcolor},
        {"SETHINT", wort_sethint},               {"SETELEMENTFONT", wort_setelementfont},
        {"SETELEMENTVISIBLE", wort_setelementvisible}, {"SETELEMENTENABLED", wort_setelementenabled},
        {"SETVALUE", wort_setvalue},             {"GETVALUE", wort_getvalue},
        {"ISCHANGED", wort_ischanged},           {"ISFOCUSED", wort_isfocused},
        {"SETCOLWIDTH", wort_setcolwidth},       {"SETCELL", wort_setcell},
        {"GETCELL", wort_getcell},               {"GRIDCLEAR", wort_gridclear},
        {"GRIDDIM", wort_griddim},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
}
