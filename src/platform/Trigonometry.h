#pragma once
#include <cmath>

namespace velmora {

// Sine and cosine in extended precision as the platform's run-time computes them: with the x87 unit's own
// instruction, which is also several times faster than the C library's long double functions.
inline void SinCos(long double x, long double& sine, long double& cosine) {
#if defined(__x86_64__) || defined(__i386__)
    __asm__("fsincos" : "=t"(cosine), "=u"(sine) : "0"(x));
#else
    sine = std::sin(x);
    cosine = std::cos(x);
#endif
}

} // namespace velmora
