#include "platform/testdialoge.h"

#include <QDialog>
#include <QPageLayout>
#include <QPrinter>

namespace zd {

namespace detail {
Dialogdienst *aktuellerDialogdienst();
}

TestDialoge::TestDialoge(bool installieren) : m_installiert(installieren)
{
    if (installieren) {
        m_vorher = detail::aktuellerDialogdienst();
        setDialoge(this);
    }
}

TestDialoge::~TestDialoge()
{
    if (m_installiert)
        setDialoge(m_vorher);
}

TestDialoge &TestDialoge::knopf(Knopf k) { m_antworten.emplace_back(k); return *this; }
TestDialoge &TestDialoge::text(std::optional<QString> t) { m_antworten.emplace_back(TextAntwort{std::move(t)}); return *this; }
TestDialoge &TestDialoge::datei(std::optional<QString> pfad, int filterIndex)
{
    std::optional<DateiAntwort> a;
    if (pfad)
        a = DateiAntwort{QStringList{*pfad}, filterIndex};
    m_antworten.emplace_back(DateiWahl{a});
    return *this;
}
TestDialoge &TestDialoge::dateien(const QStringList &pfade)
{
    m_antworten.emplace_back(DateiWahl{DateiAntwort{pfade, 1}});
    return *this;
}
TestDialoge &TestDialoge::ordner(std::optional<QString> pfad) { m_antworten.emplace_back(OrdnerWahl{std::move(pfad)}); return *this; }
TestDialoge &TestDialoge::farbe(std::optional<Farbe> f) { m_antworten.emplace_back(FarbWahl{f}); return *this; }
TestDialoge &TestDialoge::schrift(std::optional<Schrift> s) { m_antworten.emplace_back(SchriftWahl{std::move(s)}); return *this; }
TestDialoge &TestDialoge::drucker(std::optional<DruckerWahl> w) { m_antworten.emplace_back(DruckerAntwort{std::move(w)}); return *this; }
TestDialoge &TestDialoge::form(std::function<void(QDialog &)> handeln) { m_antworten.emplace_back(FormAntwort{std::move(handeln)}); return *this; }

QStringList TestDialoge::meldungen() const
{
    QStringList t;
    for (const Frage &f : m_fragen)
        if (f.art == Art::Meldung)
            t << f.text;
    return t;
}

void TestDialoge::scheitern(const QString &grund)
{
    m_fehler << grund;
    throw UnbeantworteteFrage(grund.toStdString());
}

template <typename T> T TestDialoge::naechste(const Frage &f, const char *erwartet)
{
    m_fragen.push_back(f);
    const QString wer = QStringLiteral("%1 \"%2\"").arg(QLatin1String(erwartet), f.text);
    if (m_naechste >= qsizetype(m_antworten.size()))
        scheitern(QStringLiteral("Keine Antwort im Skript für ") + wer);
    const Antwort &a = m_antworten[size_t(m_naechste)];
    if (!std::holds_alternative<T>(a))
        scheitern(QStringLiteral("Das Skript hat an Stelle %1 eine andere Antwort als für ").arg(m_naechste + 1) + wer);
    ++m_naechste;
    return std::get<T>(a);
}

Knopf TestDialoge::meldung(const zd::Meldung &m)
{
    Frage f{Art::Meldung, m.text, meldungsTitel(m), m, {}};
    const Knopf k = naechste<Knopf>(f, "Meldung");
    bool erlaubt = k == Knopf::Hilfe ? m.mitHilfe : false;
    switch (m.knoepfe) {
    case Knoepfe::Ok: erlaubt |= k == Knopf::Ok; break;
    case Knoepfe::OkAbbrechen: erlaubt |= k == Knopf::Ok || k == Knopf::Abbrechen; break;
    case Knoepfe::JaNein: erlaubt |= k == Knopf::Ja || k == Knopf::Nein; break;
    case Knoepfe::JaNeinAbbrechen: erlaubt |= k == Knopf::Ja || k == Knopf::Nein || k == Knopf::Abbrechen; break;
    }
    if (!erlaubt)
        scheitern(QStringLiteral("Die Meldung \"%1\" hat den Knopf der Antwort nicht").arg(m.text));
    return k;
}

std::optional<QString> TestDialoge::eingabe(const QString &titel, const QString &frage, const QString &)
{
    return naechste<TextAntwort>(Frage{Art::Eingabe, frage, titel, {}, {}}, "Eingabe").wert;
}

std::optional<DateiAntwort> TestDialoge::dateiOeffnen(const DateiAnfrage &a)
{
    return naechste<DateiWahl>(Frage{Art::Oeffnen, a.titel, a.titel, {}, a}, "Öffnen-Dialog").wert;
}

std::optional<DateiAntwort> TestDialoge::dateiSpeichern(const DateiAnfrage &a)
{
    auto w = naechste<DateiWahl>(Frage{Art::Speichern, a.titel, a.titel, {}, a}, "Speichern-Dialog").wert;
    if (w)
        for (QString &d : w->dateien)
            d = mitStandardEndung(d, a.standardEndung);
    return w;
}

std::optional<QString> TestDialoge::ordnerWaehlen(const QString &titel, const QString &)
{
    return naechste<OrdnerWahl>(Frage{Art::Ordner, titel, titel, {}, {}}, "Ordnerwahl").wert;
}

std::optional<Farbe> TestDialoge::farbe(Farbe start)
{
    return naechste<FarbWahl>(Frage{Art::Farbe, QString::number(start, 16), {}, {}, {}}, "Farbdialog").wert;
}

std::optional<Schrift> TestDialoge::schrift(const Schrift &start)
{
    return naechste<SchriftWahl>(Frage{Art::Schrift, start.name, {}, {}, {}}, "Schriftdialog").wert;
}

bool TestDialoge::drucker(QPrinter &printer, const Druckangebot &)
{
    const auto w = naechste<DruckerAntwort>(Frage{Art::Drucker, printer.printerName(), {}, {}, {}}, "Druckerdialog").wert;
    if (!w)
        return false;
    if (!w->drucker.isEmpty())
        printer.setPrinterName(w->drucker);
    printer.setCopyCount(w->kopien);
    printer.setPageOrientation(w->quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!w->datei.isEmpty())
        printer.setOutputFileName(w->datei);
    switch (w->bereich) {
    case DruckerWahl::Bereich::Alles: printer.setPrintRange(QPrinter::AllPages); break;
    case DruckerWahl::Bereich::Auswahl: printer.setPrintRange(QPrinter::Selection); break;
    case DruckerWahl::Bereich::Seiten:
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(w->von, w->bis);
        break;
    }
    return true;
}

int TestDialoge::form(QDialog &f)
{
    const auto a = naechste<FormAntwort>(Frage{Art::Form, f.windowTitle(), f.windowTitle(), {}, {}}, "Form");
    f.setResult(QDialog::Rejected);
    f.show();
    if (a.handeln)
        a.handeln(f);
    if (f.isVisible())
        f.reject();
    return f.result();
}

} // namespace zd
