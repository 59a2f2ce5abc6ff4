// The platform's pumps. SDK callbacks and server replies reach the game between frames, before the frame's
// own work, so every component sees them in the same frame; nothing here blocks.

#include "engine/PerWorld.h"
#include "engine/World.h"
#include "platform/HttpTransport.h"
#include "platform/NativeMessageQueue.h"

namespace platform {
namespace {

const engine::WorldStartHook kPumps([] {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;  // a new generation started by hand, outside any world
  world->AddTicker(engine::FramePhase::PreFrame, [] {
    NativeMessageQueue::Instance().DeliverPending();
    HttpTransport::PollCurrent();
  });
});

}  // namespace
}  // namespace platform
