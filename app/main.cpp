// tessel: runs the game headless. `tessel play` loads a scene of the built-in content, steps it frame by
// frame with an input script and writes the trace.

#include "app/Runner.h"
#include "app/Script.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
  CLI::App cli{"Tessel: the game run headless, frame by frame, writing a trace of what happens."};
  cli.require_subcommand(1);

  app::RunOptions options;
  CLI::App* play = cli.add_subcommand("play", "Load a scene and step the world, writing one trace line per event");
  play->add_option("--scene", options.scene, "Scene to load first (default: the boot scene Init)");
  play->add_option("--data", options.dataDir,
                   "Data folder: save files, stored settings and the configuration file tessel.cfg (default: .)");
  auto* frames = play->add_option("--frames", options.frames, "Number of frames to run")->check(CLI::NonNegativeNumber);
  auto* seconds =
      play->add_option("--seconds", options.seconds, "Seconds of game time to run")->check(CLI::NonNegativeNumber);
  frames->excludes(seconds);
  play->add_option("--script", options.scriptPath,
                   "Input script, one command a line (wait 1.5s, wait 30f, and the input commands)");
  play->add_option("--seed", options.seed, "Seed of the random generator; the same seed gives the same run (default: a fresh one, shown in the trace)");
  play->add_option("--trace", options.tracePath, "Write the trace to this file instead of standard output");
  play->add_option("--trace-format", options.traceFormat, "text (default) or jsonl")
      ->check(CLI::IsMember({"text", "jsonl"}));
  play->add_option("--set", options.settings,
                   "Configuration KEY=VALUE, after the defaults and the data folder's tessel.cfg (repeatable)");
  play->footer(
      "Without --frames or --seconds the run lasts as long as the script plus one second, or five seconds without "
      "a script.\nScript commands: " +
      [] {
        std::string names;
        for (const auto& n : app::ScriptCommands::Names()) names += (names.empty() ? "" : ", ") + n;
        return names;
      }());

  CLI11_PARSE(cli, argc, argv);
  if (play->parsed()) return app::RunPlay(options);
  return 0;
}
