#include "app/Class/Accound/MMPhoneRegistViewController.h"

#include "app/Expand/PlainScreenInterface.h"

void MMPhoneRegistViewController::registerInterface()
{
    registerPlainScreenInterface<MMPhoneRegistViewController>(interfaceName);
}
