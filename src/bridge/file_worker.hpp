#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tarn {

/// One thread for the work on the files that the user chooses, which may be large or on a slow disk. It runs the work
/// in the order in which it was handed in, and starts when the first is.
class FileWorker {
public:
    FileWorker() = default;
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;
    ~FileWorker();

    void post(std::function<void()> work);

    /// Waits for the work under way, and drops the rest undone.
    void stop();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> waiting_;
    std::jthread thread_;
};

} // namespace tarn
