# What every target is compiled with.
add_library(brinehold_options INTERFACE)
target_include_directories(brinehold_options INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(brinehold_options INTERFACE fmt::fmt)
target_compile_definitions(brinehold_options INTERFACE
    GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL _GLIBCXX_ASSERTIONS
    BRINEHOLD_VERSION="${PROJECT_VERSION}")
# The game's truncations and ceilings depend on true single precision.
target_compile_options(brinehold_options INTERFACE
    -ffp-contract=off -Wdouble-promotion -Wall -Wextra -Wno-missing-field-initializers -Wno-range-loop-construct)

if(BRINEHOLD_WARNINGS_AS_ERRORS)
    target_compile_options(brinehold_options INTERFACE -Werror)
endif()

if(BRINEHOLD_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(brinehold_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(brinehold_options INTERFACE ${sanitizers})
endif()

if(BRINEHOLD_FUZZ)
    target_compile_options(brinehold_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(precompiled OBJECT ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
target_link_libraries(precompiled PRIVATE brinehold_options)
target_precompile_headers(precompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)

function(brinehold_precompile target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
