#include "tests/support/RecordingPushSDK.h"

void RecordingPushSDK::setAlias(const std::string& alias, const std::string& type, AliasCompletion completion)
{
    log_->append("push.setAlias " + alias + " " + type);
    if (completion)
        completion(0, alias);
}

void RecordingPushSDK::removeAlias(const std::string& alias, const std::string& type, AliasCompletion completion)
{
    log_->append("push.removeAlias " + alias + " " + type);
    if (completion)
        completion(0, alias);
}
