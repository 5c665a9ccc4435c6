#pragma once
// Keys typed for one window must not act in a window that appeared meanwhile: while a
// Tastensperre lives, key events made before the last window it saw showing, by their time
// stamps, are dropped; until the first window shows, every key is.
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
