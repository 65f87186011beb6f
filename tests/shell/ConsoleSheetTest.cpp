/*
 * Feeds frames to the terminal and checks the console's memo, its record file and the status
 * lights. The memo and the file each have their own checkbox, and recording also needs a
 * connection. Received text reaches the memo at an Update, which the tests call themselves.
 */
#include <QCheckBox>
#include <QFileDialog>
#include <QScrollBar>

#include "common/uProjectPaths.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::MatchesRegex;

const std::string kHeader = "--- [0-9.]{10} [0-9]{2}:[0-9]{2}\\.[0-9]{2} ---\n";

class ConsoleSheet : public TAppTest {
 protected:
  ConsoleSheet() {
    SetProjectDirectory(Path(""));
    MainForm().SelectTab(TMainTab::Console);
  }

  static void Toggle(const char* name) { Find<QCheckBox>(name).click(); }
  static TColor Outline(const char* name) { return Find<TShape>(name).Outline(); }
  static QPlainTextEdit& Memo() { return Find<QPlainTextEdit>("MemoCons"); }
  static std::string Shown(std::string_view frames) {
    Receive(frames);
    Cons().Update();
    return Memo().toPlainText().toStdString();
  }
};

TEST_F(ConsoleSheet, ContinuesALineUntilABreak) {
  EXPECT_FALSE(Terminal().Receive("#0Slost;", nullptr, true));
  Toggle("CheckBoxConsActive");
  // A backslash followed by n breaks the line like a real break, and a carriage return with its
  // line feed counts once.
  const std::pair<const char*, const char*> kCases[] = {
      {"#0SEins\\n;#0S<b>;#0F12,30;#0S;", " Eins\n<b>12,30"},
      {"#0Sa\r\nb\nc\\n\\n;", " a\nb\nc\n\n"},
      {"#0Sa\rb\\nc;", " a\nb\nc"},
  };
  for (const auto& [frames, text] : kCases) {
    Click("ButtonClear1");
    EXPECT_EQ(Shown(frames), text);
  }
  // The two bytes of the ä come in separate frames; the c is left over from the last case.
  Shown("#0S\xC3;");
  EXPECT_TRUE(Shown("#0S\xA4;").ends_with("cä"));
}

TEST_F(ConsoleSheet, KeepsTheLastLinesAndBreaksEndlessOnesOnlyOnScreen) {
  Toggle("CheckBoxConsActive");
  Toggle("CheckBoxConsRec");
  Connect();
  std::string endless;
  for (int i = 0; i < 25; ++i) {
    endless += std::string(200, 'x');
    Shown("#0S" + std::string(200, 'x') + ';');
  }
  // Of 5,000 characters without a break, the first line on screen takes 4,096, counting the
  // leading space. The file gets them unbroken.
  EXPECT_EQ(Shown(""), ' ' + endless.substr(0, 4095) + '\n' + endless.substr(4095));
  EXPECT_THAT(ReadFile("ConsoleLog.txt"), testing::EndsWith("---\n" + endless));

  for (const int linesAtOnce : {1, 250}) {
    for (int line = 1; line <= 250; ++line) {
      // In the second pass each frame holds 5 lines, so an Update after 50 frames brings 250 at
      // once, more than the 200 that are kept. Block 201 is the empty one after the last break.
      Receive("#0S" + std::string(linesAtOnce == 1 ? 0 : 4, '\n') + std::to_string(line) + "\\n;");
      if (linesAtOnce == 1 || line % 50 == 0) Cons().Update();
    }
    EXPECT_EQ(Memo().blockCount(), 201);
    EXPECT_TRUE(Shown("").ends_with("\n250\n"));
  }
  MainForm().SelectTab(TMainTab::Console);
  EXPECT_GT(Memo().verticalScrollBar()->value(), 150);
  Shown("#0S\n\n\n;");
  EXPECT_EQ(Memo().verticalScrollBar()->value(), Memo().verticalScrollBar()->maximum());
}

TEST_F(ConsoleSheet, RecordsWhileConnectedAndAppendsUntilAFileIsChosen) {
  WriteFile("record.dat", "old");
  ProjectSettings().SetConsoleRecFile("");
  Toggle("CheckBoxConsRec");
  EXPECT_EQ(Outline("StatusFrameConsRec"), kYellow);
  Connect();
  EXPECT_EQ(Outline("StatusFrameConsRec"), kLime);
  EXPECT_EQ(Outline("StatusFrame1"), 0xB4B4B4u);
  EXPECT_EQ(WithDialogs([] { Cons().ChooseFile(); }, [](QWidget& dialog) { dialog.close(); }), 0);
  Receive("#0Sone\\n;");
  Toggle("CheckBoxConsRec");
  Toggle("CheckBoxConsRec");
  Receive("#0Stwo;");
  Terminal().Disconnect();
  // The first recording replaced "old"; switching off and on again appended a second header and
  // its text.
  EXPECT_THAT(ReadFile("record.dat"), MatchesRegex(kHeader + "one\n\n" + kHeader + "two"));
  // Only the recording was on, so the memo holds no more than its leading space.
  EXPECT_EQ(Shown(""), " ");

  MainForm().SelectTab(TMainTab::Console);
  WithDialogs([] { Click("ButtonConsFile"); },
              [&](QWidget& dialog) {
                Find<QLineEdit>("fileNameEdit", dialog).setText(Path("record.dat").c_str());
                static_cast<QDialog&>(dialog).accept();
              });
  // Choosing a file, even the same one, makes the next recording start afresh. The name is kept
  // relative to the project.
  EXPECT_EQ(ProjectSettings().GetConsoleRecFile(), "record.dat");
  Connect();
  EXPECT_THAT(ReadFile("record.dat"), MatchesRegex(kHeader));
}

TEST_F(ConsoleSheet, ARecordFileThatFailsLightsTheReceiveLoss) {
  Toggle("CheckBoxConsRec");
  // /dev/full opens but refuses every write, while the missing folder already fails at opening.
  for (const char* name : {"/dev/full", "no/such/folder"}) {
    TProbeLosses losses;
    ProjectSettings().SetConsoleRecFile(name);
    Connect();
    EXPECT_TRUE(losses.IsLit(TLoss::Receive)) << name;
    Terminal().Disconnect();
  }
}

}  // namespace
