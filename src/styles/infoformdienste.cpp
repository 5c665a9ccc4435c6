#include "styles/infoformdienste.h"

#include <QEvent>

Infoformdienste &infoformdienste()
{
    static Infoformdienste d;
    return d;
}

namespace {

class Fokusfilter : public QObject {
public:
    Fokusfilter(QObject *eltern, QEvent::Type art, std::function<void()> tun)
        : QObject(eltern), m_art(art), m_tun(std::move(tun))
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == m_art && m_tun)
            m_tun();
        return QObject::eventFilter(o, e);
    }

private:
    QEvent::Type m_art;
    std::function<void()> m_tun;
};

} // namespace

void beimbetreten(QWidget *w, std::function<void()> tun)
{
    w->installEventFilter(new Fokusfilter(w, QEvent::FocusIn, std::move(tun)));
}

void beimverlassen(QWidget *w, std::function<void()> tun)
{
    w->installEventFilter(new Fokusfilter(w, QEvent::FocusOut, std::move(tun)));
}
