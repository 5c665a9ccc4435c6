#pragma once
// Keys typed for one window must not act in a window that appeared meanwhile: while a
// Tastensperre lives, each window that shows moves a threshold to the moment it showed, and key
// events made before that moment, by their time stamps, are dropped.
namespace zd {

class Tastensperre {
public:
    Tastensperre();
    ~Tastensperre();
    Tastensperre(const Tastensperre &) = delete;
    Tastensperre &operator=(const Tastensperre &) = delete;
};

// Relates the window system's input time stamps to the clock, from every input event on; a
// Tastensperre needs it running before the keys it judges. Calling it again changes nothing.
void eingabezeitenbeobachten();

} // namespace zd
