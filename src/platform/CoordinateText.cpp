#include "platform/CoordinateText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace velmora {
namespace {

constexpr int kSignificantDigits = 18;
constexpr size_t kCoordinateWidth = 11;

// The 18 significant digits of |v| and the decimal exponent of the first one.
struct Decimal {
    std::array<char, kSignificantDigits> digits;
    int exponent;
};

Decimal ToDecimal(long double magnitude) {
    char buffer[48];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                kSignificantDigits - 1);
    Decimal d;
    d.digits[0] = buffer[0];
    const char* p = buffer + 2; // skip "d."
    for (int i = 1; i < kSignificantDigits; ++i)
        d.digits[i] = *p++;
    ++p; // 'e'
    int exponent = 0;
    std::from_chars(p[0] == '+' ? p + 1 : p, result.ptr, exponent);
    d.exponent = exponent;
    return d;
}

__extension__ typedef unsigned __int128 Uint128;

constexpr int kQuickMaxDecimals = 8;
constexpr uint64_t kPow10[] = {1,           10,           100,          1000,      10000,
                               100000,      1000000,      10000000,     100000000, 1000000000,
                               10000000000, 100000000000, 1000000000000};

// Writes the fixed-point text of v into `buffer` and returns its end, or nullptr when the quick way cannot
// vouch for the result.
//
// With v = m * 2^-s exactly, v * 10^decimals splits into an integer q and a fraction r / 2^s. The platform
// rounds v to 18 significant digits first; below 10^(12 - decimals) that moves v * 10^decimals by at most
// 0.5e-6, so it can change the rounding of q only when r / 2^s lies within that of one half. Fractions
// within 2^-12 of one half are left to the general way.
char* TryWriteQuick(char* buffer, double v, int decimals, char decimalSeparator) {
    if (decimals < 0 || decimals > kQuickMaxDecimals) return nullptr;
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const bool negative = (bits >> 63) != 0;
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t q = 0;
    // Below 2^-30 (zero and subnormals included) every text up to 8 decimals is zero.
    if (biasedExponent >= 1023 - 30) {
        if (biasedExponent == 0x7ff || std::fabs(v) >= static_cast<double>(kPow10[12 - decimals]))
            return nullptr;
        const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
        const int s = 1075 - biasedExponent; // 13..82 in this range
        const Uint128 scaled = static_cast<Uint128>(m) * kPow10[decimals];
        const Uint128 r = scaled & ((static_cast<Uint128>(1) << s) - 1);
        const Uint128 half = static_cast<Uint128>(1) << (s - 1);
        const Uint128 margin = static_cast<Uint128>(1) << (s - 12);
        const Uint128 distance = r > half ? r - half : half - r;
        if (distance <= margin) return nullptr;
        q = static_cast<uint64_t>(scaled >> s) + (r > half ? 1 : 0);
    }
    char* p = buffer;
    if (negative && q != 0) *p++ = '-';
    const uint64_t unit = kPow10[decimals];
    p = std::to_chars(p, p + 24, q / unit).ptr;
    if (decimals > 0) {
        *p++ = decimalSeparator;
        uint64_t fraction = q % unit;
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    return p;
}

} // namespace

void AppendFixedThroughDigits(std::string& out, long double v, int decimals, char decimalSeparator) {
    if (std::isnan(v)) {
        out += "NAN";
        return;
    }
    const bool negative = std::signbit(v);
    if (std::isinf(v)) {
        out += negative ? "-INF" : "INF";
        return;
    }
    // Digits of the rounded value: integer part followed by `decimals` fractional digits.
    std::string digits;
    int integerDigits = 1;
    if (v == 0) {
        digits.assign(1 + decimals, '0');
    } else {
        const Decimal d = ToDecimal(std::fabs(v));
        integerDigits = d.exponent >= 0 ? d.exponent + 1 : 1;
        digits.assign(integerDigits + decimals, '0');
        // Significant digit k has place value 10^(exponent - k); these many fall within the kept places.
        const int keep = d.exponent + 1 + decimals;
        const int firstIndex = integerDigits - 1 - d.exponent;
        for (int k = 0; k < keep && k < kSignificantDigits; ++k)
            digits[firstIndex + k] = d.digits[k];
        if (keep >= 0 && keep < kSignificantDigits && d.digits[keep] >= '5') {
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1'); // the carry adds an integer digit
                ++integerDigits;
            }
        }
    }
    if (negative && digits.find_first_not_of('0') != std::string::npos) out += '-';
    out.append(digits, 0, integerDigits);
    if (decimals > 0) {
        out += decimalSeparator;
        out.append(digits, integerDigits, decimals);
    }
}

bool TryAppendFixedQuick(std::string& out, double v, int decimals, char decimalSeparator) {
    char buffer[48];
    const char* end = TryWriteQuick(buffer, v, decimals, decimalSeparator);
    if (end == nullptr) return false;
    out.append(buffer, static_cast<size_t>(end - buffer));
    return true;
}

void AppendFixed(std::string& out, long double v, int decimals, char decimalSeparator) {
    const double stored = static_cast<double>(v);
    if (stored != v || !TryAppendFixedQuick(out, stored, decimals, decimalSeparator))
        AppendFixedThroughDigits(out, v, decimals, decimalSeparator);
}

std::string FormatFixed(long double v, int decimals, char decimalSeparator) {
    std::string out;
    AppendFixed(out, v, decimals, decimalSeparator);
    return out;
}

char* WriteCoordinate(char* out, double v, char decimalSeparator) {
    // Quick texts are short (below 10^6 with six decimals): padding and copying them in fixed-size pieces
    // keeps the hot path free of calls.
    constexpr size_t kQuickRoom = 16;
    char buffer[48];
    if (const char* end = TryWriteQuick(buffer, v, 6, decimalSeparator)) {
        const size_t length = static_cast<size_t>(end - buffer);
        const size_t padding = length < kCoordinateWidth ? kCoordinateWidth - length : 0;
        std::memset(out, ' ', kCoordinateWidth);
        std::memcpy(out + padding, buffer, kQuickRoom);
        return out + padding + length;
    }
    std::string text;
    AppendFixedThroughDigits(text, v, 6, decimalSeparator);
    const size_t padding = text.size() < kCoordinateWidth ? kCoordinateWidth - text.size() : 0;
    std::memset(out, ' ', padding);
    std::memcpy(out + padding, text.data(), text.size());
    return out + padding + text.size();
}

} // namespace velmora
