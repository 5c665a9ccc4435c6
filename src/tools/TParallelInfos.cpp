#include "tools/TParallelInfos.h"

#include "core/globals.h"
#include "files/einstellungsgruppen.h"
#include "platform/dialoge.h"
#include "platform/farbe.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <charconv>


namespace {

constexpr int kHilfethema = 542;

// Art1DrawItem: a white item with its picture 2 pixels in from the left at the top; an item
// without a picture shows its text.
class Stildarstellung : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        p->fillRect(o.rect, Qt::white);
        const QIcon bild = i.data(Qt::DecorationRole).value<QIcon>();
        if (!bild.isNull()) {
            const QSize g = bild.actualSize(QSize(o.rect.width() - 2, o.rect.height()));
            p->drawPixmap(o.rect.left() + 2, o.rect.top(), bild.pixmap(g));
        } else {
            p->setPen(Qt::black);
            p->drawText(o.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, i.data().toString());
        }
        if (o.state & QStyle::State_Selected) {
            p->setPen(o.palette.highlight().color());
            p->drawRect(o.rect.adjusted(0, 0, -1, -1));
        }
    }
};

void itemskopieren(QComboBox *ziel, const QComboBox *quelle)
{
    if (!quelle)
        return;
    for (int i = 0; i < quelle->count(); ++i)
        ziel->addItem(quelle->itemIcon(i), quelle->itemText(i));
}

// The field's value as the user reads it: the single-precision value of the text taken at its
// shortest decimal form, so that 0.1 is 0.1 and not 0.100000001.
double feldwert(const TFSpinEdit *f)
{
    char text[32];
    const auto e = std::to_chars(text, text + sizeof text, f->GetValue());
    double v = 0;
    std::from_chars(text, e.ptr, v);
    return v;
}

} // namespace

TParallelInfos::TParallelInfos(QWidget *parent, const QComboBox *linienstile, const QComboBox *stifte)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ParallelInfos"));
    setWindowTitle(QString::fromUtf8("Eigenschaften für Mehrfachlinien"));
    auto *haupt = new QVBoxLayout(this);

    auto *gitter = new QGridLayout;
    gitter->addWidget(new QLabel(QStringLiteral("Abstand"), this), 0, 1, 1, 2);
    gitter->addWidget(new QLabel(QStringLiteral("Linienstil"), this), 0, 3);
    gitter->addWidget(new QLabel(QStringLiteral("Stift"), this), 0, 4);
    gitter->addWidget(new QLabel(QStringLiteral("Farbe"), this), 0, 5);
    static const char *const einheitlabels[6] = {nullptr, "Label3", "Label5", "Label7", "Label10", "Label12"};
    for (int i = 0; i < 6; ++i) {
        const auto k = std::size_t(i);
        const int zeile = i + 1;
        m_an[k] = new QCheckBox(i == 0 ? QStringLiteral("Basisstrecke") : QStringLiteral("%1. Parallele").arg(i), this);
        m_an[k]->setObjectName(QStringLiteral("CheckBox%1").arg(i));
        gitter->addWidget(m_an[k], zeile, 0);
        if (i >= 1) {
            m_feld[k] = new TFSpinEdit(this);
            m_feld[k]->setObjectName(QStringLiteral("FSpinEdit%1").arg(i));
            m_feld[k]->setPrecision(4);
            m_feld[k]->setIncrement(0.01f);
            gitter->addWidget(m_feld[k], zeile, 1);
            m_einheit[k] = new QLabel(this);
            m_einheit[k]->setObjectName(QString::fromLatin1(einheitlabels[i]));
            gitter->addWidget(m_einheit[k], zeile, 2);
        }
        m_art[k] = new QComboBox(this);
        m_art[k]->setObjectName(QStringLiteral("Art%1").arg(i));
        m_art[k]->setItemDelegate(new Stildarstellung(m_art[k]));
        itemskopieren(m_art[k], linienstile);
        gitter->addWidget(m_art[k], zeile, 3);
        m_stift[k] = new QComboBox(this);
        m_stift[k]->setObjectName(QStringLiteral("Stiftdicke%1").arg(i));
        itemskopieren(m_stift[k], stifte);
        gitter->addWidget(m_stift[k], zeile, 4);
        m_farbe[k] = new QPushButton(this);
        m_farbe[k]->setObjectName(QStringLiteral("farbe%1").arg(i));
        m_farbe[k]->setFixedSize(40, 20);
        m_farbe[k]->setFlat(true);
        m_farbe[k]->setAutoFillBackground(true);
        connect(m_farbe[k], &QPushButton::clicked, this, [this, i] { farbeClick(i); });
        gitter->addWidget(m_farbe[k], zeile, 5);
        farbesetzen(i, 0);
    }
    haupt->addLayout(gitter);

    auto *modus = new QGroupBox(this);
    auto *modusreihe = new QHBoxLayout(modus);
    m_basis = new QRadioButton(QString::fromUtf8("Abstände zur Basisstrecke"), modus);
    m_basis->setObjectName(QStringLiteral("RadioButton1"));
    m_nachbar = new QRadioButton(QString::fromUtf8("Abstände zur Nachbarstrecke"), modus);
    m_nachbar->setObjectName(QStringLiteral("RadioButton2"));
    m_basis->setChecked(true);
    modusreihe->addWidget(m_basis);
    modusreihe->addWidget(m_nachbar);
    connect(m_basis, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(m_nachbar, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    haupt->addWidget(modus);

    auto *namenreihe = new QHBoxLayout;
    namenreihe->addWidget(new QLabel(QStringLiteral("Name:"), this));
    m_namen = new QComboBox(this);
    m_namen->setObjectName(QStringLiteral("ComboBox1"));
    m_namen->setEditable(true);
    m_namen->setInsertPolicy(QComboBox::NoInsert);
    m_namen->setMinimumWidth(180);
    connect(m_namen, &QComboBox::editTextChanged, this, [this] { ComboBox1Change(); });
    connect(m_namen, &QComboBox::activated, this, [this](int i) { ComboBox1Click(m_namen->itemText(i)); });
    namenreihe->addWidget(m_namen, 1);
    m_speichern = new QPushButton(QStringLiteral("Speichern..."), this);
    m_speichern->setObjectName(QStringLiteral("Speicherbutton"));
    m_speichern->setAutoDefault(false);
    connect(m_speichern, &QPushButton::clicked, this, [this] { SpeicherbuttonClick(); });
    namenreihe->addWidget(m_speichern);
    haupt->addLayout(namenreihe);

    m_dateien = new QListWidget(this);
    m_dateien->setObjectName(QStringLiteral("FileListBox1"));
    m_dateien->setVisible(false);

    auto *knoepfe = new QHBoxLayout;
    auto knopf = [&](const char *name, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    QPushButton *ok = knopf("OKButton", "&OK");
    ok->setDefault(true);
    QPushButton *abbrechen = knopf("CancelButton", "A&bbrechen");
    QPushButton *standard = knopf("StandardButton", "als &Standard");
    QPushButton *hilfe = knopf("HilfeButton", "&Hilfe");
    abbrechenknopfsetzen(abbrechen);
    connect(ok, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(standard, &QPushButton::clicked, this, [this] { StandardButtonClick(); });
    connect(hilfe, &QPushButton::clicked, this, [this] { HilfeButtonClick(); });
    haupt->addLayout(knoepfe);
}

void TParallelInfos::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TParallelInfos::farbesetzen(int i, std::int32_t farbe)
{
    const auto k = std::size_t(i);
    m_farbwert[k] = farbe;
    QPalette p = m_farbe[k]->palette();
    p.setColor(QPalette::Button, zd::alsQColor(zd::Farbe(farbe)));
    p.setColor(QPalette::Window, zd::alsQColor(zd::Farbe(farbe)));
    m_farbe[k]->setPalette(p);
    m_farbe[k]->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                                  .arg(zd::alsQColor(zd::Farbe(farbe)).name()));
}

Parallelinfos TParallelInfos::werte() const
{
    Parallelinfos d;
    for (int i = 0; i < 6; ++i) {
        const auto k = std::size_t(i);
        d.an[k] = m_an[k]->isChecked();
        if (i >= 1)
            d.feld[k] = feldwert(m_feld[k]);
        d.art[k] = m_art[k]->currentIndex();
        d.stift[k] = m_stift[k]->currentIndex();
        d.farbe[k] = m_farbwert[k];
    }
    d.nachbar = m_nachbar->isChecked();
    d.name = m_namen->currentText();
    for (int i = 0; i < m_namen->count(); ++i)
        d.namen << m_namen->itemText(i);
    return d;
}

void TParallelInfos::abstaendezeigen(const Parallelinfos &d)
{
    for (int i = 1; i <= 5; ++i)
        m_feld[std::size_t(i)]->SetValue(float(d.feld[std::size_t(i)]));
}

void TParallelInfos::eintragen(const Parallelinfos &d)
{
    if (d.nachbar)
        m_nachbar->setChecked(true);
    else
        m_basis->setChecked(true);
    m_nachbarabstaende = d.nachbar;
    for (int i = 0; i < 6; ++i) {
        const auto k = std::size_t(i);
        m_an[k]->setChecked(d.an[k]);
        m_art[k]->setCurrentIndex(d.art[k] < m_art[k]->count() ? d.art[k] : -1);
        m_stift[k]->setCurrentIndex(d.stift[k] < m_stift[k]->count() ? d.stift[k] : -1);
        farbesetzen(i, d.farbe[k]);
    }
    abstaendezeigen(d);
}

void TParallelInfos::FormShow()
{
    try {
        Parallelinfos d;
        parallelinfoszeigen(d);
        m_dateien->clear();
        for (const QString &n : d.namen)
            m_dateien->addItem(n + QStringLiteral(".MLK"));
        {
            const QSignalBlocker b(m_namen);
            m_namen->clear();
            m_namen->addItems(d.namen);
            m_namen->setCurrentIndex(-1);
            m_namen->setEditText(QString());
        }
        for (int i = 1; i <= 5; ++i) {
            TFSpinEdit *f = m_feld[std::size_t(i)];
            f->setMinValue(float(d.feldmin));
            f->setMaxValue(float(d.feldmax));
            m_einheit[std::size_t(i)]->setText(einheitenname);
        }
        eintragen(d);
    } catch (...) {
    }
    ComboBox1Change();
}

void TParallelInfos::RadioButton2Click()
{
    if (m_nachbarabstaende)
        return;
    Parallelinfos d = werte();
    parallelinfosnachbarabstaende(d);
    abstaendezeigen(d);
    m_nachbarabstaende = true;
}

void TParallelInfos::RadioButton1Click()
{
    if (!m_nachbarabstaende)
        return;
    Parallelinfos d = werte();
    parallelinfosbasisabstaende(d);
    abstaendezeigen(d);
    m_nachbarabstaende = false;
}

void TParallelInfos::farbeClick(int i)
{
    if (const auto f = zd::dialoge().farbe(zd::Farbe(m_farbwert[std::size_t(i)])))
        farbesetzen(i, std::int32_t(*f));
}

void TParallelInfos::OKButtonClick()
{
    parallelinfosok(werte());
    accept();
}

void TParallelInfos::StandardButtonClick()
{
    mehrfachlinienflag = m_nachbar->isChecked() ? 1 : 0;
    mehrfachlinienspeichern();
}

void TParallelInfos::HilfeButtonClick()
{
    dienste.hilfezeigen(kHilfethema);
}

void TParallelInfos::ComboBox1Change() { m_speichern->setEnabled(!m_namen->currentText().isEmpty()); }

void TParallelInfos::ComboBox1Click(const QString &name)
{
    Parallelinfos d = werte();
    parallelinfosladen(d, name);
    eintragen(d);
}

void TParallelInfos::SpeicherbuttonClick()
{
    Parallelinfos d = werte();
    QString fehler;
    if (!parallelinfosspeichern(d, fehler)) {
        zd::fehlermeldung(fehler);
        return;
    }
    const QString text = m_namen->currentText();
    const QSignalBlocker b(m_namen);
    for (qsizetype i = m_namen->count(); i < d.namen.size(); ++i)
        m_namen->addItem(d.namen[i]);
    m_namen->setEditText(text);
}
