#include "styles/infoformdienste.h"

#include <QEvent>

Infoformdienste &infoformdienste()
{
    static Infoformdienste d;
    return d;
}

namespace {

class Betretenfilter : public QObject {
public:
    Betretenfilter(QObject *eltern, std::function<void()> tun) : QObject(eltern), m_tun(std::move(tun)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn && m_tun)
            m_tun();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_tun;
};

} // namespace

void beimbetreten(QWidget *w, std::function<void()> tun)
{
    w->installEventFilter(new Betretenfilter(w, std::move(tun)));
}
