#include "shell/dialogs/uStandardDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

#include "common/uProjectPaths.h"
#include "common/uVersion.h"
#include "platform/uCanvas.h"
#include "shell/uMain.h"

namespace {

std::optional<std::string> ChooseFile(const TFileChoice& choice, QFileDialog::AcceptMode mode) {
  const QString directory = QString::fromStdString(ProjectDirectory());
  QFileDialog dialog(&MainForm(), choice.title,
                     directory.isEmpty() ? QDir::currentPath() : directory, choice.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(choice.defaultSuffix);
  dialog.selectFile(QString::fromStdString(choice.initialName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(const TFileChoice& choice) {
  return ChooseFile(choice, QFileDialog::AcceptOpen);
}

std::optional<std::string> ChooseFileToSave(const TFileChoice& choice) {
  return ChooseFile(choice, QFileDialog::AcceptSave);
}

std::optional<TColor> ChooseColor(TColor initial) {
  const QColor color = QColorDialog::getColor(ToQColor(initial), &MainForm());
  return color.isValid() ? std::optional(FromQColor(color)) : std::nullopt;
}

std::optional<TFont> ChooseFont(const TFont& initial) {
  QFont shown = ToQFont(initial);
  shown.setPointSize(initial.size > 0 ? initial.size : TFont::kDefaultSize);
  // Where the upright style is not called "Normal", the dialog would start with just any style.
  shown.setStyleName(QFontInfo(shown).styleName());
  bool accepted = false;
  const QFont font = QFontDialog::getFont(&accepted, shown, &MainForm());
  if (!accepted) return std::nullopt;
  return TFont{.name = font.family().isEmpty() ? TFont::kDefaultName : font.family().toStdString(),
               .size = font.pointSize(),
               .color = initial.color,
               .bold = font.bold(),
               .italic = font.italic(),
               .strikeout = font.strikeOut(),
               .underline = font.underline()};
}

void ShowError(const QString& text) {
  QMessageBox box(QMessageBox::Warning, kProgramName, text, QMessageBox::Ok, &MainForm());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
