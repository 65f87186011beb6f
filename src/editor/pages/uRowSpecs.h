// One function for each kind of row. They keep the widgets out of the pages, which reach them
// through Page<>. GUI thread only.
#pragma once

#include "editor/uEditorPage.h"

// The values serve as indices into a table of marks and colours, so the order matters and a new
// role needs an entry there.
enum class TTextRole { Plain, Input, Output };
// Indexes the table of file dialogs in the same way.
enum class TFileRole { Save, Open, Picture };

TRowSpec TitleRow(TCaption caption, bool bold);
TRowSpec ActivationRow(TCaption caption);
TRowSpec LineRow();
// The text is kept by reference, so a temporary must not be passed.
TRowSpec DescriptionRow(int height, const TText& text);
TRowSpec SubListingRow(TCaption caption, TEditorPage subPage);
// The function gets a non-const object, because asking for the title may load the values.
TRowSpec TableRow(std::function<TValueTable(TPersistent&)> table);

TRowSpec TextRow(TCaption caption, TTextRole role, TProperty<std::string> text);
// Adds a check box bound to `show`, with `showCaption` beside it; the overload above has none.
TRowSpec TextRow(TCaption caption, TTextRole role, TProperty<std::string> text,
                 TCaption showCaption, TProperty<bool> show);
TRowSpec CurveRow(TCaption caption, TProperty<std::string> source, TProperty<TColor> color,
                  TEditorPage subPage);
TRowSpec FileRow(TCaption caption, TFileRole role, TProperty<std::string> fileName);
TRowSpec FlagRow(TCaption caption, TCaption flagCaption, TProperty<bool> flag);
TRowSpec ChoiceRow(TCaption caption, std::vector<TCaption> items, TProperty<int> choice);
TRowSpec ColourRow(TCaption caption, TProperty<TColor> color);
TRowSpec FontRow(TCaption caption, TProperty<TFont> font);

// For int and double.
template <class Number>
TRowSpec NumberRow(TCaption caption, TProperty<Number> number);
// One caption for the row and a short label for each edit, whereas DoubleRow gives each number a
// full caption.
template <class Number>
TRowSpec PairRow(TCaption caption, TCaption label1, TProperty<Number> number1, TCaption label2,
                 TProperty<Number> number2);
template <class Number>
TRowSpec DoubleRow(TCaption caption1, TProperty<Number> number1, TCaption caption2,
                   TProperty<Number> number2);
