#pragma once
// The scripted responder for the dialog service: tests list the answers in the order the
// questions come, and read back what was asked. A question without a matching answer throws
// UnbeantworteteFrage (and stays listed in fehler()), so a test never hangs on a dialog.
#include "platform/dialoge.h"

#include <functional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace zd {

class UnbeantworteteFrage : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TestDialoge : public Dialogdienst {
public:
    enum class Art { Meldung, Eingabe, Oeffnen, Speichern, Ordner, Farbe, Schrift, Drucker, Form };
    struct Frage {
        Art art;
        QString text;  // message text, prompt, dialog title
        QString titel; // caption as shown
        zd::Meldung meldung;
        DateiAnfrage datei;
    };

    // Installs itself as the dialog service until destroyed (then the one before returns).
    explicit TestDialoge(bool installieren = true);
    ~TestDialoge() override;

    // ---- the script, in order; an empty optional answers "Abbrechen"
    TestDialoge &knopf(Knopf k);
    TestDialoge &text(std::optional<QString> t);
    TestDialoge &datei(std::optional<QString> pfad, int filterIndex = 1);
    TestDialoge &dateien(const QStringList &pfade);
    TestDialoge &ordner(std::optional<QString> pfad);
    TestDialoge &farbe(std::optional<Farbe> f);
    TestDialoge &schrift(std::optional<Schrift> s);
    TestDialoge &drucker(std::optional<DruckerWahl> w);
    // A form is shown (not modally) and handed to `handeln`, which works it as a user would
    // (fills fields, clicks buttons); a form still open afterwards is closed by its close box.
    // Without a handler the form is only closed. The result is the form's.
    TestDialoge &form(std::function<void(QDialog &)> handeln = {});

    // ---- what was asked
    const std::vector<Frage> &fragen() const { return m_fragen; }
    // The texts of the message boxes shown, in order.
    QStringList meldungen() const;
    // Answers left in the script.
    qsizetype offen() const { return qsizetype(m_antworten.size()) - m_naechste; }
    const QStringList &fehler() const { return m_fehler; }

    Knopf meldung(const zd::Meldung &m) override;
    std::optional<QString> eingabe(const QString &titel, const QString &frage, const QString &vorgabe) override;
    std::optional<DateiAntwort> dateiOeffnen(const DateiAnfrage &a) override;
    std::optional<DateiAntwort> dateiSpeichern(const DateiAnfrage &a) override;
    std::optional<QString> ordnerWaehlen(const QString &titel, const QString &ordner) override;
    std::optional<Farbe> farbe(Farbe start) override;
    std::optional<Schrift> schrift(const Schrift &start) override;
    bool drucker(QPrinter &printer, const Druckangebot &angebot = {}) override;
    int form(QDialog &f) override;

private:
    struct TextAntwort { std::optional<QString> wert; };
    struct DateiWahl { std::optional<DateiAntwort> wert; };
    struct OrdnerWahl { std::optional<QString> wert; };
    struct FarbWahl { std::optional<Farbe> wert; };
    struct SchriftWahl { std::optional<Schrift> wert; };
    struct DruckerAntwort { std::optional<DruckerWahl> wert; };
    struct FormAntwort { std::function<void(QDialog &)> handeln; };
    using Antwort = std::variant<Knopf, TextAntwort, DateiWahl, OrdnerWahl, FarbWahl, SchriftWahl, DruckerAntwort, FormAntwort>;

    template <typename T> T naechste(const Frage &f, const char *erwartet);
    [[noreturn]] void scheitern(const QString &grund);

    bool m_installiert;
    Dialogdienst *m_vorher = nullptr;
    std::vector<Antwort> m_antworten;
    qsizetype m_naechste = 0;
    std::vector<Frage> m_fragen;
    QStringList m_fehler;
};

} // namespace zd
