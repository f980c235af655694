#pragma once
// The thread class of the report preview window's report building. It adds
// nothing to the cooperative thread: the window handles its Run event.
#include "toolkit/cooperative_thread.h"

class TurboThread : public toolkit::Thread {
  Q_OBJECT
 public:
  using toolkit::Thread::Thread;
};
