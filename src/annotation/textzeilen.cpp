#include "annotation/textzeilen.h"

#include "core/rounding.h"
#include "core/textzugriff.h"
#include "platform/textmetrik.h"

QString textfontname = QStringLiteral("Arial");
std::uint16_t textschrifthoehe = 0;
std::uint16_t textwinkelzehntel = 0;
std::uint8_t textzeilenabstand = 100;
std::uint8_t text3drichtung = 0;
std::uint8_t text3dtiefe = 10;
std::uint8_t textverlaufsart = 0;
float letztertextwinkel = 0;
std::int32_t zahlenwert = 0;
std::uint8_t textzeilenanzahl = 0;

namespace {

QString g_umbruchfont = QStringLiteral("Arial");

zd::Schrift messschrift(const QString &face, std::uint8_t code)
{
    zd::Schrift s;
    s.name = face;
    s.hoehe = -int(textschrifthoehe);
    s.winkel = textwinkelzehntel;
    s.fett = code & 1;
    s.kursiv = code & 2;
    s.unterstrichen = code & 4;
    s.durchgestrichen = code & 8;
    return s;
}

// Runs of equal style measured in one call each; a carriage return is skipped.
int messen(const QString &zeile, const QString &stile, int n, const QString &face)
{
    if (zeile.isEmpty() || n <= 0)
        return 0;
    n = std::min<int>(n, int(zeile.size()));
    long long summe = 0;
    QString lauf;
    int vorher = -1;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t c = i < stile.size() ? stilcode(stile.at(i)) : 0;
        if (c != vorher) {
            if (!lauf.isEmpty() && vorher >= 0)
                summe += zd::textmetrik::breite(messschrift(face, std::uint8_t(vorher)), lauf);
            lauf.clear();
            vorher = c;
        }
        if (zeile.at(i) != QLatin1Char('\r'))
            lauf += zeile.at(i);
    }
    if (!lauf.isEmpty())
        summe += zd::textmetrik::breite(messschrift(face, std::uint8_t(vorher)), lauf);
    return zd::roundToInt(double(summe) * 1.02);
}

} // namespace

int zeilenbreitemessen(const QString &zeile, const QString &stile)
{
    return messen(zeile, stile, int(zeile.size()), textfontname);
}

int pufferzeilenbreite(int k, int n)
{
    if (k < 1 || k > kMaxTextzeilen)
        return 0;
    return messen(textzeilen[k], textzeilenstile[k], n, g_umbruchfont);
}

void textumbrechen(std::uint16_t hoehe, const QString &fontname)
{
    QString t, s;
    for (int k = 1; k <= textzeilenanzahl && k <= kMaxTextzeilen; ++k) {
        t += textzeilen[k];
        s += textzeilenstile[k];
        textzeilen[k].clear();
        textzeilenstile[k].clear();
    }
    textschrifthoehe = hoehe;
    g_umbruchfont = fontname;
    textzeilenanzahl = 1;
    int k = 1;
    bool voll = false;

    // At the last buffer line everything left stays on that line.
    const auto neuezeile = [&] {
        if (k < kMaxTextzeilen) {
            ++k;
            textzeilenanzahl = std::uint8_t(k);
            return true;
        }
        voll = true;
        return false;
    };
    // A line also ends where it would hold more characters than a line keeps; a longer word is
    // placed in parts of that length, and on the last line only what fits is kept.
    const auto teilsetzen = [&](const QString &wort, const QString &stil) {
        const QString altz = textzeilen[k], alts = textzeilenstile[k];
        textzeilen[k] += wort;
        textzeilenstile[k] += stil;
        if (textzeilen[k].size() <= kZeilenhoechstlaenge && pufferzeilenbreite(k, int(textzeilen[k].size())) < zahlenwert)
            return;
        textzeilen[k] = altz;
        textzeilenstile[k] = alts;
        if (voll || (!textzeilen[k].isEmpty() && !neuezeile())) {
            textzeilen[k] += wort;
            textzeilenstile[k] += stil;
            textzeilen[k].truncate(kZeilenhoechstlaenge);
            textzeilenstile[k].truncate(kZeilenhoechstlaenge);
            return;
        }
        textzeilen[k] = wort;
        textzeilenstile[k] = stil;
    };
    const auto wortsetzen = [&](const QString &wort, const QString &stil) {
        for (qsizetype von = 0; von < wort.size(); von += kZeilenhoechstlaenge)
            teilsetzen(wort.mid(von, kZeilenhoechstlaenge), stil.mid(von, kZeilenhoechstlaenge));
    };

    QStringList absaetze, absatzstile;
    if (!t.contains(QLatin1Char('\r'))) {
        absaetze << t;
        absatzstile << s;
    } else {
        int p;
        while ((p = int(t.indexOf(QLatin1Char('\r')))) >= 0) {
            absaetze << t.left(p + 1);
            absatzstile << s.left(p + 1);
            t.remove(0, p + 1);
            s.remove(0, std::min<qsizetype>(p + 1, s.size()));
        }
        if (!t.isEmpty()) {
            absaetze << t;
            absatzstile << s;
        }
    }
    for (qsizetype j = 0; j < absaetze.size(); ++j) {
        QString a = absaetze[j], as = absatzstile[j];
        if (!a.isEmpty()) {
            if (!voll) {
                textzeilen[k].clear();
                textzeilenstile[k].clear();
            }
            int p;
            while ((p = int(a.indexOf(QLatin1Char(' ')))) >= 0) {
                wortsetzen(a.left(p + 1), as.left(p + 1));
                a.remove(0, p + 1);
                as.remove(0, std::min<qsizetype>(p + 1, as.size()));
            }
            if (!a.isEmpty())
                wortsetzen(a, as);
        }
        if (j + 1 < absaetze.size())
            neuezeile();
    }
}
