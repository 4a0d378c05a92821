/*
 * Checks how the EPS lines in OUTeps become the DXF text in MemoDXF, mostly by comparing the
 * complete list of output lines. Expected files are assembled from fixed blocks: a head, polyline
 * headers, vertices and a tail. A test fills OUTeps through the pen functions or with raw lines,
 * sets KeepLastPolylineClosed before converting, and runs dxfGENClick, which works from the
 * printed path lines and not from the pen. The last test saves the result and has an external DXF
 * reader parse it.
 */
#include "document/DxfConversion.h"
#include "TempFolder.h"
#include "TestState.h"
#include "document/EpsHeaders.h"
#include "document/Pen.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// DXF alternates group codes and values. The head, the polyline header and each vertex end on the
// group code 0 whose value starts the next block, so blocks can be joined freely without breaking
// the pairs. The head has 55 lines, which puts the first POLYLINE at index 55.
const Lines kHead{"  0", "SECTION",       "  2", "HEADER",
                  "  9", "$ACADVER",      "  1", "AC1009",
                  "  9", "$EXTMIN",       " 10", "-200.00000000",
                  " 20", "-200.00000000", " 30", "0.0",
                  "  9", "$EXTMAX",       " 10", "500.00000000",
                  " 20", "500.00000000",  " 30", "0.0",
                  "  0", "ENDSEC",        "  0", "SECTION",
                  "  2", "TABLES",        "  0", "TABLE",
                  "  2", "LAYER",         " 70", "  1",
                  "  0", "LAYER",         "  2", "\xcf\xee \xf3\xec\xee\xeb\xf7\xe0\xed\xe8\xfe",
                  " 70", "  0",           " 62", "  1",
                  "  6", "CONTINUOUS",    "  0", "ENDTAB",
                  "  0", "ENDSEC",        "  0", "SECTION",
                  "  2", "ENTITIES",      "  0"};
// Index 8 is the value of group code 70, the polyline flags, where bit 1 means closed. Tests patch
// this one element to "  2" when the last polyline stays open.
const Lines kPolyline{"POLYLINE", "  8", "def", " 66", "  1", " 39", "0.000000", " 70", "  1", "  0"};
// SEQEND ends the last polyline, but it is part of the tail and therefore follows the head
// directly when nothing was drawn.
const Lines kTail{"SEQEND", "  0", "ENDSEC", "  0", "EOF"};

// Coordinates are passed as text, already padded to 11 columns, because the output is compared as
// text and blanks count.
Lines Vertex(const std::string& x, const std::string& y) {
    return {"VERTEX", "  8", "0", " 10", x, " 20", y, "  0"};
}

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A header, a square of side 10 from (12.5, -5) and its stroke.
void DrawSquare(testing::TestState& t) {
    // The header contains the scaling comment; without it the conversion would read none of the
    // path lines below.
    ClearepsClick(t.s);
    SetPen(t.s, 0, 0);
    pMoveTo(t.s, 12.5, -5);
    // The pen functions take offsets: (10, 0) from (12.5, -5) ends at (22.5, -5). The four sides
    // add up to zero, so the square ends on its starting point and gives five vertices.
    pLineTo(t.s, 10, 0);
    pLineTo(t.s, 0, 10);
    pLineTo(t.s, -10, 0);
    pLineTo(t.s, 0, -10);
    t.s.OUTeps.Append("stroke");
}

TEST(Dxf, OneOutlineLineByLine) {
    testing::TestState t;
    DrawSquare(t);
    t.s.KeepLastPolylineClosed = true;
    dxfGENClick(t.s);
    const Lines expected =
        Join({kHead, kPolyline, Vertex("  12.500000", "  -5.000000"), Vertex("  22.500000", "  -5.000000"),
              Vertex("  22.500000", "   5.000000"), Vertex("  12.500000", "   5.000000"),
              Vertex("  12.500000", "  -5.000000"), kTail});
    // 55 head lines, 10 for the polyline header, 5 vertices of 8 lines and 5 tail lines.
    ASSERT_EQ(expected.size(), 110u);
    EXPECT_EQ(t.DxfLines(), expected);
    // The list of lines does not show how they end, so the raw text is checked for CRLF, also
    // after the final EOF.
    EXPECT_EQ(t.s.MemoDXF.Text().substr(0, 14), "  0\r\nSECTION\r\n");
    EXPECT_TRUE(t.s.MemoDXF.Text().ends_with("  0\r\nEOF\r\n"));
}

TEST(Dxf, AnOpenLastOutlineRewritesOnlyItsFlags) {
    testing::TestState t;
    DrawSquare(t);
    t.s.KeepLastPolylineClosed = true;
    dxfGENClick(t.s);
    Lines expected = t.DxfLines();
    t.s.KeepLastPolylineClosed = false;
    // The second run must replace the first result, since the expected list still has the length
    // of one file.
    dxfGENClick(t.s);
    expected[63] = "  2"; // line 64: the ninth of the POLYLINE header
    EXPECT_EQ(t.DxfLines(), expected);
}

TEST(Dxf, EveryMovetoOpensAPolylineAndOnlyTheLastIsLeftOpen) {
    testing::TestState t;
    ClearepsClick(t.s);
    SetPen(t.s, 0, 0);
    // The offsets lead through (1, 1), (2, 1), (2, 2), (3, 2) and (3, 2) again, so the three
    // movetos give polylines of one, three and one vertices. Even a moveto with no lineto after it
    // becomes a polyline.
    pMoveTo(t.s, 1, 1); // a hole's closing moveto ...
    pMoveTo(t.s, 1, 0); // ... and the next outline's
    pLineTo(t.s, 0, 1);
    t.s.OUTeps.Append("stroke"); // a stroke does not end a polyline
    pLineTo(t.s, 1, 0);
    pMoveTo(t.s, 0, 0);
    t.s.KeepLastPolylineClosed = false;
    dxfGENClick(t.s);
    Lines lastPolyline = kPolyline;
    lastPolyline[8] = "  2";
    // Between two polylines the group code after SEQEND is "0" without padding, unlike the "  0"
    // everywhere else.
    EXPECT_EQ(t.DxfLines(), Join({kHead,
                                  kPolyline,
                                  Vertex("   1.000000", "   1.000000"),
                                  {"SEQEND", "0"},
                                  kPolyline,
                                  Vertex("   2.000000", "   1.000000"),
                                  Vertex("   2.000000", "   2.000000"),
                                  Vertex("   3.000000", "   2.000000"),
                                  {"SEQEND", "0"},
                                  lastPolyline,
                                  Vertex("   3.000000", "   2.000000"),
                                  kTail}));
}

// With no polyline there are no flags to rewrite, so both settings must give the same file.
TEST(Dxf, WithoutMovetoOnlyHeadAndTail) {
    for (bool keepClosed : {true, false}) {
        testing::TestState t;
        t.s.KeepLastPolylineClosed = keepClosed;
        ClearepsClick(t.s);
        t.s.OUTeps.Append("stroke");
        dxfGENClick(t.s);
        EXPECT_EQ(t.DxfLines(), Join({kHead, kTail}));
    }
}

TEST(Dxf, ReadsOnlyFromTheScalingComment) {
    testing::TestState t;
    t.s.KeepLastPolylineClosed = true;
    // Without the comment nothing is read; path lines before it are skipped.
    t.s.OUTeps.Append("   1.000000    1.000000 moveto");
    dxfGENClick(t.s);
    EXPECT_EQ(t.DxfLines(), Join({kHead, kTail}));
    // The leading blank makes this line differ from the scaling comment, so the moveto after it is
    // still ignored.
    t.s.OUTeps.Append(" %%Scaling factor from millimetres to PostScript units"); // not the exact line
    t.s.OUTeps.Append("   2.000000    2.000000 moveto");
    dxfGENClick(t.s);
    EXPECT_EQ(t.DxfLines(), Join({kHead, kTail}));
    t.s.OUTeps.Append(kScalingComment);
    t.s.OUTeps.Append("   3.000000    3.000000 moveto");
    dxfGENClick(t.s);
    EXPECT_EQ(t.DxfLines(), Join({kHead, kPolyline, Vertex("   3.000000", "   3.000000"), kTail}));
}

TEST(Dxf, CoordinatesWiderThanTheirColumnsAreReadByTheirBlanks) {
    testing::TestState t;
    t.s.KeepLastPolylineClosed = true;
    ClearepsClick(t.s);
    // A column holds 11 characters. The X values print as 10000.000000 and -1000.000000, 12
    // characters each, which shifts the fields after them; the last point returns to about zero
    // and fits again.
    SetPen(t.s, 9999.9999996, 0);
    pMoveTo(t.s, 0, 0);                                   // X takes 12 characters
    pLineTo(t.s, -11000, -1000.5);                        // both wide
    pLineTo(t.s, 1000.0000004, 1000.5);                   // both fit again
    t.s.OUTeps.Append("   1.000000    1.000000  moveto"); // not the fields of a PathLine: skipped
    t.s.OUTeps.Append("   1.000000    1.00000 lineto");   // too short for its keyword's columns
    dxfGENClick(t.s);
    EXPECT_EQ(t.DxfLines(),
              Join({kHead, kPolyline, Vertex("10000.000000", "   0.000000"),
                    Vertex("-1000.000000", "-1000.500000"), Vertex("   0.000000", "   0.000000"), kTail}));
}

// The written file as CAM software reads it: checked by ezdxf where it is installed.
TEST(Dxf, ASavedDrawingPassesAnIndependentAudit) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    testing::TestState t;
    DrawSquare(t);
    SetPen(t.s, 40, 0);
    pMoveTo(t.s, 0, 0);
    pLineTo(t.s, 5, 5);
    // This lone moveto is the last polyline, so it is the one left open: the reader should find 5,
    // 2 and 1 vertices.
    pMoveTo(t.s, 0, 0);
    t.s.KeepLastPolylineClosed = false;
    dxfGENClick(t.s);
    testing::TempFolder folder;
    const std::string path = folder.File("square.dxf");
    t.s.MemoDXF.SaveToFile(path);
    // The script exits with 0 only if the audit has no errors and both the vertex counts and the
    // closed flags match.
    const std::string check =
        "/usr/bin/python3 -c 'import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "lines = [e for e in doc.modelspace() if e.dxftype() == \"POLYLINE\"]\n"
        "counts = [len(list(p.vertices)) for p in lines]\n"
        "closed = [p.is_closed for p in lines]\n"
        "ok = not auditor.has_errors and counts == [5, 2, 1] and closed == [True, True, False]\n"
        "sys.exit(0 if ok else 1)' " +
        path;
    EXPECT_EQ(std::system(check.c_str()), 0);
}

} // namespace
} // namespace velmora
