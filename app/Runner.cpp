#include "app/Runner.h"

#include "app/Script.h"
#include "engine/Engine.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"

#include <fmt/format.h>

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
    engine::Config::Set(setting.substr(0, eq), setting.substr(eq + 1));
  }
  // Without a seed every run (every install) draws its own; the trace shows it, so the run can be replayed.
  if (options.seed) {
    engine::Config::Set(engine::Config::kSeed, std::to_string(*options.seed));
  } else if (!engine::Config::Find(engine::Config::kSeed)) {
    engine::Config::Set(engine::Config::kSeed, std::to_string(platform::Random::EntropySeed()));
  }
  return true;
}

}  // namespace

int RunPlay(const RunOptions& options) {
  std::string error;
  if (options.traceFormat != "text" && options.traceFormat != "jsonl") {
    std::cerr << "tessel: --trace-format must be text or jsonl\n";
    return 2;
  }
  std::unique_ptr<Script> script;
  if (!options.scriptPath.empty()) {
    script = Script::Load(options.scriptPath, error);
    if (!script) {
      std::cerr << "tessel: " << error << "\n";
      return 2;
    }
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
  engine::Trace::SetSink([&](const engine::TraceEvent& e) { writer.Write(e); });
  engine::Log::SetSink([](const engine::LogLine& line) {
    engine::Trace::Emit("log", fmt::format("{} {}", LevelName(line.level), line.text));
  });

  int exitCode = 0;
  {
    engine::World world;
    engine::Trace::Emit("run", fmt::format("seed={}", platform::Random::ConfiguredSeed()));
    double frameTime = world.FrameTime();
    long long frames = 0;
    if (options.frames) {
      frames = *options.frames;
    } else if (options.seconds) {
      frames = static_cast<long long>(std::ceil(*options.seconds / frameTime - 1e-9));
    }
    bool untilScript = !options.frames && !options.seconds && script;
    if (!options.frames && !options.seconds && !script) {
      frames = static_cast<long long>(std::ceil(kDefaultRunSeconds / frameTime - 1e-9));
    }
    engine::SceneManager::LoadScene(options.scene);
    long long afterScript = static_cast<long long>(std::ceil(kAfterScriptSeconds / frameTime - 1e-9));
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
  platform::SettingsStore::Instance().Save();
  engine::Log::SetSink(nullptr);
  engine::Trace::SetSink(nullptr);
  std::fflush(out);
  return exitCode;
}

}  // namespace app
