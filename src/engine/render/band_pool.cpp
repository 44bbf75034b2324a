/*
 * Splits a job among the calling thread and threads that live as long as the pool. Start publishes
 * the job under the mutex and bumps job_; each Loop wakes, runs the piece matching its own index
 * and counts pending_ down; Wait sleeps until that count is zero. Start, the caller's own piece
 * and Wait must follow in that order, one job at a time.
 */
#include "engine/render/band_pool.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

BandPool::BandPool(int workers) {
#ifdef __EMSCRIPTEN__
    workers = 1;  // no threads in the browser: the caller draws every band
#endif
    workers = std::clamp(workers, 1, 16);
    ownCpus_ = workers <= AvailableCpus();
    threads_.reserve(static_cast<size_t>(workers - 1));
    // Index 0 belongs to the caller, so 4 workers start three threads, with indices 1 to 3.
    for (int i = 1; i < workers; ++i)
        threads_.emplace_back([this, i] { Loop(i); });
}

BandPool::~BandPool() {
    {
        // The flag changes under the mutex so that no thread can check it, find it false and then
        // sleep through the notify.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void BandPool::Run(int pieces, const std::function<void(int)>& piece) {
    pieces = std::clamp(pieces, 0, workers());
    if (pieces <= 0) return;
    Start(pieces, piece);
    piece(0);
    Wait();
}

void BandPool::Start(int pieces, const std::function<void(int)>& piece) {
    pieces = std::clamp(pieces, 0, workers());
    if (pieces <= 1) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        piece_ = &piece;
        pieces_ = pieces;
        // Piece 0 is not counted: a job of 4 pieces waits for 3.
        pending_ = pieces - 1;
        ++job_;
    }
    wake_.notify_all();
}

void BandPool::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pending_ == 0; });
    piece_ = nullptr;
}

void BandPool::Loop(int index) {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Asleep until a job or the stop: an idle window costs no CPU here.
        wake_.wait(lock, [&] { return stop_ || job_ != seen; });
        if (stop_) return;
        seen = job_;
        // With 2 pieces and 4 workers, threads 2 and 3 go back to sleep without touching pending_,
        // which never counted them.
        if (index >= pieces_) continue;
        const std::function<void(int)>* piece = piece_;
        // The piece runs unlocked, or the bands would be drawn one after another.
        lock.unlock();
        (*piece)(index);
        lock.lock();
        if (--pending_ == 0) done_.notify_one();
    }
}

int BandPool::DefaultWorkers() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    // An empty value counts as unset, without a warning; "4x" or "0" warns and falls through to
    // the CPU count.
    if (const char* v = std::getenv("INKBLADE_DRAW_THREADS"); v && *v) {
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        if (end && *end == '\0' && n >= 1 && n <= 16) return static_cast<int>(n);
        Log::Warning(std::string("INKBLADE_DRAW_THREADS: '") + v +
                     "' is not a count from 1 to 16; the drawer picks its own");
    }
    return std::clamp(AvailableCpus(), 1, 4);
#endif
}

int BandPool::AvailableCpus() {
    int cpus = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) cpus = CPU_COUNT(&set);
#endif
    return std::max(cpus, 1);
}

}  // namespace engine
