# Locates the JUCE tree (fetched by scripts/bootstrap.sh, or any JUCE 8 tree named
# with -DCQ74_JUCE_DIR=...) and adds it to the build.
if(DEFINED ENV{CQ74_CACHE})
    set(cq74_default_cache "$ENV{CQ74_CACHE}")
else()
    set(cq74_default_cache "$ENV{HOME}/.cache/corvane-quillet-74")
endif()
set(CQ74_JUCE_DIR "${cq74_default_cache}/juce-8.0.6" CACHE PATH "Path to a JUCE 8 source tree")

if(NOT EXISTS "${CQ74_JUCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "No JUCE tree at ${CQ74_JUCE_DIR}: run scripts/bootstrap.sh or set CQ74_JUCE_DIR")
endif()

# Debian's JUCE tree leaves out the bundled zlib, libpng, libjpeg, FLAC and Ogg
# sources: use the system's libraries instead. juceaide is built by a nested
# CMake run during configure, which only sees these through the environment.
set(CQ74_JUCE_SYSTEM_LIBRARY_DEFINITIONS "")
set(CQ74_JUCE_SYSTEM_LIBRARIES "")
if(NOT EXISTS "${CQ74_JUCE_DIR}/modules/juce_graphics/image_formats/jpglib")
    set(CQ74_JUCE_SYSTEM_LIBRARY_DEFINITIONS
        JUCE_INCLUDE_ZLIB_CODE=0 JUCE_INCLUDE_PNGLIB_CODE=0 JUCE_INCLUDE_JPEGLIB_CODE=0
        JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)
    find_package(ZLIB REQUIRED)
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    set(CQ74_JUCE_SYSTEM_LIBRARIES ZLIB::ZLIB PNG::PNG JPEG::JPEG)
    set(ENV{CXXFLAGS} "$ENV{CXXFLAGS} -DJUCE_INCLUDE_ZLIB_CODE=0 -DJUCE_INCLUDE_PNGLIB_CODE=0 -DJUCE_INCLUDE_JPEGLIB_CODE=0")
    set(ENV{LDFLAGS} "$ENV{LDFLAGS} -Wl,--no-as-needed -lz -lpng -ljpeg")
endif()

add_subdirectory("${CQ74_JUCE_DIR}" "${CMAKE_BINARY_DIR}/juce" EXCLUDE_FROM_ALL)
