# The few commands with which a folder declares what it builds.

# Adds every folder below `parent` that has a CMakeLists.txt.
function(corvalinth_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    # A folder named "support" goes first: the others reuse its precompiled header.
    set(support ${lists})
    list(FILTER support INCLUDE REGEX "/support/CMakeLists.txt$")
    list(PREPEND lists ${support})
    list(REMOVE_DUPLICATES lists)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

set(CORVALINTH_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <vector>)
set(CORVALINTH_GAME_HEADERS ${CORVALINTH_STANDARD_HEADERS} <engine/Engine.h>)

# A GoogleTest program, build/tests/test-NAME, with the whole game and the driver at hand.
function(corvalinth_add_tests name)
    add_executable(test-${name} ${ARGN})
    set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(test-${name} PRIVATE corvalinth_test_support)
    target_compile_options(test-${name} PRIVATE -fPIC)  # as the library whose precompiled header it reuses
    target_precompile_headers(test-${name} REUSE_FROM corvalinth_test_support)
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()
