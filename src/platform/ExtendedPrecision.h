#pragma once

namespace velmora {

// Every sum of sizes, steps and pen positions is formed in extended precision (long double, the x87 80-bit
// format) and rounded to double only where its value is stored: a pen argument, the pen itself, a derived
// size. The documents depend on those rounding points: the last digit of a coordinate, and the spiral's
// vector count, which its summed angle decides. So a term is widened with Extended(...) or an L literal
// before it is added, and a sum is rounded once, with Stored(...), never term by term.
using Extended = long double;

inline constexpr double Stored(Extended sum) {
    return static_cast<double>(sum);
}

} // namespace velmora
