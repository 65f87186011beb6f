// Offers a table from a text file to all formulas, as a function that has the element's name.
// Every compile reads the file anew.
#pragma once

#include "elements/utilities/uIconElement.h"
#include "elements/utilities/uLookUpTable.h"

class TKMLUT final : public TKMIconElement {
 public:
  static const TElementKind& Kind();

  TKMLUT();

  std::optional<TFunctionDefins> PrepareFunction() override;
  TCompileState CompileState() const override;

  // For the table viewer: reads the file anew, and gives a title that tells how that went.
  std::string GetTableStatus();
  const TRealList& GetXValues() const { return table_->x; }
  const TRealList& GetYValues() const { return table_->y; }

  const std::string& GetFileName() const { return fileName_; }
  void SetFileName(const std::string& name);
  bool GetInterpolate() const { return interpolate_; }
  void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }

 private:
  // True if the table is fit for use.
  bool PrepareLUT();

  std::string fileName_;
  bool interpolate_ = false;
  // The formulas share it, and may keep it longer than the element does.
  std::shared_ptr<const TLookUpTable> table_ = std::make_shared<TLookUpTable>();
  const TText* status_ = nullptr;
};
