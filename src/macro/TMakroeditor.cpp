#include "macro/TMakroeditor.h"

#include "core/hauptfensterzustand.h"
#include "files/dateibefehle.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "macro/makrocompiler.h"
#include "macro/makrodialogzustand.h"
#include "macro/makrodienste.h"
#include "macro/makrolauf.h"
#include "macro/makrozustand.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"
#include "platform/dialoge.h"
#include "platform/inidatei.h"
#include "platform/textfelder.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSyntaxHighlighter>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kNeu = QStringLiteral("Neuer Quelltext");

// Command words bold, comments silver, literals blue between bold parentheses.
class Makrofarben : public QSyntaxHighlighter
{
public:
    explicit Makrofarben(QTextDocument *d) : QSyntaxHighlighter(d) {}
    bool an = true;

protected:
    void highlightBlock(const QString &text) override
    {
        if (!an)
            return;
        QStringList token;
        QVector<Makrofarbbereich> farben;
        checkzeile(text, token, &farben);
        for (const Makrofarbbereich &f : farben) {
            QTextCharFormat c;
            switch (f.art) {
            case Makrofarbbereich::Befehl:
            case Makrofarbbereich::Klammer: c.setFontWeight(QFont::Bold); break;
            case Makrofarbbereich::Kommentar: c.setForeground(QColor(0xC0, 0xC0, 0xC0)); break;
            case Makrofarbbereich::Literal: c.setForeground(Qt::blue); break;
            }
            setFormat(f.anfang, f.laenge, c);
        }
    }
};

bool dateilesen(const QString &pfad, QString &text)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    text = zd::cp1252ToString(f.readAll());
    return true;
}

bool dateischreiben(const QString &pfad, const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return zd::dateiersetzen(pfad, zd::stringToCp1252(t));
}

// Keeps the file as name.RKB before it is overwritten, replacing an older backup; a copy, so
// the file stays where the write that follows fails.
void sicherungskopie(const QString &pfad)
{
    if (QFileInfo::exists(pfad))
        sicherungskopieschreiben(pfad, pfad.left(pfad.size() - 4) + QStringLiteral(".RKB"));
}

QString startordner() { return makroquellpfad.isEmpty() ? programmpfad : makroquellpfad; }
QString ordnervon(const QString &pfad) { return QFileInfo(pfad).absolutePath() + QLatin1Char('/'); }

} // namespace

int TMakroeditor::hilfekontext(const QString &wort)
{
    static const QStringList hilfereihenfolge = {
        "!", "%", "{", "}", "ABS", "ACOS", "ADD", "ALERT", "AND", "ANGLE", "ARC", "ARCN", "AREA", "ASIN",
        "ATN", "BEGINDIALOG", "BEGINGROUP", "BOX", "BUTTON", "CALL", "CHECKBOX", "CIRCLE", "CLEAR",
        "CLOSEPATH", "CMYCOLOR", "COMBOBOX", "COS", "CREATELAYER", "CREATEMASK", "CREATESUBLAYER",
        "CREATESYMLIST", "CURVETO", "DEC", "DEF", "DEFAULTEDIT", "DISTANCE", "DIV", "DUP", "EDIT", "ELLIPSE",
        "ELSE", "ENDDIALOG", "ENDGROUP", "ENDIF", "EQ", "EQV", "EVEN", "EXCH", "EXIT", "FBOX", "FCIRCLE",
        "FELLIPSE", "FILECLOSE", "FILEOPEN", "FILEREAD", "FILEWRITE", "FINDPEN", "FORMAT", "FSPLINE", "GE",
        "GETARC", "GETCURSOR", "GETCURSORBOX", "GETCURSORMOVE", "GETCURSORPLUS", "GETDATE", "GETFKEY",
        "GETLAYERVISIBLE", "GETLINE", "GETLISTINFO", "GETPINFO", "GETSUBLAYERVISIBLE", "GETSYMBOL",
        "GETSYMINFO", "GETTIME", "GT", "HELPBUTTON", "HIDEHINT", "HLSCOLOR", "IDIV", "IF", "IMAGE",
        "IMAGEBUTTON", "IMAGELISTBOX", "INC", "INCLUDE", "INFO", "INPUT", "INT", "ISTEXT", "LABEL", "LE",
        "LEFTSTR", "LENGTH", "LINETO", "LISTBOX", "LOADSYM", "LOG", "LOG10", "LOG2", "LT", "MAX", "MEASURE",
        "MEASURELINE", "MIDSTR", "MIN", "MOD", "MOVETO", "MUL", "MULTIDUP", "NE", "NEG", "NEWUNDO", "NOT",
        "ODD", "OR", "PIE", "POP", "POS", "QUESTION", "RADIOBUTTON", "RADIOGROUP", "RBOX", "RETURN", "RFBOX",
        "RGBCOLOR", "RIGHTSTR", "RLINETO", "RMOVETO", "RND", "ROTATE", "ROUND", "RUNFILE", "SCALEFONT",
        "SETBORDER", "SETBORDERCOLOR", "SETDASH", "SETDEFAULT", "SETDIALOGCOLOR", "SETFONT", "SETFORMAT",
        "SETGRAY", "SETLAYERVISIBLE", "SETMASK", "SETMASPROFILE", "SETPATTERN", "SETPEN", "SETSPINEDIT",
        "SETSUBLAYERVISIBLE", "SETSYMINFO", "SETSYMMASK", "SETTEXTSTYLE", "SETTRANS", "SHOW", "SHOWBLOCK",
        "SHOWHINT", "SIN", "SPINEDIT", "SPLINE", "SQR", "STRADD", "SUB", "TAN", "TEXTROTATE", "TEXTWIDTH",
        "TIMER", "XOR", "FCURVETO", "POLYLINE", "RAREA", "RCURVETO", "RFCURVETO", "RFSPLINE", "RPOLYLINE",
        "RSPLINE", "POINT", "SETPOINT", "RPOINT", "SECTION", "FSECTION", "RSECTION", "RFSECTION", "RING",
        "RINGPART", "SHOWLIVEDIALOG", "ENDLIVEDIALOG", "SETVALUE", "GETVALUE", "POWER", "SETELEMENTCOLOR",
        "SETELEMENTFONT", "SETELEMENTVISIBLE", "SETELEMENTENABLED", "BEGINFRAME", "ENDFRAME", "BEGINPANEL",
        "ENDPANEL", "LIVEBUTTON", "PAINTBOX", "PBCLEAR", "BEGINPAINT", "ENDPAINT", "ISFOCUSED", "STRADDASC",
        "NEWPAGE", "SETPAGE", "INFOBOX", "SETALIAS", "SETHINT", "PICTURE", "STRADDV", "RRINGPART",
        "STRINGGRID", "SETCOLWIDTH", "SETCELL", "GETCELL", "GRIDCLEAR", "GRIDDIM", "ISCHANGED", "MOVESYMBOL",
        "CHECKAREA", "CHECKLINE", "SETPAGESIZE", "SETZEROPOINT", "SETLAYERUNIT", "SETMASPOS", "SETMULTICOLOR",
    };
    const qsizetype k = hilfereihenfolge.indexOf(wort.toUpper());
    return k < 0 ? -1 : 20000 + int(k);
}

TMakroeditor::TMakroeditor(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Makroeditor"));
    setWindowTitle(QStringLiteral("Makroeditor"));
    setModal(false);
    resize(1000, 700);
    auto *haupt = new QVBoxLayout(this);
    auto *leiste = new QHBoxLayout;
    auto knopf = [&](QToolButton *&k, const char *name, const char *hinweis) {
        k = new QToolButton(this);
        k->setObjectName(QString::fromLatin1(name));
        k->setText(QString::fromUtf8(hinweis));
        k->setToolTip(QString::fromUtf8(hinweis));
        leiste->addWidget(k);
    };
    knopf(m_neu, "spbNew", "Neu");
    knopf(m_oeffnen, "spbOpen", "Öffnen");
    knopf(m_sichern, "spbSave", "Speichern");
    knopf(m_schliessen, "spbclose", "Schließen");
    knopf(m_ausschneiden, "spbCut", "Ausschneiden");
    knopf(m_kopieren, "spbCopy", "Kopieren");
    knopf(m_einfuegen, "spbPaste", "Einfügen");
    knopf(m_rueckgaengig, "spbUndo", "Rückgängig machen");
    m_ausfuehren = new QPushButton(QString::fromUtf8("Makro ausführen"), this);
    m_ausfuehren->setObjectName(QStringLiteral("Button1"));
    m_ausfuehren->setToolTip(QString::fromUtf8("Makro ausführen"));
    leiste->addWidget(m_ausfuehren);
    m_debug = new QCheckBox(QStringLiteral("Debugmodus"), this);
    m_debug->setObjectName(QStringLiteral("CheckBox1"));
    m_pruefung = new QCheckBox(QString::fromUtf8("Quelltextprüfung"), this);
    m_pruefung->setObjectName(QStringLiteral("CheckBox2"));
    m_pruefung->setChecked(true);
    m_automatisch = new QCheckBox(QStringLiteral("Automatisch speichern"), this);
    m_automatisch->setObjectName(QStringLiteral("CheckBox3"));
    m_automatisch->setToolTip(QStringLiteral("Beim Start eines Makros alle Quelltexte automatisch speichern"));
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(QStringLiteral("Edit1"));
    auto *suchen = new QPushButton(QStringLiteral("Suchen"), this);
    suchen->setObjectName(QStringLiteral("Button4"));
    leiste->addStretch();
    haupt->addLayout(leiste);
    // The switches and the search in a row of their own: in one row with the buttons the
    // editor is wider than a 1280-pixel screen.
    auto *schalter = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_debug), static_cast<QWidget *>(m_pruefung),
                       static_cast<QWidget *>(m_automatisch), static_cast<QWidget *>(m_suche),
                       static_cast<QWidget *>(suchen)})
        schalter->addWidget(w);
    schalter->addStretch();
    schalter->addWidget(new QLabel(QStringLiteral("RK+Version ") + makroversion(), this));
    haupt->addLayout(schalter);

    auto *mitte = new QHBoxLayout;
    auto *links = new QVBoxLayout;
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    links->addWidget(m_tabs);
    m_quelltext = new zd::Klartextfeld(this);
    m_quelltext->setObjectName(QStringLiteral("Quelltext"));
    m_quelltext->setFont(QFont(QStringLiteral("Courier New"), 10));
    m_quelltext->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *farben = new Makrofarben(m_quelltext->document());
    links->addWidget(m_quelltext, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Statuspanel"));
    links->addWidget(m_status);
    mitte->addLayout(links, 3);

    auto *zweites = new QVBoxLayout;
    m_zweites = new zd::Klartextfeld(this);
    m_zweites->setObjectName(QStringLiteral("Memo4"));
    QFont zweitschrift(QStringLiteral("Courier New"));
    zweitschrift.setPixelSize(13);
    m_zweites->setFont(zweitschrift);
    m_zweites->setLineWrapMode(QPlainTextEdit::NoWrap);
    {
        QPalette p = m_zweites->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, Qt::black);
        m_zweites->setPalette(p);
    }
    zweites->addWidget(m_zweites, 1);
    auto *zweitknoepfe = new QHBoxLayout;
    m_zweitesschliessen = new QPushButton(QString::fromUtf8("2. Fenster schließen"), this);
    m_zweitesschliessen->setObjectName(QStringLiteral("Button13"));
    m_zweitessuchen = new QPushButton(QStringLiteral("2."), this);
    m_zweitessuchen->setObjectName(QStringLiteral("Button14"));
    zweitknoepfe->addWidget(m_zweitesschliessen);
    zweitknoepfe->addWidget(m_zweitessuchen);
    zweites->addLayout(zweitknoepfe);
    mitte->addLayout(zweites, 2);
    for (QWidget *w : {static_cast<QWidget *>(m_zweites), static_cast<QWidget *>(m_zweitesschliessen),
                       static_cast<QWidget *>(m_zweitessuchen)})
        w->setVisible(false);

    m_debugpanel = new QWidget(this);
    m_debugpanel->setObjectName(QStringLiteral("Panel4"));
    auto *debug = new QVBoxLayout(m_debugpanel);
    m_laufzeit = new QLabel(QStringLiteral("Laufzeit: 0.00"), m_debugpanel);
    m_laufzeit->setObjectName(QStringLiteral("Label10"));
    debug->addWidget(m_laufzeit);
    auto liste = [&](QListWidget *&l, const char *name, const char *titel) {
        debug->addWidget(new QLabel(QString::fromUtf8(titel), m_debugpanel));
        l = new QListWidget(m_debugpanel);
        l->setObjectName(QString::fromLatin1(name));
        debug->addWidget(l);
    };
    liste(m_stack, "Stack", "Stack");
    debug->addWidget(new QLabel(QStringLiteral("Variablen"), m_debugpanel));
    m_variablen = new QTableWidget(0, 2, m_debugpanel);
    m_variablen->setObjectName(QStringLiteral("Variablen"));
    m_variablen->horizontalHeader()->setVisible(false);
    debug->addWidget(m_variablen);
    liste(m_programm, "Programm", "Programm");
    liste(m_subprocs, "Subprocs", "Unterprogramme:");
    m_dialogzaehler = new QLabel(m_debugpanel);
    m_dialogzaehler->setObjectName(QStringLiteral("Dialogzaehler"));
    debug->addWidget(m_dialogzaehler);
    auto *variablensuche = new QHBoxLayout;
    m_variablensuche = new QLineEdit(m_debugpanel);
    m_variablensuche->setObjectName(QStringLiteral("Edit2"));
    auto *variablensuchen = new QPushButton(QStringLiteral("Suchen"), m_debugpanel);
    variablensuchen->setObjectName(QStringLiteral("Button9"));
    variablensuche->addWidget(m_variablensuche);
    variablensuche->addWidget(variablensuchen);
    debug->addLayout(variablensuche);
    connect(variablensuchen, &QPushButton::clicked, this, [this] { Button9Click(); });
    m_debugpanel->setVisible(false);
    mitte->addWidget(m_debugpanel, 2);

    auto *rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Befehle"), this));
    m_befehle = new QListWidget(this);
    m_befehle->setObjectName(QStringLiteral("Memo1"));
    m_befehle->addItems(makrobefehlsworte());
    rechts->addWidget(m_befehle, 1);
    auto *zweitzeigen = new QPushButton(QStringLiteral("In 2. Fenster zeigen"), this);
    zweitzeigen->setObjectName(QStringLiteral("Button12"));
    rechts->addWidget(zweitzeigen);
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("Button2"));
    rechts->addWidget(hilfe);
    mitte->addLayout(rechts, 1);
    haupt->addLayout(mitte, 1);

    // The delayed check: 500 ms after the last change.
    auto *timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setSingleShot(true);
    timer1->setInterval(500);
    connect(m_quelltext, &QPlainTextEdit::textChanged, timer1, qOverload<>(&QTimer::start));
    connect(timer1, &QTimer::timeout, this, [farben, this] {
        if (makrodateiname.isEmpty() && m_pruefung->isChecked())
            farben->rehighlight();
    });
    connect(m_pruefung, &QCheckBox::toggled, this, [farben](bool an) {
        farben->an = an;
        farben->rehighlight();
    });
    connect(m_debug, &QCheckBox::toggled, m_debugpanel, &QWidget::setVisible);
    connect(m_neu, &QToolButton::clicked, this, [this] { spbNewClick(); });
    connect(m_oeffnen, &QToolButton::clicked, this, [this] { spbOpenClick(); });
    connect(m_sichern, &QToolButton::clicked, this, [this] { spbSaveClick(); });
    connect(m_schliessen, &QToolButton::clicked, this, [this] { spbcloseClick(); });
    connect(m_ausfuehren, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(suchen, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(hilfe, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(zweitzeigen, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(m_zweitesschliessen, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(m_zweitessuchen, &QPushButton::clicked, this, [this] { Button14Click(); });

    // Clipboard and undo: the buttons and the context menu act on the source.
    auto *menue = new QMenu(m_quelltext);
    menue->setObjectName(QStringLiteral("PopupMenu1"));
    m_menueausschneiden = menue->addAction(QStringLiteral("&Ausschneiden"), m_quelltext, &QPlainTextEdit::cut);
    m_menuekopieren = menue->addAction(QStringLiteral("&Kopieren"), m_quelltext, &QPlainTextEdit::copy);
    m_menueeinfuegen = menue->addAction(QString::fromUtf8("&Einfügen"), m_quelltext, &QPlainTextEdit::paste);
    m_quelltext->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_quelltext, &QWidget::customContextMenuRequested, menue,
            [this, menue](const QPoint &p) { menue->popup(m_quelltext->mapToGlobal(p)); });
    connect(m_ausschneiden, &QToolButton::clicked, m_quelltext, &QPlainTextEdit::cut);
    connect(m_kopieren, &QToolButton::clicked, m_quelltext, &QPlainTextEdit::copy);
    connect(m_einfuegen, &QToolButton::clicked, m_quelltext, &QPlainTextEdit::paste);
    connect(m_rueckgaengig, &QToolButton::clicked, this, [this] {
        if (m_kannrueckgaengig)
            m_quelltext->undo();
    });
    connect(m_quelltext, &QPlainTextEdit::undoAvailable, this, [this](bool an) {
        m_kannrueckgaengig = an;
        zwischenablageaktualisieren();
    });
    connect(m_quelltext, &QPlainTextEdit::selectionChanged, this, [this] { zwischenablageaktualisieren(); });
    if (QClipboard *c = QGuiApplication::clipboard())
        connect(c, &QClipboard::dataChanged, this, [this] { zwischenablageaktualisieren(); });
    zwischenablageaktualisieren();
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i + 1 != m_aktuell)
            slotwechseln(i + 1);
    });
    connect(m_quelltext, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        m_status->setText(QStringLiteral(" Zeile ") + QString::number(m_quelltext->textCursor().blockNumber() + 1));
    });
    knoepfeaktualisieren();
}

QString TMakroeditor::slottitel(int k) const { return k >= 1 && k <= kSlots ? m_titel[k] : QString(); }
QString TMakroeditor::slotordner(int k) const { return k >= 1 && k <= kSlots ? m_ordner[k] : QString(); }

void TMakroeditor::knoepfeaktualisieren()
{
    m_neu->setEnabled(m_anzahl < kSlots);
    m_oeffnen->setEnabled(m_anzahl < kSlots);
    m_schliessen->setEnabled(m_anzahl > 0);
    m_sichern->setEnabled(m_anzahl > 0);
    m_ausfuehren->setEnabled(m_anzahl > 0);
    m_quelltext->setEnabled(m_anzahl > 0);
}

void TMakroeditor::speichern()
{
    m_texte[m_aktuell] = m_quelltext->toPlainText();
    m_ordner[m_aktuell] = makroquellpfad;
}

void TMakroeditor::laden()
{
    m_quelltext->setPlainText(m_texte[m_aktuell]);
    makroquellpfad = m_ordner[m_aktuell];
}

void TMakroeditor::slotwechseln(int k)
{
    if (k < 1 || k > m_anzahl)
        return;
    speichern();
    m_aktuell = k;
    laden();
    const QSignalBlocker sperre(m_tabs);
    m_tabs->setCurrentIndex(k - 1);
}

void TMakroeditor::spbNewClick()
{
    if (m_anzahl >= kSlots)
        return;
    if (m_anzahl > 0)
        speichern();
    ++m_anzahl;
    m_aktuell = m_anzahl;
    m_titel[m_aktuell] = kNeu;
    m_ordner[m_aktuell] = makroquellpfad;
    m_texte[m_aktuell].clear();
    {
        const QSignalBlocker sperre(m_tabs);
        m_tabs->addTab(kNeu);
        m_tabs->setCurrentIndex(m_aktuell - 1);
    }
    makromodell().programm.clear();
    m_quelltext->clear();
    knoepfeaktualisieren();
}

void TMakroeditor::spbOpenClick()
{
    if (m_anzahl >= kSlots)
        return;
    zd::DateiAnfrage a;
    a.filter = QStringLiteral("Quelltexte (*.RKQ)|*.RKQ|Quelltext-Backups (*.RKB)|*.RKB");
    a.standardEndung = QStringLiteral("rkq");
    a.ordner = startordner();
    const auto antwort = zd::dialoge().dateiOeffnen(a);
    if (!antwort || !QFileInfo(antwort->datei()).isFile())
        return;
    QString text;
    if (!dateilesen(antwort->datei(), text)) {
        zd::fehlermeldung(QStringLiteral("Die Datei ") + antwort->datei() + QStringLiteral(" kann nicht gelesen werden."));
        return;
    }
    spbNewClick();
    m_titel[m_aktuell] = QFileInfo(antwort->datei()).fileName();
    m_tabs->setTabText(m_aktuell - 1, m_titel[m_aktuell]);
    makroquellpfad = ordnervon(antwort->datei());
    m_quelltext->setPlainText(text);
    m_quelltext->moveCursor(QTextCursor::Start);
}

void TMakroeditor::spbSaveClick()
{
    if (m_anzahl == 0)
        return;
    zd::DateiAnfrage a;
    a.filter = QStringLiteral("Quelltext (*.RKQ)|*.RKQ|Makrodatei (*.MAK)|*.MAK");
    a.standardEndung = QStringLiteral("rkq");
    a.ordner = startordner();
    a.dateiname = m_titel[m_aktuell] == kNeu ? QString() : QFileInfo(m_titel[m_aktuell]).completeBaseName();
    a.ueberschreibenFragen = false;
    const auto antwort = zd::dialoge().dateiSpeichern(a);
    if (!antwort || antwort->datei().isEmpty())
        return;
    const bool makrodatei = antwort->filterIndex == 2;
    QString pfad = antwort->datei();
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += makrodatei ? QStringLiteral(".MAK") : QStringLiteral(".RKQ");
    bool gut = false;
    if (makrodatei) {
        std::uint32_t laenge = 0;
        checksource(m_quelltext->toPlainText(), makromodell().programm, laenge);
        gut = makrodateispeichern(pfad, makromodell().programm);
    } else {
        sicherungskopie(pfad);
        gut = dateischreiben(pfad, m_quelltext->toPlainText());
        if (gut) {
            m_titel[m_aktuell] = QFileInfo(pfad).fileName();
            m_tabs->setTabText(m_aktuell - 1, m_titel[m_aktuell]);
        }
    }
    if (!gut) {
        zd::fehlermeldung(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden."));
        return;
    }
    makroquellpfad = ordnervon(pfad);
}

void TMakroeditor::spbcloseClick()
{
    if (m_anzahl == 0)
        return;
    for (int k = m_aktuell; k < m_anzahl; ++k) {
        m_texte[k] = m_texte[k + 1];
        m_titel[k] = m_titel[k + 1];
        m_ordner[k] = m_ordner[k + 1];
    }
    {
        const QSignalBlocker sperre(m_tabs);
        m_tabs->removeTab(m_aktuell - 1);
    }
    --m_anzahl;
    if (m_anzahl > 0) {
        m_aktuell = std::clamp(m_tabs->currentIndex() + 1, 1, m_anzahl);
        const QSignalBlocker sperre(m_tabs);
        m_tabs->setCurrentIndex(m_aktuell - 1);
        laden();
    } else {
        m_aktuell = 1;
        m_quelltext->clear();
    }
    knoepfeaktualisieren();
}

void TMakroeditor::autosave()
{
    if (!m_automatisch->isChecked() || m_anzahl == 0)
        return;
    speichern();
    const QString ordner = startordner();
    for (int k = 1; k <= m_anzahl; ++k) {
        // One line or none is an unused slot.
        if (!m_texte[k].contains(QLatin1Char('\n')))
            continue;
        const QString pfad = ordner + QStringLiteral("Source_%1_autosave.rkq").arg(k);
        sicherungskopie(pfad);
        dateischreiben(pfad, m_texte[k]);
    }
}

void TMakroeditor::Button1Click()
{
    if (m_anzahl == 0)
        return;
    autosave();
    speichern();
    debugmodus = m_debug->isChecked() ? 1 : 0;
    makroquelltext = m_quelltext->toPlainText();
    makroausfuehren(Makrostarter::Editorknopf);
}

void TMakroeditor::Button4Click()
{
    const QString t = m_suche->text();
    if (t.isEmpty() || !m_quelltext->find(t))
        return;
    m_quelltext->setFocus();
    m_status->setText(QStringLiteral(" Zeile ") + QString::number(m_quelltext->textCursor().blockNumber() + 1));
}

void TMakroeditor::Button2Click()
{
    if (const QListWidgetItem *i = m_befehle->currentItem()) {
        const int k = hilfekontext(i->text());
        if (k >= 0)
            makrodienste().hilfezeigen(k);
    }
}

void TMakroeditor::zwischenablageaktualisieren()
{
    const bool auswahl = m_quelltext->textCursor().hasSelection();
    const QClipboard *c = QGuiApplication::clipboard();
    const bool text = c && !c->text().isEmpty();
    m_ausschneiden->setEnabled(auswahl);
    m_kopieren->setEnabled(auswahl);
    m_menueausschneiden->setEnabled(auswahl);
    m_menuekopieren->setEnabled(auswahl);
    m_rueckgaengig->setEnabled(m_kannrueckgaengig);
    m_einfuegen->setEnabled(text);
    m_menueeinfuegen->setEnabled(text);
}

void TMakroeditor::Button9Click()
{
    const QString gesucht = m_variablensuche->text().toUpper();
    const Makromodell &m = makromodell();
    for (std::uint32_t i = m.variablenzaehler; i-- > 0;)
        if (i < m.variablen.size() && m.variablen[i].name.toUpper() == gesucht) {
            m_variablen->selectRow(int(i));
            return;
        }
}

void TMakroeditor::Button12Click()
{
    for (QWidget *w : {static_cast<QWidget *>(m_zweites), static_cast<QWidget *>(m_zweitesschliessen),
                       static_cast<QWidget *>(m_zweitessuchen)})
        w->setVisible(true);
    // A frozen copy for reference: plain, without the colouring.
    m_zweites->setPlainText(m_quelltext->toPlainText());
    QTextCursor c = m_zweites->textCursor();
    c.movePosition(QTextCursor::Start);
    m_zweites->setTextCursor(c);
}

void TMakroeditor::Button13Click()
{
    for (QWidget *w : {static_cast<QWidget *>(m_zweites), static_cast<QWidget *>(m_zweitesschliessen),
                       static_cast<QWidget *>(m_zweitessuchen)})
        w->setVisible(false);
}

void TMakroeditor::Button14Click()
{
    const QString t = m_suche->text();
    if (!t.isEmpty() && m_zweites->find(t))
        m_zweites->setFocus();
}

void TMakroeditor::debuganzeigen()
{
    const Makromodell &m = makromodell();
    m_stack->clear();
    for (std::uint32_t i = 0; i < m.stapelzaehler; ++i)
        m_stack->addItem(m.stack[i]);
    m_variablen->setRowCount(int(m.variablenzaehler));
    for (std::uint32_t i = 0; i < m.variablenzaehler; ++i) {
        m_variablen->setItem(int(i), 0, new QTableWidgetItem(m.variablen[i].name));
        m_variablen->setItem(int(i), 1, new QTableWidgetItem(m.variablen[i].wert));
    }
    m_programm->clear();
    m_programm->addItems(m.programm);
    if (m.ausgewaehlt >= 0 && m.ausgewaehlt < m_programm->count())
        m_programm->setCurrentRow(int(m.ausgewaehlt));
    m_subprocs->clear();
    m_subprocs->addItems(m.subprocs);
    m_laufzeit->setText(QStringLiteral("Laufzeit: ") + m.laufzeit);
    const Makrodialog &d = makrodialog();
    m_dialogzaehler->setText(QStringLiteral("Anzahl Labels: %1 von 1000\nAnzahl Radiobuttons: %2 von 200\n"
                                            "Anzahl Checkboxen: %3 von 100\nAnzahl Edits: %4 von 100\n"
                                            "Anzahl Buttons: %5 von 100\nAnzahl Tavrikedits: %6 von 100")
                                 .arg(d.anzahl(Elementart::label))
                                 .arg(d.anzahl(Elementart::radiobutton))
                                 .arg(d.anzahl(Elementart::checkbox))
                                 .arg(d.anzahl(Elementart::edit))
                                 .arg(d.anzahl(Elementart::button))
                                 .arg(d.anzahl(Elementart::tavrikedit)));
}

void TMakroeditor::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    try {
        zd::IniDatei ini(inidateiname());
        m_automatisch->setChecked(ini.readBool(QStringLiteral("Quelltexte"), QStringLiteral("Autosave"), false));
    } catch (...) {
    }
    m_debugpanel->setVisible(m_debug->isChecked());
    debuganzeigen();
    knoepfeaktualisieren();
}

void TMakroeditor::closeEvent(QCloseEvent *e)
{
    try {
        zd::IniDatei ini(inidateiname());
        ini.writeBool(QStringLiteral("Quelltexte"), QStringLiteral("Autosave"), m_automatisch->isChecked());
    } catch (...) {
    }
    makroeditoroffen = 0;
    QDialog::closeEvent(e);
}
