#include "platform/tastensperre.h"

#include "platform/uhr.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace zd {
namespace {

// Input time stamps come from the window system's own clock. The clock minus a stamp is that
// clock's offset plus the delivery delay; the least of the last few is the offset as nearly as
// it can be known.
class Beobachter : public QObject {
public:
    int sperren = 0;
    std::int64_t schwelle = std::numeric_limits<std::int64_t>::max(); // in stamp time
    QSet<const QObject *> gezeigt;

    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            const auto stempel = static_cast<std::int64_t>(static_cast<QInputEvent *>(e)->timestamp());
            // Without a stamp nothing is known about when the key was made.
            if (sperren > 0 && stempel != 0 && stempel < schwelle)
                return true;
            merken(stempel);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            merken(static_cast<std::int64_t>(static_cast<QInputEvent *>(e)->timestamp()));
            break;
        case QEvent::Show:
            // A window is shown before the keys already waiting are delivered; its exposure
            // comes behind them.
            if (auto *w = qobject_cast<QWidget *>(ziel); w && w->isWindow())
                gezeigtnun(ziel);
            break;
        case QEvent::Expose:
            if (auto *w = qobject_cast<QWindow *>(ziel); w && w->isExposed())
                gezeigtnun(ziel);
            break;
        default:
            break;
        }
        return false;
    }

    // The first showing of each window while a lock lives; later ones are the same window,
    // whose keys are its own.
    void gezeigtnun(const QObject *fenster)
    {
        if (sperren == 0 || gezeigt.contains(fenster))
            return;
        const bool erstes = gezeigt.isEmpty();
        gezeigt.insert(fenster);
        // Without a known offset no stamp can be judged: the keys pass from now on.
        const std::int64_t jetzt = versatzbekannt() ? uhr::jetztMs() - versatz() : std::numeric_limits<std::int64_t>::min();
        schwelle = erstes ? jetzt : std::max(schwelle, jetzt);
    }

    void merken(std::int64_t stempel)
    {
        if (stempel == 0)
            return;
        proben[naechste] = uhr::jetztMs() - stempel;
        naechste = (naechste + 1) % proben.size();
        anzahl = std::min(anzahl + 1, proben.size());
    }
    bool versatzbekannt() const { return anzahl > 0; }
    std::int64_t versatz() const { return *std::min_element(proben.begin(), proben.begin() + anzahl); }

private:
    std::array<std::int64_t, 16> proben{};
    std::size_t naechste = 0, anzahl = 0;
};

Beobachter *beobachter()
{
    static Beobachter *b = [] {
        auto *neu = new Beobachter;
        if (QCoreApplication *app = QCoreApplication::instance()) {
            neu->setParent(app);
            app->installEventFilter(neu);
        }
        return neu;
    }();
    return b;
}

} // namespace

void eingabezeitenbeobachten() { beobachter(); }

Tastensperre::Tastensperre()
{
    Beobachter *b = beobachter();
    // Until the first window shows, every key was made before it.
    if (b->sperren++ == 0) {
        b->schwelle = std::numeric_limits<std::int64_t>::max();
        b->gezeigt.clear();
    }
}

Tastensperre::~Tastensperre()
{
    Beobachter *b = beobachter();
    if (--b->sperren == 0)
        b->gezeigt.clear();
}

} // namespace zd
