/*
 * Turns the per-path results of a benchmark round into printed tables and ratios. Within a round,
 * print_tables sets each path beside the first whole path, and print_against_tunnels sets each
 * whole path beside the tunnels and returns its ratios to the best ones. Those returned rows,
 * gathered per round, are the input of print_rounds_summary, which adds medians. The helpers pass
 * pointers into the caller's results vector, so it must stay unchanged while they are in use.
 */
#include "bench/path_figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace bench {

namespace {

// A figure of zero or below on either side gives "-" instead of a number, so a missing measurement
// neither divides by zero nor reads as a ratio; 150 against 100 gives "1.50".
std::string ratio(double value, double yardstick) {
    return yardstick > 0 && value > 0 ? fmt::format("{:.2f}", value / yardstick) : std::string("-");
}

std::vector<const PathResult*> of_kind(const std::vector<PathResult>& results, PathKind kind) {
    std::vector<const PathResult*> found;
    for (const auto& result : results) {
        if (result.kind == kind) {
            found.push_back(&result);
        }
    }
    return found;
}

// The tunnel whose figure is best (the highest when higher_is_better, else the lowest).
const PathResult* best(const std::vector<const PathResult*>& tunnels,
                       const std::function<double(const PathResult&)>& figure, bool higher_is_better) {
    // Needs a non-empty list, since the end iterator would be dereferenced otherwise;
    // print_against_tunnels returns early to ensure it. Swapping the comparison makes max_element
    // find the lowest figure, and on a tie the earliest tunnel wins.
    return *std::max_element(tunnels.begin(), tunnels.end(), [&](const PathResult* a, const PathResult* b) {
        return higher_is_better ? figure(*a) < figure(*b) : figure(*a) > figure(*b);
    });
}

// Takes a copy, so sorting leaves the caller's order alone. Needs at least one value; an even
// count averages the middle two, so 0.8, 1.0, 1.2, 1.6 gives 1.1.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

void print_tables(const std::vector<PathResult>& results, const std::vector<std::string>& scenarios,
                  std::uint64_t stream_bytes) {
    const auto wholes = of_kind(results, PathKind::whole);
    if (wholes.empty()) {
        return;
    }
    // Only the first whole path is the numerator here, and its own row therefore compares it with
    // itself.
    const PathResult& whole = *wholes.front();
    fmt::print("\nTCP stream of {} MiB, MB/s (median of 3)\n", stream_bytes >> 20);
    for (const auto& result : results) {
        fmt::print("  {:<22} {:>9.0f}   whole path / this = {}\n", result.name, result.stream_mb_s,
                   ratio(whole.stream_mb_s, result.stream_mb_s));
    }
    for (const auto& scenario : scenarios) {
        fmt::print("\n{}: round trip p50 / p99, microseconds\n", scenario);
        // at() throws when a path has no entry for the scenario, so each result needs pings for
        // every name passed in.
        const auto& ours = whole.pings.at(scenario);
        for (const auto& result : results) {
            const auto& own = result.pings.at(scenario);
            fmt::print("  {:<22} {:>8.1f} / {:>8.1f}   whole path / this = {} / {}\n", result.name,
                       own.p50_us, own.p99_us, ratio(ours.p50_us, own.p50_us),
                       ratio(ours.p99_us, own.p99_us));
        }
    }
}

std::vector<TunnelRatios> print_against_tunnels(const std::vector<PathResult>& results,
                                                const std::string& udp_scenario) {
    const auto tunnels = of_kind(results, PathKind::tunnel);
    if (tunnels.empty()) {
        return {};
    }
    const auto stream = [](const PathResult& result) { return result.stream_mb_s; };
    const auto p50 = [&](const PathResult& result) { return result.pings.at(udp_scenario).p50_us; };
    const auto p99 = [&](const PathResult& result) { return result.pings.at(udp_scenario).p99_us; };
    // Each figure picks its own winner, so the "best tunnel" row may combine up to three different
    // tunnels.
    const PathResult* fastest = best(tunnels, stream, true);
    const PathResult* lowest_p50 = best(tunnels, p50, false);
    const PathResult* lowest_p99 = best(tunnels, p99, false);

    fmt::print("\nWhole paths against the tunnels (whole / tunnel): TCP stream, {} p50 / p99\n",
               udp_scenario);
    std::vector<TunnelRatios> ratios;
    for (const PathResult* whole : of_kind(results, PathKind::whole)) {
        for (const PathResult* tunnel : tunnels) {
            fmt::print("  {:<22} / {:<22} stream {:>5}   p50 {:>5}   p99 {:>5}\n", whole->name, tunnel->name,
                       ratio(stream(*whole), stream(*tunnel)), ratio(p50(*whole), p50(*tunnel)),
                       ratio(p99(*whole), p99(*tunnel)));
        }
        // Kept as numbers, not ratio()'s text, because the summary takes medians of them. A whole
        // path at 300 MB/s against 200 gives stream 1.50; a p50 of 40 us against 50 gives 0.80,
        // also a win.
        TunnelRatios row{whole->name, stream(*whole) / stream(*fastest), p50(*whole) / p50(*lowest_p50),
                         p99(*whole) / p99(*lowest_p99)};
        fmt::print(
            "  {:<22} / best tunnel            stream {:>5.2f}   p50 {:>5.2f}   p99 {:>5.2f}"
            "   (best: {}; {}; {})\n",
            whole->name, row.stream, row.p50, row.p99, fastest->name, lowest_p50->name, lowest_p99->name);
        ratios.push_back(row);
    }
    return ratios;
}

void print_rounds_summary(const std::vector<std::vector<TunnelRatios>>& rounds) {
    // An empty first round is what print_against_tunnels returns when no tunnel ran.
    if (rounds.empty() || rounds.front().empty()) {
        return;
    }
    fmt::print("\nWhole path / best tunnel, round by round (median last)\n");
    for (std::size_t index = 0; index < rounds.front().size(); ++index) {
        for (const auto& [label, member] :
             {std::pair{"stream", &TunnelRatios::stream}, std::pair{"UDP p50", &TunnelRatios::p50},
              std::pair{"UDP p99", &TunnelRatios::p99}}) {
            std::vector<double> values;
            std::string line;
            for (const auto& round : rounds) {
                // Rows are matched by position, not by name: each round must list the same whole
                // paths in the same order, with no fewer rows than the first.
                values.push_back(round[index].*member);
                line += fmt::format(" {:.2f}", values.back());
            }
            fmt::print("  {:<22} {:<8}{}   median {:.2f}\n", rounds.front()[index].whole, label, line,
                       median(values));
        }
    }
}

}  // namespace bench
