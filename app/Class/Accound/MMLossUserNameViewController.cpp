#include "app/Class/Accound/MMLossUserNameViewController.h"

#include "app/Expand/PlainScreenInterface.h"

void MMLossUserNameViewController::registerInterface()
{
    registerPlainScreenInterface<MMLossUserNameViewController>(interfaceName);
}
