#include "render/rendercontext.h"

Renderkontext &renderkontext()
{
    static Renderkontext k;
    return k;
}
