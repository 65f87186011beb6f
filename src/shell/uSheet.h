// One page of a project: it owns the elements on it, and scrolls when they reach beyond the view.
// GUI thread only.
#pragma once

#include <QScrollArea>

#include <memory>
#include <vector>

#include "common/uFileSet.h"
#include "elements/uKMElementBasis.h"
#include "shell/uSheetBckgnd.h"

class TSheet final : public QScrollArea, public TPersistent {
 public:
  explicit TSheet(QWidget* parent);
  ~TSheet() override;

  static const TFLSet& Kind();
  const TFLSet& FileSet() const override { return Kind(); }

  TSheetBckgnd& Background() { return background_; }
  const TSheetBckgnd& Background() const { return background_; }
  // The parent of the elements. It fills the view, and grows to hold all that are visible.
  QWidget& Surface() const { return *widget(); }

  // From the bottom up, which is also the order in the file.
  TPtrList<TKMElement> Elements() const;
  TKMElement& Add(std::unique_ptr<TKMElement> element);
  void Delete(TKMElement& element);
  void DeleteElements();
  void BringToFront(TKMElement& element);
  void SendToBack(TKMElement& element);

 private:
  using TElements = std::vector<std::unique_ptr<TKMElement>>;

  TElements::iterator Find(const TKMElement& element);
  void BackgroundChanged();

  TSheetBckgnd background_{[this] { BackgroundChanged(); }};
  TElements elements_;
};

// Turn the accessors of the background into accessors of its sheet.
template <auto kGet>
constexpr auto kOfBackground = [](const TSheet& sheet) { return (sheet.Background().*kGet)(); };
template <auto kSet>
constexpr auto kToBackground =
    [](TSheet& sheet, const auto& value) { (sheet.Background().*kSet)(value); };
