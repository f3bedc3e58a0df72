#include "app/Class/Buy/MMPayViewController.h"

#include "app/Expand/PlainScreenInterface.h"

void MMPayViewController::registerInterface()
{
    registerPlainScreenInterface<MMPayViewController>(interfaceName);
}
