#pragma once

#include <string_view>

#include "service/PageTemplates.h"
#include "service/ServiceContext.h"
#include "service/ServiceReply.h"

// The page `name` of the data's pages with its placeholders filled, as the reply; a short "page
// missing" page (404) when the data has no such page.
ServiceReply pageReply(const ServiceContext& context, std::string_view name, const PageTemplates::Values& values);
