// Shows dialogs inside the main window, in a box over a dimmed picture of it. Timers and the
// interfaces keep running meanwhile. GUI thread only.
#pragma once

#include <QEventLoop>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "common/uSingleton.h"
#include "platform/uLabel.h"

// A title or a button without a text is left out.
struct TEmbeddedModalFormItem {
  QWidget& form;  // in the size that it wants; it stays the caller's
  QString title = {};
  QString okCaption = {};
  QString closeCaption = {};
};

class TEmbeddedModalFormManager final : public QWidget,
                                        public TSingleton<TEmbeddedModalFormManager> {
 public:
  explicit TEmbeddedModalFormManager(QWidget& window);
  ~TEmbeddedModalFormManager() override { parent()->removeEventFilter(this); }

  // True for OK. Escape, a click beside the box, and resizing or closing the window cancel.
  bool ShowModal(const TEmbeddedModalFormItem& item);
  void ShowMessageBox(const QString& title, const QString& text);

  // Without waiting; the dialog stays until HideForm.
  void Show(const TEmbeddedModalFormItem& item);
  void HideForm();

 private:
  void Arrange();
  void EndModal(bool accepted);

  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent*) override;

  QImage snapshot_;
  QRect box_;
  QSize formSize_;
  TLabel titleLabel_{this};
  QScrollArea content_{this};
  QPushButton okButton_{this};
  QPushButton closeButton_{this};
  QEventLoop loop_;
};

inline TEmbeddedModalFormManager& Dialogs() { return TEmbeddedModalFormManager::Instance(); }
