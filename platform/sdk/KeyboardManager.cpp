#include "platform/sdk/KeyboardManager.h"

#include "platform/foundation/ReplaceableInstance.h"

namespace {

ReplaceableInstance<KeyboardManager>& sharedKeyboardManager()
{
    static ReplaceableInstance<KeyboardManager> instance([] { return std::make_shared<KeyboardManager>(); });
    return instance;
}

} // namespace

KeyboardManager& KeyboardManager::shared()
{
    return sharedKeyboardManager().get();
}

void KeyboardManager::setShared(std::shared_ptr<KeyboardManager> manager)
{
    sharedKeyboardManager().replace(std::move(manager));
}
