/*
 * Runs PNG decoding on background threads and hands the results back as futures. Both decode calls
 * wrap their work in a task that run() posts to one shared queue, whose threads start at the first
 * post. If none can start, run() executes the task itself, so the future is ready on return.
 * Failures to read or decode arrive in the result's `error`.
 */
#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

namespace engine {
namespace {

// A phone's main thread keeps a core; more threads than this only share the others.
constexpr unsigned kMostThreads = 3;

// The mutex guards the jobs, the start flag and the thread count; the jobs themselves run outside
// it.
class WorkQueue {
public:
    // False when no thread could be started: the caller then does the work itself.
    bool post(std::function<void()> job) {
        std::lock_guard lock(mutex_);
        if (!startThreadsLocked()) return false;
        jobs_.push_back(std::move(job));
        ready_.notify_one();
        return true;
    }

private:
    // Called with the mutex held. It tries once: a later post neither starts more threads nor
    // retries after a failure.
    bool startThreadsLocked() {
        if (started_) return threads_ > 0;
        started_ = true;
        // Eight cores give clamp(8, 2, 4) − 1 = 3 threads; an unknown count, reported as 0, gives
        // 1.
        const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
        for (unsigned i = 0; i < wanted; ++i) {
            try {
                // Detached: the queue is never destroyed, and a thread waiting for work holds nothing.
                std::thread([this] { work(); }).detach();
                ++threads_;
            } catch (const std::system_error&) {
                // Threads started before the failure carry on and are enough for the queue to
                // work.
                break;
            }
        }
        return threads_ > 0;
    }

    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                // The condition covers spurious wake-ups and jobs posted before this thread began
                // to wait.
                ready_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Outside the lock, so that posting and the other threads do not wait for a picture to
            // decode.
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool started_ = false;
    unsigned threads_ = 0;
};

WorkQueue& workQueue() {
    static auto* queue = new WorkQueue;
    return *queue;
}

Image::Decoded decodeFileNow(const std::string& fullPath) {
    std::ifstream file(fullPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!file) {
        Image::Decoded unread;
        unread.error = "cannot read the file";
        return unread;
    }
    return Image::decodePng(bytes.str());
}

std::future<Image::Decoded> run(std::function<Image::Decoded()> decode) {
    // std::function needs a copyable callable and a packaged_task can only be moved, hence the
    // shared pointer. The task also keeps an exception from the decoder for the future, so it does
    // not end the worker thread.
    auto task = std::make_shared<std::packaged_task<Image::Decoded()>>(std::move(decode));
    std::future<Image::Decoded> result = task->get_future();
    if (!workQueue().post([task] { (*task)(); })) (*task)();
    return result;
}

}  // namespace

PictureDecoder& PictureDecoder::shared() {
    static auto* decoder = new PictureDecoder;
    return *decoder;
}

std::future<Image::Decoded> PictureDecoder::decodeFile(const std::string& fullPath) {
    return run([fullPath] { return decodeFileNow(fullPath); });
}

std::future<Image::Decoded> PictureDecoder::decodeBytes(std::string bytes, std::vector<std::uint8_t> pixels) {
    // The closure owns the bytes, so the view that decodePng takes stays valid while it runs;
    // `mutable` lets the pixel buffer be moved out.
    return run([bytes = std::move(bytes), pixels = std::move(pixels)]() mutable {
        return Image::decodePng(bytes, std::move(pixels));
    });
}

}  // namespace engine
