#pragma once
// Runs code on a thread with a small stack, as a host compiler may run
// macros on one: 1 MiB, half of a common default.
#include <pthread.h>

#include <functional>

namespace vakto::fluent {

// False when the thread could not be started.
inline bool run_on_small_stack(const std::function<void()>& body) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 1 << 20);
  pthread_t thread;
  auto start = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  bool started = pthread_create(&thread, &attr, start, const_cast<std::function<void()>*>(&body)) == 0;
  if (started) pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  return started;
}

}  // namespace vakto::fluent
