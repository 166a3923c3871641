// SPDX-License-Identifier: MIT
#pragma once

// Holds a C sound library's lock on one of its handles for a scope: libpulse's threaded main
// loop, PipeWire's thread loop, an SDL audio device. Each back end names its own, e.g.
//   using LoopLock = ScopedHandleLock<pw_thread_loop*, &pw_thread_loop_lock,
//                                     &pw_thread_loop_unlock>;
// The thread that takes it is the caller's; the rules of the library's lock (which thread may
// take it, whether it may be taken again inside) are the library's.
namespace tonvex {

template <typename Handle, void (*Lock)(Handle), void (*Unlock)(Handle)>
class ScopedHandleLock {
  public:
    explicit ScopedHandleLock(Handle handle) : handle_(handle) { Lock(handle_); }
    ~ScopedHandleLock() { Unlock(handle_); }
    ScopedHandleLock(const ScopedHandleLock&) = delete;
    ScopedHandleLock& operator=(const ScopedHandleLock&) = delete;

  private:
    Handle handle_;
};

}  // namespace tonvex
