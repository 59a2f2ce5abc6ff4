#pragma once
// SourceLocation: the file and line of a call, taken as a defaulted argument
// (`SourceLocation where = SourceLocation::Current()`). The standard one needs a compiler built-in that
// clang 14 lacks with this standard library; the file and line built-ins serve both compilers.

namespace engine {

struct SourceLocation {
  static constexpr SourceLocation Current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    return SourceLocation{file, line};
  }
  const char* file_name() const { return file; }
  unsigned line_number() const { return lineNo; }

  const char* file = "";
  unsigned lineNo = 0;
};

}  // namespace engine
