#include "shell/interfaces/uSettingsFrame.h"

#include <QListWidget>
#include <QPushButton>

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "shell/interfaces/uChannelEdit.h"
#include "shell/uToolView.h"

namespace {

const TText kFilter("tsettingsframe.labelfilter.caption", "Kanalfilter");
const TText kFirstRange("tsettingsframe.labelrange1.caption", "Bereich 1");
const TText kSecondRange("tsettingsframe.labelrange2.caption", "Bereich 2");
const TText kTo("tsettingsframe.labelto.caption", "bis");
const TText kRefresh("tsettingsframe.buttonrefresh.caption", "Aktualisieren");

constexpr int kFrameWidth = 548;
constexpr int kAddressPanelWidth = 208;
constexpr int kRangesHeight = 74;
constexpr int kLabelWidth = 110;
constexpr int kChannelEditWidth = 60;
constexpr int kPadding = 12;
constexpr int kGap = 6;
const TFont kHeadingFont{.size = 11, .bold = true};
const TFont kGroupFont{.bold = true};

TLabel* NewLabel(const TText& caption, const TFont& font = {}) {
  auto* const label = new TLabel;
  label->SetFont(font);
  BindText(*label, caption);
  return label;
}

TLabel* NewChannelLabel(int channel) {
  auto* const label = new TLabel;
  label->setText(TChannelEdit::Caption(channel));
  label->setIndent(3);
  return label;
}

QCheckBox* NewCheckBox() {
  auto* const checkBox = new QCheckBox;
  BindText(*checkBox, kEnabledCaption);
  return checkBox;
}

QWidget* NewPanel(const char* name) {
  auto* const panel = new TShape(nullptr, kPanelColor, kPanelOutline);
  panel->setObjectName(name);
  panel->setAttribute(Qt::WA_NoMousePropagation);  // a click on the background would deselect
  auto* const layout = new QVBoxLayout(panel);
  layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  layout->setSpacing(kGap);
  return panel;
}

QGridLayout* NewGrid(QWidget* parent) {
  auto* const grid = new QGridLayout(parent);
  grid->setContentsMargins({});
  grid->setSpacing(kGap);
  grid->setColumnMinimumWidth(0, kLabelWidth);
  return grid;
}

void ShowText(QLineEdit& edit, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (edit.text() != shown) edit.setText(shown);
}

}  // namespace

TSettingsFrame::TSettingsFrame(const char* name, const TText& heading, int height)
    : height_(height),
      panel_(NewPanel("PortPanel")),
      heading_(NewLabel(heading, kHeadingFont)),
      rows_(new QWidget),
      ranges_(new QWidget),
      grid_(NewGrid(rows_)) {
  setObjectName(name);
  setFixedWidth(kFrameWidth);
  grid_->setColumnStretch(1, 1);
  grid_->setAlignment(Qt::AlignTop);
  ranges_->setFixedHeight(kRangesHeight - kGap);

  QCheckBox* const enabled = NewCheckBox();
  enabled->setObjectName("CheckBoxEnabled");
  fields_.push_back(
      {[enabled](const TKMPort& port) { enabled->setChecked(!port.GetDisabled()); }, nullptr});
  connect(enabled, &QCheckBox::toggled, [this](bool checked) {
    Change([checked](TKMPort& port) { port.SetDisabled(!checked); });
  });

  auto* const top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(enabled);
  auto* const content = static_cast<QVBoxLayout*>(panel_->layout());
  content->addLayout(top);
  content->addWidget(rows_, 1);
  content->addWidget(ranges_);

  // The panels share the first row, and so its height.
  auto* const panels = new QGridLayout(this);
  panels->setContentsMargins({});
  panels->setHorizontalSpacing(kGap);
  panels->setVerticalSpacing(0);
  panels->addWidget(panel_, 0, 0);
  panels->setRowStretch(1, 1);
}

void TSettingsFrame::LoadFromPort(TPortBox& box) {
  box_ = nullptr;  // what is loaded is no change
  for (const TField& field : fields_) field.load(box.Port());
  box_ = &box;
  ShowSwitches();
}

void TSettingsFrame::AddGroup(const TText& caption) {
  grid_->addWidget(NewLabel(caption, kGroupFont), grid_->rowCount(), 0, 1, 2);
}

QLineEdit& TSettingsFrame::AddEdit(const char* name, const TText& label, const TText* unit) {
  auto* const edit = new QLineEdit;
  connect(edit, &QLineEdit::editingFinished, [this] { Apply(); });
  AddRow(name, label, edit, unit);
  return *edit;
}

QLineEdit& TSettingsFrame::AddCombo(const char* name, const TText& label,
                                    const QStringList& presets, const TText* unit) {
  auto* const combo = new QComboBox;
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->addItems(presets);
  connect(combo, &QComboBox::activated, [this] { Apply(); });
  connect(combo->lineEdit(), &QLineEdit::editingFinished, [this] { Apply(); });
  AddRow(name, label, combo, unit);
  return *combo->lineEdit();
}

QComboBox& TSettingsFrame::AddChoice(const char* name, const TText& label,
                                     const QStringList& items) {
  auto* const choice = new QComboBox;
  choice->addItems(items);
  choice->setCurrentIndex(-1);
  connect(choice, &QComboBox::activated, [this] { Apply(); });
  AddRow(name, label, choice);
  return *choice;
}

QCheckBox& TSettingsFrame::AddCheckBox(const char* name, const TText& label) {
  QCheckBox* const checkBox = NewCheckBox();
  AddRow(name, label, checkBox);
  return *checkBox;
}

void TSettingsFrame::AddChannelFilter() {
  grid_->setAlignment({});
  grid_->setRowStretch(grid_->rowCount(), 1);
  QCheckBox& active = AddCheckBox("CheckBoxFilter", kFilter);
  fields_.push_back(
      {[&active](const TKMPort& port) { active.setChecked(port.GetFilterActive()); }, nullptr});
  connect(&active, &QCheckBox::toggled, [this](bool checked) {
    Change([checked](TKMPort& port) { port.SetFilterActive(checked); });
  });

  QGridLayout* const grid = NewGrid(ranges_);
  const auto addRange = [grid](int row, const TText& caption, QWidget* first, QWidget* last) {
    grid->addWidget(NewLabel(caption), row, 0);
    grid->addWidget(first, row, 1);
    grid->addWidget(NewLabel(kTo), row, 2);
    grid->addWidget(last, row, 3);
  };
  using T = TKMPort;
  QLineEdit* const lowest = NewChannelEdit("EditFilterA", &T::GetFilterMin, &T::SetFilterMin);
  QLineEdit* const highest = NewChannelEdit("EditFilterB", &T::GetFilterMax, &T::SetFilterMax);
  addRange(0, kFirstRange, NewChannelLabel(0), NewChannelLabel(kFirstFilteredChannel - 1));
  addRange(1, kSecondRange, lowest, highest);
  grid->setColumnStretch(grid->columnCount(), 1);
}

void TSettingsFrame::AddAddressTable(const char* name, const TText& heading,
                                     std::function<std::vector<std::string>()> list,
                                     std::function<void(const QString&)> pick) {
  auto* const table = new QListWidget;
  table->setObjectName(name);
  table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  connect(table, &QListWidget::itemClicked, [pick](QListWidgetItem* item) { pick(item->text()); });
  updateAddresses_ = [table, list] {
    table->clear();
    for (const std::string& address : list()) table->addItem(QString::fromStdString(address));
  };

  auto* const refresh = new QPushButton;
  refresh->setObjectName("ButtonRefresh");
  BindText(*refresh, kRefresh);
  connect(refresh, &QPushButton::clicked, updateAddresses_);

  QWidget* const panel = NewPanel("PanelAddresses");
  panel->setFixedWidth(kAddressPanelWidth);
  auto* const content = static_cast<QVBoxLayout*>(panel->layout());
  content->addWidget(NewLabel(heading));
  content->addWidget(table, 1);
  content->addWidget(refresh);
  static_cast<QGridLayout*>(layout())->addWidget(panel, 0, 1);
}

void TSettingsFrame::Apply() {
  Change([this](TKMPort& port) {
    box_->HideLED();
    for (const TField& field : fields_) {
      if (field.apply) field.apply(port);
    }
  });
}

void TSettingsFrame::TypeInto(QLineEdit& edit, const QString& text) {
  edit.selectAll();
  edit.insert(text);
}

void TSettingsFrame::AddRow(const char* name, const TText& label, QWidget* control,
                            const TText* unit) {
  control->setObjectName(name);
  auto* const cell = new QHBoxLayout;
  cell->addWidget(control, 1);
  if (unit) cell->addWidget(NewLabel(*unit), 2);
  const int row = grid_->rowCount();
  grid_->addWidget(NewLabel(label), row, 0);
  grid_->addLayout(cell, row, 1);
}

QLineEdit* TSettingsFrame::NewChannelEdit(const char* name, int (TKMPort::*get)() const,
                                          void (TKMPort::*set)(int)) {
  auto* const edit = new TChannelEdit(
      [this, set](int channel) { Change([=](TKMPort& port) { (port.*set)(channel); }); });
  edit->setObjectName(name);
  edit->setFixedWidth(kChannelEditWidth);
  fields_.push_back(
      {[edit, get](const TKMPort& port) { edit->ShowChannel((port.*get)()); }, nullptr});
  return edit;
}

void TSettingsFrame::BindEdit(QLineEdit& edit, const TProperty<std::string>& setting) {
  const auto load = [&edit, setting](const TKMPort& port) { ShowText(edit, setting.get(port, 0)); };
  fields_.push_back({load, [&edit, setting, load](TKMPort& port) {
                       setting.set(port, 0, edit.text().toStdString());
                       load(port);
                     }});
}

void TSettingsFrame::BindNumberEdit(QLineEdit& edit, const TProperty<int>& setting) {
  const auto load = [&edit, setting](const TKMPort& port) {
    ShowText(edit, std::to_string(setting.get(port, 0)));
  };
  fields_.push_back({load, [&edit, setting, load](TKMPort& port) {
                       const auto number = TryStrToIntCheck(edit.text().toStdString());
                       if (!number || *number == INT_MIN) return;
                       setting.set(port, 0, std::abs(*number));
                       if (*number < 0) load(port);
                     }});
}

void TSettingsFrame::BindCheckBox(QCheckBox& checkBox, const TProperty<bool>& setting) {
  fields_.push_back(
      {[&checkBox, setting](const TKMPort& port) { checkBox.setChecked(setting.get(port, 0)); },
       [&checkBox, setting](TKMPort& port) { setting.set(port, 0, checkBox.isChecked()); }});
  connect(&checkBox, &QCheckBox::toggled, [this] { Apply(); });
}

void TSettingsFrame::Change(const std::function<void(TKMPort&)>& change) {
  if (!box_) return;
  // The system can be connected from outside this tab, and its threads read the settings.
  if (Terminal().Connected()) return LoadFromPort(*box_);
  change(box_->Port());
  box_->ShowSummary();
  ShowSwitches();
}

void TSettingsFrame::ShowSwitches() {
  const TKMPort& port = box_->Port();
  for (QWidget* part : {heading_, rows_, ranges_}) part->setDisabled(port.GetDisabled());
  ranges_->setVisible(port.GetFilterActive());
  panel_->setFixedHeight(height_ + (port.GetFilterActive() ? kRangesHeight : 0));
}

void TSettingsFrame::showEvent(QShowEvent*) {
  if (updateAddresses_) updateAddresses_();
}
