// The floor for memory and start-up time: a Qt window with 100 labels. It prints a line once it has
// been painted.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

class TBareWindow final : public QWidget {
  void paintEvent(QPaintEvent*) override {
    QTimer::singleShot(0, [] {
      std::puts("painted");
      std::fflush(stdout);
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  TBareWindow window;
  window.resize(954, 524);
  for (int i = 0; i < 100; ++i) {
    (new QLabel(QString::number(i), &window))->setGeometry(i % 10 * 95, i / 10 * 38, 90, 36);
  }
  window.show();
  return QApplication::exec();
}
