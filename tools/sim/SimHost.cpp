/*
 * Passes drawing calls on to pictures_ with the state's grid and actors. The background is
 * rendered whatever composition_ holds, while copying, drawing and presenting need
 * FrameComposition::Composed.
 */
#include "tools/sim/SimHost.h"

namespace kv::sim {

SimHost::SimHost(const GameState& state) : state_(state) {}

void SimHost::RenderBackground() { pictures_.RenderBackground(state_.grid); }

void SimHost::CopyBackground() {
  if (composition_ == FrameComposition::Composed) pictures_.CopyBackground();
}

void SimHost::DrawActors() {
  if (composition_ == FrameComposition::Composed) pictures_.DrawActors(state_.actors);
}

void SimHost::PresentFrame() {
  if (composition_ == FrameComposition::Composed) pictures_.PresentFrame(surface_);
}

}  // namespace kv::sim
