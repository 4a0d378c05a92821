/*
 * Turns text into a double or an int, or throws PlatformError quoting the text as it was given.
 * Both readers drop surrounding spaces and demand that everything left belongs to the number.
 * TextToFloat first rewrites the text into the form from_chars reads; TextToInt takes the sign off
 * itself and converts only the digits.
 */
#include "platform/NumberText.h"

#include "platform/PlatformError.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace velmora {
namespace {

// Only the space counts: a tab or line break stays in the text and makes the number invalid.
bool IsBlank(char c) {
    return c == ' ';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void Fail(std::string_view text, const char* what) {
    throw PlatformError("'" + std::string(text) + "' is not a valid " + what + " value");
}

// Checks the syntax and rewrites the number with '.' so that from_chars can take it.
bool NormaliseDecimal(std::string_view text, char separator, std::string& out) {
    size_t i = 0;
    out.clear();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A leading '+' is accepted but not copied, because from_chars takes only '-' there.
        if (text[i] == '-') out += '-';
        ++i;
    }
    size_t digits = 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            out += c;
            ++digits;
        } else if (c == separator && !separatorSeen) {
            out += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    // Digits on one side of the separator are enough: with '.', both "5." and ".5" pass, while a
    // lone separator or an empty text fails.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
            out += text[i];
        if (exponentDigits == 0) return false;
    }
    // Anything left over refuses the text: with ',' as the separator, "3.175" stops at the point
    // after the 3.
    return i == text.size();
}

} // namespace

double TextToFloat(std::string_view text, char decimalSeparator) {
    std::string number;
    if (!NormaliseDecimal(TrimBlanks(text), decimalSeparator, number)) Fail(text, "floating point");
    // The platform converts into extended precision and rounds to double when the value is stored.
    long double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small for even extended precision reads as zero; too large fails.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        // from_chars reports both extremes with the same error and leaves value at 0, so strtold_l
        // tells them apart by returning infinity for the large one. The C locale makes it expect
        // the '.' written by NormaliseDecimal.
        value = strtold_l(number.c_str(), nullptr, cLocale);
        if (std::isinf(value)) Fail(text, "floating point");
    } else if (ec != std::errc() || end != number.data() + number.size()) {
        Fail(text, "floating point");
    }
    // Extended precision can reach further than double: 1e400 may be read without an error, yet
    // has no finite double to be stored in.
    if (std::fabs(value) > std::numeric_limits<double>::max()) Fail(text, "floating point");
    return static_cast<double>(value);
}

int TextToInt(std::string_view text) {
    std::string_view body = TrimBlanks(text);
    const bool negative = !body.empty() && body.front() == '-';
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
    // With one sign removed the next character has to be a digit, so "+-5" and a lone "-" fail
    // here.
    if (body.empty() || !IsDigit(body.front())) Fail(text, "integer");
    // Read the magnitude as unsigned so that the most negative int converts too.
    unsigned long long magnitude = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    // The negative side reaches one further: with a 32-bit int, -2147483648 passes and 2147483648
    // fails.
    const unsigned long long limit = negative
                                         ? 1ull + std::numeric_limits<int>::max()
                                         : static_cast<unsigned long long>(std::numeric_limits<int>::max());
    if (ec != std::errc() || end != body.data() + body.size() || magnitude > limit) Fail(text, "integer");
    // Negated as long long, because the magnitude of the most negative int does not fit an int.
    return negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
}

} // namespace velmora
