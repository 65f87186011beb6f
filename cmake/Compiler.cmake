# Warnings, sanitizers and ways to compile faster, for every target of the project.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
add_compile_definitions(QT_NO_KEYWORDS _FILE_OFFSET_BITS=64)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 misreads the inlined code of std::string, and on ARM it notes an ABI change of GCC 7.
  add_compile_options(-Wno-restrict -Wno-psabi)
endif()

if(KELMORA_SANITIZERS)
  add_compile_options(-fsanitize=${KELMORA_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${KELMORA_SANITIZERS})
  # Instrumented code makes GCC see uninitialised values inside std::function and std::optional.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CCACHE_PROGRAM})
endif()

# A target from which others reuse the large system headers, and any further HEADERS, parsed once.
# That halves the time of a build, which counts on a small computer.
function(add_precompiled_headers name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_precompile_headers(${name} PRIVATE <algorithm> <atomic> <chrono> <functional> <memory>
                            <mutex> <ranges> <thread> <QPainter> <QTimer> <QWidget> ${arg_HEADERS})
endfunction()
