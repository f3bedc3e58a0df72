#include "tests/service/ServiceThread.h"

#include <future>

#include "platform/foundation/AtomicFile.h"

ServiceThread::ServiceThread(const SharedPortListener::Limits& limits)
    : context_(g_main_context_new())
    , loop_(g_main_loop_new(context_, FALSE))
{
    std::promise<void> ready;
    auto readyFuture = ready.get_future();
    thread_ = std::thread([this, &ready, &limits] {
        g_main_context_push_thread_default(context_);
        service_ = DemoService::create(KSMM_SERVICE_DATA_DIR, error_);
        if (service_ && !service_->listen(0, error_, limits))
            service_.reset();
        ready.set_value();
        if (service_)
            g_main_loop_run(loop_);
        service_.reset();
        g_main_context_pop_thread_default(context_);
    });
    readyFuture.wait();
}

ServiceThread::~ServiceThread()
{
    g_main_context_invoke(
        context_,
        [](gpointer loop) {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        loop_);
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
}

JSON ServiceThread::appSettings() const
{
    auto text = AtomicFile(KSMM_SERVICE_SETTINGS_TEMPLATE).read();
    return service_->appSettings(text ? JSON::parse(*text).value_or(JSON()) : JSON());
}
