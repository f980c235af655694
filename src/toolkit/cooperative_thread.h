#pragma once
// The class library's cooperative threads: stackful fibers that run on the
// GUI thread, one at a time, scheduled from the Qt event loop. A fiber runs
// until it yields; yield() inside a fiber switches back to whoever resumed it,
// yield() from GUI code gives every ready fiber one slice. Killing a thread
// makes its next yield() throw an exception that unwinds its stack.
#include <QObject>

#include <functional>
#include <memory>

namespace toolkit {

class Thread : public QObject {
  Q_OBJECT
 public:
  // The class library's thread states.
  enum StateValue { Running = 0, Waiting = 1, Suspended = 2, Sleeping = 3, NotRunning = 4 };

  explicit Thread(QObject* parent = nullptr);
  ~Thread() override;

  // Starts the thread; its Run event then runs on the thread's own stack at
  // the scheduler's next turn. Does nothing while the thread is alive.
  void Run();
  // Cancels the thread. A thread that is switched out unwinds its stack at
  // once; one that is running (or has code on the call stack) unwinds at its
  // next yield.
  void Kill();
  void Suspend();
  void Resume();
  // Called from inside the thread: sleeps for at least ms milliseconds.
  void Sleep(int ms);

  StateValue State() const;
  bool isAlive() const;
  bool isOnStack() const;

  int Priority = 5;
  int StackSize = 0;  // 0: the default size

  // The handler of the Run event.
  std::function<void()> onRun;

 protected:
  virtual void RunEvent();

 private:
  friend class Scheduler;
  struct Impl;
  std::unique_ptr<Impl> d;
};

// Yields: inside a fiber, back to whoever resumed it; from GUI code, one slice
// to every ready fiber (never nesting an event loop). With a time slice set,
// a fiber's yield switches only once it has run for that long since it was
// resumed, so that tight loops that yield after every step stay cheap.
void yield();
// The least time a fiber runs before its yield switches; 0 (the default)
// switches at every yield.
void setTimeSlice(int ms);
int timeSlice();

// Waits until done() answers true or the time runs out; answers done().
// In a fiber it sleeps between checks, so other fibers and the event loop
// run; on GUI code it processes events meanwhile.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);
// The fiber that is running now, or nullptr on plain GUI code.
Thread* currentThread();

// For tests and for the end of the run: drives the event loop and the fibers
// until every started thread has finished. Answers false on time-out.
bool runUntilIdle(int timeoutMs = 30000);
bool runUntilFinished(Thread& thread, int timeoutMs = 30000);
// Kills every live thread and drives them to their end.
void cancelAllThreads();

}  // namespace toolkit
