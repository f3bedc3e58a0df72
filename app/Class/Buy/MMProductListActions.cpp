#include "app/Class/Buy/MMProductListActions.h"

namespace {

MMProductListActions::Factory& installedFactory()
{
    static MMProductListActions::Factory factory;
    return factory;
}

} // namespace

void MMProductListActions::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

std::shared_ptr<MMProductListActions> MMProductListActions::make(const std::shared_ptr<MMProductListViewModel>& viewModel)
{
    if (const auto& factory = installedFactory()) {
        if (auto actions = factory(viewModel))
            return actions;
    }
    return std::make_shared<MMProductListActions>();
}
