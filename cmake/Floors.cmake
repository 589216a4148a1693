# Every .cpp file under `folder`. A new file needs no change to the build.
function(collect_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_floor(<name> [ON <floor>...]): the library built from src/<name>/. It may include itself and the floors it
# stands on, directly or not; any other include fails the build.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "" ON ${ARGN})
    set(folder ${CMAKE_SOURCE_DIR}/src/${name})
    collect_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)

    set(visible ${name})
    foreach(below ${FLOOR_ON})
        get_target_property(inherited ${below} VISIBLE_FLOORS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    list(JOIN visible "," visibleText)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DVISIBLE=${visibleText} -DSTAMP=${stamp}
                -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${sources} ${headers} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${name}/" VERBATIM)

    add_library(${name} STATIC ${sources} ${stamp})
    set_target_properties(${name} PROPERTIES VISIBLE_FLOORS "${visible}")
    target_link_libraries(${name} PUBLIC common ${FLOOR_ON})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
