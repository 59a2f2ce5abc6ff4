#include "app/Runner.h"

#include "app/Script.h"
#include "core/SaveSystem.h"
#include "engine/Engine.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/SqliteSettingsStore.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace app {
namespace {

std::string JsonEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += fmt::format("\\u{:04x}", c);
        } else {
          out += ch;
        }
    }
  }
  return out;
}

class TraceWriter {
 public:
  TraceWriter(std::FILE* out, bool jsonl) : out_(out), jsonl_(jsonl) {}
  void Write(const engine::TraceEvent& e) {
    if (jsonl_) {
      fmt::print(out_, "{{\"frame\":{},\"time\":{:.3f},\"kind\":\"{}\",\"fields\":\"{}\"}}\n", e.frame, e.time,
                 JsonEscape(e.kind), JsonEscape(e.fields));
    } else {
      fmt::print(out_, "{} {:.3f} {} {}\n", e.frame, e.time, e.kind, e.fields);
    }
  }

 private:
  std::FILE* out_;
  bool jsonl_;
};

const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info: return "info";
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
  }
  return "info";
}

// Applies defaults, the data folder's configuration file, then --set options, in that order.
bool Configure(const RunOptions& options, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(options.dataDir, ec);
  if (ec) {
    error = fmt::format("cannot create the data folder {}: {}", options.dataDir, ec.message());
    return false;
  }
  engine::Config::ClearValues();
  engine::Config::Set(engine::Config::kDataDir, options.dataDir);
  engine::Config::Set(engine::Config::kFilesDir, (fs::path(options.dataDir) / "files").string());
  std::string fileError = engine::Config::LoadFile((fs::path(options.dataDir) / "tessel.cfg").string());
  if (!fileError.empty()) {
    error = fileError;
    return false;
  }
  for (const std::string& setting : options.settings) {
    size_t eq = setting.find('=');
    if (eq == std::string::npos || eq == 0) {
      error = fmt::format("--set expects KEY=VALUE, got '{}'", setting);
      return false;
    }
    error = engine::Config::SetFrom("--set", setting.substr(0, eq), setting.substr(eq + 1));
    if (!error.empty()) return false;
  }
  // Without a seed every run (every install) draws its own; the trace shows it, so the run can be replayed.
  if (options.seed) {
    engine::Config::Set(engine::Config::kSeed, std::to_string(*options.seed));
  } else if (!engine::Config::Find(engine::Config::kSeed)) {
    engine::Config::Set(engine::Config::kSeed, std::to_string(platform::Random::EntropySeed()));
  }
  // A data folder named by the configuration is made as --data is, or every save of the run would fail.
  if (std::string dataDir = engine::Config::GetString(engine::Config::kDataDir); dataDir != options.dataDir) {
    fs::create_directories(dataDir, ec);
    if (ec) {
      error = fmt::format("cannot create the data folder {}: {}", dataDir, ec.message());
      return false;
    }
  }
  return true;
}

// The frames of `seconds` at `frameTime`; false when they are not a count a run can hold (the frame counter
// is an int).
bool FramesFor(double seconds, double frameTime, long long& frames) {
  if (!(seconds >= 0) || !std::isfinite(seconds) || !(frameTime > 0) || !std::isfinite(frameTime)) return false;
  double count = std::max(0.0, std::ceil(seconds / frameTime - 1e-9));
  if (!(count <= static_cast<double>(INT_MAX))) return false;
  frames = static_cast<long long>(count);
  return true;
}

// The files a trace must never replace: the save pair and every copy the save store keeps of it, and the
// stored settings, in the data folder and the internal files folder.
bool IsDataFile(const std::filesystem::path& tracePath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path trace = fs::weakly_canonical(fs::absolute(tracePath, ec), ec);
  const std::string name = trace.filename().string();
  const fs::path settings = platform::SqliteSettingsStore::DefaultPath();
  const std::array<std::string, 3> prefixes = {std::string(tessel::core::SaveSystem::GameFile),
                                               std::string(tessel::core::SaveSystem::SystemFile),
                                               settings.filename().string()};
  for (const fs::path& folder : {platform::Files::PersistentDataPath(), platform::Files::InternalFilesPath()}) {
    if (fs::weakly_canonical(fs::absolute(folder, ec), ec) != trace.parent_path()) continue;
    for (const std::string& prefix : prefixes) {
      if (name.rfind(prefix, 0) == 0) return true;
    }
  }
  return false;
}

// Counts the saves that failed during the run, from their trace lines, and keeps the first reason.
struct SaveFailures {
  int count = 0;
  std::string first;
  void Note(const engine::TraceEvent& e) {
    if (e.kind != "save" || (e.fields.rfind("save failed", 0) != 0 && e.fields.rfind("migrate failed", 0) != 0)) {
      return;
    }
    if (count++ == 0) first = fmt::format("frame {}: {}", e.frame, e.fields);
  }
};

}  // namespace

int RunPlay(const RunOptions& options) {
  std::string error;
  if (options.traceFormat != "text" && options.traceFormat != "jsonl") {
    std::cerr << "tessel: --trace-format must be text or jsonl\n";
    return 2;
  }
  if (options.seconds && !(*options.seconds >= 0 && std::isfinite(*options.seconds))) {
    std::cerr << "tessel: --seconds expected a non-negative number\n";
    return 2;
  }
  if (options.frames && *options.frames < 0) {
    std::cerr << "tessel: --frames expected a non-negative number\n";
    return 2;
  }
  if (!engine::SceneRegistry::Has(options.scene)) {
    std::string known;
    for (const auto& name : engine::SceneRegistry::Names()) known += (known.empty() ? "" : ", ") + name;
    std::cerr << "tessel: unknown scene '" << options.scene << "' (scenes: " << known << ")\n";
    return 2;
  }
  if (!Configure(options, error)) {
    std::cerr << "tessel: " << error << "\n";
    return 2;
  }
  // The frame time the world will run at.
  const double frameTime = engine::Config::GetNumber(engine::Config::kFrameTime, kDefaultScriptFrameTime);
  std::unique_ptr<Script> script;
  if (!options.scriptPath.empty()) {
    script = Script::Load(options.scriptPath, error, frameTime);
    if (!script) {
      std::cerr << "tessel: " << error << "\n";
      return 2;
    }
  }
  long long frames = 0;
  long long afterScript = 0;
  const bool untilScript = !options.frames && !options.seconds && script;
  bool framesOk = true;
  if (options.frames) {
    frames = *options.frames;
  } else if (options.seconds) {
    framesOk = FramesFor(*options.seconds, frameTime, frames);
  } else if (!script) {
    framesOk = FramesFor(kDefaultRunSeconds, frameTime, frames);
  }
  framesOk = framesOk && FramesFor(kAfterScriptSeconds, frameTime, afterScript);
  if (!framesOk) {
    std::cerr << fmt::format("tessel: the run comes to more than {} frames at frame_time {:g} s\n", INT_MAX,
                             frameTime);
    return 2;
  }
  if (!options.tracePath.empty() && IsDataFile(options.tracePath)) {
    std::cerr << "tessel: --trace " << options.tracePath
              << " names a file of the data folder (saves or stored settings); choose another file\n";
    return 2;
  }

  std::FILE* out = stdout;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
  if (!options.tracePath.empty()) {
    file.reset(std::fopen(options.tracePath.c_str(), "w"));
    if (!file) {
      std::cerr << "tessel: cannot write the trace to " << options.tracePath << "\n";
      return 2;
    }
    out = file.get();
  }
  TraceWriter writer(out, options.traceFormat == "jsonl");
  SaveFailures saveFailures;
  engine::Trace::SetSink([&](const engine::TraceEvent& e) {
    saveFailures.Note(e);
    writer.Write(e);
  });
  engine::Log::SetSink([](const engine::LogLine& line) {
    engine::Trace::Emit("log", fmt::format("{} {}", LevelName(line.level), line.text));
  });

  {
    engine::World world;
    engine::Trace::Emit("run", fmt::format("seed={}", platform::Random::ConfiguredSeed()));
    engine::SceneManager::LoadScene(options.scene);
    for (long long frame = 0;; ++frame) {
      if (untilScript) {
        if (script->Done() && afterScript-- <= 0) break;
      } else if (frame >= frames) {
        break;
      }
      if (script) script->BeforeFrame(world);
      world.Step();
      if (platform::Application::QuitRequested()) break;
    }
    engine::Trace::Emit("run", fmt::format("end frames={}", engine::Time::FrameCount()));
  }
  // The end of a run is a normal quit, which writes the stored settings, as the engine does; only a kill
  // loses what was not saved.
  const bool settingsSaved = platform::SettingsStore::Instance().Save();
  engine::Log::SetSink(nullptr);
  engine::Trace::SetSink(nullptr);
  std::fflush(out);
  // The game goes on after a failed save, as on the phone; the exit status tells scripts and CI.
  if (saveFailures.count > 0) {
    std::cerr << fmt::format("tessel: {} save(s) failed, the first at {}\n", saveFailures.count, saveFailures.first);
  }
  if (!settingsSaved) std::cerr << "tessel: the stored settings could not be written\n";
  return saveFailures.count > 0 || !settingsSaved ? 1 : 0;
}

}  // namespace app
