// Start-up of the whole program, as its user meets it: each run is a process of its own, from
// exec to the launcher's first paint (the preloaded first-paint probe ends it there), offscreen.
// Beside the program run, in pairs, round after round:
//   - bare:   a Qt program that shows one empty window (startup_bare),
//   - census: the census floor, the program's 34 windows and their controls as plain Qt
//             widgets with the same properties, read from the same definitions (startup_census).
// Medians of wall time and of peak memory (the child's ru_maxrss) and their ratios are the
// counters of BM_StartupPaired and the summary printed at the end.
//
//   build/bench/bench_startup_bench [--rounds=15] [--program=PATH]
//
// --program measures another build of the program (an older one, say) against the same floors.
// The absolute times depend on the machine and its load; the ratios are the figures to watch.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "startup/Probe.h"

extern char** environ;

namespace {

std::string programPath = QV_PROGRAM;
int rounds = 15;

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMiB = 0;
};

struct Subject {
    const char* name;
    std::string path;
    std::vector<Run> runs;
};

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs one program to its first paint; false with a message when it did not get there.
bool runOnce(const std::string& path, Run& run, std::string& error) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 &&
            std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    }
    env.emplace_back(std::string("LD_PRELOAD=") + QV_PROBE);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string arg0 = path;
    char* argv[] = {arg0.data(), nullptr};

    const double start = now();
    pid_t pid = 0;
    if (const int rc = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data());
        rc != 0) {
        error = path + ": " + std::strerror(rc);
        return false;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            error = std::string("wait4: ") + std::strerror(errno);
            return false;
        }
    }
    run.seconds = now() - start;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != probe::FirstPaintStatus) {
        error = path + " ended before its first paint";
        return false;
    }
    return true;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class F>
double medianOf(const Subject& s, F field) {
    std::vector<double> v;
    for (const Run& r : s.runs) v.push_back(r.*field);
    return median(v);
}

std::vector<Subject> subjects;

void BM_StartupPaired(benchmark::State& state) {
    subjects = {{"program", programPath, {}}, {"census", QV_CENSUS, {}}, {"bare", QV_BARE, {}}};
    for (auto _ : state) {
        for (Subject& s : subjects) s.runs.clear();
        for (int round = 0; round < rounds; ++round) {
            // Program first in one round, last in the next: A B C, C B A, ...
            for (int k = 0; k < 3; ++k) {
                Subject& s = subjects[round % 2 ? 2 - k : k];
                Run run;
                std::string error;
                if (!runOnce(s.path, run, error)) {
                    state.SkipWithError(error.c_str());
                    return;
                }
                s.runs.push_back(run);
            }
        }
        state.SetIterationTime(medianOf(subjects[0], &Run::seconds));
    }
    const double program = medianOf(subjects[0], &Run::seconds);
    const double census = medianOf(subjects[1], &Run::seconds);
    const double bare = medianOf(subjects[2], &Run::seconds);
    const double programMiB = medianOf(subjects[0], &Run::peakMiB);
    const double censusMiB = medianOf(subjects[1], &Run::peakMiB);
    const double bareMiB = medianOf(subjects[2], &Run::peakMiB);
    state.counters["program_ms"] = program * 1e3;
    state.counters["census_ms"] = census * 1e3;
    state.counters["bare_ms"] = bare * 1e3;
    state.counters["time_vs_census"] = program / census;
    state.counters["time_vs_bare"] = program / bare;
    state.counters["program_MiB"] = programMiB;
    state.counters["census_MiB"] = censusMiB;
    state.counters["bare_MiB"] = bareMiB;
    state.counters["mem_vs_census"] = programMiB / censusMiB;
}
BENCHMARK(BM_StartupPaired)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void printSummary() {
    if (subjects.empty() || subjects[0].runs.empty()) return;
    std::printf("\nStart-up to first paint, offscreen, medians of %d paired runs (%s)\n", rounds,
                programPath.c_str());
    std::printf("%-8s %10s %10s %10s %8s %8s\n", "", "wall ms", "cpu ms", "peak MiB", "time x",
                "mem x");
    const Subject& census = subjects[1];
    for (const Subject& s : subjects) {
        const double t = medianOf(s, &Run::seconds);
        const double m = medianOf(s, &Run::peakMiB);
        std::printf("%-8s %10.1f %10.1f %10.1f %8.2f %8.2f\n", s.name, t * 1e3,
                    medianOf(s, &Run::cpuSeconds) * 1e3, m, t / medianOf(census, &Run::seconds),
                    m / medianOf(census, &Run::peakMiB));
    }
    std::printf("(time x and mem x: against the census floor)\n");
}

// Takes this runner's own options out of the arguments before the benchmark library sees them.
void takeOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--rounds=", 0) == 0) {
            rounds = std::max(1, std::atoi(a.c_str() + 9));
        } else if (a.rfind("--program=", 0) == 0) {
            programPath = a.substr(10);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
    takeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
