// An X server with a window manager, and the real program on it.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <string>

class TDesktop {
 public:
  TDesktop();
  ~TDesktop();

  // A file in the directory that holds a copy of the program, and in which it starts.
  std::string Path(const std::string& name) const;

  // A notification area in the top left corner.
  void StartTray();
  void ClickTray();

  // Waits for the window with that title.
  void Start(const QStringList& arguments, const QString& title);
  // Ends the program with SIGTERM, and gives its exit status.
  int Terminate();

  // In the coordinates of the window.
  void Click(int x, int y);
  // The window's pixels in that area, to compare with others.
  QByteArray Look(int x, int y, int width, int height);
  void Minimize();
  // Whether the window manager lists a state of the window that begins like this.
  bool HasState(const QByteArray& state);

 private:
  QByteArray Run(const QString& tool, const QStringList& arguments);

  QTemporaryDir directory_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  QProcess server_;
  QProcess windowManager_;
  QProcess tray_;
  QProcess program_;
  QString window_;
};
