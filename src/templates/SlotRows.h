#pragma once
#include "document/EdgeOperation.h"
#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"
#include "state/ProgramState.h"
#include "templates/PanelSizes.h"

#include <optional>

namespace velmora {

// A rectangle traced from a corner: its first side, its second, then both back, each side with its own
// edge. A slot is one with notched long sides; a hole or a plain outline, one with pLineTo all round.
inline void TraceRectangle(ProgramState& s, EdgeOperation firstEdge, double firstX, double firstY,
                           EdgeOperation secondEdge, double secondX, double secondY) {
    firstEdge(s, firstX, firstY);
    secondEdge(s, secondX, secondY);
    firstEdge(s, -firstX, -firstY);
    secondEdge(s, -secondX, -secondY);
}

enum class Along { X, Y };

// The holes over the captive nuts of the panel whose tabs a row takes, one in each gap between two slots,
// drawn while ScrewCheck is ticked: `centre` along the row from a slot's corner and half way across.
// ScrewHole leaves the pen L4/6 short of the centre in X and back on the corner's Y; the move on to the
// next slot's corner makes up the X from `centreToNextX`, the X from the centre to that corner.
struct ScrewHoles {
    Extended centre;
    Extended centreToNextX;
};

// Equal slots at an equal pitch from the pen, along X or Y. Each is traced from its corner, across by
// `across` (signed outwards) with pLineTo and along by `length` with `longSide`, across first unless
// `alongFirst`.
struct SlotRow {
    Along along = Along::X;
    Extended start = 0;  // from the pen to the first slot's corner
    Extended length = 0; // negative: the slot runs back from its corner
    Extended pitch = 0;
    int count = 1;
    Extended across = 0;
    EdgeOperation longSide = nullptr;
    bool pitchAfterLast = false; // the move by a pitch is written after the last slot too
    bool alongFirst = false;
    std::optional<ScrewHoles> holes = std::nullopt;
};

void DrawSlotRow(ProgramState& s, const SlotRow& row);

// The slots that take the `tabs` tabs of an edge `span` long, from the span's start: each tab is half of
// its share of the span and centred in it, each slot 2b longer. With holes, one sits in each gap's middle.
SlotRow TabSlots(Along along, Extended span, int tabs, Extended b, Extended across, EdgeOperation longSide,
                 bool pitchAfterLast, bool withHoles);

// The slots for the front panel's tabs along y = 0 and then the rear panel's along y = D, traced
// counter-clockwise and clockwise: four along a plate's width, with a pitch move after the last; two along
// a side wall's height. Holes are drawn where the panel takes them and ScrewCheck is ticked.
void DrawFrontAndRearSlots(ProgramState& s, const PlateSizes& z, bool withHoles);
void DrawFrontAndRearSlots(ProgramState& s, const WallSizes& z, bool withHoles);

// A bottom's two support slots in each ear, beside x = 0 and x = W, the upper ones traced down from their
// top end at `upperStart`.
void DrawSupportSlotPairs(ProgramState& s, const PlateSizes& z, Extended upperStart);

} // namespace velmora
