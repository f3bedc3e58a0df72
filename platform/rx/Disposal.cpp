#include "platform/rx/Disposal.h"

namespace rx {

void Disposal::dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    onDispose();
}

} // namespace rx
