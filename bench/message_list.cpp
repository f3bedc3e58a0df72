#include <benchmark/benchmark.h>

#include <algorithm>

#include "ScrollFrames.h"
#include "app/Class/Me/MeModule.h"
#include "app/Class/Me/Message/MMMessageListTableView.h"
#include "app/Class/Me/Message/MMMessageListViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling the message list: message cards of one to three lines of text, some with a
// link button, each row as tall as its text, moved by 20 points, laid out and drawn. A list of 1,000
// messages should cost per frame what a list of 20 costs, since only the cards on screen exist.

namespace {

constexpr CGFloat frameStep = 20;

JSON messages(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index) {
        std::string content = "您的订单已发货,请及时确认收货。";
        for (int line = 0; line < index % 3; ++line)
            content += "<br/>如有疑问请联系&nbsp;<b>在线客服</b>,我们将尽快为您处理。";
        rows.append(JSON::object({ { "title", "订单消息 #" + std::to_string(index + 1) }, { "content", content },
            { "sendTime", "2024-05-01 10:00:00" }, { "linktitle", "查看订单" },
            { "link", index % 2 == 0 ? "http://m.example.com/orderinfo.aspx?ID=" + std::to_string(index) : "" } }));
    }
    return rows;
}

void BM_MessageListFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerMeModule();
    auto window = driver.makeKeyWindow();
    auto root = InterfaceRegistry::shared().load(MMMessageListViewController::interfaceName).first<UIView>();
    root->setFrame({ 0, 64, 375, 603 });
    window->addSubview(root);
    auto table = std::dynamic_pointer_cast<MMMessageListTableView>(root->subviews().front());
    table->data.accept(messages(rows));
    window->layoutIfNeeded();

    const CGFloat height = table->bounds().height();
    const CGFloat start = rows > 40 ? table->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(height, table->contentSize().height - height));
    runScrollFrames(state, *window, *table, start, span, frameStep);
}

BENCHMARK(BM_MessageListFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
