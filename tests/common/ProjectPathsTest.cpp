/*
 * Checks how file names are shortened for storing and completed for opening, relative to the
 * directory of the project file.
 */
#include <gtest/gtest.h>

#include "common/uProjectPaths.h"

namespace {

TEST(ProjectPaths, RelatesNamesToTheProjectsDirectory) {
  SetProjectFileName("/home/pi/plant.b/test.mora");
  EXPECT_EQ(ProjectDirectory(), "/home/pi/plant.b/");
  EXPECT_EQ(RelativeFileName("/home/pi/plant.b/log"), "log");
  // Only a file directly in the project's directory is shortened. A name with a subdirectory would
  // not be completed again, as "sub/t.txt" below shows.
  EXPECT_EQ(RelativeFileName("/home/pi/plant.b/sub/pic.png"), "/home/pi/plant.b/sub/pic.png");

  const std::pair<const char*, const char*> kCases[] = {{"", ""},
                                                        {"pic.png", "/home/pi/plant.b/pic.png"},
                                                        {"../t.txt", "/home/pi/plant.b/../t.txt"},
                                                        {"sub/t.txt", "sub/t.txt"},
                                                        {"/var/a.b/log", "/var/a.b/log"}};
  for (const auto& [stored, opened] : kCases) EXPECT_EQ(AbsoluteFileName(stored), opened);
}

}  // namespace
