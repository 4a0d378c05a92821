#include "joints/ScrewSlotEdges.h"

#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"

#include <array>

namespace velmora {
namespace {

struct SlotSizes {
    double L1, L2, L3, L4, L5;
};

// Every size is converted before anything is drawn, in row order, so the first bad row is the one reported
// and a failed call leaves the pen and the document as they were.
SlotSizes ReadSlotSizes(const ProgramState& s) {
    SlotSizes z;
    z.L1 = s.Value(s.GridScrewL, GridScrewLRow::NutDistance);
    z.L2 = s.Value(s.GridScrewL, GridScrewLRow::NutThickness);
    z.L3 = s.Value(s.GridScrewL, GridScrewLRow::ScrewTailLength);
    z.L4 = s.Value(s.GridScrewL, GridScrewLRow::ScrewDiameter);
    z.L5 = s.Value(s.GridScrewL, GridScrewLRow::NutWidth);
    return z;
}

// One line of the slot in the edge's own frame: a run along the travel or a step into the slot.
enum class Size { EdgeRun, L1, L2, L3, L4, PocketOverhang };
struct SlotStep {
    bool intoSlot;
    int sign;
    Size size;
};

// The T-slot traced from the edge's start: channel wall in, pocket, channel end, pocket, wall out.
constexpr std::array<SlotStep, 13> kSlotSteps{{
    {false, +1, Size::EdgeRun},
    {true, +1, Size::L1},
    {false, -1, Size::PocketOverhang},
    {true, +1, Size::L2},
    {false, +1, Size::PocketOverhang},
    {true, +1, Size::L3},
    {false, +1, Size::L4},
    {true, -1, Size::L3},
    {false, +1, Size::PocketOverhang},
    {true, -1, Size::L2},
    {false, -1, Size::PocketOverhang},
    {true, -1, Size::L1},
    {false, +1, Size::EdgeRun},
}};

// The direction of travel and the direction the slot points, as unit steps in X and Y.
struct SlotFrame {
    int travelX, travelY;
    int slotX, slotY;
};

void DrawSlotEdge(ProgramState& s, const SlotFrame& frame, double length) {
    const SlotSizes z = ReadSlotSizes(s);
    const double q = Stored((Extended(z.L5) - z.L4) / 2);
    const int travelSign = frame.travelX + frame.travelY;
    // The edge's straight run before and after the channel, signed as it is added to the pen.
    const double e = Stored((Extended(length) - travelSign * z.L4) / 2);

    for (const SlotStep& step : kSlotSteps) {
        double amount = 0;
        switch (step.size) {
        case Size::EdgeRun:
            amount = e * travelSign;
            break; // e already carries the travel's sign
        case Size::L1:
            amount = z.L1;
            break;
        case Size::L2:
            amount = z.L2;
            break;
        case Size::L3:
            amount = z.L3;
            break;
        case Size::L4:
            amount = z.L4;
            break;
        case Size::PocketOverhang:
            amount = q;
            break;
        }
        amount *= step.sign;
        const int unitX = step.intoSlot ? frame.slotX : frame.travelX;
        const int unitY = step.intoSlot ? frame.slotY : frame.travelY;
        pLineTo(s, amount * unitX, amount * unitY);
    }
}

} // namespace

void pLineToScrewUP(ProgramState& s, double dx, double) {
    DrawSlotEdge(s, {+1, 0, 0, +1}, dx);
}
void pLineToScrewDwn(ProgramState& s, double dx, double) {
    DrawSlotEdge(s, {-1, 0, 0, -1}, dx);
}
void pLineToScrewLft(ProgramState& s, double, double dy) {
    DrawSlotEdge(s, {0, +1, -1, 0}, dy);
}
void pLineToScrewRgt(ProgramState& s, double, double dy) {
    DrawSlotEdge(s, {0, -1, +1, 0}, dy);
}

} // namespace velmora
