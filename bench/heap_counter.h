// Counts every operator new of the benchmark program, so a benchmark can show that its steady
// state allocates nothing. (Box2D allocates with malloc directly; bench_physics counts those.)
#pragma once

namespace bench {

long long HeapAllocations();
// Those of the calling thread alone: a frame's, without what a worker (a save being written)
// allocates meanwhile.
long long ThreadHeapAllocations();
// While on, each allocation of the calling thread also prints a backtrace to stderr, to find where one comes from
// (`addr2line -f -C -i -e hh_bench` turns the +0x offsets into lines).
void TraceAllocations(bool on);

}  // namespace bench
