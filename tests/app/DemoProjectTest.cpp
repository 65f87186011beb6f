/*
 * Loads the demo project in run mode, checks that no element fails to compile, and then looks for
 * each line of the stored file in what the loaded objects save.
 */
#include "common/uStringScan.h"
#include "gui_support/uAppTest.h"
#include "platform/uFiles.h"

namespace {

using DemoProject = TAppTest;

TEST_F(DemoProject, CompilesAndKeepsEveryLineThatItHolds) {
  const std::string path = KELMORA_EXAMPLES "/demo.mora";
  Restart({path, "-runmode"});
  ASSERT_EQ(Sheets().List().size(), 3u);
  for (const TKMElement* element : Sheets().Elements()) {
    EXPECT_NE(element->CompileState(), TCompileState::Failed) << Saved(*element);
  }

  std::string saved;
  for (const TPersistent* object : FileHandling().ProjectObjects()) saved += Saved(*object);
  const std::string stored = ReadWholeFile(path).value_or("");
  // Neither order nor repetition is compared, just that the line turns up somewhere.
  for (std::string_view rest = stored; !rest.empty();) {
    const std::string line = std::string(TakeLine(rest)) + '\n';
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
}

}  // namespace
