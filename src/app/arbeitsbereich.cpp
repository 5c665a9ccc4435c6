// The main window's working area: the drawing surface with its rulers, scroll bars and views
// tab row, the status line, and how the view routines reach them.
#include "app/fenster.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "files/einstellungsgruppen.h"
#include "platform/uhr.h"
#include "core/attributzugriff.h"
#include "core/integritaet.h"
#include "layers/blaetter.h"
#include "layers/projektdaten.h"
#include "core/hilfslinien.h"
#include "core/undo.h"
#include "layers/ansichten.h"
#include "render/ansicht.h"
#include "render/overlays.h"
#include "render/statusanzeige.h"
#include "interaction/oberflaechendienste.h"
#include "render/ansichtzustand.h"
#include "render/figurzeichnen.h"
#include "render/lineal.h"
#include "render/zeichenflaeche.h"

#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include "app/koordinatenpanelanbindung.h"
#include "app/namensliste.h"

#include <QAction>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

void TFenster::arbeitsbereicherstellen()
{
    auto *bereich = new QWidget(this);
    bereich->setObjectName(QStringLiteral("Arbeitsbereich"));
    auto *gitter = new QGridLayout(bereich);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setSpacing(0);

    m_flaeche = new Zeichenflaeche(bereich);
    m_linealoben = new Lineal(true, bereich);
    m_lineallinks = new Lineal(false, bereich);
    m_linealoben->setFlaeche(m_flaeche);
    m_lineallinks->setFlaeche(m_flaeche);
    m_linealecke = new QWidget(bereich);
    m_linealecke->setFixedSize(27, 27);
    m_hscroll = new QScrollBar(Qt::Horizontal, bereich);
    m_hscroll->setObjectName(QStringLiteral("hscrollbar"));
    m_vscroll = new QScrollBar(Qt::Vertical, bereich);
    m_vscroll->setObjectName(QStringLiteral("vscrollbar"));
    for (QScrollBar *b : {m_hscroll, m_vscroll})
        b->setRange(0, 10000);
    m_eckpanel = new QWidget(bereich);
    m_eckpanel->setObjectName(QStringLiteral("Eckpanel"));
    m_eckpanel->setFixedSize(m_vscroll->sizeHint().width(), m_hscroll->sizeHint().height());
    m_ansichten = new QTabBar(bereich);
    m_ansichten->setObjectName(QStringLiteral("ansichtencontrol"));
    m_ansichten->addTab(QStringLiteral("Freie Ansicht"));
    m_ansichten->hide();

    gitter->addWidget(m_linealecke, 0, 0);
    gitter->addWidget(m_linealoben, 0, 1, 1, 2);
    gitter->addWidget(m_lineallinks, 1, 0, 2, 1);
    gitter->addWidget(m_flaeche, 1, 1);
    gitter->addWidget(m_vscroll, 1, 2);
    gitter->addWidget(m_hscroll, 2, 1);
    gitter->addWidget(m_eckpanel, 2, 2);
    gitter->addWidget(m_ansichten, 3, 0, 1, 3);
    koordinatenpanelerstellen(this, gitter);
    gitter->setRowStretch(1, 1);
    gitter->setColumnStretch(1, 1);
    setCentralWidget(bereich);

    m_statusanzeige = new QLabel(this);
    m_statusanzeige->setObjectName(QStringLiteral("statusanzeige"));
    m_panel24 = new QLabel(this);
    m_panel24->setObjectName(QStringLiteral("Panel24"));
    m_panel24->setToolTip(QStringLiteral("Aktuelles Blatt"));
    statusBar()->addWidget(m_statusanzeige, 1);
    statusBar()->addPermanentWidget(m_panel24);
    setMinimumSize(640, 453);

    hauptzeichenflaeche = m_flaeche;
    // Routines that run without a window (tools on a plain store) must not reach a gone surface.
    connect(m_flaeche, &QObject::destroyed, [] { hauptzeichenflaeche = nullptr; });
}

void TFenster::ansichtanbinden()
{
    connect(m_hscroll, &QScrollBar::valueChanged, this, [](int v) { hscrollbarchange(v); });
    connect(m_vscroll, &QScrollBar::valueChanged, this, [](int v) { vscrollbarchange(v); });
    m_flaeche->neuzeichnenangefordert = [this] {
        zeichenflaechebreite = m_flaeche->width();
        zeichenflaechehoehe = m_flaeche->height();
        if (m_ersteanzeige)
            ZeichenflaechePaint();
    };
    m_flaeche->mausrad = [this](QWheelEvent *e) {
        const int delta = e->angleDelta().y();
        if (pantimeraktiv || delta == 0 || zd::uhr::jetztMs() - mausradzeit <= 5)
            return;
        static constexpr double faktoren[6] = {0, 1.05, 1.2, 1.414, 1.6, 1.8};
        if (mauszoom == 0 || mauszoom > 5) {
            const int schritt = zd::roundToInt(m_flaeche->height() * zoomfaktor / 8);
            m_vscroll->setValue(m_vscroll->value() + (delta > 0 ? schritt : -schritt));
        } else {
            scrollbarsperre = 1;
            mausradzoomaktiv = 1;
            mausbewegungsperre = 1;
            if (delta > 0)
                mausvergroessern(faktoren[mauszoom]);
            else
                mausverkleinern(faktoren[mauszoom]);
            scrollbarsperre = 0;
            mausradzoomaktiv = 0;
        }
        pause(1);
        mausbewegungsperre = 1;
        mausradzeit = zd::uhr::jetztMs();
    };
}

void TFenster::bildverschieben(int dx, int dy)
{
    zd::Leinwand &ziel = schnellerrefresh == 1 ? zeichenpufferleinwand() : m_flaeche->leinwand();
    ziel.fertig();
    const QImage alt = ziel.bild().copy();
    QImage &neu = ziel.bildZumAendern();
    QPainter p(&neu);
    p.drawImage(-dx, -dy, alt);
}

void TFenster::Figurzeichnen()
{
    figurzeichnen();
    einstellungenschreiben = 1; // every redraw allows the settings to be written at exit
    linealeneuzeichnen();
}

void TFenster::linealeneuzeichnen()
{
    m_linealoben->neuzeichnen();
    m_lineallinks->neuzeichnen();
}

void TFenster::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TFenster::FormResize()
{
    const bool lineale = linealsichtbar == 1;
    m_linealoben->setVisible(lineale);
    m_lineallinks->setVisible(lineale);
    m_linealecke->setVisible(lineale);
    // The extra tool rows only fit a window at least 800 pixels high. They are the window's own:
    // the forms below it have panels of those names too, which the window's height is no
    // matter of.
    for (const char *n : {"Panel2", "Panel4", "Panel14"})
        if (QWidget *w = zd::eigeneswidget(this, QString::fromLatin1(n)))
            w->setVisible(height() >= 800);
    m_flaeche->update();
}

void TFenster::setdummyfocus()
{
    // The surface itself takes the keys, so no hidden edit is needed to catch them.
    m_flaeche->setFocus();
}

void TFenster::menuaus()
{
    for (const char *n : {"MarkiertenBereich1", "Tastatur1", "GesamtesBlatt1", "GesamteZeichnung2"})
        if (QAction *a = aktion(QString::fromLatin1(n)))
            a->setShortcut(QKeySequence());
}

void TFenster::shortcutsaus()
{
    if (QAction *a = aktion(QStringLiteral("MarkiertenBereich1")))
        a->setShortcut(QKeySequence());
}

void TFenster::shortcutsein()
{
    if (QAction *a = aktion(QStringLiteral("MarkiertenBereich1")))
        a->setShortcut(QKeySequence(Qt::Key_Delete));
}

int TFenster::GetTaskbarHeight() const
{
    QScreen *s = screen();
    if (!s)
        return -1;
    const int h = s->geometry().height() - s->availableGeometry().height();
    return h > 0 ? h : -1;
}

void TFenster::arbeitsbereicheinblenden()
{
    centralWidget()->show();
    FormResize();
    blatteinpassen();
}

void TFenster::pause(int ms) { zd::uhr::warten(ms); }

void TFenster::wartecursor(int modus)
{
    setCursor(modus == 1 ? Qt::WaitCursor : Qt::ArrowCursor);
    QCursor::setPos(QCursor::pos());
}

void TFenster::eckpanelsetzen(bool rot, const QString &hinweis)
{
    // The corner between the scroll bars shows the state of the store.
    m_eckpanel->setAutoFillBackground(rot);
    QPalette p = m_eckpanel->palette();
    p.setColor(QPalette::Window, rot ? QColor(Qt::red) : palette().color(QPalette::Window));
    m_eckpanel->setPalette(p);
    m_eckpanel->setToolTip(hinweis);
}
