#include "app/Class/Buy/MMUPayViewController.h"

#include "app/Expand/PlainScreenInterface.h"

void MMUPayViewController::registerInterface()
{
    registerPlainScreenInterface<MMUPayViewController>(interfaceName);
}
