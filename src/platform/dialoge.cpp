#include "platform/dialoge.h"

#include "platform/testdialoge.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <cstdio>

namespace zd {
namespace {

Dialogdienst *g_dienst = nullptr;
QPointer<QWidget> g_eltern;

// Under the offscreen platform nobody can answer a window. A message that only asks for OK
// goes to stderr and is taken as answered with OK, so the start-up's guarded steps go on;
// every other question is refused instead of hanging.
class Konsolendialoge : public TestDialoge {
public:
    Konsolendialoge() : TestDialoge(false) {}
    Knopf meldung(const Meldung &m) override
    {
        if (m.knoepfe != Knoepfe::Ok && m.knoepfe != Knoepfe::OkAbbrechen)
            return TestDialoge::meldung(m);
        QString text = m.text;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "%s: %s\n", meldungsTitel(m).toLocal8Bit().constData(),
                     text.toLocal8Bit().constData());
        std::fflush(stderr);
        return Knopf::Ok;
    }
};

} // namespace

namespace detail {
Dialogdienst *aktuellerDialogdienst() { return g_dienst; }
} // namespace detail

Dialogdienst &dialoge()
{
    if (g_dienst)
        return *g_dienst;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        static Konsolendialoge konsole;
        return konsole;
    }
    static QtDialoge qt;
    return qt;
}

void setDialoge(Dialogdienst *dienst) { g_dienst = dienst; }

int formzeigen(QDialog &f) { return dialoge().form(f); }

int QtDialoge::form(QDialog &f)
{
    // A form sized by its layout takes that size before its window is made: Qt makes the window
    // at the default 100 × 30 first and sizes it after, and a form that lets events run while it
    // is being shown (a preview drawn in its show handler) then gets the stale size back from
    // the window system and stays a sliver.
    if (!f.testAttribute(Qt::WA_Resized) && !f.testAttribute(Qt::WA_WState_Created))
        f.adjustSize();
    return f.exec();
}

void setDialogEltern(QWidget *eltern) { g_eltern = eltern; }

QWidget *dialogEltern() { return g_eltern ? g_eltern.data() : QApplication::activeWindow(); }

Knopf meldung(const QString &text, Symbol symbol, Knoepfe knoepfe, bool mitHilfe, const QString &titel)
{
    Meldung m;
    m.text = text;
    m.titel = titel;
    m.symbol = symbol;
    m.knoepfe = knoepfe;
    m.mitHilfe = mitHilfe;
    return dialoge().meldung(m);
}

void fehlermeldung(const QString &text, const QString &titel) { meldung(text, Symbol::Fehler, Knoepfe::Ok, false, titel); }

bool frage(const QString &text, const QString &titel)
{
    return meldung(text, Symbol::Frage, Knoepfe::JaNein, false, titel) == Knopf::Ja;
}

QString meldungsTitel(const Meldung &m)
{
    if (!m.titel.isEmpty())
        return m.titel;
    switch (m.symbol) {
    case Symbol::Warnung: return QStringLiteral("Warnung");
    case Symbol::Fehler: return QStringLiteral("Fehler");
    case Symbol::Info: return QStringLiteral("Information");
    case Symbol::Frage: return QStringLiteral("Bestätigen");
    case Symbol::Keins: break;
    }
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Zendrix") : name;
}

QStringList qtFilter(const QString &filter)
{
    QStringList liste;
    const QStringList teile = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QStringList muster;
        for (QString m : teile[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            m = m.trimmed();
            if (m == QLatin1String("*.*"))
                m = QStringLiteral("*");
            for (const QString &v : {m, m.toLower(), m.toUpper()})
                if (!muster.contains(v))
                    muster << v;
        }
        liste << QStringLiteral("%1 (%2)").arg(teile[i].trimmed(), muster.join(QLatin1Char(' ')));
    }
    return liste;
}

QString mitStandardEndung(const QString &datei, const QString &endung)
{
    if (endung.isEmpty() || datei.isEmpty() || !QFileInfo(datei).suffix().isEmpty())
        return datei;
    return datei + QLatin1Char('.') + endung;
}

// ---- Qt widgets

Knopf QtDialoge::meldung(const Meldung &m)
{
    QMessageBox box(dialogEltern());
    box.setWindowTitle(meldungsTitel(m));
    box.setText(m.text);
    switch (m.symbol) {
    case Symbol::Warnung: box.setIcon(QMessageBox::Warning); break;
    case Symbol::Fehler: box.setIcon(QMessageBox::Critical); break;
    case Symbol::Info: box.setIcon(QMessageBox::Information); break;
    case Symbol::Frage: box.setIcon(QMessageBox::Question); break;
    case Symbol::Keins: break;
    }
    std::vector<std::pair<QAbstractButton *, Knopf>> knoepfe;
    auto dazu = [&](const QString &text, QMessageBox::ButtonRole rolle, Knopf k) {
        knoepfe.emplace_back(box.addButton(text, rolle), k);
    };
    switch (m.knoepfe) {
    case Knoepfe::Ok: dazu(QStringLiteral("OK"), QMessageBox::AcceptRole, Knopf::Ok); break;
    case Knoepfe::OkAbbrechen:
        dazu(QStringLiteral("OK"), QMessageBox::AcceptRole, Knopf::Ok);
        dazu(QStringLiteral("Abbrechen"), QMessageBox::RejectRole, Knopf::Abbrechen);
        break;
    case Knoepfe::JaNein:
        dazu(QStringLiteral("&Ja"), QMessageBox::YesRole, Knopf::Ja);
        dazu(QStringLiteral("&Nein"), QMessageBox::NoRole, Knopf::Nein);
        break;
    case Knoepfe::JaNeinAbbrechen:
        dazu(QStringLiteral("&Ja"), QMessageBox::YesRole, Knopf::Ja);
        dazu(QStringLiteral("&Nein"), QMessageBox::NoRole, Knopf::Nein);
        dazu(QStringLiteral("Abbrechen"), QMessageBox::RejectRole, Knopf::Abbrechen);
        break;
    }
    if (m.mitHilfe)
        dazu(QStringLiteral("&Hilfe"), QMessageBox::HelpRole, Knopf::Hilfe);
    QAbstractButton *vorgabe = knoepfe.front().first;
    for (const auto &[b, k] : knoepfe) {
        if (m.vorgabe && *m.vorgabe == k)
            vorgabe = b;
        if (k == Knopf::Abbrechen || (k == Knopf::Ok && m.knoepfe == Knoepfe::Ok))
            box.setEscapeButton(b);
    }
    box.setDefaultButton(qobject_cast<QPushButton *>(vorgabe));
    box.exec();
    for (const auto &[b, k] : knoepfe)
        if (box.clickedButton() == b)
            return k;
    // Closed without a button: the escape answer, else the last button.
    return m.knoepfe == Knoepfe::JaNein ? Knopf::Nein : m.knoepfe == Knoepfe::Ok ? Knopf::Ok : Knopf::Abbrechen;
}

std::optional<QString> QtDialoge::eingabe(const QString &titel, const QString &frage, const QString &vorgabe)
{
    bool ok = false;
    const QString t = QInputDialog::getText(dialogEltern(), titel, frage, QLineEdit::Normal, vorgabe, &ok);
    return ok ? std::optional<QString>(t) : std::nullopt;
}

namespace {

} // namespace

QString vorschautext(const Vorschaubild &v)
{
    if (v.bild.isNull())
        return QStringLiteral("Grafik:");
    return QStringLiteral(" (%1x%2)").arg(v.groesse.width()).arg(v.groesse.height());
}

namespace {

std::optional<DateiAntwort> dateiDialog(const DateiAnfrage &a, bool speichern)
{
    QFileDialog d(dialogEltern(), a.titel, a.ordner);
    const QStringList filter = qtFilter(a.filter);
    if (!filter.isEmpty()) {
        d.setNameFilters(filter);
        d.selectNameFilter(filter.value(std::clamp(a.filterIndex, 1, int(filter.size())) - 1));
    }
    if (speichern) {
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setDefaultSuffix(a.standardEndung);
        if (!a.ueberschreibenFragen)
            d.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(a.mehrfach ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!a.dateiname.isEmpty())
        d.selectFile(a.dateiname);
    if (a.vorschau && !speichern) {
        // The preview pane needs the dialog's own widgets.
        d.setOption(QFileDialog::DontUseNativeDialog);
        if (auto *g = qobject_cast<QGridLayout *>(d.layout())) {
            auto *bild = new QLabel(&d);
            bild->setObjectName(QStringLiteral("Vorschaubild"));
            bild->setFixedSize(200, 200);
            bild->setAlignment(Qt::AlignCenter);
            auto *text = new QLabel(QStringLiteral("Grafik:"), &d);
            text->setObjectName(QStringLiteral("Vorschautext"));
            auto *spalte = new QVBoxLayout;
            spalte->addWidget(text);
            spalte->addWidget(bild);
            spalte->addStretch(1);
            g->addLayout(spalte, 0, g->columnCount(), g->rowCount(), 1);
            QObject::connect(&d, &QFileDialog::currentChanged, bild, [bild, text, vorschau = a.vorschau](const QString &pfad) {
                const Vorschaubild v = QFileInfo(pfad).isFile() ? vorschau(pfad, bild->size()) : Vorschaubild();
                text->setText(vorschautext(v));
                bild->setPixmap(v.bild.isNull() ? QPixmap()
                                                : QPixmap::fromImage(v.bild.scaled(bild->size(), Qt::KeepAspectRatio,
                                                                                   Qt::SmoothTransformation)));
            });
        }
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    DateiAntwort w;
    w.dateien = d.selectedFiles();
    w.filterIndex = int(filter.indexOf(d.selectedNameFilter())) + 1;
    if (w.filterIndex < 1)
        w.filterIndex = a.filterIndex;
    return w;
}

} // namespace

std::optional<DateiAntwort> QtDialoge::dateiOeffnen(const DateiAnfrage &a) { return dateiDialog(a, false); }
std::optional<DateiAntwort> QtDialoge::dateiSpeichern(const DateiAnfrage &a) { return dateiDialog(a, true); }

std::optional<QString> QtDialoge::ordnerWaehlen(const QString &titel, const QString &ordner)
{
    const QString o = QFileDialog::getExistingDirectory(dialogEltern(), titel, ordner);
    return o.isEmpty() ? std::nullopt : std::optional<QString>(o);
}

std::optional<Farbe> QtDialoge::farbe(Farbe start)
{
    const QColor c = QColorDialog::getColor(alsQColor(start), dialogEltern());
    return c.isValid() ? std::optional<Farbe>(ausQColor(c)) : std::nullopt;
}

std::optional<Schrift> QtDialoge::schrift(const Schrift &start)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, textmetrik::qtFont(start), dialogEltern());
    if (!ok)
        return std::nullopt;
    Schrift s = start;
    s.name = f.family();
    s.hoehe = f.pixelSize() > 0 ? -f.pixelSize()
                                : -int(std::lround(f.pointSizeF() * textmetrik::kLogischeDpi / 72.0));
    s.fett = f.weight() >= QFont::DemiBold;
    s.gewicht = 0;
    s.kursiv = f.italic();
    s.unterstrichen = f.underline();
    s.durchgestrichen = f.strikeOut();
    return s;
}

bool QtDialoge::drucker(QPrinter &printer, const Druckangebot &angebot)
{
    QPrintDialog d(&printer, dialogEltern());
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setOption(QAbstractPrintDialog::PrintSelection, angebot.auswahl);
    d.setOption(QAbstractPrintDialog::PrintPageRange, angebot.maxseite > 0);
    if (angebot.maxseite > 0)
        d.setMinMax(angebot.minseite, angebot.maxseite);
    return d.exec() == QDialog::Accepted;
}

} // namespace zd
