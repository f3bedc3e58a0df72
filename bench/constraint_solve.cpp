#include "platform/ui/UIView.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/LayoutEngine.h"

#include <benchmark/benchmark.h>

namespace {

class TextStandIn : public UIView {
public:
    CGSize intrinsicContentSize() const override { return { 180, 20 }; }
};

// A list screen: ten rows of icon, title and detail, 40 views and 150 constraints. Returns the
// constraint of the first row's top, the one the benchmark changes.
std::shared_ptr<NSLayoutConstraint> buildScreen(const std::shared_ptr<UIView>& root)
{
    std::shared_ptr<NSLayoutConstraint> firstTop;
    std::shared_ptr<UIView> previous;
    for (int index = 0; index < 10; ++index) {
        auto row = UIView::create();
        auto icon = UIView::create();
        auto title = std::make_shared<TextStandIn>();
        auto detail = UIView::create();
        root->addSubview(row);
        row->addSubview(icon);
        row->addSubview(title);
        row->addSubview(detail);
        makeConstraints(row, [&](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview().inset(15);
            auto& top = previous ? make.top.equalTo(bottomOf(previous)).offset(10) : make.top.equalToSuperview().offset(64);
            if (!previous)
                firstTop = top.constraint();
        });
        makeConstraints(icon, [&](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(10);
            make.centerY.equalToSuperview();
            make.size.equalTo(CGSize { 40, 40 });
        });
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(icon)).offset(10);
            make.top.equalToSuperview().offset(8);
            make.right.lessThanOrEqualToSuperview().offset(-10);
            make.height.equalTo(20);
        });
        makeConstraints(detail, [&](ConstraintMaker& make) {
            make.left.equalTo(leftOf(title));
            make.top.equalTo(bottomOf(title)).offset(4);
            make.right.equalToSuperview().offset(-10);
            make.bottom.equalToSuperview().offset(-8);
        });
        previous = row;
    }
    return firstTop;
}

// One layout pass after a constant change: the incremental path.
void BM_SolveAfterConstantChange(benchmark::State& state)
{
    auto root = UIView::create({ 0, 0, 375, 667 });
    auto firstTop = buildScreen(root);
    LayoutEngine::solve(*root);
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        firstTop->setConstant(toggle ? 80 : 64);
        LayoutEngine::solve(*root);
    }
}
BENCHMARK(BM_SolveAfterConstantChange)->Unit(benchmark::kMicrosecond);

// The first pass of a fresh screen, building the whole tableau.
void BM_FirstSolveOfAScreen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto root = UIView::create({ 0, 0, 375, 667 });
        buildScreen(root);
        state.ResumeTiming();
        LayoutEngine::solve(*root);
    }
}
BENCHMARK(BM_FirstSolveOfAScreen)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
