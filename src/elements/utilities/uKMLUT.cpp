/*
 * Loads a table file and turns it into a function of one argument that formulas can call by the
 * element's name. PrepareLUT does the reading and checking and leaves the outcome in table_ and
 * status_; the compile reaches it through PrepareFunction and the table viewer through
 * GetTableStatus. As the binding has no source, its compiled flag comes from the publishing of the
 * function.
 */
#include "elements/utilities/uKMLUT.h"

#include "common/uProjectPaths.h"
#include "common/uStringScan.h"
#include "platform/uFiles.h"

namespace {

const TText kDefaultName("ukmlut.slutdenom", "LUT");
const TText kTable("ukmlut.sluttabelle", "Wertetabelle");
const TText kNoFile("ukmlut.slutkeinedatei", "Keine Datei angegeben!");
const TText kOpenFailed("ukmlut.slutfehleroeffnen", "Fehler beim Öffnen der Datei.");
const TText kBadLine("ukmlut.slutfehlerladen", "Fehler beim Laden der Datei");
const TText kNotAscending("ukmlut.slutfehleraufsteigend",
                          "Fehler: Indexwerte müssen aufsteigend sein.");
const TText kValid("ukmlut.slutanforderfuellt", "Anforderungen erfüllt.");

}  // namespace

const TElementKind& TKMLUT::Kind() {
  using T = TKMLUT;
  static const TElementKind kind{
      .typeName = "KMLUT",
      .bindingMode = TBindingMode::None,
      .defaultSize = {160, 40},
      .fileSet = ElementSection<T>("KMLUT")
                     .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
                     .With(kBoundsKeys)
                     .Text("filename", &T::GetFileName, &T::SetFileName)
                     .Flag("interpolate", &T::GetInterpolate, &T::SetInterpolate)
                     .Flag("hideInRun", &T::GetHideInRun, &T::SetHideInRun)};
  return kind;
}

TKMLUT::TKMLUT() : TKMIconElement(Kind(), kDefaultName, "KMLUT2") {}

std::optional<TFunctionDefins> TKMLUT::PrepareFunction() {
  if (!PrepareLUT() || GetDenom().empty()) return std::nullopt;
  // The body holds its own share of the table and a copy of the flag. A later read puts a new
  // table into table_ and leaves the one in running formulas alone, and a change of `interpolate`
  // reaches them with the next compile.
  const auto lookUp = [table = table_, interpolate = interpolate_](const TArguments& arguments) {
    return table->Evaluate(arguments[0], interpolate);
  };
  return TFunctionDefins{.name = GetDenom(), .minArguments = 1, .maxArguments = 1, .body = lookUp};
}

bool TKMLUT::PrepareLUT() {
  // status_ keeps the address of the text, so a reason must be one of the constants above and not
  // a temporary.
  const auto fail = [this](const TText& reason) {
    status_ = &reason;
    return false;
  };
  if (fileName_.empty()) return fail(kNoFile);
  const std::optional<std::string> text = ReadWholeFile(AbsoluteFileName(fileName_));
  if (!text) return fail(kOpenFailed);

  std::optional<TLookUpTable> parsed = TLookUpTable::Parse(*text);
  // Text that does not parse gives an empty table, not a null pointer, because GetXValues and
  // GetYValues dereference table_ without a test.
  table_ = std::make_shared<TLookUpTable>(parsed ? std::move(*parsed) : TLookUpTable());
  if (!parsed) return fail(kBadLine);
  if (table_->x.empty()) return false;
  // Evaluate searches by halving and divides by the distance of neighbours, so x values such as 1,
  // 2, 2 are refused too.
  if (!table_->IsAscending()) return fail(kNotAscending);
  status_ = &kValid;
  return true;
}

TCompileState TKMLUT::CompileState() const {
  // Without a name there is no function to offer, which is no error. With a name, a table that
  // could not be used or a name taken twice shows as failed.
  if (GetDenom().empty()) return TCompileState::Idle;
  return CompiledOk() ? TCompileState::Compiled : TCompileState::Failed;
}

std::string TKMLUT::GetTableStatus() {
  PrepareLUT();
  return (Tr(kTable) + ": " + (status_ ? Tr(*status_) : QString())).toStdString();
}

void TKMLUT::SetFileName(const std::string& name) {
  fileName_ = TrimRight(SkipBlanks(name));
  ShowFileName(fileName_);
  NotifyElementChanged();
}
