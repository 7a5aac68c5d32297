#include "engine/platform/workers.h"

#include <SDL_thread.h>

namespace engine::platform {

Workers::Workers(unsigned threadCount) {
  threads_.reserve(threadCount);
  for (unsigned i = 0; i < threadCount; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) {
      work(stop);
      // SDL keeps some state for each thread that calls it, such as its last error, and gives it
      // back by itself only on the threads that it made.
      SDL_TLSCleanup();
    });
  }
}

void Workers::add(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  jobAdded_.notify_one();
}

void Workers::addFirst(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_front(std::move(job));
  }
  jobAdded_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); });
    if (stop.stop_requested()) return;
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace engine::platform
