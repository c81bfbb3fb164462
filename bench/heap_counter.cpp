/*
 * Replaces the global operator new and delete so that each call of this new raises a process-wide
 * atomic total and a per-thread one, and prints a backtrace on threads that switched tracing on.
 * Memory comes from malloc, so both deletes give it to free.
 */
#include "heap_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> gAllocations{0};
thread_local bool tTracing = false;
thread_local long long tAllocations = 0;
thread_local bool tInTrace = false;  // backtrace() may allocate on its first call

void PrintBacktrace() {
    // An allocation made while printing re-enters through operator new; returning here stops the
    // recursion.
    if (tInTrace) return;
    tInTrace = true;
    void* frames[48];
    const int count = backtrace(frames, 48);
    static constexpr char kHeader[] = "allocation:\n";
    if (write(STDERR_FILENO, kHeader, sizeof kHeader - 1) >= 0) backtrace_symbols_fd(frames, count, STDERR_FILENO);
    tInTrace = false;
}
}  // namespace

long long bench::HeapAllocations() { return gAllocations.load(std::memory_order_relaxed); }

long long bench::ThreadHeapAllocations() { return tAllocations; }

void bench::TraceAllocations(bool on) { tTracing = on; }

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    ++tAllocations;
    if (tTracing) PrintBacktrace();
    // malloc(0) may return null, which would be taken for failure, so a zero-size request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC sees operator new's pointer reach free() and warns, not knowing this new uses malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
