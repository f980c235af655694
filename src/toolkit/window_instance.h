#pragma once
// Single instances of window classes: each class has at most one window at a
// time, made on first use and reached by its class. While the new window's
// Open event runs, the instance already answers with it. A closed window's
// next use makes a new one.
#include "toolkit/window.h"

#include <QObject>

namespace toolkit {

template <class W>
W*& windowSlot() {
  static W* slot = nullptr;
  return slot;
}

template <class W>
bool windowExists() {
  return windowSlot<W>() != nullptr;
}

template <class W>
W& windowInstance() {
  W*& slot = windowSlot<W>();
  if (!slot) {
    W* w = new W();
    slot = w;
    auto release = [w] {
      if (windowSlot<W>() == w) windowSlot<W>() = nullptr;
    };
    QObject::connect(w, &Window::closing, release);
    QObject::connect(w, &QObject::destroyed, release);
    w->runOpen();
  }
  return *slot;
}

}  // namespace toolkit
