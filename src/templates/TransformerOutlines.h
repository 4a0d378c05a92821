#pragma once
#include "templates/FrameLength.h"

#include <array>
#include <span>

// The pieces of the transformer-bobbin frame as pen moves, relative to where each piece starts; every
// outline runs counter-clockwise and ends where it began.
namespace velmora::frame {

inline constexpr Length S = Length::Of(kThickness);
inline constexpr Length H = Length::Of(kHeight);
inline constexpr Length BW = Length::Of(kWidth);
inline constexpr Length Y = Length::Of(kCore);
inline constexpr Length Y1 = Length::Of(kStack);
inline constexpr Length G = Length::Of(kClearance);
inline constexpr Length C = Length::Of(kThird);
inline constexpr Length Q = Length::Of(kHoleRise);
inline constexpr Length Y3 = Length::Of(kHoleStride);

// The cheek: CW x CH with 5 mm chamfers, traced from (5, 0).
inline constexpr Length kCheekWidth = 2 * BW + Y;
inline constexpr Length kCheekHeight = 2 * BW + 2 * S + Y1;
inline constexpr Length kChamfer = 5;
inline constexpr std::array<Segment, 8> kCheekOutline{{
    {kCheekWidth - 2 * kChamfer, 0},
    {kChamfer, kChamfer},
    {0, kCheekHeight - 2 * kChamfer},
    {-kChamfer, kChamfer},
    {-(kCheekWidth - 2 * kChamfer), 0},
    {-kChamfer, -kChamfer},
    {0, -(kCheekHeight - 2 * kChamfer)},
    {kChamfer, -kChamfer},
}};

// An octagonal hole 3.5 x 4 mm, from the lower-left corner of its bounding box: a move to the first
// vertex, then its sides.
inline constexpr Segment kOctagonStart{1, 0};
inline constexpr std::array<Segment, 8> kOctagonHole{{
    {1.5, 0},
    {1, 1},
    {0, 2},
    {-1, 1},
    {-1.5, 0},
    {-1, -1},
    {0, -2},
    {1, -1},
}};

// Moves to the holes' corners: the upper row from the window's corner, the lower from the row origin.
// Each hole leaves the pen 1 mm right of its corner.
inline constexpr std::array<Segment, 3> kUpperHoles{{{0, Y1 + Q}, {Y3, Q}, {Y3, Q}}};
// The octagon's height: the first lower hole's top side lies on the window's bottom side.
inline constexpr Length kHoleHeight = 4;
inline constexpr std::array<Segment, 3> kLowerHoles{{{BW - G, BW - G - kHoleHeight}, {Y3, -Q}, {Y3, -Q}}};

// The space between the pieces of a row, and between the rows when the cheek is the taller.
inline constexpr Length kPieceSpacing = 5;

// Where the wall pieces start, right of the cheek; piece B stays put in both variants.
inline constexpr Length kPieceAX = 2 * BW + Y + kPieceSpacing;
inline constexpr Length kPieceBX = 2 * BW + Y + kPieceSpacing + Y + 2 * S + kPieceSpacing;

inline constexpr std::array<Segment, 4> Rectangle(Length width, Length height) {
    return {{{width, 0}, {0, height}, {-width, 0}, {0, -height}}};
}

// Variant 1's wall piece A, 2s + Y wide: on each long side notches s deep for the cheeks near both ends and
// for piece B's tab in the middle.
inline constexpr std::array<Segment, 28> kPieceA1{{
    {2 * S + Y, 0},
    {0, S}, // right side, rising
    {-S, 0},
    {0, S + 2 * G},
    {S, 0},
    {0, C - G},
    {-S, 0},
    {0, C + 2 * G},
    {S, 0},
    {0, C - G},
    {-S, 0},
    {0, S + 2 * G},
    {S, 0},
    {0, S},
    {-(2 * S + Y), 0},
    {0, -S}, // left side, falling
    {S, 0},
    {0, -(S + 2 * G)},
    {-S, 0},
    {0, -(C - G)},
    {S, 0},
    {0, -(C + 2 * G)},
    {-S, 0},
    {0, -(C - G)},
    {S, 0},
    {0, -(S + 2 * G)},
    {-S, 0},
    {0, -S},
}};

// Variant 2's wall piece A, h tall: 4s + Y wide at both ends, stepped in by s and, in the middle, by 2s.
inline constexpr std::array<Segment, 20> kPieceA2{{
    {4 * S + Y, 0}, {0, S}, // right side, rising
    {-S, 0},        {0, C - G},    {-S, 0}, {0, C + 2 * G},    {S, 0},
    {0, C - G},     {S, 0},        {0, S},  {-(4 * S + Y), 0}, {0, -S}, // left side, falling
    {S, 0},         {0, -(C - G)}, {S, 0},  {0, -(C + 2 * G)}, {-S, 0},
    {0, -(C - G)},  {-S, 0},       {0, -S},
}};

// Wall piece B: a tab s wide and c long on each long side. Variant 2 lengthens both ends by s, each extra
// move continuing the one before it.
struct PieceBSegment {
    Segment move;
    bool onlyInVariant2;
};
inline constexpr std::array<PieceBSegment, 16> kPieceB{{
    {{Y1, 0}, false},
    {{0, S}, true},
    {{0, C}, false},
    {{S, 0}, false},
    {{0, C}, false},
    {{-S, 0}, false},
    {{0, C}, false},
    {{0, S}, true},
    {{-Y1, 0}, false},
    {{0, -S}, true},
    {{0, -C}, false},
    {{-S, 0}, false},
    {{0, -C}, false},
    {{S, 0}, false},
    {{0, -C}, false},
    {{0, -S}, true},
}};

// What tells the two variants apart: the cheek window and wall piece A (piece B by its flags).
struct FrameVariant {
    int number; // 1 or 2, as in the proposed name
    Segment windowCorner;
    std::array<Segment, 4> window;
    std::span<const Segment> pieceA;
};

inline constexpr Length kWindowHeight = Y1 + 2 * S + 2 * G;
inline constexpr FrameVariant kVariant1{1, {BW - G, BW - G}, Rectangle(Y + 2 * G, kWindowHeight), kPieceA1};
inline constexpr FrameVariant kVariant2{
    2, {BW - G - S, BW - G}, Rectangle(Y + 2 * S + 2 * G, kWindowHeight), kPieceA2};

} // namespace velmora::frame
