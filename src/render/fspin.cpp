#include "render/fspin.h"

#include "core/eingabepruefung.h"
#include "core/zahlformat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>

std::function<void()> TFSpinEdit::signalton = [] { QApplication::beep(); };

namespace {

constexpr int kKnopfbreite = 17;
constexpr int kKnopfhoehe = 16;
const char *const kAbbrechen = "Cancel";

void piepen()
{
    if (TFSpinEdit::signalton)
        TFSpinEdit::signalton();
}

// The form the control sits on: its top-level widget, none for a control standing alone.
QWidget *formvon(QWidget *w)
{
    QWidget *f = w->window();
    return f == w ? nullptr : f;
}

// Clicks every button directly on the form that the test picks.
template <typename Test> void knoepfedrucken(QWidget *form, Test test)
{
    QList<QPointer<QAbstractButton>> ziel;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (test(b))
            ziel << b;
    for (const QPointer<QAbstractButton> &b : ziel)
        if (b)
            b->click();
}

} // namespace

void abbrechenknopfsetzen(QAbstractButton *knopf, bool abbrechen)
{
    if (knopf)
        knopf->setProperty(kAbbrechen, abbrechen);
}

bool istabbrechenknopf(const QAbstractButton *knopf)
{
    return knopf && knopf->property(kAbbrechen).toBool();
}

QString fspinformat(float x, int dezimalen)
{
    if (!std::isfinite(x))
        return {};
    const double d = x;
    const QString wissenschaftlich = QString::number(d, 'e', 6);
    const int exponent = wissenschaftlich.mid(wissenschaftlich.indexOf(QLatin1Char('e')) + 1).toInt();
    const QChar trenner = zd::systemdezimaltrennzeichen();
    if (exponent >= 7)
        return zd::allgemeinformat(d, trenner, 7);
    // Seven significant digits first, then the decimals (padded with zeros).
    const double gerundet = wissenschaftlich.toDouble();
    QString t = QString::number(gerundet, 'f', dezimalen);
    if (t.startsWith(QLatin1Char('-')) && t.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0)
        t.remove(0, 1);
    t.replace(QLatin1Char('.'), trenner);
    return t;
}

TFSpinEdit::TFSpinEdit(QWidget *parent) : QLineEdit(parent)
{
    setText(QStringLiteral("0"));
    m_knopf = new QWidget(this);
    m_knopf->setObjectName(QStringLiteral("spinbutton"));
    m_knopf->setFocusProxy(this);
    auto *l = new QVBoxLayout(m_knopf);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    m_auf = new QToolButton(m_knopf);
    m_auf->setObjectName(QStringLiteral("auf"));
    m_auf->setArrowType(Qt::UpArrow);
    m_ab = new QToolButton(m_knopf);
    m_ab->setObjectName(QStringLiteral("ab"));
    m_ab->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {m_auf, m_ab}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        l->addWidget(b);
    }
    // Through the virtual slots, so a descendant's steps serve the arrows too.
    connect(m_auf, &QToolButton::clicked, this, [this] { StepUp(this); });
    connect(m_ab, &QToolButton::clicked, this, [this] { StepDown(this); });
    m_knopf->resize(kKnopfbreite, kKnopfhoehe);
    m_knopf->show();
    setTextMargins(0, 0, kKnopfbreite + 2, 0);
    setMinimumHeight(mindesthoehe());
    knoepfeplatzieren();
}

TFSpinEdit::~TFSpinEdit()
{
    m_auf = nullptr;
    m_ab = nullptr;
    m_knopf = nullptr;
}

float TFSpinEdit::CheckValue(float x) const
{
    if (m_max != m_min) {
        if (x < m_min)
            return m_min;
        if (x > m_max)
            return m_max;
    }
    return x;
}

float TFSpinEdit::GetValue() const
{
    QString t = trennzeichenreparieren(text());
    if (t.isEmpty())
        t = QStringLiteral("0");
    double w = 0;
    if (!zd::textzudouble(t, zd::systemdezimaltrennzeichen(), w) || std::fabs(w) > FLT_MAX)
        return m_min;
    return float(w);
}

void TFSpinEdit::SetValue(float x)
{
    const QString t = fspinformat(CheckValue(x), m_precision);
    if (!t.isEmpty())
        setText(t);
}

bool TFSpinEdit::CharAllowed(QChar key) const
{
    const ushort c = key.unicode();
    bool erlaubt = QStringLiteral("()*+,-./").contains(key) || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')
                   || key == zd::systemdezimaltrennzeichen() || (c < 32 && c != 13);
    if (erlaubt && !m_editorenabled && (c >= 32 || c == 8))
        erlaubt = false;
    return erlaubt;
}

void TFSpinEdit::StepUp(QObject *)
{
    if (isReadOnly()) {
        piepen();
        return;
    }
    const QString alt = text();
    try {
        const QString t = text();
        const bool ausdruck = t.contains(QRegularExpression(QStringLiteral("[+*/()]"))) || t.indexOf(QLatin1Char('-'), 1) >= 0;
        if (!ausdruck)
            SetValue(GetValue() + m_increment);
    } catch (...) {
        setText(alt);
    }
    if (OnUpDownClick)
        OnUpDownClick(this);
}

void TFSpinEdit::StepDown(QObject *)
{
    if (isReadOnly()) {
        piepen();
        return;
    }
    SetValue(GetValue() - m_increment);
    if (OnUpDownClick)
        OnUpDownClick(this);
}

void TFSpinEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        if (e->key() == Qt::Key_Up)
            StepUp(this);
        else
            StepDown(this);
        QLineEdit::keyPressEvent(e);
        return;
    }
    const bool gesperrt = !m_editorenabled || isReadOnly();
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
        if (gesperrt) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!m_editorenabled && (e->key() == Qt::Key_Delete || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))) {
        e->accept();
        return;
    }
    const QString t = e->text();
    if (t.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QChar c = t.at(0);
    QWidget *form = formvon(this);
    if (c == QLatin1Char('\r') && !(form && form->objectName() == QLatin1String("fTextEditor"))) {
        e->accept();
        if (form)
            knoepfedrucken(form, [](QAbstractButton *b) {
                auto *p = qobject_cast<QPushButton *>(b);
                return p && p->isDefault();
            });
        return;
    }
    if (c == QChar(27)) {
        e->accept();
        if (form)
            knoepfedrucken(form, [](QAbstractButton *b) { return istabbrechenknopf(b); });
        return;
    }
    for (QChar z : t)
        if (!CharAllowed(z)) {
            e->accept();
            piepen();
            return;
        }
    QLineEdit::keyPressEvent(e);
}

void TFSpinEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (m_autoselect && !(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

void TFSpinEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    const float v = GetValue();
    if (v != CheckValue(v))
        SetValue(v);
}

void TFSpinEdit::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menue = createStandardContextMenu();
    if (!m_editorenabled)
        for (QAction *a : menue->actions())
            if (a->objectName() == QLatin1String("edit-paste") || a->objectName() == QLatin1String("edit-cut")
                || a->objectName() == QLatin1String("edit-delete") || a->objectName() == QLatin1String("edit-undo")
                || a->objectName() == QLatin1String("edit-redo"))
                a->setEnabled(false);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(e->globalPos());
}

void TFSpinEdit::mouseReleaseEvent(QMouseEvent *e)
{
    // The middle button pastes the selection: a paste like any other.
    if (e->button() == Qt::MiddleButton && (!m_editorenabled || isReadOnly())) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

int TFSpinEdit::mindesthoehe() const
{
    const int h = fontMetrics().height();
    const int system = QFontMetrics(QApplication::font()).height();
    return h + std::min(h, system) / 4 + 4 * 1 + 5;
}

void TFSpinEdit::knoepfeplatzieren()
{
    if (!m_knopf)
        return;
    m_knopf->setGeometry(width() - kKnopfbreite - 2, 1, kKnopfbreite, std::max(kKnopfhoehe, height() - 2));
}

void TFSpinEdit::resizeEvent(QResizeEvent *e)
{
    QLineEdit::resizeEvent(e);
    const int minimum = mindesthoehe();
    if (minimumHeight() < minimum)
        setMinimumHeight(minimum);
    knoepfeplatzieren();
}
