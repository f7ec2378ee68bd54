/*
 * Registers and runs the measurements. For each case and image size, register_case makes one
 * workload and shares it between the scalar contender, the library's contenders and, for rows, the
 * four-wide loop. Nothing is timed until RunSpecifiedBenchmarks, which calls the stored
 * Measurement objects and feeds their rates to Report. The library therefore has to be loaded
 * before registration and stay loaded until the run ends.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <memory>

#include "bench/contenders.h"
#include "bench/report.h"

namespace unorm8_rgbx::bench {
namespace {

struct Measurement {
    // Shared ownership keeps the lines and offsets alive after register_case has returned, for as
    // long as a measurement refers to them.
    std::shared_ptr<const Workload> workload;
    Contender contender;

    void operator()(benchmark::State& state) const {
        // Not a power of two, so that the four planes do not compete for the same cache sets.
        alignas(64) std::array<float4, longest_line + 48> buffer{};
        // The factor runs from 0 to 96 / 80 = 1.2, so writers also meet values above 1 that have
        // to be clamped. Reads overwrite all this.
        for (std::size_t k = 0; k < buffer.size(); ++k) {
            buffer[k] = float4{0.1F, 0.3F, 0.7F, 1} * (float(k % 97) / 80);
        }
        // Shared by all measurements, so that none finds its lines still in the cache.
        static std::size_t next = 0;
        const std::vector<host::Line>& lines = workload->lines;
        for ([[maybe_unused]] const auto iteration : state) {
            // The previous measurement may have had more lines, so `next` can already be far past
            // the end here. That is why the test is not for equality.
            if (++next >= lines.size()) next = 0;
            contender.kernel(contender.routine, &workload->image, {lines[next], &workload->offsets},
                             {buffer.data(), buffer.size()});
        }
        // An item is a pixel. All lines of a workload are equally long, so the first one's count
        // stands for each. Report reads the resulting items_per_second.
        state.SetItemsProcessed(state.iterations() * std::int64_t(lines.front().count));
    }
};

void register_case(const host::Library& library, const Case& measured, Size size) {
    const auto workload = std::make_shared<const Workload>(make_workload(measured, size));
    const auto add = [&](const std::string& name, const Contender& contender) {
        benchmark::RegisterBenchmark(name.c_str(), Measurement{workload, contender});
    };
    add(scalar_name(measured, size), scalar_contender(measured));
    for (const host::Build build : host::all_builds) {
        for (const Arrangement arrangement : {Arrangement::plain, Arrangement::transposed}) {
            // Relies on the builds being ordered: those above the best one for this machine are
            // left out.
            if (build > host::best_build() || !measured.has(arrangement)) continue;
            const auto contender = [&](Family family) {
                return library_contender(family, measured.sampler, library.tables(build),
                                         arrangement);
            };
            add(library_name(measured, size, build, arrangement), contender(measured.family));
            if (measured.family == Family::row) {
                add(generic_name(measured, size, build, arrangement), contender(Family::four_wide));
            }
        }
    }
}

// Expects the program's name as the first argument, since the defaults are inserted right behind
// it.
int run(std::vector<std::string> arguments) {
    // Many short, interleaved repetitions. Later arguments override these.
    arguments.insert(arguments.begin() + 1,
                     {"--benchmark_min_time=0.003", "--benchmark_repetitions=20",
                      "--benchmark_enable_random_interleaving=true"});
    // These pointers lead into the strings, so `arguments` must not change from here on.
    std::vector<char*> argv(arguments.size());
    std::ranges::transform(arguments, argv.begin(), [](std::string& text) { return text.data(); });
    auto argc = int(argv.size());
    benchmark::Initialize(&argc, argv.data());
    // Initialize has removed the options it knows and lowered argc. Whatever remains is a mistake
    // on the command line.
    if (benchmark::ReportUnrecognizedArguments(argc, argv.data())) return 2;

    const host::Library library(UNORM8_RGBX_LIBRARY);
    for (const Case& measured : all_cases()) {
        for (const Size size : {Size::cached, Size::uncached})
            register_case(library, measured, size);
    }
    Report report;
    // The result is the number of benchmarks that ran, so a filter that matches none ends with
    // status 1.
    return benchmark::RunSpecifiedBenchmarks(&report) > 0 ? 0 : 1;
}

}  // namespace
}  // namespace unorm8_rgbx::bench

int main(int argc, char** argv) {
    try {
        return unorm8_rgbx::bench::run({argv, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
