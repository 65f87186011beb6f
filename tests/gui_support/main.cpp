#include <gtest/gtest.h>

#include <QApplication>

#include "platform/uCanvas.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");  // on what an unseen window cannot do
  const QApplication application(argc, argv);
  ApplyProgramLook();
  return RUN_ALL_TESTS();
}
