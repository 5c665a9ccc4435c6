#include "platform/registrierung.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zd {
namespace {

QString &gesetzteDatei()
{
    static QString d;
    return d;
}

// QSettings writes its changes when the event loop next runs: held, they wait for the release.
class Gehaltenerspeicher : public QSettings {
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent *e) override { return e->type() == QEvent::UpdateRequest || QSettings::event(e); }
};

struct Halt {
    QString pfad;
    std::shared_ptr<QSettings> speicher;
};

Halt &halt()
{
    static Halt h;
    return h;
}

std::shared_ptr<QSettings> oeffnen(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    return std::make_shared<QSettings>(pfad, QSettings::IniFormat);
}

} // namespace

QString Registrierung::standardDatei()
{
    if (!gesetzteDatei().isEmpty())
        return gesetzteDatei();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zendrix/registrierung.ini");
}

void Registrierung::setStandardDatei(const QString &datei) { gesetzteDatei() = datei; }

void Registrierung::zurueckhalten()
{
    Halt &h = halt();
    if (h.speicher)
        return;
    h.pfad = standardDatei();
    QDir().mkpath(QFileInfo(h.pfad).absolutePath());
    h.speicher = std::make_shared<Gehaltenerspeicher>(h.pfad, QSettings::IniFormat);
}

void Registrierung::freigeben()
{
    Halt &h = halt();
    const std::shared_ptr<QSettings> s = std::move(h.speicher);
    h.speicher.reset();
    h.pfad.clear();
    if (s)
        s->sync();
}

Registrierung::Registrierung(const QString &datei)
{
    const QString pfad = datei.isEmpty() ? standardDatei() : datei;
    const Halt &h = halt();
    m_s = h.speicher && pfad == h.pfad ? h.speicher : oeffnen(pfad);
}

Registrierung::~Registrierung() = default;

// The stored spelling of each key part, so "zendrix\\FENSTER" finds "Zendrix\\Fenster".
QString Registrierung::gruppe(const QString &key) const
{
    QStringList teile;
    for (const QString &t : QString(key).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        m_s->beginGroup(teile.join(QLatin1Char('/')));
        QString gefunden = t.trimmed();
        for (const QString &g : m_s->childGroups())
            if (g.compare(gefunden, Qt::CaseInsensitive) == 0) {
                gefunden = g;
                break;
            }
        m_s->endGroup();
        teile << gefunden;
    }
    return teile.join(QLatin1Char('/'));
}

QString Registrierung::eintrag(const QString &key, const QString &name) const
{
    const QString g = gruppe(key);
    m_s->beginGroup(g);
    QString gefunden = name;
    for (const QString &k : m_s->childKeys())
        if (k.compare(name, Qt::CaseInsensitive) == 0) {
            gefunden = k;
            break;
        }
    m_s->endGroup();
    return g.isEmpty() ? gefunden : g + QLatin1Char('/') + gefunden;
}

bool Registrierung::speichern()
{
    if (m_s != halt().speicher)
        m_s->sync();
    return m_s->status() == QSettings::NoError;
}

bool Registrierung::keyExists(const QString &key) const
{
    const QString g = gruppe(key);
    if (g.isEmpty())
        return true;
    m_s->beginGroup(g);
    const bool da = !m_s->childKeys().isEmpty() || !m_s->childGroups().isEmpty();
    m_s->endGroup();
    return da;
}

bool Registrierung::valueExists(const QString &key, const QString &name) const
{
    return m_s->contains(eintrag(key, name));
}

QString Registrierung::readString(const QString &key, const QString &name, const QString &vorgabe) const
{
    const QVariant v = m_s->value(eintrag(key, name));
    return v.isValid() ? v.toString() : vorgabe;
}

int Registrierung::readInteger(const QString &key, const QString &name, int vorgabe) const
{
    const QVariant v = m_s->value(eintrag(key, name));
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    return ok ? i : vorgabe;
}

bool Registrierung::readBool(const QString &key, const QString &name, bool vorgabe) const
{
    return readInteger(key, name, vorgabe ? 1 : 0) != 0;
}

QStringList Registrierung::valueNames(const QString &key) const
{
    m_s->beginGroup(gruppe(key));
    const QStringList n = m_s->childKeys();
    m_s->endGroup();
    return n;
}

QStringList Registrierung::keyNames(const QString &key) const
{
    m_s->beginGroup(gruppe(key));
    const QStringList n = m_s->childGroups();
    m_s->endGroup();
    return n;
}

bool Registrierung::writeString(const QString &key, const QString &name, const QString &wert)
{
    m_s->setValue(eintrag(key, name), wert);
    return speichern();
}

bool Registrierung::writeStrings(const QString &key, const QList<std::pair<QString, QString>> &werte)
{
    for (const auto &[name, wert] : werte)
        m_s->setValue(eintrag(key, name), wert);
    return speichern();
}

bool Registrierung::writeInteger(const QString &key, const QString &name, int wert)
{
    m_s->setValue(eintrag(key, name), wert);
    return speichern();
}

bool Registrierung::writeBool(const QString &key, const QString &name, bool wert)
{
    return writeInteger(key, name, wert ? 1 : 0);
}

bool Registrierung::deleteValue(const QString &key, const QString &name)
{
    m_s->remove(eintrag(key, name));
    return speichern();
}

bool Registrierung::deleteKey(const QString &key)
{
    const QString g = gruppe(key);
    if (g.isEmpty())
        return false; // never the whole store
    m_s->remove(g);
    return speichern();
}

} // namespace zd
