// Counts every operator new of the benchmark program, so a benchmark can show that its steady
// state allocates nothing. (Box2D allocates with malloc directly; bench_physics counts those.)
#pragma once

namespace bench {

long long HeapAllocations();

}  // namespace bench
