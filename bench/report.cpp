/*
 * Names the measurements and turns their rates into tables. The names are the link between both
 * halves: registration uses them as benchmark names, ReportRuns files the rates under them, and
 * print_table builds them again to look the rates up. Printing waits for Finalize, because
 * interleaved repetitions arrive in mixed order and a ratio needs both of its rates.
 */
#include "bench/report.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace unorm8_rgbx::bench {
namespace {

std::string name_of(Size size) { return size == Size::cached ? "in cache" : "in memory"; }

std::string prefix(const Case& measured, Size size) {
    return measured.name + "/" + name_of(size) + "/";
}

// A figure that was not measured stays blank.
void print_ratio(double value, double unit, int decimals) {
    // Both branches print eleven characters, so the columns stay aligned around a blank.
    if (value > 0 && unit > 0) {
        std::printf("%11.*f", decimals, value / unit);
    } else {
        std::printf("%11s", "");
    }
}

}  // namespace

std::string scalar_name(const Case& measured, Size size) {
    return prefix(measured, size) + "scalar";
}

std::string library_name(const Case& measured, Size size, host::Build build,
                         Arrangement arrangement) {
    return prefix(measured, size) + host::name(build) +
           (arrangement == Arrangement::plain ? "/plain" : "/transposed");
}

std::string generic_name(const Case& measured, Size size, host::Build build,
                         Arrangement arrangement) {
    return library_name(measured, size, build, arrangement) + "/generic loop";
}

// Noise only ever slows a run, so the best repetition counts.
void Report::ReportRuns(const std::vector<Run>& runs) {
    // The base class is not called, so its line for each run does not appear.
    for (const Run& run : runs) {
        // Skips aggregates such as the mean and the median, which are not runs of their own.
        if (run.run_type != Run::RT_Iteration) continue;
        // function_name is the registered name without the suffixes the benchmark library appends
        // for its settings, so all repetitions meet in one entry. A new entry starts at 0.
        double& best = best_rates_[run.run_name.function_name];
        best = std::max(best, run.counters.at("items_per_second").value);
    }
}

void Report::Finalize() {
    for (const host::Build build : host::all_builds) {
        for (const Size size : {Size::cached, Size::uncached}) print_table(build, size);
    }
}

// Returns 0 for a name that was filtered out or never registered, which print_ratio then shows as
// a blank.
double Report::rate(const std::string& name) const {
    const auto found = best_rates_.find(name);
    return found == best_rates_.end() ? 0 : found->second;
}

void Report::print_table(host::Build build, Size size) const {
    bool first = true;
    for (const Case& measured : all_cases()) {
        const double plain = rate(library_name(measured, size, build, Arrangement::plain));
        const double transposed =
            rate(library_name(measured, size, build, Arrangement::transposed));
        // Leaves out cases without a rate for this build. As the heading waits for the first row,
        // a table with no rows prints nothing at all.
        if (plain == 0 && transposed == 0) continue;
        if (std::exchange(first, false)) {
            std::printf("\n%-36s%33s%22s%22s\n", (host::name(build) + ", " + name_of(size)).c_str(),
                        "million pixels a second", "times scalar", "times generic loop");
            // 47 is the name column of 36 plus one figure of 11. The headings above span three
            // figures (33) and then two (22) each.
            std::printf("%47s", "scalar");
            for (int pair = 0; pair < 3; ++pair) std::printf("%11s%11s", "plain", "transposed");
            std::printf("\n");
        }
        const double scalar = rate(scalar_name(measured, size));
        std::printf("%-36s", measured.name.c_str());
        for (const double pixels : {scalar, plain, transposed}) print_ratio(pixels, 1e6, 0);
        for (const double pixels : {plain, transposed}) print_ratio(pixels, scalar, 1);
        // Only rows have a generic loop, so these columns stay blank for the other families.
        print_ratio(plain, rate(generic_name(measured, size, build, Arrangement::plain)), 2);
        print_ratio(transposed, rate(generic_name(measured, size, build, Arrangement::transposed)),
                    2);
        std::printf("\n");
    }
}

}  // namespace unorm8_rgbx::bench
