#include "bridge/file_worker.hpp"

namespace tarn {

FileWorker::~FileWorker() {
    stop();
}

void FileWorker::post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(work));
    if (!thread_.joinable())
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    posted_.notify_one();
}

void FileWorker::stop() {
    if (!thread_.joinable())
        return;
    thread_.request_stop();
    thread_.join();
    const std::scoped_lock lock(mutex_);
    waiting_.clear();
}

void FileWorker::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (posted_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        const auto work = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

} // namespace tarn
