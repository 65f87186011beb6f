/*
 * Builds the rows that shape a listing, choose files or show a table of numbers. The constructors
 * do nearly all the work: they place controls, bind them to properties, and hand to OnLoad
 * whatever must follow the object being shown. A file dialog runs later, on a click, and its
 * result is written to the object that the editor holds by then. The table row is filled again at
 * each load through its own model, and takes its height from OfferHeight, not from its contents.
 */
#include "editor/rows/uStructureRows.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include "common/uConversions.h"
#include "common/uProjectPaths.h"
#include "editor/uPropertyEditor.h"
#include "platform/uLabel.h"
#include "shell/controls/uShape.h"
#include "shell/dialogs/uStandardDialogs.h"

namespace {

const TText kSaveTitle("upropertyeditor.seefilename", "Dateiname");
const TText kOpenTitle("upropertyeditor.seefileopentitle", "Datei Öffnen");
const TText kPictureTitle("upropertyeditor.seepicfiletitle", "Bilddatei auswählen");
const TText kPictureFormats("upropertyeditor.seebildformate", "Bildformate");
const TText kNoValues("upropertyeditor.seenovalues", "Keine Werte geladen");

constexpr int kTitleLeft = 10;
constexpr int kTitleWidth = 320;

// Makes the texts of only those cells that are on the screen.
class TValueModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The reset makes the view forget its rows, since the new lists may differ in length from the
  // old ones.
  void SetValues(TRealList x, TRealList y) {
    beginResetModel();
    columns_[0] = std::move(x);
    columns_[1] = std::move(y);
    endResetModel();
  }

  int rowCount(const QModelIndex&) const override {
    // Never zero rows, so that an empty table still has a line in which data() can show its
    // message.
    return std::max(static_cast<int>(columns_[0].size()), 1);
  }
  int columnCount(const QModelIndex&) const override { return 2; }

  QVariant data(const QModelIndex& cell, int role) const override {
    if (role != Qt::DisplayRole) return {};
    // X alone decides whether the table counts as empty. The message then stands in the Y column,
    // next to a blank.
    if (columns_[0].empty()) return cell.column() == 0 ? QString(" ") : Tr(kNoValues);
    const TRealList& values = columns_[cell.column()];
    // The row count follows X, so Y may be shorter: with 5 X and 3 Y values, the Y cells of rows 3
    // and 4 stay blank.
    if (cell.row() >= std::ssize(values)) return {};
    return QString::fromStdString(FloatToStrSettings(values[cell.row()]));
  }

  QVariant headerData(int section, Qt::Orientation, int role) const override {
    return role == Qt::DisplayRole ? QVariant(section == 0 ? "X" : "Y") : QVariant();
  }

 private:
  TRealList columns_[2];
};

}  // namespace

TEEETitel::TEEETitel(const TRowSetup& setup, bool bold) : TEEEintrag(setup) {
  AddLabel({kTitleLeft, 350}, Caption(), bold);
}

TEEETitelActive::TEEETitelActive(const TRowSetup& setup, TProperty<bool> active)
    : TEEEintrag(setup) {
  TLabel& title = AddLabel({kTitleLeft, kTitleWidth}, Caption(), true);
  AddCheckBox({340, 30}, {}, active);
  // Binds the listing itself and not the setup, which need not outlive the constructor.
  OnLoad([active, &title, &listing = setup.listing](const TPersistent& object) {
    const bool isActive = active.get(object, 0);
    listing.SetEntriesEnabled(isActive);
    QPalette colors = title.palette();
    colors.setColor(QPalette::WindowText, ToQColor(isActive ? kBlack : kGrey));
    title.setPalette(colors);
  });
}

TEEELinie::TEEELinie(const TRowSetup& setup) : TEEEintrag(setup) {
  resize(kWidth, 1);
  (new TShape(this, {}, kSilver))->setGeometry(10, 0, 350, 1);
}

TEEEBeschreibung::TEEEBeschreibung(const TRowSetup& setup, int textHeight, const TText& text)
    : TEEEintrag(setup) {
  constexpr int kMargin = 10;
  constexpr int kTextWidth = 356;
  auto* const memo = new TLabel(this);
  memo->setAlignment(Qt::AlignTop);
  memo->setWordWrap(true);
  // The pairs must go first, or the second replacement would turn one "\r\n" into two line breaks.
  memo->setText(Tr(text).replace("\r\n", "\n").replace('\r', '\n'));
  // The height can be asked for only now that the text and its wrapping are set.
  memo->setGeometry(kMargin, kMargin, kTextWidth, memo->heightForWidth(kTextWidth));
  // The given height is a minimum. With 60 given, a text 30 high leaves the row at 60, while one
  // 75 high makes it 95.
  resize(kWidth, std::max(textHeight, memo->height() + 2 * kMargin));
}

TEEESubLister::TEEESubLister(const TRowSetup& setup, const TEditorPage& subPage)
    : TEEEintrag(setup) {
  AddLabel({kTitleLeft, kTitleWidth}, Caption());
  AddSubListingButton(subPage);
}

std::optional<std::string> TEEEDatei::SaveDialog() { return ChooseFileToSave({Tr(kSaveTitle)}); }

std::optional<std::string> TEEEDatei::OpenDialog() { return ChooseFileToOpen({Tr(kOpenTitle)}); }

std::optional<std::string> TEEEDatei::PictureDialog() {
  return ChooseFileToOpen({Tr(kPictureTitle), Tr(kPictureFormats) + " (*.png *.bmp *.jpg *.jpeg)"});
}

TEEEDatei::TEEEDatei(const TRowSetup& setup, TDialog dialog, TProperty<std::string> fileName)
    : TEEEintrag(setup) {
  AddLabel(kCaptionSpan, Caption());
  AddTextEdit({kFieldLeft, 187}, fileName);
  // Copies the dialog and the property, because the click comes long after the constructor's
  // parameters are gone.
  AddButton([=, this] {
    if (const std::optional<std::string> chosen = dialog()) {
      DiscardTypedText();
      Write(fileName, RelativeFileName(*chosen));
    }
  });
}

TEEEArrayViewer::TEEEArrayViewer(const TRowSetup& setup,
                                 std::function<TValueTable(TPersistent&)> table)
    : TEEEintrag(setup), grid_(new QTableView(this)) {
  auto* const title = new TLabel(this);
  title->setWordWrap(true);
  title->setGeometry(kTitleLeft, 0, kWidth - kTitleLeft, kHeight);

  auto* const model = new TValueModel(this);
  grid_->setModel(model);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->horizontalHeader()->setDefaultSectionSize(80);

  OnLoad([=](const TPersistent&) {
    // The table function needs an object it may change, but a load passes a const one. So the
    // object comes from the property editor, which must already hold it when the row loads.
    TValueTable loaded = table(*PropertyEditor().Object());
    title->SetCaption(loaded.title);
    model->SetValues(std::move(loaded.x), std::move(loaded.y));
  });
}

void TEEEArrayViewer::OfferHeight(int room) {
  // A room of 300 gives a grid of 260 below the title. A room of 50 is raised to 120, which leaves
  // the grid 80.
  resize(kWidth, std::max(room, 3 * kHeight));
  grid_->setGeometry(0, kHeight, kWidth, height() - kHeight);
}
