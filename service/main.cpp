// ksmm-demo-service: the local stand-in of the marketplace's servers for running and testing the
// app without any outside network.
#include <cstdio>
#include <iostream>

#include <glib-unix.h>
#include <glib.h>

#include "platform/foundation/AtomicFile.h"
#include "service/DemoService.h"
#include "service/ServiceOptions.h"

namespace {

gboolean quit(gpointer loop)
{
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

bool writeSettings(const DemoService& service, const ServiceOptions& options, std::string& error)
{
    auto text = AtomicFile(options.settingsTemplate).read();
    auto settingsTemplate = text ? JSON::parse(*text) : std::nullopt;
    if (!settingsTemplate || !settingsTemplate->isObject()) {
        error = "the settings template " + options.settingsTemplate.string() + " is missing or not a JSON object";
        return false;
    }
    // Written whole and readable by the user only: it holds the request-signing key.
    if (!AtomicFile(*options.settingsOutput).write(service.appSettings(*settingsTemplate).dump())) {
        error = "cannot write the settings file " + options.settingsOutput->string();
        return false;
    }
    return true;
}

int fail(const std::string& message)
{
    std::cerr << "ksmm-demo-service: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    auto options = ServiceOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "ksmm-demo-service: " << error << '\n' << ServiceOptions::usage;
        return 2;
    }
    if (options->helpAsked) {
        std::cout << ServiceOptions::usage;
        return 0;
    }

    auto service = DemoService::create(options->dataFolder, error);
    if (!service)
        return fail(error);
    if (!service->listen(options->port, error))
        return fail(error);
    if (options->settingsOutput && !writeSettings(*service, *options, error))
        return fail(error);
    // Scripts wait for this line: once it is out, the settings file is complete and requests are answered.
    std::cout << "ksmm-demo-service listening on " << service->baseURL() << std::endl;

    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_unix_signal_add(SIGINT, quit, loop);
    g_unix_signal_add(SIGTERM, quit, loop);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}
