// The program's name and version, as its windows and files give them.
#pragma once

#include <string>

inline constexpr const char* kProgramName = "Kelmora";
inline constexpr const char* kProgramVersion = "V1.8";

// The accessors of a file entry that tells which version wrote the file.
inline constexpr auto kWriteVersion = [](const auto&) { return std::string(kProgramVersion); };
inline constexpr auto kIgnoreVersion = [](auto&, const std::string&) {};
