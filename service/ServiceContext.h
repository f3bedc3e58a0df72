#pragma once

#include <string>

#include "service/DemoKeyPair.h"
#include "service/PageTemplates.h"
#include "service/SampleData.h"
#include "service/ServiceConfig.h"
#include "service/SessionStore.h"

// What a handler may use: the shared configuration, the sample data (addresses filled in), the
// page templates, the key pair for passwords and the session state it may change.
struct ServiceContext {
    const ServiceConfig& config;
    const DemoKeyPair& keyPair;
    const SampleData& data;
    const PageTemplates& pages;
    SessionStore& sessions;
    // "http://127.0.0.1:PORT": every host of the demo.
    std::string baseURL;
    // "http://localhost:PORT": the help pages' host, which the app opens in the system browser.
    std::string helpBaseURL;
};
