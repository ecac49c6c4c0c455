# How every target of the project is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/compile)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
add_link_options(-fuse-ld=mold -pthread)

# The optimised game is optimised across its files as it is linked, which inlines the small calls between them. What
# each file's code became is kept beside the build, so that a link after a small change does again only what changed.
option(BRAMBLEFORD_LINK_TIME_OPTIMISATION "Optimise across files when linking" OFF)
if(BRAMBLEFORD_LINK_TIME_OPTIMISATION)
    add_compile_options(-flto=thin)
    add_link_options(-flto=thin -Wl,-plugin-opt=cache-dir=${PROJECT_BINARY_DIR}/link-cache)
endif()
include_directories(${PROJECT_SOURCE_DIR}/src)

set(BRAMBLEFORD_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty for none")

function(sanitize target)
    if(BRAMBLEFORD_SANITIZERS)
        target_compile_options(${target} PRIVATE
            -fsanitize=${BRAMBLEFORD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=${BRAMBLEFORD_SANITIZERS})
    endif()
endfunction()

# Sets `result` to the .cpp files below the folders IN, less those below the folders EXCEPT.
function(find_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 folders "" "" "IN;EXCEPT")
    list(TRANSFORM folders_IN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders_IN})
    list(TRANSFORM sources REPLACE "/\\./" "/")
    foreach(folder IN LISTS folders_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(set_up_target target)
    cmake_parse_arguments(PARSE_ARGV 1 the "" "HEADER" "IN;EXCEPT;USES")
    find_sources(sources IN ${the_IN} EXCEPT ${the_EXCEPT})
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    if(NOT the_HEADER)
        set(the_HEADER precompiled.h)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${the_USES})
    target_precompile_headers(${target} PRIVATE <${the_HEADER}>)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    sanitize(${target})
endfunction()

# add_layer(name IN folders... [EXCEPT folders...] [USES targets...])
#
# A layer is linked whole rather than as an archive, since components register themselves by name and nothing else
# refers to most of them.
function(add_layer name)
    add_library(${name} OBJECT EXCLUDE_FROM_ALL)
    set_up_target(${name} ${ARGN})
    target_sources(${name} INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()

# add_program(name IN folders... [EXCEPT folders...] [USES targets...])
function(add_program name)
    add_executable(${name} EXCLUDE_FROM_ALL)
    set_up_target(${name} ${ARGN})
endfunction()
