#include "platform/sdk/CameraCapture.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/ReplaceableInstance.h"

namespace {

class NoCamera final : public CameraCapture {
public:
    bool isAvailable() const override { return false; }
    void startRunning() override { }
    void stopRunning() override { }
    bool isRunning() const override { return false; }

    void captureStillImage(ImageSourceCompletion completion) override
    {
        DispatchQueue::main().async([completion = std::move(completion)] {
            if (completion)
                completion(ImageSourceResult::failed(ImageSourceFailure::unavailable));
        });
    }
};

ReplaceableInstance<CameraCapture>& sharedCamera()
{
    static ReplaceableInstance<CameraCapture> instance([] { return std::make_shared<NoCamera>(); });
    return instance;
}

} // namespace

CameraCapture& CameraCapture::shared()
{
    return sharedCamera().get();
}

void CameraCapture::setShared(std::shared_ptr<CameraCapture> camera)
{
    sharedCamera().replace(std::move(camera));
}
