// The base of everything that stands on a sheet: a framed panel that is bound to channels.
// SetValue and SetString run in the delivering thread (see TBinding) and must touch no widget; the
// Post operations are for any thread; all else belongs to the GUI thread. Elements are created and
// destroyed only while the system is disconnected.
#pragma once

#include <QWidget>

#include <atomic>
#include <memory>

#include "common/uFileSet.h"
#include "common/uHook.h"
#include "elements/uSendAnim.h"
#include "formula/uBinding.h"
#include "platform/uPostedCall.h"

class TAttachedKMElement;
class TCanvas;
class TKMElement;

// The sheets.
class TElementHost {
 public:
  virtual ~TElementHost() = default;
  // Puts the element on top of the current sheet.
  virtual TKMElement* Adopt(std::unique_ptr<TKMElement>);
  // In the order of the sheets, and on each from the bottom up.
  virtual TPtrList<TKMElement> Elements() const { return {}; }
};

// Edit mode.
class TElementObserver {
 public:
  virtual ~TElementObserver() = default;
  virtual void ElementCreated(TKMElement&) {}
  // Its looks or its bounds.
  virtual void ElementChanged(TKMElement&) {}
  virtual void ElementDeleting(TKMElement&) {}
};

// The web view.
class TValueObserver {
 public:
  virtual ~TValueObserver() = default;
  virtual void ValueShown(TKMElement&) {}
};

inline THook<TElementHost> ElementHost;
inline THook<TElementObserver> ElementObserver;
inline THook<TValueObserver> ValueObserver;

// Each kind has one of these, from its `static const TElementKind& Kind()`.
struct TElementKind {
  const char* typeName;
  TBindingMode bindingMode;
  QSize defaultSize;
  TFLSet fileSet;
};

// Of several bindings, the one whose state comes last here speaks for all.
enum class TCompileState { Idle, Compiled, Failed };
TCompileState CompileStateOf(const TBinding& binding);

class TKMElement : public QWidget, public TBinding, public TPersistent {
 public:
  static constexpr int kMaxDenomLength = 32;
  static constexpr int kMaxUnitLength = 10;
  static constexpr int kMaxDecimals = 20;
  static constexpr int kMaxExtent = 9000;  // of positions and sizes, in pixels

  // The factory of every kind: a new element on the current sheet.
  template <class Kind>
  static Kind* ElemCreate() {
    return static_cast<Kind*>(Place(std::make_unique<Kind>()));
  }

  // A copy with all its settings, in the corner of the current sheet.
  TKMElement* Clone() const;

  const TFLSet& FileSet() const final { return kind_.fileSet; }
  const TPtrList<TAttachedKMElement>& SubElements() const { return subElements_; }
  // Its own binding, then those of its sub-elements.
  TPtrList<TBinding> Bindings();

  // Shows the stored value; the refresh calls it while the element is dirty. An override begins by
  // calling this one, and ends with NotifyValueHook.
  virtual void Update() { SetDirty(false); }
  // The value reset. Runs under the channel lock.
  virtual void ApplyInitialValue();
  // On connecting and disconnecting, unless the element is disabled.
  virtual void StreamStart() {}
  virtual void StreamStop() {}
  // What the frame shows in the compile-state view.
  virtual TCompileState CompileState() const { return CompileStateOf(*this); }
  virtual void ShowCompileState();
  void RestoreFrameColour();

  // Has the GUI thread call Trigger. Of several posts that pile up, the last one arrives.
  void PostTrigger(bool flag = true);
  // Has the GUI thread run a send animation, if the element is on the screen then.
  void PostSendAnim(TSendState state);

  bool GetDisabled() const final { return disabled_; }
  void SetDisabled(bool disabled) { disabled_ = disabled; }
  bool GetHideInRun() const { return hideInRun_; }
  void SetHideInRun(bool hide) { hideInRun_ = hide; }
  const std::string& GetDenom() const { return denom_; }
  void SetDenom(const std::string& denom);
  void SetSource(const std::string& source) final;
  int GetPosX() const { return x(); }
  void SetPosX(int left);
  int GetPosY() const { return y(); }
  void SetPosY(int top);
  int GetSizeX() const { return width(); }
  void SetSizeX(int newWidth);
  int GetSizeY() const { return height(); }
  void SetSizeY(int newHeight);
  TColor GetBckGndColor() const { return bckGndColor_; }
  virtual void SetBckGndColor(TColor color);
  TColor GetFrameColor() const { return frameColor_; }
  void SetFrameColor(TColor color);
  int GetFrameWidth() const { return frameWidth_; }
  void SetFrameWidth(int frameWidth);
  double GetInitialValue() const { return initialValue_; }
  void SetInitialValue(double value);
  int GetInitVal() const;
  void SetInitVal(int value) { SetInitialValue(value); }

 protected:
  explicit TKMElement(const TElementKind& kind);

  // Every kind's section begins like this: "disabled" and "denom".
  template <class Kind>
  static Section<Kind> ElementSection(std::string_view keyword) {
    Section<Kind> section(keyword, []() -> TPersistent* { return ElemCreate<Kind>(); });
    section.Flag("disabled", &TKMElement::GetDisabled, &TKMElement::SetDisabled)
        .Text("denom", &TKMElement::GetDenom, &TKMElement::SetDenom);
    return section;
  }
  // Runs of keys that many kinds have, for Section::With.
  static constexpr auto kPositionKey = [](auto& section) {
    using T = TKMElement;
    section.Point("position", &T::GetPosX, &T::SetPosX, &T::GetPosY, &T::SetPosY);
  };
  static constexpr auto kBoundsKeys = [](auto& section) {
    using T = TKMElement;
    section.With(kPositionKey)
        .Point("size", &T::GetSizeX, &T::SetSizeX, &T::GetSizeY, &T::SetSizeY);
  };
  static constexpr auto kFrameKeys = [](auto& section) {
    section.Colour("frameColor", &TKMElement::GetFrameColor, &TKMElement::SetFrameColor)
        .Integer("framewidth", &TKMElement::GetFrameWidth, &TKMElement::SetFrameWidth);
  };
  static constexpr auto kBackgroundAndFrameKeys = [](auto& section) {
    section.Colour("bckGndColor", &TKMElement::GetBckGndColor, &TKMElement::SetBckGndColor)
        .With(kFrameKeys);
  };

  // After the name or a source has changed, and once after construction.
  virtual void UpdateCaption() {}
  virtual void SourceChanged() { UpdateCaption(); }
  // Lays out the inside: after the size or the frame width has changed, and once after
  // construction.
  virtual void PanelResize() {}
  virtual void Trigger(bool /*flag*/) {}
  // The base paints the background and the frame.
  virtual void Paint(TCanvas& canvas);

  // What the frame encloses; empty if it leaves no room.
  QRect Inside() const;

  // Ends every setter that changes the looks: repaints, and tells edit mode.
  void NotifyElementChanged();
  void NotifyValueHook();
  // For a kind that sets its own size. Calls PanelResize if it is a new one.
  void Resize(int newWidth, int newHeight);

  // A setter that only needs a repaint.
  template <class T>
  void SetLook(T& field, const T& value) {
    field = value;
    NotifyElementChanged();
  }

  // A setter that only changes a caption.
  template <class T>
  void SetCaptionPart(T& field, const T& value) {
    field = value;
    UpdateCaption();
    NotifyElementChanged();
  }

 private:
  friend class TAttachedKMElement;

  static TKMElement* Place(std::unique_ptr<TKMElement> element);

  void paintEvent(QPaintEvent*) final;
  void Move(int left, int top);
  void RunPosted();

  const TElementKind& kind_;
  TPtrList<TAttachedKMElement> subElements_;
  bool placed_ = false;

  bool disabled_ = false;
  bool hideInRun_ = false;
  std::string denom_;
  TColor bckGndColor_ = kWhite;
  TColor frameColor_ = kSilver;
  std::optional<TColor> compileStateColor_;
  int frameWidth_ = 6;
  double initialValue_ = 0;

  static constexpr int kNothingPosted = -1;
  std::atomic<int> postedTrigger_ = kNothingPosted;
  std::atomic<int> postedSendState_ = kNothingPosted;
  TPostedCall postedCall_{[this] { RunPosted(); }};
};

// A sub-element: a further input or output that is a member of its owner, such as a chart's second
// curve. It is compiled, reset and disabled with its owner.
class TAttachedKMElement final : public TBinding {
 public:
  TAttachedKMElement(TKMElement& owner, TBindingMode mode);

  // In the delivering thread, after the value has been stored.
  std::function<void(double)> OnValue;
  std::function<void(const std::string&)> OnString;
  // After the value reset has stored 0.
  std::function<void()> OnInit;

  bool GetDisabled() const override { return owner_.GetDisabled(); }
  void SetSource(const std::string& source) override;
  void SetValue(double value) override;
  void SetString(const std::string& text) override;
  void ApplyInitialValue();

 private:
  TKMElement& owner_;
};

// An element that the user makes send, and that shows how it went.
class TKMAnimElement : public TKMElement {
 public:
  bool GetShowAnim() const { return showAnim_; }
  void SetShowAnim(bool show) { showAnim_ = show; }

 protected:
  using TKMElement::TKMElement;

  // The binding that holds the output channel.
  virtual const TBinding& Output() const { return *this; }

  // If not, the animation tells why.
  bool CanSend();
  void Animate(TSendState state);
  void ShowSendResult(bool taken) { Animate(SendResult(taken)); }

  // Check, send and animate. False if CanSend refused.
  bool SendFloat(double value);
  bool SendString(std::string_view text);

 private:
  bool showAnim_ = true;
};
