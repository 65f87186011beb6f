#include "shell/uSheetList.h"

#include <algorithm>

#include "shell/uEditTools.h"
#include "shell/uRunSheet.h"

TSheetList::TSheetList(TRunSheet& view) : view_(view), tabs_(view.Tabs()) {
  tabs_.OnChange = [this] { SheetChange(); };
  tabs_.OnAdd = [this] { SheetAdd(); };
  tabs_.OnDelete = [this](int index) { SheetDelete(index); };
  tabs_.OnMove = [this](int from, int to) { SheetMove(from, to); };
}

int TSheetList::IndexOf(const TSheet& sheet) const {
  const auto isIt = [&](const auto& listed) { return listed.get() == &sheet; };
  return static_cast<int>(std::ranges::find_if(sheets_, isIt) - sheets_.begin());
}

TSheet* TSheetList::SheetOf(const TKMElement& element) const {
  for (const auto& sheet : sheets_) {
    if (element.parentWidget() == &sheet->Surface()) return sheet.get();
  }
  return nullptr;
}

void TSheetList::Clear() {
  if (sheets_.empty()) SheetAdd();
  tabs_.Clear();
  SheetChange();
  while (sheets_.size() > 1) SheetDelete(static_cast<int>(sheets_.size()) - 1);
  current_->DeleteElements();
  current_->Background().Reset();
  firstSheetFree_ = true;
  requestedIndex_ = kNoRequest;
}

TSheet& TSheetList::SheetForSection() {
  if (!std::exchange(firstSheetFree_, false)) {
    tabs_.AddTab();
    tabs_.SelectTab(count_ - 1);
  }
  return *current_;
}

void TSheetList::SetEditMode(bool active) {
  tabs_.SetEditMode(active);
  EditTools->SetEditMode(active);
  if (active) current_->setFocus();
}

TKMElement* TSheetList::Adopt(std::unique_ptr<TKMElement> element) {
  return &current_->Add(std::move(element));
}

TPtrList<TKMElement> TSheetList::Elements() const {
  TPtrList<TKMElement> elements;
  for (const auto& sheet : sheets_)
    std::ranges::copy(sheet->Elements(), std::back_inserter(elements));
  return elements;
}

int TSheetList::RequestSheet(int index) {
  if (index >= 0 && index < count_) {
    requestedIndex_ = index;
    showRequested_.Post();
    return index;
  }
  const int requested = requestedIndex_;
  return requested == kNoRequest ? shownIndex_.load() : requested;
}

void TSheetList::SheetAdd() {
  TSheet& sheet = *sheets_.emplace_back(std::make_unique<TSheet>(&view_));
  view_.Place(sheet);
  Publish();
  EditTools->SheetCreated(sheet);
}

void TSheetList::SheetDelete(int index) {
  sheets_[index]->DeleteElements();
  const std::unique_ptr<TSheet> unlisted = std::move(sheets_[index]);
  sheets_.erase(sheets_.begin() + index);
  Publish();
}

void TSheetList::SheetMove(int from, int to) {
  std::swap(sheets_[from], sheets_[to]);  // they are neighbours
  Publish();
}

void TSheetList::SheetChange() {
  EditTools->HidePropertyEditor();
  EditTools->ClearSelection();
  const bool hadFocus = current_ && current_->hasFocus();
  if (current_) current_->hide();
  current_ = sheets_[tabs_.SelectedIndex()].get();
  current_->show();
  if (hadFocus) current_->setFocus();
  Publish();
  EditTools->RefreshOverlay();
  tabs_.SetColor(current_->Background().GetColor());
}

void TSheetList::Publish() {
  count_ = static_cast<int>(sheets_.size());
  shownIndex_ = tabs_.SelectedIndex();
}
