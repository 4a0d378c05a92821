#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A memo's line list: lines are kept back to back, each already followed by CR LF, so that saving is
// one write and a million lines cost little more than their text.
class LineDocument {
public:
    void Clear();
    void Append(std::string_view line);
    // Appends several lines in one piece (what the DXF conversion writes per vertex); inline, so that the
    // lengths of literal lines are known where it is called.
    template <typename... Texts> [[gnu::always_inline]] void AppendLines(const Texts&... lines) {
        const size_t length = (0 + ... + (std::string_view(lines).size() + 2));
        size_t end = text_.size();
        text_.resize(end + length);
        char* p = text_.data() + end;
        const size_t firstStart = starts_.size();
        starts_.resize(firstStart + sizeof...(lines));
        size_t* start = starts_.data() + firstStart;
        auto put = [&](std::string_view line) {
            std::memcpy(p, line.data(), line.size());
            p += line.size();
            *p++ = '\r';
            *p++ = '\n';
            end += line.size() + 2;
            *start++ = end;
        };
        (put(lines), ...);
    }
    void Replace(size_t index, std::string_view line);
    // Room for about this much text and these many lines, so that a large document grows without copying.
    void Reserve(size_t bytes, size_t lines);

    size_t Count() const { return starts_.size() - 1; }
    std::string_view Line(size_t index) const {
        return std::string_view(text_).substr(starts_[index], starts_[index + 1] - starts_[index] - 2);
    }
    std::vector<std::string> Lines() const;

    // Every line followed by CR LF, the last too.
    std::string_view Text() const { return text_; }
    void SaveToFile(const std::string& path) const;

private:
    std::string text_;
    std::vector<size_t> starts_{0}; // starts_[i] is where line i begins; one more marks the end
};

} // namespace velmora
