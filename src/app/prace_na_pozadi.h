#pragma once
// The thread class of the main window's start-up work. It adds nothing to
// the cooperative thread: the window handles its Run event.
#include "toolkit/cooperative_thread.h"

class praceNaPozadi : public toolkit::Thread {
  Q_OBJECT
 public:
  using toolkit::Thread::Thread;
};
