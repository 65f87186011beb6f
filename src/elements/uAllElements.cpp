/*
 * Walks the elements that ElementHost lists at the moment of the call, and keeps no list of its
 * own. Two flags hold the view's state: whether the compile-state frames are on, and whether
 * hidden elements are shown. ApplyVisibility combines the second with the element's own settings.
 */
#include "elements/uAllElements.h"

#include "channels/uTerminal.h"
#include "elements/uKMElementBasis.h"
#include "formula/uCompiler.h"

namespace {

TPtrList<TBinding> AllBindings() {
  TPtrList<TBinding> bindings;
  for (TKMElement* element : ElementHost->Elements()) {
    std::ranges::copy(element->Bindings(), std::back_inserter(bindings));
  }
  return bindings;
}

}  // namespace

void TAllElements::CompileAndInit() { ::CompileAndInit(AllBindings()); }

void TAllElements::ResetValues() {
  const auto lock = Terminal().LockChannels();
  Terminal().ResetValues();
  for (TKMElement* element : ElementHost->Elements()) {
    element->ApplyInitialValue();
    // An element's ApplyInitialValue does not reach its sub-elements, so they are reset here.
    for (TAttachedKMElement* subElement : element->SubElements()) subElement->ApplyInitialValue();
  }
  for (TBinding* binding : AllBindings()) binding->ResetMemory();
  ResetLossFlags();
}

void TAllElements::ShowCompileStateAll() {
  if (Terminal().Connected()) return;
  compileStateShown_ = true;
  for (TKMElement* element : ElementHost->Elements()) element->ShowCompileState();
  SetHiddenElementsVisible(true);
}

void TAllElements::HideCompileStateAll() {
  // Without this check, a call while the view is off would hide elements that
  // SetHiddenElementsVisible had been asked to show.
  if (!std::exchange(compileStateShown_, false)) return;
  for (TKMElement* element : ElementHost->Elements()) element->RestoreFrameColour();
  SetHiddenElementsVisible(false);
}

void TAllElements::SetHiddenElementsVisible(bool show) {
  hiddenElementsVisible_ = show;
  for (TKMElement* element : ElementHost->Elements()) ApplyVisibility(*element);
}

void TAllElements::ApplyVisibility(TKMElement& element) const {
  element.setVisible(hiddenElementsVisible_ || !(element.GetDisabled() || element.GetHideInRun()));
}

void TAllElements::StreamStartAll() {
  for (TKMElement* element : ElementHost->Elements()) {
    // Sub-elements get no call of their own; their owner has to pass the start on.
    if (!element->GetDisabled()) element->StreamStart();
  }
}

void TAllElements::StreamStopAll() {
  for (TKMElement* element : ElementHost->Elements()) {
    if (!element->GetDisabled()) element->StreamStop();
  }
}

void TAllElements::RefreshDirtyElements() {
  for (TKMElement* element : ElementHost->Elements()) {
    if (element->Dirty()) element->Update();
  }
}
