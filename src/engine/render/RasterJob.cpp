/*
 * Turns SVG text into bitmaps on a few background threads that share one queue. Start queues a
 * job; a worker or the caller of Take runs it, whichever claims it first, and `done` tells the
 * other that the pixels are there.
 */
#include "engine/render/RasterJob.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr unsigned mostWorkers = 4;

class Workers {
public:
    Workers() {
        // Half the hardware threads, kept within 1 to 4: 6 give 3 workers, 16 give 4, and an
        // unknown count, reported as 0, gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, mostWorkers);
        while (threads.size() < count) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    void Add(std::shared_ptr<RasterJob> job) {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(job));
        wake.notify_one();
    }

private:
    void Work(std::stop_token stop) {
        while (const std::shared_ptr<RasterJob> job = Next(stop)) job->Run();
    }

    std::shared_ptr<RasterJob> Next(std::stop_token stop) {
        std::unique_lock lock(mutex);
        wake.wait(lock, stop, [this] { return !queue.empty(); });
        if (stop.stop_requested()) return nullptr;
        // Newest first: the main thread works through the jobs it waits for from the other end.
        std::shared_ptr<RasterJob> job = std::move(queue.back());
        queue.pop_back();
        return job;
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_ptr<RasterJob>> queue;
    std::vector<std::jthread> threads;  // Last, so that they stop before the rest goes.
};

}  // namespace

std::shared_ptr<RasterJob> RasterJob::Start(std::shared_ptr<const std::string> svg, int width, int height) {
    static Workers workers;
    const auto job = std::make_shared<RasterJob>(std::move(svg), width, height);
    workers.Add(job);
    return job;
}

void RasterJob::Run() {
    // The exchange lets one thread through, so a worker that later draws a job already run by Take
    // just drops it.
    if (begun.exchange(true)) return;
    bitmap = Bitmap::FromSvg(*svg, width, height);
    done = true;
    done.notify_all();
}

Bitmap RasterJob::Take() {
    Run();
    done.wait(false);
    // Moves the pixels out, so a job is to be taken once.
    return std::move(bitmap);
}
