#pragma once
#include "platform/ExtendedPrecision.h"

#include <array>
#include <cstddef>

namespace velmora {

// The sizes a transformer frame is drawn from: the six cells of TransGrid and three values derived from them.
enum FrameSymbol {
    kThickness,  // s
    kHeight,     // h, the core window's height
    kWidth,      // bw, the core window's width
    kCore,       // Y, the core leg's width
    kStack,      // Y1, the core stack's thickness
    kClearance,  // g
    kThird,      // c = (h - 2s) / 3
    kHoleRise,   // q = bw / 4
    kHoleStride, // y3 = Y / 3
    kFrameSymbolCount
};

using FrameSizes = std::array<double, kFrameSymbolCount>;

// A length written as a sum of frame sizes and millimetres, so that the outlines can be kept as data in the
// form they are designed in; evaluated as every other sum, in extended precision and rounded once.
class Length {
public:
    constexpr Length(double mm = 0) : mm_(mm) {}
    static constexpr Length Of(FrameSymbol symbol) {
        Length l;
        l.k_[symbol] = 1;
        return l;
    }

    Extended Sum(const FrameSizes& z) const {
        Extended sum = 0;
        for (size_t i = 0; i < k_.size(); ++i)
            if (k_[i] != 0) sum += Extended(k_[i]) * z[i];
        return sum + mm_;
    }
    double In(const FrameSizes& z) const { return Stored(Sum(z)); }

    friend constexpr Length operator+(Length a, const Length& b) {
        for (size_t i = 0; i < a.k_.size(); ++i)
            a.k_[i] += b.k_[i];
        a.mm_ += b.mm_;
        return a;
    }
    friend constexpr Length operator*(double f, Length a) {
        for (double& k : a.k_)
            k *= f;
        a.mm_ *= f;
        return a;
    }
    friend constexpr Length operator-(const Length& a) { return -1 * a; }
    friend constexpr Length operator-(const Length& a, const Length& b) { return a + -b; }

private:
    std::array<double, kFrameSymbolCount> k_{};
    double mm_;
};

// One relative pen move of an outline.
struct Segment {
    Length dx, dy;
};

} // namespace velmora
