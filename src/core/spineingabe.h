#pragma once
// The shared check of a spin edit's text: "," becomes ".", the text is read, limited to the
// bounds when either bound is non-zero; text that cannot be read gives 0 before limiting.
#include <QString>

double spineingabepruefentext(const QString &text, double unten, double oben);
