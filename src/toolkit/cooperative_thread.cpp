#include "toolkit/cooperative_thread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#include <algorithm>
#include <exception>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VORNEX_ASAN_FIBERS 1
#include <sanitizer/common_interface_defs.h>
#endif

namespace ctx = boost::context;

namespace toolkit {

namespace {
// Thrown by yield() inside a killed fiber; caught at the fiber's base.
struct FiberCancelled {};
constexpr std::size_t kDefaultStack = 4u * 1024u * 1024u;

// Stack bounds of a context, for AddressSanitizer's view of stack switches.
struct StackBounds {
  const void* bottom = nullptr;
  std::size_t size = 0;
};

// The fiber's stack allocator, remembering where the stack lies.
struct RecordingStack {
  ctx::protected_fixedsize_stack inner;
  StackBounds* bounds;
  ctx::stack_context allocate() {
    ctx::stack_context sc = inner.allocate();
    bounds->bottom = static_cast<const char*>(sc.sp) - sc.size;
    bounds->size = sc.size;
    return sc;
  }
  void deallocate(ctx::stack_context& sc) noexcept { inner.deallocate(sc); }
};

// AddressSanitizer must be told of every switch between stacks; without it
// these do nothing.
void* beginSwitch(const StackBounds& to, bool leavingForGood = false) {
#ifdef VORNEX_ASAN_FIBERS
  void* fake = nullptr;
  __sanitizer_start_switch_fiber(leavingForGood ? nullptr : &fake, to.bottom, to.size);
  return fake;
#else
  (void)to;
  (void)leavingForGood;
  return nullptr;
#endif
}

void endSwitch(void* fake, StackBounds* from = nullptr) {
#ifdef VORNEX_ASAN_FIBERS
  const void* bottom = nullptr;
  std::size_t size = 0;
  __sanitizer_finish_switch_fiber(fake, &bottom, &size);
  if (from) *from = StackBounds{bottom, size};
#else
  (void)fake;
  (void)from;
#endif
}
}  // namespace

struct Thread::Impl {
  ctx::fiber fiber;   // the thread's own context while it is switched out
  ctx::fiber caller;  // whoever resumed it, while it runs
  bool started = false;
  bool finished = false;
  bool onStack = false;
  bool cancelled = false;
  bool suspended = false;
  qint64 wakeAt = 0;  // nsecs on the scheduler's clock; 0 when not sleeping
  qint64 resumedAt = 0;  // nsecs on the scheduler's clock
  StackBounds ownStack;     // the fiber's stack
  StackBounds callerStack;  // the stack of whoever resumed it
};

// Keeps the live threads and resumes them from the Qt event loop.
class Scheduler {
 public:
  static Scheduler& get() {
    static Scheduler s;
    return s;
  }

  void add(Thread* t) {
    if (std::find(live_.begin(), live_.end(), t) == live_.end()) live_.push_back(t);
    wake();
  }
  void remove(Thread* t) { live_.erase(std::remove(live_.begin(), live_.end(), t), live_.end()); }

  bool ready(const Thread* t) const {
    const auto& d = *t->d;
    if (!d.started || d.finished || d.onStack) return false;
    if (d.cancelled) return true;  // it must run to unwind
    if (d.suspended) return false;
    return d.wakeAt == 0 || d.wakeAt <= now();
  }

  // Gives every ready fiber one slice.
  void tick() {
    const std::vector<Thread*> snapshot = live_;
    for (Thread* t : snapshot) {
      if (std::find(live_.begin(), live_.end(), t) == live_.end()) continue;
      if (ready(t)) resume(t);
    }
    wake();
  }

  void resume(Thread* t) {
    auto& d = *t->d;
    d.wakeAt = 0;
    d.resumedAt = now();
    d.onStack = true;
    stack_.push_back(t);
    void* fake = beginSwitch(d.ownStack);
    d.fiber = std::move(d.fiber).resume();
    endSwitch(fake);
    stack_.pop_back();
    d.onStack = false;
    if (d.finished) remove(t);
  }

  // Switches the running fiber back to whoever resumed it.
  void switchOut(Thread* t) {
    auto& d = *t->d;
    void* fake = beginSwitch(d.callerStack);
    d.caller = std::move(d.caller).resume();
    // The next resumer may be another context than the last one.
    endSwitch(fake, &d.callerStack);
    if (d.cancelled) throw FiberCancelled{};
  }

  Thread* current() const { return stack_.empty() ? nullptr : stack_.back(); }

  // Whether the running fiber has used up its time slice. The clock is read
  // at every 16th yield only: tight loops yield very often.
  bool sliceUsed(const Thread* t) {
    if (sliceNs_ <= 0 || t->d->cancelled) return true;
    if ((++yieldsSinceClock_ & 15) != 0) return false;
    return now() - t->d->resumedAt >= sliceNs_;
  }
  unsigned yieldsSinceClock_ = 0;
  qint64 sliceNs_ = 0;

  bool anyAlive() const { return !live_.empty(); }
  bool anyResumable() const {
    return std::any_of(live_.begin(), live_.end(), [](const Thread* t) { return !t->d->onStack; });
  }
  void killAll() {
    for (Thread* t : live_) t->d->cancelled = true;
  }

  // Nanoseconds since the scheduler started.
  qint64 now() const { return clock_.nsecsElapsed(); }

  // Makes sure the event loop comes back to us while fibers are waiting.
  void wake() {
    if (!QCoreApplication::instance()) return;
    if (!timer_) {
      timer_ = new QTimer();
      timer_->setSingleShot(true);
      QObject::connect(timer_, &QTimer::timeout, [this] { tick(); });
    }
    qint64 soonest = -1;
    for (Thread* t : live_) {
      const auto& d = *t->d;
      if (!d.started || d.finished || d.onStack) continue;
      if (d.suspended && !d.cancelled) continue;
      const qint64 delay =
          (d.cancelled || d.wakeAt == 0) ? 0 : std::max<qint64>(0, (d.wakeAt - now() + 999999) / 1000000);
      soonest = soonest < 0 ? delay : std::min(soonest, delay);
    }
    if (soonest < 0) {
      timer_->stop();
    } else if (!timer_->isActive() || timer_->remainingTime() > soonest) {
      timer_->start(static_cast<int>(soonest));
    }
  }

 private:
  Scheduler() { clock_.start(); }
  std::vector<Thread*> live_;
  std::vector<Thread*> stack_;
  QTimer* timer_ = nullptr;
  QElapsedTimer clock_;
};

Thread::Thread(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}

Thread::~Thread() {
  auto& s = Scheduler::get();
  if (d->started && !d->finished) {
    if (d->onStack) {
      // A thread cannot end its own life while it runs; leave it be.
      qCritical("toolkit::Thread destroyed while it runs");
    } else {
      d->cancelled = true;
      s.resume(this);
    }
  }
  s.remove(this);
}

void Thread::RunEvent() {
  if (onRun) onRun();
}

void Thread::Run() {
  if (isAlive()) return;
  d->started = true;
  d->finished = false;
  d->cancelled = false;
  d->suspended = false;
  d->wakeAt = 0;
  const std::size_t size = StackSize > 0 ? static_cast<std::size_t>(StackSize) : kDefaultStack;
  d->fiber = ctx::fiber(std::allocator_arg, RecordingStack{ctx::protected_fixedsize_stack(size), &d->ownStack},
                        [this](ctx::fiber&& caller) {
                          endSwitch(nullptr, &d->callerStack);
                          d->caller = std::move(caller);
                          try {
                            if (!d->cancelled) RunEvent();
                          } catch (const FiberCancelled&) {
                          } catch (const ctx::detail::forced_unwind&) {
                            throw;
                          } catch (const std::exception& e) {
                            qCritical("Unhandled exception in a thread: %s", e.what());
                          } catch (...) {
                            qCritical("Unhandled exception in a thread");
                          }
                          d->finished = true;
                          beginSwitch(d->callerStack, true);
                          return std::move(d->caller);
                        });
  Scheduler::get().add(this);
}

void Thread::Kill() {
  if (!d->started || d->finished) return;
  d->cancelled = true;
  auto& s = Scheduler::get();
  if (d->onStack) {
    if (s.current() == this) throw FiberCancelled{};
    return;  // it unwinds at its next yield
  }
  s.resume(this);  // unwinds now
}

void Thread::Suspend() {
  d->suspended = true;
  if (Scheduler::get().current() == this) Scheduler::get().switchOut(this);
}

void Thread::Resume() {
  d->suspended = false;
  Scheduler::get().wake();
}

void Thread::Sleep(int ms) {
  auto& s = Scheduler::get();
  if (s.current() != this) return;
  d->wakeAt = s.now() + qint64(std::max(0, ms)) * 1000000 + 1;
  s.wake();
  s.switchOut(this);
}

Thread::StateValue Thread::State() const {
  if (!d->started || d->finished) return NotRunning;
  if (d->suspended) return Suspended;
  if (d->wakeAt != 0) return Sleeping;
  return d->onStack ? Running : Waiting;
}

bool Thread::isAlive() const { return d->started && !d->finished; }
bool Thread::isOnStack() const { return d->onStack; }

void yield() {
  auto& s = Scheduler::get();
  if (Thread* t = s.current()) {
    if (!s.sliceUsed(t)) return;
    s.wake();
    s.switchOut(t);
  } else {
    s.tick();
  }
}

void setTimeSlice(int ms) { Scheduler::get().sliceNs_ = qint64(std::max(0, ms)) * 1000000; }

int timeSlice() { return static_cast<int>(Scheduler::get().sliceNs_ / 1000000); }

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  QDeadlineTimer deadline(std::max(0, timeoutMs));
  if (Thread* t = currentThread()) {
    while (!done() && !deadline.hasExpired()) t->Sleep(2);
    return done();
  }
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done() || deadline.hasExpired()) loop.quit();
  });
  poll.start();
  loop.exec();
  return done();
}

Thread* currentThread() { return Scheduler::get().current(); }

bool runUntilFinished(Thread& thread, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  QPointer<Thread> guard(&thread);
  while (guard && guard->isAlive()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Scheduler::get().tick();
  }
  return true;
}

bool runUntilIdle(int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  auto& s = Scheduler::get();
  while (s.anyAlive()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    s.tick();
  }
  QCoreApplication::processEvents();
  return true;
}

void cancelAllThreads() {
  auto& s = Scheduler::get();
  s.killAll();
  // Threads on the call stack unwind when control comes back to them; the
  // rest unwind now.
  for (int round = 0; round < 1000 && s.anyResumable(); ++round) s.tick();
}

}  // namespace toolkit
