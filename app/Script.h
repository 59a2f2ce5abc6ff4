#pragma once
// The runner's input script: one command a line, `#` starts a comment. The whole file is read before the
// run; a line that cannot be read stops it with its number and what was expected. Commands come from a
// registry, so each input device adds its own (touches, clicks, keys).
//
//   wait 1.5s        wait 1.5 seconds of unscaled time
//   wait 30f         wait 30 frames
//
// A duration is read at the frame time the run will use, and one that comes to more frames than an int
// holds is an error of its line, like any other line that cannot be read.

#include "engine/SourceLocation.h"
#include "engine/Registry.h"
#include "engine/World.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One command of a script. Tick runs before each frame until it returns true (finished); a command that
// acts at once returns true at its first tick, and the next command then ticks in the same frame.
class ScriptStep {
 public:
  virtual ~ScriptStep() = default;
  virtual bool Tick(engine::World& world) = 0;
};

// Reads the words after the command name; returns null and sets `error` when they don't fit.
using ScriptParser =
    std::function<std::unique_ptr<ScriptStep>(const std::vector<std::string>& args, std::string& error)>;

class ScriptCommands {
 public:
  // `usage` is what an error shows as expected ("wait <seconds>s | wait <frames>f").
  // Throws engine::RegistryError when the command is registered already.
  static void Register(std::string name, std::string usage, ScriptParser parser,
                       engine::SourceLocation where = engine::SourceLocation::Current());
  struct Entry {
    std::string usage;
    ScriptParser parser;
  };
  static const Entry* Find(std::string_view name);
  static std::vector<std::string> Names();
  // The frame time of the run the script being parsed is for (seconds, 1/60 unless Parse is told); parsers
  // check their durations at it.
  static double FrameTime();
};

// Registers a command from a static initialiser; a duplicated name stops the program at startup.
struct ScriptCommandRegistration {
  ScriptCommandRegistration(std::string name, std::string usage, ScriptParser parser,
                            engine::SourceLocation where = engine::SourceLocation::Current()) {
    engine::RegisterAtStartup(
        [&] { ScriptCommands::Register(std::move(name), std::move(usage), std::move(parser), where); });
  }
};

inline constexpr double kDefaultScriptFrameTime = 1.0 / 60.0;

// Parses "1.5s" (seconds) or "30f" (frames) into frames at the given frame time (seconds, > 0); false when
// malformed or when the frames do not fit an int.
bool ParseDuration(std::string_view text, double frameTime, int& frames);

class Script {
 public:
  // Null with `error` set ("script.txt:3: expected ...") when a line cannot be read.
  static std::unique_ptr<Script> Parse(std::string_view text, std::string_view sourceName, std::string& error,
                                       double frameTime = kDefaultScriptFrameTime);
  // A path that is not a readable file (missing, a folder) is an error too.
  static std::unique_ptr<Script> Load(const std::string& path, std::string& error,
                                      double frameTime = kDefaultScriptFrameTime);

  // Runs the commands due before this frame.
  void BeforeFrame(engine::World& world);
  bool Done() const { return next_ >= steps_.size(); }

 private:
  std::vector<std::unique_ptr<ScriptStep>> steps_;
  size_t next_ = 0;
};

}  // namespace app
