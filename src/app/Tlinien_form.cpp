#include "app/Tlinien_form.h"

#include "app/dauerformen.h"
#include "app/farbpalette.h"
#include "app/fenster.h"
#include "core/benutzerdaten.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/wertesicherung.h"
#include "core/zahlformat.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/linienstiltabelle.h"
#include "render/renderzustand.h"
#include "styles/linienbilder.h"
#include "styles/linienmuster.h"
#include "files/einstellungsgruppen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QIconEngine>
#include <QPainter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <memory>
#include <map>

namespace ls = zd::linienstil;

namespace {

constexpr int kHilfethema = 541;
const QSize kBildgroesse(100, 14);
const char *const kElemente[10] = {"Punkt",         "kurze Linie",   "lange Linie", "senkrechte Linie", "schräge Linie",
                                   "schräge Linie", "Quadrat",       "Raute",       "Kreis",            "Füllung"};
const char *const kStilboxen[4] = {"ComboBox6", "ComboBox7", "ComboBox11", "ComboBox20"};

bool gesetzt(int v, int bit) { return (v >> bit) & 1; }

// The pictures a change of the pattern tables makes anew: user symbols and the styles from 71 on.
bool neuzuzeichnen(int code) { return ls::istbenutzersymbol(code) || code >= 71; }

// The section code after element j (1..10) was clicked.
int elementschalten(int v, int j)
{
    switch (j) {
    case 1:
    case 10: return v ^ 1;
    case 2:
        if (v == 2 || v == 1 || v == 0)
            return 3;
        return v == 3 ? 0 : v;
    case 3:
        if (v == 3 || v == 1)
            return 2;
        if (gesetzt(v, 1))
            return v & ~2;
        return (v | 2) & ~1;
    case 4:
    case 5:
    case 6: return v ^ (1 << (j - 2));
    default: {
        const int bit = 1 << (j - 2); // Quadrat 32, Raute 64, Kreis 128
        if (v == bit + 1)
            return 0;
        if (v & bit)
            return v & ~bit;
        if (v == 1)
            v = 0;
        if ((v & 3) == 3)
            v &= ~3;
        return v | bit;
    }
    }
}

} // namespace

namespace {

// What a chooser picture depends on besides its code: the pattern tables' rows that styles read
// (dash rows 1 to 31, user symbols 12 to 31) and the drawing switches that change a stroke.
struct Bildvorlage {
    double faktoren[64];
    double abstaende[12 * 31];
    std::int8_t codes[12 * 20];
    std::uint8_t muster[21];
    float abstand[21];
    std::uint8_t pixelfuellung, listenmuster;

    static Bildvorlage jetzt()
    {
        Bildvorlage v;
        std::memcpy(v.faktoren, linienstilfaktoren, sizeof v.faktoren);
        std::memcpy(v.abstaende, linienstilabstaende, sizeof v.abstaende);
        std::memcpy(v.codes, linienstilcodes, sizeof v.codes);
        std::memcpy(v.muster, linienstilmuster, sizeof v.muster);
        std::memcpy(v.abstand, linienstilabstand, sizeof v.abstand);
        v.pixelfuellung = pixelfuellungaktiv;
        v.listenmuster = listenmusteraktiv;
        return v;
    }
    bool operator==(const Bildvorlage &b) const
    {
        return std::memcmp(faktoren, b.faktoren, sizeof faktoren) == 0
               && std::memcmp(abstaende, b.abstaende, sizeof abstaende) == 0
               && std::memcmp(codes, b.codes, sizeof codes) == 0 && std::memcmp(muster, b.muster, sizeof muster) == 0
               && std::memcmp(abstand, b.abstand, sizeof abstand) == 0 && pixelfuellung == b.pixelfuellung
               && listenmuster == b.listenmuster;
    }
    // Puts these tables and switches in place of the program's.
    void einsetzen() const
    {
        std::memcpy(linienstilfaktoren, faktoren, sizeof faktoren);
        std::memcpy(linienstilabstaende, abstaende, sizeof abstaende);
        std::memcpy(linienstilcodes, codes, sizeof codes);
        std::memcpy(linienstilmuster, muster, sizeof muster);
        std::memcpy(linienstilabstand, abstand, sizeof abstand);
        pixelfuellungaktiv = pixelfuellung;
        listenmusteraktiv = listenmuster;
    }
};

// The window's choosers, its line dialog and the first activation draw the same pictures three
// times at start: each is drawn once and kept while the tables and switches stay as they were.
struct Bildspeicher {
    std::shared_ptr<const Bildvorlage> vorlage;
    std::map<int, QPixmap> bilder;
};

Bildspeicher &bildspeicher()
{
    static Bildspeicher s;
    static const bool aufgeraeumt = [] {
        // The pictures go before the application does.
        qAddPostRoutine([] { bildspeicher().bilder.clear(); });
        return true;
    }();
    (void)aufgeraeumt;
    return s;
}

// The tables and switches as they are now; the kept pictures go when they changed.
const std::shared_ptr<const Bildvorlage> &aktuellevorlage()
{
    Bildspeicher &s = bildspeicher();
    const Bildvorlage v = Bildvorlage::jetzt();
    if (!s.vorlage || !(*s.vorlage == v)) {
        s.bilder.clear();
        s.vorlage = std::make_shared<const Bildvorlage>(v);
    }
    return s.vorlage;
}

QPixmap gezeichnet(int code)
{
    return QPixmap::fromImage(linienbild(code, kBildgroesse.width(), kBildgroesse.height()));
}

// The picture of a style under the tables and switches of then.
QPixmap gezeichnetunter(const std::shared_ptr<const Bildvorlage> &vorlage, int code)
{
    if (*aktuellevorlage() == *vorlage)
        return linienstilpixmap(code);
    struct Zurueck {
        Bildvorlage jetzt = Bildvorlage::jetzt();
        ~Zurueck() { jetzt.einsetzen(); }
    } zurueck;
    const zd::Wertesicherung zweifarbig(objektzweifarbig);
    objektzweifarbig = 0;
    vorlage->einsetzen();
    return gezeichnet(code);
}

// A chooser entry's picture, drawn when it is first shown, asked for or measured beyond its
// size, as the tables and switches were when the entry was made. Until then it is an icon of
// one picture of the entry's size, which it is not null; every call after the drawing goes to
// the icon Qt makes of that picture.
class Linienbildengine : public QIconEngine {
public:
    Linienbildengine(int code, std::shared_ptr<const Bildvorlage> vorlage) : m_code(code), m_vorlage(std::move(vorlage)) {}

    // as Qt's icon of a picture paints: the rectangle is already fitted, the picture fills it
    void paint(QPainter *maler, const QRect &rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        const QPaintDevice *geraet = maler->device();
        const qreal dpr = geraet ? geraet->devicePixelRatio() : qApp->devicePixelRatio();
        maler->drawPixmap(rechteck, scaledPixmap(rechteck.size() * dpr, modus, zustand, dpr));
    }
    QSize actualSize(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        if (!m_vorlage)
            return echt().actualSize(groesse, modus, zustand);
        // one picture of the entry's size, made smaller to fit, never larger
        QSize s = kBildgroesse;
        if (s.width() > groesse.width() || s.height() > groesse.height())
            s.scale(groesse, Qt::KeepAspectRatio);
        return s;
    }
    QPixmap pixmap(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return echt().pixmap(groesse, 1.0, modus, zustand);
    }
    QPixmap scaledPixmap(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand, qreal) override
    {
        return pixmap(groesse, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override
    {
        return echt().availableSizes(modus, zustand);
    }
    void addPixmap(const QPixmap &bild, QIcon::Mode modus, QIcon::State zustand) override
    {
        echt().addPixmap(bild, modus, zustand);
    }
    void addFile(const QString &datei, const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        echt().addFile(datei, groesse, modus, zustand);
    }
    bool isNull() override { return m_vorlage ? false : echt().isNull(); }
    QString key() const override { return QStringLiteral("Linienbild"); }
    QIconEngine *clone() const override { return new Linienbildengine(*this); }

private:
    QIcon &echt()
    {
        if (m_vorlage) {
            m_echt = QIcon(gezeichnetunter(m_vorlage, m_code));
            m_vorlage.reset();
        }
        return m_echt;
    }

    int m_code;
    std::shared_ptr<const Bildvorlage> m_vorlage; // until drawn
    QIcon m_echt;
};

} // namespace

bool linienbilderneuzeichnen = false;

namespace {

// Freehand styles are drawn at random each time; a two-coloured stroke clears its switch.
bool immerneu(int code) { return linienbilderneuzeichnen || ls::istfreihandstil(code) || objektzweifarbig != 0; }

} // namespace

QPixmap linienstilpixmap(int code)
{
    if (immerneu(code))
        return gezeichnet(code);
    Bildspeicher &s = bildspeicher();
    aktuellevorlage();
    auto it = s.bilder.find(code);
    if (it == s.bilder.end())
        it = s.bilder.emplace(code, gezeichnet(code)).first;
    return it->second;
}

QIcon linienstilbild(int code)
{
    if (immerneu(code))
        return QIcon(linienstilpixmap(code));
    return QIcon(new Linienbildengine(code, aktuellevorlage()));
}

void linienstilboxenfuellen(TFenster *f, const bool *sichtbar, bool erstenwaehlen)
{
    QStringList codes;
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        if (!sichtbar || sichtbar[p])
            codes << QString::number(linienstilanposition(p));
    linienstilnummern = codes;
    std::vector<QIcon> bilder;
    for (const QString &c : codes)
        bilder.push_back(linienstilbild(c.toInt()));
    for (const char *name : kStilboxen) {
        auto *c = zd::kind<QComboBox>(f, QString::fromLatin1(name));
        if (!c)
            continue;
        const QSignalBlocker sperre(c);
        c->clear();
        c->setIconSize(kBildgroesse);
        for (std::size_t i = 0; i < bilder.size(); ++i)
            c->addItem(bilder[i], QString(), codes[qsizetype(i)].toInt());
    }
    if (erstenwaehlen) {
        // Through the box's own handler, which sets the current style and the other boxes.
        if (auto *c = zd::kind<QComboBox>(f, QStringLiteral("ComboBox6")); c && c->count() > 0) {
            c->setCurrentIndex(-1);
            c->setCurrentIndex(0);
        }
        return;
    }
    const int i = int(codes.indexOf(QString::number(aktuellerlinienstil)));
    for (const char *name : kStilboxen)
        if (auto *c = zd::kind<QComboBox>(f, QString::fromLatin1(name))) {
            const QSignalBlocker sperre(c);
            c->setCurrentIndex(i);
        }
}

void liniensichtbarkeitanwenden(TFenster *f, const bool *sichtbar)
{
    if (auto *d = qobject_cast<Tlinien_form *>(dauerform(QStringLiteral("Tlinien_form"))))
        for (int p = 0; p < d->CheckListBox1->count() && p < kLinienstillistenlaenge; ++p)
            d->CheckListBox1->item(p)->setCheckState(sichtbar[p] ? Qt::Checked : Qt::Unchecked);
    linienstilboxenfuellen(f, sichtbar, true);
}

Tlinien_form::Tlinien_form(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("linien_form"));
    setWindowTitle(QStringLiteral("Linienstile"));
    setModal(false);
    auto *haupt = new QHBoxLayout(this);
    auto *links = new QVBoxLayout;
    haupt->addLayout(links);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Einfache Muster"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Komplexe Muster"));
    links->addWidget(PageControl1);

    // Simple patterns.
    auto *einfachseite = new QVBoxLayout(TabSheet1);
    auto *kopf = new QHBoxLayout;
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Button5 = new QPushButton(QStringLiteral("Umbenennen..."), TabSheet1);
    Button5->setObjectName(QStringLiteral("Button5"));
    kopf->addWidget(ComboBox1, 1);
    kopf->addWidget(Button5);
    einfachseite->addLayout(kopf);
    auto *laengen = new QGroupBox(QStringLiteral(" Strichlängen "), TabSheet1);
    auto *lg = new QGridLayout(laengen);
    for (int i = 1; i <= 12; ++i) {
        auto *e = new TFSpinEdit(laengen);
        e->setObjectName(QStringLiteral("abstand%1").arg(i));
        e->setIncrement(0.5f);
        e->setMinValue(0);
        e->setMaxValue(100);
        e->setPrecision(1);
        abstand[i] = e;
        const int paar = (i - 1) / 2, unten = (i - 1) % 2;
        lg->addWidget(new QLabel(unten == 0 ? QStringLiteral("Stift unten:") : QStringLiteral("Stift oben:"), laengen), unten, 3 * paar);
        lg->addWidget(e, unten, 3 * paar + 1);
        lg->addWidget(new QLabel(QStringLiteral("mm"), laengen), unten, 3 * paar + 2);
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            spineingabepruefen(e, 0, 100);
            abstaendeuebernehmen(einfach());
            linienbildzeichnen(70 + einfach());
        });
        e->OnUpDownClick = [this](QObject *) {
            abstaendeuebernehmen(einfach());
            linienbildzeichnen(70 + einfach());
        };
    }
    einfachseite->addWidget(laengen);
    auto *dxf = new QHBoxLayout;
    dxf->addWidget(new QLabel(QStringLiteral("Ins DXF-Format exportieren als :"), TabSheet1));
    ComboBox2 = new QComboBox(TabSheet1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setIconSize(kBildgroesse);
    for (int code = 1; code <= 9; ++code)
        ComboBox2->addItem(linienstilbild(code), QString(), code);
    dxf->addWidget(ComboBox2);
    einfachseite->addLayout(dxf);
    einfachseite->addStretch();

    // Complex patterns.
    auto *komplexseite = new QVBoxLayout(TabSheet2);
    auto *kopf2 = new QHBoxLayout;
    namen = new QComboBox(TabSheet2);
    namen->setObjectName(QStringLiteral("namen"));
    rename_btn = new QPushButton(QStringLiteral("Umbenennen..."), TabSheet2);
    rename_btn->setObjectName(QStringLiteral("rename_btn"));
    kopf2->addWidget(namen, 1);
    kopf2->addWidget(rename_btn);
    komplexseite->addLayout(kopf2);
    auto *definition = new QGroupBox(QStringLiteral(" Definition "), TabSheet2);
    auto *dg = new QGridLayout(definition);
    for (int j = 1; j <= 10; ++j) {
        auto *l = new QLabel(QString::number(j), definition);
        l->setToolTip(QString::fromUtf8(kElemente[j - 1]));
        dg->addWidget(l, 0, j);
    }
    for (int i = 1; i <= 12; ++i) {
        dg->addWidget(new QLabel(QStringLiteral("Abschnitt %1:").arg(i), definition), i, 0);
        for (int j = 1; j <= 10; ++j) {
            const int n = 10 * (i - 1) + j;
            auto *c = new QCheckBox(definition);
            c->setObjectName(QStringLiteral("CheckBox%1").arg(n));
            c->setToolTip(QString::fromUtf8(kElemente[j - 1]));
            CheckBox[n] = c;
            dg->addWidget(c, i, j);
            connect(c, &QCheckBox::clicked, this, [this, i, j] { elementgeklickt(i, j); });
        }
    }
    komplexseite->addWidget(definition);
    RadioButton1 = new QRadioButton(QStringLiteral("Abschnittslänge abhängig von der Stiftbreite"), TabSheet2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Abschnittslänge fest: "), TabSheet2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    FSpinEdit1 = new TFSpinEdit(TabSheet2);
    FSpinEdit1->setObjectName(QStringLiteral("FSpinEdit1"));
    FSpinEdit1->setIncrement(1);
    FSpinEdit1->setMinValue(0.01f);
    FSpinEdit1->setMaxValue(10);
    FSpinEdit1->setPrecision(2);
    FSpinEdit1->setMaxLength(4);
    komplexseite->addWidget(RadioButton1);
    auto *fest = new QHBoxLayout;
    fest->addWidget(RadioButton2);
    fest->addWidget(FSpinEdit1);
    fest->addWidget(new QLabel(QStringLiteral("mm"), TabSheet2));
    fest->addStretch();
    komplexseite->addLayout(fest);

    LinienVorschau = new QLabel(this);
    LinienVorschau->setObjectName(QStringLiteral("LinienVorschau"));
    LinienVorschau->setToolTip(QStringLiteral("Vorschau"));
    LinienVorschau->setFixedSize(300, 40);
    links->addWidget(LinienVorschau);

    // The styles the choosers offer.
    auto *verfuegbar = new QGroupBox(QStringLiteral("Verfügbare Linienstile"), this);
    auto *vg = new QVBoxLayout(verfuegbar);
    CheckListBox1 = new QListWidget(verfuegbar);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setIconSize(kBildgroesse);
    for (int p = 0; p < kLinienstillistenlaenge; ++p) {
        // RenderLines below draws the others
        const int code = linienstilanposition(p);
        auto *e = new QListWidgetItem(neuzuzeichnen(code) ? QIcon() : linienstilbild(code), QString(),
                                      CheckListBox1);
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Checked);
    }
    vg->addWidget(CheckListBox1);
    auto *vk = new QGridLayout;
    const struct { const char *text; int von, bis; bool an; } gruppen[] = {
        {"Alle an", 0, 86, true},          {"Alle aus", 0, 86, false},        {"Standard an", 0, 10, true},
        {"Standard aus", 0, 10, false},    {"Komplexe an", 11, 30, true},     {"Komplexe aus", 11, 30, false},
        {"Einfache an", 31, 50, true},     {"Einfache aus", 31, 50, false},   {"Symbolmuster an", 51, 86, true},
        {"Symbolmuster aus", 51, 86, false},
    };
    int g = 0;
    for (const auto &gr : gruppen) {
        auto *b = new QPushButton(QString::fromUtf8(gr.text), verfuegbar);
        b->setAutoDefault(false);
        vk->addWidget(b, g / 2, g % 2);
        ++g;
        const int von = gr.von, bis = gr.bis;
        const bool an = gr.an;
        connect(b, &QPushButton::clicked, this, [this, von, bis, an] {
            for (int p = von; p <= bis && p < CheckListBox1->count(); ++p)
                CheckListBox1->item(p)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        });
    }
    vg->addLayout(vk);
    haupt->addWidget(verfuegbar);

    auto *knoepfe = new QHBoxLayout;
    const struct { QPushButton **ziel; const char *name, *text; } k[] = {
        {&ok_button, "ok_button", "&OK"},          {&Button2, "Button2", "A&bbrechen"},  {&Button3, "Button3", "&Hilfe"},
        {&AlsStandard_Btn, "AlsStandard_Btn", "als &Standard"}, {&Button1, "Button1", "&Laden..."},
        {&Button4, "Button4", "S&peichern..."},    {&Button6, "Button6", "Test"}};
    for (const auto &b : k) {
        *b.ziel = new QPushButton(QString::fromUtf8(b.text), this);
        (*b.ziel)->setObjectName(QString::fromLatin1(b.name));
        (*b.ziel)->setAutoDefault(false);
        knoepfe->addWidget(*b.ziel);
    }
    Button6->hide();
    links->addLayout(knoepfe);

    connect(ComboBox1, &QComboBox::activated, this, [this] {
        abstaendeanzeigen(einfach());
        linienbildzeichnen(70 + einfach());
    });
    connect(ComboBox2, &QComboBox::activated, this, [this] { abstaendeuebernehmen(einfach()); });
    connect(namen, &QComboBox::activated, this, [this] {
        linienbildzeichnen(komplex());
        setzemuster();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int seite) {
        if (seite == 0) {
            abstaendeanzeigen(einfach());
            linienbildzeichnen(70 + einfach());
        } else {
            linienbildzeichnen(komplex());
        }
    });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] {
        linienstilmuster[komplex() - 1] = 0;
        linienbildzeichnen(komplex());
    });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        linienstilmuster[komplex() - 1] = 1;
        linienbildzeichnen(komplex());
    });
    connect(FSpinEdit1, &QLineEdit::textEdited, this, [this] {
        double v = 0;
        QString t = FSpinEdit1->text();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        v = t.toDouble(&ok);
        if (!ok)
            return; // a value that cannot be read is ignored
        linienstilabstand[komplex() - 1] = float(v);
        linienbildzeichnen(komplex());
    });
    connect(Button5, &QPushButton::clicked, this, [this] { umbenennen(); });
    connect(rename_btn, &QPushButton::clicked, this, [this] { umbenennen(); });
    connect(ok_button, &QPushButton::clicked, this, [this] { ok_buttonClick(true); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button3, &QPushButton::clicked, this, [] {
        if (Fenster)
            Fenster->hilfezeigen(kHilfethema);
    });
    connect(AlsStandard_Btn, &QPushButton::clicked, this, [this] { AlsStandard(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Laden(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Speichern(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    RenderLines();
}

int Tlinien_form::komplex() const { return std::max(0, namen->currentIndex()) + 1; }
int Tlinien_form::einfach() const { return std::max(0, ComboBox1->currentIndex()) + 1; }

void Tlinien_form::sichern()
{
    Sicherung &s = m_sicherung;
    for (int k = 1; k <= 40; ++k)
        s.namen[k] = linienstilnamen[k];
    for (int k = 1; k <= 20; ++k) {
        for (int i = 1; i <= 12; ++i) {
            s.codes[k][i] = ls::benutzercode(k + 11, i);
            s.laengen[k][i] = linienstilabstaende[12 * (10 + k) + (i - 1)];
        }
        s.faktoren[k][0] = linienstilfaktoren[2 * (11 + k) - 2];
        s.faktoren[k][1] = linienstilfaktoren[2 * (11 + k) - 1];
        s.muster[k - 1] = linienstilmuster[k - 1];
        s.abstand[k - 1] = linienstilabstand[k - 1];
        s.stifte[k] = linienstilstifte[k];
    }
}

void Tlinien_form::zuruecksetzen()
{
    const Sicherung &s = m_sicherung;
    for (int k = 1; k <= 40; ++k)
        linienstilnamen[k] = s.namen[k];
    for (int k = 1; k <= 20; ++k) {
        for (int i = 1; i <= 12; ++i) {
            ls::setzebenutzercode(k + 11, i, s.codes[k][i]);
            linienstilabstaende[12 * (10 + k) + (i - 1)] = s.laengen[k][i];
        }
        linienstilfaktoren[2 * (11 + k) - 2] = s.faktoren[k][0];
        linienstilfaktoren[2 * (11 + k) - 1] = s.faktoren[k][1];
        // Also what the backup of old left changed: fixed length, section length, DXF type.
        linienstilmuster[k - 1] = s.muster[k - 1];
        linienstilabstand[k - 1] = s.abstand[k - 1];
        linienstilstifte[k] = s.stifte[k];
    }
}

void Tlinien_form::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void Tlinien_form::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        FormShow();
}

void Tlinien_form::FormShow()
{
    m_perknopf = false;
    sichern();
    ok_button->setFocus();
    {
        const QSignalBlocker a(namen), b(ComboBox1);
        namen->clear();
        ComboBox1->clear();
        for (int k = 1; k <= 20; ++k) {
            namen->addItem(linienstilnamen[k]);
            ComboBox1->addItem(linienstilnamen[20 + k]);
        }
        namen->setCurrentIndex(0);
        ComboBox1->setCurrentIndex(0);
    }
    setzemuster();
    if (PageControl1->currentIndex() == 0) {
        abstaendeanzeigen(1);
        linienbildzeichnen(71);
    } else {
        linienbildzeichnen(1);
    }
}

void Tlinien_form::RenderLines()
{
    // The list and the four boxes show the same styles: each picture is drawn once.
    std::map<int, QIcon> bilder;
    const auto bild = [&bilder](int code) -> const QIcon & {
        auto it = bilder.find(code);
        if (it == bilder.end())
            it = bilder.emplace(code, linienstilbild(code)).first;
        return it->second;
    };
    for (int p = 0; p < CheckListBox1->count(); ++p) {
        const int code = linienstilanposition(p);
        if (neuzuzeichnen(code))
            CheckListBox1->item(p)->setIcon(bild(code));
    }
    if (Fenster)
        for (const char *name : kStilboxen)
            if (auto *c = zd::kind<QComboBox>(Fenster, QString::fromLatin1(name)))
                for (int i = 0; i < c->count(); ++i) {
                    const int code = c->itemData(i).toInt();
                    if (neuzuzeichnen(code))
                        c->setItemIcon(i, bild(code));
                }
}

void Tlinien_form::linienbildzeichnen(int n)
{
    const int code = n <= 20 ? n + 11 : n;
    LinienVorschau->setPixmap(QPixmap::fromImage(linienbild(code, LinienVorschau->width(), LinienVorschau->height(), 98)));
    const int p = positionvonlinienstil(code);
    if (p >= 0 && p < CheckListBox1->count())
        CheckListBox1->item(p)->setIcon(linienstilbild(code));
    if (n < 70)
        checkboxstatus();
}

void Tlinien_form::setzemuster()
{
    m_sperre = true;
    const int k = komplex();
    for (int i = 1; i <= 12; ++i) {
        const int v = ls::benutzercode(k + 11, i);
        const bool an[10] = {v == 1,
                             gesetzt(v, 1) && gesetzt(v, 0),
                             gesetzt(v, 1) && !gesetzt(v, 0),
                             gesetzt(v, 2), gesetzt(v, 3), gesetzt(v, 4), gesetzt(v, 5), gesetzt(v, 6), gesetzt(v, 7),
                             gesetzt(v, 0) && v > 32};
        for (int j = 1; j <= 10; ++j)
            CheckBox[10 * (i - 1) + j]->setChecked(an[j - 1]);
    }
    (linienstilmuster[k - 1] == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    FSpinEdit1->setText(zd::allgemeinformat(linienstilabstand[k - 1], zd::systemdezimaltrennzeichen()));
    m_sperre = false;
}

void Tlinien_form::checkboxstatus()
{
    m_sperre = true;
    for (int i = 1; i <= 12; ++i) {
        QCheckBox **c = &CheckBox[10 * (i - 1)]; // c[j] is element j
        const bool form = c[7]->isChecked() || c[8]->isChecked() || c[9]->isChecked();
        bool andere = false;
        for (int j = 2; j <= 9; ++j)
            andere = andere || c[j]->isChecked();
        const auto stellen = [](QCheckBox *b, bool frei) {
            b->setEnabled(frei);
            if (!frei)
                b->setChecked(false);
        };
        stellen(c[10], form);
        stellen(c[1], !andere);
        stellen(c[2], !form);
    }
    m_sperre = false;
}

void Tlinien_form::elementgeklickt(int abschnitt, int element)
{
    if (m_sperre)
        return;
    const int k = komplex();
    const int v = ls::benutzercode(k + 11, abschnitt);
    ls::setzebenutzercode(k + 11, abschnitt, std::uint8_t(elementschalten(v, element)));
    setzemuster();
    linienbildzeichnen(k);
}

void Tlinien_form::abstaendeanzeigen(int k)
{
    for (int i = 1; i <= 12; ++i)
        abstand[i]->setText(zd::allgemeinformat(linienstilabstaende[12 * (10 + k) + (i - 1)], zd::systemdezimaltrennzeichen()));
    const QSignalBlocker sperre(ComboBox2);
    ComboBox2->setCurrentIndex(linienstilstifte[k] == 0 ? 0 : std::clamp(int(linienstilstifte[k]) - 1, 0, 8));
}

void Tlinien_form::abstaendeuebernehmen(int k)
{
    double summe = 0;
    for (int i = 1; i <= 12; ++i) {
        const double l = zd::roundToInt(double(abstand[i]->value()) * 100) / 100.0;
        linienstilabstaende[12 * (10 + k) + (i - 1)] = l;
        summe += l;
    }
    linienstilfaktoren[2 * (11 + k) - 2] = summe;
    linienstilfaktoren[2 * (11 + k) - 1] = 12;
    linienstilstifte[k] = std::uint8_t(ComboBox2->currentIndex() + 1);
}

QStringList Tlinien_form::sichtbarecodes() const { return m_codes; }

void Tlinien_form::Button6Click()
{
    m_codes.clear();
    for (int p = 0; p < CheckListBox1->count(); ++p)
        if (CheckListBox1->item(p)->checkState() == Qt::Checked)
            m_codes << QString::number(linienstilanposition(p));
}

void Tlinien_form::ok_buttonClick(bool vomknopf)
{
    Button6Click();
    m_perknopf = true;
    bool sichtbar[kLinienstillistenlaenge];
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        sichtbar[p] = p < CheckListBox1->count() && CheckListBox1->item(p)->checkState() == Qt::Checked;
    if (Fenster)
        linienstilboxenfuellen(Fenster, sichtbar, true);
    if (vomknopf) {
        for (int p = 0; p < kLinienstillistenlaenge; ++p)
            linienstilliste[p] = sichtbar[p];
        liniensichtbarkeitschreiben(datenordner() + QStringLiteral("Linien1.dat"), sichtbar); // errors are ignored
    }
    if (isVisible())
        accept();
}

void Tlinien_form::done(int r)
{
    if (!m_perknopf) {
        zuruecksetzen();
        RenderLines();
    }
    m_perknopf = true;
    QDialog::done(r);
}

void Tlinien_form::umbenennen()
{
    const bool einfachseite = PageControl1->currentIndex() == 0;
    QComboBox *box = einfachseite ? ComboBox1 : namen;
    const int k = einfachseite ? 20 + einfach() : komplex();
    const auto neu = zd::dialoge().eingabe(QStringLiteral("Linienstil-Namen ändern"), QStringLiteral("Name für Linienstil:"),
                                           linienstilnamen[k]);
    if (neu) {
        linienstilnamen[k] = *neu;
        box->setItemText(box->currentIndex(), *neu);
    }
    linienbildzeichnen(komplex());
}

void Tlinien_form::Laden()
{
    if (objektanzahl > 0
        && !zd::frage(QStringLiteral("Laden neuer Linienmuster überschreibt die vorhandenen selbstdefinierten Linienmuster "
                                     "in der Zeichnung! Fortfahren?")))
        return;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Linienmuster laden");
    a.filter = QStringLiteral("Linienmuster (*.tlm)|*.tlm");
    a.ordner = QFileInfo(linienmusterdatei).absolutePath();
    const auto w = zd::dialoge().dateiOeffnen(a);
    if (!w || !QFileInfo::exists(w->datei()))
        return;
    linienmusterdatei = w->datei();
    linienmusterdateilesen(linienmusterdatei, true);
    FormShow();
    RenderLines();
    linienbildzeichnen(PageControl1->currentIndex() == 0 ? 70 + einfach() : komplex());
}

void Tlinien_form::Speichern()
{
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Linienmuster speichern");
    a.filter = QStringLiteral("Linienmuster (*.tlm)|*.tlm");
    a.ordner = QFileInfo(linienmusterdatei).absolutePath();
    a.standardEndung = QStringLiteral("tlm");
    const auto w = zd::dialoge().dateiSpeichern(a);
    if (!w)
        return;
    linienmusterdatei = w->datei();
    linienmusterdateischreiben(linienmusterdatei); // errors are ignored
}

void Tlinien_form::AlsStandard()
{
    const QString standard = datenordner() + QStringLiteral("standard.tlm");
    if (QFileInfo::exists(standard))
        linienmusterdateischreiben(standard);
}

void linienmusterhakenanbinden(TFenster *)
{
    Linienmusterhaken &h = linienmusterhaken;
    h.linienbibliothekladen = [] { linienbibliothekladen(); };
    h.linienbilderneuzeichnen = [] {
        if (auto *d = qobject_cast<Tlinien_form *>(dauerform(QStringLiteral("Tlinien_form"))))
            d->RenderLines();
    };
}

void liniendialoganbinden(TFenster *f)
{
    QObject::connect(f, &QObject::destroyed, [] { linienstilnummern.clear(); });
    linienstilboxenfuellen(f, nullptr, false);
    // "Linienstil ändern" keeps its own order; its entries get their pictures too.
    if (auto *c = zd::kind<QComboBox>(f, QStringLiteral("ComboBox13"))) {
        const QSignalBlocker sperre(c);
        c->setIconSize(kBildgroesse);
        for (int i = 0; i < c->count(); ++i) {
            bool ok = false;
            const int code = c->itemText(i).toInt(&ok);
            if (!ok)
                continue;
            c->setItemData(i, code);
            c->setItemIcon(i, linienstilbild(code));
            c->setItemText(i, QString());
        }
    }
    if (QMenu *m = f->hauptmenue(QStringLiteral("Optionen1"))) {
        QAction *a = m->addAction(QStringLiteral("Lini&enstile..."));
        a->setObjectName(QStringLiteral("EigeneLinienstile1"));
        QObject::connect(a, &QAction::triggered, f, [f] {
            if (f->hilfeimmenue(kHilfethema))
                return;
            if (auto *d = qobject_cast<Tlinien_form *>(dauerform(QStringLiteral("Tlinien_form")))) {
                d->show();
                d->raise();
                d->activateWindow();
            }
        });
    }
}
