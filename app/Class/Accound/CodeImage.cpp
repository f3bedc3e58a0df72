#include "app/Class/Accound/CodeImage.h"

#include <cstdint>

#include "platform/foundation/Base64.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

void showCodeImage(const std::shared_ptr<UIButton>& button, const JSON& codeImage)
{
    const auto bytes = Base64::decode(codeImage.stringValue());
    if (!button || !bytes)
        return;
    if (auto image = UIImage::fromData(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))
        button->setImage(image, UIControlState::Normal);
}
