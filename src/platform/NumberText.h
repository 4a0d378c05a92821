#pragma once
#include <string_view>

namespace velmora {

// Converts a cell's text: optional blanks, an optional sign, digits with at most one decimalSeparator,
// an optional exponent, optional blanks. Anything else, or a value beyond double's range, throws
// PlatformError "'<text>' is not a valid floating point value".
double TextToFloat(std::string_view text, char decimalSeparator);

// Whole numbers (optional blanks, optional sign, digits, optional blanks) within int's range; otherwise
// throws PlatformError "'<text>' is not a valid integer value".
int TextToInt(std::string_view text);

} // namespace velmora
