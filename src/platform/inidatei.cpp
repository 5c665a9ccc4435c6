#include "platform/inidatei.h"

#include "platform/cp1252.h"
#include "platform/dateiersatz.h"

#include <QFile>
#include <QLocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zd {
namespace {

bool leer(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmen(const QByteArray &b)
{
    qsizetype a = 0, e = b.size();
    while (a < e && leer(b[a]))
        ++a;
    while (e > a && leer(b[e - 1]))
        --e;
    return b.mid(a, e - a);
}

// A bare CR in a name is written as a blank, so it is compared as one.
QString falten(const QString &s) { return QString(s).replace(QLatin1Char('\r'), QLatin1Char(' ')).trimmed().toCaseFolded(); }

// A value or name must stay on its line: a line break would start a new key or section.
QByteArray einzeilig(const QString &text)
{
    QByteArray b = stringToCp1252(text);
    b.replace('\r', ' ');
    b.replace('\n', ' ');
    return b;
}

// A key is written as its name on one line, trimmed; one that would start with "[" or ";"
// there reads back as a section or a comment, so the reader takes no such key either.
bool schluesselschreibbar(QByteArray name)
{
    name.replace('\r', ' ');
    name.replace('\n', ' ');
    name = trimmen(name);
    return !name.startsWith('[') && !name.startsWith(';');
}

} // namespace

void IniDatei::Abschnitt::indexNeu()
{
    index.clear();
    for (int i = 0; i < int(zeilen.size()); ++i)
        if (!zeilen[i].schluessel.isEmpty() && !index.contains(zeilen[i].schluessel))
            index.insert(zeilen[i].schluessel, i);
}

IniDatei::~IniDatei()
{
    if (m_offen && !speichern())
        qWarning("Einstellungsdatei %s konnte nicht geschrieben werden", qPrintable(m_dateiname));
}

IniDatei::IniDatei(const QString &dateiname, bool sofortSchreiben) : m_dateiname(dateiname), m_sofort(sofortSchreiben)
{
    QFile f(dateiname);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        m_gelesen = false;
        return;
    }
    parsen(f.readAll());
}

void IniDatei::parsen(const QByteArray &daten)
{
    m_abschnitte.clear();
    qsizetype pos = 0;
    while (pos < daten.size()) {
        qsizetype ende = daten.indexOf('\n', pos);
        if (ende < 0)
            ende = daten.size();
        QByteArray roh = daten.mid(pos, ende - pos);
        pos = ende + 1;
        if (roh.endsWith('\r'))
            roh.chop(1);
        const QByteArray t = trimmen(roh);
        if (t.startsWith('[')) {
            qsizetype zu = t.indexOf(']');
            Abschnitt a;
            a.kopf = roh;
            a.name = falten(cp1252ToString(t.mid(1, zu < 0 ? -1 : zu - 1)));
            m_abschnitte.push_back(std::move(a));
            continue;
        }
        if (m_abschnitte.empty())
            m_abschnitte.push_back(Abschnitt{}); // lines before the first section
        Zeile z;
        z.roh = roh;
        const qsizetype gleich = roh.indexOf('=');
        if (!t.startsWith(';') && gleich >= 0 && schluesselschreibbar(roh.left(gleich))) {
            z.schluessel = falten(cp1252ToString(trimmen(roh.left(gleich))));
            z.wertBeginn = int(gleich + 1);
        }
        m_abschnitte.back().zeilen.push_back(std::move(z));
    }
    m_index.clear();
    for (int i = 0; i < int(m_abschnitte.size()); ++i) {
        Abschnitt &a = m_abschnitte[i];
        a.indexNeu();
        if (!a.kopf.isEmpty() && !m_index.contains(a.name))
            m_index.insert(a.name, i);
    }
}

const IniDatei::Abschnitt *IniDatei::finden(const QString &section) const
{
    auto it = m_index.constFind(falten(section));
    return it == m_index.constEnd() ? nullptr : &m_abschnitte[*it];
}

IniDatei::Abschnitt *IniDatei::finden(const QString &section)
{
    return const_cast<Abschnitt *>(std::as_const(*this).finden(section));
}

const IniDatei::Zeile *IniDatei::zeileFinden(const QString &section, const QString &key) const
{
    const Abschnitt *a = finden(section);
    if (!a)
        return nullptr;
    auto it = a->index.constFind(falten(key));
    return it == a->index.constEnd() ? nullptr : &a->zeilen[*it];
}

QString IniDatei::readString(const QString &section, const QString &key, const QString &vorgabe) const
{
    const Zeile *z = zeileFinden(section, key);
    if (!z)
        return vorgabe;
    // A bare CR inside a line reads as the blank the writer puts in its place, so a value
    // reads the same after it was written back.
    QByteArray w = z->roh.mid(z->wertBeginn);
    w.replace('\r', ' ');
    w = trimmen(w);
    if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
        w = w.mid(1, w.size() - 2);
    return cp1252ToString(w);
}

bool IniDatei::textAlsInteger(const QString &text, int &wert)
{
    QString t = text.trimmed();
    bool negativ = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negativ = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int basis = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        basis = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        basis = 16;
        t.remove(0, 2);
    } else if (t.startsWith(QLatin1Char('x'), Qt::CaseInsensitive)) {
        basis = 16;
        t.remove(0, 1);
    }
    if (t.isEmpty())
        return false;
    std::int64_t v = 0;
    for (QChar c : t) {
        int d;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d = c.unicode() - '0';
        else if (basis == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
            d = c.toLower().unicode() - 'a' + 10;
        else
            return false;
        v = v * basis + d;
        if (v > 0xFFFFFFFFll)
            return false;
    }
    if (basis == 16) {
        // Hex spells the 32 bits, as in "$FFFFFFFF" for -1.
        const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        wert = negativ ? -bits : bits;
        return true;
    }
    if (negativ)
        v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    wert = int(v);
    return true;
}

bool IniDatei::textAlsFloat(const QString &text, double &wert)
{
    QString t = text.trimmed();
    const qsizetype komma = t.indexOf(QLatin1Char(','));
    if (komma >= 0) {
        if (t.contains(QLatin1Char('.')))
            return false;
        t[komma] = QLatin1Char('.');
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    wert = v;
    return true;
}

QString IniDatei::floatAlsText(double wert, QChar trenner)
{
    char puffer[40];
    for (int stellen = 15; stellen <= 17; ++stellen) {
        std::snprintf(puffer, sizeof puffer, "%.*g", stellen, wert);
        if (std::strtod(puffer, nullptr) == wert)
            break;
    }
    // "1e-05" -> "1E-5", "1.5e+20" -> "1.5E20"
    QString s = QString::fromLatin1(puffer);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mantisse = s.left(e);
        QString exponent = s.mid(e + 1);
        QString vorzeichen;
        if (exponent.startsWith(QLatin1Char('-')))
            vorzeichen = QStringLiteral("-");
        if (exponent.startsWith(QLatin1Char('-')) || exponent.startsWith(QLatin1Char('+')))
            exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        s = mantisse + QLatin1Char('E') + vorzeichen + exponent;
    }
    s.replace(QLatin1Char('.'), trenner);
    return s;
}

int IniDatei::readInteger(const QString &section, const QString &key, int vorgabe) const
{
    int v;
    return textAlsInteger(readString(section, key), v) ? v : vorgabe;
}

bool IniDatei::readBool(const QString &section, const QString &key, bool vorgabe) const
{
    return readInteger(section, key, vorgabe ? 1 : 0) != 0;
}

double IniDatei::readFloat(const QString &section, const QString &key, double vorgabe) const
{
    double v;
    return textAlsFloat(readString(section, key), v) ? v : vorgabe;
}

bool IniDatei::writeString(const QString &section, const QString &key, const QString &wert)
{
    if (falten(section).isEmpty() || falten(key).isEmpty())
        return false;
    // Trimmed of the blanks the reader trims, no more: a key read with a no-break space
    // before "[" or ";" would otherwise come back as a section or a comment. A key that cannot
    // be written is refused before its section is made.
    const QByteArray neuerSchluessel = trimmen(einzeilig(key));
    if (!schluesselschreibbar(neuerSchluessel))
        return false;
    Abschnitt *a = finden(section);
    if (!a) {
        Abschnitt neu;
        neu.kopf = '[' + einzeilig(section.trimmed()) + ']';
        neu.name = falten(section);
        m_abschnitte.push_back(std::move(neu));
        m_index.insert(falten(section), int(m_abschnitte.size()) - 1);
        a = &m_abschnitte.back();
    }
    QByteArray wertBytes = einzeilig(wert);
    // Reading strips surrounding blanks and one pair of enclosing quotes: such a value is
    // written quoted, so it reads back as it was.
    const QByteArray ohneRand = trimmen(wertBytes);
    if (ohneRand.size() != wertBytes.size()
        || (ohneRand.size() >= 2 && (ohneRand.front() == '"' || ohneRand.front() == '\'')
            && ohneRand.back() == ohneRand.front()))
        wertBytes = '"' + wertBytes + '"';
    auto it = a->index.constFind(falten(key));
    if (it != a->index.constEnd()) {
        Zeile &z = a->zeilen[*it];
        const QByteArray k = trimmen(z.roh.left(z.wertBeginn - 1)); // the key as spelt on disk
        z.roh = k + '=' + wertBytes;
        z.wertBeginn = int(k.size() + 1);
    } else {
        // After the last line with content, so blank lines before the next section stay there.
        int nach = int(a->zeilen.size());
        while (nach > 0 && trimmen(a->zeilen[nach - 1].roh).isEmpty())
            --nach;
        const QByteArray &k = neuerSchluessel;
        Zeile z;
        z.roh = k + '=' + wertBytes;
        z.schluessel = falten(key);
        z.wertBeginn = int(k.size() + 1);
        a->zeilen.insert(a->zeilen.begin() + nach, std::move(z));
        a->indexNeu();
    }
    return geaendert();
}

bool IniDatei::writeInteger(const QString &section, const QString &key, int wert)
{
    return writeString(section, key, QString::number(wert));
}

bool IniDatei::writeBool(const QString &section, const QString &key, bool wert, WahrForm form)
{
    const char *wahr = form == WahrForm::MinusEins ? "-1" : "1";
    return writeString(section, key, QLatin1String(wert ? wahr : "0"));
}

bool IniDatei::writeFloat(const QString &section, const QString &key, double wert)
{
    return writeString(section, key, floatAlsText(wert, m_trenner));
}

bool IniDatei::sectionExists(const QString &section) const { return finden(section) != nullptr; }

bool IniDatei::valueExists(const QString &section, const QString &key) const
{
    return zeileFinden(section, key) != nullptr;
}

QStringList IniDatei::readSection(const QString &section) const
{
    QStringList namen;
    if (const Abschnitt *a = finden(section))
        for (const Zeile &z : a->zeilen)
            if (!z.schluessel.isEmpty())
                namen << cp1252ToString(trimmen(z.roh.left(z.wertBeginn - 1)));
    return namen;
}

QStringList IniDatei::readSections() const
{
    QStringList namen;
    for (const Abschnitt &a : m_abschnitte) {
        if (a.kopf.isEmpty())
            continue;
        const QByteArray t = trimmen(a.kopf);
        const qsizetype zu = t.indexOf(']');
        namen << cp1252ToString(trimmen(t.mid(1, zu < 0 ? -1 : zu - 1)));
    }
    return namen;
}

QStringList IniDatei::readSectionValues(const QString &section) const
{
    QStringList zeilen;
    for (const QString &k : readSection(section))
        zeilen << k + QLatin1Char('=') + readString(section, k);
    return zeilen;
}

bool IniDatei::eraseSection(const QString &section)
{
    const QString name = falten(section);
    const auto vorher = m_abschnitte.size();
    std::erase_if(m_abschnitte, [&](const Abschnitt &a) { return !a.kopf.isEmpty() && a.name == name; });
    if (m_abschnitte.size() == vorher)
        return true;
    m_index.clear();
    for (int i = 0; i < int(m_abschnitte.size()); ++i)
        if (!m_abschnitte[i].kopf.isEmpty() && !m_index.contains(m_abschnitte[i].name))
            m_index.insert(m_abschnitte[i].name, i);
    return geaendert();
}

bool IniDatei::deleteKey(const QString &section, const QString &key)
{
    Abschnitt *a = finden(section);
    if (!a)
        return true;
    const QString k = falten(key);
    const auto vorher = a->zeilen.size();
    std::erase_if(a->zeilen, [&](const Zeile &z) { return z.schluessel == k; });
    if (a->zeilen.size() == vorher)
        return true;
    a->indexNeu();
    return geaendert();
}

bool IniDatei::geaendert()
{
    m_offen = true;
    return m_sofort ? speichern() : true;
}

bool IniDatei::speichern()
{
    QByteArray daten;
    for (const Abschnitt &a : m_abschnitte) {
        if (!a.kopf.isEmpty())
            daten += a.kopf + "\r\n";
        for (const Zeile &z : a.zeilen)
            daten += z.roh + "\r\n";
    }
    const bool ok = dateiersetzen(m_dateiname, daten, nullptr, true);
    if (!ok)
        m_schreibfehler = true;
    else
        m_offen = false;
    return ok;
}

} // namespace zd
