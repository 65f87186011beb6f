// The rows that edit a text, a number, a flag, a choice, a colour or a font. GUI thread only.
#pragma once

#include "editor/rows/uRow.h"

// Each of the text rows has a mark in front of its edit if the text is an input or an output.
class TEEEZeichenfeld : public TEEEintrag {
 public:
  TEEEZeichenfeld(const TRowSetup& setup, const QString& mark, TProperty<std::string> text,
                  int editWidth = 220);
};

class TEEEZeichenUAuswahl final : public TEEEZeichenfeld {
 public:
  TEEEZeichenUAuswahl(const TRowSetup& setup, const QString& mark, TProperty<std::string> text,
                      const TCaption& flagCaption, TProperty<bool> flag);
};

class TEEEEingColSub final : public TEEEZeichenfeld {
 public:
  TEEEEingColSub(const TRowSetup& setup, const QString& mark, TProperty<std::string> text,
                 TProperty<TColor> color, const TEditorPage& subPage);
};

// The number rows exist for int and double.
template <class Number>
class TEEENumberRow : public TEEEintrag {
 protected:
  explicit TEEENumberRow(const TRowSetup& setup);
  void AddNumberEdit(TSpan span, TProperty<Number> property);
};

template <class Number>
class TEEEEinfachFeld final : public TEEENumberRow<Number> {
 public:
  TEEEEinfachFeld(const TRowSetup& setup, TProperty<Number> number);
};

// Two numbers under one caption, each with a short label.
template <class Number>
class TEEEPaarFeld final : public TEEENumberRow<Number> {
 public:
  TEEEPaarFeld(const TRowSetup& setup, const TCaption& label1, TProperty<Number> number1,
               const TCaption& label2, TProperty<Number> number2);
};

// Two numbers, each with its caption.
template <class Number>
class TEEEDoppelFeld final : public TEEENumberRow<Number> {
 public:
  TEEEDoppelFeld(const TRowSetup& setup, TProperty<Number> number1, const TCaption& caption2,
                 TProperty<Number> number2);
};

class TEEEAuswahlFeld final : public TEEEintrag {
 public:
  TEEEAuswahlFeld(const TRowSetup& setup, const TCaption& flagCaption, TProperty<bool> flag);
};

class TEEEAuswahlbox final : public TEEEintrag {
 public:
  TEEEAuswahlbox(const TRowSetup& setup, const std::vector<TCaption>& items, TProperty<int> choice);
};

class TEEEFarbe final : public TEEEintrag {
 public:
  TEEEFarbe(const TRowSetup& setup, TProperty<TColor> color);
};

class TEEEFont final : public TEEEintrag {
 public:
  TEEEFont(const TRowSetup& setup, TProperty<TFont> font);

 private:
  bool ApplyEdits();

  const TProperty<TFont> font_;
  QLineEdit* nameEdit_;
  QLineEdit* sizeEdit_;
};
