#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/foundation/Text.h"
#include "platform/ui/HTMLAttributedString.h"

// Reading 1 MB of server HTML into attributed text, against a plain scan of the same bytes (the
// UTF-8 check every reading starts with, and one pass that splits tags from text and keeps the
// text). The reader must stay linear: within a few times the scan on every shape of markup,
// including the shapes that cost a naive reader quadratic time.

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
const std::string& markup(int shape)
{
    static const std::vector<std::string> shapes {
        repeatedTo("<p>请在<span style=\"color: #FF6600; font-size: 16px\">2小时</span>内<font color=\"red\">付款</font>，"
                   "超时订单将自动取消&nbsp;&mdash;<b>卖家</b>已发货<br/>收货角色：江湖少侠 &#128;&#x4E2D;</p>\n",
            megabyte),
        repeatedTo("<style></style>", megabyte),
        repeatedTo("<b><i>x", megabyte),
        repeatedTo("<b>粗</b>细", megabyte),
        repeatedTo("</i>", megabyte),
        repeatedTo("&#1", megabyte),
        repeatedTo("<SCRIPT>a</scriptx>", megabyte),
    };
    return shapes.at(static_cast<std::size_t>(shape));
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
    const std::string& html = markup(static_cast<int>(state.range(0)));
    state.SetLabel(shapeNames[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainScan(html));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * html.size()));
}

void BM_Reader(benchmark::State& state)
{
    const std::string& html = markup(static_cast<int>(state.range(0)));
    state.SetLabel(shapeNames[state.range(0)]);
    const TextAttributes base { UIFont::systemFont(14), UIColor::black(), std::nullopt };
    for (auto _ : state)
        benchmark::DoNotOptimize(attributedStringFromHTML(html, base));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * html.size()));
}

} // namespace

BENCHMARK(BM_PlainScan)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reader)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
