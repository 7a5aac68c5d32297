// Threads that take jobs in the order given. With one thread, jobs also run one after the other.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::platform {

// Going out of scope waits for the jobs that have begun, and drops the rest.
class Workers {
 public:
  explicit Workers(unsigned threadCount);

  void add(std::function<void()> job);
  // Before all the jobs that wait.
  void addFirst(std::function<void()> job);

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any jobAdded_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> threads_;  // Last, so that they end first.
};

}  // namespace engine::platform
