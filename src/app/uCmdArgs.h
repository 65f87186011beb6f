// The command line. GUI thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TCmdArgs {
 public:
  // Without the program's own name.
  explicit TCmdArgs(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

  void Proceed() const;

 private:
  // Whether any argument begins with it, in whatever case.
  bool HasOption(std::string_view option) const;

  std::vector<std::string> arguments_;
};
