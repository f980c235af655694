/*
 * Tests the cooperative fiber threads. Run only schedules a Thread, and each toolkit::yield, from
 * a fiber or from GUI code, passes control on. runUntilIdle and runUntilFinished drive the
 * scheduler, while Kill and the destructor unwind a live fiber's stack.
 */
#include "toolkit/cooperative_thread.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>

#include <stdexcept>

using toolkit::Thread;

namespace {
// Both fibers of the interleaving test write to this list, and that test clears it first because
// the list lives across tests.
QStringList trace;

void nestedStep(const QString& who, int i) {
  trace << QStringLiteral("%1%2").arg(who).arg(i);
  toolkit::yield();  // a yield deep inside a call of the fiber
}
}  // namespace

TEST(CooperativeThread, TwoFibersInterleaveAtYieldsInNestedCalls) {
  trace.clear();
  Thread a, b;
  a.onRun = [] {
    for (int i = 0; i < 3; ++i) nestedStep(QStringLiteral("a"), i);
  };
  b.onRun = [] {
    for (int i = 0; i < 3; ++i) nestedStep(QStringLiteral("b"), i);
  };
  a.Run();
  b.Run();
  EXPECT_TRUE(trace.isEmpty());  // Run returns at once
  EXPECT_EQ(a.State(), Thread::Waiting);
  ASSERT_TRUE(toolkit::runUntilIdle());
  // Each fiber appends one entry and then yields, so with a started before b the entries
  // alternate: a0, b0, a1 and so on.
  EXPECT_EQ(trace, (QStringList{"a0", "b0", "a1", "b1", "a2", "b2"}));
  EXPECT_EQ(a.State(), Thread::NotRunning);
  EXPECT_FALSE(b.isAlive());
}

TEST(CooperativeThread, YieldFromGuiCodeGivesEachReadyFiberOneSlice) {
  int steps = 0;
  Thread t;
  t.onRun = [&] {
    for (int i = 0; i < 5; ++i) {
      ++steps;
      EXPECT_EQ(toolkit::currentThread(), &t);
      toolkit::yield();
    }
  };
  t.Run();
  EXPECT_EQ(toolkit::currentThread(), nullptr);
  // A yield from outside any fiber gives the ready fiber exactly one slice, so steps grows by one
  // per yield.
  toolkit::yield();
  EXPECT_EQ(steps, 1);
  toolkit::yield();
  EXPECT_EQ(steps, 2);
  ASSERT_TRUE(toolkit::runUntilFinished(t));
  EXPECT_EQ(steps, 5);
}

TEST(CooperativeThread, KillUnwindsTheStack) {
  struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
  };
  bool unwound = false, afterLoop = false;
  Thread t;
  t.onRun = [&] {
    // The guard's destructor runs only when the stack unwinds. So unwound being true while
    // afterLoop stays false shows that Kill ended the endless loop by unwinding, not by returning.
    Guard g{&unwound};
    for (;;) toolkit::yield();
    afterLoop = true;
  };
  t.Run();
  toolkit::yield();
  EXPECT_TRUE(t.isAlive());
  t.Kill();
  EXPECT_FALSE(t.isAlive());
  EXPECT_TRUE(unwound);
  EXPECT_FALSE(afterLoop);
}

TEST(CooperativeThread, DestroyingALiveThreadUnwindsIt) {
  bool unwound = false;
  {
    struct Guard {
      bool* flag;
      ~Guard() { *flag = true; }
    };
    Thread t;
    t.onRun = [&] {
      Guard g{&unwound};
      for (;;) toolkit::yield();
    };
    t.Run();
    toolkit::yield();
  }
  EXPECT_TRUE(unwound);
}

TEST(CooperativeThread, AFiberIsNeverResumedWhileOnTheStack) {
  // Yielding from GUI code nested inside a fiber resumes only the others.
  int otherSteps = 0;
  bool reentered = false, inside = false;
  Thread other;
  other.onRun = [&] {
    for (int i = 0; i < 3; ++i) {
      ++otherSteps;
      toolkit::yield();
    }
  };
  Thread outer;
  outer.onRun = [&] {
    // This is set only if outer's body were entered again while its first run is still suspended
    // at the yield.
    if (inside) reentered = true;
    inside = true;
    toolkit::yield();
    inside = false;
  };
  outer.Run();
  other.Run();
  ASSERT_TRUE(toolkit::runUntilIdle());
  EXPECT_FALSE(reentered);
  EXPECT_EQ(otherSteps, 3);
}

TEST(CooperativeThread, SleepWaitsAtLeastTheTime) {
  QElapsedTimer clock;
  Thread t;
  qint64 slept = -1;
  t.onRun = [&] {
    clock.start();
    t.Sleep(30);
    slept = clock.elapsed();
  };
  t.Run();
  ASSERT_TRUE(toolkit::runUntilIdle());
  // Only a lower bound of 30 ms is checked, with no upper bound.
  EXPECT_GE(slept, 30);
}

TEST(CooperativeThread, AnExceptionEndsOnlyItsThread) {
  Thread t;
  // The exception ends only this fiber. runUntilIdle still returns true, and the same Thread
  // object can then run a new body.
  t.onRun = [] { throw std::runtime_error("boom"); };
  t.Run();
  ASSERT_TRUE(toolkit::runUntilIdle());
  EXPECT_FALSE(t.isAlive());
  bool ranAgain = false;
  t.onRun = [&] { ranAgain = true; };
  t.Run();
  ASSERT_TRUE(toolkit::runUntilIdle());
  EXPECT_TRUE(ranAgain);
}
