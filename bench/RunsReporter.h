#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Shows the runs as the benchmark library's console does and keeps each benchmark's run, with its
// times and counters, for the summary a benchmark prints at the end.
class RunsReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that saved output stays plain text.
    RunsReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) runsByName_[run.benchmark_name()] = run;
        }
    }
    // Null when no benchmark of that name ran.
    const Run* find(const std::string& name) const {
        auto found = runsByName_.find(name);
        return found == runsByName_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Run> runsByName_;
};

}  // namespace bench
