// The whole process: start to first frame written (`--headless --frames 1 --screenshot`), and a
// plain `--headless --frames 1`, with peak memory, against an empty program linked to the same
// libraries, each run in the same iteration. "first start": a data folder never used before;
// "second start": one the game has run in.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "fresh_dir.h"

// POSIX leaves this declaration to the program; posix_spawn below needs it to hand the child the
// parent's environment.
extern char** environ;

namespace {

// Holds the result of one child process. A child that exits with an error still has its time and
// peak filled in, so ok must be checked before the numbers are used.
struct ProcessRun {
    double seconds = 0;
    double peakMb = 0;
    bool ok = false;
};

// Runs one program to its end and measures it. The argument array points into the strings of args,
// which is taken by value and so lives until the child has been started and reaped.
ProcessRun Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // The argument list has to end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptors 1 and 2 are the child's standard output and error; sending them to /dev/null
    // keeps its text out of the benchmark report and terminal speed out of the time.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        // wait4 gives the usage of this one child, where getrusage for children would keep the
        // largest peak of all those reaped so far.
        if (wait4(pid, &status, 0, &usage) == pid) {
            // The clock is read after the child has been reaped, so the time includes its
            // shutdown.
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
            // The exit code means something only after a normal exit, so a child killed by a
            // signal leaves ok false.
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    return run;
}

// `screenshot`: until the first frame is written; else a plain `--headless --frames 1`.
ProcessRun StartGame(const std::string& dataDir, bool screenshot) {
    std::vector<std::string> args{HH_GAME_EXE, "--headless", "--frames", "1", "--seed", "1", "--data-dir", dataDir};
    // The picture goes into the data folder and is deleted along with it.
    if (screenshot) args.insert(args.end(), {"--screenshot", dataDir + "/first_frame.png"});
    return Spawn(std::move(args));
}

void ProcessStart(benchmark::State& state, bool secondStart, bool screenshot) {
    std::vector<std::string> dirs;
    double game = 0, empty = 0, gamePeak = 0, emptyPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dirs.push_back(bench::FreshDataDir("hh-bench-start"));
        // An untimed run with the same arguments turns the new folder into a used one.
        if (secondStart) StartGame(dirs.back(), screenshot);
        state.ResumeTiming();
        const ProcessRun g = StartGame(dirs.back(), screenshot);
        const ProcessRun e = Spawn({HH_EMPTY_EXE});
        // SkipWithError only marks the benchmark as failed; the break is what leaves the loop.
        if (!g.ok || !e.ok) {
            state.SkipWithError("a process failed");
            break;
        }
        game += g.seconds;
        empty += e.seconds;
        gamePeak = std::max(gamePeak, g.peakMb);
        emptyPeak = std::max(emptyPeak, e.peakMb);
    }
    // Folders are collected and deleted only here, so the timed loop does no deleting.
    for (const std::string& d : dirs) std::filesystem::remove_all(d);
    // At least 1, so the averages never divide by zero. Times are averaged but peaks are maxima:
    // 1.5 s summed over 5 runs gives 300 ms.
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["game_ms"] = 1000 * game / n;
    state.counters["empty_ms"] = 1000 * empty / n;
    state.counters["start_ratio"] = empty > 0 ? game / empty : 0;
    state.counters["game_peak_mb"] = gamePeak;
    state.counters["empty_peak_mb"] = emptyPeak;
    state.counters["memory_ratio"] = emptyPeak > 0 ? gamePeak / emptyPeak : 0;
}

// The two flags after the name are secondStart and screenshot.
BENCHMARK_CAPTURE(ProcessStart, first_frame_written_first_start, false, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(ProcessStart, first_frame_written_second_start, true, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(ProcessStart, headless_frames_1_first_start, false, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(ProcessStart, headless_frames_1_second_start, true, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
