#include <benchmark/benchmark.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/foundation/JSON.h"

// Decoding a large goods-list reply: the library alone against our JSON value with its lenient
// readings. Both read every field of every row the way a list cell does.

namespace {

// A list reply of about 1 MB: ids as numbers and as numeric texts, Chinese titles, prices as texts.
const std::string& listReply()
{
    static const std::string reply = [] {
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; rows.dump().size() < 1'000'000; ++i) {
            rows.push_back({
                { "id", 100000 + i },
                { "commodityNo", "SP" + std::to_string(202400000 + i) },
                { "gameId", std::to_string(10 + i % 40) },
                { "areaId", 300 + i % 7 },
                { "serverId", std::to_string(5000 + i % 90) },
                { "title", "【王者荣耀】安卓QQ区 V8 满铭文 全英雄 皮肤" + std::to_string(i % 300) + "款 可二次实名" },
                { "gameName", "王者荣耀" },
                { "serverName", "安卓QQ" + std::to_string(i % 90) + "区" },
                { "price", std::to_string(100 + i % 5000) + ".50" },
                { "originalPrice", std::to_string(200 + i % 5000) + ".00" },
                { "stock", i % 3 },
                { "isSafe", i % 2 == 0 },
                { "isAreaAndServer", i % 2 },
                { "picUrl", "//img.example.com/goods/" + std::to_string(i) + ".jpg" },
                { "createTime", "2024-05-0" + std::to_string(1 + i % 9) + " 12:30:00" },
            });
        }
        nlohmann::json envelope = { { "status", 0 }, { "msg", "" }, { "data", { { "totalPage", 50 }, { "list", rows } } } };
        return envelope.dump();
    }();
    return reply;
}

int64_t textAsInteger(const nlohmann::json& value)
{
    const auto& text = value.get_ref<const std::string&>();
    int64_t result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

double textAsDouble(const nlohmann::json& value)
{
    const auto& text = value.get_ref<const std::string&>();
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

void BM_NlohmannParseAndRead(benchmark::State& state)
{
    const std::string& bytes = listReply();
    for (auto _ : state) {
        auto reply = nlohmann::json::parse(bytes);
        int64_t integers = 0;
        double prices = 0;
        std::size_t textBytes = 0;
        for (const auto& row : reply["data"]["list"]) {
            integers += row["id"].get<int64_t>() + textAsInteger(row["gameId"]) + row["areaId"].get<int64_t>()
                + textAsInteger(row["serverId"]) + row["stock"].get<int64_t>() + row["isAreaAndServer"].get<int64_t>();
            integers += row["isSafe"].get<bool>() ? 1 : 0;
            prices += textAsDouble(row["price"]) + textAsDouble(row["originalPrice"]);
            for (const char* key : { "commodityNo", "title", "gameName", "serverName", "picUrl", "createTime" })
                textBytes += row[key].get<std::string>().size();
            textBytes += std::to_string(row["id"].get<int64_t>()).size();
        }
        benchmark::DoNotOptimize(integers);
        benchmark::DoNotOptimize(prices);
        benchmark::DoNotOptimize(textBytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_JSONParseAndRead(benchmark::State& state)
{
    const std::string& bytes = listReply();
    for (auto _ : state) {
        auto reply = JSON::parse(bytes);
        int64_t integers = 0;
        double prices = 0;
        std::size_t textBytes = 0;
        for (const auto& row : (*reply)["data"]["list"].arrayValue()) {
            integers += row["id"].intValue() + row["gameId"].intValue() + row["areaId"].intValue()
                + row["serverId"].intValue() + row["stock"].intValue() + row["isAreaAndServer"].intValue();
            integers += row["isSafe"].boolValue() ? 1 : 0;
            prices += row["price"].doubleValue() + row["originalPrice"].doubleValue();
            for (const char* key : { "commodityNo", "title", "gameName", "serverName", "picUrl", "createTime" })
                textBytes += row[key].stringValue().size();
            textBytes += row["id"].stringValue().size();
        }
        benchmark::DoNotOptimize(integers);
        benchmark::DoNotOptimize(prices);
        benchmark::DoNotOptimize(textBytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

} // namespace

BENCHMARK(BM_NlohmannParseAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONParseAndRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
