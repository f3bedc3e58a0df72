#pragma once

#include <memory>

#include "platform/sdk/desktop/AddressBook.h"
#include "platform/sdk/desktop/DesktopPrompt.h"
#include "platform/sdk/desktop/OpenURLInApp.h"

// What the desktop stand-ins work with.
struct DesktopSDKEnvironment {
    // Where they ask the user.
    std::shared_ptr<DesktopPrompt> prompt;
    // The app's URL entry, which the payment and login answers return through.
    OpenURLInApp openURLInApp;
    // Whether fingerprint checks are offered (confirmed in a dialog); desktops have no sensor.
    bool fingerprintSensor = false;
    // Where the contacts picker finds phone numbers; without one the user types the number.
    std::shared_ptr<AddressBook> addressBook;
};

// Installs the desktop stand-ins as the outside services' shared instances: WeChat, QQ, Alipay
// (its payments, and the pages its start-app links open), aggregated payment, customer-service
// chat, fingerprint, contacts and image picker. Push,
// analytics, camera, keyboard manager and notification centre keep their defaults, which already
// behave as a desktop without those services should.
void installDesktopSDKs(const DesktopSDKEnvironment& environment);

// Offers URLs to UIApplication::shared().delegate(); false when the application has no delegate.
OpenURLInApp applicationDelegateURLEntry();

// The program's set: GTK dialogs, the application delegate's URL entry, the desktop's address book,
// and a fingerprint sensor only when the settings' "fingerprintAvailable" is "true".
void installDesktopSDKs();
