// The fixture of tests that need the whole program, in a window that nobody sees.
#pragma once

#include <QtTest/qtest_widgets.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/uInit.h"
#include "support/uProbes.h"
#include "support/uWait.h"

class TAppTest : public testing::Test {
 protected:
  TAppTest() { Restart(); }

  // Starts the program anew, with the settings file as it is.
  void Restart(std::vector<std::string> arguments = {});

  // No window manager gives the keyboard back after a menu or a dialog.
  static void ActivateWindow();

  // Files in a directory of the test's own.
  std::string Path(const std::string& name) const;
  std::string WriteFile(const std::string& name, const std::string& contents) const;
  std::string ReadFile(const std::string& name) const;

  // A new element on the current sheet, with these lines of its section applied.
  template <class Kind>
  Kind& Add(std::string_view lines = "") {
    Kind::Kind().fileSet.Load(lines);
    return dynamic_cast<Kind&>(*Sheets().Current().Elements().back());
  }
  static std::string Saved(const TPersistent& object);

  // Selects the run tab and connects, with a probe as the only interface.
  TProbePort& Connect();
  // Takes the frames as an interface would, and refreshes the elements.
  static void Receive(std::string_view frames);

  // The first descendant of that type, or of that object name.
  template <class Widget = QWidget>
  static Widget& Find(const QString& name = {}, const QWidget& parent = MainForm()) {
    for (QWidget* child : parent.findChildren<QWidget*>(name)) {
      if (auto* found = dynamic_cast<Widget*>(child)) return *found;
    }
    throw std::runtime_error("no such widget: " + name.toStdString());
  }
  static void Click(const QString& name) { QTest::mouseClick(&Find(name), Qt::LeftButton); }
  // Chooses from the popup menu that is open.
  static void Choose(const QString& item);
  // Runs `command`, and `answer` with each modal dialog that it opens, the platform's or our own.
  // Gives the number of dialogs.
  static int WithDialogs(const std::function<void()>& command,
                         const std::function<void(QWidget&)>& answer);

  // What the labels inside the widget say.
  static std::vector<std::string> Captions(const QWidget& widget);
  static TColor Pixel(QWidget& widget, int x, int y);
  // The send animations that have started on the control since the last call.
  static std::vector<TSendState> TakeAnimations(QWidget& control);

 private:
  QTemporaryDir directory_;
  std::optional<TGlobal> global_;
};
