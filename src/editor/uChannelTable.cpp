/*
 * Lists the channels in use as rows with their direction and an editable comment. Show compiles
 * the project, gathers from the bindings who reads and who sends on each channel, and builds a new
 * table that replaces the one in the scroll box. Rows hold a channel number and no elements, so a
 * click gathers the uses again and selects the elements found. Comments go straight from a row's
 * edit to the terminal.
 */
#include "editor/uChannelTable.h"

#include <QEvent>
#include <QLineEdit>

#include <map>

#include "channels/uTerminal.h"
#include "common/uStringScan.h"
#include "common/uText.h"
#include "editor/uEditMode.h"
#include "elements/uAllElements.h"
#include "platform/uCanvas.h"
#include "platform/uLabel.h"
#include "shell/uSheetList.h"

namespace {

const TText kUsedChannels("uchanneltable.schtusedchannels", "Verwendete Kanäle");
const TText kComment("uchanneltable.schtcomment", "Kommentar");
const TText kInput("uchanneltable.schtinput", "ein");
const TText kOutput("uchanneltable.schtoutput", "aus");
const TText kInputOutput("uchanneltable.schtinputoutput", "ein/aus");

constexpr int kRowHeight = 25;
constexpr int kRowPitch = kRowHeight + 1;
constexpr int kMaxCommentLength = 26;
constexpr TColor kRowColor = 0xE0E0E0;
constexpr TColor kHoverColor = 0xFEEFE7;
constexpr TColor kHighlightColor = 0xFBC7AA;

struct TChannelUse {
  TPtrList<TKMElement> readers;
  TPtrList<TKMElement> senders;

  const TText& Direction() const {
    // ChannelUses makes an entry only together with a reader or a sender, so no senders means that
    // there are readers.
    if (senders.empty()) return kInput;
    return readers.empty() ? kOutput : kInputOutput;
  }
};

// By channel, as of the last compile. A sub-element counts as its owner.
std::map<int, TChannelUse> ChannelUses() {
  // The map is sorted by channel number, and so are the rows of the table.
  std::map<int, TChannelUse> uses;
  for (TKMElement* element : Sheets().Elements()) {
    for (const TBinding* binding : element->Bindings()) {
      if (!binding->CompiledOk()) continue;
      for (const int channel : binding->InputChannels()) uses[channel].readers.push_back(element);
      // Channel 0 stands for no output and gets no entry.
      if (const int channel = binding->OutputChannel()) uses[channel].senders.push_back(element);
    }
  }
  return uses;
}

TLabel& AddLabel(QWidget& row, int left, int width, const QString& text,
                 Qt::Alignment alignment = Qt::AlignLeft) {
  auto& label = *new TLabel(&row, alignment);
  label.setGeometry(left, 2, width, 20);
  label.setText(text);
  return label;
}

void AddHeader(QWidget& table) {
  auto& header = *new QWidget(&table);
  header.resize(TSidePanel::kWidth, kRowHeight);
  SetBackground(header, kRowColor);
  // The labels are made once, in the capture. The body only sets fonts and texts, so it can run
  // again for another language.
  Retext(header, [&used = AddLabel(header, 10, 280, {}), &comment = AddLabel(header, 295, 90, {})] {
    used.SetFont({.bold = true});
    used.setText(Tr(kUsedChannels));
    comment.SetFont({.italic = true});
    comment.setText(Tr(kComment));
  });
}

}  // namespace

// One row. It knows its channel, but no element.
class TChannelSet final : public QWidget {
 public:
  TChannelSet(QWidget& table, int channel, const TText& direction)
      : QWidget(&table), channel_(channel) {
    setObjectName(QString("#%1").arg(channel));
    resize(TSidePanel::kWidth, kRowHeight);
    AddLabel(*this, 10, 40, objectName());
    BindText(AddLabel(*this, 60, 80, {}, Qt::AlignHCenter), direction);

    comment_.setGeometry(160, 2, width() - 190, 20);
    comment_.setFrame(false);
    comment_.setFont(ToQFont({.italic = true}));
    QPalette colors = comment_.palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    comment_.setPalette(colors);
    comment_.setText(QString::fromStdString(Terminal().Channel(channel).comment));
    // Setting a text leaves the cursor at its end. Moving it back shows the beginning of a comment
    // too long for the edit.
    comment_.setCursorPosition(0);
    comment_.installEventFilter(this);
    connect(&comment_, &QLineEdit::editingFinished, this, [this] { StoreComment(); });
  }
  // The edit is a member and dies after this body. If it reports the end of editing on its way
  // out, that must not reach StoreComment in a half-destroyed row.
  ~TChannelSet() override { comment_.disconnect(this); }

  // Must be set before the first click, as calling an empty function throws.
  std::function<void()> OnClick;

  int Channel() const { return channel_; }
  void SetHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
  }

 private:
  // Cuts the comment to the limit and puts the result back, so that the edit shows exactly what
  // was stored.
  void StoreComment() {
    const std::string comment = CutToCharacters(comment_.text().toStdString(), kMaxCommentLength);
    Terminal().SetComment(channel_, comment);
    comment_.setText(QString::fromStdString(comment));
    comment_.setCursorPosition(0);
  }

  void paintEvent(QPaintEvent*) override {
    TCanvas canvas(this);
    // The highlight wins over the pointer. Since the colour depends on underMouse(), entering and
    // leaving must both repaint.
    const TColor color = highlighted_ ? kHighlightColor : underMouse() ? kHoverColor : kRowColor;
    canvas.FillRect(0, 0, width(), height(), color);
    for (const int x : {50, 150}) canvas.Line(x, 0, x, height(), kSilver);
  }

  void enterEvent(QEnterEvent*) override { update(); }
  void leaveEvent(QEvent*) override { update(); }

  void mousePressEvent(QMouseEvent*) override {
    // Takes the focus from a comment being edited, which ends the editing and stores it. Edit
    // mode's keys then act on the selection again.
    Sheets().Current().setFocus();
    OnClick();
  }

  // The edit covers part of the row and gets the clicks there. This reports them as clicks on the
  // row, and false lets the edit have them as well.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) OnClick();
    return false;
  }

  const int channel_;
  bool highlighted_ = false;
  QLineEdit comment_{this};
};

TChannelTable::TChannelTable() : TSidePanel("PanelChannelArea") {
  scrollBox_.setObjectName("ScrollBox1");
  MakeScrollBox(scrollBox_);
}

void TChannelTable::Show() {
  AllElements().CompileAndInit();
  auto& table = *new QWidget;
  AddHeader(table);
  int top = kRowPitch;
  for (const auto& [channel, use] : ChannelUses()) {
    auto& row = *new TChannelSet(table, channel, use.Direction());
    row.move(0, top);
    row.OnClick = [this, &row] { RowClick(row); };
    top += kRowPitch;
  }
  // `top` is now the full height: with three rows, 26 for the header and 78 for them make 104.
  table.resize(kWidth, top);
  // Must not outlast the old table, because setWidget deletes that along with its rows.
  highlighted_ = nullptr;
  scrollBox_.setWidget(&table);  // in place of the last one
  // Has to follow setWidget, which turns the filling on.
  table.setAutoFillBackground(false);
  ShowAt(Qt::RightEdge);
}

void TChannelTable::RowClick(TChannelSet& row) {
  if (highlighted_) highlighted_->SetHighlighted(false);
  highlighted_ = &row;
  row.SetHighlighted(true);

  // Gathered anew, since bindings may have changed after the list was made. A channel no longer
  // used gives an empty entry, and the click merely clears the selection.
  const TChannelUse use = ChannelUses()[row.Channel()];
  EditMode().ClearSelection();
  // SelectElement passes over elements that are not on the current sheet.
  for (TKMElement* element : Union(use.readers, use.senders)) EditMode().SelectElement(*element);
}
