find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(package sdl2 egl glesv2 imgui freetype2 stb tinygltf bullet openal sndfile sqlite3 libcurl openssl
                libavformat libavcodec libavutil libswscale libswresample librsvg-2.0 fluidsynth cpp-httplib libpng libjpeg zlib)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
endforeach()

# The headers that nearly every file needs; they are precompiled.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector>
    <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
