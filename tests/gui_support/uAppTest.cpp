/*
 * Runs the whole program inside the test process and gives tests the means to work it as a user or
 * a peer would. Restart builds the program's global object anew over the same directory, so
 * settings and files survive while references to forms and elements do not. Connect and Receive
 * replace the outside world, and the remaining helpers deal with menus, dialogs and what is
 * painted.
 */
#include "gui_support/uAppTest.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "common/uConversions.h"
#include "platform/uCanvas.h"
#include "platform/uFiles.h"

void TAppTest::Restart(std::vector<std::string> arguments) {
  // The old program has to be gone before the new one is made, because the two would otherwise
  // exist at the same time.
  global_.reset();
  ApplyTranslation({});
  global_.emplace(Path("kelmora.settings"));
  SetDecimalSeparator('.');
  global_->SecondInit(TCmdArgs(std::move(arguments)));
  ActivateWindow();
}

void TAppTest::ActivateWindow() {
  MainForm().activateWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&MainForm()));
}

std::string TAppTest::Path(const std::string& name) const {
  return directory_.path().toStdString() + '/' + name;
}

std::string TAppTest::WriteFile(const std::string& name, const std::string& contents) const {
  EXPECT_TRUE(QFileInfo(Path(name).c_str()).dir().mkpath("."));
  EXPECT_TRUE(TFileReplacer(Path(name)).Commit(contents));
  return Path(name);
}

std::string TAppTest::ReadFile(const std::string& name) const {
  return ReadWholeFile(Path(name)).value_or("(unreadable)");
}

std::string TAppTest::Saved(const TPersistent& object) {
  std::string text;
  object.FileSet().Save(object, text);
  return text;
}

// Disconnects before the old ports are freed, so a test may call it again; the port from an
// earlier call must not be used after that.
TProbePort& TAppTest::Connect() {
  Terminal().Disconnect();
  TKMPort::FreeAll();
  auto& port = TKMPort::CreatePort<TProbePort>();
  MainForm().SelectTab(TMainTab::Edit);  // so that the next line compiles in any case
  MainForm().SelectTab(TMainTab::Run);
  Terminal().Connect();
  return port;
}

// Several frames may stand in one string. The elements are refreshed once after the last, so they
// show the final values.
void TAppTest::Receive(std::string_view frames) {
  FrameDatagram(frames, [](std::string_view frame, bool forward) {
    Terminal().Receive(frame, nullptr, forward);
  });
  AllElements().RefreshDirtyElements();
}

// Submenus are searched too, and the first item with that text is taken. The menu closes and the
// window becomes active before the action runs, so that whatever the action opens finds the
// keyboard where it belongs.
void TAppTest::Choose(const QString& item) {
  auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  for (QAction* action : menu->findChildren<QAction*>()) {
    if (action->text() != item) continue;
    menu->close();
    ActivateWindow();
    return action->trigger();
  }
  FAIL() << "no such item: " << item.toStdString();
}

// A modal dialog keeps `command` from returning but still runs the event loop, so the timer can
// reach it from there. Our own dialogs are no modal widgets to Qt and are recognised by their
// visible OK button. The answer must close the dialog: one that is still open at the next tick is
// answered and counted again.
int TAppTest::WithDialogs(const std::function<void()>& command,
                          const std::function<void(QWidget&)>& answer) {
  int count = 0;
  QTimer poll;
  poll.callOnTimeout([&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog && Find("ButtonOK", Dialogs()).isVisible()) dialog = &Dialogs();
    if (!dialog) return;
    ++count;
    answer(*dialog);
  });
  poll.start(10);
  command();
  return count;
}

std::vector<std::string> TAppTest::Captions(const QWidget& widget) {
  std::vector<std::string> captions;
  for (const QLabel* label : widget.findChildren<QLabel*>()) {
    captions.push_back(label->text().toStdString());
  }
  return captions;
}

TColor TAppTest::Pixel(QWidget& widget, int x, int y) {
  return FromQColor(widget.grab({x, y, 1, 1}).toImage().pixelColor(0, 0));
}

std::vector<TSendState> TAppTest::TakeAnimations(QWidget& control) {
  std::vector<TSendState> states;
  // Goes through a copy of the list, because deleting an animation takes it out of the control's
  // own list.
  for (QObject* child : QObjectList(control.children())) {
    if (const auto* animation = dynamic_cast<TAnim*>(child)) {
      states.push_back(animation->State());
      delete animation;
    }
  }
  return states;
}
