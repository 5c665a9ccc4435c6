#include "platform/systemfarben.h"

#include "platform/farbe.h"

#include <QGuiApplication>
#include <QPalette>

namespace zd {

namespace {

struct Rolle {
    QPalette::ColorGroup gruppe;
    QPalette::ColorRole rolle;
};

constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr QPalette::ColorGroup D = QPalette::Disabled;

// By element index: scroll bar, desktop, active and inactive caption, menu, window, window
// frame, menu text, window text, caption text, active and inactive border, workspace,
// highlight and its text, button face, shadow, grey text, button text, inactive caption text,
// button highlight, dark shadow, 3D light, tooltip text and back, (unused), hot light,
// the two caption gradients, menu highlight, menu bar.
constexpr Rolle kRollen[] = {
    {A, QPalette::Button},      {A, QPalette::Dark},        {A, QPalette::Highlight},
    {A, QPalette::Mid},         {A, QPalette::Window},      {A, QPalette::Base},
    {A, QPalette::WindowText},  {A, QPalette::WindowText},  {A, QPalette::Text},
    {A, QPalette::HighlightedText}, {A, QPalette::Button},  {A, QPalette::Button},
    {A, QPalette::Mid},         {A, QPalette::Highlight},   {A, QPalette::HighlightedText},
    {A, QPalette::Button},      {A, QPalette::Dark},        {D, QPalette::Text},
    {A, QPalette::ButtonText},  {D, QPalette::WindowText},  {A, QPalette::Light},
    {A, QPalette::Shadow},      {A, QPalette::Midlight},    {A, QPalette::ToolTipText},
    {A, QPalette::ToolTipBase}, {A, QPalette::Button},      {A, QPalette::Link},
    {A, QPalette::Highlight},   {A, QPalette::Mid},         {A, QPalette::Highlight},
    {A, QPalette::Window},
};

} // namespace

std::int32_t systemfarbe(std::int32_t farbe)
{
    const auto wert = static_cast<std::uint32_t>(farbe);
    const std::uint32_t index = wert & 0xFFu;
    if ((wert >> 24) != 0x80u || (wert & 0x00FFFF00u) != 0 || index >= std::size(kRollen))
        return farbe & 0xFFFFFF;
    const Rolle r = kRollen[index];
    return static_cast<std::int32_t>(ausQColor(QGuiApplication::palette().color(r.gruppe, r.rolle)));
}

} // namespace zd
