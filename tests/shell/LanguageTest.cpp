/*
 * Checks that every declared text is translated into each built-in language and that the language
 * can be switched by setting, menu and command line. The German texts are the reference:
 * translations name them as their source, and switching back must restore them all.
 */
#include <QAbstractButton>
#include <QRegularExpression>

#include "gui_support/uAppTest.h"

namespace {

using testing::HasSubstr;

using Languages = TAppTest;

// Everything that the labels and buttons of the window say, shown or not.
QStringList WindowTexts() {
  QStringList texts;
  for (const QWidget* widget : MainForm().findChildren<QWidget*>()) {
    // A widget without a text property adds an empty string.
    texts << widget->property("text").toString() << widget->toolTip();
  }
  return texts;
}

TEST_F(Languages, EveryTextHasItsTranslations) {
  std::map<std::string, std::string> declared;
  for (const TText* text : TText::All()) {
    EXPECT_TRUE(declared.emplace(text->key, text->german).second) << text->key << " is not unique";
  }
  for (const std::string code : {"de", "en", "zh"}) {
    auto untranslated = declared;
    for (const auto& [key, source, translation] : TLanguage::BuiltInTranslation(code)) {
      SCOPED_TRACE(code + ' ' + key);
      // An unknown key yields an empty string here, and so does a key listed twice, because its
      // first entry was erased. Neither matches a source that has text.
      EXPECT_EQ(source, untranslated[key]) << "the German text has changed or gone";
      EXPECT_NE(translation, "");
      if (code != "de") {
        EXPECT_FALSE(QString(translation.c_str()).contains(QRegularExpression("[äöüÄÖÜß]")));
      }
      untranslated.erase(key);
    }
    EXPECT_THAT(untranslated, testing::IsEmpty()) << code;
  }
}

TEST_F(Languages, SwitchingIsRememberedAndSwitchingBackRestoresEveryText) {
  const auto connectCaption = [] { return Find<QAbstractButton>("ButtonConnect").text(); };
  const QStringList german = WindowTexts();
  GlobalSettings().SetLanguage("zh");
  EXPECT_EQ(connectCaption(), "连接");
  GlobalSettings().SetLanguage("fr");
  EXPECT_EQ(connectCaption(), "连接") << "an unknown language changes nothing";
  GlobalSettings().SetLanguage("de");
  EXPECT_EQ(WindowTexts(), german);

  Click("IconButtonExtras");
  Choose("English");
  EXPECT_THAT(ReadFile("kelmora.settings"), HasSubstr("language \"en\"\n"));
  Restart();
  EXPECT_EQ(connectCaption(), "Connect");
  // The option overrules the saved "en", and the later -LANG=DE does not undo it.
  Restart({"-lang=zh", "-LANG=DE"});
  EXPECT_EQ(connectCaption(), "连接");
}

TEST_F(Languages, TheRibbonFitsTheDesignWidth) {
  for (const char* code : {"de", "en", "zh"}) {
    GlobalSettings().SetLanguage(code);
    // Lets pending layout changes take effect before the width is read.
    QCoreApplication::processEvents();
    EXPECT_LE(Find("MenueBar").minimumSizeHint().width(), 954) << code;
  }
}

}  // namespace
