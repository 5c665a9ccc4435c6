#pragma once
// The answer of the line engine's handlers while a macro waits for a point (tool code 39): the
// click places the selection, or hands the point and the picked object back; the abort
// handler answers "cancelled". Either way the macro resumes.
#include <cstdint>

void makropunktklick(std::int32_t X, std::int32_t Y);
void makropunktabbruch();
