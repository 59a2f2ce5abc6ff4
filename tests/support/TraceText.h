#pragma once
// Helpers for tests that read a runner's trace file: its text, its pinned hash, and the frame of a line.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tessel::test {

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// FNV-1a, 64 bits: the hash a trace is pinned by.
inline std::uint64_t TraceHash(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  return h;
}

// The frame number that opens the line holding the character at `at`, or -1.
inline long FrameOfLineAt(const std::string& trace, std::size_t at) {
  if (at == std::string::npos) return -1;
  std::size_t start = trace.rfind('\n', at);
  start = start == std::string::npos ? 0 : start + 1;
  std::istringstream line(trace.substr(start, at - start));
  long frame = -1;
  line >> frame;
  return frame;
}

}  // namespace tessel::test
