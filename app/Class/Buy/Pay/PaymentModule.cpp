/*
 * Registers the interface builders of both cashiers and the payment result, then the two cashiers'
 * class names so they can be made by name.
 */
#include "app/Class/Buy/Pay/PaymentModule.h"

#include "app/Class/Buy/Pay/KSMMPayResultViewController.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "platform/ui/ClassRegistry.h"

void registerPaymentModule()
{
    MMPayViewController::registerInterface();
    MMUPayViewController::registerInterface();
    KSMMPayResultViewController::registerInterface();
    auto& classes = ClassRegistry::shared();
    classes.registerClass<MMPayViewController>("MMPayViewController");
    classes.registerClass<MMUPayViewController>("MMUPayViewController");
}
