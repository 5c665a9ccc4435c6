#pragma once
// An edit that only carries its owner's bounds and decimals (the macro editor limits and
// formats its value with them when the field is left).
#include <QLineEdit>
#include <cstdint>

class TtavrikEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    double min = 0;
    double max = 0;
    std::uint8_t nachkomma = 0;
};
