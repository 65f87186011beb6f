// The rows that give a listing its structure, and those for files and tables. GUI thread only.
#pragma once

#include "editor/rows/uRow.h"

class QTableView;

class TEEETitel final : public TEEEintrag {
 public:
  TEEETitel(const TRowSetup& setup, bool bold);
};

// Its check box enables the element, and the rest of the listing with it.
class TEEETitelActive final : public TEEEintrag {
 public:
  TEEETitelActive(const TRowSetup& setup, TProperty<bool> active);
};

class TEEELinie final : public TEEEintrag {
 public:
  explicit TEEELinie(const TRowSetup& setup);
};

// Grows beyond its height if the text needs that.
class TEEEBeschreibung final : public TEEEintrag {
 public:
  TEEEBeschreibung(const TRowSetup& setup, int textHeight, const TText& text);
};

class TEEESubLister final : public TEEEintrag {
 public:
  TEEESubLister(const TRowSetup& setup, const TEditorPage& subPage);
};

// A file name, typed or chosen in a dialog.
class TEEEDatei final : public TEEEintrag {
 public:
  using TDialog = std::optional<std::string> (*)();
  static std::optional<std::string> SaveDialog();
  static std::optional<std::string> OpenDialog();
  static std::optional<std::string> PictureDialog();

  TEEEDatei(const TRowSetup& setup, TDialog dialog, TProperty<std::string> fileName);
};

// Two columns of numbers below a title, down to the bottom of the listing.
class TEEEArrayViewer final : public TEEEintrag {
 public:
  TEEEArrayViewer(const TRowSetup& setup, std::function<TValueTable(TPersistent&)> table);

  void OfferHeight(int room) override;

 private:
  QTableView* grid_;
};
