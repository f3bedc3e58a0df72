#include "platform/ui/layout/LayoutEngine.h"

#include "platform/ui/UIView.h"
#include "platform/ui/layout/LayoutDiagnostics.h"
#include "platform/ui/layout/RootLayout.h"

#include <unordered_map>

namespace {

struct CachedLayout {
    std::weak_ptr<UIView> root;
    std::unique_ptr<RootLayout> layout;
};

// One solver per view tree, found by the root's address and checked against its weak pointer
// (a new root may live where a dead one did).
class LayoutCache {
public:
    RootLayout& layoutFor(const std::shared_ptr<UIView>& root)
    {
        auto& entry = entries_[root.get()];
        if (!entry.layout || entry.root.lock() != root) {
            entry.root = root;
            entry.layout = std::make_unique<RootLayout>(root);
        }
        if (entries_.size() > pruneAt_)
            prune();
        return *entry.layout;
    }

private:
    void prune()
    {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.root.expired(); });
        pruneAt_ = 2 * entries_.size() + 16;
    }

    std::unordered_map<const UIView*, CachedLayout> entries_;
    std::size_t pruneAt_ = 16;
};

LayoutCache& cache()
{
    static LayoutCache layouts;
    return layouts;
}

std::shared_ptr<UIView> sharedViewOf(UIView& view)
{
    return std::static_pointer_cast<UIView>(view.weak_from_this().lock());
}

}

namespace LayoutEngine {

void solve(UIView& view)
{
    auto root = sharedViewOf(view);
    if (!root) {
        LayoutDiagnostics::record("cannot lay out a view that is not held by a shared pointer");
        return;
    }
    while (auto parent = root->superview())
        root = std::move(parent);
    // Found from the root, and the root is held here, so the whole pass runs on live views.
    cache().layoutFor(root).update(true);
}

CGSize fittingSize(UIView& view, CGSize targetSize, UILayoutPriority horizontalPriority, UILayoutPriority verticalPriority)
{
    auto root = sharedViewOf(view);
    if (!root)
        return view.frame().size;
    RootLayout layout(root, RootLayout::RootSizing { targetSize, horizontalPriority, verticalPriority });
    layout.update(false);
    return layout.rootSize();
}

std::shared_ptr<UIView> nearestCommonAncestor(const std::shared_ptr<UIView>& first, const std::shared_ptr<UIView>& second)
{
    if (!first || !second)
        return first ? first : second;
    for (auto candidate = first; candidate; candidate = candidate->superview()) {
        if (second->isDescendantOfView(candidate.get()))
            return candidate;
    }
    return nullptr;
}

} // namespace LayoutEngine
