#include "platform/Cp1251.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace velmora {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole text; an input sequence the target cannot hold (or a malformed one) is
    // replaced by '?' and skipped.
    std::string Convert(std::string_view text, size_t maxBytesPerChar) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string out(text.size() * maxBytesPerChar + 4, '\0');
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char* dest = out.data();
        size_t destLeft = out.size();
        while (inLeft > 0) {
            if (iconv(handle_, &in, &inLeft, &dest, &destLeft) != static_cast<size_t>(-1)) break;
            if (errno != EILSEQ && errno != EINVAL) break;
            *dest++ = '?';
            --destLeft;
            SkipOneCharacter(in, inLeft);
        }
        out.resize(out.size() - destLeft);
        return out;
    }

private:
    // Skips one UTF-8 sequence (or one byte of anything else).
    static void SkipOneCharacter(char*& in, size_t& left) {
        size_t n = 1;
        unsigned char lead = static_cast<unsigned char>(*in);
        if (lead >= 0xC0) {
            while (n < left && n < 4 && (static_cast<unsigned char>(in[n]) & 0xC0) == 0x80) ++n;
        }
        in += n;
        left -= n;
    }

    iconv_t handle_;
};

} // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
    thread_local Converter converter("CP1251", "UTF-8");
    return converter.Convert(utf8, 1);
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    thread_local Converter converter("UTF-8", "CP1251");
    return converter.Convert(cp1251, 3);
}

} // namespace velmora
