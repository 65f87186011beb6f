// Popup menus are built when they open, so their texts are always current. GUI thread only.
#pragma once

#include <QMenu>

inline QMenu& NewPopupMenu(QWidget& owner, const char* name) {
  // A menu cannot go as it closes: its command may still be running a dialog then.
  delete owner.findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
  auto* const menu = new QMenu(&owner);
  menu->setObjectName(name);
  return *menu;
}
