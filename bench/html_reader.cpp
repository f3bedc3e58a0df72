#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "platform/foundation/Text.h"
#include "platform/ui/HTMLAttributedString.h"

// Reading 1 MB of server HTML into attributed text, against a plain scan of the same bytes (the
// UTF-8 check every reading starts with, and one pass that splits tags from text and keeps the
// text). The reader must stay linear: within a few times the scan on every shape of markup,
// including the shapes that cost a naive reader quadratic time, and twice the time at 2 MB.

namespace {

constexpr std::size_t megabyte = 1'000'000;

std::string repeatedTo(const std::string& piece, std::size_t size)
{
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    return text;
}

// The shapes: what the status descriptions hold, and what a hostile or broken reply might.
const std::array<std::string, 7> shapePieces {
    "<p>请在<span style=\"color: #FF6600; font-size: 16px\">2小时</span>内<font color=\"red\">付款</font>，"
    "超时订单将自动取消&nbsp;&mdash;<b>卖家</b>已发货<br/>收货角色：江湖少侠 &#128;&#x4E2D;</p>\n",
    "<style></style>",
    "<b><i>x",
    "<b>粗</b>细",
    "</i>",
    "&#1",
    "<SCRIPT>a</scriptx>",
};

// A shape repeated to a number of megabytes.
const std::string& markup(int shape, int megabytes)
{
    static std::map<std::pair<int, int>, std::string> made;
    auto& text = made[{ shape, megabytes }];
    if (text.empty())
        text = repeatedTo(shapePieces.at(static_cast<std::size_t>(shape)), static_cast<std::size_t>(megabytes) * megabyte);
    return text;
}

const char* const shapeNames[] = { "status", "emptyStyles", "nesting", "alternating", "unmatchedEnds",
    "unfinishedReferences", "unclosedScripts" };

// The least a reader does: check the bytes, find every tag and keep the text between them.
std::size_t plainScan(const std::string& html)
{
    if (!Text::isValidUTF8(html))
        return 0;
    std::string text;
    std::size_t tags = 0;
    for (std::size_t at = 0; at < html.size();) {
        const std::size_t open = html.find('<', at);
        text.append(html, at, (open == std::string::npos ? html.size() : open) - at);
        if (open == std::string::npos)
            break;
        const std::size_t close = html.find('>', open);
        ++tags;
        at = close == std::string::npos ? html.size() : close + 1;
    }
    return text.size() + tags;
}

void BM_PlainScan(benchmark::State& state)
{
    const std::string& html = markup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.SetLabel(std::string(shapeNames[state.range(0)]) + " " + std::to_string(state.range(1)) + " MB");
    for (auto _ : state)
        benchmark::DoNotOptimize(plainScan(html));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * html.size()));
}

void BM_Reader(benchmark::State& state)
{
    const std::string& html = markup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.SetLabel(std::string(shapeNames[state.range(0)]) + " " + std::to_string(state.range(1)) + " MB");
    const TextAttributes base { UIFont::systemFont(14), UIColor::black(), std::nullopt };
    for (auto _ : state)
        benchmark::DoNotOptimize(attributedStringFromHTML(html, base));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * html.size()));
}

} // namespace

// Every shape at 1 MB and at 2 MB.
BENCHMARK(BM_PlainScan)->ArgsProduct({ benchmark::CreateDenseRange(0, 6, 1), { 1, 2 } })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reader)->ArgsProduct({ benchmark::CreateDenseRange(0, 6, 1), { 1, 2 } })->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
