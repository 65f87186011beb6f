// The fixture of tests that work the rows of an editor page as a user would. A row goes by its
// caption, among those that the shown listing shows; `nth` counts the controls of one kind in all
// rows with that caption.
#pragma once

#include <QLineEdit>

#include "editor/uPropertyEditor.h"
#include "gui_support/uAppTest.h"

class TPageTest : public TAppTest {
 protected:
  // A new element, with its page on the screen.
  template <class Kind>
  Kind& Edit(std::string_view lines = "") {
    Kind& element = Add<Kind>(lines);
    PropertyEditor().Show(element);
    return element;
  }

  // The captions of the rows that are shown, from the top.
  static std::vector<std::string> Rows();
  static QWidget& Row(const QString& caption);
  static QLineEdit& Field(const QString& caption, int nth = 0);
  static std::string FieldText(const QString& caption, int nth = 0);

  // Replaces the text of the field; Enter also presses that key.
  static void Type(const QString& caption, const QString& text, int nth = 0);
  static void Enter(const QString& caption, const QString& text, int nth = 0);
  static void Toggle(const QString& caption, int nth = 0);
  static void Select(const QString& caption, const QString& item);
  // The button that opens the row's sub-listing or dialog.
  static void Open(const QString& caption);
  static void Back() { Click("BackButton"); }

  // The captions of the listing, hidden rows included, that do not fit their places.
  static std::vector<std::string> ClippedCaptions(const QWidget& listing);
};
