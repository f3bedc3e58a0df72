/*
 * Renders a named page into an HTML reply, or a fixed 404 page when rendering yields nothing.
 */
#include "service/handlers/PageReply.h"

ServiceReply pageReply(const ServiceContext& context, std::string_view name, const PageTemplates::Values& values)
{
    auto html = context.pages.render(name, values);
    if (!html)
        return ServiceReply::html("<!DOCTYPE html><title>页面缺失</title><p>页面缺失</p>", 404);
    return ServiceReply::html(std::move(*html));
}
