#pragma once
// What the DXF reader and writer share: line types and line widths.
#include <cstdint>
#include <string>

namespace zd::dxf {

// The line style of a DXF line type: our own names "ZD_STIL<n>" give style n back; the common
// names of other programs map to the nearest built-in dash style; anything else is solid.
int linienstilvon(const std::string &linientyp);
// The DXF line type a style is written with ("CONTINUOUS" for solid and every style that has
// no dash pattern of its own).
std::string linientypvon(int stil);
// A pen's width as a DXF line weight (1/100 mm, one of the values DXF allows).
int linienstaerkevon(double breitemm);

} // namespace zd::dxf
