#include "shell/dialogs/uAbout.h"

#include <QBoxLayout>
#include <QPainter>

#include "common/uGlobalSettings.h"
#include "common/uVersion.h"
#include "platform/uBuiltInPictures.h"
#include "shell/dialogs/uEmbeddedModalForm.h"
#include "shell/uLangStrings.h"

namespace {

const TText kTitle("uabout.saboutkelmora", "Über Kelmora");
const TText kVersion("uabout.saboutversion", "Version: ");
const TText kDate("uabout.saboutdate", "Datum: ");
const TText kNotice("uabout.saboutnotice",
                    "Anzeige- und Bedienoberflächen für Geräte an serieller Schnittstelle und "
                    "Netzwerk.");
const TText kLibraries("uabout.saboutlibraries", "Verwendete Bibliotheken: ");

constexpr int kWidth = 460;

class TRunningCheetah final : public QWidget {
 public:
  TRunningCheetah() {
    setObjectName("RunningCheetah1");
    setFixedSize(144, 118);
    startTimer(kFrameMilliseconds);
  }

 private:
  static constexpr int kFrames = 8;
  static constexpr int kFrameMilliseconds = 50;

  void timerEvent(QTimerEvent*) override {
    frame_ = (frame_ + 1) % kFrames;
    update();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, BuiltInPicture("Background"));
    painter.drawImage(6, 28, BuiltInPicture("RunCheetah" + std::to_string(frame_ + 1)));
  }

  int frame_ = 0;
};

TLabel* NewText(const char* name, const QString& text, const TFont& font = {}) {
  auto* const label = new TLabel;
  label->setObjectName(name);
  label->SetFont(font);
  label->setWordWrap(true);
  label->setText(text);
  return label;
}

}  // namespace

void ShowAbout() {
  QWidget form;
  form.setObjectName("FormAbout");
  auto* const texts = new QVBoxLayout;
  texts->addWidget(NewText("Label1", kProgramName, {.size = 20, .bold = true}));
  texts->addWidget(NewText("MemoVersion", Tr(kVersion) + kProgramVersion + " (ARMV6Linux)\n" +
                                              Tr(kDate) + "15.12.2021"));
  texts->addWidget(NewText("MemoNotice", Tr(kNotice)));
  texts->addWidget(
      NewText("MemoLibs", Tr(kLibraries) + "Qt " + qVersion() + ", libcurl", {.size = 7}));

  auto* const layout = new QHBoxLayout(&form);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(16);
  layout->addWidget(new TRunningCheetah, 0, Qt::AlignTop);
  layout->addLayout(texts);
  form.resize(kWidth, form.heightForWidth(kWidth));

  const bool translated = GlobalSettings().GetLanguage() != TGlobalSettings::kNoLanguage;
  Dialogs().ShowModal(
      {.form = form, .title = Tr(kTitle), .okCaption = Tr(translated ? kClose : kOk)});
}
