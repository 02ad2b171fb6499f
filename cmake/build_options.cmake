set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The programs find their assets in a folder beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(KARTWHEEL_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# A fused multiply-add rounds differently. Without it, every compiler drives the same race.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps and overruns that cannot happen inside std::string and std::vector.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()

option(KARTWHEEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(KARTWHEEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(KARTWHEEL_SANITIZE)
    add_link_options(-fsanitize=address,undefined)
    add_library(sanitized_program_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp
                                                 ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
    link_libraries(sanitized_program_support)
endif()
