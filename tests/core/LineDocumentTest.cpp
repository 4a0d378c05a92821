/*
 * Checks a line list that stores strings without their line ends and puts CR LF after each one,
 * the last included, when it gives its text or writes a file. Lines may be empty and keep their
 * blanks, and one can be replaced by its zero-based index without disturbing its neighbours.
 */
#include "platform/LineDocument.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velmora {
namespace {

using namespace std::string_view_literals;

TEST(LineDocument, KeepsLinesExactlyAndEndsEachWithCrLf) {
    LineDocument doc;
    EXPECT_EQ(doc.Count(), 0u);
    doc.Append("first");
    doc.Append("");
    doc.Append(" with blanks ");
    doc.AppendLines("a"sv, std::string("b"), "c"sv);
    EXPECT_EQ(doc.Lines(), (std::vector<std::string>{"first", "", " with blanks ", "a", "b", "c"}));
    EXPECT_EQ(doc.Text(), "first\r\n\r\n with blanks \r\na\r\nb\r\nc\r\n");
    doc.Clear();
    EXPECT_EQ(doc.Count(), 0u);
    EXPECT_EQ(doc.Text(), "");
}

TEST(LineDocument, ReplacingALineKeepsTheOthers) {
    LineDocument doc;
    for (const char* line : {"one", "two", "three"})
        doc.Append(line);
    // One line grows and the one before it shrinks to nothing, so a mix-up of lengths would show
    // in a neighbour.
    doc.Replace(1, "second, longer");
    doc.Replace(0, "");
    EXPECT_EQ(doc.Lines(), (std::vector<std::string>{"", "second, longer", "three"}));
    doc.Replace(2, "3");
    EXPECT_EQ(doc.Text(), "\r\nsecond, longer\r\n3\r\n");
}

TEST(LineDocument, SavesItsTextWhole) {
    testing::TempFolder folder;
    LineDocument doc;
    doc.Append("%!PS-Adobe-3.0 EPSF-3.0");
    doc.Append("stroke");
    doc.SaveToFile(folder.File("d.eps"));
    EXPECT_EQ(testing::TempFolder::Read(folder.File("d.eps")), "%!PS-Adobe-3.0 EPSF-3.0\r\nstroke\r\n");
}

} // namespace
} // namespace velmora
