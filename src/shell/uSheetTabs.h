// The tabs along the bottom of the run view. They only manage themselves; the sheets follow through
// the four events. GUI thread only.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/uStyle.h"

class TCanvas;

class TSheetTabs final : public QWidget {
 public:
  static constexpr int kHeight = 20;

  explicit TSheetTabs(QWidget* parent);
  ~TSheetTabs() override { renameEdit_.disconnect(); }

  std::function<void()> OnChange;
  std::function<void()> OnAdd;
  std::function<void(int index)> OnDelete;
  std::function<void(int from, int to)> OnMove;

  int SelectedIndex() const { return selected_; }
  // These ignore an index that has no tab.
  void SelectTab(int index);
  void SetCaption(int index, const std::string& caption);
  std::string GetCaption(int index) const;

  void AddTab();
  // Back to one tab, without any event.
  void Clear();

  // Of the active tab.
  void SetColor(TColor color);
  // Only in edit mode do the tabs have a menu.
  void SetEditMode(bool active);

  // Empty for a tab that is scrolled out of sight.
  QRect TabRect(int index) const { return tabs_[index].bounds; }

 private:
  struct TTab {
    QString caption;
    int width = 0;  // while inactive
    QRect bounds = {};
  };

  int Count() const { return static_cast<int>(tabs_.size()); }
  bool HasTab(int index) const { return index >= 0 && index < Count(); }
  int TabAt(QPoint point) const;
  void Arrange(int firstVisible);
  int FirstVisibleFrom(int start) const;
  int FirstVisibleUpTo(int last) const;

  void Click(QPoint point);
  void OpenMenu(int index, QPoint screenPoint);
  void DeleteTab(int index);
  void SwapWithNext(int index);
  void BeginRename(int index);
  void EndRename();

  void resizeEvent(QResizeEvent*) override { Arrange(firstVisible_); }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent*) override;

  std::vector<TTab> tabs_;
  int selected_ = 0;
  int firstVisible_ = 0;
  int lastVisible_ = 0;
  TColor color_ = kWhite;
  bool editMode_ = false;

  QPoint pressPoint_;
  Qt::MouseButton pressButton_ = Qt::NoButton;  // none once the press has become a drag
  QLineEdit renameEdit_{this};
  int renamed_ = -1;
};
