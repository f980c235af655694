#pragma once
// The preferences window.
#include "toolkit/bevel_button.h"
#include "toolkit/window.h"

#include <QCheckBox>

class prefs : public toolkit::Window {
  Q_OBJECT
 public:
  static prefs& instance();
  static bool exists();

  prefs();

  // Puts the default category names into the name fields.
  toolkit::BevelButton* reset = nullptr;
  // Symbolic links instead of Finder aliases.
  QCheckBox* saver = nullptr;

  void Event_Activate() override;
};
