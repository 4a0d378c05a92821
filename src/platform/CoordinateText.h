#pragma once
#include <cstddef>
#include <string>

namespace velmora {

// Fixed-point text of v as the platform's formatter gives it: v rounded to 18 significant digits, then to
// `decimals` places with halves away from zero; no sign when the result is zero; never cut. An infinite
// value prints as "INF" or "-INF", a NaN as "NAN". An extended-precision result that was never stored as
// a double is printed from its own digits.
void AppendFixed(std::string& out, long double v, int decimals, char decimalSeparator);
std::string FormatFixed(long double v, int decimals, char decimalSeparator);

// "%11.6f": six decimals, right-aligned in at least 11 characters.
// WriteCoordinate writes it into `out`, which has room for kMaxCoordinateLength characters, and returns
// the end: the pen builds its lines in place with it.
constexpr size_t kMaxCoordinateLength = 330;
char* WriteCoordinate(char* out, double v, char decimalSeparator);

// The two ways AppendFixed works, public so that tests can hold one against the other. The general way
// goes through the 18 significant digits. The quick way works on the binary value in integers for
// ordinary magnitudes (up to 8 decimals, |v| < 10^(12 - decimals)); it returns false, appending nothing,
// whenever the 18-digit rounding could tip the result, so whatever it appends equals the general text.
void AppendFixedThroughDigits(std::string& out, long double v, int decimals, char decimalSeparator);
bool TryAppendFixedQuick(std::string& out, double v, int decimals, char decimalSeparator);

} // namespace velmora
