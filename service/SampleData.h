#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/JSON.h"

// The sample data of the demo: every JSON file of the data folder, by its name without ".json"
// ("games" for games.json). Texts in the files may name the service's own address, which is known
// only once it listens: "{{base}}" stands for "http://127.0.0.1:PORT" and "{{host}}" for
// "127.0.0.1:PORT" (so "//{{host}}/images/a.png" is a picture address without a scheme).
class SampleData {
public:
    // Reads the folder; none, with `error` naming the file, when a file is not valid JSON.
    static std::optional<SampleData> load(const std::filesystem::path& folder, std::string& error);

    // A copy with the address placeholders filled in.
    SampleData resolved(std::string_view host) const;

    // The content of a file; missing when there is no such file.
    JSON file(std::string_view name) const;

private:
    std::map<std::string, JSON, std::less<>> files_;
};
