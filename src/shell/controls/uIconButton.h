// A flat button that is only a picture. GUI thread only.
#pragma once

#include <QAbstractButton>

#include <functional>
#include <string>

#include "common/uText.h"

class TIconButton final : public QAbstractButton {
 public:
  static constexpr int kSize = 29;

  // `picture` names a built-in one, which is stretched to the button.
  TIconButton(QWidget* parent, const char* name, std::string picture, const TText& hint,
              std::function<void()> onClick);

 private:
  void paintEvent(QPaintEvent*) override;

  const std::string picture_;
};
