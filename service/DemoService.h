#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <libsoup/soup.h>

#include "platform/foundation/JSON.h"
#include "service/DemoKeyPair.h"
#include "service/PageTemplates.h"
#include "service/RequestRouter.h"
#include "service/SampleData.h"
#include "service/ServiceConfig.h"
#include "service/SessionStore.h"
#include "service/SharedPortListener.h"

// The demo marketplace service: one HTTP server on 127.0.0.1 that answers as the API, web,
// user-centre and chat hosts at once and serves the demo's pictures (on its port also over TLS,
// for the pages the app hands to the system browser over HTTPS). It runs on the thread-default
// main context of the thread that calls listen(); everything happens on that thread.
class DemoService {
public:
    // Reads config.json, the sample data and the pages of `dataFolder` and makes the key pair;
    // none, with `error` set, when any of that fails.
    static std::unique_ptr<DemoService> create(const std::filesystem::path& dataFolder, std::string& error);
    ~DemoService();
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    // Listens on 127.0.0.1 at `port` (0: a free one) and fills the sample data's addresses in.
    bool listen(unsigned port, std::string& error, const SharedPortListener::Limits& limits = {});

    // "http://127.0.0.1:PORT" once listening.
    const std::string& baseURL() const { return baseURL_; }
    const ServiceConfig& config() const { return config_; }
    const DemoKeyPair& keyPair() const { return keyPair_; }

    // The app's settings for this service: the template's members with "{{base}}", "{{helpBase}}",
    // "{{clientId}}", "{{requestSigningKey}}", "{{rsaPublicKey}}", "{{wechatAppId}}" and
    // "{{wechatAppSecret}}" filled in. The help pages' base names this service by another host
    // ("localhost"), since the app opens every page of the help host in the system browser and all
    // the others inside itself.
    JSON appSettings(const JSON& settingsTemplate) const;

private:
    DemoService(ServiceConfig config, DemoKeyPair keyPair, SampleData data, PageTemplates pages);
    // Puts the sample records, orders, listings, limits and favourites in the session store.
    void loadSampleState();
    static void handle(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self);
    static void handleHeaders(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer);

    ServiceConfig config_;
    DemoKeyPair keyPair_;
    SampleData rawData_;
    SampleData data_;
    PageTemplates pages_;
    SessionStore sessions_;
    std::optional<RequestRouter> router_;
    std::string baseURL_;
    std::string helpBaseURL_;
    SoupServer* server_ = nullptr;
    std::unique_ptr<SharedPortListener> listener_;
};
