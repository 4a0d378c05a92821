// Calls up into templates without including anything of it: this builds and links, so only the symbol check
// can refuse it.
namespace velmora {
struct ProgramState;
void CreateFasadClick(ProgramState& s);
} // namespace velmora

void (*UpwardCall())(velmora::ProgramState&) {
    return &velmora::CreateFasadClick;
}
