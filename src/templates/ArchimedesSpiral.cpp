#include "templates/ArchimedesSpiral.h"

#include "document/EpsHeaders.h"
#include "document/Pen.h"
#include "platform/PlatformError.h"
#include "templates/TemplateSave.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <utility>

namespace velmora {
namespace {

// The spiral's arithmetic runs in 80-bit extended precision and is rounded to double wherever a value is
// stored; the number of vectors drawn depends on it.
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kTwoPi = 2 * kPi;
constexpr long double kDegreesPerRadian = 57.3L; // the literal, not 180/pi

// A template larger than this is refused: a slip such as AngleStep 0.0001 would otherwise take minutes
// and gigabytes.
constexpr std::int64_t kMaxVectors = 2'000'000;

// The angle steps of the chain; the drawing loop and its pre-count share them, so they always agree.
struct AngleSteps {
    double step;  // the angle step in radians
    double total; // N whole turns

    bool Reaches(double phi) const { return static_cast<long double>(total) + step >= phi; }
    double Next(double phi) const { return static_cast<double>(static_cast<long double>(phi) + step); }
};

// The chain's vector count, counted as the loop counts; stops once it passes kMaxVectors.
std::int64_t CountVectors(const AngleSteps& angles) {
    std::int64_t count = 0;
    for (double phi = 0; angles.Reaches(phi) && count <= kMaxVectors; phi = angles.Next(phi))
        ++count;
    return count;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

[[noreturn]] void RefuseAngleStep(const ProgramState& s) {
    throw PlatformError(Quoted(s.ArhimedGrid.Cell(0, AngleStep)) + " must be greater than 0, not " +
                        Quoted(s.ArhimedGrid.Cell(1, AngleStep)) + ".");
}

// The count quoted in the refusal: about 360 N / Fi + 2; where rounding puts that at the limit, one more.
[[noreturn]] void RefuseSize(const ProgramState& s, double fi, int turns) {
    long double estimate = std::floor(360.0L * turns / fi) + 2;
    if (estimate <= kMaxVectors) estimate = kMaxVectors + 1;
    char count[64];
    std::snprintf(count, sizeof count, estimate < 1e15L ? "%.0Lf" : "%.3Lg", estimate);
    throw PlatformError("The spiral would have about " + std::string(count) +
                        " vectors; a template holds at most " + std::to_string(kMaxVectors) + ". Increase " +
                        Quoted(s.ArhimedGrid.Cell(0, AngleStep)) + " or reduce " +
                        Quoted(s.ArhimedGrid.Cell(0, TurnCount)) + ".");
}

} // namespace

void ArhimedClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    s.TemplateName = "Spiral";
    s.origin = PanelOrigin{0, 0};

    // A refused spiral gives the previous template back; a cell that is no number leaves the header alone.
    TemplateDocument previous;
    std::swap(previous, s.OUTeps);
    HeaderSpiralClick(s);

    const double r0 = s.Value(s.ArhimedGrid, StartRadius);
    const double fi = s.Value(s.ArhimedGrid, AngleStep);
    const double pitch = s.Value(s.ArhimedGrid, TurnPitch);
    const int turns = s.ArhimedGrid.IntegerValue(TurnCount);

    AngleSteps angles;
    angles.step = static_cast<double>(kTwoPi * fi / 360);
    if (fi == 0) throw PlatformError("Floating point division by zero");
    const double k = static_cast<double>(kDegreesPerRadian / fi);
    angles.total = static_cast<double>(static_cast<long double>(2 * static_cast<std::int64_t>(turns)) * kPi);

    if (fi < 0 || CountVectors(angles) > kMaxVectors) {
        std::swap(previous, s.OUTeps); // nothing of the refused spiral stays
        if (fi < 0) RefuseAngleStep(s);
        RefuseSize(s, fi, turns);
    }

    SetPen(s, s.origin.OriginX, s.origin.OriginY);
    pMoveTo(s, 0, 0);
    pLineTo(s, 0, -r0);
    const long double pitchPerRadian = pitch / kTwoPi;
    for (double phi = 0; angles.Reaches(phi); phi = angles.Next(phi)) {
        const double r = static_cast<double>((r0 / static_cast<long double>(k)) + (pitchPerRadian * phi) / k);
        pLineTo(s, static_cast<double>(r * std::cos(static_cast<long double>(phi))),
                static_cast<double>(r * std::sin(static_cast<long double>(phi))));
    }
    s.OUTeps.Append("stroke");

    const ParameterTable& cells = s.ArhimedGrid;
    ProposeAndSave(s, "spiral R" + cells.Cell(1, StartRadius) + "mm Fi" + cells.Cell(1, AngleStep) + " step" +
                          cells.Cell(1, TurnPitch) + " rev" + cells.Cell(1, TurnCount));
}

} // namespace velmora
