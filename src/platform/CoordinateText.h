#pragma once
#include <string>

namespace velmora {

// Fixed-point text of v as the platform's formatter gives it: v rounded to 18 significant digits, then to
// `decimals` places with halves away from zero; no sign when the result is zero; never cut.
void AppendFixed(std::string& out, double v, int decimals, char decimalSeparator);
std::string FormatFixed(double v, int decimals, char decimalSeparator);

// "%11.6f": six decimals, right-aligned in at least 11 characters.
void AppendCoordinate(std::string& out, double v, char decimalSeparator);
std::string FormatCoordinate(double v, char decimalSeparator);

} // namespace velmora
