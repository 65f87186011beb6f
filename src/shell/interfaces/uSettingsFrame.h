// The base of the frames that edit an interface. A kind's constructor lists its rows and binds each
// to a getter and a setter; the base loads them, and applies them all whenever one has been edited.
// There is one frame for each kind. GUI thread only.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

#include "shell/interfaces/uPortBox.h"

inline const TText kEnabledCaption("tsettingsframe.checkboxenabled.caption", "aktiv");
inline const TText kPortCaption("tsettingsframe.labelport.caption", "Port");
inline const TText kTimeoutCaption("tsettingsframe.labeltimeout.caption", "Timeout");

class TSettingsFrame : public QWidget {
 public:
  // Edits the box's interface from now on.
  void LoadFromPort(TPortBox& box);
  void ForgetPort() { box_ = nullptr; }

 protected:
  static constexpr int kUsualHeight = 270;

  // `height` is that of the settings panel while the channel filter is off.
  TSettingsFrame(const char* name, const TText& heading, int height = kUsualHeight);

  // The rows, from the top down.
  void AddGroup(const TText& caption);
  QLineEdit& AddEdit(const char* name, const TText& label, const TText* unit = nullptr);
  // Any text may be typed.
  QLineEdit& AddCombo(const char* name, const TText& label, const QStringList& presets,
                      const TText* unit = nullptr);
  QComboBox& AddChoice(const char* name, const TText& label, const QStringList& items);
  QCheckBox& AddCheckBox(const char* name, const TText& label);
  // The last row.
  void AddChannelFilter();

  // A second panel with what the machine has to offer. It is filled each time the frame is shown.
  void AddAddressTable(const char* name, const TText& heading,
                       std::function<std::vector<std::string>()> list,
                       std::function<void(const QString&)> pick);

  // See BindProperty for the accessors. After applying, the field shows what the getter gives.
  template <class Port>
  void Bind(QLineEdit& edit, auto get, auto set) {
    BindEdit(edit, BindProperty<std::string, Port>(get, set));
  }
  template <class Port>
  void Bind(QCheckBox& checkBox, auto get, auto set) {
    BindCheckBox(checkBox, BindProperty<bool, Port>(get, set));
  }
  // A sign is dropped, and a text that is no number changes nothing.
  template <class Port>
  void BindWholeNumber(QLineEdit& edit, auto get, auto set) {
    BindNumberEdit(edit, BindProperty<int, Port>(get, set));
  }
  // `values` are in the order of the items. A setting that is none of them leaves the choice.
  template <class Port, class Value>
  void BindChoice(QComboBox& choice, std::vector<Value> values, auto get, auto set) {
    const TProperty<Value> setting = BindProperty<Value, Port>(get, set);
    fields_.push_back({[=, &choice](const TKMPort& port) {
                         const auto found = std::ranges::find(values, setting.get(port, 0));
                         if (found == values.end()) return;
                         choice.setCurrentIndex(static_cast<int>(found - values.begin()));
                       },
                       [=, &choice](TKMPort& port) {
                         const int index = choice.currentIndex();
                         if (index >= 0) setting.set(port, 0, values[index]);
                       }});
  }

  void Apply();
  // As if the user had typed it: leaving the field will apply it.
  static void TypeInto(QLineEdit& edit, const QString& text);

 private:
  struct TField {
    std::function<void(const TKMPort&)> load;
    std::function<void(TKMPort&)> apply;  // null for a control that makes its own changes
  };

  void AddRow(const char* name, const TText& label, QWidget* control, const TText* unit = nullptr);
  QLineEdit* NewChannelEdit(const char* name, int (TKMPort::*get)() const,
                            void (TKMPort::*set)(int));
  void BindEdit(QLineEdit& edit, const TProperty<std::string>& setting);
  void BindNumberEdit(QLineEdit& edit, const TProperty<int>& setting);
  void BindCheckBox(QCheckBox& checkBox, const TProperty<bool>& setting);

  // Every change to the interface goes through here.
  void Change(const std::function<void(TKMPort&)>& change);
  void ShowSwitches();
  void showEvent(QShowEvent*) override;

  const int height_;
  TPortBox* box_ = nullptr;
  std::vector<TField> fields_;
  std::function<void()> updateAddresses_;

  QWidget* const panel_;
  QWidget* const heading_;
  QWidget* const rows_;
  QWidget* const ranges_;
  QGridLayout* const grid_;
};
