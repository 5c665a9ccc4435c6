#include "platform/spaetbild.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QPluginLoader>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <atomic>
#include <map>
#include <memory>
#include <system_error>
#include <thread>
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

// The picture of the file at the size as Qt's engine draws it before it turns it into a pixmap;
// null when the file is no picture or its picture has no size.
QImage svgbild(const QString &datei, const QSize &ziel)
{
    QSvgRenderer renderer(datei);
    if (!renderer.isValid())
        return {};
    QSize groesse = renderer.defaultSize();
    if (!groesse.isNull())
        groesse.scale(ziel, Qt::KeepAspectRatio);
    if (groesse.isEmpty())
        return {};
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    renderer.render(&p);
    p.end();
    return bild;
}

// That picture drawn by a helper thread, or by the one asking for it first.
class Vorausbild {
public:
    Vorausbild(const QString &datei, const QSize &groesse) : m_datei(datei), m_groesse(groesse) {}

    // The picture; one a helper thread is drawing just then is drawn here as well rather than
    // waited for.
    QImage abholen()
    {
        int stand = m_stand.load(std::memory_order_acquire);
        if (stand == kFertig)
            return m_bild;
        if (stand == kOffen && m_stand.compare_exchange_strong(stand, kInArbeit, std::memory_order_acquire)) {
            m_bild = svgbild(m_datei, m_groesse);
            m_stand.store(kFertig, std::memory_order_release);
            return m_bild;
        }
        if (stand == kFertig)
            return m_bild;
        return svgbild(m_datei, m_groesse);
    }
    // A helper thread's turn: a picture already taken is left alone, and so is one with text,
    // which needs the font database the window being built uses meanwhile.
    void vorzeichnen()
    {
        int stand = kOffen;
        if (!m_stand.compare_exchange_strong(stand, kInArbeit, std::memory_order_acquire))
            return;
        QFile f(m_datei);
        if (!f.open(QIODevice::ReadOnly) || f.readAll().contains("<text")) {
            m_stand.store(kOffen, std::memory_order_release);
            return;
        }
        m_bild = svgbild(m_datei, m_groesse);
        m_stand.store(kFertig, std::memory_order_release);
    }

private:
    static constexpr int kOffen = 0, kInArbeit = 1, kFertig = 2;

    const QString m_datei;
    const QSize m_groesse;
    std::atomic<int> m_stand{kOffen};
    QImage m_bild;
};

// The pictures to draw ahead made since the last start, and the threads drawing them.
struct Vorzeichner {
    std::vector<std::shared_ptr<Vorausbild>> neu;
    std::vector<std::thread> faeden;

    void abwarten()
    {
        for (std::thread &t : faeden)
            t.join();
        faeden.clear();
    }
};

// Never destroyed: the application's end joins the threads before statics go.
Vorzeichner &vorzeichner()
{
    static auto *v = new Vorzeichner;
    return *v;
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
    Spaetengine(const QString &erste, const QSize &vorzeichnen) : m_erste(erste), m_vorzeichnen(vorzeichnen) {}

    void paint(QPainter *p, const QRect &r, QIcon::Mode m, QIcon::State z) override { echt()->paint(p, r, m, z); }
    QSize actualSize(const QSize &g, QIcon::Mode m, QIcon::State z) override
    {
        // Qt's engine answers with the size of its pixmap.
        const QPixmap pm = voraus(g, m, z, 1.0);
        return pm.isNull() ? echt()->actualSize(g, m, z) : pm.size();
    }
    QPixmap pixmap(const QSize &g, QIcon::Mode m, QIcon::State z) override
    {
        const QPixmap pm = voraus(g, m, z, 1.0);
        return pm.isNull() ? echt()->pixmap(g, m, z) : pm;
    }
    QPixmap scaledPixmap(const QSize &g, QIcon::Mode m, QIcon::State z, qreal s) override
    {
        const QPixmap pm = voraus(g, m, z, s);
        return pm.isNull() ? echt()->scaledPixmap(g, m, z, s) : pm;
    }
    void addPixmap(const QPixmap &pm, QIcon::Mode m, QIcon::State z) override
    {
        // Qt's engine prefers added pixmaps to its files.
        m_voraus.clear();
        if (m_echt)
            m_echt->addPixmap(pm, m, z);
        else
            m_schritte.emplace_back(Bild{pm, m, z});
    }
    void addFile(const QString &n, const QSize &g, QIcon::Mode m, QIcon::State z) override
    {
        vorzeichnenanmelden(n, m, z);
        if (m_echt)
            m_echt->addFile(n, g, m, z);
        else
            m_schritte.emplace_back(Datei{n, g, m, z});
    }
    QString key() const override { return echt()->key(); }
    QIconEngine *clone() const override
    {
        auto *kopie = new Spaetengine(m_erste, m_vorzeichnen);
        kopie->m_voraus = m_voraus;
        kopie->m_vorausfertig = m_vorausfertig;
        kopie->m_ohnevoraus = m_ohnevoraus;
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
    // Only files of the normal mode are drawn ahead: for them Qt's engine takes the asked
    // state's file, else the other state's, and makes any other mode from the normal picture.
    void vorzeichnenanmelden(const QString &n, QIcon::Mode m, QIcon::State z)
    {
        if (!m_vorzeichnen.isValid() || m_ohnevoraus)
            return;
        if (m != QIcon::Normal || !n.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            m_ohnevoraus = true;
            m_voraus.clear();
            return;
        }
        // Like Qt's engine: the last file given for a state is the state's.
        auto bild = std::make_shared<Vorausbild>(QFileInfo(n).absoluteFilePath(), m_vorzeichnen);
        m_voraus[z] = bild;
        m_vorausfertig.clear();
        vorzeichner().neu.push_back(std::move(bild));
    }
    // The pixmap Qt's engine would give, from the picture drawn ahead, or a null pixmap where
    // that engine is to answer: another size or ratio, or a file that turned out no picture.
    QPixmap voraus(const QSize &g, QIcon::Mode m, QIcon::State z, qreal s)
    {
        if (m_voraus.empty() || s != 1.0 || g != m_vorzeichnen)
            return {};
        const int schluessel = m * 2 + z;
        if (const auto f = m_vorausfertig.find(schluessel); f != m_vorausfertig.end())
            return f->second;
        auto it = m_voraus.find(z);
        if (it == m_voraus.end())
            it = m_voraus.find(z == QIcon::On ? QIcon::Off : QIcon::On);
        if (it == m_voraus.end())
            return {};
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (m != QIcon::Normal && !app)
            return {};
        const QImage bild = it->second->abholen();
        if (bild.isNull())
            return {};
        QPixmap pm = QPixmap::fromImage(bild);
        if (m != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap erzeugt = QApplication::style()->generatedIconPixmap(m, pm, &option);
            if (!erzeugt.isNull())
                pm = erzeugt;
        }
        m_vorausfertig.emplace(schluessel, pm);
        return pm;
    }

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
    QSize m_vorzeichnen;
    // By state: its picture drawn ahead.
    std::map<int, std::shared_ptr<Vorausbild>> m_voraus;
    // By mode and state: the pixmaps made of them so far.
    std::map<int, QPixmap> m_vorausfertig;
    // A file of another mode or kind came: Qt's engine answers everything.
    bool m_ohnevoraus = false;
    mutable std::vector<std::variant<Datei, Bild>> m_schritte;
    mutable std::unique_ptr<QIconEngine> m_echt;
};

} // namespace

QIcon spaetbild(const QString &datei, const QSize &groesse, QIcon::Mode modus, QIcon::State zustand)
{
    return spaetbild(datei, groesse, modus, zustand, QSize());
}

QIcon spaetbild(const QString &datei, const QSize &groesse, QIcon::Mode modus, QIcon::State zustand,
                const QSize &vorzeichnen)
{
    QIcon icon;
    if (datei.isEmpty())
        return icon;
    const bool svg = datei.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (!svg || !svgfabrik()) {
        icon.addFile(datei, groesse, modus, zustand);
        return icon;
    }
    icon = QIcon(new Spaetengine(datei, vorzeichnen));
    // QIcon adds the file itself, with any "@2x" sibling, as it does after making an engine.
    icon.addFile(datei, groesse, modus, zustand);
    return icon;
}

void spaetbildervorzeichnen(int faeden)
{
    Vorzeichner &v = vorzeichner();
    v.abwarten();
    auto auftraege = std::make_shared<const std::vector<std::shared_ptr<Vorausbild>>>(std::move(v.neu));
    v.neu.clear();
    if (faeden <= 0 || auftraege->empty())
        return;
    static const bool amende = [] {
        qAddPostRoutine([] { vorzeichner().abwarten(); });
        return true;
    }();
    (void)amende;
    auto naechster = std::make_shared<std::atomic<std::size_t>>(0);
    for (int i = 0; i < faeden; ++i) {
        try {
            v.faeden.emplace_back([auftraege, naechster] {
                for (std::size_t k; (k = naechster->fetch_add(1, std::memory_order_relaxed)) < auftraege->size();)
                    (*auftraege)[k]->vorzeichnen();
            });
        } catch (const std::system_error &) {
            // What no thread takes is drawn where it is first asked for.
            break;
        }
    }
}

void spaetbildervorzeichnenabwarten() { vorzeichner().abwarten(); }

} // namespace zd
