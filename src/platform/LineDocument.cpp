/*
 * Edits one text buffer and the list of line starts together. starts_ holds one entry more than
 * there are lines, the last equal to the text's size, so a line's length is the distance between
 * two neighbouring entries less the two bytes of CR LF.
 */
#include "platform/LineDocument.h"

#include "platform/TextFile.h"

namespace velmora {

void LineDocument::Clear() {
    text_.clear();
    starts_.assign(1, 0);
}

void LineDocument::Append(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
    starts_.push_back(text_.size());
}

void LineDocument::Reserve(size_t bytes, size_t lines) {
    text_.reserve(bytes);
    starts_.reserve(lines + 1);
}

void LineDocument::Replace(size_t index, std::string_view line) {
    size_t begin = starts_[index];
    size_t oldLength = starts_[index + 1] - begin - 2;
    text_.replace(begin, oldLength, line);
    // Later lines move with the text: replacing "ab" with "abcde" adds 3 to each start after
    // index, the end mark included.
    if (line.size() != oldLength) {
        std::ptrdiff_t shift =
            static_cast<std::ptrdiff_t>(line.size()) - static_cast<std::ptrdiff_t>(oldLength);
        for (size_t i = index + 1; i < starts_.size(); ++i)
            starts_[i] += shift;
    }
}

std::vector<std::string> LineDocument::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(Count());
    for (size_t i = 0; i < Count(); ++i)
        lines.emplace_back(Line(i));
    return lines;
}

void LineDocument::SaveToFile(const std::string& path) const {
    WriteWholeFile(path, text_);
}

} // namespace velmora
