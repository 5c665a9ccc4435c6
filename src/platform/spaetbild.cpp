#include "platform/spaetbild.h"

#include <QCoreApplication>
#include <QDir>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPluginLoader>

#include <memory>
#include <variant>
#include <vector>

namespace zd {
namespace {

// The plugin Qt takes for ".svg": the first in the library paths whose keys name it.
QIconEnginePlugin *svgfabrik()
{
    static QIconEnginePlugin *const fabrik = []() -> QIconEnginePlugin * {
        for (const QString &pfad : QCoreApplication::libraryPaths()) {
            const QDir ordner(pfad + QStringLiteral("/iconengines"));
            for (const QString &datei : ordner.entryList(QDir::Files, QDir::Name)) {
                QPluginLoader lader(ordner.filePath(datei));
                const QJsonArray schluessel = lader.metaData().value(QStringLiteral("MetaData")).toObject()
                                                  .value(QStringLiteral("Keys")).toArray();
                for (const auto &s : schluessel)
                    if (s.toString().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
                        if (auto *f = qobject_cast<QIconEnginePlugin *>(lader.instance()))
                            return f;
            }
        }
        return nullptr;
    }();
    return fabrik;
}

struct Datei {
    QString name;
    QSize groesse;
    QIcon::Mode modus;
    QIcon::State zustand;
};
struct Bild {
    QPixmap pixmap;
    QIcon::Mode modus;
    QIcon::State zustand;
};

class Spaetengine : public QIconEngine {
public:
    explicit Spaetengine(const QString &erste) : m_erste(erste) {}

    void paint(QPainter *p, const QRect &r, QIcon::Mode m, QIcon::State z) override { echt()->paint(p, r, m, z); }
    QSize actualSize(const QSize &g, QIcon::Mode m, QIcon::State z) override { return echt()->actualSize(g, m, z); }
    QPixmap pixmap(const QSize &g, QIcon::Mode m, QIcon::State z) override { return echt()->pixmap(g, m, z); }
    QPixmap scaledPixmap(const QSize &g, QIcon::Mode m, QIcon::State z, qreal s) override
    {
        return echt()->scaledPixmap(g, m, z, s);
    }
    void addPixmap(const QPixmap &pm, QIcon::Mode m, QIcon::State z) override
    {
        if (m_echt)
            m_echt->addPixmap(pm, m, z);
        else
            m_schritte.emplace_back(Bild{pm, m, z});
    }
    void addFile(const QString &n, const QSize &g, QIcon::Mode m, QIcon::State z) override
    {
        if (m_echt)
            m_echt->addFile(n, g, m, z);
        else
            m_schritte.emplace_back(Datei{n, g, m, z});
    }
    QString key() const override { return echt()->key(); }
    QIconEngine *clone() const override
    {
        auto *kopie = new Spaetengine(m_erste);
        if (m_echt)
            kopie->m_echt.reset(m_echt->clone());
        else
            kopie->m_schritte = m_schritte;
        return kopie;
    }
    bool read(QDataStream &in) override { return echt()->read(in); }
    bool write(QDataStream &out) const override { return echt()->write(out); }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State z) override { return echt()->availableSizes(m, z); }
    QString iconName() override { return echt()->iconName(); }
    // Asked by every layout and by QIcon before each added file: answered unread. Only files
    // are ever recorded, so unread the icon is not null.
    bool isNull() override { return m_echt ? m_echt->isNull() : false; }
    void virtual_hook(int id, void *daten) override
    {
        if (id == QIconEngine::IsNullHook && !m_echt)
            *static_cast<bool *>(daten) = false;
        else
            echt()->virtual_hook(id, daten);
    }

private:
    // The engine QIcon::addFile makes on an empty icon, then the calls made since, in order.
    QIconEngine *echt() const
    {
        if (!m_echt) {
            m_echt.reset(svgfabrik()->create(m_erste));
            for (const auto &s : m_schritte) {
                if (const auto *d = std::get_if<Datei>(&s))
                    m_echt->addFile(d->name, d->groesse, d->modus, d->zustand);
                else if (const auto *b = std::get_if<Bild>(&s))
                    m_echt->addPixmap(b->pixmap, b->modus, b->zustand);
            }
            m_schritte.clear();
        }
        return m_echt.get();
    }

    QString m_erste;
    mutable std::vector<std::variant<Datei, Bild>> m_schritte;
    mutable std::unique_ptr<QIconEngine> m_echt;
};

} // namespace

QIcon spaetbild(const QString &datei, const QSize &groesse, QIcon::Mode modus, QIcon::State zustand)
{
    QIcon icon;
    if (datei.isEmpty())
        return icon;
    const bool svg = datei.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (!svg || !svgfabrik()) {
        icon.addFile(datei, groesse, modus, zustand);
        return icon;
    }
    icon = QIcon(new Spaetengine(datei));
    // QIcon adds the file itself, with any "@2x" sibling, as it does after making an engine.
    icon.addFile(datei, groesse, modus, zustand);
    return icon;
}

} // namespace zd
