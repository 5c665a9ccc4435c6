#include "platform/textmetrik.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <cmath>
#include <memory>
#include <mutex>

namespace zd::textmetrik {
namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");

// The paint device all metrics come from: 96 pixels per inch whatever the screen says.
const QImage &referenz()
{
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(kLogischeDpi / 0.0254));
        b.setDotsPerMeterX(dpm);
        b.setDotsPerMeterY(dpm);
        return b;
    }();
    return bild;
}

QString ersatz(const QString &name)
{
    static const QHash<QString, QString> tabelle = [] {
        QHash<QString, QString> t;
        for (const char *n : {"arial", "helvetica", "ms sans serif", "microsoft sans serif", "tahoma",
                              "verdana", "segoe ui", "calibri", "arial narrow", "small fonts", "system",
                              "ms shell dlg", "ms shell dlg 2", "sans serif", "sans-serif", "sans"})
            t.insert(QString::fromLatin1(n), kSans);
        for (const char *n : {"times new roman", "times", "ms serif", "georgia", "cambria",
                              "book antiqua", "garamond", "serif"})
            t.insert(QString::fromLatin1(n), kSerif);
        for (const char *n : {"courier new", "courier", "consolas", "lucida console", "fixedsys",
                              "terminal", "monospace"})
            t.insert(QString::fromLatin1(n), kMono);
        return t;
    }();
    return tabelle.value(name.trimmed().toLower());
}

struct Masse {
    int ascent, descent;
};

// Em pixel size for the record: a positive height is the cell, which the face's own
// ascent + descent ratio turns into an em size.
double emPixel(const Schrift &s, const QFont &basis)
{
    if (s.hoehe < 0)
        return -s.hoehe;
    if (s.hoehe == 0)
        return 11;
    QFont probe = basis;
    probe.setPixelSize(1000);
    const QFontMetricsF m(probe, &referenz());
    const double zelle = m.ascent() + m.descent();
    return zelle > 0 ? s.hoehe * 1000.0 / zelle : s.hoehe;
}

} // namespace

QString familieFuer(const QString &name)
{
    const QString e = ersatz(name);
    if (!e.isEmpty())
        return e;
    // Widths are measured on helper threads too.
    static std::mutex schutz;
    static QHash<QString, QString> bekannt;
    const std::lock_guard<std::mutex> sperre(schutz);
    auto it = bekannt.constFind(name);
    if (it != bekannt.constEnd())
        return *it;
    // A face the machine has is used as it is; any other becomes the sans face, never
    // whatever the font matcher would guess.
    const QString familie = QFontDatabase::hasFamily(name) ? name : kSans;
    bekannt.insert(name, familie);
    return familie;
}

namespace {

// Touches nothing shared but the family table: safe on any thread.
QFont schriftbauen(const Schrift &s)
{
    QFont f(familieFuer(s.name));
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    const int gewicht = s.gewicht > 0 ? s.gewicht : (s.fett ? 700 : 400);
    f.setWeight(QFont::Weight(std::clamp(gewicht, 1, 1000)));
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setStrikeOut(s.durchgestrichen);
    f.setPixelSize(std::max(1, int(std::lround(emPixel(s, f)))));
    return f;
}

} // namespace

QFont qtFont(const Schrift &s)
{
    // Texts come in runs of one font.
    static Schrift letzte;
    static QFont letzterFont;
    static bool gueltig = false;
    if (gueltig && letzte == s)
        return letzterFont;
    letzterFont = schriftbauen(s);
    letzte = s;
    gueltig = true;
    return letzterFont;
}

struct Metrik {
    Schrift schrift;
    std::unique_ptr<QFontMetricsF> m;
    // A drawing repeats its texts and its dimensions their digits: each run is shaped once.
    QHash<QString, int> breiten;
    int ascent, descent;
};

// Renders ask for the same few fonts over and over.
struct Breitenmesser::Kasse {
    std::vector<Metrik> cache;
    std::size_t zuletzt = 0;
    Metrik &metrik(const Schrift &s);
    int breite(const Schrift &s, const QString &text);
};

Metrik &Breitenmesser::Kasse::metrik(const Schrift &s)
{
    const auto passt = [&s](const Metrik &e) {
        return e.schrift.hoehe == s.hoehe && e.schrift.fett == s.fett && e.schrift.kursiv == s.kursiv &&
               e.schrift.gewicht == s.gewicht && e.schrift.name == s.name;
    };
    // Texts come in runs of one font.
    if (zuletzt < cache.size() && passt(cache[zuletzt]))
        return cache[zuletzt];
    for (std::size_t i = 0; i < cache.size(); ++i)
        if (passt(cache[i])) {
            zuletzt = i;
            return cache[i];
        }
    if (cache.size() > 64)
        cache.erase(cache.begin());
    auto m = std::make_unique<QFontMetricsF>(schriftbauen(s), &referenz());
    const int a = int(std::lround(m->ascent())), d = int(std::lround(m->descent()));
    cache.push_back({s, std::move(m), {}, a, d});
    zuletzt = cache.size() - 1;
    return cache.back();
}

int Breitenmesser::Kasse::breite(const Schrift &s, const QString &text)
{
    Metrik &e = metrik(s);
    QHash<QString, int> &breiten = e.breiten;
    const auto it = breiten.constFind(text);
    if (it != breiten.constEnd())
        return *it;
    if (breiten.size() >= 16384)
        breiten.clear();
    const int b = int(std::lround(e.m->horizontalAdvance(text)));
    breiten.insert(text, b);
    return b;
}

Breitenmesser::Breitenmesser() : m_kasse(std::make_unique<Kasse>()) {}
Breitenmesser::~Breitenmesser() = default;
int Breitenmesser::breite(const Schrift &s, const QString &text) { return m_kasse->breite(s, text); }

namespace {
// The drawing thread's.
Breitenmesser::Kasse &kasse()
{
    static Breitenmesser::Kasse k;
    return k;
}
Metrik &metrik(const Schrift &s) { return kasse().metrik(s); }
} // namespace

int breite(const Schrift &s, const QString &text) { return kasse().breite(s, text); }
int ascent(const Schrift &s) { return metrik(s).ascent; }
int descent(const Schrift &s) { return metrik(s).descent; }
int hoehe(const Schrift &s)
{
    const Metrik &e = metrik(s);
    return e.ascent + e.descent;
}

} // namespace zd::textmetrik
