#include "app/Class/Accound/AccountModule.h"

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/MMLossPhoneVerViewController.h"
#include "app/Class/Accound/MMLossUserNameViewController.h"
#include "app/Class/Accound/MMTouchIdViewController.h"
#include "app/Class/Accound/MMUpdateViewController.h"
#include "app/Class/Accound/Protocol/MMProtocalViewController.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewController.h"
#include "platform/ui/ClassRegistry.h"

void registerAccountModule()
{
    MMLoginViewController::registerInterface();
    MMPhoneRegistViewController::registerInterface();
    MMLossUserNameViewController::registerInterface();
    MMLossPhoneVerViewController::registerInterface();
    MMUpdateViewController::registerInterface();
    MMThreeRegistViewController::registerInterface();
    MMTouchIdViewController::registerInterface();
    auto& classes = ClassRegistry::shared();
    classes.registerClass<MMLoginViewController>("MMLoginViewController");
    classes.registerClass<MMPhoneRegistViewController>("MMPhoneRegistViewController");
    classes.registerClass<MMLossUserNameViewController>("MMLossUserNameViewController");
    classes.registerClass<MMLossPhoneVerViewController>("MMLossPhoneVerViewController");
    classes.registerClass<MMUpdateViewController>("MMUpdateViewController");
    classes.registerClass<MMThreeRegistViewController>("MMThreeRegistViewController");
    classes.registerClass<MMProtocalViewController>("MMProtocalViewController");
    classes.registerClass<MMTouchIdViewController>("MMTouchIdViewController");
}
