# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O0 -g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")

# Contracted arithmetic would make a run depend on the processor. GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers -ffp-contract=off)

# Vectors start at zero and quaternions at the identity; the camera looks along +z.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The options that the sanitizers start with, which every program of the sanitized build is linked with.
if(CMAKE_BUILD_TYPE STREQUAL Sanitize)
    add_library(sanitizer-options OBJECT src/SanitizerOptions.cpp)
endif()

# Links every program below the folder with the sanitizers' options, in the sanitized build.
function(sylva_sanitizer_options folder)
    if(NOT TARGET sanitizer-options)
        return()
    endif()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL EXECUTABLE)
            target_link_libraries(${target} PRIVATE sanitizer-options)
        endif()
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(below ${folders})
        sylva_sanitizer_options(${below})
    endforeach()
endfunction()

# Adds every source file below the given folders to a target.
function(sylva_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM standard-headers)
endfunction()

# The library headers that nearly every file needs, parsed once.
file(CONFIGURE OUTPUT standard-headers.cpp CONTENT "")
add_library(standard-headers OBJECT ${PROJECT_BINARY_DIR}/standard-headers.cpp)
target_precompile_headers(standard-headers PRIVATE
    <algorithm> <any> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
    <string> <unordered_map> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
