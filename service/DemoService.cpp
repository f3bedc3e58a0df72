#include "service/DemoService.h"

#include <variant>

#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/PictureRenderer.h"
#include "service/Placeholders.h"
#include "service/RequestReader.h"

namespace {

// The pictures of pictures.json, drawn once: {"name.png": {"width", "height", "color", "text"}}.
std::map<std::string, std::string, std::less<>> drawPictures(const JSON& descriptions)
{
    std::map<std::string, std::string, std::less<>> pictures;
    for (const auto& [name, description] : descriptions.dictionaryValue()) {
        if (auto png = PictureRenderer::renderPNG(description))
            pictures[name] = std::move(*png);
    }
    return pictures;
}

} // namespace

DemoService::DemoService(ServiceConfig config, DemoKeyPair keyPair, SampleData data, PageTemplates pages)
    : config_(std::move(config))
    , keyPair_(std::move(keyPair))
    , rawData_(data)
    , data_(std::move(data))
    , pages_(std::move(pages))
    , sessions_(SessionStore::fromJSON(data_.file("users")))
{
}

void DemoService::loadSampleState()
{
    // The sample records and orders lie so many days back from the start of the run.
    const Date now = Date::now();
    sessions_.funds() = FundLedger::fromJSON(data_.file("funds"), now);
    sessions_.wallets() = WalletStore::fromJSON(data_.file("wallet"), sessions_.funds());
    OrderBook::loadSamples(sessions_, data_.file("orders"), now);
    sessions_.listings() = SellerListings::fromJSON(data_.file("listings"), now);
    sessions_.signInLimits() = SignInLimits::fromJSON(data_.file("signin"));
    for (const auto& [userId, records] : data_.file("usercenter")["users"].dictionaryValue())
        for (const auto& number : records["favorites"].arrayValue())
            sessions_.favorites().add(userId, number.stringValue());
}

DemoService::~DemoService()
{
    listener_.reset();
    if (server_) {
        soup_server_disconnect(server_);
        g_object_unref(server_);
    }
}

std::unique_ptr<DemoService> DemoService::create(const std::filesystem::path& dataFolder, std::string& error)
{
    auto config = ServiceConfig::fromFile(dataFolder / "config.json");
    if (!config) {
        error = "the service configuration " + (dataFolder / "config.json").string()
            + " is missing or lacks clientId and requestSigningKey";
        return nullptr;
    }
    auto data = SampleData::load(dataFolder, error);
    if (!data)
        return nullptr;
    auto keyPair = DemoKeyPair::generate();
    if (!keyPair) {
        error = "cannot make the RSA key pair";
        return nullptr;
    }
    return std::unique_ptr<DemoService>(
        new DemoService(std::move(*config), std::move(*keyPair), std::move(*data), PageTemplates::load(dataFolder / "pages")));
}

bool DemoService::listen(unsigned port, std::string& error, const SharedPortListener::Limits& limits)
{
    server_ = soup_server_new("server-header", "ksmm-demo-service", nullptr);
    soup_server_add_early_handler(server_, nullptr, &DemoService::handleHeaders, this, nullptr);
    soup_server_add_handler(server_, nullptr, &DemoService::handle, this, nullptr);
    listener_ = SharedPortListener::listen(server_, port, error, limits);
    if (!listener_)
        return false;
    const unsigned boundPort = listener_->port();

    const std::string host = "127.0.0.1:" + std::to_string(boundPort);
    baseURL_ = "http://" + host;
    helpBaseURL_ = "http://localhost:" + std::to_string(boundPort);
    data_ = rawData_.resolved(host);
    // The sample state is read from the data with its addresses filled in (pictures of listings).
    loadSampleState();
    router_.emplace(HandlerTable::standard(), drawPictures(data_.file("pictures")));
    return true;
}

JSON DemoService::appSettings(const JSON& settingsTemplate) const
{
    const Placeholders::Values values { { "{{base}}", baseURL_ }, { "{{helpBase}}", helpBaseURL_ }, { "{{clientId}}", config_.clientId() },
        { "{{requestSigningKey}}", config_.requestSigningKey() }, { "{{rsaPublicKey}}", keyPair_.publicKeyBase64() },
        { "{{wechatAppId}}", config_.wechatAppId() }, { "{{wechatAppSecret}}", config_.wechatAppSecret() } };
    JSON settings = JSON::object();
    for (const auto& [key, value] : settingsTemplate.dictionaryValue())
        settings.set(key, Placeholders::filled(value.stringValue(), values));
    return settings;
}

void DemoService::handleHeaders(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer)
{
    RequestReader::watchBodySize(message);
}

void DemoService::handle(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self)
{
    auto* service = static_cast<DemoService*>(self);
    auto request = RequestReader::read(message);
    if (auto* refused = std::get_if<ServiceReply>(&request))
        return RequestReader::send(message, *refused);
    ServiceContext context { service->config_, service->keyPair_, service->data_, service->pages_, service->sessions_,
        service->baseURL_, service->helpBaseURL_ };
    RequestReader::send(message, service->router_->reply(std::get<ApiRequest>(std::move(request)), context));
}
