#include "app/Script.h"

#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace app {
namespace {

engine::Registry<ScriptCommands::Entry>& Commands() {
  static engine::Registry<ScriptCommands::Entry> commands("script command");
  return commands;
}

double& ParseFrameTime() {
  static double frameTime = kDefaultScriptFrameTime;
  return frameTime;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

class WaitFrames final : public ScriptStep {
 public:
  explicit WaitFrames(int frames) : left_(frames) {}
  bool Tick(engine::World&) override { return left_-- <= 0; }

 private:
  int left_;
};

// Durations are kept as text until the run, where the world's frame time turns them into frames.
class WaitDuration final : public ScriptStep {
 public:
  explicit WaitDuration(std::string text) : text_(std::move(text)) {}
  bool Tick(engine::World& world) override {
    if (!wait_) {
      int frames = 0;
      if (!ParseDuration(text_, world.FrameTime(), frames)) {
        // Only a frame time changed after the parse gets here.
        engine::Log::Errorf("script: wait {}: more frames than a wait can hold at {} s a frame", text_,
                            world.FrameTime());
      }
      wait_ = std::make_unique<WaitFrames>(frames);
    }
    return wait_->Tick(world);
  }

 private:
  std::string text_;
  std::unique_ptr<WaitFrames> wait_;
};

const ScriptCommandRegistration kWait("wait", "wait <seconds>s | wait <frames>f",
                                      [](const std::vector<std::string>& args, std::string& error)
                                          -> std::unique_ptr<ScriptStep> {
                                        int frames = 0;
                                        if (args.size() != 1 ||
                                            !ParseDuration(args[0], ScriptCommands::FrameTime(), frames)) {
                                          error = "a duration such as 1.5s or 30f, of at most " +
                                                  std::to_string(std::numeric_limits<int>::max()) + " frames";
                                          return nullptr;
                                        }
                                        return std::make_unique<WaitDuration>(args[0]);
                                      });

}  // namespace

void ScriptCommands::Register(std::string name, std::string usage, ScriptParser parser, engine::SourceLocation where) {
  Commands().Add(std::move(name), Entry{std::move(usage), std::move(parser)}, where);
}

const ScriptCommands::Entry* ScriptCommands::Find(std::string_view name) { return Commands().Find(name); }

std::vector<std::string> ScriptCommands::Names() { return Commands().Names(); }

double ScriptCommands::FrameTime() { return ParseFrameTime(); }

bool ParseDuration(std::string_view text, double frameTime, int& frames) {
  if (text.size() < 2 || !(frameTime > 0) || !std::isfinite(frameTime)) return false;
  char unit = text.back();
  std::string_view number = text.substr(0, text.size() - 1);
  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size() || value < 0 || !std::isfinite(value)) return false;
  double count = 0;
  if (unit == 'f') {
    if (value != std::floor(value)) return false;
    count = value;
  } else if (unit == 's') {
    count = std::max(0.0, std::ceil(value / frameTime - 1e-9));
  } else {
    return false;
  }
  // Also false for an infinite quotient.
  if (!(count <= static_cast<double>(std::numeric_limits<int>::max()))) return false;
  frames = static_cast<int>(count);
  return true;
}

std::unique_ptr<Script> Script::Parse(std::string_view text, std::string_view sourceName, std::string& error,
                                      double frameTime) {
  struct FrameTimeScope {
    double saved = ParseFrameTime();
    ~FrameTimeScope() { ParseFrameTime() = saved; }
  } scope;
  ParseFrameTime() = frameTime;
  auto script = std::make_unique<Script>();
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++number;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) continue;
    std::string where = std::string(sourceName) + ":" + std::to_string(number) + ": ";
    const ScriptCommands::Entry* entry = ScriptCommands::Find(words[0]);
    if (!entry) {
      std::string known;
      for (const auto& name : ScriptCommands::Names()) known += (known.empty() ? "" : ", ") + name;
      error = where + "unknown command '" + words[0] + "', expected one of: " + known;
      return nullptr;
    }
    std::string detail;
    std::vector<std::string> args(words.begin() + 1, words.end());
    std::unique_ptr<ScriptStep> step = entry->parser(args, detail);
    if (!step) {
      error = where + "expected " + (detail.empty() ? entry->usage : detail) + " (" + entry->usage + ")";
      return nullptr;
    }
    script->steps_.push_back(std::move(step));
  }
  return script;
}

std::unique_ptr<Script> Script::Load(const std::string& path, std::string& error, double frameTime) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": is a folder, not a script file";
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return nullptr;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = path + ": cannot be read";
    return nullptr;
  }
  return Parse(buffer.str(), path, error, frameTime);
}

void Script::BeforeFrame(engine::World& world) {
  while (next_ < steps_.size() && steps_[next_]->Tick(world)) ++next_;
}

}  // namespace app
