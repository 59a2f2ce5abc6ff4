#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>>& Timelines() {
  static std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> registry;
  return registry;
}
}  // namespace

TrackAsset& TimelineAsset::AddTrack(std::string name) {
  tracks_.push_back({std::move(name), {}});
  return tracks_.back();
}

double TimelineAsset::Duration() const {
  if (duration_ >= 0) return duration_;
  double end = 0;
  for (const TrackAsset& t : tracks_) {
    for (const TimelineClip& c : t.clips) end = std::max(end, c.End());
  }
  return end;
}

void TimelineAsset::Register(std::shared_ptr<const TimelineAsset> asset) {
  if (asset) Timelines()[asset->Name()] = std::move(asset);
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Find(std::string_view name) {
  auto it = Timelines().find(name);
  return it == Timelines().end() ? nullptr : it->second;
}

}  // namespace engine
