#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"

#include "app/Expand/PlainScreenInterface.h"

void KSMMRechargeViewController::registerInterface()
{
    registerPlainScreenInterface<KSMMRechargeViewController>(interfaceName);
}
