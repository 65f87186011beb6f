// What must hold for every kind in the registry.
#include <QRegularExpression>

#include "common/uProjectPaths.h"
#include "elements/uElementRegistry.h"
#include "gui_support/uAppTest.h"

namespace {

class EveryKind : public TAppTest, public testing::WithParamInterface<const TFLSet*> {
 protected:
  static TKMElement& Loaded(std::string_view section) {
    LoadSections(section, {GetParam()});
    return *Sheets().Current().Elements().back();
  }

  // The section of a new element with every flag on, and `number` in place of each number.
  static std::string SectionWith(const QString& number) {
    QString text = Saved(Loaded(GetParam()->Keyword())).c_str();
    // Only one element can hold the tray mode, so no copy could have it.
    text.replace(QRegularExpression("(?<!disabled|trayMode) false"), " true");
    text.replace(QRegularExpression("(?<=[ =])-?[0-9][0-9,]*(?=\\s)"), number);
    text.replace(QRegularExpression("([Ss]ource\\w*) \"\""), "\\1 \"#1\"");
    return text.toStdString();
  }
};

TEST_P(EveryKind, ReadsWhatItWroteAndClonesAllButItsPosition) {
  TKMElement& original = Loaded(SectionWith("3"));
  EXPECT_EQ(Saved(Loaded(Saved(original))), Saved(original));

  const TKMElement& clone = *original.Clone();
  original.SetPosX(0);
  original.SetPosY(0);
  EXPECT_EQ(Saved(clone), Saved(original));
}

TEST_P(EveryKind, SurvivesAnyNumberInItsSectionAndOnItsChannel) {
  FileHandling().New();
  SetProjectDirectory(Path(""));
  for (const char* number : {"0", "-1", "2147483647", "-2147483648", "1e308", "-1e308"}) {
    for (const char* size : {"", "size x=120 y=80\nframewidth 2\n"})
      Loaded(SectionWith(number) + size);
  }
  Connect();
  for (const char* frame : {"#1F1e308;", "#1F-1e308;", "#1F0;", "#1S<b>;", "#1F1;"}) {
    Receive(frame);
    QCoreApplication::processEvents();
    for (TKMElement* element : Sheets().Elements()) element->grab({0, 0, 300, 300});
  }
  EXPECT_TRUE(Terminal().Connected());
}

INSTANTIATE_TEST_SUITE_P(, EveryKind, testing::ValuesIn(RegisterAllElementFileSets()),
                         [](const auto& kind) { return std::string(kind.param->Keyword()); });

}  // namespace
