// A page of the ribbon: captioned groups side by side, whose controls fill two rows, column by
// column. Everything takes the width that its text needs. GUI thread only.
#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QWidget>

#include <functional>

#include "common/uText.h"
#include "platform/uLabel.h"
#include "shell/controls/uRibbonButton.h"
#include "shell/controls/uShape.h"

class TRibbonPage final : public QWidget {
 public:
  using TCommand = std::function<void()>;

  TRibbonPage(const char* name, TColor color);

  // What is added next goes into this group.
  void AddGroup(const TText& caption);

  // Into the next free row; several controls stand side by side in it.
  void AddRow(std::initializer_list<QWidget*> controls);
  // Over the whole height of a column of its own; several controls stand one above the other.
  void AddColumn(std::initializer_list<QWidget*> controls);

  TRibbonButton& AddButton(const char* name, const TText& caption, const char* picture,
                           TCommand command);
  TRibbonButton& AddTallButton(const char* name, const TText& caption, const char* picture,
                               TCommand command);

  // Controls for AddRow and AddColumn.
  TLabel* NewLabel(const TText& caption, const char* name = "");
  QCheckBox* NewCheckBox(const char* name, const TText& caption);
  TRibbonButton* NewPictureButton(const char* name, const char* picture, TCommand command);
  // An outline around the control.
  TShape* NewFrame(const char* name, QWidget* control);

 private:
  static constexpr int kRows = 2;

  TRibbonButton* NewButton(const char* name, const char* picture, TCommand command);

  QHBoxLayout* groups_;
  QGridLayout* grid_ = nullptr;
  int cell_ = 0;
};
