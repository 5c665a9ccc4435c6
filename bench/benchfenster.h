#pragma once
// The main window a bench drives, kept over its runs and made again when the line count changes.
// The bench's window type F is made from the line count and remembers it in `linien`; the bench
// resets benchfenster<F>() before the application goes.
#include <memory>

template <class F> std::unique_ptr<F> &benchfenster()
{
    static std::unique_ptr<F> f;
    return f;
}

template <class F> F &fensterfuer(int n)
{
    std::unique_ptr<F> &f = benchfenster<F>();
    if (!f || f->linien != n) {
        f.reset();
        f = std::make_unique<F>(n);
    }
    return *f;
}
