#include "app/TProjektmanager.h"

#include "app/dauerformen.h"
#include "app/dialogfelder.h"
#include "app/fenster.h"
#include "app/meldung.h"
#include "core/ansichtszustand.h"
#include "layers/ansichten.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kSchluessel = QStringLiteral("Zendrix");
const QString kAbschnitt = QStringLiteral("projektmanager");

struct Knopf {
    int nummer;
    int oben;
    const char *hinweis;
};
constexpr Knopf kKnoepfe[] = {
    {1, 16, "Ansicht definieren"},
    {2, 40, "Ansicht zeigen"},
    {3, 64, "Ansicht umbennen"},
    {4, 88, "Ansicht löschen"},
    {9, 128, "Ansicht zehn Zeilen oben verschieben"},
    {5, 152, "Ansicht eine Zeile nach oben verschieben"},
    {6, 176, "Ansicht eine Zeile nach unten verschieben"},
    {10, 200, "Ansicht 10 Zeilen nach unten verschieben"},
    {7, 232, "Hilfe"},
    {8, 954, "Bildausschnit beibehalten"},
};

int registryzahl(const QString &name, int vorgabe)
{
    bool ok = false;
    const int v = meldung::registrylesen(kSchluessel, kAbschnitt, name, QString::number(vorgabe)).trimmed().toInt(&ok);
    return ok ? v : vorgabe;
}

QToolButton *hauptknopf95()
{
    return Fenster ? zd::kind<QToolButton>(Fenster, QStringLiteral("SpeedButton95")) : nullptr;
}

} // namespace

TProjektmanager::TProjektmanager(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Projektmanager"));
    setWindowTitle(QStringLiteral("Ansichtenmanager"));
    setGeometry(1529, 113, 357, 1022);
    GroupBox1 = new QGroupBox(QStringLiteral("Ansichten"), this);
    GroupBox1->setGeometry(8, 8, 297, 969);
    (new QLabel(QStringLiteral("Nr."), GroupBox1))->move(8, 20);
    (new QLabel(QStringLiteral("Beschreibung"), GroupBox1))->move(48, 20);
    Panel1 = new QWidget(GroupBox1);
    Panel1->setGeometry(56, 48, 242, 901);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Dark));
    Panel1->setPalette(p);
    zeilen = new QButtonGroup(this);
    for (int n = 1; n <= kZeilen; ++n) {
        auto *r = new QRadioButton(QString::number(n), GroupBox1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        r->setGeometry(8, 39 + 15 * (n - 1), 33, 17);
        zeilen->addButton(r, n);
        RadioButton[size_t(n)] = r;
        connect(r, &QRadioButton::toggled, this, [this, n](bool an) {
            if (an)
                zeileClick(n);
        });
        auto *e = new QLineEdit(Panel1);
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        e->setGeometry(1, 1 + 15 * (n - 1), 240, 14);
        e->setFrame(false);
        Edit[size_t(n)] = e;
    }
    auto *frei = new QRadioButton(QStringLiteral("Freie Ansicht"), GroupBox1);
    frei->setObjectName(QStringLiteral("RadioButton61"));
    frei->setGeometry(8, 944, 113, 17);
    frei->setEnabled(false);
    zeilen->addButton(frei, kZeilen + 1);
    RadioButton[kZeilen + 1] = frei;
    RadioButton[1]->setChecked(true);

    for (const Knopf &k : kKnoepfe) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(k.nummer));
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setAutoRaise(true);
        b->setGeometry(312, k.oben, 23, k.nummer == 8 ? 22 : 23);
        SpeedButton[size_t(k.nummer)] = b;
    }
    SpeedButton[8]->setCheckable(true);
    connect(SpeedButton[1], &QToolButton::clicked, this, &TProjektmanager::SpeedButton1Click);
    connect(SpeedButton[2], &QToolButton::clicked, this, &TProjektmanager::SpeedButton2Click);
    connect(SpeedButton[3], &QToolButton::clicked, this, &TProjektmanager::SpeedButton3Click);
    connect(SpeedButton[4], &QToolButton::clicked, this, &TProjektmanager::SpeedButton4Click);
    SpeedButton[4]->installEventFilter(this);
    for (int k : {5, 6, 9, 10})
        connect(SpeedButton[size_t(k)], &QToolButton::clicked, this, [this, k] { verschieben(k); });
    connect(SpeedButton[7], &QToolButton::clicked, this, [] { dialoghilfe(525); });
    connect(SpeedButton[8], &QToolButton::clicked, this, &TProjektmanager::SpeedButton8Click);
}

bool TProjektmanager::eventFilter(QObject *o, QEvent *e)
{
    if (o == SpeedButton[4] && e->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::RightButton) {
            SpeedButton4MouseDown(m->button());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

int TProjektmanager::gewaehltezeile() const
{
    const int n = zeilen->checkedId();
    return n >= 1 && n <= kZeilen ? n : 0;
}

void TProjektmanager::zeilewaehlen(int n)
{
    if (n >= 1 && n <= kZeilen + 1)
        RadioButton[size_t(n)]->setChecked(true);
}

void TProjektmanager::zeileClick(int n)
{
    setzeeditstatus();
    if (n >= 1 && n <= kZeilen)
        Edit[size_t(n)]->setFocus();
}

void TProjektmanager::setzeeditstatus()
{
    for (int n = 1; n <= kZeilen; ++n) {
        const bool an = RadioButton[size_t(n)]->isChecked() || !ansichtsnamen[n].isEmpty();
        QLineEdit *e = Edit[size_t(n)];
        e->setEnabled(an);
        QPalette p = e->palette();
        p.setColor(QPalette::Text, an ? QColor(Qt::black) : QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
        e->setPalette(p);
    }
}

void TProjektmanager::ansichtenstatus()
{
    for (int n = 1; n <= kZeilen; ++n) {
        QFont f = RadioButton[size_t(n)]->font();
        f.setBold(ansichten[n].zoomfaktor != 0);
        RadioButton[size_t(n)]->setFont(f);
    }
}

void TProjektmanager::refresh()
{
    for (int n = 1; n <= kZeilen; ++n) {
        Edit[size_t(n)]->setText(ansichtsnamen[n]);
        if (ansichtsnamen[n].isEmpty())
            Edit[size_t(n)]->setEnabled(false);
    }
    ansichtenstatus();
    int frei = 0;
    for (int n = kZeilen; n >= 1; --n)
        if (ansichtsnamen[n].isEmpty())
            frei = n;
    if (zeilebehalten != 1)
        zeilewaehlen(frei != 0 ? frei : 1);
    zeilebehalten = 0;
    setzeeditstatus();
    Edit[size_t(frei != 0 ? frei : 1)]->setFocus();
}

void TProjektmanager::namesetzen(int n)
{
    QLineEdit *e = Edit[size_t(n)];
    if (e->text().isEmpty())
        e->setText(QStringLiteral("Ansicht ") + QString::number(n));
    ansichtsnamen[n] = e->text();
}

void TProjektmanager::SpeedButton1Click()
{
    if (const int n = gewaehltezeile()) {
        namesetzen(n);
        ansichtspeichern(n);
    }
    ansichtsreiteraufbauen();
    // Views named before anything was stored take the current view as well.
    for (int i = 1; i <= kZeilen; ++i)
        if (!ansichtsnamen[i].isEmpty() && ansichten[i].zoomfaktor == 0)
            ansichtspeichern(i);
    ansichtenstatus();
}

void TProjektmanager::SpeedButton2Click()
{
    if (const int n = gewaehltezeile())
        ansichtzeigen(n);
}

void TProjektmanager::SpeedButton3Click()
{
    if (const int n = gewaehltezeile())
        namesetzen(n);
    refresh();
}

void TProjektmanager::SpeedButton4Click()
{
    if (const int n = gewaehltezeile())
        ansichtloeschen(n);
    ansichtenstatus();
    ansichtsreiteraufbauen();
    refresh();
}

void TProjektmanager::SpeedButton4MouseDown(Qt::MouseButton b)
{
    const int n = gewaehltezeile();
    if (b != Qt::RightButton || n == 0)
        return;
    ansichtloeschen(n);
    for (int i = n; i <= kZeilen; ++i) {
        if (i < kZeilen)
            tauschen(i, i + 1);
        Edit[size_t(i)]->setText(ansichtsnamen[i]);
    }
    ansichtenstatus();
    ansichtsreiteraufbauen();
    zeilebehalten = 1;
    refresh();
    zeilebehalten = 0;
}

void TProjektmanager::verschieben(int knopf)
{
    const int n = gewaehltezeile();
    int m = 0;
    if (n != 0) {
        if (knopf == 5 && n >= 2)
            m = n - 1;
        else if (knopf == 6 && n <= kZeilen - 1)
            m = n + 1;
        else if (knopf == 9 && n >= 2)
            m = n <= 11 ? 1 : n - 10;
        else if (knopf == 10 && n <= kZeilen - 1)
            m = n >= 51 ? kZeilen : n + 10;
    }
    if (m != 0) {
        tauschen(n, m);
        Edit[size_t(n)]->setText(ansichtsnamen[n]);
        Edit[size_t(m)]->setText(ansichtsnamen[m]);
        zeilewaehlen(m);
    }
    ansichtsreiteraufbauen();
    ansichtenstatus();
}

void TProjektmanager::SpeedButton8Click()
{
    const bool unten = SpeedButton[8]->isChecked();
    // The same pictures as the main window's button.
    SpeedButton[8]->setProperty("bild", unten ? 1 : 0);
    SpeedButton[8]->setText(unten ? QStringLiteral("▣") : QStringLiteral("□"));
    if (QToolButton *b = hauptknopf95()) {
        b->setChecked(unten);
        b->setProperty("bild", unten ? 1 : 0);
        b->setText(SpeedButton[8]->text());
    }
    bildausschnittbeibehalten = unten ? 1 : 0;
}

void TProjektmanager::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TProjektmanager::FormShow()
{
    zeilebehalten = 0;
    const QRect g = geometry();
    QRect r(registryzahl(QStringLiteral("Left"), g.left()), registryzahl(QStringLiteral("Top"), g.top()),
            registryzahl(QStringLiteral("Width"), g.width()), registryzahl(QStringLiteral("Height"), g.height()));
    // The design's bounds suit a wide screen only, and stored ones may come from another: the
    // window is moved, not resized, until it lies on the screen (its top edge first).
    const QScreen *s = QGuiApplication::screenAt(r.center());
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (s) {
        const QRect frei = s->availableGeometry();
        r.moveLeft(std::max(frei.left(), std::min(r.left(), frei.right() + 1 - r.width())));
        r.moveTop(std::max(frei.top(), std::min(r.top(), frei.bottom() + 1 - r.height())));
    }
    setGeometry(r);
    if (QToolButton *b = hauptknopf95())
        SpeedButton[8]->setChecked(b->isChecked());
    ansichtenmanagergezeigt = 1;
    refresh();
}

void TProjektmanager::closeEvent(QCloseEvent *e)
{
    FormClose();
    QDialog::closeEvent(e);
}

void TProjektmanager::hideEvent(QHideEvent *e)
{
    // The bounds are kept for the next showing, also in a later run.
    const QRect g = geometry();
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Left"), QString::number(g.left()));
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Top"), QString::number(g.top()));
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Width"), QString::number(g.width()));
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Height"), QString::number(g.height()));
    QDialog::hideEvent(e);
}

void TProjektmanager::FormClose()
{
    if (Fenster)
        if (QAction *a = Fenster->aktion(QStringLiteral("Ansichtmerken1")))
            a->setChecked(false);
}

void TProjektmanager::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TProjektmanager::FormResize()
{
    // Only the width can change: the rows have a fixed height.
    if (width() < 160 || height() != 984) {
        resize(std::max(160, width()), 984);
        return;
    }
    GroupBox1->resize(width() - 44, GroupBox1->height());
    Panel1->resize(GroupBox1->width() - 57, Panel1->height());
    for (int n = 1; n <= kZeilen; ++n)
        Edit[size_t(n)]->resize(Panel1->width() - 2, Edit[size_t(n)]->height());
    for (QToolButton *b : SpeedButton)
        if (b)
            b->move(GroupBox1->x() + GroupBox1->width() + 8, b->y());
}

