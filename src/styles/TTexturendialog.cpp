#include "styles/TTexturendialog.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/zeichnungstabellen.h"
#include "platform/dialoge.h"
#include "styles/texturen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {

constexpr int kThema = 532;
// "no texture chosen": as a 16-bit number one past it is negative, so the areas keep theirs
constexpr int kKeineTextur = 32767;

// One item of the dialog's list: the picture in a box of at most 70 × 70, the name below it.
class Texturfeld : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return QSize(84, 92); }
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        texturfeldzeichnen(p, o.rect, o.state & QStyle::State_Selected, o.palette, i.row(), i.data(Qt::DisplayRole).toString(),
                           70, 72);
    }
};

} // namespace

TTexturendialog::TTexturendialog(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Texturendialog"));
    setWindowTitle(QStringLiteral("Texturen"));
    auto *g = new QGridLayout(this);
    auto *knoepfe = new QHBoxLayout;
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setToolTip(QStringLiteral("Pfad für Texturen auswählen"));
    SpeedButton4->setText(QStringLiteral("..."));
    knoepfe->addWidget(SpeedButton4);
    QToolButton **bibliotheken[3] = {&SpeedButton36, &SpeedButton37, &SpeedButton38};
    const char *const hinweise[3] = {"Erste Texturbibliothek", "Zweite Texturbibliothek", "Dritte Texturbibliothek"};
    for (int k = 0; k < 3; ++k) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(36 + k));
        b->setToolTip(QString::fromLatin1(hinweise[k]));
        b->setText(QString::number(k + 1));
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, k] { bibliothekwaehlen(k + 1); });
        knoepfe->addWidget(b);
        *bibliotheken[k] = b;
    }
    knoepfe->addWidget(new QLabel(QStringLiteral("Faktor:"), this));
    SpinEdit2 = new QLineEdit(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setValidator(new QIntValidator(1, 250, SpinEdit2));
    SpinEdit2->setMaximumWidth(60);
    SpinEdit2->installEventFilter(this);
    knoepfe->addWidget(SpinEdit2);
    knoepfe->addWidget(new QLabel(QStringLiteral("%"), this));
    CheckBox1 = new QCheckBox(QStringLiteral("einfarbige Flächen texturieren"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    knoepfe->addWidget(CheckBox1);
    knoepfe->addStretch(1);
    g->addLayout(knoepfe, 0, 0, 1, 2);

    texturListBox = new QListWidget(this);
    texturListBox->setObjectName(QStringLiteral("texturListBox"));
    texturListBox->setViewMode(QListView::IconMode);
    texturListBox->setFlow(QListView::LeftToRight);
    texturListBox->setWrapping(true);
    texturListBox->setResizeMode(QListView::Adjust);
    texturListBox->setMovement(QListView::Static);
    texturListBox->setGridSize(QSize(86, 92));
    texturListBox->setItemDelegate(new Texturfeld(texturListBox));
    // five columns
    texturListBox->setMinimumSize(5 * 86 + 24, 2 * 92 + 8);
    g->addWidget(texturListBox, 1, 0);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setMinimumSize(200, 200);
    g->addWidget(ScrollBox1, 1, 1);

    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    g->addWidget(Panel1, 2, 0, 1, 2);

    auto *unten = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    unten->addStretch(1);
    for (QPushButton *b : {Button1, Button2, Button3})
        unten->addWidget(b);
    g->addLayout(unten, 3, 0, 1, 2);

    connect(texturListBox, &QListWidget::itemClicked, this, [this] { listenklick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { ordnerwaehlen(); });
    connect(Button1, &QPushButton::clicked, this, [this] { okclick(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [] { texturdialogdienste().hilfezeigen(kThema); });
}

void TTexturendialog::listeuebernehmen()
{
    texturListBox->clear();
    for (const Texturbild &t : texturbibliothek())
        new QListWidgetItem(t.pfad, texturListBox);
    texturListBox->setCurrentRow(-1);
    texturListBox->clearSelection();
}

void TTexturendialog::showEvent(QShowEvent *e)
{
    listeuebernehmen();
    Panel1->clear();
    if (texturindex == 0) {
        SpinEdit2->clear();
        Image1->clear();
        Image1->resize(0, 0);
        CheckBox1->show();
    } else {
        SpinEdit2->setText(QString::number(texturgroesse));
        CheckBox1->hide();
        // A number past the drawing's list shows no picture and no path.
        const int n = texturindex - 1;
        if (n >= 0 && n < texturbilder.size() && n < bildtexturnamen.size()) {
            Image1->setPixmap(QPixmap::fromImage(texturbilder[n]));
            Image1->resize(texturbilder[n].size());
            Panel1->setText(QLatin1Char(' ') + bildtexturnamen[n]);
        } else {
            Image1->clear();
        }
    }
    QDialog::showEvent(e);
}

bool TTexturendialog::eventFilter(QObject *o, QEvent *e)
{
    if (o == SpinEdit2 && e->type() == QEvent::FocusIn && SpinEdit2->text().isEmpty())
        SpinEdit2->setText(QStringLiteral("100"));
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        for (int k = 0; k < 3; ++k)
            if (o == (k == 0 ? SpeedButton36 : k == 1 ? SpeedButton37 : SpeedButton38)) {
                texturdialogdienste().bibliotheksetzen(k + 1, texturenpfad);
                return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

void TTexturendialog::listenklick()
{
    const int n = texturListBox->currentRow();
    const QVector<Texturbild> &b = texturbibliothek();
    texturListBox->viewport()->update();
    if (n < 0 || n >= b.size())
        return;
    Panel1->setText(QLatin1Char(' ') + b[n].pfad);
    Image1->setPixmap(QPixmap::fromImage(b[n].bild));
    Image1->resize(b[n].bild.size());
}

void TTexturendialog::ordnerwaehlen()
{
    const std::optional<QString> ordner = zd::dialoge().ordnerWaehlen(QStringLiteral("Ordner für Texturen auswählen"), texturenpfad);
    if (ordner && !ordner->isEmpty()) {
        texturenpfad = *ordner;
        texturdialogdienste().refreshtexturen();
        listeuebernehmen();
    }
    raise();
    activateWindow();
}

void TTexturendialog::bibliothekwaehlen(int k)
{
    const QString ordner = texturdialogdienste().bibliothek(k);
    if (ordner.isEmpty())
        return;
    texturenpfad = ordner;
    texturdialogdienste().refreshtexturen();
    listeuebernehmen();
}

void TTexturendialog::okclick()
{
    const int zeile = texturListBox->currentItem() && texturListBox->currentItem()->isSelected() ? texturListBox->currentRow() : -1;
    const QVector<Texturbild> &b = texturbibliothek();
    const bool gewaehlt = zeile >= 0 && zeile < b.size() && !b[zeile].pfad.isEmpty();
    const bool objektmodus = texturindex != 0;
    // The selection needs something selected; the information form's object is its own.
    if ((objektmodus || auswahlvorhanden != 0 || verschiebenaktiv == 1) && (gewaehlt || !SpinEdit2->text().isEmpty())) {
        int n = kKeineTextur;
        if (gewaehlt)
            n = zeichnungstextur(b[zeile].pfad, b[zeile].bild);
        const int faktor = SpinEdit2->text().toInt();
        if (objektmodus) {
            texturgroesse = std::uint8_t(std::clamp(faktor, 0, 250));
            if (n < 32000)
                texturindex = std::int16_t(n + 1);
        } else {
            textursetzenauswahl(std::int16_t(n + 1), std::uint8_t(std::clamp(faktor, 0, 250)), CheckBox1->isChecked() ? 1 : 0);
        }
    }
    accept();
    if (markierungsfarbmodus == 3)
        texturdialogdienste().neuzeichnen();
}

TTexturendialog &texturdialog(QWidget *eltern)
{
    static QPointer<TTexturendialog> dialog;
    if (!dialog)
        dialog = new TTexturendialog(eltern);
    return *dialog;
}
