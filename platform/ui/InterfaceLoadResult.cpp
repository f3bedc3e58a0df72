#include "platform/ui/InterfaceLoadResult.h"

InterfaceLoadResult::InterfaceLoadResult(Objects objects, std::optional<Error> error)
    : objects_(std::move(objects))
    , error_(std::move(error))
{
}

InterfaceLoadResult InterfaceLoadResult::success(Objects objects) { return {std::move(objects), std::nullopt}; }

InterfaceLoadResult InterfaceLoadResult::failure(Error error) { return {{}, std::move(error)}; }
