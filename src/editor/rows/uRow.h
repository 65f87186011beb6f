// The base of the property editor's rows. A row kind is little more than a constructor that puts
// controls on the row and binds them to properties. A row refers to no object: it reads the one it
// is given, and writes to the one that the property editor holds. GUI thread only.
#pragma once

#include <QWidget>

#include "editor/uListing.h"

class QCheckBox;
class QLineEdit;
class TLabel;

class TEEEintrag : public QWidget {
 public:
  static constexpr int kWidth = 380;
  static constexpr int kHeight = 40;

  void LoadValue(const TPersistent& object, TTypedText typed);
  // Shows and enables the row as its page wants it for this object.
  void FollowConditions(const TPersistent& object, bool mayEnable);
  // The room from the row's top to the bottom of the listing.
  virtual void OfferHeight(int) {}

 protected:
  // The horizontal place of a control.
  struct TSpan {
    int left;
    int width;
  };
  static constexpr TSpan kCaptionSpan{10, 128};
  static constexpr int kFieldLeft = 140;

  // The row's caption becomes its object name.
  explicit TEEEintrag(const TRowSetup& setup);

  int Index() const { return index_; }
  QString Caption() const { return objectName(); }

  // Captions shrink and wrap until they fit their place.
  TLabel& AddLabel(TSpan span, const QString& text, bool bold = false);
  QCheckBox& AddCheckBox(TSpan span, const QString& text, TProperty<bool> property);
  // Enter calls `apply`, which tells whether it could use the text. If not, the text stays as
  // typed.
  QLineEdit& AddEdit(TSpan span, std::function<std::string(const TPersistent&)> load,
                     std::function<bool(const std::string&)> apply);
  QLineEdit& AddTextEdit(TSpan span, TProperty<std::string> property);
  // A click on it opens the colour dialog. Gives the action that does so.
  std::function<void()> AddSwatch(TSpan span, TProperty<TColor> property);
  void AddButton(std::function<void()> onClick);
  void AddSubListingButton(const TEditorPage& page);

  // Before writing what a dialog gave, so that the edits will show it.
  void DiscardTypedText();
  void OnLoad(std::function<void(const TPersistent&)> load) { loads_.push_back(std::move(load)); }

  template <class V>
  V Read(const TProperty<V>& property) const {
    return Object() ? property.get(*Object(), index_) : V();
  }
  template <class V>
  void Write(const TProperty<V>& property, const V& value) {
    if (!Object()) return;  // the editor was hidden while a dialog was open
    property.set(*Object(), index_, value);
    Changed();
  }

 private:
  static TPersistent* Object();
  static void Changed();

  void mousePressEvent(QMouseEvent*) override;

  struct TEdit {
    QLineEdit* control;
    std::function<std::string(const TPersistent&)> load;
  };

  const TRowSpec& spec_;
  const int index_;
  std::vector<TEdit> edits_;
  std::vector<std::function<void(const TPersistent&)>> loads_;
  std::unique_ptr<TEEListing> subListing_;
};
