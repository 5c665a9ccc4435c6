#include "core/ebenentabellen.h"

std::uint8_t planteileinheit[251]{};
