#include "files/zdzintern.h"

#include "core/hauptfensterzustand.h"
#include "files/zdzdatei.h"

#include <QStringList>

namespace zdz {

QString schraffurdateiname(const QString &name)
{
    const QString endung = QStringLiteral(".TSC");
    if (!schraffurnamenzusatz.isEmpty() && name.contains(schraffurnamenzusatz))
        return schraffurpfad + name + endung;
    if (!name.contains(QStringLiteral("()")))
        return schraffurpfad + name + QStringLiteral("()") + schraffurnamenzusatz + endung;
    return schraffurdatei + name + endung;
}

bool einfachername(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            return false;
    return true;
}

namespace {
constexpr int kVoll = 63288;
// Pairs (compact offset, full offset, length) of the mapping.
template <typename F>
void abbildung(F f)
{
    f(0, 0, 27);
    for (int l = 1; l <= 64; ++l) {
        f(26 + l, 26 + l, 1);
        for (int s = 1; s <= 64; ++s)
            f(26 + 64 * l + s, 26 + 250 * l + s, 1);
        f(4187 + l, 62777 + l, 1);
        f(4251 + l, 63027 + l, 1);
    }
    f(4187, 62777, 1);
    f(4316, 63278, 5);
}
} // namespace

QByteArray kompaktansicht(const QByteArray &voll)
{
    QByteArray k(kompaktansichtgroesse, '\0');
    if (voll.size() < kVoll)
        return k;
    abbildung([&](int ko, int vo, int n) {
        for (int i = 0; i < n; ++i)
            k[ko + i] = voll[vo + i];
    });
    return k;
}

void kompaktansichtuebernehmen(const QByteArray &kompakt, QByteArray &voll)
{
    if (kompakt.size() < kompaktansichtgroesse || voll.size() < kVoll)
        return;
    abbildung([&](int ko, int vo, int n) {
        for (int i = 0; i < n; ++i)
            voll[vo + i] = kompakt[ko + i];
    });
}

} // namespace zdz

QStringList makrovariablenvorgaben()
{
    // Rows 49 to 108 of the macro variables; a row not named here defaults to the empty text.
    static const struct {
        int von, bis;
        const char *wert;
    } vorgaben[] = {
        {55, 56, "0"}, {57, 58, "3"}, {59, 63, "0"},  {65, 65, "1"},    {69, 69, "0"},    {73, 80, "0"},
        {81, 82, "1"}, {83, 84, "0"}, {95, 99, "0"},  {100, 100, "210"}, {101, 101, "297"}, {102, 102, "0"},
        {103, 103, "10"}, {104, 105, "0"},
    };
    QStringList v;
    for (int zeile = 49; zeile <= 108; ++zeile) {
        QString w;
        for (const auto &g : vorgaben)
            if (zeile >= g.von && zeile <= g.bis)
                w = QString::fromLatin1(g.wert);
        v << w;
    }
    return v;
}
