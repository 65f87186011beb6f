#include "shell/ribbon/uRibbonPage.h"

#include "platform/uCanvas.h"

namespace {

constexpr int kCaptionHeight = 18;
constexpr int kGap = 4;
constexpr int kGroupGap = 7;
constexpr int kPictureButtonSize = 28;
constexpr TColor kSeparator = 0xD8CDC3;
const TFont kGroupFont{.size = 8, .color = 0x686868};

QLayout* Lined(QBoxLayout* layout, int spacing, std::initializer_list<QWidget*> controls) {
  layout->setSpacing(spacing);
  for (QWidget* control : controls) layout->addWidget(control);
  return layout;
}

}  // namespace

TRibbonPage::TRibbonPage(const char* name, TColor color) : groups_(new QHBoxLayout(this)) {
  setObjectName(name);
  SetBackground(*this, color);
  groups_->setContentsMargins(kGroupGap, 3, 0, 5);
  groups_->setSpacing(kGroupGap);
  groups_->addStretch(1);
}

void TRibbonPage::AddGroup(const TText& caption) {
  TLabel* const label = NewLabel(caption);
  label->SetFont(kGroupFont);
  label->setAlignment(Qt::AlignCenter);
  label->setFixedHeight(kCaptionHeight);
  grid_ = new QGridLayout;
  grid_->setSpacing(kGap);
  for (int row = 0; row < kRows; ++row) grid_->setRowMinimumHeight(row, TRibbonButton::kHeight);
  cell_ = 0;

  auto* const group = new QVBoxLayout;
  group->setSpacing(0);
  group->addWidget(label);
  group->addLayout(grid_, 1);
  auto* const separator = new TShape(this, {}, kSeparator);
  separator->setFixedWidth(1);
  groups_->insertLayout(groups_->count() - 1, group);
  groups_->insertWidget(groups_->count() - 1, separator);
}

void TRibbonPage::AddRow(std::initializer_list<QWidget*> controls) {
  grid_->addLayout(Lined(new QHBoxLayout, kGap, controls), cell_ % kRows, cell_ / kRows);
  ++cell_;
}

void TRibbonPage::AddColumn(std::initializer_list<QWidget*> controls) {
  const int column = (cell_ + kRows - 1) / kRows;
  grid_->addLayout(Lined(new QVBoxLayout, 0, controls), 0, column, kRows, 1);
  cell_ = (column + 1) * kRows;
}

TRibbonButton& TRibbonPage::AddButton(const char* name, const TText& caption, const char* picture,
                                      TCommand command) {
  TRibbonButton* const button = NewButton(name, picture, std::move(command));
  BindText(*button, caption);
  AddRow({button});
  return *button;
}

TRibbonButton& TRibbonPage::AddTallButton(const char* name, const TText& caption,
                                          const char* picture, TCommand command) {
  TRibbonButton* const button = NewButton(name, picture, std::move(command));
  BindText(*button, caption);
  button->SetAlignHorz(false);
  AddColumn({button});
  return *button;
}

TLabel* TRibbonPage::NewLabel(const TText& caption, const char* name) {
  auto* const label = new TLabel(this);
  label->setObjectName(name);
  BindText(*label, caption);
  return label;
}

QCheckBox* TRibbonPage::NewCheckBox(const char* name, const TText& caption) {
  auto* const box = new QCheckBox(this);
  box->setObjectName(name);
  BindText(*box, caption);
  return box;
}

TRibbonButton* TRibbonPage::NewPictureButton(const char* name, const char* picture,
                                             TCommand command) {
  TRibbonButton* const button = NewButton(name, picture, std::move(command));
  button->setFixedSize(kPictureButtonSize, kPictureButtonSize);
  return button;
}

TShape* TRibbonPage::NewFrame(const char* name, QWidget* control) {
  auto* const frame = new TShape(this);
  frame->setObjectName(name);
  Lined(new QHBoxLayout(frame), 0, {control})->setContentsMargins(kGroupGap, 0, kGap, 0);
  return frame;
}

TRibbonButton* TRibbonPage::NewButton(const char* name, const char* picture, TCommand command) {
  auto* const button = new TRibbonButton(picture, this);
  button->setObjectName(name);
  button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  if (command) connect(button, &QAbstractButton::clicked, std::move(command));
  return button;
}
