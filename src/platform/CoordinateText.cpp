#include "platform/CoordinateText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

constexpr int kSignificantDigits = 18;

// The 18 significant digits of |v| and the decimal exponent of the first one.
struct Decimal {
    std::array<char, kSignificantDigits> digits;
    int exponent;
};

Decimal ToDecimal(double magnitude) {
    char buffer[48];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                kSignificantDigits - 1);
    Decimal d;
    d.digits[0] = buffer[0];
    const char* p = buffer + 2; // skip "d."
    for (int i = 1; i < kSignificantDigits; ++i) d.digits[i] = *p++;
    ++p; // 'e'
    int exponent = 0;
    std::from_chars(p[0] == '+' ? p + 1 : p, result.ptr, exponent);
    d.exponent = exponent;
    return d;
}

} // namespace

void AppendFixed(std::string& out, double v, int decimals, char decimalSeparator) {
    // Digits of the rounded value: integer part followed by `decimals` fractional digits.
    char digits[400];
    int integerDigits = 1;
    int count = 0;
    bool negative = std::signbit(v);
    if (v == 0 || !std::isfinite(v)) {
        for (int i = 0; i < 1 + decimals; ++i) digits[count++] = '0';
    } else {
        Decimal d = ToDecimal(std::fabs(v));
        // Position of the last kept digit relative to the first significant one.
        int keep = d.exponent + 1 + decimals; // significant digits that fall within the kept places
        integerDigits = d.exponent >= 0 ? d.exponent + 1 : 1;
        int total = integerDigits + decimals;
        for (int i = 0; i < total; ++i) digits[i] = '0';
        count = total;
        // Digit d.digits[k] has place value 10^(exponent - k); its index in `digits` is
        // integerDigits - 1 - (exponent - k).
        int firstIndex = integerDigits - 1 - d.exponent;
        int limit = keep < kSignificantDigits ? keep : kSignificantDigits;
        for (int k = 0; k < limit; ++k) digits[firstIndex + k] = d.digits[k];
        if (keep >= 0 && keep < kSignificantDigits && d.digits[keep] >= '5') {
            int i = total - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                // Carry out of the leading digit: one more integer digit.
                for (int j = count; j > 0; --j) digits[j] = digits[j - 1];
                digits[0] = '1';
                ++count;
                ++integerDigits;
            }
        }
    }
    bool zero = true;
    for (int i = 0; i < count; ++i) zero = zero && digits[i] == '0';
    if (negative && !zero) out += '-';
    out.append(digits, integerDigits);
    if (decimals > 0) {
        out += decimalSeparator;
        out.append(digits + integerDigits, decimals);
    }
}

std::string FormatFixed(double v, int decimals, char decimalSeparator) {
    std::string out;
    AppendFixed(out, v, decimals, decimalSeparator);
    return out;
}

void AppendCoordinate(std::string& out, double v, char decimalSeparator) {
    constexpr size_t kWidth = 11;
    size_t start = out.size();
    AppendFixed(out, v, 6, decimalSeparator);
    size_t length = out.size() - start;
    if (length < kWidth) out.insert(start, kWidth - length, ' ');
}

std::string FormatCoordinate(double v, char decimalSeparator) {
    std::string out;
    AppendCoordinate(out, v, decimalSeparator);
    return out;
}

} // namespace velmora
