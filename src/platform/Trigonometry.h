#pragma once
#include <cmath>

namespace velmora {

// Sine and cosine in extended precision as the platform's run-time computes them: with the x87 unit's own
// instruction, which is also several times faster than the C library's long double functions.
inline void SinCos(long double x, long double& sine, long double& cosine) {
#if defined(__x86_64__) || defined(__i386__)
    // From 2^63 on the instruction leaves its operand as it is and pushes nothing, which would unbalance
    // the register stack; the run-time's sine and cosine both give the operand back there.
    if (std::fabs(x) >= 0x1p63L) {
        sine = cosine = x;
        return;
    }
    __asm__("fsincos" : "=t"(cosine), "=u"(sine) : "0"(x));
#else
    sine = std::sin(x);
    cosine = std::cos(x);
#endif
}

} // namespace velmora
