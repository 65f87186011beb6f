// The fixture of the elements that the user operates.
#pragma once

#include "gui_support/uAppTest.h"

class TControlTest : public TAppTest {
 protected:
  using TFrames = std::vector<std::string>;

  // A new element that sends on channel 5, in a connected system.
  template <class Kind>
  Kind& Running(const std::string& lines = "") {
    Terminal().Disconnect();
    Kind& element = Add<Kind>("source \"#5\"\n" + lines);
    port_ = &Connect();
    return element;
  }
  TFrames Sent() { return port_->TakeSent(); }

  // The keys of the element's section, in their order.
  static std::string Keys(const TKMElement& element) {
    std::string keys;
    for (const QString& line : QString(Saved(element).c_str()).trimmed().split('\n')) {
      keys += (keys.empty() ? "" : " ") + line.section(' ', 0, 0).toStdString();
    }
    return keys;
  }

  // Goes through the window, so that Qt makes a double click of it as it does of the user's.
  static void DoubleClick(QWidget& widget) {
    QTest::mouseDClick(MainForm().windowHandle(), Qt::LeftButton, {},
                       widget.mapTo(&MainForm(), widget.rect().center()));
  }

 private:
  TProbePort* port_ = nullptr;
};
