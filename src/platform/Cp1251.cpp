/*
 * Converts text between UTF-8 and Windows-1251 through iconv. Each direction keeps one Converter
 * per thread, opened on first use, because an iconv handle carries state that concurrent calls
 * must not share. Convert lets iconv run until it stops at input it cannot take, writes '?', has
 * the direction's skip function step over that input and goes on.
 */
#include "platform/Cp1251.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace velmora {
namespace {

// Skips one UTF-8 sequence, or the one byte that starts no valid sequence.
void SkipUtf8Character(char*& in, size_t& left) {
    size_t n = 1;
    if (static_cast<unsigned char>(*in) >= 0xC0) {
        // Continuation bytes go with their lead byte, so a two-byte character without a
        // Windows-1251 form gives one '?', not two.
        while (n < left && n < 4 && (static_cast<unsigned char>(in[n]) & 0xC0) == 0x80)
            ++n;
    }
    in += n;
    left -= n;
}

void SkipByte(char*& in, size_t& left) {
    ++in;
    --left;
}

class Converter {
public:
    using Skip = void (*)(char*&, size_t&);

    Converter(const char* to, const char* from, size_t maxBytesPerChar, Skip skip)
        : handle_(iconv_open(to, from)), maxBytesPerChar_(maxBytesPerChar), skip_(skip) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole text; a character the target cannot hold, or a malformed sequence, becomes '?'.
    std::string Convert(std::string_view text) {
        // Returns the handle to its initial state, so that nothing left from the previous text
        // affects this one.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // Sized for the worst case: a Windows-1251 byte needs at most three bytes in UTF-8, and
        // each '?' uses up at least one input byte.
        std::string out(text.size() * maxBytesPerChar_, '\0');
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char* dest = out.data();
        size_t destLeft = out.size();
        while (inLeft > 0) {
            if (iconv(handle_, &in, &inLeft, &dest, &destLeft) != static_cast<size_t>(-1)) break;
            if (errno != EILSEQ && errno != EINVAL) break;
            *dest++ = '?';
            --destLeft;
            skip_(in, inLeft);
        }
        out.resize(out.size() - destLeft);
        return out;
    }

private:
    iconv_t handle_;
    size_t maxBytesPerChar_;
    Skip skip_;
};

} // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
    thread_local Converter converter("CP1251", "UTF-8", 1, SkipUtf8Character);
    return converter.Convert(utf8);
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    thread_local Converter converter("UTF-8", "CP1251", 3, SkipByte);
    return converter.Convert(cp1251);
}

} // namespace velmora
