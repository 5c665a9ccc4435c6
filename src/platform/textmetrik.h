#pragma once
// Text metrics in place of the window system's font mapper: one place that turns a font
// record into a Qt font and measures text, at a fixed logical resolution of 96 pixels per
// inch and without hinting, so stored text widths are the same on every machine. The usual
// Windows face names resolve to the metric-compatible Liberation faces.
#include "platform/farbe.h"

#include <QFont>
#include <QString>

#include <memory>

namespace zd {

// The shared font record (as LOGFONT holds it).
struct Schrift {
    QString name = QStringLiteral("Arial");
    // Pixels; negative: the character (em) height, positive: the cell height (ascent +
    // descent), 0: the default of 11 pixels em height.
    int hoehe = -11;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    // 0 takes 400, or 700 when fett is set; otherwise 1..1000 as the window system counts.
    int gewicht = 0;
    // Escapement in tenths of a degree, counter-clockwise.
    int winkel = 0;
    Farbe farbe = 0;

    bool operator==(const Schrift &) const = default;
};

namespace textmetrik {

constexpr int kLogischeDpi = 96;

// The installed family a face name is drawn with.
QString familieFuer(const QString &name);
// The Qt font for the record (pixel sized, no hinting, no kerning); the angle is not applied.
QFont qtFont(const Schrift &s);

// Whole pixels, as the window system reports them.
int breite(const Schrift &s, const QString &text);
int hoehe(const Schrift &s); // ascent + descent
int ascent(const Schrift &s);
int descent(const Schrift &s);

// Widths as breite gives them, from caches of its own: one for each thread that measures
// beside the drawing thread, used by one thread at a time.
class Breitenmesser {
public:
    Breitenmesser();
    ~Breitenmesser();
    Breitenmesser(const Breitenmesser &) = delete;
    Breitenmesser &operator=(const Breitenmesser &) = delete;
    int breite(const Schrift &s, const QString &text);

    struct Kasse;

private:
    std::unique_ptr<Kasse> m_kasse;
};

} // namespace textmetrik
} // namespace zd
