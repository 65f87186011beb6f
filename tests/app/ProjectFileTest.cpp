/*
 * Drives the project commands of the running application through shortcuts, buttons, command
 * arguments and settings. A test writes a project file, starts the application or a command with
 * it, and then compares file bytes, window title, channels and messages. Commands that may open
 * dialogs go through Run, which answers the dialogs and returns the message texts, so an empty
 * result means that no message box came up.
 */
#include <sys/resource.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <csignal>

#include "common/uProjectPaths.h"
#include "elements/displays/uKMNumericDisp.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The two sheets hold three elements, one numeric display and two buttons. KMUNKNOWN adds none,
// and the tests count on these numbers. The quotes inside denom must survive a round trip.
const std::string kProject = R"(KMGENERAL
consoleActive true
KMCHANNELCOMMENT
5 boiler
KMCOMPORT
disabled true
KMSHEET
name "Öl & <Gas>"
KMNUMERICDISP
source "#5"
KMBUTTON
denom "say "go""
KMUNKNOWN
denom "lost"
KMSHEET
bckColor $000000FF
KMBUTTON
)";

class ProjectFile : public TAppTest {
 protected:
  // Runs the command and picks `path` in its file dialog. Gives the messages that came up.
  static std::string Run(const std::function<void()>& command, const std::string& path = "") {
    std::string messages;
    WithDialogs(command, [&](QWidget& widget) {
      if (const auto* box = qobject_cast<QMessageBox*>(&widget))
        messages += box->text().toStdString();
      // A dialog with this line edit gets the path; one without it is just accepted.
      if (auto* edit = widget.findChild<QLineEdit*>("fileNameEdit")) edit->setText(path.c_str());
      dynamic_cast<QDialog&>(widget).accept();
    });
    return messages;
  }

  static std::function<void()> Shortcut(Qt::Key key) {
    return [key] { QTest::keyClick(MainForm().windowHandle(), key, Qt::ControlModifier); };
  }
};

TEST_F(ProjectFile, SavingLoadingAndSavingGivesTheSameBytes) {
  MainForm().SelectTab(TMainTab::Run);
  EXPECT_EQ(Run(Shortcut(Qt::Key_O), WriteFile("plant.b/first.mora", kProject)), "");
  EXPECT_EQ(MainForm().windowTitle(), "first - Kelmora");
  EXPECT_EQ(Sheets().Tabs().SelectedIndex(), 0);
  // The name is given without its extension, yet the file arrives as second.mora.
  EXPECT_EQ(Run([] { Click("IconButtonSaveAs"); }, Path("second")), "");
  const std::string saved = ReadFile("second.mora");
  EXPECT_THAT(saved,
              StartsWith("KMGENERAL\nversion \"V1.8\"\nshowCompileState true\nconsoleActive true"));
  EXPECT_THAT(saved, HasSubstr("KMCHANNELCOMMENT\n5 boiler\nKMCOMPORT\n"));
  EXPECT_THAT(saved, HasSubstr("denom \"say \"go\"\"\n"));

  Restart({Path("second.mora"), "-RunMode"});
  EXPECT_EQ(Sheets().List().size(), 2u);
  EXPECT_EQ(Sheets().Elements().size(), 3u);
  // Emptied first, so that the comparison below fails unless the shortcut really writes the file
  // again.
  WriteFile("second.mora", "");
  EXPECT_EQ(Run(Shortcut(Qt::Key_S)), "");
  EXPECT_EQ(ReadFile("second.mora"), saved);
}

TEST_F(ProjectFile, NewLeavesNothingOfTheOldProject) {
  Restart({WriteFile("p.mora", kProject), "-connect"});
  EXPECT_TRUE(Terminal().Connected());
  // Gives channel 5 a value beside its comment and the display that reads it, so that there are
  // three things to clear.
  Receive("#5F1;");
  Click("IconButtonNeu");
  EXPECT_FALSE(Terminal().Connected());
  EXPECT_EQ(MainForm().ActiveTab(), TMainTab::Edit);
  EXPECT_EQ(MainForm().windowTitle(), "Kelmora");
  EXPECT_EQ(FileHandling().ProjectObjects().size(), 3u) << "settings, comments and one sheet";
  EXPECT_EQ(Terminal().Channel(5).value, 0);
  EXPECT_EQ(Terminal().Channel(5).comment, "");
  EXPECT_TRUE(Terminal().Channel(5).inputs.empty());
}

TEST_F(ProjectFile, AFullDiskLeavesTheOldFileWhole) {
  Restart({WriteFile("p.mora", kProject)});
  // Without this, the signal for exceeding the size limit would kill the process; ignored, it lets
  // the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  ::getrlimit(RLIMIT_FSIZE, &usual);
  // The project is longer than 100 bytes, so saving must fail. The hard limit stays as it was,
  // which lets the soft one be raised again.
  const rlimit full{100, usual.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &full);
  const std::string messages = Run([] { FileHandling().Save(); });
  ::setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_THAT(messages, StartsWith("Fehler beim Speichern"));
  EXPECT_EQ(ReadFile("p.mora"), kProject);
  // No half-written second file may stay beside the old one.
  EXPECT_EQ(QDir(Path("").c_str()).entryList(QDir::Files).size(), 1);
}

TEST_F(ProjectFile, AnUnreadableFileLosesItsNameAndAMissingOneKeepsIt) {
  // Writing a file below it makes unreadable.mora a directory, which exists but can't be read as a
  // project.
  WriteFile("unreadable.mora/is_a_directory", "");
  for (const auto& [name, kept] : {std::pair{"unreadable.mora", false}, {"missing.mora", true}}) {
    const std::string path = Path(name);
    EXPECT_EQ(Run([&] { TCmdArgs({path}).Proceed(); }),
              "Fehler beim Öffnen der Datei \"" + path + '"');
    EXPECT_EQ(ProjectFileName(), kept ? path : "");
  }
}

TEST_F(ProjectFile, TheSettingsBringBackTheLastProject) {
  Restart({WriteFile("last.mora", kProject)});
  GlobalSettings().SetAutoLoadProject(true);
  GlobalSettings().SetStartInRunMode(true);
  MainForm().close();
  EXPECT_EQ(ReadFile("kelmora.settings"),
            "KMGLOBALGENERAL\nkmVersion \"V1.8\"\nlanguage \"nn\"\nprojectPath \"" + Path("") +
                "\"\nlastProjectFile \"last.mora\"\ndecimalSeparator system\n"
                "autoLoadProject true\nstartInRunMode true\n");

  Restart({"-connect"});
  EXPECT_EQ(Sheets().Elements().size(), 3u);
  EXPECT_EQ(MainForm().ActiveTab(), TMainTab::Run);
  // The project's one interface is disabled, so an attempt to connect would have succeeded.
  EXPECT_FALSE(Terminal().Connected()) << "-connect counts only behind a first argument";

  // A last project that has vanished leaves no name, unlike a missing file given as an argument.
  QFile::remove(Path("last.mora").c_str());
  Restart();
  EXPECT_EQ(ProjectFileName(), "");
}

}  // namespace
