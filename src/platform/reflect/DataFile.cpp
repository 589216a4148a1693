/*
 * Finds a JSON data file by path and parses it into a resource; a file that isn't found gives
 * null.
 */
#include "platform/reflect/DataFile.h"

#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"

namespace nextstop {

std::shared_ptr<DataFile> DataFile::Load(const std::string& path) {
    const auto file = Content::Find("data", path, ".json");
    if (!file) return nullptr;
    auto data = std::make_shared<DataFile>();
    data->root = ReadJsonFile(*file);
    data->file = *file;
    return data;
}

}  // namespace nextstop
