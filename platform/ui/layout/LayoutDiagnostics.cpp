#include "platform/ui/layout/LayoutDiagnostics.h"

#include <glib.h>

#include <deque>

namespace {

constexpr std::size_t keptMessages = 256;

std::deque<std::string>& store()
{
    static std::deque<std::string> messages;
    return messages;
}

}

void LayoutDiagnostics::record(const std::string& message)
{
    g_message("layout: %s", message.c_str());
    store().push_back(message);
    if (store().size() > keptMessages)
        store().pop_front();
}

std::vector<std::string> LayoutDiagnostics::messages()
{
    return { store().begin(), store().end() };
}

void LayoutDiagnostics::clear()
{
    store().clear();
}
