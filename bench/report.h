// Prints each case beside what it has to beat.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/workload.h"

namespace unorm8_rgbx::bench {

// The names under which the measurements are registered.
std::string scalar_name(const Case& measured, Size size);
std::string library_name(const Case& measured, Size size, host::Build build,
                         Arrangement arrangement);
std::string generic_name(const Case& measured, Size size, host::Build build,
                         Arrangement arrangement);

class Report : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    [[nodiscard]] double rate(const std::string& name) const;
    void print_table(host::Build build, Size size) const;

    std::map<std::string, double> best_rates_;  // pixels a second
};

}  // namespace unorm8_rgbx::bench
