// Controller /api/Common: display switches, version information and the home screen's adverts,
// each answered straight from its sample data file.
#include "service/handlers/Handlers.h"

#include <string>

#include "service/HandlerTable.h"

namespace {

// A reply of the data held in a sample file (or at a key of it).
HandlerTable::Handler sampleData(std::string file, std::string key = {})
{
    return [file = std::move(file), key = std::move(key)](const ApiRequest&, ServiceContext& context) {
        JSON content = context.data.file(file);
        JSON data = key.empty() ? content : content[key];
        if (!data.exists())
            return ServiceReply::failure(ServiceStatus::notFound, "演示数据缺失: " + file);
        return ServiceReply::success(data);
    };
}

} // namespace

void addCommonHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Common/getShowOrHide", Access::guest, sampleData("switches"));
    table.add("/api/Common/VersionInfo", Access::guest, sampleData("version"));
    table.add("/api/Common/GetHomePageADList", Access::guest, sampleData("home", "banners"));
    table.add("/api/Common/GetHomeIconAD", Access::guest, sampleData("home", "iconAds"));
}
