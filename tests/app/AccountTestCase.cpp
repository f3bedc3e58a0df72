#include "tests/app/AccountTestCase.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "app/Class/Accound/AccountModule.h"
#include "app/Class/Accound/MMLoginViewController.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/dispatch/WorkerPool.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "tests/support/CanonicalReplies.h"

struct ServerKey::Key {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair { EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024)),
        EVP_PKEY_free };
};

ServerKey::ServerKey()
    : key_(std::make_unique<Key>())
{
}

ServerKey::~ServerKey() = default;

std::string ServerKey::publicKeyText() const
{
    unsigned char* bytes = nullptr;
    const int length = i2d_PUBKEY(key_->pair.get(), &bytes);
    std::string der(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    OPENSSL_free(bytes);
    return Base64::encode(der);
}

std::string ServerKey::decrypt(const std::string& escaped) const
{
    const auto base64 = PercentEncoding::decode(escaped);
    const auto block = base64 ? Base64::decode(*base64) : std::nullopt;
    if (!block)
        return "<not base64>";
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_->pair.get(), nullptr),
        EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
    std::string plain(block->size(), '\0');
    size_t length = plain.size();
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
            reinterpret_cast<const unsigned char*>(block->data()), block->size())
        != 1)
        return "<decryption failed>";
    plain.resize(length);
    return plain;
}

void AccountTestCase::SetUp()
{
    ConfirmWindowTestCase::SetUp();
    registerAccountModule();
    Settings settings = Settings::shared();
    settings.set(Settings::Key::rsaPublicKey, serverKey().publicKeyText());
    Settings::setShared(settings);
    server.route(loginNeedCodePath, StubReply::json(needCode(false)));
    server.route(registNeedCodePath, StubReply::json(needCode(false)));
}

const ServerKey& AccountTestCase::serverKey()
{
    static const ServerKey key;
    return key;
}

std::string AccountTestCase::codeImageText()
{
    const auto png = UIImage::filled({ 20, 10 }, 0.2f, 0.4f, 0.8f)->pngData();
    return Base64::encode(std::string(png->begin(), png->end()));
}

JSON AccountTestCase::needCode(bool needed, const std::string& image)
{
    return CanonicalReplies::okEnvelope(JSON::object({ { "needImage", needed }, { "codeImage", image } }));
}

JSON AccountTestCase::ok(const JSON& data)
{
    return CanonicalReplies::okEnvelope(data);
}

JSON AccountTestCase::refusal(int status, const std::string& message)
{
    return CanonicalReplies::failureEnvelope(status, message);
}

std::shared_ptr<MMLoginViewController> AccountTestCase::openLogin()
{
    auto origin = std::make_shared<UIViewController>();
    origin->setTitle("来源");
    showScreen(origin);
    auto login = MMLoginViewController::create();
    login->callBack = [this](bool isLogin) { answers.push_back(isLogin); };
    push(login);
    EXPECT_TRUE(waitForRequests(loginNeedCodePath));
    return login;
}

void AccountTestCase::push(const std::shared_ptr<UIViewController>& screen)
{
    visibleNavigationController()->pushViewController(screen, false);
    pump();
    driver->layout();
}

void AccountTestCase::type(const std::weak_ptr<UITextField>& field, const std::string& text)
{
    ASSERT_TRUE(driver->typeText(*field.lock(), text));
}

void AccountTestCase::tap(const std::weak_ptr<UIButton>& button)
{
    driver->layout();
    ASSERT_TRUE(driver->tap(*button.lock()));
    pump();
}

void AccountTestCase::settleReplies()
{
    for (int turn = 0; turn < 10; ++turn) {
        RunLoop::runUntil([] { return false; }, 0.01);
        pump();
    }
}

bool AccountTestCase::waitForRequests(const std::string& path, std::size_t count)
{
    const bool arrived = waitUntil([&] { return server.requestsTo(path).size() >= count; });
    settleReplies();
    return arrived;
}

std::string AccountTestCase::lastFormValue(const std::string& path, const std::string& key) const
{
    const auto requests = server.requestsTo(path);
    if (requests.empty())
        return "<none>";
    return requests.back().formValue(key).value_or("<none>");
}

std::vector<std::string> AccountTestCase::analyticsEvents() const
{
    WorkerPool::shared().waitUntilIdle(eventWaitSeconds);
    std::vector<std::string> events;
    for (const auto& call : sdks->log->calls()) {
        if (call.starts_with("analytics.event "))
            events.push_back(call.substr(std::string("analytics.event ").size()));
    }
    return events;
}
