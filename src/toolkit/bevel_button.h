#pragma once
// The class library's BevelButton as a member of a control array: a push
// button that knows its index in the array.
#include <QPushButton>

namespace toolkit {

class BevelButton : public QPushButton {
  Q_OBJECT
 public:
  explicit BevelButton(int index = -1, QWidget* parent = nullptr) : QPushButton(parent), Index(index) {}
  int Index;
};

}  // namespace toolkit
