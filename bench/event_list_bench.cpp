// Raising an event: the cost per raise for a few listener counts. A raise only copies the
// shared pointer to the current listener vector, so its cost is the calls themselves.
// main() comes from the bench target, shared by every benchmark file.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/core/event_list.h"

namespace {

struct Counter {
    long total = 0;
    void OnValue(int v) { total += v; }
};

void BM_EventListRaise(benchmark::State& state) {
    game::EventList<int> list;
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& c : counters) list.Subscribe(&c, &Counter::OnValue);
    for (auto _ : state) {
        list.Raise(1);
        benchmark::ClobberMemory();
    }
    for (Counter& c : counters) list.Unsubscribe(&c, &Counter::OnValue);
}
BENCHMARK(BM_EventListRaise)->Arg(0)->Arg(1)->Arg(4)->Arg(32);

// Subscribing and unsubscribing rebuild the vector: the price paid for allocation-free raises.
void BM_EventListSubscribeUnsubscribe(benchmark::State& state) {
    game::EventList<int> list;
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& c : counters) list.Subscribe(&c, &Counter::OnValue);
    Counter extra;
    for (auto _ : state) {
        list.Subscribe(&extra, &Counter::OnValue);
        list.Unsubscribe(&extra, &Counter::OnValue);
    }
}
BENCHMARK(BM_EventListSubscribeUnsubscribe)->Arg(1)->Arg(32);

}  // namespace
