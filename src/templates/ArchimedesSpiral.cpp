#include "templates/ArchimedesSpiral.h"

#include "document/EpsHeaders.h"
#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"
#include "platform/PlatformError.h"
#include "platform/Trigonometry.h"
#include "templates/TemplateSave.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>

namespace velmora {
namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;
constexpr Extended kTwoPi = 2 * kPi;
constexpr Extended kDegreesPerRadian = 57.3L; // the literal, not 180/pi

// A template larger than this is refused: a slip such as AngleStep 0.0001 would otherwise take minutes
// and gigabytes.
constexpr std::int64_t kMaxVectors = 2'000'000;
// A refused spiral is counted this far to quote its size; a slip such as AngleStep 1e-300 never ends.
constexpr std::int64_t kCountedVectors = 10 * kMaxVectors;

// The angle steps of the chain; the drawing loop and its pre-count share them, so they always agree.
struct AngleSteps {
    double step;  // the angle step in radians
    double total; // N whole turns

    bool Reaches(double phi) const { return Extended(total) + step >= phi; }
    double Next(double phi) const { return Stored(Extended(phi) + step); }
};

// The chain's vector count, counted as the loop counts; stops once it passes kCountedVectors.
std::int64_t CountVectors(const AngleSteps& angles) {
    std::int64_t count = 0;
    for (double phi = 0; angles.Reaches(phi) && count <= kCountedVectors; phi = angles.Next(phi))
        ++count;
    return count;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Why the spiral cannot be drawn, or nothing when it can.
std::string Refusal(const ProgramState& s, double fi, std::int64_t vectors) {
    const ParameterTable& cells = s.ArhimedGrid;
    if (fi < 0)
        return Quoted(cells.Cell(0, ArhimedGridRow::AngleStep)) + " must be greater than 0, not " +
               Quoted(cells.Cell(1, ArhimedGridRow::AngleStep)) + ".";
    if (vectors <= kMaxVectors) return {};
    const std::string size =
        vectors > kCountedVectors ? "more than " + std::to_string(kCountedVectors) : std::to_string(vectors);
    return "The spiral would have " + size + " vectors; a template holds at most " +
           std::to_string(kMaxVectors) + ". Increase " + Quoted(cells.Cell(0, ArhimedGridRow::AngleStep)) +
           " or reduce " + Quoted(cells.Cell(0, ArhimedGridRow::TurnCount)) + ".";
}

} // namespace

void ArhimedClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    s.TemplateName = "Spiral";
    s.origin = PanelOrigin{0, 0};

    // The header goes into a fresh document: a cell that is no number leaves it there, while a refused
    // spiral gives the previous template back.
    TemplateDocument previous = std::exchange(s.OUTeps, TemplateDocument{});
    HeaderSpiralClick(s);

    const double r0 = s.Value(s.ArhimedGrid, ArhimedGridRow::StartRadius);
    const double fi = s.Value(s.ArhimedGrid, ArhimedGridRow::AngleStep);
    const double pitch = s.Value(s.ArhimedGrid, ArhimedGridRow::TurnPitch);
    const int turns = s.ArhimedGrid.IntegerValue(ArhimedGridRow::TurnCount);

    AngleSteps angles;
    angles.step = Stored(kTwoPi * fi / 360);
    if (fi == 0) throw PlatformError("Floating point division by zero");
    const double k = Stored(kDegreesPerRadian / fi);
    angles.total = Stored(Extended(2 * static_cast<std::int64_t>(turns)) * kPi);

    const std::int64_t vectors = fi < 0 ? 0 : CountVectors(angles);
    if (const std::string refusal = Refusal(s, fi, vectors); !refusal.empty()) {
        s.OUTeps = std::move(previous);
        throw PlatformError(refusal);
    }
    constexpr size_t kPathLineBytes = 32; // 30 characters and CR LF
    const size_t lines = static_cast<size_t>(vectors) + 3;
    s.OUTeps.Reserve(s.OUTeps.Text().size() + lines * kPathLineBytes, s.OUTeps.Count() + lines);

    SetPen(s, s.origin.OriginX, s.origin.OriginY);
    pMoveTo(s, 0, 0);
    pLineTo(s, 0, -r0);
    const Extended pitchPerRadian = pitch / kTwoPi;
    for (double phi = 0; angles.Reaches(phi); phi = angles.Next(phi)) {
        const double r = Stored((r0 / Extended(k)) + (pitchPerRadian * phi) / k);
        Extended sine, cosine;
        SinCos(phi, sine, cosine);
        pLineTo(s, Stored(r * cosine), Stored(r * sine));
    }
    pStroke(s);

    const ParameterTable& cells = s.ArhimedGrid;
    ProposeAndSave(s, "spiral R" + cells.Cell(1, ArhimedGridRow::StartRadius) + "mm Fi" +
                          cells.Cell(1, ArhimedGridRow::AngleStep) + " step" +
                          cells.Cell(1, ArhimedGridRow::TurnPitch) + " rev" +
                          cells.Cell(1, ArhimedGridRow::TurnCount));
}

} // namespace velmora
