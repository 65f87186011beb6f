// What must hold for the page of every kind in the registry, and for all its sub-listings.
#include "editor/pages/uEEKMControls.h"
#include "editor/rows/uStructureRows.h"
#include "editor/rows/uValueRows.h"
#include "elements/uElementRegistry.h"
#include "gui_support/uPageTest.h"

namespace {

using testing::IsEmpty;

// The page of a sheet has to meet the same demands as those of the elements, so its kind joins the
// registered ones.
TFLSetList EditableKinds() {
  TFLSetList kinds = RegisterAllElementFileSets();
  kinds.push_back(&TSheet::Kind());
  return kinds;
}

class EveryPage : public TPageTest, public testing::WithParamInterface<const TFLSet*> {
 protected:
  // Walks depth first: it visits the shown listing, then opens each row that leads to a
  // sub-listing, recurses and goes back, so the loop goes on with the rows of its own listing. The
  // assertion ends this call when a click opened nothing; otherwise the recursion would visit the
  // same listing without end.
  static void VisitListings(const std::function<void(TEEListing&)>& visit) {
    TEEListing& listing = *PropertyEditor().ShownListing();
    visit(listing);
    for (TEEEintrag* row : listing.Rows()) {
      if (!dynamic_cast<TEEESubLister*>(row) && !dynamic_cast<TEEEEingColSub*>(row)) continue;
      Find<TRibbonButton>({}, *row).click();
      ASSERT_NE(PropertyEditor().ShownListing(), &listing);
      VisitListings(visit);
      Back();
    }
  }
};

TEST_P(EveryPage, ChangesNothingByBeingShownAndClipsNoCaption) {
  TPersistent& object = *GetParam()->Create();
  ASSERT_NE(FindEditorPage(object), nullptr);
  const std::string before = Saved(object);

  // Captions differ in length between languages, so the whole tree is measured in each.
  for (const char* language : {"de", "en", "zh"}) {
    GlobalSettings().SetLanguage(language);
    PropertyEditor().Show(object);
    VisitListings([](TEEListing& listing) { EXPECT_THAT(ClippedCaptions(listing), IsEmpty()); });
  }
  EXPECT_EQ(Saved(object), before);
}

INSTANTIATE_TEST_SUITE_P(, EveryPage, testing::ValuesIn(EditableKinds()),
                         [](const auto& kind) { return std::string(kind.param->Keyword()); });

}  // namespace
