#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"

#include "app/Expand/PlainScreenInterface.h"

void KSMMUserInfoViewController::registerInterface()
{
    registerPlainScreenInterface<KSMMUserInfoViewController>(interfaceName);
}
