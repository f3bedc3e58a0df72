#pragma once

#include <memory>

#include "platform/foundation/JSON.h"

class UIButton;

// Puts a server's image code ("codeImage": strict base64 of a picture) on the button for the normal
// state. A text that is not strict base64, or bytes that are no picture, leave the button's
// picture as it was.
void showCodeImage(const std::shared_ptr<UIButton>& button, const JSON& codeImage);
