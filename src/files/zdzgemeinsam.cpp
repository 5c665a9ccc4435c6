#include "files/zdzintern.h"

#include "core/hauptfensterzustand.h"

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
