// The main function of every benchmark program. It prints one `name value unit` line for each figure.
//
// A benchmark named `..._ms` or `..._us` reports the time of one iteration: its thread's CPU time when the name has
// `_cpu_` in it, and otherwise the time that passed. Each counter is a figure too. The last word of a name is its unit,
// with the `per` before it if there is one.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr std::pair<std::string_view, double> UnitsPerSecond[] = {{"_ms", 1e3}, {"_us", 1e6}};

void Print(const std::string& name, double value)
{
    const std::size_t rate = name.rfind("_per_");
    fmt::print("{} {:.6g} {}\n", name, value, name.substr((rate != std::string::npos ? rate : name.rfind('_')) + 1));
}

class LineReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "{}: {}\n", run.benchmark_name(), run.error_message);
                failed = true;
            } else {
                Report(run);
            }
        }
    }

    bool failed = false;

private:
    static void Report(const Run& run)
    {
        const std::string& name = run.run_name.function_name;
        const bool isCpuTime = name.find("_cpu_") != std::string::npos;
        const double seconds = isCpuTime ? run.cpu_accumulated_time : run.real_accumulated_time;
        for (const auto& [suffix, perSecond] : UnitsPerSecond)
            if (name.ends_with(suffix))
                Print(name, seconds * perSecond / double(run.iterations));
        for (const auto& [counterName, counter] : run.counters)
            Print(counterName, counter.value);
    }
};

} // namespace

int main(int argumentCount, char** arguments)
{
    benchmark::Initialize(&argumentCount, arguments);
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
