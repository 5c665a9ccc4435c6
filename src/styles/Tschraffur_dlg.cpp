#include "styles/Tschraffur_dlg.h"

#include "core/benutzerdaten.h"
#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/zahlformat.h"
#include "platform/dialoge.h"
#include "platform/registrierung.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"
#include "render/schraffurrender.h"
#include "styles/informationsdialog.h"
#include "styles/schraffurdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int kThema = 528;
constexpr int kStilpositionen = 87;

// The paint box of the preview.
class Vorschau : public QWidget {
public:
    Vorschau(Tschraffur_dlg *d, QWidget *eltern) : QWidget(eltern), m_dlg(d) { setMinimumSize(200, 200); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_dlg->vorschaubild());
    }

private:
    Tschraffur_dlg *m_dlg;
};

// Program-wide values the preview borrows for one drawing, put back also on an exception.
struct Vorschauwerte {
    double zoom = zoomfaktor, zz = zeichenzoom;
    std::uint8_t stiftbreiten = stiftbreitenanzeigen;
    Leinwand *vorschau = renderkontext().schraffurvorschau;
    std::function<int()> familie = schraffurvorschaufamilie;
    std::function<bool()> kombiniert = schraffurvorschaukombiniert;
    ~Vorschauwerte()
    {
        zoomfaktor = zoom;
        zeichenzoom = zz;
        stiftbreitenanzeigen = stiftbreiten;
        renderkontext().schraffurvorschau = vorschau;
        schraffurvorschaufamilie = familie;
        schraffurvorschaukombiniert = kombiniert;
    }
};

QString kurz(double v) { return zd::allgemeinformat(v, zd::systemdezimaltrennzeichen()); }

QComboBox *hauptliste(const char *name)
{
    QWidget *f = schraffurdialogdienste().hauptfenster();
    return f ? f->findChild<QComboBox *>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- name form

Tschraffur_name::Tschraffur_name(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("schraffur_name"));
    setWindowTitle(QStringLiteral("Neue Schraffur"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Name  für neue Schraffur:"), this));
    schraffurname_neu = new QLineEdit(this);
    schraffurname_neu->setObjectName(QStringLiteral("schraffurname_neu"));
    l->addWidget(schraffurname_neu);
    auto *knoepfe = new QHBoxLayout;
    ok_button = new QPushButton(QStringLiteral("&OK"), this);
    ok_button->setObjectName(QStringLiteral("ok_button"));
    ok_button->setDefault(true);
    abbrechen_button = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen_button->setObjectName(QStringLiteral("abbrechen_button"));
    knoepfe->addWidget(ok_button);
    knoepfe->addWidget(abbrechen_button);
    l->addLayout(knoepfe);
    connect(ok_button, &QPushButton::clicked, this, [this] {
        QString n = schraffurname_neu->text();
        clrschraffurbezeichnung(n);
        schraffurname_neu->setText(n);
        accept();
    });
    connect(abbrechen_button, &QPushButton::clicked, this, &QDialog::reject);
}

void Tschraffur_name::showEvent(QShowEvent *e)
{
    schraffurname_neu->clear();
    QDialog::showEvent(e);
}

// ---------------------------------------------------------------- hatch dialog

int Tschraffur_dlg::artvonposition(int position) { return std::max(linienstilanindex(std::max(position, 0)) - 1, 0); }

int Tschraffur_dlg::positionvonart(int art)
{
    for (int i = 0; i < kStilpositionen; ++i)
        if (linienstilanindex(i) == art + 1)
            return i;
    return -1;
}

Tschraffur_dlg::Tschraffur_dlg(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("schraffur_dlg"));
    setWindowTitle(QStringLiteral("Schraffuren"));
    auto *haupt = new QGridLayout(this);

    auto *namenzeile = new QHBoxLayout;
    namenzeile->addWidget(new QLabel(QStringLiteral("Name:"), this));
    bezeichnung_combo = new QComboBox(this);
    bezeichnung_combo->setObjectName(QStringLiteral("bezeichnung_combo"));
    bezeichnung_combo->setMinimumWidth(220);
    namenzeile->addWidget(bezeichnung_combo, 1);
    haupt->addLayout(namenzeile, 0, 0, 1, 2);

    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    for (int i = 1; i <= 6; ++i)
        TabControl1->addTab(QStringLiteral("Muster %1").arg(i));
    haupt->addWidget(TabControl1, 1, 0);

    auto *feld = new QWidget(this);
    auto *g = new QGridLayout(feld);
    g->addWidget(new QLabel(QStringLiteral("Richtung"), feld), 0, 0);
    richtung_combo = new QComboBox(feld);
    richtung_combo->setObjectName(QStringLiteral("richtung_combo"));
    richtung_combo->setEditable(true);
    for (int w = 0; w <= 165; w += 15)
        richtung_combo->addItem(QString::number(w));
    g->addWidget(richtung_combo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Grad"), feld), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Abstand"), feld), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Art"), feld), 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Stift"), feld), 1, 4);
    static const char *const einheiten[5] = {"Einheiten_Referenz", "Label4", "Label5", "Label6", "Label7"};
    for (int j = 0; j < 5; ++j) {
        Linie[j] = new QCheckBox(QStringLiteral("Linie %1").arg(j + 1), feld);
        Linie[j]->setObjectName(QStringLiteral("Linie%1").arg(j + 1));
        abstand[j] = new TFSpinEdit(feld);
        abstand[j]->setObjectName(QStringLiteral("abstand%1").arg(j + 1));
        abstand[j]->setIncrement(0.5f);
        abstand[j]->setPrecision(1);
        abstand[j]->setMinValue(0);
        abstand[j]->setMaxValue(1000);
        abstand[j]->setValue(5.0f);
        auto *einheit = new QLabel(QStringLiteral("mm"), feld);
        einheit->setObjectName(QString::fromLatin1(einheiten[j]));
        Art[j] = new QComboBox(feld);
        Art[j]->setObjectName(QStringLiteral("Art%1").arg(j + 1));
        Art[j]->setMinimumWidth(120);
        Stiftdicke[j] = new QComboBox(feld);
        Stiftdicke[j]->setObjectName(QStringLiteral("Stiftdicke%1").arg(j + 1));
        g->addWidget(Linie[j], j + 2, 0);
        g->addWidget(abstand[j], j + 2, 1);
        g->addWidget(einheit, j + 2, 2);
        g->addWidget(Art[j], j + 2, 3);
        g->addWidget(Stiftdicke[j], j + 2, 4);
        connect(Linie[j], &QCheckBox::clicked, this, [this] { linienaenderung(); });
        connect(Art[j], &QComboBox::activated, this, [this] { linienaenderung(); });
        connect(Stiftdicke[j], &QComboBox::activated, this, [this] { linienaenderung(); });
        connect(abstand[j], &QLineEdit::editingFinished, this, [this] { linienaenderung(); });
        abstand[j]->OnUpDownClick = [this](QObject *) { linienaenderung(); };
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Linienabstände maßstabsabhängig"), feld);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    g->addWidget(CheckBox1, 7, 0, 1, 5);
    haupt->addWidget(feld, 2, 0);

    vorschau_group = new QGroupBox(QStringLiteral(" Vorschau  (1:1)"), this);
    vorschau_group->setObjectName(QStringLiteral("vorschau_group"));
    auto *vl = new QVBoxLayout(vorschau_group);
    vorschau_paintbox = new Vorschau(this, vorschau_group);
    vorschau_paintbox->setObjectName(QStringLiteral("vorschau_paintbox"));
    vl->addWidget(vorschau_paintbox);
    Kombination = new QCheckBox(QStringLiteral("Muster kombiniert darstellen"), vorschau_group);
    Kombination->setObjectName(QStringLiteral("Kombination"));
    vl->addWidget(Kombination);
    haupt->addWidget(vorschau_group, 1, 1, 2, 1);

    auto *musterknoepfe = new QHBoxLayout;
    speichern_button = new QPushButton(QStringLiteral("Schraffur erstellen"), this);
    speichern_button->setObjectName(QStringLiteral("speichern_button"));
    speichern_button->setToolTip(QStringLiteral("Neue Schraffur erstellen"));
    Button1 = new QPushButton(QStringLiteral("Neu aus aktueller"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Neue Schraffur aus aktueller Schraffur erstellen"));
    loeschen_button = new QPushButton(QStringLiteral("Schraffur löschen..."), this);
    loeschen_button->setObjectName(QStringLiteral("loeschen_button"));
    loeschen_button->setToolTip(QStringLiteral("Schraffur löschen"));
    for (QPushButton *b : {speichern_button, Button1, loeschen_button})
        musterknoepfe->addWidget(b);
    haupt->addLayout(musterknoepfe, 3, 0, 1, 2);

    auto *code = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("Individueller Schraffurcode:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Button2 = new QPushButton(QStringLiteral("Ändern"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    code->addWidget(Label3);
    code->addWidget(Edit1);
    code->addWidget(Button2);
    haupt->addLayout(code, 4, 0, 1, 2);

    CheckBox2 = new QCheckBox(QStringLiteral("Mit Schraffur"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setToolTip(QStringLiteral("Objekte ohne Schraffur darstellen"));
    CheckBox2->hide();
    haupt->addWidget(CheckBox2, 5, 0);

    auto *unten = new QHBoxLayout;
    ok_button = new QPushButton(QStringLiteral("&OK"), this);
    ok_button->setObjectName(QStringLiteral("ok_button"));
    ok_button->setDefault(true);
    abbrechen_button = new QPushButton(QStringLiteral("A&bbrechen"), this);
    abbrechen_button->setObjectName(QStringLiteral("abbrechen_button"));
    hilfe_button = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe_button->setObjectName(QStringLiteral("hilfe_button"));
    unten->addStretch(1);
    for (QPushButton *b : {ok_button, abbrechen_button, hilfe_button})
        unten->addWidget(b);
    haupt->addLayout(unten, 6, 0, 1, 2);

    schraffur_name = new Tschraffur_name(this);

    connect(bezeichnung_combo, &QComboBox::activated, this, [this](int i) {
        if (!musteruebernehmen(m_angezeigt))
            return;
        Schraffurbibliothek &b = schraffurbibliothek();
        b.muster.speichern();
        b.gewaehlt = i;
        musterladen(bezeichnung_combo->itemText(i));
        TabControl1->setCurrentIndex(0);
        m_angezeigt = 0;
        musteranzeigen(1, true);
    });
    connect(TabControl1, &QTabBar::tabBarClicked, this, [this](int neu) {
        if (neu < 0 || m_aktualisierung)
            return;
        musteruebernehmen(m_angezeigt);
        m_angezeigt = neu + 1;
        musteranzeigen(m_angezeigt, Linie[0]->isEnabled());
    });
    connect(richtung_combo, &QComboBox::activated, this, [this] { linienaenderung(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { masstabgeklickt(); });
    connect(Kombination, &QCheckBox::toggled, vorschau_paintbox, qOverload<>(&QWidget::update));
    connect(speichern_button, &QPushButton::clicked, this, [this] { neuemuster(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { neuemuster(true); });
    connect(loeschen_button, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(ok_button, &QPushButton::clicked, this, [this] { okclick(); });
    connect(abbrechen_button, &QPushButton::clicked, this, &Tschraffur_dlg::reject);
    connect(hilfe_button, &QPushButton::clicked, this, [] { schraffurdialogdienste().hilfezeigen(kThema); });
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Only a complete id of eight digits may be confirmed.
        Button2->setEnabled(!m_kennzahlaendern || kennzahlgueltig(t));
    });
    connect(Button2, &QPushButton::clicked, this, [this] { kennzahlclick(); });

    listenuebernehmen();
    schraffurbibliothek().muster.setinidatei(datenordner() + QStringLiteral("Schraffur.ini"));
}

int Tschraffur_dlg::tab() const { return TabControl1->currentIndex() + 1; }

void Tschraffur_dlg::listenuebernehmen()
{
    QComboBox *stile = hauptliste("ComboBox6");
    QComboBox *stifte = hauptliste("ComboBox9");
    for (int j = 0; j < 5; ++j) {
        const int stil = Art[j]->currentIndex(), stift = Stiftdicke[j]->currentIndex();
        TInformationsdialog::listekopieren(stile, Art[j]);
        if (Art[j]->count() == 0)
            for (int i = 0; i < kStilpositionen; ++i)
                Art[j]->addItem(QString::number(linienstilanindex(i)));
        TInformationsdialog::listekopieren(stifte, Stiftdicke[j]);
        if (Stiftdicke[j]->count() == 0)
            for (int i = 0; i <= 24; ++i)
                Stiftdicke[j]->addItem(QStringLiteral("Stift %1").arg(i));
        Art[j]->setCurrentIndex(stil);
        Stiftdicke[j]->setCurrentIndex(stift);
    }
}

void Tschraffur_dlg::namenzeigen()
{
    const Schraffurbibliothek &b = schraffurbibliothek();
    bezeichnung_combo->clear();
    bezeichnung_combo->addItems(b.namen);
    bezeichnung_combo->setCurrentIndex(b.gewaehlt);
}

void Tschraffur_dlg::musteranzeigen(int f, bool aktiv)
{
    const int fam = std::clamp(f, 1, 6) - 1;
    TMBSchraffur &m = schraffurbibliothek().muster;
    m_aktualisierung = true;
    CheckBox1->setChecked(m.masstab == 1);
    vorschau_group->setTitle(m.masstab == 1 ? QStringLiteral(" Vorschau (1:100) ") : QStringLiteral(" Vorschau (1:1) "));
    CheckBox1->setEnabled(aktiv);
    richtung_combo->setEnabled(aktiv);
    richtung_combo->setEditText(QString::number(m.familien[fam].richtung));
    for (int j = 0; j < 5; ++j) {
        const Schraffurlinie &l = m.familien[fam].linien[j];
        Linie[j]->setChecked(l.aktiv == 1);
        abstand[j]->setText(kurz(l.abstand));
        Art[j]->setCurrentIndex(positionvonart(l.art));
        Stiftdicke[j]->setCurrentIndex(l.stiftdicke < Stiftdicke[j]->count() ? l.stiftdicke : -1);
        for (QWidget *w : {static_cast<QWidget *>(Linie[j]), static_cast<QWidget *>(abstand[j]),
                           static_cast<QWidget *>(Art[j]), static_cast<QWidget *>(Stiftdicke[j])})
            w->setEnabled(aktiv);
    }
    vorschau_paintbox->update();
    m_aktualisierung = false;
}

bool Tschraffur_dlg::musteruebernehmen(int f)
{
    const int fam = std::clamp(f, 1, 6) - 1;
    bool ok = false;
    const int richtung = richtung_combo->currentText().trimmed().toInt(&ok);
    if (!ok) {
        zd::fehlermeldung(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(richtung_combo->currentText()));
        return false;
    }
    Schraffurfamilie &familie = schraffurbibliothek().muster.familien[fam];
    familie.richtung = richtung;
    for (int j = 0; j < 5; ++j) {
        Schraffurlinie &l = familie.linien[j];
        l.aktiv = Linie[j]->isChecked() ? 1 : 0;
        spineingabepruefen(abstand[j], 0, 1000);
        l.abstand = abstand[j]->GetValue();
        l.art = std::uint8_t(artvonposition(Art[j]->currentIndex()));
        l.stiftdicke = std::uint8_t(std::max(Stiftdicke[j]->currentIndex(), 0));
    }
    return true;
}

void Tschraffur_dlg::linienaenderung()
{
    if (m_aktualisierung)
        return;
    if (musteruebernehmen(tab()))
        vorschau_paintbox->update();
}

QImage Tschraffur_dlg::vorschaubild() const
{
    const int w = std::max(vorschau_paintbox->width(), 1), h = std::max(vorschau_paintbox->height(), 1);
    Leinwand c(QSize(w, h));
    {
        const Vorschauwerte gesichert;
        const Vorschaurechteck rechteck(0, 0, w, h);
        zeichenzoom = 0.2;
        zoomfaktor = 0.125;
        stiftbreitenanzeigen = 1;
        renderkontext().schraffurvorschau = &c;
        const bool kombiniert = Kombination->isChecked();
        const int familie = tab();
        schraffurvorschaukombiniert = [kombiniert] { return kombiniert; };
        schraffurvorschaufamilie = [familie] { return familie; };
        schraffurzeichnen(c, schraffurbibliothek().muster, 0, 0, w, h, 5, 0);
    }
    QImage bild = c.bild();
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.drawRect(0, 0, w - 1, h - 1);
    return bild;
}

void Tschraffur_dlg::showEvent(QShowEvent *e)
{
    Schraffurbibliothek &b = schraffurbibliothek();
    const bool kasten = auswahlvorhanden != 0 && zusatzinformationen == 0;
    CheckBox2->setVisible(kasten);
    if (kasten) {
        CheckBox2->setTristate(true);
        CheckBox2->setCheckState(Qt::PartiallyChecked);
    }
    m_kennzahlaendern = false;
    Edit1->setText(schraffurnamenzusatz);
    Edit1->setReadOnly(true);
    Button2->setText(QStringLiteral("Ändern"));
    Button2->setEnabled(true);
    m_angezeigt = 1;
    listenuebernehmen();
    for (QComboBox *s : Stiftdicke)
        s->setCurrentIndex(std::min(2, s->count() - 1));
    TabControl1->setCurrentIndex(0);
    if (b.ausgegeben) {
        b.muster.laden(b.muster.name);
        b.gewaehlt = b.namen.indexOf(ohnekennzahl(b.muster.name));
    } else {
        musterlisteladen();
    }
    namenzeigen();
    musteranzeigen(1, true);
    Kombination->setChecked(true);
    QDialog::showEvent(e);
    ok_button->setFocus();
}

void Tschraffur_dlg::masstabgeklickt()
{
    if (m_aktualisierung)
        return;
    TMBSchraffur &m = schraffurbibliothek().muster;
    const bool an = CheckBox1->isChecked();
    vorschau_group->setTitle(an ? QStringLiteral(" Vorschau (1:100) ") : QStringLiteral(" Vorschau (1:1) "));
    m.masstab = an ? 1 : 0;
    for (Schraffurfamilie &f : m.familien)
        for (Schraffurlinie &l : f.linien)
            l.abstand *= an ? 100.0 : 0.01;
    musteranzeigen(tab(), Linie[0]->isEnabled());
}

void Tschraffur_dlg::neuemuster(bool auskopie)
{
    Schraffurbibliothek &b = schraffurbibliothek();
    if (!bezeichnung_combo->currentText().isEmpty()) {
        if (!musteruebernehmen(m_angezeigt))
            return;
        b.muster.speichern();
    }
    if (zd::formzeigen(*schraffur_name) != QDialog::Accepted)
        return;
    const QString name = schraffur_name->schraffurname_neu->text();
    if (name.isEmpty())
        return;
    b.namen << name;
    std::stable_sort(b.namen.begin(), b.namen.end(),
                     [](const QString &x, const QString &y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    b.gewaehlt = int(b.namen.indexOf(name));
    if (auskopie)
        b.muster.setname(name);
    else
        b.muster.neu(name);
    b.muster.speichern();
    namenzeigen();
    TabControl1->setCurrentIndex(0);
    m_angezeigt = 0;
    musteranzeigen(1, true);
    b.neueschraffur = true;
    b.neueschraffurname = name;
}

void Tschraffur_dlg::loeschen()
{
    Schraffurbibliothek &b = schraffurbibliothek();
    const QString name = bezeichnung_combo->currentText();
    if (!b.neueschraffur && name.contains(QLatin1String("Windows-Standard"))) {
        zd::meldung(QStringLiteral("Standard-Schraffuren können nicht gelöscht werden"), zd::Symbol::Warnung);
        return;
    }
    if (!zd::frage(QStringLiteral("Soll die aktuelle Schraffur wirklich gelöscht werden?")))
        return;
    b.muster.loeschen(name);
    if (b.gewaehlt >= 0 && b.gewaehlt < b.namen.size())
        b.namen.removeAt(b.gewaehlt);
    b.gewaehlt = b.namen.isEmpty() ? -1 : 0;
    namenzeigen();
    if (b.gewaehlt >= 0)
        b.muster.laden(b.namen[b.gewaehlt]);
    TabControl1->setCurrentIndex(0);
    m_angezeigt = 0;
    const int i = bezeichnung_combo->currentIndex();
    musteranzeigen(1, i < 0 || i > 5);
    b.neueschraffur = false;
}

void Tschraffur_dlg::okclick()
{
    if (!musteruebernehmen(tab()))
        return;
    Schraffurbibliothek &b = schraffurbibliothek();
    b.muster.speichern();
    // The renderer keeps its own copy of the pattern it drew last.
    schraffurneuladen = 1;
    b.neueschraffur = false;
    if (auswahlvorhanden != 0 && zusatzinformationen == 0) {
        b.kasten.kastensichtbar = CheckBox2->isVisible();
        b.kasten.kastenunbestimmt = CheckBox2->checkState() == Qt::PartiallyChecked;
        b.kasten.kastengesetzt = CheckBox2->checkState() == Qt::Checked;
        schraffursetzenauswahl();
        b.kasten.kastensichtbar = false;
    }
    b.gewaehlt = bezeichnung_combo->currentIndex();
    schraffurdialogdienste().hauptlisteaktualisieren();
    CheckBox2->hide();
    accept();
}

void Tschraffur_dlg::reject()
{
    Schraffurbibliothek &b = schraffurbibliothek();
    if (b.neueschraffur) {
        b.gewaehlt = int(b.namen.indexOf(b.neueschraffurname));
        bezeichnung_combo->setCurrentIndex(b.gewaehlt);
        loeschen();
    }
    QDialog::reject();
}

void Tschraffur_dlg::kennzahlclick()
{
    if (!m_kennzahlaendern) {
        m_kennzahlaendern = true;
        Edit1->setReadOnly(false);
        Button2->setText(QStringLiteral("OK (Erfordert Neustart)"));
        Button2->setEnabled(kennzahlgueltig(Edit1->text()));
        return;
    }
    const QString id = Edit1->text();
    if (!kennzahlgueltig(id))
        return;
    m_kennzahlaendern = false;
    Edit1->setReadOnly(true);
    Button2->setText(QStringLiteral("Ändern"));
    zd::Registrierung().writeString(QStringLiteral("Zendrix\\Schraffur"), QStringLiteral("Kennzahl"), id);
    schraffurnamenzusatz = id;
    kennzahlumbenennen(id);
    schraffurdialogdienste().neustarten();
}

// ---------------------------------------------------------------- the dialog of the run

namespace {
QPointer<Tschraffur_dlg> dialog;
}

Tschraffur_dlg &schraffurdialog()
{
    if (!dialog)
        dialog = new Tschraffur_dlg(schraffurdialogdienste().hauptfenster());
    return *dialog;
}

bool schraffurdialogda() { return !dialog.isNull(); }
