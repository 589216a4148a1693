#pragma once

#include "platform/reflect/Value.h"
#include "platform/resources/Resources.h"

namespace nextstop {

/// A JSON file under content/data/.
class DataFile : public Resource {
public:
    static std::shared_ptr<DataFile> Load(const std::string& path);

    Value root;
    /// Where it was read from, for messages.
    std::filesystem::path file;
};

}  // namespace nextstop
