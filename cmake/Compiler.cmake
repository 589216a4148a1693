set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1)
# g++ 12 reports these inside std::string and std::variant, where nothing is wrong.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

if(NEXTSTOP_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_library(sanitizer-defaults OBJECT cmake/SanitizerDefaults.cpp)
    link_libraries(sanitizer-defaults)
else()
    add_compile_options(-O2)
endif()

# Only the linker sees the whole program, and only with link-time optimisation does it compare the definitions of a
# type across files: two classes of one name in one namespace then fail the link, instead of sharing a destructor.
if(NEXTSTOP_ODR_CHECK)
    set(NEXTSTOP_LTO_JOBS auto CACHE STRING "How many processes each optimising link may take")
    add_compile_options(-flto=${NEXTSTOP_LTO_JOBS})
    add_link_options(-flto=${NEXTSTOP_LTO_JOBS} -Wodr -Werror=odr)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_PCH_EXTSUM=1 ${CCACHE})
endif()

# precompile_headers(<target> <header>...). No two compilations of a header give the same bytes, so the cache is told
# what went into it instead.
function(precompile_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${ARGN} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}")
endfunction()
