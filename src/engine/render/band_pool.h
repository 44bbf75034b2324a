#pragma once
// A few threads that each run one piece of a job and sleep between jobs. The drawer owns one and
// hands it the horizontal bands of a frame's pixel work; the calling thread runs piece 0 itself,
// so one worker means no thread at all.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandPool {
  public:
    // `workers` counts the calling thread too; under 1 is 1.
    explicit BandPool(int workers);
    ~BandPool();  // stops and joins the threads
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int workers() const { return static_cast<int>(threads_.size()) + 1; }
    // Whether each worker has a CPU of its own, so a short wait on a count may spin rather
    // than sleep (spinning on a shared CPU only delays the thread being waited for).
    bool ownCpus() const { return ownCpus_; }

    // Runs piece(0) .. piece(pieces - 1), one per worker (pieces at most workers()), piece 0 on the
    // calling thread; returns once every piece is done.
    void Run(int pieces, const std::function<void(int)>& piece);
    // The same in two steps: Start hands pieces 1 .. pieces - 1 to the threads and returns at
    // once (the caller does piece 0's share itself, if any), Wait returns once they are done.
    // `piece` must live until Wait returns; one job at a time.
    void Start(int pieces, const std::function<void(int)>& piece);
    void Wait();

    // How many workers a drawer uses: the threads this process may run on (its CPU affinity,
    // not the machine's count: a process pinned to one core gains nothing from more), at most
    // 4; INKBLADE_DRAW_THREADS (1 to 16) overrides it. 1 in the browser build.
    static int DefaultWorkers();
    // The CPUs this process may run on.
    static int AvailableCpus();

  private:
    void Loop(int index);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* piece_ = nullptr;
    int pieces_ = 0;
    int pending_ = 0;
    uint64_t job_ = 0;  // counts jobs, so a waking thread knows whether one is new
    bool stop_ = false;
    bool ownCpus_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
